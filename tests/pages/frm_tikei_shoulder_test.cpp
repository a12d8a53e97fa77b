// The frame-only terrain pages of the collapse at the slope shoulder, with
// and without an upper slope, straight and wedge: the three pairs, the
// input method, the depth square to the face with its question and undo,
// the checks; and the combined upper-slope page with its kept L2.
#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QPushButton>

#include "core/common/no_value.h"
#include "pages/terrain/frm_tikei_heiyou_jyobu_syamen.h"
#include "pages/terrain/frm_tikei_jyobu_syamen.h"
#include "pages/terrain/frm_tikei_jyobu_syamen_t.h"
#include "pages/terrain/frm_tikei_norikata.h"
#include "pages/terrain/frm_tikei_norikata_t.h"
#include "pages/terrain/uctrl_jyousai_frame.h"
#include "platform/ui/control_color.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "platform/ui/vb_color.h"
#include "shell/document_file.h"
#include "shell/main_frame.h"
#include "tests/pages/terrain_page_fixture.h"

namespace {

// A terrain record with its defaults, as a new case has it before anything is typed.
CDataTikei Empty() { return CDataTikei(); }

// The question put when an edit makes the collapse deeper than 1.5 m, measured square to the face.
const std::string kDeepQuestion = "崩壊深さが 1.5m を越えましたが計算を続けますか？";

// Case 10 typed to ratio 1.00, H 10, H1 2 and α 30 (a depth of 0.732 m).
template <class Page>
void TypeShallow(PageHost<Page>& h) {
  // The depth square to the face is L1 × sin(θ − α). A ratio of 1 means 45°, so L1 = 2 / sin 45° =
  // 2.828 and the depth is 2.828 × sin 15° = 0.732 m, well below the 1.5 m at which the page asks.
  h.Leave(h.page->imKoubaiHi, "1");
  h.Leave(h.page->imH0, "10");
  h.Leave(h.page->imH1, "2");
  h.Leave(h.page->imAlpha, "30");
}

TEST(frmTikeiJyobuSyamen, TheDepthSquareToTheFaceIsShownAndTooDeepIsAskedAndUndone) {
  PageHost<frmTikeiJyobuSyamen> h;
  ASSERT_TRUE(h.ready);
  AppTitle = "Tarvo Version5";
  h.page->SetData(Keep(Empty()));
  // While the slope and the collapse are not yet known, the label shows asterisks in place of a
  // depth.
  EXPECT_EQ(h.page->LblFukasa->text(), "***  m");
  TypeShallow(h);
  EXPECT_EQ(h.page->imL1->Text(), "2.828");
  EXPECT_EQ(h.page->imL0->Text(), "14.142");
  EXPECT_EQ(h.page->LblFukasa->text(), "0.732m");
  EXPECT_EQ(ui::ControlBackColor(*h.page->CmdFukasa), ui::VbColor(ui::kButtonFace));
  EXPECT_TRUE(h.Texts().empty());

  // The answer has to be in place before the edit, because the question comes up while the box is
  // being left.
  h.messages.Answer(ui::MsgResult::Cancel);
  // 8 × sin 15° = 2.071 m is over the limit. Cancel has to bring back the whole state of before:
  // both members of the pair, the bold mark on H1, the record and the depth label. Restoring the
  // length alone would leave a height computed from the rejected 8.
  h.Leave(h.page->imL1, "8");
  ASSERT_EQ(h.Texts(), std::vector<std::string>{kDeepQuestion});
  EXPECT_EQ(h.messages.Shown()[0].buttons, ui::MsgButtons::OkCancel);
  EXPECT_EQ(h.messages.Shown()[0].icon, ui::MsgIcon::Information);
  EXPECT_EQ(h.page->imL1->Text(), "2.828");
  EXPECT_EQ(h.page->imH1->Text(), "2.000");
  EXPECT_EQ(h.page->imKoubaiHi->Text(), "1.00");
  EXPECT_EQ(h.page->imThita0->Text(), "45.00");
  EXPECT_EQ(h.page->imAlpha->Text(), "30.00");
  EXPECT_TRUE(h.page->LabKome2[0]->Bold()) << "the typed member of before";
  EXPECT_EQ(h.page->DataTikei.L1, 2.828);
  EXPECT_EQ(h.page->LblFukasa->text(), "0.732m");
  EXPECT_TRUE(h.page->imL1->hasFocus());

  // From the ratio box the focus goes to the angle; the slope length fits
  // the restored angle again.
  h.messages.Clear();
  h.messages.Answer(ui::MsgResult::Cancel);
  // A ratio of 0.2 steepens the face to 78.69°. With H1 at 2 the depth becomes about 1.53 m, just
  // over the limit, so an edit of the slope raises the same question as an edit of the collapse.
  h.Leave(h.page->imKoubaiHi, "0.2");
  ASSERT_EQ(h.Texts(), std::vector<std::string>{kDeepQuestion});
  EXPECT_EQ(h.page->imKoubaiHi->Text(), "1.00");
  EXPECT_EQ(h.page->imThita0->Text(), "45.00");
  EXPECT_EQ(h.page->imL0->Text(), "14.142");
  EXPECT_EQ(h.page->DataTikei.L0, 14.142);
  EXPECT_TRUE(h.page->imThita0->hasFocus());

  // OK keeps the deep collapse, marked yellow with the deep picture.
  h.messages.Clear();
  // The same length of 8 as before, this time accepted, so the difference in the outcome comes
  // from the answer alone.
  h.messages.Answer(ui::MsgResult::Ok);
  h.Leave(h.page->imL1, "8");
  EXPECT_EQ(h.page->LblFukasa->text(), "2.071m");
  EXPECT_EQ(ui::ControlBackColor(*h.page->CmdFukasa), ui::VbColor(0xFFFF));
  EXPECT_EQ(h.page->Image1->ImageList(), "frmTikeiJyobuSyamen/ImageList1");
  EXPECT_EQ(h.page->Image1->ImageIndex(), 3);
}

TEST(frmTikeiJyobuSyamen, SoilCreteAsksNothingButRefusesTheDeepCollapse) {
  PageHost<frmTikeiJyobuSyamen> h(kKouhouSoilCrete);
  ASSERT_TRUE(h.ready);
  h.page->SetData(Keep(Empty()));
  TypeShallow(h);
  // The same 2.071 m collapse that raises the question for the default method. Here it only turns
  // the button yellow and changes the picture; the refusal is left to CheckData.
  h.Leave(h.page->imL1, "8");
  EXPECT_TRUE(h.Texts().empty());
  EXPECT_EQ(ui::ControlBackColor(*h.page->CmdFukasa), ui::VbColor(0xFFFF));
  EXPECT_EQ(h.page->Image1->ImageList(), "frmTikeiJyobuSyamen/ImageListKani");
  EXPECT_EQ(h.page->Image1->ImageIndex(), 3);
  h.page->JyousaiFrame->ChkJyousai->click();
  EXPECT_EQ(h.page->Image1->ImageIndex(), 4);
  // The face is made long enough that 8 stays within two thirds of it, 13.33, so the test of the
  // length passes and the depth is what CheckData reports.
  h.Leave(h.page->imL0, "20");
  EXPECT_EQ(h.page->CheckData(), 0);
  EXPECT_EQ(h.Texts(), std::vector<std::string>{"崩壊部分の深さが 1.5m をを超えています。"});
}

TEST(ShoulderPages, TheRelationChecksComeAfterTheSlopeTestInTheirOrder) {
  AppTitle = "Tarvo Version5";
  struct Case {
    int16_t method;
    // Angles in degrees, then length and height of the whole face, then length and height of the
    // collapse. θ is 45° in every row.
    double beta, alpha, l0, h0, l1, h1;
    const char* message;  // nullptr passes
  };
  // Several rows break more than one rule, which fixes the order of the checks. L1 12 with H1
  // 8.485 exceeds both L 10 and H 7.071, and the length is named. For soil crete, L1 7 is over two
  // thirds of 10 and also 1.81 m deep, and the two thirds are named; 6.666 just fits them, so its
  // depth of 1.73 m is refused. In the last row the upper slope and the face have no value, and
  // the rules that need them are passed over.
  const Case cases[] = {
      {kKouhouFukituke, 30, 30, 10, 7.071, 2.828, 2, "［小段勾配 θ1］が［すべり面勾配 α］以上となっています。"},
      {kKouhouFukituke, 30, 45, 10, 7.071, 2.828, 2, "［すべり面勾配 α］が［のり勾配 θ］以上となっています。"},
      {kKouhouFukituke, 20, 30, 10, 7.071, 12, 8.485, "［崩壊の長さ L1］が［のり長 L］を超えています。"},
      {kKouhouFukituke, 20, 30, 10, 1.5, 2.828, 2, "［崩壊の高さ H1］が［のり高 H］を超えています。"},
      {kKouhouSoilCrete, 20, 30, 10, 7.071, 7, 4.95, "［崩壊の長さ L1］が［のり長 L］の2/3を超えています。"},
      {kKouhouSoilCrete, 20, 30, 10, 7.071, 6.666, 4.713, "崩壊部分の深さが 1.5m をを超えています。"},
      {kKouhouSoilCrete, 20, 30, 10, 7.071, 2.828, 2, nullptr},
      {kKouhouFukituke, kNoValue, 30, kNoValue, kNoValue, 12, 8.485, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message ? c.message : "passes");
    PageHost<frmTikeiJyobuSyamen> h(c.method);
    ASSERT_TRUE(h.ready);
    CDataTikei d;
    d.koubaiHi = 1;
    d.thita0 = 45;
    d.beta = c.beta;
    d.Alpha = c.alpha;
    d.senHL0 = 1;
    d.L0 = c.l0;
    d.H0 = c.h0;
    d.L1 = c.l1;
    d.H1 = c.h1;
    h.page->SetData(d);
    EXPECT_TRUE(h.Texts().empty()) << "a document's deep collapse opens without a question";
    // CheckData answers with −1 for a pass and 0 for a refusal, so the result is compared with
    // these numbers and not merely tested for truth.
    EXPECT_EQ(h.page->CheckData(), c.message ? 0 : -1);
    EXPECT_EQ(h.Texts(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
  }
}

TEST(ShoulderPages, TheButtonsAndShoulderOptionsFollowTheMethod) {
  struct Case {
    int16_t method;
    // The shoulder choice has two columns because the trapezoid frame offers it on the page
    // without an upper slope but not on the pages with one.
    bool explanation, shoulderUpper, shoulderPlain;
  };
  for (const Case& c : {Case{kKouhouFukituke, false, true, true}, Case{kKouhouDaikei, false, false, true},
                        Case{kKouhouSoilCrete, true, false, false}, Case{kKouhouRTFrame, false, false, false}}) {
    SCOPED_TRACE(c.method);
    PageHost<frmTikeiJyobuSyamen> upper(c.method);
    upper.page->SetData(Keep(Empty()));
    EXPECT_EQ(upper.page->CmdKaisetu1->isVisible(), c.explanation);
    // The depth button is there for every method, whether the depth is merely asked about or
    // refused.
    EXPECT_TRUE(upper.page->CmdFukasa->isVisible());
    EXPECT_EQ(upper.page->PicNorikataSyori->isVisible(), c.shoulderUpper);
    PageHost<frmTikeiJyobuSyamenT> wedge(c.method);
    wedge.page->SetData(Keep(Empty()));
    EXPECT_EQ(wedge.page->PicNorikataSyori->isVisible(), c.shoulderUpper);
    PageHost<frmTikeiNorikata> straight(c.method);
    straight.page->SetData(Keep(Empty()));
    EXPECT_EQ(straight.page->CmdKaisetu1->isVisible(), c.explanation);
    EXPECT_EQ(straight.page->CmdKaisetu2->isVisible(), c.explanation);
    EXPECT_EQ(straight.page->PicNorikataSyori->isVisible(), c.shoulderPlain);
  }
}

TEST(ShoulderPages, TheExplanationsOpenWhereTheyBelong) {
  PageHost<frmTikeiNorikata> h(kKouhouSoilCrete);
  ASSERT_TRUE(h.ready);
  h.page->SetData(Keep(Empty()));
  // Each click below opens a modal dialog, which would wait for a user. The recorder has to exist
  // before the first click so that it can note the dialogs and let the test run on.
  ui::ModalRecorder dialogs;
  QPoint at;
  int width = 0;
  // Place and size are noted while the dialog is still there; at and width are captured by
  // reference and read after the clicks.
  dialogs.Answer([&](QDialog& d) {
    at = d.pos();
    width = d.width();
  });
  h.page->CmdFukasa->click();
  h.page->CmdKaisetu1->Click();
  h.page->CmdKaisetu2->Click();
  ASSERT_EQ(dialogs.shown.size(), 3u);
  EXPECT_EQ(dialogs.shown[0].name, "DlgKaisetuFukasaSeigen");
  EXPECT_EQ(dialogs.shown[1].name, "DlgKaisetuSoirCreteHoukaikibo");
  EXPECT_EQ(dialogs.shown[2].name, "DlgKaisetuSoirCreteJyousai");
  // The dialog's height on the screen follows the depth button. Its offset within the page is
  // turned into twips, added to the main window's position and turned back into pixels, and the
  // rounding of these steps is why one pixel of tolerance is allowed.
  const int buttonTop = ui::PixelsToTwips(h.page->CmdFukasa->mapTo(h.page, QPoint(0, 0)).y());
  EXPECT_NEAR(at.y(), ui::TwipsToPixels(MainTop + 2300 + buttonTop), 1);
  // The window keeps itself on the screen.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // QRect::right() is the last pixel inside the rectangle, so right() + 1 − width is the largest x
  // at which the dialog still fits. The expected place is the smaller of this and the wanted one.
  EXPECT_NEAR(at.x(), std::min(ui::TwipsToPixels(MainLeft + 5000), screen.right() + 1 - width), 1);
}

TEST(frmTikeiJyobuSyamenT, TheInputMethodChoosesWhetherTheDepthOrTheGradientIsTyped) {
  PageHost<frmTikeiJyobuSyamenT> h;
  ASSERT_TRUE(h.ready);
  h.page->SetData(Keep(Empty()));
  EXPECT_TRUE(h.page->imAlpha->isReadOnly()) << "a new case types Hd1";
  h.Leave(h.page->imThita0, "45");
  h.Leave(h.page->imH1, "2");
  EXPECT_EQ(h.page->imL1->Text(), "2.828");
  h.Leave(h.page->imB1, "1");
  h.Leave(h.page->imBeta, "20");
  h.Leave(h.page->imHd1, "1");
  // The slip line runs from the foot to the point Hd1 below the upper slope at the distance B1
  // behind the edge. The run is 2 + 1 = 3 and the ground there is 2 + tan 20° = 2.364 high, so α =
  // atan((2.364 − 1) / 3) = 24.45°.
  EXPECT_EQ(h.page->imAlpha->Text(), "24.45");
  // From here α is the given value and Hd1 the computed one. Working back from the rounded 24.45°
  // still gives 1.000, so in this case the switch changes no shown number.
  h.page->OptInput[1].click();
  EXPECT_EQ(h.page->DataTikei.InputOption, 1);
  EXPECT_EQ(h.page->imAlpha->Text(), "24.45");
  EXPECT_EQ(h.page->imHd1->Text(), "1.000");
  EXPECT_TRUE(h.page->imHd1->isReadOnly());
  EXPECT_EQ(h.page->imHd1->GetAppearance(), ui::Appearance::Flat);
  EXPECT_EQ(ui::ControlBackColor(*h.page->imHd1), ui::VbColor(0xC1FFFF));
  EXPECT_FALSE(h.page->imAlpha->isReadOnly());
  EXPECT_EQ(ui::ControlBackColor(*h.page->imAlpha), ui::VbColor(0xFFFFFF));
  h.Leave(h.page->imAlpha, "30");
  // The same geometry the other way round: 2.364 − 3 × tan 30° = 0.632.
  EXPECT_EQ(h.page->imHd1->Text(), "0.632");
  EXPECT_TRUE(h.Texts().empty());
}

TEST(frmTikeiNorikata, ANewCaseIsTypedThroughAndPasses) {
  PageHost<frmTikeiNorikata> h;
  ASSERT_TRUE(h.ready);
  h.page->SetData(Keep(Empty()));
  h.Leave(h.page->imThita0, "45");
  EXPECT_EQ(h.page->imKoubaiHi->Text(), "1.00");
  h.Leave(h.page->imH0, "10");
  EXPECT_EQ(h.page->imL0->Text(), "14.142");
  h.Leave(h.page->imH1, "2");
  EXPECT_EQ(h.page->imL1->Text(), "2.828");
  // L2 is the computed member from here on: the slip surface at 30° has a run of 2 / tan 30° =
  // 3.464, the face takes 2 of it, and 1.464 remains at the top.
  h.page->OptInput[1].click();
  h.Leave(h.page->imAlpha, "30");
  EXPECT_EQ(h.page->imL2->Text(), "1.464");
  EXPECT_EQ(h.page->LblFukasa->text(), "0.732m");
  EXPECT_TRUE(h.page->imL2->isReadOnly());
  EXPECT_EQ(h.page->CheckData(), -1);
  EXPECT_TRUE(h.Texts().empty());

  // L2 typed again: α follows.
  h.page->OptInput[0].click();
  h.Leave(h.page->imL2, "2");
  // With L2 given, α = atan(2 / (2 + 2)) = 26.57°. The angle typed as 30 is replaced and not kept
  // beside the new depth.
  EXPECT_EQ(h.page->imAlpha->Text(), "26.57");

  PageHost<frmTikeiNorikata> fresh;
  fresh.page->SetData(Keep(Empty()));
  // A page on which nothing was typed passes as well, so CheckData does not demand a complete
  // terrain.
  EXPECT_EQ(fresh.page->CheckData(), -1);
}

TEST(ShoulderPages, AnAlphaAsSteepAsTheSlopeLeavesNoDepthAndIsRefused) {
  const std::vector<std::string> refused = {"［すべり面勾配 α］が［のり勾配 θ］以上となっています。"};
  PageHost<frmTikeiNorikata> straight;
  ASSERT_TRUE(straight.ready);
  straight.page->SetData(Keep(Empty()));
  straight.page->OptInput[1].click();
  straight.Leave(straight.page->imThita0, "45");
  straight.Leave(straight.page->imH1, "2");
  straight.Leave(straight.page->imAlpha, "45");
  // 2 / tan 45° − 2 is zero. No depth is shown as an empty box and not as 0.000, and CheckData
  // then names the angles as the cause.
  EXPECT_EQ(straight.page->imL2->Text(), "");
  EXPECT_EQ(straight.page->CheckData(), 0);
  EXPECT_EQ(straight.Texts(), refused);

  PageHost<frmTikeiNorikataT> wedge;
  ASSERT_TRUE(wedge.ready);
  wedge.page->SetData(Keep(Empty()));
  wedge.page->OptInput[1].click();
  wedge.Leave(wedge.page->imThita0, "45");
  wedge.Leave(wedge.page->imH1, "2");
  wedge.Leave(wedge.page->imB1, "1");
  wedge.Leave(wedge.page->imAlpha, "20");
  // With a level top the ground behind the edge is 2 high, so the depth is 2 − 3 × tan 20° =
  // 0.908.
  EXPECT_EQ(wedge.page->imHd1->Text(), "0.908");
  wedge.Leave(wedge.page->imAlpha, "45");
  // At 45° the slip line would be 3 high at B1, above the ground at 2, so the depth would be
  // negative. The box is emptied, and the refusal is the same as on the straight page.
  EXPECT_EQ(wedge.page->imHd1->Text(), "");
  EXPECT_EQ(wedge.page->CheckData(), 0);
  EXPECT_EQ(wedge.Texts(), refused);
}

TEST(frmTikeiNorikataT, TheRTFrameTakesTheCataloguePictureByTheSurcharge) {
  struct Case {
    int16_t method;
    int16_t surcharge;
    const char* list;
    int image;
  };
  for (const Case& c : {Case{kKouhouRTFrame, 0, "ImageListKani", 1}, Case{kKouhouRTFrame, 1, "ImageListKani", 2},
                        Case{kKouhouFukituke, 1, "ImageListJyousai", 2}, Case{kKouhouEasyShelf, 1, "ImageList1", 1}}) {
    SCOPED_TRACE(c.method);
    PageHost<frmTikeiNorikataT> h(c.method);
    ASSERT_TRUE(h.ready);
    CDataTikei d;
    // The shoulder shape is the same in every row, yet only kKouhouFukituke lets it choose the
    // picture, index 2. kKouhouRTFrame goes by the surcharge, and kKouhouEasyShelf keeps picture 1
    // of the plain list in spite of both.
    d.senKataSyori = 1;
    d.JyousaiOption = c.surcharge;
    h.page->SetData(d);
    EXPECT_EQ(h.page->Image1->ImageList(), QString("frmTikeiNorikataT/") + c.list);
    EXPECT_EQ(h.page->Image1->ImageIndex(), c.image);
    EXPECT_FALSE(h.page->JyousaiFrame->OpFsType[0].isVisible()) << "the frame-only surcharge";
  }
}

TEST(ShoulderPages, BadInputKeepsTheValueAndADamagedDocumentOpensQuietly) {
  PageHost<frmTikeiNorikata> h;
  ASSERT_TRUE(h.ready);
  CDataTikei d;
  d.koubaiHi = 1;
  d.thita0 = 45;
  d.L1 = 150;
  d.Alpha = 30;
  d.senHL1 = 4;
  d.InputOption = 9;
  h.page->SetData(d);
  EXPECT_TRUE(h.Texts().empty());
  // The stored length is out of range but the depth is still computed from it: 150 × sin 15° =
  // 38.823 m. Opening neither refuses the length nor asks about the depth.
  EXPECT_EQ(h.page->LblFukasa->text(), "38.823m");
  // Moving the focus away first and dropping what that may report leaves only the message of
  // CheckData to be compared.
  h.other->setFocus();
  h.messages.Clear();
  EXPECT_EQ(h.page->CheckData(), 0);
  EXPECT_EQ(h.Texts(), std::vector<std::string>{"崩壊の長さに範囲外の数値が入力されました。\r入力範囲：　0.001 ～ 99.999"});
  // The length is made valid first, so the messages counted in the loop come from the α box alone.
  h.Leave(h.page->imL1, "2.828");
  for (const char* typed : {"abc", "-2", "3..1", "+"}) {
    SCOPED_TRACE(typed);
    h.messages.Clear();
    h.Leave(h.page->imAlpha, typed);
    EXPECT_EQ(h.Texts().size(), 1u);
    EXPECT_EQ(h.page->imAlpha->Text(), "30.00");
    EXPECT_EQ(h.page->DataTikei.Alpha, 30);
  }
}

// --- the combined upper-slope page ----------------------------------------------

using Combined = PageHost<frmTikeiHeiyouJyobuSyamen>;

TEST(frmTikeiHeiyouJyobuSyamen, TheKeptL2FollowsEveryEditItHangsOn) {
  Combined h;
  ASSERT_TRUE(h.ready);
  // GetData is called several times below; CurNoriNo is the case number under which it marks
  // changes.
  CurNoriNo = 19;
  CDataTikei caseData;
  h.page->SetData(0, caseData, Keep(Empty()));
  h.Leave(h.page->imKoubaiHi, "1");
  h.Leave(h.page->imH1, "2");
  h.Leave(h.page->imBeta, "20");
  h.Leave(h.page->imAlpha, "30");
  h.page->GetData(caseData);
  // L2 runs level from the edge to where the slip surface meets the upper slope. From the foot
  // they meet at x = (2 − 2 × tan 20°) / (tan 30° − tan 20°) = 5.961, and taking off the 2 of the
  // face leaves 3.961.
  EXPECT_EQ(caseData.L2, 3.961);
  // The combined page has no separate face length, so L0 and H0 are filled from the collapse, L1
  // and H1.
  EXPECT_EQ(caseData.L0, 2.828);
  EXPECT_EQ(caseData.H0, 2);
  // The upper slope is also stored as a ratio: 1 / tan 20° = 2.747, rounded to 2.75.
  EXPECT_EQ(caseData.BetaHi, 2.75);
  h.Leave(h.page->imBeta, "");
  h.page->GetData(caseData);
  // With β empty the top counts as level, and the depth becomes 2 / tan 30° − 2 = 1.464.
  EXPECT_EQ(caseData.L2, 1.464) << "without the upper slope";
  h.Leave(h.page->imBeta, "20");
  h.Leave(h.page->imH1, "4");
  h.page->GetData(caseData);
  // The figure doubles with the height. A value kept from the moment α or β was last typed would
  // still be 3.961.
  EXPECT_EQ(caseData.L2, 7.923) << "a later height";
  h.Leave(h.page->imThita0, "50");
  h.page->GetData(caseData);
  // The last digit shows that the rounded L1 enters: 4 / sin 50° is kept as 5.222, which gives
  // 9.665, while the unrounded length would give 9.664.
  EXPECT_EQ(caseData.L2, 9.665) << "a later angle";
}

TEST(frmTikeiHeiyouJyobuSyamen, TheSlopeTestComesFirstThenTheUpperSlope) {
  struct Case {
    const char *alpha, *beta, *message;
  };
  // In the first row β equals α and α equals θ, so both rules are broken and the message shows
  // which one is tested first. In the second only the upper slope is at fault. No height is typed,
  // so these tests work on the angles alone.
  const Case cases[] = {
      {"45", "45", "［すべり面勾配 α］が［のり勾配 θ］以上となっています。"},
      {"30", "30", "［小段勾配 θ1］が［すべり面勾配 α］以上となっています。"},
      {"30", "20", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alpha);
    Combined h;
    ASSERT_TRUE(h.ready);
    h.page->SetData(0, Keep(Empty()), Keep(Empty()));
    h.Leave(h.page->imThita0, "45");
    h.Leave(h.page->imAlpha, c.alpha);
    h.Leave(h.page->imBeta, c.beta);
    EXPECT_EQ(h.page->CheckData(), c.message ? 0 : -1);
    EXPECT_EQ(h.Texts(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
  }
}

TEST(frmTikeiHeiyouJyobuSyamen, TheCopyWantsTheCompanionsL2AndOnlyTheSprayedFrameOffersIt) {
  CDataTikei companion;
  companion.koubaiHi = 1;
  companion.thita0 = 45;
  companion.H1 = 2;
  companion.L1 = 2.828;
  companion.Alpha = 30;
  companion.beta = 20;
  companion.L2 = 3.961;
  companion.JyousaiOption = 1;
  companion.JyousaiKajyuu = 5;
  for (const bool complete : {true, false}) {
    SCOPED_TRACE(complete);
    Combined h;
    ASSERT_TRUE(h.ready);
    h.messages.Answer(ui::MsgResult::Yes);
    CDataTikei source = companion;
    // Only L2 is taken away while every other value stays, and that is enough for the companion to
    // count as not entered.
    if (!complete) source.L2 = kNoValue;
    h.page->SetData(1, Keep(Empty()), Keep(source));
    h.page->ShapeCopy->Click();
    EXPECT_EQ(h.Texts(), std::vector<std::string>{
                             complete ? "ロックボルト工併用 (上部斜面) [ 直線 ] で入力してある地形データを取り込みます。よろしいですか？"
                                      : "コピー元のデータが入力されていません。"});
    EXPECT_EQ(h.page->imBeta->Text(), complete ? "20.00" : "");
    EXPECT_EQ(h.page->JyousaiFrame->imq->Text(), complete ? "5.00" : "");
  }
  // The trapezoid frame is among those without copy and shoulder choice here, although the
  // combined straight page offers it both.
  for (const int16_t method : {kKouhouDaikei, kKouhouSoilCrete, kKouhouRTFrame}) {
    SCOPED_TRACE(method);
    Combined h(method);
    h.page->SetData(0, Keep(Empty()), Keep(Empty()));
    EXPECT_FALSE(h.page->ShapeCopy->isVisible());
    EXPECT_FALSE(h.page->PicNorikataSyori->isVisible());
  }
}

}  // namespace

namespace {

TEST(ShoulderPages, OpeningAPageKeepsTheStoredSlipGeometry) {
  PageHost<frmTikeiJyobuSyamenT> h;
  ASSERT_TRUE(h.ready);
  CDataTikei d;
  d.koubaiHi = 0.8;
  d.thita0 = 51.34;
  d.senHL1 = 1;
  // H1 and L1 do not fit each other at 51.34°: 2.5 / sin 51.34° is 3.20, not 4. Recomputing on
  // opening would therefore change the stored numbers, so the kept 40.00 shows that SetData leaves
  // them alone.
  d.H1 = 2.5;
  d.L1 = 4;
  d.Alpha = 40;
  d.beta = 20;
  d.HeiyouB[0] = 1.5;
  d.HeiyouHd[0] = 2;
  d.InputOption = 0;
  CDataTikei& stored = Keep(d);
  h.page->SetData(stored);
  EXPECT_EQ(h.page->imAlpha->Text(), "40.00");
  EXPECT_TRUE(h.page->imAlpha->isReadOnly());
  EXPECT_EQ(h.page->CheckData(), -1);
  // The flag is global and may carry a mark from before, so it is reset right before the call that
  // is being watched.
  ModifyFlag = 0;
  h.page->GetData(stored);
  EXPECT_EQ(ModifyFlag, 0) << "nothing was edited";
  // A click on the input method is an edit, unlike the opening, so the depth is now worked out
  // from the stored numbers. These allow none, and the stored 2 gives way to kNoValue in the
  // record as well as in the box.
  h.page->OptInput[1].click();
  EXPECT_EQ(h.page->imHd1->Text(), "") << "the user's choice recomputes: no depth above the foot";
  EXPECT_EQ(h.page->DataTikei.HeiyouHd[0], kNoValue);
}

}  // namespace
