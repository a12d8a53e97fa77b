// Which design-load page a ground-anchor or rock-bolt case shows, one
// function a choice: the printed sequencers and the Word classes both ask
// here.
#pragma once

#include <cstdint>
#include <string>

namespace design_loads {

// The anchor design-load page by the restraining function senYokusi (0
// restraining, 1 tightening, 2 both), φ or tanφ (senFai 0, else tanφ; the
// tightening and both pages) and the planned safety factor on the cosβ
// term (senAnzen not 0; the restraining and both pages), by its printed
// form's name: the A family with the increase ΔPr (the free-shape case),
// the AH family with Pr alone. "" for another senYokusi.
std::string AnchorLoadPage(bool withDeltaPr, int16_t senYokusi, int16_t senFai, int16_t senAnzen);

// The rock-bolt tensile-force page by the same three switches; "" for
// another senYokusi.
std::string RockLoadPage(int16_t senYokusi, int16_t senFai, int16_t senAnzen);

// The page of the increase ΔPr in a free-shape case: its φ form for senFai
// 0, its tanφ form for 1, "" for another value (no heading either).
std::string DeltaPrPage(bool rockBolt, int16_t senFai);

}  // namespace design_loads
