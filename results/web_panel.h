// The technical-information panel of the catalogue-frame and GT-frame
// result pages. The panel never fetches anything from the network: a web
// address is shown as a link, which opens in the desktop browser when
// clicked; local pages of the program folder are shown as they are. Tests
// put a fake panel in place of the real one.
#pragma once

#include <QString>
#include <QTextBrowser>
#include <functional>
#include <memory>

class QWidget;

namespace results {

class WebPanel {
 public:
  virtual ~WebPanel() = default;
  // Shows the address: a local file path or a web address.
  virtual void Navigate(const QString& address) = 0;
  // A fixed text when no page can be shown.
  virtual void ShowText(const QString& text) = 0;
  // The panel on the page: a child of the parent given to the maker.
  virtual QWidget* Widget() = 0;
  // A page that cannot be shown, with its address.
  std::function<void(const QString& address)> onNavigateError;
};

// The real panel on a QTextBrowser.
class TextBrowserPanel : public WebPanel {
 public:
  explicit TextBrowserPanel(QWidget* parent);
  void Navigate(const QString& address) override;
  void ShowText(const QString& text) override;
  QWidget* Widget() override { return browser_; }
  QTextBrowser* Browser() { return browser_; }

 private:
  QTextBrowser* browser_;
};

// Makes the panel of a page; tests replace the maker.
using WebPanelMaker = std::function<std::unique_ptr<WebPanel>(QWidget* parent)>;
std::unique_ptr<WebPanel> MakeWebPanel(QWidget* parent);
void SetWebPanelMaker(WebPanelMaker maker);

// Whether the address is a web address (http or https).
bool IsWebAddress(const QString& address);

// The panel's pages and the rules of the check box "Webページへの参照を
// 有効にする": the web page (relative to the technical-information base) or
// the local page; an error shows the local error page once, then a fixed
// text.
class WebInfo {
 public:
  // relativePath: "SoilCrete/Syousai/index.htm" and the like.
  WebInfo(WebPanel& panel, QString relativePath);
  // Shows the panel for the check-box value; InternetFlag follows it.
  // userClick: the user ticked the box, so the web page opens in the
  // browser once.
  void Show(int value, bool userClick);
  QString WebAddress() const;
  static QString LocalPage(const char* name);

 private:
  void OnError(const QString& address);
  WebPanel& panel_;
  QString relativePath_;
  bool showingError_ = false;
};

}  // namespace results
