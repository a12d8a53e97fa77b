#include "report/word/sequencers/rockbolt_sequencers.h"

#include <map>
#include <string>
#include <vector>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "report/common/print_word_module6.h"
#include "report/stability/checks_rockbolt.h"
#include "report/stability/design_loads_choices.h"
#include "report/stability/design_loads_opening.h"
#include "report/stability/design_loads_rock.h"
#include "report/stability/planned_slope.h"
#include "report/stability/present_terrain.h"
#include "report/stability/rockbolt_hokyou.h"
#include "report/stability/rockbolt_seq_choices.h"
#include "report/stability/rockbolt_soil.h"
#include "report/stability/rockbolt_tyou.h"
#include "report/stability/shapes_pages.h"
#include "report/summary/frame_outline_tables.h"
#include "report/summary/summary_sequencers.h"
#include "report/word/frame/print_word_module5.h"
#include "report/word/sequencers/anchor_sequencers.h"

namespace {

using docout::WordPrintOut;
using Writer = void (*)(WordPrintOut&);

// The writer of a section by its printed form's name.
void Write(const std::map<std::string, Writer>& writers, const std::string& section, WordPrintOut& out) {
  writers.at(section)(out);
}

const std::map<std::string, Writer>& ShapeWriters() {
  static const std::map<std::string, Writer> w = {
      {"InsAnchorSHoukai", PrintWordModule2::WrdAnchorSHoukai},
      {"InsAnchorSHoukaiW", PrintWordModule2::WrdAnchorSHoukaiW},
      {"InsAnchorANorikeijyou", PrintWordModule2::WrdAnchorANoriKeijyou},
      {"InsAnchorANorikeijyouW", PrintWordModule2::WrdAnchorANoriKeijyouW},
      {"InsAnchorBNorikeijyou", PrintWordModule2::WrdAnchorBNoriKeijyou},
      {"InsAnchorBNorikeijyouW", PrintWordModule2::WrdAnchorBNoriKeijyouW},
      {"InsHoukaiHeiyouJyobuSyamen", PrintWordModule2::WrdHoukaiHeiyouJyobuSyamen},
      {"InsHoukaiHeiyouJyobuSyamenW", PrintWordModule2::WrdHoukaiHeiyouJyobuSyamenW}};
  return w;
}

const std::map<std::string, Writer>& SlopeWriters() {
  static const std::map<std::string, Writer> w = {
      {"InsAnchorSSSAKekka", PrintWordModule2::WrdAnchorSSSAKekka},
      {"InsAnchorASSAKekka", PrintWordModule2::WrdAnchorASSAKekka},
      {"InsAnchorBSSAKekka", PrintWordModule2::WrdAnchorBSSAKekka},
      {"InsAnchorJyobuSSAKekka", PrintWordModule2::WrdAnchorJyobuSSAKekka},
      {"InsAnchorBSSAKekkaOFF", PrintWordModule2::WrdAnchorBSSAKekkaOFF},
      {"InsAnchorBSSAKekkaON_C", PrintWordModule2::WrdAnchorBSSAKekkaON_C},
      {"InsAnchorBSSAKekkaON_Fai1", PrintWordModule2::WrdAnchorBSSAKekkaON_Fai1},
      {"InsAnchorBSSAKekkaON_Fai2", PrintWordModule2::WrdAnchorBSSAKekkaON_Fai2},
      {"InsAnchorSSSACalc", PrintWordModule2::WrdAnchorSSSACalc},
      {"InsAnchorASSACalc", PrintWordModule2::WrdAnchorASSACalc},
      {"InsAnchorBSSACalc", PrintWordModule2::WrdAnchorBSSACalc},
      {"InsAnchorJyobuSSACalc", PrintWordModule2::WrdAnchorJyobuSSACalc}};
  return w;
}

void WriteRockTableTitle(WordPrintOut& out) { PrintWordModule6::OpenWordForm(out, "WrdHyouRockKentoTitle.doc"); }

const std::map<std::string, Writer>& RockTableWriters() {
  static const std::map<std::string, Writer> w = {
      {"InsHyouRockKentoTitle", WriteRockTableTitle},
      {"InsHyouRockKentoGaikei", PrintWordModule3::WrdHyouRockKentoGaikei},
      {"InsHyouRockKentoHaiti", PrintWordModule3::WrdHyouRockKentoHaiti},
      {"InsHyouRockKentoKouzai1", PrintWordModule3::WrdHyouRockKentoKouzai1},
      {"InsHyouRockKentoKouzai2", PrintWordModule3::WrdHyouRockKentoKouzai2},
      {"InsHyouRockKentoTeityaku1", PrintWordModule3::WrdHyouRockKentoTeityaku1},
      {"InsHyouRockKentoTeityaku2", PrintWordModule3::WrdHyouRockKentoTeityaku2},
      {"InsHyouRockKentoTeigen1", PrintWordModule3::WrdHyouRockKentoTeigen1},
      {"InsHyouRockKentoTeigen2", PrintWordModule3::WrdHyouRockKentoTeigen2},
      {"InsHyouRockKentoHakonuki", PrintWordModule3::WrdHyouRockKentoHakonuki},
      {"InsHyouRockKentoJiban", PrintWordModule3::WrdHyouRockKentoJiban},
      {"InsHyouRockKentoKekka1", PrintWordModule3::WrdHyouRockKentoKekka1},
      {"InsHyouRockKentoKekka1Soil", PrintWordModule3::WrdHyouRockKentoKekka1Soil},
      {"InsHyouRockKentoKekka2", PrintWordModule3::WrdHyouRockKentoKekka2},
      {"InsHyouRockKentoJiban_q", PrintWordModule3::WrdHyouRockKentoJiban_q}};
  return w;
}

const std::map<std::string, Writer>& DesignLoadWriters() {
  static const std::map<std::string, Writer> w = {
      {"InsSekkeiRockTitle", BranchRocboltWrdModule::DrawSekkeiRockTitle},
      {"InsSekkeiRockTan", BranchRocboltWrdModule::DrawSekkeiRockTan},
      {"InsSekkeiRockFai", BranchRocboltWrdModule::DrawSekkeiRockFai},
      {"InsSekkeiRockS_DeltaPr", BranchRocboltWrdModule::DrawSekkeiRockDeltaPr},
      {"InsSekkeiRockS", BranchRocboltWrdModule::DrawSekkeiRockSPage}};
  return w;
}

// The tensile-force pages; the printed tanφ page without PFs spells
// "PFsNo", its template "PFsNO".
const std::map<std::string, Writer>& LoadWriters() {
  static const std::map<std::string, Writer> w = {
      {"InsRHikitome_PFsYES", PrintWordModule::WrdRHikitome_PFsYES},
      {"InsRHikitome_PFsNO", PrintWordModule::WrdRHikitome_PFsNO},
      {"InsRSimetuke_Tan", PrintWordModule::WrdRSimetuke_Tan},
      {"InsRSimetuke_Fai", PrintWordModule::WrdRSimetuke_Fai},
      {"InsRHiki_Sime_Tan_PFsYES", PrintWordModule::WrdRHiki_Sime_Tan_PFsYES},
      {"InsRHiki_Sime_Tan_PFsNo", PrintWordModule::WrdRHiki_Sime_Tan_PFsNO},
      {"InsRHiki_Sime_Fai_PFsYES", PrintWordModule::WrdRHiki_Sime_Fai_PFsYES},
      {"InsRHiki_Sime_Fai_PFsNO", PrintWordModule::WrdRHiki_Sime_Fai_PFsNO}};
  return w;
}

const std::map<std::string, Writer>& RockTyouWriters() {
  static const std::map<std::string, Writer> w = {
      {"InsRockTyou", PrintWordModule::WrdRockTyou},
      {"InsRockTyouSendan", PrintWordModule::WrdRockTyouSendan},
      {"InsRockTyou2", PrintWordModule::WrdRockTyou2},
      {"InsRockNagasa", PrintWordModule::WrdRockNagasa},
      {"InsRockTyou1_2", PrintWordModule::WrdRockTyou1_2},
      {"InsRockFutyaku", PrintWordModule3::WrdRockFutyaku},
      {"InsRockHokyouzai", PrintWordModule3::WrdRockHokyouzai},
      {"InsRockHippari", PrintWordModule3::WrdRockHippari},
      {"InsRockHokyougoFs", PrintWordModule3::WrdRockHokyougoFs},
      {"InsSoilRock1", PrintWordModule3::WrdSoilRock1},
      {"InsSoilRock2", PrintWordModule3::WrdSoilRock2},
      {"InsSoilRock3_1", PrintWordModule3::WrdSoilRock3_1},
      {"InsSoilRock3_2", PrintWordModule3::WrdSoilRock3_2},
      {"InsSoilRock4", PrintWordModule3::WrdSoilRock4}};
  return w;
}

void WriteDesignLoads(WordPrintOut& out, const std::vector<std::string>& sections) {
  for (const std::string& s : sections) {
    if (const auto w = DesignLoadWriters().find(s); w != DesignLoadWriters().end()) w->second(out);
    else BranchRocboltWrdModule::DrawRSimetuke(out);
  }
}

bool IsResultBlock(const std::string& section) { return section.rfind("InsHyouRockKentoKekka", 0) == 0; }

}  // namespace

namespace BranchRocboltWrdModule {

void DrawNoriKeijyou(WordPrintOut& WordPrnOut) {
  PrintWordModule::WrdHeiyouHyouDai(WordPrnOut);
  Write(ShapeWriters(), rockbolt_seq::SingleStageFrontPage(CurNoriNo, CurNori().DataTikei().JyousaiOption).shape,
        WordPrnOut);
  PrintWordModule2::WrdAnchorBSSA(WordPrnOut);
}

void DrawSSAKekka(WordPrintOut& WordPrnOut) {
  Write(SlopeWriters(), rockbolt_seq::ExistingSlopePage(CurNoriNo), WordPrnOut);
  BranchAncWrdModule::DrawAnchorBSSAKekka(WordPrnOut);
}

void DrawSSACalc(WordPrintOut& WordPrnOut) {
  Write(SlopeWriters(), rockbolt_seq::PlannedSlopePage(CurNoriNo), WordPrnOut);
}

void DrawSekkeiRockTitle(WordPrintOut& WordPrnOut) { PrintWordModule::WrdMidashi1(WordPrnOut, "ロックボルトの設計荷重"); }

void DrawSekkeiRockTan(WordPrintOut& WordPrnOut) { PrintWordModule::WrdSekkeiRockTan(WordPrnOut); }

void DrawSekkeiRockFai(WordPrintOut& WordPrnOut) { PrintWordModule::WrdSekkeiRockFai(WordPrnOut); }

void DrawSekkeiRockDeltaPr(WordPrintOut& WordPrnOut) { PrintWordModule::WrdSekkeiRockS_DeltaPr(WordPrnOut); }

void DrawSekkeiRockSPage(WordPrintOut& WordPrnOut) { PrintWordModule3::WrdSekkeiRockS(WordPrnOut); }

void DrawRSimetuke(WordPrintOut& WordPrnOut) {
  const CDataYokusi& y = CurNori().DataYokusi();
  const std::string page = design_loads::RockLoadPage(y.senYokusi, y.senFai, y.senAnzen);
  if (!page.empty()) Write(LoadWriters(), page, WordPrnOut);
}

void DrawSekkeiRock(WordPrintOut& WordPrnOut) {
  const CDataYokusi& y = CurNori().DataYokusi();
  WriteDesignLoads(WordPrnOut, rockbolt_seq::FreeDesignLoadSections(y.senFai, y.senYokusi, y.senAnzen));
}

void DrawSekkeiRockS(WordPrintOut& WordPrnOut) {
  const CDataYokusi& y = CurNori().DataYokusi();
  const std::vector<std::string> sections =
      rockbolt_seq::CheckTypeDesignLoadSections(y.KentouType, y.senYokusi, y.senFai, y.senAnzen);
  if (sections.empty()) return;
  WordPrnOut.NewPage();
  WriteDesignLoads(WordPrnOut, sections);
}

void DrawRockTyou(WordPrintOut& WordPrnOut) {
  for (const std::string& s :
       rockbolt_seq::RockTyouSections(rockbolt_seq::CurrentRockTyouFacts(ReportKouhouType()), true)) {
    // Where the printed chapter starts a page.
    if (s == "InsSoilRock2" || s == "InsRockHokyouzai" || s == "InsRockHokyougoFs") WordPrnOut.NewPage();
    Write(RockTyouWriters(), s, WordPrnOut);
  }
}

void DrawHyouRockKento(WordPrintOut& WordPrnOut) {
  const bool free = MainModule2::IsCurFreeCase();
  const std::vector<checks::RockBlock> blocks = rockbolt_seq::CurrentRockKentoBlocks(ReportKouhouType());
  // The box-out step joins even where the method has no box-out row.
  bool boxOutStep = false;
  for (const checks::RockBlock& b : blocks) {
    const bool pastBoxOut = b.section == "InsHyouRockKentoJiban" || IsResultBlock(b.section);
    if (!boxOutStep && pastBoxOut) {
      WordPrnOut.LastDelete();
      boxOutStep = true;
    }
    Write(RockTableWriters(), b.section, WordPrnOut);
    if (b.section == "InsHyouRockKentoTitle") {
      if (!free) WordPrnOut.LastDelete();
      continue;
    }
    if (b.section == "InsHyouRockKentoHakonuki") boxOutStep = true;
    if (!IsResultBlock(b.section)) WordPrnOut.LastDelete();
  }
}

}  // namespace BranchRocboltWrdModule
