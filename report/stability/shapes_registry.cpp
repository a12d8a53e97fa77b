// The shape pages and the stability summary row as the harness renders
// them alone.
#include "report/sections/registry.h"
#include "report/stability/shapes_pages.h"
#include "report/stability/shapes_texts.h"

namespace stability {

namespace {

// Each row pairs a section name with its printed and its Word entry, in that order. The name
// should equal the string the two entries pass on, since nothing checks this at compile time: a
// row with a neighbour's function would render the wrong page under the right name. The names
// cannot be derived from each other, because the capitals differ between section and function and
// the entries are spread over several namespaces. There are 25 rows, the 24 pages of the shape
// table and the summary row, so a new page needs a row here besides its table entry and its two
// functions.
const report::PlainSection kEntries[] = {
    {"InsAnchorSHoukai", PrintModule2::PrnAnchorSHoukai, PrintWordModule2::WrdAnchorSHoukai},
    {"InsAnchorSHoukaiW", PrintModule2::PrnAnchorSHoukaiW, PrintWordModule2::WrdAnchorSHoukaiW},
    {"InsAnchorANorikeijyou", PrintModule2::PrnAnchorANorikeijyou, PrintWordModule2::WrdAnchorANoriKeijyou},
    {"InsAnchorANorikeijyouW", PrintModule2::PrnAnchorANorikeijyouW, PrintWordModule2::WrdAnchorANoriKeijyouW},
    {"InsAnchorBNorikeijyou", PrintModule2::PrnAnchorBNorikeijyou, PrintWordModule2::WrdAnchorBNoriKeijyou},
    {"InsAnchorBNorikeijyouW", PrintModule2::PrnAnchorBNorikeijyouW, PrintWordModule2::WrdAnchorBNoriKeijyouW},
    {"InsHoukaiHeiyouJyobuSyamen", PrintModule2::PrnHoukaiHeiyouJyobuSyamen, PrintWordModule2::WrdHoukaiHeiyouJyobuSyamen},
    {"InsHoukaiHeiyouJyobuSyamenW", PrintModule2::PrnHoukaiHeiyouJyobuSyamenW,
     PrintWordModule2::WrdHoukaiHeiyouJyobuSyamenW},
    {"InsAnchorBSSA", PrintModule2::PrnAnchorBSSA, PrintWordModule2::WrdAnchorBSSA},
    {"InsHoukaiJyoubu", PrintModule3::PrnHoukaiJyoubu, PrintWordModule3::WrdHoukaiJyoubu},
    {"InsHoukaiJyoubuW", PrintModule3::PrnHoukaiJyoubuW, PrintWordModule3::WrdHoukaiJyoubuW},
    {"InsHoukaiJyoubuT", PrintModule3::PrnHoukaiJyoubuT, PrintWordModule3::WrdHoukaiJyoubuT},
    {"InsHoukaiJyoubuTW", PrintModule3::PrnHoukaiJyoubuTW, PrintWordModule3::WrdHoukaiJyoubuTW},
    {"InsHoukaiKusabi2", PrintModule3::PrnHoukaiKusabi2, PrintWordModule3::WrdHoukaiKusabi2},
    {"InsNoriKeijyouAnchor2A", PrintModule4::PrnNoriKeijyouAnchor2A, PrintWordModule4::WrdNorikeijyouAnchor2A},
    {"InsNoriKeijyouAnchor2AW", PrintModule4::PrnNoriKeijyouAnchor2AW, PrintWordModule4::WrdNorikeijyouAnchor2AW},
    {"InsNorikeijyouAnchor2B", PrintModule4::PrnNorikeijyouAnchor2B, PrintWordModule4::WrdNorikeijyouAnchor2B},
    {"InsNorikeijyouAnchor2BW", PrintModule4::PrnNorikeijyouAnchor2BW, PrintWordModule4::WrdNorikeijyouAnchor2BW},
    {"InsNoriKeijyou", PrintModule::PrnNoriKeijyou, PrintWordModule::WrdNoriKeijyou},
    {"InsHoukaiEnko", PrintModule::PrnHoukaiEnko, PrintWordModule::WrdHoukaiEnko},
    {"InsHoukaiKusabi", PrintModule::PrnHoukaiKusabi, PrintWordModule::WrdHoukaiKusabi},
    {"InsHoukaiKusabiW", PrintModule::PrnHoukaiKusabiW, PrintWordModule::WrdHoukaiKusabiW},
    {"InsHoukaiKusabiT", PrintModule::PrnHoukaiKusabiT, PrintWordModule::WrdHoukaiKusabiT},
    {"InsHoukaiKusabiTW", PrintModule::PrnHoukaiKusabiTW, PrintWordModule::WrdHoukaiKusabiTW},
    {"InsHeiyouNori", PrintModule::PrnHeiyouNori, PrintWordModule::WrdHeiyouNori},
};

}  // namespace

// Nothing registers itself at start-up; the sections are known only after this has been called.
// kEntries has static storage duration, so its rows stay valid for the rest of the program.
void RegisterShapeSections() {
  report::RegisterSections(kEntries);
}

}  // namespace stability
