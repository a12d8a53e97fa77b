// The member sections as the harness renders them alone.
#include "core/design_case.h"
#include "report/harness/registry.h"
#include "report/member/genkai.h"
#include "report/member/bearing_pages.h"
#include "report/member/catalogue_tables.h"
#include "report/member/allowable_checks.h"
#include "report/member/forces_uniform.h"
#include "report/member/member_texts.h"
#include "report/member/no_member_design.h"
#include "report/member/tugite.h"
#include "report/member/weights_free_shape.h"
#include "report/member/weights_horizontal.h"
#include "report/member/weights_snow.h"
#include "report/member/weights_vertical.h"
#include "report/sections/compiled_forms.h"

namespace member {

void RegisterSections() {
  RegisterAllowableChecks();
  // Self-filling: its ReportStart fills it.
  report::RegisterSelfFill(QStringLiteral("InsKusabiJyuuryoKani"), FillKusabiJyuuryoKani);
  harness::RegisterSection("InsKusabiJyuuryoKani", nullptr,
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdKusabiJyuuryoKani(out); });
  harness::RegisterSection("InsKusabiJyuuryo", [](int32_t) { PrintModule::PrnKusabiJyuuryo(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdKusabiJyuuryo(out); });
  harness::RegisterSection("InsEnkoJyuuryo", [](int32_t) { PrintModule::PrnEnkoJyuuryo(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdEnkoJyuuryo(out); });
  harness::RegisterSection("InsKusabiJyuuryoY", [](int32_t) { PrintModule::PrnKusabiJyuuryoY(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdKusabiJyuuryoY(out); });
  harness::RegisterSection("InsJyoubuJyuuryo", [](int32_t) { PrintModule3::PrnJyoubuJyuuryo(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule3::WrdJyoubuJyuuryo(out); });
  harness::RegisterSection("InsJyoubuJyuuryoY", [](int32_t) { PrintModule3::PrnJyoubuJyuuryoY(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule3::WrdJyoubuJyuuryoY(out); });
  harness::RegisterSection("InsJyoubuJyuuryoWt", [](int32_t) { PrintModule3::PrnJyoubuJyuuryoWt(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule3::WrdJyoubuJyuuryoWt(out); });
  harness::RegisterSection("InsJyoubuJyuuryoWtW", [](int32_t) { PrintModule3::PrnJyoubuJyuuryoWtW(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule3::WrdJyoubuJyuuryoWtW(out); });
  harness::RegisterSection("InsJyoubuJyuuryoTWt", [](int32_t) { PrintModule3::PrnJyoubuJyuuryoTWt(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule3::WrdJyoubuJyuuryoTWt(out); });
  harness::RegisterSection("InsJyoubuJyuuryoTWtW", [](int32_t) { PrintModule3::PrnJyoubuJyuuryoTWtW(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule3::WrdJyoubuJyuuryoTWtW(out); });
  harness::RegisterSection("InsKusabiJyuuryo2", [](int32_t) { PrintModule3::PrnKusabiJyuuryo2(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule3::WrdKusabiJyuuryo2(out); });
  harness::RegisterSection("InsKusabiJyuuryoWt", [](int32_t) { PrintModule::PrnKusabiJyuuryoWt(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdKusabiJyuuryoWt(out); });
  harness::RegisterSection("InsKusabiJyuuryoWtW", [](int32_t) { PrintModule::PrnKusabiJyuuryoWtW(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdKusabiJyuuryoWtW(out); });
  harness::RegisterSection("InsKusabiTJyuuryoWt", [](int32_t) { PrintModule::PrnKusabiTJyuuryoWt(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdKusabiTJyuuryoWt(out); });
  harness::RegisterSection("InsKusabiTJyuuryoWtW", [](int32_t) { PrintModule::PrnKusabiTJyuuryoWtW(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdKusabiTJyuuryoWtW(out); });
  harness::RegisterSection("InsTateSouJyuuryou", [](int32_t) { PrintModule::PrnTateSouJyuuryou(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdTateSouJyuuryo(out); });
  harness::RegisterSection("InsEnkoKajyuu", [](int32_t) { PrintModule::PrnEnkoKajyuu(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdEnkoKajyuu(out); });
  harness::RegisterSection("InsKusabiKajyuu", [](int32_t) { PrintModule::PrnKusabiKajyuu(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdKusabiKajyuu(out); });
  harness::RegisterSection("InsYokoJyuuryo", [](int32_t) { PrintModule::PrnYokoJyuuryo(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdYokoJyuuryo(out); });
  harness::RegisterSection("InsYokoSouJyuuryo", [](int32_t) { PrintModule::PrnYokoSouJyuuryo(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdYokoSouJyuuryo(out); });
  harness::RegisterSection("InsYokoKajyuu1_Q", [](int32_t) { PrintModule::PrnYokoKajyuu1_Q(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdYokoKajyuu1_Q(out); });
  harness::RegisterSection("InsYokoKajyuu2_w", [](int32_t) { PrintModule::PrnYokoKajyuu2_w(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdYokoKajyuu2_w(out); });
  harness::RegisterSection("InsYokoYukiKouryo", [](int32_t) { PrintModule::PrnYokoYukiKouryo(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdYokoYukiKouryo(out); });
  // 1: the weights per vertical member of the free-shape cases.
  harness::RegisterSection(
      "InsYokoYukiNasi", [](int32_t tate) { tate ? PrintModule::PrnYokoYukiNasiTate() : PrintModule::PrnYokoYukiNasi(); },
      [](docout::WordPrintOut& out, int32_t tate) {
        tate ? PrintWordModule::WrdYokoiYukiNasiTate(out) : PrintWordModule::WrdYokoiYukiNasi(out);
      },
      {"vertical weights", 0, 1});
  harness::RegisterSection("InsYokoJyuuryoKani", [](int32_t) { PrintModule::PrnYokoJyuuryoKani(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdYokoJyuuryoKani(out); });
  // The snow of the vertical frames: a slope part, or the case number.
  harness::RegisterSection(
      "InsTateYukiNasi", [](int32_t part) { PrintModule::PrnTateYukiNasi(static_cast<int16_t>(part)); },
      [](docout::WordPrintOut& out, int32_t part) { PrintWordModule::WrdTateYukiNasi(out, static_cast<int16_t>(part)); },
      {"slope part", 0, 2});
  harness::RegisterSection(
      "InsTateYukiNasiWedge", [](int32_t c) { PrintModule::PrnTateYukiNasiWedge(static_cast<int16_t>(c)); },
      [](docout::WordPrintOut& out, int32_t c) { PrintWordModule::WrdTateYukiNasiWedge(out, static_cast<int16_t>(c)); },
      {"case number", 0, 23});
  harness::RegisterSection("InsJyoubuTateYukiNasi", [](int32_t) { PrintModule3::PrnJyoubuTateYukiNasi(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule3::WrdJyoubuTateYukiNasi(out); });
  harness::RegisterSection("InsTateYukiKouryo", [](int32_t) { PrintModule::PrnTateYukiKouryo(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdTateYukiKouryo(out); });
  harness::RegisterSection(
      "InsTateYukiKouryo2", [](int32_t c) { PrintModule::PrnTateYukiKouryo2(static_cast<int16_t>(c)); },
      [](docout::WordPrintOut& out, int32_t c) { PrintWordModule::WrdTateYukiKouryo2(out, static_cast<int16_t>(c)); },
      {"case number", 0, 23});
  harness::RegisterSection("InsJyoubuTateYukiKouryo", [](int32_t) { PrintModule3::PrnJyoubuTateYukiKouryo(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule3::WrdJyoubuTateYukiKouryo(out); });
  // The weights of the free-shape cases.
  harness::RegisterSection("InsSekkeiYukiKouryo", [](int32_t) { PrintModule::PrnSekkeiYukiKouryo(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdSekkeiYukiKouryo(out); });
  harness::RegisterSection("InsTateSouJyuuryo2", [](int32_t) { PrintModule::PrnTateSouJyuuryo2(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdTateSouJyuuryo2(out); });
  harness::RegisterSection("InsPrnWakuJyuuryo", [](int32_t) { PrintModule::PrnPrnWakuJyuuryo(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdPrnWakuJyuuryo(out); });
  harness::RegisterSection("InsPrnNoriJyuuryo", [](int32_t) { PrintModule::PrnPrnNoriJyuuryo(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdPrnNoriJyuuryo(out); });
  harness::RegisterSection("InsPrnNoriJyuryoY", [](int32_t) { PrintModule::PrnPrnNoriJyuryoY(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdPrnNoriJyuuryoY(out); });
  harness::RegisterSection("InsPrnNoriJyuuryoKani", [](int32_t) { PrintModule::PrnPrnNoriJyuuryoKani(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdPrnNoriJyuuryoKani(out); });
  harness::RegisterSection("InsPrnNakaJyuuryo", [](int32_t) { PrintModule::PrnPrnNakaJyuuryo(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdPrnNakaJyuuryo(out); });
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
