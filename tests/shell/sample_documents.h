// Documents that look like real projects, written by our own code: the
// inputs an engineer would enter for each kind of design case, for the
// document tests, the bad-input loop and the benchmarks. No test framework
// here, so the benchmarks can use it too.
#pragma once

#include <cstdint>
#include <string>

#include "core/catalogue/rtframe_catalogue.h"
#include "core/data/haiti_from_frame.h"
#include "core/design_case.h"
#include "core/noribase_list.h"
#include "core/shared_state.h"
#include "core/working_set.h"
#include "shell/document_file.h"

namespace samples {

// Inputs every case has: site, frame, unit weights, strengths, factors and
// a chosen member line.
inline void FillCommon(CNoriBase& set, int16_t caseNo, int16_t method) {
  const std::string tag = std::to_string(caseNo);
  CDataGenba& genba = set.DataGenba();
  genba.Tikumei = "県道" + tag + "号線 のり面対策";
  genba.Sokusen = "No." + std::to_string(10 + caseNo) + "+5.0";
  genba.Bikou = "工法 " + std::to_string(method);
  genba.Memo[0] = "地質調査報告書による";

  CDataNoriwaku& waku = set.DataNoriwaku();
  waku.SpanY = 5;
  waku.SpanX = 6;
  waku.ly = 2.0;
  waku.lx = 2.0;
  waku.la = 0.5;
  waku.lb = 0.5;
  waku.lc = 0.5;
  waku.ld = 0.5;
  waku.Cal_TotalLy();
  waku.Cal_TotalLx();
  waku.by = 300;
  waku.bx = 300;
  waku.hy = 300;
  waku.hx = 300;
  waku.dy = 220;
  waku.dx = 220;
  waku.SuiheiAki = 40;
  waku.MinKaburi = 40;
  waku.l1Type = 1;
  waku.l1y = 200;
  waku.l1x = 200;
  waku.Sinkaburiy = 60;
  waku.Sinkaburix = 60;
  waku.Ac = 0.09;  // the section area the catalogue frames give
  waku.MaxTekkin = 4;

  CDataJyuuryo& jyuuryo = set.DataJyuuryo();
  jyuuryo.DokaiName = "礫混じり土";
  jyuuryo.DokaiW = 18;
  jyuuryo.WakuName = "モルタル";
  jyuuryo.WakuW = 22;
  jyuuryo.TumeName = "植生土";
  jyuuryo.TumeW = 16;
  jyuuryo.TumeH = 150;

  CDataKyodo& kyodo = set.DataKyodo();
  kyodo.Kyodo = 18;
  kyodo.Assyuku = 6;
  kyodo.Sendan = 0.36;
  kyodo.futyaku = 1.2;
  kyodo.Hippari = 180;

  CDataSeinouKeisuu& k = set.DataSeinouKeisuu();
  k.fck = 18;
  k.Ec = 22;
  k.Es = 200;
  k.fyk = 345;
  k.fwyk = 345;
  k.TekkinZai = "SD345";
  k.StirrupZai = "SD345";
  // The guideline's partial factors, both limit states.
  k.GanmaC = {kNoValue, 1.3, 1.0};
  k.GanmaS = 1.0;
  k.Ganmab = {kNoValue, 1.15, 1.3, 1.1, 1.3, 1.0};
  k.Ganmaf = {kNoValue, 1.2, 1.0};
  k.Ganmai = {kNoValue, 1.2, 1.0};
  k.Ganmaa = {kNoValue, 1.0, 1.0};

  // The allowable-stress member lines chosen on the result page: D13 twice,
  // in both directions.
  CDataKekka& kekka = set.DataKekka();
  for (CDataKekkaLine* line : {&kekka.TateInsKekkaLine, &kekka.YokoInsKekkaLine}) {
    line->TekkinNo = 1;
    line->TekkinHonsuu = 2;
  }

}

inline void FillFrameOnly(CNoriBase& set, int16_t method) {
  CDataTikei& tikei = set.DataTikei();
  tikei.senKoubai = 1;
  tikei.koubaiHi = 0.8;
  tikei.thita0 = 51.34;
  tikei.senHL0 = 0;
  tikei.H0 = 8.59;
  tikei.L0 = 11;  // the frame covers the slope: 5 spans of 2 m and two ends of 0.5 m
  tikei.senHL1 = 1;
  tikei.H1 = 2.5;
  tikei.L1 = 4;
  // The soil-crete method takes collapses up to 1.0 m deep (circular arc).
  tikei.L2 = method == kKouhouSoilCrete ? 1.0 : 1.5;
  tikei.L3 = 3;
  tikei.Alpha = 40;
  tikei.beta = 20;
  tikei.BetaHi = 2.75;
  tikei.HeiyouB[0] = 1.5;
  tikei.HeiyouHd[0] = 2.0;
  set.DataKajyu().deltaFs = 0.2;
  CDataAncBar& bar = set.DataAncBar();
  bar.IsAncBar = kTrue;
  bar.Kouzai = "D16";
  bar.Menseki = 198.6;
  bar.Anzen = 1.5;
  bar.KyoyouSendan = 80;
}

// The program's RT-frame catalogue as start-up gives it without a
// catalogue file, so that every case of a new document holds it.
inline void BuiltInRTFrameCatalogue() {
  if (DefaultRTFrameList.Count() == IniFile::kRTFrameItemCount && DefaultSDList.Count() == IniFile::kRTFrameSDCount)
    return;
  DefaultSDList.Clear();
  DefaultRTFrameList.Clear();
  for (int i = 0; i < IniFile::kRTFrameSDCount; ++i) DefaultSDList.AddNew();
  for (int i = 0; i < IniFile::kRTFrameItemCount; ++i) DefaultRTFrameList.AddNew();
  IniFile::SetDefaultRTFrame();
}

// The RT frame: entry 5 ("RTⅣ型", SD345 main bars, no stirrups) of the
// built-in catalogue on the common 2 m spans, and what the frame page gives
// the case from it: no overhangs, the entry's members and materials, the
// layout of the frame.
inline void FillRTFrame(CNoriBase& set, int16_t caseNo) {
  BuiltInRTFrameCatalogue();
  CDataNoriwaku& waku = set.DataNoriwaku();
  waku.RTFrameSDData().Copy(DefaultSDList);
  waku.RTFrameData().Copy(DefaultRTFrameList);
  waku.RTFrameSelectIndex = 5;
  const CDataRTFrameItem& entry = waku.RTFrameData().Item(5);
  waku.la = waku.lb = waku.lc = waku.ld = waku.La2 = waku.lb2 = waku.lc2 = waku.ld2 = 0;
  // The span count follows from the slope, as the frame page and the load
  // stage take it; the totals take the entry's width as the method and case
  // give it.
  waku.SpanY = CDataNoriwaku::RTFrameSpanY(set.DataTikei().L0, waku.ly);
  const int16_t method = KouhouType, current = CurNoriNo;
  KouhouType = kKouhouRTFrame;
  CurNoriNo = caseNo;
  waku.Cal_TotalLx();
  waku.Cal_TotalLy();
  waku.Cal_TotalLx2();
  waku.Cal_TotalLy2();
  KouhouType = method;
  CurNoriNo = current;
  waku.dx = waku.dy = entry.d;
  waku.hx = waku.hy = entry.h;
  waku.MaxTekkin = entry.SyuHonsuu;
  waku.MinKaburi = entry.kaburi;
  set.DataStarrap().InitData();
  CDataSeinouKeisuu& k = set.DataSeinouKeisuu();
  k.TekkinZai = "SD345";
  k.fyk = 345;
  k.StirrupZai.clear();
  k.fwyk = kNoValue;
  SetHaitiFromFrame(waku, true, FrameBoltRows::Layout, set.DataHaiti(), set.DataYokusi());
}

// Rock bolts (heiyou 0) or ground anchors (1) with their layout, the
// restraint inputs, anchorage and bearing plate.
inline void FillCombined(CNoriBase& set, int16_t caseNo, int16_t method, bool anchor) {
  CDataTikei& tikei = set.DataTikei();
  tikei.koubaiHi = 1.0;
  tikei.thita0 = 45;
  tikei.H0 = 15;
  tikei.L0 = 21.21;
  tikei.H1 = 4;
  tikei.L1 = 6;
  tikei.L2 = 2;
  tikei.L3 = 3;
  tikei.Alpha = 35;
  tikei.beta = 20;
  tikei.BetaHi = 2.75;
  // The wedge and two-stage shapes: slope height, crest width and depth of
  // each stage; the lengths and slip-surface angles follow from them as the
  // terrain pages compute them. The lower stage is the slope the 11 m frame
  // covers, the upper one takes the 7 m frame.
  tikei.KoubaiHi1 = 1.2;
  tikei.Thita1 = 39.81;
  tikei.HeiyouH = {8.5, 6.0};
  tikei.HeiyouB = {1.5, 1.5};
  tikei.HeiyouHd = {2.0, 2.0};
  const bool typeA = caseNo == 6 || caseNo == 7 || caseNo == 11 || caseNo == 12;
  if (caseNo >= 11 && caseNo <= 14) {
    tikei.Cal_Heiyou2_L();
    tikei.Cal_Heiyou2_Alpha(typeA ? 1 : 0);
  } else {
    tikei.Cal_Heiyou1_L();
    tikei.Cal_Heiyou1_Alpha(typeA ? 1 : 0);
  }
  if (caseNo >= 6 && caseNo <= 9) {  // the wedge pages take the slope from the wedge
    tikei.H0 = tikei.HeiyouH[0];
    tikei.L0 = tikei.HeiyouL[0];
  }
  // Straight and upper-slope collapses: the collapse is the slope itself, 12 m
  // long, so that the 11 m frame fits it; the terrain pages take the slope
  // from it, the straight one the slip angle from its depth L2, the
  // upper-slope one the depth from α and β.
  if (caseNo == 4 || caseNo == 5 || caseNo == 18 || caseNo == 19) {
    tikei.senHL1 = 1;
    tikei.L1 = 12;
    tikei.Cal_H1();
    tikei.H0 = tikei.H1;
    tikei.L0 = tikei.L1;
    if (caseNo <= 5)
      tikei.Cal_Alpha();
    else
      tikei.Cal_L2();
  }
  if (caseNo == 15 || caseNo == 16) {  // free shape: the restraint force is entered
    set.DataYokusi().Pr = 50;
    set.DataYokusi().Thita = 35;
  }
  // Wedge and two-stage shapes: θ picked from the slip-surface angles, the
  // lowest one.
  if (caseNo >= 6 && caseNo <= 14 && caseNo != 10) set.DataYokusi().Thita = tikei.HeiyouAlpha[0];
  if (caseNo >= 11 && caseNo <= 14) {
    CDataNoriwaku& waku = set.DataNoriwaku();
    waku.SpanY2 = 3;
    waku.SpanX2 = 6;
    waku.ly2 = 2.0;
    waku.lx2 = 2.0;
    waku.La2 = 0.5;
    waku.lb2 = 0.5;
    waku.lc2 = 0.5;
    waku.ld2 = 0.5;
    waku.Cal_TotalLy2();  // as the frame page derives them
    waku.Cal_TotalLx2();
  }
  set.DataNoriwaku().Hakonuki = 100;

  CDataHaiti& haiti = set.DataHaiti();
  // A bolt at every node of the frame: the layout pages derive the frame's
  // spans from the counts.
  haiti.senHaiti = 0;
  haiti.ny = 6;
  haiti.nx = 7;
  haiti.lpy = 2.0;
  haiti.lpx = 2.0;
  haiti.lpa = 0.5;
  haiti.lpb = 0.5;
  haiti.lpc = 0.5;
  haiti.lpd = 0.5;
  // One frame span in each spacing, none in the ends: the counts the layout
  // pages store for a bolt at every node.
  for (SpanCount* spans : {&haiti.Spanlpy, &haiti.Spanlpx}) *spans = SpanCount(1);
  for (SpanCount* spans : {&haiti.Spanlpa, &haiti.Spanlpb, &haiti.Spanlpc, &haiti.Spanlpd}) *spans = SpanCount(0);
  const bool twoStages = caseNo >= 11 && caseNo <= 14;
  if (twoStages) {  // the upper stage's frame: 3 × 6 spans
    haiti.ny2 = 4;
    haiti.nx2 = 7;
    haiti.lpy2 = 2.0;
    haiti.lpx2 = 2.0;
    haiti.lpa2 = 0.5;
    haiti.lpb2 = 0.5;
    haiti.lpc2 = 0.5;
    haiti.lpd2 = 0.5;
    for (SpanCount* spans : {&haiti.Spanlpy2, &haiti.Spanlpx2}) *spans = SpanCount(1);
    for (SpanCount* spans : {&haiti.Spanlpa2, &haiti.Spanlpb2, &haiti.Spanlpc2, &haiti.Spanlpd2})
      *spans = SpanCount(0);
  }

  CDataYokusi& yokusi = set.DataYokusi();
  yokusi.PFs = 1.2;
  yokusi.senFs = 1;
  yokusi.fs = 1.0;
  // φ of the soil given, c back-calculated from the present safety factor
  // (a given c of 10 kN/m2 left tanφ negative on the shallow shapes).
  yokusi.senCFai = 1;
  yokusi.senFai = 0;
  yokusi.Fai = 25;
  yokusi.Cal_Fai_TanFai();
  yokusi.Alpha = anchor ? 20 : 15;
  yokusi.Suihei = 2.0;
  yokusi.Dansuu = twoStages ? haiti.Cal_Dansuu2() : haiti.Cal_Dansuu();  // the rows of both stages

  CDataTeityaku& teityaku = set.DataTeityaku();
  teityaku.Sakkoukei = anchor ? 115 : 65;
  teityaku.Masatu = anchor ? 0.4 : 0.2;
  teityaku.futyaku = 1.6;
  teityaku.fs = 2.5;
  teityaku.LLa = anchor ? 4.5 : 3.0;
  teityaku.LLf = anchor ? 6.0 : 2.0;
  if (method == kKouhouSoilCrete) {  // the bolt also anchors in the moving mass
    teityaku.Masatu2 = 0.3;
    teityaku.LLfDash = 1.0;
  }

  if (anchor) {
    CDataAnchor& a = set.DataAnchor();
    a.Kouzai = "PC鋼より線";
    a.Kikaku = "1S12.7";
    a.Tus = 183;
    a.Tys = 156;
    a.senTeigen = 1;
    teityaku.Tyokkei = 40;
    // The ground-anchor cases place stirrups: D10, two legs, 100-300 mm in
    // steps of 10, as the frame page takes them.
    CDataStarrap& stirrups = set.DataStarrap();
    stirrups.StarrapNo = 0;
    stirrups.Honsuu = 2;
    stirrups.KankakuMin = 100;
    stirrups.KankakuMax = 300;
    stirrups.Marume = 10;
  } else {
    CDataRockbolt& bolt = set.DataRockbolt();
    bolt.Kouzai = "D19";
    bolt.Menseki = 286.5;
    bolt.KyoyouSendan = 100;
    bolt.KyoyouHippari = 180;
    teityaku.Tyokkei = 19;
  }

  CDataPlate& plate = set.DataPlate();
  plate.Haba = 150;
  plate.KyoyouMage = 140;
  plate.Atusa = 9;
  set.DataKajyu().senPt = 0;
}

inline void FillGTFrame(CNoriBase& set) {
  CDataGTFrame& gt = set.DataGTFrame();
  CDataGTFHoukaiInf& houkai = gt.DataTikei().KeijyouType == 0 ? gt.DataTikei().NorikataHoukai : gt.DataTikei().EnkoHoukai;
  houkai.SuberiL.SetM(6);
  houkai.SuberiD.SetM(1.5);
  houkai.NoriShita = 45;
  houkai.NoriKoubaiHi = 1.0;
  // Width, section area, geogrid member width and spraying thickness make
  // the inputs complete: the trial calculation judges the layout.
  houkai.SuberiLx.SetM(6);
  gt.DataWakuInf().WakuHaba.SetM(0.15);
  gt.DataWakuInf().WakuTakasa.SetM(0.15);
  gt.DataWakuInf().WakuMenseki = 0.0225;
  gt.DataWakuInf().GTName = "ジオグリッド";
  gt.DataWakuInf().GTBuzaihaba.SetM(0.5);
  gt.DataWakuInf().GTKyoudo = 30;
  gt.DataWakuInf().Nentyaku = 5;
  gt.DataKeisuu().SuberiGamma = 18;
  gt.DataKeisuu().WakuGamma = 22;
  gt.DataKeisuu().SyokuseiGamma = 16;
  gt.DataKeisuu().FukitukeAtu.SetM(0.05);
  gt.DataHaiti().TateSpan.SetM(1.5);
  gt.DataHaiti().YokoSpan.SetM(1.5);
}

inline void FillKentou(CNoriBase& set) {
  CDataKentou& k = set.DataKentou();
  k.Thita = 45;
  k.deltaFs = 0.2;
  k.L3 = 2;
  k.DokaiW = 18;
  k.WakuW = 22;
  k.TumeW = 16;
  k.Assyuku = 6;
  k.Hippari = 180;
  k.L2[0] = 1.0;
  k.L2[1] = 1.5;
  k.L2[2] = 2.0;
  k.L2[3] = 2.5;
}

// The inputs of design case caseNo under construction method `method`.
// A catalogue frame (soil-crete, easy-shelf) as its frame page leaves it:
// the catalogue's sizes and span, no end lengths, and the layout of a bolt
// at every frame crossing.
inline void FillCatalogueFrame(CNoriBase& set, int16_t caseNo, int16_t method) {
  if (method != kKouhouSoilCrete && method != kKouhouEasyShelf) return;
  CDataNoriwaku& waku = set.DataNoriwaku();
  const bool mType = method == kKouhouEasyShelf || waku.KaniFrameIDKikakuNo == 0;  // 350 x 150
  waku.by = waku.bx = 350;
  waku.hy = waku.hx = mType ? 150 : 200;
  waku.Ac = mType ? 0.0398 : 0.0457;
  waku.ly = waku.lx = 1.5;
  if (method == kKouhouSoilCrete) waku.ly2 = waku.lx2 = 1.5;
  for (double* end : {&waku.la, &waku.lb, &waku.lc, &waku.ld, &waku.La2, &waku.lb2, &waku.lc2, &waku.ld2}) *end = 0;
  waku.Cal_TotalLy();
  waku.Cal_TotalLx();
  waku.Cal_TotalLy2();
  waku.Cal_TotalLx2();
  // The page lays the layout out from the frame in the frame-only cases too.
  if (MainModule2::CaseKind(caseNo) == 0 || MainModule2::CaseKind(caseNo) == 1) {
    const bool twoStages = caseNo == 11 || caseNo == 13;
    SetHaitiFromFrame(waku, twoStages, twoStages ? FrameBoltRows::BothLayouts : FrameBoltRows::Members,
                      set.DataHaiti(), set.DataYokusi());
  }
}

inline void FillPlausibleInputs(CNoriBase& set, int16_t caseNo, int16_t method) {
  FillCommon(set, caseNo, method);
  switch (MainModule2::CaseKind(caseNo)) {
    case 1: FillCombined(set, caseNo, method, false); break;
    case 2: FillCombined(set, caseNo, method, true); break;
    case 3: FillGTFrame(set); break;
    default:
      if (caseNo == 17) {
        FillKentou(set);
      } else {
        FillFrameOnly(set, method);
        // Under the upper slope the depth follows from α and β, as the load
        // stage computes it.
        if (caseNo == 10) set.DataTikei().Cal_L2();
        if (method == kKouhouRTFrame) FillRTFrame(set, caseNo);
      }
      break;
  }
  FillCatalogueFrame(set, caseNo, method);
  if (method == kKouhouSoilCrete && MainModule2::CaseKind(caseNo) == 1) {
    // The bolt's fastening allowance: its page derives Lf from it and the
    // frame height.
    CDataTeityaku& teityaku = set.DataTeityaku();
    teityaku.LL0 = 0.1;
    teityaku.Cal_Lf(set.DataNoriwaku().hy);
  }
}

// The limit-state member lines chosen on the result page (the older
// documents, written without them, leave them unchosen).
inline void FillChosenLimitStateLines(CNoriBase& set) {
  CDataKekka& kekka = set.DataKekka();
  for (CDataKekkaLineSeinou* line : {&kekka.TateInsKekkaLineSeinou, &kekka.YokoInsKekkaLineSeinou}) {
    line->Tekkin.TekkinNo = 1;
    line->Tekkin.Honsuu = 2;
    const CDataKekkaTekkin chosen = line->Tekkin;
    line->Tekkin.Copy(chosen);  // the record keeps the area, as a saved document does
    // A line chosen on the page carries the case's stirrups.
    const CDataStarrap& stirrups = set.DataStarrap();
    if (stirrups.IsStarrap == kTrue) {
      line->Starrap.TekkinNo = stirrups.StarrapNo;
      line->Starrap.Honsuu = stirrups.Honsuu;
      const CDataKekkaTekkin legs = line->Starrap;
      line->Starrap.Copy(legs);
    }
  }
}

// The design cases a method offers: the RT frame has no combined cases any
// more and the easy shelf no greening foundation.
inline bool MethodHasCase(int16_t method, int16_t caseNo) {
  if (method == kKouhouRTFrame && MainModule2::CaseKind(caseNo) != 0 && MainModule2::CaseKind(caseNo) != 3) return false;
  if (method == kKouhouEasyShelf && caseNo == 0) return false;
  return true;
}

// A new document (the design cases must exist) whose working set is the
// method's; with allCases every case of every method list gets its inputs,
// else only caseNo of that method. The current case is caseNo.
inline void BuildDocument(int16_t caseNo, int16_t method, bool allCases) {
  BuiltInRTFrameCatalogue();
  FileModule::NewDocument();
  for (int16_t m = 0; m < kMethodCount; ++m) {
    if (!allCases && m != method) continue;
    CNoriBaseList& list = *KouhouLists[static_cast<std::size_t>(m + 1)];
    for (int16_t c = 0; c < kCaseCount; ++c)
      if (allCases || c == caseNo) {
        FillPlausibleInputs(list.Item(static_cast<int16_t>(c + 1)), c, m);
        FillChosenLimitStateLines(list.Item(static_cast<int16_t>(c + 1)));
      }
  }
  KouhouType = method;
  MainModule2::LoadWorkingSet(static_cast<int16_t>(method + 1));
  CurNoriNo = caseNo;
  CurSyousaType = static_cast<int16_t>(caseNo % 2);
}

// The file name of the sample document of a case and method.
inline std::string SampleName(int16_t caseNo, int16_t method) {
  return "case" + std::string(caseNo < 10 ? "0" : "") + std::to_string(caseNo) + "-method" + std::to_string(method) +
         ".tv5";
}

}  // namespace samples
