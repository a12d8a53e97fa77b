// The Word report classes: one class per design case (or pair of cases)
// writes its chapters in report order through the report's WordPrintOut.
#pragma once

#include <cstdint>
#include <memory>

namespace docout {
class WordPrintOut;
}

// Used as a plain object: DrawReport writes nothing, DrawCorrect resets the
// heading counters.
class CWordPrn {
 public:
  CWordPrn() = default;
  virtual ~CWordPrn() = default;
  CWordPrn(const CWordPrn&) = delete;
  CWordPrn& operator=(const CWordPrn&) = delete;

  // LoStartFlg 0 the short report, 1 the full report; read only.
  virtual void DrawReport(int32_t& LoStartFlg, docout::WordPrintOut& WordPrnOut);
  // ChapterNo, SectionNo and SubSectionNo to 0, in this order.
  virtual void DrawCorrect();
};

// The base of every Word report class: it holds one plain CWordPrn and
// resets the counters through it. A class's DrawReport begins with
// DrawCorrect.
class CPrnWrdBase : public CWordPrn {
 public:
  CPrnWrdBase() : plain_(std::make_unique<CWordPrn>()) {}
  void DrawCorrect() override { plain_->DrawCorrect(); }

 private:
  std::unique_ptr<CWordPrn> plain_;
};
