/*
 * Resets, copies and stores the full limit-state verification of one member line. InitData2 clears
 * the computed values before a new calculation, while InitData also clears L1 and the owned bars,
 * stirrups and lap joint. Serialize uses one sequence of calls for loading and saving, with the
 * document version deciding on a load whether Mu and the lap joint are read. Unlike the
 * allowable-stress line, the computed values are stored along with the choice, so a loaded line
 * has its results at once.
 */
#include "core/data/data_kekka_line_seinou.h"

#include <cstddef>

#include "core/common/field_names.h"

// InitData2 does the larger part; the lines after it clear just what InitData2 keeps on purpose. A
// new input member belongs here, a new computed one in InitData2.
void CDataKekkaLineSeinou::InitData() {
  InitData2();
  L1 = kNoValue;
  Tekkin.InitData();
  Starrap.InitData();
  Tugite.InitData();
}

void CDataKekkaLineSeinou::InitData2() {
  // Plain stores: every case object clears some thirty lines of these.
  p = AlphaCalc = Alpha = EcuCalc = Ecu = pb = fyd = pb75 = beta = k1Calc = k1 = k2 = Mu = Mud = GanmaiM = Betad =
      BetadCalc = Betap = BetapCalc = Vsd = fwyd = Z = Vyd = fwcdCalc = fwcd = Vwcd = GanmaiV1 = GanmaiV2 = Wa = k = j =
          nDash = W = C = cs = Sigmase = GanmaiW = Vcd7 = Sigmawpd = GanmaiSigma = kNoValue;
  // The unused element 0 is reset as well, because the defaulted operator== compares all three
  // elements.
  Fcd = Vcd = FvcdCalc = Fvcd = PerLimitState{kNoValue, kNoValue, kNoValue};
  // Signs and judgements are cleared together: an empty sign goes with kHanteiNone, so a check
  // that is skipped later cannot show the sign of an earlier run.
  pb75Fugou.clear();
  GanmaiMFugou.clear();
  VwcdFugou.clear();
  GanmaiV1Fugou.clear();
  GanmaiV2Fugou.clear();
  GanmaiWFugou.clear();
  StarrapFugou.clear();
  GanmaiSigmaFugou.clear();
  // Not computed (-1) must stay distinct from not satisfied (0), because Check_CanHaiti lets a
  // shear check pass when it was not computed but not when it failed.
  pb75Hantei = GanmaiMHantei = VwcdHantei = GanmaiV1Hantei = GanmaiV2Hantei = GanmaiWHantei = GanmaiSigmaHantei =
      kHanteiNone;
  // The stirrup-stress check is taken to apply until a calculation decides otherwise, whereas
  // CanHaiti starts as not accepted.
  IsNeedHibiwareKentou = kTrue;
  CanHaiti = kFalse;
}

// Lists the members one by one, so a new member has to be added here by hand, while the defaulted
// operator== takes it in by itself. Forgetting it here would leave the target with its old value.
void CDataKekkaLineSeinou::Copy(const CDataKekkaLineSeinou& vData) {
  p = vData.p;
  AlphaCalc = vData.AlphaCalc;
  Alpha = vData.Alpha;
  EcuCalc = vData.EcuCalc;
  Ecu = vData.Ecu;
  pb = vData.pb;
  fyd = vData.fyd;
  Fcd = vData.Fcd;
  pb75 = vData.pb75;
  pb75Fugou = vData.pb75Fugou;
  pb75Hantei = vData.pb75Hantei;
  beta = vData.beta;
  k1Calc = vData.k1Calc;
  k1 = vData.k1;
  k2 = vData.k2;
  Mu = vData.Mu;
  Mud = vData.Mud;
  GanmaiM = vData.GanmaiM;
  GanmaiMFugou = vData.GanmaiMFugou;
  GanmaiMHantei = vData.GanmaiMHantei;
  Vcd = vData.Vcd;
  Betad = vData.Betad;
  BetadCalc = vData.BetadCalc;
  Betap = vData.Betap;
  BetapCalc = vData.BetapCalc;
  FvcdCalc = vData.FvcdCalc;
  Fvcd = vData.Fvcd;
  Vsd = vData.Vsd;
  fwyd = vData.fwyd;
  Z = vData.Z;
  Vyd = vData.Vyd;
  fwcdCalc = vData.fwcdCalc;
  fwcd = vData.fwcd;
  Vwcd = vData.Vwcd;
  VwcdFugou = vData.VwcdFugou;
  VwcdHantei = vData.VwcdHantei;
  GanmaiV1 = vData.GanmaiV1;
  GanmaiV1Fugou = vData.GanmaiV1Fugou;
  GanmaiV1Hantei = vData.GanmaiV1Hantei;
  GanmaiV2 = vData.GanmaiV2;
  GanmaiV2Fugou = vData.GanmaiV2Fugou;
  GanmaiV2Hantei = vData.GanmaiV2Hantei;
  Wa = vData.Wa;
  k = vData.k;
  j = vData.j;
  nDash = vData.nDash;
  W = vData.W;
  C = vData.C;
  L1 = vData.L1;
  cs = vData.cs;
  Sigmase = vData.Sigmase;
  GanmaiW = vData.GanmaiW;
  GanmaiWFugou = vData.GanmaiWFugou;
  GanmaiWHantei = vData.GanmaiWHantei;
  Vcd7 = vData.Vcd7;
  Sigmawpd = vData.Sigmawpd;
  IsNeedHibiwareKentou = vData.IsNeedHibiwareKentou;
  StarrapFugou = vData.StarrapFugou;
  GanmaiSigma = vData.GanmaiSigma;
  GanmaiSigmaFugou = vData.GanmaiSigmaFugou;
  GanmaiSigmaHantei = vData.GanmaiSigmaHantei;
  // This is not a plain field copy: CDataKekkaTekkin::Copy works out the stored bar area afresh
  // from the source's row and count. The same holds for the stirrups.
  Tekkin.Copy(vData.Tekkin);
  Starrap.Copy(vData.Starrap);
  CanHaiti = vData.CanHaiti;
  Tugite.Copy(vData.Tugite);
}

// The order, names and widths of these calls define the record, so a new field needs a version
// condition like since401 to keep older documents readable.
void CDataKekkaLineSeinou::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  // Saving ignores docver and writes the newest layout. For example, loading at version 400 gives
  // false and at 401 true, while saving gives true even when docver is 400.
  const bool since401 = !isLoad || docver >= 401;
  io.BeginObject("CDataKekkaLineSeinou");
  // Starts at 1 because element 0 is unused and not stored. The values are grouped by limit state:
  // Fcd, Vcd, Fvcd and FvcdCalc for index 1, then the same four for index 2.
  for (std::size_t i = 1; i <= 2; ++i) {
    static constexpr const char* kFcd[] = TARVO_NAMES_1_2("Fcd");
    static constexpr const char* kVcd[] = TARVO_NAMES_1_2("Vcd");
    static constexpr const char* kFvcd[] = TARVO_NAMES_1_2("Fvcd");
    static constexpr const char* kFvcdCalc[] = TARVO_NAMES_1_2("FvcdCalc");
    io.Real(isLoad, Fcd[i], kFcd[i]);
    io.Real(isLoad, Vcd[i], kVcd[i]);
    io.Real(isLoad, Fvcd[i], kFvcd[i]);
    io.Real(isLoad, FvcdCalc[i], kFvcdCalc[i]);
  }

  io.Real(isLoad, p, "p");
  io.Real(isLoad, AlphaCalc, "AlphaCalc");
  io.Real(isLoad, Alpha, "Alpha");
  io.Real(isLoad, EcuCalc, "EcuCalc");
  io.Real(isLoad, Ecu, "Ecu");
  io.Real(isLoad, pb, "pb");
  io.Real(isLoad, fyd, "fyd");
  io.Real(isLoad, pb75, "pb75");
  io.Text(isLoad, pb75Fugou, "pb75Fugou");
  // Judgements are stored in 32 bits, but the flags IsNeedHibiwareKentou and CanHaiti further down
  // in 16, matching their member types.
  io.Int32(isLoad, pb75Hantei, "pb75Hantei");

  io.Real(isLoad, beta, "beta");
  io.Real(isLoad, k1Calc, "k1Calc");
  io.Real(isLoad, k1, "k1");
  io.Real(isLoad, k2, "k2");
  // At version 400 reading goes from k2 straight to Mud. A caller that reuses an object and wants
  // no leftover Mu has to reset it before loading.
  if (since401) io.Real(isLoad, Mu, "Mu");  // an older document keeps the value held
  io.Real(isLoad, Mud, "Mud");
  io.Real(isLoad, GanmaiM, "GanmaiM");
  io.Text(isLoad, GanmaiMFugou, "GanmaiMFugou");
  io.Int32(isLoad, GanmaiMHantei, "GanmaiMHantei");

  io.Real(isLoad, Betad, "Betad");
  io.Real(isLoad, BetadCalc, "BetadCalc");
  io.Real(isLoad, Betap, "Betap");
  io.Real(isLoad, BetapCalc, "BetapCalc");
  io.Real(isLoad, Vsd, "Vsd");
  io.Real(isLoad, fwyd, "fwyd");
  io.Real(isLoad, Z, "Z");
  io.Real(isLoad, Vyd, "Vyd");
  io.Real(isLoad, fwcdCalc, "fwcdCalc");
  io.Real(isLoad, fwcd, "fwcd");
  io.Real(isLoad, Vwcd, "Vwcd");
  io.Text(isLoad, VwcdFugou, "VwcdFugou");
  io.Int32(isLoad, VwcdHantei, "VwcdHantei");

  io.Real(isLoad, GanmaiV1, "GanmaiV1");
  io.Text(isLoad, GanmaiV1Fugou, "GanmaiV1Fugou");
  io.Int32(isLoad, GanmaiV1Hantei, "GanmaiV1Hantei");
  io.Real(isLoad, GanmaiV2, "GanmaiV2");
  io.Text(isLoad, GanmaiV2Fugou, "GanmaiV2Fugou");
  io.Int32(isLoad, GanmaiV2Hantei, "GanmaiV2Hantei");

  io.Real(isLoad, Wa, "Wa");
  io.Real(isLoad, k, "k");
  io.Real(isLoad, j, "j");
  io.Real(isLoad, nDash, "nDash");
  io.Real(isLoad, W, "W");
  io.Real(isLoad, C, "C");
  io.Real(isLoad, L1, "L1");
  io.Real(isLoad, cs, "cs");
  io.Real(isLoad, Sigmase, "Sigmase");
  io.Real(isLoad, GanmaiW, "GanmaiW");
  io.Text(isLoad, GanmaiWFugou, "GanmaiWFugou");
  io.Int32(isLoad, GanmaiWHantei, "GanmaiWHantei");

  io.Real(isLoad, Vcd7, "Vcd7");
  io.Real(isLoad, Sigmawpd, "Sigmawpd");
  io.Int16(isLoad, IsNeedHibiwareKentou, "IsNeedHibiwareKentou");
  io.Text(isLoad, StarrapFugou, "StarrapFugou");
  io.Real(isLoad, GanmaiSigma, "GanmaiSigma");
  io.Text(isLoad, GanmaiSigmaFugou, "GanmaiSigmaFugou");
  io.Int32(isLoad, GanmaiSigmaHantei, "GanmaiSigmaHantei");
  io.Int16(isLoad, CanHaiti, "CanHaiti");

  // Bars and stirrups are of the same class and write the same field names, so each gets an outer
  // object of its own to tell them apart; the class opens a second one inside it.
  io.BeginObject("Tekkin");

  Tekkin.Serialize(io, isLoad, docver);

  io.EndObject();
  io.BeginObject("Starrap");
  Starrap.Serialize(io, isLoad, docver);
  io.EndObject();
  // InitData2 does not clear the lap joint, so only InitData removes an old one before an older
  // document is loaded.
  if (since401) {  // an older document keeps the lap joint held
    Tugite.Serialize(io, isLoad, docver);
  }
  io.EndObject();
}
