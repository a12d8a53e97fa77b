// The bearing chapters: which pages a case shows, the texts each section's
// builder makes from a case (judgements, colours, blanks for no value, the
// Word branch), the two renderings of the sample cases through the
// harness and the page procedures' plans.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>
#include <optional>
#include <set>

#include "core/common/no_value.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/print_module.h"
#include "report/harness/case_run.h"
#include "report/harness/render.h"
#include "report/member/bearing_anchor_bar.h"
#include "report/member/bearing_ground.h"
#include "report/member/bearing_plate.h"
#include "report/member/bearing_stress.h"
#include "report/member/bearing_texts.h"
#include "report/member/member_choices.h"
#include "report/print/engine/form.h"
#include "report/report_registration.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/registry.h"
#include "report/sections/section_texts.h"
#include "shell/app_paths.h"
#include "tests/report/report_test_util.h"

namespace {

using member::Rendering;

// Checks the bearing pages at three levels: choice and judgement functions on plain numbers, text
// builders on a prepared case, and whole sections and chapters through harness::Render. Builder
// tests call Open, overwrite stored values or the report globals, and then build; the builders
// read that state when they are called, so the change has to come first. Render tests pass their
// changes as a Crafting and read the listing back as a map from listing name and placeholder to
// text. The expected strings include their padding, since the printed and the Word text of one
// value often differ in nothing else.
const std::string kSample = TARVO_TEST_DATA_DIR "/samples/method0-sprayed-frame.tv5";
// The red part is the low byte of this number; the printed listing shows the same colour as
// FF0000.
constexpr uint32_t kRed = 255;

TEST(MemberChoices, TheBearingPagesFollowCaseKindAndFlags) {
  struct Case {
    int16_t kind, siatu, plate;
    bool bearing, plateDrawn;
  };
  // Kind 2 draws the bearing with the flags off or on and no plate; kind 1 follows its two flags
  // separately; kinds 0 and 3 draw neither. The row {1, 1, 1} shows that a flag has to equal
  // kTrue: a 1 counts as off.
  const Case cases[] = {
      {2, 0, 0, true, false},        {2, kTrue, kTrue, true, false}, {1, 0, 0, false, false},
      {1, kTrue, 0, true, false},    {1, 0, kTrue, false, true},     {1, kTrue, kTrue, true, true},
      {1, 1, 1, false, false},       {0, kTrue, kTrue, false, false}, {3, kTrue, kTrue, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " siatu " << c.siatu << " plate " << c.plate);
    EXPECT_EQ(member::DrawsBearing(c.kind, c.siatu), c.bearing);
    EXPECT_EQ(member::DrawsPlate(c.kind, c.plate), c.plateDrawn);
  }
  EXPECT_EQ(member::FaceAreaPage(0), "InsSiatu1_1");
  // Type 0 alone gives the first page here; 1, -1 and 2 all give the page with the deduction.
  for (const int16_t t : {1, -1, 2}) EXPECT_EQ(member::FaceAreaPage(t), "InsSiatu1_2") << t;
  // The bar's table needs its shear stress: soil-crete frames form no
  // horizontal load, so theirs has none.
  EXPECT_TRUE(member::DrawsMainAnchorBar(kTrue, 0.42));
  // The flag is set in this call, so the missing stress alone keeps the table away.
  EXPECT_FALSE(member::DrawsMainAnchorBar(kTrue, kNoValue));
  EXPECT_FALSE(member::DrawsMainAnchorBar(0, 0.42));
  // The bar's flag is compared with kTrue as well, so 1 does not draw the table even with a
  // stress.
  EXPECT_FALSE(member::DrawsMainAnchorBar(1, 0.42));
}

TEST(MemberChoices, TheGroundBearingPageFollowsTheCheckAndTheSpan) {
  struct Case {
    int16_t jibanshiji, spanY;
    const char* page;
  };
  // This check is on at 1 and off at 0, 2 and -1, unlike the flags compared with kTrue. The second
  // page needs a span of exactly 0; a span without a value still gets the first page.
  const Case cases[] = {{1, 5, "InsJibanshijiryoku"}, {1, 0, "InsJibanshijiryoku2"}, {1, kNoValueInt16, "InsJibanshijiryoku"},
                        {0, 5, ""},                    {2, 0, ""},                    {-1, 5, ""}};
  for (const Case& c : cases) EXPECT_EQ(member::GroundBearingPage(c.jibanshiji, c.spanY), c.page) << c.jibanshiji << " " << c.spanY;
  EXPECT_EQ(member::GroundBearingFigure(0), "JibanshijiKoushi.wmf");
  EXPECT_EQ(member::GroundBearingFigure(1), "JibanshijiChidori.wmf");
  // A placement other than 0 or 1 gives an empty file name, which stands for no figure.
  for (const int16_t s : {int16_t{2}, int16_t{-1}, kNoValueInt16}) EXPECT_EQ(member::GroundBearingFigure(s), "") << s;
}

// A judgement needs both sides: one missing gives the texts of a check not made.
TEST(BearingJudgement, NeedsBothSidesAndPassesOnEqual) {
  struct Case {
    double value, limit;
    const char *sign, *verdict;
    bool out;
  };
  // Equal values pass: 7.20 against 7.20 is OK, 7.21 is OUT. With a side missing the sign is a
  // dash and out stays false, so a check that was not made is not shown as failed.
  const Case cases[] = {{7.20, 7.20, "≦", "OK", false}, {7.21, 7.20, "＞", "OUT", true}, {0.88, 9, "≦", "OK", false},
                        {kNoValue, 9, "－", "－（値なし）", false},   {7.2, kNoValue, "－", "－（値なし）", false},  {kNoValue, kNoValue, "－", "－（値なし）", false}};
  for (const Case& c : cases) {
    const member::Judgement j = member::Judge(c.value, c.limit);
    EXPECT_EQ(j.sign, c.sign) << c.value << " " << c.limit;
    EXPECT_EQ(j.verdict, c.verdict) << c.value << " " << c.limit;
    EXPECT_EQ(j.out, c.out) << c.value << " " << c.limit;
  }
  // A computed stress a binary step above its text still reads as the text.
  EXPECT_EQ(member::ThroughText(0.1 + 0.2), 0.3);
  // The no-value passes through unchanged, so a missing stress can still be recognised after the
  // conversion.
  EXPECT_EQ(member::ThroughText(kNoValue), kNoValue);
}

// A builder's texts by their slot, with the colour.
struct Built {
  // The maps hold one entry per slot, the last text added to it; order keeps the slots in the
  // sequence of adding, which the maps lose.
  std::map<QString, std::string> text;
  std::map<QString, uint32_t> colour;
  std::vector<QString> order;
};
Built BySlot(const report::SectionTexts& s) {
  Built b;
  for (const report::SectionText& t : s.Items()) {
    b.text[t.slot] = t.text;
    b.colour[t.slot] = t.color;
    b.order.push_back(t.slot);
  }
  return b;
}

// One case of the sample prepared as the report tools prepare it; the
// tests then change the stored values the builders read.
class BearingBuilders : public testing::Test {
 protected:
  // Gives the test a running program with one prepared case. The two globals are then set to the
  // same start values whatever the case holds, so a test that needs another design or method sets
  // them after this call.
  void Open(int16_t caseNo) {
    harness::StartAsProgram();
    // Set before the ASSERT below, which returns from Open on failure; TearDown then still ends
    // the program that was started.
    started_ = true;
    ASSERT_EQ(harness::PrepareCase("test", kSample, caseNo, {}, 2, 2), 0);
    ReportSyousaType = 1;
    KouhouType = kKouhouFukituke;
  }
  // The design type is a global that outlives the fixture, so it goes back to 0. The program is
  // ended only while started_ holds, because a test may have ended it itself.
  void TearDown() override {
    if (started_) harness::EndProgram();
    ReportSyousaType = 0;
  }
  // Asks for the current case at each call, so it follows a newly opened case.
  CDataPlate& Plate() { return CurNori().DataPlate(); }

  bool started_ = false;
};

TEST_F(BearingBuilders, TheBearingJudgementComparesTheStoredValuesOfTheReportsMethod) {
  Open(5);
  struct Case {
    const char* what;
    int16_t design;
    double stress, allowable, stressSeinou, allowableSeinou;
    const char *sign, *verdict;
    uint32_t colour;
  };
  // Design 1 reads the first pair, design 0 the Seinou pair. The unused pair mostly holds the
  // opposite verdict: with 7.2 against 7.2 in use the other is 99 against 1, so reading the wrong
  // pair would turn OK into OUT.
  const Case cases[] = {
      {"equal passes", 1, 7.2, 7.2, 99, 1, "≦", "OK", 0},
      {"a step above fails", 1, 7.21, 7.2, 1, 99, "＞", "OUT", kRed},
      {"a binary step above is equal", 1, 0.1 + 0.2, 0.3, 99, 1, "≦", "OK", 0},
      {"the limit-state values", 0, 99, 1, 7.21, 7.2, "＞", "OUT", kRed},
      {"the limit-state values pass", 0, 99, 1, 7.2, 7.2, "≦", "OK", 0},
      // No bearing result at all, or one side missing: not judged.
      {"no result at all", 1, kNoValue, kNoValue, 1, 1, "－", "－（値なし）", 0},
      {"no allowable", 1, 7.2, kNoValue, 1, 1, "－", "－（値なし）", 0},
      {"no stress", 1, kNoValue, 9, 1, 1, "－", "－（値なし）", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReportSyousaType = c.design;
    Plate().Siatu = c.stress;
    Plate().KyoyouSiatu = c.allowable;
    Plate().SiatuSeinou = c.stressSeinou;
    Plate().KyoyouSiatuSeinou = c.allowableSeinou;
    // Sign, verdict and colour have to be the same in both renderings, so one table of
    // expectations serves the two.
    for (const Rendering r : {Rendering::Printed, Rendering::Word}) {
      const Built b = BySlot(member::Siatu2Texts(r));
      EXPECT_EQ(b.text.at("Label32"), c.sign);
      EXPECT_EQ(b.text.at("Label31"), c.verdict);
      EXPECT_EQ(b.colour.at("Label31"), c.colour);
      // The stress in Label30 takes the colour of the verdict, so a failed check reddens both.
      EXPECT_EQ(b.colour.at("Label30"), c.colour);
    }
  }
  // No result prints blanks, never the no-value.
  ReportSyousaType = 1;
  // The assignment runs from right to left and leaves both sides without a value, whatever the
  // last row of the table stored.
  Plate().Siatu = Plate().KyoyouSiatu = kNoValue;
  const Built none = BySlot(member::Siatu2Texts(Rendering::Printed));
  for (const char* slot : {"Label30", "Label29", "Label22"}) EXPECT_EQ(none.text.at(slot), "     ") << slot;
}

TEST_F(BearingBuilders, TheStrengthAndTheFrameWidthFollowTheDesignAndTheMethod) {
  Open(5);
  // Design 1 prints Kyodo and design 0 prints fck. The two numbers differ, so a strength taken
  // from the wrong field shows up in the text.
  CurNori().DataKyodo().Kyodo = 24;
  CurNori().DataSeinouKeisuu().fck = 18;
  struct Case {
    int16_t design, kouhou;
    const char *symbol, *strength, *title, *subscript;
  };
  // The design decides symbol and strength, the method decides title and subscript; the four rows
  // pair each design with each method to show that neither affects the other's texts.
  const Case cases[] = {{1, kKouhouFukituke, "σ", "  24", "枠幅", ""},
                        {0, kKouhouFukituke, "f'", "  18", "枠幅", ""},
                        {1, kKouhouRTFrame, "σ", "  24", "枠幅(上面)", "1"},
                        {0, kKouhouRTFrame, "f'", "  18", "枠幅(上面)", "1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "design " << c.design << " method " << c.kouhou);
    ReportSyousaType = c.design;
    KouhouType = c.kouhou;
    const Built siatu = BySlot(member::SiatuTexts(Rendering::Printed));
    EXPECT_EQ(siatu.text.at("Label40"), c.symbol);
    EXPECT_EQ(siatu.text.at("Label2"), c.strength);
    EXPECT_EQ(siatu.text.at("bTitle"), c.title);
    EXPECT_EQ(siatu.text.at("bLabelSoeji"), c.subscript);
    // The subscript is read from the other two pages too, one in each rendering, as their builders
    // set it separately.
    EXPECT_EQ(BySlot(member::Siatu1_1Texts(Rendering::Word)).text.at("bLabelSoeji"), c.subscript);
    EXPECT_EQ(BySlot(member::Siatu1_2Texts(Rendering::Printed)).text.at("bLabelSoeji"), c.subscript);
    const Built siatu2 = BySlot(member::Siatu2Texts(Rendering::Word));
    EXPECT_EQ(siatu2.text.at("Label41"), c.symbol);
    EXPECT_EQ(siatu2.text.at("Label42"), c.symbol);
    // This page writes the strength one place narrower: "  24" becomes " 24" once the first blank
    // is cut.
    EXPECT_EQ(siatu2.text.at("Label18"), std::string(c.strength).substr(1));
  }
}

// The RT frame's b1 reaches the printed letter's subscript through its
// Word slot's name.
TEST_F(BearingBuilders, TheRTFramesSubscriptFillsThePrintedLetter) {
  Open(5);
  // Load finds a form by its name, so the compiled forms have to be registered first.
  report::RegisterCompiledForms();
  for (const auto& [kouhou, subscript] : {std::pair{kKouhouRTFrame, "1"}, std::pair{kKouhouFukituke, ""}}) {
    KouhouType = kouhou;
    for (const char* name : {"InsSiatu", "InsSiatu1_1", "InsSiatu1_2"}) {
      report::Form* form = report::Load(QString::fromLatin1(name));
      // Picks the builder that belongs to the form, since the three builders are separate
      // functions.
      const report::SectionTexts texts = std::string(name) == "InsSiatu"      ? member::SiatuTexts(Rendering::Printed)
                                         : std::string(name) == "InsSiatu1_1" ? member::Siatu1_1Texts(Rendering::Printed)
                                                                              : member::Siatu1_2Texts(Rendering::Printed);
      // The texts name the slot bLabelSoeji, while the form has a letter control bLabel; Fill has
      // to bring the two together.
      report::Fill(*form, texts);
      const report::FormControl& letter = form->Item(u"bLabel");
      ASSERT_TRUE(letter.Letter) << name;
      // The base letter must stay as designed and only the second text take the subscript; for the
      // sprayed method that text is empty.
      EXPECT_EQ(letter.Letter->StoredProperty(QStringLiteral("Text1")), QStringLiteral("b")) << name;
      EXPECT_EQ(letter.Letter->StoredProperty(QStringLiteral("Text2")), QString::fromLatin1(subscript)) << name;
      // Load can hand out the form that is already loaded, with its filled texts. Unloading it
      // gives the next method a form without the earlier subscript.
      report::Unload(form);
    }
  }
}

// The box-out, a 16-bit value: blanks for its no-value; in Word the
// moment's D without leading blanks.
TEST_F(BearingBuilders, TheBoxOutShowsBlanksWithoutValueAndWordDropsItsBlanksInTheMoment) {
  Open(4);
  struct Case {
    int16_t boxOut;
    Rendering rendering;
    const char *conditions, *area, *moment, *plateD;
  };
  // One value, four paddings: 40 is "  40" in the printed conditions and " 40" in Word, " 40" in
  // the printed moment and "40" in Word. Without a value the texts are five blanks, except the
  // printed moment, which is empty.
  const Case cases[] = {
      {40, Rendering::Printed, "  40", "  40", " 40", "  40"},
      {40, Rendering::Word, " 40", "  40", "40", "  40"},
      {kNoValueInt16, Rendering::Printed, "     ", "     ", "", "     "},
      {kNoValueInt16, Rendering::Word, "     ", "     ", "     ", "     "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.boxOut << (c.rendering == Rendering::Word ? " word" : " printed"));
    // One stored field feeds the three builders below, so each row checks that they read the same
    // box-out and differ in the format alone.
    CurNori().DataNoriwaku().Hakonuki = c.boxOut;
    EXPECT_EQ(BySlot(member::SiatuTexts(c.rendering)).text.at("Label5"), c.conditions);
    EXPECT_EQ(BySlot(member::Siatu1_2Texts(c.rendering)).text.at("Label2"), c.area);
    const Built plate = BySlot(member::PlateTexts(c.rendering));
    EXPECT_EQ(plate.text.at("Label9"), c.moment);
    EXPECT_EQ(plate.text.at("Label5"), c.plateD);
  }
}

TEST_F(BearingBuilders, ThePlateNumbersItsSectionsFirstAndReddensAThinPlate) {
  Open(4);
  // The builder counts the chapter number up by one before it writes, so 3 gives a heading 4 with
  // the sections 4.1 and 4.2.
  ChapterNo = 3;
  const Built b = BySlot(member::PlateTexts(Rendering::Word));
  EXPECT_EQ(b.text.at("Label27"), "4 プレートの検討");
  EXPECT_EQ(b.text.at("Label13"), "4.1 曲げモーメント");
  EXPECT_EQ(b.text.at("Label11"), "4.2 プレートの厚さ");
  // Guards the index below: with fewer texts order[2] would read past the end.
  ASSERT_GE(b.order.size(), 3u);
  EXPECT_EQ(b.order[2], QStringLiteral("Label11")) << "both headings before any value";
  struct Case {
    double required, adopted;
    uint32_t colour;
  };
  // Red needs both thicknesses and a required one above the adopted: 11.1 against 9 is red, 11.1
  // against 12 and 12 against 12 are not. A missing side leaves the colour at 0.
  const Case cases[] = {{11.1, 9, kRed}, {11.1, 12, 0}, {12, 12, 0}, {kNoValue, 9, 0}, {11.1, kNoValue, 0}};
  for (const Case& c : cases) {
    Plate().HituyouAtusa = c.required;
    Plate().Atusa = c.adopted;
    EXPECT_EQ(BySlot(member::PlateTexts(Rendering::Printed)).colour.at("Label18"), c.colour) << c.required << " " << c.adopted;
  }
  // Unset values: five blanks, empty where the page writes them unaligned.
  Plate().Pxy = Plate().Haba = kNoValue;
  // Built twice from the same unset values, because a missing number is written differently in the
  // two renderings.
  const Built printed = BySlot(member::PlateTexts(Rendering::Printed));
  const Built word = BySlot(member::PlateTexts(Rendering::Word));
  for (const char* slot : {"Label30", "Label8", "Label16"}) {
    EXPECT_EQ(printed.text.at(slot), "") << slot;
    EXPECT_EQ(word.text.at(slot), "     ") << slot;
  }
  // Label3 is aligned on the printed page, so it keeps its five blanks there.
  EXPECT_EQ(printed.text.at("Label3"), "     ");
}

TEST_F(BearingBuilders, TheMainAnchorBarShowsItsAreaAndJudgesOnlyWithBothStresses) {
  Open(3);
  struct Area {
    double area;
    const char *printed, *word, *table;
  };
  // The section shows up to two decimals and drops trailing zeros: 380 prints as " 380", while
  // Word keeps the bare point, " 380.". The table has one fixed decimal, so 380.13 becomes "
  // 380.1". Without a value each of them is five blanks.
  const Area areas[] = {{380, " 380", " 380.", "   380.0"},
                        {380.1, " 380.1", " 380.1", "   380.1"},
                        {380.13, " 380.13", " 380.13", "   380.1"},
                        {kNoValue, "     ", "     ", "     "}};
  for (const Area& a : areas) {
    CurNori().DataAncBar().Menseki = a.area;
    const Built printed = BySlot(member::SyuAncBarTexts(Rendering::Printed));
    const Built word = BySlot(member::SyuAncBarTexts(Rendering::Word));
    EXPECT_EQ(printed.text.at("Label24"), a.printed) << a.area;
    // The area stands in two slots of the section, and both must carry the same text.
    EXPECT_EQ(printed.text.at("Label13"), a.printed) << a.area;
    EXPECT_EQ(word.text.at("Label24"), a.word) << a.area;
    EXPECT_EQ(word.text.at("Label13"), a.word) << a.area;
    EXPECT_EQ(BySlot(member::AncBarKentoTexts(Rendering::Printed)).text.at("Lab2"), a.table) << a.area;
  }
  struct Judged {
    double stress, allowable;
    const char *sign, *verdict;
    uint32_t colour;
  };
  // The limit itself passes: 80 against 80 is OK and 80.1 is OUT. With either side missing there
  // is no verdict and no red.
  const Judged judged[] = {{80, 80, "≦", "OK", 0},       {80.1, 80, "＞", "OUT", kRed}, {84.2, 80, "＞", "OUT", kRed},
                           {kNoValue, 80, "－", "－（値なし）", 0},    {84.2, kNoValue, "－", "－（値なし）", 0}};
  for (const Judged& j : judged) {
    CurNori().DataAncBar().Sendan = j.stress;
    CurNori().DataAncBar().KyoyouSendan = j.allowable;
    const Built b = BySlot(member::SyuAncBarTexts(Rendering::Printed));
    EXPECT_EQ(b.text.at("Label16"), j.sign) << j.stress << " " << j.allowable;
    EXPECT_EQ(b.text.at("Label11"), j.verdict) << j.stress << " " << j.allowable;
    EXPECT_EQ(b.colour.at("Label11"), j.colour);
    // Label19 has to redden together with the verdict in Label11.
    EXPECT_EQ(b.colour.at("Label19"), j.colour);
  }
  // The steel name without its leading blanks, padded in front.
  CurNori().DataAncBar().Kouzai = "  D13";
  EXPECT_EQ(BySlot(member::SyuAncBarTexts(Rendering::Word)).text.at("Label21"), "D13");
  // The stored name has two blanks in front and the table shows three, so the name is stripped
  // before it is padded; padding alone would give five.
  EXPECT_EQ(BySlot(member::AncBarKentoTexts(Rendering::Word)).text.at("Lab1"), "   D13");
}

// Pt of the ground bearing: the load calculation's for anchors, the
// free-shape cases and the 1993 rock-bolt method, else the rock-bolt
// calculation's, printed padded to 3.
TEST_F(BearingBuilders, TheGroundBearingTakesPtByCaseAndMethod) {
  struct Case {
    int16_t caseNo, kentouType;
    const char *member, *printedPt, *printedPadded;
  };
  // Case 4 with KentouType 0 is the one row that takes the rock-bolt calculation's 22.2. Its
  // sentence has a leading blank there, " 22.2", while the other rows print an unpadded "11.1";
  // Lab16 pads both one place wider, to "  22.2" and "  11.1".
  const Case cases[] = {{4, 0, "ロックボルト", " 22.2", "  22.2"},
                        {4, 1, "ロックボルト", "11.1", "  11.1"},
                        {5, 0, "アンカー", "11.1", "  11.1"},
                        {15, 0, "ロックボルト", "11.1", "  11.1"},
                        {16, 0, "アンカー", "11.1", "  11.1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << c.caseNo << " KentouType " << c.kentouType);
    Open(c.caseNo);
    // The two sources get different numbers, so the printed text tells which one the builder read.
    CurNori().DataKajyu().Pt = 11.1;
    CurNori().DataYokusi().Pt = 22.2;
    CurNori().DataYokusi().KentouType = c.kentouType;
    const std::string sentence = std::string(c.member) + "1本当たりの設計引張力 Pt ＝ ";
    const Built printed = BySlot(member::JibanshijiryokuTexts(Rendering::Printed, true));
    EXPECT_EQ(printed.text.at("Lab15"), sentence + c.printedPt + " (kN/本)から地盤支持力は次のようになる。");
    EXPECT_EQ(printed.text.at("Lab16"), c.printedPadded);
    EXPECT_EQ(printed.text.at("Lab8"), std::string(c.member) + "1本当たりの負担する載荷面積 A は");
    const Built word = BySlot(member::JibanshijiryokuTexts(Rendering::Word, true));
    // Word writes Pt without padding in both slots, so one string serves the sentence and Lab16.
    const std::string wordPt = c.caseNo == 4 && c.kentouType == 0 ? "22.2" : "11.1";
    EXPECT_EQ(word.text.at("Lab16"), wordPt);
    EXPECT_EQ(word.text.at("Lab15"), sentence + wordPt + " (kN/本)から地盤支持力は次のようになる。");
    // The next row opens another case, which starts the program again, so this one has to end
    // first. Clearing started_ keeps TearDown from ending it a second time after the last row.
    harness::EndProgram();
    started_ = false;
  }
}

TEST_F(BearingBuilders, TheGroundBearingJudgesOnlyWithQAndQa) {
  Open(4);
  struct Case {
    double q;
    int32_t qa;
    const char *qaText, *sign, *verdict;
    uint32_t colour;
  };
  // q equal to qa passes and one above fails. qa is padded to four places, so 120 gets a blank and
  // 1000 fills them. A missing qa prints an empty text, while a missing q leaves qa on the page
  // and still prevents the verdict.
  const Case cases[] = {{120, 120, " 120", "≦", "OK", 0},
                        {121, 120, " 120", "＞", "OUT", kRed},
                        {31, 1000, "1000", "≦", "OK", 0},
                        {120, kNoValueInt32, "", "－", "－（値なし）", 0},
                        {kNoValue, 120, " 120", "－", "－（値なし）", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.q << " " << c.qa);
    CurNori().DataNoriwaku().q = c.q;
    CurNori().DataTeityaku().qa = c.qa;
    for (const Rendering r : {Rendering::Printed, Rendering::Word}) {
      const Built b = BySlot(member::JibanshijiryokuTexts(r, true));
      EXPECT_EQ(b.text.at("Lab1"), c.qaText);
      // qa is printed twice, as the given limit and again beside the comparison.
      EXPECT_EQ(b.text.at("Lab20"), c.qaText);
      EXPECT_EQ(b.text.at("Lab19"), c.sign);
      EXPECT_EQ(b.text.at("Lab21"), c.verdict);
      EXPECT_EQ(b.colour.at("Lab21"), c.colour);
      EXPECT_EQ(b.colour.at("Lab18"), c.colour);
    }
  }
  // The caption by the placement; a free one has none, and no span no
  // caption at all.
  const std::pair<int16_t, const char*> captions[] = {{0, "図 ロックボルトを全格子点に打設した場合の載荷面積"},
                                                      {1, "図 ロックボルトを千鳥に打設した場合の載荷面積"},
                                                      {2, ""}};
  // Placements 0 and 1 have captions of their own; 2 keeps the slot but leaves it empty.
  for (const auto& [placement, caption] : captions) {
    CurNori().DataHaiti().senHaiti = placement;
    EXPECT_EQ(BySlot(member::JibanshijiryokuTexts(Rendering::Word, true)).text.at("Lab22"), caption) << placement;
  }
  // On the page without a span the slot is not set at all, which differs from an empty text: there
  // is no such control to fill.
  EXPECT_EQ(BySlot(member::JibanshijiryokuTexts(Rendering::Printed, false)).text.count("Lab22"), 0u);
  // A horizontal member of its own width: mm and m.
  CurNori().DataNoriwaku().senDanmen = 1;
  // The width is stored in mm: 250 is shown as " 250" in the mm slot and as "0.250" in the slots
  // in m.
  CurNori().DataNoriwaku().bx = 250;
  const Built widths = BySlot(member::JibanshijiryokuTexts(Rendering::Word, true));
  EXPECT_EQ(widths.text.at("Lab4"), " 250");
  for (const char* slot : {"Lab5", "Lab9", "Lab13"}) EXPECT_EQ(widths.text.at(slot), "0.250") << slot;
  // This slot stays at 0.300, so bx has not spread to the other width.
  EXPECT_EQ(widths.text.at("Lab7"), "0.300");
  // Without a span the member's whole length stands in ly's place.
  CurNori().DataNoriwaku().totalLy = 11;
  // The argument false selects the page without a span. The same 11 is padded in one slot and bare
  // in the other.
  const Built two = BySlot(member::JibanshijiryokuTexts(Rendering::Printed, false));
  EXPECT_EQ(two.text.at("Lab2"), "  11.000");
  EXPECT_EQ(two.text.at("Lab12"), "11.000");
}

// --- The sections and page procedures rendered alone through the harness.

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

// Cuts the colour note first and then the blanks on both sides, so "  84.2 colour FF0000" becomes
// "84.2". For a text of blanks alone the first erase empties it, and the npos + 1 of the second
// wraps to 0, which is valid for an empty string.
std::string Trimmed(std::string s) {
  if (const std::size_t colour = s.find(" colour "); colour != std::string::npos) s.erase(colour);
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// Wraps the entries as changes made before the calculation; the list of changes after it stays
// empty.
harness::Crafting Set(std::vector<std::pair<std::string, std::string>> before) { return {std::move(before), {}, -1}; }

// The rock-bolt case with both checks, and the ground bearing asked for.
const harness::Crafting kBothChecks = Set({{"CDataPlate/IsSiatuOuryoku", "-1"}, {"CDataPlate/IsPlateKentou", "-1"}});
// The ground check is switched on by 1, as GroundBearingPage demands, whereas the two plate flags
// above take -1. The limit of 120 lies above the q of the sample cases.
const harness::Crafting kGround = Set({{"CDataTeityaku/Jibanshiji", "1"}, {"CDataTeityaku/qa", "120"}});

class BearingSections : public testing::Test {
 protected:
  // The render tests look sections up by name, so the registration has to stand even when this
  // suite runs alone.
  static void SetUpTestSuite() { report::RegisterReports(); }

  struct Rendered {
    harness::RenderResult result;
    std::map<std::string, std::string> values;  // "#L30#" -> " 0.88"
  };

  // Renders one section or chapter and splits its listing into a map. Tests that need the order of
  // the lines or repeated placeholders read result.fields, which stays complete.
  Rendered Render(harness::Rendering rendering, int16_t caseNo, harness::Target target, const std::string& name,
                  const harness::Crafting& crafting = {}, int16_t design = -1, const std::string& programFolder = {}) {
    harness::RenderRequest r = report_test::SectionRequest(dir_, rendering, kSample, caseNo, name, crafting);
    r.design = design;
    r.target = target;
    // An empty folder name means the normal program folder; the test of missing figures passes its
    // own.
    r.programFolder = programFolder.empty() ? std::string(TARVO_PROGRAM_DIR) : programFolder;
    Rendered out{harness::Render(r), {}};
    for (const std::string& line : out.result.fields) {
      const std::size_t space = line.find(' ');
      // The first blank ends the listing name and " = " ends the placeholder: "Siatu2 #L30# =
      // 0.88" gives the key "Siatu2 #L30#" and the value " 0.88". A line without both parts is
      // skipped.
      const std::size_t eq = line.find(" = ");
      // Plain assignment, so when a placeholder is listed twice the later line stays in the map.
      if (space != std::string::npos && eq != std::string::npos && eq > space)
        out.values[line.substr(0, space) + " " + line.substr(space + 1, eq - space - 1)] = line.substr(eq + 3);
    }
    return out;
  }
  Rendered Section(harness::Rendering rendering, int16_t caseNo, const std::string& name, const harness::Crafting& crafting = {},
                   int16_t design = -1) {
    return Render(rendering, caseNo, harness::Target::Section, name, crafting, design);
  }

  QTemporaryDir dir_;
};

constexpr harness::Rendering kBoth[] = {harness::Rendering::Printed, harness::Rendering::Word};

// The sample's values, as tv5calc prints them, in either design method.
TEST_F(BearingSections, TheSampleCasesShowTheirBearingAndMainAnchorChecks) {
  struct Expect {
    int16_t caseNo;
    const char* section;
    std::vector<std::pair<const char*, const char*>> values;  // "Listing #P#", trimmed text
  };
  // The expected values are the same for both designs and both renderings, so each row is checked
  // four times. The padding is left out, since printed and Word texts differ in it.
  const Expect expected[] = {
      {5, "InsSiatu2", {{"Siatu2 #L30#", "0.88"}, {"Siatu2 #L32#", "≦"}, {"Siatu2 #L29#", "9.00"}, {"Siatu2 #L31#", "OK"},
                        {"Siatu2 #L28#", "12.8"}, {"Siatu2 #L9#", "14646"}, {"Siatu2 #L19#", "10.03"}}},
      {5, "InsSiatu", {{"Siatu #L3#", "150"}, {"Siatu #L5#", "100"}, {"Siatu #L6#", "300"}, {"Siatu #bTitle#", "枠幅"}}},
      {5, "InsSiatu1_1", {{"Siatu1_1 #L10#", "300"}, {"Siatu1_1 #L8#", "90000"}}},
      {3, "InsSyuAncBar", {{"SyuAncBar #L21#", "D16"}, {"SyuAncBar #L24#", "198.6"}, {"SyuAncBar #L19#", "84.2"},
                           {"SyuAncBar #L16#", "＞"}, {"SyuAncBar #L14#", "80"}, {"SyuAncBar #L11#", "OUT"},
                           {"SyuAncBar #L34#", "11.14"}}},
      {3, "InsAncBarKento", {{"AncBarKento #L1#", "D16"}, {"AncBarKento #L2#", "198.6"}, {"AncBarKento #L5#", "84.2"}}},
      {1, "InsAncBarKento", {{"AncBarKento #L3#", "1.5"}, {"AncBarKento #L4#", "80"}}},
      {0, "InsSyuAncBar", {{"SyuAncBar #L27#", "1.5"}, {"SyuAncBar #L29#", "80"}}},
  };
  for (const int16_t design : {int16_t{1}, int16_t{0}})
    for (const harness::Rendering rendering : kBoth)
      for (const Expect& e : expected) {
        SCOPED_TRACE(testing::Message() << "case " << e.caseNo << " " << e.section << " design " << design
                                        << (rendering == harness::Rendering::Word ? " word" : " printed"));
        const Rendered r = Section(rendering, e.caseNo, e.section, {}, design);
        ASSERT_EQ(r.result.status, 0) << r.result.message;
        for (const auto& [key, value] : e.values) {
          // Stops with the full listing when a placeholder is absent, before at() would throw
          // without showing it.
          ASSERT_TRUE(r.values.count(key)) << key << "\n" << Joined(r.result.fields);
          EXPECT_EQ(Trimmed(r.values.at(key)), value) << key;
        }
        if (std::string(e.section) == "InsSyuAncBar" && e.caseNo == 3 && rendering == harness::Rendering::Printed) {
          // Trimmed removed the colour from the comparison above, so the red of the failed bar,
          // 84.2 against 80, is checked here on the untrimmed value.
          EXPECT_EQ(r.values.at("SyuAncBar #L11#"), "OUT colour FF0000");
        }
      }
}

// The Word listing less what only Word writes is the printed listing, but
// for the differences the Word chapters state.
TEST_F(BearingSections, BothRenderingsListTheSameValuesButThePairedDifferences) {
  struct Case {
    int16_t caseNo;
    const char* section;
    harness::Crafting crafting;
    std::vector<std::pair<std::string, std::string>> wordOnly;  // "Listing #P#" -> Word's text where it differs
    std::size_t setForOthers;
  };
  // Several rows set the box-out to 40, a value whose padding differs between the renderings.
  const harness::Crafting boxOut40 = Set({{"CDataNoriwaku/Hakonuki", "40"}});
  // A row names the Word texts that differ from the printed ones, padding included: an area of 380
  // is " 380" in print and " 380." in Word. The last number counts the values the Word writer sets
  // although this template has no place for them.
  const Case cases[] = {
      {5, "InsSiatu", {}, {{"Siatu #L5#", "100"}}, 2},
      {5, "InsSiatu", boxOut40, {{"Siatu #L5#", " 40"}}, 2},
      {5, "InsSiatu1_1", {}, {}, 0},
      {5, "InsSiatu1_2", boxOut40, {}, 0},
      {5, "InsSiatu2", {}, {}, 1},
      {4, "InsPlate", boxOut40, {{"Plate #L9#", "40"}}, 0},
      {3, "InsSyuAncBar", Set({{"CDataAncBar/Menseki", "380"}}),
       {{"SyuAncBar #L24#", " 380."}, {"SyuAncBar #L13#", " 380."}, {"SyuAncBar #L29#", " 80"}, {"SyuAncBar #L34#", " 11.14"},
        {"SyuAncBar #L6#", "  1.5"}},
       0},
      {3, "InsAncBarKento", {}, {}, 0},
      {4, "InsJibanshijiryoku", kGround,
       {{"Jibanshijiryoku #L15#", "ロックボルト1本当たりの設計引張力 Pt ＝ 34.3 (kN/本)から地盤支持力は次のようになる。"},
        {"Jibanshijiryoku #L16#", "34.3"}, {"Jibanshijiryoku #L17#", "1.110"}},
       0},
      {5, "InsJibanshijiryoku2", kGround, {{"Jibanshijiryoku2 #L16#", "12.8"}, {"Jibanshijiryoku2 #L17#", "1.110"}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << c.caseNo << " " << c.section);
    const Rendered printed = Section(harness::Rendering::Printed, c.caseNo, c.section, c.crafting);
    const Rendered word = Section(harness::Rendering::Word, c.caseNo, c.section, c.crafting);
    ASSERT_EQ(printed.result.status, 0) << printed.result.message;
    ASSERT_EQ(word.result.status, 0) << word.result.message;
    // Word lines go into two lists: those its template holds are compared one by one, the rest are
    // only counted.
    std::vector<std::string> same, others;
    for (const std::string& line : word.result.fields) {
      EXPECT_EQ(line.find(" unset"), std::string::npos) << line;
      if (line.find("(not in the template)") != std::string::npos) others.push_back(line);
      else same.push_back(line);
    }
    std::vector<std::string> expected = printed.result.fields;
    for (std::string& line : expected) {
      // A # after the equals sign would mean that a raw placeholder stands in the printed text
      // instead of a value.
      EXPECT_EQ(line.find('#', line.find(" = ")), std::string::npos) << line;
      // Word writes no colours.
      if (const std::size_t colour = line.find(" colour "); colour != std::string::npos) line.erase(colour);
      // Turns the printed listing into the expected Word listing by swapping the stated lines. The
      // key is matched with its " = ", so it has to be the complete placeholder.
      for (const auto& [key, text] : c.wordOnly)
        if (line.rfind(key + " = ", 0) == 0) {
          // A stated difference must be a real one: if the printed text already equals Word's, the
          // entry is stale and the row fails.
          EXPECT_NE(line, key + " = " + text) << "the renderings should differ here";
          line = key + " = " + text;
        }
    }
    EXPECT_EQ(Joined(same), Joined(expected));
    EXPECT_EQ(others.size(), c.setForOthers) << Joined(others);
  }
}

TEST_F(BearingSections, EveryTemplateHoldsThePlaceholdersItsWriterSets) {
  // Spells the numbered placeholders from their numbers, so 27 becomes "#L27#"; names that do not
  // follow this pattern are passed as they are.
  auto labels = [](std::initializer_list<int> numbers, std::initializer_list<const char*> others = {}) {
    std::set<QString> out;
    for (int n : numbers) out.insert(QStringLiteral("#L%1#").arg(n));
    for (const char* o : others) out.insert(QString::fromLatin1(o));
    return out;
  };
  struct Expected {
    const char* section;
    const char* file;
    std::set<QString> placeholders;
  };
  // The last row lacks #L22# and #LImgKeijyou#: the page without a span has neither caption nor
  // figure, so its template has no place for them.
  const Expected expected[] = {
      {"InsSiatu", "WrdSiatu.doc", labels({27, 13, 2, 3, 5, 6}, {"#Kigou#", "#bTitle#", "#soeji#"})},
      {"InsSiatu1_1", "WrdSiatu1_1.doc", labels({10, 8}, {"#soeji#"})},
      {"InsSiatu1_2", "WrdSiatu1_2.doc", labels({10, 2, 8}, {"#soeji#"})},
      {"InsSiatu2", "WrdSiatu2.doc", labels({12, 14, 9, 16, 17, 18, 19, 21, 20, 22, 23, 28, 25, 30, 32, 29, 31}, {"#Kigou#"})},
      {"InsPlate", "WrdPrate.doc", labels({27, 13, 2, 3, 5, 28, 30, 8, 9, 10, 11, 12, 16, 14, 17, 18}, {"#ImgAncPlate#"})},
      {"InsAncBarKento", "WrdAncBarKento.doc", labels({1, 2, 3, 4, 5})},
      {"InsSyuAncBar", "WrdSyuAncBar.doc", labels({2, 21, 24, 29, 34, 6, 30, 13, 27, 19, 16, 14, 11})},
      {"InsJibanshijiryoku", "WrdJibanshijiryoku.doc",
       labels({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22},
              {"#LTitle1#", "#LTitle2#", "#LTitle3#", "#LImgKeijyou#"})},
      {"InsJibanshijiryoku2", "WrdJibanshijiryoku2.doc",
       labels({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, {"#LTitle1#", "#LTitle2#", "#LTitle3#"})},
  };
  for (const Expected& e : expected) {
    const std::vector<QString> got = report::WordPlaceholders(e.section);
    // Compared as sets, so the order in the template and repeated placeholders do not matter, but
    // a missing or an extra one fails.
    EXPECT_EQ(std::set<QString>(got.begin(), got.end()), e.placeholders) << e.section;
    // The file name cannot be worked out from the section's: InsPlate belongs to WrdPrate.doc.
    // Both directions of the lookup are therefore checked.
    EXPECT_EQ(report::WordTemplateOf(e.section), e.file);
    EXPECT_EQ(report::SectionOfWordTemplate(e.file), e.section);
  }
}

// DrawSiatu's pages: the face area at 3100 and the stresses at 3800, or at
// 4100 below the box-out's deduction; the plate on a page of its own.
TEST_F(BearingSections, DrawSiatuPlacesItsPagesByCaseAndFlags) {
  // Reads the number after the last ", " of a plan line, which is the vertical place of the form.
  auto at = [](const std::string& line) { return std::stoi(line.substr(line.rfind(", ") + 2)); };
  struct Case {
    const char* what;
    int16_t caseNo;
    harness::Crafting crafting;
    std::vector<std::string> forms;  // "page N FORM"
    std::vector<double> twips;        // where each stands, WidthRatio x twips (Top for the first of a page: 0)
    std::vector<std::string> word;
  };
  // The Word plan of the three joined bearing sections; the variants below are made from it, so a
  // change here reaches most rows.
  const std::vector<std::string> joined = {"template WrdSiatu.doc",    "LastDelete", "template WrdSiatu1_1.doc", "LastDelete",
                                           "template WrdSiatu2.doc", "LastDelete"};
  std::vector<std::string> joinedLess = joined;
  // The face area's template is the third entry, and it alone changes when the box-out is
  // deducted.
  joinedLess[2] = "template WrdSiatu1_2.doc";
  std::vector<std::string> all = joined;
  // The plate follows behind a page break, because it stands on a page of its own.
  all.insert(all.end(), {"page break", "template WrdPrate.doc"});
  // The rock bolt needs its flags, the anchor draws its bearing without them and ignores the plate
  // flag, and the frame alone draws nothing even with both flags set. CalcAType 1 swaps in the
  // longer face area page, which moves the stresses from 3100 + 700 to 3100 + 1000.
  const Case cases[] = {
      {"anchor", 5, {}, {"page 2 InsSiatu", "page 2 InsSiatu1_1", "page 2 InsSiatu2"}, {0, 3100, 3800}, joined},
      {"anchor less the box-out", 5, Set({{"CDataPlate/CalcAType", "1"}}),
       {"page 2 InsSiatu", "page 2 InsSiatu1_2", "page 2 InsSiatu2"}, {0, 3100, 4100}, joinedLess},
      {"rock bolt, both checks", 4, kBothChecks,
       {"page 2 InsSiatu", "page 2 InsSiatu1_1", "page 2 InsSiatu2", "page 3 InsPlate"}, {0, 3100, 3800, 0}, all},
      {"rock bolt, bearing alone", 4, Set({{"CDataPlate/IsSiatuOuryoku", "-1"}}),
       {"page 2 InsSiatu", "page 2 InsSiatu1_1", "page 2 InsSiatu2"}, {0, 3100, 3800}, joined},
      // Alone, the break has no section before it to follow: the library
      // drops it.
      {"rock bolt, plate alone", 4, Set({{"CDataPlate/IsPlateKentou", "-1"}}), {"page 2 InsPlate"}, {0},
       {"template WrdPrate.doc"}},
      {"rock bolt without checks", 4, {}, {}, {}, {}},
      {"anchor with the plate flag", 5, Set({{"CDataPlate/IsPlateKentou", "-1"}}),
       {"page 2 InsSiatu", "page 2 InsSiatu1_1", "page 2 InsSiatu2"}, {0, 3100, 3800}, joined},
      {"frame only", 0, kBothChecks, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Rendered printed = Render(harness::Rendering::Printed, c.caseNo, harness::Target::Chapter, "DrawSiatu", c.crafting);
    ASSERT_EQ(printed.result.status, 0) << printed.result.message;
    // The loop below uses one index for the plan, the forms and the places, so their number has to
    // agree first.
    ASSERT_EQ(printed.result.plan.size(), c.forms.size()) << Joined(printed.result.plan);
    int top = 0;
    double ratio = 0;
    for (std::size_t i = 0; i < c.forms.size(); ++i) {
      const std::string& line = printed.result.plan[i];
      EXPECT_EQ(line.substr(0, line.find(" at ")), c.forms[i]);
      if (c.twips[i] == 0) {
        // The first form at a page top gives the value; a later one has to match it, as the plate
        // on page 3 matches the conditions on page 2.
        if (top == 0) top = at(line);
        EXPECT_EQ(at(line), top) << line;
      } else {
        // The first form below the top gives the ratio of plan units to twips, and the next is
        // measured with it: a form at 3100 sets the ratio for the one at 3800. One unit is allowed
        // for rounding.
        if (ratio == 0) ratio = at(line) / c.twips[i];
        EXPECT_NEAR(at(line), ratio * c.twips[i], 1.0) << line;
      }
    }
    // The ratio stays 0 when no form stands below a page top, as for the plate alone or an empty
    // chapter; there is then nothing to check.
    if (ratio != 0) {
      EXPECT_GT(ratio, 1.0);
    }
    const Rendered word = Render(harness::Rendering::Word, c.caseNo, harness::Target::Chapter, "DrawSiatu", c.crafting);
    ASSERT_EQ(word.result.status, 0) << word.result.message;
    // The Word plan is compared whole, so a case that draws nothing must open no template either.
    EXPECT_EQ(Joined(word.result.plan), Joined(c.word));
  }
}

// The chapters' headings: the bearing chapter N with N.1 and N.2, the
// plate chapter's two sections numbered before any value, the ground
// bearing N, N.1, N.2.
TEST_F(BearingSections, TheChaptersNumberTheirHeadings) {
  for (const harness::Rendering rendering : kBoth) {
    SCOPED_TRACE(rendering == harness::Rendering::Word ? "word" : "printed");
    // Both chapters come from one render, so the plate continues the count: the bearing is 1 and
    // the plate 2.
    const Rendered both = Render(rendering, 4, harness::Target::Chapter, "DrawSiatu", kBothChecks);
    ASSERT_EQ(both.result.status, 0) << both.result.message;
    EXPECT_EQ(both.values.at("Siatu #L27#"), "1 支圧応力度の検討");
    EXPECT_EQ(both.values.at("Siatu #L13#"), "1.1 許容支圧応力度");
    EXPECT_EQ(both.values.at("Siatu2 #L23#"), "1.2 支圧応力度");
    EXPECT_EQ(both.values.at("Plate #L27#"), "2 プレートの検討");
    EXPECT_EQ(both.values.at("Plate #L13#"), "2.1 曲げモーメント");
    EXPECT_EQ(both.values.at("Plate #L11#"), "2.2 プレートの厚さ");
    // A new render starts the numbering afresh, so this chapter is 1 again and not 3.
    const Rendered ground = Section(rendering, 5, "InsJibanshijiryoku", kGround);
    EXPECT_EQ(ground.values.at("Jibanshijiryoku #LTitle1#"), "1 地盤支持力の検討");
    EXPECT_EQ(ground.values.at("Jibanshijiryoku #LTitle2#"), "1.1 検討条件");
    EXPECT_EQ(ground.values.at("Jibanshijiryoku #LTitle3#"), "1.2 検討結果");
  }
}

// The ground bearing: the figure and caption by the placement, none for a
// free one; q at qa passes, one above fails in red.
TEST_F(BearingSections, TheGroundBearingShowsThePlacementAndItsJudgement) {
  struct Case {
    int16_t caseNo;
    const char *placement, *qa;
    const char *figure, *caption, *verdict;
  };
  // q is 31 in case 4 and 12 in case 5, as tv5calc prints them.
  const Case cases[] = {{4, "0", "31", "picture", "図 ロックボルトを全格子点に打設した場合の載荷面積", "OK"},
                        {4, "1", "30", "picture", "図 ロックボルトを千鳥に打設した場合の載荷面積", "OUT colour FF0000"},
                        {5, "1", "12", "picture", "図 アンカーを千鳥に打設した場合の載荷面積", "OK"},
                        {5, "0", "11", "picture", "図 アンカーを全格子点に打設した場合の載荷面積", "OUT colour FF0000"},
                        {4, "2", "31", "", "", "OK"}};
  for (const Case& c : cases) {
    // The limit is set to q itself or one below it: in case 4 q is 31, so 31 passes and 30 fails;
    // in case 5 q is 12, so 12 passes and 11 fails.
    const harness::Crafting crafting =
        Set({{"CDataTeityaku/Jibanshiji", "1"}, {"CDataTeityaku/qa", c.qa}, {"CDataHaiti/senHaiti", c.placement}});
    for (const harness::Rendering rendering : kBoth) {
      SCOPED_TRACE(testing::Message() << "case " << c.caseNo << " placement " << c.placement
                                      << (rendering == harness::Rendering::Word ? " word" : " printed"));
      const Rendered r = Section(rendering, c.caseNo, "InsJibanshijiryoku", crafting);
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      // A placeholder that is not listed counts as an empty text, so at() is not asked for a key
      // that may be absent.
      const std::string figure = r.values.count("Jibanshijiryoku #LImgKeijyou#") ? r.values.at("Jibanshijiryoku #LImgKeijyou#") : "";
      if (*c.figure) EXPECT_EQ(figure, c.figure);
      else EXPECT_NE(figure, "picture");
      EXPECT_EQ(r.values.at("Jibanshijiryoku #L22#"), c.caption);
      const std::string verdict = r.values.at("Jibanshijiryoku #L21#");
      // Word lists no colour, so the expected text is cut at its first blank: "OUT colour FF0000"
      // becomes "OUT". "OK" has no blank; find then returns npos and the whole text is kept.
      EXPECT_EQ(verdict, rendering == harness::Rendering::Word ? std::string(c.verdict).substr(0, std::string(c.verdict).find(' ')) : c.verdict);
      // This holds for the free placement as well: a figure that is not asked for is not reported
      // as missing.
      EXPECT_TRUE(r.result.figuresMissing.empty());
    }
  }
  // Without a span: no figure, no caption.
  const Rendered two = Section(harness::Rendering::Word, 4, "InsJibanshijiryoku2", kGround);
  ASSERT_EQ(two.result.status, 0) << two.result.message;
  // The placeholder must be absent from the listing, not merely empty, because this page's
  // template does not have it.
  EXPECT_EQ(two.values.count("Jibanshijiryoku2 #LImgKeijyou#"), 0u);
  EXPECT_EQ(two.values.count("Jibanshijiryoku2 #L22#"), 0u);
}

// Without main anchor bars the table's writer opens nothing and counts no
// heading.
TEST_F(BearingSections, TheMainAnchorTableWritesNothingWithoutBars) {
  // Case 3 has main anchor bars, so the flag is crafted to 0 to take them away.
  const Rendered none = Section(harness::Rendering::Word, 3, "InsAncBarKento", Set({{"CDataAncBar/IsAncBar", "0"}}));
  ASSERT_EQ(none.result.status, 0) << none.result.message;
  EXPECT_TRUE(none.result.plan.empty()) << Joined(none.result.plan);
  EXPECT_TRUE(none.result.fields.empty()) << Joined(none.result.fields);
  const Rendered with = Section(harness::Rendering::Word, 3, "InsAncBarKento");
  // The same section without the crafting opens its template, which shows that the flag caused the
  // empty plan above. Joined ends each line with a newline, hence the one in the expected text.
  EXPECT_EQ(Joined(with.result.plan), "template WrdAncBarKento.doc\n");
}

// A program folder whose Report folder lacks the figures: Word leaves the
// slots empty and goes on, the printed page raises to its script.
TEST_F(BearingSections, AMissingFigureLeavesItsWordSlotEmptyAndStopsThePrintedPage) {
  QTemporaryDir folder;
  const QDir program(QStringLiteral(TARVO_PROGRAM_DIR));
  // Links the entries of the real program folder except Report, so that templates and other files
  // are still found and the figures are the one thing missing. The dot entries are left out, as
  // they stand for the folder itself and its parent.
  for (const QString& entry : program.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
    if (entry != QLatin1String("Report")) {
      ASSERT_TRUE(QFile::link(program.filePath(entry), QDir(folder.path()).filePath(entry)));
    }
  }
  // The folder exists but is empty, so the lookup fails at the figure file and not at its folder.
  QDir(folder.path()).mkdir(QStringLiteral("Report"));
  const std::string path = folder.path().toStdString();

  const Rendered word = Render(harness::Rendering::Word, 4, harness::Target::Section, "InsPlate", {}, -1, path);
  ASSERT_EQ(word.result.status, 0) << word.result.message;
  // Exactly one figure is reported, and by its placeholder, so a maintainer can find the slot that
  // stayed empty.
  ASSERT_EQ(word.result.figuresMissing.size(), 1u);
  EXPECT_NE(word.result.figuresMissing[0].find("#ImgAncPlate#"), std::string::npos);
  // Listed missing, then emptied: the placeholder does not stay behind.
  const std::string fields = Joined(word.result.fields);
  EXPECT_NE(fields.find("Plate #ImgAncPlate# = picture missing"), std::string::npos) << fields;
  // The listing has two lines for this placeholder, first the missing picture and then the empty
  // text; the map keeps the later one, so the value here is empty.
  EXPECT_EQ(word.values.at("Plate #ImgAncPlate#"), "") << fields;
  const Rendered ground = Render(harness::Rendering::Word, 4, harness::Target::Section, "InsJibanshijiryoku", kGround, -1, path);
  // The ground bearing has a figure of its own and goes the same way, so this is not special to
  // the plate.
  EXPECT_EQ(ground.result.figuresMissing.size(), 1u);

  const Rendered printed = Render(harness::Rendering::Printed, 4, harness::Target::Section, "InsPlate", {}, -1, path);
  // The same section and folder give status 0 in Word and 1 in print: a missing figure ends the
  // printed render, and its message has to name the figure.
  EXPECT_EQ(printed.result.status, 1);
  EXPECT_NE(printed.result.message.find("AncPlate"), std::string::npos) << printed.result.message;
}

}  // namespace
