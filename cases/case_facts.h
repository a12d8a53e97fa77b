// What tells the 24 design cases apart, one row a case: the name, the
// stirrup defaults, the first document version with a record of the case
// and the step column. Their pages are in the step tables
// (cases/step_table.h); everything else is the same for all.
#pragma once

#include <cstdint>

#include "cases/step_engine.h"
#include "core/records/record_io.h"

// The design cases by their class names: the number of each case.
enum DesignCase : int16_t {
  CNoriRyokuka,
  CNoriEnko,
  CNoriKusabi,
  CNoriNorikata,
  CNoriRockLine,
  CNoriAnchorLine,
  CNoriRockKusabiT1,
  CNoriAnchorKusabiT1,
  CNoriRockKusabi1,
  CNoriAnchorKusabi1,
  CNoriJyobuSyamen,
  CNoriRockKusabiT2,
  CNoriAnchorKusabiT2,
  CNoriRockKusabi2,
  CNoriAnchorKusabi2,
  CNoriRockFree,
  CNoriAnchorFree,
  CNoriSankouKentou,
  CNoriAnchorJyobuSyamen,
  CNoriRockJyobuSyamen,
  CNoriGTFrameEnko,
  CNoriGTFrameKusabi,
  CNoriNorikataT,
  CNoriJyobuSyamenT,
};

struct CaseFacts {
  DesignCase no;
  // The defaults of IsStarrap and IsMaxd the case applies (to a new case
  // and after a record older than version 400), or none: the case uses the
  // stirrups as the user left them.
  enum class Stirrups { Off, On, AsLeft };

  const char* name;
  Stirrups stirrups;
  // A document older than this has no record of the case: it loads the
  // defaults instead (0: every document has one).
  int16_t firstVersion;
  // Captions the step column under the design method; the last step's index.
  int16_t (*steps)(int16_t syousaType);
};

// The row of case caseNo (0 to 23); std::out_of_range for any other number.
const CaseFacts& FactsOfCase(int16_t caseNo);

// A design case as its row describes it.
class CTableCase : public CStepCase {
 public:
  explicit CTableCase(int16_t caseNo);

  void InitDataStarrap() override;
  void Serialize(RecordIO& io, bool isLoad, int16_t docver) override;
  int16_t SetTree(int16_t syousaType) override;

 private:
  const CaseFacts& facts_;
};
