/*
 * Builds the label texts of the calculation-condition pages from the current case and hands them
 * to the printed form or to the Word writer. A printed function and its Word partner share one
 * builder, so a change to a builder reaches both. The heading builders draw their numbers from
 * PrintModule's running counters, so the order in which pages are made decides the numbering. The
 * two fixed-text Word pages have no builder and only open their template.
 */
#include "report/stability/conditions_pages.h"

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/print_module.h"
#include "report/stability/stability_choices.h"
#include "report/stability/stability_texts.h"
#include "report/word/frame/word_writer.h"

namespace stability {

namespace {

// C and tanφ as the strength pages state them.
report::SectionTexts& AddStrength(report::SectionTexts& s) {
  const CDataYokusi& y = CurNori().DataYokusi();
  // The three numbers are the header's [places.decimals /pad]: 3, 1, 1 for C is its [3.1 /1].
  return s.Add(QStringLiteral("Label1"), Num(y.C, 3, 1, 1)).Add(QStringLiteral("Label2"), Num(y.TanFai, 1, 5, 1));
}

}  // namespace

report::SectionTexts GanmaTitleTexts() {
  report::SectionTexts s;
  // The headings must be drawn from chapter down to sub-section. C++17 finishes the call on the
  // left before it evaluates the arguments of the next Add, so the counters move in the order
  // written here.
  s.Add(QStringLiteral("Label1"), PrintModule::ChapterTitle("斜面安定計算"))
      .Add(QStringLiteral("Label2"), PrintModule::SectionTitle("計算条件"))
      .Add(QStringLiteral("Label3"), PrintModule::SubSectionTitle("地質定数"));
  return s;
}

report::SectionTexts GanmaExceptTexts() {
  report::SectionTexts s;
  s.Add(QStringLiteral("Label1"), Num(CurNori().DataJyuuryo().DokaiW, 2, 1, 1));
  return s;
}

report::SectionTexts NenDifferTexts() {
  report::SectionTexts s;
  // AddStrength hands back a reference to the local s; the return by value copies the texts out
  // before s is gone.
  return AddStrength(s);
}

report::SectionTexts NenOFFTexts() {
  report::SectionTexts s;
  AddStrength(s).Add(QStringLiteral("Label3"), PrintModule::SubSectionTitle("安定計算式"));
  return s;
}

report::SectionTexts FsTexts() {
  report::SectionTexts s;
  s.Add(QStringLiteral("Label1"), PrintModule::SectionTitle("各種安全率の考え方"))
      .Add(QStringLiteral("Label2"), PrintModule::SubSectionTitle("現状の安全率"))
      .Add(QStringLiteral("Label3"), Num(CurNori().DataYokusi().fs, 1, 2, 1));
  return s;
}

report::SectionTexts PFsTexts() {
  const CDataYokusi& y = CurNori().DataYokusi();
  report::SectionTexts s;
  // The section counter stays where the present factor's page left it.
  s.Add(QStringLiteral("Label1"), PlannedFactorMakesSection(y.senFs) ? PrintModule::SectionTitle("各種安全率の考え方") : "")
      .Add(QStringLiteral("Label2"), PrintModule::SubSectionTitle("計画安全率"))
      .Add(QStringLiteral("Label3"), Num(y.PFs, 1, 2, 1));
  return s;
}

}  // namespace stability

namespace PrintModule2 {

// The texts are an argument here, so the builder has run, and the heading counters have moved,
// before FillForm starts.
void PrnAnchorBGanmaTitle() { stability::FillForm("InsAnchorBGanmaTitle", stability::GanmaTitleTexts()); }
void PrnAnchorBGanmaExcept() { stability::FillForm("InsAnchorBGanmaExcept", stability::GanmaExceptTexts()); }
void PrnAnchorBNenDiffer() { stability::FillForm("InsAnchorBNenDiffer", stability::NenDifferTexts()); }
void PrnAnchorBNenOFF() { stability::FillForm("InsAnchorBNenOFF", stability::NenOFFTexts()); }
void PrnAnchorBFs() { stability::FillForm("InsAnchorBFs", stability::FsTexts()); }
void PrnAnchorBPFs() { stability::FillForm("InsAnchorBPFs", stability::PFsTexts()); }

}  // namespace PrintModule2

namespace PrintWordModule2 {

void WrdAnchorBGanmaTitle(docout::WordPrintOut& WordPrnOut) {
  // WriteSection receives the builder itself, not its result, so the headings are numbered when it
  // calls the builder.
  stability::WriteSection(WordPrnOut, "InsAnchorBGanmaTitle", stability::GanmaTitleTexts);
}

// Fixed text: the template is opened and stands as it is.
void WrdAnchorBGanmaNomal(docout::WordPrintOut& WordPrnOut) {
  WordWriter::Open(WordPrnOut, report::WordTemplateOf("InsAnchorBGanmaNomal"));
}

void WrdAnchorBGanmaExcept(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSection(WordPrnOut, "InsAnchorBGanmaExcept", stability::GanmaExceptTexts);
}

void WrdAnchorBNenSame(docout::WordPrintOut& WordPrnOut) {
  // Fixed text as well: the case is not read here and no heading number is taken.
  WordWriter::Open(WordPrnOut, report::WordTemplateOf("InsAnchorBNenSame"));
}

void WrdAnchorBNenDiffer(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSection(WordPrnOut, "InsAnchorBNenDiffer", stability::NenDifferTexts);
}

void WrdAnchorBNenOFF(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSection(WordPrnOut, "InsAnchorBNenOFF", stability::NenOFFTexts);
}

void WrdAnchorBFs(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSection(WordPrnOut, "InsAnchorBFs", stability::FsTexts);
}

void WrdAnchorBPFs(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSection(WordPrnOut, "InsAnchorBPFs", stability::PFsTexts);
}

}  // namespace PrintWordModule2
