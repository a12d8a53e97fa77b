// The page engine and the interface of every report script.
//
// A report computes once (DrawCorrect) how the reference page the forms are
// designed on maps onto the paper, then draws each filled form at an origin
// with that scaling (DrawFrm): X(v) = left + WidthRatio * v,
// Y(v) = top + HeightRatio * v, font sizes CharRatio * 1.07 * size.
// CurPage counts the pages a report composes; PrintPage 0 draws every page,
// n > 0 only page n (the others are counted, their forms only unloaded).
//
// A report script derives from CPrint, owns one plain CPrint as its page
// engine and forwards every member to it except DrawReport, Left and Top,
// which it keeps itself. The plain engine stores no origin: setting Left or
// Top does nothing and reading them gives no value.
//
// A form drawn at a fixed offset keeps clear of what the page holds: one
// that would draw over a form above it moves down below it, and one that
// would pass the body (kBodyFootMargin above the paper's bottom edge, where
// the page number stands) goes on to the next page at the body's top. The
// observer hears of every such move.
#pragma once

#include <QRectF>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/common/no_value.h"
#include "platform/print/page_surface.h"
#include "report/print/engine/form.h"

// The body ends this far above the paper's bottom edge: the page number
// stands below it.
inline constexpr double kBodyFootMargin = 500;

class CPrint {
 public:
  CPrint() = default;
  virtual ~CPrint() = default;
  CPrint(const CPrint&) = delete;
  CPrint& operator=(const CPrint&) = delete;

  // Draws the form's controls at the origin (page twips), then unloads the
  // form and clears the caller's pointer. Nothing is drawn for no form.
  virtual void DrawFrm(print::PageSurface& ctlVs, report::Form*& frm, int16_t intScLeft, int16_t intScTop);
  // Composes the report; the plain engine does nothing.
  virtual void DrawReport(print::PageSurface& ctlVs, int16_t InsFlg, int16_t intPage);
  // Resets the heading counters and writes the scaling and the origin of
  // the paper of ctlVs into CurrentPrint (this engine when none is set).
  virtual void DrawCorrect(print::PageSurface& ctlVs);

  // Values cross the interface as the design's variants: the ratios are
  // stored as reals, the page numbers and the origin rounded half to even to
  // 16-bit integers (2.5 -> 2, 3.5 -> 4; the no-value beyond the range).
  virtual double CharRatio() const { return charRatio_; }
  virtual void SetCharRatio(double value) { charRatio_ = value; }
  virtual double WidthRatio() const { return widthRatio_; }
  virtual void SetWidthRatio(double value) { widthRatio_ = value; }
  virtual double HeightRatio() const { return heightRatio_; }
  virtual void SetHeightRatio(double value) { heightRatio_ = value; }
  virtual int16_t CurPage() const { return curPage_; }
  virtual void SetCurPage(double value);
  virtual int16_t PrintPage() const { return printPage_; }
  virtual void SetPrintPage(double value);
  virtual std::optional<int16_t> Left() const { return std::nullopt; }
  virtual void SetLeft(double value) { (void)value; }
  virtual std::optional<int16_t> Top() const { return std::nullopt; }
  virtual void SetTop(double value) { (void)value; }

 private:
  // What a form drawn on the current page covers, in page twips.
  struct Covered {
    QString form;
    std::vector<QRectF> boxes;
  };

  void CorrectScale(print::PageSurface& ctlVs);
  void DrawFormControls(print::PageSurface& ctlVs, report::Form*& frm, int16_t left, int16_t top);
  // Draws the control, or with boxes only adds what it would cover.
  void DrawControl(print::PageSurface& ctlVs, const report::FormControl& control, int16_t left, int16_t top,
                   std::vector<QRectF>* boxes = nullptr);
  std::vector<QRectF> Measure(print::PageSurface& ctlVs, const report::Form& frm, int16_t left, int16_t top);
  // The top the form is drawn at, clear of the forms above it and within
  // the body; a new page started when it goes on to one.
  int16_t ClearTop(print::PageSurface& ctlVs, const report::Form& frm, int16_t left, int16_t top,
                   std::vector<QRectF>& boxes);

  double charRatio_ = kNoValue;
  double widthRatio_ = kNoValue;
  double heightRatio_ = kNoValue;
  int16_t curPage_ = kNoValueInt16;
  int16_t printPage_ = kNoValueInt16;
  double bodyTop_ = kNoValue;  // page twips, as DrawCorrect sets Top
  // The page covered_ is on: the page counted and the sheet, which a
  // script may start without counting one.
  std::pair<int16_t, int> coveredPage_{kNoValueInt16, -1};
  std::vector<Covered> covered_;
};

// The report script being drawn (set by the report drivers before
// DrawCorrect; not owned).
inline CPrint* CurrentPrint = nullptr;

// Sees every form a page engine draws, filled, just before it is drawn at
// its origin (the report harness lists them).
class DrawFrmObserver {
 public:
  virtual ~DrawFrmObserver() = default;
  virtual void FormDrawn(const print::PageSurface& ctlVs, const report::Form& frm, int16_t left, int16_t top) = 0;
  // The form was to stand at `from` and stands at `to`: below the form
  // `below`, or, with below empty, at the top of a new page.
  virtual void FormMoved(const print::PageSurface& ctlVs, const report::Form& frm, int16_t from, int16_t to,
                         const QString& below) {
    (void)ctlVs, (void)frm, (void)from, (void)to, (void)below;
  }
};
// Not owned; nullptr for none.
inline DrawFrmObserver* CurrentDrawFrmObserver = nullptr;

// A value of the interface as a 16-bit integer: half to even, the no-value
// beyond the range.
int16_t ToPrintInteger(double value);
