#include "report/print/engine/cprint.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "platform/text/vb_number.h"
#include "report/common/print_module.h"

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
}

void CPrint::DrawFormControls(print::PageSurface& ctlVs, report::Form*& frm, int16_t left, int16_t top) {
  if (!frm) return;
  // Drawing before DrawCorrect has no scale to draw with.
  const bool scaled = WidthRatio() != kNoValue && HeightRatio() != kNoValue && CharRatio() != kNoValue;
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

void CPrint::DrawControl(print::PageSurface& ctlVs, const report::FormControl& control, int16_t left, int16_t top) {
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
      const double w = vb::CLng(ctlVs.TextWidth(control.Caption)).value_or(0);
      double x = X(control.Left);
      if (control.Tag == QLatin1String("c")) {
        x += (widthRatio * control.Width - w) / 2;
      } else if (control.Tag == QLatin1String("r")) {
        x += widthRatio * control.Width - w;
      }
      ctlVs.SetCurrentX(x);
      ctlVs.SetCurrentY(Y(control.Top));
      ctlVs.SetTextColor(control.ForeColor);
      ctlVs.Text(control.Enabled ? control.Caption : QString());
      return;
    }
    case report::ControlKind::PictureBox:
      ctlVs.DrawPicture(control.Picture, X(control.Left), Y(control.Top), widthRatio * control.Width,
                        heightRatio * control.Height);
      return;
    case report::ControlKind::Image:
      ctlVs.DrawPicture(control.Picture, X(control.Left), Y(control.Top));
      return;
    case report::ControlKind::Letter: {
      const int16_t originX = Coordinate(X(control.Left));
      const int16_t originY = Coordinate(Y(control.Top));
      for (const report::FormControl& part : control.Constituents()) {
        DrawControl(ctlVs, part, originX, originY);
      }
      return;
    }
    case report::ControlKind::TextBox:
    case report::ControlKind::Shape:
    case report::ControlKind::Frame:
      return;
  }
}
