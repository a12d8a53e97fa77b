// Opening, saving and bad packages.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

#include "platform/word/document.h"
#include "tests/word/word_fixture.h"

namespace {

using word_fixture::Files;
using word_fixture::P;
using word_fixture::WithBody;

// Opens, saves and reopens word packages and checks what survives. Documents are built from body
// XML, their entries altered and written with WritePackage or as raw bytes, and Document::Open
// must then give the text back or throw word::Error. The save tests make Save fail and compare the
// folder with what stood there before. One of them changes folder rights and a process-wide limit,
// which have to be put back before its results are compared.
void WriteBytes(const std::string& path, const std::string& bytes) {
  QFile f(QString::fromStdString(path));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

class Opening : public Files {};

TEST_F(Opening, ATemplateOpensAsADocument) {
  auto doc = WithBody(P("#L1#"));
  std::vector<word::PackageEntry> entries = doc->Entries();
  for (auto& e : entries)
    if (e.name == "[Content_Types].xml") {
      const std::string from = "document.main+xml", to = "template.main+xml";
      // The search has to hit: with npos, replace throws std::out_of_range and the test fails, so
      // the template type is really in place before the package is written.
      e.data.replace(e.data.find(from), from.size(), to);
    }
  word::WritePackage(PathOf("WrdA.dotx"), entries);
  auto opened = word::Document::Open(PathOf("WrdA.dotx"));
  EXPECT_EQ(opened->PlainText(), "#L1#\n");
  opened->Save(PathOf("out.docx"));
  // Check demands document.main+xml for the main part, so a save that kept the template type would
  // be reported here.
  EXPECT_EQ(ooxml_check::Check(PathOf("out.docx")), std::vector<std::string>{});
}

TEST_F(Opening, BadFilesAreRefused) {
  auto good = WithBody(P("x"));
  std::vector<word::PackageEntry> entries = good->Entries();
  auto without = [&](const std::string& name) {
    std::vector<word::PackageEntry> out;
    for (const auto& e : entries)
      if (e.name != name) out.push_back(e);
    return out;
  };
  // A name that matches no entry leaves the package as it was, and the EXPECT_THROW below would
  // then show that nothing had been broken.
  auto replaced = [&](const std::string& name, const std::string& data) {
    std::vector<word::PackageEntry> out = entries;
    for (auto& e : out)
      if (e.name == name) e.data = data;
    return out;
  };
  word::WritePackage(PathOf("no-types.doc"), without("[Content_Types].xml"));
  word::WritePackage(PathOf("no-main.doc"), without("word/document.xml"));
  word::WritePackage(PathOf("broken.doc"), replaced("word/document.xml", "<w:document><w:body>"));
  // The main part stays good here, so the refusal has to come from reading the styles.
  word::WritePackage(PathOf("broken-styles.doc"), replaced("word/styles.xml", "<w:styles"));
  word::WritePackage(PathOf("not-word.doc"), replaced("word/document.xml", "<html><body/></html>"));
  WriteBytes(PathOf("empty.doc"), "");
  WriteBytes(PathOf("text.doc"), "#L1# plain text, not a package");
  WriteBytes(PathOf("binary.doc"), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(504, '\0'));
  // missing.doc is written nowhere above, which makes it the case of a path without a file.
  for (const char* name : {"no-types.doc", "no-main.doc", "broken.doc", "broken-styles.doc", "not-word.doc", "empty.doc",
                           "text.doc", "binary.doc", "missing.doc"})
    EXPECT_THROW(word::Document::Open(PathOf(name)), word::Error) << name;
}

TEST_F(Opening, AFailedSaveLeavesNoFile) {
  auto doc = WithBody(P("x"));
  const std::string path = PathOf("no-such-folder/out.docx");
  EXPECT_THROW(doc->Save(path), word::Error);
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
  // An existing file is replaced whole.
  doc->Save(PathOf("out.docx"));
  auto other = WithBody(P("y"));
  other->Save(PathOf("out.docx"));
  EXPECT_EQ(word::Document::Open(PathOf("out.docx"))->PlainText(), "y\n");
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"out.docx"});
}

// Gives an empty array for a file that can't be opened, the same as for an empty one, so the
// caller rules out emptiness before it compares.
QByteArray ReadBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A save that fails on the way leaves what was there, byte for byte, and
// no temporary file beside it.
TEST_F(Opening, AFailedSaveKeepsWhatWasThere) {
  enum class Fault { TargetIsAFolder, ReadOnlyFolder, DiskTakesNoMore };
  const struct {
    const char* what;
    Fault fault;
  } cases[] = {{"the target is a folder", Fault::TargetIsAFolder},
               {"the folder is read-only", Fault::ReadOnlyFolder},
               {"the disk takes no more", Fault::DiskTakesNoMore}};
  auto doc = WithBody(P("new"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir folder;
    const QString target = folder.filePath("out.docx");
    // With a folder standing at out.docx, the file to protect lies inside it; in the other cases
    // it is the target itself.
    const QString earlier = c.fault == Fault::TargetIsAFolder ? target + "/earlier.docx" : target;
    if (c.fault == Fault::TargetIsAFolder) {
      ASSERT_TRUE(QDir().mkpath(target));
    }
    WithBody(P("earlier"))->Save(earlier.toStdString());
    const QByteArray before = ReadBytes(earlier);
    ASSERT_FALSE(before.isEmpty());
    const auto listing = [&] {
      // Hidden entries are listed too, so a temporary file with a leading dot shows up as a
      // difference.
      return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const QStringList was = listing();

    const QFile::Permissions permissions = QFile::permissions(folder.path());
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    void (*handler)(int) = SIG_DFL;
    if (c.fault == Fault::ReadOnlyFolder) {
      QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
      QFile probe(folder.filePath("probe"));
      if (probe.open(QIODevice::WriteOnly)) {  // root writes there all the same
        probe.remove();
        QFile::setPermissions(folder.path(), permissions);
        continue;
      }
    }
    if (c.fault == Fault::DiskTakesNoMore) {
      // Writing past the limit raises SIGXFSZ, which by default ends the process; once it is
      // ignored, the write fails with an error that Save can report.
      handler = std::signal(SIGXFSZ, SIG_IGN);
      // The soft limit alone drops to 512 bytes; keeping the hard one lets an ordinary process
      // raise it again afterwards.
      const rlimit small{512, limit.rlim_max};
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    EXPECT_THROW(doc->Save(target.toStdString()), word::Error);
    if (c.fault == Fault::DiskTakesNoMore) {
      // The limit holds for the whole process, so it is lifted before later writes, those of the
      // test output included.
      setrlimit(RLIMIT_FSIZE, &limit);
      std::signal(SIGXFSZ, handler);
    }
    QFile::setPermissions(folder.path(), permissions);

    EXPECT_EQ(ReadBytes(earlier), before);
    EXPECT_EQ(listing(), was);
  }
}

TEST_F(Opening, TheBaseDocument) {
  auto doc = word::Document::NewFromBase();
  const word::PageSetup p = doc->Page();
  // In twentieths of a point, the page unit of WordprocessingML, 11907 by 16840 is A4; 1134 is 20
  // mm and 1418 is 25 mm.
  EXPECT_EQ(p.width, 11907);
  EXPECT_EQ(p.height, 16840);
  EXPECT_EQ(p.top, 1134);
  EXPECT_EQ(p.bottom, 1134);
  EXPECT_EQ(p.left, 1418);
  EXPECT_EQ(p.right, 1418);
  for (const char* name : {"標準", "見出し 1", "見出し 2", "見出し 3"}) EXPECT_NE(doc->StyleId(name), name) << name;
  auto again = RoundTrip(*doc);
  const std::string styles = again->RawPart("word/styles.xml");
  EXPECT_NE(styles.find("w:eastAsia=\"ＭＳ 明朝\""), std::string::npos);
  EXPECT_NE(styles.find("<w:sz w:val=\"21\"/>"), std::string::npos);
}

}  // namespace
