/*
 * Moves the whole document between the shared globals and a file. Opening checks the header, sets
 * the open document aside, reads settings, cases and method lists, and either restores everything
 * after an exception or takes over the new path, header and flags. Saving first builds all bytes
 * in memory and then replaces the file through a temporary one. Reader and writer must keep the
 * same order: header, application version, document version, settings with cases, method lists.
 */
#include "shell/document_file.h"

#include <QApplication>
#include <QGuiApplication>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "core/app_version.h"
#include "core/design_case.h"
#include "core/noribase_list.h"
#include "core/records/record_io.h"
#include "core/shared_state.h"
#include "core/working_set.h"
#include "platform/ui/message_service.h"
#include "shell/predecessor_import.h"
#include "shell/recent_files.h"

namespace {

// Headers are compared as whole strings, so each space counts: "300 (C)" has one before the
// bracket, "4011(C)" has none.
constexpr const char* kHeader2 = "TARVO KEISAN PROGRAM VERSION 2 (C) 2003 MELKO Development Corp.";
constexpr const char* kHeader300 = "TARVO KEISAN PROGRAM VERSION 300 (C) MELKO Development Corp.";
constexpr const char* kHeader400 = "TARVO KEISAN PROGRAM VERSION 400 (C) MELKO Development Corp.";
constexpr const char* kHeader4011 = "TARVO KEISAN PROGRAM VERSION 4011(C) MELKO Development Corp.";
constexpr const char* kHeader5002 = "TARVO KEISAN PROGRAM VERSION 5002(C) MELKO Development Corp.";

// The predecessor header is left out here because OpenDocument tests it first and sends such files
// to the importer.
bool IsDocumentHeader(const std::string& header) {
  for (const char* h : {kHeader2, kHeader300, kHeader400, kHeader4011, kHeader5002, kCurrentFileHeader})
    if (header == h) return true;
  return false;
}

// Documents with these headers are saved under a tv5 name instead of over the file they came from.
bool IsOlderHeader(const std::string& header) {
  for (const char* h : {kPredecessorHeader, kHeader2, kHeader300, kHeader400, kHeader4011})
    if (header == h) return true;
  return false;
}

void Notify(const std::string& text) {
  ui::MsgBox(text, ui::MsgButtons::Ok, ui::MsgIcon::Exclamation, AppTitle);
}

// The hook may be unset, and calling an empty std::function would throw.
void DocumentShown() {
  if (FileModule::OnDocumentShown) FileModule::OnDocumentShown();
}

// Restores the cursor on every way out of a function, early returns included. Qt stacks override
// cursors, so each one set needs exactly one restore.
class WaitCursor {
 public:
  WaitCursor() {
    if (qApp) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~WaitCursor() {
    if (qApp) QGuiApplication::restoreOverrideCursor();
  }
};

// The open document, kept aside while another one is read, so that a file
// that turns out damaged leaves everything as it was.
// The method lists are set aside only when the reader replaces them.
class DocumentBackup {
 public:
  // Swaps each case's contents with a fresh object, so the CNoriBase objects in NoriArray stay
  // where they are. With withLists the entries of KouhouLists are null afterwards, until the
  // reader fills them.
  explicit DocumentBackup(bool withLists)
      : withLists_(withLists),
        curNoriNo_(CurNoriNo),
        syousaType_(CurSyousaType),
        kouhouType_(KouhouType),
        internetFlag_(InternetFlag) {
    for (int16_t c = 0; c < kCaseCount; ++c) {
      cases_[static_cast<std::size_t>(c)] = std::make_unique<CNoriBase>();
      NoriArray[static_cast<std::size_t>(c)]->SwapDataWith(*cases_[static_cast<std::size_t>(c)]);
    }
    if (withLists_)
      for (std::size_t m = 0; m < KouhouLists.size(); ++m) lists_[m] = std::move(KouhouLists[m]);
  }

  // Call at most once: it swaps the half-read data into this object, where it is freed, and a
  // second call would swap it back. When it is never called, the previous document is freed with
  // the backup.
  void Restore() {
    for (std::size_t c = 0; c < cases_.size(); ++c) NoriArray[c]->SwapDataWith(*cases_[c]);
    if (withLists_)
      for (std::size_t m = 0; m < KouhouLists.size(); ++m) KouhouLists[m] = std::move(lists_[m]);
    CurNoriNo = curNoriNo_;
    CurSyousaType = syousaType_;
    KouhouType = kouhouType_;
    InternetFlag = internetFlag_;
  }

 private:
  std::array<std::unique_ptr<CNoriBase>, kCaseCount> cases_;
  std::array<std::unique_ptr<CNoriBaseList>, kMethodCount + 1> lists_;
  bool withLists_;
  int16_t curNoriNo_, syousaType_, kouhouType_, internetFlag_;
};

// The list goes into KouhouLists only after it was read and holds at least kCaseCount cases; a
// shorter one throws, which makes OpenDocument restore the previous document.
void ReadMethodList(RecordIO& io, int16_t m, int16_t docver) {
  auto list = std::make_unique<CNoriBaseList>(CNoriBaseList::Unfilled{});
  list->Serialize(io, true, docver);
  if (list->Count() < kCaseCount)
    throw RecordError("method list " + std::to_string(m) + " holds " + std::to_string(list->Count()) + " cases");
  KouhouLists[static_cast<std::size_t>(m)] = std::move(list);
}

// The body after the header; the messages about removed combinations are
// collected and shown once the whole file was read.
void ReadDocument(RecordIO& io, std::vector<std::string>& notices) {
  MainModule2::InitAllCases();
  io.GetString();  // the application version that wrote it: not used
  const int16_t v = io.GetInt16();
  // Only the layouts of the versions that were written can be read.
  if (v < kOldestDocVersion || v > kCurrentDocVersion) throw RecordError("no document version " + std::to_string(v));
  MainModule2::SerializeDocument(io, true, v);
  // These values come straight from the file and are checked before they are used: CurNoriNo goes
  // to CaseKind and KouhouType selects the method list to load.
  if (CurNoriNo < 0 || CurNoriNo >= kCaseCount) throw RecordError("no design case " + std::to_string(CurNoriNo));
  if (CurSyousaType != 0 && CurSyousaType != 1) throw RecordError("no design method " + std::to_string(CurSyousaType));
  if (KouhouType < 0 || KouhouType >= kMethodCount)
    throw RecordError("no construction method " + std::to_string(KouhouType));

  const int16_t kind = MainModule2::CaseKind(CurNoriNo);
  // A file that has one of the removed combinations selected is switched to case 3, the case a new
  // document also starts with.
  if (v < 5030 && KouhouType == kKouhouRTFrame && (kind == 1 || kind == 2)) {
    notices.push_back(
        "このデータは、RTフレーム工法のロックボルト工併用が選択されています。\r"
        "メーカー仕様により ロックボルト工併用の検討は Version 5.03 で削除されました。\r\r"
        "※データは強制的に『抑制工-のり肩崩壊[直線]』が選択されます。");
    CurNoriNo = 3;
  }
  // Only case 0 of this method is affected; its other cases load unchanged.
  if (v < 5004 && KouhouType == kKouhouEasyShelf && CurNoriNo == 0) {
    notices.push_back(
        "このデータは、イージーシェルフ工法の緑化基礎工が選択されています。\r"
        "メーカー仕様により 緑化基礎工の検討は Version 5.02 で削除されました。\r\r"
        "※データは強制的に『抑制工-のり肩崩壊[直線]』が選択されます。");
    CurNoriNo = 3;
  }

  if (v < 400) {
    for (auto& nori : NoriArray) {
      nori->DataStarrap().KankakuMin = kNoValueInt16;
      nori->DataStarrap().KankakuMax = kNoValueInt16;
      nori->DataStarrap().IsMaxd = kFalse;
    }
  } else if (v == 400) {
    // Version 400 kept the moduli in other units and had no Ganmaa.
    for (auto& nori : NoriArray) {
      // Scales only values that were given, since scaling the kNoValue marker would turn it into
      // an ordinary number. An Es of 200000 becomes 200, and an Ecsd of 0.002 becomes 2000. Ganmaa
      // is set to 1 only where the matching Ganmai is present.
      CDataSeinouKeisuu& k = nori->DataSeinouKeisuu();
      if (k.Es != kNoValue) k.Es /= 1000;
      if (k.Ec != kNoValue) k.Ec /= 1000;
      if (k.Ecsd != kNoValue) k.Ecsd *= 1000000;
      if (k.Ganmai[1] != kNoValue) k.Ganmaa[1] = 1;
      if (k.Ganmai[2] != kNoValue) k.Ganmaa[2] = 1;
    }
  }

  // The version decides how many lists follow: all of them from 5020, five from 500 to 5019, none
  // before, where they are created anew.
  if (v >= 5020) {
    for (int16_t m = 1; m <= kMethodCount; ++m) ReadMethodList(io, m, v);
  } else if (v >= 500) {
    for (int16_t m = 1; m <= 5; ++m) ReadMethodList(io, m, v);
    // The RT-frame method came later: its list starts from the defaults
    // rather than from whatever document was open before.
    KouhouLists[6] = MainModule2::CreateMethodList(6);
  } else {
    MainModule2::CreateMethodLists();
  }
  // Method lists are numbered from 1 but KouhouType from 0, so type 0 loads list 1. This comes
  // last because every branch above has put the lists in place by now.
  MainModule2::LoadWorkingSet(static_cast<int16_t>(KouhouType + 1));
}

// Writes the file beside its final name and renames it over the old one,
// so a failed write never leaves a truncated document.
bool WriteFileSafely(const std::string& path, const std::string& bytes, std::string& error) {
  namespace fs = std::filesystem;
  // The temporary file lies in the target's folder, so the rename stays within one file system.
  const fs::path target(path);
  fs::path temp = target;
  temp += ".tmp~";
  {
    // The inner block closes the stream before the rename.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = "ファイルに書き込めません。 :" + FileModule::FileNameOfPath(path);
      return false;
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Pushes the buffered bytes out now, so that a full disk, for example, shows up in the test
    // below.
    out.flush();
    if (!out) {
      std::error_code ignored;
      fs::remove(temp, ignored);
      error = "ファイルの書き込みに失敗しました。 :" + FileModule::FileNameOfPath(path);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    error = "ファイルの書き込みに失敗しました。 :" + FileModule::FileNameOfPath(path);
    return false;
  }
  return true;
}

// "work/plan.tv4" becomes "work/plan.tv5". A name without an extension gives an empty string, also
// when a dot occurs only in a folder name, as in "v1.2/plan"; SaveDocument then shows the dialog.
std::string WithTv5Extension(const std::string& path) {
  const auto dot = path.rfind('.');
  const auto slash = path.find_last_of("\\/");
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return path.substr(0, dot + 1) + "tv5";
}

}  // namespace

namespace MainModule2 {

void ResetDocumentState() {
  CurNoriNo = 3;
  CurSyousaType = 0;
  KouhouType = kKouhouFukituke;
  InternetFlag = -1;
}

std::string MakeWindowCaption(const std::string& path) {
  return AppTitle + "　［" + FileModule::FileNameOfPath(path) + "］";
}

// One function serves both directions, so the field order cannot drift apart. Writing puts out
// every field; reading skips those the version did not have and sets a fixed value instead. A
// version 400 file, for example, carries CurSyousaType, but its KouhouType becomes
// kKouhouFukituke. The ranges are checked by ReadDocument, not here.
void SerializeDocument(RecordIO& io, bool isLoad, int16_t docver) {
  io.Int16(isLoad, CurNoriNo, "CurNoriNo");
  if (!isLoad || docver >= 400) io.Int16(isLoad, CurSyousaType, "CurSyousaType");
  else CurSyousaType = 1;
  if (!isLoad || docver >= 500) io.Int16(isLoad, KouhouType, "KouhouType");
  else KouhouType = kKouhouFukituke;
  if (!isLoad || docver >= 5001) io.Int16(isLoad, InternetFlag, "InternetFlag");
  else InternetFlag = -1;
  for (auto& nori : NoriArray) {
    io.BeginObject("case");
    nori->Serialize(io, isLoad, docver);
    io.EndObject();
  }
}

}  // namespace MainModule2

namespace FileModule {

void NewDocument() {
  MainModule2::ResetDocumentState();
  MainModule2::InitAllCases();
  MainModule2::CreateMethodLists();
  CurFilePath = kUntitled;
  FileHeader = kCurrentFileHeader;
  ModifyFlag = 0;
  InsKekkaDirtyFlag = 0;
  MainModule2::ClearAllCasesDirty();
  // Comes last, so the listener finds the new path and cleared flags.
  DocumentShown();
}

std::string FileNameOfPath(const std::string& path) {
  // Documents of the design's platform name folders with "\"; ours with "/".
  const auto slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string DocumentBytes() {
  RecordIO io = RecordIO::ForWriting();
  io.PutTypedString(kCurrentFileHeader);
  io.PutString(AppVersionText(false));
  io.PutInt16(kCurrentDocVersion);
  MainModule2::SerializeDocument(io, false, kCurrentDocVersion);
  // Has to run before the loop below, or the list of the current method would be written without
  // the latest edits. It also means that this function changes KouhouLists.
  MainModule2::StoreWorkingSet(static_cast<int16_t>(KouhouType + 1));
  for (int16_t m = 1; m <= kMethodCount; ++m) KouhouLists[static_cast<std::size_t>(m)]->Serialize(io, false, kCurrentDocVersion);
  return io.TakeBytes();
}

int16_t OpenDocument(const std::string& path) {
  WaitCursor wait;
  const std::string n = FileNameOfPath(path);
  // Opening the same path again is a reload that drops unsaved changes, hence the question.
  if (path == CurFilePath &&
      ui::MsgBox(n + "はすでに開いています。2重に開くと、これまでの変更内容は破棄されます。\r\n" + n + "を開きますか？",
                 ui::MsgButtons::YesNo, ui::MsgIcon::None, AppTitle) != ui::MsgResult::Yes)
    return 0;

  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    Notify("ファイルが存在しません。 :" + n);
    return 0;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Notify("ファイルが開けません。 :" + n);
    return 0;
  }
  std::string bytes;
  {
    // The last read usually fails for want of a full buffer but still delivers bytes, so gcount is
    // tested too. A file of 70000 bytes arrives as 65536 and 4464.
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
  }
  in.close();

  RecordIO io = RecordIO::ForReading(std::move(bytes));
  std::string header;
  // A foreign file may not even yield a string; the error is swallowed here and the header test
  // below decides.
  try {
    header = io.GetTypedString();
  } catch (const RecordError&) {
  }
  const bool predecessor = header == kPredecessorHeader;
  if (!predecessor && !IsDocumentHeader(header)) {
    Notify(AppTitle + "のファイルではありません。 :" + n);
    return 0;
  }

  std::vector<std::string> notices;
  // An import joins the method lists as they are.
  DocumentBackup backup(!predecessor);
  // Nothing of the open document was touched before the backup. Any standard exception from here
  // on, not only RecordError, leads to the restore.
  try {
    if (predecessor)
      ImportPredecessorFile(io);
    else
      ReadDocument(io, notices);
  } catch (const std::exception&) {
    backup.Restore();
    Notify("ファイルが壊れているため読み込めません。 :" + n);
    return 0;
  }
  // Shown only now, because a file that fails halfway must not report changes that were undone.
  for (const std::string& notice : notices) Notify(notice);

  CurFilePath = path;
  UpdateRecentFiles();
  // Keeps the header found in the file, not the current one: SaveDocument needs it to tell whether
  // the document may go back under the same name.
  FileHeader = header;
  ModifyFlag = 0;
  InsKekkaDirtyFlag = 0;
  MainModule2::MarkAllCasesDirty();
  // Works on the cases in NoriArray, so it must follow the read.
  FixOldAnchorBars(header);
  DocumentShown();
  return -1;
}

void FixOldAnchorBars(const std::string& header) {
  if (header != kHeader2 && header != kHeader300 && header != kHeader400) return;
  // Those versions checked the anchor bar whenever its section and safety
  // factor were given; the GT-frame and wedge cases have none.
  for (int16_t c = 0; c < 20; ++c) {
    CDataAncBar& bar = NoriArray[static_cast<std::size_t>(c)]->DataAncBar();
    if (bar.Menseki != kNoValue && bar.Anzen != kNoValue) bar.IsAncBar = kTrue;
  }
}

// A plain save of a named document with a recent header skips the block below and writes straight
// to its path. Otherwise a target is settled first: a version 400 "plan.tv4" becomes "plan.tv5",
// with a question if that file exists, and no dialog appears.
int16_t SaveDocument(const std::string& path, int16_t ask) {
  std::string target = path;
  const bool currentFamily = FileHeader == kCurrentFileHeader || FileHeader == kHeader5002;
  if (!currentFamily || path == kUntitled || ask == 0) {
    if (IsOlderHeader(FileHeader)) target = WithTv5Extension(target);
    int16_t showDialog = (ask == 0 || path == kUntitled) ? -1 : 0;
    if (showDialog == 0) {
      std::error_code ec;
      if (target.empty()) {
        showDialog = -1;  // no name to derive: let the user choose one
      } else if (std::filesystem::exists(target, ec) &&
                 ui::MsgBox(FileNameOfPath(target) + " は既に存在します。\r上書きしますか？", ui::MsgButtons::YesNo,
                            ui::MsgIcon::Exclamation, AppTitle) != ui::MsgResult::Yes) {
        return 0;
      }
    }
    // With showDialog 0 this only copies the target into DlgFilePath and returns 1; a cancelled
    // dialog returns 2 and ends the save.
    if (ShowFileDialog(2, showDialog, target) != 1) return 0;
    target = DlgFilePath;
  }

  WaitCursor wait;
  std::string error;
  if (!WriteFileSafely(target, DocumentBytes(), error)) {
    Notify(error);
    return 0;
  }
  // Path, header and flags change only once the file is in place, so a failed save leaves the
  // document marked as modified. With the current header set, the next save goes straight to this
  // path.
  CurFilePath = target;
  UpdateRecentFiles();
  FileHeader = kCurrentFileHeader;
  ModifyFlag = 0;
  InsKekkaDirtyFlag = 0;
  DocumentShown();
  return -1;
}

int16_t ConfirmSaveChanges() {
  if (ModifyFlag == 0) return -1;
  switch (ui::MsgBox("データに変更があります。" + FileNameOfPath(CurFilePath) + "を保存しますか？",
                     ui::MsgButtons::YesNoCancel, ui::MsgIcon::Exclamation, AppTitle)) {
    // A save that fails or is cancelled in its dialog also stops the calling command, so the
    // changes are not lost.
    case ui::MsgResult::Yes: return SaveDocument(CurFilePath, -1) == -1 ? -1 : 0;
    case ui::MsgResult::No: return -1;
    default: return 0;
  }
}

}  // namespace FileModule
