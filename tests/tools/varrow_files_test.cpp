/*
 * Checks path splitting, file and folder operations, and the text reader and writer of varrow
 * against expected values written out in the code. Tests with many inputs walk a table of cases,
 * and EXPECT lets the remaining cases run after one fails. Tests that touch the disk each build
 * their files in a TempFolder of their own and stop at once if it is not valid. ReadUnits drives a
 * FileReader to its end value, both for the decoding cases and for reading back what FileWriter
 * wrote.
 */
#include <gtest/gtest.h>

#include "tests/tools/test_support.h"
#include "tools/update_checker/varrow/file_util.h"
#include "tools/update_checker/varrow/text_io.h"

namespace {

using tools_test::ReadFile;
using tools_test::TempFolder;
using tools_test::WriteFile;

TEST(PathParts, FolderParentAndName) {
  struct Case {
    std::string path, folder, parent, name;
  };
  const Case cases[] = {
      {"/", "", "/", ""},  // the root: its own parent, no name
      {"/a/b.txt", "/a", "/a", "b.txt"},
      {"b.txt", "b.txt", "", "b.txt"},  // no separator: folder part is the path, parent is empty
      {"a/b/", "a/b", "a/b", ""},
      {"/srv/Tarvo 5/Brisnel", "/srv/Tarvo 5", "/srv/Tarvo 5", "Brisnel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(varrow::GetFolderPart(c.path), c.folder);
    EXPECT_EQ(varrow::GetParentFolder(c.path), c.parent);
    EXPECT_EQ(varrow::GetFileNamePart(c.path), c.name);
  }
}

TEST(PathParts, ProgramFolderIsTheFolderOfThisProgram) {
  const std::string folder = varrow::GetProgramFolder();
  EXPECT_TRUE(varrow::FolderExists(folder));
  // Passes only while a file named tools_tests lies in that folder, so the name here has to follow
  // that of the test binary.
  EXPECT_TRUE(varrow::FileExists(folder + "/tools_tests"));
}

TEST(Files, ExistenceTests) {
  TempFolder folder;
  ASSERT_TRUE(folder.Valid());
  WriteFile(folder / "f", "x");
  struct Case {
    std::string path;
    bool file, isFolder, exists;
  };
  const Case cases[] = {
      {folder / "f", true, false, true},
      {folder.Path(), false, true, true},
      {folder / "missing", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(varrow::FileExists(c.path), c.file);
    EXPECT_EQ(varrow::FolderExists(c.path), c.isFolder);
    EXPECT_EQ(varrow::PathExists(c.path), c.exists);
  }
}

TEST(Files, TrimLineEndRemovesOneLineEnd) {
  struct Case {
    std::string text, trimmed;
  };
  // "\r\n" counts as one line end, but "\n\r" does not: only its last character goes and "\n"
  // stays.
  const Case cases[] = {
      {"abc\r\n", "abc"}, {"abc\r", "abc"}, {"abc\n", "abc"}, {"a\n\n", "a\n"},
      {"a\r\r", "a\r"},   {"", ""},         {"abc", "abc"},   {"\n\r", "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string narrow = c.text;
    varrow::TrimLineEnd(narrow);
    EXPECT_EQ(narrow, c.trimmed);
    std::u16string wide = varrow::Utf8ToUtf16(c.text);
    varrow::TrimLineEnd(wide);
    EXPECT_EQ(wide, varrow::Utf8ToUtf16(c.trimmed));
  }
}

TEST(Files, NextNumberedName) {
  struct Case {
    std::string path, next;
  };
  // Digits after the underscore are raised by one and padded to three places, so 9 gives 010, and
  // "5b" counts as 5 and loses its b. In "my_file_002" the 002 is not raised; the name gets a new
  // suffix. A name without an extension still gains a dot.
  const Case cases[] = {
      {"report.doc", "report_001.doc"},
      {"report_001.doc", "report_002.doc"},
      {"a_9.txt", "a_010.txt"},
      {"x_5b.txt", "x_006.txt"},
      {"my_file.txt", "my_file_001.txt"},
      {"my_file_002.txt", "my_file_002_001.txt"},
      {"README", "README_001."},
      {"a_999.txt", "a_1000.txt"},
      {"a_99999999999999999999.txt", "a_100000000000000000000.txt"},  // no overflow
      {"a_.txt", "a__001.txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(varrow::MakeNextNumberedName(c.path), c.next) << c.path;
}

TEST(Files, CompareFiles) {
  TempFolder folder;
  ASSERT_TRUE(folder.Valid());
  WriteFile(folder / "empty1", "");
  WriteFile(folder / "empty2", "");
  WriteFile(folder / "abc", "abc");
  WriteFile(folder / "abc2", "abc");
  WriteFile(folder / "abd", "abd");
  WriteFile(folder / "abcd", "abcd");
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  // A missing file equals nothing, not even itself, while two empty files are equal. "abc" against
  // "abcd" shows that a shared beginning is not enough.
  const Case cases[] = {
      {"empty1", "empty2", true}, {"abc", "abc", true},      {"abc", "abc2", true},
      {"abc", "abd", false},      {"abc", "abcd", false},    {"missing", "abc", false},
      {"abc", "missing", false},  {"missing", "missing", false},
  };
  for (const auto& c : cases) EXPECT_EQ(varrow::CompareFiles(folder / c.a, folder / c.b), c.same) << c.a << " " << c.b;
}

TEST(Folders, CreateCopyAndEmpty) {
  TempFolder folder;
  ASSERT_TRUE(folder.Valid());
  const std::string source = folder / "src/a/b";
  varrow::CreateFolderTree(source);
  varrow::CreateFolderTree(source);  // again: nothing to report
  ASSERT_TRUE(varrow::FolderExists(source));
  WriteFile(folder / "src/top.txt", "top");
  WriteFile(source + "/deep.txt", "deep", 0444);

  // Neither "copy" nor "copy/here" exists yet, so CopyFolder has to create the whole target path.
  varrow::CopyFolder(folder / "src", folder / "copy/here");
  EXPECT_EQ(ReadFile(folder / "copy/here/top.txt"), "top");
  EXPECT_EQ(ReadFile(folder / "copy/here/a/b/deep.txt"), "deep");
  // A second copy replaces what the first one left, read-only or not.
  std::remove((source + "/deep.txt").c_str());
  // The old file had to be removed first, because an ordinary user cannot open a file of mode 0444
  // for writing.
  WriteFile(source + "/deep.txt", "newer", 0444);
  varrow::CopyFolder(folder / "src", folder / "copy/here");
  EXPECT_EQ(ReadFile(folder / "copy/here/a/b/deep.txt"), "newer");

  // Removing a file needs write permission on its folder, which 0555 takes away, so
  // DeleteFolderContents has to cope with that to get the tree empty.
  chmod((folder / "src/a/b").c_str(), 0555);  // a folder that refuses deletion of its files
  varrow::DeleteFolderContents(folder / "src");
  EXPECT_TRUE(varrow::FolderExists(folder / "src"));
  EXPECT_TRUE(tools_test::Listing(folder / "src").empty());
}

// Reads a file through FileReader up to its end value.
std::u16string ReadUnits(const std::string& path) {
  varrow::FileReader reader;
  // EXPECT rather than ASSERT, since ASSERT returns without a value and does not compile in a
  // function that returns one.
  EXPECT_TRUE(reader.Open(path));
  std::u16string units;
  // The limit turns a reader that never ends into a failure instead of a hang. It leaves room for
  // 999 units and the end value.
  for (int i = 0; i < 1000; ++i) {
    const char16_t c = reader.Next();
    if (c == varrow::kEndOfInput) {
      EXPECT_EQ(reader.Next(), varrow::kEndOfInput);  // and so on every further call
      return units;
    }
    units += c;
  }
  ADD_FAILURE() << "no end";
  return units;
}

TEST(TextFiles, ReaderDecodesUtf8AndUtf16) {
  TempFolder folder;
  ASSERT_TRUE(folder.Valid());
  struct Case {
    const char* name;
    std::string bytes;
    std::u16string units;
  };
  // In "a\xFF\xC3(b" the byte C3 opens a two-byte sequence that "(" cannot continue, so C3 alone
  // becomes U+FFFD and "(" is still read as itself. The UTF-16 case gives its length of 10 because
  // the bytes contain zeros, which would otherwise end the string early.
  const Case cases[] = {
      {"byte-order mark", "\xEF\xBB\xBF{}", u"{}"},
      {"CR LF is one LF", "a\r\nb", u"a\nb"},
      {"lone CR stays", "a\rb\r", u"a\rb\r"},
      {"Japanese", "\xE6\x9B\xB4\xE6\x96\xB0", u"更新"},
      {"beyond the BMP", "\xF0\x9F\x98\x80", u"\U0001F600"},
      {"invalid bytes", "a\xFF\xC3(b", u"a\uFFFD\uFFFD(b"},
      {"UTF-16 by its mark", std::string("\xFF\xFE" "a\0\r\0\n\0\xF4\x66", 10), u"a\n\u66F4"},
      {"empty", "", u""},
      {"half a mark", "\xEF\xBB", u"\uFFFD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(folder / "f.txt", c.bytes);
    EXPECT_EQ(ReadUnits(folder / "f.txt"), c.units);
  }
  varrow::FileReader reader;
  EXPECT_FALSE(reader.Open(folder / "missing.txt"));
}

TEST(TextFiles, WriterWritesUtf8WithMarkAndCrLf) {
  TempFolder folder;
  ASSERT_TRUE(folder.Valid());
  {
    // The writer is never closed by a call, so the inner scope ends its life before the file is
    // read.
    varrow::FileWriter writer;
    ASSERT_TRUE(writer.Open(folder / "out.txt"));
    // Put takes one UTF-16 unit at a time, so U+1F600 arrives as two surrogates that must come out
    // as one four-byte sequence.
    for (const char16_t c : std::u16string(u"a\né更\U0001F600")) writer.Put(c);
  }
  // The literal is split after \xBF because a hex escape takes in every hex digit that follows,
  // and the "a" would be one.
  EXPECT_EQ(ReadFile(folder / "out.txt"), "\xEF\xBB\xBF" "a\r\n\xC3\xA9\xE6\x9B\xB4\xF0\x9F\x98\x80");
  // What the writer writes, the reader reads back.
  EXPECT_EQ(ReadUnits(folder / "out.txt"), u"a\né更\U0001F600");

  varrow::FileWriter writer;
  // Open does not create missing folders; it returns false.
  EXPECT_FALSE(writer.Open(folder / "no/such/folder/out.txt"));
}

}  // namespace
