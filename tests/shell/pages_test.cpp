#include "shell/pages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QVBoxLayout>
#include <tuple>

#include "cases/case_factory.h"
#include "core/design_case.h"
#include "core/noribase_list.h"
#include "core/shared_state.h"
#include "core/working_set.h"
#include "platform/ui/forms.h"
#include "shell/document_file.h"
#include "shell/main_frame.h"
#include "shell/shell_helpers.h"
#include "tests/support/placeholder_page.h"

namespace {

// A real page as a page library writes one: it counts its unloads.
class TestGenba : public QWidget, public shell::IfrmGenba {
 public:
  TestGenba() {
    imTikumei = new QLineEdit(this);
    // FocusPage finds the control by object name, so this must equal the string the focus check
    // passes.
    imTikumei->setObjectName("imTikumei");
    new QVBoxLayout(this);
    layout()->addWidget(imTikumei);
    ++created;
  }
  void SetData(CDataGenba& d) override { filled = &d; }
  void GetData(CDataGenba& d) override { read = &d; }
  int16_t CheckData() override { return checkResult; }

  QLineEdit* imTikumei;
  CDataGenba* filled = nullptr;
  CDataGenba* read = nullptr;
  int16_t checkResult = -1;
  static inline int created = 0;
  static inline int unloaded = 0;

 protected:
  // Unloading is observed through the close event. Hiding a page sends none, so a hide followed by
  // an unload counts once.
  void closeEvent(QCloseEvent* event) override {
    ++unloaded;
    QWidget::closeEvent(event);
  }
};

// Deferred deletes wait for control to return to the event loop, which a test body never does.
// Sending them explicitly, for all receivers (null), destroys the widgets at a known point.
void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class Pages : public testing::Test {
 protected:
  void SetUp() override {
    testpages::UsePlaceholderPages();
    host_.setLayout(new QVBoxLayout);
    shell::SetPageHost(&host_);
    host_.show();
  }
  // The order matters: pages are unloaded and destroyed while the host still exists, and the host
  // pointer is cleared before host_ itself goes away, so the registry keeps no dangling pointer.
  void TearDown() override {
    MainModule2::UnloadSubForms();
    FlushDeletes();
    shell::SetPageHost(nullptr);
  }
  QWidget host_;
};

// Every form of the contract is served before its page exists, through
// its own interface, with its name as title and a check that passes.
template <class... Interfaces>
void ExpectPlaceholders() {
  (
      [] {
        // Each interface runs in its own lambda, so a failed ASSERT leaves only that lambda and
        // the remaining forms are still checked. The trace names the form that failed.
        SCOPED_TRACE(Interfaces::kFormName);
        auto* page = shell::PageOf<Interfaces>();
        ASSERT_NE(page, nullptr);
        // LoadedPage only looks up; the PageOf call above has already made the page. The widget is
        // fetched separately because the interface pointer is not a QWidget pointer.
        QWidget* widget = shell::LoadedPage(Interfaces::kFormName);
        EXPECT_EQ(widget->windowTitle(), Interfaces::kFormName);
        EXPECT_EQ(widget->findChild<QLabel*>("lblTitle")->text(), Interfaces::kFormName);
      }(),
      ...);
}

TEST_F(Pages, EveryFormHasAPlaceholderUntilItsPageIsRegistered) {
  using namespace shell;
  ExpectPlaceholders<IfrmGenba, IfrmTikeiNorikata, IfrmTikeiNorikataT, IfrmTikeiEnko, IfrmTikeiKusabi,
                     IfrmTikeiJyobuSyamen, IfrmTikeiJyobuSyamenT, IfrmTikeiRyokuka, IfrmTikeiLine, IfrmTikeiKusabiT1,
                     IfrmTikeiKusabi1, IfrmTikeiKusabiT2, IfrmTikeiKusabi2, IfrmTikeiFree, IfrmTikeiHeiyouJyobuSyamen,
                     IfrmTikeiGTFrameEnko, IfrmTikeiGTFrameKusabi, IfrmNoriwaku, IfrmNoriwakuDaikei, IfrmNoriwakuKani,
                     IfrmNoriwakuRTFrame, IfrmJouken, IfrmHaiti, IfrmHaiti2, IfrmHaiti3, IfrmGTFrameWaku,
                     IfrmGTFrameKeisuu, IfrmGTFrameHaiti, IfrmGanma, IfrmKajyu, IfrmSyousa, IfrmSyousaHeiyou, IfrmKyodo,
                     IfrmSeinouKeisuu, IfrmAncBar, IfrmAnteiKeisan, IfrmRockbolt, IfrmAnchor, IfrmShiatu, IfrmPlate,
                     IfrmKentouJouken, IfrmKekka, IfrmKekkaSeinou, IfrmKekkaSoilCrete, IfrmKekkaEasyShelf,
                     IfrmKekkaRTFrame, IfrmGTFrameKekka, IfrmKentouKekka>();
  EXPECT_EQ(shell::PageOf<shell::IfrmKyodo>()->CheckData(), -1);
}

// The program sets no stand-ins: a form nobody registered loads as nothing,
// and a stand-in made before keeps serving its form.
TEST_F(Pages, WithoutStandInsAFormNobodyRegisteredLoadsAsNothing) {
  QWidget* ganma = shell::LoadPage("frmGanma");
  ASSERT_NE(ganma, nullptr);
  shell::SetStandInPages(nullptr);
  EXPECT_EQ(shell::LoadPage("frmKyodo"), nullptr);
  EXPECT_EQ(shell::PageOf<shell::IfrmKyodo>(), nullptr);
  EXPECT_EQ(shell::LoadPage("frmGanma"), ganma);
  // The failed loads are not remembered: once the factory is back, the same form loads.
  testpages::UsePlaceholderPages();
  EXPECT_NE(shell::PageOf<shell::IfrmKyodo>(), nullptr);
}

TEST_F(Pages, PlaceholderReportsItsCallsWithObjectsAndFlags) {
  shell::PageRecorder recorder;
  // Answers 0 for frmGanma and -1 for the rest, so the two CheckData results below show that the
  // form name reaches the callback.
  recorder.checkAnswer = [](const std::string& form) { return int16_t(form == "frmGanma" ? 0 : -1); };
  CDataJyuuryo jyuuryo;
  CDataSeinouKeisuu seinou;
  CDataStarrap starrap;
  CDataNoriwaku noriwaku;
  // A null pointer argument is recorded as a null entry, so the objects keep their argument
  // positions. The integer in the next call goes to the flags instead.
  shell::PageOf<shell::IfrmGanma>()->SetData(jyuuryo, nullptr, noriwaku);
  shell::PageOf<shell::IfrmSeinouKeisuu>()->SetData(0, seinou, starrap);
  EXPECT_EQ(shell::PageOf<shell::IfrmGanma>()->CheckData(), 0);
  EXPECT_EQ(shell::PageOf<shell::IfrmSeinouKeisuu>()->CheckData(), -1);

  std::vector<std::tuple<std::string, std::string, std::vector<const void*>, std::vector<int>>> seen;
  for (const auto& c : recorder.calls) seen.emplace_back(c.form, c.op, c.objects, c.flags);
  using Row = std::tuple<std::string, std::string, std::vector<const void*>, std::vector<int>>;
  // Load appears once per form, before its first SetData; the later CheckData calls find the page
  // loaded and add no second Load.
  const std::vector<Row> expected = {
      {"frmGanma", "Load", {}, {}},
      {"frmGanma", "SetData", {&jyuuryo, nullptr, &noriwaku}, {}},
      {"frmSeinouKeisuu", "Load", {}, {}},
      {"frmSeinouKeisuu", "SetData", {&seinou, &starrap}, {0}},
      {"frmGanma", "CheckData", {}, {}},
      {"frmSeinouKeisuu", "CheckData", {}, {}},
  };
  EXPECT_EQ(seen, expected);
}

TEST_F(Pages, RegisteredPageLoadsOnFirstTouchShowsInTheHostAndUnloadsFresh) {
  shell::RegisterPage<TestGenba>();
  EXPECT_TRUE(shell::IsPageRegistered("frmGenba"));
  // The counters are static and would carry over from an earlier run in the same process. Zero
  // creations after registering also matters: registration alone builds nothing.
  TestGenba::created = TestGenba::unloaded = 0;
  EXPECT_EQ(shell::LoadedPage("frmGenba"), nullptr);

  auto* genba = dynamic_cast<TestGenba*>(shell::PageOf<shell::IfrmGenba>());
  ASSERT_NE(genba, nullptr);
  EXPECT_EQ(shell::PageOf<shell::IfrmGenba>(), genba);  // touched again: the same page
  EXPECT_EQ(TestGenba::created, 1);
  EXPECT_FALSE(genba->isVisible());  // loaded, not shown

  shell::ShowPage("frmGenba");
  EXPECT_TRUE(genba->isVisible());
  EXPECT_TRUE(host_.isAncestorOf(genba));
  EXPECT_FALSE(genba->isWindow());
  shell::FocusPage("frmGenba", "imTikumei");
  QApplication::processEvents();
  // focusWidget() reports the child that last took the focus within the page, so the check does
  // not depend on the window being active.
  EXPECT_EQ(genba->focusWidget(), genba->imTikumei);

  shell::HidePage("frmGenba");
  EXPECT_FALSE(genba->isVisible());
  EXPECT_EQ(shell::LoadedPage("frmGenba"), genba);  // hidden pages keep their state

  // The guarded pointer turns null on destruction, whereas genba dangles after the flush and must
  // not be used from there on.
  QPointer<QWidget> old(genba);
  shell::UnloadPage("frmGenba");
  EXPECT_EQ(TestGenba::unloaded, 1);
  // The registry forgets the page at once, before the widget itself is destroyed.
  EXPECT_EQ(shell::LoadedPage("frmGenba"), nullptr);
  FlushDeletes();
  EXPECT_TRUE(old.isNull());
  shell::UnloadPage("frmGenba");  // unloading twice does nothing
  EXPECT_EQ(TestGenba::unloaded, 1);

  EXPECT_NE(shell::PageOf<shell::IfrmGenba>(), nullptr);
  EXPECT_EQ(TestGenba::created, 2);
  shell::RegisterPage("frmGenba", nullptr);  // back to the placeholder for the other tests
}

TEST_F(Pages, FocusReachesAnElementOfAControlArray) {
  shell::RegisterPage("frmKentouJouken", [] {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    for (int i = 0; i < 2; ++i) {
      auto* option = new QRadioButton(QString("kind %1").arg(i));
      // Elements are named base plus index: "senHoukai" with index 1 finds senHoukai1, while index
      // 7 would need senHoukai7, which does not exist.
      option->setObjectName(QString("senHoukai%1").arg(i));
      layout->addWidget(option);
    }
    return page;
  });
  shell::ShowPage("frmKentouJouken");
  QApplication::processEvents();
  shell::FocusPage("frmKentouJouken", "senHoukai", 1);
  shell::FocusPage("frmKentouJouken", "senHoukai", 7);  // no such option: nothing happens
  QApplication::processEvents();
  QWidget* page = shell::LoadedPage("frmKentouJouken");
  EXPECT_EQ(page->focusWidget(), page->findChild<QWidget*>("senHoukai1"));
  // A page that does not implement the form's interface is not called.
  EXPECT_EQ(shell::PageOf<shell::IfrmKentouJouken>(), nullptr);
  shell::RegisterPage("frmKentouJouken", nullptr);
}

TEST_F(Pages, UnloadSubFormsDestroysEveryPageButKeepsTheMainWindow) {
  QWidget main;
  main.setObjectName("MainFrame");
  main.show();
  shell::ShowPage("frmTikeiNorikata");
  // This page is loaded but never shown; unloading has to reach it as well as the visible one.
  shell::LoadPage("frmKyodo");
  QPointer<QWidget> a(shell::LoadedPage("frmTikeiNorikata")), b(shell::LoadedPage("frmKyodo"));
  MainModule2::UnloadSubForms();
  MainModule2::UnloadSubForms();  // closing twice is harmless
  FlushDeletes();
  EXPECT_TRUE(a.isNull());
  EXPECT_TRUE(b.isNull());
  EXPECT_TRUE(main.isVisible());
  EXPECT_EQ(shell::LoadedPage("frmKyodo"), nullptr);
}

// Not part of the fixture: no host is set here, and the page still lands in PageArea(), so the
// frame provides the host.
TEST(PagesInTheMainWindow, AShownPageStandsAtItsNaturalSizeAtTheTopLeft) {
  testpages::UsePlaceholderPages();
  ResetSharedState();
  MainModule2::CreateDesignCases();
  FileModule::NewDocument();
  {
    // The inner scope destroys the frame before the design cases and shared state it works on are
    // released.
    MainFrame frame;
    frame.resize(1000, 700);
    frame.show();
    shell::ShowPage("frmGenba");
    QApplication::processEvents();
    QWidget* page = shell::LoadedPage("frmGenba");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(frame.PageArea()->isAncestorOf(page));
    EXPECT_TRUE(page->isVisible());
    // Maps the page's own origin into the page area; (0, 0) means no margin or centring offset.
    EXPECT_EQ(page->mapTo(frame.PageArea(), QPoint(0, 0)), QPoint(0, 0));
    EXPECT_EQ(page->size(), page->sizeHint());
    // A larger window leaves the page as it is.
    frame.resize(1600, 1000);
    QApplication::processEvents();
    EXPECT_EQ(page->mapTo(frame.PageArea(), QPoint(0, 0)), QPoint(0, 0));
    EXPECT_EQ(page->size(), page->sizeHint());
    // Pages are unloaded and flushed while the frame that contains them is alive, and the frame
    // must stay visible.
    MainModule2::UnloadSubForms();
    FlushDeletes();
    EXPECT_EQ(shell::LoadedPage("frmGenba"), nullptr);
    EXPECT_TRUE(frame.isVisible());
  }
  MainModule2::ReleaseDesignCases();
  for (auto& list : KouhouLists) list.reset();
  ResetSharedState();
}

}  // namespace
