// The Word renderings converted by LibreOffice and read back: the proof
// chapter and its sections alone show their values and no placeholder, and
// tv5word writes for every case each sample's method offers a document
// holding the case's chapter title and page number 1. All documents are
// converted in one office run.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "cases/step_table.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/harness/case_run.h"
#include "report/report_registration.h"
#include "report/stability/rockbolt_choices.h"
#include "report/stability/shapes_choices.h"
#include "report/stability/shapes_texts.h"
#include "report/stability/stability_choices.h"
#include "report/stability/design_loads_choices.h"
#include "report/gtframe/gtframe_texts.h"
#include "report/harness/registry.h"
#include "report/harness/render.h"
#include "report/word/sequencers/anchor_sequencers.h"
#include "shell/document_file.h"
#include "tests/report/harness_fixture.h"
#include "tests/report/office_tools.h"

namespace {

const std::string kSamples = TARVO_TEST_DATA_DIR "/samples/";
const char* const kSampleFiles[] = {"method0-sprayed-frame", "method1-soil-crete",       "method2-easy-shelf",
                                    "method3-gt-frame",      "method4-trapezoid-frame", "method5-rt-frame"};

struct SampleCase {
  QString docx;
  std::string written;  // what tv5word said when it failed
};

struct Converted {
  std::unique_ptr<QTemporaryDir> dir;
  std::map<std::string, QString> proofs;  // what was rendered -> its .docx
  std::map<std::string, std::string> proofErrors;
  std::vector<SampleCase> samples;
  struct Member {
    std::string what;
    QString docx;
    std::string error;
    std::vector<QString> values;  // what the converted page must show
  };
  std::vector<Member> members;
  // The stability sections: each printed to PDF and written to .docx.
  struct Stability {
    std::string what;
    QString pdf, docx;
    std::string error;
    std::vector<QString> values;
  };
  std::vector<Stability> stability;
  // The full reports of the rock-bolt cases, for their chapter numbers.
  std::vector<Stability> rockboltReports;
  // The whole GT-frame reports: the pages each rendering must give.
  struct Paged {
    Stability s;
    int pages = 0;
  };
  std::vector<Paged> gtReports;
  QString stabilityError;  // their conversion, in runs of their own
  QString error;
  QString Pdf(const QString& docx) const { return office_tools::PdfOf(docx, dir->path()); }
};

// A section, chapter or report rendered printed and in Word into the two
// files `base` names in `d`, with the values it must show.
Converted::Stability RenderBoth(harness::RenderRequest r, std::string what, const QDir& d, const QString& base,
                                std::vector<QString> values) {
  Converted::Stability s{std::move(what), d.filePath(base + QStringLiteral("-printed.pdf")),
                         d.filePath(base + QStringLiteral(".docx")), {}, std::move(values)};
  for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
    r.rendering = rendering;
    r.out = (rendering == harness::Rendering::Printed ? s.pdf : s.docx).toStdString();
    const harness::RenderResult result = harness::Render(r);
    if (result.status != 0) s.error += result.message;
    for (const std::string& missing : result.figuresMissing) s.error += " figure missing: " + missing;
  }
  return s;
}

// Their Word files converted by LibreOffice, in runs side by side.
void ConvertInRuns(const std::vector<Converted::Stability>& renders, Converted& c, const QDir& d) {
  QStringList documents;
  for (const Converted::Stability& r : renders) documents << r.docx;
  c.stabilityError += office_tools::ConvertToPdf(documents, d.path());
}

// Converted, then checked with the others.
void AddConverted(std::vector<Converted::Stability> renders, Converted& c, const QDir& d) {
  ConvertInRuns(renders, c, d);
  c.stability.insert(c.stability.end(), renders.begin(), renders.end());
}

const Converted& All() {
  static Converted c = [] {
    Converted c;
    c.dir = std::make_unique<QTemporaryDir>();
    const QDir d(c.dir->path());
    if (const QString missing = office_tools::Missing(); !missing.isEmpty()) {
      c.error = missing;
      return c;
    }
    harness_fixture::Register();
    QStringList documents;
    const std::pair<harness::Target, const char*> proofs[] = {
        {harness::Target::Section, harness_fixture::kSummary},
        {harness::Target::Section, harness_fixture::kFriction},
        {harness::Target::Chapter, harness_fixture::kWordChapter}};
    for (const auto& [target, name] : proofs) {
      harness::RenderRequest r;
      r.rendering = harness::Rendering::Word;
      r.document = kSamples + "method0-sprayed-frame.tv5";
      r.caseNo = 4;
      r.target = target;
      r.name = name;
      if (target == harness::Target::Chapter) r.argument = 1;
      r.out = d.filePath(QString::fromUtf8(name) + QStringLiteral(".docx")).toStdString();
      r.programFolder = TARVO_PROGRAM_DIR;
      const harness::RenderResult result = harness::Render(r);
      if (result.status != 0) c.proofErrors[name] = result.message;
      c.proofs[name] = QString::fromStdString(r.out);
      documents << QString::fromStdString(r.out);
    }
    // Member sections alone, with values tv5calc prints for their cases.
    report::RegisterReports();
    struct MemberRender {
      const char* sample;
      int16_t caseNo;
      const char* section;
      std::vector<QString> values;
      harness::Crafting crafting = {};
      std::optional<int32_t> argument = {};
    };
    const harness::Crafting snow{{{"CDataJyuuryo/senYuki", "1"}, {"CDataJyuuryo/senYukiWakuHoukou", "1"}, {"CDataJyuuryo/YukiH", "1"},
                                   {"CDataJyuuryo/YukiW", "3"}, {"CDataTikei/koubaiHi", "0.8"}}, {}, -1};
    harness::Crafting steep = snow;
    const harness::Crafting snowStability{{{"CDataJyuuryo/senYuki", "1"}, {"CDataJyuuryo/YukiH", "1"}, {"CDataJyuuryo/YukiW", "3"},
                                            {"CDataTikei/koubaiHi", "0.8"}}, {}, -1};
    steep.before.back().second = "0.5";
    const MemberRender members[] = {
        {"method0-sprayed-frame", 3, "InsKusabiJyuuryo", {"7.92", "10.10", "18.02", "12.65"}},
        {"method0-sprayed-frame", 3, "InsKusabiKajyuu", {"98.17", "12.62", "2.48"}},
        {"method0-sprayed-frame", 1, "InsEnkoJyuuryo", {"147.5425", "159.14"}},
        {"method0-sprayed-frame", 1, "InsEnkoKajyuu", {"147.5425", "27.02", "25.94"}},
        {"method0-sprayed-frame", 3, "InsTateSouJyuuryou", {"18.02 ＋ 12.65 ＋ 67.50", "98.17"}},
        {"method5-rt-frame", 22, "InsKusabiTJyuuryoWt", {"2.000"}},
        {"method1-soil-crete", 3, "InsKusabiJyuuryoKani", {"0.0398", "6.52"}},
        {"method0-sprayed-frame", 3, "InsYokoKajyuu1_Q", {"14.27", "11.14"}},
        {"method0-sprayed-frame", 3, "InsYokoKajyuu2_w", {"11.14", "5.57"}},
        {"method2-easy-shelf", 1, "InsYokoJyuuryoKani", {"0.0398", "2.32", "3.17"}},
        {"method0-sprayed-frame", 1, "InsTateYukiNasi", {"0.50"}, steep, 0},
        {"method0-sprayed-frame", 22, "InsTateYukiNasiWedge", {"1.500", "9.00"}, steep, 22},
        {"method0-sprayed-frame", 23, "InsJyoubuTateYukiNasi", {"0.50", "2.75"}, steep},
        {"method0-sprayed-frame", 1, "InsTateYukiKouryo", {"50", "7.50", "180.51"}, snow},
        {"method0-sprayed-frame", 3, "InsTateYukiKouryo2", {"16.50", "114.67"}, snow, 3},
        {"method0-sprayed-frame", 10, "InsJyoubuTateYukiKouryo", {"2.161", "20.46", "137.25"}, snow},
        {"method0-sprayed-frame", 15, "InsSekkeiYukiKouryo", {"23.33", "102.85"}, snow},
        {"method0-sprayed-frame", 15, "InsTateSouJyuuryo2", {"41.98", "37.54", "79.52"}},
        {"method0-sprayed-frame", 15, "InsPrnWakuJyuuryo", {"設計荷重の算出", "は横枠の本数とする。"}},
        {"method0-sprayed-frame", 15, "InsPrnNoriJyuuryo", {"21.78", "20.20", "41.98"}},
        {"method0-sprayed-frame", 16, "InsPrnNoriJyuryoY", {"21.78", "41.98"}},
        {"method1-soil-crete", 15, "InsPrnNoriJyuuryoKani", {"0.0457", "14.83"}},
        {"method0-sprayed-frame", 16, "InsPrnNakaJyuuryo", {"37.54"}},
        // The surcharge pages of the stability chapter, by slope part.
        {"method0-sprayed-frame", 5, "InsAnchorBWakuJyuuryoTitle", {"（1）のり面の上載荷重"}, {}, 0},
        {"method0-sprayed-frame", 5, "InsAnchorBWakuJyuuryo", {"11.000", "21.78", "20.20", "41.98"}, {}, 0},
        {"method0-sprayed-frame", 13, "InsAnchorBWakuJyuuryoNaka", {"23.66"}, {}, 2},
        {"method1-soil-crete", 19, "InsAnchorBWakuJyuuryoKani", {"0.0457", "14.83"}, {}, 0},
        {"method0-sprayed-frame", 5, "InsAnchorBYukiKouryo", {"50", "25.46", "104.98"}, snowStability, 0},
        {"method0-sprayed-frame", 5, "InsAnchorBWakuJyuuryouTotal", {"41.98", "37.54", "79.52"}, {}, 0},
        {"method0-sprayed-frame", 13, "InsAnchorBWakuJyuuryouW1Dash", {"94.17", "47.09"}, snowStability, 2},
        {"method0-sprayed-frame", 13, "InsAnchorBWakuJyuuryoKodan", {"（4）上位小段部分の上載荷重", "4.50"}, snowStability, 2},
        {"method0-sprayed-frame", 18, "InsHeiyouJyoubuKodan", {"100", "7.566", "22.70"}, snowStability, 0},
        {"method0-sprayed-frame", 5, "InsAnchorBWakuJyuuryoKodan0", {"（2）小段部分の上載荷重", "0.00"}, {}, 0},
        {"method0-sprayed-frame", 5, "InsAnchorBYokushiryoku", {"149.62", "121.07", "0.91"}},
        {"method0-sprayed-frame", 13, "InsAnchor2BYokushiryoku", {"計画地形安定計算結果"}},
        {"method0-sprayed-frame", 5, "InsAnchorBWakuKeikaku", {"1.20", "35.1"}},
    };
    // The member forces: the uniform-load chapter, the span, overhang and
    // collapse pages, the tables, the maxima and the moment-only pages.
    const harness::Crafting pitch{{{"CDataKajyu/senTateNaga", "1"}, {"CDataKajyu/senToubunpu", "2"}}, {}, -1};
    const MemberRender forces[] = {
        {"method0-sprayed-frame", 4, "InsToubunpuPt", {"ロックボルトの設計荷重", "34.3"}},
        {"method0-sprayed-frame", 4, "InsToubunpuZennaga", {"1.833", "11.000", "全設計荷重をのり枠長で均等配分する。"}, {}, 0},
        {"method0-sprayed-frame", 5, "InsToubunpuPitti", {"アンカーピッチで均等配分する。"}, pitch, 10},
        {"method0-sprayed-frame", 4, "WrdToubunpuKajyuu", {"等分布荷重", "荷重の負担", "ロックボルト打設位置を支点とする梁のモデルとする。"}, {}, 0},
        {"method0-sprayed-frame", 4, "InsToubunpuCrossB", {"34.3", "1.833", "1.857", "10.12"}, {}, 0},
        {"method0-sprayed-frame", 4, "InsToubunpuLine", {"34.3", "1.857"}, pitch, 0},
        {"method0-sprayed-frame", 4, "InsMmtSdrSupan", {"第一内部支点", "4.34", "12.29", "10.12"}, {}, 0},
        {"method0-sprayed-frame", 4, "InsMmtSdrNasi", {"張出し部", "1.27", "5.06", "0.500"}, {}, 0},
        {"method0-sprayed-frame", 4, "InsMmtSdrOneHari", {"スパン中央部", "4.34"}, {}, 1},
        {"method0-sprayed-frame", 0, "InsMmtSdrSupan", {"曲げモーメント・せん断力の算出(横枠)"}, {}, -1},
        {"method0-sprayed-frame", 1, "InsEnkoMmaxSmax", {"崩壊部", "25.94", "18.83", "17.29"}},
        {"method0-sprayed-frame", 3, "InsKusabiMmaxSmax", {"2.48", "4.000", "3.31"}},
        {"method0-sprayed-frame", 2, "InsCenterKusabiMmax", {"崩壊部", "等分布荷重"}},
        {"method0-sprayed-frame", 4, "InsMmtSdrHyou", {"第一内部支点", "4.34", "12.29", "1.27", "5.06"}},
        {"method0-sprayed-frame", 11, "InsMmtSdrHyou2", {"4.15", "12.44", "5.19"}},
        {"method0-sprayed-frame", 4, "InsMmaxSmax", {"4.34", "12.29"}},
        {"method1-soil-crete", 4, "InsMmaxOnly", {"曲げモーメントの算出", "2.11"}, {}, 0},
        {"method1-soil-crete", 11, "InsMmaxOnlyHyou", {"最大曲げモーメントの決定", "2.11"}},
        {"method5-rt-frame", 22, "InsKusabiMmaxOnly", {"曲げモーメントの算出(縦枠)", "10.56"}},
    };
    std::vector<MemberRender> renders(std::begin(members), std::end(members));
    renders.insert(renders.end(), std::begin(forces), std::end(forces));
    for (const MemberRender& m : renders) {
      harness::RenderRequest r;
      r.rendering = harness::Rendering::Word;
      r.document = kSamples + m.sample + ".tv5";
      r.caseNo = m.caseNo;
      r.target = harness::Target::Section;
      r.name = m.section;
      r.crafting = m.crafting;
      r.argument = m.argument;
      r.out = d.filePath(QStringLiteral("%1-%2.docx").arg(QString::fromUtf8(m.section)).arg(m.caseNo)).toStdString();
      r.programFolder = TARVO_PROGRAM_DIR;
      const harness::RenderResult result = harness::Render(r);
      c.members.push_back({std::string(m.sample) + " case " + std::to_string(m.caseNo) + " " + m.section,
                           QString::fromStdString(r.out), result.status == 0 ? std::string() : result.message, m.values});
      documents << QString::fromStdString(r.out);
    }
    // The bearing chapters: sections and DrawSiatu alone.
    struct BearingRender {
      int16_t caseNo;
      harness::Target target;
      const char* name;
      std::vector<QString> values;
      harness::Crafting crafting = {};
    };
    const harness::Crafting bothChecks{{{"CDataPlate/IsSiatuOuryoku", "-1"}, {"CDataPlate/IsPlateKentou", "-1"}}, {}, -1};
    const harness::Crafting ground{{{"CDataTeityaku/Jibanshiji", "1"}, {"CDataTeityaku/qa", "120"}}, {}, -1};
    const BearingRender bearings[] = {
        {5, harness::Target::Section, "InsSiatu2", {"0.88", "≦", "9.00", "OK", "14646", "10.03"}},
        {3, harness::Target::Section, "InsSyuAncBar", {"主アンカーの検討", "D16", "198.6", "84.2", "＞", "80", "OUT"}},
        {3, harness::Target::Section, "InsAncBarKento", {"主 ア ン カ ー の 検 討", "D16", "198.6", "84.2"}},
        {4, harness::Target::Chapter, "DrawSiatu", {"支圧応力度の検討", "2.35", "プレートの検討", "17150", "428750", "11.1"}, bothChecks},
        {4, harness::Target::Section, "InsJibanshijiryoku", {"地盤支持力の検討", "1.110", "図 ロックボルトを全格子点に打設した場合の載荷面積"}, ground},
        {5, harness::Target::Section, "InsJibanshijiryoku2", {"次のようになる。", "11.000", "12.8"}, ground},
    };
    for (const BearingRender& b : bearings) {
      harness::RenderRequest r;
      r.rendering = harness::Rendering::Word;
      r.document = kSamples + "method0-sprayed-frame.tv5";
      r.caseNo = b.caseNo;
      r.target = b.target;
      r.name = b.name;
      r.crafting = b.crafting;
      r.out = d.filePath(QStringLiteral("bearing-%1-%2.docx").arg(QString::fromUtf8(b.name)).arg(b.caseNo)).toStdString();
      r.programFolder = TARVO_PROGRAM_DIR;
      const harness::RenderResult result = harness::Render(r);
      c.members.push_back({"method0-sprayed-frame case " + std::to_string(b.caseNo) + " " + b.name, QString::fromStdString(r.out),
                           result.status == 0 ? std::string() : result.message, b.values});
      documents << QString::fromStdString(r.out);
    }
    // The frame chapters' sequencers alone, on the sample cases.
    {
      struct FrameRender {
        const char* sample;
        int16_t caseNo;
        const char* chapter;
        std::optional<int32_t> argument;
        std::vector<QString> values;
      };
      const FrameRender frames[] = {
          {"method0-sprayed-frame", 1, "DrawYokoJyuuryo", {}, {"作用荷重の算出(横枠)", "7.33", "6.94", "14.27", "11.14", "5.57"}},
          {"method0-sprayed-frame", 4, "DrawToubunpu", 0, {"等分布荷重", "1.833", "1.857", "34.3", "10.12"}},
          {"method0-sprayed-frame", 12, "DrawMmtSdrTate", 2, {"上位のり面", "5.96", "2.38", "7.15"}},
          {"method0-sprayed-frame", 11, "DrawMmtSdrYoko", 1, {"下位のり面", "4.34", "12.29"}},
          {"method0-sprayed-frame", 4, "DrawMmaxSmax", {}, {"4.34", "12.29", "1.27", "5.06"}},
          {"method0-sprayed-frame", 11, "DrawMmaxSmax2", {}, {"4.15", "12.44", "5.19"}},
          {"method0-sprayed-frame", 3, "DrawSyuAncBar", {}, {"主アンカーの検討", "D16", "198.6", "11.14"}},
          {"method1-soil-crete", 4, "DrawMmtSdrTate", 0, {"曲げモーメントの算出", "8.42", "2.11"}},
          {"method1-soil-crete", 1, "DrawEnkoMmaxOnly", {}, {"10.45", "7.58"}},
          {"method2-easy-shelf", 1, "DrawYokoJyuuryo", {}, {"0.0398", "2.32"}},
          {"method5-rt-frame", 22, "DrawKusabiMmaxOnly", {}, {"7.92", "10.56"}},
      };
      int n = 0;
      for (const FrameRender& f : frames) {
        harness::RenderRequest r;
        r.rendering = harness::Rendering::Word;
        r.document = kSamples + f.sample + ".tv5";
        r.caseNo = f.caseNo;
        r.target = harness::Target::Chapter;
        r.name = f.chapter;
        r.argument = f.argument;
        r.out = d.filePath(QStringLiteral("frame-%1.docx").arg(++n)).toStdString();
        r.programFolder = TARVO_PROGRAM_DIR;
        const harness::RenderResult result = harness::Render(r);
        c.members.push_back({std::string(f.sample) + " case " + std::to_string(f.caseNo) + " " + f.chapter,
                             QString::fromStdString(r.out), result.status == 0 ? std::string() : result.message, f.values});
        documents << QString::fromStdString(r.out);
      }
    }
    // The allowable-stress member checks: the chapter and its sections in
    // Word, with the values tv5calc prints for the crafted cases.
    {
      struct AllowableRender {
        int16_t caseNo;
        harness::Target target;
        const char* name;
        std::vector<QString> values;
        harness::Crafting crafting = {};
        std::optional<int32_t> argument = {};
      };
      const harness::Crafting stirrups{{{"CDataStarrap/IsStarrap", "-1"}, {"CDataStarrap/StarrapNo", "0"},
                                         {"CDataStarrap/Honsuu", "2"}, {"CDataStarrap/KankakuMin", "100"},
                                         {"CDataStarrap/KankakuMax", "300"}, {"CDataStarrap/Marume", "10"},
                                         {"CDataKyodo/Sendan", "0.05"}}, {}, -1};
      harness::Crafting noSpacing = stirrups;
      noSpacing.before[1].second = "2";
      const harness::Target chapter = harness::Target::Chapter, section = harness::Target::Section;
      const AllowableRender allowable[] = {
          {3, chapter, "DrawWordOuryokuChapter", {"応力の検討(縦横)", "部材断面の仕様", "126.70×", "65.7", "0.114", "0.43"}},
          {0, chapter, "DrawWordOuryokuChapter", {"応力の検討(横枠)", "応力度の検討"}},
          {1, chapter, "DrawWordOuryokuChapter", {"応力の検討(縦横)", "鉄筋と枠材の付着応力度"}},
          {4, chapter, "DrawWordOuryokuChapter", {"応力の検討(縦横)", "鉄筋と枠材の付着応力度"}},
          {22, chapter, "DrawWordOuryokuChapter", {"応力の検討(縦横)", "鉄筋と枠材の付着応力度"}},
          {3, chapter, "DrawWordOuryokuChapter",
           {"スターラップの検討", "OUT(OK)", "したがって、スターラップによって補強する必要がある。", "1494", "5266", "44.09", "142.66", "71.33"},
           stirrups},
          {3, chapter, "DrawWordOuryokuChapter", {"必要な被りが確保できない", "1494"}, noSpacing},
          {3, section, "InsBuzaiDanmen", {"253.4", "モルタル"}, {}, 0},
          {3, section, "InsTekkinHi", {"0.0038", "0.285", "0.905", "37.50"}, {}, 0},
          {3, section, "InsOrkHippari", {"3.31", "65.7", "180"}, {}, 0},
          {3, section, "InsOrkAssyuku", {"1.76", "6.0"}, {}, 0},
          {3, section, "InsOrkSendan", {"0.114", "0.05", "OUT"}, stirrups, 0},
          {3, section, "InsOrkSendanX", {"0.114", "0.36"}, {}, 0},
          {3, section, "InsOrkFutyaku", {"0.43", "1.2"}, {}, 0},
          {3, section, "InsOrkFutyakuStar", {"0.22"}, stirrups, 0},
          {3, section, "InsOrkStarLap", {"1494", "5266", "0.905"}, stirrups, 0},
          {3, section, "InsOrkStarLapTekkinRyo", {"44.09", "142.66"}, stirrups, 0},
          {3, section, "InsOrkStarlapERR", {"スターラップの検討結果は"}},
      };
      int n = 0;
      for (const AllowableRender& a : allowable) {
        harness::RenderRequest r;
        r.rendering = harness::Rendering::Word;
        r.document = kSamples + "method0-sprayed-frame.tv5";
        r.caseNo = a.caseNo;
        r.design = 1;
        r.target = a.target;
        r.name = a.name;
        r.crafting = a.crafting;
        r.argument = a.argument;
        r.out = d.filePath(QStringLiteral("allowable-%1.docx").arg(++n)).toStdString();
        r.programFolder = TARVO_PROGRAM_DIR;
        const harness::RenderResult result = harness::Render(r);
        c.members.push_back({"method0-sprayed-frame case " + std::to_string(a.caseNo) + " " + a.name + " #" + std::to_string(n),
                             QString::fromStdString(r.out), result.status == 0 ? std::string() : result.message, a.values});
        documents << QString::fromStdString(r.out);
      }
    }
    // The lap-joint chapter and its sections in Word, both design methods,
    // with the values tv5calc prints for the chosen lines.
    {
      struct TugiteRender {
        const char* sample;
        int16_t caseNo;
        int16_t design;
        harness::Target target;
        const char* name;
        std::vector<QString> values;
        harness::Crafting crafting = {};
      };
      const std::string line = "CDataKekka/TateInsKekkaLineSeinou/";
      const harness::Crafting stirrups{{{"CDataStarrap/IsStarrap", "-1"}, {"CDataStarrap/StarrapNo", "0"},
                                         {"CDataStarrap/Honsuu", "2"}, {"CDataStarrap/KankakuMin", "100"},
                                         {"CDataStarrap/KankakuMax", "300"}, {"CDataStarrap/Marume", "10"},
                                         {line + "Starrap/TekkinNo", "0"}, {line + "Starrap/Honsuu", "2"}}, {}};
      const harness::Crafting capped{{{"CDataSeinouKeisuu/fck", "54"}, {"CDataSeinouKeisuu/GanmaC(1)", "1.25"}}, {}};
      const harness::Crafting separate{{{"CDataNoriwaku/senDanmen", "1"}}, {}};
      const harness::Target chapter = harness::Target::Chapter, section = harness::Target::Section;
      const TugiteRender tugite[] = {
          {"method0-sprayed-frame", 3, 1, chapter, "DrawWordTugiteChapter", {"鉄筋の重ね継手長", "180", "1.2", "488"}},
          {"method0-sprayed-frame", 0, 1, chapter, "DrawWordTugiteChapter", {"（横枠）", "488"}, separate},
          {"method0-sprayed-frame", 3, 0, chapter, "DrawWordTugiteChapter",
           {"鉄筋の重ね継手長", "D13", "174", "1.479", "5.692", "0.6", "455", "＝ 0 とする。"}},
          {"method0-sprayed-frame", 22, 0, chapter, "DrawWordTugiteChapter", {"（縦横）", "455"}},
          {"method5-rt-frame", 3, 0, chapter, "DrawWordTugiteChapter", {"引張鉄筋の最小かぶり", "455"}},
          {"method0-sprayed-frame", 3, 0, section, "InsTugiteSeinou2", {"D10", "142.7", "300"}, stirrups},
          {"method0-sprayed-frame", 3, 0, section, "InsTugiteSeinou4", {"142.7", "6.241"}, stirrups},
          {"method0-sprayed-frame", 3, 0, section, "InsTugiteSeinou1_3", {"3.200", "∴f", "＝3.2"}, capped},
          {"method0-sprayed-frame", 3, 0, section, "InsTugiteSeinou6", {"5.692", "345", "1.479", "455"}},
      };
      int n = 0;
      for (const TugiteRender& t : tugite) {
        harness::RenderRequest r;
        r.rendering = harness::Rendering::Word;
        r.document = kSamples + t.sample + ".tv5";
        r.caseNo = t.caseNo;
        r.design = t.design;
        r.target = t.target;
        r.name = t.name;
        r.crafting = t.crafting;
        if (t.target == section) r.argument = 2;
        r.out = d.filePath(QStringLiteral("tugite-%1.docx").arg(++n)).toStdString();
        r.programFolder = TARVO_PROGRAM_DIR;
        const harness::RenderResult result = harness::Render(r);
        c.members.push_back({std::string(t.sample) + " case " + std::to_string(t.caseNo) + " " + t.name + " #" + std::to_string(n),
                             QString::fromStdString(r.out), result.status == 0 ? std::string() : result.message, t.values});
        documents << QString::fromStdString(r.out);
      }
    }
    // The summary chapter's conditions tables alone, with the stored inputs
    // tv5dump lists for their cases (texts pdftotext reads back unspaced:
    // it parts full-width characters from digits and blanks).
    const MemberRender summaryTables[] = {
        {"method0-sprayed-frame", 0, "InsHeiyouHyouDai", {"のり面対策", "No.10+5.0"}},
        {"method0-sprayed-frame", 3, "InsHoukaiHyou", {"No.13+5.0", "11.000", "13.000", "（礫混じり土）", "0.36"}},
        {"method0-sprayed-frame", 1, "InsHyouFrame", {"11.000", "13.000", "0.500"}},
        {"method0-sprayed-frame", 4, "InsHyouWakudanmen", {"300", "220"}},
        {"method0-sprayed-frame", 0, "InsHyouJyuryo1", {"22.0", "16.0", "(モルタル)"}},
        {"method0-sprayed-frame", 4, "InsHyouJyuryo2", {"18.0", "(礫混じり土)"}},
        {"method5-rt-frame", 1, "InsHyouFrameRT", {"2.000"}},
        {"method5-rt-frame", 1, "InsHyouWakudanmenRT", {"200", "350", "205"}},
        {"method0-sprayed-frame", 4, "InsHyouRock", {"11.000", "13.000"}, {}, 0},
        {"method0-sprayed-frame", 13, "InsHyouRock", {"上位のり面計算条件", "7.000", "13.000"}, {}, 2},
        {"method4-trapezoid-frame", 13, "InsHyouRock", {"下位のり面計算条件", "11.000"}, {}, 1},
        {"method0-sprayed-frame", 5, "InsHyouAnc", {"アンカー数", "11.000"}, {}, 0},
        {"method0-sprayed-frame", 12, "InsHyouAnc", {"上位のり面計算条件", "7.000"}, {}, 2},
        {"method0-sprayed-frame", 4, "InsHeiyouHyou2", {"11.000", "(礫混じり土)", "0.36", "180"}, {}, 0},
        {"method4-trapezoid-frame", 13, "InsHeiyouHyou2", {"上位のり面計算条件", "7.000"}, {}, 2},
        {"method0-sprayed-frame", 15, "InsHeiyouHyou", {"No.25+5.0", "11.000", "(モルタル)", "0.36"}},
        {"method0-sprayed-frame", 16, "InsHeiyouHyou", {"No.26+5.0", "13.000"}},
    };
    for (const MemberRender& m : summaryTables) {
      harness::RenderRequest r;
      r.rendering = harness::Rendering::Word;
      r.document = kSamples + m.sample + ".tv5";
      r.caseNo = m.caseNo;
      r.target = harness::Target::Section;
      r.name = m.section;
      r.argument = m.argument;
      r.out = d.filePath(QStringLiteral("summary-%1-%2-%3.docx").arg(QString::fromUtf8(m.section)).arg(m.caseNo).arg(m.argument.value_or(0)))
                  .toStdString();
      r.programFolder = TARVO_PROGRAM_DIR;
      const harness::RenderResult result = harness::Render(r);
      c.members.push_back({std::string(m.sample) + " case " + std::to_string(m.caseNo) + " " + m.section,
                           QString::fromStdString(r.out), result.status == 0 ? std::string() : result.message, m.values});
      documents << QString::fromStdString(r.out);
    }
    // The stability sections of each sample case's shape and of crafted
    // cases: the sums and factors tv5calc prints for the case.
    {
      struct StabilityCase {
        const char* sample;
        int16_t caseNo;
        harness::Crafting crafting = {};
      };
      auto set = [](std::vector<std::pair<std::string, std::string>> before) { return harness::Crafting{before, {}, -1}; };
      std::vector<StabilityCase> cases;
      for (int16_t n : {4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 18, 19}) cases.push_back({"method0-sprayed-frame", n});
      for (int16_t n : {4, 6, 8, 11, 13, 19}) cases.push_back({"method1-soil-crete", n});
      cases.push_back({"method0-sprayed-frame", 5,
                       set({{"CDataYokusi/senFs", "0"}, {"CDataYokusi/C", "10"}, {"CDataYokusi/senFai", "1"}, {"CDataYokusi/TanFai", "0.57735"}})});
      cases.push_back({"method0-sprayed-frame", 5, set({{"CDataYokusi/senCFai", "0"}, {"CDataYokusi/C", "1.6"}})});
      cases.push_back({"method0-sprayed-frame", 5, set({{"CDataYokusi/senCFai", "0"}, {"CDataYokusi/C", "1.7"}})});
      cases.push_back({"method0-sprayed-frame", 8,
                       set({{"CDataTikei/JyousaiOption", "1"}, {"CDataTikei/JyousaiKajyuu", "10"}, {"CDataTikei/JyousaiFsOption", "0"}})});
      cases.push_back({"method0-sprayed-frame", 13,
                       set({{"CDataTikei/JyousaiOption", "1"}, {"CDataTikei/JyousaiKajyuu", "10"}, {"CDataTikei/JyousaiFsOption", "1"}})});
      cases.push_back({"method0-sprayed-frame", 5, set({{"CDataJyuuryo/DokaiW", "19"}})});
      int n = 0;
      for (const StabilityCase& sc : cases) {
        const std::string document = kSamples + sc.sample + ".tv5";
        // The pages the case shows and the values they print, from the case
        // after its result stages.
        harness::StartAsProgram();
        if (harness::PrepareCase("test", document, sc.caseNo, sc.crafting, 2, 2) != 0) {
          harness::EndProgram();
          c.stability.push_back({document + " case " + std::to_string(sc.caseNo), {}, {}, "the case did not open", {}});
          continue;
        }
        const CDataYokusi& y = CurNori().DataYokusi();
        const double calCh = CurNori().DataTikei().Cal_Ch(sc.caseNo);
        auto fixed = [](double v, int d) { return QString::number(v, 'f', d); };
        const std::vector<QString> sums = {fixed(y.TotalN, 2), fixed(y.TotalL, 2), fixed(y.TotalT, 2)};
        const std::string strength = stability::StrengthPage(y.senFs, y.senCFai, y.C, calCh);
        std::vector<std::pair<std::string, std::vector<QString>>> sections = {
            {"InsAnchorBGanmaTitle", {QStringLiteral("斜面安定計算")}},
            {stability::UnitWeightPage(CurNori().DataJyuuryo().DokaiW),
             {CurNori().DataJyuuryo().DokaiW == 18 ? QStringLiteral("18.0") : fixed(CurNori().DataJyuuryo().DokaiW, 1)}},
            {strength, strength == "InsAnchorBNenSame" ? std::vector<QString>{QStringLiteral("ｃの経験値")}
                                                       : std::vector<QString>{fixed(y.C, 1), fixed(y.TanFai, 5)}},
            {stability::PresentTerrainPage(sc.caseNo), sums},
            {stability::PresentTerrainFormulaPage(y.senFs, y.senCFai, y.C, calCh), {sums[0], fixed(y.fs, 2), fixed(y.TanFai, 5)}},
        };
        for (const std::string& page : stability::SafetyFactorPages(y.senFs))
          sections.push_back({page, {fixed(page == "InsAnchorBFs" ? y.fs : y.PFs, 2)}});
        if (const std::string planned = stability::PlannedSlopePage(sc.caseNo, y.senFs); !planned.empty())
          sections.push_back({planned, {sums[0], sums[2], fixed(y.fs, 2), fixed(y.C, 1)}});
        harness::EndProgram();
        for (const auto& [section, values] : sections) {
          harness::RenderRequest r;
          r.document = document;
          r.caseNo = sc.caseNo;
          r.crafting = sc.crafting;
          r.target = harness::Target::Section;
          r.name = section;
          r.programFolder = TARVO_PROGRAM_DIR;
          const QString base = QStringLiteral("stability%1-%2").arg(n++).arg(QString::fromStdString(section));
          c.stability.push_back(RenderBoth(r, std::string(sc.sample) + " case " + std::to_string(sc.caseNo) + " " + section, d, base, values));
        }
      }
      // The design loads of the anchor and rock-bolt cases: the chapter's
      // pages for the sample cases and for crafted switches, with the loads
      // tv5calc prints for the case.
      {
        struct LoadCase {
          const char* sample;
          int16_t caseNo;
          harness::Crafting crafting = {};
        };
        auto set = [](std::vector<std::pair<std::string, std::string>> before) { return harness::Crafting{before, {}, -1}; };
        std::vector<LoadCase> loads = {{"method0-sprayed-frame", 5}, {"method0-sprayed-frame", 16}, {"method0-sprayed-frame", 15},
                                       {"method1-soil-crete", 15}, {"method0-sprayed-frame", 15, set({{"CDataYokusi/Fai", "45"}})}};
        for (const char* yokusi : {"0", "1"})
          for (const char* anzen : {"0", "1"}) {
            loads.push_back({"method0-sprayed-frame", 16, set({{"CDataYokusi/senYokusi", yokusi}, {"CDataYokusi/senFai", "1"},
                                                               {"CDataYokusi/senAnzen", anzen}})});
            loads.push_back({"method0-sprayed-frame", 4, set({{"CDataYokusi/senYokusi", yokusi}, {"CDataYokusi/senFai", anzen},
                                                              {"CDataYokusi/senAnzen", anzen}, {"CDataYokusi/KentouType", "1"}})});
          }
        for (const LoadCase& lc : loads) {
          const std::string document = kSamples + lc.sample + ".tv5";
          harness::StartAsProgram();
          if (harness::PrepareCase("test", document, lc.caseNo, lc.crafting, 2, 2) != 0) {
            harness::EndProgram();
            c.stability.push_back({document + " case " + std::to_string(lc.caseNo), {}, {}, "the case did not open", {}});
            continue;
          }
          const CDataYokusi& y = CurNori().DataYokusi();
          const CDataKajyu& k = CurNori().DataKajyu();
          auto fixed = [](double v, int d) { return QString::number(v, 'f', d); };
          const bool rock = lc.caseNo == 4 || lc.caseNo == 15;
          const bool free = lc.caseNo == 15 || lc.caseNo == 16;
          const QString beta = fixed(y.Thita + y.Alpha, 2);
          const QString phi = y.senFai == 0 ? fixed(y.Fai, 2) : fixed(y.TanFai, 5);
          std::vector<std::pair<std::string, std::vector<QString>>> sections = {
              {rock ? "InsSekkeiRockTitle" : "InsSekkeiAncFaiTitle", {rock ? QStringLiteral("ロックボルトの設計荷重") : QStringLiteral("アンカーの設計荷重")}}};
          if (free) {
            std::vector<QString> values = {fixed(k.TateW, 2), fixed(CurNori().DataNoriwaku().lx, 3), fixed(y.Thita, 2), phi,
                                           fixed(k.DeltaPrCalc, 1)};
            if (k.DeltaPrCalc < 0) values.push_back(QStringLiteral("考慮しない"));
            sections.push_back({design_loads::DeltaPrPage(rock, y.senFai), values});
          }
          std::vector<QString> forces = {beta, fixed(y.Pr, 1)};
          if (free) forces.push_back(fixed(k.DeltaPr, 1));
          if (rock) {
            forces.push_back(fixed(k.SS, 1));
            sections.push_back({free ? "InsSekkeiRockS_DeltaPr" : "InsSekkeiRockS", forces});
            sections.push_back({design_loads::RockLoadPage(y.senYokusi, y.senFai, y.senAnzen), {beta, fixed(k.SS, 1), fixed(k.Pt, 1)}});
          } else {
            sections.push_back({y.senFai == 0 ? "InsSekkeiAncFai2" : "InsSekkeiAncTan2", {beta}});
            forces.insert(forces.end(), {fixed(y.Suihei, 3), fixed(k.Pt, 1)});
            sections.push_back({design_loads::AnchorLoadPage(free, y.senYokusi, y.senFai, y.senAnzen), forces});
          }
          harness::EndProgram();
          for (const auto& [section, values] : sections) {
            harness::RenderRequest r;
            r.document = document;
            r.caseNo = lc.caseNo;
            r.crafting = lc.crafting;
            r.target = harness::Target::Section;
            r.name = section;
            r.programFolder = TARVO_PROGRAM_DIR;
            const QString base = QStringLiteral("loads%1-%2").arg(n++).arg(QString::fromStdString(section));
            c.stability.push_back(RenderBoth(r, std::string(lc.sample) + " case " + std::to_string(lc.caseNo) + " " + section, d, base, values));
          }
        }
      }
      // The anchor and rock-bolt check sections of the sample and crafted
      // cases, with the values tv5calc prints for them.
      {
        struct CheckRender {
          const char* sample;
          int16_t caseNo;
          const char* section;
          std::vector<QString> values;
          harness::Crafting crafting = {};
        };
        const char* const sprayed = "method0-sprayed-frame";
        const harness::Crafting weakTendon = set({{"CDataAnchor/Tys", "15"}});
        const harness::Crafting typed = set({{"CDataYokusi/KentouType", "1"}});
        const harness::Crafting bearing = set({{"CDataTeityaku/Jibanshiji", "1"}, {"CDataTeityaku/qa", "150"}});
        std::vector<CheckRender> checks;
        for (int16_t n : {5, 7, 9, 12, 14, 18}) {
          checks.push_back({sprayed, n, "InsAnchorBKento2", {QStringLiteral("鋼より線"), QStringLiteral("183")}});
          checks.push_back({sprayed, n, "InsAnchorKouzai", {QStringLiteral("アンカーの検討"), QStringLiteral("テンドンの選定")}});
          checks.push_back({sprayed, n, "InsAnchorKekka2", {QStringLiteral("0.60・Tus"), QStringLiteral("0.75・Tys")}});
        }
        checks.push_back({sprayed, 16, "InsAnchorKento2", {QStringLiteral("50.0"), QStringLiteral("35.00")}});
        checks.push_back({sprayed, 16, "InsAnchorKento2", {QStringLiteral("tanφ"), QStringLiteral("0.46631")}, set({{"CDataYokusi/senFai", "1"}})});
        checks.push_back({sprayed, 5, "InsAnchorKouzai", {QStringLiteral("109.80"), QStringLiteral("117.00"), QStringLiteral("12.8"),
                                                          QStringLiteral("設計アンカー力に対して安全である。")}});
        checks.push_back({sprayed, 5, "InsAnchorKouzai", {QStringLiteral("11.25"), QStringLiteral("OUT"), QStringLiteral("安全を確保できない。")},
                          weakTendon});
        checks.push_back({sprayed, 5, "InsAnchorTeityaku", {QStringLiteral("222"), QStringLiteral("0.23"), QStringLiteral("200"),
                                                            QStringLiteral("0.20"), QStringLiteral("4.50")}});
        checks.push_back({sprayed, 5, "InsAnchorTyou", {QStringLiteral("222"), QStringLiteral("4.50")}});
        checks.push_back({sprayed, 5, "InsAnchorNagasa", {QStringLiteral("6.00"), QStringLiteral("4.50"), QStringLiteral("10.50")}});
        checks.push_back({sprayed, 5, "InsAnchorBKento2", {QStringLiteral("38.98"), QStringLiteral("2.000"), QStringLiteral("20.00"),
                                                           QStringLiteral("1S12.7"), QStringLiteral("156"), QStringLiteral("40.0"),
                                                           QStringLiteral("115")}});
        checks.push_back({sprayed, 5, "InsAnchorBKento2", {QStringLiteral("150")}, bearing});
        checks.push_back({sprayed, 5, "InsAnchorKekka2", {QStringLiteral("109.80"), QStringLiteral("0.23"), QStringLiteral("10.50")}});
        checks.push_back({sprayed, 5, "InsAnchorKekka2", {QStringLiteral("2.80"), QStringLiteral("3.99")},
                          harness::Crafting{{}, {{"CDataTeityaku/LLa", "2.8"}, {"CDataTeityaku/LLf", "3.99"}}, -1}});
        for (int16_t n : {4, 6, 8, 11, 13, 19}) {
          for (const char* section : {"InsHyouRockKentoTitle", "InsHyouRockKentoHaiti", "InsHyouRockKentoKouzai1", "InsHyouRockKentoTeityaku2",
                                      "InsHyouRockKentoTeigen2", "InsHyouRockKentoHakonuki", "InsHyouRockKentoJiban",
                                      "InsHyouRockKentoJiban_q"})
            checks.push_back({sprayed, n, section, {}});
          checks.push_back({sprayed, n, "InsHyouRockKentoKekka1", {QStringLiteral("1.20")}});
        }
        checks.push_back({sprayed, 4, "InsHyouRockKentoHaiti", {QStringLiteral("38.98"), QStringLiteral("2.000"), QStringLiteral("15.00")}});
        checks.push_back({sprayed, 4, "InsHyouRockKentoKekka1", {QStringLiteral("1.73"), QStringLiteral("34.3"), QStringLiteral("5.00")}});
        checks.push_back({sprayed, 4, "InsHyouRockKentoKekka2", {QStringLiteral("12.1"), QStringLiteral("40.9"), QStringLiteral("42.3")}, typed});
        checks.push_back({sprayed, 4, "InsHyouRockKentoKouzai2", {QStringLiteral("286.5"), QStringLiteral("180")}, typed});
        checks.push_back({sprayed, 4, "InsHyouRockKentoJiban_q", {QStringLiteral("31")}, bearing});
        checks.push_back({sprayed, 15, "InsHyouRockKentoGaikei", {QStringLiteral("50.0"), QStringLiteral("35.00"), QStringLiteral("25.00")}});
        checks.push_back({sprayed, 15, "InsHyouRockKentoHaiti", {QStringLiteral("計画安全率"), QStringLiteral("1.20")}});
        checks.push_back({sprayed, 15, "InsHyouRockKentoKouzai2", {QStringLiteral("100")}, set({{"CDataRockbolt/senSendan", "1"}})});
        checks.push_back({sprayed, 15, "InsHyouRockKentoKekka2", {QStringLiteral("20.7"), QStringLiteral("72.3"), QStringLiteral("1.27"),
                                                                  QStringLiteral("0.22")}});
        checks.push_back({"method1-soil-crete", 4, "InsHyouRockKentoTeityaku1", {QStringLiteral("0.30")}});
        checks.push_back({"method1-soil-crete", 4, "InsHyouRockKentoTeigen1", {QStringLiteral("0.7")}});
        checks.push_back({"method1-soil-crete", 4, "InsHyouRockKentoKekka1Soil", {QStringLiteral("2.22"), QStringLiteral("36.1")}});
        checks.push_back({"method1-soil-crete", 15, "InsHyouRockKentoKekka2", {QStringLiteral("14.1"), QStringLiteral("0.87")}});
        checks.push_back({"method4-trapezoid-frame", 4, "InsHyouRockKentoKekka1", {QStringLiteral("34.3")}});
        for (const CheckRender& k : checks) {
          harness::RenderRequest r;
          r.document = kSamples + k.sample + ".tv5";
          r.caseNo = k.caseNo;
          r.crafting = k.crafting;
          r.target = harness::Target::Section;
          r.name = k.section;
          r.programFolder = TARVO_PROGRAM_DIR;
          const QString base = QStringLiteral("checks%1-%2").arg(n++).arg(QString::fromUtf8(k.section));
          c.stability.push_back(RenderBoth(r, std::string(k.sample) + " case " + std::to_string(k.caseNo) + " " + k.section, d, base, k.values));
        }
      }
      ConvertInRuns(c.stability, c, d);
    }
    // The rock-bolt chapter's pages of each rock-bolt case and of crafted
    // cases: the values tv5calc prints for the case, converted in runs of
    // their own and checked with the stability sections.
    {
      struct RockCase {
        const char* sample;
        int16_t caseNo;
        harness::Crafting crafting = {};
      };
      auto set = [](std::vector<std::pair<std::string, std::string>> before) { return harness::Crafting{before, {}, -1}; };
      std::vector<RockCase> cases;
      for (int16_t n : {4, 6, 8, 11, 13, 15, 19}) cases.push_back({"method0-sprayed-frame", n});
      for (int16_t n : {4, 6, 8, 11, 13, 19}) cases.push_back({"method1-soil-crete", n});
      for (int16_t n : {4, 15}) cases.push_back({"method4-trapezoid-frame", n});
      cases.push_back({"method0-sprayed-frame", 4, set({{"CDataYokusi/KentouType", "1"}, {"CDataRockbolt/senSendan", "1"},
                                                        {"CDataKajyu/senPt", "1"}, {"CDataKajyu/SSInput", "12"}, {"CDataKajyu/PtInput", "12.1"}})});
      cases.push_back({"method0-sprayed-frame", 15, set({{"CDataRockbolt/KyoyouHippari", "70"}, {"CDataTeityaku/LLf", "0"}})});
      cases.push_back({"method0-sprayed-frame", 4, set({{"CDataYokusi/PFs", "1.74"}})});
      cases.push_back({"method1-soil-crete", 4, set({{"CDataYokusi/myu", "1"}})});
      std::vector<Converted::Stability> rock;
      int n = 0;
      for (const RockCase& rc : cases) {
        const std::string document = kSamples + rc.sample + ".tv5";
        harness::StartAsProgram();
        if (harness::PrepareCase("test", document, rc.caseNo, rc.crafting, 2, 2) != 0) {
          harness::EndProgram();
          rock.push_back({document + " case " + std::to_string(rc.caseNo), {}, {}, "the case did not open", {}});
          continue;
        }
        const CDataYokusi& y = CurNori().DataYokusi();
        const CDataRockbolt& b = CurNori().DataRockbolt();
        const CDataTeityaku& t = CurNori().DataTeityaku();
        // A value without value shows blanks: nothing to look for.
        auto fixed = [](double v, int d) { return v == kNoValue ? QString() : QString::number(v, 'f', d); };
        auto verdict = [](bool ok) { return ok ? QStringLiteral("OK") : QStringLiteral("OUT"); };
        const std::map<std::string, std::vector<QString>> values = {
            {"InsRockTyou", {QString::fromStdString(b.Kouzai), fixed(b.Menseki, 1), fixed(t.Sakkoukei, 0)}},
            {"InsRockTyou1_2", {fixed(y.TeigenKeisuu, 1)}},
            {"InsRockTyouSendan", {CurNori().DataKajyu().SS == kNoValue ? QString() : QString::number(CurNori().DataKajyu().SS)}},
            {"InsRockTyou2", {fixed(CurNori().DataKajyu().Pt, 1), fixed(t.La1, 2), fixed(t.La2, 2), fixed(t.LLa, 2)}},
            {"InsRockNagasa", {fixed(t.LLf, 2), fixed(t.ll, 2)}},
            {"InsRockFutyaku", {fixed(t.Tpa, 2), fixed(t.tca, 2), fixed(t.ta(), 2)}},
            {"InsRockHokyouzai", {fixed(b.T2pa, 1), fixed(b.Tpa(), 1), fixed(b.Tsa_N(), 1)}},
            {"InsRockHippari", {fixed(y.Pt, 1), fixed(y.Tm, 1)}},
            {"InsRockHokyougoFs",
             {fixed(y.S1, 2), fixed(y.S2, 2), fixed(y.S3, 2), fixed(y.TotalT_Dash, 2), fixed(y.HokyougoFs, 2),
              y.HokyougoFs == kNoValue || y.PFs == kNoValue ? QString() : verdict(y.HokyougoFs >= y.PFs)}},
            {"InsSoilRock1", {fixed(t.Tpa, 2), fixed(t.Tpa2, 2), fixed(t.tca, 2), fixed(t.ta2(), 2)}},
            {"InsSoilRock2", {QStringLiteral("許容補強材力")}},
            {"InsSoilRock3_1", {fixed(b.T2pa, 1), fixed(b.Tpa(), 1)}},
            {"InsSoilRock3_2", {fixed(b.T1pa, 1), fixed(b.Tpa(), 1), fixed(y.myu, 1)}},
            {"InsSoilRock4", {fixed(b.Tsa_N(), 1), fixed(y.Pt, 1), fixed(y.Tm, 1)}},
        };
        const rockbolt::ChapterFacts facts = rockbolt::CurrentChapterFacts();
        // The tensile stress and its verdict, where both values are there.
        std::vector<QString> stress;
        if (b.Hippari != kNoValue && b.KyoyouHippari != kNoValue) stress = {fixed(b.Hippari, 1), verdict(b.Hippari <= b.KyoyouHippari)};
        harness::EndProgram();
        std::vector<std::string> sections = rockbolt::ChapterSections(facts, false);
        for (const std::string& w : rockbolt::ChapterSections(facts, true))
          if (std::find(sections.begin(), sections.end(), w) == sections.end()) sections.push_back(w);
        for (const std::string& section : sections) {
          std::vector<QString> expected;
          for (const QString& v : values.at(section))
            if (!v.isEmpty()) expected.push_back(v);
          if (section == "InsRockTyou2") expected.insert(expected.end(), stress.begin(), stress.end());
          harness::RenderRequest r;
          r.document = document;
          r.caseNo = rc.caseNo;
          r.crafting = rc.crafting;
          r.target = harness::Target::Section;
          r.name = section;
          r.programFolder = TARVO_PROGRAM_DIR;
          const QString base = QStringLiteral("rockbolt%1-%2").arg(n++).arg(QString::fromStdString(section));
          rock.push_back(RenderBoth(r, std::string(rc.sample) + " case " + std::to_string(rc.caseNo) + " " + section, d, base, expected));
        }
      }
      AddConverted(std::move(rock), c, d);
    }
    // The rock-bolt chapter sequencers on every rock-bolt case of the
    // samples, printed and written: the values tv5calc prints for the case,
    // no placeholder; converted in runs of their own.
    {
      struct Chapter {
        std::string name;
        std::vector<QString> values;
      };
      std::vector<std::pair<const char*, int16_t>> cases;
      for (int16_t n : {4, 6, 8, 11, 13, 15, 19}) cases.push_back({"method0-sprayed-frame", n});
      for (int16_t n : {4, 6, 8, 11, 13, 19}) cases.push_back({"method1-soil-crete", n});
      for (int16_t n : {4, 15}) cases.push_back({"method4-trapezoid-frame", n});
      std::vector<Converted::Stability> chapters;
      int n = 0;
      for (const auto& [sample, caseNo] : cases) {
        const std::string document = kSamples + sample + ".tv5";
        harness::StartAsProgram();
        if (harness::PrepareCase("test", document, caseNo, {}, 2, 2) != 0) {
          harness::EndProgram();
          chapters.push_back({document + " case " + std::to_string(caseNo), {}, {}, "the case did not open", {}});
          continue;
        }
        const CDataYokusi& y = CurNori().DataYokusi();
        const CDataKajyu& k = CurNori().DataKajyu();
        auto fixed = [](double v, int d) { return v == kNoValue ? QString() : QString::number(v, 'f', d); };
        auto shown = [](std::vector<QString> values) {
          values.erase(std::remove(values.begin(), values.end(), QString()), values.end());
          return values;
        };
        const bool designLoads = rockbolt::ChapterPath(caseNo, y.KentouType, KouhouType) == rockbolt::Path::DesignLoads;
        const bool single = caseNo == 4 || caseNo == 6 || caseNo == 8 || caseNo == 19;
        std::vector<Chapter> list = {
            {"DrawHyouRockKento(-1)", shown({fixed(k.Pt, 1), fixed(CurNori().DataTeityaku().LLa, 2)})},
            {"DrawRockTyou", designLoads ? shown({fixed(k.Pt, 1), fixed(CurNori().DataTeityaku().LLa, 2)})
                                         : shown({fixed(y.Pt, 1), fixed(y.HokyougoFs, 2)})}};
        if (single) {
          list.push_back({"BranchRocboltModule.DrawNoriKeijyou", shown({fixed(y.PFs, 2), fixed(y.Pr, 1)})});
          list.push_back({"BranchRocboltModule.DrawSSAKekka", shown({fixed(y.C, 1), fixed(y.TanFai, 5)})});
          if (y.senFs == 1) list.push_back({"BranchRocboltModule.DrawSSACalc", shown({fixed(y.C, 1), fixed(y.TanFai, 5)})});
        }
        if (caseNo == 15) list.push_back({"DrawSekkeiRock", shown({fixed(y.PFs, 2), fixed(k.Pt, 1)})});
        else if (y.KentouType != 0) list.push_back({"DrawSekkeiRockKentou", {}});
        harness::EndProgram();
        for (const Chapter& ch : list) {
          harness::RenderRequest r;
          r.document = document;
          r.caseNo = caseNo;
          r.target = harness::Target::Chapter;
          std::optional<int32_t> argument;
          harness::ParseNamed(ch.name, r.name, argument);
          r.argument = argument;
          r.programFolder = TARVO_PROGRAM_DIR;
          const QString base = QStringLiteral("rockboltchapter%1").arg(n++);
          chapters.push_back(RenderBoth(r, std::string(sample) + " case " + std::to_string(caseNo) + " " + ch.name, d, base, ch.values));
        }
      }
      AddConverted(std::move(chapters), c, d);
    }
    // The stability and anchor chapters of the sample's anchor cases, each
    // printed and written whole, with the values tv5calc prints for the
    // case; the single-stage classes' shared Word pages beside them. In runs
    // of their own.
    {
      const char* const sample = "method0-sprayed-frame";
      const std::string document = kSamples + sample + ".tv5";
      using docout::WordPrintOut;
      harness::RegisterChapter(
          "AnchorFrontPage", "AnchorFrontPage.Word", [](SeqArgs&, int32_t) {},
          [](WordPrintOut& out, int32_t) {
            BranchAncWrdModule::DrawFrontPage(out);
            BranchAncWrdModule::DrawSSAKekkaOfCase(out);
            BranchAncWrdModule::DrawSSACalcOfCase(out);
          });
      std::vector<Converted::Stability> anchors;
      int n = 0;
      for (const int16_t caseNo : {5, 7, 9, 12, 14, 16, 18}) {
        harness::StartAsProgram();
        if (harness::PrepareCase("test", document, caseNo, {}, 2, 2) != 0) {
          harness::EndProgram();
          anchors.push_back({document + " case " + std::to_string(caseNo), {}, {}, "the case did not open", {}});
          continue;
        }
        const CDataYokusi& y = CurNori().DataYokusi();
        const CDataTeityaku& t = CurNori().DataTeityaku();
        const CDataTikei& k = CurNori().DataTikei();
        const double pt = CurNori().DataKajyu().Pt;
        auto fixed = [](double v, int d) { return v == kNoValue ? QString() : QString::number(v, 'f', d); };
        const std::vector<QString> lengths = {fixed(pt, 1), fixed(t.La1, 2), fixed(t.La2, 2), fixed(t.LLa, 2), fixed(t.LLf, 2),
                                              fixed(t.ll, 2)};
        const std::vector<QString> strength = {fixed(y.TanFai, 5), fixed(y.C, 1)};
        const bool twoStage = caseNo == 12 || caseNo == 14;
        const int32_t stage = caseNo == 12 ? 1 : 2;
        std::vector<std::tuple<std::string, std::optional<int32_t>, std::vector<QString>>> chapters;
        if (caseNo == 16) {
          chapters.push_back({"BranchAncModule.DrawAnchorKouzai", {}, lengths});
        } else {
          chapters.push_back({"BranchAncModule.DrawAnchorKento", {}, {fixed(y.Thita, 2), fixed(pt, 1), fixed(t.ll, 2)}});
          chapters.push_back({"BranchAncModule.DrawGanma", {}, strength});
          chapters.push_back({"BranchAncModule.DrawFs", {}, {fixed(y.fs, 2), fixed(y.PFs, 2)}});
          chapters.push_back({"BranchAncModule.DrawSekkeiAnc", {}, {fixed(y.beta, 2), fixed(y.Pr, 1), fixed(pt, 1)}});
          chapters.push_back({"BranchAncModule.DrawAnchorKouzai", {}, lengths});
          for (const int32_t part : twoStage ? std::vector<int32_t>{1, 2} : std::vector<int32_t>{0}) {
            const std::size_t i = part == 2 ? 1 : 0;
            chapters.push_back({"BranchAncModule.DrawWakuJyuuryo", part, {fixed(y.Wc[i], 2), fixed(y.We[i], 2)}});
          }
        }
        if (twoStage) {
          chapters.push_back({"BranchAnc2BModule.DrawNoriKeijyou", stage, {fixed(k.HeiyouL[0], 3), fixed(k.HeiyouB[0], 3)}});
          chapters.push_back({"BranchAnc2BModule.DrawSSA", {}, {fixed(y.PFs, 2), fixed(y.fs, 2), fixed(y.Pr, 1)}});
          chapters.push_back({"BranchAnc2BModule.DrawSSAKekka", stage, {fixed(y.TotalT, 2)}});
          chapters.push_back({"BranchAnc2BModule.DrawSSACalc", stage, {fixed(y.TotalT, 2), fixed(y.C, 1)}});
          chapters.push_back({"BranchAnc2BModule.DrawWakuKeikaku", {}, {fixed(y.Pr, 1), fixed(y.Fs_Dash, 2)}});
        } else if (caseNo != 16) {
          chapters.push_back({"BranchAncModule.DrawSSAKekkaOnOff", 1, {fixed(y.fs, 2), fixed(y.TanFai, 5)}});
          chapters.push_back({"BranchAncModule.DrawWakuKeikaku", {}, {fixed(y.Pr, 1), fixed(y.Fs_Dash, 2)}});
        }
        const std::vector<QString> front = {fixed(y.PFs, 2), fixed(y.Pr, 1), fixed(y.TotalT, 2)};
        harness::EndProgram();
        for (auto& [chapter, argument, values] : chapters) {
          std::vector<QString> expected;
          for (const QString& v : values)
            if (!v.isEmpty()) expected.push_back(v);
          harness::RenderRequest r;
          r.document = document;
          r.caseNo = caseNo;
          r.target = harness::Target::Chapter;
          r.name = chapter;
          r.argument = argument;
          r.programFolder = TARVO_PROGRAM_DIR;
          const QString base = QStringLiteral("anchor%1").arg(n++);
          anchors.push_back(RenderBoth(r, std::string(sample) + " case " + std::to_string(caseNo) + " " + chapter, d, base, expected));
        }
        if (twoStage || caseNo == 16) continue;
        harness::RenderRequest r;
        r.rendering = harness::Rendering::Word;
        r.document = document;
        r.caseNo = caseNo;
        r.target = harness::Target::Chapter;
        r.name = "AnchorFrontPage.Word";
        r.out = d.filePath(QStringLiteral("anchor-front-%1.docx").arg(caseNo)).toStdString();
        r.programFolder = TARVO_PROGRAM_DIR;
        const harness::RenderResult result = harness::Render(r);
        std::vector<QString> expected;
        for (const QString& v : front)
          if (!v.isEmpty()) expected.push_back(v);
        c.members.push_back({std::string(sample) + " case " + std::to_string(caseNo) + " front page and restraint force",
                             QString::fromStdString(r.out), result.status == 0 ? std::string() : result.message, expected});
        documents << QString::fromStdString(r.out);
      }
      AddConverted(std::move(anchors), c, d);
    }
    // The GT-frame report's summary pages and loads chapter, printed and in
    // Word, for cases 20 and 21 and the shoulder collapse with surcharge:
    // the values tv5calc prints for the chosen candidate, converted in runs
    // of their own and checked with the stability sections.
    {
      struct GTFrameRender {
        int16_t caseNo;
        const char* section;
        std::vector<QString> values;
        harness::Crafting crafting = {};
      };
      const harness::Crafting surcharge{{{"CDataGTFrame/CDataGTFTikei/NorikataHoukai/IsJyousai", "-1"},
                                          {"CDataGTFrame/CDataGTFTikei/NorikataHoukai/JyousaiKajyuu", "10"}},
                                         {},
                                         -1};
      const auto q = [](std::initializer_list<const char*> texts) {
        std::vector<QString> v;
        for (const char* t : texts) v.push_back(QString::fromUtf8(t));
        return v;
      };
      const std::vector<GTFrameRender> pages = {
          {20, "Rpt_HyouTitle", q({"No.30+5.0"})},
          {20, "Rpt_HyouJyouken", q({"1.50", "0.023", "ジオグリッド", "30.0", "1.2"})},
          {20, "Rpt_HyouKekkaList", q({"129.17", "47.52", "103.34", "1.818", "1.243", "15.48", "OUT"})},
          {20, "Rpt_HyouKeijyouEnko", q({"45.00", "6.00", "0.25"})},
          {20, "Rpt_Sayou1", q({"1.1 のり枠に作用する重量"})},
          {20, "Rpt_Sayou2Enko", q({"表層すべりの長さ", "6.00", "1.50"})},
          {20, "Rpt_Sayou3", q({"枠断面", "0.15", "0.023", "22.0"})},
          {20, "Rpt_JyuuryouEnko", q({"3.750", "106.2602", "679.33"})},
          {20, "Rpt_Jyuuryou", q({"22.57", "28.80", "730.70", "0.15"})},
          {20, "Rpt_PdSyousa1Enko", q({"730.70", "129.17", "0.25"})},
          {20, "Rpt_PdSyousa2Enko", q({"47.52", "103.34", "＜", "OUT"})},
          {20, "Rpt_PdSyousa3Enko", q({"103.34", "11.97"})},
          {20, "Rpt_WakuSayouKajyuEnko", q({"129.17", "16.15"})},
          {21, "Rpt_HyouJyouken", q({"1.50", "0.05"})},
          {21, "Rpt_HyouKekkaList", q({"58.69", "41.92", "8.72", "1.129", "－", "OUT"})},
          {21, "Rpt_HyouKeijyouKusabi", q({"4.24", "36.46"})},
          {21, "Rpt_HyouKeijyouKusabiJyousai", q({"10.00", "4.24"}), surcharge},
          {21, "Rpt_Sayou1", q({"作用荷重の算出"})},
          {21, "Rpt_Sayou2Kusabi", q({"45.00", "1.00"})},
          {21, "Rpt_Sayou4Jyousai", q({"上載荷重", "10.00"}), surcharge},
          {21, "Rpt_JyuuryouKusabi", q({"343.65", "18.0"})},
          {21, "Rpt_JyuuryouKusabiJyousai", q({"433.65", "10.00"}), surcharge},
          {21, "Rpt_PdSyousa1Kusabi", q({"36.46", "395.02", "58.69"})},
          {21, "Rpt_PdSyousa2Kusabi", q({"41.92", "8.72", "≧", "OK"})},
          {21, "Rpt_PdSyousa3Kusabi", q({"8.72", "-9.86"})},
          {21, "Rpt_PdSyousa4Minus", q({"抵抗で十分満足される。"})},
          {21, "Rpt_WakuSayouKajyuKusabi", q({"58.69", "14.67"})},
          {21, "Rpt_HyouYokoWaku", q({"横枠間隔[任意](m)"})},
      };
      std::vector<Converted::Stability> gt;
      int n = 0;
      for (const GTFrameRender& k : pages) {
        harness::RenderRequest r;
        r.document = kSamples + "method3-gt-frame.tv5";
        r.caseNo = k.caseNo;
        r.crafting = k.crafting;
        r.target = harness::Target::Section;
        r.name = k.section;
        r.programFolder = TARVO_PROGRAM_DIR;
        const QString base = QStringLiteral("gtframe%1-%2").arg(n++).arg(QString::fromUtf8(k.section));
        gt.push_back(RenderBoth(r, "method3-gt-frame case " + std::to_string(k.caseNo) + " " + k.section, d, base, k.values));
      }
      AddConverted(std::move(gt), c, d);
    }
    // The whole GT-frame reports of cases 20 and 21, short and full, printed
    // and in Word, with the values tv5calc prints for the chosen candidate;
    // and the tension and friction pages of the crafted candidates: a
    // failing horizontal check beside a passing vertical one, lw equal to
    // and above Le. In runs of their own.
    {
      // The friction page's own filler again, after the proofs.
      gtframe::RegisterSections();
      const auto q = [](std::initializer_list<const char*> texts) {
        std::vector<QString> v;
        for (const char* t : texts) v.push_back(QString::fromUtf8(t));
        return v;
      };
      struct GTReport {
        int16_t caseNo;
        int32_t flag;
        int pages;
        std::vector<QString> values;
      };
      const std::vector<GTReport> reports = {
          {20, 0, 2, q({"ジオグリッド", "129.17", "1.243", "15.48", "増加させる安全率", "0.25"})},
          {20, 1, 12, q({"129.17", "730.70", "16.15", "安全性能の照査", "中央変位量", "上部偏角", "12.40", "15.59",
                         "10.66", "1.243", "1.818", "15.48", "11.97"})},
          {21, 0, 2, q({"58.69", "1.129", "36.46"})},
          {21, 1, 11, q({"395.02", "14.67", "12.40", "15.59", "1.129", "-9.86", "15.48", "抵抗で十分満足される。"})},
      };
      struct GTCrafted {
        int16_t caseNo;
        const char* section;
        harness::Crafting crafting;
        std::vector<QString> values;
      };
      const harness::Crafting tateOk{{}, {{"CDataGTFrame/HippariTate/AnzenSyousa", "0.8"}, {"CDataGTFrame/HippariTate/Hantei", "-1"}}, -1};
      const harness::Crafting lwIsLe{{}, {{"CDataGTFrame/lw/mm", "15480"}, {"CDataGTFrame/Le/mm", "15480"}}, -1};
      const harness::Crafting lwAbove{{}, {{"CDataGTFrame/lw/mm", "3200"}, {"CDataGTFrame/Le/mm", "2500"}, {"CDataGTFrame/Lw_Hantei", "0"}}, -1};
      const std::vector<GTCrafted> crafted = {
          {20, "Rpt_GTHippari2", tateOk, q({"1.243", "＞", "OUT"})},
          {20, "Rpt_GTHippari2Enko", tateOk, q({"0.800", "≦", "OK"})},
          {20, "Rpt_GTMasatu", lwIsLe, q({"15.48", "＞", "OUT"})},
          {21, "Rpt_GTMasatu", lwAbove, q({"3.20", "2.50", "＞", "OUT"})},
          {21, "Rpt_GTHippari1Kusabi", {}, q({"14.67", "0.50", "30.0"})},
      };
      std::vector<Converted::Stability> gt;
      std::vector<int> pages;
      for (const GTReport& k : reports) {
        harness::RenderRequest r;
        r.document = kSamples + "method3-gt-frame.tv5";
        r.caseNo = k.caseNo;
        r.flag = k.flag;
        r.programFolder = TARVO_PROGRAM_DIR;
        const QString base = QStringLiteral("gtreport-%1-%2").arg(k.caseNo).arg(k.flag);
        gt.push_back(RenderBoth(r, "method3-gt-frame case " + std::to_string(k.caseNo) + " flag " + std::to_string(k.flag), d,
                                base, k.values));
        pages.push_back(k.pages);
      }
      int n = 0;
      for (const GTCrafted& k : crafted) {
        harness::RenderRequest r;
        r.document = kSamples + "method3-gt-frame.tv5";
        r.caseNo = k.caseNo;
        r.crafting = k.crafting;
        r.target = harness::Target::Section;
        r.name = k.section;
        r.programFolder = TARVO_PROGRAM_DIR;
        const QString base = QStringLiteral("gtcrafted%1-%2").arg(n++).arg(QString::fromUtf8(k.section));
        gt.push_back(RenderBoth(r, "method3-gt-frame case " + std::to_string(k.caseNo) + " crafted " + k.section, d, base, k.values));
        pages.push_back(1);
      }
      ConvertInRuns(gt, c, d);
      for (std::size_t i = 0; i < gt.size(); ++i) c.gtReports.push_back({gt[i], pages[i]});
    }
    // The short reports of the sample's ground-anchor cases, printed and
    // written whole in both design methods: the safety factors and the
    // restraint force of the stability summary, the design load of the
    // anchor tables, no placeholder. In runs of their own.
    {
      const std::string document = kSamples + "method0-sprayed-frame.tv5";
      std::vector<Converted::Stability> reports;
      for (const int16_t caseNo : {5, 7, 9, 18, 12, 14, 16}) {
        harness::StartAsProgram();
        if (harness::PrepareCase("test", document, caseNo, {}, 2, 2) != 0) {
          harness::EndProgram();
          reports.push_back({document + " case " + std::to_string(caseNo) + " short report", {}, {}, "the case did not open", {}});
          continue;
        }
        const CDataYokusi& y = CurNori().DataYokusi();
        auto fixed = [](double v, int d) { return v == kNoValue ? QString() : QString::number(v, 'f', d); };
        std::vector<QString> values = {fixed(CurNori().DataKajyu().Pt, 1)};
        if (caseNo != 16)
          for (const QString& v : {fixed(y.PFs, 2), fixed(y.fs, 2), fixed(y.Pr, 1)}) values.push_back(v);
        values.erase(std::remove(values.begin(), values.end(), QString()), values.end());
        harness::EndProgram();
        for (const int16_t design : {0, 1}) {
          harness::RenderRequest r;
          r.document = document;
          r.caseNo = caseNo;
          r.design = design;
          r.flag = 0;
          r.programFolder = TARVO_PROGRAM_DIR;
          const QString base = QStringLiteral("anchor-short-%1-%2").arg(caseNo).arg(design);
          reports.push_back(RenderBoth(r, "case " + std::to_string(caseNo) + " design " + std::to_string(design) + " short report", d, base, values));
        }
      }
      AddConverted(std::move(reports), c, d);
    }
    // The reports of the samples' rock-bolt cases, short and full, printed
    // and written whole in every method and design method the samples offer
    // them: the safety factors and the restraint force of the stability
    // summary, the chapter numbers from 1, no placeholder. In runs of their
    // own.
    {
      std::vector<Converted::Stability> reports;
      const std::pair<const char*, int16_t> samples[] = {
          {"method0-sprayed-frame", 0}, {"method1-soil-crete", 1}, {"method4-trapezoid-frame", 4}};
      for (const auto& [sample, method] : samples)
        for (const int16_t caseNo : {4, 6, 8, 19, 11, 13, 15}) {
          const std::string document = kSamples + sample + ".tv5";
          harness::StartAsProgram();
          if (harness::PrepareCase("test", document, caseNo, {}, 2, 2) != 0) {
            harness::EndProgram();
            reports.push_back({document + " case " + std::to_string(caseNo) + " report", {}, {}, "the case did not open", {}});
            continue;
          }
          const CDataYokusi& y = CurNori().DataYokusi();
          auto fixed = [](double v, int d) { return v == kNoValue ? QString() : QString::number(v, 'f', d); };
          std::vector<QString> values;
          if (caseNo != 15)
            for (const QString& v : {fixed(y.PFs, 2), fixed(y.fs, 2), fixed(y.Pr, 1)}) values.push_back(v);
          values.erase(std::remove(values.begin(), values.end(), QString()), values.end());
          harness::EndProgram();
          for (const int16_t design : {0, 1})
            for (const int32_t flag : {0, 1}) {
              if (!DesignOffered(method, design, caseNo)) continue;
              harness::RenderRequest r;
              r.document = document;
              r.caseNo = caseNo;
              r.design = design;
              r.flag = flag;
              r.programFolder = TARVO_PROGRAM_DIR;
              const QString base = QStringLiteral("rockbolt-%1-%2-%3-%4").arg(method).arg(caseNo).arg(design).arg(flag);
              reports.push_back(RenderBoth(r,
                                           std::string(sample) + " case " + std::to_string(caseNo) + " design " +
                                               std::to_string(design) + (flag == 0 ? " short" : " full") + " report",
                                           d, base, values));
              if (flag != 0) c.rockboltReports.push_back(reports.back());
            }
        }
      AddConverted(std::move(reports), c, d);
    }
    // The limit-state chapter's shear and crack pages in Word: the chapter
    // and its sections, with the values tv5calc prints for the chosen line
    // (crafted for the anchor case with stirrups, its own without).
    {
      const std::string line = "CDataKekka/TateInsKekkaLineSeinou/CDataKekkaLineSeinou/";
      const std::vector<std::pair<std::string, std::string>> noStirrups = {{"CDataStarrap/IsStarrap", "0"}};
      harness::Crafting anchor;
      for (const auto& [field, value] : std::vector<std::pair<const char*, const char*>>{
               {"Vcd(1)", "25.97"}, {"Vsd", "52.3"}, {"Vyd", "78.27"}, {"fwyd", "345"}, {"Z", "191.3"},
               {"fwcdCalc", "9.81"}, {"fwcd", "9.8"}, {"Vwcd", "497.54"}, {"VwcdFugou", "≦"}, {"VwcdHantei", "1"},
               {"Vcd(2)", "31.2"}, {"Vcd7", "21.84"}, {"StarrapFugou", "≧"}, {"IsNeedHibiwareKentou", "-1"},
               {"Sigmawpd", "15.2"}, {"GanmaiSigma", "0.13"}, {"GanmaiSigmaFugou", "≦"}, {"GanmaiSigmaHantei", "1"},
               {"Starrap/TekkinNo", "0"}, {"Starrap/Honsuu", "2"}, {"Starrap/Kankaku", "150"}})
        anchor.after.emplace_back(line + field, value);
      anchor.after.emplace_back("CDataSeinouKeisuu/TateVpd(2)", "25.1");
      const harness::Crafting own{noStirrups, {}, -1};
      harness::Crafting outOfReach = own;
      outOfReach.after = {{line + "IsNeedHibiwareKentou", "-1"}};
      harness::Crafting given = own;
      given.before.emplace_back("CDataSeinouKeisuu/k4Type", "3");
      harness::Crafting cut = own;
      cut.after = {{line + "FvcdCalc(1)", "0.73"}, {line + "BetadCalc", "1.51"}};
      struct GenkaiRender {
        const char* sample;
        int16_t caseNo;
        harness::Target target;
        const char* name;
        std::vector<QString> values;
        harness::Crafting crafting = {};
        std::optional<int32_t> argument = {};
      };
      const harness::Target chapter = harness::Target::Chapter, section = harness::Target::Section;
      const GenkaiRender genkai[] = {
          {"method0-sprayed-frame", 3, chapter, "DrawWordGenkaiChapter",
           {"1.1.5 せん断力に対する照査", "1.46 × 0.73 × 1.00 × 0.48 × 300 × 220", "0.0 (kN) とする。", "25.97 ＋ 0.00 ＝ 25.97",
            "検討は", "1.20 × 8.11 / 25.97 ＝ 0.38"}},
          {"method0-sprayed-frame", 4, chapter, "DrawWordGenkaiChapter", {"せん断力に対する照査", "14.75", "0.69"}},
          {"method0-sprayed-frame", 22, chapter, "DrawWordGenkaiChapter", {"せん断力に対する照査", "9.68", "0.45"}},
          {"method0-sprayed-frame", 5, chapter, "DrawWordGenkaiChapter",
           {"1.1.6 曲げひび割れに対する照査", "1.1.7 せん断ひび割れに対する照査", "142.7", "52.30", "＝9.8",
            "が必要である。", "15.20", "0.13"},
           anchor},
          {"method0-sprayed-frame", 5, chapter, "DrawWordGenkaiChapter",
           {"74 mm を用いて、「一般の環境」として求める。", "31.48", "0.127", "36.58", "25.61", "を省略できる。"}, own},
          {"method0-sprayed-frame", 5, chapter, "DrawWordGenkaiChapter", {"が必要である。", "できず、"}, outOfReach},
          {"method0-sprayed-frame", 5, section, "InsS09", {"74 mm とする。"}, given, 2},
          {"method0-sprayed-frame", 5, section, "InsS06", {"＝0.72", "＝1.5"}, cut, 2},
      };
      int n = 0;
      for (const GenkaiRender& g : genkai) {
        harness::RenderRequest r;
        r.rendering = harness::Rendering::Word;
        r.document = kSamples + g.sample + ".tv5";
        r.caseNo = g.caseNo;
        r.target = g.target;
        r.name = g.name;
        r.crafting = g.crafting;
        r.argument = g.argument;
        r.out = d.filePath(QStringLiteral("genkai-%1.docx").arg(++n)).toStdString();
        r.programFolder = TARVO_PROGRAM_DIR;
        const harness::RenderResult result = harness::Render(r);
        c.members.push_back({std::string(g.sample) + " case " + std::to_string(g.caseNo) + " " + g.name + " #" + std::to_string(n),
                             QString::fromStdString(r.out), result.status == 0 ? std::string() : result.message, g.values});
        documents << QString::fromStdString(r.out);
      }
      // The RT frame alone has no shear pages (read by its own test).
      harness::RenderRequest r;
      r.rendering = harness::Rendering::Word;
      r.document = kSamples + "method5-rt-frame.tv5";
      r.caseNo = 3;
      r.target = chapter;
      r.name = "DrawWordGenkaiChapter";
      r.out = d.filePath(QStringLiteral("genkai-rt.docx")).toStdString();
      r.programFolder = TARVO_PROGRAM_DIR;
      harness::Render(r);
      documents << QString::fromStdString(r.out);
    }
    // The summary chapter of each case kind through its Word sequencer,
    // with the results tv5calc prints for the case.
    {
      struct SummaryChapter {
        const char* sample;
        int16_t caseNo;
        int16_t design;
        const char* chapter;
        int32_t part;
        std::vector<QString> values;
      };
      const char* const hyou = "BranchAncWrdModule.DrawHyou";
      const SummaryChapter chapters[] = {
          {"method0-sprayed-frame", 1, 0, hyou, 0, {"22.60", "20.75", "0.00384", "≦0.01372", "1.72", "OUT"}},
          {"method0-sprayed-frame", 1, 1, "BranchNoriWrdModule.DrawHoukaiHyou", 0, {"18.83", "17.29", "373.3"}},
          {"method0-sprayed-frame", 3, 0, hyou, 0, {"3.97", "8.11", "0.00384", "≦0.01372"}},
          {"method0-sprayed-frame", 3, 1, "BranchNoriWrdModule.DrawHoukaiHyou", 0, {"3.31", "6.76", "253.4", "0.114"}},
          {"method0-sprayed-frame", 4, 0, hyou, 0, {"345", "200", "1.30"}},
          {"method0-sprayed-frame", 4, 1, hyou, 0, {"4.34", "12.29", "253.4", "86.1", "0.206"}},
          {"method0-sprayed-frame", 5, 0, hyou, 0, {"22.0", "(終局／使用)"}},
          {"method0-sprayed-frame", 11, 1, hyou, 2, {"上位のり面計算条件"}},
          {"method0-sprayed-frame", 11, 1, hyou, 1, {"4.44", "12.59", "88.1"}},
          {"method0-sprayed-frame", 12, 1, hyou, 2, {"上位のり面計算条件"}},
          {"method0-sprayed-frame", 12, 1, hyou, 1, {"2.55", "7.24"}},
          {"method0-sprayed-frame", 15, 0, hyou, 0, {"(終局)", "計 算 条 件"}},
          {"method0-sprayed-frame", 16, 0, hyou, 0, {"(終局／使用)", "計 算 条 件"}},
          {"method5-rt-frame", 1, 0, hyou, 0, {"22.19", "0.00562"}},
          {"method1-soil-crete", 4, 0, hyou, 0, {"345", "1.30"}},
          {"method4-trapezoid-frame", 4, 0, hyou, 0, {"5.21", "14.75"}},
      };
      int n = 0;
      for (const SummaryChapter& sc : chapters) {
        harness::RenderRequest r;
        r.rendering = harness::Rendering::Word;
        r.document = kSamples + sc.sample + ".tv5";
        r.caseNo = sc.caseNo;
        r.design = sc.design;
        r.target = harness::Target::Chapter;
        r.name = sc.chapter;
        r.argument = sc.part;
        r.out = d.filePath(QStringLiteral("summary-chapter-%1.docx").arg(++n)).toStdString();
        r.programFolder = TARVO_PROGRAM_DIR;
        const harness::RenderResult result = harness::Render(r);
        c.members.push_back({std::string(sc.sample) + " case " + std::to_string(sc.caseNo) + " design " + std::to_string(sc.design) +
                                 " " + sc.chapter + "(" + std::to_string(sc.part) + ")",
                             QString::fromStdString(r.out), result.status == 0 ? std::string() : result.message, sc.values});
        documents << QString::fromStdString(r.out);
      }
    }
    // The catalogue frames' summary stack and check pages in Word, with the
    // values tv5calc prints for their cases.
    {
      struct CatalogueRender {
        const char* sample;
        int16_t caseNo;
        harness::Target target;
        const char* name;
        std::vector<QString> values;
        harness::Crafting crafting = {};
        std::optional<int32_t> argument = {};
      };
      const harness::Crafting limit{{{"CurSyousaType", "0"}}, {}, -1};
      const harness::Crafting halves{{}, {{"CDataNoriwaku/TotalLy2", "12.5"}, {"CDataNoriwaku/totalLy", "13.5"}}, -1};
      const harness::Target chapter = harness::Target::Chapter, section = harness::Target::Section;
      const CatalogueRender catalogue[] = {
          {"method1-soil-crete", 3, chapter, "DrawWordHyouSoil", {"ソイルクリート", "タイプ", "176", "0.20", "48.41", "1.06", "OUT"}, {}, 0},
          {"method1-soil-crete", 15, chapter, "DrawWordHyouSoil", {"ロックボルト数", "3.08", "OK"}, {}, -1},
          {"method1-soil-crete", 3, chapter, "DrawWordRptSoil", {"応力の検討", "1.06", "≦", "1.63", "OUT", "3.08"}},
          {"method1-soil-crete", 4, chapter, "DrawWordRptSoil", {"ダイザタイプ", "3.53", "3.08", "＞", "OK"}},
          {"method1-soil-crete", 3, chapter, "DrawWordRptSoil", {"限界状態設計", "限界状態の照査", "1.62", "1.96", "1.452", "OUT"}, limit},
          {"method2-easy-shelf", 3, chapter, "DrawWordRptEasyShelf", {"表裏方向（正）", "1.066", "＞", "OUT", "2.20"}},
          {"method2-easy-shelf", 1, chapter, "DrawWordRptEasyShelf", {"表裏方向（負）", "1.164"}},
          {"method2-easy-shelf", 3, chapter, "DrawWordHyouSoil", {"イージーシェルフ", "タイプ", "1.066"}, {}, 0},
          {"method1-soil-crete", 13, section, "InsHyouSoilRock2", {"12.500", "13.500"}, halves},
          {"method1-soil-crete", 3, section, "InsHyouSoilJyoukenGenkai", {"1.15", "1.30"}, limit},
      };
      int n = 0;
      for (const CatalogueRender& k : catalogue) {
        harness::RenderRequest r;
        r.rendering = harness::Rendering::Word;
        r.document = kSamples + k.sample + ".tv5";
        r.caseNo = k.caseNo;
        r.target = k.target;
        r.name = k.name;
        r.crafting = k.crafting;
        r.argument = k.argument;
        r.out = d.filePath(QStringLiteral("catalogue-%1.docx").arg(++n)).toStdString();
        r.programFolder = TARVO_PROGRAM_DIR;
        const harness::RenderResult result = harness::Render(r);
        c.members.push_back({std::string(k.sample) + " case " + std::to_string(k.caseNo) + " " + k.name + " #" + std::to_string(n),
                             QString::fromStdString(r.out), result.status == 0 ? std::string() : result.message, k.values});
        documents << QString::fromStdString(r.out);
      }
    }
    // The shape page of every offered case of four samples, the surcharge
    // twins and a member count without value, and the summary row of the
    // combined cases: the gradient and angle of the slope, the surcharge,
    // the safety factors and restraint as stored, converted in runs of their
    // own.
    {
      stability::RegisterShapeSections();
      struct ShapeCase {
        const char* sample;
        int16_t method;
        int16_t caseNo;
        harness::Crafting crafting = {};
        std::vector<QString> extra = {};
      };
      const harness::Crafting surcharge{{{"CDataTikei/JyousaiOption", "1"}, {"CDataTikei/JyousaiKajyuu", "10"}}, {}, -1};
      std::vector<ShapeCase> cases;
      const std::pair<const char*, int16_t> samples[] = {
          {"method0-sprayed-frame", 0}, {"method1-soil-crete", 1}, {"method4-trapezoid-frame", 4}, {"method5-rt-frame", 5}};
      for (const auto& [sample, method] : samples)
        for (int16_t n = 0; n < kCaseCount; ++n)
          if (n != 17 && !stability::ShapePageOfCase(n, 0).empty() && CaseOffered(method, n)) cases.push_back({sample, method, n});
      for (int16_t n : {3, 22, 10, 23, 5, 7, 9, 18, 12, 14})
        cases.push_back({"method0-sprayed-frame", 0, n, surcharge, {QStringLiteral("10.00")}});
      // A sprayed frame's end too short for the member count.
      cases.push_back({"method0-sprayed-frame", 0, 3, {{{"CDataNoriwaku/lc", "0.1"}}, {}, -1}, {QStringLiteral("51.34")}});
      const std::map<int16_t, std::vector<QString>> known = {
          {3, {QStringLiteral("11.000"), QStringLiteral("8.590"), QStringLiteral("51.34"), QStringLiteral("4.000"),
               QStringLiteral("2.500"), QStringLiteral("1.500"), QStringLiteral("40.00")}},
          {5, {QStringLiteral("12.000"), QStringLiteral("2.000"), QStringLiteral("8.485"), QStringLiteral("45.00")}},
          {7, {QStringLiteral("12.021"), QStringLiteral("8.500"), QStringLiteral("1.500"), QStringLiteral("2.000"), QStringLiteral("33.02")}}};
      std::vector<Converted::Stability> shapes;
      int n = 0;
      for (const ShapeCase& sc : cases) {
        const std::string document = kSamples + sc.sample + ".tv5";
        harness::StartAsProgram();
        if (harness::PrepareCase("test", document, sc.caseNo, sc.crafting, 2, 2) != 0) {
          harness::EndProgram();
          shapes.push_back({document + " case " + std::to_string(sc.caseNo), {}, {}, "the case did not open", {}});
          continue;
        }
        const CDataTikei& t = CurNori().DataTikei();
        const CDataYokusi& y = CurNori().DataYokusi();
        auto fixed = [](double v, int d) { return QString::number(v, 'f', d); };
        std::vector<QString> values = sc.extra;
        if (t.koubaiHi != kNoValue) values.push_back(fixed(t.koubaiHi, 2));
        if (t.thita0 != kNoValue) values.push_back(fixed(t.thita0, 2));
        if (sc.crafting.before.empty() && sc.sample == std::string("method0-sprayed-frame") && known.count(sc.caseNo))
          for (const QString& v : known.at(sc.caseNo)) values.push_back(v);
        std::vector<std::pair<std::string, std::vector<QString>>> sections = {
            {stability::ShapePageOfCase(sc.caseNo, t.JyousaiOption), values}};
        if (stability::HasStabilitySummary(sc.caseNo))
          sections.push_back({"InsAnchorBSSA", {fixed(y.PFs, 2), fixed(y.fs, 2), fixed(y.Pr, 1)}});
        harness::EndProgram();
        for (const auto& [section, expect] : sections) {
          harness::RenderRequest r;
          r.document = document;
          r.caseNo = sc.caseNo;
          r.crafting = sc.crafting;
          r.target = harness::Target::Section;
          r.name = section;
          r.programFolder = TARVO_PROGRAM_DIR;
          const QString base = QStringLiteral("shape%1-%2").arg(n++).arg(QString::fromStdString(section));
          shapes.push_back(RenderBoth(r, std::string(sc.sample) + " case " + std::to_string(sc.caseNo) + " " + section, d, base, expect));
        }
      }
      AddConverted(std::move(shapes), c, d);
    }
    // The reference study's one page of the sprayed-frame sample, both
    // collapse kinds with and without the filling, printed and in Word:
    // the variant's title, the soil's weight, the depths and the collapse
    // lengths the study computes, no placeholder.
    {
      const std::string document = kSamples + "method0-sprayed-frame.tv5";
      std::vector<Converted::Stability> studies;
      for (const int16_t kind : {0, 1}) {
        for (const int16_t filling : {0, 1}) {
          harness::Crafting crafting;
          // A shallow first depth: a collapse of any size is restrained there.
          crafting.before = {{"CDataKentou/senHoukai", std::to_string(kind)},
                             {"CDataKentou/senTume", std::to_string(filling)},
                             {"CDataKentou/L2(0)", "0.1"}};
          const std::string what = "case 17 senHoukai " + std::to_string(kind) + " senTume " + std::to_string(filling);
          std::vector<QString> values = {kind != 0 ? QStringLiteral("のり中間からの崩壊") : QStringLiteral("のり肩からの崩壊"),
                                         QStringLiteral("崩壊形状図")};
          harness::StartAsProgram();
          if (harness::PrepareCase("test", document, 17, crafting, 2, 2) != 0) {
            harness::EndProgram();
            studies.push_back({what, {}, {}, "the case did not open", {}});
            continue;
          }
          const CDataKentou& k = NoriArray[17]->DataKentou();
          auto fixed = [](double v, int digits) { return QString::number(v, 'f', digits); };
          values.push_back(fixed(k.DokaiW, 1));
          for (const double depth : k.L2)
            if (depth != kNoValue) values.push_back(fixed(depth, 1));
          for (const CDataKentouKekka& f : k.KentouKekka)
            for (const double length : f.L1)
              if (length != kNoValue) values.push_back(length == 10000 ? QStringLiteral("*****") : fixed(length, 2));
          harness::EndProgram();
          harness::RenderRequest r;
          r.document = document;
          r.caseNo = 17;
          r.crafting = crafting;
          r.programFolder = TARVO_PROGRAM_DIR;
          studies.push_back(RenderBoth(r, what, d, QStringLiteral("sankou-%1-%2").arg(kind).arg(filling), values));
        }
      }
      AddConverted(std::move(studies), c, d);
    }
    for (int method = 0; method < kMethodCount; ++method) {
      const std::string file = kSamples + kSampleFiles[method] + ".tv5";
      for (int16_t caseNo = 0; caseNo < kCaseCount; ++caseNo) {
        if (caseNo == 17 || !CaseOffered(static_cast<int16_t>(method), caseNo)) continue;
        SampleCase s;
        s.docx = d.filePath(QStringLiteral("m%1-case%2.docx").arg(method).arg(caseNo));
        QProcess tool;
        tool.start(QStringLiteral(TARVO_TV5WORD),
                   {QString::fromStdString(file), QString::number(caseNo), QStringLiteral("0"), s.docx});
        if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
          s.written = "tv5word failed: " + tool.readAllStandardError().toStdString();
        c.samples.push_back(s);
        documents << s.docx;
      }
    }
    c.error = office_tools::ConvertToPdf(documents, d.path());
    return c;
  }();
  return c;
}

class Converted_ : public testing::Test {
 protected:
  void SetUp() override {
    // The README's test command installs the office: without it the checks fail.
    ASSERT_EQ(office_tools::Missing().toStdString(), "");
    ASSERT_EQ(All().error, QString());
  }
};

TEST_F(Converted_, TheProofSectionsShowTheirValuesAndNoPlaceholder) {
  for (const auto& [name, docx] : All().proofs) {
    EXPECT_EQ(All().proofErrors.count(name), 0u) << name << ": " << All().proofErrors.at(name);
    const QString text = office_tools::PdfText(All().Pdf(docx));
    EXPECT_EQ(text.indexOf(QLatin1Char('#')), -1) << name << "\n" << text.toStdString();
    // The caption paragraph names what was rendered.
    EXPECT_NE(text.indexOf(QStringLiteral("case 4")), -1) << name;
    EXPECT_NE(text.indexOf(QString::fromUtf8(name)), -1) << name;
    const bool summary = name != harness_fixture::kFriction;
    const bool friction = name != harness_fixture::kSummary;
    // Pr and phi of the sample's case 4, the soil's name and weight.
    if (summary) {
      EXPECT_NE(text.indexOf(QStringLiteral("35.10")), -1) << name << "\n" << text.toStdString();
    }
    if (friction) {
      EXPECT_NE(text.indexOf(QStringLiteral("礫混じり土")), -1) << name << "\n" << text.toStdString();
      EXPECT_NE(text.indexOf(QStringLiteral("18.00")), -1) << name << "\n" << text.toStdString();
    }
  }
}

TEST_F(Converted_, TheMemberSectionsShowTheirValuesAndNoPlaceholder) {
  ASSERT_FALSE(All().members.empty());
  for (const Converted::Member& m : All().members) {
    EXPECT_EQ(m.error, "") << m.what;
    const QString text = office_tools::PdfText(All().Pdf(m.docx));
    EXPECT_EQ(text.indexOf(QLatin1Char('#')), -1) << m.what << "\n" << text.toStdString();
    for (const QString& v : m.values) EXPECT_NE(text.indexOf(v), -1) << m.what << ": " << v.toStdString() << "\n" << text.toStdString();
  }
}

TEST_F(Converted_, TheStabilitySectionsShowTheirValuesInBothRenderings) {
  ASSERT_GT(All().stability.size(), 100u);
  ASSERT_EQ(All().stabilityError.toStdString(), "");
  for (const Converted::Stability& s : All().stability) {
    EXPECT_EQ(s.error, "") << s.what;
    for (const QString& pdf : {s.pdf, All().Pdf(s.docx)}) {
      const QString text = office_tools::PdfText(pdf);
      EXPECT_EQ(text.indexOf(QLatin1Char('#')), -1) << s.what << "\n" << text.toStdString();
      for (const QString& v : s.values)
        EXPECT_NE(text.indexOf(v), -1) << s.what << " " << pdf.toStdString() << ": " << v.toStdString() << "\n" << text.toStdString();
    }
  }
}

// The GT-frame reports give their pages in both renderings, their values
// and no placeholder.
TEST_F(Converted_, TheGTFrameReportsShowTheirPagesAndValues) {
  ASSERT_EQ(All().gtReports.size(), 9u);
  ASSERT_EQ(All().stabilityError.toStdString(), "");
  for (const Converted::Paged& p : All().gtReports) {
    EXPECT_EQ(p.s.error, "") << p.s.what;
    for (const QString& pdf : {p.s.pdf, All().Pdf(p.s.docx)}) {
      const QString text = office_tools::PdfText(pdf);
      EXPECT_EQ(text.indexOf(QLatin1Char('#')), -1) << p.s.what << "\n" << text.toStdString();
      EXPECT_EQ(text.count(QLatin1Char('\f')), p.pages) << p.s.what << " " << pdf.toStdString();
      for (const QString& v : p.s.values)
        EXPECT_NE(text.indexOf(v), -1) << p.s.what << " " << pdf.toStdString() << ": " << v.toStdString() << "\n" << text.toStdString();
    }
  }
}

// The RT frame alone: the bending pages close its limit-state chapter.
TEST_F(Converted_, TheRTFrameAloneHasNoLimitStateShearPages) {
  const QString text = office_tools::PdfText(All().Pdf(QDir(All().dir->path()).filePath(QStringLiteral("genkai-rt.docx"))));
  EXPECT_NE(text.indexOf(QStringLiteral("曲げモーメントに対する照査")), -1) << text.toStdString();
  EXPECT_EQ(text.indexOf(QStringLiteral("せん断力に対する照査")), -1) << text.toStdString();
  EXPECT_EQ(text.indexOf(QLatin1Char('#')), -1) << text.toStdString();
}

// The chapter numbers of a report's text as pdftotext reads it: "N " and
// a Japanese title at the start of a line.
std::vector<int> ChapterNumbers(const QString& text) {
  static const QRegularExpression heading(QStringLiteral("^(\\d+) [\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}]"));
  std::vector<int> numbers;
  for (QString line : text.split(QLatin1Char('\n'))) {
    line.remove(QLatin1Char('\f'));
    if (const QRegularExpressionMatch m = heading.match(line); m.hasMatch()) numbers.push_back(m.captured(1).toInt());
  }
  return numbers;
}

// The full reports of the rock-bolt cases number their chapters from 1
// without a gap, alike in the printed report and the converted Word one.
TEST_F(Converted_, TheRockboltReportsNumberTheirChaptersFromOne) {
  ASSERT_GT(All().rockboltReports.size(), 20u);
  for (const Converted::Stability& s : All().rockboltReports) {
    const std::vector<int> printed = ChapterNumbers(office_tools::PdfText(s.pdf));
    const std::vector<int> word = ChapterNumbers(office_tools::PdfText(All().Pdf(s.docx)));
    ASSERT_GT(printed.size(), 2u) << s.what;
    for (std::size_t i = 0; i < printed.size(); ++i) EXPECT_EQ(printed[i], static_cast<int>(i) + 1) << s.what;
    EXPECT_EQ(word, printed) << s.what;
  }
}

TEST_F(Converted_, EverySampleCaseHasItsTitleAndPageNumberOne) {
  ASSERT_GT(All().samples.size(), 50u);
  for (const SampleCase& s : All().samples) {
    ASSERT_EQ(s.written, "") << s.docx.toStdString();
    const QString text = office_tools::PdfText(All().Pdf(s.docx));
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList words;
    for (const QString& l : lines) {
      const QString t = l.trimmed();
      if (!t.isEmpty() && t != QStringLiteral("\f")) words << t;
    }
    // The page number in the header, then the site block of the summary
    // on the first page and the collapse or slope shape after it.
    ASSERT_GT(words.size(), 20) << s.docx.toStdString();
    EXPECT_EQ(words[0], QStringLiteral("1")) << s.docx.toStdString();
    EXPECT_TRUE(words[1].startsWith(QStringLiteral("地"))) << s.docx.toStdString() << "\n" << text.toStdString();
    EXPECT_GE(text.count(QLatin1Char('\f')), 1) << s.docx.toStdString();
    EXPECT_FALSE(text.contains(QLatin1Char('#'))) << s.docx.toStdString() << "\n" << text.toStdString();
  }
}

}  // namespace
