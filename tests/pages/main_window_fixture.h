// The real main window of a new document, as a new user meets it: a case
// chosen in the selection dialog, steps clicked, boxes typed into, the
// document saved and opened again. Messages and file dialogs are answered
// by recorders.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "cases/case_factory.h"
#include "core/noribase_list.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/im_text.h"
#include "platform/ui/message_service.h"
#include "platform/ui/shape_label.h"
#include "shell/app_paths.h"
#include "shell/document_file.h"
#include "shell/main_frame.h"
#include "shell/pages.h"
#include "app/register_pages.h"
#include "shell/shell_helpers.h"
#include "tests/platform/qt_test_util.h"

namespace page_test {

template <class Base = testing::Test>
class MainWindowFixture : public Base {
 protected:
  void SetUp() override {
    ResetSharedState();
    Pi = 4.0 * std::atan(1.0);
    IniModule::SetDefaultSettings();
    MainModule2::CreateDesignCases();
    FileModule::NewDocument();
    // The program's folder, with its report figures and Word templates.
    savedProgramFolder_ = shell::ProgramFolder();
    shell::SetProgramFolder(QStringLiteral(TARVO_PROGRAM_DIR));
    shell::RegisterPages();
    ShowNewFrame();
  }
  void TearDown() override {
    MainFrame::SetSelectionDialog(nullptr);
    frame_.reset();
    MainModule2::UnloadSubForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MainModule2::ReleaseDesignCases();
    for (auto& list : KouhouLists) list.reset();
    ResetSharedState();
    CurFilePath.clear();
    shell::SetProgramFolder(savedProgramFolder_);
  }

  // A main window made afresh for the document in memory, as after a start
  // with a document built in code.
  void ShowNewFrame() {
    frame_.reset();
    frame_ = std::make_unique<MainFrame>();
    frame_->RefreshMainFrame();
    ASSERT_TRUE(qt_test::ShowActive(*frame_));
  }
  // The document at this path opened through the file command.
  void Open(const std::string& path) {
    dialogs_.Answer(path);
    frame_->ToolClick("IDM_FILE_OPEN");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The selection dialog answered with this method, design method and case.
  void Choose(int16_t method, int16_t caseNo, int16_t design = 1) {
    MainFrame::SetSelectionDialog([=](int16_t& kouhou, int16_t& syousa, int16_t& nori, int, int) -> int16_t {
      kouhou = method;
      syousa = design;
      nori = caseNo;
      return -1;
    });
    frame_->SelectDesignCase();
    ASSERT_EQ(CurNoriNo, caseNo);
  }
  void ClickStep(int16_t step) {
    frame_->ShapeL_Sen[static_cast<std::size_t>(step)]->onClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Every step from first to the case's last; false (and a failure) at the
  // first step that says something.
  bool ClickStepsFrom(int16_t first) {
    const int16_t last = CurNori().SetTree(CurSyousaType);
    for (int16_t step = first; step <= last; ++step) {
      ClickStep(step);
      if (!messages_.Shown().empty()) {
        ADD_FAILURE() << "step " << step << ": " << messages_.Shown().front().text;
        return false;
      }
    }
    return true;
  }
  void ClickStep(const QString& caption) {
    for (ui::ShapeLabel* step : frame_->ShapeL_Sen) {
      if (step && step->isVisible() && step->Caption().remove('\r').remove('\n') == caption) {
        step->onClick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return;
      }
    }
    ADD_FAILURE() << "no step " << caption.toStdString();
  }
  // Every step from the site page to the last one, each clicked; false (with
  // a failure) at a step refused or not entered.
  bool WalkToLastStep() {
    const int16_t last = CurNori().SetTree(CurSyousaType);
    for (int16_t step = 1; step <= last; ++step) {
      ClickStep(step);
      if (!messages_.Shown().empty()) {
        ADD_FAILURE() << "step " << step << ": " << messages_.Shown().front().text;
        return false;
      }
      if (CurStepNo != step) {
        ADD_FAILURE() << "step " << step << " not entered";
        return false;
      }
    }
    return true;
  }
  // Types into a box as the user does: enter it, type, leave it later.
  static void Type(ui::ImText* box, const QString& text) {
    box->setFocus(Qt::MouseFocusReason);
    box->SetText(text);
  }
  // Types into a box and tabs on to the next one.
  static void Type(ui::ImText* box, const QString& text, ui::ImText* next) {
    Type(box, text);
    next->setFocus(Qt::TabFocusReason);
  }
  QString ShownForms() const {
    QString shown;
    for (QWidget* w : frame_->PageArea()->findChildren<QWidget*>())
      if (w->objectName().startsWith("frm") && w->isVisible()) shown += (shown.isEmpty() ? "" : " ") + w->objectName();
    return shown;
  }
  // The page loaded under this form name and shown, or null (with a failure).
  template <class Page>
  Page* Shown(const char* name) {
    auto* page = dynamic_cast<Page*>(shell::LoadedPage(name));
    EXPECT_NE(page, nullptr) << name << " shown: " << ShownForms().toStdString();
    if (page) {
      EXPECT_TRUE(page->isVisible()) << name;
    }
    return page;
  }
  // The page of a step after clicking it, or null when the case does not lead
  // it.
  template <class Page>
  Page* Step(int16_t step, const char* form) {
    ClickStep(step);
    auto* page = dynamic_cast<Page*>(shell::LoadedPage(form));
    return page && page->isVisible() ? page : nullptr;
  }
  // Saves under a path, starts a new document, then opens the saved one, so
  // that whatever shows next comes from the file.
  void SaveNewOpen(const std::string& path, const char* saveKey = "IDM_FILE_SAVE") {
    dialogs_.Answer(path);
    frame_->ToolClick(saveKey);
    frame_->ToolClick("IDM_FILE_NEW");
    Open(path);
  }
  void SaveAsAndOpen(const QString& name) { SaveNewOpen(dir_.filePath(name).toStdString(), "IDM_FILE_SAVE_AS"); }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& m : messages_.Shown()) texts.push_back(m.text);
    return texts;
  }

  ui::MessageRecorder messages_;
  ui::FileDialogRecorder dialogs_;
  std::unique_ptr<MainFrame> frame_;
  QString savedProgramFolder_;
  QTemporaryDir dir_;
};

}  // namespace page_test
