/*
 * Resets, copies, compares and stores the limit-state settings, and tells whether enough of them
 * are entered for the member design. InitData, Copy, CheckModify and Serialize go through the same
 * fields by hand, so a new field has to be added to all four. The crack-width factor k4 stands
 * apart: k4Type picks either a fixed number or the stored one, and Copy and CheckModify read the
 * other object through that choice, while Serialize handles the stored number itself.
 */
#include "core/data/data_seinou_keisuu.h"

#include <cstddef>
#include <initializer_list>

#include "core/common/field_names.h"
#include "core/shared_state.h"

// Values that must be entered start as kNoValue, so that CheckDataInput can tell them from an
// entered zero; the crack check conditions start with usable numbers.
void CDataSeinouKeisuu::InitData() {
  for (PerLimitState* a : {&TateMd, &TateVpd, &YokoMd, &YokoVpd, &TateMDash, &TateVDash, &YokoMDash, &YokoVDash,
                           &GanmaC, &Ganmaf, &Ganmai, &Ganmaa})
    a->fill(kNoValue);
  // Six elements make this a different array type, so it cannot join the loop over PerLimitState
  // pointers.
  Ganmab.fill(kNoValue);
  GanmaS = kNoValue;
  fck = kNoValue;
  Ec = kNoValue;
  fyk = kNoValue;
  fwyk = kNoValue;
  Es = kNoValue;
  TekkinZai.clear();
  StirrupZai.clear();
  k1 = 1.0;
  k2 = 0.9;
  k4_ = 0.005;
  k4Type = 0;
  Ecsd = 150.0;
  Sigmaa = 120.0;
}

void CDataSeinouKeisuu::Copy(const CDataSeinouKeisuu& vData) {
  TateMd = vData.TateMd;
  TateVpd = vData.TateVpd;
  YokoMd = vData.YokoMd;
  YokoVpd = vData.YokoVpd;
  TateMDash = vData.TateMDash;
  TateVDash = vData.TateVDash;
  YokoMDash = vData.YokoMDash;
  YokoVDash = vData.YokoVDash;
  GanmaC = vData.GanmaC;
  GanmaS = vData.GanmaS;
  Ganmaf = vData.Ganmaf;
  Ganmai = vData.Ganmai;
  Ganmab = vData.Ganmab;
  Ganmaa = vData.Ganmaa;
  fck = vData.fck;
  Ec = vData.Ec;
  fyk = vData.fyk;
  fwyk = vData.fwyk;
  Es = vData.Es;
  TekkinZai = vData.TekkinZai;
  StirrupZai = vData.StirrupZai;
  k1 = vData.k1;
  k2 = vData.k2;
  // Takes the factor in effect there, not the number stored there: with k4Type 0 and 0.01 stored,
  // 0.005 arrives here. Only k4Type 3 carries the stored number over.
  k4_ = vData.k4();
  k4Type = vData.k4Type;
  Ecsd = vData.Ecsd;
  Sigmaa = vData.Sigmaa;
}

// Compares exactly, without a tolerance, and changes no field. Call it before Copy: afterwards the
// two objects agree and no flag would be raised.
bool CDataSeinouKeisuu::CheckModify(const CDataSeinouKeisuu& vData) {
  bool modified = false;
  modified |= TateMd != vData.TateMd;
  modified |= TateVpd != vData.TateVpd;
  modified |= YokoMd != vData.YokoMd;
  modified |= YokoVpd != vData.YokoVpd;
  modified |= TateMDash != vData.TateMDash;
  modified |= TateVDash != vData.TateVDash;
  modified |= YokoMDash != vData.YokoMDash;
  modified |= YokoVDash != vData.YokoVDash;
  modified |= GanmaC != vData.GanmaC;
  modified |= GanmaS != vData.GanmaS;
  modified |= Ganmaf != vData.Ganmaf;
  modified |= Ganmai != vData.Ganmai;
  modified |= Ganmab != vData.Ganmab;
  modified |= Ganmaa != vData.Ganmaa;
  modified |= fck != vData.fck;
  modified |= Ec != vData.Ec;
  modified |= fyk != vData.fyk;
  modified |= fwyk != vData.fwyk;
  modified |= Es != vData.Es;
  modified |= TekkinZai != vData.TekkinZai;
  modified |= StirrupZai != vData.StirrupZai;
  modified |= k1 != vData.k1;
  modified |= k2 != vData.k2;
  // Matches what Copy would write: 0.005 stored here against k4Type 0 there is no difference,
  // whatever number is stored there.
  modified |= k4_ != vData.k4();
  modified |= k4Type != vData.k4Type;
  modified |= Ecsd != vData.Ecsd;
  modified |= Sigmaa != vData.Sigmaa;
  // The flag goes to whichever case CurNoriNo names at this moment, so it must already name the
  // case whose settings are compared.
  if (modified) MainModule2::MarkKekkaSeinouDirty(CurNoriNo);
  return modified;
}

// A field a version does not hold keeps the value it had before reading;
// version 400 kept Es, Ec and Ecsd in other units, which the document reader
// converts afterwards.
void CDataSeinouKeisuu::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  // Writing always produces the full layout; docver matters only when reading.
  const bool after400 = !isLoad || docver > 400;
  io.BeginObject("CDataSeinouKeisuu");
  static constexpr const char* kTateMd[] = TARVO_NAMES_1_2("TateMd");
  static constexpr const char* kTateVpd[] = TARVO_NAMES_1_2("TateVpd");
  static constexpr const char* kYokoMd[] = TARVO_NAMES_1_2("YokoMd");
  static constexpr const char* kYokoVpd[] = TARVO_NAMES_1_2("YokoVpd");
  static constexpr const char* kTateMDash[] = TARVO_NAMES_1_2("TateMDash");
  static constexpr const char* kTateVDash[] = TARVO_NAMES_1_2("TateVDash");
  static constexpr const char* kYokoMDash[] = TARVO_NAMES_1_2("YokoMDash");
  static constexpr const char* kYokoVDash[] = TARVO_NAMES_1_2("YokoVDash");
  static constexpr const char* kGanmaf[] = TARVO_NAMES_1_2("Ganmaf");
  static constexpr const char* kGanmai[] = TARVO_NAMES_1_2("Ganmai");
  static constexpr const char* kGanmaC[] = TARVO_NAMES_1_2("GanmaC");
  static constexpr const char* kGanmaa[] = TARVO_NAMES_1_2("Ganmaa");
  static constexpr const char* kGanmab[] = TARVO_NAMES_1_5("Ganmab");
  // Values are grouped by limit state: the elements 1 of these arrays come first, then the
  // elements 2. Starting at 1 keeps the unused element 0 out of the record.
  for (std::size_t i = 1; i <= 2; ++i) {
    io.Real(isLoad, TateMd[i], kTateMd[i]);
    io.Real(isLoad, TateVpd[i], kTateVpd[i]);
    io.Real(isLoad, YokoMd[i], kYokoMd[i]);
    io.Real(isLoad, YokoVpd[i], kYokoVpd[i]);
    if (after400) {
      io.Real(isLoad, TateMDash[i], kTateMDash[i]);
      io.Real(isLoad, TateVDash[i], kTateVDash[i]);
      io.Real(isLoad, YokoMDash[i], kYokoMDash[i]);
      io.Real(isLoad, YokoVDash[i], kYokoVDash[i]);
    }
    io.Real(isLoad, Ganmaf[i], kGanmaf[i]);
    io.Real(isLoad, Ganmai[i], kGanmai[i]);
    io.Real(isLoad, GanmaC[i], kGanmaC[i]);
    if (after400) io.Real(isLoad, Ganmaa[i], kGanmaa[i]);
  }
  for (std::size_t i = 1; i <= 5; ++i) io.Real(isLoad, Ganmab[i], kGanmab[i]);
  io.Real(isLoad, GanmaS, "GanmaS");
  io.Real(isLoad, fck, "fck");
  io.Real(isLoad, Ec, "Ec");
  if (after400) {
    io.Text(isLoad, TekkinZai, "TekkinZai");
    io.Text(isLoad, StirrupZai, "StirrupZai");
  }
  io.Real(isLoad, fyk, "fyk");
  io.Real(isLoad, fwyk, "fwyk");
  io.Real(isLoad, Es, "Es");
  io.Real(isLoad, k1, "k1");
  io.Real(isLoad, k2, "k2");
  // The stored number is written rather than k4(), so an entered value survives saving even while
  // k4Type 0 to 2 hides it.
  io.Real(isLoad, k4_, "k4");
  if (!isLoad || docver >= 401) {
    io.Int16(isLoad, k4Type, "k4Type");
  } else {
    // Unlike the other fields an older document lacks, this one is reset, so k4() gives 0.005
    // whatever number was just read into k4_.
    k4Type = 0;
  }
  io.Real(isLoad, Ecsd, "Ecsd");
  io.Real(isLoad, Sigmaa, "Sigmaa");
  io.EndObject();
}

// A k4Type outside 0 to 3 gives 0, not kNoValue.
double CDataSeinouKeisuu::k4() const {
  switch (k4Type) {
    case 0: return 0.005;
    case 1: return 0.004;
    case 2: return 0.0035;
    case 3: return k4_;
    default: return 0;
  }
}

// These are sentence endings meant to follow the factor: 0 to 2 name the environment it is used
// for, 3 just states the value. The cases must stay in step with those of k4().
std::string CDataSeinouKeisuu::k4Bikou(int16_t KeisuuTypeIndex) {
  switch (KeisuuTypeIndex) {
    case 0: return "を用いて、「一般の環境」として求める。";
    case 1: return "を用いて、「腐食性環境」として求める。";
    case 2: return "を用いて、「特に厳しい腐食性環境」として求める。";
    case 3: return "とする。";
    default: return {};
  }
}

// Tests presence only, not range, so an entered 0 passes. The material names and the design
// actions are not looked at.
bool CDataSeinouKeisuu::CheckDataInput(int16_t ChkStirrup, int16_t ChkShiyougenkai) const {
  auto set = [](double v) { return v != kNoValue; };
  bool ok = set(GanmaS) && set(Ganmaf[1]) && set(Ganmai[1]) && set(GanmaC[1]) && set(Ganmaa[1]) &&
            set(Ganmab[1]) && set(Ganmab[2]) && set(fck) && set(fyk) && set(Es);
  // The flags count only when equal to kTrue, which is -1; passing 1 would leave these values
  // unchecked. Ganmab follows the same split: 1 and 2 are needed in any case, 3 and 4 with
  // stirrups, 5 for serviceability.
  if (ChkStirrup == kTrue) ok = ok && set(fwyk) && set(Ganmab[3]) && set(Ganmab[4]);
  if (ChkShiyougenkai == kTrue)
    ok = ok && set(Ec) && set(Ganmaf[2]) && set(Ganmai[2]) && set(GanmaC[2]) && set(Ganmaa[2]) &&
         set(Ganmab[5]) && set(k1) && set(k2) && set(k4_) && set(Ecsd) && set(Sigmaa);
  return ok;
}
