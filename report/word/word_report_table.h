// Which Word report class writes the report of each design case. Cases 3
// and 22 share a class, as do cases 10 and 23; the reference study (case
// 17) has a Word report of its own and no row here.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "report/word/cword_prn.h"

using WordReportFactory = std::unique_ptr<CWordPrn> (*)();

struct WordReportRow {
  int16_t caseNo;
  const char* className;  // "CPrnWrdWedge"
  WordReportFactory create;
};

// The 23 rows, in case order.
std::span<const WordReportRow> WordReportTable();
// The row of a case; nullptr for case 17 and for numbers outside 0 to 23.
const WordReportRow* FindWordReport(int16_t caseNo);
// A new report object of the case; nullptr where FindWordReport has no row.
std::unique_ptr<CWordPrn> CreateWordReport(int16_t caseNo);
// The program puts each case's own class in place of the row's stand-in at
// start-up (nullptr: the stand-in again); the table's layer cannot see the
// classes' chapters.
void SetCaseWordReport(int16_t caseNo, WordReportFactory factory);
// Tests write with a class of their own in place of a case's row; nullptr
// restores the row.
void OverrideWordReport(int16_t caseNo, WordReportFactory factory);
