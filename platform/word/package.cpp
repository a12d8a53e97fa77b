/*
 * Turns a zip file into a list of named byte strings and back, with libzip working on memory and
 * Qt doing the file access. Reading loads the whole file, opens it as an archive and copies out
 * the entries that are not folders, in archive order. Writing adds the entries to an in-memory
 * archive, closes it to produce the zip bytes, and only then touches the target path. Failures the
 * code detects end in an Error, so the caller gets a complete list or an exception.
 */
#include "platform/word/package.h"

#include <zip.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cctype>
#include <memory>

namespace word {

namespace {

struct ZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};

// Pictures are compressed already: deflating them again gains nothing.
bool Compressed(const std::string& name) {
  // Only the text after the last dot counts, in lower case: word/media/image1.PNG gives png.
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos) return false;
  std::string ext = name.substr(dot + 1);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == "png" || ext == "jpeg" || ext == "jpg" || ext == "gif";
}

}  // namespace

std::vector<PackageEntry> ReadPackage(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) throw Error("cannot read " + path);
  const QByteArray bytes = file.readAll();
  if (bytes.isEmpty()) throw Error("empty file " + path);

  zip_error_t error;
  zip_error_init(&error);
  // The source reads straight from bytes without copying, so bytes has to outlive the archive;
  // guard is declared later and is therefore destroyed first.
  zip_source_t* source = zip_source_buffer_create(bytes.constData(), bytes.size(), 0, &error);
  if (!source) throw Error("cannot read " + path);
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  zip_error_fini(&error);
  if (!archive) {
    zip_source_free(source);
    throw Error("not a zip package: " + path);
  }
  std::unique_ptr<zip_t, ZipCloser> guard(archive);

  std::vector<PackageEntry> entries;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    if (zip_stat_index(archive, i, 0, &st) != 0) throw Error("damaged package: " + path);
    std::string name = st.name;
    if (!name.empty() && name.back() == '/') continue;  // folder entry
    zip_file_t* f = zip_fopen_index(archive, i, 0);
    if (!f) throw Error("damaged package: " + path);
    std::string data(static_cast<size_t>(st.size), '\0');
    // A zero-length entry is not read and still passes the size check below, 0 against 0.
    const zip_int64_t got = data.empty() ? 0 : zip_fread(f, data.data(), data.size());
    zip_fclose(f);
    if (got != static_cast<zip_int64_t>(data.size())) throw Error("damaged package: " + path);
    entries.push_back({std::move(name), std::move(data)});
  }
  return entries;
}

void WritePackage(const std::string& path, const std::vector<PackageEntry>& entries) {
  // Built in memory, then written through QSaveFile (temporary file and
  // rename): the target is either the old file or the whole new one.
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!buffer) throw Error("out of memory");
  // The archive owns one reference and drops it when closed or discarded; this second one keeps
  // the buffer alive so the finished bytes can be read back.
  zip_source_keep(buffer);
  zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  zip_error_fini(&error);
  if (!archive) {
    zip_source_free(buffer);
    throw Error("cannot build package");
  }
  for (const PackageEntry& e : entries) {
    // The data is not copied here; libzip reads it during zip_close, so the entries must stay
    // unchanged until then.
    zip_source_t* s = zip_source_buffer(archive, e.data.data(), e.data.size(), 0);
    const zip_int64_t index = s ? zip_file_add(archive, e.name.c_str(), s, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      if (s) zip_source_free(s);
      zip_discard(archive);
      zip_source_free(buffer);
      throw Error("cannot build package");
    }
    if (Compressed(e.name))
      zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    else
      zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 6);
  }
  if (zip_close(archive) != 0) {
    // A failed zip_close leaves the archive open, so it still has to be discarded.
    zip_discard(archive);
    zip_source_free(buffer);
    throw Error("cannot build package");
  }
  QByteArray bytes;
  zip_stat_t st;
  if (zip_source_stat(buffer, &st) == 0 && zip_source_open(buffer) == 0) {
    bytes.resize(static_cast<qsizetype>(st.size));
    const zip_int64_t got = zip_source_read(buffer, bytes.data(), st.size);
    zip_source_close(buffer);
    if (got != static_cast<zip_int64_t>(st.size)) bytes.clear();
  }
  zip_source_free(buffer);
  if (bytes.isEmpty()) throw Error("cannot build package");

  // Flushed before the commit, which overlooks a failure of its own last
  // write (a full disk) and would put the cut file in place.
  QSaveFile out(QString::fromStdString(path));
  // The steps run in order and stop at the first failure; an uncommitted QSaveFile drops its
  // temporary file when destroyed.
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush() || !out.commit())
    throw Error("cannot write " + path);
}

}  // namespace word
