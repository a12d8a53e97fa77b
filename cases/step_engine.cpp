#include "cases/step_engine.h"

#include <QString>

#include "cases/page_calls.h"
#include "cases/stage_runner.h"
#include "cases/step_table.h"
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
  if (table.family == Family::Unloading)
    shell::UnloadPage(Name(form));
  else
    shell::HidePage(Name(form));
}

void Enter(const CaseTable& table, const StepRow& row, CNoriBase& nori, bool stay, int16_t oldNum, int16_t newNum,
           int16_t newSyousaType) {
  const PageForm& form = row.Form(newSyousaType);
  // A commit refills the page that is open and opens none.
  if (stay && !shell::LoadedPage(Name(form))) return;
  for (Stage stage : row.stages) CurrentStageRunner().Run(stage, nori, newSyousaType);
  PageCalls::SetData(form, nori, table.caseNo);
  if (stay) return;
  shell::ShowPage(Name(form));
  if (newNum == 0 && oldNum == -1 && table.focusControl) {
    const int index = table.focusByHoukai ? nori.DataKentou().senHoukai : -1;
    shell::FocusPage(Name(form), QString::fromLatin1(table.focusControl), index);
  }
}

void CloseAll(const CaseTable* table, const PageList* list) {
  if (!table || table->family == Family::Unloading) {
    MainModule2::UnloadSubForms();
    return;
  }
  if (!list) return;
  for (const StepRow& row : list->rows) {
    shell::UnloadPage(Name(row.page));
    if (row.limitState) shell::UnloadPage(Name(*row.limitState));
  }
}

}  // namespace

void ShowForm(CNoriBase& nori, int16_t caseNo, int16_t oldNum, int16_t newNum, int16_t oldSyousaType,
              int16_t newSyousaType, int16_t getFlag) {
  const CaseTable* table = FindCaseTable(caseNo);
  const PageList* list = table ? table->ListFor(KouhouType) : nullptr;
  if (list) {
    const StepRow* old = list->Row(oldNum);
    const StepRow* row = list->Row(newNum);
    // A step to itself stays on its form unless the design method changes
    // the step's form (strengths or limit-state factors): then the old
    // form is left and the new one entered like another step.
    const bool stay = oldNum == newNum && old &&
                      Name(old->Form(oldSyousaType)) == Name(old->Form(newSyousaType));
    if (old) Leave(*table, *old, nori, stay, oldSyousaType, getFlag);
    if (row) Enter(*table, *row, nori, stay, oldNum, newNum, newSyousaType);
  }
  if (newNum == -1) {
    CloseAll(table, list);
    if (table && table->family == Family::Hiding) CurStepNo = -1;
    return;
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
