/*
 * Fills NoriArray with one CTableCase per index; filling it again without a release first
 * replaces, and so drops, the objects already there.
 */
#include "cases/case_factory.h"

#include "cases/case_facts.h"
#include "core/shared_state.h"

std::unique_ptr<CNoriBase> CreateDesignCase(int16_t caseNo) {
  return std::make_unique<CTableCase>(caseNo);
}

namespace MainModule2 {

void CreateDesignCases() {
  for (int16_t c = 0; c < kCaseCount; ++c) NoriArray[static_cast<std::size_t>(c)] = CreateDesignCase(c);
}

void ReleaseDesignCases() {
  for (auto& nori : NoriArray) nori.reset();
}

}  // namespace MainModule2
