/*
 * Builds the lap-joint chapter for print and Word from one set of texts: the builders turn the
 * case's results into labelled texts, the Prn functions put them into forms and the Wrd functions
 * hand them to the Word writer. ReportSyousaType picks the branch: non-zero gives one section per
 * side, zero a chain of sections per side, some of them present only with stirrups or where
 * DrawsTugiteSpacing holds. Printed forms are placed by adding fixed offsets, while Word sections
 * simply follow one another. Case, method and report type are globals and must be set before a
 * chapter function runs.
 */
#include "report/member/tugite.h"

#include "core/data/data_smart_reader.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "platform/text/vb_number.h"
#include "report/common/number_notation.h"
#include "report/common/print_module.h"
#include "report/common/prn_common_tools.h"
#include "report/member/member_choices.h"
#include "report/member/no_member_design.h"
#include "report/print/engine/form.h"
#include "report/print/frame/sequencer.h"
#include "report/sections/registry.h"
#include "report/word/frame/print_word_module5.h"
#include "report/word/frame/word_writer.h"

// The Word branch of the builders differs only in "Syo" of the
// allowable-stress page without the two leading blanks.

namespace member {

namespace {

using Tools = CPrnCommonTools;
using notation::Str;

std::string Num(double value, int16_t w, int16_t n) { return Tools::FieldFormatText(value, w, n); }

bool IsWord(Rendering r) { return r == Rendering::Word; }

// Each call binds a new reader to the case that is current at that moment, so no reader is left
// pointing at a case selected earlier.
CDataSmartReader Reader() {
  CDataSmartReader r;
  r.Init(CurNori());
  return r;
}

const CDataKekkaLineSeinou& Line(int32_t side) { return Reader().KekkaLineSeinou(side); }

}  // namespace

std::string TugiteHeading(int32_t side) {
  return PrintModule::NumberText(ChapterNo) + (side == 1 ? ".2" : ".1") + " 鉄筋の重ね継手長（" +
         Tools::WakuSideTypeToString(side) + "）";
}

report::SectionTexts TugiteS00Texts() {
  report::SectionTexts s;
  // Trim drops the blanks ChapterTitle may put around the heading, so the label holds the heading
  // alone.
  s.Add(QStringLiteral("cnoLabel"), std::string(vb::Trim(PrintModule::ChapterTitle("鉄筋の重ね継手"))));
  return s;
}

// The allowable-stress page reads the side's KekkaLine, not the KekkaLineSeinou record that the
// limit-state builders use. Hippari and futyaku come from the case as a whole, so every side shows
// the same two values.
report::SectionTexts TugiteOuryokuTexts(Rendering rendering, int32_t side) {
  const CDataKekkaLine& line = Reader().KekkaLine(side);
  const CDataKyodo& kyodo = CurNori().DataKyodo();
  report::SectionTexts s;
  s.Add(QStringLiteral("SyoLabel"), (IsWord(rendering) ? "" : "  ") + TugiteHeading(side))
      .Add(QStringLiteral("phaiLabel"), Str(line.TekkinKei()))
      .Add(QStringLiteral("SigmasaLabel"), Str(kyodo.Hippari))
      .Add(QStringLiteral("TauoaLabel"), Num(kyodo.futyaku, 1, 1))
      .Add(QStringLiteral("ldLabel"), Num(line.ld, 4, 0));
  return s;
}

// For the RT frame the title speaks of the minimum cover, otherwise of the cover. The value below
// it is the side's C in both cases.
report::SectionTexts TugiteSeinou1Texts(int32_t side) {
  const CDataKekkaLineSeinou& line = Line(side);
  report::SectionTexts s;
  s.Add(QStringLiteral("SyoLabel"), TugiteHeading(side))
      .Add(QStringLiteral("TekkinNameLabel"), line.Tekkin.Namae())
      .Add(QStringLiteral("nLabel"), Str(line.Tekkin.Honsuu))
      .Add(QStringLiteral("phaiLabel"), Str(line.Tekkin.TekkinKei()))
      .Add(QStringLiteral("kaburiTitleLabel"),
           KouhouType == kKouhouRTFrame ? "引張鉄筋の最小かぶり" : "引張鉄筋のかぶり")
      .Add(QStringLiteral("cLabel"), Num(line.C, 4, 0));
  return s;
}

// This value stands in a section of its own because the section is left out where
// DrawsTugiteSpacing says no. TugiteSeinou3Texts shows the same Tugite.A again and depends on the
// same test.
report::SectionTexts TugiteSeinou1_2Texts(int32_t side) {
  report::SectionTexts s;
  s.Add(QStringLiteral("aLabel"), Num(Line(side).Tugite.A, 4, 0));
  return s;
}

report::SectionTexts TugiteSeinou1_3Texts(int32_t side) {
  const CDataSmartReader r = Reader();
  const CDataKekkaLineSeinou& line = r.KekkaLineSeinou(side);
  const CDataSeinouKeisuu& k = CurNori().DataSeinouKeisuu();
  // At 3.2 the cap stands beside the formula.
  const bool capped = line.Tugite.fbodCalc != kNoValue && line.Tugite.fbodCalc >= 3.2;
  // fbodCalc is the value before the cap. A result of 3.450 is printed as it is and followed by
  // "∴fbod＝3.2", exactly 3.2 brings the cap too, and 2.900 leaves the three cap labels blank. No
  // value is ruled out first, so its mark is never compared with 3.2. The blank labels are still
  // added, which keeps the set of labels the same in both cases.
  report::SectionTexts s;
  // fck and GammaC(1) each fill two labels, once in a wider field and once in a narrow one or as
  // the number's own text. Both labels must keep reading the same source.
  s.Add(QStringLiteral("fydLabel"), Num(line.fyd, 4, 0))
      .Add(QStringLiteral("fdashckLabel"), Num(k.fck, 4, 0))
      .Add(QStringLiteral("fdashck2Label"), Str(k.fck))
      .Add(QStringLiteral("GammaCLabel"), Num(r.GammaC(1), 4, 2))
      .Add(QStringLiteral("GammaC2Label"), Num(r.GammaC(1), 1, 2))
      .Add(QStringLiteral("fbodLabel"), Num(line.Tugite.fbodCalc, 4, 3))
      .Add(QStringLiteral("fLabel"), capped ? "∴f" : "")
      .Add(QStringLiteral("SoejiLabel"), capped ? "bod" : "")
      .Add(QStringLiteral("fbodAnsLabel"), capped ? "＝3.2" : "");
  return s;
}

// The stirrups' name, count and diameter are case input from DataStarrap. Their area and spacing
// come from the side's result, so these two can differ between the sides.
report::SectionTexts TugiteSeinou2Texts(int32_t side) {
  const CDataStarrap& st = CurNori().DataStarrap();
  const CDataKekkaTekkin& stirrups = Line(side).Starrap;
  report::SectionTexts s;
  s.Add(QStringLiteral("StirrupNameLabel"), st.GetTekkinName())
      .Add(QStringLiteral("nwLabel"), Str(st.Honsuu))
      .Add(QStringLiteral("phaiLabel"), Str(st.GetTekkinKei()))
      .Add(QStringLiteral("AtLabel"), Num(stirrups.TekkinRyo(), 4, 0))
      .Add(QStringLiteral("sLabel"), Num(stirrups.Kankaku, 4, 0));
  return s;
}

// Two different C values meet here: line.C is the cover already shown in the first section, and
// line.Tugite.C is the value that TugiteSeinou4Texts goes on with.
report::SectionTexts TugiteSeinou3Texts(int32_t side) {
  const CDataKekkaLineSeinou& line = Line(side);
  report::SectionTexts s;
  s.Add(QStringLiteral("cLabel"), Num(line.C, 0, 0))
      .Add(QStringLiteral("aLabel"), Num(line.Tugite.A, 0, 0))
      .Add(QStringLiteral("TugitecLabel"), Num(line.Tugite.C, 0, 0));
  return s;
}

report::SectionTexts TugiteSeinou4Texts(int32_t side, bool stirrups) {
  const CDataKekkaLineSeinou& line = Line(side);
  report::SectionTexts s;
  // Without stirrups the two labels are not added at all, rather than added blank. The flag must
  // therefore agree with the form the texts are meant for, InsTugiteSeinou4 or InsTugiteSeinou5.
  if (stirrups) {
    s.Add(QStringLiteral("AtLabel"), Str(line.Starrap.TekkinRyo())).Add(QStringLiteral("sLabel"), Str(line.Starrap.Kankaku));
  }
  s.Add(QStringLiteral("phaiLabel"), Str(line.Tekkin.TekkinKei()))
      .Add(QStringLiteral("cLabel"), Num(line.Tugite.C, 0, 0))
      .Add(QStringLiteral("kcLabel"), Num(line.Tugite.kc, 1, 3));
  return s;
}

// The last section gathers what the earlier ones led to: kc as in the section before, fyd as in
// the formula section, and the final ld. Its bond strength is Tugite.fbod, a separate field from
// the fbodCalc that the formula section compares with 3.2.
report::SectionTexts TugiteSeinou6Texts(int32_t side) {
  const CDataKekkaLineSeinou& line = Line(side);
  report::SectionTexts s;
  s.Add(QStringLiteral("kcLabel"), Num(line.Tugite.kc, 1, 3))
      .Add(QStringLiteral("AlphaLabel"), Num(line.Tugite.Alpha, 1, 1))
      .Add(QStringLiteral("fydLabel"), Num(line.fyd, 3, 0))
      .Add(QStringLiteral("phaiLabel"), Num(line.Tekkin.TekkinKei(), 2, 0))
      .Add(QStringLiteral("fbodLabel"), Num(line.Tugite.fbod, 1, 3))
      .Add(QStringLiteral("ldLabel"), Num(line.Tugite.ld, 4, 0));
  return s;
}

}  // namespace member

// --- printed

namespace PrintModule5 {

namespace {

using member::Rendering;

// The form is loaded first because Fill writes into it. The caller gets it back with its texts in
// place, ready for Draw.
report::Form* Filled(const std::string& section, const report::SectionTexts& texts) {
  report::Form* form = report::Load(QString::fromStdString(section));
  report::Fill(*form, texts);
  return form;
}

bool Stirrups() { return CurNori().DataStarrap().IsStarrap == kTrue; }

// The number of tension bars in the side's result, which DrawsTugiteSpacing needs for its
// decision.
int16_t Honsuu(int32_t side) {
  CDataSmartReader r;
  r.Init(CurNori());
  return r.KekkaLineSeinou(side).Tekkin.Honsuu;
}

// The offsets below a form are page twips as they stand, not scaled.
int16_t Below(int16_t y, int32_t n) { return static_cast<int16_t>(y + n); }

// The pages of a limit-state side from y.
void DrawTugiteSeinouSide(SeqArgs& a, int16_t y, int32_t side) {
  // Decided once for the side, because two sections depend on it: InsTugiteSeinou1_2 shows
  // Tugite.A and InsTugiteSeinou3 uses it. One must not appear without the other.
  const bool spacing = member::DrawsTugiteSpacing(KouhouType, side, Honsuu(side));
  report::Form* form = PrnTugiteSeinou1(side);
  Draw(a, form, y);
  // From here y moves down by the height reserved for each form drawn. Starting at 550 with all
  // sections present, the forms stand at 550, 2450, 3050, 5550, 7150 and 8250. With neither
  // spacing nor stirrups they stand at 550, 2450 and 4950, so a skipped form leaves no gap.
  y = Below(y, 1900);
  if (spacing) {
    form = PrnTugiteSeinou1_2(side);
    Draw(a, form, y);
    y = Below(y, 600);
  }
  form = PrnTugiteSeinou1_3(side);
  Draw(a, form, y);
  y = Below(y, 2500);
  // The step of 1600 belongs inside the condition, since otherwise a case without stirrups would
  // show an empty band here.
  if (Stirrups()) {
    form = PrnTugiteSeinou2(side);
    Draw(a, form, y);
    y = Below(y, 1600);
  }
  if (spacing) {
    form = PrnTugiteSeinou3(side);
    Draw(a, form, y);
    y = Below(y, 1100);
  }
  form = PrnTugiteSeinou4(side);
  Draw(a, form, y);
  form = PrnTugiteSeinou6(side);
  // The form just drawn is one of two. Its height comes from the same TugiteConfinementPage entry
  // that gave its name, so the last form is placed to suit the one really used.
  Draw(a, form, Below(y, member::TugiteConfinementPage(CurNori().DataStarrap().IsStarrap).height));
}

}  // namespace

report::Form* PrnS00Tugite() { return Filled("InsS00", member::TugiteS00Texts()); }

report::Form* PrnTugiteOuryoku(int32_t side) {
  return Filled("InsTugiteOuryoku", member::TugiteOuryokuTexts(Rendering::Printed, side));
}

report::Form* PrnTugiteSeinou1(int32_t side) { return Filled("InsTugiteSeinou1", member::TugiteSeinou1Texts(side)); }

report::Form* PrnTugiteSeinou1_2(int32_t side) {
  return Filled("InsTugiteSeinou1_2", member::TugiteSeinou1_2Texts(side));
}

report::Form* PrnTugiteSeinou1_3(int32_t side) {
  return Filled("InsTugiteSeinou1_3", member::TugiteSeinou1_3Texts(side));
}

report::Form* PrnTugiteSeinou2(int32_t side) { return Filled("InsTugiteSeinou2", member::TugiteSeinou2Texts(side)); }

report::Form* PrnTugiteSeinou3(int32_t side) { return Filled("InsTugiteSeinou3", member::TugiteSeinou3Texts(side)); }

report::Form* PrnTugiteSeinou4(int32_t side) {
  // The stirrup flag is derived from the chosen form's name instead of being asked for again, so
  // the form and its labels cannot disagree.
  const std::string form = member::TugiteConfinementPage(CurNori().DataStarrap().IsStarrap).form;
  return Filled(form, member::TugiteSeinou4Texts(side, form == "InsTugiteSeinou4"));
}

report::Form* PrnTugiteSeinou6(int32_t side) { return Filled("InsTugiteSeinou6", member::TugiteSeinou6Texts(side)); }

void DrawTugiteOuryoku(SeqArgs& a) {
  // Top is read before StartsPage runs, so the positions below keep the value given on entry
  // whatever that call does to the arguments.
  const int16_t top = a.Top;
  StartsPage(a);
  report::Form* form = PrnS00Tugite();
  Draw(a, form, top);
  // The horizontal frame keeps its place below the vertical one, also
  // where the vertical frame is not shown.
  for (const int32_t side : member::CaseSides(member::TugiteSides)) {
    form = PrnTugiteOuryoku(side);
    // With Top at 0, side 0 or 2 stands at 550 and side 1 at 6850. The fixed places replace the
    // running y of the limit-state pages, as each side has just one form here.
    Draw(a, form, Below(top, side == 1 ? 6850 : 550));
  }
}

void DrawTugiteSeinou(SeqArgs& a) {
  const int16_t top = a.Top;
  StartsPage(a);
  report::Form* form = PrnS00Tugite();
  Draw(a, form, top);
  const std::vector<int32_t> sides = member::CaseSides(member::TugiteSides);
  for (size_t i = 0; i < sides.size(); ++i) {
    // The first side shares its page with the chapter heading, which is already drawn, so a new
    // page is started only from the second side on.
    if (i > 0) StartsPage(a);
    // 550 leaves room for the heading form. Later pages carry no such heading, and their side
    // starts right at top.
    DrawTugiteSeinouSide(a, i == 0 ? Below(top, 550) : top, sides[i]);
  }
}

void DrawTugiteChapter(SeqArgs& a) {
  if (ReportSyousaType != 0) DrawTugiteOuryoku(a);
  else DrawTugiteSeinou(a);
}

}  // namespace PrintModule5

// --- Word

namespace PrintWordModule5 {

namespace {

using member::Rendering;

bool Write(docout::WordPrintOut& out, const char* section, const std::function<report::SectionTexts()>& texts) {
  return WordWriter::WriteSection(out, section, texts);
}

}  // namespace

void WrdTugiteOuryoku(docout::WordPrintOut& out, int32_t side) {
  Write(out, "InsTugiteOuryoku", [side] { return member::TugiteOuryokuTexts(Rendering::Word, side); });
}

void WrdTugiteSeinou1(docout::WordPrintOut& out, int32_t side) {
  Write(out, "InsTugiteSeinou1", [side] { return member::TugiteSeinou1Texts(side); });
}

void WrdTugiteSeinou1_2(docout::WordPrintOut& out, int32_t side) {
  Write(out, "InsTugiteSeinou1_2", [side] { return member::TugiteSeinou1_2Texts(side); });
}

void WrdTugiteSeinou1_3(docout::WordPrintOut& out, int32_t side) {
  Write(out, "InsTugiteSeinou1_3", [side] { return member::TugiteSeinou1_3Texts(side); });
}

void WrdTugiteSeinou2(docout::WordPrintOut& out, int32_t side) {
  Write(out, "InsTugiteSeinou2", [side] { return member::TugiteSeinou2Texts(side); });
}

void WrdTugiteSeinou3(docout::WordPrintOut& out, int32_t side) {
  Write(out, "InsTugiteSeinou3", [side] { return member::TugiteSeinou3Texts(side); });
}

void WrdTugiteSeinou4(docout::WordPrintOut& out, int32_t side) {
  const std::string form = member::TugiteConfinementPage(CurNori().DataStarrap().IsStarrap).form;
  // The lambda borrows form and c_str() points into it, so the writer must be done with both
  // before this function returns.
  Write(out, form.c_str(), [&form, side] { return member::TugiteSeinou4Texts(side, form == "InsTugiteSeinou4"); });
}

void WrdTugiteSeinou6(docout::WordPrintOut& out, int32_t side) {
  Write(out, "InsTugiteSeinou6", [side] { return member::TugiteSeinou6Texts(side); });
}

// No places are worked out as for the printed page. The sections follow in the order CaseSides
// gives, and a side that is not designed leaves no gap.
void DrawWordTugiteOuryoku(docout::WordPrintOut& out) {
  for (const int32_t side : member::CaseSides(member::TugiteSides))
    WrdTugiteOuryoku(out, side);
}

void DrawWordTugiteSeinou(docout::WordPrintOut& out) {
  const std::vector<int32_t> sides = member::CaseSides(member::TugiteSides);
  for (size_t i = 0; i < sides.size(); ++i) {
    const int32_t side = sides[i];
    // The chapter function has already opened the page for the first side. A break for it here
    // would leave a page with nothing but the title.
    if (i > 0) out.NewPage();
    CDataSmartReader r;
    r.Init(CurNori());
    // The same test as in DrawTugiteSeinouSide. The order of sections and their conditions below
    // mirror that function too, so a change to one must be made in both for print and Word to
    // match.
    const bool spacing = member::DrawsTugiteSpacing(KouhouType, side, r.KekkaLineSeinou(side).Tekkin.Honsuu);
    WrdTugiteSeinou1(out, side);
    if (spacing) WrdTugiteSeinou1_2(out, side);
    WrdTugiteSeinou1_3(out, side);
    if (CurNori().DataStarrap().IsStarrap == kTrue) WrdTugiteSeinou2(out, side);
    if (spacing) WrdTugiteSeinou3(out, side);
    WrdTugiteSeinou4(out, side);
    WrdTugiteSeinou6(out, side);
  }
}

void DrawWordTugiteChapter(docout::WordPrintOut& out) {
  out.NewPage();
  // Word writes no InsS00 section, so the heading is set here instead. It has to come after the
  // new page and before the first side's section.
  SetWordChapterTitle(out, "鉄筋の重ね継手");
  if (ReportSyousaType != 0) DrawWordTugiteOuryoku(out);
  else DrawWordTugiteSeinou(out);
}

}  // namespace PrintWordModule5

namespace member {

void RegisterTugiteSections() {
  using report::SectionTexts;
  // Lets a section be asked for with the side values 0 to 2.
  const report::Argument side{"side", 0, 2};
  // Registers one form for print and Word from a single builder. The handlers are kept after this
  // function returns, so they copy form and texts. The copied form is just a pointer, which holds
  // because every caller passes a string literal.
  auto both = [&](const char* form, std::function<SectionTexts(Rendering, int32_t)> texts) {
    report::RegisterSection(
        form, [form, texts](int32_t a) { FillForm(form, texts(Rendering::Printed, a)); },
        [form, texts](docout::WordPrintOut& out, int32_t a) {
          WordWriter::WriteSection(out, form, [&] { return texts(Rendering::Word, a); });
        },
        side);
  };
  // This builder takes the rendering itself and fits as it stands. The others do not depend on it
  // and are wrapped to drop the argument.
  both("InsTugiteOuryoku", TugiteOuryokuTexts);
  both("InsTugiteSeinou1", [](Rendering, int32_t a) { return TugiteSeinou1Texts(a); });
  both("InsTugiteSeinou1_2", [](Rendering, int32_t a) { return TugiteSeinou1_2Texts(a); });
  both("InsTugiteSeinou1_3", [](Rendering, int32_t a) { return TugiteSeinou1_3Texts(a); });
  both("InsTugiteSeinou2", [](Rendering, int32_t a) { return TugiteSeinou2Texts(a); });
  both("InsTugiteSeinou3", [](Rendering, int32_t a) { return TugiteSeinou3Texts(a); });
  // The two confinement forms are registered apart with a fixed flag. Each can thus be shown
  // whatever IsStarrap says in the current case, unlike in the chapter, where the case decides.
  both("InsTugiteSeinou4", [](Rendering, int32_t a) { return TugiteSeinou4Texts(a, true); });
  both("InsTugiteSeinou5", [](Rendering, int32_t a) { return TugiteSeinou4Texts(a, false); });
  both("InsTugiteSeinou6", [](Rendering, int32_t a) { return TugiteSeinou6Texts(a); });
  // The chapter handlers ignore their number, because the chapter takes its sides from the current
  // case.
  report::RegisterChapter(
      "DrawTugiteChapter", "DrawWordTugiteChapter", [](SeqArgs& a, int32_t) { PrintModule5::DrawTugiteChapter(a); },
      [](docout::WordPrintOut& out, int32_t) { PrintWordModule5::DrawWordTugiteChapter(out); });
}

}  // namespace member
