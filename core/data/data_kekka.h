// Member-design results: for each member direction twelve allowable-stress
// and twelve limit-state trial lines, one per row of the bar table, the line
// of each design method the user chose, the required areas, the even-count
// option and the catalogue-frame checks. Only the chosen lines and the
// option are stored; the trial lines are rebuilt by every design.
//
// The design operations are members too, in data_kekka.cpp after the
// record: the allowable-stress design with the helpers both designs share,
// the limit-state design, the checks of the catalogue frames.
#pragma once

#include <array>
#include <cstdint>

#include "core/common/no_value.h"
#include "core/data/data_kekka_kani_fukituke.h"
#include "core/data/data_kekka_line.h"
#include "core/data/data_kekka_line_seinou.h"
#include "core/records/record_io.h"

class CDataKyodo;
class CDataMmtSdr;
class CDataNoriwaku;
class CDataSeinouKeisuu;
class CDataStarrap;

class CDataKekka {
 public:
  static constexpr int kLineCount = 12;  // one trial line per row of KikakuTekkin

  // Every line and check at the state InitData gives, by the members'
  // own initializers: a case object holds some thirty lines. Not
  // defaulted, so that make_shared does not zero the whole object first.
  CDataKekka() {}

  void InitData();
  bool operator==(const CDataKekka&) const = default;
  // Trial lines, required areas, the option and the chosen lines; the
  // catalogue-frame checks stay.
  void Copy(const CDataKekka& vData);
  // The chosen lines and the option. Writing while InsKekkaDirtyFlag is -1
  // drops the choice first (in memory too).
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  // --- The member design of the current case -------------------------------

  // Drops the chosen lines when InsKekkaDirtyFlag asks for it, then runs
  // each design whose recalculation flag is non-zero. SyousaType is not
  // consulted: each design has its own flag.
  void Cal_Kekka(const CDataNoriwaku& DataNoriwaku, const CDataMmtSdr& DataMmtSdr,
                 CDataSeinouKeisuu& DataSeinouKeisuu, const CDataStarrap& DataStarrap, const CDataKyodo& DataKyodo,
                 int16_t SyousaType);

  // --- Catalogue frames (kN m, kN) -------------------------------------------
  // Not gated: each runs whenever the result page asks for it.

  // The soil-crete frame: the catalogue's moment capacity of the chosen
  // section against Mmax, into KekkaKaniFukituke.
  void Cal_KekkaSoilCrete(const CDataNoriwaku& DataNoriwaku, const CDataMmtSdr& DataMmtSdr);
  // The easy-shelf frame: the catalogue's moment of the case's bending
  // direction (case 3 positive, case 1 negative) against TateMmax.
  void Cal_KekkaEasyShelf(const CDataNoriwaku& DataNoriwaku, const CDataMmtSdr& DataMmtSdr);
  // The RT frame: the limit-state verification of the chosen section with
  // its catalogue bars, into TateInsKekkaLineSeinou; the design actions go
  // into DataSeinouKeisuu. DataKyodo and SyousaType are not consulted.
  void Cal_KekkaRTFrame(const CDataNoriwaku& DataNoriwaku, const CDataMmtSdr& DataMmtSdr,
                        CDataSeinouKeisuu& DataSeinouKeisuu, const CDataStarrap& DataStarrap,
                        const CDataKyodo& DataKyodo, int16_t SyousaType);

  // --- Allowable-stress design (N, mm) ---------------------------------------

  // One line for its bar row and count. Mmax (N mm) and Smax (N) may be no
  // value; calMaxHonsuuFlag non-zero also recomputes MaxHonsuu.
  static void Cal_KekkaLine(CDataKekkaLine& KekkaLine, double l1, double b, double h, double d, int16_t Nuki,
                            double Mmax, double Smax, const CDataKyodo& DataKyodo, const CDataStarrap& DataStarrap,
                            int16_t Aki, int16_t kaburi, int16_t calMaxHonsuuFlag);
  // One line again after the user changed its bars, count or stirrups, on
  // the section, forces and l1 rule the design of that direction used
  // (isYoko: horizontal members). The line's own stirrup, when it has one,
  // replaces the case's stirrup setting, so the spacing belongs to it.
  // Nothing else changes: no other line, no flag.
  static void RecalcKekkaLine(bool isYoko, CDataKekkaLine& line, const CDataNoriwaku& DataNoriwaku,
                              const CDataMmtSdr& DataMmtSdr, const CDataKyodo& DataKyodo,
                              const CDataStarrap& DataStarrap);
  // -1 when the line passes the stress, shear and bond checks against the
  // required area As1, else 0. A check value without a value fails.
  static int16_t Check_KekkaLine(const CDataKekkaLine& KekkaLine, double As1, const CDataKyodo& DataKyodo,
                                 int16_t IsStarrap);

  // The most main bars of diameter kei that fit the free width of one row.
  static int16_t Cal_MaxHonsuuSeinou(double l1, double h, double d, double kei, int16_t Nuki, int16_t Aki,
                                     int16_t kaburi);
  // The free width between the two bar groups: the box-out width, except in
  // the cases without box-outs (0, 1, 2, 3, 10), which keep the clear spacing.
  static int16_t GetHakonuki(int16_t Nuki, int16_t Aki);

  // Formula members; each gives no value for an input without one and for
  // a zero divisor.
  static double Cal_TekkinRyo(double Menseki, double Hon);
  static double Cal_p(double As1, double b, double d);
  static double Cal_k(double n, double p);
  static double Cal_j(double k);
  static double Cal_m(double k, double p);
  static double Cal_Hippari(double Mmax, double As1, double j, double d);
  static double Cal_Assyuku(double sigma_s, double m);
  static double Cal_Sendan(double Smax, double b, double d, double j, int16_t senTau);
  static double Cal_Futyaku(double Smax, double d, double j, double tyo, double Hon, double star);
  static double Cal_Sc(double tau_ca, double b, double d, double j, int16_t senSc);
  static double Cal_Sv(double Smax, double Sc);
  static double Cal_SpPure(double As2, double sigma_sa, double d, double j, double Sv);
  static double Cal_HituyoTekkinRyo(double sigma_sa, double Mmax, double d);
  static double Cal_ld(double phi, double sigma_sa, double tau_0a);

  // Stirrup spacing: limited by KankakuMax (or d with IsMaxd -1), then
  // rounded down to the step Marume.
  static double Cal_Kankaku(double s0, double d, const CDataStarrap& DataStarrap);
  static double Cal_Marume(double s, double Marume);

  // Fit of the bars (q: stirrup diameter, 0 for the bars alone).
  static bool Check_Haba(double b, double l1, double q, double kaburi);
  static bool Check_Takasa(double d, double h, double phi, double q, double kaburi);
  static bool Check_StarrapHaiti(double b, double l1, double d, double h, double phi, double phiw, double kaburi);

  // --- Limit-state design (mm, N/mm2, kN m, kN) ------------------------------

  // Verifies one line for the bars in its Tekkin and the stirrups in its
  // Starrap. Md1, Vpd1 ultimate, Md2, Vpd2 serviceability actions.
  // calMaxHonsuuFlag is not consulted.
  static void Cal_KekkaSeinouLine(CDataKekkaLineSeinou& KekkaLine, double b, double h, double d, double l1,
                                  int16_t kaburi, double Md1, double Md2, double Vpd1, double Vpd2,
                                  const CDataStarrap& DataStarrap, const CDataSeinouKeisuu& DataSeinouKeisuu,
                                  int16_t calMaxHonsuuFlag);
  // One limit-state line again after the user changed its bars or count, on
  // the section and l1 rule of its direction, with the case's stirrups and
  // the direction's design actions (to two decimals; the serviceability ones
  // only in the ground-anchor cases). Nothing else changes: no other line,
  // no flag. The computed values are not reset first.
  static void RecalcKekkaLineSeinou(bool isYoko, CDataKekkaLineSeinou& line, const CDataNoriwaku& DataNoriwaku,
                                    const CDataSeinouKeisuu& DataSeinouKeisuu, const CDataStarrap& DataStarrap);
  // -1 when a trial line passes every check of the current case, else 0.
  static int16_t Check_KekkaLineSeinou(const CDataKekkaLineSeinou& KekkaLine, int16_t IsStarrap);
  // The same, but a shear check that was not computed passes.
  static int16_t Check_CanHaiti(const CDataKekkaLineSeinou& KekkaLine, int16_t IsStarrap);

  std::array<CDataKekkaLine, kLineCount> TateKekkaLine;  // by bar row, vertical members
  std::array<CDataKekkaLine, kLineCount> YokoKekkaLine;  // horizontal members
  double TateAs = kNoValue;  // required main-bar area, mm2
  double YokoAs = kNoValue;
  int16_t TekkinEvenNum = 1;  // 1: bar counts are tried in even numbers
  CDataKekkaLine TateInsKekkaLine;  // chosen lines; TekkinNo -32768 no choice
  CDataKekkaLine YokoInsKekkaLine;
  std::array<CDataKekkaLineSeinou, kLineCount> TateKekkaLineSeinou;
  std::array<CDataKekkaLineSeinou, kLineCount> YokoKekkaLineSeinou;
  CDataKekkaLineSeinou TateInsKekkaLineSeinou;  // Tekkin.TekkinNo -32768 no choice
  CDataKekkaLineSeinou YokoInsKekkaLineSeinou;
  CDataKekkaKaniFukituke KekkaKaniFukituke;

 private:
  void Cal_KekkaOuryokuTate(const CDataNoriwaku& DataNoriwaku, const CDataMmtSdr& DataMmtSdr,
                            const CDataStarrap& DataStarrap, const CDataKyodo& DataKyodo);
  void Cal_KekkaOuryokuYoko(const CDataNoriwaku& DataNoriwaku, const CDataMmtSdr& DataMmtSdr,
                            const CDataStarrap& DataStarrap, const CDataKyodo& DataKyodo);
  void Cal_KekkaSeinouTate(const CDataNoriwaku& DataNoriwaku, const CDataMmtSdr& DataMmtSdr,
                           CDataSeinouKeisuu& DataSeinouKeisuu, const CDataStarrap& DataStarrap);
  void Cal_KekkaSeinouYoko(const CDataNoriwaku& DataNoriwaku, const CDataMmtSdr& DataMmtSdr,
                           CDataSeinouKeisuu& DataSeinouKeisuu, const CDataStarrap& DataStarrap);
  void Cal_KekkaRTFrameTate(const CDataNoriwaku& DataNoriwaku, const CDataMmtSdr& DataMmtSdr,
                            CDataSeinouKeisuu& DataSeinouKeisuu, const CDataStarrap& DataStarrap);
};
