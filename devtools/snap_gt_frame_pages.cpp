// The factor and layout pages of the GT-frame cases 20 (circular surface
// slip) and 21 (slip at the shoulder) in their variants.
#include "core/common/no_value.h"
#include "core/shared_state.h"
#include "devtools/snap_scene.h"
#include "pages/frame/frm_gt_frame_haiti.h"
#include "pages/frame/frm_gt_frame_keisuu.h"

namespace {

constexpr QSize kPageSize(1000, 660);

// The method and case are written to the shared globals inside the builder, not when the list is
// assembled, so scenes built one after another each start from their own values. With filled
// false, k reaches the page just as it was constructed.
SnapScene Keisuu(const char* name, bool filled) {
  return {name,
          [=] {
            KouhouType = kKouhouGTFrame;
            CurNoriNo = 20;
            CDataGTFKeisuu k;
            if (filled) {
              k.SuberiName = "砂質土";
              k.SuberiGamma = 18;
              k.WakuName = "改良土";
              k.WakuGamma = 20;
              k.SyokuseiName = "植生基材";
              k.SyokuseiGamma = 14;
              k.FukitukeAtu.SetM(0.05);
              // Even the filled variant passes no value here, whatever default CDataGTFKeisuu
              // carries.
              k.Gamma_f = kNoValue;
            }
            auto page = std::make_unique<frmGTFrameKeisuu>();
            page->SetData(k);
            return std::unique_ptr<QWidget>(std::move(page));
          },
          kPageSize};
}

// The defaults describe case 20. Scenes name just the members that differ, and designated
// initializers must follow the declaration order, so reordering these members breaks the scene
// list.
struct Layout {
  int16_t caseNo = 20;
  int16_t patern = 0;
  int16_t spanType = 0;
};

SnapScene Haiti(const char* name, Layout v) {
  return {name,
          [=] {
            KouhouType = kKouhouGTFrame;
            CurNoriNo = v.caseNo;
            // Any case number but 20 takes the shoulder slip: 2.0, 1.0 and 3.0 m instead of 3.0,
            // 1.0 and 3.5 m.
            const bool enko = v.caseNo == 20;
            CDataGTFHoukaiInf slip;
            slip.SuberiL.SetM(enko ? 3.0 : 2.0);
            slip.SuberiD.SetM(1.0);
            slip.SuberiLx.SetM(enko ? 3.5 : 3.0);
            slip.NoriShita = 30;
            CDataGTFHaiti h;
            h.CalcPaternType = v.patern;
            h.YokoSpanType = v.spanType;
            h.TateSpan.SetM(1.0);
            h.YokoSpan.SetM(0.5);
            h.NyType = 0;
            // Individual spans lie between the rows, so the 5 rows need four entries, 0.4 to 0.7
            // m.
            if (v.spanType == 1) {
              h.YokoDanSuu = 5;
              for (double s : {0.4, 0.5, 0.6, 0.7}) h.YokoSpanList.AddNew().SetM(s);
            }
            // Both ranges are filled in every variant, trial or not: 1.0 to 2.0 m in steps of 0.25
            // gives the five values 1.0, 1.25, 1.5, 1.75 and 2.0.
            for (CDataGTFTrialRange* r : {&h.TrialRangeTate, &h.TrialRangeYoko}) {
              r->StartValue.SetM(1.0);
              r->EndValue.SetM(2.0);
              r->Pich.SetM(0.25);
            }
            MLength b;
            b.SetM(0.5);
            auto page = std::make_unique<frmGTFrameHaiti>();
            page->SetData(h, enko ? frmGTFrameHaiti::kEnko : frmGTFrameHaiti::kNorikata, slip, b);
            return std::unique_ptr<QWidget>(std::move(page));
          },
          kPageSize};
}

}  // namespace

std::vector<SnapScene> GTFrameFactorLayoutScenes() {
  return {
      Keisuu("frmGTFrameKeisuu", false),
      Keisuu("frmGTFrameKeisuu_filled", true),
      Haiti("frmGTFrameHaiti_enko", {}),
      Haiti("frmGTFrameHaiti_enko_trial", {.patern = 1}),
      Haiti("frmGTFrameHaiti_kusabi", {.caseNo = 21}),
      Haiti("frmGTFrameHaiti_kusabi_individual", {.caseNo = 21, .spanType = 1}),
      Haiti("frmGTFrameHaiti_kusabi_trial", {.caseNo = 21, .patern = 1, .spanType = 1}),
  };
}
