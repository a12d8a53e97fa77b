/*
 * Runs the slope-only page: SetData takes both terrains before Load and FillPage show them,
 * GetData commits the page's own terrain, and CheckData answers -1 to pass or 0 to hold.
 */
#include "pages/terrain/frm_tikei_free.h"

#include "core/shared_state.h"
#include "platform/ui/flat_button.h"

frmTikeiFree::frmTikeiFree(QWidget* parent) : SlopePage(kFormName, "のり勾配と崩壊規模", parent) {
  ShapeCopy->onClick = [this] { ShapeCopy_Click(); };
  Load();
}

void frmTikeiFree::DrawPicture() {
  if (KouhouType == kKouhouFukituke || KouhouType == kKouhouDaikei)
    ShowPicture("ImageList1", DataTikei.senKataSyori + 1);
  else
    ShowPicture("ImageList1", 3);
}

void frmTikeiFree::SetData(int16_t heiyou, CDataTikei& vData, CDataTikei& vDataCopy) {
  TakeTerrains(heiyou, vData, vDataCopy);
  Load();
  ShapeCopy->setVisible(KouhouType == kKouhouFukituke);
  FillPage();
}

void frmTikeiFree::GetData(CDataTikei& vData) { Commit(vData); }

int16_t frmTikeiFree::CheckData() { return CheckBoxes() ? -1 : 0; }

void frmTikeiFree::ShapeCopy_Click() {
  // The boxes are refilled only when TakeCompanion reports success, so a declined copy leaves them
  // as they were.
  if (TakeCompanion(DataTikeiCopy.CheckDataInput(), CopyPrompt(heiyou_, " [ フリー ]"))) FillPage();
}
