/*
 * Supplies the host that the output code calls for events, messages, dialogs and opening files:
 * the installed one or, without it, a Qt host built on first use.
 */
#include "docout/word_out_host.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QMessageBox>
#include <QUrl>

namespace docout {

namespace {

class QtHost : public WordOutHost {
 public:
  void PumpEvents() override {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
  }
  void Message(const std::string& text, const std::string& title) override {
    // A message box needs a QApplication; without one the text is dropped.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
      QMessageBox::warning(nullptr, QString::fromStdString(title), QString::fromStdString(text));
  }
  void ShowModal(QDialog& dialog) override { dialog.exec(); }
  bool OpenDocument(const std::string& path) override {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
  }
};

// Borrowed, not owned: a host must stay alive while it is installed.
WordOutHost* g_host = nullptr;

}  // namespace

WordOutHost& CurrentWordOutHost() {
  static QtHost own;
  return g_host ? *g_host : own;
}

void SetWordOutHost(WordOutHost* host) { g_host = host; }

}  // namespace docout
