#include "cases/step_engine.h"

#include <QString>
#include <optional>

#include "cases/page_calls.h"
#include "cases/stage_runner.h"
#include "cases/step_table.h"
#include "core/calc/gt_frame_calc.h"
#include "core/data/data_gtframe.h"
#include "core/shared_state.h"
#include "shell/pages.h"
#include "shell/shell_helpers.h"

namespace StepEngine {

namespace {

QString Name(const PageForm& form) { return QString::fromLatin1(form.form); }

// stay: the step commits to itself and keeps its form open.
void Leave(const CaseTable& table, const StepRow& row, CNoriBase& nori, bool stay, int16_t oldSyousaType,
           int16_t getFlag) {
  const PageForm& form = row.Form(oldSyousaType);
  // Only an open page is read back: a page loaded now would write its
  // empty boxes over the case's values.
  const bool open = shell::LoadedPage(Name(form)) != nullptr;
  if (getFlag != 0 && open) {
    auto readBack = [&] { PageCalls::GetData(form, nori, table.caseNo); };
    if (row.aroundGet)
      row.aroundGet(nori, table.caseNo, readBack);
    else
      readBack();
  }
  if (stay) return;
  if (table.family == Family::Hiding)
    shell::HidePage(Name(form));
  else
    shell::UnloadPage(Name(form));
}

void Enter(const CaseTable& table, const StepRow& row, CNoriBase& nori, bool stay, int16_t oldNum, int16_t newNum,
           int16_t newSyousaType) {
  const PageForm& form = row.Form(newSyousaType);
  // A commit refills the page that is open and opens none.
  if (stay && !shell::LoadedPage(Name(form))) return;
  if (!stay || row.stagesOnCommit)
    for (Stage stage : row.stages) CurrentStageRunner().Run(stage, nori, newSyousaType);
  // SetData loads a page that is not loaded: its load-time set-up sees the
  // flags it is given before anything else touches it.
  PageCalls::SetData(form, nori, table.caseNo);
  if (stay) return;
  shell::ShowPage(Name(form));
  if (newNum == 0 && oldNum == -1 && table.focusControl) {
    const int index = table.focusByHoukai ? nori.DataKentou().senHoukai : -1;
    shell::FocusPage(Name(form), QString::fromLatin1(table.focusControl), index);
  }
}

// The case's own forms in page order; a form never loaded stays so.
void UnloadOwnForms(const PageList& list) {
  for (const StepRow& row : list.rows) {
    shell::UnloadPage(Name(row.page));
    if (row.limitState) shell::UnloadPage(Name(*row.limitState));
  }
}

// A page read back that changed an input of the GT-frame design makes the
// candidates tried on the old inputs worthless.
void DropCandidatesOnChange(CNoriBase& nori, const CDataGTFrame& before) {
  if (basCalcGTFrame::IsSameInputGTFrame(before, nori.DataGTFrame()) == 0) nori.DataGTFrame().DataKekkaList().InitData();
}

}  // namespace

void ShowForm(CNoriBase& nori, int16_t caseNo, int16_t oldNum, int16_t newNum, int16_t oldSyousaType,
              int16_t newSyousaType, int16_t getFlag) {
  const CaseTable* table = FindCaseTable(caseNo);
  const PageList* list = table ? table->ListFor(KouhouType) : nullptr;
  const Family family = table ? table->family : Family::Unloading;
  std::optional<CDataGTFrame> snapshot;
  if (family == Family::GTFrame) {
    snapshot.emplace();
    snapshot->Copy(nori.DataGTFrame());
  }
  const StepRow* row = list ? list->Row(newNum) : nullptr;
  if (list) {
    const StepRow* old = list->Row(oldNum);
    // A step to itself stays on its form unless the design method changes
    // the step's form (strengths or limit-state factors): then the old
    // form is left and the new one entered like another step.
    const bool stay = oldNum == newNum && old &&
                      Name(old->Form(oldSyousaType)) == Name(old->Form(newSyousaType));
    if (old) Leave(*table, *old, nori, stay, oldSyousaType, getFlag);
    if (snapshot) DropCandidatesOnChange(nori, *snapshot);
    if (row) Enter(*table, *row, nori, stay, oldNum, newNum, newSyousaType);
  }
  switch (family) {
    case Family::Unloading:
      if (newNum == -1) {
        MainModule2::UnloadSubForms();
        return;
      }
      break;
    case Family::Hiding:
      if (list && !row) UnloadOwnForms(*list);
      break;
    case Family::GTFrame:
      if (list && !row) UnloadOwnForms(*list);
      if (newNum == -1) {
        MainModule2::UnloadSubForms();
        return;
      }
      break;
  }
  CurStepNo = newNum;
}

int16_t CheckFormData(int16_t caseNo, int16_t num, int16_t syousaType) {
  const CaseTable* table = FindCaseTable(caseNo);
  const PageList* list = table ? table->ListFor(KouhouType) : nullptr;
  const StepRow* row = list ? list->Row(num) : nullptr;
  if (!row || !row->check) return -1;
  const PageForm& form = row->Form(syousaType);
  // A page that is not open has nothing to check.
  if (!shell::LoadedPage(Name(form))) return -1;
  return PageCalls::CheckData(form.form);
}

}  // namespace StepEngine
