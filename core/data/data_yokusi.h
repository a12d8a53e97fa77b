// Stability and restraint force: the inputs of the stability page and the
// results of the restraint-force calculation, the current and planned
// safety factors and the safety factor after rock-bolt reinforcement.
//
// Angles in degrees, lengths in metres, weights and forces in kN per metre
// of slope width unless stated. Slice arrays: 0 the part under the (lower)
// slope face, 1 the part under its crest or bench, 2 and 3 the upper slope
// face and crest of a two-stage shape.
//
// The calculations leave a result at the no-value whenever an input has
// none or the geometry gives no finite result (a zero divisor such as a
// flat slip surface, alpha equal to beta, or a zero total).
#pragma once

#include <array>
#include <cstdint>

#include "core/common/no_value.h"
#include "core/records/record_io.h"

class CDataTikei;
class CDataNoriwaku;
class CDataJyuuryo;

class CDataYokusi {
 public:
  CDataYokusi() { InitData(); }

  void InitData();
  // Every input and result except S1, S2, S3 and HokyougoFs, which keep
  // their values.
  void Copy(const CDataYokusi& vData);
  // Compares the stored fields; a change raises every flag of the current case.
  bool CheckModify(const CDataYokusi& vData);
  // Writing always writes the whole current record.
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  // tan(phi) as the calculations use it: TanFai when it was entered,
  // otherwise tan(Fai) unrounded.
  double GetTanFai() const;
  // Keeps Fai and TanFai consistent after one of them was entered.
  void Cal_Fai_TanFai();

  // The restraint force can be computed.
  bool CheckDataInputPr() const;
  // The current state can be computed (fs given or computed).
  bool CheckDataInputFs() const;
  // Everything the design loads need.
  bool CheckDataInput() const;

  // The restraint-force stage of the current case, gated by its flag.
  void Cal_Pr(CDataTikei& DataTikei, const CDataNoriwaku& DataNoriwaku, const CDataJyuuryo& DataJyuuryo);
  // Straight collapse (cases 4, 5) and straight collapse under an upper
  // slope (18, 19; recomputes the terrain's L2).
  void Cal_PrLine(CDataTikei& DataTikei, const CDataNoriwaku& DataNoriwaku, const CDataJyuuryo& DataJyuuryo);
  // Wedge collapse; suberi != 0 shape A, else shape B.
  void Cal_PrKusabi1(int16_t suberi, const CDataTikei& DataTikei, const CDataNoriwaku& DataNoriwaku,
                     const CDataJyuuryo& DataJyuuryo);
  // Two-stage collapse; suberi != 0 shape A, else shape B.
  void Cal_PrKusabi2(int16_t suberi, const CDataTikei& DataTikei, const CDataNoriwaku& DataNoriwaku,
                     const CDataJyuuryo& DataJyuuryo);

  // Rock-bolt reinforcement, in this order: Cal_Pt, Cal_Tm, Cal_RockFs.
  void Cal_Pt(double tpa);
  void Cal_Tm();
  void Cal_RockFs();
  void Cal_Beta();
  void Cal_S1();
  void Cal_S2();
  void Cal_S3();
  void Cal_HokyougoFs();

  // --- inputs ---
  double PFs = kNoValue;         // planned safety factor
  double senFs = 1;              // 1: fs given, c or tan(phi) back-calculated; 0: fs computed
  double senCFai = 0;            // with senFs 1: 0 c given, else phi given
  double fs = kNoValue;          // current safety factor
  double C = kNoValue;           // cohesion, kN/m2
  double Pr = kNoValue;          // required restraint force (result)
  double Thita = kNoValue;       // slip-surface angle used with the bolt angle
  double Suihei = kNoValue;      // horizontal bolt spacing
  int16_t Dansuu = kNoValueInt16;  // bolt rows
  double Alpha = kNoValue;       // bolt inclination
  int16_t senFai = 0;            // 0: Fai entered, else TanFai entered
  double Fai = kNoValue;         // internal friction angle
  double TanFai = kNoValue;
  int16_t senYokusi = 2;         // bolt effect: 0 restraining, 1 tightening, 2 both
  int16_t senAnzen = 0;          // 1: planned safety factor applied to the restraining term
  int16_t KentouType = 0;        // 0 NEXCO / 2008 free-frame method, 1 the 1993 free-frame method
  double TeigenKeisuu = 0.7;     // reduction of the bolt tensile force (NEXCO method)
  double myu = 0.7;              // reduction of the slope-face work
  double beta = kNoValue;        // bolt to slip surface, Thita + Alpha (not stored)

  // --- results ---
  using Slices = std::array<double, 4>;
  using Slopes = std::array<double, 2>;
  Slices wt{kNoValue, kNoValue, kNoValue, kNoValue};         // soil slice weights
  Slices Wces{kNoValue, kNoValue, kNoValue, kNoValue};       // frame, fill, snow in one frame width (0, 2)
  Slices Wces_Dash{kNoValue, kNoValue, kNoValue, kNoValue};  // the same per metre; crest snow at 1, 3
  Slopes Wc{kNoValue, kNoValue};                             // frame weight in one frame width
  Slopes Wcy{kNoValue, kNoValue};                            // of the vertical members
  Slopes Wcx{kNoValue, kNoValue};                            // of the horizontal members
  Slopes We{kNoValue, kNoValue};                             // fill inside the frame
  Slopes Ws{kNoValue, kNoValue};                             // snow on the slope face
  Slopes Wsk{kNoValue, kNoValue};                            // snow on the crest or bench, per metre
  Slopes YukiRitu{kNoValue, kNoValue};                       // share of the snow depth applied
  std::array<int16_t, 2> WakuNy{kNoValueInt16, kNoValueInt16};  // vertical members
  std::array<int16_t, 2> WakuNx{kNoValueInt16, kNoValueInt16};  // horizontal members
  double FsT = kNoValue;          // fs * TotalT
  double Fs_Dash = kNoValue;      // safety factor with the frame, fill and snow loads
  Slices TT{kNoValue, kNoValue, kNoValue, kNoValue};        // tangential and normal
  Slices nn{kNoValue, kNoValue, kNoValue, kNoValue};        // components of a slice
  Slices ll{kNoValue, kNoValue, kNoValue, kNoValue};        // slip-surface length
  Slices TT_Plan{kNoValue, kNoValue, kNoValue, kNoValue};   // with the planned surcharge
  Slices NN_Plan{kNoValue, kNoValue, kNoValue, kNoValue};
  Slices TT_Dash{kNoValue, kNoValue, kNoValue, kNoValue};   // of the frame, fill and snow
  Slices NN_Dash{kNoValue, kNoValue, kNoValue, kNoValue};
  double TotalT = kNoValue;
  double TotalN = kNoValue;
  double TotalL = kNoValue;
  double TotalT_Dash = kNoValue;
  double TotalN_Dash = kNoValue;
  double Pt = kNoValue;           // design force per rock bolt, kN
  double Tm = kNoValue;           // restraint force of the bolts per metre
  double S1 = kNoValue;           // resisting terms of the reinforced safety factor
  double S2 = kNoValue;
  double S3 = kNoValue;
  double HokyougoFs = kNoValue;   // safety factor after reinforcement

 private:
  // Frame, fill and snow weights (0 when their switch is not 1; the
  // no-value when an operand has none).
  static double Cal_Wcy(int16_t senWaku, double Ly, double lx, double bV, double bH, double hV, double hH,
                        double Ac, int16_t nH, double gc);
  static double Cal_Wcx(int16_t senWaku, double Ly, double lx, double bV, double bH, double hV, double hH,
                        double Ac, int16_t nH, double gc);
  static double Cal_We(int16_t senTume, double Ly, double lx, double bV, double bH, double tf, int16_t nH,
                       double gf);
  static double Cal_Ws(int16_t senYuki, double n, double Ls, double thitas, double lx, double ds, double gs,
                       double& ratio);
  static double Cal_Wsk(int16_t senYuki, double B, double ds, double gs);
  static double Cal_WskJyobuSyamen(int16_t senYuki, double nBeta, double L2, double ds, double gs,
                                   double& ratio);

  // The pipeline steps every shape shares.
  void ResetPrResults();
  // Surcharge on a crest of the given width: qp in the planned state, qa
  // in the current state (only when it counts in both).
  static void CalSurcharge(const CDataTikei& DataTikei, double width, double& qa, double& qp);
  // nn, TT, NN_Plan, TT_Plan of slice i lying on `angle`.
  void CalSliceComponents(std::size_t i, double angle, double qa, double qp);
  // Totals of the slices and the current state: fs, or c or tan(phi) back-calculated.
  void CalTotalsAndCurrentState(int slices);
  // Frame weights Wcy, Wcx, Wc and We of slope k with its frame length and
  // horizontal member count.
  void CalFrameWeights(std::size_t k, double Ly, const CDataNoriwaku& DataNoriwaku,
                       const CDataJyuuryo& DataJyuuryo);
  // Components of the frame, fill and snow loads on the slice angles, the
  // planned totals, Fs_Dash and Pr.
  void CalPlannedState(const Slices& angles, int slices);
};
