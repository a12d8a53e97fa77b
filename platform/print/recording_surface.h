// A page surface that keeps every drawing operation of every page, with the
// state it was drawn in, so that the same pages can be shown, printed or
// written as PDF (page_replay.h), and tests can read what a report drew.
#pragma once

#include <QStringList>
#include <optional>
#include <variant>
#include <vector>

#include "platform/print/page_surface.h"

namespace print {

// A4 portrait in twips.
inline constexpr double kA4Width = 11906;
inline constexpr double kA4Height = 16838;

struct TextOp {
  double x = 0;  // top-left corner
  double y = 0;
  QString text;
  QString face;
  double points = 0;
  bool bold = false;
  bool italic = false;
  uint32_t color = 0;
};

struct LineOp {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  int16_t penStyle = kPenSolid;
  double penWidth = 0;  // 0: the thinnest line the device draws
};

struct PictureOp {
  double x = 0;
  double y = 0;
  double width = 0;  // the picture's own size unless stretched
  double height = 0;
  bool stretched = false;
  std::shared_ptr<const Picture> picture;
};

using PageOp = std::variant<TextOp, LineOp, PictureOp>;

struct RecordedPage {
  std::vector<PageOp> ops;
};

class RecordingSurface : public PageSurface {
 public:
  RecordingSurface();

  int16_t Orientation() const override { return orientation_; }
  void SetOrientation(int16_t orientation) override {
    orientation_ = orientation;
    ++revision_;
  }
  double PageWidth() const override;
  double PageHeight() const override;
  void SetPaperSize(double width, double height) override;
  double MarginLeft() const override { return marginLeft_; }
  double MarginTop() const override { return marginTop_; }
  void SetMargins(double left, double top) override;

  // Starting a document discards the pages of the last one.
  void StartDoc() override;
  void NewPage() override;
  void EndDoc() override { docStarted_ = false; }
  bool IsDocStarted() const override { return docStarted_; }

  void SetFontName(const QString& face) override { face_ = face; }
  void SetFontBold(bool bold) override { bold_ = bold; }
  void SetFontItalic(bool italic) override { italic_ = italic; }
  void SetFontSize(double points) override { points_ = points; }
  QString FontName() const override { return face_; }
  double FontSize() const override { return points_; }

  void SetCurrentX(double x) override { x_ = x; }
  void SetCurrentY(double y) override { y_ = y; }
  void SetTextColor(uint32_t color) override { color_ = color; }
  void Text(const QString& text) override;
  // Measured in the face ui::DesignFont maps the font name to.
  double TextWidth(const QString& text) const override;

  void SetPenStyle(int16_t style) override { penStyle_ = style; }
  void SetPenWidth(double width) override { penWidth_ = width; }
  void DrawLine(double x1, double y1, double x2, double y2) override;

  void DrawPicture(const std::shared_ptr<const Picture>& picture, double x, double y) override;
  void DrawPicture(const std::shared_ptr<const Picture>& picture, double x, double y, double width,
                   double height) override;

  // The installed faces; tests put their own list in place.
  QStringList FontNames() const override;
  void SetFontNames(const QStringList& names) { fontNames_ = names; }

  const std::vector<RecordedPage>& Pages() const { return pages_; }
  int SheetCount() const override { return static_cast<int>(pages_.size()); }
  // Counts every change to the pages or the paper, so that what was drawn
  // from them can tell it is out of date.
  uint64_t Revision() const { return revision_; }
  // The paper of the pages as they lie.
  QSizeF PageSizeTwips() const { return {PageWidth(), PageHeight()}; }

 private:
  // The page drawn on, or nullptr outside a document.
  RecordedPage* Current();

  int16_t orientation_ = kPortrait;
  double paperWidth_ = kA4Width;
  double paperHeight_ = kA4Height;
  double marginLeft_ = 0;
  double marginTop_ = 0;
  bool docStarted_ = false;
  QString face_;
  bool bold_ = false;
  bool italic_ = false;
  double points_ = 10;
  double x_ = 0;
  double y_ = 0;
  uint32_t color_ = 0;
  int16_t penStyle_ = kPenSolid;
  double penWidth_ = 0;
  std::optional<QStringList> fontNames_;
  std::vector<RecordedPage> pages_;
  uint64_t revision_ = 0;
};

}  // namespace print
