/*
 * Builds numbered headings from three shared counters and a few small texts around them. Each
 * heading call advances its own counter before it formats, so a heading must be requested once and
 * in document order. A second call for the same heading would skip a number.
 */
#include "report/common/print_module.h"

#include <cstdlib>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/print/engine/cprint.h"

namespace PrintModule {

namespace {

// Characters of a UTF-8 text (code points).
int CharacterCount(std::string_view text) {
  int count = 0;
  // Continuation bytes (10xxxxxx) are skipped: "縦枠" has six bytes and counts 2.
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace

std::string ChapterTitle(std::string_view text) {
  ++ChapterNo;
  SectionNo = 0;
  return NumberText(ChapterNo) + " " + std::string(text);
}

std::string SectionTitle(std::string_view text) {
  ++SectionNo;
  SubSectionNo = 0;
  return NumberText(ChapterNo) + "." + NumberText(SectionNo) + " " + std::string(text);
}

std::string SubSectionTitle(std::string_view text) {
  ++SubSectionNo;
  return NumberText(ChapterNo) + "." + NumberText(SectionNo) + "." + NumberText(SubSectionNo) + " " +
         std::string(text);
}

// Widened first, so that -32768 gives "32768".
std::string NumberText(int16_t number) { return std::to_string(std::abs(static_cast<int>(number))); }

void CountPage(CPrint& prn) { prn.SetCurPage(prn.CurPage() + 1); }

std::string CenterText(std::string_view text, int16_t width) {
  // "縦枠" in width 10: (10 - 4) / 2 = 3 blanks.
  const int n = (width - 2 * CharacterCount(text)) / 2;
  return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') + std::string(text) : std::string(text);
}

void CountUp(int32_t& value) { ++value; }

std::string CaseCaption() {
  // The range test must come before the array access.
  if (CurNoriNo < 0 || CurNoriNo >= kCaseCount || !NoriArray[CurNoriNo]) return std::string();
  return CurNori().NoriName();
}

}  // namespace PrintModule
