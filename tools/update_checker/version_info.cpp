/*
 * Reads the installed version from a JSON manifest, fetches the newest one over HTTP and decides
 * whether the second is newer. Both readers walk the JSON as a stream of tokens and copy the
 * values of known keys into a VersionInfo, converting from UTF-16 to UTF-8. The server's reply is
 * first stored under a temporary name, parsed from there and then renamed. IsNewerVersion works on
 * the version texts alone, so it can be called once both records are filled.
 */
#include "tools/update_checker/version_info.h"

#include <curl/curl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <memory>

#include "tools/update_checker/varrow/file_util.h"
#include "tools/update_checker/varrow/json_reader.h"
#include "tools/update_checker/varrow/text_io.h"

namespace brisnel {

namespace {

using varrow::JsonKind;
using varrow::JsonReader;
using varrow::JsonToken;

// Reads the tokens up to the end of the input, also when a container is
// left open there; `take` gets every key (at any depth) and reads the value
// itself. Stops early when `take` answers false.
template <typename Take>
bool WalkKeys(JsonReader& reader, Take&& take) {
  JsonToken t = reader.Next();
  // An error token before the end of the input is stepped over; one at the end stops the loop,
  // because no further token can be expected there.
  while (!t.IsEnd() && !(t.IsError() && reader.AtEndOfInput())) {
    if (t.Kind() == JsonKind::Key && !take(t.Text())) return false;
    t = reader.Next();
  }
  return true;
}

// Consumes exactly one token, so it has to be called directly after the key has been read.
std::string ValueText(JsonReader& reader) { return varrow::Utf16ToUtf8(reader.Next().Text()); }

// Optional white space, an optional sign and at least one digit, as "%d"
// reads them; a number beyond int fails.
bool ScanInt(const std::string& text, std::size_t& pos, int& value) {
  while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  const std::size_t start = pos;
  long long n = 0;
  while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
    n = n * 10 + (text[pos++] - '0');
    // Checking after each digit keeps n far from overflowing. The limit is INT_MAX + 1 because
    // -2147483648 has that magnitude; the positive 2147483648 is turned down by the range test
    // below.
    if (n > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (pos == start) return false;
  if (negative) n = -n;
  if (n > INT_MAX || n < INT_MIN) return false;
  value = static_cast<int>(n);
  return true;
}

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

// libcurl compares the result with the number of bytes it passed and aborts the transfer when it
// is smaller, so a full disk makes curl_easy_perform fail.
size_t WriteToFile(char* data, size_t size, size_t count, void* file) {
  return std::fwrite(data, size, count, static_cast<std::FILE*>(file)) * size;
}

}  // namespace

bool ReadLocalVersion(VersionInfo& record, const std::string& productTag, const std::string& manifestPath) {
  const std::string path =
      manifestPath.empty() ? varrow::GetProgramFolder() + "/" + kManifestFile : manifestPath;
  varrow::FileReader file;
  if (!file.Open(path)) return false;
  JsonReader reader(file);
  reader.Next();  // the "{" of the top-level object

  // Token texts are UTF-16, so the tag is converted once here and compared directly in the loop.
  const std::u16string tag = varrow::Utf8ToUtf16(productTag);
  for (;;) {
    if (!reader.FindKey(u"softdata")) return false;
    reader.Next();  // the start of the entry
    // An entry without a tag, or with a different one, sends the search on to the next "softdata";
    // the function fails when there are no more.
    if (!reader.FindKey(u"tag")) continue;
    if (reader.Next().Text() == tag) break;
  }

  const bool read = WalkKeys(reader, [&](const std::u16string& key) {
    if (key == u"softname") {
      record.softname = ValueText(reader);
    } else if (key == u"ver") {
      record.ver = ValueText(reader);
      int major = 0, minor = 0;
      // The numbers are discarded: this only checks the format. A version such as "5" ends the
      // walk and makes the call fail, although the record has already been changed by then.
      if (!ParseVersion(record.ver, major, minor)) return false;
    } else if (key == u"url") {
      record.url = ValueText(reader);
    }
    return true;
  });
  return read && !record.url.empty() && !record.ver.empty();
}

bool QueryServerVersion(VersionInfo& record, const std::string& address, const std::string& userName,
                        const std::string& password, const std::string& customerCode,
                        const std::string& programFolder, const QueryOptions& options) {
  const std::string replyPath = programFolder + "/" + kReplyFile;
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) return false;

  // The answer goes to a file of this run's own and takes the reply's name
  // only when complete, so that two checkers never read a half-written reply.
  std::string partPath = replyPath + ".XXXXXX";
  const int fd = mkstemp(partPath.data());
  if (fd < 0) return false;
  std::FILE* part = fdopen(fd, "wb");
  if (!part) {
    // When fdopen fails the descriptor still belongs to this function; when it succeeds, fclose
    // closes it too.
    close(fd);
    unlink(partPath.c_str());
    return false;
  }

  char* escaped = curl_easy_escape(curl.get(), customerCode.c_str(), static_cast<int>(customerCode.size()));
  // The address must already contain a "?" with its first parameter, since this one is joined with
  // "&". If escaping fails, the parameter is sent empty.
  const std::string url = address + "&sky=" + (escaped ? escaped : "");
  curl_free(escaped);

  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
  curl_easy_setopt(c, CURLOPT_USERNAME, userName.c_str());
  curl_easy_setopt(c, CURLOPT_PASSWORD, password.c_str());
#if LIBCURL_VERSION_NUM >= 0x075500
  // An address with another scheme, such as file or ftp, makes the transfer fail.
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
#else
  curl_easy_setopt(c, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, options.timeoutMs);
  // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, WriteToFile);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, part);

  const CURLcode result = curl_easy_perform(c);
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  const bool written = !std::ferror(part);
  // Buffered data may reach the disk only at this point, so a write error can first show here.
  // Closing before the test below also covers the failure paths.
  const bool closed = std::fclose(part) == 0;
  // Redirects are not followed by default in libcurl, so a 3xx answer counts as a failure as well.
  if (result != CURLE_OK || status < 200 || status > 299 || !written || !closed) {
    unlink(partPath.c_str());
    return false;
  }

  varrow::FileReader file;
  // Read under the private name, because another checker may replace the shared reply file at any
  // moment.
  if (!file.Open(partPath)) {
    unlink(partPath.c_str());
    return false;
  }
  JsonReader reader(file);
  reader.Next();  // the opening "{"
  // Keys absent from the reply leave their fields as they were, and the call still returns true,
  // so callers have to look at the fields themselves.
  WalkKeys(reader, [&](const std::u16string& key) {
    if (key == u"msg") {
      record.msg = ValueText(reader);
    } else if (key == u"ver") {
      record.ver = ValueText(reader);
    } else if (key == u"url") {
      record.url = ValueText(reader);
    } else if (key == u"update_type") {
      record.update_type = ValueText(reader);
    }
    return true;
  });
  // Replaces an earlier reply in one step. The reader still has the file open, which a rename does
  // not disturb.
  if (std::rename(partPath.c_str(), replyPath.c_str()) != 0) unlink(partPath.c_str());
  return true;
}

// Text after the second number is ignored: "5.4.1" gives (5, 4). The outputs are assigned only
// when both numbers have been read.
bool ParseVersion(const std::string& text, int& major, int& minor) {
  std::size_t pos = 0;
  int first = 0, second = 0;
  if (!ScanInt(text, pos, first)) return false;
  if (pos >= text.size() || text[pos] != '.') return false;
  ++pos;
  if (!ScanInt(text, pos, second)) return false;
  major = first;
  minor = second;
  return true;
}

bool IsNewerVersion(const std::string& localVersion, const std::string& serverVersion) {
  int localMajor = 0, localMinor = 0, serverMajor = 0, serverMinor = 0;
  if (!ParseVersion(localVersion, localMajor, localMinor)) return false;
  if (!ParseVersion(serverVersion, serverMajor, serverMinor)) return false;
  // Compares whole numbers, not decimals: 5.10 is newer than 5.9, and equal versions give false.
  return localMajor < serverMajor || (localMajor == serverMajor && localMinor < serverMinor);
}

}  // namespace brisnel
