// The report, Word and drafting-export buttons both member-result controls
// share: the readiness test, the sequences around the reports and the
// export, and the cancel of a running Word report.
#include <QPointer>
#include <QPushButton>

#include "core/data/data_kekka.h"
#include "core/data/data_starrap.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "platform/ui/forms.h"
#include "platform/ui/message_service.h"
#include "results/disabled_while.h"
#include "results/dlg_dravelo.h"
#include "results/dlg_koubai.h"
#include "results/uctrl_kekka_base.h"
#include "shell/document_file.h"
#include "shell/lintrexcall.h"
#include "shell/morvane2.h"
#include "shell/report_seam.h"
#include "shell/word_out.h"

namespace {

// Fallback text when MissingInputMessage has no specific input to name.
constexpr const char* kNotReady = "印刷対象が選択されていないか、結果が算出されていません。";
constexpr const char* kNotDrawable = "「千鳥配置」「自由に配置」「異形断面」の場合はDraveloへの作図はできません。";

void Inform(const std::string& text) { ui::MsgBox(text, ui::MsgButtons::Ok, ui::MsgIcon::Information, AppTitle); }

// A stored zero counts as a value here; only the kNoValue marker means that nothing was
// calculated.
bool Has(double v) { return v != kNoValue; }

QWidget* MainWindow() { return ui::FindForm(QStringLiteral("MainFrame")); }

// Placed stirrups with an input missing stop the member design: the message
// names that input rather than the generic one.
std::string NotReady(const CNoriBase* nori) {
  // A null case gives an empty text and so ends in the generic message.
  const std::string missing = nori ? nori->DataStarrap().MissingInputMessage() : std::string();
  return missing.empty() ? kNotReady : missing;
}

}  // namespace

// Null means an index out of range or an empty slot. The click handlers dereference the result
// only after IsPrintReady has found it non-null.
CNoriBase* UCtrlKekkaBase::TheCase() {
  if (CurNoriNo < 0 || CurNoriNo >= kCaseCount) return nullptr;
  return NoriArray[static_cast<std::size_t>(CurNoriNo)].get();
}

// The tests common to all cases come first, because the later ones read from the case they have
// proved to exist.
bool UCtrlKekkaBase::IsPrintReady() const {
  CNoriBase* nori = TheCase();
  if (!HasData() || !nori || !ChosenLinesComplete()) return false;
  const int16_t kind = MainModule2::CaseKind(CurNoriNo);
  // Such a case depends on its anchor bar alone: without one it is ready at once, with one the bar
  // input must pass CheckDataInput. The plate and qa tests below are not reached.
  if (MainModule2::IsCurNotHeiyouCase()) {
    const CDataAncBar& bar = nori->DataAncBar();
    return bar.IsAncBar != kTrue || bar.CheckDataInput();
  }
  const CDataPlate& plate = nori->DataPlate();
  // The design in use decides which bearing value must exist: Siatu for a nonzero CurSyousaType,
  // SiatuSeinou for 0.
  const double bearing = CurSyousaType != 0 ? plate.Siatu : plate.SiatuSeinou;
  const bool thicknesses = Has(plate.HituyouAtusa) && Has(plate.Atusa);
  // Kind 1 needs a result only for a check that is switched on, while kind 2 needs the bearing and
  // both thicknesses regardless. Other kinds return true and skip the qa test.
  if (kind == 1) {
    if (plate.IsSiatuOuryoku == kTrue && !Has(bearing)) return false;
    if (plate.IsPlateKentou == kTrue && !thicknesses) return false;
  } else if (kind == 2) {
    if (!Has(bearing) || !thicknesses) return false;
  } else {
    return true;
  }
  const CDataTeityaku& t = nori->DataTeityaku();
  // Only Jibanshiji 1 requires qa, which is compared with the integer marker instead of kNoValue.
  return t.Jibanshiji != 1 || t.qa != kNoValueInt32;
}

bool UCtrlKekkaBase::IsCadDrawable() const {
  CNoriBase* nori = TheCase();
  return nori && nori->DataHaiti().senHaiti == 0 && nori->DataNoriwaku().senDanmen != 1;
}

void UCtrlKekkaBase::SetButtonsEnabled(bool enabled) {
  for (QPushButton* b : reportButtons_) b->setEnabled(enabled);
  CmdDravelo->setEnabled(enabled);
  CmdSyousa->setEnabled(enabled);
  if (QWidget* main = MainWindow()) main->setEnabled(enabled);
}

void UCtrlKekkaBase::PrintReport_Click(int16_t InsFlg) {
  ReportSyousaType = ReportDesign();
  if (!IsPrintReady()) {
    Inform(NotReady(TheCase()));
    return;
  }
  // The results go into the case before the preview starts. IsPrintReady has already ruled out a
  // null case.
  CopyResultsTo(TheCase()->DataKekka());
  QPointer<UCtrlKekkaBase> self(this);
  EnableReportButtons(false);
  // The destructor turns the buttons back on after a normal return or an exception. It refers to
  // self, which must therefore be declared first, and does nothing if the control was destroyed
  // meanwhile.
  struct Enable {
    QPointer<UCtrlKekkaBase>& c;
    ~Enable() {
      if (c) c->EnableReportButtons(true);
    }
  } enable{self};
  shell::ShowPrintPreview(InsFlg);
}

void UCtrlKekkaBase::WordReport_Click(int16_t flag) {
  ReportSyousaType = ReportDesign();
  if (!IsPrintReady()) {
    Inform(NotReady(TheCase()));
    return;
  }
  CopyResultsTo(TheCase()->DataKekka());
  if (!objWaitForm) {
    objWaitForm = shell::NewWaitWindow();
    objWaitForm->OnCancelButtonClicked = [this] { objWaitForm_OnCancelButtonClicked(); };
  }
  objWaitForm->Show(myHandle ? myHandle->window() : window());
  QPointer<UCtrlKekkaBase> self(this);
  EnableReportButtons(false);
  // Every way out: buttons back on, the wait window closed and released.
  struct End {
    QPointer<UCtrlKekkaBase>& c;
    ~End() {
      if (!c) return;
      c->EnableReportButtons(true);
      if (c->objWaitForm) {
        c->objWaitForm->Close();
        c->objWaitForm.reset();
      }
    }
  } end{self};
  shell::PrintWordReport(flag);
}

// This leaves the buttons and the wait window alone; the End guard in WordReport_Click restores
// them once PrintWordReport returns.
void UCtrlKekkaBase::CancelPrint() { shell::CancelWordOut(); }

void UCtrlKekkaBase::objWaitForm_OnCancelButtonClicked() { CancelPrint(); }

void UCtrlKekkaBase::CmdDravelo_Click() {
  // The drafting program first: without it nothing else matters.
  if (!Lintrexcall::DraftingProgramPresent()) {
    DlgDravelo dialog(this);
    dialog.ShowForm();
    return;
  }
  if (!IsPrintReady()) {
    Inform(NotReady(TheCase()));
    return;
  }
  if (!IsCadDrawable()) {
    Inform(kNotDrawable);
    return;
  }
  int16_t stage = 0;
  // Only this kind of case asks for a stage, and a dialog result of 0 leaves without drawing.
  // Other cases pass stage 0.
  if (MainModule2::IsCurKusabi2Case() && DlgKoubai::ShowForm(stage, this) == 0) return;
  // The comparison window first, so that it is back on after the main window.
  const results::DisabledWhile comparison(IsCmdSyousa ? nullptr : window());
  const results::DisabledWhile main(MainWindow());
  Lintrexcall::DrawWithDraftingProgram(stage, CadDesignFlag());
}
