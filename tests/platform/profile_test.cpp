/*
 * Runs the profile functions against real files in a temporary folder that is made for each test
 * and removed afterwards. A typical test writes fixture bytes with Put, calls the module, then
 * compares the text that GetString returns or the raw bytes and folder entries left on disk. Files
 * hold code page 932 while arguments and results are UTF-8, so fixtures with Japanese text pass
 * through Sjis first. Later tests cover failed writes, for which FileSizeLimit lowers a limit of
 * the whole process, and reads that must notice a change made by another writer.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/profile/file_store.h"
#include "platform/profile/private_profile.h"
#include "platform/text/cp932.h"

namespace fs = std::filesystem;

namespace {

class ProfileTest : public ::testing::Test {
 protected:
  // mkdtemp replaces the X characters in place, so it needs a writable buffer, and dir_ takes the
  // finished name only once the folder exists. A failed ASSERT here makes gtest skip the test
  // body.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "profile_test_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // The error_code overload reports a failure without throwing, so a folder that cannot be
    // removed does not fail the test.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  fs::path Path(const std::string& name) const { return dir_ / name; }

  // Opening truncates an existing file and rewrites it in place, unlike a rename over it. Binary
  // mode keeps each line end as given, and the stream closes on return, so the bytes can be read
  // by the next statement.
  static void Put(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
  }
  // A file that cannot be opened gives an empty string, the same as an empty file.
  static std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Lists names only, without descending. The order of a directory_iterator is unspecified, so
  // compare with more than one expected name only after sorting.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    return names;
  }

  fs::path dir_;
};

// Code page 932 text of a UTF-8 literal, for fixtures and expected bytes.
std::string Sjis(const std::string& utf8) { return cp932::FromUtf8(utf8); }

TEST_F(ProfileTest, GetStringFindsValuesAsTheProfileFunctionsDo) {
  const fs::path file = Path("a.ini");
  // ゾ and ソ end in the bytes of ']' and '\'.
  Put(file, Sjis("; comment=not a key\r\n"
                 "orphan=before any section\r\n"
                 "[General]\r\n"
                 "Width = 640 \r\n"
                 "quoted=\"  padded  \"\r\n"
                 "single='x'\r\n"
                 "half=\"open\r\n"
                 "=empty name\r\n"
                 "width=second\r\n"
                 "  [ 規格_1 ]  \r\n"
                 "規格名=RTⅠ型\n"
                 "[ゾソ]\r"
                 "鍵=値\r\n"
                 "[broken\r\n"
                 "inbroken=1\r\n"
                 "[general]\r\n"
                 "later=only in the second section of that name\r\n"));
  // The fixture mixes CRLF, a lone LF and a lone CR as line ends. Of the two width lines the first
  // counts, quotes are taken off only as a matching pair, and a search for ']' byte by byte would
  // cut "[ゾソ]" inside its first character.
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {
      {"GENERAL", "WIDTH", "640"},  // case and blanks do not matter
      {"General", "quoted", "  padded  "},
      {"General", "single", "x"},
      {"General", "half", "\"open"},
      {"General", "", "empty name"},
      {"規格_1", "規格名", "RTⅠ型"},
      {"ゾソ", "鍵", "値"},
      {"ゾソ", "inbroken", "1"},  // a "[" line without "]" is no header
      {"General", "later", "dflt"},  // only the first section of a name counts
      {"General", "orphan", "dflt"},
      {"General", "comment", "dflt"},
      {"Missing", "Width", "dflt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    EXPECT_EQ(profile::GetString(file, c.section, c.key, "dflt"), c.expected);
  }
  // A path that cannot be read as a file gives the default, just as a missing key does.
  EXPECT_EQ(profile::GetString(Path("none.ini"), "General", "Width", "dflt"), "dflt");
  EXPECT_EQ(profile::GetString(dir_, "General", "Width", "dflt"), "dflt");  // a folder
}

TEST_F(ProfileTest, AtMost254BytesOfAValueArriveNeverHalfACharacter) {
  const fs::path file = Path("long.ini");
  const std::string ascii(300, 'a');
  std::string kanji;
  for (int i = 0; i < 150; ++i) kanji += "漢";  // 2 bytes each: 127 fit in 254
  std::string odd = "a" + kanji;                // the 128th character would straddle byte 254
  Put(file, "[S]\r\nascii=" + ascii + "\r\nkanji=" + Sjis(kanji) + "\r\nodd=" + Sjis(odd) + "\r\n");

  // A buffer of n bytes carries n - 1 bytes of value, the last being kept for a terminator: 10
  // gives 9, and 1 gives an empty value. In odd, 'a' and 126 kanji make 1 + 252 = 253 bytes; one
  // more kanji would need 255.
  struct Case {
    const char* key;
    std::size_t buffer;
    std::size_t bytes;
  } cases[] = {
      {"ascii", profile::kValueBufferSize, 254},
      {"kanji", profile::kValueBufferSize, 254},
      {"odd", profile::kValueBufferSize, 253},
      {"ascii", 10, 9},
      {"ascii", 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.buffer));
    const std::string value = profile::GetString(file, "S", c.key, "", c.buffer);
    // The limit counts code page 932 bytes, not the UTF-8 bytes of the result: 127 kanji are 254
    // bytes there but 381 in value.size().
    EXPECT_EQ(cp932::ByteLength(value), c.bytes);
    // No fixture value holds a '?', so one in the result would come from converting a broken
    // character.
    EXPECT_EQ(value.find('?'), std::string::npos);
  }
  EXPECT_EQ(profile::GetString(file, "S", "none", ascii).size(), 254u);  // the default too
}

TEST_F(ProfileTest, WriteKeepsEveryOtherLineAndPlacesNewKeysInTheirSection) {
  const fs::path file = Path("keep.ini");
  Put(file, Sjis("; kept comment\r\n"
                 "[Known]\r\n"
                 "Alpha = 1\r\n"
                 "Unknown=stays\r\n"
                 "\r\n"
                 "[Other]\r\n"
                 "x=1\n"));
  // The key is found whatever its case, and the file's own spelling stays: "Alpha = 1" becomes
  // "Alpha =2", where the text before '=' is kept and everything after it is replaced.
  EXPECT_TRUE(profile::WriteString(file, "KNOWN", "alpha", "2"));
  // A new key goes after the last line with text in its section, so Beta lands before the blank
  // line that separates [Known] from [Other].
  EXPECT_TRUE(profile::WriteString(file, "Known", "Beta", "値"));
  // A section that does not exist yet is added at the end of the file. The empty key is a key like
  // any other and gives the line "=1".
  EXPECT_TRUE(profile::WriteString(file, "新", "", "1"));
  // [新] already follows by now, so y has to be inserted in the middle. The value is stored in
  // quotes because a read would strip its leading blank.
  EXPECT_TRUE(profile::WriteString(file, "Other", "y", " padded"));
  // Comparing whole files also pins the line ends: "x=1" had a lone LF in the fixture and has CRLF
  // after the writes.
  EXPECT_EQ(Bytes(file), Sjis("; kept comment\r\n"
                              "[Known]\r\n"
                              "Alpha =2\r\n"
                              "Unknown=stays\r\n"
                              "Beta=値\r\n"
                              "\r\n"
                              "[Other]\r\n"
                              "x=1\r\n"
                              "y=\" padded\"\r\n"
                              "[新]\r\n"
                              "=1\r\n"));
  EXPECT_EQ(profile::GetString(file, "新", "", ""), "1");
  EXPECT_EQ(profile::GetString(file, "Other", "y", ""), " padded");
  EXPECT_EQ(Entries(), std::vector<std::string>{"keep.ini"});  // no temporary file left
}

TEST_F(ProfileTest, ValuesReadBackAsWritten) {
  const fs::path file = Path("sub") / "deeper" / "values.ini";  // folders created
  // readBack differs from value in one row only: CR and LF each become a blank, hence the two
  // blanks in "two  lines". Values already in quotes must not lose them when the read strips a
  // pair.
  const struct Case {
    const char* value;
    const char* readBack;
  } cases[] = {
      {"plain", "plain"},
      {"", ""},
      {"  both sides  ", "  both sides  "},
      {"\"quoted\"", "\"quoted\""},
      {"'single'", "'single'"},
      {"a=b;c[d]", "a=b;c[d]"},
      {"two\r\nlines", "two  lines"},  // a line break would start a new line
      {"-1E+308", "-1E+308"},
      {"標準のり枠間隔 lx×ly （2.0m×2.0m）", "標準のり枠間隔 lx×ly （2.0m×2.0m）"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    ASSERT_TRUE(profile::WriteString(file, "S", "k", c.value));
    // The default differs from every expected value, so a stored empty value cannot be mistaken
    // for a missing key.
    EXPECT_EQ(profile::GetString(file, "S", "k", "dflt"), c.readBack);
  }
  // All nine writes went to the same key, so one line with the last value is left, not nine.
  EXPECT_EQ(Bytes(file), "[S]\r\nk=" + Sjis("標準のり枠間隔 lx×ly （2.0m×2.0m）") + "\r\n");
}

TEST_F(ProfileTest, RefusedWritesLeaveTheFileAsItWas) {
  const fs::path file = Path("refuse.ini");
  const std::string before = "[S]\r\nk=1\r\n";
  Put(file, before);
  // Each name would read back as something else if it were written: "a]b" ends its header early,
  // "a=b" ends the key at the first '=', and the last key would add a line "b=c" of its own.
  struct Case {
    const char* what;
    const char* section;
    const char* key;
  } cases[] = {
      {"bracket in section", "a]b", "k"},
      {"line break in section", "a\nb", "k"},
      {"equals in key", "S", "a=b"},
      {"key looking like a header", "S", "[x"},
      {"key looking like a comment", "S", ";x"},
      {"line break in key", "S", "a\r\nb=c"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(profile::WriteString(file, c.section, c.key, "v"));
    // Checked after each refusal, so a partial write is blamed on the row that caused it.
    EXPECT_EQ(Bytes(file), before);
  }
  EXPECT_FALSE(profile::WriteString(dir_, "S", "k", "v"));  // a folder is no file
  // A plain file stands where the parent folder should be, so the folder cannot be created and the
  // write has to report failure.
  const fs::path blocker = Path("plain_file");
  Put(blocker, "x");
  EXPECT_FALSE(profile::WriteString(blocker / "inside.ini", "S", "k", "v"));
}

TEST_F(ProfileTest, BinaryFilesDoNotUpsetReadsOrWrites) {
  const fs::path file = Path("binary.ini");
  std::string garbage;
  // 7919 is odd, so i * 7919 runs through all 256 byte values before repeating, and 4096 bytes
  // hold each of them 16 times, including NUL, CR, LF and the brackets.
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 7919) % 256);
  Put(file, garbage);
  EXPECT_EQ(profile::GetString(file, "S", "k", "dflt"), "dflt");
  ASSERT_TRUE(profile::WriteString(file, "S", "k", "v"));
  // The new section has to be found behind the garbage, so neither the write nor the read may stop
  // at a NUL.
  EXPECT_EQ(profile::GetString(file, "S", "k", ""), "v");
}

// Larger than a file can grow: every write fails part way.
class FileSizeLimit {
 public:
  // The limit holds for the whole process, so keep the object's scope as small as possible: any
  // other file written meanwhile is cut as well.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // By default SIGXFSZ ends the process. It has to be ignored before the limit drops, so that an
    // oversized write returns an error instead.
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    // Only the soft limit is lowered. The hard limit stays as saved, which lets the destructor
    // raise the soft one again without privileges.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Undone in reverse order: the signal gets its old handler back only when the limit no longer
  // applies.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

TEST_F(ProfileTest, AFailedReplaceKeepsThePreviousFile) {
  const fs::path file = Path("replace.ini");
  const std::string before = "[S]\r\nk=old\r\n";
  Put(file, before);
  // Both start as true, so the expectations below pass only if the calls really returned false.
  bool replaced = true;
  bool written = true;
  {
    // 10000 bytes against a limit of 64: the new content cannot be written in full, and the old
    // file must still be there afterwards. The results are kept in variables and checked after the
    // scope ends.
    FileSizeLimit limit(64);  // nothing is reported while it holds
    replaced = profile::ReplaceFile(file, std::string(10000, 'x'));
    written = profile::WriteString(file, "S", "k", std::string(10000, 'y'));
  }
  EXPECT_FALSE(replaced);
  EXPECT_FALSE(written);
  EXPECT_EQ(Bytes(file), before);
  // The half-written temporary file must be gone too, not only the target intact.
  EXPECT_EQ(Entries(), std::vector<std::string>{"replace.ini"});
  // The same call succeeds once the limit is lifted, which shows that the limit caused the
  // failure.
  EXPECT_TRUE(profile::ReplaceFile(file, "new"));
  EXPECT_EQ(Bytes(file), "new");
}

TEST_F(ProfileTest, ReadFileBytesStopsAtItsLimit) {
  const fs::path file = Path("big.bin");
  Put(file, std::string(100, 'z'));
  bool truncated = false;
  EXPECT_EQ(profile::ReadFileBytes(file, 40, &truncated), std::string(40, 'z'));
  EXPECT_TRUE(truncated);
  // Reading exactly as many bytes as the file holds is not a truncation. The flag is still true
  // from the call before, so this call has to reset it.
  EXPECT_EQ(profile::ReadFileBytes(file, 100, &truncated), std::string(100, 'z'));
  EXPECT_FALSE(truncated);
  // A missing file and a folder give an empty optional rather than an empty string. The flag
  // pointer may be left out.
  EXPECT_FALSE(profile::ReadFileBytes(Path("none"), 10).has_value());
  EXPECT_FALSE(profile::ReadFileBytes(dir_, 10).has_value());
}

// A file is kept parsed once it has not changed for a while; every later
// change, by this module or by any other writer, shows in the next read.
TEST_F(ProfileTest, AValueWrittenByAnyWriterIsReadBackAtOnce) {
  const fs::path file = Path("kept.ini");
  // Past the short time after a change in which a read is not kept.
  auto settle = [] { std::this_thread::sleep_for(std::chrono::milliseconds(150)); };
  // The lambdas capture nothing and so convert to plain function pointers. A failed ASSERT inside
  // one leaves only that lambda; the loop below still goes on to read.
  const struct Writer {
    const char* name;
    void (*write)(const fs::path& file, const std::string& value);
  } writers[] = {
      {"through the module", [](const fs::path& f, const std::string& v) { ASSERT_TRUE(profile::WriteString(f, "S", "k", v)); }},
      {"through an editor", [](const fs::path& f, const std::string& v) {
         profile::Editor editor(f);
         ASSERT_TRUE(editor.WriteString("S", "k", v));
         ASSERT_TRUE(editor.Commit());
       }},
      {"in place, same size", [](const fs::path& f, const std::string& v) { Put(f, "[S]\r\nk=" + v + "\r\n"); }},
      {"in place, longer", [](const fs::path& f, const std::string& v) { Put(f, "[S]\r\nk=" + v + "0\r\n[T]\r\n"); }},
      {"replaced by another file", [](const fs::path& f, const std::string& v) {
         // The new file is written beside the old one and renamed over it, so the path leads to a
         // different file. Its names differ in case and k appears twice; the first, K, must win.
         Put(fs::path(f) += ".new", "[s]\r\nK=" + v + "\r\nk=second\r\n");
         fs::rename(fs::path(f) += ".new", f);
       }},
  };
  // Starting at 10 keeps every number at two digits (the loop ends at 30), so the writer "in
  // place, same size" really leaves the size unchanged and the change cannot be noticed by size
  // alone.
  int value = 10;
  for (const Writer& w : writers) {
    SCOPED_TRACE(w.name);
    Put(file, "[S]\r\nk=" + std::to_string(value) + "\r\n");
    settle();
    // The first read after the pause parses the file and may keep it; the second is answered from
    // what was kept. Without both, the writes below would not test a stale copy.
    ASSERT_EQ(profile::GetString(file, "S", "k", "none"), std::to_string(value));
    ASSERT_EQ(profile::GetString(file, "S", "k", "none"), std::to_string(value));  // kept
    // Several quick changes in a row, each read at once.
    for (int i = 0; i < 3; ++i) {
      const std::string next = std::to_string(++value);
      w.write(file, next);
      const std::string read = profile::GetString(file, "S", "k", "none");
      // The writer "in place, longer" appends a zero, so 23 is read as 230; the others give the
      // number itself.
      EXPECT_TRUE(read == next || read == next + "0") << read << " after " << next;
    }
    // Steps past the last value written, so the next writer starts from content that the file has
    // not held before.
    ++value;
  }
  // Removed: the default; written again: the new value.
  Put(file, "[S]\r\nk=1\r\n");
  settle();
  ASSERT_EQ(profile::GetString(file, "S", "k", "none"), "1");
  // What was kept from the read above must not outlive the file.
  fs::remove(file);
  EXPECT_EQ(profile::GetString(file, "S", "k", "none"), "none");
  // Same length as the removed file and written right after it, so only the value tells them
  // apart.
  Put(file, "[S]\r\nk=2\r\n");
  EXPECT_EQ(profile::GetString(file, "S", "k", "none"), "2");
}

TEST_F(ProfileTest, NamesAreFoundWithoutRegardToCase) {
  fs::create_directory(Path("INIFILE"));
  Put(Path("INIFILE") / "iniSoilCrete.INI", "x");
  Put(Path("Tarvo.ini"), "y");
  // Each call resolves one name inside a folder and returns the spelling found on disk, so a
  // deeper path is resolved level by level, with the result passed on as the next folder.
  const fs::path folder = profile::ResolveIgnoringCase(dir_, "IniFile");
  EXPECT_EQ(folder, Path("INIFILE"));
  EXPECT_EQ(profile::ResolveIgnoringCase(folder, "IniSoilCrete.ini"), folder / "iniSoilCrete.INI");
  EXPECT_EQ(profile::ResolveIgnoringCase(dir_, "Tarvo.ini"), Path("Tarvo.ini"));
  // Without a match the name comes back as asked, joined to the folder, even if the folder itself
  // does not exist.
  EXPECT_EQ(profile::ResolveIgnoringCase(dir_, "Missing.ini"), Path("Missing.ini"));
  EXPECT_EQ(profile::ResolveIgnoringCase(Path("nofolder"), "a"), Path("nofolder") / "a");
}

}  // namespace
