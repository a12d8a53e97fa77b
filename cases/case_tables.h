// The case tables of this program, by family file. Each function builds
// its tables once; FindCaseTable (cases/case_tables.cpp) names them all.
#pragma once

#include <vector>

#include "cases/step_table.h"

std::vector<CaseTable> FrameOnlyTables();
std::vector<CaseTable> RockBoltTables();
