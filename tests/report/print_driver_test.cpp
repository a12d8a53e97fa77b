#include "report/print/print_driver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <set>
#include <stdexcept>

#include "cases/case_factory.h"
#include "core/design_case.h"
#include "core/noribase_list.h"
#include "core/shared_state.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/forms.h"
#include "platform/ui/message_service.h"
#include "report/case_reports.h"
#include "report/harness/stand_in_reports.h"
#include "report/print/engine/form.h"
#include "report/print/engine/preview_dlg.h"
#include "report/print/report_scripts.h"
#include "report/sections/registry.h"
#include "shell/document_file.h"
#include "shell/main_frame.h"
#include "tests/platform/qt_test_util.h"
#include "tests/support/pdf_tools.h"

namespace {

// The texts a recorded page shows, in drawing order.
QStringList PageTexts(const print::RecordingSurface& surface, std::size_t page) {
  QStringList texts;
  // A page that does not exist gives an empty list, so a comparison with expected texts fails
  // instead of reading past the recording.
  if (page >= surface.Pages().size()) return texts;
  for (const print::PageOp& op : surface.Pages()[page].ops)
    if (const auto* text = std::get_if<print::TextOp>(&op)) texts << text->text;
  return texts;
}

// The number is used as an index without a check, so it must be that of a real case, and the
// design cases must have been created.
QString Caption(int16_t caseNo) { return QString::fromStdString(NoriArray[static_cast<std::size_t>(caseNo)]->NoriName()); }

class Driver : public testing::Test {
 protected:
  void SetUp() override {
    // Reset first, then create: the cases are part of the shared state, and the tests read their
    // names.
    ResetSharedState();
    AppTitle = "Tarvo Version5";
    MainModule2::CreateDesignCases();
    // The stand-ins, whatever another suite of this run installed.
    for (int16_t c = 0; c < kCaseCount; ++c)
      SetCaseReportScript(c, [] { return std::unique_ptr<CPrint>(std::make_unique<CPrnStandIn>()); });
    // A plain widget carries the main window's object name, so the tests can watch its cursor
    // without building the real frame.
    mainFrame_.setObjectName(QStringLiteral("MainFrame"));
    mainFrame_.show();
  }
  void TearDown() override {
    // Passing null removes the override and brings back the script installed for the case.
    // Overrides outlive a test, so leaving one would change the report of a later test.
    for (int16_t c = 0; c < kCaseCount; ++c) OverrideReportScript(c, nullptr);
    MainModule2::ReleaseDesignCases();
    ResetSharedState();
  }

  QWidget mainFrame_;
  ui::ModalRecorder modal_;
  QTemporaryDir dir_;
};

TEST_F(Driver, EveryCaseButTheReferenceStudyHasAScriptAndPairsShareOne) {
  ASSERT_EQ(report::CaseReportTable().size(), 23u);
  std::set<ReportScriptFactory> distinct;
  for (const report::CaseReportRow& row : report::CaseReportTable()) distinct.insert(row.printed);
  // Two pairs of cases share a script, 3 with 22 and 10 with 23, so 23 rows leave 21 different
  // ones.
  EXPECT_EQ(distinct.size(), 21u);
  EXPECT_EQ(report::FindCaseReport(3)->printed, report::FindCaseReport(22)->printed);
  EXPECT_EQ(report::FindCaseReport(10)->printed, report::FindCaseReport(23)->printed);
  EXPECT_STREQ(report::FindCaseReport(22)->script, "CPrnWedge");
  EXPECT_STREQ(report::FindCaseReport(23)->script, "CPrnJyoubu");
  // 17 is the gap inside the range, and -1 and 24 lie just outside it at either end. All three
  // must give null and not a neighbour's script.
  for (const int16_t none : {17, -1, 24}) {
    SCOPED_TRACE(none);
    EXPECT_EQ(report::FindCaseReport(none), nullptr);
    EXPECT_EQ(CreateReportScript(none), nullptr);
  }
}

TEST_F(Driver, EachCaseComposesItsCaptionAsTheFirstChapter) {
  for (const report::CaseReportRow& row : report::CaseReportTable()) {
    SCOPED_TRACE(row.script);
    CurNoriNo = row.caseNo;
    print::PrintControl control;  // in no window: composed, not shown
    PrintModule::PrintReport(control, 1);
    ASSERT_EQ(control.Surface().Pages().size(), 1u);
    // The whole list is compared, so a second text on the page, or one left from the case before,
    // fails too.
    EXPECT_EQ(PageTexts(control.Surface(), 0), QStringList{QStringLiteral("1 ") + Caption(row.caseNo)});
  }
  EXPECT_TRUE(modal_.shown.empty());
}

// Without a script the report is the empty document, one blank page.
TEST_F(Driver, ACaseWithoutAScriptComposesTheEmptyDocument) {
  for (const int16_t caseNo : {17, 24, -1}) {
    SCOPED_TRACE(caseNo);
    CurNoriNo = caseNo;
    print::PrintControl control;
    PrintModule::PrintReport(control, 1);
    ASSERT_EQ(control.Surface().Pages().size(), 1u);
    EXPECT_TRUE(control.Surface().Pages()[0].ops.empty());
    // The empty document must also be closed, not merely started.
    EXPECT_FALSE(control.Surface().IsDocStarted());
  }
  EXPECT_TRUE(modal_.shown.empty());
  EXPECT_EQ(CurrentPrint, nullptr);
}

TEST_F(Driver, TheReferenceStudyAndCasesOutsideTheRangeOpenNoWindow) {
  for (const int16_t caseNo : {17, 24, -1}) {
    CurNoriNo = caseNo;
    PrintModule::ShowPrintPreview(1);
  }
  EXPECT_TRUE(modal_.shown.empty());
  EXPECT_EQ(mainFrame_.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Driver, RunShowsTheWaitCursorOnTheMainWindowAndNumbersFromOne) {
  struct Seen {
    Qt::CursorShape cursor;
    bool overridden;
    int16_t printPage;
    QStringList texts;
  };
  std::vector<Seen> seen;
  // Runs while the preview is open, the one time the wait cursor and the current script can be
  // seen. The values are copied out and checked after both calls. A page number of -1 marks that
  // no script was current, which the expected 0 tells apart.
  auto look = [&](QDialog& d) {
    auto& preview = static_cast<PreviewDlg&>(d);
    seen.push_back({mainFrame_.cursor().shape(), QApplication::overrideCursor() != nullptr,
                    CurrentPrint ? CurrentPrint->PrintPage() : int16_t(-1), PageTexts(preview.vsPrint->Surface(), 0)});
  };
  modal_.Answer(look);
  modal_.Answer(look);
  CurNoriNo = 1;
  // The two calls pass 0 and 1, yet both reports must begin with chapter 1 and a print page of 0.
  PrintModule::ShowPrintPreview(0);
  CurNoriNo = 22;
  PrintModule::ShowPrintPreview(1);

  ASSERT_EQ(seen.size(), 2u);
  ASSERT_EQ(modal_.shown.size(), 2u);
  EXPECT_EQ(modal_.shown[0].name, "PreviewDlg");
  EXPECT_EQ(modal_.shown[0].title, "印刷プレビュー");
  const int16_t cases[] = {1, 22};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].cursor, Qt::WaitCursor);
    // The wait cursor belongs to the main window alone; an application-wide override would cover
    // the preview as well.
    EXPECT_FALSE(seen[i].overridden);
    EXPECT_EQ(seen[i].printPage, 0);
    EXPECT_EQ(seen[i].texts, QStringList{QStringLiteral("1 ") + Caption(cases[i])});
  }
  EXPECT_EQ(mainFrame_.cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(CurrentPrint, nullptr);
}

// A named function, so that several tests can install the same script of three pages.
std::unique_ptr<CPrint> ThreePages() { return std::make_unique<CPrnStandIn>(3); }

TEST_F(Driver, ASecondReportOpensAFreshWindowOnPageOneWholePage) {
  OverrideReportScript(1, ThreePages);
  CurNoriNo = 1;
  modal_.Answer([](QDialog& d) {
    auto& preview = static_cast<PreviewDlg&>(d);
    // Leaves three marks on the first window: a property, the 150％ entry and page 2. The second
    // window must show none of them.
    preview.setProperty("used", true);
    preview.SSActiveToolBars1->ClickTool(PreviewDlg::kCombo, 4);
    preview.SSActiveToolBars1->ClickTool(PreviewDlg::kNext);
    EXPECT_EQ(preview.vsPrint->PreviewPage(), 2);
  });
  PrintModule::ShowPrintPreview(1);
  modal_.Answer([](QDialog& d) {
    auto& preview = static_cast<PreviewDlg&>(d);
    // A property that is not valid was never set on this object, which shows that it is not the
    // first window used again.
    EXPECT_FALSE(preview.property("used").isValid());
    EXPECT_EQ(preview.vsPrint->Mode(), print::ZoomMode::WholePage);
    EXPECT_EQ(preview.SSActiveToolBars1->ComboIndex(PreviewDlg::kCombo), 0);
    EXPECT_EQ(preview.vsPrint->PreviewPage(), 1);
    EXPECT_EQ(preview.vsPrint->PageCount(), 3);
    EXPECT_EQ(PageTexts(preview.vsPrint->Surface(), 0).value(0), QStringLiteral("1 ") + Caption(1));
  });
  PrintModule::ShowPrintPreview(1);
  EXPECT_EQ(modal_.shown.size(), 2u);
}

// A page filler that fails half-way through its form.
class FailingScript : public CPrnScript {
 public:
  void DrawReport(print::PageSurface& ctlVs, int16_t, int16_t intPage) override {
    SetPrintPage(intPage);
    DrawCorrect(ctlVs);
    // The exception below leaves the document started and the form loaded with a changed caption,
    // the state the driver has to clear up.
    ctlVs.StartDoc();
    report::Form* frm = report::Load(QString::fromUtf8(CPrnStandIn::kFormName));
    frm->Item(u"TitleLabel").Caption = QStringLiteral("途中まで");
    throw std::runtime_error("page filler failed");
  }
};

TEST_F(Driver, AFailingReportRestoresTheCursorAndTheScriptAndReachesTheCaller) {
  CPrnStandIn registersTheForm;
  OverrideReportScript(1, [] { return std::unique_ptr<CPrint>(std::make_unique<FailingScript>()); });
  CurNoriNo = 1;
  EXPECT_THROW(PrintModule::ShowPrintPreview(1), std::runtime_error);
  EXPECT_EQ(mainFrame_.cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(CurrentPrint, nullptr);
  // A form still loaded would keep the caption written before the failure and carry it into the
  // next report.
  EXPECT_FALSE(report::IsLoaded(QString::fromUtf8(CPrnStandIn::kFormName)));
  EXPECT_TRUE(modal_.shown.empty());

  // The next report starts from the designed form.
  OverrideReportScript(1, nullptr);
  print::PrintControl control;
  PrintModule::PrintReport(control, 1);
  EXPECT_EQ(PageTexts(control.Surface(), 0), QStringList{QStringLiteral("1 ") + Caption(1)});
}

// Does not even start a document, unlike a script that starts one and leaves its page blank.
class NoPages : public CPrnScript {
 public:
  void DrawReport(print::PageSurface&, int16_t, int16_t) override {}
};

TEST_F(Driver, AScriptWithoutPagesShowsOneEmptyPage) {
  OverrideReportScript(5, [] { return std::unique_ptr<CPrint>(std::make_unique<NoPages>()); });
  CurNoriNo = 5;
  modal_.Answer([](QDialog& d) {
    auto& preview = static_cast<PreviewDlg&>(d);
    qt_test::ShowActive(preview);
    // The preview counts the empty report as one page, so the status reads "1/1" and not "0/0",
    // and there is nowhere to go in either direction.
    EXPECT_EQ(preview.SSActiveToolBars1->ToolText(PreviewDlg::kPageText), QStringLiteral("1/1"));
    EXPECT_FALSE(preview.SSActiveToolBars1->ToolEnabled(PreviewDlg::kBack));
    EXPECT_FALSE(preview.SSActiveToolBars1->ToolEnabled(PreviewDlg::kNext));
    preview.close();
  });
  PrintModule::ShowPrintPreview(1);
  EXPECT_EQ(modal_.shown.size(), 1u);
}

// A page the report asks for by a name no area registered, twice.
class UnknownPage : public CPrnScript {
 public:
  void DrawReport(print::PageSurface& ctlVs, int16_t, int16_t) override {
    ctlVs.StartDoc();
    // The same name is asked for twice, and each time the answer is null, which a script has to
    // expect. The test below then finds the name once in the message.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(report::RequireSection("InsNoSuchPage"), nullptr);
    ctlVs.EndDoc();
  }
};

TEST_F(Driver, APageNoAreaRegisteredIsNamedOnceAndTheRestShown) {
  ui::MessageRecorder messages;
  OverrideReportScript(5, [] { return std::unique_ptr<CPrint>(std::make_unique<UnknownPage>()); });
  CurNoriNo = 5;
  PrintModule::ShowPrintPreview(1);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "報告書の次のページを作成できませんでした。\rInsNoSuchPage");
  // The missing page does not stop the preview: the window opens all the same, after the message.
  EXPECT_EQ(modal_.shown.size(), 1u);
  // The next report starts with none missing.
  OverrideReportScript(5, nullptr);
  PrintModule::ShowPrintPreview(1);
  // The count is still the one from the first report, so the second added no message.
  EXPECT_EQ(messages.Shown().size(), 1u);
  EXPECT_TRUE(report::MissingSections().empty());
}

TEST_F(Driver, APdfOfThreePagesHasA4PagesNumberedWithEveryFontEmbedded) {
  OverrideReportScript(1, ThreePages);
  CurNoriNo = 1;
  const QString file = dir_.filePath(QStringLiteral("report.pdf"));
  ui::FileDialogRecorder files;
  files.Answer(file.toStdString());
  // The PDF is saved from inside the answer, while the window is open; its path comes from the
  // file dialog answer queued above.
  modal_.Answer([](QDialog& d) { static_cast<PreviewDlg&>(d).SSActiveToolBars1->ClickTool(PreviewDlg::kPdf); });
  PrintModule::ShowPrintPreview(1);

  EXPECT_EQ(pdf_tools::Pages(file), 3);
  EXPECT_EQ(pdf_tools::PageSizes(file), QStringList({"595 x 842", "595 x 842", "595 x 842"}));
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    const QString text = pdf_tools::Text(file, page);
    EXPECT_TRUE(text.contains(QString::number(page) + QStringLiteral(" ") + Caption(1))) << text.toStdString();
    // The page number stands alone on the last line.
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    // SkipEmptyParts drops empty lines but keeps those holding only white space. The filter
    // removes these as well, so that the last line left is the page number.
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("\\S"))).last().trimmed(), QString::number(page));
  }
  const QStringList embedded = pdf_tools::FontsEmbedded(file);
  // Without this check an empty list would pass the next one, with 0 equal to 0.
  EXPECT_FALSE(embedded.isEmpty());
  EXPECT_EQ(embedded.count(QStringLiteral("yes")), embedded.size());
}

// As a user: open a sample, case 1, print from its result page (the
// stand-in script composing its one page).
TEST(ReportAsAUser, PreviewZoomPdfAndBackToTheResultPage) {
  // This test has no fixture, so it sets up the shared state itself and undoes it at the end.
  ResetSharedState();
  OverrideReportScript(1, [] { return std::unique_ptr<CPrint>(std::make_unique<CPrnStandIn>()); });
  AppTitle = "Tarvo Version5";
  MainModule2::CreateDesignCases();
  FileModule::NewDocument();
  // Both recorders are in place before the document is opened, so a message from the loading would
  // count in the check for none at the end.
  ui::MessageRecorder messages;
  ui::ModalRecorder modal;
  // -1 is the result expected when the document opens.
  ASSERT_EQ(FileModule::OpenDocument(TARVO_TEST_DATA_DIR "/samples/method0-sprayed-frame.tv5"), -1);
  MainFrame frame;
  CurNoriNo = 1;
  frame.RefreshMainFrame();
  qt_test::ShowActive(frame);

  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("case1.pdf"));
  ui::FileDialogRecorder files;
  files.Answer(file.toStdString());
  bool closed = false;
  // The order matters: the zoom is compared with the value read just before the step, the PDF is
  // saved while the window is open, and closing comes last. Whether the window has gone is noted
  // here, because the dialog is not at hand once the call returns.
  modal.Answer([&](QDialog& d) {
    auto& preview = static_cast<PreviewDlg&>(d);
    qt_test::ShowActive(preview);
    EXPECT_EQ(preview.SSActiveToolBars1->ToolText(PreviewDlg::kPageText), QStringLiteral("1/1"));
    const int zoom = preview.vsPrint->Zoom();
    preview.SSActiveToolBars1->ClickTool(PreviewDlg::kUp);
    EXPECT_EQ(preview.vsPrint->Zoom(), zoom + 10);
    preview.SSActiveToolBars1->ClickTool(PreviewDlg::kPdf);
    preview.SSActiveToolBars1->ClickTool(PreviewDlg::kClose);
    closed = !preview.isVisible();
  });
  PrintModule::ShowPrintPreview(1);  // the result page's print button

  // The flag starts as false, so this also fails if the preview never opened and the answer did
  // not run.
  EXPECT_TRUE(closed);
  EXPECT_EQ(pdf_tools::Pages(file), 1);
  EXPECT_TRUE(pdf_tools::Text(file).contains(QStringLiteral("1 ") + Caption(1)));
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_TRUE(frame.isVisible());
  EXPECT_EQ(frame.cursor().shape(), Qt::ArrowCursor);
  // The frame goes out of sight before the cases and lists it was refreshed from are released. The
  // override is removed too, so that later tests start from the installed script.
  frame.hide();
  OverrideReportScript(1, nullptr);
  MainModule2::ReleaseDesignCases();
  for (auto& list : KouhouLists) list.reset();
  ResetSharedState();
}

}  // namespace
