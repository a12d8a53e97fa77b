// Identification of the site that heads the report.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/records/record_io.h"

class CDataGenba {
 public:
  CDataGenba() { InitData(); }

  void InitData();
  void Copy(const CDataGenba& vData);
  // Texts only: a change feeds no calculation, so no flag is raised.
  bool CheckModify(const CDataGenba& vData);
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  std::string Tikumei;              // district name
  std::string Sokusen;              // survey-line name
  std::string Bikou;                // remarks
  std::array<std::string, 5> Memo;  // memo lines 0 to 4
};
