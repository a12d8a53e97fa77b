// The reports the result screens start, the Word output objects they cancel
// and the wait window shown meanwhile.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include "platform/ui/message_service.h"
#include "shell/morvane2.h"
#include "shell/report_seam.h"
#include "shell/word_out.h"
#include "tests/platform/qt_test_util.h"

namespace {

TEST(ReportSeam, ReportsNotInPlaceSayTheVersionHasNoneAndARecorderSeesEveryStart) {
  ui::MessageRecorder messages;
  // The same four starts run with and without a recorder, so both halves of the test cover the
  // same entries in the same order.
  const std::function<void()> starts[] = {
      [] { shell::ShowPrintPreview(1); }, [] { shell::PrintWordReport(0); }, [] { shell::PrintSankouReport(); },
      [] { shell::PrintSankouWordReport(1); }};
  for (const auto& start : starts) start();
  ASSERT_EQ(messages.Shown().size(), 4u);
  for (const ui::Message& m : messages.Shown()) {
    EXPECT_EQ(m.text, "計算書の出力は、この版ではまだ使用できません。");
    EXPECT_EQ(m.icon, ui::MsgIcon::Information);
    EXPECT_EQ(m.buttons, ui::MsgButtons::Ok);
  }

  messages.Clear();
  {
    // While this object lives it takes the starts over, so no notice appears; the end of the scope
    // undoes that.
    shell::ReportRecorder reports;
    std::vector<std::string> during;
    // Called as a start is recorded, which lets a test act in the middle of a report.
    reports.whileRunning = [&](const shell::ReportRecorder::Started& s) { during.push_back(s.report); };
    for (const auto& start : starts) start();
    ASSERT_EQ(reports.started.size(), 4u);
    // PrintSankouReport takes no argument and is recorded with 0.
    const std::pair<const char*, int16_t> expected[] = {
        {"ShowPrintPreview", 1}, {"PrintWordReport", 0}, {"PrintSankouReport", 0}, {"PrintSankouWordReport", 1}};
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(reports.started[i].report, expected[i].first);
      EXPECT_EQ(reports.started[i].argument, expected[i].second);
      EXPECT_EQ(during[i], expected[i].first);
    }
    EXPECT_TRUE(messages.Shown().empty());
  }
  // The recorder gone, the notice is back.
  shell::PrintWordReport(1);
  EXPECT_EQ(messages.Shown().size(), 1u);
}

TEST(ReportSeam, AReportPutInPlaceIsCalledWithItsArgument) {
  std::vector<int> calls;
  // A copy, because CurrentReportEntries() hands out the live table. It is put back before calls
  // goes out of scope, since the entry installed below refers to that local.
  const shell::ReportEntries saved = shell::CurrentReportEntries();
  shell::CurrentReportEntries().printPreview = [&](int16_t v) { calls.push_back(v); };
  ui::MessageRecorder messages;
  shell::ShowPrintPreview(0);
  shell::ShowPrintPreview(1);
  // Entries are independent: replacing the preview leaves this one on the notice, which accounts
  // for the single message.
  shell::PrintSankouReport();  // still none
  shell::CurrentReportEntries() = saved;
  EXPECT_EQ(calls, (std::vector<int>{0, 1}));
  EXPECT_EQ(messages.Shown().size(), 1u);
}

TEST(WordOutHolders, CreatedOnFirstUseAndCancelHandlesPendingEventsFirst) {
  // The holders are process-wide, so an object left by earlier code is dropped to start from none.
  shell::ReleaseWordOut();
  shell::ReleaseSankouWordOut();
  EXPECT_FALSE(shell::HasWordOut());
  // Cancel with no object yet: it is made and says OutCancel.
  shell::CancelWordOut();
  ASSERT_TRUE(shell::HasWordOut());
  EXPECT_EQ(shell::WordOut().WordOutErr(), docout::OutCancel);
  EXPECT_FALSE(shell::HasSankouWordOut());
  EXPECT_EQ(&shell::WordOut(), &shell::WordOut());

  // An event already waiting (the report clearing the state) runs before
  // the cancel, which therefore stands.
  for (auto [cancel, holder] : {std::pair{&shell::CancelWordOut, &shell::WordOut},
                                std::pair{&shell::CancelSankouWordOut, &shell::SankouWordOut}}) {
    bool ran = false;
    // The queued call runs only when events are processed, so ran becoming true proves that
    // cancel() does so. Had cancel set its state first, this NonErr would overwrite it. The holder
    // is copied into the capture because a structured binding cannot be captured directly.
    QMetaObject::invokeMethod(
        qApp, [&, holder = holder] { holder().WordOutErr(docout::NonErr), ran = true; }, Qt::QueuedConnection);
    cancel();
    EXPECT_TRUE(ran);
    EXPECT_EQ(holder().WordOutErr(), docout::OutCancel);
  }
  EXPECT_NE(&shell::WordOut(), &shell::SankouWordOut());
  shell::ReleaseWordOut();
  shell::ReleaseSankouWordOut();
}

TEST(WaitWindow, ShowsOverItsOwnerAsAWindowOfItsOwnAndItsCancelWorksWhileTheOwnerIsDisabled) {
  QWidget owner;
  owner.resize(600, 400);
  ASSERT_TRUE(qt_test::ShowActive(owner));
  // Show() is given this child, and the window must still attach to the top-level window around
  // it.
  auto* child = new QWidget(&owner);  // the owner is a page's window, the page its child

  shell::Morvane2 wait;
  int cancels = 0;
  wait.OnCancelButtonClicked = [&] { ++cancels; };
  wait.Show(child);
  QWidget* w = wait.Window();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->isWindow());
  // Without a parent the window is not disabled along with its owner, so its cancel button stays
  // usable. The transient parent is what keeps it above the owner.
  EXPECT_EQ(w->parentWidget(), nullptr);
  // The native handle exists only once the window has been created, so it is checked before use.
  ASSERT_NE(w->windowHandle(), nullptr);
  EXPECT_EQ(w->windowHandle()->transientParent(), owner.windowHandle());
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(wait.LabelMessage->text(), "計算書を作成しています。");
  EXPECT_EQ(wait.CancelButton->text(), "キャンセル");

  owner.setEnabled(false);  // as during a report
  EXPECT_TRUE(wait.CancelButton->isEnabled());
  qt_test::Click(*wait.CancelButton);
  EXPECT_EQ(cancels, 1);
  wait.Close();
  EXPECT_FALSE(w->isVisible());
  wait.Close();  // twice changes nothing
  EXPECT_EQ(cancels, 1);
}

TEST(WaitWindow, RecorderFakesEveryWindowAndPressesCancelOnlyOnAnOpenOne) {
  shell::WaitWindowRecorder recorder;
  EXPECT_FALSE(recorder.PressCancel());
  QWidget owner;
  int cancels = 0;
  {
    // With a recorder alive the factory returns a fake, so no real window opens.
    std::unique_ptr<shell::WaitWindow> w = shell::NewWaitWindow();
    w->OnCancelButtonClicked = [&] { ++cancels; };
    EXPECT_FALSE(recorder.PressCancel());  // made, not shown
    w->Show(&owner);
    EXPECT_TRUE(recorder.AnyOpen());
    EXPECT_TRUE(recorder.PressCancel());
    w->Close();
    EXPECT_FALSE(recorder.AnyOpen());
    EXPECT_FALSE(recorder.PressCancel());
  }
  EXPECT_EQ(cancels, 1);
  // The record outlives the window, which was destroyed with the scope above; released notes that
  // destruction.
  ASSERT_EQ(recorder.windows.size(), 1u);
  const auto& r = *recorder.windows[0];
  EXPECT_EQ(r.owner.data(), &owner);
  EXPECT_EQ(r.shows, 1);
  EXPECT_EQ(r.closes, 1);
  EXPECT_TRUE(r.released);
}

}  // namespace
