#include "core/data/data_teityaku.h"

#include "core/common/design_rounding.h"
#include "core/data/data_kajyu.h"
#include "core/shared_state.h"

using namespace DesignRounding;

void CDataTeityaku::InitData() {
  Tyokkei = kNoValue;
  Sakkoukei = kNoValue;
  Masatu = kNoValue;
  Masatu2 = kNoValue;
  futyaku = kNoValue;
  fs = kNoValue;
  LLa = kNoValue;
  LLf = kNoValue;
  LLfDash = kNoValue;
  LL0 = kNoValue;
  La1Pure = kNoValue;
  La1 = kNoValue;
  La2Pure = kNoValue;
  La2 = kNoValue;
  ll = kNoValue;
  Jibanshiji = 0;
  qa = kNoValueInt32;
  Tpa = kNoValue;
  Tpa2 = kNoValue;
  tca = kNoValue;
}

void CDataTeityaku::Copy(const CDataTeityaku& vData) {
  Tyokkei = vData.Tyokkei;
  Sakkoukei = vData.Sakkoukei;
  Masatu = vData.Masatu;
  Masatu2 = vData.Masatu2;
  futyaku = vData.futyaku;
  fs = vData.fs;
  LLa = vData.LLa;
  LLf = vData.LLf;
  LLfDash = vData.LLfDash;
  LL0 = vData.LL0;
  La1Pure = vData.La1Pure;
  La1 = vData.La1;
  La2Pure = vData.La2Pure;
  La2 = vData.La2;
  ll = vData.ll;
  Jibanshiji = vData.Jibanshiji;
  qa = vData.qa;
  Tpa = vData.Tpa;
  Tpa2 = vData.Tpa2;
  tca = vData.tca;
}

bool CDataTeityaku::CheckModify(const CDataTeityaku& vData) {
  bool modified = false;
  modified |= Tyokkei != vData.Tyokkei;
  modified |= Sakkoukei != vData.Sakkoukei;
  modified |= Masatu != vData.Masatu;
  modified |= futyaku != vData.futyaku;
  modified |= fs != vData.fs;
  modified |= LLa != vData.LLa;
  modified |= LLf != vData.LLf;
  modified |= Jibanshiji != vData.Jibanshiji;
  modified |= qa != vData.qa;
  modified |= Masatu2 != vData.Masatu2;
  modified |= LLfDash != vData.LLfDash;
  modified |= LL0 != vData.LL0;
  if (modified) MainModule2::MarkTeityakuDirty(CurNoriNo);
  return modified;
}

void CDataTeityaku::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  // Writing always writes every field; reading, only what the version holds.
  const auto has = [&](int16_t after) { return !isLoad || docver > after; };
  io.BeginObject("CDataTeityaku");
  io.Real(isLoad, Tyokkei, "Tyokkei");
  io.Real(isLoad, Sakkoukei, "Sakkoukei");
  io.Real(isLoad, Masatu, "Masatu");
  io.Real(isLoad, futyaku, "futyaku");
  io.Real(isLoad, fs, "fs");
  io.Real(isLoad, LLa, "LLa");
  io.Real(isLoad, LLf, "LLf");
  if (has(300)) {
    io.Int16(isLoad, Jibanshiji, "Jibanshiji");
    io.Int32(isLoad, qa, "qa");
  } else {
    Jibanshiji = 0;
    qa = kNoValueInt32;
  }
  if (has(499)) {
    io.Real(isLoad, Masatu2, "Masatu2");
  } else {
    Masatu2 = kNoValue;
  }
  if (has(5002)) {
    io.Real(isLoad, LLfDash, "LLfDash");
    io.Real(isLoad, LL0, "LL0");
  } else {
    LLfDash = kNoValue;
    LL0 = kNoValue;
  }
  io.EndObject();
}

namespace {

// The lesser of a pull-out and the bond resistance, the pull-out when equal.
double Lesser(double pullOut, double bond) {
  if (!Has(pullOut) || !Has(bond)) return kNoValue;
  return bond < pullOut ? bond : pullOut;
}

// Skin friction times the hole's perimeter over the safety factor. A zero
// hole or safety factor is no input: it leaves the resistance without a
// value rather than at nothing or beyond every bound.
double PullOut(double friction, double hole, double fs) {
  const double da = NZ(hole);
  const double f = NZ(fs);
  return R(Q({friction, da, f}, [&] { return friction * Pi * da / f; }), 2);
}

}  // namespace

double CDataTeityaku::ta() const { return Lesser(Tpa, tca); }

double CDataTeityaku::ta2() const { return Lesser(Tpa2, tca); }

void CDataTeityaku::Cal_tpa() { Tpa = PullOut(Masatu, Sakkoukei, fs); }

void CDataTeityaku::Cal_tpa2() { Tpa2 = PullOut(Masatu2, Sakkoukei, fs); }

void CDataTeityaku::Cal_tca() {
  const double ds = NZ(Tyokkei);
  tca = R(Q({futyaku, ds}, [&] { return futyaku * Pi * ds; }), 2);
}

void CDataTeityaku::Cal_Lf(double Haba) {
  LLf = R(Q({LL0, Haba, LLfDash}, [&] { return LL0 + Haba / 1000 + LLfDash; }), 2);
}

void CDataTeityaku::Cal_L(int16_t heiyou, const CDataKajyu& DataKajyu) {
  Cal_La1(DataKajyu);
  Cal_La2(heiyou, DataKajyu);
  ll = kNoValue;
  if (CheckDataInputL()) ll = R(LLf + LLa, 2);
}

namespace {

// A required length in whole millimetres, and the same in metres.
void BondLength(double mm, double& pure, double& metres) {
  pure = Up(mm, 0);
  metres = Up(Q({pure}, [&] { return pure / 1000; }), 2);
}

}  // namespace

void CDataTeityaku::Cal_La1(const CDataKajyu& DataKajyu) {
  La1Pure = kNoValue;
  La1 = kNoValue;
  if (!DataKajyu.CheckDataKekkaHeiyou() || !CheckDataInputLa1()) return;
  // A zero hole, friction or safety factor gives no length, neither a zero
  // nor an endless one.
  const double Pt = DataKajyu.Pt;
  const double resistance = NZ(Pi * Sakkoukei * Masatu);
  const double f = NZ(fs);
  BondLength(Q({Pt, f, resistance}, [&] { return Pt * 1000 * f / resistance; }), La1Pure, La1);
}

void CDataTeityaku::Cal_La2(int16_t heiyou, const CDataKajyu& DataKajyu) {
  La2Pure = kNoValue;
  La2 = kNoValue;
  if (!DataKajyu.CheckDataKekkaHeiyou() || !CheckDataInputLa2()) return;
  const double Pt = DataKajyu.Pt;
  // Anchors: the perimeter was entered; rock bolts: the diameter.
  const double perimeter = heiyou != 0 ? Tyokkei : Pi * Tyokkei;
  const double bond = NZ(perimeter * futyaku);
  BondLength(Q({Pt, bond}, [&] { return Pt * 1000 / bond; }), La2Pure, La2);
}
