// The reference-study result page with its real reports, as the user runs
// them: the print button's preview and the Word button's document, the
// report buttons off while each runs and on after, a cancel in the wait
// window included, and the Word report after a cancelled one written whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/harness/case_run.h"
#include "platform/ui/forms.h"
#include "report/sankou/print_sankou_report.h"
#include "results/frm_kentou_kekka.h"
#include "shell/app_paths.h"
#include "shell/morvane2.h"
#include "shell/report_seam.h"
#include "shell/word_out.h"
#include "tests/docout/docout_fixture.h"
#include "tests/pages/material_page_fixture.h"

namespace {

using Host = PageHost<frmKentouKekka>;

// Sets up a complete program around case 17 with the real reports installed, and undoes each of
// these global changes afterwards.
class KentouKekkaReports : public testing::Test {
 protected:
  void SetUp() override {
    harness::StartAsProgram();
    // A failure here skips the test body, but GoogleTest still calls TearDown, so the globals are
    // restored either way.
    ASSERT_EQ(harness::PrepareCase("test", TARVO_SOURCE_DIR "/tests/data/samples/method0-sprayed-frame.tv5", 17, {}, 2, 2), 0);
    shell::SetProgramFolder(QStringLiteral(TARVO_PROGRAM_DIR));
    PrintSankouModule::InstallSankouReports();
  }
  void TearDown() override {
    shell::CurrentReportEntries() = saved_;
    shell::SetProgramFolder(folder_);
    // Drops the output path, which would otherwise point later reports into this test's temporary
    // folder.
    shell::SankouWordOut().Settings = {};
    harness::EndProgram();
  }

  // Both members are read while the fixture is constructed, before SetUp installs the reports and
  // moves the program folder, so they hold the earlier state.
  const shell::ReportEntries saved_ = shell::CurrentReportEntries();
  const QString folder_ = shell::ProgramFolder();
};

bool ButtonsOff(const frmKentouKekka& p) { return !p.CommandPrintAll->isEnabled() && !p.CommandPrintWord->isEnabled(); }
bool ButtonsOn(const frmKentouKekka& p) { return p.CommandPrintAll->isEnabled() && p.CommandPrintWord->isEnabled(); }

TEST_F(KentouKekkaReports, PrintAndWordRunWithTheButtonsOffAndLeaveThemOnAlsoAfterACancel) {
  Host h;
  ASSERT_TRUE(h.ready);
  // The index has to match the case number prepared in SetUp.
  h.page->SetData(NoriArray[17]->DataKentou());
  ui::RegisterForm(h.page);

  {
    ui::ModalRecorder modal;
    bool offDuring = false;
    // The preview is modal and blocks click() until it is answered, so the button states are read
    // inside the answer, which then closes it.
    modal.Answer([&](QDialog& d) {
      offDuring = ButtonsOff(*h.page);
      d.accept();
    });
    h.page->CommandPrintAll->click();
    ASSERT_EQ(modal.shown.size(), 1u);
    EXPECT_TRUE(offDuring);
    EXPECT_TRUE(ButtonsOn(*h.page));
  }

  QTemporaryDir dir;
  docout_fixture::RecordingHost host;
  shell::WaitWindowRecorder waits;
  for (const bool cancel : {true, false}) {
    SCOPED_TRACE(cancel ? "cancelled in the wait window" : "the next report");
    const QString file = dir.filePath(cancel ? QStringLiteral("a.docx") : QStringLiteral("b.docx"));
    shell::SankouWordOut().Settings.outputPath = file.toStdString();
    bool offDuring = true;
    // The Word report calls this repeatedly while it runs. The result is combined over the calls,
    // so one moment with a button enabled is enough to fail.
    host.onPump = [&](int) {
      offDuring = offDuring && ButtonsOff(*h.page);
      if (cancel) waits.PressCancel();
    };
    h.page->CommandPrintWord->click();
    // With no call at all offDuring would keep its initial true and the next check would pass
    // without evidence.
    EXPECT_GT(host.pumps, 0);
    EXPECT_TRUE(offDuring);
    EXPECT_TRUE(ButtonsOn(*h.page));
    EXPECT_FALSE(waits.AnyOpen());
    // A cancelled report leaves no document behind, and the one after it is written.
    EXPECT_EQ(QFileInfo::exists(file), !cancel);
  }
  // Counts over both rounds: the finished document is opened and the cancelled one is not.
  ASSERT_EQ(host.opened.size(), 1u);
}

}  // namespace
