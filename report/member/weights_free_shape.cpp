/*
 * Builds the label texts of the load pages, covering frame, infill and snow weight, and hands them
 * to a printed form or a Word section. The weights are not worked out here: they come ready from
 * DataKajyu, with sizes and unit weights from the other records of the current case, so the case
 * must be calculated before a filler or writer runs. Helpers hold what several pages share, such
 * as the widths chosen by method and the common labels. The row of terms and values starts with
 * frame and infill, and the snow page extends it.
 */
#include "report/member/weights_free_shape.h"

#include <array>

#include "core/common/no_value.h"

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"
#include "report/common/print_module.h"
#include "report/word/frame/word_writer.h"

namespace member {

namespace {

using notation::Dec;
using notation::DecK;
using notation::DecRaw;

// The frame's widths (the RT frame's b0 for both) and heights.
struct FrameSizes {
  std::string by, bx, hy, hx;
};
FrameSizes Frame() {
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  const std::string hy = SizeText(n.Get_hy()), hx = SizeText(n.Get_hx());
  // Putting b0 into both by and bx lets the frame pages fill their width labels without asking for
  // the method again. The heights are the same fields for every method.
  if (KouhouType == kKouhouRTFrame) {
    const std::string b0 = SizeText(n.RTFrameb0());
    return {b0, b0, hy, hx};
  }
  return {SizeText(n.Get_by()), SizeText(n.Get_bx()), hy, hx};
}

// Makes the label names from the array name and an index, so "Soeji" gives Soeji(0) to Soeji(4).
// The callers spell the array differently, "Soeji" and "soeji", each to suit its own form. An
// empty subscript is still added and shows as blank.
void AddSubscripts(report::SectionTexts& s, const char* array, const std::array<const char*, 5>& subscripts) {
  for (std::size_t i = 0; i < subscripts.size(); ++i) s.Add(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i), subscripts[i]);
}

// The frame page's weights: Word's aligned to the given width, else to 4.
void AddFrameWeights(report::SectionTexts& s, Rendering rendering, int16_t wordWidth) {
  const CDataKajyu& k = CurNori().DataKajyu();
  auto weight = [&](double v) { return rendering == Rendering::Word ? DecK(v, 4, 2, wordWidth) : Dec(v, 4, 2); };
  // TateWcy and TateWcx each fill two labels, with the total TateWc last. Going through weight
  // gives both places the same text in either rendering.
  s.Add(QStringLiteral("Label18"), weight(k.TateWcy))
      .Add(QStringLiteral("Label41"), weight(k.TateWcx))
      .Add(QStringLiteral("Label46"), weight(k.TateWcy))
      .Add(QStringLiteral("Label47"), weight(k.TateWcx))
      .Add(QStringLiteral("Label48"), weight(k.TateWc));
}

// Ly, lx and the unit weight γc twice, as every frame page has them.
void AddSpans(report::SectionTexts& s) {
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  const std::string gc = Dec(CurNori().DataJyuuryo().WakuW, 2, 1);
  s.Add(QStringLiteral("Label14"), Dec(n.totalLy, 2, 3))
      .Add(QStringLiteral("Label16"), gc)
      .Add(QStringLiteral("Label36"), Dec(n.lx, 2, 3))
      .Add(QStringLiteral("Label40"), gc);
}

// The terms considered, "Wc ＋ We", and their values in one row; the
// joint a snow value would follow with.
struct SumRow {
  // Terms and values are built in step: whatever adds a term must add its value too, or the two
  // halves of the row no longer match.
  std::string terms;
  std::string values;
  // Each row sets this to a string literal, so it needs no owner and is never null.
  const char* snowJoint;
};
// Frame and infill give "Wc ＋ We", one of them alone gives "Wc" or "We", and neither gives an
// empty row. SekkeiYukiKouryoTexts relies on the empty terms to recognise the last case.
SumRow FrameAndInfill() {
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  const CDataKajyu& k = CurNori().DataKajyu();
  if (j.senWaku == 1) {
    SumRow row{"Wc", DecRaw(k.TateWc, 4, 2), " ＋ "};
    if (j.senTume == 1) {
      row.terms += " ＋ We";
      row.values += " ＋ " + DecRaw(k.TateWe, 4, 2);
    }
    return row;
  }
  // With the infill alone, the joint for a following snow value has no blank after the plus sign,
  // unlike the joint after the frame's weight.
  if (j.senTume == 1) return {"We", DecRaw(k.TateWe, 4, 2), " ＋"};
  return {"", "", ""};
}

}  // namespace

report::SectionTexts PrnWakuJyuuryoTexts(Rendering) {
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  // The note explains N, the number of horizontal frames. It is split over three labels so that
  // the x can stand as a subscript, and all three go blank together when neither frame nor infill
  // is considered.
  const bool note = j.senWaku != 0 || j.senTume != 0;
  report::SectionTexts s;
  s.Add(QStringLiteral("Label74"), PrintModule::ChapterTitle("設計荷重の算出"))
      .Add(QStringLiteral("Label1"), PrintModule::SectionTitle("枠にかかる重量"))
      .Add(QStringLiteral("Label90"), note ? "ただし、N" : "")
      .Add(QStringLiteral("Label91"), note ? "x" : "")
      .Add(QStringLiteral("Label92"), note ? "は横枠の本数とする。" : "");
  return s;
}

report::SectionTexts PrnNoriJyuuryoTexts(Rendering rendering) {
  const FrameSizes f = Frame();
  report::SectionTexts s;
  // The subscripts follow the order of the sizes filled below: by, hy, by, bx, hx. For the RT
  // frame each width becomes b0 and takes "0", while the heights carry no subscript. Moving a size
  // means moving its subscript in both lists.
  AddSubscripts(s, "Soeji",
                KouhouType == kKouhouRTFrame ? std::array<const char*, 5>{"0", "", "0", "0", ""}
                                             : std::array<const char*, 5>{"y", "y", "y", "x", "x"});
  AddSpans(s);
  s.Add(QStringLiteral("Label12"), f.by)
      .Add(QStringLiteral("Label13"), f.hy)
      .Add(QStringLiteral("Label37"), f.by)
      .Add(QStringLiteral("Label32"), f.bx)
      .Add(QStringLiteral("Label33"), f.hx)
      .Add(QStringLiteral("Label39"), Dec(CurNori().DataKajyu().WakuNx, 2, 0));
  AddFrameWeights(s, rendering, 2);
  return s;
}

report::SectionTexts PrnNoriJyuryoYTexts(Rendering rendering) {
  const FrameSizes f = Frame();
  const std::string nx = Dec(CurNori().DataKajyu().WakuNx, 2, 0);
  report::SectionTexts s;
  // Here the sizes run bx, by, hy, bx, hx, so the lists differ from those of PrnNoriJyuuryoTexts
  // and cannot be shared with it.
  AddSubscripts(s, "soeji",
                KouhouType == kKouhouRTFrame ? std::array<const char*, 5>{"0", "0", "", "0", ""}
                                             : std::array<const char*, 5>{"x", "y", "y", "x", "x"});
  AddSpans(s);
  s.Add(QStringLiteral("Label8"), f.bx)
      .Add(QStringLiteral("Label27"), nx)
      .Add(QStringLiteral("Label12"), f.by)
      .Add(QStringLiteral("Label13"), f.hy)
      .Add(QStringLiteral("Label32"), f.bx)
      .Add(QStringLiteral("Label33"), f.hx)
      .Add(QStringLiteral("Label39"), nx);
  // Word pads the weights to 4 on this page, where the other frame pages pass 2. The printed texts
  // do not depend on this number.
  AddFrameWeights(s, rendering, 4);
  return s;
}

// The simplified page shows the frame's section area Ac directly in place of width times height.
// Of the frame sizes it therefore needs only by, and it does without Frame and the subscripts.
report::SectionTexts PrnNoriJyuuryoKaniTexts(Rendering rendering) {
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  const int16_t nx = CurNori().DataKajyu().WakuNx;
  const bool word = rendering == Rendering::Word;
  report::SectionTexts s;
  AddSpans(s);
  s.Add(QStringLiteral("Label12"), Dec(n.Ac, 1, 4))
      .Add(QStringLiteral("Label37"), SizeText(n.Get_by()))
      .Add(QStringLiteral("Label32"), Dec(n.Ac, 1, 4))  // both renderings with its four decimals
      .Add(QStringLiteral("Label39"), word ? Dec(nx, 2, 0) : notation::Str(nx));
  AddFrameWeights(s, rendering, 2);
  return s;
}

report::SectionTexts PrnNakaJyuuryoTexts(Rendering rendering) {
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  const CDataKajyu& k = CurNori().DataKajyu();
  const bool rt = KouhouType == kKouhouRTFrame;
  const bool word = rendering == Rendering::Word;
  // Word pads these to 1 where the page keeps its standard widths.
  auto aligned = [word](auto v, int16_t i, int16_t d, int16_t printed) { return DecK(v, i, d, word ? int16_t{1} : printed); };
  // "0.0" replaces the default "0.00" so that the unit weight shows one decimal here whether or
  // not the infill is considered.
  const InfillTexts infill = Infill("0.0");
  // The subscripts go with the widths below: the RT frame shows b2 in both places and takes "2",
  // the other methods bx and by. Soil crete shows the widths without a subscript.
  const char* x = KouhouType == kKouhouSoilCrete ? "" : rt ? "2" : "x";
  const char* y = KouhouType == kKouhouSoilCrete ? "" : rt ? "2" : "y";
  report::SectionTexts s;
  s.Add(QStringLiteral("L_Soeji(0)"), x)
      .Add(QStringLiteral("L_Soeji(1)"), y)
      .Add(QStringLiteral("Label65"), aligned(n.totalLy, 2, 3, 2))
      .Add(QStringLiteral("Label64"), SizeText(rt ? n.RTFrameb2() : n.Get_bx()))
      .Add(QStringLiteral("Label62"), aligned(k.WakuNx, 2, 0, 2))
      .Add(QStringLiteral("Label59"), aligned(n.lx, 2, 3, 2))
      .Add(QStringLiteral("Label58"), SizeText(rt ? n.RTFrameb2() : n.Get_by()))
      .Add(QStringLiteral("Label44"), infill.height)
      .Add(QStringLiteral("Label56"), infill.unitWeight)
      .Add(QStringLiteral("Label55"), aligned(k.TateWe, 4, 2, 4));
  return s;
}

report::SectionTexts TateSouJyuuryo2Texts(Rendering) {
  const SumRow row = FrameAndInfill();
  report::SectionTexts s;
  // The row is used as it comes, without a snow term. The total beside it is the stored TateW and
  // is not added up from the values shown.
  s.Add(QStringLiteral("Lab1"), row.terms + "　＝　" + row.values).Add(QStringLiteral("Label37"), Dec(CurNori().DataKajyu().TateW, 4, 2));
  return s;
}

report::SectionTexts SekkeiYukiKouryoTexts(Rendering) {
  const CDataKajyu& k = CurNori().DataKajyu();
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  const CDataTikei& t = CurNori().DataTikei();
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  // One ratio fills three labels, once in per cent and twice as a fraction: 0.5 shows as 50 and as
  // "0.50". The per cent label tests for no value before multiplying, so that the mark stays
  // recognisable.
  const double r = k.YukiRitu1;
  SumRow row = FrameAndInfill();
  // With neither frame nor infill, Ws is the only term and replaces the whole row, so no joint is
  // needed in front of it.
  if (row.terms.empty()) {
    row = {"Ws", DecRaw(k.TateWs, 4, 2), ""};
  } else if (j.senYuki == 1 && CurNori().DataYokusi().YukiRitu[0] != 0) {
    // Snow joins the other terms only when it is considered and the case's first snow ratio is not
    // 0. Otherwise the row stays as FrameAndInfill made it.
    row.terms += " ＋ Ws";
    // The joint comes with the row, because its blanks depend on which term stands before the snow
    // value.
    row.values += row.snowJoint + DecRaw(k.TateWs, 4, 2);
  }
  report::SectionTexts s;
  s.Add(QStringLiteral("Label39"), Dec(t.koubaiHi, 1, 2))
      .Add(QStringLiteral("Label41"), Dec(r == kNoValue ? kNoValue : r * 100.0, 3, 0))
      .Add(QStringLiteral("Label43"), notation::FmtK(r, "0.00", 1))
      .Add(QStringLiteral("Label46"), notation::FmtK(r, "0.00", 1))
      .Add(QStringLiteral("Label27"), Dec(n.totalLy, 2, 3))
      .Add(QStringLiteral("Label2"), Dec(t.thita0, 2, 2))
      .Add(QStringLiteral("Label28"), Dec(n.lx, 2, 3))
      .Add(QStringLiteral("Label29"), Dec(j.YukiH, 1, 3))
      .Add(QStringLiteral("Label30"), DecK(j.YukiW, 2, 1, 1))
      .Add(QStringLiteral("Label31"), DecK(k.TateWs, 4, 2, 3))
      .Add(QStringLiteral("Lab1"), row.terms + "　　＝　" + row.values)
      .Add(QStringLiteral("Label37"), DecK(k.TateW, 4, 2, 3));
  return s;
}

}  // namespace member

namespace PrintModule {

// These fillers only put the texts into the named form. Placing and drawing it is left to the
// caller.
void PrnPrnWakuJyuuryo() { report::FillForm("InsPrnWakuJyuuryo", member::PrnWakuJyuuryoTexts(member::Rendering::Printed)); }
void PrnPrnNoriJyuuryo() { report::FillForm("InsPrnNoriJyuuryo", member::PrnNoriJyuuryoTexts(member::Rendering::Printed)); }
void PrnPrnNoriJyuryoY() { report::FillForm("InsPrnNoriJyuryoY", member::PrnNoriJyuryoYTexts(member::Rendering::Printed)); }
void PrnPrnNoriJyuuryoKani() {
  report::FillForm("InsPrnNoriJyuuryoKani", member::PrnNoriJyuuryoKaniTexts(member::Rendering::Printed));
}
void PrnPrnNakaJyuuryo() { report::FillForm("InsPrnNakaJyuuryo", member::PrnNakaJyuuryoTexts(member::Rendering::Printed)); }
void PrnTateSouJyuuryo2() { report::FillForm("InsTateSouJyuuryo2", member::TateSouJyuuryo2Texts(member::Rendering::Printed)); }
void PrnSekkeiYukiKouryo() { report::FillForm("InsSekkeiYukiKouryo", member::SekkeiYukiKouryoTexts(member::Rendering::Printed)); }

}  // namespace PrintModule

namespace PrintWordModule {

// Each writer uses the same section name and builder as its printed filler and changes only the
// rendering, so a new label in a builder reaches both.
void WrdPrnWakuJyuuryo(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsPrnWakuJyuuryo", [] { return member::PrnWakuJyuuryoTexts(member::Rendering::Word); });
}

void WrdPrnNoriJyuuryo(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsPrnNoriJyuuryo", [] { return member::PrnNoriJyuuryoTexts(member::Rendering::Word); });
}

void WrdPrnNoriJyuuryoY(docout::WordPrintOut& WordPrnOut) {
  // The section name is spelled differently from this function's name. It has to match the name
  // the printed filler uses, so it must not be adapted to the function.
  WordWriter::WriteSection(WordPrnOut, "InsPrnNoriJyuryoY", [] { return member::PrnNoriJyuryoYTexts(member::Rendering::Word); });
}

void WrdPrnNoriJyuuryoKani(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsPrnNoriJyuuryoKani", [] { return member::PrnNoriJyuuryoKaniTexts(member::Rendering::Word); },
                       true);
}

void WrdPrnNakaJyuuryo(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsPrnNakaJyuuryo", [] { return member::PrnNakaJyuuryoTexts(member::Rendering::Word); });
}

void WrdTateSouJyuuryo2(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsTateSouJyuuryo2", [] { return member::TateSouJyuuryo2Texts(member::Rendering::Word); });
}

void WrdSekkeiYukiKouryo(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsSekkeiYukiKouryo", [] { return member::SekkeiYukiKouryoTexts(member::Rendering::Word); });
}

}  // namespace PrintWordModule
