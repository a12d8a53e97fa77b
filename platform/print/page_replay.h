// Paints recorded pages onto any painter: an image here, the preview, a
// printer or a PDF writer elsewhere. The painter's unit is the twip.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>

#include "platform/print/recording_surface.h"

namespace print {

// The face a text is drawn and measured in: ui::DesignFont at the size in
// points, its pixel size in twips.
QFont TwipsFont(const QString& face, double points, bool bold, bool italic);

// One line of text, its baseline starting at `origin`: into the program's
// own PDF as text of its fonts, elsewhere as QPainter::drawText draws it.
void DrawTextLine(QPainter& painter, const QPointF& origin, const QString& text, const QFont& font,
                  const QColor& color);

// Draws the operations of one page; the caller has scaled the painter to
// twips and filled the paper.
void ReplayPage(const RecordedPage& page, QPainter& painter);

// Page `index` (from 0) on white paper at a resolution in dots per inch.
QImage RenderPage(const RecordingSurface& surface, int index, double dpi);

}  // namespace print
