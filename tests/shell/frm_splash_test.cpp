#include "shell/frm_splash.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include "platform/ui/image_list.h"

namespace {

// The splash shows its picture as drawn when the program was built: it
// must be the splash picture as the program draws it now, pixel for pixel,
// and the window its size.
TEST(FrmSplash, ShowsTheSplashPictureAsTheProgramDrawsIt) {
  frmSplash splash;
  const auto* image = splash.findChild<QLabel*>("Image1");
  ASSERT_NE(image, nullptr);
  const QImage shown = image->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
  const QImage drawn = ui::ImageListPicture("frmSplash", 1).toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(drawn.isNull());
  ASSERT_EQ(shown.size(), drawn.size());
  EXPECT_TRUE(shown == drawn) << "the compiled-in splash differs from its SVG as drawn now";
  EXPECT_EQ(splash.size(), drawn.size());
}

}  // namespace
