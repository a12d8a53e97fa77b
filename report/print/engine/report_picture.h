// The pictures the page fillers name: "<program>\Report\X.wmf" is drawn
// from Report/X.svg, "<program>\Font\L-prn.bmp" from Font/L-prn.svg, both
// in the program folder; any other file as it is.
#pragma once

#include <QString>
#include <memory>

#include "platform/print/picture.h"

namespace report {

// The file a picture path stands for: a path below the program folder (or
// relative to it, as "\Report\X.wmf") is looked up there without regard to
// case, metafiles and bitmaps by their SVG of the same base name.
QString ReportPictureFile(const QString& path);
// std::runtime_error when the file is missing or cannot be drawn.
std::shared_ptr<const print::Picture> LoadReportPicture(const QString& path);

}  // namespace report
