/*
 * Produces the texts of the moment-only pages from the current case's stored moments, picking the
 * larger of the two frames' values where a single slope part is shown. Printed forms are filled by
 * callbacks that RegisterMomentOnlySections installs, and Word sections through
 * WordWriter::WriteSection. A fill callback receives only the form, so the layout flag reaches it
 * through the shared g_mmaxOnlyFlag, which must be set before the form starts. The Word path
 * passes the flag as an argument and leaves the shared one alone.
 */
#include "report/member/forces_moment_only.h"

#include "core/data/data_mmtsdr.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"
#include "report/common/print_module.h"
#include "report/print/engine/ivb_printout.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/registry.h"
#include "report/word/frame/word_writer.h"

namespace member {

namespace {

using notation::Dec;

// The layout flag the next InsMmaxOnly fills itself with.
int16_t g_mmaxOnlyFlag = 0;

// The larger of two moments, the first when the second is not greater.
double Larger(double first, double second) { return second > first ? second : first; }

// n of w・ℓ²/n by the span count; blanks for no count.
std::string Bunbo(int16_t spans) {
  // The marker is caught first, so it isn't passed to GetMmtBunbo as a span count.
  if (spans == kNoValueInt16) return notation::AlignInt(kNoValueInt16, 0);
  return notation::Str(MainModule2::GetMmtBunbo(spans));
}

}  // namespace

// Flag 2 takes the second layout's spans and moments (SpanY2, SpanX2 and the _2 fields); flag 1
// takes the first layout's. Flag 0 uses the first layout's spans with the stored overall maxima.
report::SectionTexts MmaxOnlyTexts(Rendering rendering, int16_t layoutFlag) {
  const CDataMmtSdr& m = CurNori().DataMmtSdr();
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  const bool word = rendering == Rendering::Word;
  const bool upper = layoutFlag == 2;
  report::SectionTexts s;
  // The flag indexes chapters below, so this range check also keeps the access within its three
  // entries.
  if (layoutFlag >= 0 && layoutFlag <= 2) {
    static const char* const chapters[] = {"曲げモーメントの算出", "曲げモーメントの算出(下位のり面)", "曲げモーメントの算出(上位のり面)"};
    s.Add(QStringLiteral("L_Syo"), PrintModule::ChapterTitle(chapters[layoutFlag]))
        .Add(QStringLiteral("L_Setu1"), PrintModule::SectionTitle("縦枠"))
        .Add(QStringLiteral("L_Setu2"), PrintModule::SectionTitle("横枠"))
        .Add(QStringLiteral("L_Setu3"), PrintModule::SectionTitle(layoutFlag == 0 ? "最大曲げモーメントの決定" : "最大曲げモーメント"));
  }
  s.Add(QStringLiteral("L_TateSoeji"), word ? "py" : "y").Add(QStringLiteral("L_YokoSoeji"), word ? "px" : "x");
  // Each denominator is written twice: indices 0 and 1 belong to the vertical frame, 2 and 3 to
  // the horizontal one.
  const std::string tate = Bunbo(upper ? n.SpanY2 : n.SpanY), yoko = Bunbo(upper ? n.SpanX2 : n.SpanX);
  s.Add(QStringLiteral("L_Bunbo(0)"), tate).Add(QStringLiteral("L_Bunbo(1)"), tate);
  s.Add(QStringLiteral("L_Bunbo(2)"), yoko).Add(QStringLiteral("L_Bunbo(3)"), yoko);
  // The load and ly are the same for both frames and for each layout flag; only the denominators
  // and moments change with the slope part.
  const std::string w = notation::Fmt(CurNori().DataKajyu().Tate_w, "0.00"), ly = notation::Fmt(n.ly, "0.000");
  s.Add(QStringLiteral("L_W(0)"), w).Add(QStringLiteral("L_W(1)"), w);
  s.Add(QStringLiteral("L_ly(0)"), ly).Add(QStringLiteral("L_ly(1)"), ly);
  // These stored maxima stay for flag 0 and for a flag out of range. A single slope part compares
  // its own two moments before rounding: with flag 2, TateM1_2 1.20 and YokoM1_2 1.50, mmax
  // becomes 1.50.
  double tateM = m.TateMmax, yokoM = m.YokoMmax, mmax = m.Mmax;
  if (layoutFlag == 2) {
    tateM = m.TateM1_2;
    yokoM = m.YokoM1_2;
    mmax = Larger(tateM, yokoM);
  } else if (layoutFlag == 1) {
    tateM = m.TateM1;
    yokoM = m.YokoM1;
    mmax = Larger(tateM, yokoM);
  }
  s.Add(QStringLiteral("L_TateMmax"), Dec(tateM, 3, 2))
      .Add(QStringLiteral("L_YokoMmax"), Dec(yokoM, 3, 2))
      .Add(QStringLiteral("L_Mmax"), Dec(mmax, 3, 2));
  return s;
}

// The upper and lower maxima are formed as on the pages with flags 2 and 1, so they match those
// pages. L_Mmax is read from the stored Mmax, not derived from the two.
report::SectionTexts MmaxOnlyHyouTexts(Rendering) {
  const CDataMmtSdr& m = CurNori().DataMmtSdr();
  report::SectionTexts s;
  s.Add(QStringLiteral("L_Syo"), PrintModule::ChapterTitle("最大曲げモーメントの決定"))
      .Add(QStringLiteral("L_UeMmax"), Dec(Larger(m.TateM1_2, m.YokoM1_2), 3, 2))
      .Add(QStringLiteral("L_ShitaMmax"), Dec(Larger(m.TateM1, m.YokoM1), 3, 2))
      .Add(QStringLiteral("L_Mmax"), Dec(m.Mmax, 3, 2));
  return s;
}

namespace {

// Label10 shows the vertical frame's moment and Label11 the governing one of the case, both as
// stored.
report::SectionTexts CollapseMomentTexts(const char* title) {
  const CDataMmtSdr& m = CurNori().DataMmtSdr();
  report::SectionTexts s;
  s.Add(QStringLiteral("Label1"), PrintModule::ChapterTitle(title))
      .Add(QStringLiteral("Label8"), Dec(CurNori().DataKajyu().TatePr, 3, 2))
      .Add(QStringLiteral("Label9"), Dec(CurNori().DataTikei().L1, 2, 3))
      .Add(QStringLiteral("Label10"), Dec(m.TateMmax, 3, 2))
      .Add(QStringLiteral("Label11"), Dec(m.Mmax, 3, 2));
  return s;
}

}  // namespace

report::SectionTexts KusabiMmaxOnlyTexts(Rendering) {
  return CollapseMomentTexts(KouhouType == kKouhouSoilCrete ? "曲げモーメントの算出" : "曲げモーメントの算出(縦枠)");
}

report::SectionTexts EnkoMmaxOnlyTexts(Rendering) { return CollapseMomentTexts("曲げモーメントの算出"); }

void StartMmaxOnly(report::Form& form, int16_t layoutFlag, int32_t& FormHeight) {
  // Must come before ReportStart, during which the filler reads the flag; otherwise the page would
  // show the slope part of the previous start.
  g_mmaxOnlyFlag = layoutFlag;
  // A form that isn't self-filling gives a null pointer here, and then only the flag is set and
  // FormHeight stays as it was.
  if (auto* self = dynamic_cast<report::SelfFillingForm*>(&form)) self->ReportStart(FormHeight);
}

void RegisterMomentOnlySections() {
  // The lambda reads the flag each time a form is filled, not at registration, so one filler
  // serves all three layouts.
  report::RegisterSelfFill(QStringLiteral("InsMmaxOnly"),
                           [](report::Form& form) { report::Fill(form, MmaxOnlyTexts(Rendering::Printed, g_mmaxOnlyFlag)); });
  report::RegisterSelfFill(QStringLiteral("InsMmaxOnlyHyou"),
                           [](report::Form& form) { report::Fill(form, MmaxOnlyHyouTexts(Rendering::Printed)); });
  report::RegisterSelfFill(QStringLiteral("InsKusabiMmaxOnly"),
                           [](report::Form& form) { report::Fill(form, KusabiMmaxOnlyTexts(Rendering::Printed)); });
  report::RegisterSelfFill(QStringLiteral("InsEnkoMmaxOnly"),
                           [](report::Form& form) { report::Fill(form, EnkoMmaxOnlyTexts(Rendering::Printed)); });
  // The harness starts the form itself; the layout flag is set before.
  report::RegisterSection(
      "InsMmaxOnly", [](int32_t part) { g_mmaxOnlyFlag = static_cast<int16_t>(part); },
      [](docout::WordPrintOut& out, int32_t part) {
        // WrdMmaxOnly takes an int16_t by reference, which can't bind to the int32_t part or to a
        // cast result, so a named local is needed.
        int16_t s = static_cast<int16_t>(part);
        PrintWordModule::WrdMmaxOnly(out, s);
      },
      {"slope part", 0, 2});
  // No print callback is given here or for the two sections below, as their fillers need no flag
  // set beforehand.
  report::RegisterSection("InsMmaxOnlyHyou", nullptr,
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdMmaxOnlyHyou(out); });
  report::RegisterSection("InsKusabiMmaxOnly", nullptr,
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdKusabiMmaxOnly(out); });
  report::RegisterSection("InsEnkoMmaxOnly", nullptr,
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdEnkoMmaxOnly(out); });
}

}  // namespace member

namespace PrintWordModule {

void WrdMmaxOnly(docout::WordPrintOut& WordPrnOut, int16_t& s) {
  // The copy lets the builder hold the value itself, not a reference to the caller's variable; s
  // is only read.
  const int16_t part = s;
  WordWriter::WriteSection(WordPrnOut, "InsMmaxOnly", [part] { return member::MmaxOnlyTexts(member::Rendering::Word, part); }, true);
}
void WrdMmaxOnlyHyou(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsMmaxOnlyHyou", [] { return member::MmaxOnlyHyouTexts(member::Rendering::Word); }, true);
}
void WrdKusabiMmaxOnly(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsKusabiMmaxOnly", [] { return member::KusabiMmaxOnlyTexts(member::Rendering::Word); }, true);
}
void WrdEnkoMmaxOnly(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsEnkoMmaxOnly", [] { return member::EnkoMmaxOnlyTexts(member::Rendering::Word); }, true);
}

}  // namespace PrintWordModule
