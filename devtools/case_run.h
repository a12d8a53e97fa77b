// What the command-line tools share to work on a document's case as the
// program does: their number arguments, the program's state after start-up
// and the calculation stages of a case's result page, in the order its
// pages reach them (what tv5calc lists and tv5report prints from).
#pragma once

#include <cstdint>

class CNoriBase;

namespace devtools {

// A whole decimal number from low to high.
bool ParseNumber(const char* text, long low, long high, int16_t& value);

// The program's state after start-up with a new document (settings and
// catalogues from their built-in defaults, lengths in metres); EndProgram
// releases the cases.
void StartAsProgram();
void EndProgram();

// The stages that run before the result page of the current method, in the
// order of the case's table, through the stage runner.
void RunResultStages(CNoriBase& nori, int16_t caseNo);

}  // namespace devtools
