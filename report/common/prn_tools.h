// Writing texts and pictures into the named fields of a loaded page-template
// form: the field of name N is the control "NLabel" (texts) or
// "NPictureBox" (pictures), a single control or every element of a control
// array. Names compare without regard to case; a name the form does not
// have raises std::out_of_range.
#pragma once

#include <cstdint>
#include <string_view>

#include "report/print/engine/form.h"

class CPrnTools {
 public:
  // Sets each caption (an InferiorLetter's Text1) to value, or with
  // isReplace replaces every "#replaceText#" in it ("##" for an empty
  // replaceText), ignoring case. A control without a text (a line, a
  // picture, another letter control) raises std::invalid_argument.
  static void SetFieldText(report::Form& frm, std::string_view labelName, std::string_view value,
                           bool isReplace = false, std::string_view replaceText = {});
  // Loads the picture once (report_picture.h) into every element; a file
  // that cannot be loaded raises std::runtime_error and changes nothing.
  static void SetFieldPicture(report::Form& frm, std::string_view labelName, std::string_view picturePath);
  // "" for the no-value, else CPrnCommonTools::MakeDigitsAppearance, written
  // with SetFieldText.
  static void SetFieldFormatText(report::Form& frm, std::string_view labelName, double value,
                                 int16_t spacesIntDigits, int16_t decimalDigits, int16_t leftSpaces,
                                 bool isReplace = false, std::string_view replaceText = {});
};
