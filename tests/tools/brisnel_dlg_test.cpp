/*
 * Checks the update notice on two levels: the pure layout and line-splitting functions with fixed
 * numbers, and the real dialog with the metrics of its own fonts. The dialog tests first call
 * SetVersionInfo and then either InitDialog, where geometry or painting is examined without
 * showing it, or show(), where events are sent to it. Mouse and key events are built by hand and
 * delivered synchronously, so results can be read right after. Painting is judged by counting
 * coloured pixels in a grabbed image, not by comparing pictures.
 */
#include "tools/update_checker/brisnel_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include "tools/update_checker/notice_layout.h"

namespace {

using brisnel::VersionInfo;

// The installed side of the comparison: 5.4 is the version the tests pair with a server version of
// 5.5 for a newer release, or with 5.4 for an up-to-date one.
VersionInfo Local() {
  VersionInfo v;
  v.softname = "Tarvo Version5";
  v.ver = "5.4";
  return v;
}

// Only the version is required. An empty msg gives a notice without message lines, and an empty
// type one that is not mandatory; the tests pass "necessary" for a mandatory update.
VersionInfo Server(const std::string& ver, const std::string& msg = "", const std::string& type = "") {
  VersionInfo v;
  v.ver = ver;
  v.msg = msg;
  v.update_type = type;
  v.url = "https://example.com/dl";
  return v;
}

// The width is the widest text plus 190, at least 520, and the height is the sum of all text
// heights plus 175, at least 270. The buttons and the box are then placed from the right and
// bottom edges.
TEST(NoticeLayout, SizesAndPlacesByTheRules) {
  struct Case {
    const char* name;
    brisnel::NoticeMeasures measures;
    int bw;
    brisnel::NoticeLayout expected;  // width, height, download x, close x, buttons y, box x, box y
  };
  // In the second case the width is 600 + 190 = 790 and the height 18 + 3 * 30 + 175 = 283. With a
  // button width of 75, download sits at 790 - 150 - 20 = 620 and close at 790 - 75 - 15 = 700,
  // which leaves 5 pixels between them. The third case adds up to only 18 + 54 + 175 = 247, so the
  // least height of 270 applies.
  const Case cases[] = {
      {"short texts: the least size", {{200, 18}, {}}, 75, {520, 270, 350, 430, 225, 10, 242}},
      {"a message line of 600", {{300, 18}, {{600, 30}, {100, 30}, {50, 30}}}, 75, {790, 283, 620, 700, 238, 10, 255}},
      {"three low lines stay at 270", {{300, 18}, {{600, 18}, {100, 18}, {50, 18}}}, 75, {790, 270, 620, 700, 225, 10, 242}},
      {"a wide headline", {{400, 20}, {}}, 80, {590, 270, 410, 495, 225, 10, 242}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const brisnel::NoticeLayout l = brisnel::LayoutNotice(c.measures, c.bw);
    EXPECT_EQ(l.width, c.expected.width);
    EXPECT_EQ(l.height, c.expected.height);
    EXPECT_EQ(l.downloadX, c.expected.downloadX);
    EXPECT_EQ(l.closeX, c.expected.closeX);
    EXPECT_EQ(l.buttonsY, c.expected.buttonsY);
    EXPECT_EQ(l.checkX, c.expected.checkX);
    EXPECT_EQ(l.checkY, c.expected.checkY);
  }
}

TEST(NoticeLayout, MessageLines) {
  struct Case {
    std::string msg;
    std::vector<std::string> lines;
  };
  // A newline ends a line and does not open another, so "A\n\n" gives A and one blank line, not
  // two. Carriage returns are dropped, which is why a lone "\r" gives no line at all, just like an
  // empty message.
  const Case cases[] = {
      {"", {}},          {"A", {"A"}},          {"A\nB", {"A", "B"}}, {"A\r\nB\r\n", {"A", "B"}},
      {"A\n\nB", {"A", "", "B"}}, {"\n", {""}}, {"A\n\n", {"A", ""}}, {"\r", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(brisnel::SplitMessageLines(c.msg), c.lines) << c.msg;
}

// The dialog is laid out by InitDialog and never shown. With one short headline both least sizes
// apply, so the expected positions can be written as offsets from 520 and 270.
TEST(NoticeDialog, GeometryOfTheShortNotice) {
  CBrisnelDlg dlg;
  dlg.SetVersionInfo(Local(), Server("5.5"), false, false, true);
  dlg.InitDialog();
  EXPECT_EQ(dlg.size(), QSize(520, 270));
  // Both buttons are placed by the width of the download button, although the close button has a
  // slightly different size in dialog units.
  const int bw = dlg.DownloadButton->width();
  EXPECT_EQ(dlg.DownloadButton->size(), dlg.DialogUnitsToPixels(50, 22));
  EXPECT_EQ(dlg.CloseButton->size(), dlg.DialogUnitsToPixels(51, 21));
  EXPECT_GE(bw, QFontMetrics(dlg.CloseButton->font()).horizontalAdvance("キャンセル"));
  EXPECT_EQ(dlg.DownloadButton->geometry().x() + bw, 520 - bw - 20);
  EXPECT_EQ(dlg.CloseButton->x(), 520 - bw - 15);
  EXPECT_EQ(dlg.DownloadButton->y(), 270 - 45);
  EXPECT_EQ(dlg.CloseButton->y(), 270 - 45);
  EXPECT_EQ(dlg.IgnoreCheck->pos(), QPoint(10, 270 - 28));
  // The label starts 8 pixels right of the box, a pixel above its top.
  EXPECT_EQ(dlg.LabelRect().topLeft(), QPoint(10 + dlg.IgnoreCheck->width() + 8, 270 - 28 - 1));
  EXPECT_EQ(dlg.LabelRect().height(), QFontMetrics(dlg.LabelFont()).height());
  EXPECT_EQ(dlg.windowTitle(), "MELKOソフトウェアのアップデート");
  EXPECT_TRUE(dlg.windowFlags() & Qt::FramelessWindowHint);
}

// Expected sizes come from the dialog's own font metrics, so the test does not depend on which
// font the machine provides.
TEST(NoticeDialog, GeometryGrowsWithTheMessage) {
  const std::string wide = "今回のアップデートでは、アンカー工の設計計算と報告書の出力に関する不具合を修正しました。";
  CBrisnelDlg dlg;
  dlg.SetVersionInfo(Local(), Server("5.5", "修正点:\n" + wide + "\n\n詳しくはサポートページをご覧ください。"), false,
                     false, true);
  dlg.InitDialog();
  const QFontMetrics metrics(dlg.TextFont());
  const int widest = metrics.horizontalAdvance(QString::fromStdString(wide));
  ASSERT_GT(widest + 190, 520);
  EXPECT_EQ(dlg.width(), widest + 190);
  // The blank line in the message counts with full height, so the rows are the headline, the
  // heading, the long line, the blank one and the closing one.
  EXPECT_EQ(dlg.height(), std::max(5 * metrics.height() + 175, 270));  // four lines and the headline
  const int bw = dlg.DownloadButton->width();
  EXPECT_EQ(dlg.CloseButton->x(), dlg.width() - bw - 15);
  EXPECT_EQ(dlg.IgnoreCheck->y(), dlg.height() - 28);
}

TEST(NoticeDialog, FormsOfTheNotice) {
  struct Case {
    const char* name;
    bool newer;
    std::string type;
    bool ignored;
    bool download;
    QString close;
    bool box;
    bool ticked;
  };
  // The box is offered only for a newer version that is not mandatory, and an earlier choice to
  // ignore shows up as its tick. Without a newer version the download button goes too, and the
  // close button changes its text.
  const Case cases[] = {
      {"newer", true, "", false, true, "キャンセル", true, false},
      {"newer, ignored before", true, "", true, true, "キャンセル", true, true},
      {"mandatory", true, "necessary", false, true, "キャンセル", false, false},
      {"up to date", false, "", false, false, "閉じる", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CBrisnelDlg dlg;
    dlg.SetVersionInfo(Local(), Server(c.newer ? "5.5" : "5.4", "", c.type), c.ignored, true, c.newer);
    dlg.InitDialog();
    // isVisibleTo asks whether the button would appear if the dialog did. isVisible would be false
    // for all of them here, since the dialog is not shown.
    EXPECT_EQ(dlg.DownloadButton->isVisibleTo(&dlg), c.download);
    EXPECT_EQ(dlg.CloseButton->text(), c.close);
    EXPECT_EQ(dlg.IgnoreCheck->isVisibleTo(&dlg), c.box);
    EXPECT_EQ(dlg.IgnoreTicked(), c.ticked);
    EXPECT_EQ(dlg.LabelRect().isEmpty(), !c.box);
  }
}

// Sends press and release straight to the given widget, without looking for a child under the
// point. The button state lists the left button during the press and none at the release, as a
// real click does.
void Click(QWidget& widget, QPoint local) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(local), QPointF(widget.mapToGlobal(local)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(local), QPointF(widget.mapToGlobal(local)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &release);
}

TEST(NoticeDialog, ClickOnTheLabelFlipsTheBox) {
  CBrisnelDlg dlg;
  dlg.SetVersionInfo(Local(), Server("5.5"), false, false, true);
  // The test relies on show() to lay the dialog out, so LabelRect must be read after it.
  dlg.show();
  const QPoint onLabel = dlg.LabelRect().center();
  Click(dlg, onLabel);
  EXPECT_TRUE(dlg.IgnoreTicked());
  Click(dlg, onLabel);
  EXPECT_FALSE(dlg.IgnoreTicked());
  // bottomRight() is the last pixel inside the rectangle, so this point lies three pixels outside
  // in both directions and the box must keep its state.
  Click(dlg, dlg.LabelRect().bottomRight() + QPoint(3, 3));  // just beside it
  EXPECT_FALSE(dlg.IgnoreTicked());
}

TEST(NoticeDialog, DraggedByTheTopBand) {
  CBrisnelDlg dlg;
  dlg.SetVersionInfo(Local(), Server("5.5"), false, false, true);
  dlg.show();
  dlg.move(100, 100);
  const QPoint start = dlg.pos();
  struct Case {
    QPoint press;
    bool moves;
  };
  // The band covers the top 32 rows: a press at y = 31 still drags, one at y = 32 does not. The
  // two x values show that the band also reaches close to the left edge.
  const Case cases[] = {{{200, 10}, true}, {{10, 31}, true}, {{200, 32}, false}, {{300, 120}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.press.y());
    // An earlier case may have dragged the dialog away, so each one starts from the same place.
    // The global point is taken after this move, since it depends on the position.
    dlg.move(start);
    const QPoint global = dlg.mapToGlobal(c.press);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(c.press), QPointF(global), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&dlg, &press);
    // A move event has no button of its own; the held left button appears only in the button
    // state. Both positions shift by (30, 20), and the dialog has to follow by the same amount.
    QMouseEvent move(QEvent::MouseMove, QPointF(c.press + QPoint(30, 20)), QPointF(global + QPoint(30, 20)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dlg, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(c.press + QPoint(30, 20)),
                        QPointF(global + QPoint(30, 20)), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&dlg, &release);
    EXPECT_EQ(dlg.pos(), c.moves ? start + QPoint(30, 20) : start);
  }
}

TEST(NoticeDialog, ButtonsAndKeysEndIt) {
  struct Case {
    const char* name;
    void (*act)(CBrisnelDlg&);
    int result;
  };
  const Case cases[] = {
      {"download", [](CBrisnelDlg& d) { d.DownloadButton->click(); }, QDialog::Accepted},
      {"close button", [](CBrisnelDlg& d) { d.CloseButton->click(); }, QDialog::Rejected},
      {"Escape",
       [](CBrisnelDlg& d) {
         QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QApplication::sendEvent(&d, &key);
       },
       QDialog::Rejected},
      {"closing the window", [](CBrisnelDlg& d) { d.close(); }, QDialog::Rejected},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CBrisnelDlg dlg;
    dlg.SetVersionInfo(Local(), Server("5.5"), false, false, true);
    // A fresh QDialog already has the result 0, which equals Rejected, so without this value the
    // Rejected cases could pass although nothing had set a result.
    dlg.setResult(-1);
    dlg.show();
    c.act(dlg);
    EXPECT_EQ(dlg.result(), c.result);
    EXPECT_FALSE(dlg.isVisible());
  }
}

// QRect's bottom() and right() are the last row and column inside, hence the <= in both loops.
// Widget coordinates match image pixels only at a device pixel ratio of 1.
int CountPixels(const QImage& image, const QRect& area, bool (*match)(QColor)) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += match(image.pixelColor(x, y)) ? 1 : 0;
  return count;
}

// The limits leave room for smoothed glyph edges. Blue keeps the two colours apart: below 90 for
// yellow, above 230 for white, so no pixel counts as both.
bool Yellow(QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() < 90; }
bool White(QColor c) { return c.red() > 230 && c.green() > 230 && c.blue() > 230; }

TEST(NoticeDialog, PaintsTheTextsWhereTheyBelong) {
  struct Case {
    const char* name;
    bool newer;
    std::string type;
    bool marker;
    bool label;
  };
  const Case cases[] = {
      {"optional", true, "", false, true},
      {"mandatory", true, "necessary", true, false},
      {"up to date", false, "", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CBrisnelDlg dlg;
    dlg.SetVersionInfo(Local(), Server(c.newer ? "5.5" : "5.4", "A\nB", c.type), false, false, c.newer);
    dlg.InitDialog();
    const QImage image = dlg.grab().toImage();
    const QFontMetrics metrics(dlg.TextFont());
    // The headline row from x = 160, y = 70.
    EXPECT_GT(CountPixels(image, QRect(160, 70, 200, metrics.height()), White), 20);
    // The marker is sought across the headline row and the one below it, up to the right edge of
    // the dialog.
    EXPECT_EQ(CountPixels(image, QRect(160, 70, dlg.width() - 160, 2 * metrics.height()), Yellow) > 20, c.marker);
    // The message lines stand below the version line only in the newer form.
    EXPECT_EQ(CountPixels(image, QRect(160, 70 + 2 * metrics.height() + 21, 40, metrics.height()), White) > 5,
              c.newer);
    // The area is worked out from the box because LabelRect is empty when no label is offered, and
    // those are the cases that must prove nothing is painted there. It starts 29 pixels above the
    // bottom, one above the top of the box.
    const QRect labelArea(dlg.IgnoreCheck->x() + dlg.IgnoreCheck->width() + 8, dlg.height() - 29, 200,
                          QFontMetrics(dlg.LabelFont()).height());
    EXPECT_EQ(CountPixels(image, labelArea, White) > 20, c.label);
  }
}

}  // namespace
