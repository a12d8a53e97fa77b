// The frame: its layout on the slope (one layout, or two on two-stage
// slopes), the member sections or the chosen catalogue frame, and the
// quantities derived from them.
//
// y runs along the slope, x across it. The vertical members run along y,
// lx apart; the horizontal members run along x, ly apart. The ends a and b
// close the frame in x, c (shoulder) and d (toe) in y. Layout lengths in
// metres, section sizes in millimetres.
#pragma once

#include <cstdint>
#include <string>

#include "core/common/no_value.h"
#include "core/catalogue/data_rtframe_list.h"
#include "core/catalogue/data_sd_list.h"
#include "core/records/record_io.h"

class CDataNoriwaku {
 public:
  CDataNoriwaku() { InitData(); }

  void InitData();
  // Every field, the totals, A and q, and deep copies of both lists.
  void Copy(const CDataNoriwaku& vData);
  // Every stored field and both lists; a change raises every flag of the
  // current case.
  bool CheckModify(const CDataNoriwaku& vData);
  // Writing always writes the whole current record.
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  // The case's own steel grades and RT-frame sections.
  CDataSDList& RTFrameSDData() { return RTFrameSDData_; }
  const CDataSDList& RTFrameSDData() const { return RTFrameSDData_; }
  CDataRTFrameList& RTFrameData() { return RTFrameData_; }
  const CDataRTFrameList& RTFrameData() const { return RTFrameData_; }

  // Members of a layout: span count + 1.
  int16_t GetNy() const;
  int16_t GetNx() const;
  int16_t GetNy2() const;
  int16_t GetNx2() const;
  int16_t GetTotalNy() const;

  // Sections of the vertical members; the horizontal members have their own
  // only when senDanmen != 0.
  double Get_by() const { return by; }
  double Get_hy() const { return hy; }
  double Get_dy() const { return dy; }
  double Get_bx() const { return senDanmen != 0 ? bx : by; }
  double Get_hx() const { return senDanmen != 0 ? hx : hy; }
  double Get_dx() const { return senDanmen != 0 ? dx : dy; }
  double Get_l1x() const { return senDanmen != 0 ? l1x : l1y; }
  double Get_bx_m() const;
  double Get_by_m() const;

  // An end length longer than its allowance: half a member width, or one
  // and a half where the end carries an extra horizontal member.
  bool Check_la() const;
  bool Check_lb() const;
  bool Check_lc() const;
  bool Check_ld() const;
  bool Check_la2() const;
  bool Check_lb2() const;
  bool Check_lc2() const;
  bool Check_ld2() const;

  // dan 1: the one layout; 2: both layouts of a two-stage slope.
  bool CheckDataHaridasiErr(int16_t dan) const;  // a negative end length
  bool CheckDataSpanErr(int16_t dan) const;      // more than 98 spans

  bool CheckDataInput() const;
  bool CheckDataInput2() const;
  bool CheckDataInputl1() const;
  bool CheckDataInputHakonuki() const { return Hakonuki != kNoValueInt16; }

  // Total frame lengths into totalLy, TotalLx, TotalLy2, TotalLx2.
  void Cal_TotalLy();
  void Cal_TotalLx();
  void Cal_TotalLy2();
  void Cal_TotalLx2();

  // An RT frame's full spans along y follow from the slope length L0: the
  // whole spans of ly in it, plus one; none without both.
  static int16_t RTFrameSpanY(double L0, double ly);

  int16_t Cal_WakuNy() const;   // vertical members
  int16_t Cal_WakuNy2() const;
  int16_t Cal_WakuNx() const;   // horizontal members, with the extra ones at the ends
  int16_t Cal_WakuNx2() const;

  // Horizontal members whose centre line lies in the collapse zone
  // (HoukaiType 0: from L3 to L1 + L3, else from 0 to L1, m from the top of
  // the frame; SyoriL is the length cut off at the shoulder).
  int16_t Cal_HoukaiNx(int16_t HoukaiType, double L1, double L3, double SyoriL) const;

  // Bearing area A and pressure q under one bolt (spacings in m, force in kN).
  void Cal_Jiban_Shijiryoku(double dbllx, double dblly, double Pt);

  // The chosen soil-crete frame: its sizes and area into the section, its
  // name, and the factors and moment capacity of the case's bending
  // direction (Mud in limit-state design, Mr otherwise). Nothing changes,
  // and the values have none, when no catalogue row has the number.
  void GetSoilCreteKikaku();
  std::string GetSoilCreteName() const;
  double SoilCreteGanmac() const { return GetSoilCreteValue(0); }
  double SoilCreteGanmas() const { return GetSoilCreteValue(1); }
  double SoilCreteGanmab() const { return GetSoilCreteValue(2); }
  double SoilCreteGanmaf() const { return GetSoilCreteValue(3); }
  double SoilCreteGanmai() const { return GetSoilCreteValue(4); }
  double SoilCreteMoment() const { return GetSoilCreteValue(5); }
  // The chosen easy-shelf frame: sizes, area and span into the frame.
  void GetEasyShelfKikaku();
  std::string GetEasyShelfName() const;

  // The chosen RT-frame section.
  std::string GetRTFrameName() const;
  double RTFrameb() const;
  double RTFrameb1() const;
  double RTFrameb2() const;
  double RTFrameb0() const;

  int16_t senWakuUp = 0;         // 1: a horizontal member stands at the shoulder
  int16_t senWakuDown = 0;       // 1: one stands at the toe
  int16_t SpanY = kNoValueInt16;  // full spans along y and along x
  int16_t SpanX = kNoValueInt16;
  double ly = kNoValue;          // span along y and along x, m
  double lx = kNoValue;
  // End lengths beyond the last full span, m: a and b in x, c (shoulder) and
  // d (toe) in y.
  double la = kNoValue;
  double lb = kNoValue;
  double lc = kNoValue;
  double ld = kNoValue;
  double totalLy = kNoValue;     // total frame lengths (Cal_TotalLy, Cal_TotalLx)
  double TotalLx = kNoValue;
  int16_t SpanY2 = kNoValueInt16;  // the second layout
  int16_t SpanX2 = kNoValueInt16;
  double ly2 = kNoValue;
  double lx2 = kNoValue;
  double La2 = kNoValue;
  double lb2 = kNoValue;
  double lc2 = kNoValue;
  double ld2 = kNoValue;
  double TotalLy2 = kNoValue;
  double TotalLx2 = kNoValue;
  int16_t senDanmen = 0;         // 1: horizontal members have their own section
  double by = kNoValue;          // width, height and effective depth, mm:
  double bx = kNoValue;          // y of the vertical, x of the horizontal members
  double hy = kNoValue;
  double hx = kNoValue;
  double dy = kNoValue;
  double dx = kNoValue;
  int16_t Hakonuki = kNoValueInt16;      // box-out width, mm
  double Ac = kNoValue;                  // section area of a catalogue frame, m2
  int16_t KaniFrameIDKikakuNo = 0;       // chosen soil-crete frame (catalogue number)
  int16_t KaniFrameSpanIndex = 1;        // chosen standard span (kept for the page)
  int16_t KaniFrameKikakuListIndex = 0;  // chosen easy-shelf frame (0-based row)
  double A = kNoValue;                   // bearing area under one bolt, m2 (not stored)
  double q = kNoValue;                   // bearing pressure, kN/m2 (not stored)
  int16_t SuiheiAki = kNoValueInt16;     // clear spacing of the bars, mm
  int16_t MinKaburi = kNoValueInt16;     // minimum cover, mm
  int16_t l1Type = 1;                    // 1: l1 given; else from section and cover
  double l1y = kNoValue;                 // given l1, mm
  double l1x = kNoValue;
  double Sinkaburiy = kNoValue;          // cover to the bar centre, mm
  double Sinkaburix = kNoValue;
  int16_t MaxTekkin = kNoValueInt16;     // limit of the number of main bars
  int16_t RTFrameSelectIndex = kNoValueInt16;  // chosen section: 1-based item of RTFrameData

 private:
  // Both lists become copies of the catalogue lists.
  void ResetRTFrameLists();
  double GetSoilCreteValue(int16_t k) const;
  // The chosen section, or none.
  const CDataRTFrameItem* SelectedRTFrame() const;

  CDataSDList RTFrameSDData_;
  CDataRTFrameList RTFrameData_;
};

namespace MainModule2 {

// Default l1 of a member: width - 2 * cover to the bar centre + bar
// diameter, mm, whole millimetres.
double Cal_l1(double b, double cover, double phi);
// Bending direction of catalogue frames in the current case: 1 negative
// (case 1 and the combined cases), else 0 positive.
int16_t GetMageHoukouIndex();

}  // namespace MainModule2
