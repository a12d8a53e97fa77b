/*
 * Turns sizes, the snow ratio and the infill values into the short texts that several member
 * sections share.
 */
#include "report/member/member_texts.h"

#include "core/common/no_value.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"
#include "report/common/print_module.h"
#include "report/print/engine/form.h"
#include "report/sections/section_texts.h"
#include "report/word/frame/word_writer.h"

namespace member {

std::string SizeText(double mm) {
  // Testing for no value first keeps its mark from being divided by 1000 and shown as a size. A
  // real 1250 mm becomes 1.25 and prints as "1.250".
  return notation::FmtK(mm == kNoValue ? kNoValue : mm / 1000.0, "0.000", 1);
}

std::string SnowPercent(double ratio) { return notation::AlignDbl(ratio == kNoValue ? kNoValue : ratio * 100.0, 3); }

InfillTexts Infill(const char* unitWeightOff) {
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  // Both texts are padded like real values, so the columns hold when the infill is left out.
  if (j.senTume == 0) return {notation::FmtK(std::string_view("0.000"), 1), notation::FmtK(std::string_view(unitWeightOff), 2)};
  return {SizeText(j.TumeH), notation::Dec(j.TumeW, 2, 1)};
}

std::string VerticalChapterTitle(Rendering rendering, bool fullWidthInWord) {
  const bool full = rendering == Rendering::Word && fullWidthInWord;
  return PrintModule::ChapterTitle(full ? "作用荷重の算出（縦枠）" : "作用荷重の算出(縦枠)");
}

}  // namespace member
