// Lengths held in millimetres with a no-value state, a 1-based list of
// them, and the shared table of display patterns per kind of quantity.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/common/no_value.h"
#include "core/records/record_list.h"

// Unit codes of a length; 0, where accepted, means the global unit.
enum MLengthType : int16_t { kMLengthGlobal = 0, kMLengthMm = 1, kMLengthCm = 2, kMLengthM = 3 };

// The length unit of the pages and reports (set to metres at start-up).
inline int16_t CurMLengthType = kMLengthM;

class MLength {
 public:
  void InitData() { mm_ = kNoValue; }
  void Copy(const MLength& vData) { mm_ = vData.mm_; }
  bool CheckModify(const MLength& vData) const { return mm_ != vData.mm_; }
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  bool IsNull() const { return mm_ == kNoValue; }
  // M and cm do not test for the no-value: callers test IsNull first.
  double M() const { return mm_ / 1000.0; }
  void SetM(double v) { mm_ = v * 1000.0; }
  double cm() const { return mm_ / 10.0; }
  void Setcm(double v) { mm_ = v * 10.0; }
  double mm() const { return mm_; }
  void Setmm(double v) { mm_ = v; }

  // The value in a unit (1 mm, 2 cm, 3 m); the no-value when null; 0 for
  // any other code.
  double GetValue(int16_t type);
  // -1e308 makes the length null; an unknown code changes nothing.
  void setValue(int16_t type, double vData);

 private:
  double mm_ = kNoValue;
};

// A length's record is its eight bytes in millimetres. Lengths compare in
// metres.
struct MLengthListRules : RecordListRules {
  static constexpr const char* kName = "length list";
  static constexpr std::size_t kMinItemBytes = 8;
  // Loading appends to the list as it stands.
  static constexpr bool kLoadAppends = true;
  static bool Differ(const MLength& a, const MLength& b) { return a.M() != b.M(); }
};

class MLengthList : public RecordList<MLength, MLengthListRules> {
 public:
  void InitData() { Clear(); }
  // At least one item and none null.
  bool IsCalcData() const;
};

// Display patterns per kind of quantity.
class ProjectFormat {
 public:
  static std::string angle() { return "0.00"; }
  static std::string hi() { return "0.00"; }
  static std::string Ganma() { return "0.0"; }
  static std::string AnzenKeisuu() { return "0.0"; }
  static std::string C() { return "0.0"; }
  static std::string fs() { return "0.00"; }
  static std::string Area() { return "0.000"; }
  static std::string Kyoudo() { return "0.0"; }
  static std::string Weight() { return "0.00"; }
  static std::string Calc() { return "0.00"; }
  static std::string Syousa() { return "0.000"; }
  static std::string R() { return "0.000"; }
  // Pattern of a length in a unit; a unit of 0 is replaced by the global
  // unit, also in the caller's variable.
  static std::string MLength(int16_t& type, int16_t keta);
  static void SetMLengthType(int16_t type) { CurMLengthType = type; }
};
