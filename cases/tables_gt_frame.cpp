// The page lists of the GT-frame cases 20 (circular surface slip) and 21
// (slip at the shoulder), led under the GT-frame method. The pages work on
// the parts of DataGTFrame; every call empties the candidate list when a
// page read back changed an input, and the result step tries the layouts.
#include "cases/case_tables.h"

namespace {

using enum Obj;
using enum Stage;

struct GTCase {
  int16_t caseNo;
  const char* terrain;
  int16_t shapeKind;  // handed to the layout page with its slip
  Obj houkai;
  Stage trial;
};

CaseTable GTTable(const GTCase& c) {
  PageList list{{3},
                {
                    {0, {"frmGenba", Args{Genba}, Args{Genba}}, {}, {}, true},
                    {1, {c.terrain, Args{GTFTikei}, Args{GTFTikei}}, {}, {}, true},
                    {2, {"frmGTFrameWaku", Args{GTFWakuInf}, Args{GTFWakuInf}}, {}, {}, false},
                    {3, {"frmGTFrameKeisuu", Args{GTFKeisuu}, Args{GTFKeisuu}}, {}, {}, false},
                    {4,
                     {"frmGTFrameHaiti", Args{GTFHaiti}, Args{GTFHaiti, Lit(c.shapeKind), c.houkai, GTFWakuHaba}},
                     {},
                     {},
                     false},
                    // A commit (the main window's, before every command) keeps
                    // the list the page shows: rebuilding it there would drop the
                    // spans the user changed on it.
                    {5, {"frmGTFrameKekka", Args{GTFrame}, Args{GTFrame}}, {}, {c.trial}, false, nullptr, false},
                }};
  return {c.caseNo, Family::GTFrame, false, {std::move(list)}};
}

}  // namespace

std::vector<CaseTable> GTFrameTables() {
  std::vector<CaseTable> tables;
  tables.push_back(GTTable({20, "frmTikeiGTFrameEnko", 1, GTFEnkoHoukai, CalcGTFrame}));
  tables.push_back(GTTable({21, "frmTikeiGTFrameKusabi", 0, GTFNorikataHoukai, CalcGTFrameWhileEmpty}));
  return tables;
}
