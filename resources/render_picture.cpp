// Draws one picture of the compiled-in lists as the program draws it
// (ui::ImageListPicture) and writes its pixels as a C++ source file:
// render_picture <list> <index> <name> <file.cpp>. The splash is drawn so
// when the program is built: drawing its text at start loads fonts the first
// window does not need, and a compressed picture costs more to read than
// the plain pixels.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QString>

#include "platform/ui/fonts.h"
#include "platform/ui/image_list.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QGuiApplication::setFont(ui::DesignFont(ui::kUIGothicFace, 10));  // as the program starts
  if (argc != 5) return 2;
  bool isNumber = false;
  const int index = QString::fromLocal8Bit(argv[2]).toInt(&isNumber);
  if (!isNumber) return 2;
  const QImage picture = ui::ImageListPicture(QString::fromLocal8Bit(argv[1]), index)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (picture.isNull()) return 1;
  const QByteArray name = argv[3];
  QByteArray text = "// Written by render_picture from picture " + QByteArray(argv[2]) + " of " + QByteArray(argv[1]) +
                    ".\n#include \"shell/built_pictures.h\"\n\nnamespace shell {\n\nconst int " + name +
                    "Width = " + QByteArray::number(picture.width()) + ";\nconst int " + name +
                    "Height = " + QByteArray::number(picture.height()) + ";\nconst std::uint32_t " + name +
                    "Pixels[] = {\n";
  for (int y = 0; y < picture.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < picture.width(); ++x)
      text += "0x" + QByteArray::number(row[x], 16) + (x % 12 == 11 || x + 1 == picture.width() ? ",\n" : ",");
  }
  text += "};\n\n}  // namespace shell\n";
  QFile out(QString::fromLocal8Bit(argv[4]));
  return out.open(QIODevice::WriteOnly) && out.write(text) == text.size() ? 0 : 1;
}
