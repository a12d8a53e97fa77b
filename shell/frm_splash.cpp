/*
 * Shows the built-in picture in a frameless splash window, sized to the picture and centred on the
 * primary screen.
 */
#include "shell/frm_splash.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

#include "shell/built_pictures.h"

frmSplash::frmSplash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName("frmSplash");
  auto* image = new QLabel(this);
  image->setObjectName("Image1");
  // Picture 1 of the splash list, drawn when the program was built.
  const QImage picture(reinterpret_cast<const uchar*>(shell::kSplashPixels), shell::kSplashWidth, shell::kSplashHeight,
                       QImage::Format_ARGB32_Premultiplied);
  // The QImage only wraps the built-in pixels; the pixmap gets its own copy.
  image->setPixmap(QPixmap::fromImage(picture));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(image);
  // The size must be settled before the move, which centres by the window's rectangle.
  adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}
