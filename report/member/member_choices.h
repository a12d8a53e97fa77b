// Which page of the member chapters a case shows, one function a choice:
// the printed scripts, the Word classes and the harness all ask here.
#pragma once

#include <cstdint>
#include <string>

namespace member {

// The frame and infill weight page of the vertical-frame chapter, by its
// printed form's name: the vertical member running through ("…Jyuuryo")
// when hx <= hy or the horizontal members share the vertical section
// (senDanmen 0), else the horizontal one ("…JyuuryoY"); the section-area
// page InsKusabiJyuuryoKani for the soil-crete method, and for the
// easy-shelf method in cases 3 and 22; "" for none (GT and trapezoid
// frames, the easy-shelf method in cases 10 and 23, the cases without the
// page).
std::string VerticalWeightPage(int16_t caseNo, int16_t kouhouType, double hx, double hy, int16_t senDanmen);

// The moving-soil-mass page of the case: the arc (1) and the mid-slope
// wedge (2) pages, and the Wt page of cases 3, 22, 10 and 23, its
// surcharge form (…WtW) when JyousaiOption is non-zero; "" for another case.
std::string SoilMassPage(int16_t caseNo, int16_t jyousaiOption);

// The load page of the vertical frame: InsEnkoKajyuu for the arc,
// InsKusabiKajyuu for the wedge-type cases 2, 3, 22, 10 and 23; "" else.
std::string VerticalLoadPage(int16_t caseNo);

}  // namespace member
