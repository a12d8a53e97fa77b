/*
 * Turns numbers, judgement codes and frame-side codes into report texts. The FieldFormatText
 * overloads filter out the no-value of their own type and hand the rest to MakeDigitsAppearance,
 * which rounds and pads. The methods for codes are lookups with a fallback for unknown codes; two
 * of them also depend on the shared CurNoriNo.
 */
#include "report/common/prn_common_tools.h"

#include <algorithm>
#include <cmath>

#include "core/common/no_value.h"
#include "core/shared_state.h"
#include "platform/text/vb_number.h"
#include "report/common/print_sankou_module.h"

std::string CPrnCommonTools::MakeDigitsAppearance(double value, int16_t spacesIntDigits, int16_t decimalDigits,
                                                  int16_t leftSpaces) {
  if (!std::isfinite(value)) return "";
  const int columns = spacesIntDigits + leftSpaces;
  if (!PrintSankouModule::Shows(value)) {
    // The stars take the places of the integer part, the point and the
    // decimals, so that the column keeps its right edge.
    const int width = std::max<int>(spacesIntDigits, 1) + (decimalDigits < 1 ? 0 : decimalDigits + 1);
    // With 4, 2, 1 a value of 1e15 gives one blank and 4 + 3 = 7 stars: eight columns, as wide as
    // "    3.14" under the same arguments.
    return std::string(static_cast<std::size_t>(std::max<int>(leftSpaces, 0)), ' ') + PrintSankouModule::Overflow(width);
  }
  const std::string s = decimalDigits < 1 ? PrintSankouModule::NumberText(value)
                                          : vb::Format(value, "0." + std::string(static_cast<std::size_t>(decimalDigits), '0'));
  const auto point = s.find('.');
  // "3.14" in 5 columns: the point has index 1, so 5 + 1 - 2 = 4 blanks put it in column 6. A text
  // too wide makes the count zero or negative and stays unpadded.
  const int blanks = point != std::string::npos ? columns + 1 - (static_cast<int>(point) + 1)
                                                : columns - static_cast<int>(s.size());
  return blanks >= 1 ? std::string(static_cast<std::size_t>(blanks), ' ') + s : s;
}

std::string CPrnCommonTools::FieldFormatText(double value, int16_t spacesIntDigits, int16_t decimalDigits,
                                             int16_t leftSpaces) {
  return value == kNoValue ? std::string() : MakeDigitsAppearance(value, spacesIntDigits, decimalDigits, leftSpaces);
}

std::string CPrnCommonTools::FieldFormatText(int16_t value, int16_t spacesIntDigits, int16_t decimalDigits,
                                             int16_t leftSpaces) {
  // Tested before the value widens to double: as -32768.0 it would no longer equal kNoValue and
  // would print.
  return value == kNoValueInt16 ? std::string() : MakeDigitsAppearance(value, spacesIntDigits, decimalDigits, leftSpaces);
}

std::string CPrnCommonTools::HanteiToString(int32_t Hantei) {
  return Hantei == 1 ? "OK" : Hantei == 0 ? "OUT" : kNotJudged;
}

std::string CPrnCommonTools::FugouText(std::string_view fugou, int32_t Hantei) {
  return Hantei == 1 || Hantei == 0 ? std::string(fugou) : kNotJudgedSign;
}

int16_t CPrnCommonTools::ToIndex(int32_t aWakuSideType) {
  // Both sides (2) share index 0 with the vertical frame; other codes pass through unchecked.
  return aWakuSideType == 2 ? 0 : static_cast<int16_t>(aWakuSideType);
}

std::string CPrnCommonTools::WakuSideTypeToSymbol(int32_t aWakuSideType) {
  switch (aWakuSideType) {
    case 0: return "y";
    case 1: return "x";
    default: return "";
  }
}

std::string CPrnCommonTools::WakuSideTypeToString(int32_t aWakuSideType) {
  switch (aWakuSideType) {
    case 0: return "縦枠";
    case 1: return "横枠";
    case 2: return CurNoriNo == 0 ? "横枠" : "縦横";
    default: return "";
  }
}

std::string CPrnCommonTools::WakuSideTypeToString2(int32_t aWakuSideType) {
  switch (aWakuSideType) {
    case 0: return "縦";
    case 1: return "横";
    case 2: return CurNoriNo == 0 ? "横" : "縦横";
    default: return "";
  }
}

std::string CPrnCommonTools::GetHanteiText(int32_t ahantei, std::string_view okText, std::string_view outText,
                                           std::string_view errText) {
  return std::string(ahantei == 1 ? okText : ahantei == 0 ? outText : errText);
}
