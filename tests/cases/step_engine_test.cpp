/*
 * Tests how ShowForm and CheckFormData lead a case through its pages, and whether the page tables
 * behind them agree with the page calls and the methods on offer. Most tests make a case current
 * with Use, open a step with OpenStep, which also empties the log, then make one move and compare
 * the log. Page calls and stages are written to the same log, so their order relative to each
 * other is tested too. Tests that loop over cases unload the pages at the end of each round,
 * because an open page would change what the next move does. The table tests need no moves and go
 * through the case tables row by row.
 */
#include "cases/step_engine.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <map>
#include <string>
#include <vector>

#include "cases/case_factory.h"
#include "cases/page_calls.h"
#include "cases/stage_runner.h"
#include "cases/step_table.h"
#include "core/noribase_list.h"
#include "core/shared_state.h"
#include "core/working_set.h"
#include "shell/document_file.h"
#include "shell/pages.h"
#include "shell/shell_helpers.h"
#include "tests/cases/step_fixture.h"

namespace {

using steptest::Log;

// Stages by the letters of the frame-only tables, with the design method
// the member design is given.
std::string Letter(Stage stage, int16_t syousaType) {
  // The letter follows the position in the Stage enum: value 0 gives A, value 3 gives D. Inserting
  // a stage earlier in the enum shifts the letters after it and with them the expected logs.
  std::string s(1, static_cast<char>('A' + static_cast<int>(stage)));
  // The two result stages also show the design method they were given, so D1 and D0 tell apart a
  // result step run with the right method from one run with the wrong one.
  if (stage == Stage::Cal_Kekka || stage == Stage::Cal_KekkaRTFrame) s += std::to_string(syousaType);
  return s;
}

class Steps : public steptest::StepFixture {
 protected:
  steptest::RecordingStages stages_{log_, &Letter};
};

// CurStepNo is set to 5 beforehand so that the final 0 can only come from ShowForm.
TEST_F(Steps, OpeningTheCaseFillsShowsAndFocusesTheSitePage) {
  CNoriBase& nori = Use(3, 0);
  CurStepNo = 5;
  nori.ShowForm(-1, 0, 0, 0, -1);
  EXPECT_EQ(log_, (Log{"Load frmGenba", "frmGenba.SetData(Genba)", "Show frmGenba", "Focus frmGenba.imTikumei"}));
  EXPECT_EQ(CurStepNo, 0);
}

// The page stays open, so there is no Unload, Load or Show. The edits are read before the stages
// run, and the page is filled again afterwards so that it shows the new results.
TEST_F(Steps, AStepToItselfCommitsRerunsItsStagesAndRefills) {
  CNoriBase& nori = Use(3, 0);
  OpenStep(nori, 4);
  nori.ShowForm(4, 4, 0, 0, -1);
  EXPECT_EQ(log_, (Log{"frmSyousa.GetData(Kajyu, Syousa, MmtSdr)", "A", "B",
                       "frmSyousa.SetData(Kajyu, Syousa, Tikei, Noriwaku, Jyuuryo, MmtSdr)"}));
  EXPECT_EQ(CurStepNo, 4);
}

TEST_F(Steps, ClosingDropsThePageUnloadsAllAndKeepsTheStep) {
  CNoriBase& nori = Use(3, 0);
  OpenStep(nori, 2);
  QWidget* before = shell::LoadedPage("frmNoriwaku");
  // The last argument 0 discards the page: it is unloaded with no GetData before it, unlike the
  // closings with -1 elsewhere.
  nori.ShowForm(2, -1, 0, 0, 0);
  EXPECT_EQ(log_, (Log{"Unload frmNoriwaku", "UnloadSubForms"}));
  EXPECT_EQ(CurStepNo, 2);
  EXPECT_EQ(shell::LoadedPage("frmNoriwaku"), nullptr);
  nori.ShowForm(2, -1, 0, 0, -1);  // closing twice: nothing left to read
  EXPECT_EQ(log_.back(), "UnloadSubForms");
  log_.clear();
  // Since the page was really unloaded, entering its step again must begin with a Load and not
  // reuse the old page.
  nori.ShowForm(-1, 2, 0, 0, -1);
  EXPECT_EQ(log_.front(), "Load frmNoriwaku");  // a fresh page
  (void)before;
}

// The stages calculate from the case's data, so the edits of the page being left must be stored
// there first. Each full move logs GetData, Unload, the stages, Load, SetData and Show, in that
// order.
TEST_F(Steps, LeavingCompletesBeforeTheStagesOfTheNextPage) {
  CNoriBase& nori = Use(3, 0);
  struct Case {
    int16_t from, to, oldSt, newSt;
    Log expected;
  };
  const Case cases[] = {
      {3, 4, 0, 0,
       {"frmGanma.GetData(Jyuuryo, none)", "Unload frmGanma", "A", "B", "Load frmSyousa",
        "frmSyousa.SetData(Kajyu, Syousa, Tikei, Noriwaku, Jyuuryo, MmtSdr)", "Show frmSyousa"}},
      {5, 6, 1, 1,
       {"frmKyodo.GetData(Kyodo)", "Unload frmKyodo", "A", "C", "Load frmAncBar", "frmAncBar.SetData(AncBar, Kajyu)",
        "Show frmAncBar"}},
      {6, 7, 1, 1,
       {"frmAncBar.GetData(AncBar)", "Unload frmAncBar", "A", "B", "C", "D1", "Load frmKekka",
        "frmKekka.SetData(Kekka, Noriwaku, Starrap, MmtSdr, Seinou, Kyodo)", "Show frmKekka"}},
      {6, 7, 0, 0,
       {"frmAncBar.GetData(AncBar)", "Unload frmAncBar", "A", "B", "C", "D0", "Load frmKekkaSeinou",
        "frmKekkaSeinou.SetData(Kekka, Noriwaku, Starrap, MmtSdr, Seinou, Kyodo)", "Show frmKekkaSeinou"}},
      {4, 5, 0, 0,
       {"frmSyousa.GetData(Kajyu, Syousa, MmtSdr)", "Unload frmSyousa", "Load frmSeinouKeisuu",
        "frmSeinouKeisuu.SetData(0, Seinou, Starrap)", "Show frmSeinouKeisuu"}},
      // The selection dialog's close: the old design method picks the form read back.
      {5, -1, 1, 0, {"frmKyodo.GetData(Kyodo)", "Unload frmKyodo", "UnloadSubForms"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    // The page is opened under the old design method, because that is the form the move has to
    // read and unload.
    OpenStep(nori, c.from, c.oldSt);
    nori.ShowForm(c.from, c.to, c.oldSt, c.newSt, -1);
    EXPECT_EQ(log_, c.expected);
    MainModule2::UnloadSubForms();
  }
}

TEST_F(Steps, EachMethodShowsItsOwnForms) {
  struct Case {
    int16_t caseNo, method, from, to;
    Log expected;
  };
  // The rows pick moves where methods or cases differ. Under method 2, for example, step 4 runs A
  // and C for case 1 but A, B and C for case 3. Likewise frmGanma gets "none" as its second object
  // under methods 0 and 4, but Kajyu under 1, 2 and 5.
  const Case cases[] = {
      {3, 4, 1, 2,
       {"frmTikeiNorikata.GetData(Tikei)", "Unload frmTikeiNorikata", "Load frmNoriwakuDaikei",
        "Show frmNoriwakuDaikei"}},
      {3, 4, 2, 3,
       {"Unload frmNoriwakuDaikei", "Load frmGanma", "frmGanma.SetData(Jyuuryo, none, Noriwaku)", "Show frmGanma"}},
      {0, 0, 2, 3,
       {"frmNoriwaku.GetData(Noriwaku, Starrap)", "Unload frmNoriwaku", "Load frmGanma",
        "frmGanma.SetData(Jyuuryo, none, Noriwaku)", "Show frmGanma"}},
      {3, 1, 3, 4,
       {"frmGanma.GetData(Jyuuryo, Kajyu)", "Unload frmGanma", "A", "B", "E", "Load frmKekkaSoilCrete",
        "frmKekkaSoilCrete.SetData(Tikei, KaniFukituke, Noriwaku, Kajyu, MmtSdr, none)", "Show frmKekkaSoilCrete"}},
      // Result pages of the catalogue methods are never read back.
      {3, 1, 4, 3,
       {"Unload frmKekkaSoilCrete", "Load frmGanma", "frmGanma.SetData(Jyuuryo, Kajyu, Noriwaku)", "Show frmGanma"}},
      {1, 2, 3, 4,
       {"frmGanma.GetData(Jyuuryo, Kajyu)", "Unload frmGanma", "A", "C", "Load frmAncBar",
        "frmAncBar.SetData(AncBar, Kajyu)", "Show frmAncBar"}},
      {1, 2, 4, 5,
       {"frmAncBar.GetData(AncBar)", "Unload frmAncBar", "A", "B", "C", "F", "Load frmKekkaEasyShelf",
        "frmKekkaEasyShelf.SetData(Tikei, KaniFukituke, Noriwaku, Kajyu, MmtSdr, none)", "Show frmKekkaEasyShelf"}},
      {3, 2, 3, 4,
       {"frmGanma.GetData(Jyuuryo, Kajyu)", "Unload frmGanma", "A", "B", "C", "Load frmAncBar",
        "frmAncBar.SetData(AncBar, Kajyu)", "Show frmAncBar"}},
      {22, 5, 2, 3,
       {"frmNoriwakuRTFrame.GetData(Noriwaku, Starrap, Seinou, Haiti, Yokusi)", "Unload frmNoriwakuRTFrame",
        "Load frmGanma", "frmGanma.SetData(Jyuuryo, Kajyu, Noriwaku)", "Show frmGanma"}},
      {22, 5, 1, 2,
       {"frmTikeiNorikataT.GetData(Tikei)", "Unload frmTikeiNorikataT", "Load frmNoriwakuRTFrame",
        "frmNoriwakuRTFrame.SetData(Noriwaku, Tikei, Seinou)", "Show frmNoriwakuRTFrame"}},
      {23, 5, 5, 6,
       {"frmAncBar.GetData(AncBar)", "Unload frmAncBar", "A", "B", "C", "G0", "Load frmKekkaRTFrame",
        "frmKekkaRTFrame.SetData(Tikei, Kekka, Noriwaku)", "Show frmKekkaRTFrame"}},
      {10, 1, 0, 1,
       {"frmGenba.GetData(Genba)", "Unload frmGenba", "Load frmTikeiJyobuSyamen",
        "frmTikeiJyobuSyamen.SetData(Tikei)", "Show frmTikeiJyobuSyamen"}},
      {0, 4, 0, 1,
       {"frmGenba.GetData(Genba)", "Unload frmGenba", "Load frmTikeiRyokuka", "frmTikeiRyokuka.SetData(Tikei)",
        "Show frmTikeiRyokuka"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("case " + std::to_string(c.caseNo) + " method " + std::to_string(c.method) + ": " +
                 std::to_string(c.from) + " -> " + std::to_string(c.to));
    CNoriBase& nori = Use(c.caseNo, c.method);
    OpenStep(nori, c.from);
    nori.ShowForm(c.from, c.to, 0, 0, -1);
    EXPECT_EQ(log_, c.expected);
    MainModule2::UnloadSubForms();
  }
}

TEST_F(Steps, StepsOutsideTheListAndMethodsWithoutOneTouchNoPage) {
  CNoriBase& soil = Use(3, 1);
  OpenStep(soil, 4);
  soil.ShowForm(9, 4, 0, 0, -1);  // 9 is no step of the soil-crete list: nothing is read
  // The result page was still open, so it is filled and shown again without a Load.
  EXPECT_EQ(log_, (Log{"A", "B", "E", "frmKekkaSoilCrete.SetData(Tikei, KaniFukituke, Noriwaku, Kajyu, MmtSdr, none)",
                       "Show frmKekkaSoilCrete"}));
  log_.clear();
  soil.ShowForm(4, 9, 0, 0, -1);
  EXPECT_EQ(log_, (Log{"Unload frmKekkaSoilCrete"}));
  EXPECT_EQ(CurStepNo, 9);

  // Methods 1, 3 and 5 have no page list for case 0, and 9 and -2 lie outside the range of methods
  // altogether. Both kinds must behave alike: no page call, no check, but a step number that still
  // follows the moves.
  for (int16_t method : {1, 3, 5, 9, -2}) {
    SCOPED_TRACE(method);
    CNoriBase& greening = Use(0, method);
    greening.ShowForm(-1, 0, 0, 0, -1);
    greening.ShowForm(0, 3, 0, 0, -1);
    greening.ShowForm(3, 3, 0, 0, -1);
    EXPECT_EQ(log_, Log{});
    EXPECT_EQ(CurStepNo, 3);
    EXPECT_EQ(greening.CheckFormData(3, 0), -1);
    greening.ShowForm(3, -1, 0, 0, -1);
    EXPECT_EQ(log_, (Log{"UnloadSubForms"}));
    EXPECT_EQ(CurStepNo, 3);
  }
}

TEST_F(Steps, ACommitWithNoPageOpenEntersNothing) {
  CNoriBase& nori = Use(3, 0);
  // The same call with the page open reads, calculates and refills. Without a page not even the
  // stages may run.
  nori.ShowForm(4, 4, 0, 0, -1);
  EXPECT_EQ(log_, Log{});
  EXPECT_EQ(nori.CheckFormData(4, 0), -1);  // no page open: nothing to check
}

// Which steps the page's check guards, for every case and method led.
TEST_F(Steps, ChecksGuardTheStepsOfEachMethod) {
  struct Case {
    std::vector<int16_t> cases;
    int16_t method;
    std::vector<int16_t> checked;
    int16_t last;
  };
  // The last step is written out here rather than taken from SetTree, so the table also covers the
  // result steps, which must have no check. Method 2 has an empty list: none of its steps is
  // guarded.
  const Case table[] = {
      {{0, 1, 2, 3, 10, 22, 23}, 0, {0, 1, 2, 3, 4, 5, 6}, 7},
      {{0, 1, 2, 3, 10, 22, 23}, 4, {0, 1, 3, 4, 5, 6}, 7},
      {{1, 2, 3, 10, 22, 23}, 5, {0, 1, 2, 3, 4, 5}, 6},
      {{3}, 1, {1, 2}, 4},
      {{1, 10}, 1, {1}, 4},
      {{1, 3}, 2, {}, 5},
  };
  for (const Case& c : table) {
    for (int16_t caseNo : c.cases) {
      for (int16_t st : {0, 1}) {
        for (int16_t step = 0; step <= c.last; ++step) {
          SCOPED_TRACE("case " + std::to_string(caseNo) + " method " + std::to_string(c.method) + " design " +
                       std::to_string(st) + " step " + std::to_string(step));
          CNoriBase& nori = Use(caseNo, c.method);
          // Each step is entered from no page, so a check is answered by that step's own page and
          // not by one left open before.
          nori.ShowForm(-1, step, st, st, -1);
          const bool checked = std::find(c.checked.begin(), c.checked.end(), step) != c.checked.end();
          EXPECT_EQ(nori.CheckFormData(step, st), checked ? 0 : -1);
          MainModule2::UnloadSubForms();
        }
      }
    }
  }
}

TEST_F(Steps, ThePagesOfACheckedStepAnswerTheirOwnCheck) {
  CNoriBase& nori = Use(3, 0);
  // Only frmKyodo answers 0. Both design methods lead to step 5, so the two different answers
  // prove that the page actually open is asked and that its answer is passed on unchanged.
  pages_.checkAnswer = [](const std::string& form) { return int16_t(form == "frmKyodo" ? 0 : -1); };
  OpenStep(nori, 5, 1);
  EXPECT_EQ(nori.CheckFormData(5, 1), 0);
  MainModule2::UnloadSubForms();
  OpenStep(nori, 5, 0);
  EXPECT_EQ(nori.CheckFormData(5, 0), -1);  // frmSeinouKeisuu passes
}

// Every row's arguments fit the call of its form, and a row names a call
// exactly where its form has one.
TEST_F(Steps, EveryRowFitsItsFormsCalls) {
  for (const CaseTable* table : AllCaseTables()) {
    CNoriBase& nori = Use(table->caseNo, 0);
    for (const PageList& list : table->lists) {
      for (const StepRow& row : list.rows) {
        // A row has one page, or a second one for the limit state design. The pointer is null when
        // there is no second page, and the loop skips it.
        for (const PageForm* form : {&row.page, row.limitState ? &*row.limitState : nullptr}) {
          if (!form) continue;
          SCOPED_TRACE("case " + std::to_string(table->caseNo) + " method " + std::to_string(list.methods[0]) +
                       " step " + std::to_string(row.step) + " " + form->form);
          // An unknown form ends the whole test here, as the comparisons after it would mean
          // nothing.
          ASSERT_TRUE(PageCalls::IsKnownForm(form->form));
          // Compared in both directions: a form with a GetData that its row doesn't name fails as
          // well, since its edits would be lost on leaving.
          EXPECT_EQ(form->get.has_value(), PageCalls::HasGetData(form->form));
          EXPECT_EQ(form->set.has_value(), PageCalls::HasSetData(form->form));
          // Tested in one direction only: a row may leave its form's check unused, but may not ask
          // for one the form doesn't have.
          if (row.check) {
            EXPECT_TRUE(PageCalls::HasCheckData(form->form));
          }
          if (form->get) {
            EXPECT_TRUE(PageCalls::GetData(*form, nori, table->caseNo));
          }
          if (form->set) {
            EXPECT_TRUE(PageCalls::SetData(*form, nori, table->caseNo));
          }
        }
      }
    }
  }
}

// Each form breaks the call in another way: an object of the wrong type, two objects where six are
// expected, a missing leading number, and a twin that case 3 doesn't have. The call must return
// false and leave no trace in the log.
TEST_F(Steps, ArgumentsThatDoNotFitMakeNoCall) {
  CNoriBase& nori = Use(3, 0);
  using enum Obj;
  const PageForm wrongType{"frmGanma", kNoCall, Args{Kajyu, None}};
  const PageForm tooFew{"frmSyousa", kNoCall, Args{Kajyu, Syousa}};
  const PageForm noFlag{"frmSeinouKeisuu", kNoCall, Args{SeinouKeisuu, Starrap}};
  const PageForm noTwin{"frmTikeiLine", kNoCall, Args{Lit(0), Tikei, TwinTikei}};  // case 3 has no twin
  for (const PageForm* f : {&wrongType, &tooFew, &noFlag, &noTwin}) {
    SCOPED_TRACE(f->form);
    EXPECT_FALSE(PageCalls::SetData(*f, nori, 3));
  }
  EXPECT_EQ(log_, Log{});
}

TEST_F(Steps, TheResultStepIsTheLastStepOfTheCaptions) {
  for (const CaseTable* table : AllCaseTables()) {
    for (const PageList& list : table->lists) {
      for (int16_t method : list.methods) {
        for (int16_t st : {0, 1}) {
          SCOPED_TRACE("case " + std::to_string(table->caseNo) + " method " + std::to_string(method));
          CNoriBase& nori = Use(table->caseNo, method);
          // The last row of a list has to be its result step, for both design methods, so rows
          // can't be appended after it without changing the captions too.
          EXPECT_EQ(nori.SetTree(st), list.rows.back().step);
          // The reference study's result page has a check of its own (it
          // always passes).
          EXPECT_EQ(list.rows.back().check, table->caseNo == 17);
        }
      }
    }
  }
}

}  // namespace

namespace {

// A case has a page list exactly for the methods the selection offers it,
// or one for every method (the ground-anchor and reference-study cases).
TEST(CaseTables, ListTheMethodsTheSelectionOffers) {
  // The range from -1 to 6 goes past the methods 0 to 5 at both ends, so a list found for a method
  // that doesn't exist fails too, unless the case takes any method.
  for (const CaseTable* table : AllCaseTables()) {
    for (int16_t method = -1; method <= 6; ++method) {
      SCOPED_TRACE("case " + std::to_string(table->caseNo) + " method " + std::to_string(method));
      EXPECT_EQ(table->ListFor(method) != nullptr, table->anyMethod || CaseOffered(method, table->caseNo));
    }
  }
  // Every case has its page lists.
  for (int16_t caseNo = 0; caseNo < 24; ++caseNo) EXPECT_NE(FindCaseTable(caseNo), nullptr) << caseNo;
  // Apart from 17, the reference study, these are the twins of the rock-bolt cases, such as 5 for
  // case 4.
  for (int16_t caseNo : {5, 7, 9, 12, 14, 16, 17, 18}) EXPECT_TRUE(FindCaseTable(caseNo)->anyMethod) << caseNo;
  // The arguments are method, design method and case. Method 2 is offered for case 3 with design
  // method 1 but not with 0, and not for case 2 at all.
  EXPECT_TRUE(DesignOffered(2, 1, 3));
  EXPECT_FALSE(DesignOffered(2, 0, 3));
  EXPECT_FALSE(DesignOffered(5, 1, 22));
  EXPECT_FALSE(DesignOffered(0, 0, 17));
  EXPECT_FALSE(DesignOffered(2, 1, 2));
}

}  // namespace
