// Member checks of the catalogue frames: the soil-crete and easy-shelf
// frames compare the design moment with the catalogue's capacity, the RT
// frame verifies the catalogue's bars by the limit-state line.
#include "core/common/design_rounding.h"
#include "core/catalogue/easy_shelf_catalogue.h"
#include "core/data/data_kekka.h"
#include "core/data/data_mmtsdr.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_seinou_keisuu.h"
#include "core/data/data_starrap.h"
#include "core/shared_state.h"

using namespace DesignRounding;

namespace {

// A catalogue figure as a usable value: zero or below (a damaged or
// incomplete catalogue file) counts as no value, so that no check passes on
// it and nothing is divided by it.
double Catalogue(double v) { return Has(v) && v > 0 ? v : kNoValue; }

double Times(double a, double b) { return R(Q({a, b}, [&] { return a * b; }), 2); }

}  // namespace

void CDataKekka::Cal_KekkaSoilCrete(const CDataNoriwaku& DataNoriwaku, const CDataMmtSdr& DataMmtSdr) {
  CDataKekkaKaniFukituke& k = KekkaKaniFukituke;
  k.InitData();
  const double Mmax = DataMmtSdr.Mmax;
  if (!Has(Mmax)) return;

  if (CurSyousaType != 0) {
    k.Mr = Catalogue(DataNoriwaku.SoilCreteMoment());
    // The capacity must exceed the moment; equal fails.
    if (Has(k.Mr) && k.Mr > Mmax) k.MHantei = kTrue;
    return;
  }
  k.Md = Times(Mmax, Catalogue(DataNoriwaku.SoilCreteGanmaf()));
  k.Mud = Catalogue(DataNoriwaku.SoilCreteMoment());
  if (!Has(k.Mud)) return;
  const double gi = Catalogue(DataNoriwaku.SoilCreteGanmai());
  k.MSyousa = R(Q({gi, k.Md, k.Mud}, [&] { return gi * k.Md / k.Mud; }), 3);
  if (Has(k.MSyousa) && k.MSyousa <= 1) k.MHantei = kTrue;
}

void CDataKekka::Cal_KekkaEasyShelf(const CDataNoriwaku& DataNoriwaku, const CDataMmtSdr& DataMmtSdr) {
  CDataKekkaKaniFukituke& k = KekkaKaniFukituke;
  k.InitData();
  const double TateMmax = DataMmtSdr.TateMmax;
  if (!Has(TateMmax)) return;
  const EasyShelfKikakuRow* row = IniFile::EasyShelfRow(DataNoriwaku.KaniFrameKikakuListIndex);
  if (!row) return;
  // Case 3 bends the frame positively, case 1 negatively; no other case
  // has a capacity here.
  if (CurNoriNo == 3) k.MTate = Catalogue(row->MomentSei);
  else if (CurNoriNo == 1) k.MTate = Catalogue(row->MomentFu);
  if (Has(k.MTate) && k.MTate >= TateMmax) {
    k.MTateHantei = kTrue;
    k.TotalHantei = kTrue;
  }
}

void CDataKekka::Cal_KekkaRTFrame(const CDataNoriwaku& DataNoriwaku, const CDataMmtSdr& DataMmtSdr,
                                  CDataSeinouKeisuu& DataSeinouKeisuu, const CDataStarrap& DataStarrap,
                                  const CDataKyodo& DataKyodo, int16_t SyousaType) {
  (void)DataKyodo, (void)SyousaType;
  if (InsKekkaDirtyFlag == kTrue) {
    TateInsKekkaLine.InitData();
    TateInsKekkaLineSeinou.InitData();
    InsKekkaDirtyFlag = kFalse;
  }
  Cal_KekkaRTFrameTate(DataNoriwaku, DataMmtSdr, DataSeinouKeisuu, DataStarrap);
}

void CDataKekka::Cal_KekkaRTFrameTate(const CDataNoriwaku& DataNoriwaku, const CDataMmtSdr& DataMmtSdr,
                                      CDataSeinouKeisuu& DataSeinouKeisuu, const CDataStarrap& DataStarrap) {
  CDataKekkaLineSeinou& line = TateInsKekkaLineSeinou;
  line.InitData2();
  const bool heiyou = MainModule2::IsCurHeiyouCase();
  const bool anchor = MainModule2::IsAnchorCase(CurNoriNo);
  CDataSeinouKeisuu& k = DataSeinouKeisuu;
  if (!DataNoriwaku.CheckDataInput()) return;
  if (heiyou && !DataNoriwaku.CheckDataInputHakonuki()) return;
  if (!Has(DataMmtSdr.Mmax)) return;
  if (!k.CheckDataInput(DataStarrap.IsStarrap, ToFlag(anchor))) return;
  // A selection beyond the case's own section list (an edited list) has
  // no section to verify.
  const int16_t index = DataNoriwaku.RTFrameSelectIndex;
  if (index < 1 || index > DataNoriwaku.RTFrameData().Count()) return;
  const CDataRTFrameItem& item = DataNoriwaku.RTFrameData().Item(index);

  const double b = DataNoriwaku.RTFrameb();
  const double h = DataNoriwaku.hy;
  const double d = DataNoriwaku.dy;
  const int16_t kaburi = DataNoriwaku.MinKaburi;

  k.TateMDash[1] = Times(DataMmtSdr.Mmax, k.Ganmaf[1]);
  k.TateMd[1] = Times(k.TateMDash[1], k.Ganmaa[1]);
  if (heiyou) {
    k.TateVDash[1] = Times(DataMmtSdr.Smax, k.Ganmaf[1]);
    k.TateVpd[1] = Times(k.TateVDash[1], k.Ganmaa[1]);
  }

  line.Tekkin.Honsuu = item.SyuHonsuu;
  line.Tekkin.TekkinNo = item.SyuTekkin;
  line.Tekkin.MaxHonsuu = item.SyuHonsuu;
  if (item.IsStarwrap == kTrue) {
    line.Starrap.Honsuu = item.StarHonsuu;
    line.Starrap.TekkinNo = item.StarTekkin;
    line.Starrap.Kankaku = item.StarPich;
  }

  // The section gives no width over the bars, so there is no centre
  // spacing of them: a zero l1 would make it negative and with it the
  // crack width meaningless.
  Cal_KekkaSeinouLine(line, b, h, d, kNoValue, kaburi, k.TateMd[1], k.TateMd[2], k.TateVpd[1], k.TateVpd[2],
                      DataStarrap, k, kTrue);
  if (anchor && !Has(line.W)) {
    line.GanmaiW = kNoValue;
    line.GanmaiWFugou.clear();
    line.GanmaiWHantei = kHanteiNone;
  }
}
