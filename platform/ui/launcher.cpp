#include "platform/ui/launcher.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

#include "platform/ui/message_service.h"

namespace ui {

namespace {

// How long a desktop tool is waited for. Some desktops' xdg-open stays
// until the opened program ends: still running then, it counts as opened.
constexpr int kToolWaitMs = 3000;

// What a program printed, trimmed; empty when it failed or is missing.
QString Output(const QString& program, const QStringList& arguments) {
  if (program.isEmpty()) return {};
  QProcess process;
  process.setStandardInputFile(QProcess::nullDevice());
  process.start(program, arguments);
  if (!process.waitForFinished(kToolWaitMs) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0)
    return {};
  return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Whether the desktop names an application for the file's type. Its own
// tools may call a .docx a zip archive, so the type by name is asked too.
bool HasDefaultApplication(const QString& path) {
  const QString xdgMime = QStandardPaths::findExecutable("xdg-mime");
  QStringList types{Output(xdgMime, {"query", "filetype", path}).section(';', 0, 0).trimmed()};
  const QMimeType byName = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
  if (!byName.isDefault()) types << byName.name();
  types.removeAll(QString());
  types.removeDuplicates();
  for (const QString& type : types)
    if (!Output(xdgMime, {"query", "default", type}).isEmpty()) return true;
  return false;
}

// xdg-open gets the file as an encoded URL, which passes whatever the
// locale. Its program is never killed: a QProcess kills its program when
// destroyed, so one still running is freed only once it has ended.
bool OpenLocalFile(const QString& path) {
  const QString xdgOpen = QStandardPaths::findExecutable("xdg-open");
  if (xdgOpen.isEmpty() || !HasDefaultApplication(path)) return false;
  auto* opener = new QProcess;
  opener->setProgram(xdgOpen);
  opener->setArguments({QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded())});
  opener->setStandardInputFile(QProcess::nullDevice());
  opener->setProcessChannelMode(QProcess::ForwardedChannels);
  opener->start();
  if (!opener->waitForStarted()) {
    delete opener;
    return false;
  }
  const QDeadlineTimer deadline(kToolWaitMs);
  while (opener->state() != QProcess::NotRunning && !deadline.hasExpired())
    if (!opener->waitForFinished(100)) QCoreApplication::processEvents();
  if (opener->state() != QProcess::NotRunning) {
    QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    return true;
  }
  const bool opened = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
  delete opener;
  return opened;
}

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
    if (url.isLocalFile()) return OpenLocalFile(QFileInfo(url.toLocalFile()).absoluteFilePath());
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
