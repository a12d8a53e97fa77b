// The frame chapters rendered alone through the harness: which forms each
// sequencer draws for a case, on which page and at which height, and the
// templates its Word twin opens in the same order; the sample cases read
// back from the printed PDF with their values and no placeholder left.
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <string>
#include <vector>

#include "report/harness/case_run.h"
#include "report/harness/render.h"
#include "report/print/engine/form.h"
#include "report/report_registration.h"
#include "report/sections/registry.h"
#include "tests/report/office_tools.h"
#include "tests/report/report_test_util.h"

namespace {

const std::string kSamples = TARVO_TEST_DATA_DIR "/samples/";
// The harness composes on A4: its WidthRatio.
const double kRatio = 11906 / report::kTemplatePageWidth * 0.985;

harness::Crafting Set(std::vector<std::pair<std::string, std::string>> before) { return {std::move(before), {}, -1}; }

// Where a form stands: Top itself, or WidthRatio × (n + k·Top), the
// sequencers mixing page units and template twips as they do.
struct At {
  double n = 0;
  int topTimes = 0;
  bool top = false;
};
const At kTop{0, 0, true};

struct Placed {
  int page;
  std::string form;
  At at;
};

struct Plan {
  std::string what, sample;
  int16_t caseNo;
  std::string chapter;  // "NAME" or "NAME(ARG)"
  harness::Crafting crafting;
  std::vector<Placed> printed;
  int sheets;  // of the PDF: from the first page drawn on, or the one blank sheet
  std::vector<std::string> word;
};

class FrameSequencers : public testing::Test {
 protected:
  static void SetUpTestSuite() { report::RegisterReports(); }

  harness::RenderResult Render(harness::Rendering rendering, const std::string& sample, int16_t caseNo,
                               const std::string& chapter, const harness::Crafting& crafting, const char* out) {
    return harness::Render(report_test::ChapterRequest(dir_, rendering, kSamples + sample, caseNo, chapter, crafting, out));
  }

  void Check(const Plan& p) {
    SCOPED_TRACE(p.what);
    const harness::RenderResult printed = Render(harness::Rendering::Printed, p.sample, p.caseNo, p.chapter, p.crafting, "s.pdf");
    ASSERT_EQ(printed.status, 0) << printed.message;
    std::string plan;
    for (const std::string& l : printed.plan) plan += l + "\n";
    ASSERT_EQ(printed.plan.size(), p.printed.size()) << plan;
    int top = -1;
    for (std::size_t i = 0; i < p.printed.size(); ++i) {
      const std::string& line = printed.plan[i];
      const Placed& e = p.printed[i];
      EXPECT_EQ(line.substr(0, line.find(" at ")), "page " + std::to_string(e.page) + " " + e.form) << plan;
      const int y = std::stoi(line.substr(line.rfind(", ") + 2));
      if (e.at.top) {
        if (top < 0) top = y;
        EXPECT_EQ(y, top) << line;
      }
    }
    // The heights that add Top need it from a form at Top.
    for (std::size_t i = 0; i < p.printed.size(); ++i) {
      const At& at = p.printed[i].at;
      if (at.top) continue;
      ASSERT_TRUE(at.topTimes == 0 || top >= 0);
      const int y = std::stoi(printed.plan[i].substr(printed.plan[i].rfind(", ") + 2));
      EXPECT_NEAR(y, kRatio * (at.n + at.topTimes * top), 1.0) << printed.plan[i];
    }
    EXPECT_EQ(printed.pages, p.sheets) << plan;

    const harness::RenderResult word = Render(harness::Rendering::Word, p.sample, p.caseNo, p.chapter, p.crafting, "s.docx");
    ASSERT_EQ(word.status, 0) << word.message;
    std::vector<std::string> templates;
    for (const std::string& l : word.plan) templates.push_back(l.rfind("template ", 0) == 0 ? l.substr(9) : l);
    EXPECT_EQ(templates, p.word);
  }

  QTemporaryDir dir_;
};

const char* const kSprayed = "method0-sprayed-frame.tv5";

// The horizontal frame's weights and loads: the load form lower with
// snow, lower still with its ratio; no uniform load on the RT frame and
// the easy shelf.
TEST_F(FrameSequencers, TheHorizontalFrameLoadsStandBelowTheirWeights) {
  const auto snow = [](const char* koubaiHi) {
    return Set({{"CDataJyuuryo/senYuki", "1"}, {"CDataJyuuryo/YukiH", "1"}, {"CDataJyuuryo/YukiW", "3"},
                {"CDataTikei/koubaiHi", koubaiHi}});
  };
  const Plan plans[] = {
      {"no snow", kSprayed, 1, "DrawYokoJyuuryo", {},
       {{2, "InsYokoJyuuryo", kTop}, {2, "InsYokoSouJyuuryo", {5700}}, {2, "InsYokoKajyuu1_Q", {7200}},
        {2, "InsYokoKajyuu2_w", {9200}}},
       1, {"WrdYokoJyuuryo.doc", "WrdYokoSouJyuuryo.doc", "WrdYokoKajyuu1_Q.doc", "WrdYokoKajyuu2_w.doc"}},
      {"snow with its ratio", kSprayed, 3, "DrawYokoJyuuryo", snow("1.5"),
       {{2, "InsYokoJyuuryo", kTop}, {2, "InsYokoYukiKouryo", {5700}}, {2, "InsYokoKajyuu1_Q", {9400}},
        {2, "InsYokoKajyuu2_w", {11400}}},
       1, {"WrdYokoJyuuryo.doc", "WrdYokoYukiKouryo.doc", "WrdYokoKajyuu1_Q.doc", "WrdYokoKajyuu2_w.doc"}},
      {"snow, the gradient keeps none", kSprayed, 1, "DrawYokoJyuuryo", snow("0.5"),
       {{2, "InsYokoJyuuryo", kTop}, {2, "InsYokoYukiNasi", {5700}}, {2, "InsYokoKajyuu1_Q", {8200}},
        {2, "InsYokoKajyuu2_w", {10200}}},
       1, {"WrdYokoJyuuryo.doc", "WrdYokoiYukiNasi.doc", "WrdYokoKajyuu1_Q.doc", "WrdYokoKajyuu2_w.doc"}},
      {"easy shelf", "method2-easy-shelf.tv5", 1, "DrawYokoJyuuryo", snow("0.5"),
       {{2, "InsYokoJyuuryoKani", kTop}, {2, "InsYokoYukiNasi", {5700}}, {2, "InsYokoKajyuu1_Q", {8200}}},
       1, {"WrdYokoJyuuryoKani.doc", "WrdYokoiYukiNasi.doc", "WrdYokoKajyuu1_Q.doc"}},
      {"RT frame", "method5-rt-frame.tv5", 1, "DrawYokoJyuuryo", {},
       {{2, "InsYokoJyuuryo", kTop}, {2, "InsYokoSouJyuuryo", {5700}}, {2, "InsYokoKajyuu1_Q", {7200}}},
       1, {"WrdYokoJyuuryo.doc", "WrdYokoSouJyuuryo.doc", "WrdYokoKajyuu1_Q.doc"}},
  };
  for (const Plan& p : plans) Check(p);
}

// The frame-only horizontal frame: one span with an overhang past half
// the width gives the one-span page, by whether its ends are equal; the
// overhang page follows any such overhang. The sample's ends are 0.5 m on
// 300 mm members.
TEST_F(FrameSequencers, TheFrameOnlyHorizontalFrameTakesItsSpanAndOverhangPages) {
  const Plan plans[] = {
      {"many spans, overhangs", kSprayed, 1, "DrawYokoMmtSdr", {},
       {{2, "InsMmtSdrSupan", kTop}, {2, "InsMmtSdrNasi", {5600}}}, 1, {"WrdMmtSdrSupan.doc", "WrdMmtSdrNasi.doc"}},
      {"one span, equal ends", kSprayed, 1, "DrawYokoMmtSdr", Set({{"CDataNoriwaku/SpanX", "1"}}),
       {{2, "InsMmtSdrOne", kTop}, {2, "InsMmtSdrNasi", {5600}}}, 1, {"WrdMmtSdrOne.doc", "WrdMmtSdrNasi.doc"}},
      {"one span, unequal ends", kSprayed, 1, "DrawYokoMmtSdr",
       Set({{"CDataNoriwaku/SpanX", "1"}, {"CDataNoriwaku/lb", "0.6"}}),
       {{2, "InsMmtSdrOneHari", kTop}, {2, "InsMmtSdrNasi", {5600}}}, 1, {"WrdMmtSdrOneHari.doc", "WrdMmtSdrNasi.doc"}},
      {"one span, short ends", kSprayed, 1, "DrawYokoMmtSdr",
       Set({{"CDataNoriwaku/SpanX", "1"}, {"CDataNoriwaku/la", "0.1"}, {"CDataNoriwaku/lb", "0.1"}}),
       {{2, "InsMmtSdrSupan", kTop}}, 1, {"WrdMmtSdrSupan.doc"}},
  };
  for (const Plan& p : plans) Check(p);
}

// The bolt and anchor frames: the upper slope reads the second layout in
// both renderings; one bolt without overhang starts a page and leaves it
// empty (Word writes nothing); the soil-crete method draws its moment
// page, the trapezoid frame the sprayed frame's.
TEST_F(FrameSequencers, TheBoltFramesTakeTheirLayoutsPages) {
  const Plan plans[] = {
      {"vertical frame", kSprayed, 4, "DrawMmtSdrTate(0)", {},
       {{2, "InsMmtSdrSupan", kTop}, {2, "InsMmtSdrNasi", {5600}}}, 1, {"WrdMmtSdrSupan.doc", "WrdMmtSdrNasi.doc"}},
      {"one bolt, no overhang", kSprayed, 4, "DrawMmtSdrTate(0)",
       Set({{"CDataHaiti/ny", "1"}, {"CDataHaiti/lpc", "0.1"}, {"CDataHaiti/lpd", "0.1"}}), {}, 2, {}},
      {"one bolt, an overhang", kSprayed, 4, "DrawMmtSdrTate(0)", Set({{"CDataHaiti/ny", "1"}}),
       {{2, "InsMmtSdrNasi", kTop}}, 1, {"WrdMmtSdrNasi.doc"}},
      {"soil-crete", "method1-soil-crete.tv5", 4, "DrawMmtSdrTate(0)", {}, {{2, "InsMmaxOnly", kTop}}, 1,
       {"WrdMmaxOnly.doc"}},
      {"trapezoid frame", "method4-trapezoid-frame.tv5", 4, "DrawMmtSdrTate(0)", {},
       {{2, "InsMmtSdrSupan", kTop}, {2, "InsMmtSdrNasi", {5600}}}, 1, {"WrdMmtSdrSupan.doc", "WrdMmtSdrNasi.doc"}},
      {"horizontal frame", kSprayed, 4, "DrawMmtSdrYoko(0)", {},
       {{2, "InsMmtSdrSupan", kTop}, {2, "InsMmtSdrNasi", {5600}}}, 1, {"WrdMmtSdrSupan.doc", "WrdMmtSdrNasi.doc"}},
      // Two anchors of the upper layout with long ends, the lower layout
      // keeping its seven: one span in both renderings.
      {"upper horizontal frame, two anchors", kSprayed, 12, "DrawMmtSdrYoko(2)",
       Set({{"CDataHaiti/nx2", "2"}, {"CDataHaiti/lpa2", "0.5"}, {"CDataHaiti/lpb2", "0.6"}}),
       {{2, "InsMmtSdrOneHari", kTop}, {2, "InsMmtSdrNasi", {5600}}}, 1, {"WrdMmtSdrOneHari.doc", "WrdMmtSdrNasi.doc"}},
      {"lower horizontal frame, same crafting", kSprayed, 12, "DrawMmtSdrYoko(1)",
       Set({{"CDataHaiti/nx2", "2"}, {"CDataHaiti/lpa2", "0.5"}, {"CDataHaiti/lpb2", "0.6"}}),
       {{2, "InsMmtSdrSupan", kTop}, {2, "InsMmtSdrNasi", {5600}}}, 1, {"WrdMmtSdrSupan.doc", "WrdMmtSdrNasi.doc"}},
  };
  for (const Plan& p : plans) Check(p);
}

// The uniform loads: the length pages at 3000 and 4300 under the load
// sharing at Top; with the design load first, the ground-bearing page
// stands on its sheet (counted as a page of its own) and the loads move to
// the next, up by Top.
TEST_F(FrameSequencers, TheUniformLoadsPlaceTheirLengthAndSharingPages) {
  const harness::Crafting pt = Set({{"CDataKajyu/senPt", "1"}, {"CDataKajyu/PtInput", "30"}});
  harness::Crafting ptGround = pt;
  ptGround.before.push_back({"CDataTeityaku/Jibanshiji", "1"});
  const Plan plans[] = {
      {"rock bolts", kSprayed, 4, "DrawToubunpu(0)", {},
       {{2, "InsToubunpuZennaga", {3000}}, {2, "InsToubunpuZennaga", {4300}}, {2, "InsToubunpuCrossB", kTop}}, 1,
       {"WrdToubunpuKajyuu.doc", "WrdToubunpuZennaga.doc", "WrdToubunpuZennaga.doc", "WrdToubunpuCrossB.doc"}},
      {"over the pitch, no sharing model", kSprayed, 4, "DrawToubunpu(0)",
       Set({{"CDataKajyu/senTateNaga", "1"}, {"CDataKajyu/senToubunpu", "7"}}),
       {{2, "InsToubunpuPitti", {3000}}, {2, "InsToubunpuZennaga", {4300}}}, 1,
       {"WrdToubunpuKajyuu.doc", "WrdToubunpuPitti.doc", "WrdToubunpuZennaga.doc"}},
      // The upper slope's pitch has no value: the full length.
      {"upper slope without its pitch", kSprayed, 12, "DrawToubunpu(2)",
       Set({{"CDataKajyu/senTateNaga", "1"}, {"CDataHaiti/lpy2", "-1e308"}}),
       {{2, "InsToubunpuZennaga", {3000}}, {2, "InsToubunpuZennaga", {4300}}, {2, "InsToubunpuCrossB", kTop}}, 1,
       {"WrdToubunpuKajyuu.doc", "WrdToubunpuZennaga.doc", "WrdToubunpuZennaga.doc", "WrdToubunpuCrossB.doc"}},
      {"the design load given", kSprayed, 15, "DrawToubunpuPt(0)", pt,
       {{2, "InsToubunpuPt", kTop}, {2, "InsToubunpuZennaga", {4000}}, {2, "InsToubunpuZennaga", {5200}},
        {2, "InsToubunpuCrossB", {1800}}},
       1,
       {"WrdToubunpuPt.doc", "WrdToubunpuKajyuu.doc", "WrdToubunpuZennaga.doc", "WrdToubunpuZennaga.doc",
        "WrdToubunpuCrossB.doc"}},
      {"the design load and the ground bearing", kSprayed, 15, "DrawToubunpuPt(0)", ptGround,
       {{2, "InsToubunpuPt", kTop}, {2, "InsJibanshijiryoku", {800, 1}}, {3, "InsToubunpuZennaga", {4000, -1}},
        {3, "InsToubunpuZennaga", {5200, -1}}, {3, "InsToubunpuCrossB", {1800, -1}}},
       2,
       {"WrdToubunpuPt.doc", "WrdJibanshijiryoku.doc", "page break", "WrdToubunpuKajyuu.doc", "WrdToubunpuZennaga.doc",
        "WrdToubunpuZennaga.doc", "WrdToubunpuCrossB.doc"}},
  };
  for (const Plan& p : plans) Check(p);
}

// The maxima below the force table (one section for both frames, and
// always in case 0, gives InsMmaxSmax), the moment-only pages, the main
// anchor bar and the ground bearing only where the case has them.
TEST_F(FrameSequencers, TheTablesAndSinglePagesFollowTheCase) {
  const harness::Crafting twoSections = Set({{"CDataNoriwaku/senDanmen", "1"}});
  const Plan plans[] = {
      {"force table", kSprayed, 4, "DrawMmtSdrHyou", {}, {{2, "InsMmtSdrHyou", kTop}, {2, "InsMmaxSmax", {3700}}}, 1,
       {"WrdMmtSdrHyou.doc", "WrdMmaxSmax.doc"}},
      {"force table, two sections", kSprayed, 4, "DrawMmaxSmax", twoSections,
       {{2, "InsMmtSdrHyou", kTop}, {2, "InsMmaxSmax2", {3700}}}, 1, {"WrdMmtSdrHyou.doc", "WrdMmaxSmax2.doc"}},
      {"case 0, two sections", kSprayed, 0, "DrawMmtSdrHyou", twoSections,
       {{2, "InsMmtSdrHyou", kTop}, {2, "InsMmaxSmax", {3700}}}, 1, {"WrdMmtSdrHyou.doc", "WrdMmaxSmax.doc"}},
      {"two-stage force table", kSprayed, 11, "DrawMmtSdrHyou2", {},
       {{2, "InsMmtSdrHyou2", kTop}, {2, "InsMmaxSmax", {5300}}}, 1, {"WrdMmtSdrHyou2.doc", "WrdMmaxSmax.doc"}},
      // Alone, Word's break has no section before it: the library drops it.
      {"wedge moments", "method1-soil-crete.tv5", 3, "DrawKusabiMmaxOnly", {}, {{2, "InsKusabiMmaxOnly", kTop}}, 1,
       {"WrdKusabiMmaxOnly.doc"}},
      {"arc moments", "method1-soil-crete.tv5", 1, "DrawEnkoMmaxOnly", {}, {{2, "InsEnkoMmaxOnly", kTop}}, 1,
       {"WrdEnkoMmaxOnly.doc"}},
      {"main anchor bar", kSprayed, 3, "DrawSyuAncBar", {}, {{2, "InsSyuAncBar", kTop}}, 1, {"WrdSyuAncBar.doc"}},
      {"no main anchor bar", kSprayed, 4, "DrawSyuAncBar", {}, {}, 1, {}},
      {"ground bearing", kSprayed, 4, "DrawJibanshiji(0)", Set({{"CDataTeityaku/Jibanshiji", "1"}}),
       {{2, "InsJibanshijiryoku", kTop}}, 1, {"WrdJibanshijiryoku.doc"}},
      {"ground bearing without a vertical span", kSprayed, 4, "DrawJibanshijiryoku(1)",
       Set({{"CDataTeityaku/Jibanshiji", "1"}, {"CDataNoriwaku/SpanY", "0"}}), {{2, "InsJibanshijiryoku2", kTop}}, 1,
       {"WrdJibanshijiryoku2.doc"}},
      {"no ground bearing", kSprayed, 4, "DrawJibanshiji(1)", {}, {}, 1, {}},
  };
  for (const Plan& p : plans) Check(p);
}

// Counts and lengths without value, an out-of-table sharing model or
// coefficient set: the sequencers take their branch and never fail.
TEST_F(FrameSequencers, BadCountsAndIndicesDrawWhatCanBeFilled) {
  const harness::Crafting bad[] = {
      Set({{"CDataHaiti/ny", "-32768"}, {"CDataHaiti/nx", "0"}, {"CDataHaiti/lpc", "-1e308"}}),
      Set({{"CDataKajyu/senToubunpu", "-32768"}, {"CDataSyousa/senMmtSdr", "99"}, {"CDataHaiti/lpy", "-1e308"}}),
      Set({{"CDataNoriwaku/SpanX", "-32768"}, {"CDataNoriwaku/la", "-1e308"}, {"CDataNoriwaku/senDanmen", "-32768"}}),
  };
  const char* const chapters[] = {"DrawToubunpu(0)",  "DrawMmtSdrTate(0)", "DrawMmtSdrYoko(0)", "DrawYokoMmtSdr",
                                  "DrawMmtSdrHyou",   "DrawYokoJyuuryo",   "DrawToubunpuPt(0)", "DrawSyuAncBar"};
  for (const harness::Crafting& c : bad)
    for (const char* chapter : chapters)
      for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
        SCOPED_TRACE(std::string(chapter) + " " + c.before.front().first);
        const harness::RenderResult r =
            Render(rendering, kSprayed, 4, chapter, c, rendering == harness::Rendering::Word ? "b.docx" : "b.pdf");
        EXPECT_EQ(r.status, 0) << r.message;
      }
}

// The sample cases' chapters in the printed PDF: the values tv5calc
// prints, no placeholder left.
TEST_F(FrameSequencers, TheSampleChaptersReadBackWithTheirValues) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  struct Sample {
    const char* sample;
    int16_t caseNo;
    const char* chapter;
    std::vector<QString> values;
  };
  const Sample samples[] = {
      {kSprayed, 1, "DrawYokoJyuuryo", {"作用荷重の算出(横枠)", "7.33", "6.94", "14.27", "11.14", "5.57"}},
      {kSprayed, 3, "DrawYokoJyuuryo", {"14.27", "11.14"}},
      {kSprayed, 4, "DrawToubunpu(0)", {"等分布荷重", "1.833", "1.857", "34.3", "10.12"}},
      {kSprayed, 4, "DrawMmtSdrTate(0)", {"第一内部支点", "4.34", "12.29", "1.27", "5.06"}},
      {kSprayed, 12, "DrawMmtSdrTate(2)", {"上位のり面", "縦枠)", "5.96", "2.38", "7.15"}},
      {kSprayed, 11, "DrawMmtSdrYoko(1)", {"下位のり面", "横枠)", "4.34", "12.29"}},
      {kSprayed, 4, "DrawMmtSdrHyou", {"4.34", "12.29", "1.27", "5.06"}},
      {kSprayed, 11, "DrawMmtSdrHyou2", {"4.15", "12.44", "5.19"}},
      {kSprayed, 3, "DrawSyuAncBar", {"主アンカーの検討", "D16", "198.6", "11.14"}},
      {"method1-soil-crete.tv5", 4, "DrawMmtSdrTate(0)", {"曲げモーメントの算出", "8.42", "2.11"}},
      {"method1-soil-crete.tv5", 1, "DrawEnkoMmaxOnly", {"10.45", "7.58"}},
      {"method1-soil-crete.tv5", 3, "DrawKusabiMmaxOnly", {"1.22", "1.63"}},
      {"method2-easy-shelf.tv5", 1, "DrawYokoJyuuryo", {"0.0398", "2.32"}},
      {"method5-rt-frame.tv5", 1, "DrawYokoJyuuryo", {"0.350", "7.03"}},
      {"method5-rt-frame.tv5", 22, "DrawKusabiMmaxOnly", {"曲げモーメントの算出(縦枠)", "7.92", "10.56"}},
  };
  for (const Sample& s : samples) {
    SCOPED_TRACE(std::string(s.sample) + " case " + std::to_string(s.caseNo) + " " + s.chapter);
    const harness::RenderResult r = Render(harness::Rendering::Printed, s.sample, s.caseNo, s.chapter, {}, "r.pdf");
    ASSERT_EQ(r.status, 0) << r.message;
    const QString text = office_tools::PdfText(QDir(dir_.path()).filePath(QStringLiteral("r.pdf")));
    EXPECT_FALSE(text.contains(QLatin1Char('#'))) << text.toStdString();
    for (const QString& v : s.values) EXPECT_TRUE(text.contains(v)) << v.toStdString() << "\n" << text.toStdString();
  }
}

}  // namespace
