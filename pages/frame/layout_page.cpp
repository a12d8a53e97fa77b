/*
 * Holds the control flow that layout pages share between copying the case in and committing it
 * back. A click on an arrangement or frame box updates the working copies, after which the derived
 * page's Cal_WakuZentai and ShowFrameChange run. Clicks caused by the page itself are held back by
 * quiet_.
 */
#include "pages/frame/layout_page.h"

#include "pages/frame/layout_grid.h"
#include "shell/page_helpers.h"

void LayoutPage::ConnectArrangement() {
  senHaiti.onClick = [this](int index) { senHaiti_Click(index); };
  senWakuUp->onClick = [this] { senWakuUp_Click(); };
  senWakuDown->onClick = [this] { senWakuDown_Click(); };
}

void LayoutPage::TakeCopies(int16_t vHeiyou, CDataNoriwaku& vNoriwaku, CDataHaiti& vHaiti, CDataYokusi& vYokusi,
                            CDataKajyu& vKajyu, CDataTikei& vTikei) {
  heiyou = vHeiyou;
  DataNoriwaku.Copy(vNoriwaku);
  DataHaiti.Copy(vHaiti);
  DataYokusi.Copy(vYokusi);
  DataKajyu.Copy(vKajyu);
  DataTikei.Copy(vTikei);
}

void LayoutPage::ShowArrangement() {
  frame::CheckChidori(heiyou, DataKajyu, DataHaiti.senHaiti);
  frame::SelectQuietly(senHaiti, DataHaiti.senHaiti, quiet_);
  ApplyArrangement(DataHaiti.senHaiti);
  CheckQuietly(*senWakuUp, DataNoriwaku.senWakuUp == 1);
  CheckQuietly(*senWakuDown, DataNoriwaku.senWakuDown == 1);
}

void LayoutPage::CommitCopies(CDataNoriwaku& vNoriwaku, CDataHaiti& vHaiti, CDataYokusi& vYokusi) {
  page::Commit(vNoriwaku, DataNoriwaku);
  page::Commit(vHaiti, DataHaiti);
  page::Commit(vYokusi, DataYokusi);
}

void LayoutPage::CheckQuietly(ui::CheckBox& box, bool checked) {
  quiet_ = true;
  box.SetValue(checked ? ui::kChecked : ui::kUnchecked);
  quiet_ = false;
}

void LayoutPage::ApplyArrangement(int index) {
  // An index outside the three arrangements leaves the stored one and the grids unchanged.
  if (index < frame::kAllPoints || index > frame::kFree) return;
  DataHaiti.senHaiti = static_cast<int16_t>(index);
  // The grids go first because a change of arrangement can empty a count or correct a span number,
  // which the calculation must already see.
  ArrangeLayouts();
  Cal_WakuZentai();
  ShowFrameChange();
}

void LayoutPage::senHaiti_Click(int index) {
  if (quiet_) return;
  // The test precedes any store, so DataHaiti still holds the previous arrangement to return to.
  if (!frame::CheckChidori(heiyou, DataKajyu, static_cast<int16_t>(index))) {
    // The stored arrangement comes back with its own steps.
    frame::SelectQuietly(senHaiti, DataHaiti.senHaiti, quiet_);
    ApplyArrangement(DataHaiti.senHaiti);
    return;
  }
  ApplyArrangement(index);
}

void LayoutPage::senWakuUp_Click() {
  if (quiet_) return;
  DataNoriwaku.senWakuUp = senWakuUp->Value() == ui::kChecked ? 1 : 0;
  FramesChanged();
}

void LayoutPage::senWakuDown_Click() {
  if (quiet_) return;
  DataNoriwaku.senWakuDown = senWakuDown->Value() == ui::kChecked ? 1 : 0;
  FramesChanged();
}

void LayoutPage::FramesChanged() {
  ShowFrameChange();
  Cal_WakuZentai();
}
