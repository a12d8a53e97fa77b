// Pictures drawn when the program is built (resources/render_picture.cpp):
// premultiplied ARGB pixels, row by row.
#pragma once

#include <cstdint>

namespace shell {

// Picture 1 of the splash list.
extern const int kSplashWidth;
extern const int kSplashHeight;
extern const std::uint32_t kSplashPixels[];

}  // namespace shell
