/*
 * Builds the snow part of the vertical-frame weights as label and text pairs: either the statement
 * for a gradient that keeps no snow, or Ws with the closing sum. Values come from the current case
 * through CurNori() and are formatted, not calculated, so the loads must be stored first. Berm()
 * picks the berm term, and AddSlopeShare() adds what the three builders with snow on the slope
 * face have in common. Printed fillers hand the pairs to report::FillForm; Word writers hand a
 * lambda to WordWriter::WriteSection, and three of them replace further markers once it reports
 * success.
 */
#include "report/member/weights_snow.h"

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"
#include "report/word/frame/word_writer.h"

namespace member {

namespace {

using notation::Dec;
using notation::DecK;

// The berm term of the wedge-type cases: L2 in the case that names it,
// else B1.
struct BermTexts {
  const char* letter;
  const char* subscript;
  double width;
};
// The caller makes the choice because the case with L2 differs: 3 in the wedge builders, 10 in
// JyoubuTateYukiKouryoTexts. Letter, subscript and width travel together so that the name always
// fits the number; B1 is entry 0 of HeiyouB.
BermTexts Berm(bool slopeLength) {
  const CDataTikei& t = CurNori().DataTikei();
  if (slopeLength) return {"L", "2", t.L2};
  return {"B", "1", t.HeiyouB[0]};
}

// The statement with the slope face's ratio, the ratio twice in Ws.
void AddSlopeShare(report::SectionTexts& s) {
  // One ratio feeds three labels, as a percentage and twice as a plain number. The callers' forms
  // must all have these four labels, and the callers set none of them again.
  const double r = CurNori().DataKajyu().YukiRitu1;
  s.Add(QStringLiteral("Label42"), Dec(CurNori().DataTikei().koubaiHi, 1, 2))
      .Add(QStringLiteral("Label73"), SnowPercent(r))
      .Add(QStringLiteral("Label37"), Dec(r, 1, 2))
      .Add(QStringLiteral("Label75"), Dec(r, 1, 2));
}

}  // namespace

// Only the value 2 selects the upper part; any other value leaves the subscript blank and shows
// koubaiHi. Note that KoubaiHi1 and koubaiHi are two separate fields.
report::SectionTexts TateYukiNasiTexts(Rendering, int16_t slopePart) {
  const CDataTikei& t = CurNori().DataTikei();
  const bool upper = slopePart == 2;
  report::SectionTexts s;
  s.Add(QStringLiteral("Label4(0)"), upper ? "3" : "").Add(QStringLiteral("Label39"), Dec(upper ? t.KoubaiHi1 : t.koubaiHi, 1, 2));
  return s;
}

// The factors carry no ratio, as the berm keeps its full snow. With width 1.500, hs 1.000, lx
// 2.000 and γs 3.0 they multiply to 9.00, but the result shown is the stored TateWs. Case 3 gives
// L2, case 22 gives B1.
report::SectionTexts TateYukiNasiWedgeTexts(Rendering, int16_t caseNo) {
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  const BermTexts berm = Berm(caseNo == 3);
  report::SectionTexts s;
  s.Add(QStringLiteral("Lab6"), Dec(CurNori().DataTikei().koubaiHi, 1, 2))
      .Add(QStringLiteral("L2B1"), berm.letter)
      .Add(QStringLiteral("L2B1soeji"), berm.subscript)
      .Add(QStringLiteral("Lab1"), Dec(berm.width, 2, 3))
      .Add(QStringLiteral("Lab2"), Dec(j.YukiH, 2, 3))
      .Add(QStringLiteral("Lab3"), Dec(CurNori().DataNoriwaku().lx, 2, 3))
      .Add(QStringLiteral("Lab4"), Dec(j.YukiW, 2, 1))
      .Add(QStringLiteral("Lab5"), Dec(CurNori().DataKajyu().TateWs, 4, 2));
  return s;
}

// Shows the slope gradient and the berm gradient BetaHi, and no weights; the Word writer adds
// those itself.
report::SectionTexts JyoubuTateYukiNasiTexts(Rendering) {
  const CDataTikei& t = CurNori().DataTikei();
  report::SectionTexts s;
  s.Add(QStringLiteral("Label42"), Dec(t.koubaiHi, 1, 2)).Add(QStringLiteral("Label14"), Dec(t.BetaHi, 1, 2));
  return s;
}

// TateWs appears twice, as the result of its formula in Label70 and as a term of the sum in
// Label2. The sum has no Wc: We 2.00, Wt 3.00 and Ws 1.00 belong with W 6.00.
report::SectionTexts TateYukiKouryoTexts(Rendering rendering) {
  const CDataKajyu& k = CurNori().DataKajyu();
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  const CDataTikei& t = CurNori().DataTikei();
  const bool word = rendering == Rendering::Word;
  report::SectionTexts s;
  AddSlopeShare(s);
  // Label numbers do not carry over to the other two builders: Label34, Label36 and Label2 are We,
  // Wt and Ws here, but Wc, Ws and We there. Copied lines would put weights under the wrong names.
  s.Add(QStringLiteral("Label45"), Dec(t.L1, 2, 3))
      .Add(QStringLiteral("Label38"), Dec(t.thita0, 2, 2))
      .Add(QStringLiteral("Label68"), Dec(j.YukiH, 2, 3))
      .Add(QStringLiteral("Label69"), Dec(CurNori().DataNoriwaku().lx, 2, 3))
      .Add(QStringLiteral("Label46"), Dec(j.YukiW, 2, 1))
      .Add(QStringLiteral("Label70"), Dec(k.TateWs, 4, 2))
      .Add(QStringLiteral("Label34"), word ? Dec(k.TateWe, 4, 2) : Dec(k.TateWe, 2, 2))
      .Add(QStringLiteral("Label36"), word ? Dec(k.TateWt, 4, 2) : DecK(k.TateWt, 4, 2, 3))
      .Add(QStringLiteral("Label2"), word ? Dec(k.TateWs, 4, 2) : DecK(k.TateWs, 4, 2, 2))
      .Add(QStringLiteral("Label1"), Dec(k.TateW, 4, 2));
  return s;
}

// Slope face and berm share hs, so YukiH is set twice, in Label68 and Label7. Only the slope face
// takes the ratio: with hs 1.000 and a ratio of 0.50 it counts 0.500 of snow, the berm 1.000.
report::SectionTexts TateYukiKouryo2Texts(Rendering rendering, int16_t caseNo) {
  const CDataKajyu& k = CurNori().DataKajyu();
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  const CDataTikei& t = CurNori().DataTikei();
  const bool word = rendering == Rendering::Word;
  const BermTexts berm = Berm(caseNo == 3);
  // hs, the berm width and lx stand centred in their fields, so unpadded.
  report::SectionTexts s;
  AddSlopeShare(s);
  s.Add(QStringLiteral("Label45"), word ? DecK(t.L1, 2, 3, 1) : Dec(t.L1, 2, 3))
      .Add(QStringLiteral("Label38"), Dec(t.thita0, 2, 2))
      .Add(QStringLiteral("Label68"), DecK(j.YukiH, 2, 3, 1))
      .Add(QStringLiteral("Label7"), DecK(j.YukiH, 2, 3, 1))
      .Add(QStringLiteral("L2B1"), berm.letter)
      .Add(QStringLiteral("L2B1soeji"), berm.subscript)
      .Add(QStringLiteral("Label6"), DecK(berm.width, 2, 3, 1))
      .Add(QStringLiteral("Label69"), DecK(CurNori().DataNoriwaku().lx, 2, 3, 1))
      .Add(QStringLiteral("Label46"), word ? DecK(j.YukiW, 2, 1, 1) : Dec(j.YukiW, 2, 1))
      .Add(QStringLiteral("Label70"), Dec(k.TateWs, 4, 2))
      .Add(QStringLiteral("Label34"), Dec(k.TateWc, 2, 2))
      .Add(QStringLiteral("Label2"), Dec(k.TateWe, 2, 2))
      .Add(QStringLiteral("Label3"), DecK(k.TateWt, 4, 2, 3))
      .Add(QStringLiteral("Label36"), DecK(k.TateWs, 4, 2, 2))
      .Add(QStringLiteral("Label1"), Dec(k.TateW, 4, 2));
  return s;
}

// Differs from TateYukiKouryo2Texts in that the berm has a ratio too: YukiRitu1 goes with koubaiHi
// and the slope face, YukiRitu2 with BetaHi and the berm. Each ratio is shown as a percentage and
// twice as a number, and swapping them would pair a share with the wrong gradient.
report::SectionTexts JyoubuTateYukiKouryoTexts(Rendering rendering) {
  const CDataKajyu& k = CurNori().DataKajyu();
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  const CDataTikei& t = CurNori().DataTikei();
  const bool word = rendering == Rendering::Word;
  // Taken from the global CurNoriNo instead of a parameter, so the case number must be set before
  // the call: 10 gives L2, 23 gives B1.
  const BermTexts berm = Berm(CurNoriNo == 10);
  // printedWidth has no effect in Word, where the four terms of the sum are aligned to 4; it
  // changes the padding and not the two decimals.
  auto term = [word](double v, int16_t printedWidth) { return word ? Dec(v, 4, 2) : DecK(v, 4, 2, printedWidth); };
  report::SectionTexts s;
  AddSlopeShare(s);
  s.Add(QStringLiteral("Label14"), Dec(t.BetaHi, 1, 2))
      .Add(QStringLiteral("Label10"), SnowPercent(k.YukiRitu2))
      .Add(QStringLiteral("Label15"), Dec(k.YukiRitu2, 1, 2))
      .Add(QStringLiteral("Label45"), Dec(t.L1, 2, 3))
      .Add(QStringLiteral("Label38"), Dec(t.thita0, 2, 2))
      .Add(QStringLiteral("Label68"), Dec(j.YukiH, 2, 3))
      .Add(QStringLiteral("L2B1"), berm.letter)
      .Add(QStringLiteral("L2B1soeji"), berm.subscript)
      .Add(QStringLiteral("Label20"), Dec(berm.width, 2, 3))
      .Add(QStringLiteral("Label23"), Dec(j.YukiH, 2, 3))
      .Add(QStringLiteral("Label22"), Dec(k.YukiRitu2, 1, 2))
      .Add(QStringLiteral("Label69"), Dec(CurNori().DataNoriwaku().lx, 2, 3))
      .Add(QStringLiteral("Label46"), Dec(j.YukiW, 2, 1))
      .Add(QStringLiteral("Label70"), Dec(k.TateWs, 4, 2))
      .Add(QStringLiteral("Label34"), term(k.TateWc, 2))
      .Add(QStringLiteral("Label2"), term(k.TateWe, 2))
      .Add(QStringLiteral("Label36"), term(k.TateWs, 2))
      .Add(QStringLiteral("Label3"), term(k.TateWt, 3))
      .Add(QStringLiteral("Label1"), Dec(k.TateW, 4, 2));
  return s;
}

}  // namespace member

namespace PrintModule {

void PrnTateYukiNasi(int16_t slopePart) { report::FillForm("InsTateYukiNasi", member::TateYukiNasiTexts(member::Rendering::Printed, slopePart)); }
// caseNo must be the number of the case now current, since it picks the berm name while the widths
// come from CurNori().
void PrnTateYukiNasiWedge(int16_t caseNo) {
  report::FillForm("InsTateYukiNasiWedge", member::TateYukiNasiWedgeTexts(member::Rendering::Printed, caseNo));
}
void PrnTateYukiKouryo() { report::FillForm("InsTateYukiKouryo", member::TateYukiKouryoTexts(member::Rendering::Printed)); }
void PrnTateYukiKouryo2(int16_t caseNo) {
  report::FillForm("InsTateYukiKouryo2", member::TateYukiKouryo2Texts(member::Rendering::Printed, caseNo));
}

}  // namespace PrintModule

namespace PrintModule3 {

void PrnJyoubuTateYukiNasi() { report::FillForm("InsJyoubuTateYukiNasi", member::JyoubuTateYukiNasiTexts(member::Rendering::Printed)); }
void PrnJyoubuTateYukiKouryo() {
  report::FillForm("InsJyoubuTateYukiKouryo", member::JyoubuTateYukiKouryoTexts(member::Rendering::Printed));
}

}  // namespace PrintModule3

namespace PrintWordModule {

void WrdTateYukiNasi(docout::WordPrintOut& WordPrnOut, int16_t slopePart) {
  // slopePart is captured by value, so the lambda holds its own copy. The writers with caseNo do
  // the same.
  WordWriter::WriteSection(WordPrnOut, "InsTateYukiNasi", [slopePart] { return member::TateYukiNasiTexts(member::Rendering::Word, slopePart); });
}

void WrdTateYukiNasiWedge(docout::WordPrintOut& WordPrnOut, int16_t caseNo) {
  WordWriter::WriteSection(WordPrnOut, "InsTateYukiNasiWedge",
                       [caseNo] { return member::TateYukiNasiWedgeTexts(member::Rendering::Word, caseNo); });
}

// "#L43#", the ratio once more, replaces nothing in the template.
void WrdTateYukiKouryo(docout::WordPrintOut& WordPrnOut) {
  // WriteSection comes first and its result is checked, so the marker is replaced only after the
  // section was written.
  if (WordWriter::WriteSection(WordPrnOut, "InsTateYukiKouryo", [] { return member::TateYukiKouryoTexts(member::Rendering::Word); }))
    WordWriter::Set(WordPrnOut, "#L43#", notation::Dec(CurNori().DataKajyu().YukiRitu1, 1, 2));
}

void WrdTateYukiKouryo2(docout::WordPrintOut& WordPrnOut, int16_t caseNo) {
  // Same order as in WrdTateYukiKouryo; the ratio is read afresh from the current case, not taken
  // from the texts.
  if (WordWriter::WriteSection(WordPrnOut, "InsTateYukiKouryo2",
                           [caseNo] { return member::TateYukiKouryo2Texts(member::Rendering::Word, caseNo); }))
    WordWriter::Set(WordPrnOut, "#L43#", notation::Dec(CurNori().DataKajyu().YukiRitu1, 1, 2));
}

}  // namespace PrintWordModule

namespace PrintWordModule3 {

// The total follows in a section of its own: its terms replace nothing
// here.
void WrdJyoubuTateYukiNasi(docout::WordPrintOut& WordPrnOut) {
  // Leaves before the replacements below when the section was not written.
  if (!WordWriter::WriteSection(WordPrnOut, "InsJyoubuTateYukiNasi", [] { return member::JyoubuTateYukiNasiTexts(member::Rendering::Word); }))
    return;
  const CDataKajyu& k = CurNori().DataKajyu();
  // These four go straight to the document instead of through JyoubuTateYukiNasiTexts, so the
  // printed form, which uses the same builder, does not receive them.
  WordWriter::Set(WordPrnOut, "#L34#", notation::Dec(k.TateWc, 4, 2));
  WordWriter::Set(WordPrnOut, "#L2#", notation::Dec(k.TateWe, 4, 2));
  WordWriter::Set(WordPrnOut, "#L3#", notation::Dec(k.TateWt, 4, 2));
  WordWriter::Set(WordPrnOut, "#L1#", notation::Dec(k.TateW, 4, 2));
}

// Needs no replacements afterwards, because the builder already supplies all four terms and the
// total.
void WrdJyoubuTateYukiKouryo(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsJyoubuTateYukiKouryo", [] { return member::JyoubuTateYukiKouryoTexts(member::Rendering::Word); });
}

}  // namespace PrintWordModule3
