/*
 * Runs the explanation windows without a user and compares their texts, pictures, lists and grid
 * cells with literal expectations. Make hands back a window that is inspected without being
 * opened, while Show, ShowForm and ShowFrom open it modally, so a ui::ModalRecorder must hold its
 * answer before such a call. The first tests sweep tables of windows and positions; the later ones
 * take single windows and check what an argument or a combo choice changes. The Japanese strings
 * are part of the expectation, so rewording a window means changing them here too.
 */
#include "reference/explain/explain_dialogs.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <functional>

#include "core/common/no_value.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/forms.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/shape_label.h"
#include "platform/ui/spread.h"
#include "platform/ui/twips.h"
#include "tests/platform/qt_test_util.h"

namespace {

using reference::ExplainWindow;

// Keeps the order of the list, so comparing the result checks the positions of the entries as well
// as their texts.
QStringList Items(const ui::ComboBox& combo) {
  QStringList items;
  for (int i = 0; i < combo.ListCount(); ++i) items << combo.List(i);
  return items;
}

// Every window by its table entry and in each variant its arguments choose,
// bad arguments included: its files are all there and every text is inside it.
TEST(ExplainWindows, EveryWindowHasItsTextsAndFigures) {
  // The last pair holds both ends of int16_t, so an argument used unchecked as an index would show
  // up in this sweep. Each pair is tried on each window of the table.
  const int16_t arguments[][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 2}, {3, 5}, {-1, -1}, {32767, -32768}};
  for (const reference::ExplainEntry& entry : reference::ExplainEntries()) {
    for (const auto& args : arguments) {
      const auto window = reference::MakeExplainWindow(QString::fromLatin1(entry.name), args[0], args[1]);
      // Stops the test instead of going on, because the lines below use the window through its
      // pointer.
      ASSERT_NE(window, nullptr) << entry.name;
      SCOPED_TRACE(std::string(entry.name) + " " + std::to_string(args[0]) + " " + std::to_string(args[1]));
      EXPECT_TRUE(window->Problems().isEmpty()) << window->Problems().join(QStringLiteral("; ")).toStdString();
      EXPECT_EQ(window->windowTitle(), QString::fromUtf8(entry.caption));
      EXPECT_FALSE(window->findChildren<QLabel*>().isEmpty());
      // The picture numbers expected elsewhere in this file begin at 1, so 0 is taken as a figure
      // without its picture.
      for (const ui::PictureBox* figure : window->Figures()) {
        EXPECT_NE(figure->ImageIndex(), 0) << figure->objectName().toStdString();
      }
      // Qt brings pending layouts up to date when a window is shown, so positions and sizes are
      // read only after this call.
      window->show();
      const QRect inside = window->rect();
      for (const QWidget* w : window->findChildren<QWidget*>()) {
        // isVisibleTo leaves out the children that this variant has hidden; where they lie does
        // not matter.
        if (!w->isVisibleTo(window.get())) continue;
        // A child's own position is relative to its parent, so it is mapped to the window first. A
        // label at (10, 10) in a frame at (100, 50) is compared as (110, 60).
        const QRect r(w->mapTo(window.get(), QPoint(0, 0)), w->size());
        EXPECT_TRUE(inside.contains(r)) << w->objectName().toStdString();
      }
      window->close();
    }
  }
  // Pins the size of the table: adding or removing a window means changing this number as well.
  EXPECT_EQ(reference::ExplainEntries().size(), 34u);
  EXPECT_EQ(reference::MakeExplainWindow(QStringLiteral("DlgNoSuchWindow")), nullptr);
}

// Each caller's entry opens its window modally and "閉じる" closes it.
TEST(ExplainWindows, EntriesOpenTheirWindowModally) {
  struct Case {
    // The entries differ in name, arguments and return type, so each is wrapped in a call without
    // arguments. The wrapper of DlgTekiyouHani also checks the returned 0.
    std::function<void()> open;
    const char* caption;
  };
  const Case cases[] = {
      {[] { DlgKaisetuAncBar::Show(); }, "主アンカーの検討について"},
      {[] { DlgKaisetuTanbuKouzou::Show(); }, "抑止工を併用した場合ののり枠の端部構造について"},
      {[] { DlgKaisetuStirrup::Show(); }, "スターラップについて"},
      {[] { DlgKaisetuWakuzai::ShowForm(1000, 1000); }, "のり枠の材料について"},
      {[] { DlgKaisetuKeijyou::ShowFrom(0, 0); }, "のり面形状について"},
      {[] { DlgKaisetuGTFrameKankaku::ShowForm(1); }, "のり枠の間隔について"},
      {[] { DlgNyTate::ShowForm(0); }, "すべり部分に含まれる縦枠本数の計算条件（Ny）について"},
      {[] { EXPECT_EQ(DlgTekiyouHani::ShowFrom(1), 0); }, "適用範囲について"},
  };
  for (const Case& c : cases) {
    ui::ModalRecorder recorder;
    bool closed = false;
    // Queued before the window opens, because the modal call comes back only once the window has
    // been answered. The result is read inside the answer, while the dialog still exists.
    recorder.Answer([&](QDialog& d) {
      d.findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
      closed = d.result() == QDialog::Rejected;
    });
    c.open();
    ASSERT_EQ(recorder.shown.size(), 1u) << c.caption;
    EXPECT_EQ(recorder.shown[0].title, c.caption);
    EXPECT_TRUE(closed) << c.caption;
  }
}

// Placed windows: near the lower right corner they end at the screen's
// edges, well inside at the asked twips, never off the screen.
TEST(ExplainWindows, PlacedWindowsStayOnTheScreen) {
  // The available area leaves out task bars and need not start at (0, 0), which is why the
  // expected positions below are offsets from its corner.
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const std::function<void(float, float)> placed[] = {
      [](float t, float l) { DlgKaisetuFukasaSeigen::ShowForm(t, l); },
      [](float t, float l) { DlgKaisetuHaridashi::ShowForm(t, l); },
      [](float t, float l) { DlgKaisetuWakuzai::ShowForm(t, l); },
      [](float t, float l) { DlgKaisetuStirrup::ShowForm(t, l); },
  };
  // The windows take their position in twips, so the pixel size of the screen is converted before
  // a distance is taken off.
  const float screenH = static_cast<float>(ui::PixelsToTwips(area.height()));
  const float screenW = static_cast<float>(ui::PixelsToTwips(area.width()));
  for (const auto& show : placed) {
    ui::ModalRecorder recorder;
    QRect corner, inside, huge, negative;
    // One answer for each of the four calls below, used up in the same order. Each notes the outer
    // frame while its window is open, title bar and borders included.
    recorder.Answer([&](QDialog& d) { corner = d.frameGeometry(); });
    recorder.Answer([&](QDialog& d) { inside = d.frameGeometry(); });
    recorder.Answer([&](QDialog& d) { huge = d.frameGeometry(); });
    recorder.Answer([&](QDialog& d) { negative = d.frameGeometry(); });
    // Leaves 200 twips to both edges, about 13 pixels where a pixel is 15 twips. That is too
    // little for a window, so it has to be moved back until its corner meets the corner of the
    // area.
    show(screenH - 200, screenW - 200);
    show(150, 300);
    // These values lie far outside the range of int, where a plain C++ cast from float is
    // undefined, so the position has to be limited before it becomes pixels.
    show(1e12f, 1e12f);
    show(-5000, -1e12f);
    ASSERT_EQ(recorder.shown.size(), 4u);
    EXPECT_EQ(corner.bottomRight(), area.bottomRight()) << recorder.shown[0].name;
    // The arguments are top first, then left, while QPoint takes x first: show(150, 300) is
    // expected 300 twips to the right and 150 down.
    EXPECT_EQ(inside.topLeft(), area.topLeft() + QPoint(ui::TwipsToPixels(300), ui::TwipsToPixels(150)));
    for (const QRect& r : {corner, inside, huge, negative}) EXPECT_TRUE(area.contains(r)) << recorder.shown[0].name;
    EXPECT_EQ(negative.topLeft(), area.topLeft());
  }
}

// The first argument picks the family of shapes: 0 and 2 give the slope lists, the other values
// tried the upper slope. The second shortens the slope list to two entries when it is 1 or 2, and
// values such as 5 or -7 give the full list.
TEST(DlgKaisetuKeijyou, ListsTheShapesOfTheMethodWithTheirPictures) {
  const QStringList slope = {"のり肩崩壊 [直線]", "のり肩崩壊 [くさび]", "のり中間崩壊 [円弧]", "のり中間崩壊 [くさび]"};
  const QStringList simple = {"のり肩崩壊 [直線]", "のり中間崩壊 [円弧]"};
  const QStringList upper = {"のり面＋上部斜面[直線]", "のり面＋上部斜面[くさび]"};
  struct Case {
    int16_t keijyou, frameType;
    QStringList items;
    // Runs parallel to items: pictures[i] belongs to entry i. The number follows the shape, not
    // the place in the list, so the arc is picture 3 both as second entry of the short list and as
    // third of the long one.
    std::vector<int> pictures;
  };
  const Case cases[] = {
      {0, 1, simple, {1, 3}}, {2, 2, simple, {1, 3}}, {0, 0, slope, {1, 2, 3, 4}}, {2, 5, slope, {1, 2, 3, 4}},
      {0, -7, slope, {1, 2, 3, 4}}, {1, 2, upper, {5, 5}}, {1, 0, upper, {5, 6}}, {3, 4, upper, {5, 6}},
      {-1, 3, upper, {5, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.keijyou) + " / " + std::to_string(c.frameType));
    const auto w = DlgKaisetuKeijyou::Make(c.keijyou, c.frameType);
    ui::ComboBox* combo = w->Combo(QStringLiteral("CmbNoriKeijyou"));
    // Asks isHidden, not isVisible: the window is never shown in this test, and isVisible would be
    // false for each child of it.
    EXPECT_FALSE(combo->isHidden());
    EXPECT_EQ(Items(*combo), c.items);
    EXPECT_EQ(combo->ListIndex(), 0);  // the first entry on opening
    EXPECT_EQ(w->Figure()->ImageIndex(), c.pictures[0]);
    // Counts down so that the first step really changes the choice, since the window opens at 0.
    // With four entries the order is 3, 2, 1, 0.
    for (int i = static_cast<int>(c.pictures.size()) - 1; i >= 0; --i) {
      combo->SetListIndex(i);
      EXPECT_EQ(w->Figure()->ImageIndex(), c.pictures[static_cast<size_t>(i)]) << i;
    }
  }
  // The upper slope of the soil-crete method has one shape: no list.
  const auto w = DlgKaisetuKeijyou::Make(1, 1);
  EXPECT_TRUE(w->Combo(QStringLiteral("CmbNoriKeijyou"))->isHidden());
  EXPECT_EQ(w->Row(QStringLiteral("LblKeijyou"), 0)->text(), QStringLiteral("のり面形状：  のり面＋上部斜面[直線]"));
  EXPECT_EQ(w->Figure()->ImageIndex(), 5);
  EXPECT_EQ(w->Row(QStringLiteral("LblRow"), 3)->text(), QStringLiteral("参考文献：モデルから計算式を構築"));
}

// The same index can mean different shapes, so the expected text depends on all three values.
// Index 1 is a cantilever under 0 / 0 but the circular model under 0 / 1, whose list is shorter.
TEST(DlgKaisetuKeijyou, ExplainsTheLoadModelOfTheChosenShape) {
  const QString cantilever = QStringLiteral("　縦枠の一部を図のような片持ち梁とし、縦枠とすべり線との交点を固定点として検討します。");
  const QString circular = QStringLiteral("　縦枠の一部を図のような単純梁とし、作用分力をスパン中央で最大、交点でゼロとなる三角形分布");
  const QString wedge = QStringLiteral("　くさび形状の岩塊がすべり底面に沿って移動するモデルです。節理の発達した岩盤斜面などで適用");
  const QString guide = QStringLiteral("参考文献：のり枠工の設計・施工指針(改訂版) (社)全国特定法面保護協会　平成25年10月 P39,40");
  const QString circularSource = QStringLiteral("参考文献：のり枠工の設計・施工指針(改訂版) (社)全国特定法面保護協会 平成25年10月 P40～42");
  const QString model = QStringLiteral("参考文献：モデルから計算式を構築");
  struct Case {
    int16_t keijyou, frameType;
    int index;
    QString first, source;
  };
  const Case cases[] = {
      {0, 0, 0, cantilever, guide},       {0, 0, 1, cantilever, model},       {0, 0, 2, circular, circularSource},
      {0, 0, 3, wedge, model},            {1, 0, 0, cantilever, model},       {1, 0, 1, cantilever, model},
      {0, 1, 0, cantilever, guide},       {0, 1, 1, circular, circularSource}, {2, 2, 1, circular, circularSource},
      {1, 2, 0, cantilever, guide},       {1, 2, 1, circular, circularSource},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.keijyou) + " / " + std::to_string(c.frameType) + " / " + std::to_string(c.index));
    const auto w = DlgKaisetuKeijyou::Make(c.keijyou, c.frameType);
    // Away and back, so the text follows the choice, not the opening.
    w->Combo(QStringLiteral("CmbNoriKeijyou"))->SetListIndex(c.index == 0 ? 1 : 0);
    w->Combo(QStringLiteral("CmbNoriKeijyou"))->SetListIndex(c.index);
    const QStringList rows = w->RowTexts(QStringLiteral("LblRow"));
    // Guards the accesses to rows[0] and rows[3] below: the first holds the start of the
    // explanation and the last its source.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0], c.first);
    EXPECT_EQ(rows[3], c.source);
  }
  // The circular model goes on to its second row; the cantilever empties it.
  const auto w = DlgKaisetuKeijyou::Make(0, 0);
  w->Combo(QStringLiteral("CmbNoriKeijyou"))->SetListIndex(2);
  // Row 0 of the circular model breaks off in the middle of a sentence, and this row completes it.
  // Were it not emptied for a shorter text, the cantilever would end with a stray half sentence.
  EXPECT_EQ(w->Row(QStringLiteral("LblRow"), 1)->text(), QStringLiteral("荷重に置換えて検討します。"));
  w->Combo(QStringLiteral("CmbNoriKeijyou"))->SetListIndex(0);
  // Qt compares a null and an empty QString as equal, so it does not matter which of the two the
  // label returns.
  EXPECT_EQ(w->Row(QStringLiteral("LblRow"), 1)->text(), QString());
  EXPECT_EQ(w->Row(QStringLiteral("LblRow"), 2)->text(), QString());
}

TEST(DlgKaisetuStirrup, TheSecondSourceShowsItsLinesAndEmptiesTheRest) {
  const auto w = DlgKaisetuStirrup::Make();
  ui::ComboBox* combo = w->Combo(QStringLiteral("CmbBunken"));
  EXPECT_EQ(Items(*combo), (QStringList{"(一社)全国特定法面保護協会", "(社)日本道路協会"}));
  EXPECT_EQ(combo->ListIndex(), 0);
  // Kept as a snapshot: after the switch to the second source and back, the rows have to equal it
  // again.
  const QStringList opened = w->RowTexts(QStringLiteral("LblBunken"));
  ASSERT_EQ(opened.size(), 7);
  EXPECT_EQ(opened[6], QStringLiteral("参考文献：のり枠工の設計・施工指針(改訂版第3版)　平成25年10月　P.60"));
  EXPECT_TRUE(opened[0].contains(QStringLiteral("グラウンドアンカー工")));

  combo->SetListIndex(1);
  const QStringList road = w->RowTexts(QStringLiteral("LblBunken"));
  EXPECT_EQ(road[0], QStringLiteral("　計算上せん断補強鉄筋を配置する必要がある場合、せん断補強鉄筋の間隔は、"));
  EXPECT_EQ(road[1], QStringLiteral("はりの有効高の1/2以下かつ300mm以下とする。"));
  EXPECT_TRUE(road.contains(QStringLiteral("参考文献：道路橋示方書・同解説 Ⅳ下部構造編　平成24年3月　P.198")));
  // Counts the rows with something other than white space in them. The three are the two rows of
  // the rule and the one with its source.
  EXPECT_EQ(road.filter(QRegularExpression(QStringLiteral("\\S"))).size(), 3);  // the rest emptied

  // The rows emptied for the second source have to be filled again, not just those that it had
  // overwritten.
  combo->SetListIndex(0);
  EXPECT_EQ(w->RowTexts(QStringLiteral("LblBunken")), opened);
}

TEST(DlgTekiyouHani, ShowsTheRangeOfTheSlip) {
  // Built directly from the entry name without going through Make, so these are the texts the
  // window has before a slip type is applied. They serve below as the expectation for types 2 and
  // -1.
  const QStringList design = ExplainWindow(QStringLiteral("DlgTekiyouHani"), QString()).RowTexts(QStringLiteral("LblHani"));
  ASSERT_EQ(design.size(), 3);
  struct Case {
    int16_t houkaiType;
    QString title, scale;
    int picture;
  };
  const Case cases[] = {
      {0, "《 のり肩部での表層すべり 》", "すべり深さ D ： 1.5 m 程度、すべり長さ L ： 4.0 m 程度まで", 1},
      {1, "《 のり中間部での表層すべり 》", "すべり深さ D ： 1.0 m 程度、すべり長さ L ： 4.0 m 程度まで", 2},
      {2, design[0], design[1], 1},
      {-1, design[0], design[1], 1},
  };
  // Types 0 and 1 set their own title and scale; the values outside keep the texts of the design
  // and show picture 1, the same as type 0.
  for (const Case& c : cases) {
    const auto w = DlgTekiyouHani::Make(c.houkaiType);
    const QStringList rows = w->RowTexts(QStringLiteral("LblHani"));
    EXPECT_EQ(rows[0], c.title) << c.houkaiType;
    EXPECT_EQ(rows[1], c.scale) << c.houkaiType;
    EXPECT_EQ(w->Figure()->ImageIndex(), c.picture) << c.houkaiType;
  }
  EXPECT_TRUE(DlgTekiyouHani::Make(1)->Row(QStringLiteral("LblHani"), 2)->text().contains(QStringLiteral("上下左右")));
}

TEST(DlgNyTate, TheSaferCountDependsOnTheSlip) {
  struct Case {
    int16_t keijyouType;
    const char* choice;
  };
  // Only 0 asks for the largest count. The other values tried, -1 included, fall to the smallest,
  // so an unknown type is treated like 1.
  const Case cases[] = {{0, "[最大本数とする]"}, {1, "[最小本数とする]"}, {2, "[最小本数とする]"}, {-1, "[最小本数とする]"}};
  for (const Case& c : cases) {
    const QString comment = DlgNyTate::Make(c.keijyouType)->Row(QStringLiteral("LblComment"), 0)->text();
    EXPECT_TRUE(comment.contains(QString::fromUtf8(c.choice))) << c.keijyouType << " " << comment.toStdString();
  }
}

TEST(DlgKaisetuGTFrameKankaku, MidSlopeSlipHidesTheExample) {
  // Of these only 1 hides the example; 2 and -3 are laid out like 0.
  const int16_t types[] = {0, 1, 2, -3};
  for (const int16_t type : types) {
    const auto w = DlgKaisetuGTFrameKankaku::Make(type);
    const bool hidden = type == 1;
    EXPECT_EQ(w->Frame(QStringLiteral("FraExample"))->isHidden(), hidden) << type;
    if (hidden) {
      EXPECT_EQ(w->fraText->height(), ui::TwipsToPixels(1350));
    }
    // QRect::bottom() is top + height - 1, so 1 is added to get the first pixel below. A frame at
    // y 10 and 90 high has bottom 99 and ends at 100.
    const int textBottom = w->fraText->geometry().bottom() + 1;
    EXPECT_EQ(w->cmdClose->y(), textBottom + ui::TwipsToPixels(100)) << type;
    // The button follows the text frame and the window follows the button, so when the example is
    // hidden and the text frame changes its height, both have to move along. The same two
    // distances hold for each type.
    EXPECT_EQ(w->height(), w->cmdClose->geometry().bottom() + 1 + ui::TwipsToPixels(600)) << type;
  }
  const auto window = DlgKaisetuGTFrameKankaku::Make(0);  // kept: the grid lives in it
  const ui::Spread* example = window->Grid(QStringLiteral("SprdExample"));
  ASSERT_NE(example, nullptr);
  const char* spacing[] = {"1.0", "1.0", "2.0", "2.0"};
  // Rows and columns of the grid count from 1 and the array from 0, hence r - 1.
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(example->GetText(1, r), QString::fromUtf8(spacing[r - 1]));
}

// The cell of a pipe and nominal diameter under a frame type.
QString Angle(const ui::Spread& grid, const QString& pipe, const QString& diameter, const QString& type) {
  // Data columns start at 1, so 0 can stand for a type that no header names. The lookup then ends
  // with "(none)", which fails the comparison with a readable text.
  int col = 0;
  for (int c = 1; c <= grid.MaxCols(); ++c)
    if (grid.GetText(c, ui::kSpreadHeader) == type) col = c;
  QString currentPipe;
  for (int r = 1; r <= grid.MaxRows(); ++r) {
    // A pipe name is read from the anchor of its merged header cell, so each row finds the name it
    // belongs to. If a name spans rows 1 to 4, row 3 leads back to row 1. The diameter stands in
    // the second header column.
    const ui::CellRange anchor = grid.SpanOf(ui::kSpreadHeader, r);
    currentPipe = grid.GetText(anchor.col, anchor.row);
    if (currentPipe == pipe && grid.GetText(ui::kSpreadHeader + 1, r) == diameter && col > 0) return grid.GetText(col, r);
  }
  return QStringLiteral("(none)");
}

TEST(DlgKaisetuRTHakonuki, HoldsTheAnglesOfEveryPipe) {
  const auto w = DlgKaisetuRTHakonuki::Make();
  const ui::Spread* grid = w->Grid(QStringLiteral("SprdHakonuki"));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->MaxCols(), 4);
  EXPECT_EQ(grid->MaxRows(), 8);
  EXPECT_EQ(grid->OperationMode(), ui::SpreadMode::ReadOnly);
  struct Case {
    const char *pipe, *diameter, *type, *angle;
  };
  // Given as pipe, diameter, type and angle. The same diameter occurs with both pipes, so a row is
  // found only by the pair.
  const Case cases[] = {
      {"ボイド管", "100", "Ⅱ型", "×"},          {"VU,VP管", "65", "Ⅱ型", "直角"},
      {"ボイド管", "50", "Ⅳ型", "直角～20度"},   {"ボイド管", "125", "Ⅳ型S", "直角"},
      {"VU,VP管", "100", "Ⅳ型", "直角～10度"}, {"VU,VP管", "75", "Ⅲ型", "直角～10度"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Angle(*grid, QString::fromUtf8(c.pipe), QString::fromUtf8(c.diameter), QString::fromUtf8(c.type)),
              QString::fromUtf8(c.angle))
        << c.pipe << " " << c.diameter << " " << c.type;
  // No cell of the table is left empty.
  for (int r = 1; r <= 8; ++r)
    for (int c = 1; c <= 4; ++c) EXPECT_FALSE(grid->GetText(c, r).isEmpty()) << r << ", " << c;
}

TEST(DlgSankouHibiwarehabaKeisuu, ShowsTheCoefficientsAndHandsNothingBack) {
  struct Case {
    int16_t isEdit;
    double keisuu;
  };
  const Case cases[] = {{-1, 0.005}, {0, kNoValue}, {1, 0.0035}};
  for (const Case& c : cases) {
    ui::ModalRecorder recorder;
    QString heading;
    recorder.Answer([&](QDialog& d) {
      // The controls have no meta-object of their own: reached through the window.
      heading = static_cast<ExplainWindow&>(d).Heading()->Caption();
      d.findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    });
    // Works on copies, so that the values of the case are still there to compare with after the
    // call. Neither may come back changed, whether a coefficient or kNoValue was handed in.
    int16_t isEdit = c.isEdit;
    double keisuu = c.keisuu;
    EXPECT_EQ(DlgSankouHibiwarehabaKeisuu::ShowForm(isEdit, keisuu), 0);
    EXPECT_EQ(isEdit, c.isEdit);
    EXPECT_EQ(keisuu, c.keisuu);
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].title, "許容ひび割れ係数について");
    EXPECT_EQ(heading, QStringLiteral("許容ひび割れ幅係数"));
  }
  const auto w = DlgSankouHibiwarehabaKeisuu::Make();
  const ui::Spread* grid = w->Grid(QStringLiteral("SprdKeisuu"));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->MaxCols(), 4);
  EXPECT_EQ(grid->MaxRows(), 1);
  EXPECT_EQ(grid->GetText(1, 1), QStringLiteral("異形鉄筋\n普通丸鋼"));
  EXPECT_EQ(grid->GetText(4, 1), QStringLiteral("0.0035c"));
  EXPECT_EQ(grid->GetText(4, ui::kSpreadHeader + 1), QStringLiteral("特に厳しい\n腐食性環境"));
  // Asked from column 3, in the middle of the merged header, the answer is still the whole range
  // from column 2 to 4.
  EXPECT_EQ(grid->SpanOf(3, ui::kSpreadHeader), (ui::CellRange(2, ui::kSpreadHeader, 4, ui::kSpreadHeader)));
}

}  // namespace
