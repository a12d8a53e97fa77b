// The summary chapter's conditions tables as the harness renders them alone.
#include "report/harness/registry.h"
#include "report/summary/frame_layout_tables.h"
#include "report/summary/frame_outline_tables.h"
#include "report/summary/section_weight_tables.h"
#include "report/summary/summary_texts.h"

namespace summary {

namespace {

// Any 16-bit part: one outside 0 to 2 shows the upper slope.
const harness::Argument kSlopePart{"slope part", -32768, 32767};

int16_t Part(int32_t argument) { return static_cast<int16_t>(argument); }

}  // namespace

void RegisterSections() {
  harness::RegisterSection("InsHeiyouHyouDai", [](int32_t) { PrintModule::PrnHeiyouHyouDai(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdHeiyouHyouDai(out); });
  harness::RegisterSection("InsHyouFrame", [](int32_t) { PrintModule::PrnHyouFrame(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdHyouFrame(out); });
  harness::RegisterSection("InsHyouFrameRT", [](int32_t) { PrintModule::PrnHyouFrameRT(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdHyouFrameRT(out); });
  harness::RegisterSection("InsHoukaiHyou", [](int32_t) { PrintModule::PrnHoukaiHyou(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdHoukaiHyou(out); });
  harness::RegisterSection("InsHyouWakudanmen", [](int32_t) { PrintModule::PrnHyouWakudanmen(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdHyouWakudanmen(out); });
  harness::RegisterSection("InsHyouWakudanmenRT", [](int32_t) { PrintModule::PrnHyouWakudanmenRT(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdHyouWakudanmenRT(out); });
  // One form a kind: PrnHyouJyuryo(1) fills InsHyouJyuryo1, (2) InsHyouJyuryo2.
  harness::RegisterSection("InsHyouJyuryo1", [](int32_t) { PrintModule::PrnHyouJyuryo(1); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdHyouJyuryo(out, 1); });
  harness::RegisterSection("InsHyouJyuryo2", [](int32_t) { PrintModule::PrnHyouJyuryo(2); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdHyouJyuryo(out, 2); });
  harness::RegisterSection(
      "InsHyouAnc", [](int32_t p) { PrintModule::PrnHyouAnc(Part(p)); },
      [](docout::WordPrintOut& out, int32_t p) { PrintWordModule::WrdHyouAnc(out, Part(p)); }, kSlopePart);
  harness::RegisterSection(
      "InsHyouRock", [](int32_t p) { PrintModule::PrnHyouRock(Part(p)); },
      [](docout::WordPrintOut& out, int32_t p) { PrintWordModule::WrdHyouRock(out, Part(p)); }, kSlopePart);
  harness::RegisterSection(
      "InsHyouRockRT", [](int32_t p) { PrintModule::PrnHyouRockRT(Part(p)); },
      [](docout::WordPrintOut& out, int32_t p) { PrintWordModule::WrdHyouRockRT(out, Part(p)); }, kSlopePart);
  harness::RegisterSection(
      "InsHeiyouHyou2", [](int32_t p) { PrintModule::PrnHeiyouHyou2(Part(p)); },
      [](docout::WordPrintOut& out, int32_t p) { PrintWordModule::WrdHeiyouHyou2(out, Part(p)); }, kSlopePart);
  harness::RegisterSection("InsHeiyouHyou", [](int32_t) { PrintModule::PrnHeiyouHyou(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdHeiyouHyou(out); });
}

}  // namespace summary
