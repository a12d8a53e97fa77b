// A chapter of two proof sections registered with the harness by the tests
// alone: the stability summary InsAnchorBSSA and the self-filling
// Rpt_GTMasatu, both filled from stored fields of the current case through
// one text builder for both renderings. The proof summary stands in for the
// real summary row of that name, and the proof friction page for the real
// one, while registered; RestoreRealSections puts the real ones back.
#pragma once

#include <QStringList>
#include <string>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "report/common/number_notation.h"
#include "report/gtframe/gtframe_texts.h"
#include "report/print/engine/form.h"
#include "report/print/engine/ivb_printout.h"
#include "report/print/frame/sequencer.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/registry.h"
#include "report/sections/section_texts.h"
#include "report/stability/shapes_texts.h"
#include "report/word/frame/word_writer.h"

namespace harness_fixture {

inline constexpr const char* kSummary = "InsAnchorBSSA";
inline constexpr const char* kFriction = "Rpt_GTMasatu";
inline constexpr const char* kChapter = "DrawProofChapter";
inline constexpr const char* kWordChapter = "WrdProofChapter";

// The summary: the safety factors, strength and restraint of the case.
inline report::SectionTexts SummaryTexts() {
  const CDataYokusi& y = CurNori().DataYokusi();
  report::SectionTexts t;
  t.Add(QStringLiteral("Lab1"), notation::Dec(y.PFs, 1, 2))
      .Add(QStringLiteral("Lab2"), notation::Dec(y.fs, 1, 2))
      .Add(QStringLiteral("Lab3"), notation::Dec(y.C, 3, 2))
      .Add(QStringLiteral("Lab4"), notation::Dec(y.Fai, 3, 2))
      .Add(QStringLiteral("Lab5"), notation::Dec(y.Pr, 4, 2));
  return t;
}

// Every slot of the friction page from the weights of the case (an array
// at once, as one placeholder stands for it in Word), the soil's name
// first.
inline report::SectionTexts FrictionTexts() {
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  const double values[] = {j.DokaiW, j.WakuW, j.TumeW, static_cast<double>(j.senYuki)};
  report::Form* form = report::Load(QString::fromUtf8(kFriction));
  report::SectionTexts t;
  QStringList done;
  int n = 0;
  for (const report::FormControl& c : form->Controls()) {
    if (!report::WordPlaceholder(kFriction, c.FullName()) || done.contains(c.Name)) continue;
    done << c.Name;
    if (c.kind == report::ControlKind::Letter) {
      // The letter keeps its designed L.
      t.Add(c.Name, c.Letter->StoredProperty(QStringLiteral("Text1")).toStdString());
      continue;
    }
    t.Add(c.Name, n == 0 ? j.DokaiName : notation::Dec(values[n % 4], 2, 2));
    ++n;
  }
  return t;
}

inline void FillSummary(int32_t) { report::Fill(*report::Load(QString::fromUtf8(kSummary)), SummaryTexts()); }
inline void FillFriction(int32_t) { report::Fill(*report::Load(QString::fromUtf8(kFriction)), FrictionTexts()); }

inline bool WriteSection(docout::WordPrintOut& out, const char* section, const report::SectionTexts& texts) {
  if (!WordWriter::Open(out, report::WordTemplateOf(section))) return false;
  report::Write(out, section, texts);
  return true;
}

inline void WriteSummary(docout::WordPrintOut& out, int32_t) { WriteSection(out, kSummary, SummaryTexts()); }
// Word has the lowered e of the letter L_e as a placeholder of its own;
// the printed letter holds it as designed.
inline void WriteFriction(docout::WordPrintOut& out, int32_t) {
  if (!WriteSection(out, kFriction, FrictionTexts())) return;
  WordWriter::Set(out, "#L_LSoeji#", "e");
}

// A page of its own: the summary at Top, the friction page under it.
inline void DrawChapter(SeqArgs& a, int32_t) {
  StartsPage(a);
  FillSummary(0);
  report::Form* summary = report::Load(QString::fromUtf8(kSummary));
  Draw(a, summary, AtTop(a));
  FillFriction(0);
  auto* friction = dynamic_cast<report::SelfFillingForm*>(report::Load(QString::fromUtf8(kFriction)));
  int32_t height = 0;
  friction->ReportStart(height);
  report::Form* form = friction;
  Draw(a, form, AtTopPlus(a, 2600));
}

inline void WriteChapter(docout::WordPrintOut& out, int32_t) {
  WriteSummary(out, 0);
  out.NewPage();
  WriteFriction(out, 0);
}

// The registration; the chapter takes a slope part (unused) to show the
// argument checks.
inline void Register() {
  report::RegisterSection(kSummary, FillSummary, WriteSummary);
  report::RegisterSection(kFriction, FillFriction, WriteFriction);
  // The proof fills the friction page itself, in place of its real filler.
  report::RegisterSelfFill(QString::fromUtf8(kFriction), nullptr);
  report::RegisterChapter(kChapter, kWordChapter, DrawChapter, WriteChapter, {"slope part", 0, 2});
}

// The real summary row again, for the tests after the proofs.
inline void RestoreRealSections() {
  stability::RegisterShapeSections();
  gtframe::RegisterSections();
}

}  // namespace harness_fixture
