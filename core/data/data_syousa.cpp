/*
 * Derives the positions where shear is verified from three stored inputs and the frame's section
 * sizes. The positions are not refreshed by themselves: after a load or a change of input or
 * section, the two Cal_ methods have to run again.
 */
#include "core/data/data_syousa.h"

#include "core/common/loads_math.h"
#include "core/data/data_noriwaku.h"
#include "core/shared_state.h"

void CDataSyousa::InitData() {
  senSyousaIti = 0;
  senMmtSdr = 2;
  SyousaX = 0;
  TateX = kNoValue;
  YokoX = kNoValue;
}

void CDataSyousa::Copy(const CDataSyousa& vData) {
  senSyousaIti = vData.senSyousaIti;
  senMmtSdr = vData.senMmtSdr;
  SyousaX = vData.SyousaX;
  TateX = vData.TateX;
  YokoX = vData.YokoX;
}

// TateX and YokoX are left out because they are results, not inputs.
bool CDataSyousa::CheckModify(const CDataSyousa& vData) {
  bool modified = false;
  modified |= senSyousaIti != vData.senSyousaIti;
  modified |= senMmtSdr != vData.senMmtSdr;
  modified |= SyousaX != vData.SyousaX;
  if (modified) MainModule2::MarkMmtSdrDirty(CurNoriNo);
  return modified;
}

void CDataSyousa::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  (void)docver;
  io.BeginObject("CDataSyousa");
  io.Int16(isLoad, senSyousaIti, "senSyousaIti");
  io.Int16(isLoad, senMmtSdr, "senMmtSdr");
  io.Real(isLoad, SyousaX, "SyousaX");
  io.EndObject();
}

namespace {

// b, h in mm; the entered distance is taken as it is.
double SyousaIti(int16_t sen, double SyousaX, double b, double h) {
  using namespace loads;
  switch (sen) {
    case 0:
      return SyousaX;
    case 1:
      return Rounded(3, {b}, [&] { return b / 1000 / 2; });
    case 2:
      // For b = 600 and h = 400 this is 0.3 + 0.2 = 0.5 m.
      return Rounded(3, {b, h}, [&] { return b / 1000 / 2 + h / 1000 / 2; });
    default:
      return kNoValue;
  }
}

}  // namespace

// With senDanmen 0 the sizes by and hy serve both directions; otherwise the supporting horizontal
// member has its own width bx.
void CDataSyousa::Cal_SyousaItiTate(const CDataNoriwaku& DataNoriwaku) {
  const CDataNoriwaku& w = DataNoriwaku;
  TateX = kNoValue;
  // A vertical member rests on the horizontal ones.
  const double b = KouhouType == kKouhouRTFrame ? w.RTFrameb() : (w.senDanmen != 0 ? w.bx : w.by);
  TateX = SyousaIti(senSyousaIti, SyousaX, b, w.hy);
}

// Here the vertical member is the support, so its width by is used, while the height is the
// horizontal member's own.
void CDataSyousa::Cal_SyousaItiYoko(const CDataNoriwaku& DataNoriwaku) {
  const CDataNoriwaku& w = DataNoriwaku;
  YokoX = kNoValue;
  const double b = KouhouType == kKouhouRTFrame ? w.RTFrameb() : w.by;
  YokoX = SyousaIti(senSyousaIti, SyousaX, b, w.senDanmen != 0 ? w.hx : w.hy);
}
