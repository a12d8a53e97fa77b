/*
 * Binds one named function per page and rendering to the section name that selects the page's
 * table. The Prn functions hand the name to FillShape, which fills a printed form; the Wrd
 * functions hand it to WriteShape together with the caller's Word output. The functions hold no
 * values or layout of their own, so a change to a page's content belongs in the table behind
 * ShapeTexts. The stability summary row is the exception: it has no shape table and passes its
 * texts straight to the form or the Word output.
 */
#include "report/stability/shapes_pages.h"

#include "report/print/engine/form.h"
#include "report/stability/shapes_texts.h"
#include "report/word/frame/word_writer.h"

using stability::FillShape;
using stability::WriteShape;

namespace PrintModule {
// The string is the only link to the page table. A misspelt name still compiles and shows up only
// when the page is called, as std::out_of_range from PageOf.
void PrnNoriKeijyou() { FillShape("InsNoriKeijyou"); }
void PrnHoukaiEnko() { FillShape("InsHoukaiEnko"); }
void PrnHoukaiKusabi() { FillShape("InsHoukaiKusabi"); }
// The surcharge page is a table of its own and not a flag on the plain one, because the label that
// takes the surcharge varies: Lab10 here, but Lab11 on InsHoukaiKusabiTW.
void PrnHoukaiKusabiW() { FillShape("InsHoukaiKusabiW"); }
void PrnHoukaiKusabiT() { FillShape("InsHoukaiKusabiT"); }
void PrnHoukaiKusabiTW() { FillShape("InsHoukaiKusabiTW"); }
// This page has no figure, so FillShape leaves ImgKeijyou untouched and fills the texts only.
void PrnHeiyouNori() { FillShape("InsHeiyouNori"); }
}  // namespace PrintModule

namespace PrintModule2 {
void PrnAnchorSHoukai() { FillShape("InsAnchorSHoukai"); }
void PrnAnchorSHoukaiW() { FillShape("InsAnchorSHoukaiW"); }
void PrnAnchorANorikeijyou() { FillShape("InsAnchorANorikeijyou"); }
void PrnAnchorANorikeijyouW() { FillShape("InsAnchorANorikeijyouW"); }
void PrnAnchorBNorikeijyou() { FillShape("InsAnchorBNorikeijyou"); }
void PrnAnchorBNorikeijyouW() { FillShape("InsAnchorBNorikeijyouW"); }
void PrnHoukaiHeiyouJyobuSyamen() { FillShape("InsHoukaiHeiyouJyobuSyamen"); }
void PrnHoukaiHeiyouJyobuSyamenW() { FillShape("InsHoukaiHeiyouJyobuSyamenW"); }
// FillShape would throw for InsAnchorBSSA, as the name is not among the shape pages; the texts are
// therefore built here and given to the form directly.
void PrnAnchorBSSA() {
  report::FillForm("InsAnchorBSSA", stability::SummaryRowTexts(stability::Rendering::Printed));
}
}  // namespace PrintModule2

namespace PrintModule3 {
void PrnHoukaiJyoubu() { FillShape("InsHoukaiJyoubu"); }
void PrnHoukaiJyoubuW() { FillShape("InsHoukaiJyoubuW"); }
void PrnHoukaiJyoubuT() { FillShape("InsHoukaiJyoubuT"); }
void PrnHoukaiJyoubuTW() { FillShape("InsHoukaiJyoubuTW"); }
// No "W" counterpart exists for this page, and ShapePageOfCase accordingly ignores the surcharge
// option for it.
void PrnHoukaiKusabi2() { FillShape("InsHoukaiKusabi2"); }
}  // namespace PrintModule3

namespace PrintModule4 {
void PrnNoriKeijyouAnchor2A() { FillShape("InsNoriKeijyouAnchor2A"); }
void PrnNoriKeijyouAnchor2AW() { FillShape("InsNoriKeijyouAnchor2AW"); }
// The section for type B has a small k where type A has a capital one; the lookup compares
// exactly, so the difference must stay.
void PrnNorikeijyouAnchor2B() { FillShape("InsNorikeijyouAnchor2B"); }
void PrnNorikeijyouAnchor2BW() { FillShape("InsNorikeijyouAnchor2BW"); }
}  // namespace PrintModule4

namespace PrintWordModule {
void WrdNoriKeijyou(docout::WordPrintOut& WordPrnOut) { WriteShape(WordPrnOut, "InsNoriKeijyou"); }
void WrdHoukaiEnko(docout::WordPrintOut& WordPrnOut) { WriteShape(WordPrnOut, "InsHoukaiEnko"); }
void WrdHoukaiKusabi(docout::WordPrintOut& WordPrnOut) { WriteShape(WordPrnOut, "InsHoukaiKusabi"); }
void WrdHoukaiKusabiW(docout::WordPrintOut& WordPrnOut) { WriteShape(WordPrnOut, "InsHoukaiKusabiW"); }
void WrdHoukaiKusabiT(docout::WordPrintOut& WordPrnOut) { WriteShape(WordPrnOut, "InsHoukaiKusabiT"); }
void WrdHoukaiKusabiTW(docout::WordPrintOut& WordPrnOut) { WriteShape(WordPrnOut, "InsHoukaiKusabiTW"); }
void WrdHeiyouNori(docout::WordPrintOut& WordPrnOut) { WriteShape(WordPrnOut, "InsHeiyouNori"); }
}  // namespace PrintWordModule

namespace PrintWordModule2 {
void WrdAnchorSHoukai(docout::WordPrintOut& WordPrnOut) { WriteShape(WordPrnOut, "InsAnchorSHoukai"); }
void WrdAnchorSHoukaiW(docout::WordPrintOut& WordPrnOut) { WriteShape(WordPrnOut, "InsAnchorSHoukaiW"); }
// The function name has a capital K, but the section name keeps the small k of the page table,
// which the printed entry uses too.
void WrdAnchorANoriKeijyou(docout::WordPrintOut& WordPrnOut) { WriteShape(WordPrnOut, "InsAnchorANorikeijyou"); }
void WrdAnchorANoriKeijyouW(docout::WordPrintOut& WordPrnOut) { WriteShape(WordPrnOut, "InsAnchorANorikeijyouW"); }
void WrdAnchorBNoriKeijyou(docout::WordPrintOut& WordPrnOut) { WriteShape(WordPrnOut, "InsAnchorBNorikeijyou"); }
void WrdAnchorBNoriKeijyouW(docout::WordPrintOut& WordPrnOut) { WriteShape(WordPrnOut, "InsAnchorBNorikeijyouW"); }
void WrdHoukaiHeiyouJyobuSyamen(docout::WordPrintOut& WordPrnOut) { WriteShape(WordPrnOut, "InsHoukaiHeiyouJyobuSyamen"); }
void WrdHoukaiHeiyouJyobuSyamenW(docout::WordPrintOut& WordPrnOut) {
  WriteShape(WordPrnOut, "InsHoukaiHeiyouJyobuSyamenW");
}
// Like the printed summary row this bypasses WriteShape, so it has to open its own template before
// writing.
void WrdAnchorBSSA(docout::WordPrintOut& WordPrnOut) {
  // When Open returns false nothing is written, the same rule WriteShape follows for the shape
  // pages.
  if (!WordWriter::Open(WordPrnOut, "WrdAnchorBSSA.doc")) return;
  // Rendering::Word matters here: it pads Pr to 1, where the printed row pads to 3.
  report::Write(WordPrnOut, "InsAnchorBSSA", stability::SummaryRowTexts(stability::Rendering::Word));
}
}  // namespace PrintWordModule2

namespace PrintWordModule3 {
void WrdHoukaiJyoubu(docout::WordPrintOut& WordPrnOut) { WriteShape(WordPrnOut, "InsHoukaiJyoubu"); }
void WrdHoukaiJyoubuW(docout::WordPrintOut& WordPrnOut) { WriteShape(WordPrnOut, "InsHoukaiJyoubuW"); }
void WrdHoukaiJyoubuT(docout::WordPrintOut& WordPrnOut) { WriteShape(WordPrnOut, "InsHoukaiJyoubuT"); }
void WrdHoukaiJyoubuTW(docout::WordPrintOut& WordPrnOut) { WriteShape(WordPrnOut, "InsHoukaiJyoubuTW"); }
void WrdHoukaiKusabi2(docout::WordPrintOut& WordPrnOut) { WriteShape(WordPrnOut, "InsHoukaiKusabi2"); }
}  // namespace PrintWordModule3

namespace PrintWordModule4 {
// Here it is the function name that has the small k, while the section name has the capital one.
void WrdNorikeijyouAnchor2A(docout::WordPrintOut& WordPrnOut) { WriteShape(WordPrnOut, "InsNoriKeijyouAnchor2A"); }
void WrdNorikeijyouAnchor2AW(docout::WordPrintOut& WordPrnOut) { WriteShape(WordPrnOut, "InsNoriKeijyouAnchor2AW"); }
void WrdNorikeijyouAnchor2B(docout::WordPrintOut& WordPrnOut) { WriteShape(WordPrnOut, "InsNorikeijyouAnchor2B"); }
void WrdNorikeijyouAnchor2BW(docout::WordPrintOut& WordPrnOut) { WriteShape(WordPrnOut, "InsNorikeijyouAnchor2BW"); }
}  // namespace PrintWordModule4
