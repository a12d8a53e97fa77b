// Every page and result screen in the main window at its default size,
// with the program's fonts: the page area needs no scroll bar, nothing is
// cut off by its parent, every grid's columns and rows are in view, the
// current step in the step column's view. Then the divider and the
// window's least size.
#include <QAbstractScrollArea>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QWheelEvent>
#include <set>

#include "cases/step_table.h"
#include "core/design_case.h"
#include "core/reference/settings_file.h"
#include "platform/ui/fonts.h"
#include "platform/ui/spread.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/twips.h"
#include "tests/pages/main_window_fixture.h"

namespace {

// Whether the widget is the viewport of a scroll area: what lies in it is
// reached by that area's scroll bars.
bool IsViewport(const QWidget* w) {
  auto* area = w ? qobject_cast<const QAbstractScrollArea*>(w->parentWidget()) : nullptr;
  return area && area->viewport() == w;
}

std::string Name(const QWidget* w) {
  return (w->objectName().isEmpty() ? std::string(w->metaObject()->className()) : w->objectName().toStdString());
}

// The controls of the page that cannot be seen: reaching past the parent
// that clips them, or a grid narrower than its columns or shorter than its
// rows.
std::vector<std::string> CutOff(QWidget& page) {
  std::vector<std::string> faults;
  for (QWidget* w : page.findChildren<QWidget*>()) {
    if (!w->isVisible() || w->isWindow()) continue;
    QWidget* parent = w->parentWidget();
    if (IsViewport(parent) || qobject_cast<QAbstractScrollArea*>(parent)) continue;
    // Inside a grid (its headers and editors) the grid itself is checked.
    bool inGrid = false;
    for (QWidget* p = parent; p && p != &page; p = p->parentWidget()) inGrid |= dynamic_cast<ui::Spread*>(p) != nullptr;
    if (inGrid) continue;
    const QRect r = w->geometry();
    if (!parent->rect().adjusted(-1, -1, 1, 1).contains(r) && r.width() > 0 && r.height() > 0)
      faults.push_back(Name(w) + " in " + Name(parent) + " (" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
                       std::to_string(r.width()) + "x" + std::to_string(r.height()) + " in " +
                       std::to_string(parent->width()) + "x" + std::to_string(parent->height()) + ")");
    if (auto* grid = dynamic_cast<ui::Spread*>(w); grid && grid->width() + 2 < grid->sizeHint().width())
      faults.push_back(Name(w) + " shows " + std::to_string(grid->width()) + " of " +
                       std::to_string(grid->sizeHint().width()) + " px of its columns");
    if (auto* grid = dynamic_cast<ui::Spread*>(w); grid && grid->height() + 2 < grid->sizeHint().height())
      faults.push_back(Name(w) + " shows " + std::to_string(grid->height()) + " of " +
                       std::to_string(grid->sizeHint().height()) + " px of its rows");
  }
  return faults;
}

class PageFit : public page_test::MainWindowFixture<> {
 protected:
  void SetUp() override {
    QApplication::setFont(ui::DesignFont(ui::kUIGothicFace, 10));
    MainWindowFixture::SetUp();
  }
  void TearDown() override {
    MainWindowFixture::TearDown();
    QApplication::setFont(QFont());
  }

  // A copy of the sample opened: the next open asks to save the walked one.
  void OpenSample(const char* sample) {
    const QString copy = dir_.filePath(sample);
    QFile::remove(copy);
    ASSERT_TRUE(QFile::copy(QString(TARVO_TEST_DATA_DIR "/samples/") + sample, copy));
    Open(copy.toStdString());
    ASSERT_EQ(CurFilePath, copy.toStdString());
  }
  QScrollArea* PageScroll() { return frame_->findChild<QScrollArea*>("PageScroll"); }
  QWidget* ShownPage() {
    for (QWidget* w : frame_->PageArea()->findChildren<QWidget*>())
      if (w->objectName().startsWith("frm") && w->isVisible()) return w;
    return nullptr;
  }

  // The page shown now, on each tab it has: its faults, prefixed with where
  // it was met.
  void CheckShown(const std::string& where) {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();  // layouts, then the scroll bars
    QWidget* page = ShownPage();
    if (!page) return;
    CheckFit(where, *page);
    for (ui::TabStrip* tabs : page->findChildren<ui::TabStrip*>()) {
      if (!tabs->isVisible()) continue;
      const int shown = tabs->SelectedIndex();
      for (int tab = 1; tab <= tabs->TabCount(); ++tab) {
        if (tab == shown || !tabs->TabVisible(tab)) continue;
        tabs->SetSelectedIndex(tab);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        CheckFit(where + " tab " + tabs->Caption(tab).toStdString(), *page);
      }
      tabs->SetSelectedIndex(shown);
    }
  }

  void CheckFit(const std::string& where, QWidget& page) {
    const std::string name = page.objectName().toStdString();
    checked_.insert(name);
    QScrollArea* scroll = PageScroll();
    const QWidget* host = scroll->widget();
    // The page lies in the host, which the page area's scroll bars reach
    // whole.
    EXPECT_TRUE(host->rect().contains(page.geometry())) << where << " " << name;
    EXPECT_GE(scroll->horizontalScrollBar()->maximum() + scroll->viewport()->width(), host->width()) << where << " " << name;
    EXPECT_GE(scroll->verticalScrollBar()->maximum() + scroll->viewport()->height(), host->height()) << where << " " << name;
    // At the default size the page fits: the page area does not scroll.
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << where << " " << name << " is wider than the page area";
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0) << where << " " << name << " is taller than the page area";
    for (const std::string& fault : CutOff(page)) ADD_FAILURE() << where << " " << name << ": " << fault << " is cut off";
    // The current step in the column's view.
    const QWidget* step = frame_->ShapeL_Sen[static_cast<std::size_t>(CurStepNo)];
    const QRect inView(step->mapTo(frame_->FlowPic, QPoint(0, 0)), step->size());
    EXPECT_TRUE(frame_->FlowPic->rect().contains(inView)) << where << " step " << CurStepNo;
  }

  // Every step of the case, as a user clicks them, until one refuses.
  void Walk(const std::string& sample, int16_t method, int16_t design, int16_t caseNo) {
    Choose(method, caseNo, design);
    const std::string where = sample + " case " + std::to_string(caseNo) + " design " + std::to_string(design);
    CheckShown(where + " step 0");
    const int16_t last = CurNori().SetTree(CurSyousaType);
    for (int16_t step = 1; step <= last; ++step) {
      ClickStep(step);
      if (CurStepNo != step) break;
      CheckShown(where + " step " + std::to_string(step));
    }
    messages_.Clear();
  }

  std::set<std::string> checked_;
};

const char* const kSamples[] = {"method0-sprayed-frame.tv5", "method1-soil-crete.tv5", "method2-easy-shelf.tv5",
                                "method3-gt-frame.tv5",      "method4-trapezoid-frame.tv5", "method5-rt-frame.tv5"};

TEST_F(PageFit, EveryPageOfEverySampleFitsTheDefaultWindow) {
  EXPECT_EQ(frame_->size(), QSize(ui::TwipsToPixels(MainWidth), ui::TwipsToPixels(MainHeight)));
  for (const char* sample : kSamples) {
    OpenSample(sample);
    const int16_t method = KouhouType;
    for (int16_t design : {int16_t{0}, int16_t{1}})
      for (int16_t c = 0; c < kCaseCount; ++c)
        if (DesignOffered(method, design, c)) Walk(sample, method, design, c);
  }
  // Every registered page was met.
  static const char* const kForms[] = {"frmAncBar", "frmAnchor", "frmAnteiKeisan", "frmGTFrameHaiti",
      "frmGTFrameKeisuu", "frmGTFrameKekka", "frmGTFrameWaku", "frmGanma", "frmGenba", "frmHaiti", "frmHaiti2",
      "frmHaiti3", "frmJouken", "frmKajyu", "frmKekka", "frmKekkaEasyShelf", "frmKekkaRTFrame", "frmKekkaSeinou",
      "frmKekkaSoilCrete", "frmKentouJouken", "frmKentouKekka", "frmKyodo", "frmNoriwaku", "frmNoriwakuDaikei",
      "frmNoriwakuKani", "frmNoriwakuRTFrame", "frmPlate", "frmRockbolt", "frmSeinouKeisuu", "frmShiatu", "frmSyousa",
      "frmSyousaHeiyou", "frmTikeiEnko", "frmTikeiFree", "frmTikeiGTFrameEnko", "frmTikeiGTFrameKusabi",
      "frmTikeiHeiyouJyobuSyamen", "frmTikeiJyobuSyamen", "frmTikeiJyobuSyamenT", "frmTikeiKusabi", "frmTikeiKusabi1",
      "frmTikeiKusabi2", "frmTikeiKusabiT1", "frmTikeiKusabiT2", "frmTikeiLine", "frmTikeiNorikata",
      "frmTikeiNorikataT", "frmTikeiRyokuka"};
  for (const char* form : kForms) EXPECT_TRUE(checked_.count(form)) << form;
}

// The divider dragged to each end and back, and the window at its least
// size: the step column keeps its width limits and its grip, every page's
// left edge stays in view.
TEST_F(PageFit, DividerAndLeastSizeKeepStepAndPageInView) {
  OpenSample("method0-sprayed-frame.tv5");
  auto* splitter = frame_->findChild<QSplitter*>("MainSplitter");
  ASSERT_NE(splitter, nullptr);
  const int16_t last = CurNori().SetTree(CurSyousaType);
  for (int16_t step = 0; step <= last; ++step) {
    if (step > 0) ClickStep(step);
    ASSERT_EQ(CurStepNo, step);
    for (int dx : {-2000, 0, 2000, -2000, 150}) {
      // Dragged by the grip as the mouse does.
      QWidget* grip = splitter->handle(1);
      const QPoint from = grip->rect().center();
      const QPoint to = from + QPoint(dx, 0);
      QMouseEvent press(QEvent::MouseButtonPress, from, grip->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(grip, &press);
      QMouseEvent move(QEvent::MouseMove, to, grip->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(grip, &move);
      QMouseEvent release(QEvent::MouseButtonRelease, to, grip->mapToGlobal(to), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(grip, &release);
      QApplication::processEvents();
      const int pane = dx;
      if (dx == -2000) {
        // The least pane: 2000 twips, or what the step captions and the
        // selection button need when that is more.
        EXPECT_NEAR(frame_->PainPic->width(), std::max(ui::TwipsToPixels(2000), frame_->PainPic->minimumWidth()), 1);
      }
      if (dx == 2000) {
        EXPECT_NEAR(frame_->PainPic->width(), ui::TwipsToPixels(6000), 1);
      }
      EXPECT_GE(frame_->PainPic->width(), ui::TwipsToPixels(2000) - 1) << pane;
      EXPECT_LE(frame_->PainPic->width(), ui::TwipsToPixels(6000) + 1) << pane;
      // The grip stands between the pane and the page, inside the window.
      EXPECT_TRUE(grip->isVisible());
      EXPECT_GT(grip->width(), 0);
      EXPECT_EQ(grip->geometry().left(), frame_->PainPic->geometry().right() + 1);
      EXPECT_EQ(frame_->PageArea()->geometry().left(), grip->geometry().right() + 1);
      QWidget* page = ShownPage();
      ASSERT_NE(page, nullptr) << step;
      const QPoint left = page->mapTo(frame_->PageArea(), QPoint(0, 0));
      EXPECT_EQ(left.x(), 0) << page->objectName().toStdString() << " pane " << pane;
      EXPECT_EQ(left.y(), 0) << page->objectName().toStdString() << " pane " << pane;
      // The pane's labels stack without overlapping.
      EXPECT_LE(frame_->ShapeL_SenNori->geometry().bottom(), frame_->lblSyousaType->geometry().top());
      EXPECT_LE(frame_->lblSyousaType->geometry().bottom(), frame_->lblKouhouType->geometry().top());
      EXPECT_LE(frame_->lblKouhouType->geometry().bottom(), frame_->BtnNoriSelect->geometry().top());
    }
  }

  // The least size holds, and in it the current step and the page's first
  // column show.
  frame_->resize(100, 100);
  QApplication::processEvents();
  EXPECT_EQ(frame_->size(), frame_->minimumSize());
  EXPECT_GE(frame_->width(), ui::TwipsToPixels(2000 + 4800));
  const QWidget* step = frame_->ShapeL_Sen[static_cast<std::size_t>(CurStepNo)];
  EXPECT_TRUE(frame_->FlowPic->rect().contains(QRect(step->mapTo(frame_->FlowPic, QPoint(0, 0)), step->size())));
  EXPECT_GE(frame_->PageArea()->width(), ui::TwipsToPixels(4800));
  // Below the page's size the page area scrolls both ways.
  EXPECT_GT(PageScroll()->horizontalScrollBar()->maximum(), 0);
  EXPECT_GT(PageScroll()->verticalScrollBar()->maximum(), 0);

  // The wheel over a step button scrolls the column.
  QWidget* first = frame_->ShapeL_Sen[0];
  frame_->VScroll1->setValue(0);
  QWheelEvent wheel(QPointF(5, 5), first->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(first, &wheel);
  EXPECT_GT(frame_->VScroll1->value(), 0);
}

}  // namespace
