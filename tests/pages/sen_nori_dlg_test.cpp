/*
 * Drives the dialog that picks a frame method, a collapse group, a slope shape and a design
 * method, and checks the case number these choices give. Tests of the returned values go through
 * ShowForm, with the user's part played by a function that runs while the dialog is open. The
 * others build a dialog, call Form_Load and click its controls without showing it. Message boxes
 * and page launches are caught by recorders, and the shared start-up setting is put back around
 * each test.
 */
#include "pages/conditions/sen_nori_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <set>

#include "core/reference/settings_file.h"
#include "core/shared_state.h"
#include "pages/conditions/sen_nori_selection.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/forms.h"
#include "platform/ui/image_list.h"
#include "platform/ui/label.h"
#include "platform/ui/launcher.h"
#include "platform/ui/message_service.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/shape_label.h"
#include "platform/ui/twips.h"
#include "platform/ui/vb_color.h"
#include "shell/install_settings.h"
#include "tests/platform/qt_test_util.h"

namespace {

using qt_test::Click;

// Asks whether the widget would be seen if the dialog were on screen. Many tests never show the
// dialog, and isVisible would then be false for every widget in it.
bool Shown(const QWidget& widget, const QWidget& dialog) { return widget.isVisibleTo(&dialog); }

class SelectionDialog : public testing::Test {
 protected:
  // CheckKidouValue is set after the reset so that each test starts with the start-up box ticked,
  // whatever the test before it left.
  void SetUp() override {
    ResetSharedState();
    CheckKidouValue = 1;
  }
  void TearDown() override { ResetSharedState(); }

  // ShowForm with the dialog answered by action; the dialog's state can be
  // looked at inside it.
  int16_t Show(int16_t& method, int16_t& syousa, int16_t& caseNo, std::function<void(SenNoriDlg&)> action,
               float top = 1500, float left = 3000) {
    // The answer is set before ShowForm, which does not return until the dialog is closed, so the
    // action has to press OK or Cancel itself. The cast relies on the answered dialog being the
    // SenNoriDlg created below.
    modal_.Answer([action](QDialog& d) { action(static_cast<SenNoriDlg&>(d)); });
    SenNoriDlg dialog;
    return dialog.ShowForm(method, syousa, caseNo, top, left);
  }

  // Taken from the installation settings, so the tests hold for whatever base is set there. The
  // page paths are appended without a separator.
  static std::string Base() { return shell::Install().techInfoBaseUrl.toStdString(); }

  ui::ModalRecorder modal_;
  ui::MessageRecorder messages_;
  ui::LaunchRecorder launches_;
};

TEST_F(SelectionDialog, OpensOnTheCaseBesideTheMainWindowAndConfirmsIt) {
  int16_t method = 0, syousa = 0, caseNo = 22;
  // These are filled inside the action and checked after it, because the dialog no longer exists
  // once Show returns.
  QPoint where;
  int16_t group = -1, shape = -1;
  QString caption;
  const int16_t result = Show(method, syousa, caseNo, [&](SenNoriDlg& d) {
    where = d.pos();
    group = d.Group();
    // Under method 0 the group 0 shapes are cases 3, 22, 1 and 2, so case 22 opens as shape 1.
    shape = d.Shape();
    caption = d.OptTikei[1].text();
    EXPECT_TRUE(d.OptTikei.Value(1));
    EXPECT_TRUE(d.OptKentou.Value(0));
    d.CommandOK->click();
  });
  EXPECT_EQ(result, -1);
  EXPECT_EQ(caseNo, 22);
  EXPECT_EQ(method, 0);
  EXPECT_EQ(syousa, 0);
  EXPECT_EQ(group, 0);
  EXPECT_EQ(shape, 1);
  EXPECT_EQ(caption, "のり肩崩壊[くさび]");
  // The dialog opens 200 twips right of and 800 twips below the position passed in: left 3000
  // gives 3200 and top 1500 gives 2300. Both are added before the change to pixels.
  EXPECT_EQ(where, QPoint(ui::TwipsToPixels(3200), ui::TwipsToPixels(2300)));
  ASSERT_EQ(modal_.shown.size(), 1u);
  EXPECT_EQ(modal_.shown[0].title, "工法の選択");
}

// What each method offers once it is clicked.
TEST_F(SelectionDialog, EachMethodOffersItsGroupsDesignMethodsAndNotes) {
  struct Case {
    int16_t method;
    std::set<int> enabledGroups;  // of the method's own option set
    bool limitState, allowableStress;
    int16_t chosenSyousa;
    int shapes;  // shape options shown for group 0
    bool makerLink, rtNote, calcFrame;
    int groupFrame;  // FrameType(n) shown
  };
  const Case cases[] = {
      {0, {0, 1, 2, 3, 4, 5, 6, 7, 8}, true, true, 0, 4, false, false, true, 0},  // 9 waits for allowable-stress
      {1, {0, 1, 3, 4, 6}, true, true, 0, 2, false, false, true, 1},
      {2, {0}, false, true, 1, 2, true, false, true, 1},
      {3, {}, true, true, 0, 2, false, false, false, 2},
      {4, {0, 1, 3, 4, 6, 8}, true, true, 0, 4, false, false, true, 0},
      {5, {0, 3}, true, false, 0, 4, false, true, true, 1},
  };
  for (const Case& c : cases) {
    // Method 1 is reached from method 0 and all others from method 1, so the click below is a real
    // change of option in every row.
    SenNoriDlg d;
    // From another method, as a user would come to it.
    d.Form_Load(c.method == 1 ? 0 : 1, 1, 4);
    d.OptFrameType[c.method].click();
    const auto where = "method " + std::to_string(c.method);
    EXPECT_EQ(d.Method(), c.method) << where;
    // Methods 0 and 4 have the full set of ten groups. The others use a short set, which is asked
    // only for groups 0, 1, 3, 4 and 6.
    ui::OptionArray& groups = c.method == 0 || c.method == 4 ? d.OptKentou : d.OptKentouKani;
    // The row for method 3 shows frame 2, and no group options are checked for it.
    if (c.groupFrame != 2) {
      const bool all = c.method == 0 || c.method == 4;
      for (const int g : all ? std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} : std::vector<int>{0, 1, 3, 4, 6})
        EXPECT_EQ(groups[g].isEnabled(), c.enabledGroups.count(g) == 1) << where << " group " << g;
    }
    EXPECT_EQ(d.OptSyousaType[0].isEnabled(), c.limitState) << where;
    EXPECT_EQ(d.OptSyousaType[1].isEnabled(), c.allowableStress) << where;
    // The dialog was loaded with design method 1. A chosen 0 therefore shows that the method click
    // went back to limit-state design, while method 2 has to stay on 1 because it offers nothing
    // else.
    EXPECT_TRUE(d.OptSyousaType.Value(c.chosenSyousa)) << where;
    EXPECT_EQ(d.SyousaType(), c.chosenSyousa) << where;
    int shapes = 0;
    // Counts the options of group 0, the group a method click returns to. Method 1, for example,
    // has cases 3 and 1 there, so two of the four options are shown.
    for (int i = 0; i < 4; ++i) shapes += Shown(d.OptTikei[i], d) ? 1 : 0;
    EXPECT_EQ(shapes, c.shapes) << where;
    EXPECT_EQ(Shown(*d.FrameEasyshelfLink, d), c.makerLink) << where;
    EXPECT_EQ(Shown(*d.FrameRTComment, d), c.rtNote) << where;
    EXPECT_EQ(Shown(*d.FrameCalcType, d), c.calcFrame) << where;
    for (int f = 0; f < 3; ++f) EXPECT_EQ(Shown(*d.FrameType[f], d), f == c.groupFrame) << where << " frame " << f;
  }
}

TEST_F(SelectionDialog, GTFrameShapesGiveItsTwoCases) {
  int16_t method = 0, syousa = 1, caseNo = 4;
  std::vector<int16_t> designated;
  Show(method, syousa, caseNo, [&](SenNoriDlg& d) {
    // The click leaves case 4 behind and starts at shape 0, which is case 21 for this method.
    // Clicking the second picture then selects shape 1, case 20, just as its option would. The
    // design method goes from 1 to 0, the only one method 3 offers.
    d.OptFrameType[3].click();
    designated.push_back(d.DesignatedCase());
    Click(*d.PicImage[1]);
    designated.push_back(d.DesignatedCase());
    EXPECT_TRUE(d.OptTikei.Value(1));
    d.CommandOK->click();
  });
  EXPECT_EQ(designated, (std::vector<int16_t>{21, 20}));
  EXPECT_EQ(caseNo, 20);
  EXPECT_EQ(method, 3);
  EXPECT_EQ(syousa, 0);
}

TEST_F(SelectionDialog, ReferenceStudyAndLimitStateDesignExcludeEachOther) {
  SenNoriDlg d;
  // Starts in limit-state design, so the study is off. The clicks then walk the whole circle:
  // allowable-stress design frees the study, choosing the study blocks limit-state design, leaving
  // it frees limit-state design, and choosing that blocks the study again.
  d.Form_Load(0, 0, 3);
  auto& study = d.OptKentou[SenNori::kGroupReferenceStudy];
  auto& limitState = d.OptSyousaType[0];
  EXPECT_FALSE(study.isEnabled());
  d.OptSyousaType[1].click();
  EXPECT_TRUE(study.isEnabled());
  study.click();
  EXPECT_FALSE(limitState.isEnabled());
  EXPECT_EQ(d.DesignatedCase(), 17);
  d.OptKentou[0].click();
  EXPECT_TRUE(limitState.isEnabled());
  limitState.click();
  EXPECT_FALSE(study.isEnabled());

  // Opening on the study keeps limit-state design off.
  SenNoriDlg opened;
  opened.Form_Load(0, 1, 17);
  EXPECT_TRUE(opened.OptKentou.Value(SenNori::kGroupReferenceStudy));
  EXPECT_FALSE(opened.OptSyousaType[0].isEnabled());
  EXPECT_TRUE(opened.OptSyousaType.Value(1));
}

TEST_F(SelectionDialog, AMethodClickStartsOverAsTheUserWould) {
  SenNoriDlg d;
  // Loading is quiet: the group option it selects does not reset the shape.
  d.Form_Load(4, 1, 13);
  EXPECT_EQ(d.Group(), 4);
  // Group 4 holds cases 19, 11 and 13 in shape order, so case 13 is shape 2. A shape of 0 here
  // would mean that loading had run the reset of a user's click.
  EXPECT_EQ(d.Shape(), 2);
  EXPECT_EQ(d.DesignatedCase(), 13);
  EXPECT_EQ(d.SyousaType(), 1);
  EXPECT_TRUE(d.LblKentouTitle[1]->BackColor() == QColor(192, 255, 192));

  // The same kind of option as set by loading, but now clicked: group, shape and design method all
  // return to 0, which is case 3 for method 0.
  d.OptFrameType[0].click();
  EXPECT_EQ(d.Group(), 0);
  EXPECT_EQ(d.Shape(), 0);
  EXPECT_EQ(d.SyousaType(), 0);
  EXPECT_TRUE(d.OptKentou.Value(0));
  EXPECT_TRUE(d.OptTikei.Value(0));
  EXPECT_TRUE(d.OptSyousaType.Value(0));
  EXPECT_EQ(d.DesignatedCase(), 3);
  EXPECT_EQ(d.OptTikei[3].text(), "のり中間崩壊[くさび]");
  EXPECT_FALSE(d.PictureFaded(0));
  for (int i = 1; i < 4; ++i) EXPECT_TRUE(d.PictureFaded(i)) << i;
  EXPECT_EQ(d.LblKentouTitle[0]->BackColor(), QColor(192, 255, 192));
  EXPECT_EQ(d.LblKentouTitle[1]->BackColor(), QColor(245, 245, 245));

  // A single-shape group shows its title instead of the option.
  d.OptKentou[6].click();
  EXPECT_FALSE(Shown(d.OptTikei[0], d));
  EXPECT_TRUE(Shown(*d.LblTitle, d));
  EXPECT_EQ(d.LblTitle->text(), "フリー");
  EXPECT_TRUE(Shown(*d.PicImage[0], d));
  EXPECT_FALSE(Shown(*d.PicImage[1], d));
  EXPECT_EQ(d.DesignatedCase(), 15);
}

TEST_F(SelectionDialog, TheChosenShapeAndGroupStandOut) {
  SenNoriDlg d;
  d.Form_Load(0, 0, 22);
  // The case pictures are fetched at this same size, so that one point can be compared in both
  // images.
  const QSize size = d.PicImage[0]->Picture().deviceIndependentSize().toSize();
  // The drawn pictures against the case pictures themselves: the chosen one
  // as it is, the others with white at 155/255 over them.
  auto check = [&](int shape, int16_t caseNo, bool faded) {
    const QImage drawn = d.PicImage[static_cast<std::size_t>(shape)]->Picture().toImage();
    // Picture items follow the case number plus one: case 22 is item 23.
    const QImage own = ui::ImageListPicture(SenNori::kCasePictures, caseNo + 1, size).toImage();
    // A point on the ground, well inside the picture.
    const QPoint at(size.width() / 10, size.height() * 9 / 10);
    const QColor o = own.pixelColor(at), p = drawn.pixelColor(at);
    // White covers 155 parts of 255 and the picture keeps the other 100. A channel of 0 becomes
    // 155, 100 becomes 194 and 255 stays 255.
    auto expected = [&](int c) { return faded ? (c * 100 + 255 * 155) / 255 : c; };
    // The tolerance of 2 leaves room for rounding while the picture is blended.
    EXPECT_NEAR(p.red(), expected(o.red()), 2) << "shape " << shape;
    EXPECT_NEAR(p.blue(), expected(o.blue()), 2) << "shape " << shape;
    EXPECT_EQ(d.PictureFaded(shape), faded);
  };
  check(0, 3, true);
  check(1, 22, false);
  check(2, 1, true);
  Click(*d.PicImage[2]);
  EXPECT_TRUE(d.OptTikei.Value(2));
  check(1, 22, true);
  check(2, 1, false);

  struct Heading {
    const ui::ShapeLabel* label;
    bool chosen;
  };
  auto headings = [&](int chosenBlock) {
    std::vector<Heading> all;
    for (int b = 0; b < 4; ++b) all.push_back({d.LblKentouTitle[static_cast<std::size_t>(b)], b == chosenBlock});
    // The short set has three headings, so block 3 has none there and all three must look
    // unchosen.
    for (int b = 0; b < 3; ++b) all.push_back({d.LblKentouKaniTitle[static_cast<std::size_t>(b)], b == chosenBlock});
    return all;
  };
  for (const int group : {0, 4, 7, 8}) {
    d.OptKentou[group].click();
    // Groups 0 to 2 belong to heading 0, 3 to 5 to heading 1, 6 and 7 to heading 2, and 8 and 9 to
    // heading 3. The loop takes one group from each block.
    const int block = group <= 2 ? 0 : group <= 5 ? 1 : group <= 7 ? 2 : 3;
    for (const Heading& h : headings(block)) {
      EXPECT_EQ(h.label->BackColor(), h.chosen ? QColor(192, 255, 192) : QColor(245, 245, 245)) << group;
      EXPECT_EQ(h.label->ForeColor(), h.chosen ? QColor(0, 128, 0) : ui::VbColor(ui::kWindowText)) << group;
      EXPECT_EQ(SenNoriDlg::HeadingStyle(*h.label), h.chosen ? 2 : 1) << group;
    }
  }
}

TEST_F(SelectionDialog, TextsFollowTheCaseAndTheMethod) {
  SenNoriDlg d;
  d.Form_Load(0, 0, 22);
  EXPECT_EQ(d.LblKinou->text(), "のり肩に発生するくさび形すべりを、のり枠工単独で抑止する計算を行います。");
  EXPECT_EQ(d.LblGenba->text(), "のり肩を含んで鉛直面と流れ盤の節理面で囲まれたくさび上の岩盤崩壊が予想される現場");
  d.OptTikei[2].click();
  EXPECT_EQ(d.LblKinou->text(), "のり面内に発生する円弧すべりを、のり枠工単独で抑止する計算を行います。");
  // The arc shape was chosen before this click. The text for straight sliding shows that the
  // method click also put the shape back to 0 and refreshed the explanation.
  d.OptFrameType[1].click();
  EXPECT_EQ(d.LblTokutyou->text(), "NETISにおいて設計比較対象技術に指定されています。また、技術審査証明を取得している工法です。");
  EXPECT_EQ(d.LblKinou->text(), "のり肩に発生する直線(平面)すべりを、のり枠工単独で抑止する計算を行います。");
}

TEST_F(SelectionDialog, WebButtonsAskFirstTheMakerLinkOpensAtOnce) {
  struct Case {
    const char* what;
    std::function<void(SenNoriDlg&)> press;
    const char* question;
    const char* path;
  };
  const Case cases[] = {
      {"設計方法について", [](SenNoriDlg& d) { d.Command2->Click(); },
       "「のり枠の設計方法に関する情報ページ」にアクセスしますか？", "sekkeihouhou/index.htm"},
      {"工法の概要", [](SenNoriDlg& d) { d.CmbKouhou->Click(); }, "「工法に関する情報ページ」にアクセスしますか？",
       "kouhou/index.htm"},
  };
  SenNoriDlg d;
  d.Form_Load(0, 0, 3);
  for (const Case& c : cases) {
    for (const ui::MsgResult answer : {ui::MsgResult::No, ui::MsgResult::Yes}) {
      // The recorders last for the whole test, so earlier messages and launches are dropped before
      // each press. The answer has to be ready before the press, since the question is asked
      // during it.
      messages_.Clear();
      launches_.opened.clear();
      messages_.Answer(answer);
      c.press(d);
      ASSERT_EQ(messages_.Shown().size(), 1u) << c.what;
      EXPECT_EQ(messages_.Shown()[0].text, c.question);
      EXPECT_EQ(messages_.Shown()[0].buttons, ui::MsgButtons::YesNo);
      EXPECT_EQ(messages_.Shown()[0].icon, ui::MsgIcon::Information);
      if (answer == ui::MsgResult::No)
        EXPECT_TRUE(launches_.opened.empty()) << c.what;
      else
        EXPECT_EQ(launches_.opened, (std::vector<std::string>{Base() + c.path})) << c.what;
    }
  }

  messages_.Clear();
  launches_.opened.clear();
  // The maker link is shown for method 2 only, so that method is chosen first. No answer is
  // prepared, because no question may come.
  d.OptFrameType[2].click();
  d.LblLink->Click();
  EXPECT_TRUE(messages_.Shown().empty());
  EXPECT_EQ(launches_.opened, (std::vector<std::string>{Base() + "EasyShelf/index.htm#お問い合わせ"}));
}

TEST_F(SelectionDialog, ExplanationButtonsOpenTheShapesExplanation) {
  struct Case {
    int16_t method;
    int button;
  };
  // Buttons 0 and 1 are pressed under the methods with the full group set, 2 and 3 under those
  // with the short set. Method 2 is tried with button 2 alone.
  const Case cases[] = {{0, 0}, {0, 1}, {4, 1}, {1, 2}, {1, 3}, {5, 3}, {2, 2}};
  for (const Case& c : cases) {
    SenNoriDlg d;
    d.Form_Load(c.method, 0, 3);
    // The recorder keeps adding to its list through the loop, so each press is measured against
    // the count before it.
    const std::size_t before = modal_.shown.size();
    d.CmdKaisetu[static_cast<std::size_t>(c.button)]->Click();
    ASSERT_EQ(modal_.shown.size(), before + 1) << c.method << "/" << c.button;
    EXPECT_EQ(modal_.shown.back().name, "DlgKaisetuKeijyou");
    EXPECT_EQ(modal_.shown.back().title, "のり面形状について");
  }
  // Easy shelf: no compound-slope explanation.
  SenNoriDlg d;
  d.Form_Load(2, 1, 3);
  EXPECT_FALSE(Shown(*d.CmdKaisetu[3], d));
  EXPECT_TRUE(Shown(*d.CmdKaisetu[2], d));
}

TEST_F(SelectionDialog, OkStoresTheStartUpSettingCancelLeavesEverything) {
  struct Case {
    int16_t before;
    bool tick;  // the box as the user leaves it
    bool ok;
    int16_t after;
  };
  // OK stores the box as it was left: 1 unticked gives 0, and 0 ticked gives 1. The last two rows
  // change the box and cancel, and the old value has to stay.
  const Case cases[] = {{1, false, true, 0}, {0, true, true, 1}, {1, true, true, 1}, {1, false, false, 1},
                        {0, true, false, 0}};
  for (const Case& c : cases) {
    CheckKidouValue = c.before;
    int16_t method = 0, syousa = 0, caseNo = 3;
    int16_t shownBox = -1;
    const int16_t result = Show(method, syousa, caseNo, [&](SenNoriDlg& d) {
      shownBox = d.CheckKidou->Value();
      d.CheckKidou->SetValue(c.tick ? ui::kChecked : ui::kUnchecked);
      d.OptFrameType[4].click();  // a change that Cancel drops
      (c.ok ? d.CommandOK : d.CommandCancel)->click();
    });
    EXPECT_EQ(shownBox, c.before);
    EXPECT_EQ(result, c.ok ? -1 : 0);
    EXPECT_EQ(CheckKidouValue, c.after);
    EXPECT_EQ(method, c.ok ? 4 : 0);
    // Holds for OK too, since the first shape of group 0 is case 3 under method 4 as well as under
    // method 0.
    EXPECT_EQ(caseNo, 3);
  }
}

TEST_F(SelectionDialog, ValuesItDoesNotKnowOpenOnTheFirstCase) {
  struct Case {
    int16_t method, syousa, caseNo;
    int16_t okMethod, okSyousa, okCase;
  };
  // An unknown method resets everything, while a known one is kept and only the parts it cannot
  // take are replaced. Method 3 with case 4 therefore ends on 21, its own first case, and method 2
  // changes design method 0 to 1.
  const Case cases[] = {
      {9, 7, 40, 0, 0, 3},   // nothing it knows
      {0, 0, -3, 0, 0, 3},   // no such case
      {4, 1, 9, 4, 1, 3},    // ground anchors under the trapezoid frame
      {3, 1, 4, 3, 0, 21},   // a bolt case under the GT frame
      {2, 0, 13, 2, 1, 3},   // easy shelf: a two-stage case, limit-state design
  };
  for (const Case& c : cases) {
    // ShowForm writes its result into these variables, so copies are passed and the row keeps the
    // values for the failure text.
    int16_t method = c.method, syousa = c.syousa, caseNo = c.caseNo;
    const int16_t result = Show(method, syousa, caseNo, [](SenNoriDlg& d) { d.CommandOK->click(); });
    EXPECT_EQ(result, -1);
    EXPECT_EQ(method, c.okMethod) << c.method << "/" << c.caseNo;
    EXPECT_EQ(syousa, c.okSyousa) << c.method << "/" << c.caseNo;
    EXPECT_EQ(caseNo, c.okCase) << c.method << "/" << c.caseNo;
  }
}

}  // namespace
