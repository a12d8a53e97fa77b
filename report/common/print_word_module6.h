// The horizontal span list of the current case's GT-frame layout, as both
// reports print it, and the template opening of the Word writers that
// spell the template folder "\WordForm\".
#pragma once

#include <string>
#include <string_view>

namespace docout {
class WordPrintOut;
}

// The file name of the Word template being opened: every writer stores its
// template's name here before it opens it.
inline std::string WordFormName;

namespace PrintWordModule6 {

// Stores the name in WordFormName and opens program folder + "\WordForm\"
// + name (the folder WORDFORM found without regard to case); tests no
// state. Errors of the output pass to the caller.
void OpenWordForm(docout::WordPrintOut& WordPrnOut, std::string_view fileName);

// "1段:2.00 , 2段:2.50 , 3段:3.00": at most five spans in metres, then
// " 　・・・" when there are more; "" for no spans. A span without a value
// prints its number alone.
std::string MakeYokoSpanText();

}  // namespace PrintWordModule6
