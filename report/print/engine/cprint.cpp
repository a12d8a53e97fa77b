#include "report/print/engine/cprint.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

#include "platform/text/vb_number.h"
#include "report/print/engine/heading_counters.h"

namespace {

// Fonts a label keeps whether installed or not.
bool IsStandardFace(const QString& face) {
  return face == ui::kMinchoFace || face == ui::kPMinchoFace || face == ui::kGothicFace || face == ui::kPGothicFace;
}

// A drawing coordinate rounded to a 16-bit integer; beyond the range the
// control cannot be drawn.
int16_t Coordinate(double value) {
  const auto rounded = vb::CInt(value);
  if (!rounded) throw std::overflow_error("coordinate beyond the page");
  return *rounded;
}

int16_t PenStyleOf(int16_t borderStyle) {
  switch (borderStyle) {
    case 1: return print::kPenSolid;
    case 2: return print::kPenDash;
    case 3: return print::kPenDot;
    case 4: return print::kPenDashDot;
    case 5: return print::kPenDashDotDot;
    case 0: return print::kPenTransparent;
    case 6: return print::kPenInsideSolid;
    default: return print::kPenSolid;
  }
}

// Room left between a moved form and the one above it: a line's leading.
constexpr double kMovedGap = 120;
// A wrapped text shrinks to at most this many lines.
constexpr int kMostWrappedLines = 4;

bool Crosses(const QRectF& a, const QRectF& b) {
  return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

double TopOf(const std::vector<QRectF>& boxes) {
  double top = std::numeric_limits<double>::max();
  for (const QRectF& b : boxes) top = std::min(top, b.top());
  return top;
}

double BottomOf(const std::vector<QRectF>& boxes) {
  double bottom = std::numeric_limits<double>::lowest();
  for (const QRectF& b : boxes) bottom = std::max(bottom, b.bottom());
  return bottom;
}

// The text in the fewest lines each within width, at the largest size up
// to points that lets them stand within height; points is set to it.
std::vector<QString> Wrapped(print::PageSurface& ctlVs, const QString& text, double width, double height,
                             double& points) {
  const double full = points;
  for (int n = 1;; ++n) {
    points = std::min(full, height / (20.0 * n));
    ctlVs.SetFontSize(points);
    std::vector<QString> lines;
    QString line;
    for (const QChar c : text) {
      if (!line.isEmpty() && ctlVs.TextWidth(line + c) > width) {
        lines.push_back(line);
        line.clear();
      }
      line += c;
    }
    lines.push_back(line);
    if (static_cast<int>(lines.size()) <= n || n >= kMostWrappedLines) return lines;
  }
}

void Shift(std::vector<QRectF>& boxes, double dy) {
  for (QRectF& b : boxes) b.translate(0, dy);
}

}  // namespace

int16_t ToPrintInteger(double value) { return vb::CInt(value).value_or(kNoValueInt16); }

void CPrint::SetCurPage(double value) { curPage_ = ToPrintInteger(value); }
void CPrint::SetPrintPage(double value) { printPage_ = ToPrintInteger(value); }

void CPrint::DrawFrm(print::PageSurface& ctlVs, report::Form*& frm, int16_t intScLeft, int16_t intScTop) {
  DrawFormControls(ctlVs, frm, intScLeft, intScTop);
}

void CPrint::DrawReport(print::PageSurface&, int16_t, int16_t) {}

void CPrint::DrawCorrect(print::PageSurface& ctlVs) { CorrectScale(ctlVs); }

void CPrint::CorrectScale(print::PageSurface& ctlVs) {
  ChapterNo = 0;
  SectionNo = 0;
  SubSectionNo = 0;

  double widthRatio = 0;
  double heightRatio = 0;
  if (ctlVs.Orientation() == print::kPortrait) {
    widthRatio = ctlVs.PageWidth() / report::kTemplatePageWidth * 0.985;
    heightRatio = ctlVs.PageHeight() / report::kTemplatePageHeight * 0.985;
  } else {
    widthRatio = ctlVs.PageHeight() / report::kTemplatePageHeight * 0.985;
    heightRatio = ctlVs.PageWidth() / report::kTemplatePageWidth * 0.985;
  }
  CPrint& target = CurrentPrint ? *CurrentPrint : *this;
  target.SetWidthRatio(widthRatio);
  target.SetHeightRatio(heightRatio);
  target.SetCharRatio(widthRatio > heightRatio ? heightRatio : widthRatio);
  target.SetLeft(std::floor(widthRatio * (ctlVs.MarginLeft() + 620)));
  target.SetTop(std::floor(heightRatio * (ctlVs.MarginTop() + 420)));
  bodyTop_ = std::floor(heightRatio * (ctlVs.MarginTop() + 420));
  covered_.clear();
  coveredPage_ = {kNoValueInt16, -1};
}

std::vector<QRectF> CPrint::Measure(print::PageSurface& ctlVs, const report::Form& frm, int16_t left, int16_t top) {
  std::vector<QRectF> boxes;
  for (const report::FormControl& control : frm.Controls()) {
    try {
      DrawControl(ctlVs, control, left, top, &boxes);
    } catch (const std::exception&) {
      // Not drawn, so it covers nothing.
    }
  }
  return boxes;
}

int16_t CPrint::ClearTop(print::PageSurface& ctlVs, const report::Form& frm, int16_t left, int16_t top,
                         std::vector<QRectF>& boxes) {
  if (coveredPage_ != std::make_pair(CurPage(), ctlVs.SheetCount())) {
    covered_.clear();
    coveredPage_ = {CurPage(), ctlVs.SheetCount()};
  }
  if (boxes.empty()) return top;
  const bool drawn = PrintPage() == 0 || PrintPage() == CurPage();
  int16_t at = top;
  auto moveTo = [&](double firstTop) {
    const int16_t to = ToPrintInteger(at + firstTop - TopOf(boxes));
    Shift(boxes, to - at);
    at = to;
  };
  // Below each form it would draw over, until it draws over none.
  QString below;
  for (std::size_t round = 0; round <= covered_.size(); ++round) {
    const auto hit = std::find_if(covered_.begin(), covered_.end(), [&](const Covered& c) {
      return std::any_of(c.boxes.begin(), c.boxes.end(), [&](const QRectF& b) {
        return std::any_of(boxes.begin(), boxes.end(), [&](const QRectF& n) { return Crosses(n, b); });
      });
    });
    if (hit == covered_.end()) break;
    moveTo(BottomOf(hit->boxes) + kMovedGap * HeightRatio());
    below = hit->form;
  }
  // Past the body it goes on to the next page, where it fits there.
  const double foot = ctlVs.PageHeight() - kBodyFootMargin;
  if (BottomOf(boxes) > foot && bodyTop_ != kNoValue && at > bodyTop_ && BottomOf(boxes) - at <= foot - bodyTop_) {
    if (drawn && !below.isEmpty() && CurrentDrawFrmObserver)
      CurrentDrawFrmObserver->FormMoved(ctlVs, frm, top, at, below);
    SetCurPage(CurPage() + 1);
    if (PrintPage() == 0) ctlVs.NewPage();
    covered_.clear();
    coveredPage_ = {CurPage(), ctlVs.SheetCount()};
    // At the top, as a form that starts its page.
    const int16_t from = at;
    const int16_t to = ToPrintInteger(bodyTop_);
    Shift(boxes, to - at);
    at = to;
    if ((PrintPage() == 0 || PrintPage() == CurPage()) && CurrentDrawFrmObserver)
      CurrentDrawFrmObserver->FormMoved(ctlVs, frm, from, at, QString());
  } else if (drawn && at != top && CurrentDrawFrmObserver) {
    CurrentDrawFrmObserver->FormMoved(ctlVs, frm, top, at, below);
  }
  (void)left;
  return at;
}

void CPrint::DrawFormControls(print::PageSurface& ctlVs, report::Form*& frm, int16_t left, int16_t top) {
  if (!frm) return;
  // Drawing before DrawCorrect has no scale to draw with.
  const bool scaled = WidthRatio() != kNoValue && HeightRatio() != kNoValue && CharRatio() != kNoValue;
  if (scaled) {
    // Pages not drawn are measured alike, so that every page counts the same.
    std::vector<QRectF> boxes = Measure(ctlVs, *frm, left, top);
    top = ClearTop(ctlVs, *frm, left, top, boxes);
    if (!boxes.empty()) covered_.push_back({frm->Name, std::move(boxes)});
  }
  if (scaled && (PrintPage() == 0 || PrintPage() == CurPage())) {
    if (CurrentDrawFrmObserver) CurrentDrawFrmObserver->FormDrawn(ctlVs, *frm, left, top);
    for (const report::FormControl& control : frm->Controls()) {
      try {
        DrawControl(ctlVs, control, left, top);
      } catch (const std::exception&) {
        // A control that cannot be drawn is left out; the next one is drawn.
      }
    }
  }
  report::Unload(frm);
}

void CPrint::DrawControl(print::PageSurface& ctlVs, const report::FormControl& control, int16_t left, int16_t top,
                         std::vector<QRectF>* boxes) {
  const double widthRatio = WidthRatio();
  const double heightRatio = HeightRatio();
  auto X = [&](double v) { return left + widthRatio * v; };
  auto Y = [&](double v) { return top + heightRatio * v; };

  switch (control.kind) {
    case report::ControlKind::Line: {
      if (!control.Visible) return;
      ctlVs.SetPenStyle(PenStyleOf(control.BorderStyle));
      ctlVs.SetPenWidth(control.BorderStyle == 1 ? 5.0 * control.BorderWidth : 0.0);
      const double shift = control.Tag == QLatin1String("y") ? 30 : 0;
      if (boxes) {
        const double x1 = Coordinate(X(control.X1)), y1 = Coordinate(Y(control.Y1 + shift));
        const double x2 = Coordinate(X(control.X2)), y2 = Coordinate(Y(control.Y2 + shift));
        boxes->push_back(QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2))));
        return;
      }
      ctlVs.DrawLine(Coordinate(X(control.X1)), Coordinate(Y(control.Y1 + shift)), Coordinate(X(control.X2)),
                     Coordinate(Y(control.Y2 + shift)));
      return;
    }
    case report::ControlKind::Label: {
      QString face = ui::kMinchoFace;
      if (IsStandardFace(control.FontName)) {
        face = control.FontName;
      } else if (control.Caption == QLatin1String("l") && control.FontName != QLatin1String("MT Extra")) {
        face = ui::kMinchoFace;
      } else {
        for (const QString& installed : ctlVs.FontNames()) {
          if (installed == control.FontName) {
            face = control.FontName;
            break;
          }
        }
      }
      ctlVs.SetFontName(face);
      ctlVs.SetFontBold(control.FontBold);
      ctlVs.SetFontItalic(control.FontItalic);
      ctlVs.SetFontSize(CharRatio() * (control.FontSize * 1.07));
      const QString text = control.Enabled ? control.Caption : QString();
      // A user's text in a wrapping slot: in lines within its cell.
      std::vector<QString> lines{text};
      double y = Y(control.Top);
      double pitch = 0;
      if (control.Tag == QLatin1String("w")) {
        double points = ctlVs.FontSize();
        const double room = heightRatio * control.Height;
        lines = Wrapped(ctlVs, text, widthRatio * control.Width, room, points);
        pitch = 20.0 * points;
        y += (room - pitch * static_cast<double>(lines.size())) / 2;
      }
      for (std::size_t i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const double w = vb::CLng(ctlVs.TextWidth(line)).value_or(0);
        double x = X(control.Left);
        if (control.Tag == QLatin1String("c")) {
          x += (widthRatio * control.Width - w) / 2;
        } else if (control.Tag == QLatin1String("r")) {
          x += widthRatio * control.Width - w;
        }
        const double at = y + pitch * static_cast<double>(i);
        if (boxes) {
          if (line.trimmed().isEmpty()) continue;
          // At least the letters' own cells: a full-width one an em.
          double cells = 0;
          for (const QChar c : line) cells += c.unicode() >= 0x1100 ? 20.0 : 10.0;
          const double points = ctlVs.FontSize();
          boxes->push_back(QRectF(x, at, std::max(ctlVs.TextWidth(line), cells * points), 20.0 * points));
          continue;
        }
        ctlVs.SetCurrentX(x);
        ctlVs.SetCurrentY(at);
        ctlVs.SetTextColor(control.ForeColor);
        ctlVs.Text(line);
      }
      return;
    }
    case report::ControlKind::PictureBox:
      if (boxes) {
        if (control.Picture)
          boxes->push_back(QRectF(X(control.Left), Y(control.Top), widthRatio * control.Width, heightRatio * control.Height));
        return;
      }
      ctlVs.DrawPicture(control.Picture, X(control.Left), Y(control.Top), widthRatio * control.Width,
                        heightRatio * control.Height);
      return;
    case report::ControlKind::Image:
      if (boxes) {
        if (control.Picture) boxes->push_back(QRectF(QPointF(X(control.Left), Y(control.Top)), control.Picture->SizeTwips()));
        return;
      }
      ctlVs.DrawPicture(control.Picture, X(control.Left), Y(control.Top));
      return;
    case report::ControlKind::Letter: {
      const int16_t originX = Coordinate(X(control.Left));
      const int16_t originY = Coordinate(Y(control.Top));
      for (const report::FormControl& part : control.Constituents()) {
        DrawControl(ctlVs, part, originX, originY, boxes);
      }
      return;
    }
    case report::ControlKind::TextBox:
    case report::ControlKind::Shape:
    case report::ControlKind::Frame:
      return;
  }
}
