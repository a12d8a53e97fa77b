/*
 * Builds the label texts of the snow section from the current slope's data and passes them to the
 * printed form or to the Word writer. Both entry points use the one builder, which resolves the
 * slope part first and then chooses lengths, angles, subscripts and loads by it. The rendering
 * changes nothing but the blanks round the plus signs. The figures are read from the shared state
 * while the builder runs, so the calculation has to be finished by then.
 */
#include "report/stability/surcharges_snow.h"

#include <vector>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"
#include "report/word/frame/word_writer.h"

namespace surcharges {

namespace {

using member::SnowPercent;
using notation::Dec;
using notation::DecK;

// The slope length carrying the snow: the upper slope's, the lower wedge's,
// else the collapse length.
double SnowLength(const SlopePart& p) {
  const CDataTikei& t = CurNori().DataTikei();
  // The upper slope is tested first, so it keeps its own length even when the case is also a wedge
  // case.
  if (p.upper()) return t.HeiyouL[1];
  if (MainModule2::IsKusabiCase(CurNoriNo)) return t.HeiyouL[0];
  return t.L1;
}

}  // namespace

report::SectionTexts AnchorBYukiKouryoTexts(Rendering rendering, int16_t slopePart) {
  const SlopePart p = Part(slopePart);
  const CDataTikei& t = CurNori().DataTikei();
  const CDataYokusi& y = CurNori().DataYokusi();
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  const double r = y.YukiRitu[p.k];
  // The two subscripts differ by part: a single slope shows Wc without one but Ws as 1, the lower
  // slope shows 1 for both, and the upper slope shows 2 for the weights and 3 for the snow.
  const std::string weightSub = p.upper() ? "2" : p.sub;
  const std::string snowSub = p.upper() ? "3" : "1";
  report::SectionTexts s;
  // Wces is read at 0 or 2, not at p.k as Ws is: the upper slope takes Ws[1] but Wces[2].
  s.Add(QStringLiteral("Label3(0)"), snowSub)
      .Add(QStringLiteral("Label3(1)"), snowSub)
      .Add(QStringLiteral("Label54(0)"), p.upper() ? "1" : "0")
      .Add(QStringLiteral("Label54(3)"), p.upper() ? "2" : "1")
      .Add(QStringLiteral("Label6"), p.upper() ? "W3" : "W1")
      .Add(QStringLiteral("Label33"), p.upper() ? "W3" : "W1")
      .Add(QStringLiteral("Lab39"), Dec(p.upper() ? t.KoubaiHi1 : t.koubaiHi, 1, 2))
      .Add(QStringLiteral("Lab41"), SnowPercent(r))
      .Add(QStringLiteral("Lab27"), Dec(SnowLength(p), 2, 3))
      // The snow page multiplies by the lower slope's span for every part.
      .Add(QStringLiteral("Lab28"), Dec(CurNori().DataNoriwaku().lx, 2, 3))
      .Add(QStringLiteral("lab31"), Dec(y.Ws[p.k], 4, 2))
      .Add(QStringLiteral("Lab2"), Dec(p.upper() ? t.Thita1 : t.thita0, 2, 2))
      .Add(QStringLiteral("Lab37"), Dec(y.Wces[p.upper() ? 2 : 0], 4, 2));
  // The considered loads fill the slots in order; a plus sign stands
  // between two filled ones.
  std::vector<Term> terms;
  // With senWaku 0 and the other two 1, We takes slot 0 and Ws slot 1; slot 2 stays blank, so gap0
  // holds the plus and gap1 is empty.
  if (j.senWaku == 1) terms.push_back({"Wc", weightSub, Dec(y.Wc[p.k], 4, 2)});
  if (j.senTume == 1) terms.push_back({"We", weightSub, DecK(y.We[p.k], 2, 2, 4)});
  if (j.senYuki == 1) terms.push_back({"Ws", snowSub, Dec(y.Ws[p.k], 4, 2)});
  // At most three terms are pushed, so this cuts nothing and pads with empty ones, which makes the
  // fixed indices 0 to 2 below valid even when no load is considered.
  terms.resize(3);
  const char* plus = rendering == Rendering::Word ? " ＋ " : "＋";
  // Testing the right-hand term is enough, since the slots fill from the front.
  const std::string gap0 = terms[1].name.empty() ? "" : plus;
  const std::string gap1 = terms[2].name.empty() ? "" : plus;
  s.Add(QStringLiteral("Label5(3)"), terms[0].name)
      .Add(QStringLiteral("Label3(3)"), terms[0].sub)
      .Add(QStringLiteral("Lab34"), terms[0].value)
      .Add(QStringLiteral("Label9(2)"), gap0)
      .Add(QStringLiteral("Label9(4)"), gap0)
      .Add(QStringLiteral("Label5(4)"), terms[1].name)
      .Add(QStringLiteral("Label3(4)"), terms[1].sub)
      .Add(QStringLiteral("Lab35"), terms[1].value)
      .Add(QStringLiteral("Label9(3)"), gap1)
      .Add(QStringLiteral("Label9(5)"), gap1)
      .Add(QStringLiteral("Label5(5)"), terms[2].name)
      .Add(QStringLiteral("Label3(2)"), terms[2].sub)
      .Add(QStringLiteral("Lab36"), terms[2].value)
      .Add(QStringLiteral("Lab43"), Dec(r, 1, 2))
      .Add(QStringLiteral("Lab46"), Dec(r, 1, 2))
      .Add(QStringLiteral("Lab29"), Dec(j.YukiH, 1, 3))
      .Add(QStringLiteral("Lab30"), Dec(j.YukiW, 2, 1));
  return s;
}

}  // namespace surcharges

namespace PrintModule2 {

using surcharges::Rendering;

void PrnAnchorBYukiKouryo(int16_t& slopePart) {
  report::FillForm("InsAnchorBYukiKouryo", surcharges::AnchorBYukiKouryoTexts(Rendering::Printed, slopePart));
}

}  // namespace PrintModule2


namespace PrintWordModule2 {

using surcharges::Rendering;

void WrdAnchorBYukiKouryo(docout::WordPrintOut& WordPrnOut, int16_t& slopePart) {
  // The lambda holds a copy of the part, so it does not depend on the caller's variable after this
  // call.
  const int16_t part = slopePart;
  WordWriter::WriteSection(WordPrnOut, "InsAnchorBYukiKouryo", [part] { return surcharges::AnchorBYukiKouryoTexts(Rendering::Word, part); });
}

}  // namespace PrintWordModule2
