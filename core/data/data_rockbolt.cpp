/*
 * Finds the steel stresses of a rock bolt and the allowable force per bolt, along two separate
 * paths. Cal_Kyoyou computes the stresses only while the current case's flag is raised, and
 * CheckModify raises that flag when a stored field differs. Cal_RockboltTpa runs on every call: it
 * refreshes the anchorage resistances, stores T1pa and T2pa, and hands the resulting Tpa to the
 * stability data.
 */
#include "core/data/data_rockbolt.h"

#include "core/common/design_rounding.h"
#include "core/data/data_kajyu.h"
#include "core/data/data_teityaku.h"
#include "core/data/data_yokusi.h"
#include "core/shared_state.h"

using namespace DesignRounding;

void CDataRockbolt::InitData() {
  Kouzai.clear();
  Menseki = kNoValue;
  senSendan = 0;
  KyoyouSendan = kNoValue;
  KyoyouHippari = kNoValue;
  Sendan = kNoValue;
  Hippari = kNoValue;
  T1pa = kNoValue;
  T2pa = kNoValue;
}

void CDataRockbolt::Copy(const CDataRockbolt& vData) {
  Kouzai = vData.Kouzai;
  Menseki = vData.Menseki;
  senSendan = vData.senSendan;
  KyoyouSendan = vData.KyoyouSendan;
  KyoyouHippari = vData.KyoyouHippari;
  Sendan = vData.Sendan;
  Hippari = vData.Hippari;
  T1pa = vData.T1pa;
  T2pa = vData.T2pa;
}

// Compares without copying. The flag is raised for CurNoriNo, so that must be the case that owns
// this bolt.
bool CDataRockbolt::CheckModify(const CDataRockbolt& vData) {
  bool modified = false;
  modified |= Kouzai != vData.Kouzai;
  modified |= Menseki != vData.Menseki;
  modified |= senSendan != vData.senSendan;
  modified |= KyoyouSendan != vData.KyoyouSendan;
  modified |= KyoyouHippari != vData.KyoyouHippari;
  if (modified) MainModule2::MarkRockboltKyoyouDirty(CurNoriNo);
  return modified;
}

void CDataRockbolt::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  (void)docver;
  io.BeginObject("CDataRockbolt");
  io.Text(isLoad, Kouzai, "Kouzai");
  io.Real(isLoad, Menseki, "Menseki");
  io.Int16(isLoad, senSendan, "senSendan");
  io.Real(isLoad, KyoyouSendan, "KyoyouSendan");
  io.Real(isLoad, KyoyouHippari, "KyoyouHippari");
  io.EndObject();
}

double CDataRockbolt::Tsa_N() const {
  // A zero area is no steel, not a bolt that carries nothing.
  const double As = NZ(Menseki);
  // Rounded in N before Tsa_kN divides: 200 N/mm2 on 506.7 mm2 is 101340.0 N, or 101.34 kN.
  return R(Q({KyoyouHippari, As}, [&] { return KyoyouHippari * As; }), 1);
}

double CDataRockbolt::Tsa_kN() const {
  const double n = Tsa_N();
  return Has(n) ? n / 1000 : kNoValue;
}

double CDataRockbolt::Tpa() const {
  const double steel = Tsa_kN();
  if (!Has(steel) || !Has(T2pa)) return kNoValue;
  double t = T2pa < steel ? T2pa : steel;  // the steel when equal
  // A missing T1pa sets no limit, while a missing steel or T2pa value has already ended the
  // method. Steel 101.34, T2pa 98.4 and T1pa 85 give 85.0.
  if (Has(T1pa) && T1pa <= t) t = T1pa;
  return R(t, 1);
}

void CDataRockbolt::Cal_T1pa(double myu, double Lf, double ta1) {
  // myu = 1 would leave nothing of the moving mass to anchor in.
  const double rest = Has(myu) ? NZ(1 - myu) : kNoValue;
  // For example, myu 0.5, Lf 2 and ta1 30 give 1 / 0.5 * 2 * 30 = 120.0 kN.
  T1pa = R(Q({rest, Lf, ta1}, [&] { return 1 / rest * Lf * ta1; }), 1);
}

void CDataRockbolt::Cal_T2pa(double la, double ta) { T2pa = R(Q({la, ta}, [&] { return la * ta; }), 1); }

void CDataRockbolt::Cal_Kyoyou(const CDataKajyu& DataKajyu) {
  if (CalcDirtyFlags.at(static_cast<std::size_t>(CurNoriNo))[kDirtyRockboltKyoyou] != kTrue) return;
  if (!Has(DataKajyu.SS) || !Has(DataKajyu.Pt)) return;
  // The flag is taken only once both forces are there. From here on the old stresses are cleared,
  // and if the checks below fail they stay without a value until the flag is raised again.
  TakeDirtyFlag(kDirtyRockboltKyoyou);
  Sendan = kNoValue;
  Hippari = kNoValue;
  if (!DataKajyu.CheckDataKekkaHeiyou() || !CheckDataInput() || DataKajyu.senPt == 1) return;

  const double As = NZ(Menseki);
  // Stresses are rounded up, against the bolt: 30 kN on 506.7 mm2 is 59.21, raised to 59.3 N/mm2.
  Sendan = Up(Q({DataKajyu.SS, As}, [&] { return DataKajyu.SS * 1000 / As; }), 1);
  Hippari = Up(Q({DataKajyu.Pt, As}, [&] { return DataKajyu.Pt * 1000 / As; }), 1);
}

namespace {

int16_t Hantei(double value, double limit) {
  if (!Has(value) || !Has(limit)) return -1;
  return value <= limit ? 1 : 0;
}

}  // namespace

int16_t CDataRockbolt::Hantei_Sendan() const { return Hantei(Sendan, KyoyouSendan); }

int16_t CDataRockbolt::Hantei_Hippari() const { return Hantei(Hippari, KyoyouHippari); }

namespace MainModule2 {

void Cal_RockboltTpa(CDataTeityaku& DataTeityaku, CDataRockbolt& DataRockbolt, CDataYokusi& DataYokusi) {
  DataTeityaku.Cal_tpa();
  DataTeityaku.Cal_tca();
  const double la = DataTeityaku.LLa;
  double ta = DataTeityaku.ta();
  if (KouhouType == kKouhouSoilCrete) {
    DataTeityaku.Cal_tpa2();
    // T1pa takes ta() and T2pa takes ta2(), so ta is replaced only after this call.
    DataRockbolt.Cal_T1pa(DataYokusi.myu, DataTeityaku.LLfDash, DataTeityaku.ta());
    ta = DataTeityaku.ta2();
  }
  DataRockbolt.Cal_T2pa(la, ta);

  // Tpa() reads the stored T1pa and T2pa, so both have to be set before this line.
  DataYokusi.Cal_Pt(DataRockbolt.Tpa());
  DataYokusi.Cal_Tm();
  DataYokusi.Cal_RockFs();
}

}  // namespace MainModule2
