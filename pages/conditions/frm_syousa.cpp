/*
 * Adds the ΔFs box to the shared verified-section page and recomputes loads and member forces when
 * ΔFs is entered or picked. SetData copies the data sets in and fills the controls from the
 * copies. An edit goes into DataKajyu, then Cal_MomentSendan derives the loads and the forces and
 * shows the maxima, and GetData returns what was computed.
 */
#include "pages/conditions/frm_syousa.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/shared_state.h"
#include "pages/conditions/material_dialogs.h"
#include "platform/ui/im_text.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/vb_color.h"
#include "shell/im_text_check.h"
#include "shell/page_helpers.h"

namespace {

// The lower limit of 0.01 is also the smallest step that the two-decimal format can show; the
// upper limit is 1.0.
constexpr page::BoxFacts kDeltaFs{"imDeltaFs", "すべり面に対して増加させる安全率", "ΔFs =", "",
                                  "すべり面に対して増加させる安全率", 0.01f, 1.0f, "0.00", "0.00"};

}  // namespace

frmSyousa::frmSyousa(QWidget* parent) : SyousaPage(kFormName, QStringLiteral("(横枠)"), parent) {
  pickZoukaAnzen = &conditions::PickZoukaAnzen;
  FrameDeltaFs = new QGroupBox(this);
  auto* grid = new QGridLayout(FrameDeltaFs);
  const page::Row row = page::AddRow(*grid, 0, kDeltaFs);
  imDeltaFs = row.box;
  LabelDeltaFs = {row.caption, row.symbol};
  CommandDeltaFs = conditions::SankouButton(FrameDeltaFs);
  grid->addWidget(CommandDeltaFs, 0, page::kMarkColumn);
  grid->setColumnStretch(page::kRowColumns, 1);
  Top()->addWidget(FrameDeltaFs);
  PicSyousaiti->SetImageListPicture("frmSyousa/PicSyousaiti", 1);

  imDeltaFs->onLostFocus = [this] { imDeltaFs_LostFocus(); };
  connect(CommandDeltaFs, &QPushButton::clicked, this, [this] { CommandDeltaFs_Click(); });
}

void frmSyousa::SetData(CDataKajyu& kajyu, CDataSyousa& syousa, CDataTikei& tikei, CDataNoriwaku& noriwaku,
                        CDataJyuuryo& jyuuryo, CDataMmtSdr& mmtSdr) {
  DataKajyu.Copy(kajyu);
  DataSyousa.Copy(syousa);
  DataTikei.Copy(tikei);
  DataNoriwaku.Copy(noriwaku);
  DataJyuuryo.Copy(jyuuryo);
  DataMmtSdr.Copy(mmtSdr);
  FillShared();
  page::FillBox(*imDeltaFs, kDeltaFs, DataKajyu.deltaFs);
  // The circular-arc case has no vertical-member forces and no ΔFs.
  const bool withTate = CurNoriNo != 0;
  for (QLabel* l : LabelDeltaFs) l->setEnabled(withTate);
  basImTextCheck::EnableWithColor(*imDeltaFs, withTate, ui::kWindowBackground, ui::kButtonFace);
  CommandDeltaFs->setEnabled(withTate);
  EnableTateMaxima(withTate);
  FillGrid();
  SetImMmaxSmax();
}

void frmSyousa::GetData(CDataKajyu& kajyu, CDataSyousa& syousa, CDataMmtSdr& mmtSdr) {
  // The recomputed loads and member forces go back whatever changed.
  page::Commit(kajyu, DataKajyu);
  page::Commit(syousa, DataSyousa);
  mmtSdr.Copy(DataMmtSdr);
}

int16_t frmSyousa::CheckData() {
  // Zero means refused and -1 means passed. A refused ΔFs ends the check before RecheckX runs.
  if (!page::Recheck(*imDeltaFs, kDeltaFs)) return 0;
  return RecheckX() ? -1 : 0;
}

void frmSyousa::Cal_MomentSendan() {
  // The order matters: Cal_MmtSdr takes DataKajyu as input, so running it first would give forces
  // from the loads of the former ΔFs.
  DataKajyu.Cal_Kajyu(DataTikei, DataNoriwaku, DataJyuuryo);
  DataMmtSdr.Cal_MmtSdr(DataTikei, DataNoriwaku, DataKajyu, DataSyousa);
  SetImMmaxSmax();
}

void frmSyousa::imDeltaFs_LostFocus() {
  // Only a refused entry stops here; otherwise the loads are marked dirty and everything is
  // recomputed.
  if (page::CheckOnLeave(*imDeltaFs, kDeltaFs, DataKajyu.deltaFs) == page::Leave::Refused) return;
  MainModule2::MarkKajyuDirty(CurNoriNo);
  Cal_MomentSendan();
}

void frmSyousa::CommandDeltaFs_Click() {
  // The picker works on a local copy, so DataKajyu keeps its value unless the picker returns -1.
  double value = DataKajyu.deltaFs;
  if (!pickZoukaAnzen || pickZoukaAnzen(window(), value) != -1) return;
  DataKajyu.deltaFs = value;
  page::FillBox(*imDeltaFs, kDeltaFs, DataKajyu.deltaFs);
  MainModule2::MarkKajyuDirty(CurNoriNo);
  Cal_MomentSendan();
}
