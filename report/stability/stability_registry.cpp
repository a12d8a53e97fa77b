// The stability sections as the harness renders them alone.
#include "report/harness/registry.h"
#include "report/stability/conditions_pages.h"
#include "report/stability/stability_texts.h"

namespace stability {

namespace {

struct Entry {
  const char* name;
  void (*fill)();  // none for a page drawn as it stands
  void (*write)(docout::WordPrintOut&);
};

const Entry kEntries[] = {
    // The calculation conditions.
    {"InsAnchorBGanmaTitle", PrintModule2::PrnAnchorBGanmaTitle, PrintWordModule2::WrdAnchorBGanmaTitle},
    {"InsAnchorBGanmaNomal", nullptr, PrintWordModule2::WrdAnchorBGanmaNomal},
    {"InsAnchorBGanmaExcept", PrintModule2::PrnAnchorBGanmaExcept, PrintWordModule2::WrdAnchorBGanmaExcept},
    {"InsAnchorBNenSame", nullptr, PrintWordModule2::WrdAnchorBNenSame},
    {"InsAnchorBNenDiffer", PrintModule2::PrnAnchorBNenDiffer, PrintWordModule2::WrdAnchorBNenDiffer},
    {"InsAnchorBNenOFF", PrintModule2::PrnAnchorBNenOFF, PrintWordModule2::WrdAnchorBNenOFF},
    {"InsAnchorBFs", PrintModule2::PrnAnchorBFs, PrintWordModule2::WrdAnchorBFs},
    {"InsAnchorBPFs", PrintModule2::PrnAnchorBPFs, PrintWordModule2::WrdAnchorBPFs},
};

}  // namespace

void RegisterSections() {
  for (const Entry& e : kEntries) {
    harness::PrintedFill fill;
    if (e.fill) fill = [f = e.fill](int32_t) { f(); };
    harness::RegisterSection(e.name, fill, [w = e.write](docout::WordPrintOut& out, int32_t) { w(out); });
  }
}

}  // namespace stability
