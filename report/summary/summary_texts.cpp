/*
 * Turns values of the current case into the texts the summary tables show, and holds the rows and
 * the slope-part rule that several tables share. Number, Count and Dash give texts for the same
 * six places, so columns line up whichever of them fills a cell. The Add functions append rows to
 * a caller's SectionTexts, and FillForm puts a finished set into a printed form.
 */
#include "report/summary/summary_texts.h"

#include <stdexcept>

#include "core/common/no_value.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"
#include "report/print/engine/form.h"
#include "report/print/engine/report_picture.h"
#include "report/word/frame/word_writer.h"

namespace summary {

std::string Count(int16_t value, int16_t width) { return notation::AlignInt(value, width); }

std::string Number(double value, int16_t p, int16_t d) { return notation::DecK(value, p, d, 6); }

std::string Dash() { return notation::FmtK(std::string_view("―"), 6); }

// The marker is compared exactly and before rounding; a value merely close to it is printed as a
// number.
std::string NumberOrDash(double value, int16_t p, int16_t d) { return value == kNoValue ? Dash() : Number(value, p, d); }

std::string Name(const std::string& name, bool shown, bool fullWidth) {
  // An empty stored name gives an empty text too, not a pair of bare brackets.
  if (!shown || name.empty()) return std::string();
  return fullWidth ? "（" + name + "）" : "(" + name + ")";
}

std::string FrameAtEnd(int16_t sen) { return sen == 1 ? "枠あり" : "枠なし"; }

int16_t SlopePartOf(int16_t slopePart) { return slopePart == 0 || slopePart == 1 ? slopePart : 2; }

VerticalRows VerticalRowsOf(int16_t slopePart) {
  const CDataNoriwaku& w = CurNori().DataNoriwaku();
  const CDataHaiti& h = CurNori().DataHaiti();
  // The values fill VerticalRows by position, and most neighbours are doubles, so a swapped pair
  // would compile and show in the wrong row.
  if (SlopePartOf(slopePart) == 2) return {w.SpanY2, w.ly2, w.lc2, w.ld2, w.TotalLy2, h.ny2, h.lpy2, h.lpc2, h.lpd2};
  return {w.SpanY, w.ly, w.lc, w.ld, w.totalLy, h.ny, h.lpy, h.lpc, h.lpd};
}

// Goes through SlopePartOf first, so a part of -1 or 7 also gets "2".
std::string SlopeSuffix(int16_t slopePart) {
  switch (SlopePartOf(slopePart)) {
    case 0: return "";
    case 1: return "1";
    default: return "2";
  }
}

void AddSite(report::SectionTexts& s) {
  const CDataGenba& g = CurNori().DataGenba();
  s.Add(QStringLiteral("Lab0(0)"), g.Tikumei).Add(QStringLiteral("Lab0(1)"), g.Sokusen).Add(QStringLiteral("Lab0(2)"), g.Bikou);
}

void AddSections(report::SectionTexts& s) {
  const CDataNoriwaku& w = CurNori().DataNoriwaku();
  s.Add(QStringLiteral("Lab11"), Number(w.Get_hy(), 4, 0))
      .Add(QStringLiteral("Lab12"), Number(w.Get_by(), 4, 0))
      .Add(QStringLiteral("Lab13"), Number(w.Get_dy(), 4, 0))
      .Add(QStringLiteral("Lab14"), Number(w.Get_hx(), 4, 0))
      .Add(QStringLiteral("Lab15"), Number(w.Get_bx(), 4, 0))
      .Add(QStringLiteral("Lab16"), Number(w.Get_dx(), 4, 0));
}

void AddStresses(report::SectionTexts& s) {
  const CDataKyodo& k = CurNori().DataKyodo();
  s.Add(QStringLiteral("Lab21"), Number(k.Kyodo, 3, 0))
      .Add(QStringLiteral("Lab22"), Number(k.Assyuku, 2, 1))
      .Add(QStringLiteral("Lab23"), Number(k.Sendan, 2, 2))
      .Add(QStringLiteral("Lab24"), Number(k.futyaku, 1, 1))
      .Add(QStringLiteral("Lab25"), Number(k.Hippari, 3, 0));
}

void AddMaterial(report::SectionTexts& s, Rendering rendering) {
  const std::string& text = CurNori().DataJyuuryo().Wakuzai;
  s.Add(QStringLiteral("Lab30"), rendering == Rendering::Word ? text : notation::FmtK(std::string_view(text), 15));
}

void FillForm(const char* section, const report::SectionTexts& texts) {
  // The texts are set before the picture is tried, so a failed load does not cost the form its
  // texts.
  report::Form& form = report::FillForm(section, texts);
  std::shared_ptr<const print::Picture> ell;
  // Catches std::runtime_error and what derives from it; another exception passes to the caller.
  // One loaded picture is shared by all the Pic_l elements.
  try {
    ell = report::LoadReportPicture(QStringLiteral("\\Font\\L-prn.bmp"));
  } catch (const std::runtime_error&) {
    ell = nullptr;  // the designed picture stays
  }
  if (ell)
    for (report::FormControl* c : form.Elements(u"Pic_l")) c->Picture = ell;
}

}  // namespace summary
