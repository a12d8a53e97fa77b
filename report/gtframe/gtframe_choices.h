// The choices the GT-frame report makes for a case, shared by the printed
// forms and the Word writers: the forms a page stacks and the figures the
// chosen candidate's counts name.
#pragma once

#include <cstdint>
#include <string>

namespace gtframe {

// Counts outside 1-3 (a candidate with more members, or none computed)
// take the fallback figure of the collapse: 1_1 for the arc, 2_2 for the
// shoulder.
// "SayouEnko=2_3.wmf", "SayouKusabi=2_2.wmf".
std::string SayouFigure(bool arc, int16_t nx, int16_t ny);
// "PEnko_xy=2_3.wmf", "PKusabi_xy=2_2.wmf".
std::string MemberLoadFigure(bool arc, int16_t nx, int16_t ny);

// The span row below the conditions: a single given layout with a free
// list of horizontal spans.
bool ShowsYokoWaku(int16_t calcPaternType, int16_t yokoSpanType);
// "任意" in the conditions table: the same layouts.
bool ConditionsSpanFree(int16_t calcPaternType, int16_t yokoSpanType);
// "任意" in the result list: any free span list.
bool ResultSpanFree(int16_t yokoSpanType);

// The collapse-shape table of the shoulder collapse, with or without the
// surcharge.
std::string KusabiShapeTable(int16_t isJyousai);
// The weight form of the sliding soil of the shoulder collapse.
std::string KusabiWeightForm(int16_t isJyousai);
// The surcharge row on the conditions page (IsJyousai -1 only).
bool ShowsSurcharge(int16_t isJyousai);
// The note below the required anchorage length: lw below 0 m.
bool ShowsMinusNote(double lwMetres);

}  // namespace gtframe
