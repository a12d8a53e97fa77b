#include "report/sankou/print_sankou_word_module.h"

#include "docout/word_out_error.h"
#include "docout/word_print_out.h"
#include "report/sankou/print_sankou_report.h"
#include "report/sankou/sankou_texts.h"
#include "report/word/frame/word_writer.h"
#include "shell/word_out.h"

namespace PrintSankouWordModule {

namespace {

// The composed template of the study's kind, as the section texts name it.
const char* TemplateOf(const CDataKentou& k) { return k.senHoukai != 0 ? "WrdKentouEnko" : "WrdKentouNorikata"; }

}  // namespace

void PrintSankouWordReport(int32_t& flag) {
  (void)flag;
  PrintSankouModule::SetKentouPrintButtons(0);
  docout::WordPrintOut& out = shell::SankouWordOut();
  // The object is kept for the run, and the wait window's cancel may have
  // come after the last report had ended: each report starts without one.
  out.WordOutErr(docout::NonErr);
  try {
    out.WordStart();
    DrawSankouWordReport(out);
  } catch (...) {
    // Ended below; the state tells WordEnd whether to show what was written.
  }
  try {
    out.WordEnd();
  } catch (...) {
  }
  PrintSankouModule::SetKentouPrintButtons(-1);
}

void DrawSankouWordReport(docout::WordPrintOut& WordPrnOut) {
  const CDataKentou& k = PrintSankouModule::ReportKentou();
  const bool arc = k.senHoukai != 0;
  if (!WordWriter::Open(WordPrnOut, std::string(TemplateOf(k)) + ".doc")) return;
  SetKentouJyoukenFields(WordPrnOut, k);
  SetKentouKekkaFields(WordPrnOut, k);
  WordWriter::Picture(WordPrnOut, "#ImgKeijyou#", arc ? "NoriArc.wmf" : "NoriWedge.wmf");
  WordPrnOut.PageSet(20, 20, 25, 25, 10, 10, 210, 297);
  WordPrnOut.SetPageNo(1, 0);  // at the head of each page, as the design report has it
}

void SetKentouJyoukenFields(docout::WordPrintOut& WordPrnOut, const CDataKentou& DataKentou) {
  report::Write(WordPrnOut, TemplateOf(DataKentou),
                sankou::JoukenTexts(DataKentou, DataKentou.senHoukai != 0, sankou::Rendering::Word));
}

void SetKentouKekkaFields(docout::WordPrintOut& WordPrnOut, const CDataKentou& DataKentou) {
  report::Write(WordPrnOut, TemplateOf(DataKentou), sankou::KekkaTexts(DataKentou, sankou::Rendering::Word));
}

}  // namespace PrintSankouWordModule
