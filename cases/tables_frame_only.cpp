// The page lists of the frame-only cases 3, 22, 1, 2, 10, 23 and of the
// greening-foundation case 0. Case 3 is written out; the others take its
// lists with their own terrain page and the differences named below.
#include "cases/case_tables.h"

namespace {

using enum Obj;
using enum Stage;

const Args kResultArgs = {Kekka, Noriwaku, Starrap, MmtSdr, SeinouKeisuu, Kyodo};
const Args kCatalogueResultArgs = {Tikei, KekkaKaniFukituke, Noriwaku, Kajyu, MmtSdr, None};

// Methods 0 (sprayed frame) and 4 (trapezoid frame): they differ on step 2
// only. Every step but the result is checked under both.
PageList SprayedList(const char* terrain, int16_t method) {
  const bool trapezoid = method == 4;
  return {{method},
          {
              {0, {"frmGenba", Args{Genba}, Args{Genba}}, {}, {}, true},
              {1, {terrain, Args{Tikei}, Args{Tikei}}, {}, {}, true},
              trapezoid ? StepRow{2, {"frmNoriwakuDaikei", kNoCall, kNoCall}, {}, {}, false}
                        : StepRow{2, {"frmNoriwaku", Args{Noriwaku, Starrap}, Args{Noriwaku, Tikei, Starrap}}, {}, {},
                                  true},
              {3, {"frmGanma", Args{Jyuuryo, None}, Args{Jyuuryo, None, Noriwaku}}, {}, {}, true},
              {4,
               {"frmSyousa", Args{Kajyu, Syousa, MmtSdr}, Args{Kajyu, Syousa, Tikei, Noriwaku, Jyuuryo, MmtSdr}},
               {},
               {Cal_Kajyu, Cal_MmtSdr},
               true},
              {5,
               {"frmKyodo", Args{Kyodo}, Args{Kyodo}},
               PageForm{"frmSeinouKeisuu", Args{SeinouKeisuu}, Args{Lit(0), SeinouKeisuu, Starrap}},
               {},
               true},
              {6, {"frmAncBar", Args{AncBar}, Args{AncBar, Kajyu}}, {}, {Cal_Kajyu, Cal_Sendan}, true},
              {7,
               {"frmKekka", Args{Kekka}, kResultArgs},
               PageForm{"frmKekkaSeinou", Args{Kekka}, kResultArgs},
               {Cal_Kajyu, Cal_MmtSdr, Cal_Sendan, Cal_Kekka},
               false},
          }};
}

// Method 1 (soil-crete): the terrain is checked, the frame page only where
// checkFrame says.
PageList SoilCreteList(const char* terrain, bool checkFrame) {
  return {{1},
          {
              {0, {"frmGenba", Args{Genba}, Args{Genba}}, {}, {}, false},
              {1, {terrain, Args{Tikei}, Args{Tikei}}, {}, {}, true},
              {2,
               {"frmNoriwakuKani", Args{Noriwaku, Haiti, Yokusi}, Args{Noriwaku, Tikei, Haiti, Yokusi}},
               {},
               {},
               checkFrame},
              {3, {"frmGanma", Args{Jyuuryo, Kajyu}, Args{Jyuuryo, Kajyu, Noriwaku}}, {}, {}, false},
              {4, {"frmKekkaSoilCrete", kNoCall, kCatalogueResultArgs}, {}, {Cal_Kajyu, Cal_MmtSdr, Cal_KekkaSoilCrete}, false},
          }};
}

// Method 2 (easy-shelf, allowable-stress design only): nothing is checked.
PageList EasyShelfList(const char* terrain, std::vector<Stage> anchorBarStages) {
  return {{2},
          {
              {0, {"frmGenba", Args{Genba}, Args{Genba}}, {}, {}, false},
              {1, {terrain, Args{Tikei}, Args{Tikei}}, {}, {}, false},
              {2,
               {"frmNoriwakuKani", Args{Noriwaku, Haiti, Yokusi}, Args{Noriwaku, Tikei, Haiti, Yokusi}},
               {},
               {},
               false},
              {3, {"frmGanma", Args{Jyuuryo, Kajyu}, Args{Jyuuryo, Kajyu, Noriwaku}}, {}, {}, false},
              {4, {"frmAncBar", Args{AncBar}, Args{AncBar, Kajyu}}, {}, std::move(anchorBarStages), false},
              {5,
               {"frmKekkaEasyShelf", kNoCall, kCatalogueResultArgs},
               {},
               {Cal_Kajyu, Cal_MmtSdr, Cal_Sendan, Cal_KekkaEasyShelf},
               false},
          }};
}

// Method 5 (RT frame, limit-state design only): steps 0 to 5 are checked.
PageList RTFrameList(const char* terrain) {
  return {{5},
          {
              {0, {"frmGenba", Args{Genba}, Args{Genba}}, {}, {}, true},
              {1, {terrain, Args{Tikei}, Args{Tikei}}, {}, {}, true},
              {2,
               {"frmNoriwakuRTFrame", Args{Noriwaku, Starrap, SeinouKeisuu, Haiti, Yokusi},
                Args{Noriwaku, Tikei, SeinouKeisuu}},
               {},
               {},
               true},
              {3, {"frmGanma", Args{Jyuuryo, Kajyu}, Args{Jyuuryo, Kajyu, Noriwaku}}, {}, {}, true},
              {4,
               {"frmSeinouKeisuu", Args{SeinouKeisuu}, Args{Lit(0), SeinouKeisuu, Starrap}},
               {},
               {},
               true},
              {5, {"frmAncBar", Args{AncBar}, Args{AncBar, Kajyu}}, {}, {Cal_Kajyu, Cal_Sendan}, true},
              {6,
               {"frmKekkaRTFrame", kNoCall, Args{Tikei, Kekka, Noriwaku}},
               {},
               {Cal_Kajyu, Cal_MmtSdr, Cal_Sendan, Cal_KekkaRTFrame},
               false},
          }};
}

const std::vector<Stage> kEasyShelfAnchorBar = {Cal_Kajyu, Cal_MmtSdr, Cal_Sendan};

CaseTable FrameOnly(int16_t caseNo, const char* terrain, std::vector<PageList> more) {
  CaseTable table{caseNo, Family::Unloading, false, {SprayedList(terrain, 0), SprayedList(terrain, 4)}};
  for (PageList& list : more) table.lists.push_back(std::move(list));
  return table;
}

}  // namespace

std::vector<CaseTable> FrameOnlyTables() {
  std::vector<CaseTable> tables;
  // Case 3: the slope-shoulder straight case, under all five methods.
  tables.push_back(FrameOnly(3, "frmTikeiNorikata",
                             {SoilCreteList("frmTikeiNorikata", true),
                              EasyShelfList("frmTikeiNorikata", kEasyShelfAnchorBar), RTFrameList("frmTikeiNorikata")}));
  tables.push_back(FrameOnly(22, "frmTikeiNorikataT", {RTFrameList("frmTikeiNorikataT")}));
  // Case 1: no member forces before the easy-shelf anchor-bar page; only
  // the terrain is checked under the soil-crete method.
  tables.push_back(FrameOnly(1, "frmTikeiEnko",
                             {SoilCreteList("frmTikeiEnko", false), EasyShelfList("frmTikeiEnko", {Cal_Kajyu, Cal_Sendan}),
                              RTFrameList("frmTikeiEnko")}));
  tables.push_back(FrameOnly(2, "frmTikeiKusabi", {RTFrameList("frmTikeiKusabi")}));
  tables.push_back(FrameOnly(10, "frmTikeiJyobuSyamen",
                             {SoilCreteList("frmTikeiJyobuSyamen", false), RTFrameList("frmTikeiJyobuSyamen")}));
  tables.push_back(FrameOnly(23, "frmTikeiJyobuSyamenT", {RTFrameList("frmTikeiJyobuSyamenT")}));
  // Case 0, greening foundation: the lists of methods 0 and 4 with its own
  // terrain page.
  tables.push_back(FrameOnly(0, "frmTikeiRyokuka", {}));
  return tables;
}
