// The print-and-preview control as the printed report draws on it: paper,
// document and pages, font, text, pen, lines and pictures. Every position
// and size is in twips (1/1440 inch) from the top-left corner of the paper;
// font sizes are in points.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "platform/print/picture.h"

namespace print {

inline constexpr int kTwipsPerPoint = 20;

enum PaperOrientation : int16_t { kPortrait = 0, kLandscape = 1 };

// Pen styles as the control numbers them.
enum PenStyle : int16_t {
  kPenSolid = 0,
  kPenDash = 1,
  kPenDot = 2,
  kPenDashDot = 3,
  kPenDashDotDot = 4,
  kPenTransparent = 5,
  kPenInsideSolid = 6,
};

class PageSurface {
 public:
  virtual ~PageSurface() = default;

  // 0 portrait, any other value landscape.
  virtual int16_t Orientation() const = 0;
  virtual void SetOrientation(int16_t orientation) = 0;
  // The paper as it lies: in landscape the width is the long side.
  virtual double PageWidth() const = 0;
  virtual double PageHeight() const = 0;
  // The paper's portrait width and height.
  virtual void SetPaperSize(double width, double height) = 0;
  virtual double MarginLeft() const = 0;
  virtual double MarginTop() const = 0;
  virtual void SetMargins(double left, double top) = 0;

  // A document starts on its first page; drawing outside a document leaves
  // no trace.
  virtual void StartDoc() = 0;
  virtual void NewPage() = 0;
  virtual void EndDoc() = 0;
  virtual bool IsDocStarted() const = 0;
  // The sheets the document has so far.
  virtual int SheetCount() const = 0;

  virtual void SetFontName(const QString& face) = 0;
  virtual void SetFontBold(bool bold) = 0;
  virtual void SetFontItalic(bool italic) = 0;
  virtual void SetFontSize(double points) = 0;
  virtual QString FontName() const = 0;
  virtual double FontSize() const = 0;

  // The top-left corner of the next text.
  virtual void SetCurrentX(double x) = 0;
  virtual void SetCurrentY(double y) = 0;
  // Blue-green-red (0x00BBGGRR) or a system colour (0x800000nn).
  virtual void SetTextColor(uint32_t color) = 0;
  // Writes the text at the text position (the position stays).
  virtual void Text(const QString& text) = 0;
  // The width of the text in the current font.
  virtual double TextWidth(const QString& text) const = 0;

  virtual void SetPenStyle(int16_t style) = 0;
  virtual void SetPenWidth(double width) = 0;
  virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;

  // At its own size, or stretched to a width and height. A missing picture
  // raises std::invalid_argument.
  virtual void DrawPicture(const std::shared_ptr<const Picture>& picture, double x, double y) = 0;
  virtual void DrawPicture(const std::shared_ptr<const Picture>& picture, double x, double y, double width,
                           double height) = 0;

  // The screen fonts installed on the system.
  virtual QStringList FontNames() const = 0;
};

}  // namespace print
