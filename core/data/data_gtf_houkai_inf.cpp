/*
 * Keeps one slide description and derives the sliding angle and the slide height from it. Both
 * gets recompute on each call and store the result in mutable members, so even reading a const
 * object writes to it. Copy and CheckModify read the other side's angle through its get, which
 * refreshes that object too.
 */
#include "core/data/data_gtf_houkai_inf.h"

#include <cmath>

#include "core/common/type_module.h"
#include "platform/text/vb_number.h"

void CDataGTFHoukaiInf::InitData() {
  SuberiL.InitData();
  IsSameL = kTrue;
  SuberiD.InitData();
  SuberiLx.InitData();
  SuberiTop.InitData();
  SuberiAlpha_ = kNoValue;
  NoriShita = kNoValue;
  NoriKoubaiHi = kNoValue;
  HoukaiH_.InitData();
  IsJyousai = kFalse;
  JyousaiKajyuu = kNoValue;
}

double CDataGTFHoukaiInf::SuberiAlpha() const {
  // The negated comparison also treats a NaN slope angle as unset.
  if (SuberiL.IsNull() || SuberiD.IsNull() || !(NoriShita > kNoValue)) {
    SuberiAlpha_ = kNoValue;
    return SuberiAlpha_;
  }
  const double l = SuberiL.M();
  const double d = SuberiD.M();
  const double t = TypeModule::DegToRad(NoriShita);
  // With L = 10 m, D = 1 m and a slope of 45°, this is atan(7.071 / 8.071), stored as 41.22°. A
  // depth of 0 gives back the slope angle itself.
  SuberiAlpha_ =
      vb::RoundByPattern(TypeModule::RadToDeg(std::atan(l * std::sin(t) / (l * std::cos(t) + d))), "0.00");
  return SuberiAlpha_;
}

const MLength& CDataGTFHoukaiInf::HoukaiH() const {
  if (NoriShita == kNoValue || SuberiL.IsNull()) {
    HoukaiH_.InitData();
  } else {
    // Rounded to the millimetre; 10 m along a 30° slope gives 5 m. The depth plays no part.
    HoukaiH_.SetM(vb::RoundByPattern(SuberiL.M() * std::sin(TypeModule::DegToRad(NoriShita)), "0.000"));
  }
  return HoukaiH_;
}

void CDataGTFHoukaiInf::Copy(const CDataGTFHoukaiInf& vData) {
  SuberiL.Copy(vData.SuberiL);
  IsSameL = vData.IsSameL;
  SuberiD.Copy(vData.SuberiD);
  SuberiLx.Copy(vData.SuberiLx);
  SuberiTop.Copy(vData.SuberiTop);
  // The slide height is left out because HoukaiH rebuilds it from the copied inputs when read.
  SuberiAlpha_ = vData.SuberiAlpha();
  NoriShita = vData.NoriShita;
  NoriKoubaiHi = vData.NoriKoubaiHi;
  IsJyousai = vData.IsJyousai;
  JyousaiKajyuu = vData.JyousaiKajyuu;
}

bool CDataGTFHoukaiInf::CheckModify(const CDataGTFHoukaiInf& vData) const {
  if (IsSameL != vData.IsSameL) return true;
  if (SuberiL.CheckModify(vData.SuberiL)) return true;
  if (SuberiD.CheckModify(vData.SuberiD)) return true;
  if (SuberiLx.CheckModify(vData.SuberiLx)) return true;
  if (SuberiTop.CheckModify(vData.SuberiTop)) return true;
  // Our angle must have been refreshed since L, D or θ last changed; otherwise equal inputs still
  // count as a change.
  if (SuberiAlpha_ != vData.SuberiAlpha()) return true;
  if (NoriShita != vData.NoriShita) return true;
  if (NoriKoubaiHi != vData.NoriKoubaiHi) return true;
  if (IsJyousai != vData.IsJyousai) return true;
  return JyousaiKajyuu != vData.JyousaiKajyuu;
}

// Writing refreshes the angle first: a description whose L, D or θ was set
// without reading α would otherwise store a stale angle, and the reloaded
// copy would then differ from the one it was saved from.
void CDataGTFHoukaiInf::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  io.BeginObject("CDataGTFHoukaiInf");
  if (!isLoad) SuberiAlpha();
  // Loading keeps the recorded angle until SuberiAlpha is next called.
  io.Real(isLoad, SuberiAlpha_, "SuberiAlpha");
  io.Real(isLoad, NoriShita, "NoriShita");
  io.Real(isLoad, NoriKoubaiHi, "NoriKoubaiHi");
  io.Int16(isLoad, IsJyousai, "IsJyousai");
  io.Real(isLoad, JyousaiKajyuu, "JyousaiKajyuu");
  io.Int16(isLoad, IsSameL, "IsSameL");
  io.BeginObject("SuberiL");
  SuberiL.Serialize(io, isLoad, docver);
  io.EndObject();
  io.BeginObject("SuberiLx");
  SuberiLx.Serialize(io, isLoad, docver);
  io.EndObject();
  io.BeginObject("SuberiD");
  SuberiD.Serialize(io, isLoad, docver);
  io.EndObject();
  io.BeginObject("SuberiTop");
  SuberiTop.Serialize(io, isLoad, docver);
  io.EndObject();
  io.EndObject();
}
