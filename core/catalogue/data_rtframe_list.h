// The maker-specified RT-frame sections: one section (sizes, cover, main
// bars and stirrups) and the ordered, 1-based list of sections.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/common/no_value.h"
#include "core/records/record_io.h"
#include "core/records/record_list.h"

class CDataRTFrameItem {
 public:
  // Documents before this version have no section kind in the record.
  static constexpr int16_t kKikakuTypeDocVersion = 5021;

  CDataRTFrameItem() { InitData(); }

  void InitData();
  void Copy(const CDataRTFrameItem& vData);
  // -1 when any field differs, else 0; raises no recalculation flag.
  int16_t CheckModify(const CDataRTFrameItem& vData) const;
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  int16_t KikakuNo = kNoValueInt16;    // catalogue number, equal to the entry's position
  std::string KikakuName;
  int16_t KikakuType = kNoValueInt16;  // kind 0 to 3: standard spans and box-out row
  double b1 = kNoValue;                // top-face widths, mm
  double b2 = kNoValue;
  double h = kNoValue;                 // height, mm
  double b = kNoValue;                 // effective width, mm
  double d = kNoValue;                 // effective depth, mm
  int16_t kaburi = kNoValueInt16;      // minimum cover, mm
  int16_t SyuTekkin = kNoValueInt16;   // main bar: row of KikakuTekkin
  int16_t SyuSDtype = kNoValueInt16;   // main bar grade: 0-based position in the grade list
  int16_t SyuHonsuu = kNoValueInt16;   // number of main bars
  int16_t IsStarwrap = kFalse;         // -1 with stirrups
  int16_t StarTekkin = kNoValueInt16;  // stirrup bar: row of KikakuTekkin
  int16_t StarSDtype = kNoValueInt16;  // stirrup grade
  int16_t StarHonsuu = kNoValueInt16;  // number of stirrup bars
  double StarPich = kNoValue;          // stirrup spacing, mm
};

// No section record is shorter than 68 bytes (an empty name, a document
// before the section kind).
struct CDataRTFrameListRules : RecordListRules {
  static constexpr const char* kName = "RT-frame list";
  static constexpr std::size_t kMinItemBytes = 68;
};

// Copies are deep; reading replaces every entry.
class CDataRTFrameList : public RecordList<CDataRTFrameItem, CDataRTFrameListRules> {
 public:
  // An empty list.
  void InitData() { Clear(); }
};
