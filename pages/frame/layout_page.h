// What the three layout pages share (frmHaiti, frmHaiti2, frmHaiti3): the
// working copies, the arrangement options under the staggered-layout rule
// and the shoulder and toe frames, with the quiet flag for what the page
// sets itself. An arrangement chosen runs ApplyArrangement: the layout
// grids' locks, then Cal_WakuZentai, then what the page shows of it.
#pragma once

#include <QWidget>
#include <cstdint>

#include "core/data/data_haiti.h"
#include "core/data/data_kajyu.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_tikei.h"
#include "core/data/data_yokusi.h"
#include "platform/ui/option_button.h"

class LayoutPage : public QWidget {
 public:
  int16_t heiyou = 0;
  CDataNoriwaku DataNoriwaku;  // the working copies
  CDataHaiti DataHaiti;
  CDataYokusi DataYokusi;
  CDataTikei DataTikei;  // read only
  CDataKajyu DataKajyu;  // read only but on the free-shape page

  ui::OptionArray senHaiti;
  ui::CheckBox* senWakuUp = nullptr;
  ui::CheckBox* senWakuDown = nullptr;

  // The frame layout and the bolt field from the layout grids.
  virtual void Cal_WakuZentai() = 0;

  void senHaiti_Click(int index);
  void senWakuUp_Click();
  void senWakuDown_Click();

 protected:
  explicit LayoutPage(QWidget* parent) : QWidget(parent) {}

  // The handlers of the options and the frame check boxes, once made.
  void ConnectArrangement();
  // The first steps of SetData: the case's objects into the working copies.
  void TakeCopies(int16_t vHeiyou, CDataNoriwaku& vNoriwaku, CDataHaiti& vHaiti, CDataYokusi& vYokusi,
                  CDataKajyu& vKajyu, CDataTikei& vTikei);
  // The stored arrangement selected with its steps (a staggered one the
  // rule refuses is still shown as stored, after its message), then the
  // frame check boxes set quietly.
  void ShowArrangement();
  // The working copies back into the case's objects (GetData).
  void CommitCopies(CDataNoriwaku& vNoriwaku, CDataHaiti& vHaiti, CDataYokusi& vYokusi);
  // A check box set by the page, its handler quiet.
  void CheckQuietly(ui::CheckBox& box, bool checked);

  // Steps 2 to 7 of an arrangement change, once the rule has spoken.
  void ApplyArrangement(int index);
  // The arrangement's locks on every layout grid of the page.
  virtual void ArrangeLayouts() = 0;
  // What the page shows of an arrangement or frame change beside the grids.
  virtual void ShowFrameChange() {}

  bool quiet_ = false;  // options and boxes set by the page itself

 private:
  void FramesChanged();
};
