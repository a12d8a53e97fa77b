// Stirrup settings of the frame members. The design cases give their own
// starting values (CNoriBase::InitDataStarrap).
#pragma once

#include <cstdint>
#include <string>

#include "core/common/no_value.h"
#include "core/records/record_io.h"

class CDataStarrap {
 public:
  CDataStarrap() { InitData(); }

  void InitData();
  void Copy(const CDataStarrap& vData);
  // A change raises the two member-design flags of the current case.
  bool CheckModify(const CDataStarrap& vData);
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  // True when stirrups are not used or every value they need is set.
  bool CheckDataInput() const;
  // With stirrups placed, the name of the first of their inputs that has no
  // value ("スターラップの呼び径", "スターラップの本数", …); empty when none
  // is missing or no stirrups are placed. The bar counts too: without it the
  // stirrups have no area.
  std::string MissingInput() const;
  // What a report button says then; empty when nothing is missing.
  std::string MissingInputMessage() const;
  // Name and diameter (mm) of the stirrup bar; empty and 0 without a bar.
  std::string GetTekkinName() const;
  double GetTekkinKei() const;

  int16_t IsStarrap = kFalse;          // -1: stirrups are used
  int16_t StarrapNo = -1;              // row of the bar table; -1 none
  int16_t Honsuu = kNoValueInt16;      // number of legs
  int16_t KankakuMin = kNoValueInt16;  // smallest spacing, mm
  int16_t KankakuMax = kNoValueInt16;  // largest spacing, mm
  int16_t IsMaxd = kFalse;             // -1: spacing also limited to d
  double Marume = kNoValue;            // rounding step of the spacing, mm
};
