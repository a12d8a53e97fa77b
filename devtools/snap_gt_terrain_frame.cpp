// The GT-frame terrain pages of cases 20 and 21 and the GT-frame frame page.
#include "core/common/no_value.h"
#include "core/data/data_gtf_tikei.h"
#include "core/data/data_gtf_waku_inf.h"
#include "devtools/snap_scene.h"
#include "pages/frame/frm_gt_frame_waku.h"
#include "pages/terrain/frm_tikei_gt_frame_enko.h"
#include "pages/terrain/frm_tikei_gt_frame_kusabi.h"

namespace {

constexpr QSize kPageSize(860, 520);

// theta and n describe the same slope and are not derived from one another, so a caller must pass
// a matching pair: n is the cotangent of theta, as in 30 degrees with 1.73 or 33.69 degrees with
// 1.5. SuberiLx starts out equal to SuberiL.
void Slip(CDataGTFHoukaiInf& slip, double l, double d, double theta, double n) {
  slip.SuberiL.SetM(l);
  slip.SuberiD.SetM(d);
  slip.SuberiLx.SetM(l);
  slip.NoriShita = theta;
  slip.NoriKoubaiHi = n;
}

// fill is captured by value because the builder runs after this call has returned. A nullptr
// becomes an empty std::function, which the test before the call skips, so the _new scenes show
// the page on default-constructed data.
template <class Page>
SnapScene Terrain(const char* name, std::function<void(CDataGTFTikei&)> fill) {
  return {name,
          [fill] {
            auto page = std::make_unique<Page>();
            CDataGTFTikei data;
            if (fill) fill(data);
            page->SetData(data);
            return std::unique_ptr<QWidget>(std::move(page));
          },
          kPageSize};
}

// Works like Terrain for a single page type: an empty fill leaves the default data in place.
SnapScene Waku(const char* name, std::function<void(CDataGTFWakuInf&)> fill) {
  return {name,
          [fill] {
            auto page = std::make_unique<frmGTFrameWaku>();
            CDataGTFWakuInf data;
            if (fill) fill(data);
            page->SetData(data);
            return std::unique_ptr<QWidget>(std::move(page));
          },
          kPageSize};
}

}  // namespace

std::vector<SnapScene> GTTerrainFrameScenes() {
  return {
      Terrain<frmTikeiGTFrameEnko>("frmTikeiGTFrameEnko_new", nullptr),
      Terrain<frmTikeiGTFrameEnko>("frmTikeiGTFrameEnko",
                                   [](CDataGTFTikei& d) { Slip(d.EnkoHoukai, 3.0, 1.0, 30.0, 1.73); }),
      Terrain<frmTikeiGTFrameEnko>("frmTikeiGTFrameEnko_width", [](CDataGTFTikei& d) {
        Slip(d.EnkoHoukai, 3.5, 0.8, 33.69, 1.5);
        // Slip has just set SuberiLx to 3.5, so the separate width of 5.0 must be written after
        // it, together with the cleared flag.
        d.EnkoHoukai.IsSameL = kFalse;
        d.EnkoHoukai.SuberiLx.SetM(5.0);
      }),
      Terrain<frmTikeiGTFrameKusabi>("frmTikeiGTFrameKusabi_new", nullptr),
      Terrain<frmTikeiGTFrameKusabi>("frmTikeiGTFrameKusabi",
                                     [](CDataGTFTikei& d) { Slip(d.NorikataHoukai, 3.0, 1.0, 45.0, 1.0); }),
      Terrain<frmTikeiGTFrameKusabi>("frmTikeiGTFrameKusabi_q", [](CDataGTFTikei& d) {
        Slip(d.NorikataHoukai, 3.0, 1.0, 45.0, 1.0);
        // The flag and the load go together; the scene before this one leaves both at their
        // defaults.
        d.NorikataHoukai.IsJyousai = kTrue;
        d.NorikataHoukai.JyousaiKajyuu = 10.0;
      }),
      Waku("frmGTFrameWaku", nullptr),
      Waku("frmGTFrameWaku_empty", [](CDataGTFWakuInf& d) {
        d.GTName = "ＧＴフォーム特殊１型";
        d.GTBuzaihaba.InitData();
        d.GTKyoudo = kNoValue;
      }),
  };
}
