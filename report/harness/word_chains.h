// The chains of numbers of a Word report, read from its paragraphs: raised
// runs are exponents, lowered ones a symbol's index; a paragraph beginning
// with "＝", "×" or "＋" goes on from the one above it. Every number is
// taken as printed (the document does not say which are the formula's).
#pragma once

#include <string>
#include <vector>

#include "report/harness/number_chain.h"

namespace harness {

// The paragraphs' texts as runs; std::exception for a file that is no
// document.
std::vector<std::vector<chain::Run>> WordLines(const std::string& docx);
std::vector<chain::Chain> WordChains(const std::string& docx, chain::Slash slash = chain::Slash::Standard);

}  // namespace harness
