// The main window.
#pragma once

#include <QMainWindow>

class MainFrame : public QMainWindow {
 public:
  MainFrame();

  // The caption of the open document.
  void UpdateCaption();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenu();
};
