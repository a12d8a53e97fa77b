/*
 * Builds lists of label and text pairs for the vertical frame's collapse pages, the member force
 * tables and the governing maxima, and sends them to the printed form or the Word section of the
 * same name. The builders read the current case through CurNori() when they are called and
 * calculate no forces, so the results in DataMmtSdr must be in place before a page is drawn. The
 * Prn functions fill a form with finished texts, while the Wrd functions hand
 * WordWriter::WriteSection a callable that builds them. RegisterCollapseSections enters the same
 * builders in the section registry under the same names.
 */
#include "report/member/forces_collapse.h"

#include <cmath>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"
#include "report/common/print_module.h"
#include "report/member/member_choices.h"
#include "report/sections/registry.h"
#include "report/word/frame/word_writer.h"

namespace member {

namespace {

using notation::Dec;
using notation::DecRaw;

// Shared by the cantilever and arc pages, and the fallback of CenterKusabiTitle when the case's
// choice brings no title.
const char* const kMemberChapter = "曲げモーメント・せん断力の算出(縦枠)";

// Callers test DataHaiti's ny and nx against 2 but DataNoriwaku's SpanX against 1, so the two
// kinds of count can't be exchanged in these calls.
const char* SpanRow(bool centre) { return centre ? "スパン中央部" : "第一内部支点"; }

// The cells of one layout's block under the given names.
void AddBlock(report::SectionTexts& s, const char* const names[8], double tm1, double ts1, double tm2, double ts2, double ym1,
              double ys1, double ym2, double ys2) {
  // Paired with names by index: moment and shear of the first row, then of the second, for the
  // vertical frame and after it the horizontal one. In MmtSdrHyouTexts the third name, Label11, so
  // receives TateM2.
  const double values[] = {tm1, ts1, tm2, ts2, ym1, ys1, ym2, ys2};
  for (int i = 0; i < 8; ++i) s.Add(QString::fromLatin1(names[i]), TableCell(values[i]));
}

}  // namespace

// The marker for no value is compared with the raw number, before the sign is dropped, and by
// exact equality, so it has to arrive unchanged. A stored -1.25 shows as 1.25: the table gives
// sizes, not directions.
std::string TableCell(double value) {
  if (value == kNoValue) return "　―　";
  return notation::FmtK(std::fabs(value), "0.00", 3);
}

// Pr and L1 stand beside the stored TateMmax and TateSmax. The results are read, not worked out
// from the two inputs here, so all four must belong to the same calculation.
report::SectionTexts KusabiMmaxSmaxTexts(Rendering) {
  const CDataMmtSdr& m = CurNori().DataMmtSdr();
  report::SectionTexts s;
  s.Add(QStringLiteral("Label1"), PrintModule::ChapterTitle(kMemberChapter))
      .Add(QStringLiteral("Label15"), PrintModule::SectionTitle("崩壊部"))
      .Add(QStringLiteral("Label8"), Dec(CurNori().DataKajyu().TatePr, 3, 2))
      .Add(QStringLiteral("Label9"), Dec(CurNori().DataTikei().L1, 2, 3))
      .Add(QStringLiteral("Label10"), Dec(m.TateMmax, 3, 2))
      .Add(QStringLiteral("Label12"), Dec(m.TateSmax, 3, 2));
  return s;
}

// Pr is written twice, for the moment (Label8) and for the shear (Label12). On the cantilever page
// Label12 holds the shear result instead, so a label name has meaning only within its own section.
report::SectionTexts EnkoMmaxSmaxTexts(Rendering) {
  const CDataMmtSdr& m = CurNori().DataMmtSdr();
  const std::string pr = Dec(CurNori().DataKajyu().TatePr, 3, 2);
  report::SectionTexts s;
  s.Add(QStringLiteral("Label1"), PrintModule::ChapterTitle(kMemberChapter))
      .Add(QStringLiteral("Label16"), PrintModule::SectionTitle("崩壊部"))
      .Add(QStringLiteral("Label8"), pr)
      .Add(QStringLiteral("Label9"), Dec(CurNori().DataTikei().L1, 2, 3))
      .Add(QStringLiteral("Label10"), Dec(m.TateMmax, 3, 2))
      .Add(QStringLiteral("Label12"), pr)
      .Add(QStringLiteral("Label15"), Dec(m.TateSmax, 3, 2));
  return s;
}

// Pr aligned; the other values as their digits alone.
report::SectionTexts CenterKusabiMmaxTexts(Rendering, const std::string& title) {
  const CDataKajyu& k = CurNori().DataKajyu();
  const double l1 = CurNori().DataTikei().L1;
  report::SectionTexts s;
  // L1 goes to both Label22 and Label9, and Tate_w to both Label23 and Label8. A change of format
  // must be made to both labels of a pair, or one page shows the same value in two ways.
  s.Add(QStringLiteral("Label1"), PrintModule::ChapterTitle(title))
      .Add(QStringLiteral("Label16"), PrintModule::SectionTitle("崩壊部"))
      .Add(QStringLiteral("Label21"), Dec(k.TatePr, 3, 2))
      .Add(QStringLiteral("Label22"), DecRaw(l1, 2, 3))
      .Add(QStringLiteral("Label23"), DecRaw(k.Tate_w, 3, 2))
      .Add(QStringLiteral("Label8"), DecRaw(k.Tate_w, 3, 2))
      .Add(QStringLiteral("Label9"), DecRaw(l1, 2, 3))
      .Add(QStringLiteral("Label10"), DecRaw(CurNori().DataMmtSdr().TateMmax, 3, 2));
  return s;
}

// Sets no heading and takes no title. Tate_w and L1 keep the formats of the moment page, so the
// two pages show the same digits.
report::SectionTexts CenterKusabiSmaxTexts(Rendering) {
  report::SectionTexts s;
  s.Add(QStringLiteral("Label12"), DecRaw(CurNori().DataKajyu().Tate_w, 3, 2))
      .Add(QStringLiteral("Label24"), DecRaw(CurNori().DataTikei().L1, 2, 3))
      .Add(QStringLiteral("Label15"), DecRaw(CurNori().DataMmtSdr().TateSmax, 3, 2));
  return s;
}

report::SectionTexts MmtSdrHyouTexts(Rendering rendering) {
  const CDataMmtSdr& m = CurNori().DataMmtSdr();
  const CDataHaiti& h = CurNori().DataHaiti();
  report::SectionTexts s;
  s.Add(QStringLiteral("Label1"), PrintModule::ChapterTitle("最大曲げモーメント・最大せん断力の決定"));
  // In these cases both row names follow the layout counts. Otherwise the vertical frame's row is
  // fixed to the collapse part and only the horizontal one varies: SpanX 1 gives スパン中央部, SpanX 3
  // gives 第一内部支点.
  if (MainModule2::IsCurHeiyouCase()) {
    s.Add(QStringLiteral("Label3(0)"), SpanRow(h.ny == 2)).Add(QStringLiteral("Label3(2)"), SpanRow(h.nx == 2));
  } else {
    s.Add(QStringLiteral("Label3(0)"), rendering == Rendering::Word ? "崩壊部" : "　 崩壊部")
        .Add(QStringLiteral("Label3(2)"), SpanRow(CurNori().DataNoriwaku().SpanX == 1));
  }
  // The order must follow the values in AddBlock; the label numbers themselves don't run in
  // sequence.
  static const char* const names[] = {"Label4", "Label5", "Label11", "Label12", "Label6", "Label7", "Label13", "Label14"};
  AddBlock(s, names, m.TateM1, m.TateS1, m.TateM2, m.TateS2, m.YokoM1, m.YokoS1, m.YokoM2, m.YokoS2);
  return s;
}

// The fields ending in _2 fill the first block and the plain ones the second. Both row names come
// from the layout counts without the case test of MmtSdrHyouTexts.
report::SectionTexts MmtSdrHyou2Texts(Rendering) {
  const CDataMmtSdr& m = CurNori().DataMmtSdr();
  const CDataHaiti& h = CurNori().DataHaiti();
  report::SectionTexts s;
  s.Add(QStringLiteral("Label1"), PrintModule::ChapterTitle("最大曲げモーメント・最大せん断力の決定"))
      .Add(QStringLiteral("Label3(7)"), SpanRow(h.ny2 == 2))
      .Add(QStringLiteral("Label3(5)"), SpanRow(h.nx2 == 2));
  // Each name is its counterpart in lower plus 20 (Label4 and Label24, Label14 and Label34), which
  // gives a quick check when either list is edited.
  static const char* const upper[] = {"Label24", "Label25", "Label31", "Label32", "Label26", "Label27", "Label33", "Label34"};
  AddBlock(s, upper, m.TateM1_2, m.TateS1_2, m.TateM2_2, m.TateS2_2, m.YokoM1_2, m.YokoS1_2, m.YokoM2_2, m.YokoS2_2);
  s.Add(QStringLiteral("Label3(0)"), SpanRow(h.ny == 2)).Add(QStringLiteral("Label3(2)"), SpanRow(h.nx == 2));
  static const char* const lower[] = {"Label4", "Label5", "Label11", "Label12", "Label6", "Label7", "Label13", "Label14"};
  AddBlock(s, lower, m.TateM1, m.TateS1, m.TateM2, m.TateS2, m.YokoM1, m.YokoS1, m.YokoM2, m.YokoS2);
  return s;
}

// The choice hangs on CurNoriNo while the values come from CurNori(), so both must refer to the
// same case. With case 0, YokoMmax 1.25 and Mmax 2.00, Label17 shows 1.25.
report::SectionTexts MmaxSmaxTexts(Rendering) {
  const CDataMmtSdr& m = CurNori().DataMmtSdr();
  const bool frameOnlyHorizontal = CurNoriNo == 0;
  report::SectionTexts s;
  s.Add(QStringLiteral("Label17"), Dec(frameOnlyHorizontal ? m.YokoMmax : m.Mmax, 3, 2))
      .Add(QStringLiteral("Label25"), Dec(frameOnlyHorizontal ? m.YokoSmax : m.Smax, 3, 2));
  return s;
}

// Label17 and Label25 carry the vertical frame's pair here, not the overall maxima they hold in
// MmaxSmaxTexts.
report::SectionTexts MmaxSmax2Texts(Rendering) {
  const CDataMmtSdr& m = CurNori().DataMmtSdr();
  report::SectionTexts s;
  s.Add(QStringLiteral("Label17"), Dec(m.TateMmax, 3, 2))
      .Add(QStringLiteral("Label25"), Dec(m.TateSmax, 3, 2))
      .Add(QStringLiteral("Label7"), Dec(m.YokoMmax, 3, 2))
      .Add(QStringLiteral("Label5"), Dec(m.YokoSmax, 3, 2));
  return s;
}

namespace {

// The title the case's choice gives the mid-slope wedge's moment page.
std::string CenterKusabiTitle() {
  // The first argument is fixed to the mid-slope wedge, but KouhouType is read at each call, so
  // the title follows the current method.
  const std::string title = CollapsePagesOf(2, KouhouType).title;
  return title.empty() ? kMemberChapter : title;
}

}  // namespace

// Builder is a plain function pointer taking the rendering alone. The mid-slope moment page needs
// a title as well, so a lambda without captures supplies it and still converts to that pointer.
void RegisterCollapseSections() {
  using Builder = report::SectionTexts (*)(Rendering);
  struct Page {
    const char* section;
    Builder build;
  };
  static const Page pages[] = {
      {"InsKusabiMmaxSmax", KusabiMmaxSmaxTexts},
      {"InsEnkoMmaxSmax", EnkoMmaxSmaxTexts},
      {"InsCenterKusabiMmax", [](Rendering r) { return CenterKusabiMmaxTexts(r, CenterKusabiTitle()); }},
      {"InsCenterKusabiSmax", CenterKusabiSmaxTexts},
      {"InsMmtSdrHyou", MmtSdrHyouTexts},
      {"InsMmtSdrHyou2", MmtSdrHyou2Texts},
      {"InsMmaxSmax", MmaxSmaxTexts},
      {"InsMmaxSmax2", MmaxSmax2Texts},
  };
  // Each callback holds its own copy of the page entry, so it doesn't depend on the loop variable
  // after registration. The texts are built when a callback runs, not here, and the int32_t part
  // is ignored.
  for (const Page& p : pages)
    report::RegisterSection(
        p.section, [p](int32_t) { FillForm(p.section, p.build(Rendering::Printed)); },
        [p](docout::WordPrintOut& out, int32_t) { WordWriter::WriteSection(out, p.section, [p] { return p.build(Rendering::Word); }); });
}

}  // namespace member

namespace PrintModule {
void PrnKusabiMmaxSmax() { report::FillForm("InsKusabiMmaxSmax", member::KusabiMmaxSmaxTexts(member::Rendering::Printed)); }
void PrnEnkoMmaxSmax() { report::FillForm("InsEnkoMmaxSmax", member::EnkoMmaxSmaxTexts(member::Rendering::Printed)); }
void PrnMmtSdrHyou() { report::FillForm("InsMmtSdrHyou", member::MmtSdrHyouTexts(member::Rendering::Printed)); }
void PrnMmaxSmax() { report::FillForm("InsMmaxSmax", member::MmaxSmaxTexts(member::Rendering::Printed)); }
void PrnMmaxSmax2() { report::FillForm("InsMmaxSmax2", member::MmaxSmax2Texts(member::Rendering::Printed)); }
}  // namespace PrintModule

namespace PrintModule3 {
// The caller's title is used as it is; the fallback for an empty one belongs to CenterKusabiTitle,
// which this path doesn't call.
void PrnCenterKusabiMmax(const std::string& title) {
  report::FillForm("InsCenterKusabiMmax", member::CenterKusabiMmaxTexts(member::Rendering::Printed, title));
}
void PrnCenterKusabiSmax() { report::FillForm("InsCenterKusabiSmax", member::CenterKusabiSmaxTexts(member::Rendering::Printed)); }
}  // namespace PrintModule3

namespace PrintModule4 {
void PrnMmtSdrHyou2() { report::FillForm("InsMmtSdrHyou2", member::MmtSdrHyou2Texts(member::Rendering::Printed)); }
}  // namespace PrintModule4

namespace PrintWordModule {
void WrdKusabiMmaxSmax(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsKusabiMmaxSmax", [] { return member::KusabiMmaxSmaxTexts(member::Rendering::Word); });
}
void WrdEnkoMmaxSmax(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsEnkoMmaxSmax", [] { return member::EnkoMmaxSmaxTexts(member::Rendering::Word); });
}
void WrdMmtSdrHyou(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsMmtSdrHyou", [] { return member::MmtSdrHyouTexts(member::Rendering::Word); });
}
void WrdMmaxSmax(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsMmaxSmax", [] { return member::MmaxSmaxTexts(member::Rendering::Word); });
}
void WrdMmaxSmax2(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsMmaxSmax2", [] { return member::MmaxSmax2Texts(member::Rendering::Word); });
}
}  // namespace PrintWordModule

namespace PrintWordModule3 {
void WrdCenterKusabiMmax(docout::WordPrintOut& WordPrnOut, const std::string& title) {
  // The title is captured by reference, so the builder may run only while this call lasts; keeping
  // it for later would need a copy.
  WordWriter::WriteSection(WordPrnOut, "InsCenterKusabiMmax",
                       [&title] { return member::CenterKusabiMmaxTexts(member::Rendering::Word, title); });
}
void WrdCenterKusabiSmax(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsCenterKusabiSmax", [] { return member::CenterKusabiSmaxTexts(member::Rendering::Word); });
}
}  // namespace PrintWordModule3

namespace PrintWordModule4 {
void WrdMmtSdrHyou2(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsMmtSdrHyou2", [] { return member::MmtSdrHyou2Texts(member::Rendering::Word); });
}
}  // namespace PrintWordModule4
