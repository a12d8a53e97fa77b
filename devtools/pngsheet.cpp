// Lays page pictures side by side on one sheet, so a whole report is looked
// at in one picture: pngsheet OUT.png COLUMNS IN.png...
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: pngsheet OUT.png COLUMNS IN.png...\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Text that is no number reads as 0; the minimum of 1 keeps the divisions by columns valid.
  const int columns = std::max(1, std::atoi(argv[2]));
  std::vector<QImage> pages;
  int w = 0, h = 0;
  for (int i = 3; i < argc; ++i) {
    QImage image(QString::fromLocal8Bit(argv[i]));
    if (image.isNull()) {
      std::fprintf(stderr, "pngsheet: %s cannot be read\n", argv[i]);
      // One unreadable picture ends the run before any sheet is written.
      return 1;
    }
    w = std::max(w, image.width());
    h = std::max(h, image.height());
    pages.push_back(image);
  }
  const int gap = 8;
  // Rounds up: 7 pages in 3 columns give (7 + 2) / 3 = 3 rows.
  const int rows = (static_cast<int>(pages.size()) + columns - 1) / columns;
  // Every cell has the largest page size, with a gap before each and one after the last: two
  // columns of width 100 make 2 * 108 + 8 = 224.
  QImage sheet(columns * (w + gap) + gap, rows * (h + gap) + gap, QImage::Format_RGB32);
  sheet.fill(QColor(0x80, 0x80, 0x80));
  QPainter p(&sheet);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const int c = static_cast<int>(i) % columns, r = static_cast<int>(i) / columns;
    p.drawImage(gap + c * (w + gap), gap + r * (h + gap), pages[i]);
  }
  // The painter has to let go of the sheet before it is saved.
  p.end();
  return sheet.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
