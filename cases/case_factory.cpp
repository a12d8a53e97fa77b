#include "cases/case_factory.h"

#include <stdexcept>
#include <string>

#include "cases/nori_anchor_free.h"
#include "cases/nori_anchor_jyobu_syamen.h"
#include "cases/nori_anchor_kusabi1.h"
#include "cases/nori_anchor_kusabi2.h"
#include "cases/nori_anchor_kusabi_t1.h"
#include "cases/nori_anchor_kusabi_t2.h"
#include "cases/nori_anchor_line.h"
#include "cases/nori_enko.h"
#include "cases/nori_gtframe_enko.h"
#include "cases/nori_gtframe_kusabi.h"
#include "cases/nori_jyobu_syamen.h"
#include "cases/nori_jyobu_syamen_t.h"
#include "cases/nori_kusabi.h"
#include "cases/nori_norikata.h"
#include "cases/nori_norikata_t.h"
#include "cases/nori_rock_free.h"
#include "cases/nori_rock_jyobu_syamen.h"
#include "cases/nori_rock_kusabi1.h"
#include "cases/nori_rock_kusabi2.h"
#include "cases/nori_rock_kusabi_t1.h"
#include "cases/nori_rock_kusabi_t2.h"
#include "cases/nori_rock_line.h"
#include "cases/nori_ryokuka.h"
#include "cases/nori_sankou_kentou.h"
#include "core/shared_state.h"

std::unique_ptr<CNoriBase> CreateDesignCase(int16_t caseNo) {
  switch (caseNo) {
    case 0: return std::make_unique<CNoriRyokuka>();
    case 1: return std::make_unique<CNoriEnko>();
    case 2: return std::make_unique<CNoriKusabi>();
    case 3: return std::make_unique<CNoriNorikata>();
    case 4: return std::make_unique<CNoriRockLine>();
    case 5: return std::make_unique<CNoriAnchorLine>();
    case 6: return std::make_unique<CNoriRockKusabiT1>();
    case 7: return std::make_unique<CNoriAnchorKusabiT1>();
    case 8: return std::make_unique<CNoriRockKusabi1>();
    case 9: return std::make_unique<CNoriAnchorKusabi1>();
    case 10: return std::make_unique<CNoriJyobuSyamen>();
    case 11: return std::make_unique<CNoriRockKusabiT2>();
    case 12: return std::make_unique<CNoriAnchorKusabiT2>();
    case 13: return std::make_unique<CNoriRockKusabi2>();
    case 14: return std::make_unique<CNoriAnchorKusabi2>();
    case 15: return std::make_unique<CNoriRockFree>();
    case 16: return std::make_unique<CNoriAnchorFree>();
    case 17: return std::make_unique<CNoriSankouKentou>();
    case 18: return std::make_unique<CNoriAnchorJyobuSyamen>();
    case 19: return std::make_unique<CNoriRockJyobuSyamen>();
    case 20: return std::make_unique<CNoriGTFrameEnko>();
    case 21: return std::make_unique<CNoriGTFrameKusabi>();
    case 22: return std::make_unique<CNoriNorikataT>();
    case 23: return std::make_unique<CNoriJyobuSyamenT>();
    default: throw std::out_of_range("no design case " + std::to_string(caseNo));
  }
}

namespace MainModule2 {

void CreateDesignCases() {
  for (int16_t c = 0; c < kCaseCount; ++c) NoriArray[static_cast<std::size_t>(c)] = CreateDesignCase(c);
}

void ReleaseDesignCases() {
  for (auto& nori : NoriArray) nori.reset();
}

}  // namespace MainModule2
