/*
 * Turns the weights and loads already stored in the current slope record into label-and-text
 * lists, one builder per report section, and sends each list to a printed form or a Word document.
 * The builders format and pick values; they do not calculate loads. They take no data as
 * arguments: CurNori(), and in places KouhouType and CurNoriNo, must already describe the slope
 * being reported when a builder runs. The printed path builds the list and passes it to FillForm,
 * while the Word path passes WriteSection a lambda that builds it. Some Word sections set further
 * placeholders once the section has been written.
 */
#include "report/member/weights_vertical.h"

#include <vector>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"
#include "report/common/print_module.h"
#include "report/print/engine/form.h"
#include "report/word/frame/word_writer.h"

namespace member {

namespace {

using notation::Dec;

// The infill lines of the arc and mid-slope wedge pages: their subscripts
// (RT frame "2" with b2; the sprayed frame "x" and "y"; the other methods
// empty on the arc, "x" and "y" on the wedge) and values.
void AddInfillOfCollapse(report::SectionTexts& s, const QString& subscripts, bool emptyForOtherMethods) {
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  const CDataTikei& t = CurNori().DataTikei();
  const CDataKajyu& k = CurNori().DataKajyu();
  // The argument is the bare name of a subscript array, so "soeji" gives the keys "soeji(0)" and
  // "soeji(1)". The two pages name that array differently, which is why the caller supplies it.
  const QString first = subscripts + QStringLiteral("(0)"), second = subscripts + QStringLiteral("(1)");
  // These are the widths for the sprayed frame and the other methods; the RT branch below replaces
  // both with the single width b2, so Label40 and Label48 then show the same number.
  std::string bx = SizeText(n.Get_bx()), by = SizeText(n.Get_by());
  if (KouhouType == kKouhouRTFrame) {
    bx = by = SizeText(n.RTFrameb2());
    s.Add(first, "2").Add(second, "2");
  } else {
    // The sprayed frame gets its subscripts whatever the flag says; the flag decides for the
    // remaining methods. An unnamed subscript is still added, as an empty text, so both keys are
    // in the list for every method.
    const bool named = KouhouType == kKouhouFukituke || !emptyForOtherMethods;
    s.Add(first, named ? "x" : "").Add(second, named ? "y" : "");
  }
  // These two pages ask for the infill texts with the picture "0.0", while the other builders here
  // call Infill() with its default.
  const InfillTexts infill = Infill("0.0");
  // The two numbers given to Dec are the integer and decimal places, so (2, 3) is the form written
  // [2.3] in the header. Label39 to Label53 are the factors, and Label44 is the weight We, read
  // from the record and not worked out from them.
  s.Add(QStringLiteral("Label39"), Dec(t.L1, 2, 3))
      .Add(QStringLiteral("Label40"), bx)
      .Add(QStringLiteral("Label41"), Dec(k.HoukaiN, 2, 0))
      .Add(QStringLiteral("Label47"), Dec(n.lx, 2, 3))
      .Add(QStringLiteral("Label48"), by)
      .Add(QStringLiteral("Label52"), infill.height)
      .Add(QStringLiteral("Label53"), infill.unitWeight)
      .Add(QStringLiteral("Label44"), Dec(k.TateWe, 4, 2));
}

}  // namespace

// The section area Ac stands at Label15 and Label23, where the other frame-weight builders put a
// member width, so this page has no Label16 or Label24 for a height.
report::SectionTexts KusabiJyuuryoKaniTexts(Rendering rendering) {
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  const CDataTikei& t = CurNori().DataTikei();
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  const CDataKajyu& k = CurNori().DataKajyu();
  const bool word = rendering == Rendering::Word;
  const std::string ac = notation::Fmt(n.Ac, "0.0000");
  // One string serves both Label25 and Label47, so the two places cannot differ within a
  // rendering.
  const std::string lx = word ? Dec(n.lx, 2, 3) : notation::Fmt(n.lx, "0.000");
  const std::string by = SizeText(n.Get_by());
  const InfillTexts infill = Infill();
  report::SectionTexts s;
  // Passing true to VerticalChapterTitle goes with the sections whose Word heading has full-width
  // brackets. N appears twice: Label27 changes its form with the rendering, while Label41 below
  // stays [2.0] in both.
  s.Add(QStringLiteral("Label1"), VerticalChapterTitle(rendering, true))
      .Add(QStringLiteral("Label2"), PrintModule::SectionTitle("枠にかかる重量"))
      .Add(QStringLiteral("Label15"), ac)
      .Add(QStringLiteral("Label17"), Dec(t.L1, 2, 3))
      .Add(QStringLiteral("Label18"), Dec(j.WakuW, 2, 1))
      .Add(QStringLiteral("Label19"), Dec(k.TateWcy, 4, 2))
      .Add(QStringLiteral("Label23"), ac)
      .Add(QStringLiteral("Label25"), lx)
      .Add(QStringLiteral("Label26"), by)
      .Add(QStringLiteral("Label27"), word ? Dec(k.HoukaiN, 2, 0) : notation::Str(k.HoukaiN))
      .Add(QStringLiteral("Label33"), Dec(j.WakuW, 2, 1))
      .Add(QStringLiteral("Label28"), Dec(k.TateWcx, 4, 2));
  // The two renderings fill different labels here. With Wcy 1.25 and Wcx 2.5 the printed page gets
  // the single text "1.25 ＋ 2.50" in Label29 and no Label30 entry, while Word gets one value in
  // each label.
  if (word)
    s.Add(QStringLiteral("Label29"), Dec(k.TateWcy, 4, 2)).Add(QStringLiteral("Label30"), Dec(k.TateWcx, 4, 2));
  else
    s.Add(QStringLiteral("Label29"), notation::Fmt(k.TateWcy, "0.00") + " ＋ " + notation::Fmt(k.TateWcx, "0.00"));
  // Wc is read from the record, not added up from the rounded texts above, so its last digit can
  // differ from their sum: 1.004 and 1.004 show as 1.00 and 1.00, but a stored 2.008 shows as
  // 2.01.
  s.Add(QStringLiteral("Label31"), Dec(k.TateWc, 4, 2))
      .Add(QStringLiteral("Label39"), Dec(t.L1, 2, 3))
      .Add(QStringLiteral("Label40"), SizeText(n.Get_bx()))
      .Add(QStringLiteral("Label41"), Dec(k.HoukaiN, 2, 0))
      .Add(QStringLiteral("Label47"), lx)
      .Add(QStringLiteral("Label48"), by)
      .Add(QStringLiteral("Label52"), infill.height)
      .Add(QStringLiteral("Label53"), infill.unitWeight)
      .Add(QStringLiteral("Label44"), Dec(k.TateWe, 4, 2));
  return s;
}

// The caller hands over the form to fill, whereas the Prn functions further down give FillForm a
// section name.
void FillKusabiJyuuryoKani(report::Form& form) { report::Fill(form, KusabiJyuuryoKaniTexts(Rendering::Printed)); }

// The rendering reaches nothing but the chapter title; the values are formatted alike on paper and
// in Word. There is no branch on KouhouType either, so the widths and heights come from the
// getters for every method.
report::SectionTexts JyuuryoYTexts(Rendering rendering) {
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  const CDataTikei& t = CurNori().DataTikei();
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  const CDataKajyu& k = CurNori().DataKajyu();
  const std::string by = SizeText(n.Get_by()), bx = SizeText(n.Get_bx());
  const InfillTexts infill = Infill();
  report::SectionTexts s;
  // Label26 takes bx here, together with the count N in Label14, whereas VerticalThroughTexts puts
  // by in Label26. With the horizontal member running through, the crossing is deducted from the
  // other member's length, so the two lists cannot be merged by swapping widths alone.
  s.Add(QStringLiteral("Label1"), VerticalChapterTitle(rendering, false))
      .Add(QStringLiteral("Label2"), PrintModule::SectionTitle("枠にかかる重量"))
      .Add(QStringLiteral("Label26"), bx)
      .Add(QStringLiteral("Label14"), Dec(k.HoukaiN, 2, 0))
      .Add(QStringLiteral("Label15"), by)
      .Add(QStringLiteral("Label16"), SizeText(n.Get_hy()))
      .Add(QStringLiteral("Label17"), Dec(t.L1, 2, 3))
      .Add(QStringLiteral("Label18"), Dec(j.WakuW, 2, 1))
      .Add(QStringLiteral("Label19"), Dec(k.TateWcy, 4, 2))
      .Add(QStringLiteral("Label23"), bx)
      .Add(QStringLiteral("Label24"), SizeText(n.Get_hx()))
      .Add(QStringLiteral("Label25"), Dec(n.lx, 2, 3))
      .Add(QStringLiteral("Label27"), Dec(k.HoukaiN, 2, 0))
      .Add(QStringLiteral("Label33"), Dec(j.WakuW, 2, 1))
      .Add(QStringLiteral("Label28"), Dec(k.TateWcx, 4, 2))
      .Add(QStringLiteral("Label29"), Dec(k.TateWcy, 4, 2))
      .Add(QStringLiteral("Label30"), Dec(k.TateWcx, 4, 2))
      .Add(QStringLiteral("Label31"), Dec(k.TateWc, 4, 2))
      .Add(QStringLiteral("Label39"), Dec(t.L1, 2, 3))
      .Add(QStringLiteral("Label40"), bx)
      .Add(QStringLiteral("Label41"), Dec(k.HoukaiN, 2, 0))
      .Add(QStringLiteral("Label47"), Dec(n.lx, 2, 3))
      .Add(QStringLiteral("Label48"), by)
      .Add(QStringLiteral("Label52"), infill.height)
      .Add(QStringLiteral("Label53"), infill.unitWeight)
      .Add(QStringLiteral("Label44"), Dec(k.TateWe, 4, 2));
  return s;
}

report::SectionTexts KusabiJyuuryo2Texts(Rendering rendering) {
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  const CDataTikei& t = CurNori().DataTikei();
  const CDataKajyu& k = CurNori().DataKajyu();
  report::SectionTexts s;
  s.Add(QStringLiteral("Label1"), VerticalChapterTitle(rendering, false))
      .Add(QStringLiteral("Label2"), PrintModule::SectionTitle("枠にかかる重量"));
  // Passing false keeps the subscripts "x" and "y" for methods other than the RT frame. The labels
  // the helper adds do not overlap with those added before and after it here.
  AddInfillOfCollapse(s, QStringLiteral("soeji"), false);
  // L1, L2, lx and the soil's unit weight are shown as the factors of the soil triangle; the
  // resulting Wt in Label63 is read ready from the record.
  s.Add(QStringLiteral("Label5"), Dec(t.L1, 2, 3))
      .Add(QStringLiteral("Label9"), Dec(t.L2, 2, 3))
      .Add(QStringLiteral("Label12"), Dec(n.lx, 2, 3))
      .Add(QStringLiteral("Label14"), Dec(CurNori().DataJyuuryo().DokaiW, 2, 1))
      .Add(QStringLiteral("Label63"), Dec(k.TateWt, 4, 2));
  return s;
}

// The rendering is unnamed because both outputs get the same texts. No chapter or section title is
// added here, unlike in the frame-weight builders.
report::SectionTexts KusabiJyuuryoWtTexts(Rendering, bool surcharge) {
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  const CDataTikei& t = CurNori().DataTikei();
  report::SectionTexts s;
  s.Add(QStringLiteral("Label58"), Dec(t.L2, 2, 3))
      .Add(QStringLiteral("Label63"), Dec(t.H1, 2, 3))
      .Add(QStringLiteral("Label57"), Dec(n.lx, 2, 3))
      .Add(QStringLiteral("Label56"), Dec(CurNori().DataJyuuryo().DokaiW, 2, 1));
  // With a surcharge, Label1 and Label2 hold L2 and q', not the chapter and section titles that
  // these labels carry in the frame-weight builders. L2 and lx are repeated because the surcharge
  // term shows its own factors.
  if (surcharge)
    s.Add(QStringLiteral("Label67"), Dec(n.lx, 2, 3))
        .Add(QStringLiteral("Label1"), Dec(t.L2, 2, 3))
        .Add(QStringLiteral("Label2"), Dec(t.JyousaiKajyuu, 3, 2));
  // The same stored Wt closes the page with and without the surcharge. The flag changes which
  // factors are shown, not the total, so it has to agree with how Wt was calculated.
  s.Add(QStringLiteral("Label55"), Dec(CurNori().DataKajyu().TateWt, 4, 2));
  return s;
}

namespace {

// The weights of cases 3, 22 (b_soeji, h_soeji) and 10, 23 (one array
// soeji in reading order, and the RT frame's heights from Get_hy and
// Get_hx).
report::SectionTexts VerticalThroughTexts(Rendering rendering, bool upperSlope) {
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  const CDataTikei& t = CurNori().DataTikei();
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  const CDataKajyu& k = CurNori().DataKajyu();
  report::SectionTexts s;
  s.Add(QStringLiteral("Label1"), VerticalChapterTitle(rendering, true))
      .Add(QStringLiteral("Label2"), PrintModule::SectionTitle("枠にかかる重量"));
  const bool rt = KouhouType == kKouhouRTFrame;
  // Widths: the frame's (Wcy, deducted in Wcx, of Wcx), then the infill's.
  const std::string b0 = rt ? SizeText(n.RTFrameb0()) : std::string();
  // Both RT widths stay empty for other methods. Each use of them below sits behind the same rt
  // test, so the empty texts do not reach the list.
  const std::string b2 = rt ? SizeText(n.RTFrameb2()) : std::string();
  const std::string by = SizeText(n.Get_by()), bx = SizeText(n.Get_bx());
  // The RT frame below the shoulder cases with an upper slope uses hy for both heights, so Label16
  // and Label24 agree. With the upper slope, and for the other methods, each height comes from its
  // own getter.
  const std::string hy = rt && !upperSlope ? SizeText(n.hy) : SizeText(n.Get_hy());
  const std::string hx = rt && !upperSlope ? SizeText(n.hy) : SizeText(n.Get_hx());
  // The subscripts in reading order: b and h of Wcy, b deducted, b and h
  // of Wcx, b of b・N and b deducted in We.
  static const char* const rtSubscripts[] = {"0", "", "0", "0", "", "2", "2"};
  // This table, rtSubscripts and kusabiSlots are read with the same index and must keep the same
  // order and length. Index 5, for example, is the b of b・N: "x" here, "2" for the RT frame,
  // written to "b_soeji(3)" or, with the upper slope, to "soeji(5)".
  static const char* const subscripts[] = {"y", "y", "y", "x", "x", "x", "y"};
  // The b and h subscripts are separate arrays on this form, each counting from 0, so the reading
  // order jumps between them: the fifth slot is "h_soeji(1)" although "b_soeji(2)" comes just
  // before it.
  static const char* const kusabiSlots[] = {"b_soeji(0)", "h_soeji(0)", "b_soeji(1)", "b_soeji(2)",
                                            "h_soeji(1)", "b_soeji(3)", "b_soeji(4)"};
  // Runs once per call, either before or after the subscripts, so it is a lambda to keep one copy
  // of the five width entries.
  auto addWidths = [&] {
    // Label26 repeats the width of Label15: it is the horizontal member's width deducted from the
    // vertical member's neighbour term. The RT frame has one width b0 for all three places.
    s.Add(QStringLiteral("Label15"), rt ? b0 : by).Add(QStringLiteral("Label23"), rt ? b0 : bx).Add(QStringLiteral("Label26"), rt ? b0 : by);
    s.Add(QStringLiteral("Label40"), rt ? b2 : bx).Add(QStringLiteral("Label48"), rt ? b2 : by);
  };
  // The upper-slope list has its widths ahead of the subscripts and the other list has them after.
  // The same entries result; the position in the list is what differs.
  if (upperSlope) addWidths();
  for (int i = 0; i < 7; ++i)
    s.Add(upperSlope ? QStringLiteral("soeji(%1)").arg(i) : QString::fromLatin1(kusabiSlots[i]),
          rt ? rtSubscripts[i] : subscripts[i]);
  if (!upperSlope) addWidths();
  const InfillTexts infill = Infill();
  // Label40 and Label48 are absent from this run because addWidths has already supplied them.
  s.Add(QStringLiteral("Label16"), hy)
      .Add(QStringLiteral("Label17"), Dec(t.L1, 2, 3))
      .Add(QStringLiteral("Label18"), Dec(j.WakuW, 2, 1))
      .Add(QStringLiteral("Label19"), Dec(k.TateWcy, 4, 2))
      .Add(QStringLiteral("Label24"), hx)
      .Add(QStringLiteral("Label25"), Dec(n.lx, 2, 3))
      .Add(QStringLiteral("Label27"), Dec(k.HoukaiN, 2, 0))
      .Add(QStringLiteral("Label33"), Dec(j.WakuW, 2, 1))
      .Add(QStringLiteral("Label28"), Dec(k.TateWcx, 4, 2))
      .Add(QStringLiteral("Label29"), Dec(k.TateWcy, 4, 2))
      .Add(QStringLiteral("Label30"), Dec(k.TateWcx, 4, 2))
      .Add(QStringLiteral("Label31"), Dec(k.TateWc, 4, 2))
      .Add(QStringLiteral("Label39"), Dec(t.L1, 2, 3))
      .Add(QStringLiteral("Label41"), Dec(k.HoukaiN, 2, 0))
      .Add(QStringLiteral("Label47"), Dec(n.lx, 2, 3))
      .Add(QStringLiteral("Label52"), infill.height)
      .Add(QStringLiteral("Label53"), infill.unitWeight)
      .Add(QStringLiteral("Label44"), Dec(k.TateWe, 4, 2));
  return s;
}

}  // namespace

// Element 0 of the berm arrays is the first berm, the Hd1 and B1 of the header's wording. Each
// repeated value is formatted once and the same string put at each of its places.
report::SectionTexts KusabiTJyuuryoWtTexts(Rendering, bool surcharge) {
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  const CDataTikei& t = CurNori().DataTikei();
  const std::string hd = Dec(t.HeiyouHd[0], 2, 3), b = Dec(t.HeiyouB[0], 2, 3), alpha = Dec(t.Alpha, 2, 2);
  const std::string lx = Dec(n.lx, 2, 3);
  report::SectionTexts s;
  s.Add(QStringLiteral("Lab1"), hd).Add(QStringLiteral("Lab2"), hd).Add(QStringLiteral("Lab7"), hd);
  // The third B1 changes its label with the surcharge: Lab12 without it, Lab15 with it, because
  // the surcharge form uses Lab12 for lx. Adding it to Lab12 in both cases would give that label
  // two values.
  s.Add(QStringLiteral("Lab3"), b).Add(QStringLiteral("Lab5"), b).Add(surcharge ? QStringLiteral("Lab15") : QStringLiteral("Lab12"), b);
  s.Add(QStringLiteral("Lab4"), alpha).Add(QStringLiteral("Lab6"), alpha);
  s.Add(QStringLiteral("Lab8"), Dec(t.L1, 2, 3))
      .Add(QStringLiteral("Lab9"), Dec(t.thita0, 2, 2))
      .Add(QStringLiteral("Lab10"), lx)
      .Add(QStringLiteral("Lab11"), Dec(CurNori().DataJyuuryo().DokaiW, 2, 1));
  // B1 comes up a fourth time here, as the width under the surcharge q', next to the lx that takes
  // over Lab12.
  if (surcharge)
    s.Add(QStringLiteral("Lab12"), lx).Add(QStringLiteral("Lab13"), b).Add(QStringLiteral("Lab14"), Dec(t.JyousaiKajyuu, 3, 2));
  s.Add(QStringLiteral("Lab100"), Dec(CurNori().DataKajyu().TateWt, 4, 2));
  return s;
}

// Differs from KusabiTJyuuryoWtTexts by the upper slope's angle beta, which shifts the label
// numbers, so the two builders cannot share one list.
report::SectionTexts JyoubuJyuuryoTWtTexts(Rendering, bool surcharge) {
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  const CDataTikei& t = CurNori().DataTikei();
  const std::string hd = Dec(t.HeiyouHd[0], 2, 3), b = Dec(t.HeiyouB[0], 2, 3);
  const std::string alpha = Dec(t.Alpha, 2, 2), beta = Dec(t.beta, 2, 2), lx = Dec(n.lx, 2, 3);
  report::SectionTexts s;
  s.Add(QStringLiteral("Lab1"), hd).Add(QStringLiteral("Lab2"), hd).Add(QStringLiteral("Lab9"), hd);
  s.Add(QStringLiteral("Lab3"), b).Add(QStringLiteral("Lab6"), b).Add(QStringLiteral("Lab10"), b);
  s.Add(QStringLiteral("Lab4"), alpha).Add(QStringLiteral("Lab11"), alpha);
  s.Add(QStringLiteral("Lab5"), beta).Add(QStringLiteral("Lab12"), beta);
  s.Add(QStringLiteral("Lab7"), Dec(t.L1, 2, 3))
      .Add(QStringLiteral("Lab8"), Dec(t.thita0, 2, 2))
      .Add(QStringLiteral("Lab13"), lx)
      .Add(QStringLiteral("Lab14"), Dec(CurNori().DataJyuuryo().DokaiW, 2, 1));
  // The surcharge simply extends the numbering with Lab15 to Lab17; Lab1 to Lab14 mean the same in
  // both forms, unlike in the builder above.
  if (surcharge)
    s.Add(QStringLiteral("Lab15"), lx).Add(QStringLiteral("Lab16"), b).Add(QStringLiteral("Lab17"), Dec(t.JyousaiKajyuu, 3, 2));
  s.Add(QStringLiteral("Lab100"), Dec(CurNori().DataKajyu().TateWt, 4, 2));
  return s;
}

// Without a berm the soil mass is shown through L1 and the three angles, each angle standing at
// two places.
report::SectionTexts JyoubuJyuuryoWtTexts(Rendering, bool surcharge) {
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  const CDataTikei& t = CurNori().DataTikei();
  report::SectionTexts s;
  s.Add(QStringLiteral("Label70"), Dec(t.L1, 2, 3))
      .Add(QStringLiteral("Label71"), Dec(t.thita0, 2, 2))
      .Add(QStringLiteral("Label72"), Dec(t.Alpha, 2, 2))
      .Add(QStringLiteral("Label73"), Dec(t.thita0, 2, 2))
      .Add(QStringLiteral("Label74"), Dec(t.beta, 2, 2))
      .Add(QStringLiteral("Label75"), Dec(t.Alpha, 2, 2))
      .Add(QStringLiteral("Label76"), Dec(t.beta, 2, 2))
      .Add(QStringLiteral("Label77"), Dec(n.lx, 2, 3))
      .Add(QStringLiteral("Label78"), Dec(CurNori().DataJyuuryo().DokaiW, 2, 1));
  // The surcharge brings in L2, a length that is not among the soil-mass values above, along with
  // a second lx.
  if (surcharge)
    s.Add(QStringLiteral("Label81"), Dec(n.lx, 2, 3))
        .Add(QStringLiteral("Label79"), Dec(t.L2, 2, 3))
        .Add(QStringLiteral("Label80"), Dec(t.JyousaiKajyuu, 3, 2));
  s.Add(QStringLiteral("Label55"), Dec(CurNori().DataKajyu().TateWt, 4, 2));
  return s;
}

// The flag selects the subscript slot names, the place of the widths in the list and the source of
// the RT frame's heights; the rest of the two sections is shared.
report::SectionTexts KusabiJyuuryoTexts(Rendering rendering) { return VerticalThroughTexts(rendering, false); }
report::SectionTexts JyoubuJyuuryoTexts(Rendering rendering) { return VerticalThroughTexts(rendering, true); }

report::SectionTexts TateSouJyuuryouTexts(Rendering rendering) {
  const CDataKajyu& k = CurNori().DataKajyu();
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  std::string symbols;
  std::vector<double> values;
  // Each branch sets the symbols and the values as a pair, and they must list the same terms in
  // the same order, since nothing checks one against the other.
  switch (CurNoriNo) {
    case 1:
    case 2:
      symbols = "We  ＋  Wt";
      values = {k.TateWe, k.TateWt};
      break;
    case 3:
    case 22:
      // The Ws term joins the row when senYuki is non-zero and senYukiWakuHoukou is 1. Both
      // conditions are needed; otherwise cases 3 and 22 show three terms.
      if (j.senYuki != 0 && j.senYukiWakuHoukou == 1) {
        symbols = "Wc  ＋  We  ＋  Wt ＋  Ws";
        values = {k.TateWc, k.TateWe, k.TateWt, k.TateWs};
        break;
      }
      // Falling through is intended: without Ws, cases 3 and 22 share the three-term row with
      // cases 10 and 23.
      [[fallthrough]];
    case 10:
    case 23:
      symbols = "Wc  ＋  We  ＋  Wt";
      values = {k.TateWc, k.TateWe, k.TateWt};
      break;
    default: break;
  }
  std::string row;
  // The separator goes before each term except the first, so We 12.5 and Wt 3.25 give "12.50 ＋
  // 3.25". With no values the loop does not run and the row stays empty.
  for (std::size_t i = 0; i < values.size(); ++i) row += (i == 0 ? "" : " ＋ ") + notation::Fmt(values[i], "0.00");
  // This also applies to the empty texts of the default case, which is how Word gets its aligned
  // blank rows.
  if (rendering == Rendering::Word) {
    symbols = notation::FmtK(symbols, 0);
    row = notation::FmtK(row, 0);
  }
  report::SectionTexts s;
  // W is the stored total and is shown even when the row is empty. As it is not summed from the
  // rounded terms, 1.004 and 2.004 show as 1.00 and 2.00 beside a stored 3.008 shown as 3.01.
  s.Add(QStringLiteral("Label64"), symbols).Add(QStringLiteral("Label65"), row).Add(QStringLiteral("Label66"), Dec(k.TateW, 4, 2));
  return s;
}

report::SectionTexts EnkoJyuuryoTexts(Rendering rendering) {
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  const CDataTikei& t = CurNori().DataTikei();
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  const CDataKajyu& k = CurNori().DataKajyu();
  // The soil mass's geometry: aligned on paper, unpadded in Word.
  const bool word = rendering == Rendering::Word;
  // The last argument of DecK is the width to align to: for L1 it is 2 on paper and 0 in Word.
  auto geometry = [word](double v, int16_t i, int16_t d) { return notation::DecK(v, i, d, word ? 0 : i); };
  report::SectionTexts s;
  s.Add(QStringLiteral("Label1"), VerticalChapterTitle(rendering, false))
      .Add(QStringLiteral("Label2"), PrintModule::SectionTitle("枠にかかる重量"));
  // Passing true leaves the subscripts empty for methods other than the RT and sprayed frames, the
  // opposite of the wedge page.
  AddInfillOfCollapse(s, QStringLiteral("L_Soeji"), true);
  // R stands at four places and α at two. Label30 and Label49 are their own lines and keep Dec in
  // both renderings; the repeats inside the formulas go through geometry, so changing one call
  // does not change the others.
  s      .Add(QStringLiteral("Label27"), geometry(t.L2, 2, 3))
      .Add(QStringLiteral("Label28"), geometry(t.L1, 2, 3))
      .Add(QStringLiteral("Label29"), geometry(t.L2, 2, 3))
      .Add(QStringLiteral("Label30"), Dec(k.R, 3, 3))
      .Add(QStringLiteral("Label33"), geometry(t.L1, 2, 3))
      .Add(QStringLiteral("Label32"), geometry(k.R, 3, 3))
      .Add(QStringLiteral("Label49"), Dec(k.Alpha, 3, 4))
      .Add(QStringLiteral("Label56"), geometry(k.Alpha, 3, 4))
      .Add(QStringLiteral("Label57"), geometry(k.R, 3, 3))
      .Add(QStringLiteral("Label58"), geometry(t.L1, 2, 3))
      .Add(QStringLiteral("Label59"), geometry(k.R, 3, 3))
      .Add(QStringLiteral("Label60"), geometry(t.L2, 2, 3))
      .Add(QStringLiteral("Label61"), geometry(n.lx, 2, 3))
      .Add(QStringLiteral("Label62"), geometry(j.DokaiW, 2, 1))
      .Add(QStringLiteral("Label63"), Dec(k.TateWt, 4, 2));
  return s;
}

report::SectionTexts EnkoKajyuuTexts(Rendering) {
  const CDataTikei& t = CurNori().DataTikei();
  const CDataKajyu& k = CurNori().DataKajyu();
  report::SectionTexts s;
  // P is the result of one line and the starting value of the next, hence the same text in Label14
  // and Label15. The α in Label17 is aligned to width 1 in both renderings, unlike the α of
  // EnkoJyuuryoTexts.
  s.Add(QStringLiteral("Label55"), PrintModule::SectionTitle("作用重量"))
      .Add(QStringLiteral("Label5"), Dec(k.TateW, 4, 2))
      .Add(QStringLiteral("Label8"), Dec(k.deltaFs, 1, 2))
      .Add(QStringLiteral("Label13"), Dec(t.thita0, 2, 2))
      .Add(QStringLiteral("Label14"), Dec(k.TateP, 4, 2))
      .Add(QStringLiteral("Label15"), Dec(k.TateP, 4, 2))
      .Add(QStringLiteral("Label17"), notation::DecK(k.Alpha, 3, 4, 1))
      .Add(QStringLiteral("Label20"), Dec(k.TatePr, 3, 2));
  return s;
}

report::SectionTexts KusabiKajyuuTexts(Rendering) {
  const CDataTikei& t = CurNori().DataTikei();
  const CDataKajyu& k = CurNori().DataKajyu();
  report::SectionTexts s;
  // The closing sentence depends on the case: for case 2 Pr is described as an evenly distributed
  // load on the frame, for the others as a concentrated load. CurNoriNo therefore has to be set
  // before the list is built.
  s.Add(QStringLiteral("Label55"), PrintModule::SectionTitle("作用重量"))
      .Add(QStringLiteral("Label27"), Dec(k.TateW, 4, 2))
      .Add(QStringLiteral("Label37"), Dec(k.deltaFs, 1, 2))
      .Add(QStringLiteral("Label39"), Dec(t.Alpha, 2, 2))
      .Add(QStringLiteral("Label41"), Dec(k.TateP, 4, 2))
      .Add(QStringLiteral("Label49"), Dec(k.TateP, 4, 2))
      .Add(QStringLiteral("Label51"), Dec(t.thita0, 2, 2))
      .Add(QStringLiteral("Label52"), Dec(t.Alpha, 2, 2))
      .Add(QStringLiteral("Label53"), notation::DecK(k.TatePr, 3, 2, 4))
      .Add(QStringLiteral("Lab1"), CurNoriNo == 2 ? "のり枠に直角に作用する分力を Pr とし、等分布荷重として作用するものとする。"
                                                  : "のり枠に直角に作用する分力を Pr とし、のり枠に集中荷重として作用するものとする。");
  return s;
}

}  // namespace member

using report::FillForm;

namespace PrintModule {

// Each printed filler ties a form name to its builder, and the list is complete before FillForm is
// entered. Names ending in WtW pass true for the surcharge, so the form name and the flag must be
// changed together.
void PrnKusabiJyuuryo() { FillForm("InsKusabiJyuuryo", member::KusabiJyuuryoTexts(member::Rendering::Printed)); }
void PrnKusabiKajyuu() { FillForm("InsKusabiKajyuu", member::KusabiKajyuuTexts(member::Rendering::Printed)); }
void PrnEnkoJyuuryo() { FillForm("InsEnkoJyuuryo", member::EnkoJyuuryoTexts(member::Rendering::Printed)); }
void PrnEnkoKajyuu() { FillForm("InsEnkoKajyuu", member::EnkoKajyuuTexts(member::Rendering::Printed)); }
void PrnKusabiJyuuryoY() { FillForm("InsKusabiJyuuryoY", member::JyuuryoYTexts(member::Rendering::Printed)); }
void PrnKusabiJyuuryoWt() { FillForm("InsKusabiJyuuryoWt", member::KusabiJyuuryoWtTexts(member::Rendering::Printed, false)); }
void PrnKusabiJyuuryoWtW() { FillForm("InsKusabiJyuuryoWtW", member::KusabiJyuuryoWtTexts(member::Rendering::Printed, true)); }
void PrnKusabiTJyuuryoWt() { FillForm("InsKusabiTJyuuryoWt", member::KusabiTJyuuryoWtTexts(member::Rendering::Printed, false)); }
void PrnKusabiTJyuuryoWtW() { FillForm("InsKusabiTJyuuryoWtW", member::KusabiTJyuuryoWtTexts(member::Rendering::Printed, true)); }
void PrnTateSouJyuuryou() { FillForm("InsTateSouJyuuryou", member::TateSouJyuuryouTexts(member::Rendering::Printed)); }

}  // namespace PrintModule

namespace PrintModule3 {

void PrnJyoubuJyuuryo() { FillForm("InsJyoubuJyuuryo", member::JyoubuJyuuryoTexts(member::Rendering::Printed)); }
void PrnJyoubuJyuuryoWt() { FillForm("InsJyoubuJyuuryoWt", member::JyoubuJyuuryoWtTexts(member::Rendering::Printed, false)); }
void PrnJyoubuJyuuryoWtW() { FillForm("InsJyoubuJyuuryoWtW", member::JyoubuJyuuryoWtTexts(member::Rendering::Printed, true)); }
void PrnJyoubuJyuuryoTWt() { FillForm("InsJyoubuJyuuryoTWt", member::JyoubuJyuuryoTWtTexts(member::Rendering::Printed, false)); }
void PrnJyoubuJyuuryoTWtW() { FillForm("InsJyoubuJyuuryoTWtW", member::JyoubuJyuuryoTWtTexts(member::Rendering::Printed, true)); }
// Uses the same builder as PrnKusabiJyuuryoY; the form name is the one difference.
void PrnJyoubuJyuuryoY() { FillForm("InsJyoubuJyuuryoY", member::JyuuryoYTexts(member::Rendering::Printed)); }
void PrnKusabiJyuuryo2() { FillForm("InsKusabiJyuuryo2", member::KusabiJyuuryo2Texts(member::Rendering::Printed)); }

}  // namespace PrintModule3

namespace {

// The total of the section that follows (replaces nothing here).
void SetTheTotal(docout::WordPrintOut& out) {
  // The placeholder numbers are those of the Word templates and do not follow the labels of the
  // builders: #L64# is Wc here, while Label64 in TateSouJyuuryouTexts is the row of symbols.
  const CDataKajyu& k = CurNori().DataKajyu();
  using notation::Dec;
  WordWriter::Set(out, "#L64#", Dec(k.TateWc, 4, 2));
  WordWriter::Set(out, "#L65#", Dec(k.TateWe, 4, 2));
  WordWriter::Set(out, "#L66#", Dec(k.TateWt, 4, 2));
  WordWriter::Set(out, "#L37#", Dec(k.TateW, 4, 2));
}

// The moving soil mass and the total follow in sections of their own:
// these replace nothing in the frame-weight templates.
void SetTheSoilMassAndTheTotal(docout::WordPrintOut& out) {
  // These five placeholders carry the same numbers, values and formats as Label58, Label63,
  // Label57, Label56 and Label55 of KusabiJyuuryoWtTexts, so a change of format there belongs here
  // too.
  const CDataTikei& t = CurNori().DataTikei();
  using notation::Dec;
  WordWriter::Set(out, "#L58#", Dec(t.L2, 2, 3));
  WordWriter::Set(out, "#L63#", Dec(t.H1, 2, 3));
  WordWriter::Set(out, "#L57#", Dec(CurNori().DataNoriwaku().lx, 2, 3));
  WordWriter::Set(out, "#L56#", Dec(CurNori().DataJyuuryo().DokaiW, 2, 1));
  WordWriter::Set(out, "#L55#", Dec(CurNori().DataKajyu().TateWt, 4, 2));
  SetTheTotal(out);
}

}  // namespace

namespace PrintWordModule {

void WrdKusabiJyuuryo(docout::WordPrintOut& WordPrnOut) {
  // The extra placeholders are set after the section has been written, and just when WriteSection
  // returns true.
  if (WordWriter::WriteSection(WordPrnOut, "InsKusabiJyuuryo", [] { return member::KusabiJyuuryoTexts(member::Rendering::Word); }))
    SetTheSoilMassAndTheTotal(WordPrnOut);
}

void WrdKusabiJyuuryoKani(docout::WordPrintOut& WordPrnOut) {
  // The trailing true opens the section through the form opener, as for the berm sections further
  // down.
  if (WordWriter::WriteSection(WordPrnOut, "InsKusabiJyuuryoKani",
                           [] { return member::KusabiJyuuryoKaniTexts(member::Rendering::Word); }, true))
    SetTheSoilMassAndTheTotal(WordPrnOut);
}

void WrdKusabiJyuuryoY(docout::WordPrintOut& WordPrnOut) {
  // Follows with the total alone; the soil-mass placeholders are not set for this section.
  if (WordWriter::WriteSection(WordPrnOut, "InsKusabiJyuuryoY", [] { return member::JyuuryoYTexts(member::Rendering::Word); }))
    SetTheTotal(WordPrnOut);
}

void WrdEnkoJyuuryo(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsEnkoJyuuryo", [] { return member::EnkoJyuuryoTexts(member::Rendering::Word); });
}

void WrdEnkoKajyuu(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsEnkoKajyuu", [] { return member::EnkoKajyuuTexts(member::Rendering::Word); });
}

void WrdKusabiJyuuryoWt(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsKusabiJyuuryoWt", [] { return member::KusabiJyuuryoWtTexts(member::Rendering::Word, false); });
}

void WrdKusabiJyuuryoWtW(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsKusabiJyuuryoWtW", [] { return member::KusabiJyuuryoWtTexts(member::Rendering::Word, true); });
}

// These two open through the form opener.
void WrdKusabiTJyuuryoWt(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsKusabiTJyuuryoWt", [] { return member::KusabiTJyuuryoWtTexts(member::Rendering::Word, false); }, true);
}

void WrdKusabiTJyuuryoWtW(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsKusabiTJyuuryoWtW", [] { return member::KusabiTJyuuryoWtTexts(member::Rendering::Word, true); }, true);
}

void WrdTateSouJyuuryo(docout::WordPrintOut& WordPrnOut) {
  // The section name ends in "Jyuuryou" while this function's name ends in "Jyuuryo"; the printed
  // filler uses the same section name, so the string must keep its spelling.
  WordWriter::WriteSection(WordPrnOut, "InsTateSouJyuuryou", [] { return member::TateSouJyuuryouTexts(member::Rendering::Word); });
}

void WrdKusabiKajyuu(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsKusabiKajyuu", [] { return member::KusabiKajyuuTexts(member::Rendering::Word); });
}

}  // namespace PrintWordModule

namespace PrintWordModule3 {

void WrdJyoubuJyuuryo(docout::WordPrintOut& WordPrnOut) {
  // Unlike WrdKusabiJyuuryo, this writer ignores WriteSection's result and sets no placeholders of
  // its own afterwards.
  WordWriter::WriteSection(WordPrnOut, "InsJyoubuJyuuryo", [] { return member::JyoubuJyuuryoTexts(member::Rendering::Word); });
}

void WrdJyoubuJyuuryoWt(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsJyoubuJyuuryoWt", [] { return member::JyoubuJyuuryoWtTexts(member::Rendering::Word, false); });
}

void WrdJyoubuJyuuryoWtW(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsJyoubuJyuuryoWtW", [] { return member::JyoubuJyuuryoWtTexts(member::Rendering::Word, true); });
}

// These two open through the form opener.
void WrdJyoubuJyuuryoTWt(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsJyoubuJyuuryoTWt", [] { return member::JyoubuJyuuryoTWtTexts(member::Rendering::Word, false); }, true);
}

void WrdJyoubuJyuuryoTWtW(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsJyoubuJyuuryoTWtW", [] { return member::JyoubuJyuuryoTWtTexts(member::Rendering::Word, true); }, true);
}

void WrdJyoubuJyuuryoY(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsJyoubuJyuuryoY", [] { return member::JyuuryoYTexts(member::Rendering::Word); });
}

void WrdKusabiJyuuryo2(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsKusabiJyuuryo2", [] { return member::KusabiJyuuryo2Texts(member::Rendering::Word); });
}

}  // namespace PrintWordModule3
