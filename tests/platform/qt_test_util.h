// Helpers for driving widgets offscreen: an active window (focus events are
// only delivered there) and key presses.
#pragma once

#include <QApplication>
#include <QColor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSize>
#include <QString>
#include <QWidget>
#include <ostream>

// Readable failure messages for the Qt values the tests compare.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QColor& c, std::ostream* os) {
  *os << "RGB(" << c.red() << ", " << c.green() << ", " << c.blue() << ")" << (c.isValid() ? "" : " invalid");
}
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << " x " << s.height(); }

namespace qt_test {

inline bool ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  for (int i = 0; i < 100 && QApplication::activeWindow() != &window; ++i) QApplication::processEvents();
  return QApplication::activeWindow() == &window;
}

inline void PressKey(QWidget& target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(&target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(&target, &release);
}

// A left click (press and release) at the widget's centre.
inline void Click(QWidget& widget) {
  const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(&widget, &release);
}

// Types text into the widget with the focus, one key event a character.
inline void Type(QWidget& target, const QString& text) {
  for (const QChar c : text) {
    int key = c.toUpper().unicode();
    if (c.isDigit()) key = Qt::Key_0 + (c.unicode() - '0');
    else if (c == QLatin1Char('.')) key = Qt::Key_Period;
    else if (c == QLatin1Char('-')) key = Qt::Key_Minus;
    PressKey(target, key, Qt::NoModifier, QString(c));
  }
}

}  // namespace qt_test
