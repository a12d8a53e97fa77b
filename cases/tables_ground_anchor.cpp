// The page lists of the ground-anchor cases 5, 7, 9, 12, 14, 18 and of the
// free-shape case 16. One list serves every construction method; the pages
// are hidden between steps and unloaded when the case closes. Case 5 is
// written out; the others take its list with their own terrain page,
// collapse code and layout page; case 16 has no stability page.
#include "cases/case_tables.h"

namespace {

using enum Obj;
using enum Stage;

// What a ground-anchor case changes in the list of case 5.
struct AnchorCase {
  int16_t caseNo;
  const char* terrain;
  int16_t houkai;                      // collapse code of the stability page
  const char* layout = "frmHaiti2";
  ReadBackHook terrainRead = nullptr;  // around the terrain page's GetData
};

// Every page and stage that takes the combination flag gets 1, the
// limit-state factor page its own code 2.
constexpr int16_t kHeiyou = 1;
constexpr int16_t kSeinouHeiyou = 2;

const Args kResultArgs = {Kekka, Noriwaku, Starrap, MmtSdr, SeinouKeisuu, Kyodo};

StepRow SiteStep() { return {0, {"frmGenba", Args{Genba}, Args{Genba}}, {}, {}, true}; }

StepRow Terrain(const AnchorCase& c) {
  return {1, {c.terrain, Args{Tikei}, Args{Lit(kHeiyou), Tikei, TwinTikei}}, {}, {}, true, c.terrainRead};
}

StepRow Frame() {
  return {2, {"frmJouken", Args{Noriwaku, Starrap}, Args{Lit(kHeiyou), Noriwaku, Starrap}}, {}, {}, true};
}

StepRow Ganma() { return {3, {"frmGanma", Args{Jyuuryo, None}, Args{Jyuuryo, None, Noriwaku}}, {}, {}, true}; }

StepRow Layout(const AnchorCase& c) {
  return {4,
          {c.layout, Args{Noriwaku, Haiti, Yokusi}, Args{Lit(kHeiyou), Noriwaku, Haiti, Yokusi, Kajyu, Tikei}},
          {},
          {},
          true};
}

// The free layout page: the design load is entered or derived there, and
// read back with the layout.
StepRow FreeLayout() {
  return {4,
          {"frmHaiti", Args{Noriwaku, Haiti, Yokusi, Kajyu},
           Args{Lit(kHeiyou), Noriwaku, Jyuuryo, Haiti, Yokusi, Kajyu, Tikei}},
          {},
          {Cal_KajyuHeiyouAnchor},
          true};
}

StepRow Stability(const AnchorCase& c) {
  return {5,
          {"frmAnteiKeisan", Args{Yokusi, Kajyu},
           Args{Lit(kHeiyou), Lit(c.houkai), Noriwaku, Jyuuryo, Haiti, Yokusi, Kajyu, Tikei}},
          {},
          {Cal_Pr, Cal_KajyuHeiyouAnchor},
          true};
}

StepRow AnchorStep(int16_t step, std::vector<Stage> stages) {
  return {step,
          {"frmAnchor", Args{Anchor, Teityaku}, Args{Anchor, Teityaku, Kajyu, Haiti, Noriwaku}},
          {},
          std::move(stages),
          true};
}

StepRow LoadStep(int16_t step, std::vector<Stage> stages) {
  return {step, {"frmKajyu", Args{Kajyu}, Args{Lit(kHeiyou), Kajyu, Haiti}}, {}, std::move(stages), true};
}

StepRow SyousaHeiyou(int16_t step, std::vector<Stage> stages) {
  return {step,
          {"frmSyousaHeiyou", Args{Syousa, MmtSdr}, Args{Syousa, Noriwaku, Haiti, Kajyu, MmtSdr}},
          {},
          std::move(stages),
          true};
}

StepRow Strength(int16_t step) {
  return {step,
          {"frmKyodo", Args{Kyodo}, Args{Kyodo}},
          PageForm{"frmSeinouKeisuu", Args{SeinouKeisuu}, Args{Lit(kSeinouHeiyou), SeinouKeisuu, Starrap}},
          {},
          true};
}

StepRow PlateStep(int16_t step, std::vector<Stage> stages) {
  return {step,
          {"frmPlate", Args{Plate}, Args{Plate, Noriwaku, Kajyu, Kyodo, SeinouKeisuu}},
          {},
          std::move(stages),
          true};
}

StepRow Result(int16_t step, std::vector<Stage> stages) {
  return {step,
          {"frmKekka", Args{Kekka}, kResultArgs},
          PageForm{"frmKekkaSeinou", Args{Kekka}, kResultArgs},
          std::move(stages),
          false};
}

CaseTable AnchorTable(const AnchorCase& c) {
  PageList list{{0, 1, 2, 3, 4, 5},
                {
                    SiteStep(),
                    Terrain(c),
                    Frame(),
                    Ganma(),
                    Layout(c),
                    Stability(c),
                    AnchorStep(6, {Cal_Pr, Cal_KajyuHeiyouAnchor, Cal_AnchorKyoyou, Cal_LAnchor,
                                   Cal_JibanShijiryokuNori}),
                    LoadStep(7, {Cal_Pr, Cal_KajyuHeiyouAnchor}),
                    SyousaHeiyou(8, {Cal_Pr, Cal_KajyuHeiyouAnchor, Cal_MmtSdrHeiyou}),
                    Strength(9),
                    PlateStep(10, {Cal_Pr, Cal_KajyuHeiyouAnchor, Cal_Plate}),
                    Result(11, {Cal_Pr, Cal_KajyuHeiyouAnchor, Cal_AnchorKyoyou, Cal_LAnchor, Cal_MmtSdrHeiyou,
                                Cal_Plate, Cal_Kekka, Cal_JibanShijiryokuNori}),
                }};
  return {c.caseNo, Family::Hiding, true, {std::move(list)}};
}

// Case 16, free shape: no stability page, and the restraint force, which
// computes nothing for a free shape, never runs.
CaseTable FreeTable() {
  const AnchorCase free{16, "frmTikeiFree", 0, "frmHaiti"};
  PageList list{{0, 1, 2, 3, 4, 5},
                {
                    SiteStep(),
                    Terrain(free),
                    Frame(),
                    Ganma(),
                    FreeLayout(),
                    AnchorStep(5, {Cal_KajyuHeiyouAnchor, Cal_AnchorKyoyou, Cal_LAnchor, Cal_JibanShijiryokuNori}),
                    LoadStep(6, {Cal_KajyuHeiyouAnchor}),
                    SyousaHeiyou(7, {Cal_KajyuHeiyouAnchor, Cal_MmtSdrHeiyou}),
                    Strength(8),
                    PlateStep(9, {Cal_KajyuHeiyouAnchor, Cal_Plate}),
                    Result(10, {Cal_KajyuHeiyouAnchor, Cal_AnchorKyoyou, Cal_LAnchor, Cal_MmtSdrHeiyou, Cal_Plate,
                                Cal_Kekka, Cal_JibanShijiryokuNori}),
                }};
  return {16, Family::Hiding, true, {std::move(list)}};
}

}  // namespace

std::vector<CaseTable> GroundAnchorTables() {
  std::vector<CaseTable> tables;
  tables.push_back(AnchorTable({5, "frmTikeiLine", 0}));
  tables.push_back(AnchorTable({7, "frmTikeiKusabiT1", 2, "frmHaiti2", &PresetWedgeAThita}));
  tables.push_back(AnchorTable({9, "frmTikeiKusabi1", 1}));
  tables.push_back(AnchorTable({12, "frmTikeiKusabiT2", 4, "frmHaiti3"}));
  tables.push_back(AnchorTable({14, "frmTikeiKusabi2", 3, "frmHaiti3"}));
  tables.push_back(AnchorTable({18, "frmTikeiHeiyouJyobuSyamen", 0}));
  tables.push_back(FreeTable());
  return tables;
}
