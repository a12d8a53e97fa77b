/*
 * Resets heading counters that live outside the object, so one instance serves all reports.
 */
#include "report/word/cword_prn.h"

#include "report/common/print_module.h"

void CWordPrn::DrawReport(int32_t& LoStartFlg, docout::WordPrintOut& WordPrnOut) {
  (void)LoStartFlg;
  (void)WordPrnOut;
}

void CWordPrn::DrawCorrect() {
  ChapterNo = 0;
  SectionNo = 0;
  SubSectionNo = 0;
}
