// The limit-state chapter: which pages a case shows, the placeholders of
// its Word templates, the values and corrections each section shows in
// both renderings, and the order the chapter draws its pages in.
#include <gtest/gtest.h>

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <optional>

#include "core/common/no_value.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "devtools/case_run.h"
#include "report/common/print_module.h"
#include "report/common/prn_common_tools.h"
#include "report/harness/registry.h"
#include "report/harness/render.h"
#include "report/member/genkai.h"
#include "report/member/member_choices.h"
#include "report/print/engine/form.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/section_texts.h"
#include "shell/app_paths.h"

namespace {

const std::string kSamples = TARVO_TEST_DATA_DIR "/samples/";
const std::string kSprayed = "method0-sprayed-frame.tv5";
const std::string kRT = "method5-rt-frame.tv5";
const std::string kLine = "CDataKekka/TateInsKekkaLineSeinou/";

TEST(GenkaiChoices, EachMethodAndCaseKindHasItsPages) {
  struct Case {
    int16_t kouhou, kind;
    const char* materials;
    int32_t height;
    const char* factors;
    const char* loads;
    bool rtOnly;
  };
  const Case cases[] = {
      {0, 2, "InsS01_1_1", 6800, "InsS02_1", "InsS03_1", false},
      {0, 1, "InsS01_1_2", 6500, "InsS02_2", "InsS03_2", false},
      {0, 0, "InsS01_1_3", 6200, "InsS02_2", "InsS03_2", false},
      {1, 0, "InsS01_1_3", 6200, "InsS02_2", "InsS03_2", false},
      {5, 1, "InsS01_1_4", 7100, "InsS02_2", "InsS03_2", false},
      {5, 2, "InsS01_1_5", 6500, "InsS02_1", "InsS03_1", false},
      {5, 0, "InsS01_1_5", 6500, "InsS02_2", "InsS03_3", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "method " << c.kouhou << " kind " << c.kind);
    EXPECT_EQ(member::GenkaiMaterialsPage(c.kouhou, c.kind).form, c.materials);
    EXPECT_EQ(member::GenkaiMaterialsPage(c.kouhou, c.kind).height, c.height);
    EXPECT_EQ(member::GenkaiFactorsPage(c.kind).form, c.factors);
    EXPECT_EQ(member::GenkaiLoadsPage(c.kouhou, c.kind), c.loads);
    EXPECT_EQ(member::IsGenkaiRTFrameOnly(c.kouhou, c.kind), c.rtOnly);
  }
  EXPECT_EQ(member::GenkaiSides(3, 1), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(member::GenkaiSides(0, 1), std::vector<int32_t>{2}) << "case 0 has no vertical frame";
  EXPECT_EQ(member::GenkaiSides(3, 0), std::vector<int32_t>{2});
  EXPECT_EQ(member::GenkaiArrangementPage(0, 2), "InsS01_3");
  EXPECT_EQ(member::GenkaiArrangementPage(0, 1), "InsS01_3_1");
  EXPECT_EQ(member::GenkaiArrangementPage(5, 2), "");
  EXPECT_EQ(member::GenkaiBendingCheckPage(1), "InsS05_OK");
  EXPECT_EQ(member::GenkaiBendingCheckPage(0), "InsS05_OUT");
  EXPECT_EQ(member::GenkaiBendingCheckPage(-1), "");
}

// A count keeps its type into the field text: its no-value is blank.
TEST(GenkaiTexts, AnUnsetCountPrintsBlank) {
  EXPECT_EQ(CPrnCommonTools::FieldFormatText(kNoValueInt16, 7, 0), "");
  EXPECT_EQ(CPrnCommonTools::FieldFormatText(int16_t{2}, 7, 0), "      2");
  EXPECT_EQ(CPrnCommonTools::FieldFormatText(kNoValue, 7, 1), "");
  EXPECT_EQ(CPrnCommonTools::FieldFormatText(253.4, 7, 1), "    253.4");
}

TEST(GenkaiTemplates, HoldThePlaceholdersTheirWritersSet) {
  struct Case {
    const char* section;
    std::vector<const char*> placeholders;
  };
  const std::vector<Case> cases = {
      {"InsS01_1_1",
       {"Setu", "Setu2", "subTitle", "xy", "wakuzai", "fck", "b", "h", "d", "Ec", "D1", "TekkinZaishitu", "Yobikei", "phi",
        "n", "As", "fyk", "Es"}},
      {"InsS01_1_3",
       {"Setu", "Setu2", "subTitle", "xy", "wakuzai", "fck", "b", "h", "d", "TekkinZaishitu", "Yobikei", "phi", "n", "As",
        "fyk", "Es"}},
      {"InsS01_1_5",
       {"Setu", "Setu2", "subTitle", "wakuzai", "fck", "b", "h", "d", "Kikakumei", "c", "TekkinZaishitu", "Yobikei", "phi",
        "n", "As", "fyk", "Es"}},
      {"InsS01_2_1", {"StirrupComment"}},
      {"InsS01_2", {"TekkinZaishitu", "Yobikei", "phiw", "nw", "Aw", "s", "fwyk"}},
      {"InsS01_3", {"xy", "l1", "c", "cs", "a"}},
      {"InsS01_3_1", {"xy", "c"}},
      {"InsS02_1",
       {"Setu2", "Gammac1", "Gammas1", "Gammab1", "Gammab2", "Gammab3", "Gammab4", "Gammaf1", "Gammai1", "Gammaa1", "Gammac2",
        "Gammab5", "Gammaf2", "Gammai2", "Gammaa2"}},
      {"InsS02_2",
       {"Setu2", "Gammac1", "Gammas1", "Gammab1", "Gammab2", "Gammab3", "Gammab4", "Gammaf1", "Gammai1", "Gammaa1"}},
      {"InsS02_3", {}},
      {"InsS03_1",
       {"Setu2", "Gammaf1", "Gammaa1", "MDash1", "Md1", "VDash1", "Vd1", "Gammaf2", "Gammaa2", "MDash2", "VDash2", "Md2",
        "Vd2"}},
      {"InsS03_3", {"Setu2", "Gammaf1", "Gammaa1", "MDash1", "Md1"}},
      {"InsS04",
       {"Setu2", "xy", "fck", "AlphaCalc", "alpha", "AlphaComent", "EcuCalc", "E", "Soeji", "EcuAns", "ecu", "fyk",
        "gammaS", "fyd", "gammaC", "as", "b", "d", "es", "fcd", "pb", "p", "Fugou", "pb75", "Hantei"}},
      {"InsS05",
       {"Zu", "xy", "ecu", "beta", "fck", "k1Calc", "k", "Soeji", "k1Ans", "k2", "b", "d", "p", "fyd", "k1", "fcd",
        "gammaB", "mu", "mud"}},
      {"InsS05_OK", {"mu", "mud", "md", "gammaI", "SyousaM", "Fugou", "Hantei"}},
      {"InsS05_OUT", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    QSet<QString> want;
    for (const char* p : c.placeholders) want.insert(QStringLiteral("#%1#").arg(QString::fromUtf8(p)));
    const std::vector<QString> got = report::WordPlaceholders(c.section);
    EXPECT_EQ(QSet<QString>(got.begin(), got.end()), want);
    EXPECT_EQ(report::WordTemplateOf(c.section), "Wrd" + std::string(c.section).substr(3) + ".doc");
  }
}

class GenkaiSections : public testing::Test {
 protected:
  static void SetUpTestSuite() { harness::RegisterAll(); }

  struct Rendered {
    harness::RenderResult result;
    std::map<std::string, std::string> values;  // "S04 #alpha#" -> "0.68", the last of a name
  };

  Rendered Render(harness::Rendering rendering, const std::string& sample, int16_t caseNo, harness::Target target,
                  const std::string& name, const devtools::Crafting& crafting = {},
                  std::optional<int32_t> argument = {}) {
    harness::RenderRequest r;
    r.rendering = rendering;
    r.document = kSamples + sample;
    r.caseNo = caseNo;
    r.crafting = crafting;
    r.target = target;
    r.name = name;
    r.argument = argument;
    r.out = QDir(dir_.path()).filePath(rendering == harness::Rendering::Printed ? "s.pdf" : "s.docx").toStdString();
    r.programFolder = TARVO_PROGRAM_DIR;
    Rendered out{harness::Render(r), {}};
    for (const std::string& line : out.result.fields) {
      const std::size_t eq = line.find(" = ");
      if (eq != std::string::npos) out.values[line.substr(0, eq)] = line.substr(eq + 3);
    }
    return out;
  }
  Rendered Section(harness::Rendering rendering, const std::string& sample, int16_t caseNo, const std::string& name,
                   const devtools::Crafting& crafting = {}) {
    return Render(rendering, sample, caseNo, harness::Target::Section, name, crafting, 2);
  }
  Rendered Chapter(harness::Rendering rendering, const std::string& sample, int16_t caseNo,
                   const devtools::Crafting& crafting = {}) {
    const char* name = rendering == harness::Rendering::Printed ? "DrawGenkaiChapter" : "DrawWordGenkaiChapter";
    return Render(rendering, sample, caseNo, harness::Target::Chapter, name, crafting);
  }

  // The forms of a printed plan ("page 2 InsS02_2 at 0, 1234") with their
  // page, or the templates and breaks of a Word plan, in order.
  static std::vector<std::string> Pages(const Rendered& r) {
    std::vector<std::string> out;
    for (const std::string& line : r.result.plan) {
      if (line.rfind("page ", 0) == 0) out.push_back(line.substr(0, line.find(" at ")));
      else if (line.rfind("template ", 0) == 0 || line == "page break") out.push_back(line);
    }
    return out;
  }

  QTemporaryDir dir_;
};

// The wedge case of the sprayed frame: both sides at once, no stirrups.
TEST_F(GenkaiSections, TheWedgeCaseShowsItsValuesInBothRenderings) {
  struct Value {
    const char* key;
    const char* printed;
    const char* word;
  };
  const std::vector<std::pair<const char*, std::vector<Value>>> sections = {
      {"InsS01_1_3",
       {{"S01_1_3 #subTitle#", "(縦横)", "縦横"},
        {"S01_1_3 #wakuzai#", "のり枠の材料はモルタルを使用する。以下、枠材と表記する。", "モルタル"},
        {"S01_1_3 #fck#", "     18", "18"},
        {"S01_1_3 #As#", "    253.4", "253.4"},
        {"S01_1_3 #n#", "      2", "2"},
        {"S01_1_3 #xy#", "", ""}}},
      {"InsS01_3", {{"S01_3 #l1#", "    200", "200"}, {"S01_3 #c#", "74", "74"}, {"S01_3 #a#", "174", "174"}}},
      {"InsS02_2",
       {{"S02_2 #Gammac1#", "1.30", "1.30"}, {"S02_2 #Gammab3#", "－", "－"}, {"S02_2 #Gammai1#", " 1.20", " 1.20"}}},
      {"InsS04",
       {{"S04 #AlphaComent#", "∴α＝0.68", "∴α＝0.68"},
        {"S04 #EcuAns#", "＝0.0035", "＝0.0035"},
        {"S04 #pb75#", "0.01372", "0.01372"},
        {"S04 #p#", "0.00384", "0.00384"},
        {"S04 #Hantei#", "引張鉄筋が先に降伏することになる。　・・・ OK", "引張鉄筋が先に降伏することになる。　・・・ OK"}}},
      {"InsS05",
       {{"S05 #k1Ans#", "＝0.85", "＝0.85"}, {"S05 #b#", " 300", "300"}, {"S05 #mu#", "18.15", "18.15"}}},
      {"InsS05_OK", {{"S05_OK #SyousaM#", "0.31", "0.31"}, {"S05_OK #mud#", "15.78", "15.78"}}},
  };
  for (const auto& [section, values] : sections) {
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      const bool word = rendering == harness::Rendering::Word;
      SCOPED_TRACE(testing::Message() << section << (word ? " word" : " printed"));
      const Rendered r = Section(rendering, kSprayed, 3, section);
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      for (const Value& v : values) {
        ASSERT_TRUE(r.values.count(v.key)) << v.key;
        EXPECT_EQ(r.values.at(v.key), word ? v.word : v.printed) << v.key;
      }
    }
  }
  // The case whose ratio comes closest to the limit.
  EXPECT_EQ(Section(harness::Rendering::Word, kSprayed, 22, "InsS05_OK").values.at("S05_OK #SyousaM#"), "0.99");
}

// A correction shows only past its limit; in Word its placeholder is left
// to the report's end, which removes it.
TEST_F(GenkaiSections, TheCorrectionsShowOnlyPastTheirLimits) {
  struct Case {
    const char* field;
    const char* value;
    const char* section;
    const char* key;
    const char* shown;  // "" none
  };
  const Case cases[] = {
      {"AlphaCalc", "0.68", "InsS04", "S04 #AlphaComent#", ""},
      {"AlphaCalc", "0.69", "InsS04", "S04 #AlphaComent#", "∴α＝0.68"},
      {"EcuCalc", "0.0025", "InsS04", "S04 #E#", ""},
      {"EcuCalc", "0.0035", "InsS04", "S04 #EcuAns#", ""},
      {"EcuCalc", "0.0024", "InsS04", "S04 #E#", "∴ε'"},
      {"EcuCalc", "0.0036", "InsS04", "S04 #Soeji#", "cu"},
      {"k1Calc", "0.85", "InsS05", "S05 #k#", ""},
      {"k1Calc", "0.86", "InsS05", "S05 #k1Ans#", "＝0.85"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.field << " " << c.value);
    const devtools::Crafting crafting{{}, {{kLine + c.field, c.value}}};
    const Rendered printed = Section(harness::Rendering::Printed, kSprayed, 3, c.section, crafting);
    const Rendered word = Section(harness::Rendering::Word, kSprayed, 3, c.section, crafting);
    ASSERT_EQ(printed.result.status, 0) << printed.result.message;
    ASSERT_TRUE(printed.values.count(c.key)) << c.key;
    EXPECT_EQ(printed.values.at(c.key), c.shown);
    if (*c.shown) {
      ASSERT_TRUE(word.values.count(c.key));
      EXPECT_EQ(word.values.at(c.key), c.shown);
    } else {
      EXPECT_EQ(word.values.count(c.key), 0u) << "left unset";
    }
  }
}

TEST_F(GenkaiSections, TheChapterDrawsTheSidePagesInOrder) {
  const Rendered wedge = Chapter(harness::Rendering::Printed, kSprayed, 3);
  ASSERT_EQ(wedge.result.status, 0) << wedge.result.message;
  EXPECT_EQ(Pages(wedge), (std::vector<std::string>{"page 2 InsS00", "page 2 InsS01_1_3", "page 2 InsS01_2_1",
                                                    "page 2 InsS01_3", "page 3 InsS02_2", "page 3 InsS02_3",
                                                    "page 4 InsS03_2", "page 5 InsS04", "page 6 InsS05",
                                                    "page 6 InsS05_OK"}));
  EXPECT_EQ(wedge.values.at("S05 #mud#"), "15.78");

  // The RT frame alone: its own section, moments only, no stirrup or
  // arrangement pages; its failed check in red.
  const Rendered rt = Chapter(harness::Rendering::Printed, kRT, 1);
  ASSERT_EQ(rt.result.status, 0) << rt.result.message;
  EXPECT_EQ(Pages(rt), (std::vector<std::string>{"page 2 InsS00", "page 2 InsS01_1_5", "page 3 InsS02_2",
                                                 "page 3 InsS02_3", "page 4 InsS03_3", "page 5 InsS04", "page 6 InsS05",
                                                 "page 6 InsS05_OK"}));
  EXPECT_EQ(rt.values.at("S01_1_5 #Kikakumei#"), "RTⅣ型 (200 － 500)");
  EXPECT_EQ(rt.values.at("S01_1_5 #b#"), "    220");
  EXPECT_EQ(rt.values.at("S05_OK #Hantei#"), "OUT colour FF0000");

  // Separate sections: two passes, the second a new section on a new page.
  const Rendered separate = Chapter(harness::Rendering::Printed, kSprayed, 3, {{{"CDataNoriwaku/senDanmen", "1"}}, {}});
  ASSERT_EQ(separate.result.status, 0) << separate.result.message;
  const std::vector<std::string> pages = Pages(separate);
  ASSERT_EQ(std::count(pages.begin(), pages.end(), "page 7 InsS01_1_3"), 1) << testing::PrintToString(pages);
  EXPECT_EQ(separate.values.at("S01_1_3 #Setu#"), "1.2 限界状態の照査") << "the last pass";
  EXPECT_EQ(separate.values.at("S01_1_3 #Setu2#"), "1.2.1 材料および断面諸元");
  EXPECT_EQ(separate.values.at("S01_1_3 #subTitle#"), "(横枠)");

  // The tension steel decides the check form under the capacity.
  for (const auto& [hantei, last] : std::vector<std::pair<const char*, const char*>>{{"0", "page 6 InsS05_OUT"},
                                                                                       {"-1", "page 6 InsS05"}}) {
    const Rendered r = Chapter(harness::Rendering::Printed, kSprayed, 3, {{}, {{kLine + "pb75Hantei", hantei}}});
    EXPECT_EQ(Pages(r).back(), last) << hantei;
  }
}

TEST_F(GenkaiSections, TheWordChapterWritesTheSameSectionsOnTheSamePages) {
  const Rendered word = Chapter(harness::Rendering::Word, kSprayed, 3);
  ASSERT_EQ(word.result.status, 0) << word.result.message;
  std::vector<std::string> templates;
  int breaks = 0;
  for (const std::string& p : Pages(word)) {
    if (p == "page break") ++breaks;
    else templates.push_back(p.substr(9));
  }
  EXPECT_EQ(templates, (std::vector<std::string>{"WrdS00.doc", "WrdS01_1_3.doc", "WrdS01_2_1.doc", "WrdS01_3.doc",
                                                 "WrdS02_2.doc", "WrdS02_3.doc", "WrdS03_2.doc", "WrdS04.doc",
                                                 "WrdS05.doc", "WrdS05_OK.doc"}));
  EXPECT_EQ(breaks, 5);
  EXPECT_EQ(word.values.at("S00 #cno#"), "1 限界状態設計");
  EXPECT_EQ(word.values.at("S01_1_3 #Setu#"), "1.1");
  EXPECT_EQ(word.values.at("S04 #Setu2#"), "1.1.4");
  EXPECT_TRUE(word.result.figuresMissing.empty());

  const Rendered failed = Chapter(harness::Rendering::Word, kSprayed, 3, {{}, {{kLine + "pb75Hantei", "0"}}});
  EXPECT_EQ(failed.values.at("S04 #Hantei#"), "枠材の圧縮破壊が先行し、ぜい性的な破壊となる。　・・・ OUT");
  const std::vector<std::string> failedPages = Pages(failed);
  EXPECT_EQ(failedPages.back(), "template WrdS05_OUT.doc");
}

// An anchor case whose line has no results: empty fields, the dash of
// the ultimate shears, no judgement and no check form; never a failure.
TEST_F(GenkaiSections, AnAnchorCaseWithoutResultsDrawsEmptyPages) {
  for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
    const bool word = rendering == harness::Rendering::Word;
    const Rendered r = Chapter(rendering, kSprayed, 5);
    ASSERT_EQ(r.result.status, 0) << r.result.message;
    EXPECT_EQ(r.values.at("S01_1_1 #n#"), word ? "2" : "      2");
    EXPECT_EQ(r.values.at("S03_1 #Vd1#"), word ? "－" : "   －");
    EXPECT_EQ(r.values.at("S04 #Hantei#"), "");
    EXPECT_EQ(r.values.count("S05_OK #SyousaM#"), 0u);
    EXPECT_EQ(r.values.at("S02_1 #Gammab3#"), "1.10") << "with stirrups";
    EXPECT_EQ(r.values.at("S04 #pb#"), "");
  }
}

// A sample case made current as the program would, for the builders.
class GenkaiCase : public testing::Test {
 protected:
  void SetUp() override {
    harness::RegisterAll();
    report::RegisterCompiledForms();
    devtools::StartAsProgram();
    shell::SetProgramFolder(QStringLiteral(TARVO_PROGRAM_DIR));
    ASSERT_EQ(devtools::PrepareCase("test", kSamples + kSprayed, 3, {}, 2, 2), 0);
  }
  void TearDown() override {
    ChapterNo = 0;
    SectionNo = 0;
    SubSectionNo = 0;
    report::UnloadAll();
    devtools::EndProgram();
  }
};

TEST_F(GenkaiCase, AFailedSafetyCheckIsRedOnPaperOnly) {
  CDataKekkaLineSeinou& line = CurNori().DataKekka().TateInsKekkaLineSeinou;
  for (const int32_t hantei : {0, 1}) {
    line.GanmaiMHantei = hantei;
    for (const member::Rendering rendering : {member::Rendering::Printed, member::Rendering::Word}) {
      const report::SectionTexts texts = member::GenkaiS05OkTexts(rendering, 2);
      const uint32_t red = hantei == 0 && rendering == member::Rendering::Printed ? 255 : 0;
      for (const report::SectionText& t : texts.Items()) {
        const bool marked = t.slot == QLatin1String("SyousaMLabel") || t.slot == QLatin1String("HanteiLabel");
        EXPECT_EQ(t.color, marked ? red : 0u) << t.slot.toStdString() << " " << hantei;
      }
    }
  }
}

}  // namespace
