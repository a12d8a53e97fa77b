#include "report/word/sequencers/anchor_sequencers.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "docout/word_print_out.h"
#include "report/member/weights_snow.h"
#include "report/stability/anchor_seq_choices.h"
#include "report/stability/checks_anchor.h"
#include "report/stability/conditions_pages.h"
#include "report/stability/design_loads_anchor.h"
#include "report/stability/design_loads_opening.h"
#include "report/stability/planned_slope.h"
#include "report/stability/present_terrain.h"
#include "report/stability/shapes_pages.h"
#include "report/stability/surcharges_loads.h"
#include "report/stability/surcharges_restraint.h"
#include "report/stability/surcharges_snow.h"
#include "report/stability/surcharges_stability.h"
#include "report/stability/surcharges_weights.h"
#include "report/summary/frame_outline_tables.h"
#include "report/summary/summary_sequencers.h"
#include "report/word/frame/print_word_module5.h"
#include "report/word/sequencers/rockbolt_sequencers.h"

namespace {

using anchor_seq::Rendering;
using docout::WordPrintOut;

// The writer of a page the anchor choices name by its printed form; the
// printed sequencers draw the same names, so both renderings take one
// branch.
using Writer = void (*)(WordPrintOut&);
using PartWriter = void (*)(WordPrintOut&, int16_t&);

const std::map<std::string, Writer>& Writers() {
  static const std::map<std::string, Writer> w = {
      {"InsAnchorBGanmaNomal", PrintWordModule2::WrdAnchorBGanmaNomal},
      {"InsAnchorBGanmaExcept", PrintWordModule2::WrdAnchorBGanmaExcept},
      {"InsAnchorBNenSame", PrintWordModule2::WrdAnchorBNenSame},
      {"InsAnchorBNenDiffer", PrintWordModule2::WrdAnchorBNenDiffer},
      {"InsAnchorBNenOFF", PrintWordModule2::WrdAnchorBNenOFF},
      {"InsAnchorBFs", PrintWordModule2::WrdAnchorBFs},
      {"InsAnchorBPFs", PrintWordModule2::WrdAnchorBPFs},
      {"InsAnchorBSSAKekkaOFF", PrintWordModule2::WrdAnchorBSSAKekkaOFF},
      {"InsAnchorBSSAKekkaON_C", PrintWordModule2::WrdAnchorBSSAKekkaON_C},
      {"InsAnchorBSSAKekkaON_Fai1", PrintWordModule2::WrdAnchorBSSAKekkaON_Fai1},
      {"InsAnchorBSSAKekkaON_Fai2", PrintWordModule2::WrdAnchorBSSAKekkaON_Fai2},
      {"InsAnchorBYokushiryoku", PrintWordModule2::WrdAnchorBYokushiryoku},
      {"InsAnchor2BYokushiryoku", PrintWordModule4::WrdAnchor2BYokushiryoku},
      {"InsAnchorBWakuKeikaku", PrintWordModule2::WrdAnchorBWakuKeikaku},
      {"InsAHHikitome_PFsYES", PrintWordModule::WrdAHHikitome_PFsYES},
      {"InsAHHikitome_PFsNO", PrintWordModule::WrdAHHikitome_PFsNO},
      {"InsAHSimetuke_Tan", PrintWordModule::WrdAHSimetuke_Tan},
      {"InsAHSimetuke_Fai", PrintWordModule::WrdAHSimetuke_Fai},
      {"InsAHHiki_Sime_Tan_PFsYES", PrintWordModule::WrdAHHiki_Sime_Tan_PFsYES},
      {"InsAHHiki_Sime_Tan_PFsNO", PrintWordModule::WrdAHHiki_Sime_Tan_PFsNO},
      {"InsAHHiki_Sime_Fai_PFsYES", PrintWordModule::WrdAHHiki_Sime_Fai_PFsYES},
      {"InsAHHiki_Sime_Fai_PFsNO", PrintWordModule::WrdAHHiki_Sime_Fai_PFsNO},
      {"InsAnchorTeityaku", PrintWordModule::WrdAnchorTeityaku},
      {"InsAnchorTyou", PrintWordModule::WrdAnchorTyou},
      {"InsNoriKeijyouAnchor2A", PrintWordModule4::WrdNorikeijyouAnchor2A},
      {"InsNoriKeijyouAnchor2AW", PrintWordModule4::WrdNorikeijyouAnchor2AW},
      {"InsNorikeijyouAnchor2B", PrintWordModule4::WrdNorikeijyouAnchor2B},
      {"InsNorikeijyouAnchor2BW", PrintWordModule4::WrdNorikeijyouAnchor2BW},
      {"InsAnchor2ASSAKekka", PrintWordModule4::WrdAnchor2ASSAKekka},
      {"InsAnchor2BSSAKekka", PrintWordModule4::WrdAnchor2BSSAKekka},
      {"InsAnchor2ASSACalc", PrintWordModule4::WrdAnchor2ASSACalc},
      {"InsAnchor2BSSACalc", PrintWordModule4::WrdAnchor2BSSACalc},
      // The single-stage shapes and their restraint-force pages.
      {"InsAnchorSHoukai", PrintWordModule2::WrdAnchorSHoukai},
      {"InsAnchorSHoukaiW", PrintWordModule2::WrdAnchorSHoukaiW},
      {"InsAnchorANorikeijyou", PrintWordModule2::WrdAnchorANoriKeijyou},
      {"InsAnchorANorikeijyouW", PrintWordModule2::WrdAnchorANoriKeijyouW},
      {"InsAnchorBNorikeijyou", PrintWordModule2::WrdAnchorBNoriKeijyou},
      {"InsAnchorBNorikeijyouW", PrintWordModule2::WrdAnchorBNoriKeijyouW},
      {"InsHoukaiHeiyouJyobuSyamen", PrintWordModule2::WrdHoukaiHeiyouJyobuSyamen},
      {"InsHoukaiHeiyouJyobuSyamenW", PrintWordModule2::WrdHoukaiHeiyouJyobuSyamenW},
      {"InsAnchorSSSAKekka", PrintWordModule2::WrdAnchorSSSAKekka},
      {"InsAnchorASSAKekka", PrintWordModule2::WrdAnchorASSAKekka},
      {"InsAnchorBSSAKekka", PrintWordModule2::WrdAnchorBSSAKekka},
      {"InsAnchorJyobuSSAKekka", PrintWordModule2::WrdAnchorJyobuSSAKekka},
      {"InsAnchorSSSACalc", PrintWordModule2::WrdAnchorSSSACalc},
      {"InsAnchorASSACalc", PrintWordModule2::WrdAnchorASSACalc},
      {"InsAnchorBSSACalc", PrintWordModule2::WrdAnchorBSSACalc},
      {"InsAnchorJyobuSSACalc", PrintWordModule2::WrdAnchorJyobuSSACalc}};
  return w;
}

// The surcharge pages, each written for the slope part.
const std::map<std::string, PartWriter>& PartWriters() {
  static const std::map<std::string, PartWriter> w = {
      {"InsAnchorBWakuJyuuryoTitle", PrintWordModule2::WrdAnchorBWakuJyuuryoTitle},
      {"InsAnchorBWakuJyuuryo", PrintWordModule2::WrdAnchorBWakuJyuuryo},
      {"InsAnchorBWakuJyuuryoY", PrintWordModule2::WrdAnchorBWakuJyuuryoY},
      {"InsAnchorBWakuJyuuryoKani", PrintWordModule2::WrdAnchorBWakuJyuuryoKani},
      {"InsAnchorBWakuJyuuryoNaka", PrintWordModule2::WrdAnchorBWakuJyuuryoNaka},
      {"InsAnchorBYukiKouryo", PrintWordModule2::WrdAnchorBYukiKouryo},
      {"InsTateYukiNasi", [](WordPrintOut& out, int16_t& part) { PrintWordModule::WrdTateYukiNasi(out, part); }},
      {"InsAnchorBWakuJyuuryouTotal", PrintWordModule2::WrdAnchorBWakuJyuuryoTotal},
      {"InsAnchorBWakuJyuuryouW1Dash", PrintWordModule2::WrdAnchorBWakuJyuuryouW1Dash},
      {"InsAnchorBWakuJyuuryoKodan", PrintWordModule2::WrdAnchorBWakuJyuuryoKodan},
      {"InsHeiyouJyoubuKodan", PrintWordModule2::WrdHeiyouJyoubuKodan},
      {"InsAnchorBWakuJyuuryoKodan0", PrintWordModule2::WrdAnchorBWakuJyuuryoKodan0}};
  return w;
}

// Nothing for "".
void Write(WordPrintOut& out, const std::string& page) {
  if (!page.empty()) Writers().at(page)(out);
}

void WriteAll(WordPrintOut& out, const std::vector<std::string>& pages) {
  for (const std::string& page : pages) Write(out, page);
}

}  // namespace

namespace BranchAncWrdModule {

void DrawAnchorKento(WordPrintOut& WordPrnOut) {
  PrintWordModule2::WrdAnchorBKento2(WordPrnOut);
  PrintWordModule::WrdAnchorKekka2(WordPrnOut);
}

void DrawAnchorBGanma(WordPrintOut& WordPrnOut) {
  PrintWordModule2::WrdAnchorBGanmaTitle(WordPrnOut);
  const anchor_seq::GanmaPages pages = anchor_seq::GanmaPagesOfCase();
  Write(WordPrnOut, pages.unitWeight);
  Write(WordPrnOut, pages.cohesion);
}

void DrawAnchorBFs(WordPrintOut& WordPrnOut) { WriteAll(WordPrnOut, anchor_seq::FsPagesOfCase()); }

void DrawAnchorBSSAKekka(WordPrintOut& WordPrnOut) { Write(WordPrnOut, anchor_seq::SSAKekkaFormulaPageOfCase()); }

void DrawAnchorBWakuJyuuryo(WordPrintOut& WordPrnOut, int16_t part) {
  const std::vector<std::string> pages = anchor_seq::WakuJyuuryoPagesOfCase(part, ReportKouhouType(), Rendering::Word);
  if (pages.empty()) return;
  // With snow W1' always begins a page, where the printed page moves it on
  // only when the snow pages leave no room.
  const bool snow = std::find(pages.begin(), pages.end(), "InsAnchorBWakuJyuuryoKodan0") == pages.end();
  int16_t p = part;
  WordPrnOut.NewPage();
  for (const std::string& page : pages) {
    if (snow && page == "InsAnchorBWakuJyuuryouW1Dash") WordPrnOut.NewPage();
    PartWriters().at(page)(WordPrnOut, p);
  }
}

void DrawAnchorBWakuKeikaku(WordPrintOut& WordPrnOut) { WriteAll(WordPrnOut, anchor_seq::WakuKeikakuPagesOfCase(false)); }

void DrawSekkeiAnc(WordPrintOut& WordPrnOut) {
  PrintWordModule::WrdMidashi1(WordPrnOut, "アンカーの設計荷重");
  PrintWordModule::WrdSekkeiAncFai2(WordPrnOut);
  Write(WordPrnOut, anchor_seq::SekkeiAncPageOfCase());
}

void DrawAnchorTyou(WordPrintOut& WordPrnOut) {
  PrintWordModule::WrdAnchorKouzai(WordPrnOut);
  const anchor_seq::KouzaiPages pages = anchor_seq::AnchorKouzaiPagesOfCase(Rendering::Word);
  Write(WordPrnOut, pages.length);
  if (pages.nagasa) PrintWordModule::WrdAnchorNagasa(WordPrnOut);
}

// The rock-bolt cases' first page is the same.
void DrawFrontPage(WordPrintOut& WordPrnOut) { BranchRocboltWrdModule::DrawNoriKeijyou(WordPrnOut); }

void DrawSSAKekkaOfCase(WordPrintOut& WordPrnOut) { Write(WordPrnOut, anchor_seq::RestraintResultPageOfCase()); }

void DrawSSACalcOfCase(WordPrintOut& WordPrnOut) { Write(WordPrnOut, anchor_seq::RestraintCalcPageOfCase()); }

}  // namespace BranchAncWrdModule

namespace BranchAnc2BWrdModule {

void DrawNorikeijyou2(WordPrintOut& WordPrnOut, int16_t stageType) {
  PrintWordModule::WrdHeiyouHyouDai(WordPrnOut);
  Write(WordPrnOut, anchor_seq::TwoStageShapePageOfCase(stageType));
}

void DrawAnchorBSSA(WordPrintOut& WordPrnOut) { PrintWordModule2::WrdAnchorBSSA(WordPrnOut); }

void DrawAnchor2SSAKekka(WordPrintOut& WordPrnOut, int16_t stageType) {
  Write(WordPrnOut, anchor_seq::TwoStagePresentTerrainPage(stageType));
}

void DrawAnchor2SSACalc(WordPrintOut& WordPrnOut, int16_t stageType) {
  Write(WordPrnOut, anchor_seq::TwoStagePlannedSlopePage(stageType));
}

void DrawAnchor2WakuKeikaku(WordPrintOut& WordPrnOut) { WriteAll(WordPrnOut, anchor_seq::WakuKeikakuPagesOfCase(true)); }

}  // namespace BranchAnc2BWrdModule
