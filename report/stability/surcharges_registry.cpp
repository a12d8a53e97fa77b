// The surcharge sections as the harness renders them alone.
#include "report/sections/compiled_forms.h"
#include "report/sections/registry.h"
#include "report/stability/surcharges_loads.h"
#include "report/stability/surcharges_restraint.h"
#include "report/stability/surcharges_snow.h"
#include "report/stability/surcharges_stability.h"
#include "report/stability/surcharges_texts.h"
#include "report/stability/surcharges_weights.h"

namespace surcharges {

namespace {

using PartFill = void (*)(int16_t&);
using PartWriter = void (*)(docout::WordPrintOut&, int16_t&);

// A page of the sub-section, the slope part its argument.
void RegisterPart(const char* name, PartFill fill, PartWriter writer) {
  // Adapts the page functions to the registry's callbacks, which pass an int32_t. The function
  // pointers are captured by value, so the callbacks remain usable after this function has
  // returned.
  report::RegisterSection(
      name,
      [fill](int32_t argument) {
        // The page functions take a non-const int16_t reference, which cannot bind to the int32_t
        // argument. The local copy gives them a variable of the right type, and anything written
        // to it is dropped when the callback ends.
        int16_t part = static_cast<int16_t>(argument);
        fill(part);
      },
      [writer](docout::WordPrintOut& out, int32_t argument) {
        int16_t part = static_cast<int16_t>(argument);
        writer(out, part);
      },
      {"slope part", 0, 2});
}

}  // namespace

// Every name registered here is one that WakuJyuuryoPages or WakuKeikakuPages can return, so a
// page renamed there must be renamed here too.
void RegisterSections() {
  RegisterPart("InsAnchorBWakuJyuuryoTitle", PrintModule2::PrnAnchorBWakuJyuuryoTitle, PrintWordModule2::WrdAnchorBWakuJyuuryoTitle);
  RegisterPart("InsAnchorBWakuJyuuryo", PrintModule2::PrnAnchorBWakuJyuuryo, PrintWordModule2::WrdAnchorBWakuJyuuryo);
  RegisterPart("InsAnchorBWakuJyuuryoY", PrintModule2::PrnAnchorBWakuJyuuryoY, PrintWordModule2::WrdAnchorBWakuJyuuryoY);
  RegisterPart("InsAnchorBWakuJyuuryoNaka", PrintModule2::PrnAnchorBWakuJyuuryoNaka, PrintWordModule2::WrdAnchorBWakuJyuuryoNaka);
  // Self-filling: the harness's fill stores the slope part its ReportStart
  // then reads.
  report::RegisterSelfFill(QStringLiteral("InsAnchorBWakuJyuuryoKani"), FillWakuJyuuryoKani);
  // This entry only stores the part, since the form fills itself; the Word side uses an ordinary
  // writer. The lambda must stay without captures, or it would no longer convert to the plain
  // function pointer that RegisterPart takes.
  RegisterPart("InsAnchorBWakuJyuuryoKani", [](int16_t& part) { StoreWakuJyuuryoKaniPart(part); },
               PrintWordModule2::WrdAnchorBWakuJyuuryoKani);
  RegisterPart("InsAnchorBYukiKouryo", PrintModule2::PrnAnchorBYukiKouryo, PrintWordModule2::WrdAnchorBYukiKouryo);
  RegisterPart("InsAnchorBWakuJyuuryouTotal", PrintModule2::PrnAnchorBWakuJyuuryouTotal, PrintWordModule2::WrdAnchorBWakuJyuuryoTotal);
  RegisterPart("InsAnchorBWakuJyuuryouW1Dash", PrintModule2::PrnAnchorBWakuJyuuryouW1Dash, PrintWordModule2::WrdAnchorBWakuJyuuryouW1Dash);
  RegisterPart("InsAnchorBWakuJyuuryoKodan", PrintModule2::PrnAnchorBWakuJyuuryoKodan, PrintWordModule2::WrdAnchorBWakuJyuuryoKodan);
  RegisterPart("InsHeiyouJyoubuKodan", PrintModule2::PrnHeiyouJyoubuKodan, PrintWordModule2::WrdHeiyouJyoubuKodan);
  RegisterPart("InsAnchorBWakuJyuuryoKodan0", PrintModule2::PrnAnchorBWakuJyuuryoKodan0, PrintWordModule2::WrdAnchorBWakuJyuuryoKodan0);
  // From here on the pages cover the case as a whole, so they bypass RegisterPart: the callbacks
  // ignore the argument and call functions that take no slope part.
  report::RegisterSection("InsAnchorBYokushiryoku", [](int32_t) { PrintModule2::PrnAnchorBYokushiryoku(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule2::WrdAnchorBYokushiryoku(out); });
  // The four-slice counterpart, chosen for cases 11 to 14, has its functions in the modules
  // numbered 4.
  report::RegisterSection("InsAnchor2BYokushiryoku", [](int32_t) { PrintModule4::PrnAnchor2BYokushiryoku(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule4::WrdAnchor2BYokushiryoku(out); });
  report::RegisterSection("InsAnchorBWakuKeikaku", [](int32_t) { PrintModule2::PrnAnchorBWakuKeikaku(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule2::WrdAnchorBWakuKeikaku(out); });
}

}  // namespace surcharges
