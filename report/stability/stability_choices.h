// Which page of the stability chapter a case shows, one function a choice:
// the printed scripts, the Word classes and the harness all ask here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stability {

// The collapse shapes of the combined cases.
enum class Shape { Straight, WedgeA, WedgeB, UpperSlope, TwoStageA, TwoStageB };

// Straight 4, 5; wedge A 6, 7; wedge B 8, 9; two-stage A 11, 12 and B 13,
// 14; upper slope 18, 19; nothing for another case.
std::optional<Shape> ShapeOfCase(int16_t caseNo);

// The surcharge q' enters the present state (JyousaiOption not 0,
// JyousaiFsOption 0): the slice pages show the "W" figure and the remark.
bool SurchargeInPresentState(int16_t jyousaiOption, int16_t jyousaiFsOption);

// The figure of the sliding mass of a shape, its "W" twin with the
// surcharge: "HeiyouBAntei.wmf", "HeiyouBAnteiW.wmf".
std::string SlidingMassFigure(Shape shape, bool surcharge);

// The unit-weight page: InsAnchorBGanmaNomal for γt exactly 18, else
// InsAnchorBGanmaExcept (an unset γt among them).
std::string UnitWeightPage(double dokaiW);

// The strength page: with Fs assumed (senFs 1) InsAnchorBNenSame when C is
// taken from the thickness (senCFai not 1 and C equal to Cal_Ch), else
// InsAnchorBNenDiffer; with Fs computed InsAnchorBNenOFF.
std::string StrengthPage(double senFs, double senCFai, double c, double calCh);

// The safety-factor pages in their order: InsAnchorBFs with Fs assumed,
// then always InsAnchorBPFs.
std::vector<std::string> SafetyFactorPages(double senFs);

// The planned factor's page makes the section heading itself unless the
// present factor's page above made it, which is printed for senFs 1 alone.
bool PlannedFactorMakesSection(double senFs);

// The slice table of the present terrain by the case's shape; "" for
// another case.
std::string PresentTerrainPage(int16_t caseNo);

// The page below it: Fs computed (InsAnchorBSSAKekkaOFF, senFs not 1), C
// back-calculated with φ given (…ON_C, senCFai 1), tanφ back-calculated
// with C from the thickness (…ON_Fai1) or as entered (…ON_Fai2).
std::string PresentTerrainFormulaPage(double senFs, double senCFai, double c, double calCh);

// The planned slope by the case's shape, only with Fs assumed (senFs 1);
// "" else.
std::string PlannedSlopePage(int16_t caseNo, double senFs);

}  // namespace stability
