// Loaded into the program by the start-up benchmark: the process ends the
// first time its event loop waits after the main window has painted, so
// what is timed is the start to the idle window and nothing after it (no
// teardown, no settings saved).
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <cstdio>
#include <unistd.h>

namespace {

bool g_painted = false;

class PaintWatch : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() && watched->inherits("QMainWindow")) g_painted = true;
    return false;
  }
};

void EndAtFirstIdle() {
  auto* app = QCoreApplication::instance();
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  if (!app || !dispatcher) return;
  app->installEventFilter(new PaintWatch(app));
  // The loop asks to wait at the start of each pass; the pass after the
  // one that painted finds nothing of the start left to do.
  QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [] {
    if (!g_painted || QThread::currentThread()->loopLevel() == 0) return;
    std::fflush(nullptr);
    _exit(0);
  });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(EndAtFirstIdle)
