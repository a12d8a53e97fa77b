/*
 * Works out the bearing stress of the concrete under a square plate twice, in the limit-state and
 * in the allowable-stress form, then the plate thickness that bending requires. Cal_Plate runs the
 * three stages in that order on shared members: both bearing stages write WakuHaba, Menseki and
 * YuukouMenseki, and the later one overwrites the earlier. A stage sets its own results to
 * kNoValue before it checks its input, so missing input shows as no value, not as an old number.
 * The Hantei methods only compare stored results. The ground-bearing functions at the end choose
 * the inputs for the frame data's own calculation.
 */
#include "core/data/data_plate.h"

#include <cmath>

#include "core/common/design_rounding.h"
#include "core/data/data_haiti.h"
#include "core/data/data_kajyu.h"
#include "core/data/data_kyodo.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_seinou_keisuu.h"
#include "core/data/data_yokusi.h"
#include "core/design_case.h"
#include "core/shared_state.h"

using namespace DesignRounding;

// The options get usable defaults instead of kNoValue: both flags off, and A taken without
// deducting the box-out.
void CDataPlate::InitData() {
  Haba = kNoValue;
  KyoyouMage = kNoValue;
  Atusa = kNoValue;
  WakuHaba = kNoValue;
  Menseki = kNoValue;
  YuukouMenseki = kNoValue;
  Siatu = kNoValue;
  KyoyouSiatu1Pure = kNoValue;
  KyoyouSiatu2Pure = kNoValue;
  KyoyouSiatu = kNoValue;
  Pxy = kNoValue;
  Moment = kNoValue;
  HituyouAtusa = kNoValue;
  SiatuSeinou = kNoValue;
  KyoyouSiatu1PureSeinou = kNoValue;
  KyoyouSiatu2PureSeinou = kNoValue;
  KyoyouSiatuSeinou = kNoValue;
  IsSiatuOuryoku = kFalse;
  CalcAType = 0;
  IsPlateKentou = kFalse;
}

// A new field has to be added by hand here and in InitData, and in CheckModify and Serialize too
// when it is stored; the defaulted operator== picks it up by itself.
void CDataPlate::Copy(const CDataPlate& vData) {
  Haba = vData.Haba;
  KyoyouMage = vData.KyoyouMage;
  Atusa = vData.Atusa;
  WakuHaba = vData.WakuHaba;
  Menseki = vData.Menseki;
  YuukouMenseki = vData.YuukouMenseki;
  Siatu = vData.Siatu;
  KyoyouSiatu1Pure = vData.KyoyouSiatu1Pure;
  KyoyouSiatu2Pure = vData.KyoyouSiatu2Pure;
  KyoyouSiatu = vData.KyoyouSiatu;
  Pxy = vData.Pxy;
  Moment = vData.Moment;
  HituyouAtusa = vData.HituyouAtusa;
  SiatuSeinou = vData.SiatuSeinou;
  KyoyouSiatu1PureSeinou = vData.KyoyouSiatu1PureSeinou;
  KyoyouSiatu2PureSeinou = vData.KyoyouSiatu2PureSeinou;
  KyoyouSiatuSeinou = vData.KyoyouSiatuSeinou;
  IsSiatuOuryoku = vData.IsSiatuOuryoku;
  CalcAType = vData.CalcAType;
  IsPlateKentou = vData.IsPlateKentou;
}

// Compares the stored fields only and copies nothing. The flag goes to the case in CurNoriNo, so
// that must be the case this plate belongs to.
bool CDataPlate::CheckModify(const CDataPlate& vData) {
  bool plateChanged = false;
  plateChanged |= Haba != vData.Haba;
  plateChanged |= KyoyouMage != vData.KyoyouMage;
  bool modified = plateChanged;
  modified |= Atusa != vData.Atusa;
  modified |= IsSiatuOuryoku != vData.IsSiatuOuryoku;
  modified |= CalcAType != vData.CalcAType;
  modified |= IsPlateKentou != vData.IsPlateKentou;
  if (plateChanged) MainModule2::MarkPlateDirty(CurNoriNo);
  return modified;
}

// Loading leaves the computed results as they were; they match the loaded sizes only after the
// next Cal_Plate.
void CDataPlate::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  // Writing always writes every field; reading, only what the version holds.
  const auto has = [&](int16_t from) { return !isLoad || docver >= from; };
  io.BeginObject("CDataPlate");
  io.Real(isLoad, Haba, "Haba");
  io.Real(isLoad, KyoyouMage, "KyoyouMage");
  io.Real(isLoad, Atusa, "Atusa");
  // An option newer than the document is set to its default, so that loading into a used object
  // does not keep the old setting. Version 5002, for example, reads the first two options and
  // resets IsPlateKentou.
  if (has(500)) {
    io.Int16(isLoad, IsSiatuOuryoku, "IsSiatuOuryoku");
  } else {
    IsSiatuOuryoku = kFalse;
  }
  if (has(5002)) {
    io.Int16(isLoad, CalcAType, "CalcAType");
  } else {
    CalcAType = 0;
  }
  if (has(5021)) {
    io.Int16(isLoad, IsPlateKentou, "IsPlateKentou");
  } else {
    IsPlateKentou = kFalse;
  }
  io.EndObject();
}

namespace {

// Width of the frame member under the plate: the RT section's b1, else the
// narrower of the two member directions.
double MemberWidth(const CDataNoriwaku& w) {
  if (KouhouType == kKouhouRTFrame) return w.RTFrameb1();
  // With senDanmen 0 the width is by, even when bx is narrower or missing. Otherwise both are
  // needed: bx 250 and by 300 give 250.
  if (w.senDanmen == 0) return w.by;
  if (!Has(w.bx) || !Has(w.by)) return kNoValue;
  return w.by < w.bx ? w.by : w.bx;
}

// The area of the box-out hole, pi D2 / 4.
double HoleArea(const CDataNoriwaku& w) {
  if (!w.CheckDataInputHakonuki()) return kNoValue;
  const double D = w.Hakonuki;
  return Pi * D * D / 4;
}

double Squared(double b) { return Q({b}, [&] { return b * b; }); }

// The plate's area less the box-out; none when the box-out is as wide as
// the plate or wider (no plate is left to bear).
double EffectiveArea(double Haba, double hole) {
  // Haba 200 with a box-out of 100 gives 40000 - 7854 = 32146 mm2.
  const double ab = R(Squared(Haba) - hole, 0);
  return Has(ab) && ab > 0 ? ab : kNoValue;
}

// The two allowable bearing stresses and the one used, the cap when equal.
// A bearing area of zero or less has no ratio and so no allowable stress.
void AllowableBearing(double A, double Ab, double sigma, double& first, double& cap, double& used) {
  const double ab = Has(Ab) && Ab > 0 ? Ab : kNoValue;
  // Both limits are rounded down, to the strict side. A = 90000, Ab = 32146 and sigma = 24 give
  // 0.38999 * 24, so 9.35 against a cap of 12. The cap takes over once A is more than five times
  // Ab.
  first = Down(Q({A, ab, sigma}, [&] { return (0.25 + 0.05 * A / ab) * sigma; }), 2);
  cap = Down(Q({sigma}, [&] { return 0.5 * sigma; }), 2);
  used = !Has(first) || !Has(cap) ? kNoValue : first < cap ? first : cap;
}

// The bearing stress Pt / Ab, rounded up.
double Bearing(double Pt, double Ab) {
  const double ab = Has(Ab) && Ab > 0 ? Ab : kNoValue;
  // The factor 1000 turns kN into N: 100 kN on 32146 mm2 is 3.1108, raised to 3.12 N/mm2.
  return Up(Q({Pt, ab}, [&] { return Pt * 1000 / ab; }), 2);
}

int16_t Hantei(double value, double limit) {
  if (!Has(value) || !Has(limit)) return -1;
  return value <= limit ? 1 : 0;
}

}  // namespace

void CDataPlate::Cal_ShiatuOuryokudo(const CDataNoriwaku& DataNoriwaku, const CDataKajyu& DataKajyu,
                                     const CDataKyodo& DataKyodo, const CDataSeinouKeisuu& DataSeinouKeisuu) {
  Cal_Plate(DataNoriwaku, DataKajyu, DataKyodo, DataSeinouKeisuu);
}

void CDataPlate::Cal_Plate(const CDataNoriwaku& DataNoriwaku, const CDataKajyu& DataKajyu,
                           const CDataKyodo& DataKyodo, const CDataSeinouKeisuu& DataSeinouKeisuu) {
  Cal_SiatuSeinou(DataNoriwaku, DataKajyu, DataSeinouKeisuu);
  Cal_Siatu(DataNoriwaku, DataKajyu, DataKyodo, DataSeinouKeisuu);
  Cal_PlateMage(DataNoriwaku, DataKajyu);
}

void CDataPlate::Cal_SiatuSeinou(const CDataNoriwaku& DataNoriwaku, const CDataKajyu& DataKajyu,
                                 const CDataSeinouKeisuu& DataSeinouKeisuu) {
  SiatuSeinou = kNoValue;
  KyoyouSiatu1PureSeinou = kNoValue;
  KyoyouSiatu2PureSeinou = kNoValue;
  KyoyouSiatuSeinou = kNoValue;

  WakuHaba = MemberWidth(DataNoriwaku);
  const double hole = HoleArea(DataNoriwaku);
  // Both areas follow their own sizes only, so that neither is left over
  // from an earlier plate or section while the loads are incomplete.
  if (CalcAType != 0) {
    // Only this form of A needs the box-out; the other one stands even when the box-out is
    // missing.
    Menseki = Has(WakuHaba) && Has(hole) ? R(Squared(WakuHaba) - hole, 0) : kNoValue;
  } else {
    Menseki = R(Squared(WakuHaba), 0);
  }
  if (!Has(hole) || !Has(Haba)) {
    YuukouMenseki = kNoValue;
    return;
  }
  YuukouMenseki = EffectiveArea(Haba, hole);
  const double fck = DataSeinouKeisuu.fck;
  // The areas are set by now, so missing loads or a missing fck leave only the stresses without a
  // value.
  if (!DataKajyu.CheckDataKekkaHeiyou() || !Has(fck)) return;

  AllowableBearing(Menseki, YuukouMenseki, fck, KyoyouSiatu1PureSeinou, KyoyouSiatu2PureSeinou, KyoyouSiatuSeinou);
  SiatuSeinou = Bearing(DataKajyu.Pt, YuukouMenseki);
}

void CDataPlate::Cal_Siatu(const CDataNoriwaku& DataNoriwaku, const CDataKajyu& DataKajyu,
                           const CDataKyodo& DataKyodo, const CDataSeinouKeisuu& DataSeinouKeisuu) {
  Siatu = kNoValue;
  KyoyouSiatu1Pure = kNoValue;
  KyoyouSiatu2Pure = kNoValue;
  KyoyouSiatu = kNoValue;

  const double hole = HoleArea(DataNoriwaku);
  if (!Has(hole)) {
    // Without the box-out all three areas are dropped here, including a Menseki that the
    // limit-state stage could set without it.
    WakuHaba = kNoValue;
    Menseki = kNoValue;
    YuukouMenseki = kNoValue;
    return;
  }
  // Returning here or at the next check keeps the areas that Cal_SiatuSeinou has just set, which
  // is why that stage runs first.
  if (!DataKajyu.CheckDataKekkaHeiyou()) return;
  // The allowable-stress design has its own concrete strength.
  const double sigmaCk = CurSyousaType != 0 ? DataKyodo.Kyodo : DataSeinouKeisuu.fck;
  // When CurSyousaType is 0 both bearing stages use the same fck and so reach the same stresses.
  if (!Has(sigmaCk) || !Has(Haba)) return;

  WakuHaba = MemberWidth(DataNoriwaku);
  Menseki = R(Q({WakuHaba}, [&] { return WakuHaba * WakuHaba - (CalcAType != 0 ? hole : 0); }), 0);
  YuukouMenseki = EffectiveArea(Haba, hole);
  AllowableBearing(Menseki, YuukouMenseki, sigmaCk, KyoyouSiatu1Pure, KyoyouSiatu2Pure, KyoyouSiatu);
  Siatu = Bearing(DataKajyu.Pt, YuukouMenseki);
}

void CDataPlate::Cal_PlateMage(const CDataNoriwaku& DataNoriwaku, const CDataKajyu& DataKajyu) {
  Pxy = kNoValue;
  Moment = kNoValue;
  HituyouAtusa = kNoValue;
  if (!DataNoriwaku.CheckDataInputHakonuki() || !DataKajyu.CheckDataKekkaHeiyou() || !Has(KyoyouMage) ||
      !Has(Haba))
    return;
  // A box-out as wide as the plate leaves no plate to bend.
  if (DataNoriwaku.Hakonuki >= Haba) return;

  const double Pt = DataKajyu.Pt;
  const double D = DataNoriwaku.Hakonuki;
  // Each step starts from the rounded result of the one before. Pt = 100 kN gives Pxy = 50000 N,
  // and D = 100 then gives a moment of 1250000 N mm.
  Pxy = R(Pt * 1000 / 2, 0);
  Moment = R(Pxy * D / 4, 0);
  // NZ makes a zero product no value, so an allowable stress of 0 gives no thickness instead of a
  // division by zero.
  const double resisting = NZ(Haba * KyoyouMage);
  const double m = Moment;
  // Solves M = sigma b t2 / 6 for t, with the full plate width as b. M = 1250000, b = 200 and
  // sigma = 140 give the root of 267.86, 16.37, raised to 16.4 mm.
  HituyouAtusa = Up(Q({m, resisting}, [&] { return std::sqrt(6 * m / resisting); }), 1);
}

int16_t CDataPlate::Hantei_Siatu() const { return Hantei(Siatu, KyoyouSiatu); }

int16_t CDataPlate::Hantei_SiatuSeinou() const { return Hantei(SiatuSeinou, KyoyouSiatuSeinou); }

namespace MainModule2 {

void Cal_JibanShijiryokuNori(CNoriBase& Nori) {
  Cal_JibanShijiryoku(Nori.DataNoriwaku(), Nori.DataHaiti(), Nori.DataKajyu(), &Nori.DataYokusi());
}

void Cal_JibanShijiryoku(CDataNoriwaku& DataNoriwaku, const CDataHaiti& DataHaiti, const CDataKajyu& DataKajyu,
                         const CDataYokusi* DataYokusi) {
  // SpanY chooses between the bolt spacing and the total length in y; in x the spacing is used in
  // both cases.
  const double ly = DataNoriwaku.SpanY != 0 ? DataHaiti.lpy : DataNoriwaku.totalLy;
  const double lx = DataHaiti.lpx;
  // The null test has to stay first: it shields the KentouType read, and it makes loadsForce true,
  // so the call below never reads Pt through a null pointer.
  const bool loadsForce = DataYokusi == nullptr || CaseKind(CurNoriNo) == 2 || IsCurFreeCase() ||
                          DataYokusi->KentouType == 1;
  DataNoriwaku.Cal_Jiban_Shijiryoku(lx, ly, loadsForce ? DataKajyu.Pt : DataYokusi->Pt);
}

}  // namespace MainModule2
