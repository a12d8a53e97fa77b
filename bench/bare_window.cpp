// The floor the program's start is measured against: a bare Qt Widgets
// window shown and the events of its showing handled once. The process ends
// there, as the program does under the start-up probe.
#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(640, 480);
  window.show();
  QApplication::processEvents();
  std::fflush(nullptr);
  _exit(0);
}
