// A picture drawn faded over another: the case pictures of the selection
// dialog.
#pragma once

#include <QPixmap>
#include <cstdint>

namespace basPicGray {

// The target's own picture with the source stretched over the whole of it
// at a constant alpha of 255 - L (L = 255 for flag -1, else 100): flag -1
// shows the target unchanged, any other flag the source at 155/255 over it.
QPixmap DrawPicGray(const QPixmap& target, const QPixmap& source, int16_t flag);

}  // namespace basPicGray
