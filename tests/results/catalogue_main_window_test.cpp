// The catalogue-frame and GT-frame result pages as a new user meets them:
// a sample walked to its result page in the real main window, something
// changed there, the document saved, opened again and walked again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <set>

#include "core/common/no_value_math.h"
#include "core/data/data_gtframe.h"
#include "core/data/data_kekka.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/harness/case_run.h"
#include "devtools/spread_listing.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/launcher.h"
#include "platform/ui/message_service.h"
#include "platform/ui/option_button.h"
#include "platform/ui/spread.h"
#include "results/frm_gt_frame_kekka.h"
#include "results/frm_kekka_rt_frame.h"
#include "results/frm_kekka_soil_crete.h"
#include "results/web_panel.h"
#include "shell/document_file.h"
#include "shell/main_frame.h"
#include "shell/pages.h"
#include "app/register_pages.h"
#include "shell/shell_helpers.h"

namespace {

// TARVO_SOURCE_DIR has to be a string literal, because it is joined to the path after it at
// compile time; the sample's name is added at run time.
std::string Sample(const char* name) { return std::string(TARVO_SOURCE_DIR "/tests/data/samples/") + name; }

// Records the pages the panels are asked to show.
class RecordingPanel : public results::WebPanel {
 public:
  RecordingPanel(QWidget* parent, std::vector<QString>& shown) : shown_(shown), widget_(new QWidget(parent)) {}
  void Navigate(const QString& address) override { shown_.push_back(address); }
  void ShowText(const QString& text) override { shown_.push_back(text); }
  QWidget* Widget() override { return widget_; }

 private:
  // A reference to the fixture's vector, so the record runs on across the panels of several pages
  // and outlives each of them.
  std::vector<QString>& shown_;
  QWidget* widget_;  // the page's child
};

class CatalogueInTheMainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    harness::StartAsProgram();
    shell::RegisterPages();
    results::SetWebPanelMaker([this](QWidget* parent) { return std::make_unique<RecordingPanel>(parent, shown_); });
  }
  // The page and the window go first, while the program and the panel maker still stand. The maker
  // captures the fixture, so it is removed before the fixture ends.
  void TearDown() override {
    Leave();
    results::SetWebPanelMaker(nullptr);
    harness::EndProgram();
    ResetSharedState();
  }
  // Opens the document and walks the case to its last step.
  template <class Page>
  Page* Walk(const std::string& path, int16_t caseNo) {
    Leave();
    CurFilePath.clear();  // opened as a new session opens it
    // EXPECT, not ASSERT: a fatal assertion cannot stand in a function that returns a value. A
    // failure therefore runs on, and callers must test the returned pointer.
    EXPECT_NE(FileModule::OpenDocument(path), 0) << path;
    CurNoriNo = caseNo;
    MainModule2::MarkCaseDirty(caseNo);
    frame_ = std::make_unique<MainFrame>();
    frame_->show();
    frame_->RefreshMainFrame();
    const int16_t last = CurNori().SetTree(CurSyousaType);
    // Each step is checked before the walk moves on from it. With last = 3 the moves are 0 to 1, 1
    // to 2 and 2 to 3, so the walk ends on step 3 itself.
    for (int16_t step = 0; step < last; ++step) {
      EXPECT_NE(CurNori().CheckFormData(step, CurSyousaType), 0) << "step " << step;
      CurNori().ShowForm(step, static_cast<int16_t>(step + 1), CurSyousaType, CurSyousaType, -1);
      // Objects released with deleteLater die only when this event is delivered. No event loop
      // runs during the walk, so it is sent by hand, and pages left behind do not pile up.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The cast gives null when no page is loaded under that name or when it is of another type;
    // the check below tests the pointer before it asks for visibility.
    auto* page = dynamic_cast<Page*>(shell::LoadedPage(Page::kFormName));
    EXPECT_TRUE(page && page->isVisible()) << Page::kFormName;
    return page;
  }
  // Saved as the main window saves: the page is committed first.
  std::string Save(const char* name) {
    const std::string saved = dir_.filePath(name).toStdString();
    // From and to are the same step, so the page hands over its edits without the walk moving.
    // Without this the file would be written from a case that lacks them.
    CurNori().ShowForm(CurStepNo, CurStepNo, CurSyousaType, CurSyousaType, -1);
    EXPECT_NE(FileModule::SaveDocument(saved, -1), 0);
    return saved;
  }
  // Called by both Walk and TearDown, so it has to bear being called twice: resetting frame_ makes
  // the next call return at once. The page is left before the sub forms are unloaded and the
  // window destroyed.
  void Leave() {
    if (!frame_) return;
    CurNori().ShowForm(CurStepNo, -1, CurSyousaType, CurSyousaType, 0);
    MainModule2::UnloadSubForms();
    frame_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // A count typed into the candidate grid as the user does.
  static void TypeCount(frmGTFrameKekka& page, int col, int row, const char* text) {
    page.SpdKekkaList->SetText(col, row, text);
    page.SpdKekkaList->onChange(col, row);
  }

  ui::MessageRecorder messages_;
  ui::FileDialogRecorder dialogs_;
  ui::LaunchRecorder launches_;
  // Declared ahead of frame_ and so destroyed after it, as the panels keep a reference to this
  // vector.
  std::vector<QString> shown_;
  std::unique_ptr<MainFrame> frame_;
  QTemporaryDir dir_;
};

TEST_F(CatalogueInTheMainWindow, AChangedCountSurvivesSaveAndOpenWhereTheListIsNotRebuilt) {
  // Case 21 keeps a list that holds candidates; case 20 rebuilds it on
  // entering its result step.
  struct Case {
    int16_t caseNo;
    bool kept;
  };
  for (const Case c : {Case{21, true}, Case{20, false}}) {
    SCOPED_TRACE(c.caseNo);
    auto* page = Walk<frmGTFrameKekka>(Sample("method3-gt-frame.tv5"), c.caseNo);
    ASSERT_NE(page, nullptr);
    const CDataGTFKekkaList& list = page->Copy().DataKekkaList();
    ASSERT_GE(list.Count(), 1);
    // A ChosenRow that is not positive means no candidate is chosen. Row 1 is then used, which
    // exists because the list was just found not to be empty.
    const int16_t row = page->ChosenRow() > 0 ? page->ChosenRow() : int16_t{1};
    const int16_t computed = list.Item(row).nx;
    // The offset makes the typed count differ from the computed one, so a kept list and a rebuilt
    // one cannot be confused. With 4 computed, 7 is typed; after opening, case 21 must show 7 and
    // case 20 must show 4 again.
    const int16_t typed = static_cast<int16_t>(computed + 3);
    TypeCount(*page, 4, row, std::to_string(typed).c_str());
    ASSERT_EQ(page->Copy().DataKekkaList().Item(row).nx, typed);
    EXPECT_EQ(page->SpdKekkaList->GetText(4, row), QString::number(typed));
    EXPECT_EQ(ModifyFlag, -1);

    const std::string saved = Save(c.kept ? "case21.tv5" : "case20.tv5");
    // The page edits its own copy, and saving commits it. The case must hold the typed count in
    // both runs, so that a lost count in case 20 comes from walking the opened document and not
    // from the save.
    ASSERT_EQ(CurNori().DataGTFrame().DataKekkaList().Item(row).nx, typed) << "committed with the document";
    // This walk destroys the first page, so page and list dangle from here on. Only the plain
    // numbers row, computed and typed are used below.
    auto* again = Walk<frmGTFrameKekka>(saved, c.caseNo);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Copy().DataKekkaList().Item(row).nx, c.kept ? typed : computed);
    EXPECT_EQ(again->SpdKekkaList->GetText(4, row), QString::number(c.kept ? typed : computed));
  }
  for (const auto& m : messages_.Shown()) ADD_FAILURE() << m.text;
}

TEST_F(CatalogueInTheMainWindow, AnUntickedWebBoxIsKeptWithTheDocument) {
  auto* page = Walk<frmKekkaSoilCrete>(Sample("method1-soil-crete.tv5"), 3);
  ASSERT_NE(page, nullptr);
  const QString local = results::WebInfo::LocalPage("indexNotConect.htm");
  // True when the box starts unticked and the test has to tick it, which costs one browser launch.
  // Both starts then meet in the same state: ticked, with InternetFlag at -1.
  const bool ticked = page->ChkInternet->Value() == 0;
  if (ticked) page->ChkInternet->SetValue(1);
  ASSERT_EQ(InternetFlag, -1);
  page->ChkInternet->SetValue(0);
  EXPECT_EQ(shown_.back(), local);
  EXPECT_EQ(InternetFlag, 0);
  const std::string saved = Save("local.tv5");

  // The flag is put back to -1 by hand, so an unticked box after opening can only come from the
  // document. Clearing the record leaves the second walk's pages alone in it.
  InternetFlag = -1;
  shown_.clear();
  auto* again = Walk<frmKekkaSoilCrete>(saved, 3);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->ChkInternet->Value(), 0);
  ASSERT_FALSE(shown_.empty());
  EXPECT_EQ(shown_.back(), local);
  // Only the user's tick ever opened the desktop browser.
  EXPECT_EQ(launches_.opened.size(), ticked ? 1u : 0u);
}

TEST_F(CatalogueInTheMainWindow, TheRTFrameListingShowsTheChosenLinesChecks) {
  auto* page = Walk<frmKekkaRTFrame>(Sample("method5-rt-frame.tv5"), 22);
  ASSERT_NE(page, nullptr);
  const QStringList listed = ListSpreads(*page);
  // Whole entries are compared, not parts of them. A cell listed with a colour after its text
  // needs that colour in the expected string, which is why the check value further down is tried
  // both plain and with fore=255.
  const auto has = [&listed](const QString& cell) { return listed.contains(cell); };
  // The conditions of case 22, and the chosen line's checks as far as the
  // sample computes them.
  EXPECT_TRUE(has("frmKekkaRTFrame/SpdJyouken (1,4) \"崩壊の長さ\""));
  EXPECT_TRUE(has("frmKekkaRTFrame/SpdJyouken (1,5) \"小段幅\""));
  EXPECT_TRUE(has("frmKekkaRTFrame/SpdJyouken (1,7) \"すべり面勾配\""));
  const CDataKekkaLineSeinou& line = CurNori().DataKekka().TateInsKekkaLineSeinou;
  if (NoValueMath::Has(line.GanmaiM)) {
    EXPECT_TRUE(has("frmKekkaRTFrame/SpdKekka (9,1) \"" + page->SpdKekka->GetText(9, 1) + "\"") ||
                has("frmKekkaRTFrame/SpdKekka (9,1) \"" + page->SpdKekka->GetText(9, 1) + "\" fore=255"));
    EXPECT_FALSE(page->SpdKekka->GetText(9, 1).isEmpty());
  } else {
    EXPECT_EQ(page->SpdKekka->GetText(9, 1), "");
  }
  // A dash in column 3 means the frame has no stirrups, and the limit in column 10 must then be a
  // dash too. The comparison works both ways: with stirrups, a dash there fails.
  const bool stirrups = page->SpdKekka->GetText(3, 1) != "－";
  EXPECT_EQ(has("frmKekkaRTFrame/SpdKekka (10,2) \"－\""), !stirrups);
}

}  // namespace
