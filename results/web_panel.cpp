#include "results/web_panel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "core/shared_state.h"
#include "platform/ui/launcher.h"
#include "shell/app_paths.h"
#include "shell/install_settings.h"
#include "shell/shell_helpers.h"

namespace results {

namespace {

WebPanelMaker& Maker() {
  static WebPanelMaker maker;
  return maker;
}

const char* const kNoPageText = "技術情報のページを表示できません。";

}  // namespace

bool IsWebAddress(const QString& address) {
  const QUrl url(address);
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == "http" || scheme == "https");
}

TextBrowserPanel::TextBrowserPanel(QWidget* parent) : browser_(new QTextBrowser(parent)) {
  browser_->setObjectName("WebBrowser");
  browser_->setOpenLinks(false);
  browser_->setOpenExternalLinks(false);
  // Only a web link leaves the program, in the desktop browser; nothing is
  // loaded into the panel from a link.
  QObject::connect(browser_, &QTextBrowser::anchorClicked, browser_, [](const QUrl& url) {
    const QString address = url.toString();
    if (IsWebAddress(address)) MainModule2::OpenWithShell(nullptr, address.toStdString());
  });
}

namespace {

// What the panel shows, for listings: a local page below the program
// folder by its relative path.
void MarkPage(QTextBrowser& browser, const QString& page) {
  const QString folder = QDir(shell::ProgramFolder()).absolutePath() + "/";
  browser.setProperty("page", page.startsWith(folder) ? page.mid(folder.size()) : page);
}

}  // namespace

void TextBrowserPanel::Navigate(const QString& address) {
  MarkPage(*browser_, address);
  if (IsWebAddress(address)) {
    const QString link = address.toHtmlEscaped();
    browser_->setHtml(QString("<h3>技術情報</h3><p>工法の技術情報はWebページにあります。</p>"
                              "<p><a href=\"%1\">%1</a></p>")
                          .arg(link));
    return;
  }
  QFile file(address);
  if (!file.open(QIODevice::ReadOnly)) {
    if (onNavigateError) onNavigateError(address);
    return;
  }
  // Local pages only; their pictures and links resolve beside them.
  browser_->setSearchPaths({QFileInfo(address).absolutePath()});
  browser_->setHtml(QString::fromUtf8(file.readAll()));
}

void TextBrowserPanel::ShowText(const QString& text) {
  MarkPage(*browser_, "(" + text + ")");
  browser_->setPlainText(text);
}

std::unique_ptr<WebPanel> MakeWebPanel(QWidget* parent) {
  if (Maker()) return Maker()(parent);
  return std::make_unique<TextBrowserPanel>(parent);
}

void SetWebPanelMaker(WebPanelMaker maker) { Maker() = std::move(maker); }

WebInfo::WebInfo(WebPanel& panel, QString relativePath) : panel_(panel), relativePath_(std::move(relativePath)) {
  panel_.onNavigateError = [this](const QString& address) { OnError(address); };
}

QString WebInfo::WebAddress() const { return shell::Install().techInfoBaseUrl + relativePath_; }

QString WebInfo::LocalPage(const char* name) {
  return shell::ProgramPath(QString("html/") + name);
}

void WebInfo::Show(int value, bool userClick) {
  showingError_ = false;
  if (value != 0) {
    const QString address = WebAddress();
    panel_.Navigate(address);
    InternetFlag = -1;
    if (userClick) MainModule2::OpenWithShell(nullptr, address.toStdString());
  } else {
    panel_.Navigate(LocalPage("indexNotConect.htm"));
    InternetFlag = 0;
  }
}

void WebInfo::OnError(const QString&) {
  // The error page once; when it fails too, a fixed text and no further
  // navigation.
  if (showingError_) {
    panel_.ShowText(QString::fromUtf8(kNoPageText));
    return;
  }
  showingError_ = true;
  panel_.Navigate(LocalPage("indexError.htm"));
}

}  // namespace results
