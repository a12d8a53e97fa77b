/*
 * Builds one Word document out of many section templates. WordStart makes the main document; each
 * FormName flushes the section opened before it into that document and opens a fresh copy of a
 * template for the other calls to fill; WordEnd flushes the last section, saves, and hands the
 * file to the host. Breaks and later deletions are only noted in fields_ until FlushBuffer carries
 * them out behind the section they belong to. WordOutErr carries the state between calls: a cancel
 * set while events are pumped ends the report at the next text replacement.
 */
#include "docout/word_print_out.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <optional>

#include "docout/err_msg_form.h"
#include "docout/word_out_host.h"
#include "platform/path/case_blind_path.h"
#include "platform/text/vb_number.h"
#include "platform/word/document.h"

namespace docout {

namespace {

// 72 points / 25.4 mm = 2.8346, rounded. PageSet and InsertImage both scale by it, so 210 mm
// becomes 210 x 2.835 x 20 = 11907 twips.
constexpr double kPointsPerMm = 2.835;
constexpr const char* kReportFont = "ＭＳ 明朝";
constexpr const char* kVersionMessage = "Word出力は Microsoft Word 2000 以上の対応となっております。";
constexpr const char* kCannotWrite = "Word文書を書き込めませんでした。";
constexpr const char* kCannotOpen = "Word文書を開くプログラムが見つかりません。";

// A path written either way, found without regard to case.
std::string Resolve(const std::string& path) {
  return platform::CaseBlindPath(QString::fromStdString(path)).toStdString();
}

// Word's colour number (red + green x 256 + blue x 65536) as "RRGGBB".
std::string ColorText(int32_t color) {
  // Word's automatic colour is a negative number; a value beyond 24 bits is treated the same way.
  if (color < 0 || color > 0xFFFFFF) return "auto";
  char text[8];
  // Red sits in the lowest byte, so 255 gives "FF0000" and 65280 gives "00FF00". Six digits and
  // the terminator fit the eight characters.
  std::snprintf(text, sizeof text, "%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
  return text;
}

}  // namespace

WordValue::WordValue(double value) : text_(vb::CStr(value)) {}
WordValue::WordValue(int32_t value) : text_(vb::CStr(value)) {}

// Reports open the same few templates and figures again and again, and a
// figure is rendered at print resolution: each file is read once for the
// run of the program and copied for each use. The file's bytes are
// compared at each use, so one changed on disk is read again; one that
// cannot be read is not remembered.
struct WordPrintOut::FileCache {
  template <typename T>
  struct Entry {
    // The content the value was made from; a difference from the file's present bytes marks the
    // entry as stale.
    QByteArray bytes;
    T value;
  };
  // Past this many files (figures made per case under new names) the
  // cache starts again.
  static constexpr std::size_t kMostFiles = 1000;

  static FileCache& Shared() {
    static FileCache cache;
    return cache;
  }

  static QByteArray BytesOf(const std::string& path) {
    QFile file(QString::fromStdString(path));
    // A missing, unreadable or empty file gives empty bytes, which Template and Picture never
    // accept as a match.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  std::unique_ptr<word::Document> Template(const std::string& path) {
    const QByteArray bytes = BytesOf(path);
    // Held through opening and cloning, so two threads never parse or copy the same cached
    // template at once. The file itself is read before the lock is taken.
    const std::lock_guard<std::mutex> lock(mutex);
    auto found = templates.find(path);
    if (found == templates.end() || bytes.isEmpty() || found->second.bytes != bytes) {
      std::unique_ptr<word::Document> opened = word::Document::Open(path);  // throws for no document
      // Clearing invalidates `found`, which the insert below sets anew. Since the template was
      // opened first, a throw leaves the cache as it was.
      if (templates.size() >= kMostFiles) templates.clear();
      found = templates.insert_or_assign(path, Entry<std::unique_ptr<word::Document>>{bytes, std::move(opened)}).first;
    }
    // The caller fills its own copy; the cached template keeps its placeholders for the next use.
    return found->second.value->Clone();
  }

  // A figure whose rendering gave no image is not served again.
  static bool CameToNothing(const word::Picture& picture) {
    // The zero wait only polls: a rendering still under way counts as good, and get() is reached
    // only once the result is ready, so it cannot block while Picture holds the mutex.
    return picture.png.empty() && picture.later.valid() &&
           picture.later.wait_for(std::chrono::seconds(0)) == std::future_status::ready && picture.later.get().empty();
  }

  std::optional<word::Picture> Picture(const std::string& path) {
    const QByteArray bytes = BytesOf(path);
    const std::lock_guard<std::mutex> lock(mutex);
    if (auto found = pictures.find(path);
        found != pictures.end() && !bytes.isEmpty() && found->second.bytes == bytes && !CameToNothing(found->second.value))
      return found->second.value;
    // Removed before loading, so a figure that can no longer be loaded does not stay behind in its
    // old form.
    pictures.erase(path);
    // Rendered while the report goes on; the document waits for it.
    std::optional<word::Picture> picture = word::LoadPictureSoon(path);
    if (picture) {
      if (pictures.size() >= kMostFiles) pictures.clear();
      // The cache gets its own copy, so a size that InsertImage sets on the returned picture does
      // not carry over to the next use.
      pictures.insert_or_assign(path, Entry<word::Picture>{bytes, *picture});
    }
    return picture;
  }

  std::mutex mutex;
  std::map<std::string, Entry<std::unique_ptr<word::Document>>> templates;
  std::map<std::string, Entry<word::Picture>> pictures;
};

WordPrintOut::WordPrintOut() : files_(&FileCache::Shared()) {}
WordPrintOut::~WordPrintOut() = default;

word::Document* WordPrintOut::ActiveDocument() const {
  // The open section comes first, then the main document; null when neither exists.
  if (fields_.objFormDoc) return fields_.objFormDoc.get();
  return fields_.objNewWord.get();
}

// --- 0, 1, 2

std::shared_ptr<WordApplication> WordPrintOut::WordApp() const { return fields_.objWord; }

void WordPrintOut::SetPageNo(int32_t alignNo, int32_t headerFooterNo) {
  // Works on the main document, not the open section. An alignNo of 0 centres, 2 aligns right and
  // any other value left. A missing document or a failure is passed over, so the report goes on
  // without numbers.
  if (!fields_.objNewWord) return;
  const word::Align align = alignNo == 0 ? word::Align::Center : alignNo == 2 ? word::Align::Right : word::Align::Left;
  try {
    fields_.objNewWord->SetPageNumbers(headerFooterNo != 0, align, kReportFont);
  } catch (const std::exception&) {
  }
}

void WordPrintOut::PageSet(int32_t LoTopMargin, int32_t LoBottomMargin, int32_t LoLeftMargin, int32_t LoRightMargin,
                           int32_t LoHeaderDistance, int32_t LoFooterDistance, int32_t LoPageWidth,
                           int32_t LoPageHeight) {
  word::Document* doc = ActiveDocument();
  if (!doc) return;
  word::PageSetup page = doc->Page();
  int32_t* const targets[] = {&page.top,    &page.bottom, &page.left,  &page.right,
                              &page.header, &page.footer, &page.width, &page.height};
  const int32_t values[] = {LoTopMargin,      LoBottomMargin,   LoLeftMargin, LoRightMargin,
                            LoHeaderDistance, LoFooterDistance, LoPageWidth,  LoPageHeight};
  // In this order; a length the page cannot take (beyond 22 inches)
  // ends it silently.
  for (int i = 0; i < 8; ++i) {
    // Millimetres to points to twips, 20 to the point: 20 mm gives 1134. At the upper limit 558 mm
    // (31639) still passes, while 559 mm (31695) ends the loop.
    const double twips = std::round(values[i] * kPointsPerMm * 20);
    if (twips < 0 || twips > 31680) break;
    *targets[i] = static_cast<int32_t>(twips);
  }
  // Lengths taken before the loop ended are still applied; the later ones keep their former
  // values.
  doc->SetPage(page);
  // Tells FlushBuffer to carry this setup over to the main document. A setup made directly on the
  // main document needs no carrying.
  if (doc == fields_.objFormDoc.get()) sectionPageSet_ = true;
}

// --- 3-9 tables

word::Table WordPrintOut::GetLastTable() {
  // The table members other than SetTable work on the last table of the open section, so that
  // table has to be filled before the next FormName replaces the section.
  if (!fields_.objFormDoc) throw WordOutError();
  word::Table table = fields_.objFormDoc->LastTable();
  if (!table) throw WordOutError();
  return table;
}

void WordPrintOut::SetBorderLineOfRow(int32_t row, int32_t borderType, int32_t lineWidth) {
  // Stays outside the try because it raises WordOutError itself; only the engine's own error is
  // translated. The three members below follow the same pattern.
  word::Table table = GetLastTable();
  try {
    table.SetRowBorderWidth(row, borderType, lineWidth);
  } catch (const word::Error&) {
    throw WordOutError();
  }
}

void WordPrintOut::SetBorderLineOfTable(int32_t borderType, int32_t lineWidth) {
  word::Table table = GetLastTable();
  try {
    table.SetBorder(borderType, lineWidth);
  } catch (const word::Error&) {
    throw WordOutError();
  }
}

void WordPrintOut::DeleteRow(int32_t row) {
  word::Table table = GetLastTable();
  try {
    table.DeleteRow(row);
  } catch (const word::Error&) {
    throw WordOutError();
  }
}

void WordPrintOut::InsertRow(int32_t row, int32_t rowCount) {
  word::Table table = GetLastTable();
  try {
    // Thrown as the engine's error so that a negative count leaves by the same path as a row the
    // table refuses.
    if (rowCount < 0) throw word::Error("row count");
    table.InsertRows(row, rowCount);
  } catch (const word::Error&) {
    throw WordOutError();
  }
}

void WordPrintOut::MakeTable(const WordCollection& tableData, int32_t colCount, int32_t rowCount,
                             int32_t startRowIndex, int32_t dataIndexOffset) {
  try {
    word::Table table = GetLastTable();
    table.Row(startRowIndex);
    // The template already holds the first row, so one fewer is inserted: with startRowIndex 3 and
    // rowCount 4, three rows are added and rows 3 to 6 are filled.
    if (rowCount > 1) table.InsertRows(startRowIndex, rowCount - 1);
    for (int32_t i = 0; i < rowCount; ++i)
      for (int32_t j = 0; j < colCount; ++j) {
        // Items count from 1 and their texts from 0: with an offset of 10 the first row takes item
        // 11. A missing item ends the filling silently, and the cells written so far stay.
        const WordTableItem& item = tableData.Item(i + 1 + dataIndexOffset);
        table.AppendText(startRowIndex + i, j + 1, item.Values(j));
        (void)item.Colums(j);
      }
  } catch (const std::exception&) {
  }
}

void WordPrintOut::SetTable(const WordCollection& CoData, int32_t LoTableNo, int32_t LoMaxIndex, int32_t LoRow,
                            int32_t LoStartRow, int32_t LoMaxRubiIndex) {
  try {
    // These entries are read only so that a missing one ends the call before anything is written;
    // the texts added below are the entries after them.
    for (int32_t i = 1; i <= LoRow; ++i)
      for (int32_t j = 0; j <= LoMaxIndex; ++j) {
        (void)CoData.Item(i).Values(j);
        (void)CoData.Item(i).Colums(j);
      }
    // LoMaxRubiIndex is the last index counted from 0, so a negative value means there are no
    // superscripts.
    if (LoMaxRubiIndex < 0) return;
    if (!fields_.objNewWord) return;
    std::vector<word::Table> tables = fields_.objNewWord->Tables();
    // Tables are counted from 1 through the whole main document, so the open section's tables are
    // not among them until it is flushed.
    if (LoTableNo < 1 || LoTableNo > static_cast<int32_t>(tables.size())) return;
    word::Table& table = tables[LoTableNo - 1];
    for (int32_t i = 1; i <= LoRow; ++i)
      for (int32_t j = LoMaxIndex + 1; j <= LoMaxIndex + 1 + LoMaxRubiIndex; ++j) {
        // With LoMaxIndex 3 and LoMaxRubiIndex 1, j runs over entries 4 and 5. Item 1 belongs to
        // row LoStartRow, and the column comes from the data.
        const std::string& s = CoData.Item(i).Values(j);
        const int32_t c = CoData.Item(i).Colums(j);
        if (!s.empty()) table.AppendText(i + LoStartRow - 1, c, s, word::Script::Superscript);
      }
  } catch (const std::exception&) {
  }
}

// --- 10-13 placeholders

int32_t WordPrintOut::Replace(const std::string& field, const WordValue& text, bool wildcard,
                              const std::string& color) {
  // The cancel check comes first: a cancel ends the report here.
  if (fields_.WordOutErr == OutCancel) throw WordOutError();
  // Cleared before the events run, not after: a cancel they set must survive for the check at the
  // top of the next call.
  fields_.WordOutErr = NonErr;
  // The program's events run while the engine works, as they did while the
  // word processor was being called.
  CurrentWordOutHost().PumpEvents();
  if (!fields_.objFormDoc) throw WordOutError();
  int32_t result = -1;
  try {
    // A placeholder that is not found gives -1 and is no error; WordOutError is kept for a cancel,
    // a missing section or a failing engine.
    result = fields_.objFormDoc->ReplaceAll(field, wildcard, {text.Text(), color}) > 0 ? 0 : -1;
  } catch (const std::exception&) {
    throw WordOutError();
  }
  // Misses are reported as well, so an observer can list placeholders that the template lacks.
  if (Settings.observer) Settings.observer->TextSet(field, text.Text(), color, result);
  return result;
}

int32_t WordPrintOut::SetFieldText2(const std::string& StFieldname, const WordValue& StText, bool BoWildCard,
                                    int32_t aColor) {
  return Replace(StFieldname, StText, BoWildCard, ColorText(aColor));
}

int32_t WordPrintOut::SetFieldText(const std::string& StFieldname, const WordValue& StText, bool BoWildCard) {
  // An empty colour names none at all, unlike SetFieldText2, which passes at least "auto".
  return Replace(StFieldname, StText, BoWildCard, "");
}

int32_t WordPrintOut::SetFieldImage(const std::string& StFildname, const std::string& StImageFilename,
                                    double DoHeight, double DoWidth) {
  const int32_t result = InsertImage(StFildname, StImageFilename, DoHeight, DoWidth);
  if (Settings.observer) Settings.observer->PictureSet(StFildname, StImageFilename, result);
  return result;
}

int32_t WordPrintOut::InsertImage(const std::string& StFildname, const std::string& StImageFilename, double DoHeight,
                                  double DoWidth) {
  // Failures below give -1 where a text replacement would throw. A cancel set during this pump is
  // not looked at here; the next text replacement meets it.
  CurrentWordOutHost().PumpEvents();
  if (!fields_.objFormDoc) return -1;
  try {
    // Figures named ".wmf" are drawn as SVG of the same base name.
    QString file = QString::fromStdString(StImageFilename).replace('\\', '/');
    if (file.endsWith(".wmf", Qt::CaseInsensitive)) file = file.left(file.size() - 4) + ".svg";
    std::optional<word::Picture> picture = files_->Picture(Resolve(file.toStdString()));
    if (!picture) return -1;
    // Both lengths must be positive, otherwise the picture keeps the size it was loaded with. A
    // height of 60 mm gives 170.1 points, or 2160270 EMU.
    if (DoHeight > 0 && DoWidth > 0) {
      constexpr double kEmuPerPoint = 12700;
      picture->cy = std::llround(DoHeight * kPointsPerMm * kEmuPerPoint);
      picture->cx = std::llround(DoWidth * kPointsPerMm * kEmuPerPoint);
    }
    // Without its placeholder the picture goes nowhere.
    return fields_.objFormDoc->ReplaceWithPicture(StFildname, *picture) ? 0 : -1;
  } catch (const std::exception&) {
    return -1;
  }
}

void WordPrintOut::SelectionFindforTextBox(const std::string& StFieldname, const std::string& StText) {
  word::Document* doc = ActiveDocument();
  if (!doc) throw WordOutError();
  try {
    doc->SetTextBoxText(StFieldname, StText);
  } catch (const std::exception&) {
    throw WordOutError();
  }
}

// --- 14-21

void WordPrintOut::NewPage() { fields_.PageBreakPending = -1; }

// Only noted: FlushBuffer appends the break behind the section now open, so the call may come at
// any point before the next FormName.
void WordPrintOut::NewPage_SectionNextPage() { fields_.SectionBreakPending = -1; }

void WordPrintOut::WordStart() {
  CurrentWordOutHost().PumpEvents();
  auto app = std::make_shared<WordApplication>();
  app->Version = Settings.engineVersion;
  fields_.objWord = app;
  // Version 9 is Word 2000. A lower one is announced and noted, but the main document is still
  // made below.
  if (app->Version < 9) {
    CurrentWordOutHost().Message(kVersionMessage, kAppTitle);
    fields_.WordOutErr = VertionErr;
  } else if (fields_.WordOutErr != OutCancel) {
    // Reached only without a cancel: one noted earlier, or during the pump above, is kept so that
    // the first text replacement ends the report.
    fields_.WordOutErr = NonErr;
  }
  try {
    std::shared_ptr<word::Document> main;
    if (Settings.basePath.empty())
      main = word::Document::NewFromBase();
    else
      main = word::Document::Open(Resolve(Settings.basePath));
    fields_.objNewWord = main;
    app->DisplayAlerts = false;
    app->ShowFieldCodes = true;
  } catch (const std::exception&) {
    // objWord stays set, so a template can still be opened, but flushing it raises WordOutError
    // for want of a main document.
    fields_.objNewWord.reset();
    ErrMsgForm form;
    CurrentWordOutHost().ShowModal(form);
    fields_.WordOutErr = NonExistence;
  }
}

// Absolute, since the messages name it for the user to find.
std::string WordPrintOut::OutputPath() const {
  const QString name = "報告書_" + QDateTime::currentDateTime().toString("yyyyMMdd_HHmmss") + ".docx";
  const QString path = Settings.outputPath.empty() ? QDir(QDir::tempPath()).filePath(name)
                                                   : QString::fromStdString(Settings.outputPath);
  return QFileInfo(path).absoluteFilePath().toStdString();
}

void WordPrintOut::WordEnd() {
  CurrentWordOutHost().PumpEvents();
  // Holds a path only after a successful save, so a report that fails or is cancelled leaves it
  // empty.
  written_.clear();
  // A break asked for after the last section would add an empty page at the end.
  fields_.PageBreakPending = 0;
  try {
    FlushBuffer();
  } catch (const std::exception&) {
    return;
  }
  if (fields_.WordOutErr != NonErr) {
    // An error or a cancel: nothing is shown. Without a main document
    // there is nothing to quit, and the state stays.
    if (!fields_.objNewWord) return;
    fields_.objNewWord.reset();
    fields_.objWord.reset();
    // Reset because WordStart keeps a cancel it finds, which would otherwise end the next report
    // too.
    fields_.WordOutErr = NonErr;
    return;
  }
  if (!fields_.objNewWord) return;
  word::Document& main = *fields_.objNewWord;
  std::string path;
  try {
    // Placeholders that no call has set are taken out here, so none may be needed after this
    // point.
    main.RemovePlaceholders();
    main.SetSnapToGridOff();
    for (const char* heading : {"見出し 1", "見出し 2", "見出し 3"}) main.SetStyleFont(heading, kReportFont, 20, "標準");
    main.SetZoom(100);
    if (fields_.objWord) {
      fields_.objWord->Visible = true;
      fields_.objWord->WindowState = 1;
      fields_.objWord->ZoomPercentage = 100;
      // Turns back the two settings that WordStart changed for the time of the run.
      fields_.objWord->DisplayAlerts = true;
      fields_.objWord->ShowFieldCodes = false;
    }
    path = OutputPath();
    main.Save(path);
  } catch (const std::exception&) {
    // `path` is still empty here when a step before OutputPath failed.
    CurrentWordOutHost().Message(std::string(kCannotWrite) + "\r" + path, kAppTitle);
    fields_.objNewWord.reset();
    fields_.objWord.reset();
    return;
  }
  // The report counts as written once it is saved; failing to open it afterwards only brings a
  // message.
  written_ = path;
  fields_.objNewWord.reset();
  fields_.objWord.reset();
  if (!CurrentWordOutHost().OpenDocument(path))
    CurrentWordOutHost().Message(std::string(kCannotOpen) + "\r" + path, kAppTitle);
}

void WordPrintOut::DeleteLastLineOnMainDocument() {
  if (Settings.observer) Settings.observer->Layout("DeleteLastLineOnMainDocument");
  // Acts at once on what has already been flushed; the open section is not part of the main
  // document yet.
  if (fields_.objNewWord) fields_.objNewWord->DeleteLast();
}

void WordPrintOut::DeleteLastLineAfterFlushCurrentDoc(int32_t deleteTimes) {
  // Calls add up until the next flush. The sum is taken in 64 bits so that an overflow raises an
  // error instead of wrapping.
  const int64_t sum = static_cast<int64_t>(fields_.DeleteLineCount) + deleteTimes;
  if (sum > std::numeric_limits<int32_t>::max() || sum < std::numeric_limits<int32_t>::min()) throw WordOutError();
  fields_.DeleteLineCount = static_cast<int32_t>(sum);
}

void WordPrintOut::DeleteLastLineOnCurrentDocument() {
  if (Settings.observer) Settings.observer->Layout("DeleteLastLineOnCurrentDocument");
  if (fields_.objFormDoc) fields_.objFormDoc->DeleteLast();
}

void WordPrintOut::ClearConversion() {
  // Affects the open section only; a placeholder removed here can no longer be set, and a later
  // attempt gives -1.
  if (fields_.objFormDoc) fields_.objFormDoc->RemovePlaceholders();
}

// --- 22-31 properties

void WordPrintOut::objWord(std::shared_ptr<WordApplication> value) { fields_.objWord = std::move(value); }
std::shared_ptr<WordApplication> WordPrintOut::objWord() const { return fields_.objWord; }
void WordPrintOut::objNewWord(std::shared_ptr<word::Document> value) { fields_.objNewWord = std::move(value); }
// Ownership is shared: a caller holding this pointer keeps the document alive after WordEnd has
// dropped its own.
std::shared_ptr<word::Document> WordPrintOut::objNewWord() const { return fields_.objNewWord; }

void WordPrintOut::FormName(const std::string& value) {
  CurrentWordOutHost().PumpEvents();
  // Records the failure and returns the error for the caller to throw, so the three failing paths
  // leave the same state: no form name, and OpenErr.
  auto fail = [this, &value]() {
    if (Settings.observer) Settings.observer->TemplateFailed(value);
    fields_.FormName.clear();
    fields_.WordOutErr = OpenErr;
    return WordOutError();
  };
  // FormPath is put in front as it stands, without a separator, so it has to end in one or be
  // empty.
  const std::string path = Resolve(fields_.FormPath + value);
  if (!fields_.objWord || !QFileInfo(QString::fromStdString(path)).isFile()) throw fail();
  // Read before the current section is flushed: a file that is no document
  // counts as missing, and the section stays open.
  std::shared_ptr<word::Document> section;
  try {
    section = files_->Template(path);
  } catch (const std::exception&) {
    throw fail();
  }
  fields_.FormName = value;
  try {
    // Appends the section filled so far with its deletions and breaks. For the first template
    // after WordStart there is none, and nothing happens.
    FlushBuffer();
  } catch (const std::exception&) {
    throw fail();
  }
  fields_.objFormDoc = section;
  sectionPageSet_ = false;
  if (Settings.observer) Settings.observer->TemplateOpened(value, section->PlainText());
}

std::string WordPrintOut::FormName() const { return fields_.FormName; }
std::string WordPrintOut::FormPath() const { return fields_.FormPath; }
void WordPrintOut::FormPath(const std::string& value) { fields_.FormPath = value; }
// The program cancels a report by setting OutCancel here, for instance from an event handled
// during a pump.
void WordPrintOut::WordOutErr(int32_t value) { fields_.WordOutErr = value; }
int32_t WordPrintOut::WordOutErr() const { return fields_.WordOutErr; }

// --- 32-34

void WordPrintOut::FlushBuffer() {
  // Without an open section, pending breaks and deletions are left waiting for the next one.
  if (!fields_.objFormDoc) return;
  if (!fields_.objNewWord) throw WordOutError();
  word::Document& main = *fields_.objNewWord;
  word::Document& section = *fields_.objFormDoc;
  if (Settings.observer) Settings.observer->SectionFlushed(section.PlainText());
  try {
    main.AppendBody(section, section.Tables().empty());
    if (sectionPageSet_) main.SetPage(section.Page());
    if (Settings.observer && fields_.DeleteLineCount > 0)
      Settings.observer->Layout("DeleteLastLineAfterFlushCurrentDoc " + std::to_string(fields_.DeleteLineCount));
    // Runs before the breaks are appended, or a deletion would hit the break instead of the
    // section's end.
    for (; fields_.DeleteLineCount > 0; --fields_.DeleteLineCount) main.DeleteLast();
    // A negative total skips the loop and is dropped here.
    fields_.DeleteLineCount = 0;
  } catch (const std::exception&) {
    throw WordOutError();
  }
  // Released only after the append has succeeded; when it throws, the section stays open with its
  // breaks pending.
  fields_.objFormDoc.reset();
  sectionPageSet_ = false;
  if (fields_.PageBreakPending) {
    main.AppendPageBreak();
    if (Settings.observer) Settings.observer->Layout("page break");
    fields_.PageBreakPending = 0;
  }
  if (fields_.SectionBreakPending) {
    main.AppendSectionBreak();
    if (Settings.observer) Settings.observer->Layout("section break");
    fields_.SectionBreakPending = 0;
  }
}

void WordPrintOut::LastDelete() {
  if (Settings.observer) Settings.observer->Layout("LastDelete");
  // Trims both sides of the joint, the main document and the open section, so it belongs right
  // after FormName, once the former section has been flushed.
  if (fields_.objNewWord) fields_.objNewWord->DeleteLast();
  if (fields_.objFormDoc) fields_.objFormDoc->DeleteLast();
}

void WordPrintOut::FitToLastDocument() {
  if (Settings.observer) Settings.observer->Layout("FitToLastDocument");
  // Trims only the main document, where LastDelete also shortens the open section.
  if (fields_.objNewWord) fields_.objNewWord->DeleteLast();
}

}  // namespace docout
