#include "platform/ui/launcher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace ui {

namespace {

class DesktopLauncher : public Launcher {
 public:
  bool StartDetached(const std::string& program, const std::vector<std::string>& arguments) override {
    QStringList args;
    for (const auto& a : arguments) args << QString::fromStdString(a);
    return QProcess::startDetached(QString::fromStdString(program), args);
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

}  // namespace ui
