/*
 * Turns the case's objects into grid text for the pages derived from it. The constructor lays out
 * the conditions grid once; Keep stores the addresses and then calls Fill, and SetFrameJyouken and
 * PutLoads write their rows straight from the stored objects. Neither writer tests the pointers,
 * so both may run only after Keep, and the objects must outlive the page's use of them.
 */
#include "results/kekka_kani_page.h"

#include "core/common/no_value_math.h"
#include "core/data/data_kajyu.h"
#include "core/data/data_mmtsdr.h"
#include "core/data/data_noriwaku.h"
#include "platform/ui/spread.h"
#include "results/kekka_grids.h"

using NoValueMath::Has;
using namespace results::grids;

KekkaKaniPage::KekkaKaniPage(QWidget* parent, const char* name, const char* frameCaption, const char* webPath)
    : KekkaCataloguePage(parent, name, frameCaption, webPath) {
  SetupJyouken(*SpdJyouken);
}

void KekkaKaniPage::Keep(CDataTikei& DataTikei, CDataKekkaKaniFukituke& KekkaKaniFukituke,
                         CDataNoriwaku& DataNoriwaku, CDataKajyu& DataKajyu, CDataMmtSdr& DataMmtSdr,
                         CDataYokusi* DataYokusi) {
  tikei_ = &DataTikei;
  kani_ = &KekkaKaniFukituke;
  noriwaku_ = &DataNoriwaku;
  kajyu_ = &DataKajyu;
  mmtSdr_ = &DataMmtSdr;
  yokusi_ = DataYokusi;
  Fill();
}

// yokusi_ is not asked for, since Keep accepts it as null: code that reads it has to test it
// separately.
bool KekkaKaniPage::HasData() const { return tikei_ && kani_ && noriwaku_ && kajyu_ && mmtSdr_; }

void KekkaKaniPage::SetFrameJyouken(const char* typeCaption, const std::string& typeName, ShapeTable table) {
  const CDataNoriwaku& w = *noriwaku_;
  SetFrameRows(*SpdJyouken, typeCaption, QString::fromStdString(typeName), "断面形状 ： 枠幅×枠高", SectionText(w),
               "スパン長(縦・横)", Has(w.ly) ? Fmt(w.ly, "0.000") + " (m)" : QString());
  SetShapeRows(*tikei_, table);
}

void KekkaKaniPage::PutLoads(ui::Spread& g, double Mmax) {
  g.SetColWidth(3, 112);
  g.SetColWidth(4, 112);
  const CDataKajyu& j = *kajyu_;
  g.SetText(1, 1, Fmt(j.TateW, "0.00"));
  g.SetText(2, 1, Fmt(j.TateP, "0.00"));
  g.SetText(3, 1, Fmt(j.TatePr, "0.00"));
  g.SetText(4, 1, Fmt(Mmax, "0.00"));
}
