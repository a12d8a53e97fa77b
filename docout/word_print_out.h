// WordPrintOut: writes a report into one word-processing document. The
// caller opens one section template after another (FormName), replaces its
// placeholders, and WordEnd writes the document and hands it to the
// desktop's word processor. Members are declared in interface order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "docout/word_collection.h"
#include "docout/word_out_error.h"

namespace word {
class Document;
class Table;
}  // namespace word

namespace docout {

// The engine standing in for the word processor.
struct WordApplication {
  int32_t Version = 16;
  bool Visible = false;
  int32_t WindowState = 0;
  bool DisplayAlerts = true;
  bool ShowFieldCodes = false;
  int32_t ZoomPercentage = 100;
};

// A value for a placeholder: text as it is, numbers as the runtime's CStr.
class WordValue {
 public:
  WordValue(std::string text) : text_(std::move(text)) {}
  WordValue(const char* text) : text_(text ? text : "") {}
  WordValue(double value);
  WordValue(int32_t value);
  WordValue(int16_t value) : WordValue(static_cast<int32_t>(value)) {}
  WordValue(bool value) : text_(value ? "True" : "False") {}
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// Sees what a report does with its document (the report harness lists it).
// Section texts are plain text, placeholders included.
class WordOutObserver {
 public:
  virtual ~WordOutObserver() = default;
  virtual void TemplateOpened(const std::string& name, const std::string& text) { (void)name, (void)text; }
  virtual void TemplateFailed(const std::string& name) { (void)name; }
  // result as the member returns it (-1: nothing replaced or no picture).
  virtual void TextSet(const std::string& placeholder, const std::string& text, const std::string& color,
                       int32_t result) {
    (void)placeholder, (void)text, (void)color, (void)result;
  }
  virtual void PictureSet(const std::string& placeholder, const std::string& file, int32_t result) {
    (void)placeholder, (void)file, (void)result;
  }
  // The last section opened as it goes into the main document: what is
  // left unset in it.
  virtual void SectionFlushed(const std::string& text) { (void)text; }
  // "page break", "section break", and the deletions and joins by member name.
  virtual void Layout(const std::string& what) { (void)what; }
};

// Settings outside the interface.
struct WordOutSettings {
  int32_t engineVersion = 16;  // what the engine reports as its version
  std::string basePath;        // the document new documents start from; empty: the built-in base
  std::string outputPath;      // empty: "報告書_yyyyMMdd_HHmmss.docx" in the temporary folder
  WordOutObserver* observer = nullptr;  // not owned
};

class WordPrintOut {
 public:
  WordPrintOut();
  ~WordPrintOut();
  WordPrintOut(const WordPrintOut&) = delete;
  WordPrintOut& operator=(const WordPrintOut&) = delete;

  // 0-1
  std::shared_ptr<WordApplication> WordApp() const;
  void SetPageNo(int32_t alignNo, int32_t headerFooterNo);
  // 2: millimetres
  void PageSet(int32_t LoTopMargin, int32_t LoBottomMargin, int32_t LoLeftMargin, int32_t LoRightMargin,
               int32_t LoHeaderDistance, int32_t LoFooterDistance, int32_t LoPageWidth, int32_t LoPageHeight);
  // 3-9: tables
  word::Table GetLastTable();
  void SetBorderLineOfRow(int32_t row, int32_t borderType, int32_t lineWidth = 6);
  void SetBorderLineOfTable(int32_t borderType, int32_t lineWidth = 6);
  void DeleteRow(int32_t row);
  void InsertRow(int32_t row, int32_t rowCount);
  void MakeTable(const WordCollection& tableData, int32_t colCount, int32_t rowCount, int32_t startRowIndex,
                 int32_t dataIndexOffset = 0);
  void SetTable(const WordCollection& CoData, int32_t LoTableNo, int32_t LoMaxIndex, int32_t LoRow, int32_t LoStartRow,
                int32_t LoMaxRubiIndex);
  // 10-13: placeholders
  int32_t SetFieldText2(const std::string& StFieldname, const WordValue& StText, bool BoWildCard, int32_t aColor);
  int32_t SetFieldText(const std::string& StFieldname, const WordValue& StText, bool BoWildCard);
  int32_t SetFieldImage(const std::string& StFildname, const std::string& StImageFilename, double DoHeight = 0,
                        double DoWidth = 0);
  void SelectionFindforTextBox(const std::string& StFieldname, const std::string& StText);
  // 14-21: breaks, start and end, deletions
  void NewPage();
  void NewPage_SectionNextPage();
  void WordStart();
  void WordEnd();
  void DeleteLastLineOnMainDocument();
  void DeleteLastLineAfterFlushCurrentDoc(int32_t deleteTimes = 1);
  void DeleteLastLineOnCurrentDocument();
  void ClearConversion();
  // 22-31: properties
  void objWord(std::shared_ptr<WordApplication> value);
  std::shared_ptr<WordApplication> objWord() const;
  void objNewWord(std::shared_ptr<word::Document> value);
  std::shared_ptr<word::Document> objNewWord() const;
  void FormName(const std::string& value);
  std::string FormName() const;
  std::string FormPath() const;
  void FormPath(const std::string& value);
  void WordOutErr(int32_t value);
  int32_t WordOutErr() const;
  // 32-34
  void FlushBuffer();
  void LastDelete();
  void FitToLastDocument();

  // Outside the interface.
  WordOutSettings Settings;
  // The file the last WordEnd wrote; empty when it wrote none.
  const std::string& WrittenPath() const { return written_; }
  // The section document being filled (tests, tools).
  std::shared_ptr<word::Document> CurrentSection() const { return fields_.objFormDoc; }

 private:
  struct Fields {
    std::shared_ptr<WordApplication> objWord;
    std::shared_ptr<word::Document> objNewWord;
    // The search range is always the whole current section here: the
    // picture member resets it after each use, as the others rely on.
    std::shared_ptr<word::Document> objFormDoc;
    std::string FormName;
    std::string FormPath;
    int32_t WordOutErr = NonErr;
    int16_t PageBreakPending = 0;
    int16_t SectionBreakPending = 0;
    int32_t DeleteLineCount = 0;
  };

  int32_t Replace(const std::string& field, const WordValue& text, bool wildcard, const std::string& color);
  int32_t InsertImage(const std::string& StFildname, const std::string& StImageFilename, double DoHeight,
                      double DoWidth);
  word::Document* ActiveDocument() const;
  std::string OutputPath() const;

  Fields fields_;
  bool sectionPageSet_ = false;  // PageSet on the open section, carried over at its flush
  std::string written_;
  // Templates and pictures, each file read once while it stays the same
  // (shared by every report of the run).
  struct FileCache;
  FileCache* files_;
};

}  // namespace docout
