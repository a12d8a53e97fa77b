// The horizontal span list of the current case's GT-frame layout, as both
// reports print it.
#pragma once

#include <string>

namespace PrintWordModule6 {

// "1段:2.00 , 2段:2.50 , 3段:3.00": at most five spans in metres, then
// " 　・・・" when there are more; "" for no spans. A span without a value
// prints its number alone.
std::string MakeYokoSpanText();

}  // namespace PrintWordModule6
