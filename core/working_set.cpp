/*
 * Gives the live cases and the six method lists their defaults and copies data between them.
 * CreateMethodList runs MethodDefaults over a fresh list, CreateMethodLists installs all six, and
 * StoreWorkingSet and LoadWorkingSet copy case by case in opposite directions. Two offsets run
 * through it: the list number is the method code plus 1, and the item number is the case number
 * plus 1. The cases must exist before any copy and the lists before a store or load, or the
 * lookups throw.
 */
#include "core/working_set.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "core/design_case.h"
#include "core/noribase_list.h"
#include "core/shared_state.h"

namespace {

// A number out of range throws std::out_of_range from at(), an empty slot std::logic_error.
CNoriBase& WorkingCase(int caseNo) {
  auto& item = NoriArray.at(static_cast<std::size_t>(caseNo));
  if (!item) throw std::logic_error("design case " + std::to_string(caseNo) + " has not been created");
  return *item;
}

// Expects KouhouType + 1. The raw code would be refused for 0 only; code 3 passed unchanged would
// quietly select the list of method 2.
CNoriBaseList& MethodList(int16_t m) {
  if (m < 1 || m > kMethodCount) throw std::out_of_range("no method list " + std::to_string(m));
  auto& list = KouhouLists[static_cast<std::size_t>(m)];
  if (!list) throw std::logic_error("method list " + std::to_string(m) + " has not been created");
  return *list;
}

void SoilCreteDefaults(CNoriBase& set, int16_t caseNo) {
  CDataKajyu& kajyu = set.DataKajyu();
  kajyu.deltaFs = 0.2;
  kajyu.senToubunpu = 0;
  kajyu.senTateNaga = 1;
  kajyu.senYokoNaga = 1;
  kajyu.IsRockNonHaridashi = kFalse;
  set.DataJyuuryo().senYukiWakuHoukou = 1;
  set.DataYokusi().senYokusi = 2;
  set.DataYokusi().senAnzen = 0;
  const bool ownFrame = caseNo == 1 || caseNo == 3 || caseNo == 10;
  // Cases 1, 3 and 10 start from number 0, the rest from 3. The number is set ahead of
  // GetSoilCreteKikaku(), since the call itself passes no choice.
  set.DataNoriwaku().KaniFrameIDKikakuNo = ownFrame ? 0 : 3;
  set.DataNoriwaku().GetSoilCreteKikaku();
}

void EasyShelfDefaults(CNoriBase& set) {
  set.DataNoriwaku().KaniFrameKikakuListIndex = 0;
  set.DataNoriwaku().GetEasyShelfKikaku();
}

void DaikeiDefaults(CNoriBase& set) { set.DataNoriwaku().senDanmen = 1; }

void RTFrameDefaults(CNoriBase& set) {
  set.DataJyuuryo().WakuName = "鉄筋モルタル";
  set.DataJyuuryo().WakuW = 23;

  CDataSeinouKeisuu& k = set.DataSeinouKeisuu();
  k.fck = 18;
  k.Es = 200;
  // The elements set in these arrays start at index 1, not 0.
  k.GanmaC[1] = 1.3;
  k.GanmaS = 1;
  k.Ganmab[1] = 1.15;
  k.Ganmab[2] = 1.3;
  k.Ganmab[3] = 1.1;
  k.Ganmab[4] = 1.3;
  k.Ganmaa[1] = 1;
  k.Ganmaf[1] = 1.2;
  k.Ganmai[1] = 1.2;

  set.DataAncBar().Kouzai = "D16";
  set.DataAncBar().Menseki = 198.6;
  set.DataPlate().Haba = 150;

  CDataKajyu& kajyu = set.DataKajyu();
  kajyu.IsRockNonHaridashi = kTrue;
  kajyu.senTateNaga = 1;
  kajyu.senYokoNaga = 1;

  CDataNoriwaku& waku = set.DataNoriwaku();
  waku.la = 0;
  waku.lb = 0;
  waku.lc = 0;
  waku.ld = 0;
  waku.La2 = 0;
  waku.lb2 = 0;
  waku.lc2 = 0;
  waku.ld2 = 0;
}

// Sprayed-frame and GT-frame lists: only the two GT-frame cases differ.
void GTFrameDefaults(CNoriBase& set, int16_t caseNo) {
  CDataGTFrame& gt = set.DataGTFrame();
  // Cases 20 and 21 get opposite values in all three settings.
  if (caseNo == 20) {
    gt.DataHaiti().NyType = 0;
    gt.DataHaiti().NxType = 0;
    gt.DataTikei().KeijyouType = 1;
  } else if (caseNo == 21) {
    gt.DataHaiti().NyType = 1;
    gt.DataHaiti().NxType = 1;
    gt.DataTikei().KeijyouType = 0;
  }
}

void MethodDefaults(CNoriBase& set, int16_t method, int16_t caseNo) {
  switch (method) {
    case kKouhouSoilCrete: SoilCreteDefaults(set, caseNo); break;
    case kKouhouEasyShelf: EasyShelfDefaults(set); break;
    case kKouhouDaikei: DaikeiDefaults(set); break;
    case kKouhouRTFrame: RTFrameDefaults(set); break;
    case kKouhouFukituke:
    case kKouhouGTFrame: GTFrameDefaults(set, caseNo); break;
    default: break;
  }
}

}  // namespace

namespace MainModule2 {

void InitAllCases() {
  for (int16_t c = 0; c < kCaseCount; ++c) {
    CNoriBase& nori = WorkingCase(c);
    nori.InitData();
    // True for 0 to 16, 18 and 19.
    const bool ownStirrups = c != 17 && c < 20;
    if (ownStirrups) nori.InitDataStarrap();
  }
}

std::unique_ptr<CNoriBaseList> CreateMethodList(int16_t m) {
  if (m < 1 || m > kMethodCount) throw std::out_of_range("no method list " + std::to_string(m));
  auto list = std::make_unique<CNoriBaseList>();
  for (int16_t c = 0; c < kCaseCount; ++c)
    MethodDefaults(list->Item(static_cast<int16_t>(c + 1)), static_cast<int16_t>(m - 1), c);
  return list;
}

// Replaces any lists already there, so references into the old ones become invalid. The store
// comes last because the loop would discard it, and it overwrites the sprayed-frame defaults just
// put into list 1.
void CreateMethodLists() {
  for (int16_t m = 1; m <= kMethodCount; ++m) KouhouLists[static_cast<std::size_t>(m)] = CreateMethodList(m);
  StoreWorkingSet(1);
}

void StoreWorkingSet(int16_t m) {
  CNoriBaseList& list = MethodList(m);
  for (int16_t c = 0; c < kCaseCount; ++c)
    list.Item(static_cast<int16_t>(c + 1)).CopyDataFrom(WorkingCase(c));
}

// Overwrites the live cases, so edits to be kept must be stored into their own list first.
void LoadWorkingSet(int16_t m) {
  CNoriBaseList& list = MethodList(m);
  for (int16_t c = 0; c < kCaseCount; ++c)
    WorkingCase(c).CopyDataFrom(list.Item(static_cast<int16_t>(c + 1)));
}

}  // namespace MainModule2
