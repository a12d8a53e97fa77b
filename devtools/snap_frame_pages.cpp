// The frame-section pages of the sprayed frame in their variants.
#include "core/catalogue/rtframe_catalogue.h"
#include "core/common/no_value.h"
#include "core/shared_state.h"
#include "devtools/snap_scene.h"
#include "tests/shell/sample_documents.h"
#include "pages/frame/frm_haiti.h"
#include "pages/frame/frm_haiti2.h"
#include "pages/frame/frm_haiti3.h"
#include "pages/frame/frm_jouken.h"
#include "pages/frame/frm_noriwaku.h"
#include "pages/frame/frm_noriwaku_daikei.h"
#include "pages/frame/frm_noriwaku_rt_frame.h"

namespace {

constexpr QSize kPageSize(1000, 660);
constexpr QSize kLayoutSize(1000, 720);

// The defaults describe the plain section, so a scene names just the fields it changes. Designated
// initialisers must follow the order of declaration, which a reordering of these members would
// break.
struct Variant {
  int16_t senDanmen = 0;
  int16_t l1Type = 1;
  bool stirrups = false;
  int16_t syousa = 0;  // CurSyousaType
};

// Fills both directions whatever senDanmen says, so switching it changes no dimension. The numbers
// fit together: 300 - 2 x 45 = 210 for l1y and 250 - 2 x 45 = 160 for l1x; a new width or cover
// calls for new l1 values.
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
  // The flag alone follows the variant. Number, count and spacing limits are filled even with
  // stirrups off.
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
            // Set before the page is constructed and returned to 0 after SetData, so the design
            // type of one scene does not carry over into the next.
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
            // Four spans with the two ends: 4 x 2.15 + 0.7 + 0.7 = 10.0. The pair 2.3 and 0.1 also
            // adds up to 10.0, with a much shorter upper end. Across, 10 x 2.0 + 0.5 + 0.5 = 21.0.
            n.SpanY = 4;
            n.ly = spanLength;
            n.lc = upper;
            n.ld = 0.7;
            n.SpanX = 10;
            n.lx = 2.0;
            n.la = 0.5;
            n.lb = 0.5;
            // The totals are computed after the spans and ends are in place and before the page
            // gets the section; called earlier, they would miss these values.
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


// A bolt layout on a slope of L' = 10.000 m: five columns at 2.000 m and
// the vertical layout of the arrangement's worked example.
struct Layout {
  // Zero selects the four-row layout in Bolts, any other value the two-row one. A nonzero heiyou
  // switches the page to case 5, while up and down are copied to the frame flags of the section.
  int16_t senHaiti = 0;
  int16_t heiyou = 0;
  int16_t up = 0;
  int16_t down = 0;
};

CDataHaiti Bolts(const Layout& v) {
  CDataHaiti h;
  h.senHaiti = v.senHaiti;
  h.nx = 5;
  h.lpx = 2.0;
  // With five columns there are four gaps: 4 x 2.0 + 1.0 + 1.0 = 10.0 across.
  h.lpa = h.lpb = 1.0;
  h.Spanlpx = 1.0;
  h.Spanlpa = h.Spanlpb = 0.0;
  if (v.senHaiti == 0) {
    h.ny = 4;
    h.lpy = 3.0;
    h.lpc = h.lpd = 1.5;
  } else {
    // Values 1 and 2 of senHaiti share these numbers, so their pictures differ through the
    // selection and the frame flags. The three vertical Span fields are set in this branch alone.
    h.ny = 2;
    h.lpy = 3.0;
    h.lpc = 0.75;
    h.lpd = 2.25;
    h.Spanlpy = 2.0;
    h.Spanlpc = 0.0;
    h.Spanlpd = 1.0;
  }
  return h;
}

SnapScene Haiti2(const char* name, Layout v) {
  return {name,
          [=] {
            CurNoriNo = v.heiyou != 0 ? 5 : 4;
            auto page = std::make_unique<frmHaiti2>();
            // The default variant gives the plain section; the upper and lower frame flags are
            // then added from the layout. Restraint and load data go to the page as constructed.
            CDataNoriwaku n = Section({});
            n.senWakuUp = v.up;
            n.senWakuDown = v.down;
            CDataHaiti h = Bolts(v);
            CDataYokusi y;
            CDataKajyu k;
            CDataTikei t;
            t.L0 = 10.0;
            t.thita0 = 50;
            page->SetData(v.heiyou, n, h, y, k, t);
            return std::unique_ptr<QWidget>(std::move(page));
          },
          kLayoutSize};
}

// The free-shape case of a sample document: the design load typed or
// computed from the restraint force.
SnapScene Haiti(const char* name, int16_t caseNo, int16_t method, bool typed) {
  return {name,
          [=] {
            // Remembered because building the sample document works on shared state; both values
            // are put back at the end.
            const int16_t noriNo = CurNoriNo, syousa = CurSyousaType;
            samples::BuildDocument(caseNo, method, false);
            // Taken after BuildDocument, so that the reference belongs to the sample document and
            // not to the one before it.
            CNoriBase& c = CurNori();
            // The typed load of 120 is stored in both variants and senPt says which source counts,
            // so the two pictures start from otherwise equal inputs.
            c.DataKajyu().senPt = typed ? 1 : 0;
            c.DataKajyu().PtInput = 120;
            c.DataYokusi().senFai = 0;
            c.DataYokusi().Fai = 30;
            // Must follow the two assignments above, since it works from the selection and the
            // angle stored there.
            c.DataYokusi().Cal_Fai_TanFai();
            auto page = std::make_unique<frmHaiti>();
            page->SetData(caseNo == 16 ? 1 : 0, c.DataNoriwaku(), c.DataJyuuryo(), c.DataHaiti(), c.DataYokusi(),
                          c.DataKajyu(), c.DataTikei());
            // Replaces the sample document once the page has its data; the reference c must not be
            // used beyond this point. The globals are restored after it, so nothing these calls do
            // to them remains. KouhouType is not remembered but set to a fixed method.
            FileModule::NewDocument();
            KouhouType = kKouhouFukituke;
            CurNoriNo = noriNo;
            CurSyousaType = syousa;
            return std::unique_ptr<QWidget>(std::move(page));
          },
          kLayoutSize};
}

// A two-stage case: the upper face staggered on three rows, the lower on two.
SnapScene Haiti3(const char* name, int16_t heiyou) {
  return {name,
          [=] {
            CurNoriNo = heiyou != 0 ? 12 : 11;
            auto page = std::make_unique<frmHaiti3>();
            CDataNoriwaku n = Section({});
            n.senWakuDown = 1;
            // Supplies the two-row face and the columns; the fields ending in 2 describe the
            // three-row face and are added below.
            CDataHaiti h = Bolts({.senHaiti = 1});
            h.ny2 = 3;
            h.lpy2 = 3.0;
            h.lpc2 = 0.75;
            h.lpd2 = 0.75;
            h.Spanlpc2 = 0.0;
            h.Spanlpd2 = 0.0;
            // The columns are copied from the first face, so both stay aligned if Bolts changes.
            // This has to come after the call to Bolts.
            h.nx2 = h.nx;
            h.lpx2 = h.lpx;
            h.lpa2 = h.lpa;
            h.lpb2 = h.lpb;
            h.Spanlpx2 = 1.0;
            h.Spanlpa2 = h.Spanlpb2 = 0.0;
            CDataYokusi y;
            CDataKajyu k;
            CDataTikei t;
            t.thita0 = 45;
            t.Thita1 = 40;
            // The lengths agree with the rows: two rows give 1 x 3.0 + 0.75 + 2.25 = 6.0 and three
            // rows 2 x 3.0 + 0.75 + 0.75 = 7.5. Changing a pitch or an end distance means changing
            // these too.
            t.HeiyouL[0] = 6.0;
            t.HeiyouL[1] = 7.5;
            page->SetData(heiyou, n, h, y, k, t);
            return std::unique_ptr<QWidget>(std::move(page));
          },
          kLayoutSize};
}

// The RT-frame page of case 3 on the built-in catalogue: nothing ticked, or
// one entry with its span.
SnapScene RTFrame(const char* name, int16_t ticked, double span) {
  return {name,
          [=] {
            CurNoriNo = 3;
            KouhouType = kKouhouRTFrame;
            // Loads the catalogue before the page is constructed, so its entries are there when
            // the page is set up and the ticked index has something to refer to.
            IniFile::ReadIniRTFrame();
            auto page = std::make_unique<frmNoriwakuRTFrame>();
            CDataNoriwaku n;
            // An index of kNoValueInt16 stands for nothing ticked; that scene passes kNoValue as
            // the span as well. The ticked scene uses index 2 with 1.5 in both directions.
            n.RTFrameSelectIndex = ticked;
            n.ly = n.lx = span;
            CDataTikei t;
            CDataSeinouKeisuu s;
            page->SetData(n, t, s);
            CurNoriNo = 0;
            KouhouType = kKouhouFukituke;
            // Cleared after SetData, so a change flag raised while the page was filled does not
            // outlast the scene. Case and method are reset just before for the same reason.
            ModifyFlag = InsKekkaDirtyFlag = 0;
            return std::unique_ptr<QWidget>(std::move(page));
          },
          kPageSize};
}

// The trapezoid-frame page of a frame-only or a rock-bolt case.
SnapScene Daikei(const char* name, int16_t caseNo) {
  return {name,
          [=] {
            // The case number is in force during construction alone and there is no SetData, so
            // the constructor is the one place where the two Daikei scenes can come to differ.
            CurNoriNo = caseNo;
            auto page = std::make_unique<frmNoriwakuDaikei>();
            CurNoriNo = 0;
            return std::unique_ptr<QWidget>(std::move(page));
          },
          kPageSize};
}

}  // namespace

std::vector<SnapScene> FramePageScenes() {
  // Empty braces stand for the default variant or layout. Since the builders set and reset shared
  // globals when a scene is built, scenes are meant to be built one after another, not at the same
  // time.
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
      Haiti2("frmHaiti2", {}),
      Haiti2("frmHaiti2_staggered", {.senHaiti = 1, .up = 1}),
      Haiti2("frmHaiti2_free_ends", {.senHaiti = 2, .up = 1, .down = 1}),
      Haiti2("frmHaiti2_anchor_toe", {.heiyou = 1, .down = 1}),
      Haiti("frmHaiti_computed", 15, kKouhouFukituke, false),
      Haiti("frmHaiti_typed", 15, kKouhouFukituke, true),
      Haiti("frmHaiti_anchor", 16, kKouhouFukituke, false),
      Haiti("frmHaiti_soilcrete", 15, kKouhouSoilCrete, false),
      Haiti3("frmHaiti3", 0),
      Haiti3("frmHaiti3_anchor", 1),
      RTFrame("frmNoriwakuRTFrame", kNoValueInt16, kNoValue),
      RTFrame("frmNoriwakuRTFrame_ticked", 2, 1.5),
      Daikei("frmNoriwakuDaikei", 3),
      Daikei("frmNoriwakuDaikei_rockbolt", 4),
  };
}
