/*
 * Lays out the circular-slip page and runs it on top of the shared GT page. SetData copies the
 * given terrain into DataGTFTikei and Load shows it; CheckData tests that same copy and GetData
 * commits it.
 */
#include "pages/terrain/frm_tikei_gt_frame_enko.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/common/no_value.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/label.h"
#include "platform/ui/message_service.h"
#include "platform/ui/picture_box.h"
#include "shell/document_file.h"

frmTikeiGTFrameEnko::frmTikeiGTFrameEnko(QWidget* parent)
    : GTTerrainPage(kFormName, "GTフレーム円弧", gt_terrain::kCircularSlip,
                    "※ どちらかの値を入力すると片方の値が計算されます。", parent) {
  auto* inputs = new QWidget(this);
  auto* grid = new QGridLayout(inputs);
  grid->setContentsMargins(0, 0, 0, 0);
  AddSlipRows(*grid, 0);
  grid->setRowMinimumHeight(4, 12);
  AddSlopeRows(*grid, 5);
  grid->addWidget(MakeNote(), 7, page::kCaptionColumn, 1, page::kRowColumns);
  grid->setColumnStretch(page::kRowColumns, 1);

  auto* column = new QVBoxLayout;
  column->addWidget(inputs);
  column->addSpacing(8);
  column->addWidget(MakeKaisetu(), 0, Qt::AlignLeft);
  column->addStretch();
  auto* top = new QHBoxLayout(this);
  top->addLayout(column);
  top->addWidget(MakePicture(), 1);
  // Load must come last, as it fills boxes and a picture that the calls above create.
  Load();
}

void frmTikeiGTFrameEnko::Load() {
  FillSlip();
  FillWidth();
  ShowPicture(1);
}

void frmTikeiGTFrameEnko::SetData(CDataGTFTikei& vData) {
  DataGTFTikei.Copy(vData);
  Load();
}

void frmTikeiGTFrameEnko::GetData(CDataGTFTikei& vData) { Commit(vData); }

int16_t frmTikeiGTFrameEnko::CheckData() {
  // Any answer but kFalse lets the page go. By the message, a depth of 1.0 m needs a length over
  // 2.0 m.
  if (DataGTFTikei.IsCalcDataEnko() != kFalse) return kTrue;
  ui::MsgBox("入力値の見直しが必要です。\r\r『表層すべりの長さ ＞ 2×表層すべりの深さ』 にしてください。",
             ui::MsgButtons::Ok, ui::MsgIcon::Information, AppTitle);
  return kFalse;
}
