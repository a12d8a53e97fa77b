/*
 * Produces the check pages of the soil-crete and easy-shelf catalogue frames, from their texts to
 * their place on the paper. CatalogueCheckTexts maps a section name to its builder, and both the
 * registered print fill and WritePage go through it. The builders read the current case and the
 * catalogue tables; the verdicts are stored flags and are not recalculated here. For soil-crete,
 * the print and Word chapter functions take their page list from the same SoilCheckPages call and
 * then lay the pages out in that order. RegisterCatalogueCheckSections makes pages and chapters
 * known to the report by name.
 */
#include "report/member/catalogue_checks.h"

#include "core/catalogue/easy_shelf_catalogue.h"
#include "core/catalogue/soil_crete_catalogue.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "report/common/number_notation.h"
#include "report/common/print_module.h"
#include "report/member/genkai.h"
#include "report/member/member_choices.h"
#include "report/print/engine/cprint.h"
#include "report/print/engine/form.h"
#include "report/print/engine/ivb_printout.h"
#include "report/print/frame/sequencer.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/registry.h"
#include "report/word/frame/print_word_module5.h"
#include "report/word/frame/word_writer.h"

// The Word branch of the builders differs only in:
// - the soil-crete resisting-moment comment beginning with one blank (print two);
// - WrdSoilGenki2 writing Md and Mud once, [0.2 raw], for both places;
// - WrdSoilGenki1's area [1.4 /3] (the same text as the print's [3.4 /3]);
// - the easy-shelf b and h [3.0 /3] (print the plain numbers), its check
//   judged by MTateHantei.

namespace member {

namespace {

using notation::DecK;
using notation::DecRaw;
using notation::Str;

bool IsWord(Rendering r) { return r == Rendering::Word; }

// Any flag other than kTrue reads as OUT; there is no third text for a check that was not made.
const char* Verdict(int16_t hantei) { return hantei == kTrue ? "OK" : "OUT"; }

// The soil-crete catalogue rows a page lists: 7 and 8 for the combined
// cases, 1 to 6 else.
std::vector<int> SoilRows(bool heiyou) {
  // The callers number their labels by the position in this list, not by the catalogue row. In a
  // combined case row 7 goes to index 0 and row 8 to index 1.
  if (heiyou) return {7, 8};
  return {1, 2, 3, 4, 5, 6};
}

// The frame size the page shows: the chosen catalogue row's, read here rather
// than refreshed into the case; the stored one when no row matches.
struct SoilSize {
  double b, h, Ac;
};

SoilSize ShownSoilSize() {
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  // All three sizes come from one source, either the row or the case, so the area shown fits the
  // width and height beside it.
  if (const SoilCreteWakuKikaku* row = IniFile::FindSoilCreteWaku(n.KaniFrameIDKikakuNo)) return {row->b, row->h, row->Ac};
  return {n.by, n.hy, n.Ac};
}

// Index 1 stands for negative bending and every other index for positive. It chooses the wording
// on the two check pages and does not change which moment is shown.
bool NegativeBending() { return MainModule2::GetMageHoukouIndex() == 1; }

// The section block shared by the allowable-stress page and the first limit-state page. The genki
// flag matters only in Word, where it narrows the area from 3 integer places to 1. The name is
// taken from the case, while the sizes come from ShownSoilSize.
void AddSoilSection(report::SectionTexts& s, Rendering rendering, bool genki) {
  const SoilSize size = ShownSoilSize();
  s.Add(QStringLiteral("L_KikakuName"), CurNori().DataNoriwaku().GetSoilCreteName())
      .Add(QStringLiteral("L_b"), Str(size.b))
      .Add(QStringLiteral("L_h"), Str(size.h))
      .Add(QStringLiteral("L_Ac"), DecK(size.Ac, genki && IsWord(rendering) ? 1 : 3, 4, 3));
}

// The allowable-stress page: the catalogue moments first, then the case's own moment and its
// check. A passed check shows ＞ here but ≦ in SoilGenkai2Texts, so a shared helper for the sign
// would reverse one of the pages.
report::SectionTexts SoilOuryokuTexts(Rendering rendering, bool heiyou) {
  const CDataKekkaKaniFukituke& k = CurNori().DataKekka().KekkaKaniFukituke;
  report::SectionTexts s;
  s.Add(QStringLiteral("LblSyoTitle"), PrintModule::ChapterTitle("応力の検討"));
  AddSoilSection(s, rendering, false);
  const std::vector<int> rows = SoilRows(heiyou);
  for (size_t i = 0; i < rows.size(); ++i)
    s.Add(QStringLiteral("L_Mr(%1)").arg(i), DecK(SoilCreteTairyoku[rows[i]].Mr, 0, 2, 0));
  const std::string blanks = IsWord(rendering) ? " " : "  ";
  s.Add(QStringLiteral("L_MudComment"), blanks + CurNori().DataNoriwaku().GetSoilCreteName() +
                                            (NegativeBending() ? "の負曲げ時の抵抗モーメントは次の値となる。"
                                                               : "の正曲げ時の抵抗モーメントは次の値となる。"));
  const std::string mr = DecRaw(k.Mr, 0, 2);
  // The case's moment takes the two label indices after the listed rows. Six rows use L_Mr(0) to
  // L_Mr(5), leaving 6 and 7; a combined case lists two rows, leaving 2 and 3. A change in
  // SoilRows therefore also moves these labels.
  s.Add(QStringLiteral("L_Mr(%1)").arg(rows.size()), mr)
      .Add(QStringLiteral("L_Mr(%1)").arg(rows.size() + 1), mr)
      .Add(QStringLiteral("L_Mmax"), DecRaw(CurNori().DataMmtSdr().Mmax, 3, 2))
      .Add(QStringLiteral("L_Fugou"), k.MHantei == kTrue ? "＞" : "≦")
      .Add(QStringLiteral("L_Hantei"), Verdict(k.MHantei));
  return s;
}

// Shows only the load factor and the structure factor fields that SoilGenkai2Texts uses again for
// its check; the whole set of factors per row is left to SoilKikakuTexts.
report::SectionTexts SoilGenkai1Texts(Rendering rendering) {
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  report::SectionTexts s;
  s.Add(QStringLiteral("LblSetuTitle"), PrintModule::SectionTitle("限界状態の照査"));
  AddSoilSection(s, rendering, true);
  s.Add(QStringLiteral("L_selectGammaf"), DecK(n.SoilCreteGanmaf(), 3, 2, 3))
      .Add(QStringLiteral("L_selectGammai"), DecK(n.SoilCreteGanmai(), 3, 2, 3));
  return s;
}

// Takes no rendering because the table is the same in print and Word. The flag alone decides
// between six lines and two, and the form must have labels for as many indices.
report::SectionTexts SoilKikakuTexts(bool heiyou) {
  report::SectionTexts s;
  const std::vector<int> rows = SoilRows(heiyou);
  for (size_t i = 0; i < rows.size(); ++i) {
    const SoilCreteTairyokuKikaku& r = SoilCreteTairyoku[rows[i]];
    s.Add(QStringLiteral("L_GammaC(%1)").arg(i), DecK(r.GanmaC, 0, 2, 0))
        .Add(QStringLiteral("L_GammaS(%1)").arg(i), DecK(r.GanmaS, 0, 2, 0))
        .Add(QStringLiteral("L_GammaB(%1)").arg(i), DecK(r.Ganmab, 0, 2, 0))
        .Add(QStringLiteral("L_Gammaf(%1)").arg(i), DecK(r.Ganmaf, 0, 2, 0))
        .Add(QStringLiteral("L_GammaI(%1)").arg(i), DecK(r.Ganmai, 0, 2, 0))
        .Add(QStringLiteral("L_Mud(%1)").arg(i), DecK(r.Mud, 0, 2, 0));
  }
  return s;
}

report::SectionTexts SoilGenkai2Texts(Rendering rendering) {
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  const CDataKekkaKaniFukituke& k = CurNori().DataKekka().KekkaKaniFukituke;
  const bool word = IsWord(rendering);
  report::SectionTexts s;
  // Every figure here is a stored result. Sign and verdict both follow MHantei rather than the
  // ratio shown in L_Syousa, so they agree with each other whatever the rounding of that ratio.
  s.Add(QStringLiteral("L_Mmax"), DecRaw(CurNori().DataMmtSdr().Mmax, 3, 2))
      .Add(QStringLiteral("L_Gamma_f"), DecRaw(n.SoilCreteGanmaf(), 1, 2))
      .Add(QStringLiteral("L_Md(0)"), DecRaw(k.Md, word ? 0 : 3, 2))
      .Add(QStringLiteral("L_Md(1)"), DecRaw(k.Md, 0, 2))
      .Add(QStringLiteral("L_Mud(0)"), DecRaw(k.Mud, word ? 0 : 3, 2))
      .Add(QStringLiteral("L_Mud(1)"), DecRaw(k.Mud, 0, 2))
      .Add(QStringLiteral("L_MudComment"), " " + n.GetSoilCreteName() +
                                               (NegativeBending() ? "の負曲げ時の設計曲げ耐力は次の値となる。"
                                                                  : "の正曲げ時の設計曲げ耐力は次の値となる。"))
      .Add(QStringLiteral("L_Gamma_i"), DecRaw(n.SoilCreteGanmai(), 1, 2))
      .Add(QStringLiteral("L_Syousa"), DecRaw(k.MSyousa, 3, 3))
      .Add(QStringLiteral("L_Hantei"), Verdict(k.MHantei))
      .Add(QStringLiteral("L_Fugou"), k.MHantei == kTrue ? "≦" : "＞");
  return s;
}

// The catalogue row of the easy-shelf table; an empty one outside it.
const EasyShelfKikakuRow& EasyRow(int row) {
  // Static, because the function returns a reference that must outlive the call.
  static const EasyShelfKikakuRow none;
  // Valid rows run from 1 to kEasyShelfCount, so index 0 also yields the empty row.
  return row >= 1 && row <= kEasyShelfCount ? EasyShelfKikaku[row] : none;
}

std::string EasySize(const EasyShelfKikakuRow& r) { return Str(r.b) + "×" + Str(r.h); }
// The compact form for the table, without blanks and without the unit that L_TekkinName carries
// for the chosen row.
std::string EasyBar(const EasyShelfKikakuRow& r) { return r.SyuTekkin + "－" + Str(r.SyuTekkinHonsuu); }

report::SectionTexts EasyShelfTexts(Rendering rendering) {
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  const CDataKekkaKaniFukituke& k = CurNori().DataKekka().KekkaKaniFukituke;
  const bool word = IsWord(rendering);
  // Null when the list index matches no row. Each use below tests it, and the bar, the span and
  // the allowable moment are then left without a value.
  const EasyShelfKikakuRow* chosen = IniFile::EasyShelfRow(n.KaniFrameKikakuListIndex);
  report::SectionTexts s;
  s.Add(QStringLiteral("LblSyou"), PrintModule::ChapterTitle("応力の検討"))
      .Add(QStringLiteral("L_KikakuName"), n.GetEasyShelfName())
      .Add(QStringLiteral("L_TekkinName"),
           chosen ? chosen->SyuTekkin + " － " + Str(chosen->SyuTekkinHonsuu) + "(本)" : std::string())
      .Add(QStringLiteral("L_SpanL"), chosen ? DecK(chosen->Span, 3, 3, 3) : notation::FmtK(std::string_view(), 3))
      .Add(QStringLiteral("L_b"), word ? DecK(n.by, 3, 0, 3) : Str(n.by))
      .Add(QStringLiteral("L_h"), word ? DecK(n.hy, 3, 0, 3) : Str(n.hy))
      .Add(QStringLiteral("L_Ac(0)"), DecK(n.Ac, 3, 4, 3))
      .Add(QStringLiteral("L_Sigmack"), DecK(18.0, 3, 0, 3))
      .Add(QStringLiteral("L_Sigmaca"), DecK(7.0, 3, 0, 3))
      .Add(QStringLiteral("L_Sigmasa"), DecK(176.0, 3, 0, 3));
  // The table's rows as the catalogue orders them: the spans of A, C, D,
  // B, S1300, S1500; the sizes and areas of A, B, S1300; the bars of A, B
  // and both S1300 variants; the moments of A, B, S1300 D10 and D13.
  const int spans[] = {1, 3, 4, 2, 5, 7};
  for (int i = 0; i < 6; ++i) s.Add(QStringLiteral("L_S(%1)").arg(i), DecRaw(EasyRow(spans[i]).Span, 1, 3));
  const int sizes[] = {1, 2, 5};
  // The area labels are shifted by one because L_Ac(0) already holds the area of the case itself.
  // Row 5, at position 2, therefore goes to L_Size(2) and L_Ac(3).
  for (int i = 0; i < 3; ++i)
    s.Add(QStringLiteral("L_Size(%1)").arg(i), EasySize(EasyRow(sizes[i])))
        .Add(QStringLiteral("L_Ac(%1)").arg(i + 1), DecRaw(EasyRow(sizes[i]).Ac, 1, 4));
  const int bars[] = {1, 2, 5, 6};
  const int moments[] = {1, 2, 5, 6};
  // Each row fills two moment labels, the positive one at the even index and the negative one
  // after it. For i = 2, row 5 gives L_M(4) and L_M(5).
  for (int i = 0; i < 4; ++i) {
    s.Add(QStringLiteral("L_Tekkin(%1)").arg(i), EasyBar(EasyRow(bars[i])));
    s.Add(QStringLiteral("L_M(%1)").arg(2 * i), DecRaw(EasyRow(moments[i]).MomentSei, 1, 3))
        .Add(QStringLiteral("L_M(%1)").arg(2 * i + 1), DecRaw(EasyRow(moments[i]).MomentFu, 1, 3));
  }
  // The check in the case's bending direction; none outside cases 1 and 3.
  const int16_t column = EasyShelfBendingColumn(CurNoriNo);
  const char* direction = column == 1 ? "表裏方向（正）" : column == -1 ? "表裏方向（負）" : "";
  std::string moment;
  // Stays empty without a chosen row or a bending direction. The sentence in L_TateMComment is
  // still written then, with a gap where the number would stand.
  if (chosen && column != 0) moment = DecRaw(column == 1 ? chosen->MomentSei : chosen->MomentFu, 1, 3);
  // One flag feeds both the sign and the verdict, so these cannot contradict each other within a
  // rendering.
  const int16_t hantei = word ? k.MTateHantei : k.TotalHantei;
  s.Add(QStringLiteral("L_TateMComment"),
        n.GetEasyShelfName() + "の" + direction + "許容曲げモーメントは、M ＝ " + moment + "  (kN・m)より、")
      .Add(QStringLiteral("L_Mmax"), DecRaw(CurNori().DataMmtSdr().TateMmax, 3, 2))
      .Add(QStringLiteral("L_MaxM"), moment)
      .Add(QStringLiteral("L_Fugou"), hantei == kTrue ? "≦" : "＞")
      .Add(QStringLiteral("L_MHantei"), Verdict(hantei));
  return s;
}

// The section name is used twice, to find the template and to choose the builder, so both must
// know it under the same spelling.
void WritePage(docout::WordPrintOut& out, const char* section) {
  WordWriter::WriteSection(out, section, [section] { return CatalogueCheckTexts(section, Rendering::Word); }, true);
}

// Each name here needs its branch in CatalogueCheckTexts; a name without one would be registered
// but receive no texts.
const char* const kPages[] = {"Rpt_SoilOuryoku1",       "Rpt_SoilOuryoku2", "Rpt_SoilGenkai1", "Rpt_SoilGenkai_Kikaku1",
                              "Rpt_SoilGenkai_Kikaku2", "Rpt_SoilGenkai2",  "Rpt_EasyShelfOuryoku1"};

}  // namespace

report::SectionTexts CatalogueCheckTexts(const std::string& section, Rendering rendering) {
  if (section == "Rpt_SoilOuryoku1") return SoilOuryokuTexts(rendering, false);
  if (section == "Rpt_SoilOuryoku2") return SoilOuryokuTexts(rendering, true);
  if (section == "Rpt_SoilGenkai1") return SoilGenkai1Texts(rendering);
  if (section == "Rpt_SoilGenkai_Kikaku1") return SoilKikakuTexts(false);
  if (section == "Rpt_SoilGenkai_Kikaku2") return SoilKikakuTexts(true);
  if (section == "Rpt_SoilGenkai2") return SoilGenkai2Texts(rendering);
  if (section == "Rpt_EasyShelfOuryoku1") return EasyShelfTexts(rendering);
  // An unknown name is not an error: the caller gets an empty list and fills nothing.
  return {};
}

void RegisterCatalogueCheckSections() {
  for (const char* name : kPages) {
    // The lambdas keep the bare pointer after this function has returned. That works because the
    // names are string literals, which live as long as the program.
    report::RegisterSelfFill(QString::fromUtf8(name), [name](report::Form& form) {
      report::Fill(form, CatalogueCheckTexts(name, Rendering::Printed));
    });
    report::RegisterSection(name, nullptr, [name](docout::WordPrintOut& out, int32_t) { WritePage(out, name); });
  }
  // The integer argument of the chapter callbacks is ignored, as these chapters have no options.
  report::RegisterChapter(
      "DrawRptSoil", "DrawWordRptSoil", [](SeqArgs& a, int32_t) { PrintModule5::DrawRptSoil(a); },
      [](docout::WordPrintOut& out, int32_t) { PrintWordModule5::DrawWordRptSoil(out); });
  report::RegisterChapter(
      "DrawRptEasyShelf", "DrawWordRptEasyShelf", [](SeqArgs& a, int32_t) { PrintModule5::DrawRptEasyShelf(a); },
      [](docout::WordPrintOut& out, int32_t) { PrintWordModule5::DrawWordRptEasyShelf(out); });
}

}  // namespace member

namespace {

// Loads a self-filling page and fills it; height: the one it reports.
report::Form* Started(const std::string& section, int32_t* height = nullptr) {
  report::Form* form = report::Load(QString::fromStdString(section));
  int32_t h = 0;
  // A form of another kind is returned as loaded, with height 0, because ReportStart is what fills
  // the page.
  if (auto* self = dynamic_cast<report::SelfFillingForm*>(form)) self->ReportStart(h);
  if (height) *height = h;
  return form;
}

}  // namespace

namespace PrintModule5 {

void DrawRptSoil(SeqArgs& a) {
  StartsPage(a);
  const std::vector<std::string> pages = member::SoilCheckPages(MainModule2::IsCurHeiyouCase(), CurSyousaType);
  // One name means the allowable-stress page. Otherwise the code below reads entries 0, 1 and 2,
  // so the list must then hold at least three names in the order of drawing.
  if (pages.size() == 1) {
    report::Form* form = Started(pages[0]);
    Draw(a, form, AtTop(a));
    return;
  }
  report::Form* form = PrnS00();
  Draw(a, form, AtTop(a));
  const int16_t y = AtTopPlus(a, 500);
  int32_t height = 0;
  // The page must be started before the next one is placed, as its height is known only from
  // ReportStart.
  form = Started(pages[0], &height);
  Draw(a, form, y);
  // The first form's height (6000) is added unscaled.
  form = Started(pages[1]);
  // With y at 700 and a reported height of 6000 the second page starts at 6700.
  Draw(a, form, ToPrintInteger(static_cast<double>(y) + height));
  StartsPage(a);
  form = Started(pages[2]);
  Draw(a, form, AtTop(a));
}

void DrawRptEasyShelf(SeqArgs& a) {
  StartsPage(a);
  report::Form* form = Started("Rpt_EasyShelfOuryoku1");
  Draw(a, form, AtTop(a));
}

}  // namespace PrintModule5

namespace PrintWordModule5 {

void WrdEasyShelfOuryoku1(docout::WordPrintOut& out) { member::WritePage(out, "Rpt_EasyShelfOuryoku1"); }

// Follows the same page list as the print, but the text flow replaces the positions: the first two
// pages are written one after the other and only the third needs a page break.
void DrawWordRptSoil(docout::WordPrintOut& out) {
  const std::vector<std::string> pages = member::SoilCheckPages(MainModule2::IsCurHeiyouCase(), CurSyousaType);
  if (pages.size() == 1) {
    member::WritePage(out, pages[0].c_str());
    return;
  }
  // Written only for limit state, as the allowable-stress page brings its own chapter title in
  // LblSyoTitle.
  SetWordChapterTitle(out, "限界状態設計");
  member::WritePage(out, pages[0].c_str());
  member::WritePage(out, pages[1].c_str());
  out.NewPage();
  member::WritePage(out, pages[2].c_str());
}

void DrawWordRptEasyShelf(docout::WordPrintOut& out) { WrdEasyShelfOuryoku1(out); }

}  // namespace PrintWordModule5
