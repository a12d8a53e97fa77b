#include "results/frm_kekka_easy_shelf.h"

#include "core/common/no_value_math.h"
#include "core/data/data_ancbar.h"
#include "core/data/data_kajyu.h"
#include "core/data/data_kekka_kani_fukituke.h"
#include "core/data/data_mmtsdr.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_tikei.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "platform/ui/spread.h"
#include "results/kekka_grids.h"

using NoValueMath::Has;
using namespace results::grids;

frmKekkaEasyShelf::frmKekkaEasyShelf(QWidget* parent)
    : KekkaKaniPage(parent, kFormName, "枠の検討結果", "EasyShelf/Syousai/index.htm") {
  SetupJyouken(*SpdJyouken);
}

void frmKekkaEasyShelf::SetData(CDataTikei& DataTikei, CDataKekkaKaniFukituke& KekkaKaniFukituke,
                                CDataNoriwaku& DataNoriwaku, CDataKajyu& DataKajyu, CDataMmtSdr& DataMmtSdr,
                                CDataYokusi* DataYokusi) {
  Keep(DataTikei, KekkaKaniFukituke, DataNoriwaku, DataKajyu, DataMmtSdr, DataYokusi);
}

void frmKekkaEasyShelf::SetSpreadJyouken() {
  const CDataNoriwaku& w = *noriwaku_;
  SetFrameRows(*SpdJyouken, "タイプ", QString::fromStdString(w.GetEasyShelfName()), "断面形状 ： 枠幅×枠高",
               SectionText(w), "スパン長(縦・横)", Has(w.ly) ? Fmt(w.ly, "0.000") + " (m)" : QString());
  SetShapeRows(*tikei_, ShapeTable::EasyShelf);
}

void frmKekkaEasyShelf::SetSpreadKekka() {
  ui::Spread& g = *SpdKekka;
  SetupResultGrid(g, 6, 1, 1);
  const char* const heads[] = {"移動土塊\n重量\nW",          "作用荷重\n\nP",          "のり枠に直角に\n作用する分力\nPr",
                               "最大曲げ\nモーメント\nMmax", "許容曲げ\nモーメント\nM", "判定"};
  for (int c = 1; c <= 6; ++c) g.SetText(c, ui::kSpreadHeader, QString::fromUtf8(heads[c - 1]));
  // The two long headers.
  g.SetColWidth(3, 112);
  g.SetColWidth(4, 112);
  const CDataKajyu& j = *kajyu_;
  g.SetText(1, 1, Fmt(j.TateW, "0.00"));
  g.SetText(2, 1, Fmt(j.TateP, "0.00"));
  g.SetText(3, 1, Fmt(j.TatePr, "0.00"));
  g.SetText(4, 1, Fmt(mmtSdr_->TateMmax, "0.00"));
  g.SetText(5, 1, Fmt(kani_->MTate, "0.00"));
  PutJudgement(g, 6, 1, kani_->TotalHantei == -1);
  g.SetAlignment(ui::CellRange(6, 1), Qt::AlignCenter);
  FitGrid(g);
}

bool frmKekkaEasyShelf::IsPrintReady() const {
  const double moment = CurNoriNo == 0 ? mmtSdr_->YokoMmax : mmtSdr_->Mmax;
  if (!Has(moment)) return false;
  const CDataAncBar& bar = CurNori().DataAncBar();
  return bar.IsAncBar != -1 || bar.CheckDataInput();
}
