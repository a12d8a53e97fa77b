/*
 * Lets the user enter the plate's values and recalculates and judges the plate after every step.
 * The controls belong to the shared PlateCheck member; this page adds the layout, the handlers and
 * its own copies of five records. SetData fills the copies and controls, each edit goes through
 * Leave or a click handler into Cal_Plate, and GetData commits the plate record alone.
 */
#include "pages/conditions/frm_plate.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "pages/conditions/material_dialogs.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/im_text.h"
#include "reference/dlg_sankou_plate_mage.h"
#include "shell/document_file.h"
#include "shell/im_text_check.h"
#include "shell/page_helpers.h"

frmPlate::frmPlate(QWidget* parent) : QWidget(parent), check(this, false, "imHaba") {
  setObjectName(kFormName);
  setWindowTitle("支圧応力度の照査、プレートの検討");
  pickKyoyouMage = &DlgSankouPlateMage::Select;
  imHaba = check.imHaba;
  imKyoyouMage = check.imKyoyouMage;
  imAtusa = check.imAtusa;

  auto* page = new QVBoxLayout(this);
  page->addWidget(check.FrameJyouken);
  page->addWidget(check.FrameOuryoku);
  page->addWidget(check.FramePlate);
  page->addStretch();

  imHaba->onLostFocus = [this] { Leave(*imHaba, conditions::kPlateHaba, DataPlate.Haba); };
  imKyoyouMage->onLostFocus = [this] { Leave(*imKyoyouMage, conditions::kPlateMage, DataPlate.KyoyouMage); };
  imAtusa->onLostFocus = [this] { Leave(*imAtusa, conditions::kPlateAtusa, DataPlate.Atusa); };
  check.OptCalcAType.onClick = [this](int index) {
    DataPlate.CalcAType = static_cast<int16_t>(index);
    Cal_Plate();
  };
  // The picker has to be assigned before this call, which passes it on together with the plate
  // copy and the recalculation to run.
  check.WireButtons(this, DataPlate, pickKyoyouMage, [this] { Cal_Plate(); });
}

// All five copies are made before anything is shown, and Cal_Plate comes last because it reads
// every one of them.
void frmPlate::SetData(CDataPlate& plate, CDataNoriwaku& noriwaku, CDataKajyu& kajyu, CDataKyodo& kyodo,
                       CDataSeinouKeisuu& seinou) {
  DataPlate.Copy(plate);
  DataNoriwaku.Copy(noriwaku);
  DataKajyu.Copy(kajyu);
  DataKyodo.Copy(kyodo);
  DataSeinouKeisuu.Copy(seinou);
  check.ShowStrength(DataKyodo.Kyodo, DataSeinouKeisuu.fck);
  page::FillBox(*imKyoyouMage, conditions::kPlateMage, DataPlate.KyoyouMage);
  page::FillBox(*imHaba, conditions::kPlateHaba, DataPlate.Haba);
  check.ShowFrame(DataNoriwaku.bx, DataNoriwaku.by, DataNoriwaku.senDanmen, DataNoriwaku.Hakonuki);
  page::Select(check.OptCalcAType, DataPlate.CalcAType);
  Cal_Plate();
}

void frmPlate::GetData(CDataPlate& plate) {
  page::Commit(plate, DataPlate);
}

int16_t frmPlate::CheckData() {
  // The box being edited is committed first: its leave step refills the
  // page, which would otherwise write back a box the check has emptied.
  if (QWidget* editing = focusWidget()) editing->clearFocus();
  // The shared check's message, the box emptied and focused.
  const std::pair<ui::ImText*, const page::BoxFacts*> boxes[] = {
      {imAtusa, &conditions::kPlateAtusa}, {imHaba, &conditions::kPlateHaba}, {imKyoyouMage, &conditions::kPlateMage}};
  // The order decides which box is reported first: thickness, width, then allowable bending
  // stress. The first failure ends the check with 0.
  for (const auto& [box, f] : boxes)
    if (!basImTextCheck::CheckImTextOrEmpty(f->label, *box, f->min, f->max, f->check, 0)) return 0;
  return -1;
}

// The results are calculated into the plate copy first, as both display steps read them from
// there.
void frmPlate::Cal_Plate() {
  DataPlate.Cal_Plate(DataNoriwaku, DataKajyu, DataKyodo, DataSeinouKeisuu);
  check.ShowPlate(DataPlate);
  check.HanteiSiatu(DataPlate);
}

// Only a changed value marks the plate dirty, but the recalculation and refill run on every leave,
// even when nothing changed.
void frmPlate::Leave(ui::ImText& box, const page::BoxFacts& facts, double& stored) {
  if (page::CheckOnLeave(box, facts, stored) == page::Leave::Changed) MainModule2::MarkPlateDirty(CurNoriNo);
  Cal_Plate();
}
