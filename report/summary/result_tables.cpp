/*
 * Builds the allowable-stress result tables: the section forces, and the member rows with their
 * stresses, bars and stirrups. AddLine turns one result line into ten numbered slots plus a mark
 * and a remark, and the two KekkaHyou builders call it for one row or two. It compares stresses
 * with the limits of the current case and reports through the comment flag whether a row was
 * marked. The footnote is therefore written after the rows. CurNori(), CurNoriNo and KouhouType
 * must already describe the case to be shown.
 */
#include "report/summary/result_tables.h"

#include <string>

#include "core/common/no_value.h"
#include "core/design_case.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"
#include "report/print/engine/form.h"
#include "report/word/frame/word_writer.h"

namespace summary {

namespace {

// The footnote to the "※" mark: the shear force is carried by sufficient stirrups. It is shown
// when AddLine has marked at least one row.
const char* const kComment = "※せん断応力度は、十分なスターラップを配置してせん断力を受けさせているため安全と判断する。";

// The bar's name padded to width; empty for a line without a bar.
std::string BarName(int16_t no, int16_t width) {
  // Guards the index into KikakuTekkin, so a missing or out-of-range bar number gives an empty
  // cell without padding.
  if (no < 0 || no >= kTekkinCount) return std::string();
  return notation::FmtK(std::string_view(KikakuTekkin[static_cast<size_t>(no)].Name), width);
}

// Red above the allowable value; a stress without a value stays black.
uint32_t Over(double value, double allowable) { return value != kNoValue && value > allowable ? kRed : 0; }

// The slots of one row of the member table.
struct RowSlots {
  int first;           // Lab1 or Lab11
  const char* kome;    // the shear-stress mark
  const char* fuka;    // the spacing's remark
};

// The dash of a cell the method computes nothing for, w characters wide.
std::string NotDesigned(int16_t w) { return notation::FmtK(std::string_view("―"), w); }

// How a row writes its stirrup legs.
enum class Legs { Dokei, DokeiCase0, IkeiVertical, IkeiHorizontal };

// Writes the bar and bending cells first, since they do not depend on the stirrups. The shear cell
// waits, because the spacing can still change its colour.
void AddLine(report::SectionTexts& s, Rendering rendering, const CDataKekkaLine& l, const RowSlots& row, Legs legs,
             bool& comment) {
  const CDataKyodo& k = CurNori().DataKyodo();
  const bool word = rendering == Rendering::Word;
  const bool case0 = legs == Legs::DokeiCase0;
  // n counts from 1 within the row: with first 11, slot(3) is Lab13, and with first 1 it is Lab3.
  auto slot = [&row](int n) { return QStringLiteral("Lab%1").arg(row.first + n - 1); };
  const int16_t barWidth = word && !case0 ? 0 : 5;
  // The bar count turns red when a maximum is known and exceeded: 3 bars against a maximum of 2.
  // The two stresses are compared with their own limits in DataKyodo.
  s.Add(slot(1), BarName(l.TekkinNo, barWidth))
      .Add(slot(2), notation::Str(l.TekkinHonsuu), l.MaxHonsuu != kNoValueInt16 && l.MaxHonsuu < l.TekkinHonsuu ? kRed : 0)
      .Add(slot(3), notation::DecK(l.TekkinRyo, 4, 1, 4))
      .Add(slot(4), notation::DecK(l.Hippari, 3, 1, 4), Over(l.Hippari, k.Hippari))
      .Add(slot(5), notation::DecK(l.Assyuku, 2, 2, 3), Over(l.Assyuku, k.Assyuku));
  const std::string tau = word ? notation::DecK(l.Sendan, 1, 3, 0) : notation::DecK(l.Sendan, 1, 3, 2);
  // This is the starting colour, red for a shear stress over its limit. It stands unless a stirrup
  // branch below replaces it.
  uint32_t tauColor = Over(l.Sendan, k.Sendan);
  const std::string futyaku = notation::DecK(l.futyaku, 1, 2, 3);
  // Without stirrups nothing can relieve the shear, so an excess stays red. The mark and the
  // remark are emptied explicitly, and the return skips the spacing rules, which need a stirrup.
  if (l.StarrapNo == kNoValueInt16) {
    s.Add(slot(6), tau, tauColor)
        .Add(slot(7), futyaku, Over(l.futyaku, k.futyaku))
        .Add(slot(8), notation::FmtK(std::string_view("―"), 3))
        .Add(slot(9), notation::FmtK(std::string_view("―"), 2))
        .Add(slot(10), notation::FmtK(std::string_view("―"), 2))
        .Add(QString::fromLatin1(row.kome), "")
        .Add(QString::fromLatin1(row.fuka), "");
    return;
  }
  std::string count;
  switch (legs) {
    case Legs::Dokei: count = word ? notation::AlignInt(l.StarrapHonsuu, 0) : notation::AlignInt(l.StarrapHonsuu, 3); break;
    case Legs::DokeiCase0:
      // The printed case 0 adds the doubled count in brackets: 2 legs give "2(4)". The product is
      // an int and is cast back for Str.
      count = word ? notation::AlignInt(l.StarrapHonsuu, 3)
                   : notation::Str(l.StarrapHonsuu) + "(" +
                         notation::Str(static_cast<int16_t>(l.StarrapHonsuu * 2)) + ")";
      break;
    case Legs::IkeiVertical: count = word ? notation::Str(l.StarrapHonsuu) : notation::DecK(l.StarrapHonsuu, 2, 0, 3); break;
    case Legs::IkeiHorizontal: count = word ? notation::Str(l.StarrapHonsuu) : notation::AlignInt(l.StarrapHonsuu, 3); break;
  }
  const int16_t least = CurNori().DataStarrap().KankakuMin;
  uint32_t spacingColor = 0;
  bool fuka = false, note = false;
  // The missing spacing is tested first because the next branch compares the number itself. The
  // row gets the remark, and the shear keeps its starting colour.
  if (l.Kankaku == kNoValue) {
    fuka = true;
  } else if (least != kNoValueInt16 && least > l.Kankaku) {
    // The spacing is below the minimum: with a minimum of 100, a spacing of 80 turns red, and the
    // shear turns red too, even if its stress is within the limit.
    fuka = true;
    spacingColor = kRed;
    tauColor = kRed;
  } else if (l.Sendan != kNoValue && l.Sendan > k.Sendan) {
    // The spacing is acceptable but the stress is over its limit. The stirrups take the shear, so
    // the red becomes green and the "※" refers to the footnote.
    note = true;
    tauColor = kGreen;
  }
  s.Add(slot(6), tau, tauColor);
  s.Add(QString::fromLatin1(row.kome), note ? "※" : "");
  s.Add(slot(7), futyaku, Over(l.futyaku, k.futyaku))
      .Add(slot(8), BarName(l.StarrapNo, barWidth))
      .Add(slot(9), count);
  s.Add(QString::fromLatin1(row.fuka), fuka ? "配置不可" : "", fuka ? kRed : 0);
  s.Add(slot(10), notation::DecK(l.Kankaku, 3, 0, 4), spacingColor);
  // The flag is raised here and never cleared, so an unmarked second row cannot remove the
  // footnote the first row needs.
  comment = comment || note;
}

}  // namespace

report::SectionTexts OryuokuDokeiTexts(Rendering) {
  const CDataMmtSdr& m = CurNori().DataMmtSdr();
  const bool case0 = CurNoriNo == 0;
  report::SectionTexts s;
  // Case 0 takes the horizontal frame's maxima; the other cases take the common Mmax and Smax.
  s.Add(QStringLiteral("Lab1"), notation::DecK(case0 ? m.YokoMmax : m.Mmax, 3, 2, 4))
      .Add(QStringLiteral("Lab2"), notation::DecK(case0 ? m.YokoSmax : m.Smax, 3, 2, 4));
  return s;
}

report::SectionTexts OryuokuIkeiTexts(Rendering) {
  const CDataMmtSdr& m = CurNori().DataMmtSdr();
  const bool yoko = MainModule2::DesignsYokowaku(KouhouType, CurNoriNo);
  auto horizontal = [yoko](double v) { return yoko ? notation::DecK(v, 3, 2, 4) : NotDesigned(4); };
  report::SectionTexts s;
  // The horizontal values start at Lab4; Lab3 is not written here. They show a dash of width 4
  // when the method does not design that frame.
  s.Add(QStringLiteral("Lab1"), notation::DecK(m.TateMmax, 3, 2, 4))
      .Add(QStringLiteral("Lab2"), notation::DecK(m.TateSmax, 3, 2, 4))
      .Add(QStringLiteral("Lab4"), horizontal(m.YokoMmax))
      .Add(QStringLiteral("Lab5"), horizontal(m.YokoSmax));
  return s;
}

report::SectionTexts KekkaHyouDokeiTexts(Rendering rendering) {
  const CDataKekka& kekka = CurNori().DataKekka();
  const bool case0 = CurNoriNo == 0;
  report::SectionTexts s;
  s.Add(QStringLiteral("Label3"), case0 ? " 横" : "縦横");
  bool comment = false;
  // Outside case 0 the vertical line stands for both directions, as the "縦横" label says. The
  // remark slot has no index in this form, while the two-row form uses "LblFuka(0)" and
  // "LblFuka(1)".
  AddLine(s, rendering, case0 ? kekka.YokoInsKekkaLine : kekka.TateInsKekkaLine, {1, "LblKome1", "LblFuka"},
          case0 ? Legs::DokeiCase0 : Legs::Dokei, comment);
  s.Add(QStringLiteral("LblComment"), comment ? kComment : "");
  return s;
}

report::SectionTexts KekkaHyouIkeiTexts(Rendering rendering) {
  const CDataKekka& kekka = CurNori().DataKekka();
  report::SectionTexts s;
  // One flag runs through both rows, so a mark in either brings the single footnote.
  bool comment = false;
  AddLine(s, rendering, kekka.TateInsKekkaLine, {1, "LblKome1", "LblFuka(0)"}, Legs::IkeiVertical, comment);
  if (MainModule2::DesignsYokowaku(KouhouType, CurNoriNo)) {
    AddLine(s, rendering, kekka.YokoInsKekkaLine, {11, "LblKome2", "LblFuka(1)"}, Legs::IkeiHorizontal, comment);
  } else {
    // A frame the method does not design: its row stays a row of dashes.
    for (int n = 11; n <= 20; ++n) s.Add(QStringLiteral("Lab%1").arg(n), NotDesigned(n == 11 ? 5 : 3));
    s.Add(QStringLiteral("LblKome2"), "").Add(QStringLiteral("LblFuka(1)"), "");
  }
  s.Add(QStringLiteral("LblComment"), comment ? kComment : "");
  return s;
}

// Asks for exactly 1, where the limit-state tables accept any value but 0. Case 3 with senDanmen 1
// gives true, case 0 with 1 gives false.
bool ResultsIkei(int16_t caseNo, int16_t senDanmen) { return caseNo != 0 && senDanmen == 1; }

}  // namespace summary

namespace PrintModule {

using summary::Rendering;

void PrnOryuokuDokei() { summary::FillForm("InsOryuokuDokei", summary::OryuokuDokeiTexts(Rendering::Printed)); }
void PrnOryuokuIkei() { summary::FillForm("InsOryuokuIkei", summary::OryuokuIkeiTexts(Rendering::Printed)); }
void PrnKekkaHyouDokei() { summary::FillForm("InsKekkaHyouDokei", summary::KekkaHyouDokeiTexts(Rendering::Printed)); }
void PrnKekkaHyouIkei() { summary::FillForm("InsKekkaHyouIkei", summary::KekkaHyouIkeiTexts(Rendering::Printed)); }

}  // namespace PrintModule

namespace PrintWordModule {

using summary::Rendering;

void WrdOryuokuIkei(docout::WordPrintOut& WordPrnOut) {
  // Passes the builder rather than its result, so the texts come from the case that is current
  // when WriteSection calls it.
  WordWriter::WriteSection(WordPrnOut, "InsOryuokuIkei", [] { return summary::OryuokuIkeiTexts(Rendering::Word); });
}
void WrdOryuokuDokei(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsOryuokuDokei", [] { return summary::OryuokuDokeiTexts(Rendering::Word); });
}
void WrdKekkaHyouIkei(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsKekkaHyouIkei", [] { return summary::KekkaHyouIkeiTexts(Rendering::Word); });
}
void WrdKekkaHyouDokei(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsKekkaHyouDokei", [] { return summary::KekkaHyouDokeiTexts(Rendering::Word); });
}

}  // namespace PrintWordModule
