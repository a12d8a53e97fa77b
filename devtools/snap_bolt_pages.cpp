// The rock-bolt, ground-anchor, anchor-bar and bearing pages in their
// method, family and switch variants, filled as a designer would have them.
#include "core/common/no_value.h"
#include "core/shared_state.h"
#include "devtools/snap_scene.h"
#include "pages/conditions/frm_anc_bar.h"
#include "pages/conditions/frm_anchor.h"
#include "pages/conditions/frm_plate.h"
#include "pages/conditions/frm_rockbolt.h"
#include "pages/conditions/frm_shiatu.h"

namespace {

constexpr QSize kPageSize(940, 860);

// Wraps a page type and a fill function into a scene. The work sits in the lambda, so listing
// scenes creates no page; the case, the method and the fill are captured by value and used when
// the scene is built.
template <class Page, class Fill>
SnapScene At(const char* name, int16_t caseNo, int16_t method, Fill fill, QSize size = kPageSize) {
  return {name,
          [=] {
            // Both globals are set before the page is constructed, so the constructor and SetData
            // see the same case and method. They are not put back, but since At sets them for each
            // scene in this list, the order of the scenes does not affect them.
            CurNoriNo = caseNo;
            KouhouType = method;
            auto page = std::make_unique<Page>();
            fill(*page);
            return std::unique_ptr<QWidget>(std::move(page));
          },
          size};
}

// Baseline inputs shared by the Rock and Anchor scenes. A new Case is constructed inside the fill,
// so what one variant changes cannot reach the next. Altering a number here alters the pictures of
// both families unless the builder overrides it.
struct Case {
  CDataRockbolt rockbolt;
  CDataTeityaku teityaku;
  CDataKajyu kajyu;
  CDataYokusi yokusi;
  CDataHaiti haiti;
  CDataNoriwaku noriwaku;
  CDataAnchor anchor;

  Case() {
    kajyu.Pt = 50.0;
    kajyu.SS = 20.0;
    kajyu.Tate_w = 1;
    kajyu.Yoko_w = 1;
    rockbolt.Kouzai = "D19";
    rockbolt.Menseki = 286.5;
    rockbolt.KyoyouHippari = 200;
    rockbolt.KyoyouSendan = 80;
    rockbolt.senSendan = 1;
    rockbolt.Hippari = 174.6;
    rockbolt.Sendan = 69.9;
    teityaku.Tyokkei = 19.1;
    teityaku.Sakkoukei = 65;
    teityaku.Masatu = 0.20;
    teityaku.Masatu2 = 0.30;
    teityaku.futyaku = 1.60;
    teityaku.fs = 2.0;
    teityaku.LLa = 2.44;
    teityaku.LLf = 1.50;
    teityaku.LLfDash = 1.20;
    teityaku.LL0 = 0.10;
    teityaku.Jibanshiji = 1;
    teityaku.qa = 150;
    haiti.lpx = 2;
    haiti.lpy = 2;
    noriwaku.SpanY = 1;
    noriwaku.by = 200;
    noriwaku.bx = 200;
    noriwaku.hy = 200;
    noriwaku.senDanmen = 1;
    yokusi.KentouType = 1;
    yokusi.TeigenKeisuu = 0.5;
    yokusi.PFs = 1.10;
    yokusi.TotalN_Dash = 100;
    yokusi.TanFai = 0.5;
    yokusi.C = 10;
    yokusi.TotalL = 5;
    yokusi.Suihei = 2;
    yokusi.Thita = 30;
    yokusi.Alpha = 0;
    yokusi.Dansuu = 1;
    yokusi.TotalT_Dash = 100;
    anchor.Kouzai = "PC鋼より線";
    anchor.Kikaku = "F100TA";
    anchor.Tus = 300;
    anchor.Tys = 250;
    anchor.senTeigen = 1;
  }
};

// The optional change is a plain function pointer, so the lambdas passed for it must not capture
// anything. The scenes run on case 4 with the method given.
SnapScene Rock(const char* name, int16_t method, int16_t kentouType, void (*change)(Case&) = nullptr) {
  return At<frmRockbolt>(name, 4, method, [=](frmRockbolt& p) {
    Case c;
    c.yokusi.KentouType = kentouType;
    // Runs after kentouType is stored and before SetData, so a variant can override any baseline
    // field, kentouType included, and the page still receives the result.
    if (change) change(c);
    p.SetData(c.rockbolt, c.teityaku, c.kajyu, c.yokusi, c.haiti, c.noriwaku);
  });
}

SnapScene Anchor(const char* name, void (*change)(Case&) = nullptr) {
  return At<frmAnchor>(name, 5, 0, [=](frmAnchor& p) {
    Case c;
    // Anchor values replacing the rock-bolt baseline, for instance a bore of 135 instead of 65.
    // Fields not named here, such as LLfDash at 1.20, keep the baseline.
    c.kajyu.Pt = 156.0;
    c.teityaku.Tyokkei = 38.5;
    c.teityaku.Sakkoukei = 135;
    c.teityaku.Masatu = 0.30;
    c.teityaku.futyaku = 0.80;
    c.teityaku.fs = 2.5;
    c.teityaku.LLa = 4.00;
    c.teityaku.LLf = 5.00;
    // Applied after the anchor values; placed earlier, a variant's LLa of 2.50 would be
    // overwritten by 4.00.
    if (change) change(c);
    p.SetData(c.anchor, c.teityaku, c.kajyu, c.haiti, c.noriwaku);
  });
}

// The on and off scenes differ in the IsAncBar flag alone; the other inputs stay filled in both.
// The lower page height of 420 replaces the default 860.
SnapScene Bar(const char* name, bool on) {
  return At<frmAncBar>(
      name, 3, 0,
      [=](frmAncBar& p) {
    CDataAncBar a;
    a.IsAncBar = on ? kTrue : kFalse;
    a.Kouzai = "D19";
    a.Menseki = 286.5;
    a.Anzen = 1.2;
    a.KyoyouSendan = 80;
    a.Sendan = 10.5;
    CDataKajyu k;
    k.YokoQ = 2.5;
    k.Yoko_w = 1;
    p.SetData(a, k);
  }, QSize(940, 420));
}

// Common inputs of the Plate and Shiatu scenes, constructed anew for each build just like Case.
struct PlateCase {
  CDataPlate plate;
  CDataNoriwaku noriwaku;
  CDataKajyu kajyu;
  CDataKyodo kyodo;
  CDataSeinouKeisuu seinou;
  PlateCase() {
    noriwaku.by = 300;
    noriwaku.Hakonuki = 100;
    kajyu.Pt = 100.0;
    kajyu.Tate_w = 1;
    kajyu.Yoko_w = 1;
    kyodo.Kyodo = 24;
    seinou.fck = 18;
    plate.Haba = 250;
    plate.KyoyouMage = 140;
    plate.Atusa = 14;
  }
};

SnapScene Plate(const char* name, int16_t design) {
  return At<frmPlate>(name, 5, 0, [=](frmPlate& p) {
    // Set inside the fill, thus after the page's constructor and before SetData. Assigned in the
    // outer function it would take effect while the list is made, and the last scene listed would
    // decide for the others.
    CurSyousaType = design;
    PlateCase c;
    p.SetData(c.plate, c.noriwaku, c.kajyu, c.kyodo, c.seinou);
  }, QSize(940, 720));
}

// The two switches are independent and the list below shows their four combinations. The design
// type is fixed at 1, and the plate is 16 thick instead of the 14 in PlateCase.
SnapScene Shiatu(const char* name, bool bearing, bool plate) {
  return At<frmShiatu>(name, 4, 0, [=](frmShiatu& p) {
    CurSyousaType = 1;
    PlateCase c;
    c.plate.IsSiatuOuryoku = bearing ? kTrue : kFalse;
    c.plate.IsPlateKentou = plate ? kTrue : kFalse;
    c.plate.Atusa = 16;
    p.SetData(c.plate, c.noriwaku, c.kajyu, c.kyodo, c.seinou);
  }, QSize(940, 760));
}

}  // namespace

std::vector<SnapScene> BoltPageScenes() {
  return {
      Rock("frmRockbolt_stress", kKouhouFukituke, 1),
      Rock("frmRockbolt_capacity", kKouhouFukituke, 0),
      Rock("frmRockbolt_soilcrete_stress", kKouhouSoilCrete, 1),
      Rock("frmRockbolt_soilcrete_capacity", kKouhouSoilCrete, 0),
      Rock("frmRockbolt_directload", kKouhouFukituke, 1,
           [](Case& c) {
             // With the load given directly, the two computed bolt stresses are blanked with
             // kNoValue in place of the baseline 174.6 and 69.9.
             c.kajyu.senPt = 1;
             c.rockbolt.Hippari = c.rockbolt.Sendan = kNoValue;
           }),
      Rock("frmRockbolt_rtframe", kKouhouRTFrame, 1),
      Anchor("frmAnchor"),
      Anchor("frmAnchor_warnings",
             [](Case& c) {
               // Shortens both lengths from 4.00 and 5.00 and lowers Tys from 250 to 180; the
               // remaining anchor inputs stay as in the plain scene, so differences in the picture
               // come from these three.
               c.teityaku.LLa = 2.50;
               c.teityaku.LLf = 3.50;
               c.anchor.Tys = 180;
             }),
      Anchor("frmAnchor_directload", [](Case& c) { c.kajyu.senPt = 1; }),
      Bar("frmAncBar", true),
      Bar("frmAncBar_off", false),
      Plate("frmPlate_allowable", 1),
      Plate("frmPlate_limitstate", 0),
      Shiatu("frmShiatu", true, true),
      Shiatu("frmShiatu_bearing", true, false),
      Shiatu("frmShiatu_plate", false, true),
      Shiatu("frmShiatu_off", false, false),
  };
}
