/*
 * Holds the table of design cases and the class that behaves as its row says. A CTableCase looks
 * its row up once, on construction, and keeps a reference to it; the name, the stirrup defaults,
 * the loading of old documents and the step column all follow from that row. Rows are found by
 * index, so a row's place must equal its case number, which is checked at compile time.
 */
#include "cases/case_facts.h"

#include <array>
#include <stdexcept>
#include <string>

#include "cases/step_captions.h"
#include "core/common/no_value.h"
#include "core/step_tree.h"

namespace {

using Stirrups = CaseFacts::Stirrups;

// The steps column holds pointers to functions that take the design method; these two adapt
// builders that are called without it.
int16_t GTFrame(int16_t) { return StepCaptions::GTFrameSteps(); }
int16_t Study(int16_t) { return StepCaptions::SankouKentouSteps(); }

constexpr std::array<CaseFacts, 24> kCases = {{
    {CNoriRyokuka, "緑化基礎工", Stirrups::Off, 0, StepCaptions::RyokukaSteps},
    {CNoriEnko, "のり中間崩壊 [ 円弧 ]", Stirrups::Off, 0, MainModule2::SetBasicStepTree},
    {CNoriKusabi, "のり中間崩壊 [ くさび ]", Stirrups::Off, 0, MainModule2::SetBasicStepTree},
    {CNoriNorikata, "のり肩崩壊 [ 直線 ]", Stirrups::Off, 0, MainModule2::SetBasicStepTree},
    {CNoriRockLine, "ロックボルト工併用 [ 直線 ]", Stirrups::Off, 0, MainModule2::SetRockStepTree},
    {CNoriAnchorLine, "グラウンドアンカー工併用 [ 直線 ]", Stirrups::On, 0, StepCaptions::AnchorSteps},
    {CNoriRockKusabiT1, "ロックボルト工併用 [ くさびＡ ]", Stirrups::Off, 0, MainModule2::SetRockStepTree},
    {CNoriAnchorKusabiT1, "グラウンドアンカー工併用 [ くさびＡ ]", Stirrups::On, 0, StepCaptions::AnchorSteps},
    {CNoriRockKusabi1, "ロックボルト工併用 [ くさびＢ ]", Stirrups::Off, 0, MainModule2::SetRockStepTree},
    {CNoriAnchorKusabi1, "グラウンドアンカー工併用 [ くさびＢ ]", Stirrups::On, 0, StepCaptions::AnchorSteps},
    {CNoriJyobuSyamen, "のり肩崩壊＋上部斜面[ 直線 ]", Stirrups::Off, 0, MainModule2::SetBasicStepTree},
    {CNoriRockKusabiT2, "ロックボルト工併用 [ ２段Ａ ]", Stirrups::Off, 0, MainModule2::SetRockStepTree},
    {CNoriAnchorKusabiT2, "グラウンドアンカー工併用 [ ２段Ａ ]", Stirrups::On, 0, StepCaptions::AnchorSteps},
    {CNoriRockKusabi2, "ロックボルト工併用 [ ２段Ｂ ]", Stirrups::Off, 0, MainModule2::SetRockStepTree},
    {CNoriAnchorKusabi2, "グラウンドアンカー工併用 [ ２段Ｂ ]", Stirrups::On, 0, StepCaptions::AnchorSteps},
    {CNoriRockFree, "ロックボルト工併用 [ フリー ]", Stirrups::Off, 0, StepCaptions::RockFreeSteps},
    {CNoriAnchorFree, "グラウンドアンカー工併用 [ フリー ]", Stirrups::On, 0, StepCaptions::AnchorFreeSteps},
    {CNoriSankouKentou, "抑止可能な崩壊規模の算出", Stirrups::AsLeft, 0, Study},
    {CNoriAnchorJyobuSyamen, "グラウンドアンカー工併用 ( 上部斜面 )[ 直線 ]", Stirrups::On, 201,
     StepCaptions::AnchorSteps},
    {CNoriRockJyobuSyamen, "ロックボルト工併用 ( 上部斜面 )[ 直線 ]", Stirrups::Off, 201, MainModule2::SetRockStepTree},
    {CNoriGTFrameEnko, "のり中間崩壊 [円弧]", Stirrups::Off, 0, GTFrame},
    {CNoriGTFrameKusabi, "のり肩崩壊 [くさび]", Stirrups::Off, 0, GTFrame},
    {CNoriNorikataT, "のり肩崩壊 [ くさび ]", Stirrups::Off, 0, MainModule2::SetBasicStepTree},
    {CNoriJyobuSyamenT, "のり肩崩壊＋上部斜面[ くさび ]", Stirrups::Off, 0, MainModule2::SetBasicStepTree},
}};

// Guards the lookup by index. A swapped row stops the build, and so does one left out: the array
// is then filled up with a zeroed row, whose number 0 does not match index 23.
constexpr bool InCaseOrder() {
  for (std::size_t i = 0; i < kCases.size(); ++i)
    if (kCases[i].no != static_cast<int16_t>(i)) return false;
  return true;
}
static_assert(InCaseOrder(), "each case's row stands at its number");

}  // namespace

const CaseFacts& FactsOfCase(int16_t caseNo) {
  // Both bounds matter: 24 would read past the table, and -1 would turn into a huge index in the
  // cast below.
  if (caseNo < 0 || caseNo >= static_cast<int16_t>(kCases.size()))
    throw std::out_of_range("no design case " + std::to_string(caseNo));
  return kCases[static_cast<std::size_t>(caseNo)];
}

CTableCase::CTableCase(int16_t caseNo) : CStepCase(caseNo), facts_(FactsOfCase(caseNo)) { SetNoriName(facts_.name); }

void CTableCase::InitDataStarrap() {
  // Case 17 leaves here with both flags untouched; case 5 goes on to set both to kTrue, case 4
  // both to kFalse.
  if (facts_.stirrups == Stirrups::AsLeft) return;
  const int16_t on = facts_.stirrups == Stirrups::On ? kTrue : kFalse;
  DataStarrap().IsStarrap = on;
  DataStarrap().IsMaxd = on;
}

void CTableCase::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  // Version 200 has no record of cases 18 and 19 (first version 201), so nothing may be read for
  // them; version 201 itself is read normally. Saving never takes this branch.
  if (isLoad && docver < facts_.firstVersion) {
    CNoriBase::InitData();
    return;
  }
  CNoriBase::Serialize(io, isLoad, docver);
  // Has to follow the base call: defaults set before it could be overwritten by the values read
  // from the record.
  if (facts_.stirrups != Stirrups::AsLeft) InitDataStarrapOnLoad(*this, isLoad, docver);
}

int16_t CTableCase::SetTree(int16_t syousaType) { return facts_.steps(syousaType); }
