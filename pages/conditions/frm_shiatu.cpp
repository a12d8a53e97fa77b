/*
 * Runs the page that checks the bearing stress under a plate and the thickness of that plate.
 * SetData copies the five data sets in, Form_Load fills the controls from those copies, and
 * GetData hands the plate copy back. Edits change only DataPlate and then run ShowBearing or
 * RecalcPlate, which compute on the copies and redraw the results and the judgement. The two check
 * boxes store their flags and switch parts of the page on or off.
 */
#include "pages/conditions/frm_shiatu.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "pages/conditions/material_dialogs.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/formula_label.h"
#include "platform/ui/im_text.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/vb_color.h"
#include "reference/dlg_sankou_plate_mage.h"
#include "shell/document_file.h"
#include "shell/im_text_check.h"
#include "shell/page_helpers.h"

frmShiatu::frmShiatu(QWidget* parent) : QWidget(parent), check(this, true, "imPlateHaba") {
  setObjectName(kFormName);
  setWindowTitle("支圧応力度の照査");
  // WireButtons below takes this member by reference, so a picker assigned later is the one used
  // at the next click.
  pickKyoyouMage = &DlgSankouPlateMage::Select;
  imPlateHaba = check.imHaba;
  imKyoyouMage = check.imKyoyouMage;
  imAtusa = check.imAtusa;
  for (ui::FormulaLabel* line : check.LinePlate) line->SetDisabledColor(ui::kButtonShadow);
  check.Line1->SetDisabledColor(ui::kButtonShadow);

  ChkShiatuOuryoku = new ui::CheckBox("支圧応力度の照査をする", this);
  ChkShiatuOuryoku->setObjectName("ChkShiatuOuryoku");
  ChkPlateKentou = new ui::CheckBox("プレートの検討を行う", this);
  ChkPlateKentou->setObjectName("ChkPlateKentou");
  auto* switches = new QHBoxLayout;
  switches->addWidget(ChkShiatuOuryoku);
  switches->addSpacing(40);
  switches->addWidget(ChkPlateKentou);
  switches->addStretch();

  auto* page = new QVBoxLayout(this);
  page->addLayout(switches);
  page->addWidget(check.FrameJyouken);
  page->addWidget(check.FrameOuryoku);
  page->addWidget(check.FramePlate);
  page->addStretch();

  ChkShiatuOuryoku->onClick = [this] {
    DataPlate.IsSiatuOuryoku = ChkShiatuOuryoku->Value() != 0 ? kTrue : kFalse;
    EnableShiatu(DataPlate.IsSiatuOuryoku == kTrue, DataPlate.IsPlateKentou == kTrue);
  };
  ChkPlateKentou->onClick = [this] {
    DataPlate.IsPlateKentou = ChkPlateKentou->Value() != 0 ? kTrue : kFalse;
    EnableShiatu(DataPlate.IsSiatuOuryoku == kTrue, DataPlate.IsPlateKentou == kTrue);
  };
  imPlateHaba->onLostFocus = [this] {
    // Only a reported change marks the plate data dirty, but the results are recomputed and
    // redrawn on each leave, so they match DataPlate after a refused entry too.
    if (page::CheckOnLeave(*imPlateHaba, conditions::kPlateHaba, DataPlate.Haba) == page::Leave::Changed)
      MainModule2::MarkPlateDirty(CurNoriNo);
    ShowBearing();
  };
  imAtusa->onLostFocus = [this] {
    if (page::CheckOnLeave(*imAtusa, conditions::kPlateAtusa, DataPlate.Atusa) == page::Leave::Changed)
      MainModule2::MarkPlateDirty(CurNoriNo);
    RecalcPlate();
  };
  imKyoyouMage->onLostFocus = [this] {
    if (page::CheckOnLeave(*imKyoyouMage, conditions::kPlateMage, DataPlate.KyoyouMage) == page::Leave::Changed)
      MainModule2::MarkPlateDirty(CurNoriNo);
    RecalcPlate();
  };
  check.OptCalcAType.onClick = [this](int index) {
    // The index is stored as it stands: 0 is A = b² and 1 takes the round hole off, in the order
    // PlateCheck adds the options.
    DataPlate.CalcAType = static_cast<int16_t>(index);
    ShowBearing();
  };
  check.WireButtons(this, DataPlate, pickKyoyouMage, [this] { RecalcPlate(); });
}

void frmShiatu::SetData(CDataPlate& plate, CDataNoriwaku& noriwaku, CDataKajyu& kajyu, CDataKyodo& kyodo,
                        CDataSeinouKeisuu& seinou) {
  DataPlate.Copy(plate);
  DataNoriwaku.Copy(noriwaku);
  DataKajyu.Copy(kajyu);
  DataKyodo.Copy(kyodo);
  DataSeinouKeisuu.Copy(seinou);
  // Clearing loaded_ makes the next showEvent refill the controls. A page already on screen gets
  // no such event, so it is filled at once.
  loaded_ = false;
  if (isVisible()) Form_Load();
}

void frmShiatu::showEvent(QShowEvent* event) {
  // Showing the page again without a new SetData leaves the controls as they were.
  if (!loaded_) Form_Load();
  QWidget::showEvent(event);
}

void frmShiatu::Form_Load() {
  loaded_ = true;
  check.ShowFrame(DataNoriwaku.bx, DataNoriwaku.by, DataNoriwaku.senDanmen, DataNoriwaku.Hakonuki);
  for (auto [box, on] : {std::pair{ChkShiatuOuryoku, DataPlate.IsSiatuOuryoku == kTrue},
                         std::pair{ChkPlateKentou, DataPlate.IsPlateKentou == kTrue}}) {
    // Filling from the data is not a click, so the box's Qt signals are held back around SetValue.
    box->blockSignals(true);
    box->SetValue(on ? 1 : 0);
    box->blockSignals(false);
  }
  EnableShiatu(DataPlate.IsSiatuOuryoku == kTrue, DataPlate.IsPlateKentou == kTrue);
  check.ShowStrength(DataKyodo.Kyodo, DataSeinouKeisuu.fck);
  page::FillBox(*imPlateHaba, conditions::kPlateHaba, DataPlate.Haba);
  page::Select(check.OptCalcAType, DataPlate.CalcAType);
  ShowBearing();
  page::FillBox(*imKyoyouMage, conditions::kPlateMage, DataPlate.KyoyouMage);
  // imAtusa has no fill step of its own here because ShowPlate fills it together with the results.
  RecalcPlate();
}

void frmShiatu::GetData(CDataPlate& plate) {
  page::Commit(plate, DataPlate);
}

// Splits the controls into those of the bearing check, those of the plate check and those both
// need. With bearing false and plate true, imKyodo turns to button face, while imPlateHaba and
// imAtusa stay white and open for entry.
void frmShiatu::EnableShiatu(bool bearing, bool plate) {
  auto shown = [](ui::ImText* box, bool on) {
    basImTextCheck::EnableWithColor(*box, on, ui::kDisabledGray, ui::kButtonFace);
  };
  auto typed = [](ui::ImText* box, bool on) {
    basImTextCheck::EnableWithColor(*box, on, ui::kWhite, ui::kButtonFace);
  };
  for (QWidget* w : check.LblTitle) w->setEnabled(bearing);
  check.Line1->setEnabled(bearing);
  check.FrameOuryoku->setEnabled(bearing);
  check.FrameCalcAType->setEnabled(bearing);
  for (ui::ImText* box : {check.imKyodo, check.imWakuhaba, check.imMenseki, check.imYuukouMenseki,
                          check.imKyoyouSiatu, check.imSiatu})
    shown(box, bearing);
  check.LabelHanteiSiatu->setEnabled(bearing);
  check.LabelHanteiOK->setEnabled(bearing);

  // FrameJyouken holds rows of both checks, and Qt disables the children of a disabled parent, so
  // the frame has to stay enabled while either check is on.
  const bool either = bearing || plate;
  check.FrameJyouken->setEnabled(either);
  for (QWidget* w : check.LblJyouken) w->setEnabled(either);
  shown(check.imHakonuki, either);
  typed(imPlateHaba, either);

  for (QWidget* w : check.LblMage) w->setEnabled(plate);
  check.CommandKyoyouMage->setEnabled(plate);
  typed(imKyoyouMage, plate);
  check.FramePlate->setEnabled(plate);
  for (QWidget* w : check.LblPlateTitle) w->setEnabled(plate);
  for (ui::FormulaLabel* line : check.LinePlate) line->setEnabled(plate);
  shown(check.imMoment, plate);
  shown(check.imHituyouAtusa, plate);
  typed(imAtusa, plate);
  check.CmdItaatu->setEnabled(plate);
}

void frmShiatu::ShowBearing() {
  DataPlate.Cal_ShiatuOuryokudo(DataNoriwaku, DataKajyu, DataKyodo, DataSeinouKeisuu);
  check.ShowPlate(DataPlate);
  check.HanteiSiatu(DataPlate);
}

// Takes the same display steps as ShowBearing but after Cal_Plate, so a new thickness or a newly
// picked value shows at once.
void frmShiatu::RecalcPlate() {
  DataPlate.Cal_Plate(DataNoriwaku, DataKajyu, DataKyodo, DataSeinouKeisuu);
  check.ShowPlate(DataPlate);
  check.HanteiSiatu(DataPlate);
}
