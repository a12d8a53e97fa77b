// The GT-frame design against a shallow surface slide: member counts,
// weights, forces, geogrid tension and anchorage of one layout, and the
// trial of every span pair of two ranges. Lengths are read in metres.
#pragma once

#include <cstdint>

#include "core/common/mlength.h"
#include "core/data/data_gtframe.h"

namespace basCalcGTFrame {

// Most candidates one calculation lists: positions and the choice are
// 16-bit.
inline constexpr int32_t kMaxCandidates = 32767;

// Empties and refills the candidate list (the choice is kept); returns -1.
int16_t CalcGTFrame(CDataGTFrame& gt);
// Fills one candidate for the given counts and spans.
void CalcGTFrameItem(const CDataGTFrame& gt, CDataGTFKekkaItem& item, int16_t nx, int16_t ny, const MLength& tate,
                     const MLength& yoko);

// -1 when every input part is complete for the current shape.
int16_t IsCalcDataGTFrame(const CDataGTFrame& gt);
// 0 when an input part of `now` differs from `before` (the candidates are
// not compared), else -1.
int16_t IsSameInputGTFrame(const CDataGTFrame& before, const CDataGTFrame& now);

// Vertical members crossing the slide in the given layout.
int16_t Cal_Ny(const CDataGTFHoukaiInf& houkai, const CDataGTFHaiti& haiti);
int16_t IsCalcDataNy(const CDataGTFHoukaiInf& houkai, const CDataGTFHaiti& haiti);
// Horizontal members crossing the slide; b is the frame width.
int16_t Cal_Nx(const CDataGTFHoukaiInf& houkai, const CDataGTFHaiti& haiti, int16_t keijyouType, const MLength& b);
int16_t IsCalcDataNx(const CDataGTFHoukaiInf& houkai, const CDataGTFHaiti& haiti, int16_t keijyouType);

// mode 1: angle θ from gradient n; any other mode: n from θ. Out of the
// ranges the pages take (0.01 to 89.99°, 0.01 to 9.99) gives no value.
void Cal_Koubai(int16_t mode, double& n, double& theta);

}  // namespace basCalcGTFrame
