// Which shape page a case shows, one function a choice: the printed
// scripts, the Word classes and the harness all ask here.
#pragma once

#include <cstdint>
#include <string>

namespace stability {

// The two-stage shape page by the stage type the report class passes: 1
// type A, any other type B; the "W" page when JyousaiOption is not 0.
std::string TwoStageShapePage(int16_t stageType, int16_t jyousaiOption);

// The shape page of a case: 0 InsNoriKeijyou, 1 InsHoukaiEnko, 2
// InsHoukaiKusabi2, 3 InsHoukaiKusabi, 22 …KusabiT, 10 InsHoukaiJyoubu, 23
// …JyoubuT, 4 and 5 InsAnchorSHoukai, 6 and 7 InsAnchorANorikeijyou, 8 and
// 9 InsAnchorBNorikeijyou, 18 and 19 InsHoukaiHeiyouJyobuSyamen, 11 to 14
// the two-stage pages, 15 and 16 InsHeiyouNori; each with its "W" page
// when JyousaiOption is not 0 where it has one. "" for another case.
std::string ShapePageOfCase(int16_t caseNo, int16_t jyousaiOption);

// The stability summary row InsAnchorBSSA follows the shape of the
// combined cases with a stability calculation (4-9, 11-14, 18, 19).
bool HasStabilitySummary(int16_t caseNo);

}  // namespace stability
