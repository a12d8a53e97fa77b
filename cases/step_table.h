// The page lists of the design cases as data: for every construction
// method a case leads, which form each step shows (or the allowable-stress
// and limit-state pair), which of the case's objects and literal flags its
// GetData and SetData take, which calculation stages run before it, whether
// its check guards leaving. The step engine (cases/step_engine.h) walks
// these rows; tv5calc reads the stages of the result step. No Qt here.
//
// Adding a case: write its CaseTable in a file of its own (see
// cases/tables_frame_only.cpp) and name it in FindCaseTable
// (cases/case_tables.cpp). New objects go into Obj (and Resolve in
// cases/page_calls.cpp), new stages into Stage (and the stage runner).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What a GetData or SetData argument is, resolved on the case at the time
// of the call.
enum class Obj : uint8_t {
  Literal,  // the literal flag of the Arg
  None,     // an empty reference: no object
  Genba,
  Tikei,
  TwinTikei,  // the twin case's DataTikei (rock-bolt and ground-anchor pairs)
  Noriwaku,
  Jyuuryo,
  Haiti,
  Yokusi,
  Kajyu,
  Rockbolt,
  Anchor,
  Teityaku,
  Syousa,
  MmtSdr,
  Kyodo,
  AncBar,
  Plate,
  Kekka,
  KekkaKaniFukituke,  // the catalogue-frame results of DataKekka
  Kentou,
  Starrap,
  SeinouKeisuu,
  GTFrame,
  GTFTikei,
  GTFWakuInf,
  GTFKeisuu,
  GTFHaiti,
  GTFEnkoHoukai,      // the circular-arc description of the GT-frame terrain
  GTFNorikataHoukai,  // the shoulder-slide description of the GT-frame terrain
  GTFWakuHaba,        // the GT frame's width
};

struct Arg {
  Obj obj;
  int16_t literal = 0;
  Arg(Obj o) : obj(o) {}  // NOLINT: the rows read as lists of objects
};
inline Arg Lit(int16_t value) {
  Arg a(Obj::Literal);
  a.literal = value;
  return a;
}
using Args = std::vector<Arg>;

// The calculation stages, each on the case's own objects in the argument
// order of the stage runner (cases/stage_runner.h).
enum class Stage : uint8_t {
  Cal_Kajyu,           // loads, CDataKajyu (A)
  Cal_MmtSdr,          // member forces, CDataMmtSdr (B)
  Cal_Sendan,          // anchor-bar shear, CDataAncBar (C)
  Cal_Kekka,           // member design, CDataKekka (D)
  Cal_KekkaSoilCrete,  // soil-crete frame check, CDataKekka (E)
  Cal_KekkaEasyShelf,  // easy-shelf frame check, CDataKekka (F)
  Cal_KekkaRTFrame,    // RT-frame check, CDataKekka (G)
  // The combined cases. The stages that take the combination flag are
  // named for it: the rock-bolt ones pass heiyou 0.
  Cal_Pr,                   // restraint force, CDataYokusi
  Cal_RockboltTpa,          // anchorage, allowable bolt forces, safety factor
  Cal_KajyuHeiyouRock,      // loads of a rock-bolt case, CDataKajyu
  Cal_RockboltKyoyou,       // bolt steel stresses, CDataRockbolt
  Cal_LRock,                // anchorage length of a rock bolt, CDataTeityaku
  Cal_JibanShijiryokuNori,  // ground bearing under the frame, the case itself
  Cal_MmtSdrHeiyou,         // member forces from the bolt forces, CDataMmtSdr
  Cal_ShiatuOuryokudo,      // bearing and plate, CDataPlate
  // The ground-anchor cases pass heiyou 1.
  Cal_KajyuHeiyouAnchor,  // loads of a ground-anchor case, CDataKajyu
  Cal_AnchorKyoyou,       // anchor allowable values, CDataAnchor
  Cal_LAnchor,            // anchorage length of an anchor, CDataTeityaku
  Cal_Plate,              // bearing and plate bending, CDataPlate
  // The GT-frame trial layouts, CDataGTFrame: rebuilt whenever the input
  // is complete, or only while the list is empty.
  CalcGTFrame,
  CalcGTFrameWhileEmpty,
};
const char* StageName(Stage stage);

// One form of a step: its name, the GetData and SetData arguments; no
// value: the form has no such call ("—").
struct PageForm {
  const char* form = nullptr;
  std::optional<Args> get;
  std::optional<Args> set;
};
inline const std::optional<Args> kNoCall = std::nullopt;

class CNoriBase;

// Runs `readBack` (the page's GetData) for a case that must see what it
// changed, e.g. to derive a value from the terrain read back.
using ReadBackHook = void (*)(CNoriBase& nori, int16_t caseNo, const std::function<void()>& readBack);

struct StepRow {
  int16_t step;
  PageForm page;                        // the form, or the allowable-stress one of a pair
  std::optional<PageForm> limitState;  // the limit-state form of a pair (SyousaType 0)
  std::vector<Stage> stages;            // run in order before SetData
  bool check = false;                   // CheckData guards leaving
  ReadBackHook aroundGet = nullptr;     // wraps the GetData of leaving
  bool stagesOnCommit = true;           // a step to itself runs the stages too
  // The form for a design method: the pair's limit-state form for 0.
  const PageForm& Form(int16_t syousaType) const {
    return limitState && syousaType == 0 ? *limitState : page;
  }
};

struct PageList {
  std::vector<int16_t> methods;  // the construction methods that use it
  std::vector<StepRow> rows;     // in step order; the last is the result step
  const StepRow* Row(int16_t step) const;
};

// How a case's family leaves and closes its pages.
enum class Family : uint8_t {
  Unloading,  // frame-only, rock-bolt, greening: unload; close all forms; -1 keeps CurStepNo
  Hiding,     // ground anchor, reference study: hide; no step closes the own forms; CurStepNo follows
  // GT frame: unload; every call tests the inputs against a snapshot and
  // empties the candidate list on a change; no step unloads the own
  // forms, -1 then all forms and keeps CurStepNo.
  GTFrame,
};

struct CaseTable {
  int16_t caseNo;
  Family family = Family::Unloading;
  bool anyMethod = false;  // one list for every method (KouhouType not read)
  std::vector<PageList> lists;
  // The control of step 0 that gets the focus when the case opens from
  // no page, and whether its index is the reference study's collapse kind.
  const char* focusControl = "imTikumei";
  bool focusByHoukai = false;

  const PageList* ListFor(int16_t kouhouType) const;
};

// The table of a case, or nullptr while it has none.
const CaseTable* FindCaseTable(int16_t caseNo);
// The rows of the tables of this program, for the table tests.
std::vector<const CaseTable*> AllCaseTables();

// Whether the selection dialog offers the case under the construction
// method, and the design method (0 limit state, else allowable stress)
// with it.
bool CaseOffered(int16_t method, int16_t caseNo);
bool DesignOffered(int16_t method, int16_t syousaType, int16_t caseNo);
