// The GT-frame report's summary pages, chapter 1 (the loads on the frame)
// and chapter 2 (the tension and friction checks of the GT form): one text
// builder per self-filling form, read by the form's
// printed filler and by its Word writer, so that both renderings show the
// same values in the same notation (Word without the colours).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "report/sections/section_texts.h"

namespace docout {
class WordPrintOut;
}

namespace gtframe {

// The forms of the summary pages and of both chapters, in report order.
const std::vector<std::string>& ReportForms();

// The friction page names the governing anchorage length: Le when lw does
// not exceed it (or a length is missing), else lw. Metres.
bool NamesLe(double lwMetres, double leMetres);

// The texts of a form ("Rpt_HyouJyouken") from the current case's GT-frame
// data and its chosen candidate; without a candidate (or a collapse
// description) the values are empty and the verdicts dashes. Empty for a
// name that is not one of these forms.
report::SectionTexts FormTexts(std::string_view form);

// The figure a form shows set at fill time ("SayouEnko=2_3.wmf"), with the
// placeholder Word puts it at; empty for a form whose figure is fixed.
struct FillFigure {
  std::string control;      // "ImgKeijyou"
  std::string placeholder;  // "#ImgKeijyou#"
  std::string file;         // below the program's "\Report\" folder
};
FillFigure FormFigure(std::string_view form);

// The chosen candidate of the current case, as the harness reports it:
// empty when one is chosen, else what is wrong.
std::string CandidateProblem();

// The Word writer: opens the form's template through the form opener,
// returns at once at state 3, then the texts and the figure.
void WriteFormTexts(docout::WordPrintOut& out, std::string_view form);

// The fillers of every form, which the forms' ReportStart runs: the GT-frame
// report scripts install them before they stack the forms.
void RegisterFormFillers();
// The fillers and the harness's registrations.
void RegisterSections();

}  // namespace gtframe

// The Word writers the GT-frame report classes call.
namespace PrintWordModule6 {
void WrdHyouJyouken(docout::WordPrintOut& WordPrnOut);
void WrdHyouYokoWaku(docout::WordPrintOut& WordPrnOut);
void WrdHyouKekkaList(docout::WordPrintOut& WordPrnOut);
void WrdHyouKeijyouEnko(docout::WordPrintOut& WordPrnOut);
void WrdHyouKeijyouKusabi(docout::WordPrintOut& WordPrnOut);
void WrdHyouKeijyouKusabiJyousai(docout::WordPrintOut& WordPrnOut);
void WrdSayou1(docout::WordPrintOut& WordPrnOut);
void WrdSayou2Enko(docout::WordPrintOut& WordPrnOut);
void WrdSayou2Kusabi(docout::WordPrintOut& WordPrnOut);
void WrdSayou3(docout::WordPrintOut& WordPrnOut);
void WrdSayou4Jyousai(docout::WordPrintOut& WordPrnOut);
void WrdJyuuryouEnko(docout::WordPrintOut& WordPrnOut);
void WrdJyuuryouKusabi(docout::WordPrintOut& WordPrnOut);
void WrdJyuuryouKusabiJyousai(docout::WordPrintOut& WordPrnOut);
void WrdJyuuryou(docout::WordPrintOut& WordPrnOut);
void WrdPdSyousa1Enko(docout::WordPrintOut& WordPrnOut);
void WrdPdSyousa1Kusabi(docout::WordPrintOut& WordPrnOut);
void WrdPdSyousa2Enko(docout::WordPrintOut& WordPrnOut);
void WrdPdSyousa2Kusabi(docout::WordPrintOut& WordPrnOut);
void WrdPdSyousa3Enko(docout::WordPrintOut& WordPrnOut);
void WrdPdSyousa3Kusabi(docout::WordPrintOut& WordPrnOut);
void WrdPdSyousa4Minus(docout::WordPrintOut& WordPrnOut);
void WrdWakuSayouKajyuuEnko(docout::WordPrintOut& WordPrnOut);
void WrdWakuSayouKajyuuKusabi(docout::WordPrintOut& WordPrnOut);
void WrdGTHippari1(docout::WordPrintOut& WordPrnOut);
void WrdGTHippari1Enko(docout::WordPrintOut& WordPrnOut);
void WrdGTHippari1Kusabi(docout::WordPrintOut& WordPrnOut);
void WrdGTHippari1Model(docout::WordPrintOut& WordPrnOut);
void WrdGTHippari2(docout::WordPrintOut& WordPrnOut);
void WrdGTHippari2Enko(docout::WordPrintOut& WordPrnOut);
void WrdGTMasatu(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule6
