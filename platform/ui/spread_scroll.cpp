#include "platform/ui/spread_scroll.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTableView>

#include "platform/ui/spread.h"

namespace ui {

namespace {

bool InView(const QTableView& view) { return view.isVisible() && view.viewport()->height() > 1; }

// Waits on the view until it is shown with a size, then scrolls once.
class PendingShow : public QObject {
  static constexpr const char* kName = "ui_PendingShow";

 public:
  PendingShow(QTableView* view, int col, int row) : QObject(view), view_(view), col_(col), row_(row) {
    setObjectName(kName);
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
  }
  ~PendingShow() override { RemoveFilters(); }
  static PendingShow* Of(QTableView* view) {
    for (QObject* child : view->children())
      if (child->objectName() == kName)
        if (auto* pending = dynamic_cast<PendingShow*>(child)) return pending;
    return nullptr;
  }
  void Move(int col, int row) {
    col_ = col;
    row_ = row;
  }

 protected:
  // The viewport is given its size after the view is shown; the view
  // scrolls to its current cell on its Show event, so the cell is brought
  // into view after that.
  bool eventFilter(QObject* target, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (!view_ || (type != QEvent::Show && type != QEvent::Resize && type != QEvent::Paint)) return false;
    bool handled = false;
    if (target == view_ && type == QEvent::Show) {
      view_->removeEventFilter(this);
      handled = QCoreApplication::sendEvent(view_, event);
      view_->installEventFilter(this);
    }
    if (InView(*view_)) {
      // From the top each time: the least scrolling for the final size.
      view_->scrollToTop();
      Scroll(*view_, col_, row_);
      if (type == QEvent::Paint) Done();
    }
    return handled;
  }

 public:
  void Done() {
    RemoveFilters();
    deleteLater();
  }

 public:
  static void Scroll(QTableView& view, int col, int row) {
    const QModelIndex index = view.model()->index(row - 1, col - 1);
    if (index.isValid()) view.scrollTo(index, QAbstractItemView::EnsureVisible);
  }

 private:
  void RemoveFilters() {
    if (!view_) return;
    view_->removeEventFilter(this);
    view_->viewport()->removeEventFilter(this);
  }

  QPointer<QTableView> view_;
  int col_, row_;
};

}  // namespace

void ShowCell(Spread& grid, int col, int row) {
  QTableView* view = grid.View();
  PendingShow* pending = PendingShow::Of(view);
  if (col < 1 || col > grid.MaxCols() || row < 1 || row > grid.MaxRows()) return;
  PendingShow::Scroll(*view, col, row);
  if (InView(*view)) {
    if (pending) pending->Done();
  } else if (pending) {
    pending->Move(col, row);
  } else {
    new PendingShow(view, col, row);
  }
}

void DropPendingShow(QTableView& view) { delete PendingShow::Of(&view); }

int TopRow(const Spread& grid) {
  if (grid.MaxRows() <= 0) return 0;
  const int r = grid.View()->rowAt(0);
  return r < 0 ? 1 : r + 1;
}

}  // namespace ui
