#include "platform/ui/launcher.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QUrl>

#include "platform/ui/message_service.h"

namespace ui {

namespace {

class DesktopLauncher : public Launcher {
 public:
  bool StartDetached(const std::string& program, const std::vector<std::string>& arguments) override {
    QStringList args;
    for (const auto& a : arguments) args << QString::fromStdString(a);
    return QProcess::startDetached(QString::fromStdString(program), args);
  }

  int StartAndWait(const std::string& program, const std::vector<std::string>& arguments) override {
    QProcess process;
    process.setProgram(QString::fromStdString(program));
    QStringList args;
    for (const auto& a : arguments) args << QString::fromStdString(a);
    process.setArguments(args);
    // The child shares our console rather than pipes nobody reads.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.start();
    if (!process.waitForStarted()) return -1;
    while (process.state() != QProcess::NotRunning)
      if (!process.waitForFinished(100)) QCoreApplication::processEvents();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  }

  bool OpenWithShell(const std::string& target) override {
    const QString t = QString::fromStdString(target);
    const QUrl url = QUrl::fromUserInput(t, QString(), QUrl::AssumeLocalFile);
    return QDesktopServices::openUrl(url);
  }
};

Launcher* g_launcher = nullptr;

}  // namespace

Launcher& CurrentLauncher() {
  static DesktopLauncher desktop;
  return g_launcher ? *g_launcher : desktop;
}

void SetLauncher(Launcher* launcher) { g_launcher = launcher; }

void SayFileMissing(const std::string& path, const std::string& title) {
  MsgBox(std::string(kFileMissingText) + "\r" + path, MsgButtons::Ok, MsgIcon::Exclamation, title);
}

bool OpenOrSay(const std::string& target, const std::string& title) {
  const QUrl url = QUrl::fromUserInput(QString::fromStdString(target), QString(), QUrl::AssumeLocalFile);
  if (!target.empty() && url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) {
    SayFileMissing(target, title);
    return false;
  }
  if (!target.empty() && CurrentLauncher().OpenWithShell(target)) return true;
  MsgBox(std::string(kCannotOpenText) + "\r" + target, MsgButtons::Ok, MsgIcon::Exclamation, title);
  return false;
}

}  // namespace ui
