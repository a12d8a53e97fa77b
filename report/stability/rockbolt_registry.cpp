// The rock-bolt sections as the harness renders them alone.
#include "report/sections/registry.h"
#include "report/stability/rockbolt_hokyou.h"
#include "report/stability/rockbolt_soil.h"
#include "report/stability/rockbolt_texts.h"
#include "report/stability/rockbolt_tyou.h"

namespace rockbolt {

namespace {

// Each row ties a section name to its printed and its Word function; the name must match the one
// those functions pass on themselves. The InsSoilRock rows have no printed function, because those
// sheets fill themselves through the fillers that RegisterSoilSheetFills sets up under the same
// names.
const report::PlainSection kEntries[] = {
    {"InsRockTyou", PrintModule::PrnRockTyou, PrintWordModule::WrdRockTyou},
    {"InsRockTyou1_2", PrintModule::PrnRockTyou1_2, PrintWordModule::WrdRockTyou1_2},
    {"InsRockTyouSendan", PrintModule::PrnRockTyouSendan, PrintWordModule::WrdRockTyouSendan},
    {"InsRockTyou2", PrintModule::PrnRockTyou2, PrintWordModule::WrdRockTyou2},
    {"InsRockNagasa", PrintModule::PrnRockNagasa, PrintWordModule::WrdRockNagasa},
    {"InsRockFutyaku", PrintModule3::PrnRockFutyaku, PrintWordModule3::WrdRockFutyaku},
    {"InsRockHokyouzai", PrintModule3::PrnRockHokyouzai, PrintWordModule3::WrdRockHokyouzai},
    {"InsRockHippari", PrintModule3::PrnRockHippari, PrintWordModule3::WrdRockHippari},
    {"InsRockHokyougoFs", PrintModule3::PrnRockHokyougoFs, PrintWordModule3::WrdRockHokyougoFs},
    {"InsSoilRock1", nullptr, PrintWordModule3::WrdSoilRock1},
    {"InsSoilRock2", nullptr, PrintWordModule3::WrdSoilRock2},
    {"InsSoilRock3_1", nullptr, PrintWordModule3::WrdSoilRock3_1},
    {"InsSoilRock3_2", nullptr, PrintWordModule3::WrdSoilRock3_2},
    {"InsSoilRock4", nullptr, PrintWordModule3::WrdSoilRock4},
};

}  // namespace

// Both steps are needed: the table alone would leave the soil sheets without their printed texts.
// The second call goes to the function in the report namespace that takes the table, not back into
// this one.
void RegisterSections() {
  RegisterSoilSheetFills();
  report::RegisterSections(kEntries);
}

}  // namespace rockbolt
