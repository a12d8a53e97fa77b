// What the bearing chapters' text builders share: the strength of the
// report's design method, the judgement of a value against its limit, and
// the red of a failed check.
#pragma once

#include <cstdint>
#include <string>

namespace member {

// Fore colour of a failed check (0x00BBGGRR).
inline constexpr uint32_t kRed = 255;

// σck ("σ") in reports with allowable-stress chapters (ReportSyousaType
// not 0), else f'ck ("f'").
struct DesignStrength {
  double value;
  const char* symbol;
};
DesignStrength StrengthOfReport();

// A value against its limit: "≦" "OK", or "＞" "OUT" when the value is
// larger. When either side has no value the check is not made: the texts
// of CPrnCommonTools::kNotJudged, and no failure.
struct Judgement {
  std::string sign;
  std::string verdict;
  bool out = false;
};
Judgement Judge(double value, double limit);

// The value through its plain full-precision text and back, as the stored
// results are compared; the no-value stays the no-value.
double ThroughText(double value);

// The member word of a case kind: "ロックボルト" (1), "アンカー" (2), else "".
std::string MemberWord(int16_t caseKind);

}  // namespace member

namespace docout {
class WordPrintOut;
}
namespace report {
class Form;
}

namespace member {

// The report figure (program folder + "\Report\" + file) into a printed
// picture slot; a figure that cannot be loaded raises std::runtime_error
// to the report script. An empty file clears the slot.
void SetFigure(report::Form& form, const char* slot, const std::string& file);
// The same figure at its own size into a Word placeholder; when it cannot
// be inserted the placeholder is emptied, so the slot stays blank.
void WriteFigure(docout::WordPrintOut& out, const char* placeholder, const std::string& file);

}  // namespace member
