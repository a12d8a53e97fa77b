/*
 * Drives the document functions of FileModule against real files in temporary folders: starting,
 * saving, opening, refusing, confirming, the recent list and the file dialog. These functions
 * report through their return value and work on shared globals such as CurFilePath, ModifyFlag,
 * NoriArray and KouhouLists, so the tests set those first and look at them afterwards. Recorders
 * stand in for message boxes and dialogs, and an answer must be given before the call that asks
 * for it. In flags and results -1 means yes or done and 0 means no or not done.
 */
#include "shell/document_file.h"

#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "cases/case_factory.h"
#include "core/app_version.h"
#include "core/design_case.h"
#include "core/noribase_list.h"
#include "core/app_path.h"
#include "core/records/record_io.h"
#include "core/reference/settings_file.h"
#include "core/shared_state.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/message_service.h"
#include "shell/recent_files.h"

namespace {

// Reads in binary mode, so comparisons see the exact bytes. A file that cannot be opened gives an
// empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Gives each test a new document, an empty recent list, its own folder and a fresh message
// recorder.
class Document : public testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    AppTitle = kAppTitle;
    // Opening a document adds to the recent list, which is global; the round-trip test counts on
    // starting from zero.
    UsedFileCount = 0;
    UsedFiles.fill("");
    // The cases must exist before NewDocument, which resets their contents.
    MainModule2::CreateDesignCases();
    FileModule::NewDocument();
    ASSERT_TRUE(folder_.isValid());
  }
  void TearDown() override {
    MainModule2::ReleaseDesignCases();
    for (auto& list : KouhouLists) list.reset();
    ResetSharedState();
    CurFilePath.clear();
    DlgFilePath.clear();
  }

  // Only builds the name; the file need not exist, which the tests for missing files and folders
  // use.
  std::string Path(const char* name) const { return (folder_.path() + '/' + name).toStdString(); }

  // Saves under a name without a dialog (a titled current-version document).
  std::string SaveAs(const char* name) {
    // Saving can change CurFilePath, as it does for older documents, so the path returned is the
    // one left after the save.
    CurFilePath = Path(name);
    EXPECT_EQ(FileModule::SaveDocument(CurFilePath, -1), -1);
    return CurFilePath;
  }

  QTemporaryDir folder_;
  ui::MessageRecorder messages_;
};

TEST_F(Document, NewDocumentStartsUntitledOnCase3WithNothingPending) {
  // Every value set here differs from the one a new document has, so a field that NewDocument
  // forgot would show.
  CurNoriNo = 17;
  KouhouType = kKouhouRTFrame;
  CurSyousaType = 1;
  ModifyFlag = -1;
  InsKekkaDirtyFlag = -1;
  MainModule2::MarkAllCasesDirty();
  NoriArray[4]->DataGenba().Tikumei = "changed";

  FileModule::NewDocument();

  EXPECT_EQ(CurNoriNo, 3);
  EXPECT_EQ(KouhouType, kKouhouFukituke);
  EXPECT_EQ(CurSyousaType, 0);
  EXPECT_EQ(InternetFlag, -1);
  EXPECT_EQ(ModifyFlag, 0);
  EXPECT_EQ(InsKekkaDirtyFlag, 0);
  for (const auto& flags : CalcDirtyFlags)
    for (int16_t f : flags) EXPECT_EQ(f, 0);
  EXPECT_EQ(NoriArray[4]->DataGenba().Tikumei, "");
  EXPECT_EQ(CurFilePath, "無題");
  EXPECT_EQ(FileHeader, "TARVO KEISAN PROGRAM VERSION 5021(C) MELKO Development Corp.");
  EXPECT_EQ(MainModule2::MakeWindowCaption(CurFilePath), "Tarvo Version5　［無題］");
  // The method lists count from 1, unlike NoriArray, whose first case is 0. Each list holds 24
  // entries from the start.
  for (int m = 1; m <= kMethodCount; ++m) EXPECT_EQ(KouhouLists[static_cast<std::size_t>(m)]->Count(), 24) << m;
  EXPECT_EQ(NoriArray[18]->DataStarrap().IsStarrap, -1);
}

TEST_F(Document, SavedDocumentStartsWithItsHeaderAndReadsBackByteForByte) {
  NoriArray[5]->DataGenba().Tikumei = "北斜面";
  NoriArray[5]->DataStarrap().KankakuMax = 250;
  CurNoriNo = 5;
  CurSyousaType = 1;
  ModifyFlag = -1;
  const std::string path = SaveAs("a.tv5");
  EXPECT_EQ(ModifyFlag, 0);
  const std::string bytes = ReadAll(path);
  // Bytes 2 and 3 are the header's length, low byte first: 0x3C is 60, so the header text ends at
  // byte 64. The explicit length 4 keeps the zero bytes in the string.
  const std::string header = std::string("\x08\x00\x3C\x00", 4) + kCurrentFileHeader;
  ASSERT_GE(bytes.size(), header.size() + 8);
  EXPECT_EQ(bytes.substr(0, header.size()), header);
  // The version text follows as length 4 and "5.04", then the document version as 0x13A6, which is
  // 5030. The literal is split because "\x005" would be read as a single escape.
  EXPECT_EQ(bytes.substr(header.size(), 8), std::string("\x04\x00" "5.04" "\xA6\x13", 8));

  // Empties the cases, so the values checked below can only come from the file.
  FileModule::NewDocument();
  ASSERT_EQ(FileModule::OpenDocument(path), -1);
  EXPECT_TRUE(messages_.Shown().empty());
  EXPECT_EQ(NoriArray[5]->DataGenba().Tikumei, "北斜面");
  EXPECT_EQ(NoriArray[5]->DataStarrap().KankakuMax, 250);
  EXPECT_EQ(CurNoriNo, 5);
  EXPECT_EQ(CurSyousaType, 1);
  EXPECT_EQ(CurFilePath, path);
  EXPECT_EQ(UsedFileCount, 1);
  // Opening leaves this calculation marked as due for every case, where a new document has no flag
  // set.
  for (const auto& flags : CalcDirtyFlags) EXPECT_EQ(flags[kDirtyYokusi], -1);

  // Saving what was read must give the same bytes again, which also covers the fields not checked
  // one by one.
  SaveAs("b.tv5");
  EXPECT_EQ(ReadAll(Path("b.tv5")), bytes);
}

// Each file fails at a different point: it is not there, its header is foreign, its data ends
// early, or a value is out of range. The last two are both reported as damaged.
TEST_F(Document, RejectedFilesChangeNothing) {
  NoriArray[3]->DataGenba().Tikumei = "keep";
  const std::string good = SaveAs("good.tv5");
  const std::string bytes = ReadAll(good);
  WriteAll(Path("foreign.tv5"), "PK\x03\x04 not a document");
  WriteAll(Path("short.tv5"), bytes.substr(0, bytes.size() / 2));
  std::string flipped = bytes;
  // The header takes 64 bytes, the version text 2 + 4 and the document version 2, so the current
  // case starts at 72. Its low byte becomes 127.
  flipped[72] = '\x7F';  // the current case: far beyond the 24 cases
  WriteAll(Path("flipped.tv5"), flipped);

  struct Case {
    std::string file;
    std::string message;
  };
  const Case cases[] = {
      {"missing.tv5", "ファイルが存在しません。 :missing.tv5"},
      {"foreign.tv5", "Tarvo Version5のファイルではありません。 :foreign.tv5"},
      {"short.tv5", "ファイルが壊れているため読み込めません。 :short.tv5"},
      {"flipped.tv5", "ファイルが壊れているため読み込めません。 :flipped.tv5"},
  };
  // Differs from the "keep" saved in good.tv5, so neither a reload nor a half-finished read could
  // pass unnoticed.
  NoriArray[3]->DataGenba().Tikumei = "open, not saved";
  CurNoriNo = 3;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    messages_.Clear();
    EXPECT_EQ(FileModule::OpenDocument(Path(c.file.c_str())), 0);
    ASSERT_EQ(messages_.Shown().size(), 1u);
    EXPECT_EQ(messages_.Shown()[0].text, c.message);
    EXPECT_EQ(messages_.Shown()[0].title, "Tarvo Version5");
    EXPECT_EQ(NoriArray[3]->DataGenba().Tikumei, "open, not saved");
    EXPECT_EQ(CurFilePath, good);
    EXPECT_EQ(CurNoriNo, 3);
    EXPECT_EQ(KouhouLists[6]->Count(), 24);
  }
}

// No returns 0 and leaves the edit alone; Yes reads the file again, and the unsaved remark is
// gone.
TEST_F(Document, OpeningTheOpenDocumentAsksFirst) {
  const std::string path = SaveAs("a.tv5");
  NoriArray[0]->DataGenba().Bikou = "edited";
  messages_.Answer(ui::MsgResult::No);
  EXPECT_EQ(FileModule::OpenDocument(path), 0);
  ASSERT_EQ(messages_.Shown().size(), 1u);
  EXPECT_EQ(messages_.Shown()[0].text,
            "a.tv5はすでに開いています。2重に開くと、これまでの変更内容は破棄されます。\r\na.tv5を開きますか？");
  EXPECT_EQ(NoriArray[0]->DataGenba().Bikou, "edited");
  messages_.Answer(ui::MsgResult::Yes);
  EXPECT_EQ(FileModule::OpenDocument(path), -1);
  EXPECT_EQ(NoriArray[0]->DataGenba().Bikou, "");
}

TEST_F(Document, OlderDocumentIsSavedUnderItsTv5Name) {
  // This header marks the document as one of an older version, which makes the save change
  // project.tv4 to project.tv5. No question comes yet, since that name is still free.
  FileHeader = "TARVO KEISAN PROGRAM VERSION 4011(C) MELKO Development Corp.";
  CurFilePath = Path("project.tv4");
  EXPECT_EQ(FileModule::SaveDocument(CurFilePath, -1), -1);
  EXPECT_TRUE(messages_.Shown().empty());
  EXPECT_EQ(CurFilePath, Path("project.tv5"));
  EXPECT_TRUE(std::filesystem::exists(Path("project.tv5")));

  // A second older document of that name asks before it overwrites.
  FileHeader = "TARVO KEISAN PROGRAM VERSION 400 (C) MELKO Development Corp.";
  // The first save moved CurFilePath to the tv5 name, so the old name is set again to meet the
  // file now there.
  CurFilePath = Path("project.tv4");
  messages_.Answer(ui::MsgResult::No);
  EXPECT_EQ(FileModule::SaveDocument(CurFilePath, -1), 0);
  ASSERT_EQ(messages_.Shown().size(), 1u);
  EXPECT_EQ(messages_.Shown()[0].text, "project.tv5 は既に存在します。\r上書きしますか？");
}

TEST_F(Document, FailedSaveKeepsTheOldFileAndTheChanges) {
  const std::string path = SaveAs("a.tv5");
  const std::string before = ReadAll(path);
  NoriArray[2]->DataGenba().Tikumei = "changed";
  ModifyFlag = -1;
  // Only the folder becomes read-only; a.tv5 itself stays writable. The failure expected below
  // therefore needs a save that creates a file in the folder instead of writing over the old one
  // in place.
  std::filesystem::permissions(folder_.path().toStdString(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const bool writable = std::ofstream(Path("probe")).good();  // root writes anyway
  if (!writable) {
    EXPECT_EQ(FileModule::SaveDocument(path, -1), 0);
    ASSERT_EQ(messages_.Shown().size(), 1u);
    EXPECT_EQ(ModifyFlag, -1);
    EXPECT_EQ(ReadAll(path), before);
  }
  // Later steps and the removal of the temporary folder need write access again.
  std::filesystem::permissions(folder_.path().toStdString(), std::filesystem::perms::owner_all);

  // A folder that does not exist fails the same way, whoever runs the test.
  messages_.Clear();
  CurFilePath = Path("no/such/folder/x.tv5");
  EXPECT_EQ(FileModule::SaveDocument(CurFilePath, -1), 0);
  ASSERT_EQ(messages_.Shown().size(), 1u);
  EXPECT_EQ(messages_.Shown()[0].text, "ファイルに書き込めません。 :x.tv5");
  EXPECT_EQ(ModifyFlag, -1);
  EXPECT_EQ(ReadAll(path), before);
}

TEST_F(Document, ConfirmSaveChanges) {
  // With nothing changed the caller may go on at once, without a question.
  EXPECT_EQ(FileModule::ConfirmSaveChanges(), -1);
  EXPECT_TRUE(messages_.Shown().empty());

  ModifyFlag = -1;
  CurFilePath = Path("a.tv5");
  struct Case {
    ui::MsgResult answer;
    int16_t result;
  };
  // The result says whether the caller may go on, so No gives -1 just as Yes does. Yes must come
  // last: it saves and clears ModifyFlag, after which no question would appear.
  const Case cases[] = {{ui::MsgResult::No, -1}, {ui::MsgResult::Cancel, 0}, {ui::MsgResult::Yes, -1}};
  for (const auto& c : cases) {
    messages_.Clear();
    messages_.Answer(c.answer);
    EXPECT_EQ(FileModule::ConfirmSaveChanges(), c.result);
    ASSERT_FALSE(messages_.Shown().empty());
    EXPECT_EQ(messages_.Shown()[0].text, "データに変更があります。a.tv5を保存しますか？");
    EXPECT_EQ(messages_.Shown()[0].buttons, ui::MsgButtons::YesNoCancel);
  }
  EXPECT_EQ(ModifyFlag, 0);  // the Yes saved it
  EXPECT_TRUE(std::filesystem::exists(CurFilePath));
}

TEST(RecentFiles, NewestFirstWithoutDuplicates) {
  auto setList = [](std::initializer_list<const char*> paths) {
    UsedFiles.fill("");
    UsedFileCount = 0;
    // Entries start at index 1, because the count is raised before it is used as the index.
    for (const char* p : paths) UsedFiles[static_cast<std::size_t>(++UsedFileCount)] = p;
  };
  auto list = [] {
    std::vector<std::string> v;
    for (int i = 1; i <= UsedFileCount; ++i) v.push_back(UsedFiles[static_cast<std::size_t>(i)]);
    return v;
  };
  struct Case {
    const char* name;
    std::vector<const char*> before;
    const char* open;
    std::vector<std::string> after;
  };
  // An entry opened again moves to the front and only those before it shift: with d opened, a, b
  // and c move down one while e and f stay. The list holds ten, so an eleventh pushes out "10".
  const Case cases[] = {
      {"newest again", {"a", "b"}, "a", {"a", "b"}},
      {"fourth of six", {"a", "b", "c", "d", "e", "f"}, "d", {"d", "a", "b", "c", "e", "f"}},
      {"new into empty", {}, "a", {"a"}},
      {"eleventh drops the oldest", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, "n",
       {"n", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
      {"case-sensitive", {"/x/A.tv5"}, "/x/a.tv5", {"/x/a.tv5", "/x/A.tv5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UsedFiles.fill("");
    UsedFileCount = 0;
    for (const char* p : c.before) UsedFiles[static_cast<std::size_t>(++UsedFileCount)] = p;
    CurFilePath = c.open;
    FileModule::UpdateRecentFiles();
    EXPECT_EQ(list(), c.after);
  }
  setList({"a", "b"});
  CurFilePath = "a";
  FileModule::ClearRecentFiles();
  EXPECT_EQ(UsedFileCount, 0);
  EXPECT_EQ(UsedFiles[1], "");
  EXPECT_EQ(CurFilePath, "a");  // the open document keeps its path
  CurFilePath.clear();
}

// Both slashes separate. A path without one is returned whole, and one ending in a separator gives
// an empty name.
TEST(FileNameOfPath, TakesTheTextAfterTheLastSeparator) {
  struct Case {
    const char* path;
    const char* name;
  };
  const Case cases[] = {
      {"無題", "無題"},
      {"C:\\data\\slope.tv5", "slope.tv5"},
      {"/home/u/のり面.tv5", "のり面.tv5"},
      {"/home/u/", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FileModule::FileNameOfPath(c.path), c.name) << c.path;
}

}  // namespace

namespace {

TEST(FileDialog, OffersTheFileTypesAndReturnsTheChosenPath) {
  ui::FileDialogRecorder dialogs;
  AppTitle = kAppTitle;
  dialogs.Answer("/home/u/slope.tv5");
  // Mode 1 opens and offers the older formats too; mode 2 saves and offers only tv5 and all files.
  // The result is 1 for a chosen path and 2 for a cancelled dialog.
  EXPECT_EQ(FileModule::ShowFileDialog(1, -1, ""), 1);
  EXPECT_EQ(DlgFilePath, "/home/u/slope.tv5");
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.requests[0].filter,
            "Tarvo Version5 ファイル (*.tv5)|*.tv5|Tarvo Version4 ファイル (*.tv4)|*.tv4|Tarvo-SUN ファイル (*.tv3)|*.tv3|"
            "Tarvo 2003 ファイル (*.tv2)|*.tv2|Tarvo-SI ファイル (*.tsi)|*.tsi|All Files (*.*)|*.*|");
  EXPECT_EQ(dialogs.requests[0].defaultExtension, "tv5");

  dialogs.AnswerCancel();
  EXPECT_EQ(FileModule::ShowFileDialog(2, -1, "a.tv5"), 2);
  EXPECT_EQ(dialogs.requests[1].filter, "Tarvo Version5 ファイル (*.tv5)|*.tv5|All Files (*.*)|*.*|");
  EXPECT_EQ(dialogs.requests[1].fileName, "a.tv5");

  // Save without a dialog takes the name as it is.
  EXPECT_EQ(FileModule::ShowFileDialog(2, 0, "/x/b.tv5"), 1);
  EXPECT_EQ(DlgFilePath, "/x/b.tv5");
  // Still two requests, so the call with 0 as its second argument showed no dialog.
  EXPECT_EQ(dialogs.requests.size(), 2u);
  DlgFilePath.clear();
}

// The dialog starts in the folder of the document shown; an untitled
// document, or one whose folder is gone, starts in the documents folder.
TEST(FileDialog, StartsInTheDocumentsFolderOrThatOfTheDocument) {
  ui::FileDialogRecorder dialogs;
  QTemporaryDir folder;
  const std::string documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
  struct Case {
    std::string document, folder;
  };
  // slope.tv5 is never created in the temporary folder: only the folder has to exist for the
  // dialog to start there.
  const Case cases[] = {
      {(folder.path() + "/slope.tv5").toStdString(), folder.path().toStdString()},
      {"無題", documents},
      {"", documents},
      {"/no/such/folder/slope.tv5", documents},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    CurFilePath = c.document;
    dialogs.AnswerCancel();
    FileModule::ShowFileDialog(1, -1, "");
    EXPECT_EQ(dialogs.requests.back().directory, c.folder);
  }
  CurFilePath.clear();
}

}  // namespace

namespace {

TEST(RecentFiles, ClearingWritesTheSettingsFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  AppPath = folder.path().toStdString();
  IniModule::LoadSettings();  // no file yet: the built-in values, and the path
  UsedFileCount = 2;
  UsedFiles[1] = "/d/a.tv5";
  UsedFiles[2] = "/d/b.tv5";
  // The file first holds two entries, so the empty list read later proves that clearing wrote it
  // again.
  ASSERT_TRUE(IniModule::SaveSettings());
  FileModule::ClearRecentFiles();

  // A wrong count in memory, so the 0 below must come from the settings file.
  UsedFileCount = 5;
  IniModule::LoadSettings();
  EXPECT_EQ(UsedFileCount, 0);
  EXPECT_EQ(UsedFiles[1], "");
  // Both paths are global and point into a folder about to be removed.
  AppPath.clear();
  IniFilePath.clear();
}

}  // namespace
