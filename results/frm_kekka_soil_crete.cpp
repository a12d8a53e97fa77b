/*
 * Fills the soil-crete page for either design method and decides whether the case can be printed.
 * One eight-column grid serves all variants: CurSyousaType chooses between limit-state and
 * allowable-stress results, mostly by hiding columns. In a combined case the first three columns
 * are cleared of loads and reused for the rock bolts, so that block has to run after PutLoads.
 */
#include "results/frm_kekka_soil_crete.h"

#include "core/common/im_text.h"
#include "core/common/no_value_math.h"
#include "core/data/data_kajyu.h"
#include "core/data/data_kekka_kani_fukituke.h"
#include "core/data/data_mmtsdr.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_teityaku.h"
#include "core/data/data_tikei.h"
#include "core/data/data_yokusi.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "core/working_set.h"
#include "platform/ui/ctrl_module.h"
#include "platform/ui/label.h"
#include "platform/ui/spread.h"
#include "results/kekka_grids.h"

using NoValueMath::Has;
using namespace results::grids;

frmKekkaSoilCrete::frmKekkaSoilCrete(QWidget* parent)
    : KekkaKaniForm(parent, "計算結果", "SoilCrete/Syousai/index.htm") {
  LabelSekourei->setVisible(true);
}

void frmKekkaSoilCrete::SetSpreadJyouken() {
  SetFrameJyouken("規格タイプ", noriwaku_->GetSoilCreteName(), ShapeTable::SoilCrete);
}

void frmKekkaSoilCrete::SetSpreadKekka() {
  ui::Spread& g = *SpdKekka;
  const bool heiyou = MainModule2::IsCurHeiyouCase();
  const bool allowable = CurSyousaType != 0;
  const CDataKekkaKaniFukituke& k = *kani_;
  const double Mmax = mmtSdr_->Mmax;
  // With allowable stress but no Mmax, neither result branch below runs, and the capacity and
  // judgement cells stay blank.
  const bool mr = allowable && Has(Mmax);
  SetupResultGrid(g, 8, 2, heiyou ? 2 : 1);
  // Combined cases have two header rows, and the column headings move to the lower one.
  const int head = ui::kSpreadHeader + (heiyou ? 1 : 0);
  const char* const heads[] = {"移動土塊\n重量\nW",       "作用荷重\n\nP",      "のり枠に直角に\n作用する分力\nPr",
                               "作用最大曲げ\nモーメント\nMmax", "設計曲げ\nモーメント\nMd", "設計曲げ\n耐力\nMud",
                               "安全性の\n照査",            "判定"};
  for (int c = 1; c <= 8; ++c) g.SetText(c, head, QString::fromUtf8(heads[c - 1]));
  // The frame's columns stand over both header rows.
  if (heiyou)
    for (int c = 4; c <= 8; ++c) {
      g.SetText(c, ui::kSpreadHeader, QString::fromUtf8(heads[c - 1]));
      g.AddCellSpan(c, ui::kSpreadHeader, 1, 2);
    }
  // Replaces the Mud heading; it goes in the top row, where the combined layout's span starts.
  if (mr) g.SetText(6, ui::kSpreadHeader, "抵抗\nモーメント\nMr");

  PutLoads(g, Mmax);
  const bool ok = k.MHantei == -1;
  if (mr) {
    // Columns 5 and 7 and the second row serve only the limit-state check. With column 5 hidden,
    // the sign in column 6 follows Mmax directly.
    g.SetColHidden(5, true);
    g.SetColHidden(7, true);
    g.SetRowHidden(2, true);
    g.SetText(6, 1, (ok ? "≦    " : "＞    ") + Fmt(k.Mr, "0.00"));
    PutJudgement(g, 8, 1, ok);
  } else if (!allowable) {
    g.SetText(5, 1, Fmt(k.Md, "0.00"));
    g.SetText(6, 1, Fmt(k.Mud, "0.00"));
    g.SetText(7, 1, Fmt(k.MSyousa, "0.000"));
    // Without a ratio there is neither a sign nor a judgement.
    if (Has(k.MSyousa)) {
      g.SetText(7, 2, ok ? "≦ 1.0" : "＞ 1.0");
      PutJudgement(g, 8, 1, ok);
    }
  }

  if (heiyou) {
    // The rock bolts: the reinforced safety factor against the planned one.
    g.SetText(1, ui::kSpreadHeader, "ロックボルトの検討");
    g.AddCellSpan(1, ui::kSpreadHeader, 3, 1);
    g.SetText(1, head, "補強後の\n安全率 Fs");
    g.SetText(2, head, "計画安全率\nPFs");
    g.SetText(3, head, "判定");
    for (int c = 1; c <= 3; ++c) {
      g.SetColWidth(c, CharWidth(c == 3 ? 6 : 9));
      g.SetAlignment(ui::CellRange(c, 1, c, 2), Qt::AlignCenter);
    }
    // Removes the load texts, which do not belong under the rock-bolt headings.
    for (int c = 1; c <= 3; ++c) g.SetText(c, 1, QString());
    const bool hidden = !yokusi_ || MainModule2::IsCurFreeCase() || yokusi_->KentouType == 1;
    for (int c = 1; c <= 3; ++c) g.SetColHidden(c, hidden);
    if (yokusi_ && !hidden) {
      const double fs = yokusi_->HokyougoFs, pfs = yokusi_->PFs;
      g.SetText(1, 1, Fmt(fs, "0.00"));
      if (Has(fs)) {
        // Equal factors pass: planned 1.20 against reinforced 1.20 gives ≧. A missing planned
        // factor fails.
        const bool pass = Has(pfs) && pfs <= fs;
        g.SetText(2, 1, (pass ? "≧    " : "＜    ") + Fmt(pfs, "0.00"));
        PutJudgement(g, 3, 1, pass);
      }
    }
  }
  FitGrid(g);
}

bool frmKekkaSoilCrete::IsPrintReady() const {
  if (CurSyousaType == 0 && !Has(kani_->MSyousa)) return false;
  if (CurSyousaType != 0 && !Has(mmtSdr_->Mmax)) return false;
  const CDataTeityaku& t = CurNori().DataTeityaku();
  // A missing qa blocks printing only when Jibanshiji is 1.
  return !(t.Jibanshiji == 1 && t.qa == kNoValueInt32);
}
