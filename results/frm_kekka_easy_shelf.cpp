/*
 * Fills the grids of the easy-shelf page from the case objects its base class holds and decides
 * whether the case can be printed. The result row sets the moment in mmtSdr_ beside the limit and
 * verdict in kani_; none of them is calculated here.
 */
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
    : KekkaKaniForm(parent, "枠の検討結果", "EasyShelf/Syousai/index.htm") {}

void frmKekkaEasyShelf::SetSpreadJyouken() {
  SetFrameJyouken("タイプ", noriwaku_->GetEasyShelfName(), ShapeTable::EasyShelf);
}

void frmKekkaEasyShelf::SetSpreadKekka() {
  ui::Spread& g = *SpdKekka;
  SetupResultGrid(g, 6, 1, 1);
  const char* const heads[] = {"移動土塊\n重量\nW",          "作用荷重\n\nP",          "のり枠に直角に\n作用する分力\nPr",
                               "最大曲げ\nモーメント\nMmax", "許容曲げ\nモーメント\nM", "判定"};
  for (int c = 1; c <= 6; ++c) g.SetText(c, ui::kSpreadHeader, QString::fromUtf8(heads[c - 1]));
  PutLoads(g, mmtSdr_->TateMmax);
  g.SetText(5, 1, Fmt(kani_->MTate, "0.00"));
  // The stored verdict is taken as it is: -1 passes, anything else fails.
  PutJudgement(g, 6, 1, kani_->TotalHantei == -1);
  g.SetAlignment(ui::CellRange(6, 1), Qt::AlignCenter);
  FitGrid(g);
}

bool frmKekkaEasyShelf::IsPrintReady() const {
  // CurNoriNo decides which moment must exist before printing.
  const double moment = CurNoriNo == 0 ? mmtSdr_->YokoMmax : mmtSdr_->Mmax;
  if (!Has(moment)) return false;
  const CDataAncBar& bar = CurNori().DataAncBar();
  // The bar input is checked only when IsAncBar is -1.
  return bar.IsAncBar != -1 || bar.CheckDataInput();
}
