// Compares two folders of snapshot pictures pixel by pixel:
//   snapdiff BEFORE AFTER
// Lists every picture that differs (or is missing from AFTER) with the
// number of differing pixels; the exit code is 1 when any differs.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: snapdiff BEFORE AFTER\n");
    return 2;
  }
  const QDir before(QString::fromLocal8Bit(argv[1])), after(QString::fromLocal8Bit(argv[2]));
  int compared = 0, differing = 0;
  for (const QString& name : before.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
    ++compared;
    const QImage a = QImage(before.filePath(name)).convertToFormat(QImage::Format_ARGB32);
    const QImage b = QImage(after.filePath(name)).convertToFormat(QImage::Format_ARGB32);
    if (b.isNull() || a.size() != b.size()) {
      std::printf("%s: %s\n", qPrintable(name), b.isNull() ? "missing" : "size differs");
      ++differing;
      continue;
    }
    long long pixels = 0;
    for (int y = 0; y < a.height(); ++y) {
      const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
      const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
      for (int x = 0; x < a.width(); ++x) pixels += pa[x] != pb[x];
    }
    if (pixels > 0) {
      std::printf("%s: %lld pixels\n", qPrintable(name), pixels);
      ++differing;
    }
  }
  std::printf("%d pictures compared, %d differ\n", compared, differing);
  return differing > 0 ? 1 : 0;
}
