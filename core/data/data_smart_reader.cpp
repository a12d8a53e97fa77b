/*
 * Turns a member direction and a limit state into the matching field of the bound design case. The
 * lookups reach the case through Nori() and keep no copies, so each call sees the present values.
 * Design actions and chosen lines pick their direction through IsTate, which depends on the global
 * CurNoriNo, whereas section sizes depend on the argument alone.
 */
#include "core/data/data_smart_reader.h"

#include <cstddef>
#include <stdexcept>

#include "core/design_case.h"
#include "core/shared_state.h"

namespace {

// The limit state as the index of the factor arrays (1 or 2).
std::size_t Index(int32_t atype) { return static_cast<std::size_t>(static_cast<int16_t>(atype)); }

}  // namespace

// The pointer is not owned, so the bound case must outlive the reader; the test catches only a
// missing Init.
CNoriBase& CDataSmartReader::Nori() const {
  if (!nori_) throw std::logic_error("CDataSmartReader read before Init");
  return *nori_;
}

// With CurNoriNo 2, types 0 and 2 give the vertical members and 1 the horizontal ones; with
// CurNoriNo 0 all three give the horizontal ones.
bool CDataSmartReader::IsTate(int32_t aWakuSideType) { return CurNoriNo != 0 && aWakuSideType != 1; }

// Does not ask IsTate: in case 0, type 0 still reads by here, while Md reads YokoMd.
double CDataSmartReader::b(int32_t aWakuSideType) const {
  const CDataNoriwaku& w = Nori().DataNoriwaku();
  return aWakuSideType == 1 ? w.bx : w.by;
}

double CDataSmartReader::b_RTF() const { return Nori().DataNoriwaku().RTFrameb(); }

double CDataSmartReader::h(int32_t aWakuSideType) const {
  const CDataNoriwaku& w = Nori().DataNoriwaku();
  return aWakuSideType == 1 ? w.hx : w.hy;
}

double CDataSmartReader::d(int32_t aWakuSideType) const {
  const CDataNoriwaku& w = Nori().DataNoriwaku();
  return aWakuSideType == 1 ? w.dx : w.dy;
}

// Returns a reference into the case's own results, so a write through it changes the case.
CDataKekkaLineSeinou& CDataSmartReader::KekkaLineSeinou(int32_t aWakuSideType) const {
  CDataKekka& k = Nori().DataKekka();
  return IsTate(aWakuSideType) ? k.TateInsKekkaLineSeinou : k.YokoInsKekkaLineSeinou;
}

CDataKekkaLine& CDataSmartReader::KekkaLine(int32_t aWakuSideType) const {
  CDataKekka& k = Nori().DataKekka();
  return IsTate(aWakuSideType) ? k.TateInsKekkaLine : k.YokoInsKekkaLine;
}

// An atype above 2 or below 0 makes at() throw std::out_of_range; 0 is accepted and reads the
// unused element.
double CDataSmartReader::Md(int32_t aWakuSideType, int32_t atype) const {
  const CDataSeinouKeisuu& k = Nori().DataSeinouKeisuu();
  return (IsTate(aWakuSideType) ? k.TateMd : k.YokoMd).at(Index(atype));
}

double CDataSmartReader::MDash(int32_t aWakuSideType, int32_t atype) const {
  const CDataSeinouKeisuu& k = Nori().DataSeinouKeisuu();
  return (IsTate(aWakuSideType) ? k.TateMDash : k.YokoMDash).at(Index(atype));
}

double CDataSmartReader::Vpd(int32_t aWakuSideType, int32_t atype) const {
  const CDataSeinouKeisuu& k = Nori().DataSeinouKeisuu();
  return (IsTate(aWakuSideType) ? k.TateVpd : k.YokoVpd).at(Index(atype));
}

double CDataSmartReader::VDash(int32_t aWakuSideType, int32_t atype) const {
  const CDataSeinouKeisuu& k = Nori().DataSeinouKeisuu();
  return (IsTate(aWakuSideType) ? k.TateVDash : k.YokoVDash).at(Index(atype));
}

double CDataSmartReader::Fcd(int32_t aWakuSideType, int32_t atype) const {
  return KekkaLineSeinou(aWakuSideType).Fcd.at(Index(atype));
}

double CDataSmartReader::Fvcd(int32_t aWakuSideType, int32_t atype) const {
  return KekkaLineSeinou(aWakuSideType).Fvcd.at(Index(atype));
}

double CDataSmartReader::FvcdCalc(int32_t aWakuSideType, int32_t atype) const {
  return KekkaLineSeinou(aWakuSideType).FvcdCalc.at(Index(atype));
}

double CDataSmartReader::Vcd(int32_t aWakuSideType, int32_t atype) const {
  return KekkaLineSeinou(aWakuSideType).Vcd.at(Index(atype));
}

double CDataSmartReader::GammaI(int32_t atype) const { return Nori().DataSeinouKeisuu().Ganmai.at(Index(atype)); }

// Ganmab is indexed by kind of check, not by limit state, so atype cannot serve as the index. Any
// atype other than 1 reads element 5 and none throws.
double CDataSmartReader::GammaB(int32_t atype) const {
  const CDataSeinouKeisuu& k = Nori().DataSeinouKeisuu();
  return atype == 1 ? k.Ganmab[1] : k.Ganmab[5];
}

double CDataSmartReader::GammaF(int32_t atype) const { return Nori().DataSeinouKeisuu().Ganmaf.at(Index(atype)); }

double CDataSmartReader::GammaC(int32_t atype) const { return Nori().DataSeinouKeisuu().GanmaC.at(Index(atype)); }

// The numbers in the names run one behind the elements: GammaB1 to GammaB3 read Ganmab 2 to 4,
// because element 1 is the bending factor.
double CDataSmartReader::GammaB1() const { return Nori().DataSeinouKeisuu().Ganmab[2]; }

double CDataSmartReader::GammaB2() const { return Nori().DataSeinouKeisuu().Ganmab[3]; }

double CDataSmartReader::GammaB3() const { return Nori().DataSeinouKeisuu().Ganmab[4]; }

double CDataSmartReader::Gammaa(int32_t atype) const { return Nori().DataSeinouKeisuu().Ganmaa.at(Index(atype)); }
