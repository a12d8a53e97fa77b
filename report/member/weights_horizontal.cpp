/*
 * Turns the stored dimensions, unit weights and loads of the current case into the texts of the
 * main-anchor or horizontal-frame load pages, from the weight of one span to the uniform load. No
 * load is calculated here: the results are read from CurNori().DataKajyu() and must be there
 * before a builder runs. Each builder returns pairs of label name and text; a printed filler
 * passes them to report::FillForm, a Word writer passes a lambda around the same builder to
 * WordWriter::WriteSection. A label name has meaning only within its form: Label2 is a section
 * title on the weight page and θ0 on the snow page.
 */
#include "report/member/weights_horizontal.h"

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"
#include "report/common/print_module.h"
#include "report/word/frame/word_writer.h"

namespace member {

namespace {

using notation::Dec;

// The vertical length of a span: ly with subscript "y", or lc with "c"
// when there is no regular vertical span.
struct SpanYTexts {
  // Points at a string literal, so the struct can be returned by value without owning this text.
  const char* subscript;
  std::string length;
};
// The choice rests on SpanY alone; the value of ly is not tested. SpanY 0 gives "c" with lc, any
// other value "y" with ly. Both parts are returned together so that a formula cannot name one span
// and show the other. ly may take three integer digits but is aligned to 2, which keeps it in line
// with lc.
SpanYTexts SpanY() {
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  if (n.SpanY != 0) return {"y", notation::DecK(n.ly, 3, 3, 2)};
  return {"c", Dec(n.lc, 2, 3)};
}

}  // namespace

// Fills one label set for two formula shapes: the branch on the heights decides which member runs
// its full length and which is shortened by the other's width. Label12 to Label17 with Label51 and
// Label52 carry the factors of Wc, Label20 to Label25 those of We, and the Lab1 and Lab2 entries
// are subscripts. Both branches must set the same labels, since nothing gives them a value
// beforehand.
report::SectionTexts YokoJyuuryoTexts(Rendering) {
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  const CDataKajyu& k = CurNori().DataKajyu();
  const bool rt = KouhouType == kKouhouRTFrame;
  // The bar flag counts only together with the RT frame: another method with IsAncBar set keeps
  // the horizontal-frame headings.
  const bool mainAnchor = rt && CurNori().DataAncBar().IsAncBar == kTrue;
  report::SectionTexts s;
  s.Add(QStringLiteral("Label1"), PrintModule::ChapterTitle(mainAnchor ? "作用荷重の算出(主アンカー)" : "作用荷重の算出(横枠)"))
      .Add(QStringLiteral("Label2"), PrintModule::SectionTitle(mainAnchor ? "主アンカーにかかる重量" : "枠にかかる重量"));
  // The RT frame has one height for both members.
  const std::string hy = SizeText(rt ? n.hy : n.Get_hy()), hx = SizeText(rt ? n.hy : n.Get_hx());
  const std::string by = SizeText(n.Get_by()), bx = SizeText(n.Get_bx());
  const std::string lx = Dec(n.lx, 2, 3);
  const SpanYTexts spanY = SpanY();
  // For the RT frame both texts come from n.hy, so they are equal and this branch is always taken;
  // b0 and b2 therefore need no handling in the else part. Equal heights of the other methods land
  // here too.
  if (hy <= hx) {
    // The horizontal member runs through: {ℓx・bx・hx ＋ (ℓy － bx)・by・hy}・γc.
    if (rt) {
      const std::string b0 = SizeText(n.RTFrameb0()), b2 = SizeText(n.RTFrameb2());
      // b0 stands for both widths in Wc and b2 for both in We, hence the subscripts 0 and 2. The
      // height subscripts Lab1(2) and Lab2(2) stay blank because there is a single h.
      s.Add(QStringLiteral("Lab1(1)"), "0").Add(QStringLiteral("Lab1(2)"), "").Add(QStringLiteral("Lab1(3)"), "0");
      s.Add(QStringLiteral("Lab2(1)"), "0").Add(QStringLiteral("Lab2(2)"), "");
      s.Add(QStringLiteral("Lab1(4)"), "2").Add(QStringLiteral("Lab2(4)"), "2");
      s.Add(QStringLiteral("Label13"), b0).Add(QStringLiteral("Label16"), b0).Add(QStringLiteral("Label17"), b0);
      s.Add(QStringLiteral("Label21"), b2).Add(QStringLiteral("Label23"), b2);
    } else {
      // bx enters Wc twice, as the width of the through member and as the length it takes from the
      // vertical one. With ℓy 2.0 and bx 0.3 the vertical member counts for 1.7, so the crossing
      // is not weighed twice.
      s.Add(QStringLiteral("Lab1(1)"), "x").Add(QStringLiteral("Lab1(2)"), "x").Add(QStringLiteral("Lab1(3)"), "x");
      s.Add(QStringLiteral("Lab2(1)"), "y").Add(QStringLiteral("Lab2(2)"), "y");
      s.Add(QStringLiteral("Lab2(4)"), "y").Add(QStringLiteral("Lab1(4)"), "x");
      s.Add(QStringLiteral("Label13"), bx).Add(QStringLiteral("Label16"), bx).Add(QStringLiteral("Label17"), by);
      s.Add(QStringLiteral("Label21"), by).Add(QStringLiteral("Label23"), bx);
    }
    // ℓx belongs to the first term here and the vertical length to the second. The else branch
    // swaps them, and subscript and length have to move together.
    s.Add(QStringLiteral("Lab1(0)"), "x").Add(QStringLiteral("Lab2(0)"), spanY.subscript);
    s.Add(QStringLiteral("Label15"), spanY.length).Add(QStringLiteral("Label12"), lx);
    s.Add(QStringLiteral("Label14"), hx).Add(QStringLiteral("Label51"), hy);
  } else {
    // The vertical member runs through: {ℓy・by・hy ＋ (ℓx － by)・bx・hx}・γc.
    s.Add(QStringLiteral("Lab1(1)"), "y").Add(QStringLiteral("Lab1(2)"), "y").Add(QStringLiteral("Lab1(3)"), "y");
    s.Add(QStringLiteral("Lab2(0)"), "x").Add(QStringLiteral("Lab2(1)"), "x").Add(QStringLiteral("Lab2(2)"), "x");
    s.Add(QStringLiteral("Lab2(4)"), "y").Add(QStringLiteral("Lab1(4)"), "x");
    s.Add(QStringLiteral("Lab1(0)"), spanY.subscript);
    s.Add(QStringLiteral("Label12"), spanY.length)
        .Add(QStringLiteral("Label13"), by)
        .Add(QStringLiteral("Label14"), hy)
        .Add(QStringLiteral("Label15"), lx)
        .Add(QStringLiteral("Label16"), by)
        .Add(QStringLiteral("Label17"), bx)
        .Add(QStringLiteral("Label51"), hx)
        .Add(QStringLiteral("Label21"), by)
        .Add(QStringLiteral("Label23"), bx);
  }
  // Common to both shapes: γc and the finished Wc, then We from the opening left between the
  // members, times the infill height and unit weight. Spans of 2.0 and 2.0 with widths of 0.3
  // leave 1.7 × 1.7 ＝ 2.89.
  const InfillTexts infill = Infill();
  s.Add(QStringLiteral("Label52"), Dec(j.WakuW, 2, 1))
      .Add(QStringLiteral("Label18"), Dec(k.YokoWc, 4, 2))
      .Add(QStringLiteral("Label20"), lx)
      .Add(QStringLiteral("Lab2(3)"), spanY.subscript)
      .Add(QStringLiteral("Label22"), spanY.length)
      .Add(QStringLiteral("Label24"), infill.height)
      .Add(QStringLiteral("Label25"), infill.unitWeight)
      .Add(QStringLiteral("Label26"), Dec(k.YokoWe, 4, 2));
  return s;
}

// One Ac serves both members, so it is shown twice and no branch on the heights is needed; bx
// shortens the vertical member. With ℓx and ℓy 2.0, bx 0.3 and Ac 0.09 the members have 0.18 and
// 0.153 of volume, before γc. The infill still needs both by and bx.
report::SectionTexts YokoJyuuryoKaniTexts(Rendering rendering) {
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  const CDataKajyu& k = CurNori().DataKajyu();
  const bool word = rendering == Rendering::Word;
  // Both renderings show three decimals; only the padding differs. SpanY() is not used here
  // because its text is padded for Word as well.
  auto length = [word](double v) { return word ? notation::Fmt(v, "0.000") : Dec(v, 2, 3); };
  // Drives both subscripts and the length, so "c" and lc appear together when SpanY is 0.
  const bool spanY = n.SpanY != 0;
  const std::string ly = length(spanY ? n.ly : n.lc), lx = length(n.lx), ac = Dec(n.Ac, 1, 4);
  const std::string bx = SizeText(n.Get_bx());
  const InfillTexts infill = Infill();
  report::SectionTexts s;
  s.Add(QStringLiteral("Label1"), PrintModule::ChapterTitle("作用荷重の算出(主アンカー)"))
      .Add(QStringLiteral("Label2"), PrintModule::SectionTitle("主アンカーにかかる重量"))
      .Add(QStringLiteral("Lab2(0)"), spanY ? "y" : "c")
      .Add(QStringLiteral("Lab2(1)"), spanY ? "y" : "c")
      .Add(QStringLiteral("Label12"), lx)
      .Add(QStringLiteral("Label13"), ac)
      .Add(QStringLiteral("Label15"), ly)
      .Add(QStringLiteral("Label16"), bx)
      .Add(QStringLiteral("Label17"), ac)
      .Add(QStringLiteral("Label52"), word ? notation::Fmt(CurNori().DataJyuuryo().WakuW, "0.0") : Dec(CurNori().DataJyuuryo().WakuW, 2, 1))
      .Add(QStringLiteral("Label18"), word ? notation::Fmt(k.YokoWc, "0.00") : Dec(k.YokoWc, 4, 2))
      .Add(QStringLiteral("Label20"), lx)
      .Add(QStringLiteral("Label21"), SizeText(n.Get_by()))
      .Add(QStringLiteral("Label22"), ly)
      .Add(QStringLiteral("Label23"), bx)
      .Add(QStringLiteral("Label24"), infill.height)
      .Add(QStringLiteral("Label25"), infill.unitWeight)
      .Add(QStringLiteral("Label26"), word ? notation::Fmt(k.YokoWe, "0.00") : notation::DecK(k.YokoWe, 2, 2, 4));
  return s;
}

// Both renderings get the same texts. W is read from YokoW, not added up from the two terms, so a
// changed weight must reach all three fields before this runs. Wc 5.00 and We 3.00 belong with W
// 8.00.
report::SectionTexts YokoSouJyuuryoTexts(Rendering) {
  const CDataKajyu& k = CurNori().DataKajyu();
  report::SectionTexts s;
  s.Add(QStringLiteral("Label34"), Dec(k.YokoWc, 4, 2))
      .Add(QStringLiteral("Label35"), Dec(k.YokoWe, 4, 2))
      .Add(QStringLiteral("Label37"), Dec(k.YokoW, 4, 2));
  return s;
}

// The flag switches all three weights and their alignment together while the labels stay the same,
// so one form serves both uses. Mixing the sets would show a W that does not belong to its terms.
report::SectionTexts YokoYukiNasiTexts(Rendering, bool verticalWeights) {
  const CDataKajyu& k = CurNori().DataKajyu();
  auto weight = [verticalWeights](double v) { return verticalWeights ? notation::DecK(v, 4, 2, 3) : Dec(v, 4, 2); };
  report::SectionTexts s;
  s.Add(QStringLiteral("Label39"), Dec(CurNori().DataTikei().koubaiHi, 1, 2))
      .Add(QStringLiteral("Label34"), weight(verticalWeights ? k.TateWc : k.YokoWc))
      .Add(QStringLiteral("Label35"), weight(verticalWeights ? k.TateWe : k.YokoWe))
      .Add(QStringLiteral("Label37"), weight(verticalWeights ? k.TateW : k.YokoW));
  return s;
}

// The ratio goes in three times: through SnowPercent for the statement and twice as a plain number
// with two decimals. YokoWs appears twice in one format, as the result of its own formula and as a
// term of the sum, so that both places read alike.
report::SectionTexts YokoYukiKouryoTexts(Rendering rendering) {
  const CDataKajyu& k = CurNori().DataKajyu();
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  const CDataTikei& t = CurNori().DataTikei();
  const double lx = CurNori().DataNoriwaku().lx;
  // The same choice of ℓy or ℓc as in YokoJyuuryoTexts, so the snow is shown on the span whose Wc
  // and We it joins.
  const SpanYTexts spanY = SpanY();
  report::SectionTexts s;
  s.Add(QStringLiteral("Label39"), Dec(t.koubaiHi, 1, 2))
      .Add(QStringLiteral("Label41"), SnowPercent(k.YukiRitu1))
      .Add(QStringLiteral("Label54"), spanY.subscript)
      .Add(QStringLiteral("Label43"), Dec(k.YukiRitu1, 1, 2))
      .Add(QStringLiteral("Label27"), rendering == Rendering::Word ? Dec(lx, 2, 3) : notation::DecK(lx, 2, 3, 1))
      .Add(QStringLiteral("Label28"), spanY.length)
      .Add(QStringLiteral("Label2"), Dec(t.thita0, 2, 2))
      .Add(QStringLiteral("Label29"), Dec(j.YukiH, 1, 3))
      .Add(QStringLiteral("Label46"), Dec(k.YukiRitu1, 1, 2))
      .Add(QStringLiteral("Label30"), Dec(j.YukiW, 2, 1))
      .Add(QStringLiteral("Label31"), Dec(k.YokoWs, 4, 2))
      .Add(QStringLiteral("Label34"), Dec(k.YokoWc, 4, 2))
      .Add(QStringLiteral("Label35"), Dec(k.YokoWe, 4, 2))
      .Add(QStringLiteral("Label36"), Dec(k.YokoWs, 4, 2))
      .Add(QStringLiteral("Label37"), Dec(k.YokoW, 4, 2));
  return s;
}

// Only the inputs W and θ0 lose their padding in Word; the result Q is aligned in both renderings.
// With W 8.00 and sinθ0 0.5, Q is 4.00.
report::SectionTexts YokoKajyuu1QTexts(Rendering rendering) {
  const CDataKajyu& k = CurNori().DataKajyu();
  const double thita0 = CurNori().DataTikei().thita0;
  const bool word = rendering == Rendering::Word;
  report::SectionTexts s;
  s.Add(QStringLiteral("Label1"), PrintModule::SectionTitle("作用荷重"))
      .Add(QStringLiteral("Label8"), word ? notation::Fmt(k.YokoW, "0.00") : Dec(k.YokoW, 4, 2))
      .Add(QStringLiteral("Label10"), word ? notation::Fmt(thita0, "0.00") : Dec(thita0, 2, 2))
      .Add(QStringLiteral("Label12"), Dec(k.YokoQ, 4, 2));
  return s;
}

// Starts from the Q that YokoKajyuu1QTexts shows as its result and adds no heading, so it reads on
// from that section. Q 4.00 over ℓx 2.000 gives w 2.00. The division is not done here: Yoko_w is
// only formatted.
report::SectionTexts YokoKajyuu2wTexts(Rendering rendering) {
  const CDataKajyu& k = CurNori().DataKajyu();
  const double lx = CurNori().DataNoriwaku().lx;
  const bool word = rendering == Rendering::Word;
  report::SectionTexts s;
  s.Add(QStringLiteral("Label17"), word ? notation::Fmt(k.YokoQ, "0.00") : Dec(k.YokoQ, 4, 2))
      .Add(QStringLiteral("Label18"), word ? notation::Fmt(lx, "0.000") : notation::DecK(lx, 2, 3, 3))
      .Add(QStringLiteral("Label19"), Dec(k.Yoko_w, 3, 2));
  return s;
}

}  // namespace member

namespace PrintModule {

// The printed fillers differ only in form name, builder and flag. Name and builder must be kept as
// a pair, because the labels set are those of that one form.
void PrnYokoJyuuryo() {
  report::FillForm("InsYokoJyuuryo", member::YokoJyuuryoTexts(member::Rendering::Printed));
}
void PrnYokoJyuuryoKani() { report::FillForm("InsYokoJyuuryoKani", member::YokoJyuuryoKaniTexts(member::Rendering::Printed)); }
void PrnYokoSouJyuuryo() { report::FillForm("InsYokoSouJyuuryo", member::YokoSouJyuuryoTexts(member::Rendering::Printed)); }
void PrnYokoKajyuu1_Q() { report::FillForm("InsYokoKajyuu1_Q", member::YokoKajyuu1QTexts(member::Rendering::Printed)); }
// Shares its form with PrnYokoYukiNasiTate; the flag alone decides between the Yoko and the Tate
// weights.
void PrnYokoYukiNasi() { report::FillForm("InsYokoYukiNasi", member::YokoYukiNasiTexts(member::Rendering::Printed, false)); }
void PrnYokoYukiNasiTate() { report::FillForm("InsYokoYukiNasi", member::YokoYukiNasiTexts(member::Rendering::Printed, true)); }
void PrnYokoYukiKouryo() { report::FillForm("InsYokoYukiKouryo", member::YokoYukiKouryoTexts(member::Rendering::Printed)); }
void PrnYokoKajyuu2_w() { report::FillForm("InsYokoKajyuu2_w", member::YokoKajyuu2wTexts(member::Rendering::Printed)); }

}  // namespace PrintModule

namespace PrintWordModule {

// The lambda captures nothing and reads the current case when it is run, so that case must still
// be selected at that moment. The other Word writers here work the same way.
void WrdYokoJyuuryo(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsYokoJyuuryo", [] { return member::YokoJyuuryoTexts(member::Rendering::Word); });
}

void WrdYokoJyuuryoKani(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsYokoJyuuryoKani", [] { return member::YokoJyuuryoKaniTexts(member::Rendering::Word); }, true);
}

void WrdYokoSouJyuuryo(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsYokoSouJyuuryo", [] { return member::YokoSouJyuuryoTexts(member::Rendering::Word); });
}

void WrdYokoKajyuu1_Q(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsYokoKajyuu1_Q", [] { return member::YokoKajyuu1QTexts(member::Rendering::Word); });
}

void WrdYokoKajyuu2_w(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsYokoKajyuu2_w", [] { return member::YokoKajyuu2wTexts(member::Rendering::Word); });
}


void WrdYokoYukiKouryo(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsYokoYukiKouryo", [] { return member::YokoYukiKouryoTexts(member::Rendering::Word); });
}

// Both fill the one template.
void WrdYokoiYukiNasi(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsYokoYukiNasi", [] { return member::YokoYukiNasiTexts(member::Rendering::Word, false); });
}

// true selects the Tate weights; with false this would write the same section as WrdYokoiYukiNasi.
void WrdYokoiYukiNasiTate(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsYokoYukiNasi", [] { return member::YokoYukiNasiTexts(member::Rendering::Word, true); });
}

}  // namespace PrintWordModule
