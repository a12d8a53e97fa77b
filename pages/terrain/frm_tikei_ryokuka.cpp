/*
 * Works on its own copy of the terrain: filling copies the case's data in before the boxes are
 * loaded, and the check returns -1 for pass, 0 for refusal.
 */
#include "pages/terrain/frm_tikei_ryokuka.h"

#include "core/shared_state.h"

frmTikeiRyokuka::frmTikeiRyokuka(QWidget* parent) : SlopePage(kFormName, "のり勾配と形状", parent) { Load(); }

void frmTikeiRyokuka::DrawPicture() {
  if (KouhouType == kKouhouFukituke) ShowPicture("ImageList1", DataTikei.senKataSyori + 1);
  else if (KouhouType == kKouhouEasyShelf) ShowPicture("ImageList1", 3);
}

void frmTikeiRyokuka::SetData(CDataTikei& vData) {
  DataTikei.Copy(vData);
  Load();
  FillPage();
}

void frmTikeiRyokuka::GetData(CDataTikei& vData) { Commit(vData); }

int16_t frmTikeiRyokuka::CheckData() { return CheckBoxes() ? -1 : 0; }
