// What the poppler tools read from a PDF: page count and size, text, fonts.
#pragma once

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace pdf_tools {

inline QString Run(const QString& tool, const QStringList& args) {
  QProcess process;
  process.start(tool, args);
  if (!process.waitForFinished(20000)) return QString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

inline int Pages(const QString& path) {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Run(QStringLiteral("pdfinfo"), {path}));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// "595 x 842" for every page, rounded to whole points; empty when unreadable.
inline QStringList PageSizes(const QString& path) {
  const QString info = Run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                        QStringLiteral("999"), path});
  QStringList sizes;
  auto it = QRegularExpression(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts")).globalMatch(info);
  while (it.hasNext()) {
    const auto m = it.next();
    sizes << QStringLiteral("%1 x %2").arg(qRound(m.captured(1).toDouble())).arg(qRound(m.captured(2).toDouble()));
  }
  return sizes;
}

// The text of one page (from 1), or of all pages for 0.
inline QString Text(const QString& path, int page = 0) {
  QStringList args{QStringLiteral("-layout")};
  if (page > 0) args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
  return Run(QStringLiteral("pdftotext"), args << path << QStringLiteral("-"));
}

// The "emb" column of every font pdffonts lists.
inline QStringList FontsEmbedded(const QString& path) {
  const QStringList lines = Run(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  QStringList embedded;
  for (int i = 2; i < lines.size(); ++i) {
    const QStringList cols = lines[i].split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (cols.size() >= 5) embedded << cols[cols.size() - 5];
  }
  return embedded;
}

// A word as pdftotext -bbox reads it: its page (from 1), its box in points.
struct Word {
  int page = 0;
  QRectF box;
  QString text;
};

inline QList<Word> Words(const QString& path) {
  const QString html = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
  static const QRegularExpression pattern(QStringLiteral(
      "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  QList<Word> words;
  int page = 0;
  for (auto it = pattern.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    if (m.captured(0).startsWith(QStringLiteral("<page"))) {
      ++page;
      continue;
    }
    words.append(Word{page,
                      QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                      m.captured(5)});
  }
  return words;
}

// Page `page` (from 1) drawn by pdftoppm in grey at `dpi`; null when it
// cannot be drawn.
inline QImage PageImage(const QString& path, int page, int dpi) {
  QTemporaryDir dir;
  const QString stem = dir.filePath(QStringLiteral("page"));
  Run(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                   QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                   QString::number(page), QStringLiteral("-l"), QString::number(page), path, stem});
  return QImage(stem + QStringLiteral(".png"));
}

}  // namespace pdf_tools
