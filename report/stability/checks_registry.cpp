// The check sections as the harness renders them alone.
#include "report/sections/registry.h"
#include "report/stability/checks_anchor.h"
#include "report/stability/checks_rockbolt.h"
#include "report/stability/checks_texts.h"
#include "report/word/frame/word_writer.h"

namespace checks {

namespace {

// The title template replaces nothing: the table's sequencer only opens it.
void WriteRockTitle(docout::WordPrintOut& out) { WordWriter::OpenThroughForm(out, "WrdHyouRockKentoTitle.doc"); }

// Each row ties a section name to its printed filler and its Word writer. AnchorLengthPage and
// RockKentoBlocks hand out the same strings, so a name changed here has to change there as well.
// Sections that exclude each other in one table, such as InsHyouRockKentoKouzai1 and
// InsHyouRockKentoKouzai2, both have a row, since each is rendered alone. The title has no values
// to fill in, so its printed filler is nullptr and must not be called; its Word side is the local
// WriteRockTitle.
const report::PlainSection kEntries[] = {
    // The ground anchors.
    {"InsAnchorKouzai", PrintModule::PrnAnchorKouzai, PrintWordModule::WrdAnchorKouzai},
    {"InsAnchorTyou", PrintModule::PrnAnchorTyou, PrintWordModule::WrdAnchorTyou},
    {"InsAnchorTeityaku", PrintModule::PrnAnchorTeityaku, PrintWordModule::WrdAnchorTeityaku},
    {"InsAnchorNagasa", PrintModule::PrnAnchorNagasa, PrintWordModule::WrdAnchorNagasa},
    {"InsAnchorKento2", PrintModule::PrnAnchorKento2, PrintWordModule::WrdAnchorKento2},
    {"InsAnchorKekka2", PrintModule::PrnAnchorKekka2, PrintWordModule::WrdAnchorKekka2},
    {"InsAnchorBKento2", PrintModule2::PrnAnchorBKento2, PrintWordModule2::WrdAnchorBKento2},
    // The rock-bolt check table.
    {"InsHyouRockKentoTitle", nullptr, WriteRockTitle},
    {"InsHyouRockKentoGaikei", PrintModule3::PrnHyouRockKentoGaikei, PrintWordModule3::WrdHyouRockKentoGaikei},
    {"InsHyouRockKentoHaiti", PrintModule3::PrnHyouRockKentoHaiti, PrintWordModule3::WrdHyouRockKentoHaiti},
    {"InsHyouRockKentoKouzai1", PrintModule3::PrnHyouRockKentoKouzai1, PrintWordModule3::WrdHyouRockKentoKouzai1},
    {"InsHyouRockKentoKouzai2", PrintModule3::PrnHyouRockKentoKouzai2, PrintWordModule3::WrdHyouRockKentoKouzai2},
    {"InsHyouRockKentoTeityaku1", PrintModule3::PrnHyouRockKentoTeityaku1, PrintWordModule3::WrdHyouRockKentoTeityaku1},
    {"InsHyouRockKentoTeityaku2", PrintModule3::PrnHyouRockKentoTeityaku2, PrintWordModule3::WrdHyouRockKentoTeityaku2},
    {"InsHyouRockKentoTeigen1", PrintModule3::PrnHyouRockKentoTeigen1, PrintWordModule3::WrdHyouRockKentoTeigen1},
    {"InsHyouRockKentoTeigen2", PrintModule3::PrnHyouRockKentoTeigen2, PrintWordModule3::WrdHyouRockKentoTeigen2},
    {"InsHyouRockKentoHakonuki", PrintModule3::PrnHyouRockKentoHakonuki, PrintWordModule3::WrdHyouRockKentoHakonuki},
    {"InsHyouRockKentoJiban", PrintModule3::PrnHyouRockKentoJiban, PrintWordModule3::WrdHyouRockKentoJiban},
    {"InsHyouRockKentoKekka1", PrintModule3::PrnHyouRockKentoKekka1, PrintWordModule3::WrdHyouRockKentoKekka1},
    {"InsHyouRockKentoKekka1Soil", PrintModule3::PrnHyouRockKentoKekka1Soil, PrintWordModule3::WrdHyouRockKentoKekka1Soil},
    {"InsHyouRockKentoKekka2", PrintModule3::PrnHyouRockKentoKekka2, PrintWordModule3::WrdHyouRockKentoKekka2},
    {"InsHyouRockKentoJiban_q", PrintModule3::PrnHyouRockKentoJiban_q, PrintWordModule3::WrdHyouRockKentoJiban_q},
};

}  // namespace

// The report:: qualifier names the registry's function of the same name, which takes the table;
// this one only hands it over. kEntries has static storage, so references to its rows stay valid
// after the call. A new section needs a row in kEntries and no change here.
void RegisterSections() {
  report::RegisterSections(kEntries);
}

}  // namespace checks
