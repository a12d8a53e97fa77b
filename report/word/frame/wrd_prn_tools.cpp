/*
 * Puts values into template placeholders by bare field name. Numbers are first turned into text
 * and then take the same path as plain strings, while pictures go through WordWriter so that a
 * failed one is listed. The helper class holds no data, so one constant instance can serve all
 * writers.
 */
#include "report/word/frame/wrd_prn_tools.h"

#include "core/common/no_value.h"
#include "docout/word_print_out.h"
#include "report/common/prn_common_tools.h"
#include "report/word/frame/word_writer.h"

namespace {

// Names come without marks: "cno" gives "#cno#", while a name already marked would become
// "##cno##" and match no placeholder of the usual form.
std::string Field(std::string_view labelName) { return "#" + std::string(labelName) + "#"; }

}  // namespace

void CWrdPrnTools::SetFieldText(docout::WordPrintOut& out, std::string_view labelName, std::string_view value) const {
  out.SetFieldText(Field(labelName), std::string(value), false);
}

void CWrdPrnTools::SetFieldText2(docout::WordPrintOut& out, std::string_view labelName, std::string_view value,
                                 int32_t aColor) const {
  out.SetFieldText2(Field(labelName), std::string(value), false, aColor);
}

void CWrdPrnTools::SetFieldFormatText(docout::WordPrintOut& out, std::string_view labelName, double value,
                                      int16_t spacesIntDigits, int16_t decimalDigits, int16_t leftSpaces) const {
  // A no-value arrives as an empty string, so its placeholder is blanked rather than left standing
  // on the page.
  SetFieldText(out, labelName, CPrnCommonTools::FieldFormatText(value, spacesIntDigits, decimalDigits, leftSpaces));
}

void CWrdPrnTools::SetFieldFormatText2(docout::WordPrintOut& out, std::string_view labelName, double value,
                                       int16_t spacesIntDigits, int16_t decimalDigits, int16_t leftSpaces,
                                       int32_t aColor) const {
  SetFieldText2(out, labelName, CPrnCommonTools::FieldFormatText(value, spacesIntDigits, decimalDigits, leftSpaces), aColor);
}

int32_t CWrdPrnTools::SetFieldPicture(docout::WordPrintOut& out, std::string_view labelName,
                                      std::string_view picturePath) const {
  return WordWriter::InsertFigure(out, Field(labelName), std::string(picturePath));
}

const CWrdPrnTools& WrdPrnTools() {
  static const CWrdPrnTools tools;
  return tools;
}
