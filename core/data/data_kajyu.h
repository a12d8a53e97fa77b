// Loads on the frame members: the inputs of the load page and the loads
// computed from them (forces kN, lengths m, uniform loads kN/m).
//
// Frame-only cases (Cal_Kajyu): the frame alone supplies the safety-factor
// increment deltaFs; the weight of one bay gives the force on one vertical
// member, and each horizontal member carries its own bay's weight.
// Combined cases (Cal_KajyuHeiyou): the design force and shear per bolt or
// anchor, spread over the members as uniform loads.
#pragma once

#include <cstdint>

#include "core/common/no_value.h"
#include "core/records/record_io.h"

class CDataTikei;
class CDataNoriwaku;
class CDataJyuuryo;
class CDataHaiti;
class CDataYokusi;

class CDataKajyu {
 public:
  CDataKajyu() { InitData(); }

  void InitData();
  // Every field, inputs and results.
  void Copy(const CDataKajyu& vData);
  // Compares the inputs only; a change raises every flag of the current case.
  bool CheckModify(const CDataKajyu& vData);
  // The inputs only; results are never stored.
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  bool CheckDataInputTate() const { return deltaFs != kNoValue; }
  bool CheckDataKekkaTate() const { return TatePr != kNoValue; }
  bool CheckDataKekkaYoko() const { return Yoko_w != kNoValue; }
  // The design force is positive and both uniform loads are set.
  bool CheckDataKekkaHeiyou() const { return Pt != kNoValue && Pt > 0 && Tate_w != kNoValue && Yoko_w != kNoValue; }
  // The same, and the second layout's uniform loads too.
  bool CheckDataKekkaHeiyou2() const {
    return CheckDataKekkaHeiyou() && Tate_w2 != kNoValue && Yoko_w2 != kNoValue;
  }

  // --- frame-only cases ---
  // The load stage, gated by the loads flag of the current case.
  void Cal_Kajyu(CDataTikei& DataTikei, CDataNoriwaku& DataNoriwaku, const CDataJyuuryo& DataJyuuryo);
  // Case 1, circular arc: one force TatePr, no uniform load.
  void Cal_KajyuTateEnko(CDataTikei& DataTikei, CDataNoriwaku& DataNoriwaku, const CDataJyuuryo& DataJyuuryo);
  // Case 2, wedge: TatePr spread over L1 as Tate_w.
  void Cal_KajyuTateKusabi(CDataTikei& DataTikei, CDataNoriwaku& DataNoriwaku, const CDataJyuuryo& DataJyuuryo);
  // Cases 3 (NorikataType 0) and 22 (1), shoulder collapse.
  void Cal_KajyuTateNorikata(CDataTikei& DataTikei, CDataNoriwaku& DataNoriwaku, const CDataJyuuryo& DataJyuuryo,
                             int16_t NorikataType);
  // Cases 10 (SuberiType 0) and 23 (1), shoulder collapse with an upper slope.
  void Cal_KajyuTateJyobuSyamen(CDataTikei& DataTikei, CDataNoriwaku& DataNoriwaku,
                                const CDataJyuuryo& DataJyuuryo, int16_t SuberiType);
  // The horizontal members' own bay.
  void Cal_KajyuYoko(CDataTikei& DataTikei, CDataNoriwaku& DataNoriwaku, const CDataJyuuryo& DataJyuuryo);

  // --- combined cases (heiyou 0 rock bolts, 1 ground anchors) ---
  // The load stage, gated by the loads flag of the current case.
  void Cal_KajyuHeiyou(int16_t heiyou, CDataTikei& DataTikei, CDataNoriwaku& DataNoriwaku,
                       const CDataJyuuryo& DataJyuuryo, const CDataHaiti& DataHaiti, CDataYokusi& DataYokusi);
  // Design force Pt and shear SS per bolt or anchor; bCalDeltaPr non-zero
  // adds the frame's own weight (free-shape cases).
  void Cal_SekkeiKajyu(int16_t heiyou, CDataTikei& DataTikei, CDataNoriwaku& DataNoriwaku,
                       const CDataJyuuryo& DataJyuuryo, const CDataHaiti& DataHaiti, CDataYokusi& DataYokusi,
                       int16_t bCalDeltaPr);
  // Uniform loads of the first and of the second layout from Pt.
  void Cal_ToubunpuHeiyou(const CDataNoriwaku& DataNoriwaku, const CDataHaiti& DataHaiti,
                          const CDataYokusi& DataYokusi);
  void Cal_ToubunpuHeiyou2(const CDataNoriwaku& DataNoriwaku, const CDataHaiti& DataHaiti,
                           const CDataYokusi& DataYokusi);

  // --- inputs (stored) ---
  double deltaFs = kNoValue;            // safety-factor increment of frame-only cases
  int16_t senTateNaga = 0;              // vertical load length: 0 frame length, 1 bolt spacing
  int16_t senYokoNaga = 0;              // the same for the horizontal members
  int16_t senToubunpu = 1;              // how the bolt force is spread into uniform loads
  int16_t senPt = 0;                    // 1: PtInput and SSInput are used as given
  double PtInput = kNoValue;            // given design force per bolt or anchor
  double SSInput = kNoValue;            // given design shear per bolt
  int16_t IsRockNonHaridashi = kFalse;  // -1: overhang beyond the outer bolt not considered

  // --- results ---
  int16_t HoukaiN = kNoValueInt16;  // horizontal members inside the collapse zone
  double R = kNoValue;              // radius of the circular sliding surface (case 1)
  double Alpha = kNoValue;          // central angle of the arc, degrees (case 1)
  double TateWt = kNoValue;         // soil carried by one vertical member
  double TateWcy = kNoValue;        // the vertical member's own weight
  double TateWcx = kNoValue;        // the horizontal members inside the block
  double TateWc = kNoValue;         // frame weight TateWcy + TateWcx
  double TateWe = kNoValue;         // fill inside the frame
  double TateWs = kNoValue;         // snow
  double TateW = kNoValue;          // total weight
  double TateP = kNoValue;          // sliding force deltaFs W sin(angle)
  double TatePr = kNoValue;         // its component at right angles to the frame
  double Tate_w = kNoValue;         // uniform load on a vertical member
  double YokoWc = kNoValue;         // frame, fill, snow and total weight carried
  double YokoWe = kNoValue;         //   by one horizontal member
  double YokoWs = kNoValue;
  double YokoW = kNoValue;
  double YokoQ = kNoValue;          // component of YokoW along the slope
  double Yoko_w = kNoValue;         // uniform load on a horizontal member
  int16_t WakuNy = kNoValueInt16;   // vertical and horizontal members of the frame
  int16_t WakuNx = kNoValueInt16;
  double DeltaPrCalc = kNoValue;    // restraint force added by the frame weight, per metre,
  double DeltaPr = kNoValue;        //   before and after clipping at 0
  double SSCalc = kNoValue;         // design shear per bolt, computed and used
  double SS = kNoValue;
  double PtCalc = kNoValue;         // design force per bolt or anchor, computed and used
  double Pt = kNoValue;
  double TateNaga = kNoValue;       // load lengths of the members
  double YokoNaga = kNoValue;
  double YukiRitu1 = kNoValue;      // share of the design snow depth on the slope
  double YukiRitu2 = kNoValue;      //   and on the upper slope (0 to 1)
  double Yoko_w2 = kNoValue;        // uniform loads and load lengths of the second layout
  double Tate_w2 = kNoValue;
  double TateNaga2 = kNoValue;
  double YokoNaga2 = kNoValue;
};
