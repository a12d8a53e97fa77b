// The result screens on a plausible frame design: case 0, one section,
// separate sections on both tabs, with and without stirrups.
#include <deque>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "devtools/snap_scene.h"
#include "platform/ui/tab_strip.h"
#include "results/dlg_kekka_hikaku.h"
#include "results/frm_kekka.h"
#include "results/frm_kekka_seinou.h"
#include "results/uctrl_kekka_seinou.h"
#include "results/uctrl_kekka_ouryoku.h"

namespace {

constexpr QSize kPageSize(900, 760);

struct Design {
  int16_t caseNo = 3;
  bool separate = false;
  bool stirrups = true;
};

// Kept to the end: the page holds references to the case's objects.
CNoriBase& DesignedCase(const Design& d) {
  static std::deque<CNoriBase> kept;
  CNoriBase& nori = kept.emplace_back();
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
  g.GanmaC = {kNoValue, 1.3, 1.0};
  g.Ganmab = {kNoValue, 1.15, 1.3, 1.1, 1.3, 1.0};
  g.Ganmai = {kNoValue, 1.2, 1.0};
  g.Ganmaf = {kNoValue, 1.0, 1.0};
  g.Ganmaa = {kNoValue, 1.0, 1.0};
  MainModule2::MarkKekkaOuryokuDirty(CurNoriNo);
  MainModule2::MarkKekkaSeinouDirty(CurNoriNo);
  CDataKekka& k = nori.DataKekka();
  k.Cal_Kekka(w, f, g, s, a, 1);
  // Limit-state targets: the D16 line, and one without bars.
  if (d.caseNo != 0) k.TateInsKekkaLineSeinou.Copy(k.TateKekkaLineSeinou[2]);
  if (d.caseNo == 0 || d.separate) k.YokoInsKekkaLineSeinou.Copy(k.YokoKekkaLineSeinou[11]);
  // Print targets as a user picks them; the vertical one with a D25
  // stirrup that cannot be placed.
  if (d.caseNo != 0) {
    k.TateInsKekkaLine.Copy(k.TateKekkaLine[2]);
    if (d.stirrups) {
      k.TateInsKekkaLine.StarrapNo = 5;
      CDataKekka::RecalcKekkaLine(false, k.TateInsKekkaLine, w, f, a, s);
    }
  }
  if (d.caseNo == 0 || d.separate) k.YokoInsKekkaLine.Copy(k.YokoKekkaLine[1]);
  return nori;
}

SnapScene Kekka(const char* name, int16_t method, Design d, int tab = 1) {
  return {name,
          [=] {
            KouhouType = method;
            CNoriBase& nori = DesignedCase(d);
            auto page = std::make_unique<frmKekka>();
            page->SetData(nori.DataKekka(), nori.DataNoriwaku(), nori.DataStarrap(), nori.DataMmtSdr(),
                          nori.DataSeinouKeisuu(), nori.DataKyodo());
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

// The comparison windows, filled but not run.
template <class Dlg>
SnapScene Hikaku(const char* name, Design d, QSize size) {
  return {name,
          [=] {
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
  scene.build = [build = scene.build] {
    std::unique_ptr<QWidget> page = build();
    if (auto* p = dynamic_cast<frmKekka*>(page.get())) p->UCtrlKekkaOuryoku1->PrintKekkaButtonEnabled(false);
    if (auto* p = dynamic_cast<frmKekkaSeinou*>(page.get())) p->UCtrlKekkaSeinou1->SetPrintButtonsEnabled(false);
    return page;
  };
  return scene;
}

}  // namespace

std::vector<SnapScene> ResultScenes() {
  return {
      Kekka("frmKekka_case0", 0, {0, false, true}),
      Kekka("frmKekka_one_section", 0, {3, false, true}),
      Kekka("frmKekka_no_stirrups", 0, {3, false, false}),
      Kekka("frmKekka_separate_tate", 4, {4, true, true}, 1),
      Kekka("frmKekka_separate_yoko", 4, {4, true, true}, 2),
      Seinou("frmKekkaSeinou_case0", 0, {0, false, true}),
      Seinou("frmKekkaSeinou_frame_only", 0, {3, false, true}),
      Seinou("frmKekkaSeinou_frame_only_no_stirrups", 4, {3, false, false}),
      Seinou("frmKekkaSeinou_rock_bolt_tate", 0, {4, true, true}, 1),
      Seinou("frmKekkaSeinou_rock_bolt_yoko", 4, {4, true, true}, 2),
      Seinou("frmKekkaSeinou_anchor", 0, {5, false, true}),
      Seinou("frmKekkaSeinou_anchor_no_stirrups", 4, {5, true, false}, 2),
      ReportRunning(Kekka("", 0, {3, false, true}), "frmKekka_report_running"),
      ReportRunning(Seinou("", 4, {5, false, true}), "frmKekkaSeinou_report_running"),
      Hikaku<DlgKekkaHikaku>("DlgKekkaHikaku", {5, false, true}, QSize(940, 760)),
      Hikaku<DlgKekkaHikakuSeinou>("DlgKekkaHikakuSeinou", {4, true, true}, QSize(1040, 800)),
  };
}
