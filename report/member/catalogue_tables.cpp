/*
 * Builds and places the summary tables of the catalogue frames: layout, conditions, allowable
 * values or factors, and results. kTables ties each section name to its text builder and serves
 * both registration and lookup through CatalogueTableTexts. DrawHyouSoil and DrawWordHyouSoil take
 * a snapshot of the shared state with CurCatalogueCase, let CatalogueSummaryTables choose the
 * tables and then output them in that order. The print adds up the heights the forms report, so
 * each table must be started before the next can be placed, while Word joins the tables by
 * deletions. The builders only read the current case.
 */
#include "report/member/catalogue_tables.h"

#include "core/design_case.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "report/common/number_notation.h"
#include "report/member/catalogue_checks.h"
#include "report/member/member_texts.h"
#include "report/print/engine/cprint.h"
#include "report/print/engine/form.h"
#include "report/print/engine/ivb_printout.h"
#include "report/print/frame/sequencer.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/registry.h"
#include "report/word/frame/word_writer.h"

// Both renderings write the same texts; the Word tables join with
// LastDelete where the printed stack places the tables by their heights.

namespace member {

namespace {

using notation::AlignInt;
using notation::DecK;

// A value that does not apply.
std::string Dash() { return notation::FmtK(std::string_view("―"), 6); }

// An empty name gives an empty text rather than a pair of empty brackets.
std::string Bracketed(const std::string& name) { return name.empty() ? std::string() : "(" + name + ")"; }

// The verdict is set 8 wide, against 6 for the numbers in the same tables. Any flag other than
// kTrue reads as OUT.
std::string Verdict(int16_t hantei) { return notation::FmtK(std::string_view(hantei == kTrue ? "OK" : "OUT"), 8); }

report::SectionTexts WakuTexts() {
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  report::SectionTexts s;
  // The two directions test different fields for the dash: ly is dashed when SpanY is 0, lx when
  // lx itself is 0.
  s.Add(QStringLiteral("Lab1"), AlignInt(n.SpanY, 6))
      .Add(QStringLiteral("Lab2"), n.SpanY == 0 ? Dash() : DecK(n.ly, 3, 3, 6))
      .Add(QStringLiteral("Lab5"), DecK(n.totalLy, 2, 3, 6))
      .Add(QStringLiteral("Lab6"), AlignInt(n.SpanX, 6))
      .Add(QStringLiteral("Lab7"), n.lx == 0 ? Dash() : DecK(n.lx, 2, 3, 6))
      .Add(QStringLiteral("Lab10"), DecK(n.TotalLx, 3, 3, 6));
  return s;
}

// Unlike WakuTexts this table has no dashes, so a zero spacing or span is written as a number.
report::SectionTexts Rock1Texts() {
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  const CDataHaiti& h = CurNori().DataHaiti();
  report::SectionTexts s;
  s.Add(QStringLiteral("L_ny"), AlignInt(h.ny, 6))
      .Add(QStringLiteral("L_Spany"), AlignInt(n.SpanY, 6))
      .Add(QStringLiteral("L_Spanly"), DecK(n.ly, 2, 3, 6))
      .Add(QStringLiteral("L_Ly"), DecK(n.totalLy, 2, 3, 6))
      .Add(QStringLiteral("L_nx"), AlignInt(h.nx, 6))
      .Add(QStringLiteral("L_Spanx"), AlignInt(n.SpanX, 6))
      .Add(QStringLiteral("L_Spanlx"), DecK(n.lx, 2, 3, 6))
      .Add(QStringLiteral("L_Lx"), DecK(n.TotalLx, 2, 3, 6));
  return s;
}

// Upper stage (index 0) then lower. Word writes the total lengths as the
// print does, not rounded to whole metres.
report::SectionTexts Rock2Texts() {
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  const CDataHaiti& h = CurNori().DataHaiti();
  report::SectionTexts s;
  // The fields ending in 2 go to index 0 and the plain ones to index 1. L_Spanly and L_Spanlx have
  // no index because both stages share one spacing, and they keep width 6 where the paired columns
  // use 4.
  s.Add(QStringLiteral("L_ny(0)"), AlignInt(h.ny2, 4))
      .Add(QStringLiteral("L_ny(1)"), AlignInt(h.ny, 4))
      .Add(QStringLiteral("L_Spany(0)"), AlignInt(n.SpanY2, 4))
      .Add(QStringLiteral("L_Spany(1)"), AlignInt(n.SpanY, 4))
      .Add(QStringLiteral("L_Spanly"), DecK(n.ly, 2, 3, 6))
      .Add(QStringLiteral("L_Ly(0)"), DecK(n.TotalLy2, 2, 3, 4))
      .Add(QStringLiteral("L_Ly(1)"), DecK(n.totalLy, 2, 3, 4))
      .Add(QStringLiteral("L_nx(0)"), AlignInt(h.nx2, 4))
      .Add(QStringLiteral("L_nx(1)"), AlignInt(h.nx, 4))
      .Add(QStringLiteral("L_Spanx(0)"), AlignInt(n.SpanX2, 4))
      .Add(QStringLiteral("L_Spanx(1)"), AlignInt(n.SpanX, 4))
      .Add(QStringLiteral("L_Spanlx"), DecK(n.lx, 2, 3, 6))
      .Add(QStringLiteral("L_Lx(0)"), DecK(n.TotalLx2, 2, 3, 4))
      .Add(QStringLiteral("L_Lx(1)"), DecK(n.TotalLx, 2, 3, 4));
  return s;
}

// Without infill he and γe are dashes in both renderings. Without snow
// the moving soil mass of case 0 and the free-shape cases is a dash.
report::SectionTexts JyoukenTexts(bool snow) {
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  // Governs the height, the weight and the name of the infill together, so a dash is not left
  // beside a material name.
  const bool filled = j.senTume == 1;
  report::SectionTexts s;
  // For any other frame type both the method and the catalogue name are empty, while the sizes are
  // still written.
  const char* method = KouhouType == kKouhouSoilCrete ? "ソイルクリート" : KouhouType == kKouhouEasyShelf ? "イージーシェルフ" : "";
  const std::string kikaku = KouhouType == kKouhouSoilCrete   ? n.GetSoilCreteName()
                             : KouhouType == kKouhouEasyShelf ? n.GetEasyShelfName()
                                                              : std::string();
  s.Add(QStringLiteral("L_Name"), method)
      .Add(QStringLiteral("L_Kikaku"), kikaku)
      .Add(QStringLiteral("L_b"), DecK(n.Get_by(), 4, 0, 6))
      .Add(QStringLiteral("L_h"), DecK(n.Get_hy(), 4, 0, 6))
      .Add(QStringLiteral("L_Ac"), DecK(n.Ac, 4, 4, 6))
      .Add(QStringLiteral("L_he"), filled ? DecK(j.TumeH, 4, 0, 6) : Dash());
  // The snow labels are added only for InsHyouSoilJyouken2, the one table that asks for snow.
  if (snow) s.Add(QStringLiteral("L_hs"), DecK(j.YukiH, 4, 3, 6));
  // Also blanks the soil name beside the dash. The snow table shows the soil weight in every case,
  // even for case 0.
  const bool noSoil = !snow && (CurNoriNo == 0 || MainModule2::IsCurFreeCase());
  s.Add(QStringLiteral("L_Gammat"), noSoil ? Dash() : DecK(j.DokaiW, 2, 1, 6))
      .Add(QStringLiteral("L_Gammat_Doshitu"), noSoil ? std::string() : Bracketed(j.DokaiName))
      .Add(QStringLiteral("L_Gammac"), DecK(j.WakuW, 2, 1, 6))
      .Add(QStringLiteral("L_Gammac_Doshitu"), Bracketed(j.WakuName))
      .Add(QStringLiteral("L_Gammae"), filled ? DecK(j.TumeW, 2, 1, 6) : Dash())
      .Add(QStringLiteral("L_Gammae_Doshitu"), filled ? Bracketed(j.TumeName) : std::string());
  // The weight is written whenever the table has a snow row, but its name only when senYuki is 1.
  if (snow)
    s.Add(QStringLiteral("L_Gammas"), DecK(j.YukiW, 2, 1, 6))
        .Add(QStringLiteral("L_Gammas_Doshitu"), j.senYuki == 1 ? Bracketed(j.YukiName) : std::string());
  return s;
}

// The three allowable values are constants of the tables.
report::SectionTexts AllowableTexts() {
  // EasyShelfTexts in catalogue_checks.cpp writes the same 18, 7 and 176 as literals of its own,
  // so a change must be made in both places.
  report::SectionTexts s;
  s.Add(QStringLiteral("L_Sigmack"), DecK(18.0, 1, 0, 6))
      .Add(QStringLiteral("L_Sigmaca"), DecK(7.0, 1, 0, 6))
      .Add(QStringLiteral("L_Sigmasa"), DecK(176.0, 1, 0, 6));
  return s;
}

// The values come through the case's accessors, as on the check pages, so the f and i factors
// match the ones printed there.
report::SectionTexts FactorTexts() {
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  report::SectionTexts s;
  s.Add(QStringLiteral("L_Gammamc"), DecK(n.SoilCreteGanmac(), 1, 2, 6))
      .Add(QStringLiteral("L_Gammams"), DecK(n.SoilCreteGanmas(), 1, 2, 6))
      .Add(QStringLiteral("L_Gammab"), DecK(n.SoilCreteGanmab(), 1, 2, 6))
      .Add(QStringLiteral("L_Gammaf"), DecK(n.SoilCreteGanmaf(), 1, 2, 6))
      .Add(QStringLiteral("L_Gammai"), DecK(n.SoilCreteGanmai(), 1, 2, 6));
  return s;
}

report::SectionTexts DeltaFsTexts() {
  report::SectionTexts s;
  s.Add(QStringLiteral("L_DeltaFs"), DecK(CurNori().DataKajyu().deltaFs, 1, 2, 6));
  return s;
}

// The result rows a table has: the load rows (frame-only and easy-shelf
// tables), Mr (allowable stress), Md, Mud and the ratio (limit state).
struct ResultRows {
  // kTables sets these by position. For example {true, false, true, false} means load rows plus
  // Md, Mud and the ratio, so a new flag belongs at the end.
  bool load = false, mr = false, md = false, easy = false;
};

// The greatest moment and the verdict are written for every table, and the flags add the rows
// between or before them. A form needs labels for exactly the rows its flags switch on.
report::SectionTexts ResultTexts(const ResultRows& rows) {
  const CDataKajyu& k = CurNori().DataKajyu();
  const CDataKekkaKaniFukituke& r = CurNori().DataKekka().KekkaKaniFukituke;
  report::SectionTexts s;
  if (rows.load)
    s.Add(QStringLiteral("L_W"), DecK(k.TateW, 3, 2, 6))
        .Add(QStringLiteral("L_P"), DecK(k.TateP, 3, 2, 6))
        .Add(QStringLiteral("L_Pr"), DecK(k.TatePr, 3, 2, 6));
  s.Add(QStringLiteral("L_Mmax"), DecK(CurNori().DataMmtSdr().Mmax, 3, 2, 6));
  if (rows.easy) s.Add(QStringLiteral("L_M"), DecK(r.MTate, 3, 3, 6));
  if (rows.mr) s.Add(QStringLiteral("L_Mr"), DecK(r.Mr, 3, 2, 6));
  if (rows.md)
    s.Add(QStringLiteral("L_Md"), DecK(r.Md, 3, 2, 6))
        .Add(QStringLiteral("L_Mud"), DecK(r.Mud, 3, 2, 6))
        .Add(QStringLiteral("L_Syousa"), DecK(r.MSyousa, 3, 3, 6));
  // The easy-shelf table reports the overall flag, the soil-crete tables the moment check alone.
  s.Add(QStringLiteral("L_Hantei"), Verdict(rows.easy ? r.TotalHantei : r.MHantei));
  return s;
}

// The builder is a plain function pointer without arguments, so only lambdas that capture nothing
// fit. Choices such as snow or the result rows are therefore fixed inside each entry.
struct Table {
  const char* section;
  report::SectionTexts (*texts)();
};

// An entry here is enough to register a table for both outputs and to make its texts available by
// name.
const Table kTables[] = {
    {"InsHyouSoilWaku", WakuTexts},
    {"InsHyouSoilRock1", Rock1Texts},
    {"InsHyouSoilRock2", Rock2Texts},
    {"InsHyouSoilJyouken1", [] { return JyoukenTexts(false); }},
    {"InsHyouSoilJyouken2", [] { return JyoukenTexts(true); }},
    {"InsHyouSoilJyoukenOuryoku", AllowableTexts},
    {"InsHyouSoilJyoukenGenkai", FactorTexts},
    {"InsHyouSoilJyoukenDeltaFs", DeltaFsTexts},
    {"InsHyouEasyJyoukenOuryoku", AllowableTexts},
    {"InsHyouEasyKekka", [] { return ResultTexts({true, false, false, true}); }},
    {"InsHyouSoilWakuKekka1", [] { return ResultTexts({true, false, true, false}); }},
    {"InsHyouSoilWakuKekka2", [] { return ResultTexts({true, true, false, false}); }},
    {"InsHyouSoilRockKekka1", [] { return ResultTexts({false, false, true, false}); }},
    {"InsHyouSoilRockKekka2", [] { return ResultTexts({false, true, false, false}); }},
};

// The Word writer of a table: through the form opener, nothing at state 3.
void WriteTable(docout::WordPrintOut& out, const char* section) {
  // The builder runs through CatalogueTableTexts, so Word receives the same texts as the printed
  // form of that name.
  WordWriter::WriteSection(out, section, [section] { return CatalogueTableTexts(section); }, true);
}

}  // namespace

// Gathers the globals into one value, so the choice of tables depends on this argument alone. The
// type of the current check and that of the report are passed separately, as they are two
// different settings.
CatalogueCase CurCatalogueCase() {
  CatalogueCase c;
  c.kouhouType = KouhouType;
  c.caseNo = CurNoriNo;
  c.heiyou = MainModule2::IsCurHeiyouCase();
  c.kusabi2 = MainModule2::IsCurKusabi2Case();
  c.senYuki = CurNori().DataJyuuryo().senYuki;
  c.curSyousaType = CurSyousaType;
  c.reportSyousaType = ReportSyousaType;
  return c;
}

report::SectionTexts CatalogueTableTexts(const std::string& section) {
  for (const Table& t : kTables)
    if (section == t.section) return t.texts();
  // A name outside kTables gives an empty list without an error.
  return {};
}

void RegisterCatalogueSections() {
  for (const Table& t : kTables) {
    // Points at a string literal of the static table, so the lambdas that keep it stay valid after
    // registration.
    const char* name = t.section;
    report::RegisterSelfFill(QString::fromUtf8(name),
                             [name](report::Form& form) { report::Fill(form, CatalogueTableTexts(name)); });
    report::RegisterSection(name, nullptr, [name](docout::WordPrintOut& out, int32_t) { WriteTable(out, name); });
  }
  // The chapter callbacks narrow this value to 16 bits, and both drawing functions treat any
  // nonzero value as a continuation.
  const report::Argument flag{"continueFlag", -1, 1};
  report::RegisterChapter(
      "DrawHyouSoil", "DrawWordHyouSoil",
      [](SeqArgs& a, int32_t f) { PrintModule5::DrawHyouSoil(a, static_cast<int16_t>(f)); },
      [](docout::WordPrintOut& out, int32_t f) { PrintWordModule5::DrawWordHyouSoil(out, static_cast<int16_t>(f)); }, flag);
  // The check pages are registered from here, so one call covers the summary tables and the
  // checks.
  RegisterCatalogueCheckSections();
}

}  // namespace member

namespace {

// Loads a self-filling table, fills it and returns the height it reports.
report::Form* Started(const std::string& section, int32_t& height) {
  // Reset first, so a form that does not fill itself adds nothing to the caller's running
  // position.
  height = 0;
  report::Form* form = report::Load(QString::fromStdString(section));
  if (auto* self = dynamic_cast<report::SelfFillingForm*>(form)) self->ReportStart(height);
  return form;
}

// Turns a position in unscaled units into the printed one: with a ratio of 0.5, 1200 becomes 600.
int16_t Scaled(const SeqArgs& a, double y) { return ToPrintInteger(a.WidthRatio * y); }

}  // namespace

namespace PrintModule5 {

void DrawHyouSoil(SeqArgs& a, int16_t continueFlag) {
  // Kept unscaled and as a double throughout; the ratio is applied at the moment of drawing, so
  // rounding does not build up over the stack.
  double y = a.Top;
  if (continueFlag != 0) {
    // A continuation stays on the page already begun and leaves 1200 units below Top for what
    // stands there.
    y += 1200;
  } else {
    StartsPage(a);
  }
  const member::CatalogueStack stack = member::CatalogueSummaryTables(member::CurCatalogueCase());
  for (const std::string& table : stack.tables) {
    int32_t height = 0;
    report::Form* form = Started(table, height);
    // With Top 1000, a ratio of 0.5 and a first table 3000 high, the tables start at 500 and 2000,
    // since y goes from 1000 to 4000 before scaling.
    Draw(a, form, Scaled(a, y));
    y += height;
  }
  // An empty name means that this case has no result table, so the gap below is not needed either.
  if (stack.result.empty()) return;
  y += 300;
  if (KouhouType == kKouhouSoilCrete) {
    // Passes the unscaled position because the function scales it itself; a scaled value here
    // would have the ratio applied twice. For soil-crete the name in stack.result serves just as
    // the test above, and the table is chosen again inside.
    BranchNoriModule::DrawHyouSoilKekka(a, ToPrintInteger(y));
  } else {
    int32_t height = 0;
    report::Form* form = Started(stack.result, height);
    Draw(a, form, Scaled(a, y));
  }
}

}  // namespace PrintModule5

namespace BranchNoriModule {

// Usable without the stack: it chooses the table from the combined-case flag and the report's
// design method. The top is expected in unscaled units.
void DrawHyouSoilKekka(SeqArgs& a, int16_t top) {
  int32_t height = 0;
  report::Form* form = Started(member::SoilResultTable(MainModule2::IsCurHeiyouCase(), ReportSyousaType), height);
  Draw(a, form, Scaled(a, top));
}

}  // namespace BranchNoriModule

namespace PrintWordModule5 {

void DrawWordHyouSoil(docout::WordPrintOut& out, int16_t continueFlag) {
  if (continueFlag == 0) out.NewPage();
  const member::CatalogueStack stack = member::CatalogueSummaryTables(member::CurCatalogueCase());
  // Layout, conditions, then the values and ⊿Fs tables: the deletions join
  // each to the next; none after the layout when the tables follow a title.
  for (size_t i = 0; i < stack.tables.size(); ++i) {
    member::WriteTable(out, stack.tables[i].c_str());
    // After a fresh page three tables get 1, 2 and 1 deletions; in a continuation they get 0, 2
    // and 1. The counts go by position, so a change in the order of the stack changes which tables
    // are joined.
    const int deletions = i == 0 ? (continueFlag == 0 ? 1 : 0) : i == 1 ? 2 : 1;
    for (int d = 0; d < deletions; ++d) out.LastDelete();
  }
  if (stack.result.empty()) return;
  // The same split as in the print: soil-crete chooses its result table anew, easy-shelf uses the
  // one named in the stack.
  if (KouhouType == kKouhouSoilCrete) BranchNoriWrdModule::DrawHyouSoilKekka(out);
  else member::WriteTable(out, stack.result.c_str());
}

}  // namespace PrintWordModule5

namespace BranchNoriWrdModule {

void DrawHyouSoilKekka(docout::WordPrintOut& out) {
  // Uses the same SoilResultTable arguments as the printed version, so both outputs show the same
  // result table.
  member::WriteTable(out, member::SoilResultTable(MainModule2::IsCurHeiyouCase(), ReportSyousaType).c_str());
}

}  // namespace BranchNoriWrdModule
