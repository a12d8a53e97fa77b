// The surcharge pages of the stability chapter: the weights per span, the
// loads per unit width and on the berm, the slice table with the added
// loads and the restraint force, through the harness for the sample and
// crafted cases and through their builders where a small change shows the
// fault.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <optional>
#include <set>

#include "core/common/no_value.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "platform/word/document.h"
#include "report/common/number_notation.h"
#include "report/common/print_module.h"
#include "report/harness/case_run.h"
#include "report/harness/render.h"
#include "report/print/engine/form.h"
#include "report/print/engine/ivb_printout.h"
#include "report/report_registration.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/registry.h"
#include "report/sections/section_texts.h"
#include "report/stability/surcharges_choices.h"
#include "report/stability/surcharges_loads.h"
#include "report/stability/surcharges_restraint.h"
#include "report/stability/surcharges_snow.h"
#include "report/stability/surcharges_stability.h"
#include "report/stability/surcharges_weights.h"
#include "shell/app_paths.h"
#include "tests/docout/docout_fixture.h"
#include "tests/report/report_test_util.h"

namespace {

using surcharges::Rendering;

// The macro must be a string literal, since the compiler joins it with "/samples/". As a
// std::string the result can be put before either a char pointer or a std::string file name with a
// plain plus.
const std::string kSamples = TARVO_TEST_DATA_DIR "/samples/";
const char* const kSprayed = "method0-sprayed-frame.tv5";
const char* const kSoilCrete = "method1-soil-crete.tv5";

// The surcharge sections, each with its printed form and Word template.
const char* const kSections[] = {
    "InsAnchorBWakuJyuuryoTitle",
    "InsAnchorBWakuJyuuryo",
    "InsAnchorBWakuJyuuryoY",
    "InsAnchorBWakuJyuuryoKani",
    "InsAnchorBWakuJyuuryoNaka",
    "InsAnchorBYukiKouryo",
    "InsAnchorBWakuJyuuryouTotal",
    "InsAnchorBWakuJyuuryouW1Dash",
    "InsAnchorBWakuJyuuryoKodan",
    "InsHeiyouJyoubuKodan",
    "InsAnchorBWakuJyuuryoKodan0",
    "InsAnchorBYokushiryoku",
    "InsAnchor2BYokushiryoku",
    "InsAnchorBWakuKeikaku",
};

// Keys the built texts by slot, so the tests can look one up whatever order the builder wrote them
// in; a slot given twice keeps its last text. The map is returned by value and the tests read it
// with operator[], which yields an empty string for a slot the builder never wrote. An expected ""
// therefore means empty or absent.
std::map<QString, std::string> BySlot(const report::SectionTexts& built) {
  std::map<QString, std::string> out;
  for (const report::SectionText& t : built.Items()) out[t.slot] = t.text;
  return out;
}

// Ends every line with a line break, the last one too. Whole listings can then be compared or
// printed as one string, and gtest shows a difference line by line.
std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

// Snow of depth 1.000 and weight 3.0 on the slope, the gradient 1:n giving
// its share.
harness::Crafting Snow(const char* gradient = "0.8", std::vector<std::pair<std::string, std::string>> more = {}) {
  // The values are texts, as every value in a crafting is. The pairs set here are the base that
  // the caller's own pairs are added to.
  harness::Crafting c{{{"CDataJyuuryo/senYuki", "1"}, {"CDataJyuuryo/YukiH", "1"}, {"CDataJyuuryo/YukiW", "3"},
                        {"CDataTikei/koubaiHi", gradient}},
                       {},
                       -1};
  // The caller's pairs go behind the base ones so that they can overrule them. The infill-only
  // case relies on it: senYuki is first set to 1 here and then to 0 by the added pair, and its
  // total page is expected to show 37.54 without a snow term.
  c.before.insert(c.before.end(), more.begin(), more.end());
  return c;
}

TEST(SurchargeTemplates, HoldThePlaceholdersTheirWritersSet) {
  // Turns numbers into placeholders, 55 becoming #L55#, and takes the irregular ones such as
  // #L54_0# or #soeji1# as they are. The result is a set, so the order of the numbers in the table
  // below means nothing.
  auto labels = [](std::initializer_list<int> numbers, std::initializer_list<const char*> others = {}) {
    std::set<QString> out;
    for (int n : numbers) out.insert(QStringLiteral("#L%1#").arg(n));
    for (const char* o : others) out.insert(QString::fromLatin1(o));
    return out;
  };
  // One template: the section's name, its Word file and the full set of placeholders, with none
  // missing and none extra.
  struct Expected {
    const char* section;
    const char* file;
    std::set<QString> placeholders;
  };
  // The file name is spelled out in each row because it can't be derived from the section's:
  // InsAnchorBWakuJyuuryouTotal goes with WrdAnchorBWakuJyuuryoTotal.doc, which lacks a "u".
  const Expected expected[] = {
      {"InsAnchorBWakuJyuuryoTitle", "WrdAnchorBWakuJyuuryoTitle.doc", labels({1, 2})},
      {"InsAnchorBWakuJyuuryo", "WrdAnchorBWakuJyuuryo.doc", labels({55, 54, 14, 18, 36, 39, 41, 46, 47, 48, 12, 37, 32, 13, 16, 33, 40},
              {"#soeji1#", "#soeji2#", "#soeji3#", "#soeji4#", "#soeji5#"})},
      {"InsAnchorBWakuJyuuryoY", "WrdAnchorBWakuJyuuryoY.doc", labels({55, 54, 18, 41, 46, 47, 48, 14, 27, 39, 8, 12, 13, 16, 32, 33, 36, 40})},
      {"InsAnchorBWakuJyuuryoKani", "WrdAnchorBWakuJyuuryoKani.doc", labels({55, 54, 14, 18, 36, 39, 41, 46, 47, 48, 12, 16, 37, 32, 40})},
      {"InsAnchorBWakuJyuuryoNaka", "WrdAnchorBWakuJyuuryoNaka.doc", labels({65, 62, 59, 55, 64, 58, 44, 56}, {"#LL55#", "#LL54#", "#Soeji1#", "#Soeji2#"})},
      {"InsAnchorBYukiKouryo", "WrdAnchorBYukiKouryo.doc", labels({3, 6, 33, 39, 41, 27, 28, 31, 2, 37, 34, 35, 36, 43, 46, 29, 30}, {"#L54_0#", "#L54_3#", "#L5_3#", "#L5_4#", "#L5_5#", "#L3_2#", "#L3_3#", "#L3_4#", "#L9_2#", "#L9_3#", "#L9_4#", "#L9_5#"})},
      {"InsAnchorBWakuJyuuryouTotal", "WrdAnchorBWakuJyuuryoTotal.doc", labels({2, 3}, {"#L67_0#", "#L67_1#", "#L30_0#", "#L30_1#", "#L30_2#", "#L50_0#", "#L50_1#", "#L50_2#", "#L40_1#", "#L40_2#"})},
      {"InsAnchorBWakuJyuuryouW1Dash", "WrdAnchorBWakuJyuuryouW1Dash.doc", labels({67, 4, 1, 2, 3})},
      {"InsAnchorBWakuJyuuryoKodan", "WrdAnchorBWakuJyuuryoKodan.doc", labels({3, 4, 6, 7, 1, 33, 5}, {"#L32_1#", "#L3_2#"})},
      {"InsHeiyouJyoubuKodan", "WrdHeiyouJyoubuKodan.doc", labels({1, 2, 4, 12, 10, 11, 14, 15})},
      {"InsAnchorBWakuJyuuryoKodan0", "WrdAnchorBWakuJyuuryoKodan0.doc", labels({32, 33})},
      {"InsAnchorBYokushiryoku", "WrdAnchorBYokushiryoku.doc", labels({1, 2, 3, 4, 5, 6, 22, 10, 12, 13, 15, 7, 8, 9, 16, 17, 18, 19, 20, 21})},
      {"InsAnchor2BYokushiryoku", "WrdAnchor2BYokushiryoku.doc", labels({1, 2, 3, 4, 5, 6, 20, 21, 22, 23, 24, 25, 32, 10, 12, 13, 15, 26, 28, 29, 31, 7, 8, 9, 16, 17, 18, 19, 51, 50})},
      {"InsAnchorBWakuKeikaku", "WrdAnchorBWakuKeikaku.doc", labels({1, 2, 3, 4, 5, 6, 7, 8, 9})},
  };
  for (const Expected& e : expected) {
    const std::vector<QString> got = report::WordPlaceholders(e.section);
    // Going through a set drops order and repeats, so a placeholder that stands twice in a
    // template counts once. The comparison fails both for a placeholder the template lost and for
    // one it gained.
    EXPECT_EQ(std::set<QString>(got.begin(), got.end()), e.placeholders) << e.section;
    EXPECT_EQ(report::WordTemplateOf(e.section), e.file);
    // The lookup has to work in both directions, so two sections can't share one template file.
    EXPECT_EQ(report::SectionOfWordTemplate(e.file), e.section);
  }
}

// The pages of the sub-section by method, switches, sections and snow
// ratio, and the stability pages after it.
TEST(SurchargeChoices, EachCaseShowsThePagesItCounts) {
  // Short names for the sections, so that a row below reads as the list of pages in printing
  // order. The order is part of what is tested, as the page lists are compared as vectors.
  const std::string title = "InsAnchorBWakuJyuuryoTitle", frame = "InsAnchorBWakuJyuuryo", deeper = "InsAnchorBWakuJyuuryoY",
                    kani = "InsAnchorBWakuJyuuryoKani", infill = "InsAnchorBWakuJyuuryoNaka", snow = "InsAnchorBYukiKouryo",
                    noSnow = "InsTateYukiNasi", total = "InsAnchorBWakuJyuuryouTotal", unit = "InsAnchorBWakuJyuuryouW1Dash",
                    berm = "InsAnchorBWakuJyuuryoKodan", upperBerm = "InsHeiyouJyoubuKodan", noBerm = "InsAnchorBWakuJyuuryoKodan0";
  // The facts are filled by position: case number, method, then the switches for frame, infill and
  // snow, with the snow ratio last.
  struct Case {
    surcharges::PageFacts c;
    std::vector<std::string> pages;
  };
  // Each row turns on one choice. With the snow switch on, a ratio of 0.5 gives the snow page in
  // place of the total page, a ratio of 0 gives the no-snow page followed by the total page, and a
  // missing ratio still gives the snow page. The berm page depends on the switch and not on the
  // ratio: the third row has ratio 0 and keeps it. With all three switches off even the title is
  // left out, except for the soil-crete method, whose catalogue frame counts without the frame
  // switch.
  const Case cases[] = {
      {{5, kKouhouFukituke, 1, 1, 0, 300, 300, 0, 0.5}, {title, frame, infill, total, unit, noBerm}},
      {{5, kKouhouFukituke, 1, 1, 1, 400, 300, 1, 0.5}, {title, deeper, infill, snow, unit, berm}},
      {{9, kKouhouRTFrame, 1, 0, 1, 400, 300, 0, 0}, {title, frame, noSnow, total, unit, berm}},
      {{18, kKouhouFukituke, 0, 1, 1, 300, 300, 0, 0.5}, {title, infill, snow, unit, upperBerm}},
      {{19, kKouhouSoilCrete, 0, 0, 1, 300, 300, 0, kNoValue}, {title, kani, snow, unit, upperBerm}},
      {{13, kKouhouSoilCrete, 0, 1, 0, 300, 300, 0, 0}, {title, kani, infill, total, unit, noBerm}},
      {{6, kKouhouDaikei, 1, 1, 0, 300, 300, 0, 0}, {title, infill, total, unit, noBerm}},
      {{5, kKouhouFukituke, 0, 0, 0, 300, 300, 0, 0.5}, {}},
  };
  for (const Case& k : cases)
    EXPECT_EQ(surcharges::WakuJyuuryoPages(k.c), k.pages) << "case " << k.c.caseNo << " method " << k.c.kouhouType << " switches "
                                                          << k.c.senWaku << k.c.senTume << k.c.senYuki;
  using Pages = std::vector<std::string>;
  // One switch is enough to bring in the added-load page: the frame in case 5, the snow in case
  // 12. Case 12 is two-stage and so takes the variant with the 2 in its name. With no switch on,
  // only the page of the planned force is left.
  EXPECT_EQ(surcharges::WakuKeikakuPages(5, 1, 0, 0), (Pages{"InsAnchorBYokushiryoku", "InsAnchorBWakuKeikaku"}));
  EXPECT_EQ(surcharges::WakuKeikakuPages(12, 0, 0, 1), (Pages{"InsAnchor2BYokushiryoku", "InsAnchorBWakuKeikaku"}));
  EXPECT_EQ(surcharges::WakuKeikakuPages(13, 0, 0, 0), (Pages{"InsAnchorBWakuKeikaku"}));
}

// One section of a sample case rendered alone; its listing by placeholder.
class SurchargeSections : public testing::Test {
 protected:
  // Registration is needed before a section can be found by name, and once for the suite is enough
  // because these tests don't undo it.
  static void SetUpTestSuite() { report::RegisterReports(); }

  using Rendered = report_test::Rendered;

  // Renders one section of one sample in the wanted rendering and returns its status, its listing
  // and its values by placeholder. The defaults stand for an uncrafted case and for a section that
  // is called without a slope part.
  Rendered Render(harness::Rendering rendering, const std::string& sample, int16_t caseNo, const std::string& section,
                  const harness::Crafting& crafting = {}, std::optional<int32_t> argument = {}) {
    harness::RenderRequest r = report_test::SectionRequest(dir_, rendering, kSamples + sample, caseNo, section, crafting);
    // An empty optional is handed on as empty and not as 0, because 0 is itself a slope part, that
    // of the single slope.
    r.argument = argument;
    return report_test::RenderSection(r);
  }

  // The folder the renderings are requested for. gtest builds a new fixture object for each test,
  // so every test has its own folder, which is removed when the object goes.
  QTemporaryDir dir_;
};

// Takes off plain blanks at both ends and leaves full-width ones and inner ones alone. A text of
// blanks only becomes empty: the first search finds nothing, the erase clears the string, and the
// second search then ends in erase(0) on an empty string, which is allowed.
std::string Trimmed(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// The values tv5calc prints for the cases, in both renderings; the terms
// of a sum keep the blanks of their fixed-width texts.
TEST_F(SurchargeSections, ThePagesShowTheCalculatedWeightsLoadsAndForce) {
  // The part is an optional because the pages after the sub-section take none; they are written
  // with {} in that place.
  struct Expect {
    const char* sample;
    int16_t caseNo;
    const char* section;
    std::optional<int32_t> part;
    std::vector<std::pair<const char*, const char*>> values;  // trimmed
    harness::Crafting crafting = {};
  };
  // The numbers hang together from page to page. The vertical members weigh 22.0 × 0.300 × 0.300 ×
  // 11.000 = 21.78, with the horizontal ones 21.78 + 20.20 = 41.98, with the infill 41.98 + 37.54
  // = 79.52, and per unit width, over a span of 2.000, 39.76. The three blanks after the plus sign
  // are one from the separator and two from the fixed width of 37.54.
  const Expect expected[] = {
      {kSprayed, 5, "InsAnchorBWakuJyuuryo", 0,
       {{"#L14#", "11.000"}, {"#L12#", "0.300"}, {"#L13#", "0.300"}, {"#L16#", "22.0"}, {"#L18#", "21.78"}, {"#L39#", "6"},
        {"#L41#", "20.20"}, {"#L46#", "21.78"}, {"#L47#", "20.20"}, {"#L48#", "41.98"}}},
      {kSprayed, 5, "InsAnchorBWakuJyuuryoNaka", 0, {{"#L55#", "37.54"}}},
      {kSprayed, 5, "InsAnchorBWakuJyuuryouTotal", 0, {{"#L2#", "41.98 ＋   37.54"}, {"#L3#", "79.52"}}},
      {kSprayed, 5, "InsAnchorBWakuJyuuryouW1Dash", 0, {{"#L1#", "79.52"}, {"#L3#", "39.76"}}},
      {kSprayed, 5, "InsAnchorBWakuKeikaku", {}, {{"#L8#", "35.1"}, {"#L9#", "35.1"}}},
  };
  for (const Expect& e : expected)
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      // The trace names the row and the rendering, since the same expectations run twice and a
      // bare value wouldn't tell which run failed.
      SCOPED_TRACE(testing::Message() << e.sample << " case " << e.caseNo << " " << e.section
                                      << (rendering == harness::Rendering::Word ? " word" : " printed"));
      const Rendered r = Render(rendering, e.sample, e.caseNo, e.section, e.crafting, e.part);
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      for (const auto& [placeholder, value] : e.values) {
        // The check has to be an ASSERT, as at() below would throw on a missing placeholder. The
        // whole listing goes into the message to show what was written instead.
        ASSERT_TRUE(r.values.count(placeholder)) << placeholder << "\n" << Joined(r.result.fields);
        EXPECT_EQ(Trimmed(r.values.at(placeholder)), value) << placeholder;
      }
    }
}

// Every page the sub-section chooses for the sample cases, with and
// without snow, and the stability pages after it: both renderings made,
// every placeholder set, no "#" in a value.
TEST_F(SurchargeSections, EverySamplePageIsWrittenWhole) {
  // A case in the first list has one slope and is rendered once, one in the second list has a
  // lower and an upper slope and is rendered for each.
  struct Sample {
    const char* file;
    std::vector<int16_t> single, twoStage;
  };
  const Sample samples[] = {{kSprayed, {4, 5, 6, 7, 8, 9, 18, 19}, {11, 12, 13, 14}}, {kSoilCrete, {4, 6, 8, 19}, {11, 13}}};
  for (const Sample& sample : samples)
    for (const harness::Crafting& crafting : {harness::Crafting{}, Snow()}) {
      // Flattens both lists into pairs. Case 5 becomes (5, 0), while case 11 becomes (11, 1) and
      // (11, 2).
      std::vector<std::pair<int16_t, int16_t>> parts;  // case, slope part
      for (const int16_t c : sample.single) parts.push_back({c, 0});
      for (const int16_t c : sample.twoStage) parts.insert(parts.end(), {{c, 1}, {c, 2}});
      for (const auto& [caseNo, part] : parts) {
        // The choice of pages reads the current case from global state, so the program has to be
        // started and the case prepared first. The section names are collected as strings of their
        // own and stay usable after the program is ended again.
        harness::StartAsProgram();
        ASSERT_EQ(harness::PrepareCase("test", kSamples + sample.file, caseNo, crafting, 2, 2), 0);
        // The pages come from the same function the report uses and not from a fixed list, so the
        // test follows the switches stored in the sample and those the crafting changes.
        std::vector<std::string> pages = surcharges::WakuJyuuryoPages(surcharges::CurrentPageFacts(part));
        // This is a reference into the current case, so it must not be used once the program has
        // been ended below.
        const CDataJyuuryo& j = CurNori().DataJyuuryo();
        // The stability pages belong to the case as a whole. Leaving them out for the lower slope
        // makes them appear once per case, with part 0 of a single slope or part 2 of a two-stage
        // one.
        if (part != 1)
          for (const std::string& p : surcharges::WakuKeikakuPages(caseNo, j.senWaku, j.senTume, j.senYuki)) pages.push_back(p);
        harness::EndProgram();
        // Without this an empty choice would let the case pass with nothing rendered.
        ASSERT_FALSE(pages.empty());
        for (const std::string& page : pages)
          for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
            SCOPED_TRACE(testing::Message() << sample.file << " case " << caseNo << " part " << part << " " << page
                                            << (crafting.before.empty() ? "" : " snow")
                                            << (rendering == harness::Rendering::Word ? " word" : " printed"));
            // The stability pages take no slope part, so they are recognised by name and rendered
            // with an empty argument. The other arm names its optional type because the
            // conditional needs a common type for nullopt and a number.
            const bool keikaku = page.find("Yokushiryoku") != std::string::npos || page.find("Keikaku") != std::string::npos;
            const Rendered r = Render(rendering, sample.file, caseNo, page, crafting, keikaku ? std::nullopt : std::optional<int32_t>(part));
            ASSERT_EQ(r.result.status, 0) << r.result.message;
            // The checks below run per line of the listing, so a listing without values has to be
            // caught here.
            EXPECT_FALSE(r.values.empty());
            for (const std::string& line : r.result.fields) {
              EXPECT_EQ(line.find(" unset"), std::string::npos) << line;
              // The search starts at the " = " because the head of each line holds a placeholder
              // with its own "#". A "#" after that point is a placeholder that was left standing
              // in the value.
              EXPECT_EQ(line.find('#', line.find(" = ")), std::string::npos) << line;
            }
          }
      }
    }
}

// The crafted cases: snow at a share and at none, infill or frame alone,
// the deeper horizontal members, the upper slope's berm, the wedge's B1,
// the two-stage slope's upper part, a surcharge for the planned factor.
TEST_F(SurchargeSections, TheCraftedCasesShowWhatTheyCount) {
  // The gradient decides the ratio through the slope's steepness: 0.8 gives 50 per cent in case 5,
  // while 0.5 is steep enough that the snow drops out of the total even though its switch is on.
  const harness::Crafting snow = Snow();
  const harness::Crafting noSnow = Snow("0.5");
  // Snow is switched off again by the added pair, which leaves the infill as the only term of the
  // sum.
  const harness::Crafting infillOnly = Snow("0.8", {{"CDataJyuuryo/senWaku", "0"}, {"CDataJyuuryo/senYuki", "0"}});
  // Frame and snow without infill leave a gap in the middle of the three terms. The expected
  // values show that the snow term then moves up to the second place.
  const harness::Crafting frameAndSnow = Snow("0.8", {{"CDataJyuuryo/senTume", "0"}});
  // The horizontal members get a section of their own, 250 wide and 400 high in millimetres, which
  // the page shows as 0.250 and 0.400.
  const harness::Crafting deeper{{{"CDataNoriwaku/senDanmen", "1"}, {"CDataNoriwaku/hx", "400"}, {"CDataNoriwaku/bx", "250"}}, {}, -1};
  // A surcharge that is entered and assigned to the planned factor. It has to bring up the remark
  // on the slice tables all the same.
  const harness::Crafting planned{
      {{"CDataTikei/JyousaiOption", "1"}, {"CDataTikei/JyousaiFsOption", "1"}, {"CDataTikei/JyousaiKajyuu", "10"}}, {}, -1};
  // The first field only names the row in the trace; several rows share one name because they look
  // at one crafting from different pages.
  struct Expect {
    const char* what;
    int16_t caseNo;
    const char* section;
    std::optional<int32_t> part;
    harness::Crafting crafting;
    std::vector<std::pair<const char*, const char*>> values;  // trimmed
  };
  // Some values can be traced by hand. Snow of 25.46 on top of 79.52 gives 104.98. On the berm the
  // full snow counts, 3.0 × 1.000 × 2.000 = 6.00 and 4.50 for a width of 1.500. With deeper
  // horizontal members the vertical ones are interrupted at six crossings, 22.0 × 0.300 × 0.300 ×
  // (11.000 − 6 × 0.250) = 18.81, and the horizontal ones run through, 6 × 22.0 × 0.250 × 0.400 ×
  // 2.000 = 26.40, together 45.21.
  const Expect expected[] = {
      {"snow at 50 %", 5, "InsAnchorBYukiKouryo", 0, snow,
       {{"#L41#", "50"}, {"#L43#", "0.50"}, {"#L31#", "25.46"}, {"#L5_3#", "Wc"}, {"#L5_5#", "Ws"}, {"#L3_2#", "1"}, {"#L37#", "104.98"}}},
      {"snow at 50 %", 5, "InsAnchorBWakuJyuuryoKodan", 0, snow, {{"#L6#", "L"}, {"#L7#", "2"}, {"#L1#", "2.000"}, {"#L5#", "6.00"}}},
      {"snow at 50 %", 5, "InsAnchorBWakuKeikaku", {}, snow, {{"#L8#", "42.4"}}},
      {"no snow at the gradient", 5, "InsAnchorBWakuJyuuryouTotal", 0, noSnow, {{"#L30_2#", ""}, {"#L40_2#", ""}, {"#L2#", "41.98 ＋   37.54"}}},
      {"infill alone", 5, "InsAnchorBWakuJyuuryouTotal", 0, infillOnly, {{"#L30_0#", "We"}, {"#L30_1#", ""}, {"#L2#", "37.54"}}},
      {"frame and snow", 5, "InsAnchorBYukiKouryo", 0, frameAndSnow,
       {{"#L5_3#", "Wc"}, {"#L3_3#", ""}, {"#L5_4#", "Ws"}, {"#L3_4#", "1"}, {"#L5_5#", ""}, {"#L9_3#", ""}}},
      {"deeper horizontal members", 5, "InsAnchorBWakuJyuuryoY", 0, deeper,
       {{"#L8#", "0.250"}, {"#L33#", "0.400"}, {"#L18#", "18.81"}, {"#L41#", "26.40"}, {"#L48#", "45.21"}}},
      {"upper slope's berm", 18, "InsHeiyouJyoubuKodan", 0, snow, {{"#L1#", "2.75"}, {"#L2#", "100"}, {"#L10#", "7.566"}, {"#L15#", "22.70"}}},
      {"wedge's berm", 9, "InsAnchorBWakuJyuuryoKodan", 0, snow, {{"#L6#", "B"}, {"#L7#", "1"}, {"#L1#", "1.500"}, {"#L5#", "4.50"}}},
      {"two-stage upper slope", 13, "InsAnchorBYukiKouryo", 2, snow,
       {{"#L3#", "3"}, {"#L33#", "W3"}, {"#L27#", "9.371"}, {"#L3_3#", "2"}, {"#L3_2#", "3"}, {"#L31#", "43.19"}, {"#L37#", "94.17"}}},
      {"two-stage upper slope", 13, "InsAnchorBWakuJyuuryouW1Dash", 2, snow, {{"#L67#", "W3'"}, {"#L1#", "94.17"}, {"#L3#", "47.09"}}},
      {"two-stage upper slope", 13, "InsAnchorBWakuJyuuryoKodan", 2, snow, {{"#L33#", "W4'"}, {"#L3_2#", "4"}, {"#L7#", "2"}, {"#L5#", "4.50"}}},
      {"two-stage upper slope", 13, "InsAnchorBWakuJyuuryoTitle", 2, snow, {{"#L1#", ""}}},
      {"surcharge for the planned factor", 5, "InsAnchorBYokushiryoku", {}, planned, {{"#L22#", "上載荷重q'を含む"}}},
      {"surcharge for the planned factor", 13, "InsAnchor2BYokushiryoku", {}, planned, {{"#L32#", "上載荷重q'を含む"}}},
  };
  for (const Expect& e : expected)
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      SCOPED_TRACE(testing::Message() << e.what << " case " << e.caseNo << " " << e.section
                                      << (rendering == harness::Rendering::Word ? " word" : " printed"));
      // All rows use the sprayed-frame sample; the crafting alone makes the difference between
      // them.
      const Rendered r = Render(rendering, kSprayed, e.caseNo, e.section, e.crafting, e.part);
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      for (const auto& [placeholder, value] : e.values) {
        ASSERT_TRUE(r.values.count(placeholder)) << placeholder << "\n" << Joined(r.result.fields);
        // Only the listed placeholders are compared, and without their padding. The widths
        // themselves are checked with the builders further down.
        EXPECT_EQ(Trimmed(r.values.at(placeholder)), value) << placeholder;
      }
    }
}

// The Word listing is the printed one but for what the pairing allows:
// full-width brackets in the items, blanks around the snow page's plus
// signs, the upper-slope berm's raw numbers, the restraint force's pads,
// the catalogue frame's count and picture.
TEST_F(SurchargeSections, BothRenderingsListTheSameValuesButThePairedDifferences) {
  struct Case {
    const char* sample;
    int16_t caseNo;
    const char* section;
    std::optional<int32_t> part;
    harness::Crafting crafting = {};
  };
  const harness::Crafting snow = Snow();
  // Every section of kSections stands here at least once, and those that depend on the slope part
  // mostly with more than one part. A section added to that list needs a row here too.
  const Case cases[] = {
      {kSprayed, 5, "InsAnchorBWakuJyuuryoTitle", 0},
      {kSprayed, 12, "InsAnchorBWakuJyuuryoTitle", 1},
      {kSprayed, 12, "InsAnchorBWakuJyuuryoTitle", 2},
      {kSprayed, 5, "InsAnchorBWakuJyuuryo", 0},
      {kSprayed, 14, "InsAnchorBWakuJyuuryo", 2},
      {kSprayed, 6, "InsAnchorBWakuJyuuryoY", 0},
      {kSprayed, 11, "InsAnchorBWakuJyuuryoNaka", 1},
      {kSprayed, 13, "InsAnchorBWakuJyuuryoNaka", 2},
      {kSoilCrete, 19, "InsAnchorBWakuJyuuryoKani", 0},
      {kSoilCrete, 13, "InsAnchorBWakuJyuuryoKani", 2},
      {kSprayed, 7, "InsAnchorBYukiKouryo", 0, snow},
      {kSprayed, 12, "InsAnchorBYukiKouryo", 1, snow},
      {kSprayed, 8, "InsAnchorBWakuJyuuryouTotal", 0},
      {kSprayed, 14, "InsAnchorBWakuJyuuryouTotal", 2, snow},
      {kSprayed, 4, "InsAnchorBWakuJyuuryouW1Dash", 0},
      {kSprayed, 12, "InsAnchorBWakuJyuuryouW1Dash", 2},
      {kSprayed, 9, "InsAnchorBWakuJyuuryoKodan", 0, snow},
      {kSprayed, 11, "InsAnchorBWakuJyuuryoKodan", 1, snow},
      {kSprayed, 19, "InsHeiyouJyoubuKodan", 0, snow},
      {kSprayed, 6, "InsAnchorBWakuJyuuryoKodan0", 0},
      {kSprayed, 13, "InsAnchorBWakuJyuuryoKodan0", 2},
      {kSprayed, 18, "InsAnchorBYokushiryoku", {}},
      {kSoilCrete, 4, "InsAnchorBYokushiryoku", {}},
      {kSprayed, 12, "InsAnchor2BYokushiryoku", {}},
      {kSprayed, 5, "InsAnchorBWakuKeikaku", {}},
      {kSoilCrete, 11, "InsAnchorBWakuKeikaku", {}},
  };
  // Word's own texts, by the listing's line head; each becomes the
  // printed text.
  auto printedOf = [](const std::string& line) {
    // Splits a line such as "AnchorBWakuKeikaku #L9# = 35.1" behind the " = ". The head keeps the
    // separator, which is why the 3 is added and why the heads listed below end in " = ".
    const std::size_t eq = line.find(" = ");
    const std::string head = line.substr(0, eq + 3);
    std::string value = line.substr(eq + 3);
    // These values are printed in a fixed width and written raw in Word, so their blanks can't
    // agree. The heads carry the section's name without its leading "Ins" and have to match the
    // listing to the letter. The set is static, so it is built once and not for every line.
    static const std::set<std::string> unpadded = {
        "HeiyouJyoubuKodan #L1# = ", "HeiyouJyoubuKodan #L2# = ", "HeiyouJyoubuKodan #L4# = ", "HeiyouJyoubuKodan #L12# = ",
        "HeiyouJyoubuKodan #L10# = ", "HeiyouJyoubuKodan #L11# = ", "HeiyouJyoubuKodan #L14# = ", "HeiyouJyoubuKodan #L15# = ",
        "AnchorBWakuKeikaku #L3# = ", "AnchorBWakuKeikaku #L4# = ", "AnchorBWakuKeikaku #L7# = ", "AnchorBWakuKeikaku #L9# = ",
        "AnchorBWakuJyuuryoKani #L39# = "};
    // Leaves the digits to be compared and drops the padding around them.
    if (unpadded.count(head)) return head + Trimmed(value);
    // The plus signs of the snow page differ in their blanks only. What is kept is whether there
    // is a sign at all, so a sign on one side and none on the other still shows.
    for (const char* plus : {"#L9_2#", "#L9_3#", "#L9_4#", "#L9_5#"})
      if (head == std::string("AnchorBYukiKouryo ") + plus + " = ") return head + (value.empty() ? "" : "＋");
    const std::size_t open = value.find("（");
    // Each full-width bracket takes 3 bytes in UTF-8, hence the steps of 3. "（1）のり面" becomes "(1)
    // のり面", including the blank that the printed form has behind its bracket. Only a bracket at
    // the very start is changed, as that is where the item number stands.
    if (open == 0) value = "(" + value.substr(3, value.find("）") - 3) + ") " + value.substr(value.find("）") + 3);
    return head + value;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sample << " case " << c.caseNo << " " << c.section);
    const Rendered printed = Render(harness::Rendering::Printed, c.sample, c.caseNo, c.section, c.crafting, c.part);
    const Rendered word = Render(harness::Rendering::Word, c.sample, c.caseNo, c.section, c.crafting, c.part);
    ASSERT_EQ(printed.result.status, 0) << printed.result.message;
    ASSERT_EQ(word.result.status, 0) << word.result.message;
    std::vector<std::string> asPrinted;
    for (const std::string& line : word.result.fields) {
      EXPECT_EQ(line.find(" unset"), std::string::npos) << line;
      // This mark would mean that the writer sets a value for which the Word template has no
      // place.
      EXPECT_EQ(line.find("(not in the template)"), std::string::npos) << line;
      asPrinted.push_back(printedOf(line));
    }
    std::vector<std::string> expectedPrinted = printed.result.fields;
    for (std::string& line : expectedPrinted) {
      EXPECT_EQ(line.find('#', line.find(" = ")), std::string::npos) << line;
      // The printed lines go through the same change as Word's, because the trimmed values carry
      // their padding on this side. A rule in the lambda therefore has to leave a text alone that
      // already has the printed form.
      line = printedOf(line);
    }
    // Comparing the joined listings checks the order and the number of lines as well as the
    // values.
    EXPECT_EQ(Joined(asPrinted), Joined(expectedPrinted));
  }
}

// The straight case 5 of the sprayed frame made current, for the builders.
class SurchargeCase : public testing::Test {
 protected:
  // Here the builders run inside the test and not through a rendering, so the test needs what a
  // rendering would have: registered reports, compiled forms, a started program with its folder,
  // and a prepared case. The method is noted last, as it is the prepared case that sets it.
  void SetUp() override {
    report::RegisterReports();
    report::RegisterCompiledForms();
    harness::StartAsProgram();
    shell::SetProgramFolder(QStringLiteral(TARVO_PROGRAM_DIR));
    ASSERT_EQ(harness::PrepareCase("test", kSamples + kSprayed, 5, {}, 2, 2), 0);
    kept_ = KouhouType;
  }
  // Puts back the globals the tests change, the method and the heading counters, and unloads the
  // forms before the program ends. The tests may therefore set these freely. What they write into
  // the case needs no undoing, since SetUp prepares it anew for each test.
  void TearDown() override {
    KouhouType = kept_;
    ChapterNo = 0;
    SectionNo = 0;
    SubSectionNo = 0;
    report::UnloadAll();
    harness::EndProgram();
  }
  int16_t kept_ = 0;
  // As a member it exists before SetUp runs and lasts until after TearDown, so it covers
  // everything a test does with a Word document.
  docout_fixture::RecordingHost host_;
};

// The slope part gives the subscripts, lengths and headings; a part other
// than 0 and 1 reads as the upper slope, and only the single and the lower
// slope advance the counters, so the two parts of a two-stage case share
// one heading.
TEST_F(SurchargeCase, SubscriptsAndHeadingsFollowTheSlopePart) {
  // The lower and the upper slope get different lengths and spans, so that a text taken from the
  // wrong slope shows in its number.
  CDataNoriwaku& n = CurNori().DataNoriwaku();
  n.totalLy = 11;
  n.TotalLy2 = 7.5;
  n.lx = 2;
  n.lx2 = 1.5;
  struct Case {
    int16_t part;
    const char *sub, *lengthSub, *ly, *lx, *item, *heading;
  };
  // Part 7 stands for any value other than 0 and 1 and must give the same texts as part 2. Of the
  // last column only whether it is empty is read: it tells if this part starts a heading.
  const Case cases[] = {
      {0, "", "y", "11.000", " 2.000", "(1) のり面の上載荷重", "(1) のり面の上載荷重"},
      {1, "1", "y1", "11.000", " 2.000", "(1) 下位のり面の上載荷重", "(1) のり面の上載荷重"},
      {2, "2", "y2", " 7.500", " 1.500", "(3) 上位のり面の上載荷重", ""},
      {7, "2", "y2", " 7.500", " 1.500", "(3) 上位のり面の上載荷重", ""},
  };
  for (const Case& c : cases)
    for (const Rendering rendering : {Rendering::Printed, Rendering::Word}) {
      SCOPED_TRACE(testing::Message() << "part " << c.part << (rendering == Rendering::Word ? " word" : " printed"));
      // The title builder advances the sub-section counter, so the counters are set anew for every
      // part and rendering. From 1, 2, 0 a counted heading becomes 1.2.1.
      ChapterNo = 1;
      SectionNo = 2;
      SubSectionNo = 0;
      std::map<QString, std::string> title = BySlot(surcharges::WakuJyuuryoTitleTexts(rendering, c.part));
      const bool counted = c.heading[0] != '\0';
      // The upper slope has to leave the counter alone as well as its heading empty; otherwise the
      // next heading of the chapter would skip a number.
      EXPECT_EQ(SubSectionNo, counted ? 1 : 0);
      EXPECT_EQ(title[QStringLiteral("Lab1")], counted ? "1.2.1 のり面の上載荷重" : "");
      std::string item = c.item;
      // Builds Word's form of the item from the printed one. In "(1) のり面" the digit is at position
      // 1 and the text starts at 4, behind the bracket and its blank, which gives "（1）のり面". This
      // holds for item numbers of one digit.
      if (rendering == Rendering::Word) item = "（" + item.substr(1, 1) + "）" + item.substr(4);
      EXPECT_EQ(title[QStringLiteral("Label4(1)")], item);
      std::map<QString, std::string> frame = BySlot(surcharges::WakuJyuuryoTexts(rendering, c.part));
      EXPECT_EQ(frame[QStringLiteral("Label55")], c.sub);
      EXPECT_EQ(frame[QStringLiteral("Label54")], c.lengthSub);
      EXPECT_EQ(frame[QStringLiteral("Lab14")], c.ly);
      EXPECT_EQ(frame[QStringLiteral("Lab36")], c.lx);
      std::map<QString, std::string> naka = BySlot(surcharges::WakuJyuuryoNakaTexts(rendering, c.part));
      EXPECT_EQ(naka[QStringLiteral("Label55(1)")], c.sub);
      EXPECT_EQ(naka[QStringLiteral("Label54")], c.lengthSub);
      EXPECT_EQ(naka[QStringLiteral("Lab59")], c.lx);
      std::map<QString, std::string> kani = BySlot(surcharges::WakuJyuuryoKaniTexts(rendering, c.part));
      EXPECT_EQ(kani[QStringLiteral("L_Soeji(8)")], c.sub);
      EXPECT_EQ(kani[QStringLiteral("L_Soeji(9)")], c.lengthSub);
      // The deeper horizontal members and the snow show the lower span for
      // every part; the unit-width page divides by the part's own.
      EXPECT_EQ(BySlot(surcharges::WakuJyuuryoYTexts(rendering, c.part))[QStringLiteral("Label36")], " 2.000");
      EXPECT_EQ(BySlot(surcharges::WakuJyuuryoYTexts(rendering, c.part))[QStringLiteral("Label14")], c.ly);
      EXPECT_EQ(BySlot(surcharges::AnchorBYukiKouryoTexts(rendering, c.part))[QStringLiteral("Lab28")], " 2.000");
      // With 2.000 for the lower and 1.500 for the upper slope, this is where a division by the
      // wrong span would show.
      EXPECT_EQ(BySlot(surcharges::WakuJyuuryouW1DashTexts(rendering, c.part))[QStringLiteral("Lab2")], c.lx);
    }
}

// The sums hold the considered terms in order. On the snow page each
// switch counts; on the total page the snow counts beside the frame or the
// infill only with a ratio that is not 0, and alone whatever its ratio.
TEST_F(SurchargeCase, TheSumsHoldTheConsideredTerms) {
  // The two lists are kept apart because the pages differ in two ways: in when snow counts, and in
  // its subscript. For a single slope the snow page writes Ws1 where the total page writes Ws. For
  // the upper slope both write Ws3 beside Wc2 and We2, since the berm below takes number 2.
  struct Case {
    int16_t waku, tume, yuki;
    double ratio;
    int16_t part;
    std::vector<std::string> snowTerms;   // symbol and subscript
    std::vector<std::string> totalTerms;
  };
  const Case cases[] = {
      {1, 0, 1, 0.5, 1, {"Wc1", "Ws1"}, {"Wc1", "Ws1"}},
      {1, 0, 1, 0.5, 0, {"Wc", "Ws1"}, {"Wc", "Ws"}},
      {1, 1, 1, 0.5, 0, {"Wc", "We", "Ws1"}, {"Wc", "We", "Ws"}},
      {1, 1, 1, 0.5, 2, {"Wc2", "We2", "Ws3"}, {"Wc2", "We2", "Ws3"}},
      {1, 0, 1, 0, 0, {"Wc", "Ws1"}, {"Wc"}},
      {0, 1, 1, 0, 1, {"We1", "Ws1"}, {"We1"}},
      {0, 0, 1, 0, 0, {"Ws1"}, {"Ws"}},
      {0, 0, 1, 0.5, 2, {"Ws3"}, {"Ws3"}},
      {0, 1, 0, 0.5, 0, {"We"}, {"We"}},
      {0, 0, 0, 0.5, 0, {}, {}},
  };
  CDataJyuuryo& j = CurNori().DataJyuuryo();
  CDataYokusi& y = CurNori().DataYokusi();
  // Six different numbers, one for each term and slope, so that a swapped term or slope can't give
  // the same sum.
  y.Wc = {41.98, 12.5};
  y.We = {37.54, 8.25};
  y.Ws = {5.5, 2.25};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "frame " << c.waku << " infill " << c.tume << " snow " << c.yuki << " r " << c.ratio
                                    << " part " << c.part);
    j.senWaku = c.waku;
    j.senTume = c.tume;
    j.senYuki = c.yuki;
    // Both slopes get the ratio, so a row means the same whatever its part.
    y.YukiRitu = {c.ratio, c.ratio};
    for (const Rendering rendering : {Rendering::Printed, Rendering::Word}) {
      const bool word = rendering == Rendering::Word;
      // On the snow page Word's signs carry their own blanks. The total page uses a bare sign in
      // both renderings.
      const std::string plus = word ? " ＋ " : "＋";
      std::map<QString, std::string> snow = BySlot(surcharges::AnchorBYukiKouryoTexts(rendering, c.part));
      const char* const names[] = {"Label5(3)", "Label5(4)", "Label5(5)"};
      // The third term's subscript is in Label3(2), not in the label that would follow Label3(4),
      // so the names are listed and not counted up.
      const char* const subs[] = {"Label3(3)", "Label3(4)", "Label3(2)"};
      // The considered terms fill the places from the left without gaps. For infill and snow, We
      // stands in the first place and Ws1 in the second, and the third has to be empty in both
      // symbol and subscript.
      for (std::size_t i = 0; i < 3; ++i) {
        const std::string want = i < c.snowTerms.size() ? c.snowTerms[i] : "";
        EXPECT_EQ(snow[QString::fromLatin1(names[i])] + snow[QString::fromLatin1(subs[i])], want) << i;
      }
      // The first sign needs two terms and the second needs three. Each is there twice, in
      // Label9(2) and (3) and again in Label9(4) and (5), and both copies have to follow the same
      // rule.
      const std::string gap0 = c.snowTerms.size() >= 2 ? plus : "";
      const std::string gap1 = c.snowTerms.size() == 3 ? plus : "";
      EXPECT_EQ(snow[QStringLiteral("Label9(2)")], gap0);
      EXPECT_EQ(snow[QStringLiteral("Label9(4)")], gap0);
      EXPECT_EQ(snow[QStringLiteral("Label9(3)")], gap1);
      EXPECT_EQ(snow[QStringLiteral("Label9(5)")], gap1);
      if (c.snowTerms.empty()) {
        EXPECT_EQ(snow[QStringLiteral("Lab34")], "");
      }

      std::map<QString, std::string> total = BySlot(surcharges::WakuJyuuryouTotalTexts(rendering, c.part));
      // The values are stored as a pair, the lower or single slope first and the upper slope
      // second.
      const std::size_t k = c.part == 2 ? 1 : 0;
      std::string sum;
      for (std::size_t i = 0; i < 3; ++i) {
        const std::string want = i < c.totalTerms.size() ? c.totalTerms[i] : "";
        EXPECT_EQ(total[QStringLiteral("Label30(%1)").arg(i)] + total[QStringLiteral("Label50(%1)").arg(i)], want) << i;
        if (i < c.totalTerms.size()) {
          // The second letter of the symbol tells the term: "Wc1" gives c for the frame, e would
          // be the infill and s the snow. So the sum is built from the same list as the symbols,
          // and the two can't drift apart in the table.
          const char kind = c.totalTerms[i][1];
          const double v = kind == 'c' ? y.Wc[k] : kind == 'e' ? y.We[k] : y.Ws[k];
          // Each number keeps its fixed width inside the sum, which is why more than one blank can
          // follow a sign. With no term the sum stays an empty string.
          sum += (i ? " ＋ " : "") + notation::DecRaw(v, 4, 2);
        }
      }
      EXPECT_EQ(total[QStringLiteral("Label40(1)")], c.totalTerms.size() >= 2 ? "＋" : "");
      EXPECT_EQ(total[QStringLiteral("Label40(2)")], c.totalTerms.size() == 3 ? "＋" : "");
      EXPECT_EQ(total[QStringLiteral("Lab2")], sum);
    }
  }
  // All three in Word: four plus signs with their blanks.
  j.senWaku = j.senTume = j.senYuki = 1;
  // Spelled out once without the helper variables above, so that a mistake in how the loop builds
  // its expectation can't hide a missing blank.
  std::map<QString, std::string> word = BySlot(surcharges::AnchorBYukiKouryoTexts(Rendering::Word, 0));
  for (const char* slot : {"Label9(2)", "Label9(3)", "Label9(4)", "Label9(5)"}) EXPECT_EQ(word[QString::fromLatin1(slot)], " ＋ ") << slot;
}

// The numbers as the notation writes them, and the no-values as blanks
// (empty in the raw texts), never as a sentinel or its thousandth.
TEST_F(SurchargeCase, NumbersAndMissingValuesFollowTheNotation) {
  CDataNoriwaku& n = CurNori().DataNoriwaku();
  CDataJyuuryo& j = CurNori().DataJyuuryo();
  CDataYokusi& y = CurNori().DataYokusi();
  // Sizes are stored in millimetres and shown in metres: 300 has to come out as 0.300.
  n.hy = 300;
  j.WakuW = 9;
  j.TumeW = 24;
  y.YukiRitu = {0.5, 0.5};
  y.Pr = 9.87;
  y.PFs = 1.2;
  y.TotalT_Dash = 85.5;
  struct Case {
    const char* what;
    // A std::function takes both the builders that need only the rendering and the lambdas that
    // fix the slope part to 0.
    std::function<report::SectionTexts(Rendering)> build;
    const char* slot;
    const char* printed;
    const char* word;
  };
  const auto frame = [](Rendering r) { return surcharges::WakuJyuuryoTexts(r, 0); };
  const auto naka = [](Rendering r) { return surcharges::WakuJyuuryoNakaTexts(r, 0); };
  const auto snow = [](Rendering r) { return surcharges::AnchorBYukiKouryoTexts(r, 0); };
  // Where the two columns differ, the form pads the number to a width and Word gets it raw, as
  // with " 50" and "50". The same force stands on one page in both manners: 9.87 is "9.9" in Lab8,
  // but "   9.9" in the printed Lab9.
  const Case cases[] = {
      {"hy in m", frame, "Lab13", "0.300", "0.300"},
      {"γc of 9", frame, "Lab16", " 9.0", " 9.0"},
      {"γe of 24", naka, "Lab56", "24.0", "24.0"},
      {"r in per cent", snow, "Lab41", " 50", " 50"},
      {"r in the formula", snow, "Lab43", "0.50", "0.50"},
      {"berm r in per cent", surcharges::HeiyouJyoubuKodanTexts, "Label2", " 50", "50"},
      {"berm r", surcharges::HeiyouJyoubuKodanTexts, "Label4", " 0.50", "0.50"},
      {"Pr", surcharges::AnchorBWakuKeikakuTexts, "Lab8", "9.9", "9.9"},
      {"Pr closing", surcharges::AnchorBWakuKeikakuTexts, "Lab9", "   9.9", "9.9"},
      {"PFs", surcharges::AnchorBWakuKeikakuTexts, "Lab1", "1.20", "1.20"},
      {"PFs again", surcharges::AnchorBWakuKeikakuTexts, "Lab2", "1.20", "1.20"},
      {"ΣT'", surcharges::AnchorBWakuKeikakuTexts, "Lab3", " 85.50", "85.50"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BySlot(c.build(Rendering::Printed))[QString::fromLatin1(c.slot)], c.printed) << c.what;
    EXPECT_EQ(BySlot(c.build(Rendering::Word))[QString::fromLatin1(c.slot)], c.word) << c.what << " word";
  }

  // Without values: the widths divided only when they have one, the count,
  // the ratio's per cent (Word's raw one empty), the force.
  n.by = kNoValue;
  n.hy = kNoValue;
  j.TumeH = kNoValue;
  // The count is a 16-bit number and has a no-value of its own; the one for doubles wouldn't fit.
  y.WakuNx = {kNoValueInt16, kNoValueInt16};
  y.YukiRitu = {kNoValue, kNoValue};
  y.Pr = kNoValue;
  y.Fs_Dash = kNoValue;
  // The first list holds slots that show five blanks in both renderings, the second those that do
  // so in print but are empty in Word.
  const struct Blank {
    const char* what;
    std::function<report::SectionTexts(Rendering)> build;
    std::vector<const char*> blank;
    std::vector<const char*> wordEmpty;
  } blanks[] = {
      {"frame", frame, {"Lab12", "Lab13", "Lab37", "Lab39"}, {}},
      {"deeper horizontal", [](Rendering r) { return surcharges::WakuJyuuryoYTexts(r, 0); }, {"Label12", "Label13", "Label27", "Label39"}, {}},
      {"infill", naka, {"Lab58", "Lab44", "Lab62"}, {}},
      {"catalogue frame", [](Rendering r) { return surcharges::WakuJyuuryoKaniTexts(r, 0); }, {"L_b"}, {}},
      {"snow", snow, {"Lab41", "Lab43", "Lab46"}, {}},
      {"berm of the upper slope", surcharges::HeiyouJyoubuKodanTexts, {}, {"Label2", "Label4", "Label12"}},
      {"restraint force", surcharges::AnchorBWakuKeikakuTexts, {"Lab8", "Lab9"}, {}},
      {"added loads", surcharges::AnchorBYokushiryokuTexts, {"Lab19"}, {}},
  };
  for (const Blank& b : blanks)
    for (const Rendering rendering : {Rendering::Printed, Rendering::Word}) {
      const bool word = rendering == Rendering::Word;
      SCOPED_TRACE(testing::Message() << b.what << (word ? " word" : " printed"));
      std::map<QString, std::string> t = BySlot(b.build(rendering));
      for (const char* slot : b.blank) EXPECT_EQ(t[QString::fromLatin1(slot)], "     ") << slot;
      for (const char* slot : b.wordEmpty) EXPECT_EQ(t[QString::fromLatin1(slot)], word ? "" : "     ") << slot;
      // Looks through all texts of the page and not only the listed slots, because a missing input
      // may reach a value derived from it. An exponent or a text of 40 bytes and more is the sign
      // of a no-value that was calculated with or formatted as a number.
      for (const auto& [slot, text] : t) {
        EXPECT_EQ(text.find("e+"), std::string::npos) << slot.toStdString() << " " << text;
        EXPECT_LT(text.size(), 40u) << slot.toStdString();
      }
    }
  // The catalogue frame's count printed as its own text, empty without one.
  EXPECT_EQ(BySlot(surcharges::WakuJyuuryoKaniTexts(Rendering::Printed, 0))[QStringLiteral("L_Nx")], "");
  EXPECT_EQ(BySlot(surcharges::WakuJyuuryoKaniTexts(Rendering::Word, 0))[QStringLiteral("L_Nx")], "     ");
}

// The RT frame: b0 with the subscript 0 for both members on the frame
// page and h without one; b2 with 2 on the infill page. The soil-crete
// infill's widths have no subscript.
TEST_F(SurchargeCase, TheRTFrameReadsB0AndB2) {
  // The builders choose the member sizes by this global, so changing it is enough to change the
  // method of the prepared case. TearDown puts it back.
  KouhouType = kKouhouRTFrame;
  CDataNoriwaku& n = CurNori().DataNoriwaku();
  n.RTFrameSelectIndex = 1;
  // Without a catalogue entry, or with a b0 equal to the frame's own width, the comparisons below
  // would hold even if the wrong size were read. These lines make sure the sample can tell the two
  // apart.
  ASSERT_GT(n.RTFrameData().Count(), 0);
  ASSERT_NE(n.RTFrameb0(), kNoValue);
  ASSERT_NE(n.RTFrameb0(), n.Get_by());
  for (const Rendering rendering : {Rendering::Printed, Rendering::Word}) {
    std::map<QString, std::string> frame = BySlot(surcharges::WakuJyuuryoTexts(rendering, 0));
    // In the order of soeji(1) to soeji(5). The blanks at the second and fifth place belong to h,
    // which has no subscript.
    const char* const subscripts[] = {"0", "", "0", "0", ""};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(frame[QStringLiteral("soeji(%1)").arg(i + 1)], subscripts[i]) << i;
    // Three places on the page show the same b0, as both members of this frame have that width.
    for (const char* slot : {"Lab12", "Lab37", "Lab32"}) EXPECT_EQ(frame[QString::fromLatin1(slot)], member::SizeText(n.RTFrameb0())) << slot;
    std::map<QString, std::string> naka = BySlot(surcharges::WakuJyuuryoNakaTexts(rendering, 0));
    EXPECT_EQ(naka[QStringLiteral("L_Soeji(0)")], "2");
    EXPECT_EQ(naka[QStringLiteral("L_Soeji(1)")], "2");
    EXPECT_EQ(naka[QStringLiteral("Lab64")], member::SizeText(n.RTFrameb2()));
    EXPECT_EQ(naka[QStringLiteral("Lab58")], member::SizeText(n.RTFrameb2()));
  }
  KouhouType = kKouhouSoilCrete;
  std::map<QString, std::string> naka = BySlot(surcharges::WakuJyuuryoNakaTexts(Rendering::Printed, 0));
  // Joining the two subscripts checks both at once: the result is empty only if each of them is.
  EXPECT_EQ(naka[QStringLiteral("L_Soeji(0)")] + naka[QStringLiteral("L_Soeji(1)")], "");
  KouhouType = kKouhouFukituke;
  naka = BySlot(surcharges::WakuJyuuryoNakaTexts(Rendering::Printed, 0));
  // For the sprayed frame the order counts: x comes from the first label and y from the second.
  EXPECT_EQ(naka[QStringLiteral("L_Soeji(0)")] + naka[QStringLiteral("L_Soeji(1)")], "xy");
}

// The added-load tables mark the loaded slice whenever a surcharge is
// entered, also when it counts for the planned factor only; the two-stage
// table shows slice 4 in its planned state.
TEST_F(SurchargeCase, TheAddedLoadTablesMarkTheLoadedSlice) {
  CDataTikei& t = CurNori().DataTikei();
  CDataYokusi& y = CurNori().DataYokusi();
  // Index 3 is slice 4. The planned values differ from the present ones, 12.5 against 10 and 6.25
  // against 5, so the texts show which state was read.
  y.nn[3] = 10;
  y.TT[3] = 5;
  y.NN_Plan[3] = 12.5;
  y.TT_Plan[3] = 6.25;
  struct Case {
    int16_t option, fsOption;
    const char* remark;
  };
  // No surcharge, one that counts generally, and one for the planned factor only. The last two
  // must give the same remark.
  for (const Case& c : {Case{0, 0, ""}, Case{1, 0, "上載荷重q'を含む"}, Case{1, 1, "上載荷重q'を含む"}})
    for (const Rendering rendering : {Rendering::Printed, Rendering::Word}) {
      t.JyousaiOption = c.option;
      t.JyousaiFsOption = c.fsOption;
      EXPECT_EQ(BySlot(surcharges::AnchorBYokushiryokuTexts(rendering))[QStringLiteral("Lab22")], c.remark);
      std::map<QString, std::string> two = BySlot(surcharges::Anchor2BYokushiryokuTexts(rendering));
      EXPECT_EQ(two[QStringLiteral("Lab32")], c.remark);
      // The blanks are part of the expectation: the tables align their columns by a fixed width of
      // nine characters.
      EXPECT_EQ(two[QStringLiteral("Lab23")], "    12.50");
      EXPECT_EQ(two[QStringLiteral("Lab25")], "     6.25");
    }
}

// The catalogue frame's page fills itself for the slope part its
// ReportStart stored, and says where the next form stands.
TEST_F(SurchargeCase, TheCatalogueFramePageFillsItselfForTheSlopePart) {
  // The missing area shows how the two ways differ: the filled form has five blanks in the label,
  // while the Word text is empty.
  CurNori().DataNoriwaku().Ac = kNoValue;
  report::Form* form = report::Load(QStringLiteral("InsAnchorBWakuJyuuryoKani"));
  // The cast gives null both for a form that wasn't loaded and for one of another type, so this
  // one check covers both before the form is used.
  ASSERT_NE(dynamic_cast<report::SelfFillingForm*>(form), nullptr);
  // A part other than 0 makes the check mean something: a page that ignored the stored part would
  // fill itself without subscripts.
  int16_t part = 2;
  int32_t height = 0;
  surcharges::ReportStartWakuJyuuryoKani(*form, part, height);
  // The height starts at 0, so the 4500 can only come from the call. It is the position for the
  // form that follows.
  EXPECT_EQ(height, 4500);
  // Nine labels carry the plain subscript and the tenth, checked after the loop, carries the one
  // of the length.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(form->Item(QStringLiteral("L_Soeji(%1)").arg(i)).Caption, QStringLiteral("2")) << i;
  EXPECT_EQ(form->Item(u"L_Soeji(9)").Caption, QStringLiteral("y2"));
  EXPECT_EQ(form->Item(u"L_Ac(0)").Caption, QStringLiteral("     "));
  EXPECT_EQ(BySlot(surcharges::WakuJyuuryoKaniTexts(Rendering::Word, 2))[QStringLiteral("L_Ac(0)")], "");
}

// The berm: B1 or B2 in the wedge and two-stage cases, L2 otherwise; the
// upper slope's W4'.
TEST_F(SurchargeCase, TheBermNamesItsWidthAndLoad) {
  // One row holds the letter and subscript of the width, the width, the name and subscript of the
  // load, the load and the item's heading.
  struct Case {
    int16_t caseNo, part;
    const char *letter, *sub, *width, *name, *wsSub, *load, *item;
  };
  const Case cases[] = {
      {5, 0, "L", "2", " 1.250", "W2'", "2", " 2.00", "(2) 小段部分の上載荷重"},
      {9, 0, "B", "1", " 2.500", "W2'", "2", " 2.00", "(2) 小段部分の上載荷重"},
      {13, 1, "B", "1", " 2.500", "W2'", "2", " 2.00", "(2) 下位小段部分の上載荷重"},
      {13, 2, "B", "2", " 3.750", "W4'", "4", " 4.00", "(4) 上位小段部分の上載荷重"},
  };
  // The case number is changed in the loop and has to be put back at the end, as TearDown doesn't
  // do it.
  const int16_t keptCase = CurNoriNo;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << c.caseNo << " part " << c.part);
    // CurNori() follows this number, so the references below have to be taken after it is set.
    // Each case has its own data, which is why the values are written inside the loop.
    CurNoriNo = c.caseNo;
    CDataTikei& t = CurNori().DataTikei();
    t.L2 = 1.25;
    t.HeiyouB = {2.5, 3.75};
    // Each load equals its own number, so " 2.00" proves that W2' was read and " 4.00" that W4'
    // was.
    CurNori().DataYokusi().Wces_Dash = {1, 2, 3, 4};
    std::map<QString, std::string> berm = BySlot(surcharges::WakuJyuuryoKodanTexts(Rendering::Printed, c.part));
    EXPECT_EQ(berm[QStringLiteral("Lab6")], c.letter);
    EXPECT_EQ(berm[QStringLiteral("Lab7")], c.sub);
    EXPECT_EQ(berm[QStringLiteral("Lab1")], c.width);
    EXPECT_EQ(berm[QStringLiteral("Label33")], c.name);
    EXPECT_EQ(berm[QStringLiteral("Label3(2)")], c.wsSub);
    EXPECT_EQ(berm[QStringLiteral("Lab5")], c.load);
    EXPECT_EQ(berm[QStringLiteral("Label32(1)")], c.item);
    // The page for a berm without load has to name the same item and the same load as the page
    // with one, though it uses other slots.
    std::map<QString, std::string> none = BySlot(surcharges::WakuJyuuryoKodan0Texts(Rendering::Printed, c.part));
    EXPECT_EQ(none[QStringLiteral("Label32")], c.item);
    EXPECT_EQ(none[QStringLiteral("Label33")], c.name);
    const std::string item = c.item;
    EXPECT_EQ(BySlot(surcharges::WakuJyuuryoKodanTexts(Rendering::Word, c.part))[QStringLiteral("Label32(1)")],
              "（" + item.substr(1, 1) + "）" + item.substr(4));
  }
  CurNoriNo = keptCase;
}

// Below version 9 every writer opens its template and sets nothing.
TEST_F(SurchargeCase, AnOldEngineLeavesEveryTemplateAlone) {
  for (const char* section : kSections) {
    // A new document for every section, so that the text read below holds this one template and no
    // placeholder of an earlier section.
    docout::WordPrintOut old;
    old.Settings.engineVersion = 8;
    old.WordStart();
    // Known counters before each writer: one that raised the sub-section in spite of the old
    // version would show as 1.
    ChapterNo = 1;
    SectionNo = 1;
    SubSectionNo = 0;
    const report::SectionEntry* entry = report::FindSection(section);
    ASSERT_NE(entry, nullptr) << section;
    // Calls the writer found in the registry and not the builder, as the check of the version is
    // the writer's part. The 0 is the single slope, for which the title would otherwise count a
    // heading.
    entry->writer(old, 0);
    EXPECT_EQ(SubSectionNo, 0) << section;
    const std::string text = old.CurrentSection()->PlainText();
    // Every placeholder still standing proves two things: the template was opened, and nothing in
    // it was replaced.
    for (const QString& p : report::WordPlaceholders(section))
      EXPECT_NE(text.find(p.toStdString()), std::string::npos) << section << " " << p.toStdString();
  }
}

}  // namespace
