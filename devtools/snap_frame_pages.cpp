// The frame-section pages of the sprayed frame in their variants.
#include "core/common/no_value.h"
#include "core/shared_state.h"
#include "devtools/snap_scene.h"
#include "pages/frame/frm_jouken.h"
#include "pages/frame/frm_noriwaku.h"

namespace {

constexpr QSize kPageSize(1000, 660);

struct Variant {
  int16_t senDanmen = 0;
  int16_t l1Type = 1;
  bool stirrups = false;
  int16_t syousa = 0;  // CurSyousaType
};

CDataNoriwaku Section(const Variant& v) {
  CDataNoriwaku n;
  n.senDanmen = v.senDanmen;
  n.by = 300;
  n.hy = 350;
  n.dy = 275;
  n.bx = 250;
  n.hx = 300;
  n.dx = 230;
  n.l1Type = v.l1Type;
  n.l1y = 210;
  n.l1x = 160;
  n.Sinkaburiy = 45;
  n.Sinkaburix = 45;
  n.Hakonuki = 110;
  n.SuiheiAki = 40;
  n.MinKaburi = 36;
  n.MaxTekkin = 3;
  return n;
}

CDataStarrap Stirrups(const Variant& v) {
  CDataStarrap s;
  s.IsStarrap = ToFlag(v.stirrups);
  s.StarrapNo = 1;
  s.Honsuu = 2;
  s.KankakuMin = 100;
  s.KankakuMax = 300;
  s.Marume = 10;
  return s;
}

SnapScene Jouken(const char* name, int16_t heiyou, Variant v) {
  return {name,
          [=] {
            CurSyousaType = v.syousa;
            auto page = std::make_unique<frmJouken>();
            CDataNoriwaku n = Section(v);
            CDataStarrap s = Stirrups(v);
            page->SetData(heiyou, n, s);
            CurSyousaType = 0;
            return std::unique_ptr<QWidget>(std::move(page));
          },
          kPageSize};
}

// A frame-only layout on a slope of L' = 10.000 m; `total` the vertical
// span length that makes the total match (10.000) or not.
SnapScene Noriwaku(const char* name, Variant v, double spanLength, double upper) {
  return {name,
          [=] {
            CurSyousaType = v.syousa;
            CurNoriNo = 1;
            auto page = std::make_unique<frmNoriwaku>();
            CDataNoriwaku n = Section(v);
            n.SpanY = 4;
            n.ly = spanLength;
            n.lc = upper;
            n.ld = 0.7;
            n.SpanX = 10;
            n.lx = 2.0;
            n.la = 0.5;
            n.lb = 0.5;
            n.Cal_TotalLy();
            n.Cal_TotalLx();
            CDataTikei t;
            t.L0 = 10.0;
            t.thita0 = 50;
            CDataStarrap s = Stirrups(v);
            page->SetData(n, t, s);
            CurSyousaType = 0;
            return std::unique_ptr<QWidget>(std::move(page));
          },
          kPageSize};
}

}  // namespace

std::vector<SnapScene> FramePageScenes() {
  return {
      Jouken("frmJouken_same", 0, {}),
      Jouken("frmJouken_separate", 0, {.senDanmen = 1}),
      Jouken("frmJouken_corecover", 0, {.senDanmen = 1, .l1Type = 0}),
      Jouken("frmJouken_stirrups", 0, {.stirrups = true}),
      Jouken("frmJouken_anchor_stirrups", 1, {.senDanmen = 1, .stirrups = true}),
      Jouken("frmJouken_allowable", 1, {.stirrups = true, .syousa = 1}),
      Noriwaku("frmNoriwaku_same", {}, 2.15, 0.7),
      Noriwaku("frmNoriwaku_separate_stirrups", {.senDanmen = 1, .stirrups = true}, 2.15, 0.7),
      Noriwaku("frmNoriwaku_corecover", {.l1Type = 0, .syousa = 1}, 2.15, 0.7),
      Noriwaku("frmNoriwaku_red", {}, 2.3, 0.1),
  };
}
