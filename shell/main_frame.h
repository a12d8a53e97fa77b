// The main window: the step column of the current design case on the
// left, the page of the current step beside it, the menu and toolbar above.
// Every command and step change first lets the case check and commit the
// page that is shown.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <functional>

class QAction;
class QFontMetrics;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class QSplitter;
class QToolBar;

namespace ui {
class ShapeLabel;
}

// Where the main window opens, in twips.
inline int32_t MainLeft = 0;
inline int32_t MainTop = 0;

class MainFrame : public QMainWindow {
 public:
  MainFrame();
  ~MainFrame() override;

  // The construction-method, design-method and case selection dialog:
  // -1 when confirmed, writing the choice back into the three values.
  using SelectionDialog = std::function<int16_t(int16_t& kouhouType, int16_t& syousaType, int16_t& noriNo,
                                                int top, int left)>;
  static void SetSelectionDialog(SelectionDialog dialog);
  // The command of a tool that a higher layer supplies (the reference-value
  // dialogs), run after the page was committed; nullptr removes it.
  using ToolHandler = std::function<void(MainFrame& frame)>;
  static void SetToolHandler(const QString& key, ToolHandler handler);

  // The main window's place on the screen in twips (Top, Left), where
  // pages put the windows they open; the start position while there is
  // none.
  static int TopTwips();
  static int LeftTwips();
  // The program's main window, for the pages that reach it (its step
  // tree); nullptr while there is none.
  static MainFrame* Shown();

  void RefreshMainFrame();
  void SelectDesignCase();
  void ChangeTreeBoxEnabled(int16_t index, int16_t selNum, int16_t bEnable);
  void EnableTreeItems(int16_t selNum);
  // Runs the command of a tool, as clicking it does.
  void ToolClick(const QString& key);

  QAction* Tool(const QString& key) const { return tools_.value(key); }
  QWidget* PageArea() const { return pageArea_; }
  void UpdateCaption();
  void ShowRecentFiles();
  // The case's name for a label of that width: whole on one line when it
  // fits, else broken before its brackets, never inside one.
  static QString FitCaseTitle(const QString& title, const QFontMetrics& metrics, int width);

  // Controls named as in the design; tests and the snapshot tool use them.
  QWidget* PainPic;
  QWidget* FlowPic;
  QWidget* Pic_SenNori;
  std::array<ui::ShapeLabel*, 12> ShapeL_Sen{};
  std::array<QFrame*, 11> Line1{};
  QScrollBar* VScroll1;
  QLabel* ShapeL_SenNori;
  QLabel* lblSyousaType;
  QLabel* lblKouhouType;
  QPushButton* BtnNoriSelect;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenu();
  void BuildPane();
  void ShowStepItem(int16_t index);
  void LayoutPane();
  void PlaceColumn();
  // The pane's width limits for the window state.
  void LimitPane();
  // The least pane width, in pixels, at which every step and the selection
  // button show their captions whole.
  int StepsLeastPaneWidth() const;
  // Scrolls the step column so that step `index` shows whole.
  void ShowStep(int16_t index);
  int StepTop(int index) const;
  void ShapeL_Sen_Click(int16_t index);
  // Goes to the nearest step before (-1) or after (1) the current one that
  // is shown and enabled.
  void StepBy(int delta);
  // Focus to the step column, the page's check, then the commit; false
  // when the page must stay as it is.
  bool CommitCurrentPage();
  // Shows the page again after a dialog changed reference values.
  void RefreshPage();
  // Leaves the old case's page without committing and shows the new one.
  void ShowOpenedDocument(int16_t previousCase);
  void OpenRecentFile(int n);

  QSplitter* splitter_;
  QWidget* pageArea_;
  QToolBar* toolBar_;
  QHash<QString, QAction*> tools_;
  int columnHeightTwips_ = 0;
  QString caseTitle_;
  int16_t lastStep_ = 0;
  int16_t currentStep_ = 0;
  bool paneSized_ = false;
};
