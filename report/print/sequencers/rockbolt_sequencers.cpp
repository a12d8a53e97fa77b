/*
 * Draws the rock-bolt chapters of the printed report, from the first page and check table to the
 * design load and the bolt length. The rockbolt_seq choices name the forms for the current case,
 * and the code here turns those names into positions and page breaks. The design-load chapters run
 * as a chain of steps sharing one running offset r: a step draws at r and moves it on for the
 * next, so the order of the forms decides the layout. The registration at the end offers whole
 * chapters and single steps alike, paired with Word.
 */
#include "report/print/sequencers/rockbolt_sequencers.h"

#include <map>
#include <string>
#include <vector>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/print/engine/cprint.h"
#include "report/print/engine/form.h"
#include "report/print/frame/sequencer.h"
#include "report/print/sequencers/anchor_sequencers.h"
#include "report/sections/registry.h"
#include "report/stability/design_loads_choices.h"
#include "report/stability/rockbolt_seq_choices.h"
#include "report/stability/shapes_pages.h"
#include "report/summary/frame_outline_tables.h"
#include "report/summary/summary_sequencers.h"
#include "report/word/sequencers/rockbolt_sequencers.h"

namespace {

QString Q(const std::string& name) { return QString::fromStdString(name); }

// Fills the form through its area's registry (unless drawn as designed),
// then draws it.
void FillAndDraw(SeqArgs& a, const std::string& form, int16_t y) { DrawRegistered(a, form, 0, y); }

// A step of the design-load chapter by the form it draws. The steps place
// their pages and move r on, so they stay here; they fill through the registry.
void DrawDesignLoadStep(SeqArgs& a, const std::string& form, int16_t& r) {
  using Step = void (*)(SeqArgs&, int16_t&);
  // Built once, on the first call. The keys must match the form names given by the choices
  // exactly.
  static const std::map<std::string, Step> steps = {
      {"InsSekkeiRockTitle", BranchRocboltModule::DrawSekkeiRockTitle},
      {"InsSekkeiRockTan", BranchRocboltModule::DrawSekkeiRockTan},
      {"InsSekkeiRockFai", BranchRocboltModule::DrawSekkeiRockFai},
      {"InsSekkeiRockS_DeltaPr", BranchRocboltModule::DrawSekkeiRockDeltaPr},
      {"InsSekkeiRockS", BranchRocboltModule::DrawSekkeiRockS}};
  // Any name not in the table goes to DrawRYokusi, which ignores the name and picks its page again
  // from the case data.
  if (const auto s = steps.find(form); s != steps.end()) s->second(a, r);
  else BranchRocboltModule::DrawRYokusi(a, r);
}

// A step drawn at WidthRatio x r, then r moved on.
void DrawStepAt(SeqArgs& a, const char* form, int16_t& r, int16_t advance) {
  DrawRegistered(a, form, 0, At(a, r));
  // advance is in template twips, as r is; the scaling happens in At alone. From r 800 an advance
  // of 2400 leaves 3200, whatever the ratio.
  r = static_cast<int16_t>(r + advance);
}

}  // namespace

namespace BranchRocboltModule {

void DrawNoriKeijyou(SeqArgs& a) {
  // Sets the page count instead of starting a sheet, so this has to be the first chapter drawn.
  a.engine.SetCurPage(1);
  PrintModule::PrnHeiyouHyouDai();
  Draw(a, QStringLiteral("InsHeiyouHyouDai"), AtTop(a));
  const rockbolt_seq::FrontPage front =
      rockbolt_seq::SingleStageFrontPage(CurNoriNo, CurNori().DataTikei().JyousaiOption);
  FillAndDraw(a, front.shape, At(a, 2300));
  PrintModule2::PrnAnchorBSSA();
  // The choice gives the summary's height together with the shape, so the two have to change
  // together.
  Draw(a, QStringLiteral("InsAnchorBSSA"), At(a, front.summaryAt));
}

void DrawHyouRockKento(SeqArgs& a, int16_t newPage) {
  // Only -1 opens a sheet; any other value goes on below what is there. DrawSSAKekkaOnOff differs,
  // taking any nonzero value.
  if (newPage == -1) StartsPage(a);
  RunningPos p(a, a.Top);
  int at = 0;
  for (const checks::RockBlock& b : rockbolt_seq::CurrentRockKentoBlocks(ReportKouhouType())) {
    // The offsets count from the start of the table, while p moves by steps, so the difference is
    // added: offsets 0, 3000 and 5000 move p by 0, 3000 and 2000. at keeps the offset already
    // reached.
    p += b.offset - at;
    at = b.offset;
    FillAndDraw(a, b.section, p);
  }
}

void DrawSSAKekka(SeqArgs& a) {
  StartsPage(a);
  // This table has to end above 7200, where the back-calculation page stands when it shares the
  // sheet.
  FillAndDraw(a, rockbolt_seq::ExistingSlopePage(CurNoriNo), AtTop(a));
  // The back-calculation page below the slice table, on the same page.
  BranchAncModule::DrawSSAKekkaOnOff(a, 0);
}

void DrawSSACalc(SeqArgs& a) {
  StartsPage(a);
  FillAndDraw(a, rockbolt_seq::PlannedSlopePage(CurNoriNo), AtTop(a));
}

void DrawSekkeiRockTitle(SeqArgs& a, int16_t& r) {
  // Drawn at r as it is, without the scaling of the other steps, since r starts as Top, a page
  // position. From Top 600 it leaves r at 800.
  DrawRegistered(a, "InsSekkeiRockTitle", 0, r);
  r = static_cast<int16_t>(r + 200);
}

void DrawSekkeiRockTan(SeqArgs& a, int16_t& r) {
  // After the title r is 800, so this form stands at 800 times WidthRatio and leaves r at 3200.
  DrawStepAt(a, "InsSekkeiRockTan", r, 2400);
}

void DrawSekkeiRockFai(SeqArgs& a, int16_t& r) {
  DrawStepAt(a, "InsSekkeiRockFai", r, 2400);
}

void DrawSekkeiRockDeltaPr(SeqArgs& a, int16_t& r) {
  // Needs 2600, 200 more than the two steps above: from r 3200 it leaves 5800.
  DrawStepAt(a, "InsSekkeiRockS_DeltaPr", r, 2600);
}

void DrawSekkeiRockS(SeqArgs& a, int16_t& r) {
  DrawStepAt(a, "InsSekkeiRockS", r, 2600);
}

void DrawRYokusi(SeqArgs& a, int16_t& r) {
  const CDataYokusi& y = CurNori().DataYokusi();
  const std::string page = design_loads::RockLoadPage(y.senYokusi, y.senFai, y.senAnzen);
  // An empty name draws nothing. When there is a page, r is not moved on, so this step must be the
  // last of a chain or the next form would overprint it.
  if (page.empty()) return;
  FillAndDraw(a, page, At(a, r));
}

void DrawSekkeiRock(SeqArgs& a) {
  const CDataYokusi& y = CurNori().DataYokusi();
  // No sheet is started here, unlike in DrawSekkeiRockKentou, and drawing begins at Top, so the
  // caller must have opened a fresh one.
  int16_t r = a.Top;
  for (const std::string& form : rockbolt_seq::FreeDesignLoadSections(y.senFai, y.senYokusi, y.senAnzen))
    DrawDesignLoadStep(a, form, r);
}

void DrawSekkeiRockKentou(SeqArgs& a) {
  const CDataYokusi& y = CurNori().DataYokusi();
  // senYokusi comes before senFai here, the reverse of FreeDesignLoadSections; take care when
  // copying a call from one to the other.
  const std::vector<std::string> forms =
      rockbolt_seq::CheckTypeDesignLoadSections(y.KentouType, y.senYokusi, y.senFai, y.senAnzen);
  // Without forms the chapter takes no page.
  if (forms.empty()) return;
  StartsPage(a);
  int16_t r = a.Top;
  for (const std::string& form : forms) DrawDesignLoadStep(a, form, r);
}

void DrawRockTyou(SeqArgs& a) {
  StartsPage(a);
  const std::vector<std::string> sections =
      rockbolt_seq::RockTyouSections(rockbolt_seq::CurrentRockTyouFacts(ReportKouhouType()), false);
  double n = 4500;        // the design-load path: InsRockTyou2, below the shear page when there is one
  int32_t sheetY = 0;     // the soil-crete sheets, stacked by their reported heights
  for (const std::string& s : sections) {
    // True when the name begins with InsSoilRock. These sheets fill themselves and never reach the
    // placing below.
    if (s.rfind("InsSoilRock", 0) == 0) {
      if (s == "InsSoilRock1") {
        DrawSelfFilling(a, Q(s), AtTop(a));
        continue;
      }
      // Opens the stack on a new sheet. It must come before the other stacked sheets, as sheetY is
      // still 0 until this point.
      if (s == "InsSoilRock2") {
        StartsPage(a);
        sheetY = a.Top;
      }
      // The form is drawn at the old sheetY, and its reported height then moves it on: from Top
      // 600 a height of 3000 puts the next at 3600.
      sheetY += DrawSelfFilling(a, Q(s), ToPrintInteger(sheetY));
      continue;
    }
    // The default place: a section not named below goes to the top of the current sheet.
    int16_t y = AtTop(a);
    if (s == "InsRockTyouSendan") {
      y = At(a, 4500);
      // Moves InsRockTyou2 from 4500 down to 6000, so the shear page must come earlier in the
      // list.
      n = 6000;
    } else if (s == "InsRockTyou2") {
      y = At(a, n);
    } else if (s == "InsRockNagasa") {
      // Follows n as well: 4500 + 5700 = 10200 without the shear page, 11700 with it.
      y = At(a, n + 5700);
    } else if (s == "InsRockTyou1_2") {
      y = 4900;  // page twips from the paper's top edge, not scaled
    } else if (s == "InsRockFutyaku") {
      // Unscaled page twips like the 4900 above, and so is the 10700 below; At would shift them
      // with the ratio.
      y = 5800;
    } else if (s == "InsRockHippari") {
      y = 10700;
    } else if (s == "InsRockHokyouzai" || s == "InsRockHokyougoFs") {
      // Both open a sheet of their own and keep the y of Top set above.
      StartsPage(a);
    }
    FillAndDraw(a, s, y);
  }
}

}  // namespace BranchRocboltModule

namespace sequencers {

void RegisterRockboltChapters() {
  using docout::WordPrintOut;
  // For chapters without an argument: the registry's value is dropped on both sides.
  auto plain = [](const char* printed, const char* word, void (*draw)(SeqArgs&), void (*write)(WordPrintOut&)) {
    report::RegisterChapter(printed, word, [draw](SeqArgs& a, int32_t) { draw(a); },
                             [write](WordPrintOut& out, int32_t) { write(out); });
  };
  // The three the ground-anchor scripts share go by their modules' names:
  // the two-stage modules have chapters of the same short names.
  plain("BranchRocboltModule.DrawNoriKeijyou", "BranchRocboltWrdModule.DrawNoriKeijyou",
        BranchRocboltModule::DrawNoriKeijyou, BranchRocboltWrdModule::DrawNoriKeijyou);
  plain("BranchRocboltModule.DrawSSAKekka", "BranchRocboltWrdModule.DrawSSAKekka", BranchRocboltModule::DrawSSAKekka,
        BranchRocboltWrdModule::DrawSSAKekka);
  plain("BranchRocboltModule.DrawSSACalc", "BranchRocboltWrdModule.DrawSSACalc", BranchRocboltModule::DrawSSACalc,
        BranchRocboltWrdModule::DrawSSACalc);
  // Word's table takes no flag: the class breaks before it.
  report::RegisterChapter(
      "DrawHyouRockKento", "DrawHyouRockKento",
      [](SeqArgs& a, int32_t f) { BranchRocboltModule::DrawHyouRockKento(a, static_cast<int16_t>(f)); },
      [](WordPrintOut& out, int32_t) { BranchRocboltWrdModule::DrawHyouRockKento(out); },
      report::Argument{"newPage", -1, 0});
  plain("DrawSekkeiRock", "DrawSekkeiRock", BranchRocboltModule::DrawSekkeiRock, BranchRocboltWrdModule::DrawSekkeiRock);
  // Word's DrawSekkeiRockS is the chapter; its page is DrawSekkeiRockSPage.
  plain("DrawSekkeiRockKentou", "DrawSekkeiRockS", BranchRocboltModule::DrawSekkeiRockKentou,
        BranchRocboltWrdModule::DrawSekkeiRockS);
  plain("DrawRockTyou", "DrawRockTyou", BranchRocboltModule::DrawRockTyou, BranchRocboltWrdModule::DrawRockTyou);
  // The steps alone, from r = Top.
  auto step = [](const char* printed, const char* word, void (*draw)(SeqArgs&, int16_t&),
                 void (*write)(WordPrintOut&)) {
    report::RegisterChapter(
        printed, word,
        [draw](SeqArgs& a, int32_t) {
          // A new r for each call, dropped afterwards, so a step drawn alone does not move
          // another. No sheet is started either.
          int16_t r = a.Top;
          draw(a, r);
        },
        [write](WordPrintOut& out, int32_t) { write(out); });
  };
  step("DrawSekkeiRockTitle", "DrawSekkeiRockTitle", BranchRocboltModule::DrawSekkeiRockTitle,
       BranchRocboltWrdModule::DrawSekkeiRockTitle);
  step("DrawSekkeiRockTan", "DrawSekkeiRockTan", BranchRocboltModule::DrawSekkeiRockTan,
       BranchRocboltWrdModule::DrawSekkeiRockTan);
  step("DrawSekkeiRockFai", "DrawSekkeiRockFai", BranchRocboltModule::DrawSekkeiRockFai,
       BranchRocboltWrdModule::DrawSekkeiRockFai);
  step("DrawSekkeiRockDeltaPr", "DrawSekkeiRockDeltaPr", BranchRocboltModule::DrawSekkeiRockDeltaPr,
       BranchRocboltWrdModule::DrawSekkeiRockDeltaPr);
  // Found by its Word name: the printed name is the chapter's above.
  step("DrawSekkeiRockS", "DrawSekkeiRockSPage", BranchRocboltModule::DrawSekkeiRockS,
       BranchRocboltWrdModule::DrawSekkeiRockSPage);
  step("DrawRYokusi", "DrawRSimetuke", BranchRocboltModule::DrawRYokusi, BranchRocboltWrdModule::DrawRSimetuke);
}

}  // namespace sequencers
