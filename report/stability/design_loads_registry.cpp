// The design-load sections as the harness renders them alone. The
// chapter headings are printed pages; their Word rendering is the
// framework's heading template with the same title.
#include "report/sections/registry.h"
#include "report/stability/design_loads_anchor.h"
#include "report/stability/design_loads_opening.h"
#include "report/stability/design_loads_rock.h"
#include "report/stability/design_loads_texts.h"
#include "report/word/frame/print_word_module5.h"

namespace design_loads {

namespace {

// One row a page: the printed form's name, the function that fills it and the one that writes it
// in Word. The name has to match what the page choices return, letter for letter. So the rock-bolt
// tanφ page without PFs is listed as "PFsNo", as RockLoadPage spells it, although its Word
// function ends in "PFsNO". The two functions of a row must belong to the same page; they have the
// same types throughout, so the compiler does not notice a mix-up.
const report::PlainSection kEntries[] = {
    {"InsSekkeiAncFai", PrintModule::PrnSekkeiAncFai, PrintWordModule::WrdSekkeiAncFai},
    {"InsSekkeiAncTan", PrintModule::PrnSekkeiAncTan, PrintWordModule::WrdSekkeiAncTan},
    {"InsSekkeiRockFai", PrintModule::PrnSekkeiRockFai, PrintWordModule::WrdSekkeiRockFai},
    {"InsSekkeiRockTan", PrintModule::PrnSekkeiRockTan, PrintWordModule::WrdSekkeiRockTan},
    {"InsSekkeiAncFai2", PrintModule::PrnSekkeiAncFai2, PrintWordModule::WrdSekkeiAncFai2},
    {"InsSekkeiAncTan2", PrintModule::PrnSekkeiAncTan2, PrintWordModule::WrdSekkeiAncTan2},
    {"InsAHikitome_PFsNO", PrintModule::PrnAHikitome_PFsNO, PrintWordModule::WrdAHikitome_PFsNO},
    {"InsAHikitome_PFsYES", PrintModule::PrnAHikitome_PFsYES, PrintWordModule::WrdAHikitome_PFsYES},
    {"InsASimetuke_Fai", PrintModule::PrnASimetuke_Fai, PrintWordModule::WrdASimetuke_Fai},
    {"InsASimetuke_Tan", PrintModule::PrnASimetuke_Tan, PrintWordModule::WrdASimetuke_Tan},
    {"InsAHiki_Sime_Fai_PFsNO", PrintModule::PrnAHiki_Sime_Fai_PFsNO, PrintWordModule::WrdAHiki_Sime_Fai_PFsNO},
    {"InsAHiki_Sime_Fai_PFsYES", PrintModule::PrnAHiki_Sime_Fai_PFsYES, PrintWordModule::WrdAHiki_Sime_Fai_PFsYES},
    {"InsAHiki_Sime_Tan_PFsNO", PrintModule::PrnAHiki_Sime_Tan_PFsNO, PrintWordModule::WrdAHiki_Sime_Tan_PFsNO},
    {"InsAHiki_Sime_Tan_PFsYES", PrintModule::PrnAHiki_Sime_Tan_PFsYES, PrintWordModule::WrdAHiki_Sime_Tan_PFsYES},
    {"InsAHHikitome_PFsNO", PrintModule::PrnAHHikitome_PFsNO, PrintWordModule::WrdAHHikitome_PFsNO},
    {"InsAHHikitome_PFsYES", PrintModule::PrnAHHikitome_PFsYES, PrintWordModule::WrdAHHikitome_PFsYES},
    {"InsAHSimetuke_Fai", PrintModule::PrnAHSimetuke_Fai, PrintWordModule::WrdAHSimetuke_Fai},
    {"InsAHSimetuke_Tan", PrintModule::PrnAHSimetuke_Tan, PrintWordModule::WrdAHSimetuke_Tan},
    {"InsAHHiki_Sime_Fai_PFsNO", PrintModule::PrnAHHiki_Sime_Fai_PFsNO, PrintWordModule::WrdAHHiki_Sime_Fai_PFsNO},
    {"InsAHHiki_Sime_Fai_PFsYES", PrintModule::PrnAHHiki_Sime_Fai_PFsYES, PrintWordModule::WrdAHHiki_Sime_Fai_PFsYES},
    {"InsAHHiki_Sime_Tan_PFsNO", PrintModule::PrnAHHiki_Sime_Tan_PFsNO, PrintWordModule::WrdAHHiki_Sime_Tan_PFsNO},
    {"InsAHHiki_Sime_Tan_PFsYES", PrintModule::PrnAHHiki_Sime_Tan_PFsYES, PrintWordModule::WrdAHHiki_Sime_Tan_PFsYES},
    {"InsSekkeiRockS", PrintModule3::PrnSekkeiRockS, PrintWordModule3::WrdSekkeiRockS},
    {"InsSekkeiRockS_DeltaPr", PrintModule::PrnSekkeiRockS_DeltaPr, PrintWordModule::WrdSekkeiRockS_DeltaPr},
    {"InsRHikitome_PFsNO", PrintModule::PrnRHikitome_PFsNO, PrintWordModule::WrdRHikitome_PFsNO},
    {"InsRHikitome_PFsYES", PrintModule::PrnRHikitome_PFsYES, PrintWordModule::WrdRHikitome_PFsYES},
    {"InsRSimetuke_Fai", PrintModule::PrnRSimetuke_Fai, PrintWordModule::WrdRSimetuke_Fai},
    {"InsRSimetuke_Tan", PrintModule::PrnRSimetuke_Tan, PrintWordModule::WrdRSimetuke_Tan},
    {"InsRHiki_Sime_Fai_PFsNO", PrintModule::PrnRHiki_Sime_Fai_PFsNO, PrintWordModule::WrdRHiki_Sime_Fai_PFsNO},
    {"InsRHiki_Sime_Fai_PFsYES", PrintModule::PrnRHiki_Sime_Fai_PFsYES, PrintWordModule::WrdRHiki_Sime_Fai_PFsYES},
    {"InsRHiki_Sime_Tan_PFsNo", PrintModule::PrnRHiki_Sime_Tan_PFsNo, PrintWordModule::WrdRHiki_Sime_Tan_PFsNO},
    {"InsRHiki_Sime_Tan_PFsYES", PrintModule::PrnRHiki_Sime_Tan_PFsYES, PrintWordModule::WrdRHiki_Sime_Tan_PFsYES},
};

// A heading cannot stand in the table above, because it has no Word function of its own; its Word
// side is put together from the title when it is registered.
struct Title {
  const char* name;
  // Draws its title itself, so the printed heading does not depend on the title field.
  void (*fill)();
  // Read by the Word rendering alone. It must be the same constant that the fill function uses, or
  // print and Word would show different headings.
  const char* title;
};

// The first two rows differ in their printed form; in Word both come out as the same heading.
const Title kTitles[] = {
    {"InsSekkeiAncFaiTitle", PrintModule::PrnSekkeiAncFaiTitle, kAnchorChapter},
    {"InsSekkeiAncTanTitle", PrintModule::PrnSekkeiAncTanTitle, kAnchorChapter},
    {"InsSekkeiRockTitle", PrintModule::PrnSekkeiRockTitle, kRockChapter},
};

}  // namespace

// Registers the headings first, through small adapters, and then the pages of the table as they
// stand. A page added to this chapter becomes known to the harness when it has a row in one of the
// two tables.
void RegisterSections() {
  // RegisterSection wants callables that take an int32_t, which the headings have no use for, so
  // the adapters drop it. They copy the function pointer and the title pointer instead of holding
  // on to the loop variable; the titles are string literals, so the copied pointers stay valid.
  for (const Title& t : kTitles)
    report::RegisterSection(t.name, [f = t.fill](int32_t) { f(); },
                             [title = t.title](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdMidashi1(out, title); });
  // These rows already hold a finished function for each rendering and need no adapter.
  report::RegisterSections(kEntries);
}

}  // namespace design_loads
