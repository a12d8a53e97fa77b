// The page lists of the rock-bolt cases 4, 6, 8, 11, 13, 19 and of the
// free-shape case 15. Case 4 is written out; the wedge, two-stage and
// upper-slope cases take its lists with their own terrain page, collapse
// code and layout page; case 15 has lists of its own built from the same
// rows.
#include "cases/case_tables.h"
#include "core/common/no_value_math.h"
#include "core/design_case.h"
#include "core/shared_state.h"

namespace {

using enum Obj;
using enum Stage;

// What a rock-bolt case changes in the lists of case 4.
struct RockCase {
  int16_t caseNo;
  const char* terrain;
  int16_t houkai;                      // collapse code of the stability page
  const char* layout = "frmHaiti2";    // layout page of methods 0 and 4
  ReadBackHook terrainRead = nullptr;  // around the terrain page's GetData
};

// The stage chains before the pages that show computed quantities.
const std::vector<Stage> kStability = {Cal_Pr, Cal_RockboltTpa, Cal_KajyuHeiyouRock};
const std::vector<Stage> kBolts = {Cal_Pr,    Cal_RockboltTpa, Cal_KajyuHeiyouRock, Cal_RockboltKyoyou,
                                   Cal_LRock, Cal_JibanShijiryokuNori};
const std::vector<Stage> kPlate = {Cal_Pr, Cal_RockboltTpa, Cal_KajyuHeiyouRock, Cal_ShiatuOuryokudo};

const Args kResultArgs = {Kekka, Noriwaku, Starrap, MmtSdr, SeinouKeisuu, Kyodo};

StepRow SiteStep(bool check) { return {0, {"frmGenba", Args{Genba}, Args{Genba}}, {}, {}, check}; }

StepRow Terrain(const RockCase& c, bool check) {
  return {1, {c.terrain, Args{Tikei}, Args{Lit(0), Tikei, TwinTikei}}, {}, {}, check, c.terrainRead};
}

// Step 2 of methods 0 and 4: the trapezoid frame's page is only shown.
StepRow Frame(int16_t method) {
  if (method == 4) return {2, {"frmNoriwakuDaikei", kNoCall, kNoCall}, {}, {}, false};
  return {2, {"frmJouken", Args{Noriwaku, Starrap}, Args{Lit(0), Noriwaku, Starrap}}, {}, {}, true};
}

// The soil-crete frame page also lays the bolts out from its spans.
StepRow FrameKani() {
  return {2, {"frmNoriwakuKani", Args{Noriwaku, Haiti, Yokusi}, Args{Noriwaku, Tikei, Haiti, Yokusi}}, {}, {}, true};
}

StepRow Ganma(bool check) { return {3, {"frmGanma", Args{Jyuuryo, None}, Args{Jyuuryo, None, Noriwaku}}, {}, {}, check}; }

StepRow Layout(const RockCase& c, bool check) {
  return {4,
          {c.layout, Args{Noriwaku, Haiti, Yokusi}, Args{Lit(0), Noriwaku, Haiti, Yokusi, Kajyu, Tikei}},
          {},
          {},
          check};
}

// The free layout page: the design load is entered or derived there.
StepRow FreeLayout(bool check) {
  return {4,
          {"frmHaiti", Args{Noriwaku, Haiti, Yokusi, Kajyu}, Args{Lit(0), Noriwaku, Jyuuryo, Haiti, Yokusi, Kajyu, Tikei}},
          {},
          {Cal_KajyuHeiyouRock},
          check};
}

StepRow Stability(int16_t step, const RockCase& c, bool check) {
  return {step,
          {"frmAnteiKeisan", Args{Yokusi, Kajyu},
           Args{Lit(0), Lit(c.houkai), Noriwaku, Jyuuryo, Haiti, Yokusi, Kajyu, Tikei}},
          {},
          kStability,
          check};
}

StepRow BoltStep(int16_t step, bool check) {
  return {step,
          {"frmRockbolt", Args{Rockbolt, Teityaku}, Args{Rockbolt, Teityaku, Kajyu, Yokusi, Haiti, Noriwaku}},
          {},
          kBolts,
          check};
}

StepRow LoadStep(int16_t step, std::vector<Stage> stages, bool check) {
  return {step, {"frmKajyu", Args{Kajyu}, Args{Lit(0), Kajyu, Haiti}}, {}, std::move(stages), check};
}

StepRow SyousaHeiyou(int16_t step, std::vector<Stage> stages) {
  return {step,
          {"frmSyousaHeiyou", Args{Syousa, MmtSdr}, Args{Syousa, Noriwaku, Haiti, Kajyu, MmtSdr}},
          {},
          std::move(stages),
          true};
}

// Strengths under allowable-stress design, limit-state factors (rock-bolt
// code 1) under limit-state design.
StepRow Strength(int16_t step) {
  return {step,
          {"frmKyodo", Args{Kyodo}, Args{Kyodo}},
          PageForm{"frmSeinouKeisuu", Args{SeinouKeisuu}, Args{Lit(1), SeinouKeisuu, Starrap}},
          {},
          true};
}

StepRow Shiatu(int16_t step) {
  return {step, {"frmShiatu", Args{Plate}, Args{Plate, Noriwaku, Kajyu, Kyodo, SeinouKeisuu}}, {}, kPlate, false};
}

StepRow Result(int16_t step, std::vector<Stage> stages) {
  return {step,
          {"frmKekka", Args{Kekka}, kResultArgs},
          PageForm{"frmKekkaSeinou", Args{Kekka}, kResultArgs},
          std::move(stages),
          false};
}

// The soil-crete result page shows the catalogue-frame check; it is never
// read back.
StepRow SoilCreteResult(int16_t step, std::vector<Stage> stages) {
  return {step,
          {"frmKekkaSoilCrete", kNoCall, Args{Tikei, KekkaKaniFukituke, Noriwaku, Kajyu, MmtSdr, Yokusi}},
          {},
          std::move(stages),
          false};
}

// Methods 0 and 4 differ on step 2 only; both check every step but the
// plate and result pages (the trapezoid frame's page has no check).
PageList SprayedList(const RockCase& c, int16_t method) {
  return {{method},
          {
              SiteStep(true),
              Terrain(c, true),
              Frame(method),
              Ganma(true),
              Layout(c, true),
              Stability(5, c, true),
              BoltStep(6, true),
              LoadStep(7, kStability, true),
              SyousaHeiyou(8, {Cal_Pr, Cal_RockboltTpa, Cal_KajyuHeiyouRock, Cal_MmtSdrHeiyou}),
              Strength(9),
              Shiatu(10),
              Result(11, {Cal_Pr, Cal_RockboltTpa, Cal_KajyuHeiyouRock, Cal_ShiatuOuryokudo, Cal_RockboltKyoyou,
                          Cal_LRock, Cal_JibanShijiryokuNori, Cal_MmtSdrHeiyou, Cal_Kekka}),
          }};
}

// Method 1: no layout, strength, member-force or plate page; only the
// frame page is checked.
PageList SoilCreteList(const RockCase& c) {
  return {{1},
          {
              SiteStep(false),
              Terrain(c, false),
              FrameKani(),
              Ganma(false),
              Stability(4, c, false),
              BoltStep(5, false),
              LoadStep(6, kStability, false),
              SoilCreteResult(7, {Cal_Pr, Cal_RockboltTpa, Cal_KajyuHeiyouRock, Cal_RockboltKyoyou, Cal_LRock,
                                  Cal_JibanShijiryokuNori, Cal_MmtSdrHeiyou, Cal_KekkaSoilCrete}),
          }};
}

CaseTable RockTable(const RockCase& c) {
  return {c.caseNo, Family::Unloading, false, {SprayedList(c, 0), SprayedList(c, 4), SoilCreteList(c)}};
}

// Case 15, free shape: the free layout page takes step 4 and there is no
// stability page. The bolt and result pages run the restraint and bolt
// forces first (stage 1 only clears its flag here), as case 4 does, so
// they never show the forces of earlier inputs.
const RockCase kFree{15, "frmTikeiFree", 0};

PageList FreeSprayedList(int16_t method) {
  return {{method},
          {
              SiteStep(true),
              Terrain(kFree, true),
              Frame(method),
              Ganma(true),
              FreeLayout(true),
              BoltStep(5, true),
              LoadStep(6, {Cal_KajyuHeiyouRock}, true),
              SyousaHeiyou(7, {Cal_KajyuHeiyouRock, Cal_MmtSdrHeiyou}),
              Strength(8),
              Shiatu(9),
              Result(10, {Cal_Pr, Cal_RockboltTpa, Cal_KajyuHeiyouRock, Cal_RockboltKyoyou, Cal_LRock,
                          Cal_MmtSdrHeiyou, Cal_Kekka, Cal_ShiatuOuryokudo, Cal_JibanShijiryokuNori}),
          }};
}

PageList FreeSoilCreteList() {
  return {{1},
          {
              SiteStep(false),
              Terrain(kFree, false),
              FrameKani(),
              Ganma(false),
              FreeLayout(false),
              BoltStep(5, false),
              LoadStep(6, kStability, false),
              SoilCreteResult(7, {Cal_Pr, Cal_RockboltTpa, Cal_KajyuHeiyouRock, Cal_RockboltKyoyou, Cal_LRock,
                                  Cal_MmtSdrHeiyou, Cal_KekkaSoilCrete, Cal_JibanShijiryokuNori}),
          }};
}

}  // namespace

// Cases 6 and 7, wedge A: their single slip-surface angle is θ. θ is preset from
// the terrain read back only when the terrain changed or θ has no value,
// so that a θ picked on the stability page survives an unchanged terrain;
// a new θ makes the loads and the designs recompute.
void PresetWedgeAThita(CNoriBase& nori, int16_t caseNo, const std::function<void()>& readBack) {
  CDataTikei before;
  before.Copy(nori.DataTikei());
  readBack();
  // Compared on a scratch copy: a change marks the case dirty, as the page
  // did when it wrote the terrain back.
  CDataTikei after;
  after.Copy(nori.DataTikei());
  const bool changed = after.CheckModify(before);
  double& thita = nori.DataYokusi().Thita;
  if (!changed && NoValueMath::Has(thita)) return;
  const double alpha = nori.DataTikei().HeiyouAlpha[0];
  if (alpha == thita) return;
  thita = alpha;
  MainModule2::MarkKajyuDirty(caseNo);
}

std::vector<CaseTable> RockBoltTables() {
  std::vector<CaseTable> tables;
  tables.push_back(RockTable({4, "frmTikeiLine", 0}));
  tables.push_back(RockTable({6, "frmTikeiKusabiT1", 2, "frmHaiti2", &PresetWedgeAThita}));
  tables.push_back(RockTable({8, "frmTikeiKusabi1", 1}));
  tables.push_back(RockTable({11, "frmTikeiKusabiT2", 4, "frmHaiti3"}));
  tables.push_back(RockTable({13, "frmTikeiKusabi2", 3, "frmHaiti3"}));
  tables.push_back(RockTable({19, "frmTikeiHeiyouJyobuSyamen", 0}));
  tables.push_back({15, Family::Unloading, false, {FreeSprayedList(0), FreeSprayedList(4), FreeSoilCreteList()}});
  return tables;
}
