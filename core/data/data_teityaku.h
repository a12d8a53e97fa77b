// Anchorage of the rock bolts or ground anchors in the ground: the part that
// passes the bolt force into the ground. Holds the bar or tendon size, the
// hole, the skin friction and bond stress, the pull-out safety factor, the
// free and anchorage lengths and the ground-bearing option, and computes the
// resistances per metre of anchorage and the required lengths.
//
// Tyokkei is the bar diameter of a rock bolt and the tendon perimeter of a
// ground anchor (the anchor page writes it as Syuutyo).
#pragma once

#include <cstdint>

#include "core/common/no_value.h"
#include "core/records/record_io.h"

class CDataKajyu;

class CDataTeityaku {
 public:
  CDataTeityaku() { InitData(); }

  void InitData();
  // Every field, the computed ones included.
  void Copy(const CDataTeityaku& vData);
  // The twelve stored fields; a change raises the anchorage flag of the
  // current case (which no stage tests).
  bool CheckModify(const CDataTeityaku& vData);
  // Writing always writes the whole current record.
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);
  bool operator==(const CDataTeityaku&) const = default;

  double Syuutyo() const { return Tyokkei; }
  void SetSyuutyo(double v) { Tyokkei = v; }

  // The lesser resistance per metre, pull-out or bond (pull-out when
  // equal); ta2 with the stable layer's pull-out. No value without both.
  double ta() const;
  double ta2() const;

  // Resistances per metre, kN/m.
  void Cal_tpa();
  void Cal_tpa2();
  void Cal_tca();

  bool CheckDataInputLa1() const { return Sakkoukei != kNoValue && Masatu != kNoValue && fs != kNoValue; }
  bool CheckDataInputLa2() const { return Tyokkei != kNoValue && futyaku != kNoValue; }
  bool CheckDataInputL() const { return LLa != kNoValue && LLf != kNoValue; }

  // Free length of a soil-crete rock bolt from the frame height Haba (mm);
  // it replaces the entered free length.
  void Cal_Lf(double Haba);
  // heiyou 0: rock bolts (Tyokkei a diameter), else ground anchors
  // (Tyokkei a perimeter).
  void Cal_L(int16_t heiyou, const CDataKajyu& DataKajyu);
  void Cal_La1(const CDataKajyu& DataKajyu);
  void Cal_La2(int16_t heiyou, const CDataKajyu& DataKajyu);

  // --- inputs (stored) ---
  double Tyokkei = kNoValue;    // bar diameter ds or tendon perimeter U, mm
  double Sakkoukei = kNoValue;  // drilled-hole (anchor-body) diameter, mm
  double Masatu = kNoValue;     // skin friction ground-grout, N/mm2
  double Masatu2 = kNoValue;    // skin friction of the stable layer (soil-crete)
  double futyaku = kNoValue;    // allowable bond stress grout-steel, N/mm2
  double fs = kNoValue;         // safety factor against pull-out
  double LLa = kNoValue;        // anchorage length in stable ground, m
  double LLf = kNoValue;        // free length, m
  double LLfDash = kNoValue;    // effective anchorage in the moving mass (soil-crete), m
  double LL0 = kNoValue;        // tightening allowance (soil-crete), m
  int16_t Jibanshiji = 0;       // 1: the ground bearing capacity is checked
  int32_t qa = kNoValueInt32;   // allowable ground bearing capacity, kN/m2

  // --- results ---
  double La1Pure = kNoValue;  // required bond length ground-grout, whole mm
  double La1 = kNoValue;      //   and in m
  double La2Pure = kNoValue;  // required bond length grout-steel, whole mm
  double La2 = kNoValue;      //   and in m
  double ll = kNoValue;       // total length Lf + La, m
  double Tpa = kNoValue;      // allowable pull-out resistance per metre, kN/m
  double Tpa2 = kNoValue;     //   with the stable layer's skin friction
  double tca = kNoValue;      // allowable bond resistance per metre, kN/m
};
