// The member sections as the harness renders them alone.
#include "core/design_case.h"
#include "report/member/allowable_checks.h"
#include "report/member/bearing_pages.h"
#include "report/member/catalogue_tables.h"
#include "report/member/forces_uniform.h"
#include "report/member/genkai.h"
#include "report/member/member_texts.h"
#include "report/member/no_member_design.h"
#include "report/member/tugite.h"
#include "report/member/weights_free_shape.h"
#include "report/member/weights_horizontal.h"
#include "report/member/weights_snow.h"
#include "report/member/weights_vertical.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/registry.h"

namespace member {

// Fills the section registry so that the harness can render one member page by its form name,
// without running a whole chapter. An entry pairs that name with two writers, one for the printed
// script and one that writes into a Word document. Nothing is drawn here: the lambdas hold the
// calls and run when a section is asked for, so the data they print must be in place by then, not
// at registration. The name strings are the link to the page choices of the member chapters, which
// return the same names. Groups with their own register function are called in between.
void RegisterSections() {
  RegisterAllowableChecks();
  // Self-filling: its ReportStart fills it.
  report::RegisterSelfFill(QStringLiteral("InsKusabiJyuuryoKani"), FillKusabiJyuuryoKani);
  // The script writer is null because the page's fill function, registered under the same name
  // just above, supplies the printed form. The Word side has no such hook and still needs its
  // writer here. Both calls must keep the identical name, or the two halves of the page come
  // apart.
  report::RegisterSection("InsKusabiJyuuryoKani", nullptr,
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdKusabiJyuuryoKani(out); });
  report::RegisterSection("InsKusabiJyuuryo", [](int32_t) { PrintModule::PrnKusabiJyuuryo(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdKusabiJyuuryo(out); });
  report::RegisterSection("InsEnkoJyuuryo", [](int32_t) { PrintModule::PrnEnkoJyuuryo(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdEnkoJyuuryo(out); });
  // The ending Y marks the form for horizontal members running through. With hx 500, hy 300 and
  // senDanmen 1 the choice falls on a Y page; with hx 300 and hy 500, or with senDanmen 0 whatever
  // the heights, it falls on the form without Y.
  report::RegisterSection("InsKusabiJyuuryoY", [](int32_t) { PrintModule::PrnKusabiJyuuryoY(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdKusabiJyuuryoY(out); });
  report::RegisterSection("InsJyoubuJyuuryo", [](int32_t) { PrintModule3::PrnJyoubuJyuuryo(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule3::WrdJyoubuJyuuryo(out); });
  report::RegisterSection("InsJyoubuJyuuryoY", [](int32_t) { PrintModule3::PrnJyoubuJyuuryoY(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule3::WrdJyoubuJyuuryoY(out); });
  report::RegisterSection("InsJyoubuJyuuryoWt", [](int32_t) { PrintModule3::PrnJyoubuJyuuryoWt(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule3::WrdJyoubuJyuuryoWt(out); });
  // A Wt page and its WtW form are separate entries, not one entry with a switch: the surcharge is
  // settled by the name. A JyousaiOption of 0 leads to the Wt name and any other value to WtW, so
  // a new Wt page needs both registered.
  report::RegisterSection("InsJyoubuJyuuryoWtW", [](int32_t) { PrintModule3::PrnJyoubuJyuuryoWtW(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule3::WrdJyoubuJyuuryoWtW(out); });
  report::RegisterSection("InsJyoubuJyuuryoTWt", [](int32_t) { PrintModule3::PrnJyoubuJyuuryoTWt(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule3::WrdJyoubuJyuuryoTWt(out); });
  report::RegisterSection("InsJyoubuJyuuryoTWtW", [](int32_t) { PrintModule3::PrnJyoubuJyuuryoTWtW(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule3::WrdJyoubuJyuuryoTWtW(out); });
  report::RegisterSection("InsKusabiJyuuryo2", [](int32_t) { PrintModule3::PrnKusabiJyuuryo2(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule3::WrdKusabiJyuuryo2(out); });
  report::RegisterSection("InsKusabiJyuuryoWt", [](int32_t) { PrintModule::PrnKusabiJyuuryoWt(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdKusabiJyuuryoWt(out); });
  report::RegisterSection("InsKusabiJyuuryoWtW", [](int32_t) { PrintModule::PrnKusabiJyuuryoWtW(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdKusabiJyuuryoWtW(out); });
  report::RegisterSection("InsKusabiTJyuuryoWt", [](int32_t) { PrintModule::PrnKusabiTJyuuryoWt(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdKusabiTJyuuryoWt(out); });
  report::RegisterSection("InsKusabiTJyuuryoWtW", [](int32_t) { PrintModule::PrnKusabiTJyuuryoWtW(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdKusabiTJyuuryoWtW(out); });
  // The name ends in "ryou" while the Word writer ends in "ryo". The string is what the page
  // choice returns for the total page, so it must keep this spelling even if the writers are
  // renamed.
  report::RegisterSection("InsTateSouJyuuryou", [](int32_t) { PrintModule::PrnTateSouJyuuryou(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdTateSouJyuuryo(out); });
  // The load pages divide by the shape of the sliding mass: this one serves the arc, the next one
  // the wedge-type cases 2, 3, 22, 10 and 23. Neither takes an argument, so the writers get the
  // case from elsewhere than this call.
  report::RegisterSection("InsEnkoKajyuu", [](int32_t) { PrintModule::PrnEnkoKajyuu(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdEnkoKajyuu(out); });
  report::RegisterSection("InsKusabiKajyuu", [](int32_t) { PrintModule::PrnKusabiKajyuu(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdKusabiKajyuu(out); });
  report::RegisterSection("InsYokoJyuuryo", [](int32_t) { PrintModule::PrnYokoJyuuryo(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdYokoJyuuryo(out); });
  report::RegisterSection("InsYokoSouJyuuryo", [](int32_t) { PrintModule::PrnYokoSouJyuuryo(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdYokoSouJyuuryo(out); });
  // The two uniform-load pages of the horizontal frame. The RT-frame and easy-shelf methods choose
  // neither, since their page name is empty, but both can still be rendered alone from here.
  report::RegisterSection("InsYokoKajyuu1_Q", [](int32_t) { PrintModule::PrnYokoKajyuu1_Q(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdYokoKajyuu1_Q(out); });
  report::RegisterSection("InsYokoKajyuu2_w", [](int32_t) { PrintModule::PrnYokoKajyuu2_w(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdYokoKajyuu2_w(out); });
  report::RegisterSection("InsYokoYukiKouryo", [](int32_t) { PrintModule::PrnYokoYukiKouryo(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdYokoYukiKouryo(out); });
  // 1: the weights per vertical member of the free-shape cases.
  report::RegisterSection(
      "InsYokoYukiNasi", [](int32_t tate) { tate ? PrintModule::PrnYokoYukiNasiTate() : PrintModule::PrnYokoYukiNasi(); },
      [](docout::WordPrintOut& out, int32_t tate) {
        // Any value other than 0 takes the vertical-member writer, although the range given below
        // is 0 to 1. The print and Word lambdas must test the argument the same way, or the two
        // outputs of one page would show different weights.
        tate ? PrintWordModule::WrdYokoiYukiNasiTate(out) : PrintWordModule::WrdYokoiYukiNasi(out);
      },
      {"vertical weights", 0, 1});
  report::RegisterSection("InsYokoJyuuryoKani", [](int32_t) { PrintModule::PrnYokoJyuuryoKani(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdYokoJyuuryoKani(out); });
  // The snow of the vertical frames: a slope part, or the case number.
  report::RegisterSection(
      "InsTateYukiNasi", [](int32_t part) { PrintModule::PrnTateYukiNasi(static_cast<int16_t>(part)); },
      [](docout::WordPrintOut& out, int32_t part) { PrintWordModule::WrdTateYukiNasi(out, static_cast<int16_t>(part)); },
      {"slope part", 0, 2});
  // Here the argument is a case number, not a slope part, so 22 means case 22 and reaches the
  // writer as 22. The upper bound 23 is the highest case number the page choices use, and must
  // grow with them. Narrowing to 16 bits loses nothing within that range.
  report::RegisterSection(
      "InsTateYukiNasiWedge", [](int32_t c) { PrintModule::PrnTateYukiNasiWedge(static_cast<int16_t>(c)); },
      [](docout::WordPrintOut& out, int32_t c) { PrintWordModule::WrdTateYukiNasiWedge(out, static_cast<int16_t>(c)); },
      {"case number", 0, 23});
  report::RegisterSection("InsJyoubuTateYukiNasi", [](int32_t) { PrintModule3::PrnJyoubuTateYukiNasi(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule3::WrdJyoubuTateYukiNasi(out); });
  // Unlike the no-snow page above, this one takes no slope part, so the value handed to it is
  // dropped.
  report::RegisterSection("InsTateYukiKouryo", [](int32_t) { PrintModule::PrnTateYukiKouryo(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdTateYukiKouryo(out); });
  // Takes the case number as the wedge page does. A caller that passed 0, the value meant for
  // pages with a slope part, would hand the writer case 0 instead of the case being reported.
  report::RegisterSection(
      "InsTateYukiKouryo2", [](int32_t c) { PrintModule::PrnTateYukiKouryo2(static_cast<int16_t>(c)); },
      [](docout::WordPrintOut& out, int32_t c) { PrintWordModule::WrdTateYukiKouryo2(out, static_cast<int16_t>(c)); },
      {"case number", 0, 23});
  report::RegisterSection("InsJyoubuTateYukiKouryo", [](int32_t) { PrintModule3::PrnJyoubuTateYukiKouryo(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule3::WrdJyoubuTateYukiKouryo(out); });
  // The weights of the free-shape cases.
  report::RegisterSection("InsSekkeiYukiKouryo", [](int32_t) { PrintModule::PrnSekkeiYukiKouryo(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdSekkeiYukiKouryo(out); });
  // A separate page from InsTateSouJyuuryou, with its own writers; the final 2 is part of the name
  // and not an argument.
  report::RegisterSection("InsTateSouJyuuryo2", [](int32_t) { PrintModule::PrnTateSouJyuuryo2(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdTateSouJyuuryo2(out); });
  report::RegisterSection("InsPrnWakuJyuuryo", [](int32_t) { PrintModule::PrnPrnWakuJyuuryo(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdPrnWakuJyuuryo(out); });
  report::RegisterSection("InsPrnNoriJyuuryo", [](int32_t) { PrintModule::PrnPrnNoriJyuuryo(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdPrnNoriJyuuryo(out); });
  // The name has "Jyuryo" with one u, as has the print writer, while the Word writer has two.
  // Lookup goes by the string, so a corrected spelling here would have to be made wherever the
  // page is named.
  report::RegisterSection("InsPrnNoriJyuryoY", [](int32_t) { PrintModule::PrnPrnNoriJyuryoY(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdPrnNoriJyuuryoY(out); });
  report::RegisterSection("InsPrnNoriJyuuryoKani", [](int32_t) { PrintModule::PrnPrnNoriJyuuryoKani(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdPrnNoriJyuuryoKani(out); });
  report::RegisterSection("InsPrnNakaJyuuryo", [](int32_t) { PrintModule::PrnPrnNakaJyuuryo(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdPrnNakaJyuuryo(out); });
  // The limit-state pages come from their own register function, so a page added to that chapter
  // belongs there and not in this list.
  RegisterGenkaiSections();
  RegisterBuzaiNasiSection();
  // The bearing stress, plate, main anchor bar and ground bearing.
  RegisterBearingSections();
  // The member forces.
  RegisterForceSections();
  RegisterTugiteSections();
  // The catalogue frames' summary tables and check pages.
  RegisterCatalogueSections();
}

}  // namespace member
