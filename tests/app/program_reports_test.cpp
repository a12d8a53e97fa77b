// The reports as the engineer gets them: the program's own start-up, every
// sample document opened as the program opens it, each offered case walked
// through its pages to its result page in the design method asked for, and
// that page's report buttons pressed, short and full, printed and Word.
// What they compose must be what the report tools compose and the report
// matrix keeps as its snapshots (tests/data/report-plans/, report-fields/),
// page for page, and no page may be missing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"
#include "cases/step_table.h"
#include "core/catalogue/default_catalogues.h"
#include "core/design_case.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "platform/print/print_control.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/forms.h"
#include "platform/ui/launcher.h"
#include "platform/ui/message_service.h"
#include "platform/ui/spread.h"
#include "platform/ui/tab_strip.h"
#include "report/harness/case_run.h"
#include "report/harness/listing.h"
#include "report/print/engine/preview_dlg.h"
#include "report/sections/registry.h"
#include "shell/app_paths.h"
#include "shell/document_file.h"
#include "shell/main_frame.h"
#include "shell/word_out.h"
#include "tests/report/report_runs.h"

namespace {

using report_runs::Group;
using report_runs::MatrixRun;

// The page the main window shows.
QWidget* ShownForm(MainFrame& frame) {
  for (QWidget* w : frame.PageArea()->findChildren<QWidget*>())
    if (w->objectName().startsWith("frm") && w->isVisible()) return w;
  return nullptr;
}

// A report button of the page shown, by any of its names.
QPushButton* Button(QWidget& page, std::initializer_list<QString> names) {
  for (const QString& name : names)
    for (QPushButton* b : page.findChildren<QPushButton*>(name))
      if (b->isVisibleTo(&page)) return b;
  return nullptr;
}

constexpr const char* kNotChosen = "印刷対象が選択されていないか、結果が算出されていません。";

// The first line with its steel area chosen for the print target, on each
// frame side the page shows, as the page's note asks the engineer to (the
// ▽ of its row).
void ChooseFirstLines(QWidget& page) {
  auto* grid = page.findChild<ui::Spread*>(QStringLiteral("ssKekka"));
  if (!grid || !grid->onButtonClicked) return;
  auto choose = [grid] {
    for (int row = 1; row <= grid->MaxRows(); ++row) {
      bool number = false;
      if (grid->GetText(4, row).trimmed().toDouble(&number) > 0 && number) {
        grid->onButtonClicked(1, row, 0);
        return;
      }
    }
  };
  auto* sides = page.findChild<ui::TabStrip*>(QStringLiteral("TabKekka2"));
  if (!sides || !sides->isVisibleTo(&page)) return choose();
  for (const int side : {1, 2}) {
    sides->SetSelectedIndex(side);
    if (sides->onClick) sides->onClick();
    choose();
  }
}

std::string Messages(const ui::MessageRecorder& messages) {
  std::string s;
  for (const auto& m : messages.Shown()) s += "message: " + m.text + "\n";
  return s;
}

// Runs whose result page has no member results to print, so that it
// refuses with kNotChosen, while the tools compose the report with the
// member values blank. Each row goes when its case prints.
struct Refusal {
  const char* sample;
  int16_t caseNo;
  const char* crafted;  // the crafted run's name; nullptr: the sample's runs
};
const Refusal kRefused[] = {
    // Crafted stirrups that no member line can hold.
    {"method0-sprayed-frame", 3, "run-frame3-stirrups-without-spacing-limit"},
};

// Crafted runs holding a value that walking the pages gives back, so the
// program composes another report than the tools do from the stored value.
const char* const kWalkedAway[] = {
    // The layout page gives the frame its span count again.
    "run-anchor5-bearing-no-span",
};

bool WalkedAway(const MatrixRun& run) {
  return std::any_of(std::begin(kWalkedAway), std::end(kWalkedAway), [&](const char* name) { return run.name == name; });
}

// A sample's row holds for its crafted runs of the case too.
bool Refused(const MatrixRun& run) {
  return std::any_of(std::begin(kRefused), std::end(kRefused), [&](const Refusal& r) {
    return run.sample == r.sample && run.caseNo == r.caseNo && (!r.crafted || run.name == r.crafted);
  });
}

// One run through the program: both renderings' listings, or why not.
struct Composed {
  harness::RenderResult printed, word;
  std::string error;
  bool refused = false;  // the page said kNotChosen
};

class ProgramReports : public testing::TestWithParam<Group> {
 protected:
  static void SetUpTestSuite() {
    shell::SetProgramFolder(QStringLiteral(TARVO_PROGRAM_DIR));
    MainModule2::StartUp();
    // The settings and catalogues of a fresh installation, as the tools
    // have them: what this machine's files hold must not change the report.
    IniModule::SetDefaultSettings();
    IniFile::SetDefaultCatalogues();
  }

  Composed Compose(const MatrixRun& run) {
    Composed c;
    ui::MessageRecorder messages;
    const ui::FileDialogRecorder dialogs;
    const ui::LaunchRecorder launches;  // the Word document is handed to no desktop
    if (FileModule::OpenDocument(report_runs::SamplePath(run)) == 0) {
      c.error = "cannot open " + run.sample + "\n" + Messages(messages);
      return c;
    }
    harness::SwitchMethod(run.crafting.method);
    // The result page of the design method the report is of.
    CurSyousaType = run.design;
    CurNoriNo = run.caseNo;
    MainModule2::MarkCaseDirty(run.caseNo);
    if (!harness::Craft("program-reports", run.crafting.before, "--set")) {
      c.error = "bad --set";
      return c;
    }
    messages.Clear();

    auto frame = std::make_unique<MainFrame>();
    frame->resize(1200, 800);
    frame->show();
    frame->RefreshMainFrame();
    // The page shown is left on every way out, before its window goes.
    struct Leave {
      ~Leave() { CurNori().ShowForm(CurStepNo, -1, CurSyousaType, CurSyousaType, 0); }
    } leave;
    const int16_t last = CurNori().SetTree(CurSyousaType);
    for (int16_t step = 0; step < last; ++step) {
      if (CurNori().CheckFormData(step, CurSyousaType) == 0) {
        c.error = "step " + std::to_string(step) + " refused\n" + Messages(messages);
        return c;
      }
      CurNori().ShowForm(step, static_cast<int16_t>(step + 1), CurSyousaType, CurSyousaType, -1);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (!harness::Craft("program-reports", run.crafting.after, "--after")) {
      c.error = "bad --after";
      return c;
    }
    QWidget* page = ShownForm(*frame);
    if (!page) {
      c.error = "no result page shown";
      return c;
    }
    // The reference study has one button of each kind; the member result
    // pages name theirs as their design does.
    const bool sankou = run.caseNo == 17;
    const bool full = run.flag != 0;
    const QString flag = QString::number(run.flag);
    QPushButton* preview = sankou ? Button(*page, {QStringLiteral("CommandPrintAll")})
                                  : Button(*page, {"CmdPreview" + flag, full ? QStringLiteral("CommandPrintAll")
                                                                             : QStringLiteral("CommandPrintEasy")});
    QPushButton* word = sankou ? Button(*page, {QStringLiteral("CommandPrintWord")})
                               : Button(*page, {"CmdWord" + flag, full ? QStringLiteral("CommandPrintAllWord")
                                                                       : QStringLiteral("CommandPrintEasyWord")});
    if (!preview || !word) {
      c.error = "no report buttons on " + page->objectName().toStdString();
      return c;
    }
    // A document saved before its print target was chosen: the page says
    // so, and the engineer chooses it.
    auto notChosen = [&] { return !messages.Shown().empty() && messages.Shown()[0].text == kNotChosen; };
    {
      const ui::ModalRecorder modal;
      messages.Clear();
      preview->click();
      if (notChosen()) {
        ChooseFirstLines(*page);
        messages.Clear();
        preview->click();
        c.refused = notChosen();
      }
      messages.Clear();
    }
    if (c.refused) return c;
    messages.Clear();

    {
      ui::ModalRecorder modal;
      harness::PrintedListing listing;
      modal.Answer([&](QDialog& dialog) {
        if (auto* p = dynamic_cast<PreviewDlg*>(&dialog)) c.printed.pages = p->vsPrint->PageCount();
        dialog.accept();
      });
      preview->click();
      c.printed.plan = std::move(listing.plan);
      c.printed.fields = std::move(listing.fields);
    }
    for (const std::string& name : report::MissingSections()) c.error += "printed: no section " + name + "\n";

    {
      const QTemporaryDir dir;
      harness::WordListing listing;
      docout::WordOutSettings& settings = sankou ? shell::SankouWordOut().Settings : shell::NewWordOutSettings();
      const docout::WordOutSettings saved = settings;
      settings.outputPath = QDir(dir.path()).filePath(QStringLiteral("report.docx")).toStdString();
      settings.observer = &listing;
      word->click();
      settings = saved;
      c.word.plan = std::move(listing.plan);
      c.word.fields = std::move(listing.fields);
      if (!listing.missing.empty()) c.error += "word: the template " + listing.missing + " is missing\n";
      const bool opened = launches.opened.size() == 1 && QFileInfo::exists(QString::fromStdString(launches.opened[0]));
      if (!opened) c.error += "word: the document was not handed over\n";
    }
    for (const std::string& name : report::MissingSections()) c.error += "word: no section " + name + "\n";
    c.error += Messages(messages);
    return c;
  }
};

TEST_P(ProgramReports, EveryRunComposesWhatTheToolsCompose) {
  const Group& g = GetParam();
  ASSERT_EQ(g.error, "");
  ASSERT_FALSE(g.runs.empty());
  for (const MatrixRun& run : g.runs) {
    SCOPED_TRACE(report_runs::Described(run));
    if (WalkedAway(run)) continue;
    const Composed c = Compose(run);
    if (Refused(run)) {
      EXPECT_TRUE(c.refused) << "it prints now: its row of kRefused goes";
      if (c.refused)
        std::printf("known: %s: the result page has nothing to print\n", report_runs::Described(run).c_str());
      continue;
    }
    EXPECT_FALSE(c.refused) << "the result page refuses to print: " << kNotChosen;
    EXPECT_EQ(c.error, "");
    if (!c.error.empty() && c.printed.plan.empty()) continue;
    EXPECT_EQ(report_runs::Difference(report_runs::PlanPath(run), report_runs::PlanSnapshot(run, c.printed, c.word)),
              "");
    if (run.fields) {
      EXPECT_EQ(
          report_runs::Difference(report_runs::FieldPath(run), report_runs::FieldSnapshot(run, c.printed, c.word)), "");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, ProgramReports, testing::ValuesIn(report_runs::Groups()),
                         [](const testing::TestParamInfo<Group>& info) { return info.param.name; });

}  // namespace
