// The case tables of this program, by family file. Each function builds
// its tables once; FindCaseTable (cases/case_tables.cpp) names them all.
#pragma once

#include <vector>

#include "cases/step_table.h"

std::vector<CaseTable> FrameOnlyTables();
std::vector<CaseTable> RockBoltTables();
std::vector<CaseTable> GroundAnchorTables();
std::vector<CaseTable> GTFrameTables();
std::vector<CaseTable> StudyTables();

// The wedge-A cases 6 and 7 take θ from the terrain read back on leaving
// their terrain page (cases/tables_rock_bolt.cpp).
void PresetWedgeAThita(CNoriBase& nori, int16_t caseNo, const std::function<void()>& readBack);
