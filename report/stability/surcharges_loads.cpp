/*
 * Makes the label texts of the pages that close the surcharge sub-section, with one builder for
 * both the printed form and Word. The Prn functions build their texts at once and fill the form,
 * while the Wrd functions hand the builder to WordWriter::WriteSection as a callable. The builders
 * read the current case through CurNori() and, for the berm, CurNoriNo, so the case must be
 * selected first. The weights are read as stored results and not calculated here, so the
 * calculation must have run before.
 */
#include "report/stability/surcharges_loads.h"

#include <vector>

#include "core/common/no_value.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"
#include "report/word/frame/word_writer.h"

namespace surcharges {

namespace {

using member::SnowPercent;
using notation::Dec;
using notation::DecK;
using notation::DecRaw;

// The berm item of the part.
std::string BermItem(Rendering rendering, const SlopePart& p) {
  const bool word = rendering == Rendering::Word;
  // The upper part is tested first and gets item 4 whatever its number; of the others, part 1 is
  // named the lower berm and the rest simply the berm.
  if (p.upper()) return word ? "（4）上位小段部分の上載荷重" : "(4) 上位小段部分の上載荷重";
  if (p.part == 1) return word ? "（2）下位小段部分の上載荷重" : "(2) 下位小段部分の上載荷重";
  return word ? "（2）小段部分の上載荷重" : "(2) 小段部分の上載荷重";
}

}  // namespace

// The terms are listed from the switches, but the result in Lab3 is the stored Wces value and not
// a sum made here. Terms are indexed by p.k, whereas the results use 0 for W1 and 2 for W3, so the
// two indexes must not be exchanged.
report::SectionTexts WakuJyuuryouTotalTexts(Rendering, int16_t slopePart) {
  const SlopePart p = Part(slopePart);
  const CDataYokusi& y = CurNori().DataYokusi();
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  const std::string weightSub = p.sub;
  // On the upper part the snow term is numbered 3, like the W3 it belongs to, while the frame and
  // infill terms keep the part's own subscript.
  const std::string snowSub = p.upper() ? "3" : p.sub;
  const std::string name = p.upper() ? "W3" : "W1";
  // Each term keeps the leading blanks of its fixed-width text.
  const Term wc{"Wc", weightSub, DecRaw(y.Wc[p.k], 4, 2)};
  const Term we{"We", weightSub, DecRaw(y.We[p.k], 4, 2)};
  const Term ws{"Ws", snowSub, DecRaw(y.Ws[p.k], 4, 2)};
  std::vector<Term> terms;
  if (j.senWaku == 1) terms.push_back(wc);
  if (j.senTume == 1) terms.push_back(we);
  // With senWaku 1, senTume 0, senYuki 1 and a ratio of 0 the list is Wc alone. With both weight
  // switches off, the same ratio still leaves Ws, so that the formula has a term.
  if (terms.empty()) {
    // Printed only for a considered snow load: Ws whatever its ratio.
    if (j.senYuki == 1) terms.push_back(ws);
  } else if (j.senYuki == 1 && y.YukiRitu[p.k] != 0) {
    terms.push_back(ws);
  }
  std::string sum;
  for (std::size_t i = 0; i < terms.size(); ++i) sum += (i == 0 ? "" : " ＋ ") + terms[i].value;
  // Fills the list up with blank terms so that all three label positions are written. It must
  // follow the sum, which would otherwise end in plus signs with nothing after them; at most three
  // terms were added, so none is cut off.
  terms.resize(3);
  report::SectionTexts s;
  s.Add(QStringLiteral("Label67(0)"), name).Add(QStringLiteral("Label67(1)"), name);
  for (int i = 0; i < 3; ++i)
    s.Add(QStringLiteral("Label30(%1)").arg(i), terms[i].name).Add(QStringLiteral("Label50(%1)").arg(i), terms[i].sub);
  // The terms are packed from the front, so the plus before position 1 or 2 shows only if that
  // position is filled. Infill alone stands at position 0 and shows no plus.
  s.Add(QStringLiteral("Label40(1)"), terms[1].name.empty() ? "" : "＋")
      .Add(QStringLiteral("Label40(2)"), terms[2].name.empty() ? "" : "＋")
      .Add(QStringLiteral("Lab2"), sum)
      .Add(QStringLiteral("Lab3"), Dec(y.Wces[p.upper() ? 2 : 0], 4, 2));
  return s;
}

// The rendering is unnamed because the texts are the same in both. The span weight, the width and
// the quotient are three separately stored values, and all must be taken for the same part: index
// 0 goes with lx, index 2 with lx2.
report::SectionTexts WakuJyuuryouW1DashTexts(Rendering, int16_t slopePart) {
  const SlopePart p = Part(slopePart);
  const CDataYokusi& y = CurNori().DataYokusi();
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  report::SectionTexts s;
  s.Add(QStringLiteral("Label67(0)"), p.upper() ? "W3'" : "W1'")
      .Add(QStringLiteral("Label67(1)"), p.upper() ? "W3'" : "W1'")
      .Add(QStringLiteral("Label4(0)"), p.upper() ? "W3" : "W1")
      .Add(QStringLiteral("Lab1"), Dec(y.Wces[p.upper() ? 2 : 0], 4, 2))
      .Add(QStringLiteral("Lab2"), Dec(p.upper() ? n.lx2 : n.lx, 2, 3))
      .Add(QStringLiteral("Lab3"), Dec(y.Wces_Dash[p.upper() ? 2 : 0], 4, 2));
  return s;
}

report::SectionTexts WakuJyuuryoKodanTexts(Rendering rendering, int16_t slopePart) {
  const SlopePart p = Part(slopePart);
  const CDataTikei& t = CurNori().DataTikei();
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  // Letter, number and width have to name the same dimension: a wedge case shows B1 from
  // HeiyouB[0], or B2 from HeiyouB[1] on the upper part, and any other case shows L2. The result
  // lies at index 1 of Wces_Dash for W2' and at 3 for W4'.
  const bool wedge = MainModule2::IsKusabiCase(CurNoriNo);
  report::SectionTexts s;
  s.Add(QStringLiteral("Lab3"), Dec(j.YukiH, 2, 3))
      .Add(QStringLiteral("Lab4"), Dec(j.YukiW, 2, 1))
      .Add(QStringLiteral("Lab6"), wedge ? "B" : "L")
      .Add(QStringLiteral("Lab7"), wedge && !p.upper() ? "1" : "2")
      .Add(QStringLiteral("Lab1"), Dec(wedge ? t.HeiyouB[p.upper() ? 1 : 0] : t.L2, 2, 3))
      .Add(QStringLiteral("Label32(1)"), BermItem(rendering, p))
      .Add(QStringLiteral("Label33"), p.upper() ? "W4'" : "W2'")
      .Add(QStringLiteral("Label3(2)"), p.upper() ? "4" : "2")
      .Add(QStringLiteral("Lab5"), Dec(CurNori().DataYokusi().Wces_Dash[p.upper() ? 3 : 1], 2, 2));
  return s;
}

report::SectionTexts HeiyouJyoubuKodanTexts(Rendering rendering) {
  const CDataTikei& t = CurNori().DataTikei();
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  const CDataYokusi& y = CurNori().DataYokusi();
  // No slope part is passed in, so the snow ratio and the result below are both read at the fixed
  // index 1.
  const double r = y.YukiRitu[1];
  const bool word = rendering == Rendering::Word;
  // Word writes each number as its digits alone.
  auto number = [word](double v, int16_t i, int16_t d, int16_t printedPad) { return word ? DecRaw(v, i, d) : DecK(v, i, d, printedPad); };
  report::SectionTexts s;
  // The ratio appears as a per cent and twice as a fraction: 0.5 is shown as 50 and as 0.50. In
  // Word an unset ratio is passed on unscaled, because multiplied by 100 it would no longer equal
  // kNoValue and would print as a number.
  s.Add(QStringLiteral("Label1"), number(t.BetaHi, 1, 2, 1))
      .Add(QStringLiteral("Label2"), word ? notation::Str(r == kNoValue ? kNoValue : r * 100.0) : SnowPercent(r))
      .Add(QStringLiteral("Label4"), number(r, 1, 2, 2))
      .Add(QStringLiteral("Label12"), number(r, 1, 2, 2))
      .Add(QStringLiteral("Label10"), number(t.L2, 2, 3, 2))
      .Add(QStringLiteral("Label11"), number(j.YukiH, 2, 3, 2))
      .Add(QStringLiteral("Label14"), number(j.YukiW, 2, 1, 2))
      .Add(QStringLiteral("Label15"), number(y.Wces_Dash[1], 2, 2, 2));
  return s;
}

// Only the heading and the symbol of the load depend on the part; no stored weight is read.
report::SectionTexts WakuJyuuryoKodan0Texts(Rendering rendering, int16_t slopePart) {
  const SlopePart p = Part(slopePart);
  report::SectionTexts s;
  s.Add(QStringLiteral("Label32"), BermItem(rendering, p)).Add(QStringLiteral("Label33"), p.upper() ? "W4'" : "W2'");
  return s;
}

}  // namespace surcharges

namespace PrintModule2 {

using surcharges::Rendering;

// The part is only read. It is taken by reference because the registration expects that function
// type, which is also why the berm page for the upper slope keeps an unused parameter.
void PrnAnchorBWakuJyuuryouTotal(int16_t& slopePart) {
  report::FillForm("InsAnchorBWakuJyuuryouTotal", surcharges::WakuJyuuryouTotalTexts(Rendering::Printed, slopePart));
}
void PrnAnchorBWakuJyuuryouW1Dash(int16_t& slopePart) {
  report::FillForm("InsAnchorBWakuJyuuryouW1Dash", surcharges::WakuJyuuryouW1DashTexts(Rendering::Printed, slopePart));
}
void PrnAnchorBWakuJyuuryoKodan(int16_t& slopePart) {
  report::FillForm("InsAnchorBWakuJyuuryoKodan", surcharges::WakuJyuuryoKodanTexts(Rendering::Printed, slopePart));
}
void PrnHeiyouJyoubuKodan(int16_t&) { report::FillForm("InsHeiyouJyoubuKodan", surcharges::HeiyouJyoubuKodanTexts(Rendering::Printed)); }
void PrnAnchorBWakuJyuuryoKodan0(int16_t& slopePart) {
  report::FillForm("InsAnchorBWakuJyuuryoKodan0", surcharges::WakuJyuuryoKodan0Texts(Rendering::Printed, slopePart));
}

}  // namespace PrintModule2


namespace PrintWordModule2 {

using surcharges::Rendering;

// The name is spelled "JyuuryoTotal", while the section and the printed filler have
// "JyuuryouTotal"; a text search for one misses the other.
void WrdAnchorBWakuJyuuryoTotal(docout::WordPrintOut& WordPrnOut, int16_t& slopePart) {
  // The copy lets the builder keep the part by value, so it does not depend on the caller's
  // variable whenever the writer runs it.
  const int16_t part = slopePart;
  WordWriter::WriteSection(WordPrnOut, "InsAnchorBWakuJyuuryouTotal",
                       [part] { return surcharges::WakuJyuuryouTotalTexts(Rendering::Word, part); });
}
void WrdAnchorBWakuJyuuryouW1Dash(docout::WordPrintOut& WordPrnOut, int16_t& slopePart) {
  const int16_t part = slopePart;
  WordWriter::WriteSection(WordPrnOut, "InsAnchorBWakuJyuuryouW1Dash",
                       [part] { return surcharges::WakuJyuuryouW1DashTexts(Rendering::Word, part); });
}
void WrdAnchorBWakuJyuuryoKodan(docout::WordPrintOut& WordPrnOut, int16_t& slopePart) {
  const int16_t part = slopePart;
  WordWriter::WriteSection(WordPrnOut, "InsAnchorBWakuJyuuryoKodan", [part] { return surcharges::WakuJyuuryoKodanTexts(Rendering::Word, part); });
}
void WrdHeiyouJyoubuKodan(docout::WordPrintOut& WordPrnOut, int16_t&) {
  WordWriter::WriteSection(WordPrnOut, "InsHeiyouJyoubuKodan", [] { return surcharges::HeiyouJyoubuKodanTexts(Rendering::Word); });
}
void WrdAnchorBWakuJyuuryoKodan0(docout::WordPrintOut& WordPrnOut, int16_t& slopePart) {
  const int16_t part = slopePart;
  WordWriter::WriteSection(WordPrnOut, "InsAnchorBWakuJyuuryoKodan0",
                       [part] { return surcharges::WakuJyuuryoKodan0Texts(Rendering::Word, part); });
}

}  // namespace PrintWordModule2
