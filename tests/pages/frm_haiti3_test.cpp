// The layout page of the two-stage cases: two grids, one per slope face,
// whose shared values (vertical pitch and span, the horizontal frames) stay
// equal, the levels of both faces, and the checks over both layouts.
#include "pages/frame/frm_haiti3.h"

#include <gtest/gtest.h>

#include "core/common/no_value.h"
#include "core/shared_state.h"
#include "platform/ui/forms.h"
#include "reference/dlg_hojyo_tatehari.h"
#include "tests/pages/frame_page_fixture.h"

namespace {

using Host = PageHost<frmHaiti3>;

// Both faces: five bolt columns at 2.000 m, 1.000 m overhangs.
CDataHaiti Faces(int16_t senHaiti = 0) {
  CDataHaiti h;
  // The argument picks the layout: the tests below pass 1 for staggered and 2 for free spans.
  // Nothing vertical is set here, so a test has to type the rows and pitch into the grids or set
  // them on the returned value.
  h.senHaiti = senHaiti;
  h.nx = h.nx2 = 5;
  h.lpx = h.lpx2 = 2.0;
  h.lpa = h.lpb = h.lpa2 = h.lpb2 = 1.0;
  h.Spanlpx = h.Spanlpx2 = 1.0;
  h.Spanlpa = h.Spanlpb = h.Spanlpa2 = h.Spanlpb2 = 0.0;
  return h;
}

CDataTikei TwoSlopes() {
  CDataTikei t;
  t.thita0 = 45;
  t.Thita1 = 40;
  t.HeiyouL[0] = 8.0;
  t.HeiyouL[1] = 9.0;
  return t;
}

// Opens the page on data that the test can still read afterwards. The references are bound to what
// KeepObject returns, so after GetData a test sees there what the page committed, while
// page().Data... shows the page's own working values.
struct Filled {
  explicit Filled(const CDataHaiti& h = Faces(), int16_t heiyou = 0, const CDataKajyu& k = CDataKajyu())
      : noriwaku(KeepObject(Frame())), haiti(KeepObject(h)), yokusi(KeepObject(CDataYokusi())), kajyu(KeepObject(k)),
        tikei(KeepObject(TwoSlopes())) {
    EXPECT_TRUE(host.ready);
    // The current slope number is chosen before SetData, so the page loads with it already in
    // place: 11 by default, 12 when heiyou is nonzero.
    CurNoriNo = heiyou != 0 ? 12 : 11;
    host.page->SetData(heiyou, noriwaku, haiti, yokusi, kajyu, tikei);
  }
  frmHaiti3& page() { return *host.page; }
  ui::Spread& up() { return *host.page->ssHaitiUp; }
  ui::Spread& down() { return *host.page->ssHaitiDown; }

  Host host;
  CDataNoriwaku& noriwaku;
  CDataHaiti& haiti;
  CDataYokusi& yokusi;
  CDataKajyu& kajyu;
  CDataTikei& tikei;
};

TEST(frmHaiti3, StaggeredCountsTheLevelsOfBothFaces) {
  Filled f(Faces(1));
  // Grid cells are addressed column first, then row. Column 1 holds the bolt rows, the pitch and
  // the overhangs, column 3 the span counts, and columns 4 to 6 the horizontal frames.
  TypeCell(f.up(), 1, 1, "3");
  TypeCell(f.down(), 1, 1, "2");
  TypeCell(f.up(), 1, 2, "3");
  EXPECT_EQ(f.down().GetText(1, 2), "3.000") << "the pitch is shared";
  for (ui::Spread* grid : {&f.up(), &f.down()}) {
    TypeCell(*grid, 3, 3, "0");
    TypeCell(*grid, 3, 4, "0");
  }
  // In a staggered layout n bolt rows make 2n - 1 levels: 3 rows above give 5, 2 rows below give
  // 3, together 8. The level distance is half the pitch, 3.000 / 2 = 1.500, and the spans are 2(n
  // - 1), so 4 and 2.
  EXPECT_EQ(f.page().DataYokusi.Dansuu, 8) << "3 + 5";
  EXPECT_EQ(f.up().GetText(2, 2), "1.500");
  EXPECT_EQ(f.down().GetText(2, 2), "1.500");
  EXPECT_EQ(f.up().GetText(2, 1), "4");
  EXPECT_EQ(f.down().GetText(2, 1), "2");
  f.page().GetData(f.noriwaku, f.haiti, f.yokusi);
  EXPECT_EQ(f.yokusi.Dansuu, 8);
  // The fields ending in 2 belong to the upper face and the plain ones to the lower, so ny2 takes
  // the 3 typed in the upper grid.
  EXPECT_EQ(f.haiti.ny2, 3);
  EXPECT_EQ(f.haiti.ny, 2);
  EXPECT_EQ(f.noriwaku.SpanY2, 4);
}

TEST(frmHaiti3, TheUpperFaceGivesTheHorizontalFramesToTheLower) {
  Filled f;
  EXPECT_TRUE(f.down().Locked(4, 2));
  EXPECT_TRUE(f.down().Locked(6, 3));
  EXPECT_TRUE(f.down().Locked(3, 2));
  TypeCell(f.up(), 4, 2, "2.5");
  EXPECT_EQ(f.down().GetText(4, 2), "2.500");
  EXPECT_EQ(f.page().DataNoriwaku.lx, 2.5);
  EXPECT_EQ(f.page().DataNoriwaku.lx2, 2.5);
  TypeCell(f.up(), 4, 1, "7");
  EXPECT_EQ(f.down().GetText(4, 1), "7");
  // Seven columns have six gaps of one span, and Faces sets no spans in the overhangs: 6 * 1 + 0 +
  // 0 = 6.
  EXPECT_EQ(f.page().DataNoriwaku.SpanX, 6);
  EXPECT_EQ(f.page().DataYokusi.Suihei, 2.5);
  TypeCell(f.down(), 4, 2, "3");  // locked: nothing is typed
  EXPECT_EQ(f.page().DataHaiti.lpx, 2.5);
}

TEST(frmHaiti3, TheVerticalPitchGoesToTheOtherFaceUnlessItHasOneRow) {
  Filled f;
  // Both faces get three rows first, because a face with a single row has its pitch cell locked
  // and takes no shared pitch.
  TypeCell(f.down(), 1, 1, "3");
  TypeCell(f.up(), 1, 1, "3");
  TypeCell(f.up(), 1, 2, "2");
  EXPECT_EQ(f.down().GetText(1, 2), "2.000");
  TypeCell(f.down(), 1, 2, "2.5");
  EXPECT_EQ(f.up().GetText(1, 2), "2.500");
  EXPECT_EQ(f.page().DataHaiti.lpy2, 2.5);
  f.up().View()->setFocus(Qt::MouseFocusReason);
  reference_test::Empty(f.up(), 1, 2);
  EXPECT_EQ(f.page().DataHaiti.lpy2, kNoValue);
  EXPECT_EQ(f.page().DataHaiti.lpy, 2.5) << "clearing clears the edited face only";

  // The pitch of the upper face is already empty here, so the next edit below shows that the 3 is
  // not copied into it.
  TypeCell(f.up(), 1, 1, "1");
  EXPECT_TRUE(f.up().Locked(1, 2));
  TypeCell(f.down(), 1, 2, "3");
  EXPECT_EQ(f.up().GetText(1, 2), "") << "a single row has no pitch";
  EXPECT_EQ(f.page().DataHaiti.lpy2, kNoValue);
}

TEST(frmHaiti3, NinetyNineSpansOnEitherFaceAreRefused) {
  struct Case {
    const char* upper;
    const char* lower;
    int16_t result;
  };
  for (const Case& c : {Case{"10", "99", 0}, Case{"99", "10", 0}, Case{"98", "10", -1}, Case{"10", "98", -1}}) {
    SCOPED_TRACE(std::string(c.upper) + " " + c.lower);
    Filled f(Faces(2));
    // Free: one span per pitch and one below the lowest row, so n bolts
    // give n spans.
    TypeCell(f.up(), 3, 2, "1");
    TypeCell(f.up(), 1, 1, c.upper);
    TypeCell(f.down(), 1, 1, c.lower);
    TypeCell(f.up(), 1, 2, "0.1");
    for (ui::Spread* grid : {&f.up(), &f.down()}) {
      TypeCell(*grid, 3, 3, "0");
      TypeCell(*grid, 3, 4, "1");
    }
    EXPECT_EQ(f.page().DataNoriwaku.SpanY2, QString(c.upper).toInt());
    EXPECT_EQ(f.page().DataNoriwaku.SpanY, QString(c.lower).toInt());
    EXPECT_EQ(f.page().CheckData(), c.result);
    EXPECT_EQ(Shown(f.host.messages), c.result == -1 ? std::vector<std::string>{}
                                                      : std::vector<std::string>{"［スパン数］が 98 以上となっています。"});
  }
}

TEST(frmHaiti3, TheStaggeredRuleHoldsForTheCountsOfBothFaces) {
  CDataKajyu k;
  k.IsRockNonHaridashi = kTrue;
  CDataHaiti h = Faces(1);
  h.ny = 2;
  h.ny2 = 3;
  Filled f(h, 0, k);
  // This first message stays in the list, so the two refused edits that follow bring the total to
  // three. Each refusal puts back the former count, 2 rows and 5 columns.
  ASSERT_EQ(f.host.messages.Shown().size(), 1u) << "once, while the page opens";
  TypeCell(f.down(), 1, 1, "4");
  EXPECT_EQ(f.down().GetText(1, 1), "2");
  TypeCell(f.up(), 4, 1, "6");
  EXPECT_EQ(f.up().GetText(4, 1), "5");
  EXPECT_EQ(f.host.messages.Shown().size(), 3u) << testing::PrintToString(Shown(f.host.messages));
  f.page().senHaiti[0].click();
  EXPECT_EQ(f.page().DataHaiti.senHaiti, 0);
  EXPECT_TRUE(f.down().Locked(3, 3));
  EXPECT_TRUE(f.up().Locked(6, 3));
}

TEST(frmHaiti3, EachInputAidFillsItsFaceAndSharesThePitch) {
  for (const bool upper : {true, false}) {
    SCOPED_TRACE(upper);
    CDataHaiti h = Faces();
    h.ny = h.ny2 = 2;
    h.lpy = h.lpy2 = 4.0;
    h.lpc = h.lpd = h.lpc2 = h.lpd2 = 1.0;
    Filled f(h);
    ui::ModalRecorder modal;
    // The answer is queued before the click that opens the aid. It plays the user accepting one
    // row without a pitch, and bOKCancel = -1 marks the result as confirmed.
    modal.Answer([](QDialog& d) {
      auto& aid = static_cast<DlgHojyoTatehariAid&>(d);
      aid.SpanY = 1;
      aid.Pitch = kNoValue;
      aid.HariUp = 2.0;
      aid.HariDown = 2.0;
      aid.bOKCancel = -1;
      d.accept();
    });
    (upper ? f.page().CommandInputTateUp : f.page().CommandInputTateDown)->click();
    ASSERT_EQ(modal.shown.size(), 1u);
    ui::Spread& own = upper ? f.up() : f.down();
    ui::Spread& other = upper ? f.down() : f.up();
    EXPECT_EQ(own.GetText(1, 1), "1");
    EXPECT_TRUE(own.Locked(1, 2)) << "one row locks its pitch";
    EXPECT_FALSE(other.Locked(1, 2));
    // The other face still has two rows, so its pitch cell stays open, but its 4.0 is gone. An
    // empty pitch from the aid does cross over, unlike one cleared by hand in the grid.
    EXPECT_EQ(other.GetText(1, 2), "") << "the pitch is shared as the aid left it";
    EXPECT_EQ(own.GetText(1, 3), "2.000");
  }
}

}  // namespace
