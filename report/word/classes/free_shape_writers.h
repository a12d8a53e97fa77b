// The chapters the Word classes of the free-shape cases 15 (rock bolt) and
// 16 (ground anchor) write themselves: the short summary and the weight
// pages, and their templates written by the printed forms' names.
#pragma once

#include <string>
#include <vector>

namespace docout {
class WordPrintOut;
}

namespace free_shape {

// The writer of a page by its printed form's name; nothing for "".
void WritePage(docout::WordPrintOut& out, const std::string& page);

// The summary S: the allowable-stress table with the member results, or
// the limit-state head and summary.
void WriteSummary(docout::WordPrintOut& out);

// The weight pages in their order, joined.
void WriteWeightPages(docout::WordPrintOut& out, const std::vector<std::string>& pages);

}  // namespace free_shape
