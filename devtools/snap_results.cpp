// The result screens on a plausible frame design: case 0, one section,
// separate sections on both tabs, with and without stirrups.
#include <deque>
#include <type_traits>

#include "core/calc/gt_frame_calc.h"
#include "core/catalogue/data_rtframe_list.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "devtools/snap_scene.h"
#include "platform/ui/spread.h"
#include "platform/ui/tab_strip.h"
#include "results/dlg_kekka_hikaku.h"
#include "results/frm_gt_frame_kekka.h"
#include "results/frm_kekka_easy_shelf.h"
#include "results/frm_kekka_rt_frame.h"
#include "results/frm_kekka_soil_crete.h"
#include "results/frm_kekka.h"
#include "results/frm_kekka_seinou.h"
#include "results/uctrl_kekka_seinou.h"
#include "shell/app_paths.h"
#include "shell/main_frame.h"
#include "shell/pages.h"
#include "platform/ui/forms.h"
#include "results/uctrl_kekka_ouryoku.h"

namespace {

constexpr QSize kPageSize(900, 760);

// Scenes fill this by position, so {4, true, true} is case 4 with separate sections and stirrups;
// a new field belongs at the end. A case other than 0 gets vertical targets, and case 0 or
// separate sections get horizontal ones.
struct Design {
  int16_t caseNo = 3;
  bool separate = false;
  bool stirrups = true;
};

// Kept to the end: the page holds references to the case's objects.
CNoriBase& DesignedCase(const Design& d) {
  // Each call adds a fresh case, so no input carries over from an earlier scene. A deque is needed
  // because adding at its end leaves references to the older elements valid; a vector could move
  // them while a page still refers to them.
  static std::deque<CNoriBase> kept;
  CNoriBase& nori = kept.emplace_back();
  // These are shared globals, not fields of the case. The CurSyousaType of 1 is only a start
  // value: builders that need another one must set it after this function returns.
  CurNoriNo = d.caseNo;
  CurSyousaType = 1;
  CDataNoriwaku& w = nori.DataNoriwaku();
  w.by = w.hy = 300;
  w.dy = 235;
  w.SpanY = w.SpanX = 2;
  w.ly = w.lx = 2.0;
  w.SuiheiAki = 40;
  w.MinKaburi = 40;
  w.l1Type = 1;
  w.l1y = 200;
  w.Hakonuki = 40;
  w.Ac = 0.09;  // the trapezoid frame's section area
  if (d.separate) {
    w.senDanmen = 1;
    // The effective depth is not worked out here, so the three numbers must be kept in step by
    // hand: dx 285 is hx 350 less the 65 of Sinkaburix.
    w.bx = 400;
    w.hx = 350;
    w.dx = 285;
    w.l1x = 260;
    w.Sinkaburix = 65;
  }
  CDataMmtSdr& f = nori.DataMmtSdr();
  f.Mmax = 20;
  f.TateMmax = 25;
  f.TateSmax = f.Smax = 40;
  f.YokoMmax = 10;
  f.YokoSmax = 20;
  CDataKyodo& a = nori.DataKyodo();
  a.Kyodo = 18;
  a.Hippari = 180;
  a.Assyuku = 8;
  a.Sendan = 0.39;
  a.futyaku = 1.6;
  CDataStarrap& s = nori.DataStarrap();
  s.IsStarrap = d.stirrups ? kTrue : kFalse;
  s.StarrapNo = 0;
  s.Honsuu = 2;
  s.KankakuMin = 100;
  s.KankakuMax = 300;
  s.IsMaxd = kFalse;
  s.Marume = 25;
  CDataSeinouKeisuu& g = nori.DataSeinouKeisuu();
  g.fck = 24;
  g.fyk = 345;
  g.fwyk = 295;
  g.Es = 200;
  g.Ec = 25;
  g.GanmaS = 1.0;
  // Entry 0 of these lists is a filler, and the factors count from 1: GanmaC[1] is 1.3 and
  // Ganmab[3] is 1.1. Dropping the filler would shift each factor by one place.
  g.GanmaC = {kNoValue, 1.3, 1.0};
  g.Ganmab = {kNoValue, 1.15, 1.3, 1.1, 1.3, 1.0};
  g.Ganmai = {kNoValue, 1.2, 1.0};
  g.Ganmaf = {kNoValue, 1.0, 1.0};
  g.Ganmaa = {kNoValue, 1.0, 1.0};
  // The marks go by case number, not by object, and several scenes reuse a number with other
  // input, such as case 3 with and without stirrups. Both are set before the new calculation.
  MainModule2::MarkKekkaOuryokuDirty(CurNoriNo);
  MainModule2::MarkKekkaSeinouDirty(CurNoriNo);
  CDataKekka& k = nori.DataKekka();
  // Needs all the input above, and must come before the copies below, which take their lines from
  // the lists it fills.
  k.Cal_Kekka(w, f, g, s, a, 1);
  // Limit-state targets: the D16 line, and one without bars.
  if (d.caseNo != 0) k.TateInsKekkaLineSeinou.Copy(k.TateKekkaLineSeinou[2]);
  // Case 0 thus has a horizontal target only, case 3 with one section a vertical one only, and
  // case 4 with separate sections both. The print targets below follow the same split.
  if (d.caseNo == 0 || d.separate) k.YokoInsKekkaLineSeinou.Copy(k.YokoKekkaLineSeinou[11]);
  // Print targets as a user picks them; the vertical one with a D25
  // stirrup that cannot be placed.
  if (d.caseNo != 0) {
    k.TateInsKekkaLine.Copy(k.TateKekkaLine[2]);
    if (d.stirrups) {
      // Changing the number alone would leave the line with the results of its former stirrup, so
      // the line is recalculated from the same input right after. Designs without stirrups keep
      // the line as it was copied.
      k.TateInsKekkaLine.StarrapNo = 5;
      CDataKekka::RecalcKekkaLine(false, k.TateInsKekkaLine, w, f, a, s);
    }
  }
  if (d.caseNo == 0 || d.separate) k.YokoInsKekkaLine.Copy(k.YokoKekkaLine[1]);
  return nori;
}

// Nothing is calculated when the scene is listed. The lambda holds copies of its arguments and
// sets the globals only when the tool calls build, so scenes do not disturb each other's globals
// while the list is made. Tabs count from 1: the separate-section scenes use 1 for vertical and 2
// for horizontal.
SnapScene Kekka(const char* name, int16_t method, Design d, int tab = 1) {
  return {name,
          [=] {
            // The method is not an argument of DesignedCase or of its calculation, so the global
            // has to be in place before the call.
            KouhouType = method;
            CNoriBase& nori = DesignedCase(d);
            auto page = std::make_unique<frmKekka>();
            page->SetData(nori.DataKekka(), nori.DataNoriwaku(), nori.DataStarrap(), nori.DataMmtSdr(),
                          nori.DataSeinouKeisuu(), nori.DataKyodo());
            // The tab is picked after SetData, when the page has its data, and the click handler
            // is then called directly so that the content follows the index.
            page->UCtrlKekkaOuryoku1->TabKekka2->SetSelectedIndex(tab);
            page->UCtrlKekkaOuryoku1->TabKekka2_Click();
            return std::unique_ptr<QWidget>(std::move(page));
          },
          kPageSize};
}

SnapScene Seinou(const char* name, int16_t method, Design d, int tab = 1) {
  return {name,
          [=] {
            KouhouType = method;
            CNoriBase& nori = DesignedCase(d);
            // Has to follow DesignedCase, which sets this global to 1; set any earlier, the 0
            // would be lost.
            CurSyousaType = 0;
            auto page = std::make_unique<frmKekkaSeinou>();
            page->SetData(nori.DataKekka(), nori.DataNoriwaku(), nori.DataStarrap(), nori.DataMmtSdr(),
                          nori.DataSeinouKeisuu(), nori.DataKyodo());
            page->UCtrlKekkaSeinou1->TabKekka2->SetSelectedIndex(tab);
            page->UCtrlKekkaSeinou1->TabKekka2_Click();
            return std::unique_ptr<QWidget>(std::move(page));
          },
          QSize(1000, 780)};
}

// A member-result control alone, as a host page fills it (its own window
// owns the wait window).
template <class Ctrl>
SnapScene Control(const char* name, int16_t method, Design d, int16_t syousa) {
  return {name,
          [=] {
            KouhouType = method;
            CNoriBase& nori = DesignedCase(d);
            CurSyousaType = syousa;
            auto c = std::make_unique<Ctrl>();
            // The control gets plain addresses and owns none of these objects. They stay valid
            // because DesignedCase keeps its cases to the end.
            c->DataKekka = &nori.DataKekka();
            c->DataNoriwaku = &nori.DataNoriwaku();
            c->DataStarrap = &nori.DataStarrap();
            c->DataMmtSdr = &nori.DataMmtSdr();
            c->DataSeinouKeisuu = &nori.DataSeinouKeisuu();
            c->DataKyodo = &nori.DataKyodo();
            // With no host page around it, the control serves as its own host window. This and the
            // data pointers must be set before ShowForm, which comes last.
            c->myHandle = c.get();
            c->IsCmdSyousa = true;
            c->ShowForm();
            return std::unique_ptr<QWidget>(std::move(c));
          },
          QSize(1000, 780)};
}

// The comparison windows, filled but not run.
template <class Dlg>
SnapScene Hikaku(const char* name, Design d, QSize size) {
  return {name,
          [=] {
            // The method is fixed at 0 here, and CurSyousaType stays at the 1 that DesignedCase
            // sets, for the limit-state window as well.
            KouhouType = 0;
            CNoriBase& nori = DesignedCase(d);
            auto dlg = std::make_unique<Dlg>();
            dlg->Fill(nori.DataKekka(), nori.DataNoriwaku(), nori.DataStarrap(), nori.DataMmtSdr(),
                      nori.DataSeinouKeisuu(), nori.DataKyodo());
            return std::unique_ptr<QWidget>(std::move(dlg));
          },
          size};
}

// The same page while one of its reports runs.
SnapScene ReportRunning(SnapScene scene, const char* name) {
  scene.name = name;
  // The old builder is copied into the lambda before the assignment replaces it, so the new one
  // calls the original and not itself. The size of the scene is kept; its name is replaced, which
  // is why callers pass an empty one.
  scene.build = [build = scene.build] {
    std::unique_ptr<QWidget> page = build();
    // At most one of the two casts succeeds, and any other kind of page passes through unchanged.
    // Only the buttons are switched to their state during a report; no report is started.
    if (auto* p = dynamic_cast<frmKekka*>(page.get())) p->UCtrlKekkaOuryoku1->PrintKekkaButtonEnabled(false);
    if (auto* p = dynamic_cast<frmKekkaSeinou*>(page.get())) p->UCtrlKekkaSeinou1->SetPrintButtonsEnabled(false);
    return page;
  };
  return scene;
}

// The catalogue-frame pages on hand-made results (the page computes nothing).
struct Catalogue {
  // Filled by position like Design, with the last fields often left out: {3, 0, false} leaves
  // stirrups at false.
  int16_t caseNo = 3;
  int16_t syousa = 0;
  bool web = false;
  bool stirrups = false;  // RT: catalogue stirrups
};

CNoriBase& CatalogueCase(const Catalogue& c) {
  // The number must be set before CurNori(), which picks the case by it. Unlike DesignedCase this
  // fills the program's own case object, so scenes with the same number write to the same data,
  // and a value set for one scene only would stay for the next.
  CurNoriNo = c.caseNo;
  CNoriBase& nori = CurNori();
  CurSyousaType = c.syousa;
  InternetFlag = c.web ? -1 : 0;
  CDataTikei& t = nori.DataTikei();
  t.L0 = 12.5;
  t.H0 = 8.25;
  // Angle and gradient describe one slope and must agree, as nothing here derives one from the
  // other: the arctangent of 1 / 1.5 is 33.69 degrees.
  t.thita0 = 33.69;
  t.koubaiHi = 1.5;
  t.L1 = 6;
  t.L2 = 1.2;
  t.H1 = 3.5;
  t.Alpha = 30;
  CDataNoriwaku& w = nori.DataNoriwaku();
  w.by = 300;
  w.hy = 300;
  w.ly = 2.0;
  w.lx = 2.0;
  CDataKajyu& j = nori.DataKajyu();
  j.TateW = 105.3;
  j.TateP = 21.06;
  j.TatePr = 18.24;
  nori.DataMmtSdr().Mmax = 9.12;
  nori.DataMmtSdr().TateMmax = 9.12;
  CDataKekkaKaniFukituke& k = nori.DataKekka().KekkaKaniFukituke;
  // The figures fit together: 1.2 x 9.12 / 11.4 gives the 0.96 of MSyousa. Change one and the page
  // shows a sum that does not add up.
  k.Md = 9.12;
  k.Mud = 11.4;
  k.MSyousa = 0.96;
  k.Mr = 12.5;
  k.MHantei = -1;
  k.MTate = 8.0;
  k.TotalHantei = 0;
  CDataYokusi& y = nori.DataYokusi();
  y.HokyougoFs = 1.25;
  y.PFs = 1.2;
  CDataRTFrameItem item;
  item.KikakuNo = 1;
  item.KikakuName = "RT-300";
  item.b1 = 300;
  item.b2 = 250;
  item.h = 300;
  item.SyuTekkin = 2;
  item.SyuHonsuu = 2;
  item.IsStarwrap = c.stirrups ? kTrue : kFalse;
  item.StarTekkin = 0;
  item.StarHonsuu = 2;
  item.StarPich = 150;
  // The list is reset first because the case object outlives the scene. Otherwise frames from an
  // earlier scene could come before this one, and the select index 1, the first entry, would point
  // at the wrong frame.
  w.RTFrameData().InitData();
  w.RTFrameData().AddNew().Copy(item);
  w.RTFrameSelectIndex = 1;
  CDataSeinouKeisuu& g = nori.DataSeinouKeisuu();
  g.TateMd[1] = 10.94;
  g.TateVpd[1] = 27.6;
  g.TateVDash[1] = 27.6;
  CDataKekkaLineSeinou& L = nori.DataKekka().TateInsKekkaLineSeinou;
  L.p = 0.00845;
  L.pb75 = 0.02913;
  // The signs are typed in, not derived, so they must match the numbers: 0.00845 is below 0.02913,
  // and further down 61.2 is below 300.5.
  L.pb75Fugou = "≦";
  L.GanmaiM = 0.82;
  L.GanmaiMHantei = 1;
  L.Vyd = 61.2;
  L.Vwcd = 300.5;
  L.VwcdFugou = "≦";
  L.VwcdHantei = 1;
  L.GanmaiV1 = 1.07;
  // The ratio 1.07 goes with a verdict of 0 and the 0.82 above with 1, so one page shows both
  // verdicts.
  L.GanmaiV1Hantei = 0;
  L.CanHaiti = 0;
  return nori;
}

template <class Page>
SnapScene CataloguePage(const char* name, int16_t method, Catalogue c) {
  return {name,
          [=] {
            KouhouType = method;
            shell::SetProgramFolder(QStringLiteral(TARVO_PROGRAM_DIR));
            CNoriBase& nori = CatalogueCase(c);
            auto page = std::make_unique<Page>();
            // The pages take different SetData arguments. With if constexpr only the branch that
            // fits Page is compiled; a plain if would have to compile both and fail.
            if constexpr (std::is_same_v<Page, frmKekkaRTFrame>)
              page->SetData(nori.DataTikei(), nori.DataKekka(), nori.DataNoriwaku());
            else
              page->SetData(nori.DataTikei(), nori.DataKekka().KekkaKaniFukituke, nori.DataNoriwaku(),
                            nori.DataKajyu(), nori.DataMmtSdr(), &nori.DataYokusi());
            return std::unique_ptr<QWidget>(std::move(page));
          },
          QSize(960, 760)};
}

// The GT-frame page on a computed shoulder slide: one layout or trial spans.
// The GT-frame data of a computed slide; trial spans from `first` to 2.5 m
// by 0.5 m.
CDataGTFrame& GTData(int16_t caseNo, bool trial, int zeroRow, bool incalculable, bool web, double first = 1.5) {
            KouhouType = 3;
            shell::SetProgramFolder(QStringLiteral(TARVO_PROGRAM_DIR));
            CurNoriNo = caseNo;
            InternetFlag = web ? -1 : 0;
            // The page is handed a reference to this object, so it has to outlive the function and
            // the window.
            static std::deque<CDataGTFrame> kept;
            CDataGTFrame& gt = kept.emplace_back();
            // The slide filled here and the KeijyouType below must name the same kind; case 21
            // switches both together.
            CDataGTFHoukaiInf& h = caseNo == 21 ? gt.DataTikei().EnkoHoukai : gt.DataTikei().NorikataHoukai;
            gt.DataTikei().KeijyouType = caseNo == 21 ? 1 : 0;
            h.SuberiL.SetM(5);
            h.SuberiD.SetM(1);
            h.SuberiLx.SetM(4);
            // Again one slope given twice: 45 degrees is a gradient of 1 to 1.0.
            h.NoriShita = 45;
            h.NoriKoubaiHi = 1.0;
            CDataGTFKeisuu& k = gt.DataKeisuu();
            k.SuberiGamma = 18;
            k.WakuGamma = 23;
            k.SyokuseiGamma = 10;
            k.FukitukeAtu.SetM(0.05);
            gt.DataWakuInf().WakuHaba.SetM(0.15);
            gt.DataWakuInf().WakuTakasa.SetM(0.15);
            gt.DataWakuInf().GTName = "GT-150";
            CDataGTFHaiti& a = gt.DataHaiti();
            a.TateSpan.SetM(2);
            a.YokoSpan.SetM(2);
            if (trial) {
              a.CalcPaternType = 1;
              // Both directions get the same range, and each pair of spans is one layout. From 1.5
              // m the spans are 1.5, 2.0 and 2.5, which makes 9 layouts; from 0.5 m there are five
              // spans and 25 layouts.
              for (CDataGTFTrialRange* r : {&a.TrialRangeTate, &a.TrialRangeYoko}) {
                r->StartValue.SetM(first);
                r->EndValue.SetM(2.5);
                r->Pich.SetM(0.5);
              }
            }
            basCalcGTFrame::CalcGTFrame(gt);
            CDataGTFKekkaList& list = gt.DataKekkaList();
            // Rows count from 1, so this selects the second layout, which tells a stored selection
            // from the default first row.
            if (trial && list.Count() >= 2) list.selectNo = 2;
            if (zeroRow > 0 && zeroRow <= list.Count()) {
              CDataGTFKekkaItem& it = list.Item(static_cast<int16_t>(zeroRow));
              // Runs one row again with its own ny and spans and 0 as the third argument. A
              // zeroRow of 0 leaves all rows as calculated, and one past the end is ignored.
              basCalcGTFrame::CalcGTFrameItem(gt, it, 0, it.ny, it.TateSpan, it.YokoSpan);
            }
            // Written over the last row after all calculation, which would otherwise replace it.
            // In the case 21 trial scene row 1 is the zero row, row 2 is selected and the last row
            // is incalculable.
            if (incalculable && list.Count() >= 1) list.Item(list.Count()).Hantei = kGTFHanteiIncalculable;
            return gt;
}

// The GT-frame page on a computed shoulder slide: one layout or trial spans.
SnapScene GTFrame(const char* name, int16_t caseNo, bool trial, int zeroRow, bool incalculable, bool web) {
  return {name,
          [=] {
            auto page = std::make_unique<frmGTFrameKekka>();
            page->SetData(GTData(caseNo, trial, zeroRow, incalculable, web));
            return std::unique_ptr<QWidget>(std::move(page));
          },
          QSize(980, 760)};
}

// The main window on the GT-frame result page of 25 trial layouts, at a
// size ("min" its least).
SnapScene GTFrameMain(const char* name, QSize size) {
  return {name,
          [=] {
            // Comes before the window is made, because it also sets the method and case number
            // that the main window starts from.
            CDataGTFrame& gt = GTData(21, true, 0, false, false, 0.5);
            CurSyousaType = 0;
            auto frame = std::make_unique<MainFrame>();
            frame->RefreshMainFrame();
            CurNori().ShowForm(CurStepNo, -1, 0, 0, 0);  // the first page goes, the result page comes
            frame->EnableTreeItems(5);
            shell::ShowPage(frmGTFrameKekka::kFormName);
            // The computed data lives outside the current case, so it is handed to the page once
            // ShowPage has loaded it. If no such page is loaded, the window is drawn without it.
            if (auto* page = dynamic_cast<frmGTFrameKekka*>(ui::LoadedForm(frmGTFrameKekka::kFormName))) page->SetData(gt);
            // An empty size makes the tool use the window's own, so the window is first fixed at
            // its minimum.
            if (size.isEmpty()) frame->setFixedSize(frame->minimumSize());
            return std::unique_ptr<QWidget>(std::move(frame));
          },
          size};
}
}  // namespace

// Each name becomes a picture's file name and must be unique. Only the pointer is stored, so names
// have to be literals or otherwise outlive the scenes.
std::vector<SnapScene> ResultScenes() {
  return {
      Kekka("frmKekka_case0", 0, {0, false, true}),
      Control<UCtrlKekkaOuryoku>("UCtrlKekkaOuryoku", 0, {3, false, true}, 1),
      Control<UCtrlKekkaSeinou>("UCtrlKekkaSeinou", 0, {3, false, true}, 0),
      Kekka("frmKekka_one_section", 0, {3, false, true}),
      Kekka("frmKekka_no_stirrups", 0, {3, false, false}),
      Kekka("frmKekka_separate_tate", 4, {4, true, true}, 1),
      Kekka("frmKekka_separate_yoko", 4, {4, true, true}, 2),
      Kekka("frmKekka_trapezoid_case0", 4, {0, false, true}),
      Kekka("frmKekka_trapezoid_frame_only", 4, {3, true, true}),
      Seinou("frmKekkaSeinou_case0", 0, {0, false, true}),
      Seinou("frmKekkaSeinou_frame_only", 0, {3, false, true}),
      Seinou("frmKekkaSeinou_frame_only_no_stirrups", 4, {3, false, false}),
      Seinou("frmKekkaSeinou_rock_bolt_tate", 0, {4, true, true}, 1),
      Seinou("frmKekkaSeinou_rock_bolt_yoko", 4, {4, true, true}, 2),
      Seinou("frmKekkaSeinou_anchor", 0, {5, false, true}),
      Seinou("frmKekkaSeinou_anchor_no_stirrups", 4, {5, true, false}, 2),
      ReportRunning(Kekka("", 0, {3, false, true}), "frmKekka_report_running"),
      ReportRunning(Seinou("", 4, {5, false, true}), "frmKekkaSeinou_report_running"),
      CataloguePage<frmKekkaSoilCrete>("frmKekkaSoilCrete_limit_state", 1, {3, 0, false}),
      CataloguePage<frmKekkaSoilCrete>("frmKekkaSoilCrete_allowable_stress", 1, {3, 1, true}),
      CataloguePage<frmKekkaSoilCrete>("frmKekkaSoilCrete_rock_bolt", 1, {4, 0, false}),
      CataloguePage<frmKekkaSoilCrete>("frmKekkaSoilCrete_free_shape", 1, {16, 1, false}),
      CataloguePage<frmKekkaSoilCrete>("frmKekkaSoilCrete_rock_bolt_allowable_stress", 1, {4, 1, false}),
      CataloguePage<frmKekkaSoilCrete>("frmKekkaSoilCrete_free_shape_limit_state", 1, {16, 0, true}),
      CataloguePage<frmKekkaEasyShelf>("frmKekkaEasyShelf", 2, {3, 1, false}),
      CataloguePage<frmKekkaRTFrame>("frmKekkaRTFrame", 5, {3, 0, false, false}),
      CataloguePage<frmKekkaRTFrame>("frmKekkaRTFrame_stirrups", 5, {4, 0, true, true}),
      GTFrame("frmGTFrameKekka_case20_single", 20, false, 0, false, false),
      GTFrameMain("MainFrame_gt_result_1366x768", QSize(1366, 768)),
      GTFrameMain("MainFrame_gt_result_1920x1080", QSize(1920, 1080)),
      GTFrameMain("MainFrame_gt_result_min", QSize()),
      GTFrame("frmGTFrameKekka_case21_trial", 21, true, 1, true, true),
      GTFrame("frmGTFrameKekka_case20_trial", 20, true, 0, false, false),
      GTFrame("frmGTFrameKekka_case21_single", 21, false, 0, false, true),
      Hikaku<DlgKekkaHikaku>("DlgKekkaHikaku", {5, false, true}, QSize()),
      Hikaku<DlgKekkaHikakuSeinou>("DlgKekkaHikakuSeinou", {4, true, true}, QSize()),
  };
}
