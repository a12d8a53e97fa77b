// The print preview window: pages through the composed report, zooms,
// sets up the printer, prints every page or the page shown, and saves the
// report as PDF. The window never composes pages: the report driver draws
// the report into vsPrint and then shows the window modally.
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>

#include "platform/print/print_control.h"
#include "platform/ui/tool_bar.h"

class PreviewDlg : public QDialog {
 public:
  // The tools by key, left to right.
  static constexpr const char* kBack = "ID_Back";
  static constexpr const char* kNext = "ID_Next";
  static constexpr const char* kPageText = "ID_PageText";
  static constexpr const char* kDawn = "ID_Dawn";
  static constexpr const char* kUp = "ID_Up";
  static constexpr const char* kCombo = "ID_Combo";
  static constexpr const char* kSet = "ID_Set";
  static constexpr const char* kPrint = "ID_Print";
  static constexpr const char* kPagePrint = "ID_PagePrint";
  static constexpr const char* kPdf = "ID_Pdf";
  static constexpr const char* kClose = "ID_Close";

  // The zoom steps of 拡大 and 縮小 and where they stop.
  static constexpr int kZoomStep = 10;
  static constexpr int kZoomMax = 200;
  static constexpr int kZoomMin = 10;
  // The smallest the window may become.
  static constexpr int kMinTwips = 3000;

  // Loading: maximised, whole page, pages numbered "%d".
  explicit PreviewDlg(QWidget* parent = nullptr);

  print::PrintControl* vsPrint;
  ui::ToolBar* SSActiveToolBars1;

  void SSActiveToolBars1_ToolClick(const QString& key);
  // The window became active: page status, portrait.
  void Form_Activate();

  // The wait before printing; tests put their own in place (nullptr
  // restores the real one, which blocks without processing events).
  using WaitFunction = std::function<void(int16_t seconds)>;
  static void SetWaitFunction(WaitFunction wait);

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void PageClicked(int page);
  void ShowPrevPage();
  void ShowNextPage();
  void UpdatePageStatus(int16_t page);
  void PrintCurrentPage();
  void PrintAllPages();
  void PrintPages(int page);
  static void WaitSeconds(int16_t seconds);
  void ID_Combo_Click();
  void ShowZoomInUse();
  void ID_Pdf_Click();
};
