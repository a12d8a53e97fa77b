/*
 * Writes numbered chapter titles, each into a heading template of its own. The title is asked for
 * only after the template has opened, so a too old engine uses up no chapter number.
 */
#include "report/word/frame/print_word_module5.h"

#include "platform/text/vb_number.h"
#include "report/common/print_module.h"
#include "report/word/frame/word_writer.h"
#include "report/word/frame/wrd_prn_tools.h"

namespace PrintWordModule5 {

void SetWordChapterTitle(docout::WordPrintOut& WordPrnOut, const std::string& title) {
  if (!WordWriter::Open(WordPrnOut, "WrdS00.doc")) return;
  // The helper adds the "#" marks itself, so the bare name goes in here.
  WrdPrnTools().SetFieldText(WordPrnOut, "cno", vb::Trim(PrintModule::ChapterTitle(title)));
}

}  // namespace PrintWordModule5

namespace PrintWordModule {

void WrdMidashi1(docout::WordPrintOut& WordPrnOut, const std::string& title) {
  if (!WordWriter::Open(WordPrnOut, "WrdMidashi1.doc")) return;
  WordWriter::Set(WordPrnOut, "#L1#", PrintModule::ChapterTitle(title));
}

}  // namespace PrintWordModule
