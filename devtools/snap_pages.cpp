/*
 * Builds the pictures of the terrain pages by feeding made-up slopes to real page objects. A small
 * set of functions computes nothing but returns consistent CDataTikei records, one per slope
 * shape, with switches for the shoulder kind, the surcharge and the depth. Each row of the scene
 * list names a page type, a method and a filling function that takes such a record and hands it to
 * the page's SetData. Nothing is built while the list is made: a scene's builder sets the shared
 * KouhouType first, then constructs and fills the page, and passes ownership to its caller.
 */
#include "devtools/snap_scene.h"

#include "core/common/no_value.h"
#include "core/shared_state.h"
#include "pages/terrain/frm_tikei_enko.h"
#include "pages/terrain/frm_tikei_free.h"
#include "pages/terrain/frm_tikei_heiyou_jyobu_syamen.h"
#include "pages/terrain/frm_tikei_jyobu_syamen.h"
#include "pages/terrain/frm_tikei_jyobu_syamen_t.h"
#include "pages/terrain/frm_tikei_kusabi.h"
#include "pages/terrain/frm_tikei_kusabi1.h"
#include "pages/terrain/frm_tikei_kusabi2.h"
#include "pages/terrain/frm_tikei_kusabi_t1.h"
#include "pages/terrain/frm_tikei_kusabi_t2.h"
#include "pages/terrain/frm_tikei_line.h"
#include "pages/terrain/frm_tikei_norikata.h"
#include "pages/terrain/frm_tikei_norikata_t.h"
#include "pages/terrain/frm_tikei_ryokuka.h"
#include "pages/terrain/uctrl_jyousai_frame.h"

namespace {

constexpr QSize kPageSize(940, 640);

// A plane slip through a single slope. The figures are worked out beforehand and must agree, so a
// change to one means redoing the others.
CDataTikei Straight(int16_t shoulder, bool surcharge) {
  CDataTikei d;
  d.senKataSyori = shoulder;
  d.koubaiHi = 0.5;
  // The angle belongs to a slope of 1 : 0.5, as atan(1 / 0.5) = 63.43 degrees. The length below
  // follows from the height and this rounded angle: 10 / sin 63.43 = 11.181.
  d.thita0 = 63.43;
  d.H1 = 10;
  d.L1 = 11.181;
  d.L2 = 2;
  // The slip plane rises 10 over the slope's run of 10 x 0.5 = 5 plus the 2 behind the shoulder:
  // atan(10 / 7) = 55.01 degrees.
  d.Alpha = 55.01;
  // The option and the load are switched together: without a surcharge the load is no value, not
  // zero. The other functions with this switch keep the same rule.
  d.JyousaiOption = surcharge ? 1 : 0;
  d.JyousaiKajyuu = surcharge ? 12.5 : kNoValue;
  return d;
}

// depth goes to L2, the one measure that varies between the arc scenes: 0.8 in the usual ones and
// 1.2 in the deep one.
CDataTikei Arc(int16_t shoulder, double depth) {
  CDataTikei d;
  d.senKataSyori = shoulder;
  d.senKoubai = 2;
  // Here the angle is the round figure and the ratio follows: cot 50 = 0.84. The slope length is 7
  // / sin 50 = 9.138.
  d.thita0 = 50;
  d.koubaiHi = 0.84;
  d.H0 = 7;
  d.L0 = 9.138;
  d.L1 = 5;
  d.L2 = depth;
  d.L3 = 1.5;
  return d;
}

// A bare slope without any slip measures, for the pages that need none from this file.
CDataTikei Slope(int16_t shoulder) {
  CDataTikei d;
  d.senKataSyori = shoulder;
  d.koubaiHi = 0.8;
  // atan(1 / 0.8) = 51.34 degrees, and the length is 10 / sin 51.34 = 12.806.
  d.thita0 = 51.34;
  d.senHL0 = 1;
  d.L0 = 12.806;
  d.H0 = 10;
  return d;
}

// A slip through one slope that ends 2 below the top level. With typeA the last 2 are vertical and
// there is a single plane; otherwise a second, steeper plane leads up to the surface.
CDataTikei Wedge(int16_t shoulder, bool surcharge, bool typeA) {
  CDataTikei d;
  d.senKataSyori = shoulder;
  d.koubaiHi = 0.5;
  d.thita0 = 63.43;
  d.HeiyouH[0] = 10;
  // The distance behind the shoulder differs by type because it fixes the slip angles given below.
  d.HeiyouB[0] = typeA ? 3 : 1;
  d.HeiyouHd[0] = 2;
  d.HeiyouL[0] = 11.181;
  // With typeA the plane rises 10 - 2 = 8 over 5 + 3 = 8, hence 45 degrees. Otherwise it rises 8
  // over the slope's run of 5, atan(8 / 5) = 57.99, and the second plane rises the last 2 over the
  // width of 1, atan(2 / 1) = 63.43. Unused angles are no value, so a reader of the record can
  // tell them from a real angle.
  d.HeiyouAlpha = {typeA ? 45.0 : 57.99, typeA ? kNoValue : 63.43, kNoValue};
  d.JyousaiOption = surcharge ? 1 : 0;
  d.JyousaiKajyuu = surcharge ? 10 : kNoValue;
  return d;
}

// The same slope as in Arc, 7 high at 50 degrees, with Alpha added and L2 fixed at 0.8. Keeping
// the two alike lets the pages be compared on one terrain.
CDataTikei MidWedge(int16_t shoulder) {
  CDataTikei d;
  d.senKataSyori = shoulder;
  d.senKoubai = 2;
  d.thita0 = 50;
  d.koubaiHi = 0.84;
  d.H0 = 7;
  d.L0 = 9.138;
  d.Alpha = 30;
  d.L1 = 5;
  d.L2 = 0.8;
  d.L3 = 1.5;
  return d;
}

// Two slopes with a berm of 2 between them: the lower one 10 high at 1 : 1, the upper one 5 high
// at 1 : 0.5. Index 0 of the arrays is the lower stage and index 1 the upper one.
CDataTikei TwoStage(int16_t shoulder, bool surcharge, bool typeA) {
  CDataTikei d;
  d.senKataSyori = shoulder;
  d.koubaiHi = 1;
  d.thita0 = 45;
  d.KoubaiHi1 = 0.5;
  d.Thita1 = 63.43;
  d.HeiyouH = {10, 5};
  d.HeiyouB = {2, typeA ? 3.0 : 1.0};
  d.HeiyouHd = {2, 2};
  // The lengths match the heights and angles: 10 / sin 45 = 14.142 and 5 / sin 63.43 = 5.59.
  d.HeiyouL = {14.142, 5.59};
  // The first plane climbs 10 - 2 = 8 over 10 + 2 = 12, which is 33.69 degrees. From there typeA
  // climbs 5 over 2.5 + 3 = 5.5, 42.27 degrees, and ends in a vertical 2. Otherwise the second
  // plane climbs 5 over 2.5 and the third 2 over 1, both 63.43 degrees.
  d.HeiyouAlpha = {33.69, typeA ? 42.27 : 63.43, typeA ? kNoValue : 63.43};
  d.JyousaiOption = surcharge ? 1 : 0;
  d.JyousaiKajyuu = surcharge ? 10 : kNoValue;
  return d;
}

// A slip at the top of a slope 10 high. deep moves its lower end from 2 to 6 below the shoulder
// and rescales the dependent lengths; the angles stay.
CDataTikei Shoulder(int16_t shoulder, bool surcharge, bool deep, int16_t inputOption) {
  CDataTikei d;
  d.senKataSyori = shoulder;
  d.koubaiHi = 1;
  d.thita0 = 45;
  d.H0 = 10;
  d.L0 = 14.142;
  d.H1 = deep ? 6 : 2;
  // Measured along the 45 degree slope: 2 x 1.414 = 2.828, or 6 x 1.414 = 8.485.
  d.L1 = deep ? 8.485 : 2.828;
  d.Alpha = 30;
  d.beta = 20;
  // The upper slope as a ratio: cot 20 = 2.75. The scenes that clear beta leave this value in the
  // record.
  d.BetaHi = 2.75;
  // On level ground a 30 degree plane comes out at H1 x (cot 30 - cot 45) behind the shoulder: 2 x
  // 0.732 = 1.464, or 6 x 0.732 = 4.392.
  d.L2 = deep ? 4.392 : 1.464;
  d.HeiyouB[0] = 1;
  d.HeiyouHd[0] = 1;
  d.InputOption = inputOption;
  d.JyousaiOption = surcharge ? 1 : 0;
  d.JyousaiKajyuu = surcharge ? 5 : kNoValue;
  return d;
}

// The method is set before the constructor runs, so both the constructor and fill may depend on
// it. The case number is not touched here. fill receives the page itself because SetData differs
// between pages: some take one record, others a number and two records.
template <class Page, class Fill>
SnapScene Scene(const char* name, int16_t method, Fill fill) {
  return {name,
          [=] {
            KouhouType = method;
            auto page = std::make_unique<Page>();
            fill(*page);
            return std::unique_ptr<QWidget>(std::move(page));
          },
          kPageSize};
}

// The berm-surcharge control alone: considered with q' on a combined
// case's page, and not considered on a frame-only page.
SnapScene Jyousai(const char* name, int16_t formType, int16_t option) {
  // No size is given, so the scene keeps the default of SnapScene. The control is filled through
  // its setters in place of a record, and Refresh comes last so that it sees all four values.
  return {name, [=] {
            auto c = std::make_unique<UCtrlJyousaiFrame>();
            c->SetFormType(formType);
            c->SetJyousaiOption(option);
            // Option 1 comes with a load of 10.0 and option 0 with no value, the same pairing as
            // in the records.
            c->SetJyousaiKajyuu(option ? 10.0 : kNoValue);
            c->SetJyousaiFsOption(1);
            c->Refresh();
            return std::unique_ptr<QWidget>(std::move(c));
          }};
}

}  // namespace

// In the names, _A stands for shoulder 0, _B for shoulder 1 and an added q for a surcharge;
// _soilcrete, _easyshelf and _rtframe go with methods 1, 2 and 5. Where a page takes two records,
// none is a second, default-constructed one declared beside d. Records are local to each filling
// function, so an adjustment such as clearing beta must come before SetData and cannot reach
// another scene.
std::vector<SnapScene> TerrainPageScenes() {
  return {
      Jyousai("UCtrlJyousaiFrame_q", 0, 1),
      Jyousai("UCtrlJyousaiFrame_frameonly", 1, 0),
      Scene<frmTikeiLine>("frmTikeiLine_A", 0, [](frmTikeiLine& p) { CDataTikei d = Straight(0, false), none; p.SetData(0, d, none); }),
      Scene<frmTikeiLine>("frmTikeiLine_B", 0, [](frmTikeiLine& p) { CDataTikei d = Straight(1, false), none; p.SetData(0, d, none); }),
      Scene<frmTikeiLine>("frmTikeiLine_q", 0, [](frmTikeiLine& p) { CDataTikei d = Straight(0, true), none; p.SetData(1, d, none); }),
      Scene<frmTikeiLine>("frmTikeiLine_soilcrete", 1,
                          [](frmTikeiLine& p) { CDataTikei d = Straight(0, false), none; p.SetData(0, d, none); }),
      Scene<frmTikeiLine>("frmTikeiLine_soilcrete_q", 1,
                          [](frmTikeiLine& p) { CDataTikei d = Straight(0, true), none; p.SetData(0, d, none); }),
      Scene<frmTikeiEnko>("frmTikeiEnko_A", 0, [](frmTikeiEnko& p) { CDataTikei d = Arc(0, 0.8); p.SetData(d); }),
      Scene<frmTikeiEnko>("frmTikeiEnko_B", 0, [](frmTikeiEnko& p) { CDataTikei d = Arc(1, 0.8); p.SetData(d); }),
      Scene<frmTikeiEnko>("frmTikeiEnko_deep", 0, [](frmTikeiEnko& p) { CDataTikei d = Arc(0, 1.2); p.SetData(d); }),
      Scene<frmTikeiEnko>("frmTikeiEnko_soilcrete", 1, [](frmTikeiEnko& p) { CDataTikei d = Arc(0, 0.8); p.SetData(d); }),
      Scene<frmTikeiRyokuka>("frmTikeiRyokuka", 0, [](frmTikeiRyokuka& p) { CDataTikei d = Slope(0); p.SetData(d); }),
      Scene<frmTikeiRyokuka>("frmTikeiRyokuka_easyshelf", 2, [](frmTikeiRyokuka& p) { CDataTikei d = Slope(0); p.SetData(d); }),
      Scene<frmTikeiFree>("frmTikeiFree", 0, [](frmTikeiFree& p) { CDataTikei d = Slope(1), none; p.SetData(0, d, none); }),
      Scene<frmTikeiFree>("frmTikeiFree_soilcrete", 1, [](frmTikeiFree& p) { CDataTikei d = Slope(0), none; p.SetData(1, d, none); }),
      Scene<frmTikeiKusabiT1>("frmTikeiKusabiT1_A", 0, [](frmTikeiKusabiT1& p) { CDataTikei d = Wedge(0, false, true), none; p.SetData(0, d, none); }),
      Scene<frmTikeiKusabiT1>("frmTikeiKusabiT1_Bq", 0, [](frmTikeiKusabiT1& p) { CDataTikei d = Wedge(1, true, true), none; p.SetData(0, d, none); }),
      Scene<frmTikeiKusabiT1>("frmTikeiKusabiT1_soilcrete", 1, [](frmTikeiKusabiT1& p) { CDataTikei d = Wedge(0, true, true), none; p.SetData(0, d, none); }),
      Scene<frmTikeiKusabi1>("frmTikeiKusabi1_A", 0, [](frmTikeiKusabi1& p) { CDataTikei d = Wedge(0, false, false), none; p.SetData(0, d, none); }),
      Scene<frmTikeiKusabi1>("frmTikeiKusabi1_Bq", 0, [](frmTikeiKusabi1& p) { CDataTikei d = Wedge(1, true, false), none; p.SetData(1, d, none); }),
      Scene<frmTikeiKusabi1>("frmTikeiKusabi1_soilcrete", 1, [](frmTikeiKusabi1& p) { CDataTikei d = Wedge(0, false, false), none; p.SetData(0, d, none); }),
      Scene<frmTikeiKusabi>("frmTikeiKusabi_A", 0, [](frmTikeiKusabi& p) { CDataTikei d = MidWedge(0); p.SetData(d); }),
      Scene<frmTikeiKusabi>("frmTikeiKusabi_B", 0, [](frmTikeiKusabi& p) { CDataTikei d = MidWedge(1); p.SetData(d); }),
      Scene<frmTikeiKusabi>("frmTikeiKusabi_rtframe", 5, [](frmTikeiKusabi& p) { CDataTikei d = MidWedge(0); p.SetData(d); }),
      Scene<frmTikeiKusabiT2>("frmTikeiKusabiT2_A", 0, [](frmTikeiKusabiT2& p) { CDataTikei d = TwoStage(0, false, true), none; p.SetData(0, d, none); }),
      Scene<frmTikeiKusabiT2>("frmTikeiKusabiT2_Bq", 0, [](frmTikeiKusabiT2& p) { CDataTikei d = TwoStage(1, true, true), none; p.SetData(0, d, none); }),
      Scene<frmTikeiKusabiT2>("frmTikeiKusabiT2_soilcrete", 1, [](frmTikeiKusabiT2& p) { CDataTikei d = TwoStage(0, true, true), none; p.SetData(0, d, none); }),
      Scene<frmTikeiKusabi2>("frmTikeiKusabi2_A", 0, [](frmTikeiKusabi2& p) { CDataTikei d = TwoStage(0, false, false), none; p.SetData(0, d, none); }),
      Scene<frmTikeiKusabi2>("frmTikeiKusabi2_Bq", 0, [](frmTikeiKusabi2& p) { CDataTikei d = TwoStage(1, true, false), none; p.SetData(1, d, none); }),
      Scene<frmTikeiKusabi2>("frmTikeiKusabi2_soilcrete", 1, [](frmTikeiKusabi2& p) { CDataTikei d = TwoStage(0, false, false), none; p.SetData(0, d, none); }),
      Scene<frmTikeiJyobuSyamen>("frmTikeiJyobuSyamen_A", 0, [](frmTikeiJyobuSyamen& p) { CDataTikei d = Shoulder(0, false, false, 0); p.SetData(d); }),
      Scene<frmTikeiJyobuSyamen>("frmTikeiJyobuSyamen_Bq", 0, [](frmTikeiJyobuSyamen& p) { CDataTikei d = Shoulder(1, true, false, 0); p.SetData(d); }),
      Scene<frmTikeiJyobuSyamen>("frmTikeiJyobuSyamen_deep", 0, [](frmTikeiJyobuSyamen& p) { CDataTikei d = Shoulder(0, false, true, 0); p.SetData(d); }),
      Scene<frmTikeiJyobuSyamen>("frmTikeiJyobuSyamen_soilcrete", 1, [](frmTikeiJyobuSyamen& p) { CDataTikei d = Shoulder(0, true, true, 0); p.SetData(d); }),
      Scene<frmTikeiJyobuSyamen>("frmTikeiJyobuSyamen_rtframe", 5, [](frmTikeiJyobuSyamen& p) { CDataTikei d = Shoulder(0, false, false, 0); p.SetData(d); }),
      Scene<frmTikeiJyobuSyamenT>("frmTikeiJyobuSyamenT_A", 0, [](frmTikeiJyobuSyamenT& p) { CDataTikei d = Shoulder(0, false, false, 0); p.SetData(d); }),
      Scene<frmTikeiJyobuSyamenT>("frmTikeiJyobuSyamenT_Bq", 0, [](frmTikeiJyobuSyamenT& p) { CDataTikei d = Shoulder(1, true, false, 1); p.SetData(d); }),
      Scene<frmTikeiJyobuSyamenT>("frmTikeiJyobuSyamenT_rtframe", 5, [](frmTikeiJyobuSyamenT& p) { CDataTikei d = Shoulder(0, true, false, 0); p.SetData(d); }),
      Scene<frmTikeiNorikata>("frmTikeiNorikata_A", 0, [](frmTikeiNorikata& p) { CDataTikei d = Shoulder(0, false, false, 1); d.beta = kNoValue; p.SetData(d); }),
      Scene<frmTikeiNorikata>("frmTikeiNorikata_Bq", 0, [](frmTikeiNorikata& p) { CDataTikei d = Shoulder(1, true, false, 0); d.beta = kNoValue; p.SetData(d); }),
      Scene<frmTikeiNorikata>("frmTikeiNorikata_deep", 0, [](frmTikeiNorikata& p) { CDataTikei d = Shoulder(1, false, true, 1); d.beta = kNoValue; p.SetData(d); }),
      Scene<frmTikeiNorikata>("frmTikeiNorikata_soilcrete", 1, [](frmTikeiNorikata& p) { CDataTikei d = Shoulder(0, false, false, 1); d.beta = kNoValue; p.SetData(d); }),
      Scene<frmTikeiNorikata>("frmTikeiNorikata_easyshelf", 2, [](frmTikeiNorikata& p) { CDataTikei d = Shoulder(0, true, true, 1); d.beta = kNoValue; p.SetData(d); }),
      Scene<frmTikeiNorikata>("frmTikeiNorikata_rtframe", 5, [](frmTikeiNorikata& p) { CDataTikei d = Shoulder(0, false, false, 1); d.beta = kNoValue; p.SetData(d); }),
      Scene<frmTikeiNorikataT>("frmTikeiNorikataT_A", 0, [](frmTikeiNorikataT& p) { CDataTikei d = Shoulder(0, false, false, 0); d.beta = kNoValue; p.SetData(d); }),
      Scene<frmTikeiNorikataT>("frmTikeiNorikataT_Bq", 0, [](frmTikeiNorikataT& p) { CDataTikei d = Shoulder(1, true, false, 1); d.beta = kNoValue; p.SetData(d); }),
      Scene<frmTikeiNorikataT>("frmTikeiNorikataT_rtframe", 5, [](frmTikeiNorikataT& p) { CDataTikei d = Shoulder(0, true, false, 0); d.beta = kNoValue; p.SetData(d); }),
      Scene<frmTikeiHeiyouJyobuSyamen>("frmTikeiHeiyouJyobuSyamen_A", 0, [](frmTikeiHeiyouJyobuSyamen& p) { CDataTikei d = Shoulder(0, false, false, 1), none; d.senHL1 = 0; p.SetData(0, d, none); }),
      Scene<frmTikeiHeiyouJyobuSyamen>("frmTikeiHeiyouJyobuSyamen_Bq", 0, [](frmTikeiHeiyouJyobuSyamen& p) { CDataTikei d = Shoulder(1, true, false, 1), none; p.SetData(1, d, none); }),
      Scene<frmTikeiHeiyouJyobuSyamen>("frmTikeiHeiyouJyobuSyamen_soilcrete", 1, [](frmTikeiHeiyouJyobuSyamen& p) { CDataTikei d = Shoulder(0, true, false, 1), none; p.SetData(0, d, none); }),
  };
}
