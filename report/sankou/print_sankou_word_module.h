// The Word report of the reference study: one template by the collapse
// kind (WrdKentouEnko with the arc, WrdKentouNorikata with the shoulder
// collapse), composed of the printed page's forms and filled with the same
// texts, written through shell::SankouWordOut().
#pragma once

#include <cstdint>

#include "core/data/data_kentou.h"

namespace docout {
class WordPrintOut;
}

namespace PrintSankouWordModule {

// The Word button's entry (flag not read). The report buttons are off
// while it runs; a missing template, a cancel or a failure of the output
// ends the drawing, after which the document is shown or Word quits as
// the state says. A cancel left pending from before does not end it.
void PrintSankouWordReport(int32_t& flag);
// Opens the template of case 17's study (returns at state 3), fills it,
// sets its figure and the A4 page.
void DrawSankouWordReport(docout::WordPrintOut& WordPrnOut);
void SetKentouJyoukenFields(docout::WordPrintOut& WordPrnOut, const CDataKentou& DataKentou);
void SetKentouKekkaFields(docout::WordPrintOut& WordPrnOut, const CDataKentou& DataKentou);

}  // namespace PrintSankouWordModule
