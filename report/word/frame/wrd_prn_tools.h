// Placeholder helpers of the Word chapter writers: each takes the output
// and a field name, encloses the name in "#" and calls one member of the
// output. Errors of the output (a cancel among them) pass to the caller.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace docout {
class WordPrintOut;
}

class CWrdPrnTools {
 public:
  void SetFieldText(docout::WordPrintOut& out, std::string_view labelName, std::string_view value) const;
  void SetFieldText2(docout::WordPrintOut& out, std::string_view labelName, std::string_view value,
                     int32_t aColor) const;
  // "" for the no-value, else CPrnCommonTools::MakeDigitsAppearance.
  void SetFieldFormatText(docout::WordPrintOut& out, std::string_view labelName, double value,
                          int16_t spacesIntDigits, int16_t decimalDigits, int16_t leftSpaces) const;
  void SetFieldFormatText2(docout::WordPrintOut& out, std::string_view labelName, double value,
                           int16_t spacesIntDigits, int16_t decimalDigits, int16_t leftSpaces,
                           int32_t aColor) const;
  // SetFieldImage at the picture's own size; its result (-1: not inserted).
  int32_t SetFieldPicture(docout::WordPrintOut& out, std::string_view labelName, std::string_view picturePath) const;
};

// The one shared instance.
const CWrdPrnTools& WrdPrnTools();
