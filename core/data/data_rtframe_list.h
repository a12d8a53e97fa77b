// The maker-specified RT-frame sections: one section (sizes, cover, main
// bars and stirrups) and the ordered, 1-based list of sections.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/common/no_value.h"
#include "core/records/record_io.h"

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

class CDataRTFrameList {
 public:
  // A record count beyond what Count can hold means the bytes are no list.
  static constexpr int32_t kMaxRecordCount = 32767;

  CDataRTFrameList() { InitData(); }
  // Copies are deep, as Copy makes them.
  CDataRTFrameList(const CDataRTFrameList& vData) { Copy(vData); }
  CDataRTFrameList& operator=(const CDataRTFrameList& vData) {
    Copy(vData);
    return *this;
  }
  CDataRTFrameList(CDataRTFrameList&&) noexcept = default;
  CDataRTFrameList& operator=(CDataRTFrameList&&) noexcept = default;

  // An empty list.
  void InitData();
  // A deep copy: afterwards the two lists share no entries.
  void Copy(const CDataRTFrameList& vData);
  // True when the counts differ or a pair of entries differs, in order.
  bool CheckModify(const CDataRTFrameList& vData) const;
  // The 32-bit count, then each entry's record; reading replaces every entry.
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  // A fresh entry appended at the end.
  CDataRTFrameItem& AddNew();
  // Removes every entry, last first.
  void Clear();
  int16_t Count() const { return static_cast<int16_t>(items_.size()); }
  // The stored entry itself; std::out_of_range outside 1 to Count.
  CDataRTFrameItem& Item(int16_t index) const;

 private:
  std::vector<std::unique_ptr<CDataRTFrameItem>> items_;
};
