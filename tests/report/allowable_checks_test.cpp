// The allowable-stress member checks (応力の検討): which pages a case and
// its member lines give, the judgement on the printed texts, the texts of
// each section for the frame sides, the stirrup area, and the chapter in
// both renderings through the harness.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "core/common/no_value.h"
#include "core/design_case.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "report/common/print_module.h"
#include "report/common/print_word_module6.h"
#include "report/harness/case_run.h"
#include "report/harness/render.h"
#include "report/member/allowable_checks.h"
#include "report/member/member_choices.h"
#include "report/print/engine/form.h"
#include "report/report_registration.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/registry.h"
#include "report/sections/section_texts.h"
#include "shell/app_paths.h"
#include "tests/docout/docout_fixture.h"
#include "tests/support/pdf_tools.h"

namespace {

using member::Rendering;
using member::Verdict;

// The macro is joined to the literal at compile time, and the closing slash lets a file name be
// appended directly, as SetUp and Render do with kSprayed.
const std::string kSamples = TARVO_TEST_DATA_DIR "/samples/";
const std::string kSprayed = "method0-sprayed-frame.tv5";
// Colours are plain integers with red in the lowest byte and green in the next: 255 is full red,
// 32768 is 128 × 256, a half-bright green. A text without a mark has colour 0 in the tables below.
constexpr uint32_t kRed = 255;
constexpr uint32_t kGreen = 32768;

TEST(MemberAllowableChoices, SidesAndPagesFollowTheCaseTheSwitchesAndTheLine) {
  struct Case {
    int16_t caseNo, senDanmen;
    std::vector<int16_t> sides;
  };
  // Case 0 yields the horizontal side 1 whatever the switch says. Cases 3 and 22 yield both sides,
  // vertical first, when the switch is 1, and case 3 falls back to side 0 when it is 0. The order
  // within each vector matters, as it is the order in which the passes are printed.
  const Case cases[] = {{0, 1, {1}}, {0, 0, {1}}, {3, 0, {0}}, {3, 1, {0, 1}}, {22, 1, {0, 1}}, {1, 0, {0}}, {4, 2, {0}}};
  for (const Case& c : cases) EXPECT_EQ(member::OuryokuSides(c.caseNo, c.senDanmen), c.sides) << c.caseNo << " " << c.senDanmen;
  // Only 1 picks the plain shear form; 0 and 2 both lead to the X form, so the switch must be
  // compared with 1 and not merely tested for being non-zero.
  EXPECT_EQ(member::OrkSendanSection(1), "InsOrkSendan");
  EXPECT_EQ(member::OrkSendanSection(0), "InsOrkSendanX");
  EXPECT_EQ(member::OrkSendanSection(2), "InsOrkSendanX");
  // The stirrup bar number is an index that starts at 0, so 0 is a real bar and kNoValueInt16
  // alone stands for none here. A truth test on the number would lose the first bar, both here and
  // in HasStirrups.
  EXPECT_EQ(member::OrkFutyakuSection(kNoValueInt16), "InsOrkFutyaku");
  EXPECT_EQ(member::OrkFutyakuSection(0), "InsOrkFutyakuStar");
  EXPECT_FALSE(member::HasStirrups(kNoValueInt16));
  EXPECT_TRUE(member::HasStirrups(0));
  // Both spacings are needed for the area check: if either the pure or the adopted one has no
  // value, the error notice takes the place of the area form.
  EXPECT_EQ(member::OrkStarLapSection(971, 300), "InsOrkStarLapTekkinRyo");
  EXPECT_EQ(member::OrkStarLapSection(971, kNoValue), "InsOrkStarlapERR");
  EXPECT_EQ(member::OrkStarLapSection(kNoValue, 300), "InsOrkStarlapERR");
}

// The printed texts decide; equal passes, and a blank is no pass.
TEST(MemberAllowableJudge, ReadsThePrintedTextsBack) {
  struct Case {
    const char *stress, *allowable;
    Verdict verdict;
  };
  // The texts are compared as numbers, not as strings: the leading blank of " 0.45" is ignored and
  // "0.000" equals "0.0" despite the different number of decimals. A blank or empty text on either
  // side gives None, so a missing value can't pass as zero.
  const Case cases[] = {
      {" 65.7", "180", Verdict::Pass},  {"0.45", " 0.45", Verdict::Pass},  {"0.46", " 0.45", Verdict::Fail},
      {"176.8", "177", Verdict::Pass},  {"177.1", "177", Verdict::Fail},   {"     ", "180", Verdict::None},
      {" 65.7", "     ", Verdict::None}, {"", "1.2", Verdict::None},       {"0.000", "0.0", Verdict::Pass},
  };
  for (const Case& c : cases) EXPECT_EQ(member::Judge(c.stress, c.allowable), c.verdict) << c.stress << " / " << c.allowable;
}

// Each template holds the placeholders its writer sets, named as the
// Word writers name them.
TEST(MemberAllowableTemplates, HoldThePlaceholdersTheirWritersSet) {
  // Turns each number n into "#Ln#", so 18 becomes "#L18#", and takes the other names as they
  // stand, with their own # signs.
  auto set = [](std::initializer_list<int> numbers, std::initializer_list<const char*> others = {}) {
    std::set<QString> out;
    for (int n : numbers) out.insert(QStringLiteral("#L%1#").arg(n));
    for (const char* o : others) out.insert(QString::fromLatin1(o));
    return out;
  };
  const std::set<QString> shear = set({18, 19, 30, 31, 20, 21, 23, 22, 24}, {"#LblHantei#", "#LblKome#", "#LblStarlap2#"});
  // The X form shares every placeholder of the plain shear form and adds only #L1#, which is
  // filled with the 0.905 that the plain form leaves out.
  std::set<QString> shearX = shear;
  shearX.insert(QStringLiteral("#L1#"));
  const std::set<QString> bond = set({14, 1, 15, 11, 12, 13, 19, 21, 20, 22});
  struct Expected {
    const char* section;
    const char* file;
    std::set<QString> placeholders;
  };
  const Expected expected[] = {
      {"InsBuzaiDanmen", "WrdBuzaiDanmen.doc",
       set({}, {"#Syou#", "#Setu#", "#xy#", "#b#", "#h#", "#d#", "#As#", "#Tekkin#", "#Menseki#", "#Zairyou#"})},
      {"InsTekkinHi", "WrdTekkinHi.doc", set({1, 9, 10, 40, 41, 11, 12, 25, 27, 29, 36, 23, 24, 26, 28, 30, 33, 35, 34, 37})},
      {"InsOrkHippari", "WrdOrkHippari.doc", set({41, 1, 42, 39, 40, 44, 47, 46, 49})},
      {"InsOrkAssyuku", "WrdOrkAssyuku.doc", set({6, 8, 9, 11, 10, 12})},
      {"InsOrkSendan", "WrdOrkSendan.doc", shear},
      {"InsOrkSendanX", "WrdOrkSendanx.doc", shearX},
      {"WrdOrkSendanComment", "WrdOrkSendanComment.doc", {}},
      {"InsOrkFutyaku", "WrdOrkFutyaku.doc", bond},
      {"InsOrkFutyakuStar", "WrdOrkFutyakuStar.doc", bond},
      {"InsOrkStarLap", "WrdOrkStarLap.doc", set({1, 10, 11, 60, 61, 19, 9, 12, 20, 21, 70, 71, 72, 52})},
      {"InsOrkStarLapTekkinRyo", "WrdOrkStarLapTekkinRyo.doc",
       set({31, 62, 30, 28, 32, 36, 41, 43, 38, 44, 45, 23, 29, 46, 50, 33, 47})},
      {"InsOrkStarlapERR", "WrdOrkStarLapERR.doc", {}},
  };
  // Comparing sets makes the order and repetition of placeholders in a template irrelevant, while
  // a missing or an extra name fails. The section and file names are checked in both directions,
  // so the two lookups must stay inverse to each other. The error notice and the shear note must
  // have no placeholder at all.
  for (const Expected& e : expected) {
    const std::vector<QString> got = report::WordPlaceholders(e.section);
    EXPECT_EQ(std::set<QString>(got.begin(), got.end()), e.placeholders) << e.section;
    EXPECT_EQ(report::WordTemplateOf(e.section), e.file);
    EXPECT_EQ(report::SectionOfWordTemplate(e.file), e.section);
  }
}

// Indexes the built texts by slot; if a slot occurs twice the last one wins. Looking up an absent
// slot with [] inserts an entry with empty text, so an expected "" doesn't tell an empty slot from
// one never written. Where that difference matters the tests use count().
std::map<QString, report::SectionText> BySlot(const report::SectionTexts& built) {
  std::map<QString, report::SectionText> out;
  for (const report::SectionText& t : built.Items()) out[t.slot] = t;
  return out;
}

// Strips blanks only, not tabs. For a text of blanks alone the first erase removes everything, and
// the second starts at npos + 1, which is 0, and leaves the empty string as it is.
std::string Trimmed(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// Method 0, case 3 made current as the program would: one section for
// both frames, the vertical line with D13 × 2 and no stirrups.
class MemberAllowableCase : public testing::Test {
 protected:
  // Forms and reports are registered before the program state starts, and the case is prepared
  // last. The bar table is copied once the case stands, because a test below overwrites an entry
  // of this global table and TearDown has to put it back.
  void SetUp() override {
    report::RegisterReports();
    report::RegisterCompiledForms();
    harness::StartAsProgram();
    shell::SetProgramFolder(QStringLiteral(TARVO_PROGRAM_DIR));
    ASSERT_EQ(harness::PrepareCase("test", kSamples + kSprayed, 3, {}, 2, 2), 0);
    savedBars_ = KikakuTekkin;
  }
  // The bar table and the heading counters are globals that outlive the fixture, so they are reset
  // here; otherwise a later test would inherit a changed perimeter or start at a wrong chapter
  // number.
  void TearDown() override {
    KikakuTekkin = savedBars_;
    ChapterNo = 0;
    SectionNo = 0;
    report::UnloadAll();
    harness::EndProgram();
  }
  // Both helpers return references into the current case, so assigning through them changes what
  // the next text builder reads.
  CDataKekkaLine& Tate() { return CurNori().DataKekka().TateInsKekkaLine; }
  CDataKekkaLine& Yoko() { return CurNori().DataKekka().YokoInsKekkaLine; }

  decltype(KikakuTekkin) savedBars_;
};

// Side 1 the horizontal frame; side 0 the vertical frame with separate
// sections, else both frames with the larger Mmax and Smax and the
// vertical line.
TEST_F(MemberAllowableCase, EachSideShowsItsTitleSubscriptForcesAndLine) {
  CDataMmtSdr& m = CurNori().DataMmtSdr();
  // 9.99 differs from the 3.31 of the vertical and the 2.39 of the horizontal frame, so the last
  // row can only match if Mmax is read. In the same way 111.1 on the horizontal line shows that
  // the combined row takes its bar area, 253.4, from the vertical one.
  m.Mmax = 9.99;
  Yoko().TekkinRyo = 111.1;
  struct Case {
    int16_t side, senDanmen;
    const char *title, *subscript, *mmax, *smax, *as;
  };
  const Case cases[] = {
      {1, 1, "1 応力の検討(横枠)", "x", "  2.39", "  6.76", "111.1"},
      {0, 1, "1 応力の検討(縦枠)", "y", "  3.31", "  2.48", "253.4"},
      {0, 0, "1 応力の検討(縦横)", "", "  9.99", "  6.76", "253.4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "side " << c.side << " senDanmen " << c.senDanmen);
    CurNori().DataNoriwaku().senDanmen = c.senDanmen;
    // The builders count headings as they go. From 0, the member section opens chapter 1 and
    // section 1.1, and the ratio section that follows becomes 1.2, so the calls below must stay in
    // this order and the counter must be reset for every row.
    ChapterNo = 0;
    auto section = BySlot(member::BuzaiDanmenTexts(Rendering::Printed, c.side));
    EXPECT_EQ(section[QStringLiteral("Syou")].text, c.title);
    EXPECT_EQ(section[QStringLiteral("Setu")].text, "1.1 部材断面の仕様");
    EXPECT_EQ(section[QStringLiteral("xy")].text, c.subscript);
    EXPECT_EQ(Trimmed(section[QStringLiteral("As")].text), c.as);
    EXPECT_EQ(BySlot(member::TekkinHiTexts(Rendering::Word, c.side))[QStringLiteral("Label1")].text, "1.2 応力度の検討");
    auto tension = BySlot(member::OrkHippariTexts(Rendering::Printed, c.side));
    EXPECT_EQ(tension[QStringLiteral("Label42")].text, c.mmax);
    EXPECT_EQ(tension[QStringLiteral("Lab1")].text, c.subscript);
    auto shear = BySlot(member::OrkSendanXTexts(Rendering::Word, c.side));
    EXPECT_EQ(shear[QStringLiteral("Label20")].text, c.smax);
    EXPECT_EQ(shear[QStringLiteral("Lab1(1)")].text, c.subscript);
    EXPECT_EQ(BySlot(member::OrkStarLapTexts(Rendering::Printed, c.side))[QStringLiteral("Lab1(0)")].text, c.subscript);
  }
}

// The main bars as "(D13× 2本)" and "(126.70× 2本)", n always 15; a line
// without a bar size leaves the bar texts and the perimeter empty, an
// unset count prints blanks.
TEST_F(MemberAllowableCase, TheBarTextsNameTheBarOrStayEmpty) {
  auto section = BySlot(member::BuzaiDanmenTexts(Rendering::Printed, 0));
  EXPECT_EQ(section[QStringLiteral("Tekkin")].text, "(D13× 2本)");
  // 126.70 is the area of one bar in mm²; two of them give the 253.4 that the "As" slot shows for
  // this line.
  EXPECT_EQ(section[QStringLiteral("Menseki")].text, "(126.70× 2本)");
  EXPECT_EQ(section[QStringLiteral("Zairyou")].text, "※のり枠の材料はモルタルを使用する。以下、枠材と表記する。");
  auto ratio = BySlot(member::TekkinHiTexts(Rendering::Printed, 0));
  for (const char* slot : {"Label23", "Label24", "Label26", "Label28"}) EXPECT_EQ(ratio[QString::fromLatin1(slot)].text, "15") << slot;
  // The ratio is the bar area over width times effective depth: 253.4 / (300 × 220) = 0.00384,
  // printed with four decimals as 0.0038.
  EXPECT_EQ(ratio[QStringLiteral("Label12")].text, "0.0038");
  EXPECT_EQ(ratio[QStringLiteral("Label37")].text, "37.50");

  // The count is cleared first, while the bar size is still set, to show that a missing count only
  // blanks the number and keeps "D13". Clearing the size afterwards empties the whole text,
  // brackets included.
  Tate().TekkinHonsuu = kNoValueInt16;
  EXPECT_EQ(BySlot(member::BuzaiDanmenTexts(Rendering::Word, 0))[QStringLiteral("Tekkin")].text, "(D13×     本)");
  Tate().TekkinNo = kNoValueInt16;
  for (const Rendering r : {Rendering::Printed, Rendering::Word}) {
    auto none = BySlot(member::BuzaiDanmenTexts(r, 0));
    EXPECT_EQ(none[QStringLiteral("Tekkin")].text, "");
    EXPECT_EQ(none[QStringLiteral("Menseki")].text, "");
    EXPECT_EQ(BySlot(member::OrkFutyakuTexts(r, 0))[QStringLiteral("Label11")].text, "");
    EXPECT_EQ(BySlot(member::OrkFutyakuStarTexts(r, 0))[QStringLiteral("Label11")].text, "");
  }
}

// A bar perimeter of 3.99 cm: rounded without stirrups, as stored with.
TEST_F(MemberAllowableCase, TheBondPerimeterIsRoundedOnlyWithoutStirrups) {
  // Entry 1 is the one the vertical line's main bar points to. 3.99 cm is 39.9 mm, which rounds to
  // 40, so the two forms show different digits for the same stored value.
  KikakuTekkin[1].Syuutyou = 3.99;
  for (const Rendering r : {Rendering::Printed, Rendering::Word}) {
    EXPECT_EQ(BySlot(member::OrkFutyakuTexts(r, 0))[QStringLiteral("Label11")].text, " 40");
    EXPECT_EQ(BySlot(member::OrkFutyakuStarTexts(r, 0))[QStringLiteral("Label11")].text, " 39.9");
  }
}

// A failed shear check: green with "(OK)", "※" and both notes when the
// line's spacings take it, else red with the first note only; a pass or
// a check without value shows no mark and no note. Word has the first
// note as a section of its own.
TEST_F(MemberAllowableCase, TheShearNotesFollowTheVerdictAndTheSpacings) {
  const std::string needs = "したがって、スターラップによって補強する必要がある。";
  const std::string marks = "※（）内の表示はスターラップ補強後の判定結果";
  struct Case {
    const char* what;
    double allowable, stress, kankaku;
    Verdict verdict;
    const char *sign, *judged;
    uint32_t colour;
    const char *hantei, *kome;
    bool marksNote, needsNote;
  };
  // The third row turns on printed digits: a stress of 0.1104 prints as 0.110 and equals the
  // allowable 0.11, so it passes although the stored number is larger. The first two rows differ
  // in the adopted spacing alone, which decides between green with its marks and red.
  const Case cases[] = {
      {"taken by stirrups", 0.05, 0.114, 300, Verdict::Fail, "＞", "OUT", kGreen, "(OK)", "※", true, true},
      {"no adopted spacing", 0.05, 0.114, kNoValue, Verdict::Fail, "＞", "OUT", kRed, "", "", false, true},
      {"equal as printed", 0.11, 0.1104, 300, Verdict::Pass, "≦", "OK", 0, "", "", false, false},
      {"passes", 0.36, 0.114, kNoValue, Verdict::Pass, "≦", "OK", 0, "", "", false, false},
      {"no stress", 0.36, kNoValue, 300, Verdict::None, "－", "－（値なし）", 0, "", "", false, false},
      {"no allowable", kNoValue, 0.114, 300, Verdict::None, "－", "－（値なし）", 0, "", "", false, false},
  };
  // The pure spacing keeps a value in every row, so whether stirrups can take the shear depends on
  // the adopted spacing alone.
  Tate().KankakuPure = 971;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CurNori().DataKyodo().Sendan = c.allowable;
    Tate().Sendan = c.stress;
    Tate().Kankaku = c.kankaku;
    // The verdict function and both form builders read the same case, so the verdict on its own
    // and the printed sign, word and colour must agree for every row.
    EXPECT_EQ(member::ShearVerdict(0), c.verdict);
    for (const auto builder : {member::OrkSendanTexts, member::OrkSendanXTexts}) {
      auto printed = BySlot(builder(Rendering::Printed, 0));
      EXPECT_EQ(printed[QStringLiteral("Label22")].text, c.sign);
      EXPECT_EQ(printed[QStringLiteral("Label24")].text, c.judged);
      // The colour goes on the verdict and on the stress itself, so a failed check marks two
      // texts.
      EXPECT_EQ(printed[QStringLiteral("Label24")].color, c.colour);
      EXPECT_EQ(printed[QStringLiteral("Label21")].color, c.colour);
      EXPECT_EQ(printed[QStringLiteral("LblHantei")].text, c.hantei);
      EXPECT_EQ(printed[QStringLiteral("LblKome")].text, c.kome);
      EXPECT_EQ(printed[QStringLiteral("LblStarlap(1)")].text, c.marksNote ? marks : "");
      EXPECT_EQ(printed[QStringLiteral("LblStarlap(0)")].text, c.needsNote ? needs : "");
      auto word = BySlot(builder(Rendering::Word, 0));
      // count() is needed here: [] would create the slot and return an empty text, hiding the
      // difference between a slot left blank and one the Word builder doesn't produce at all.
      EXPECT_EQ(word.count(QStringLiteral("LblStarlap(0)")), 0u);
      EXPECT_EQ(word[QStringLiteral("LblStarlap(1)")].text, c.marksNote ? marks : "");
      EXPECT_EQ(word[QStringLiteral("Label24")].text, c.judged);
    }
  }
}

// A stress or allowable without value: not judged, never a pass, the same
// texts in both renderings; the value prints blanks.
TEST_F(MemberAllowableCase, AStressWithoutValueIsNotJudged) {
  // Tension and bond lose their stress, compression its allowable value, so a gap on either side
  // of the comparison is covered. In the compression form the blank therefore stands in Label11,
  // where the allowable is printed.
  Tate().Hippari = kNoValue;
  Tate().futyaku = kNoValue;
  CurNori().DataKyodo().Assyuku = kNoValue;
  for (const Rendering r : {Rendering::Printed, Rendering::Word}) {
    auto tension = BySlot(member::OrkHippariTexts(r, 0));
    // A missing number prints as five blanks, not as an empty string, while the sign and the
    // verdict get their own texts for a check that wasn't made.
    EXPECT_EQ(tension[QStringLiteral("Label44")].text, "     ");
    EXPECT_EQ(tension[QStringLiteral("Label46")].text, "－");
    EXPECT_EQ(tension[QStringLiteral("Label49")].text, "－（値なし）");
    auto compression = BySlot(member::OrkAssyukuTexts(r, 0));
    EXPECT_EQ(compression[QStringLiteral("Label11")].text, "     ");
    EXPECT_EQ(compression[QStringLiteral("Label12")].text, "－（値なし）");
    EXPECT_EQ(BySlot(member::OrkFutyakuTexts(r, 0))[QStringLiteral("Label22")].text, "－（値なし）");
  }
  // The stress as stored judged on its printed digits.
  Tate().Hippari = 180.04;
  // 180.04 prints as 180.0, which equals the allowable 180 and passes; 180.05 prints as 180.1 and
  // fails. Judging the stored values would fail both, and the page would then show equal numbers
  // marked as exceeded.
  EXPECT_EQ(BySlot(member::OrkHippariTexts(Rendering::Printed, 0))[QStringLiteral("Label49")].text, "OK");
  Tate().Hippari = 180.05;
  auto over = BySlot(member::OrkHippariTexts(Rendering::Printed, 0));
  EXPECT_EQ(over[QStringLiteral("Label49")].text, "OUT");
  EXPECT_EQ(over[QStringLiteral("Label44")].color, kRed);
}

// The j term of Sc by senSendanStarrap.
TEST_F(MemberAllowableCase, TheFrameShareOfTheShearHasItsJTermBySwitch) {
  for (const int16_t sw : {int16_t{0}, int16_t{1}}) {
    CurNori().DataKyodo().senSendanStarrap = sw;
    // The builder advances the section counter, so starting from chapter 1, section 2 gives the
    // heading 1.3. Both counters are set again for each switch value, or the second pass would be
    // numbered 1.4.
    ChapterNo = 1;
    SectionNo = 2;
    auto t = BySlot(member::OrkStarLapTexts(Rendering::Printed, 0));
    EXPECT_EQ(t[QStringLiteral("Label1")].text, "1.3 スターラップの検討");
    // Value 0 shows the factor and 1 drops it. The dot, the multiplication sign, the letter and
    // the number 0.905 have to appear or vanish together, otherwise the printed formula would have
    // an operator without an operand.
    const bool withJ = sw == 0;
    EXPECT_EQ(t[QStringLiteral("Labx(0)")].text, withJ ? "・" : "");
    EXPECT_EQ(t[QStringLiteral("Labx(1)")].text, withJ ? "×" : "");
    EXPECT_EQ(t[QStringLiteral("Labx(2)")].text, withJ ? "j" : "");
    EXPECT_EQ(t[QStringLiteral("Label52")].text, withJ ? "0.905" : "");
  }
}

// The required area Sp·Sv / (σsa·d·j) rounded up in ".00" against the
// provided area from the printed bar area: equal passes, one hundredth
// more fails, a divisor 0 is "ERR" and fails, no spacing no verdict.
TEST_F(MemberAllowableCase, TheRequiredStirrupAreaIsJudgedAgainstThePrintedOne) {
  CDataNoriwaku& w = CurNori().DataNoriwaku();
  // With dy and the allowable tension both 100 and j 1, the divisor is 10000, so the required area
  // can be read off each row as sp × sv / 10000.
  w.dy = 100;
  CurNori().DataKyodo().Hippari = 100;
  // 0.7133 cm² is 71.33 mm², and two legs provide 142.66 mm², the figure that the required area is
  // measured against in every row.
  Tate().StarrapNo = 0;  // D10, 0.7133 cm2
  Tate().StarrapHonsuu = 2;
  Tate().KankakuPure = 971;
  struct Case {
    const char* what;
    double sp, sv, j;
    const char *required, *sign, *verdict;
    uint32_t colour;
  };
  // 334 × 10 / 10000 = 0.334 is raised to .34, printed without a leading zero. 14265.01 × 100 /
  // 10000 = 142.6501 is raised to 142.66 and still passes. The equal row must stay at 142.66: if
  // rounding up lifted an exact hundredth to 142.67, an area that just suffices would be refused.
  const Case cases[] = {
      {"below 1", 334, 10, 1, ".34", "≧", "OK", 0},
      {"equal", 14266, 100, 1, "142.66", "≧", "OK", 0},
      {"one hundredth over", 14267, 100, 1, "142.67", "＜", "OUT", kRed},
      {"rounded up", 14265.01, 100, 1, "142.66", "≧", "OK", 0},
      {"divisor 0", 300, 100, 0, "ERR", "＜", "OUT", kRed},
      {"no adopted spacing", kNoValue, 100, 1, "", "－", "－（値なし）", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tate().Kankaku = c.sp;
    Tate().Sv = c.sv;
    Tate().j = c.j;
    for (const Rendering r : {Rendering::Printed, Rendering::Word}) {
      auto t = BySlot(member::OrkStarLapTekkinRyoTexts(r, 0));
      EXPECT_EQ(Trimmed(t[QStringLiteral("Label33")].text), c.required);
      // The required area stands on the form twice, in its own formula and in the comparison, and
      // both places must carry the same text. The area of a single bar likewise appears in two
      // slots before the total.
      EXPECT_EQ(t[QStringLiteral("Label47")].text, t[QStringLiteral("Label33")].text);
      EXPECT_EQ(Trimmed(t[QStringLiteral("Label38")].text), "71.33");
      EXPECT_EQ(Trimmed(t[QStringLiteral("Label44")].text), "71.33");
      EXPECT_EQ(Trimmed(t[QStringLiteral("Label45")].text), "142.66");
      EXPECT_EQ(t[QStringLiteral("Label36")].text, "D10");
      EXPECT_EQ(t[QStringLiteral("Label46")].text, c.sign);
      EXPECT_EQ(t[QStringLiteral("Label50")].text, c.verdict);
      EXPECT_EQ(t[QStringLiteral("Label50")].color, c.colour);
      // The colour is on the provided area as well as on the verdict; the required area isn't
      // checked for one.
      EXPECT_EQ(t[QStringLiteral("Label45")].color, c.colour);
    }
  }
  // A stirrup line without its bar writes no stirrup texts and no verdict.
  Tate().StarrapNo = kNoValueInt16;
  auto none = BySlot(member::OrkStarLapTekkinRyoTexts(Rendering::Printed, 0));
  for (const char* slot : {"Label36", "Label38", "Label44", "Label45"}) EXPECT_EQ(none[QString::fromLatin1(slot)].text, "") << slot;
  EXPECT_EQ(none[QStringLiteral("Label46")].text, "－");
  EXPECT_EQ(none[QStringLiteral("Label50")].text, "－（値なし）");
}

// An engine too old for the templates: every writer and the chapter
// return before any heading is counted, the shear note included.
TEST_F(MemberAllowableCase, AnOldEngineLeavesTheTemplatesAndTheCountersAlone) {
  docout_fixture::RecordingHost host;
  // Without the low allowable the check would pass and the shear note would have no reason to
  // appear, so its early return would go untested.
  CurNori().DataKyodo().Sendan = 0.05;  // a failed shear check
  for (const char* section : {"InsBuzaiDanmen", "InsTekkinHi", "InsOrkHippari", "InsOrkAssyuku", "InsOrkSendan", "InsOrkSendanX",
                              "InsOrkFutyaku", "InsOrkFutyakuStar", "InsOrkStarLap", "InsOrkStarLapTekkinRyo"}) {
    // Each section gets a fresh print-out, with the old engine version set before WordStart. Both
    // counters start at 1, so any heading the writer counted would show as a change.
    docout::WordPrintOut old;
    old.Settings.engineVersion = 8;
    old.WordStart();
    ChapterNo = 1;
    SectionNo = 1;
    const report::SectionEntry* entry = report::FindSection(section);
    ASSERT_NE(entry, nullptr) << section;
    entry->writer(old, 0);
    EXPECT_EQ(ChapterNo, 1) << section;
    EXPECT_EQ(SectionNo, 1) << section;
    // The template name is recorded even though nothing is drawn, so the global names the form
    // that was skipped.
    EXPECT_EQ(WordFormName, report::WordTemplateOf(section)) << section;
  }
  docout::WordPrintOut old;
  old.Settings.engineVersion = 8;
  old.WordStart();
  ChapterNo = 1;
  PrintWordModule5::DrawWordOuryokuChapter(old);
  EXPECT_EQ(ChapterNo, 1);
}

// Sections and the chapter of a sample case rendered through the harness.
class MemberAllowableRender : public testing::Test {
 protected:
  // Registers the reports once for the whole suite. Unlike the fixture above, no case is made
  // current here, since each render request names its own document and case.
  static void SetUpTestSuite() { report::RegisterReports(); }

  // Runs one complete rendering and returns its status, fields and plan. Without a name the
  // chapter writer that fits the rendering is used. Each rendering writes to one fixed file name
  // in the test's folder, so a second call of the same kind replaces the first file, while the
  // returned listing stays usable.
  harness::RenderResult Render(harness::Rendering rendering, int16_t caseNo, const harness::Crafting& crafting = {},
                               harness::Target target = harness::Target::Chapter, const std::string& name = {},
                               std::optional<int32_t> argument = {}) {
    harness::RenderRequest r;
    r.rendering = rendering;
    r.document = kSamples + kSprayed;
    r.caseNo = caseNo;
    r.crafting = crafting;
    r.design = 1;
    r.target = target;
    const bool word = rendering == harness::Rendering::Word;
    r.name = !name.empty() ? name : word ? "DrawWordOuryokuChapter" : "DrawOuryokuChapter";
    r.argument = argument;
    r.out = QDir(dir_.path()).filePath(word ? "c.docx" : "c.pdf").toStdString();
    r.programFolder = TARVO_PROGRAM_DIR;
    return harness::Render(r);
  }

  // The listing's value of "SECTION #P#" (the first); nothing when absent.
  static std::optional<std::string> Value(const harness::RenderResult& r, const std::string& key) {
    // A listing line reads "OrkHippari #L44# =  65.7"; the three characters " = " are skipped and
    // the rest is kept with its leading blank, here " 65.7". Including " = " in the match keeps a
    // key from matching a longer one. For a coloured text the colour suffix remains part of the
    // value.
    for (const std::string& line : r.fields)
      if (line.rfind(key + " = ", 0) == 0) return line.substr(key.size() + 3);
    // An absent field gives nullopt, which differs from an empty text, so a comparison with ""
    // also proves that the field was listed.
    return std::nullopt;
  }
  static std::vector<std::string> Values(const harness::RenderResult& r, const std::string& key) {
    std::vector<std::string> out;
    for (const std::string& line : r.fields)
      if (line.rfind(key + " = ", 0) == 0) out.push_back(line.substr(key.size() + 3));
    return out;
  }
  // The printed forms in the order drawn.
  static std::vector<std::string> Forms(const harness::RenderResult& r) {
    std::vector<std::string> out;
    for (const std::string& line : r.plan) {
      const std::size_t at = line.find(" at ");
      // In "page 1 InsTekkinHi at 0, 5000" the search starts behind "page " and finds the blank
      // after the page number, whatever its width; the form name runs from there to " at ". For
      // other lines the position means nothing, and the test on the next line drops them.
      const std::size_t name = line.find(' ', 5) + 1;
      if (line.rfind("page ", 0) == 0 && at != std::string::npos) out.push_back(line.substr(name, at - name));
    }
    return out;
  }

  // Each test gets its own temporary folder, which is deleted with the fixture, so output can't
  // leak from one test into another.
  QTemporaryDir dir_;
};

// Stirrups on the chosen lines: the design gives the line a stirrup bar
// when τc exceeds τca (D10 fits the 300 mm frame with its cover; D16, as
// StarrapNo 2, leaves no adopted spacing).
harness::Crafting Stirrups(std::vector<std::pair<std::string, std::string>> more = {}) {
  // The allowable shear of 0.05 lies below the case's stress of 0.114, which is what makes the
  // design give the line stirrups; the other entries describe the bar and its range of spacings.
  harness::Crafting c{{{"CDataStarrap/IsStarrap", "-1"},   {"CDataStarrap/StarrapNo", "0"},
                        {"CDataStarrap/Honsuu", "2"},       {"CDataStarrap/KankakuMin", "100"},
                        {"CDataStarrap/KankakuMax", "300"}, {"CDataStarrap/Marume", "10"},
                        {"CDataKyodo/Sendan", "0.05"}},
                       {},
                       -1};
  // Additions go to the end so that they follow the defaults: a second CDataStarrap/StarrapNo
  // entry then takes effect over the "0" above, which the case without an adopted spacing relies
  // on.
  c.before.insert(c.before.end(), more.begin(), more.end());
  return c;
}

// Headings and pages per case: case 0 the horizontal frame alone, one
// section "(縦横)" without subscripts, separate sections two passes, the
// stirrup page only for a line with stirrups.
TEST_F(MemberAllowableRender, TheChapterProvesTheSidesOfTheCase) {
  const harness::Crafting separate{{{"CDataNoriwaku/senDanmen", "1"}}, {}, -1};
  const std::vector<std::string> pass = {"InsBuzaiDanmen", "InsTekkinHi",   "InsOrkHippari",
                                         "InsOrkAssyuku",  "InsOrkSendanX", "InsOrkFutyaku"};
  std::vector<std::string> two = pass;
  // Separate sections repeat the whole run of forms, first for the vertical and then for the
  // horizontal frame.
  two.insert(two.end(), pass.begin(), pass.end());
  std::vector<std::string> withStirrups = pass;
  // The last form of a pass is the bond check, so back() swaps it for the variant with stirrups
  // before the two stirrup forms are added. Adding them first would replace the wrong entry.
  withStirrups.back() = "InsOrkFutyakuStar";
  withStirrups.insert(withStirrups.end(), {"InsOrkStarLap", "InsOrkStarLapTekkinRyo"});
  struct Case {
    const char* what;
    int16_t caseNo;
    harness::Crafting crafting;
    std::vector<std::string> titles;
    const char* subscript;
    std::vector<std::string> forms;
  };
  const Case cases[] = {
      {"case 0", 0, {}, {"1 応力の検討(横枠)"}, "x", pass},
      {"case 0 separate", 0, separate, {"1 応力の検討(横枠)"}, "x", pass},
      {"case 1", 1, {}, {"1 応力の検討(縦横)"}, "", pass},
      {"case 3", 3, {}, {"1 応力の検討(縦横)"}, "", pass},
      {"case 4", 4, {}, {"1 応力の検討(縦横)"}, "", pass},
      {"case 22", 22, {}, {"1 応力の検討(縦横)"}, "", pass},
      {"case 3 separate", 3, separate, {"1 応力の検討(縦枠)", "2 応力の検討(横枠)"}, "y", two},
      {"case 3 stirrups", 3, Stirrups(), {"1 応力の検討(縦横)"}, "", withStirrups},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const harness::RenderResult printed = Render(harness::Rendering::Printed, c.caseNo, c.crafting);
    ASSERT_EQ(printed.status, 0) << printed.message;
    EXPECT_EQ(Forms(printed), c.forms);
    const harness::RenderResult word = Render(harness::Rendering::Word, c.caseNo, c.crafting);
    ASSERT_EQ(word.status, 0) << word.message;
    for (const harness::RenderResult* r : {&printed, &word}) {
      // All titles are compared, one for each pass, whereas Value reads the first pass only. That
      // is why the row with separate sections expects the subscript "y" of the vertical frame.
      EXPECT_EQ(Values(*r, "BuzaiDanmen #Syou#"), c.titles);
      EXPECT_EQ(Value(*r, "BuzaiDanmen #Setu#"), "1.1 部材断面の仕様");
      EXPECT_EQ(Value(*r, "TekkinHi #L1#"), "1.2 応力度の検討");
      EXPECT_EQ(Value(*r, "BuzaiDanmen #xy#"), c.subscript);
      EXPECT_EQ(Value(*r, "OrkHippari #L1#"), c.subscript);
      for (const std::string& line : r->fields) {
        // A slot that no writer filled is listed as unset, and a # behind the equals sign is a
        // placeholder still standing in the text. The search starts at " = " because the key
        // itself contains # signs.
        EXPECT_EQ(line.find(" unset"), std::string::npos) << line;
        EXPECT_EQ(line.find('#', line.find(" = ")), std::string::npos) << line;
      }
    }
    if (c.titles.size() == 2) {
      // The section number starts again at 1 with each new chapter, so the second pass opens with
      // 2.1 and doesn't continue from 1.2.
      EXPECT_EQ(Values(printed, "BuzaiDanmen #Setu#").back(), "2.1 部材断面の仕様");
    }
    const bool stirrups = c.forms.back() == "InsOrkStarLapTekkinRyo";
    EXPECT_EQ(Value(printed, "OrkStarLap #L1#"), stirrups ? std::optional<std::string>("1.3 スターラップの検討") : std::nullopt);
    // Word: a page for each group, none for the stirrups a line lacks.
    const auto breaks = std::count(word.plan.begin(), word.plan.end(), std::string("page break"));
    // Each pass has two page groups and the stirrups add a third: 2 breaks for one pass, 4 for
    // separate sections, 3 for one pass with stirrups.
    EXPECT_EQ(breaks, static_cast<long>(c.titles.size() * 2 + (stirrups ? 1 : 0)));
  }
}

// The printed chapter read back from its PDF: its title and numbered
// sections, judged checks, no placeholder and no sentinel.
TEST_F(MemberAllowableRender, ThePrintedChapterReadsBackFromItsPdf) {
  const std::pair<int16_t, const char*> cases[] = {
      {0, "応力の検討(横枠)"}, {1, "応力の検討(縦横)"}, {3, "応力の検討(縦横)"}, {4, "応力の検討(縦横)"}, {22, "応力の検討(縦横)"}};
  for (const auto& [caseNo, title] : cases) {
    SCOPED_TRACE(testing::Message() << "case " << caseNo);
    const harness::RenderResult r = Render(harness::Rendering::Printed, caseNo);
    ASSERT_EQ(r.status, 0) << r.message;
    // The file has to be read before the next round, which writes its own c.pdf over this one.
    const QString text = pdf_tools::Text(QDir(dir_.path()).filePath(QStringLiteral("c.pdf")));
    for (const QString& shown : {QStringLiteral("1 ") + QString::fromUtf8(title), QStringLiteral("1.1 部材断面の仕様"),
                                 QStringLiteral("1.2 応力度の検討"), QStringLiteral("(5) 鉄筋と枠材の付着応力度"),
                                 QStringLiteral("・・・ OK")})
      EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
    // The two numbers are how the missing-value markers for doubles and 16-bit integers would look
    // if they reached the page. "1.3 " must be absent because these lines have no stirrups, so the
    // chapter ends with section 1.2.
    for (const char* absent : {"#", "-1e+308", "-32768", "1.3 "}) EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent;
  }
}

// The values tv5calc prints for method 0, case 3, in the report's formats.
TEST_F(MemberAllowableRender, TheChapterShowsTheCalculatedValues) {
  // The case uses one section for both frames, so the moment 3.31 comes from the vertical and the
  // shear 6.76 from the horizontal frame, the larger of each. 0.905 appears in the ratio form and
  // again in the shear form, which ties the two together.
  const std::vector<std::pair<const char*, const char*>> expected = {
      {"BuzaiDanmen #b#", " 300"},         {"BuzaiDanmen #d#", " 220"},       {"BuzaiDanmen #As#", "253.4"},
      {"TekkinHi #L11#", " 253.4"},        {"TekkinHi #L30#", "0.285"},       {"TekkinHi #L34#", "0.905"},
      {"OrkHippari #L42#", "  3.31"},      {"OrkHippari #L44#", " 65.7"},     {"OrkHippari #L47#", "180"},
      {"OrkHippari #L49#", "OK"},          {"OrkAssyuku #L9#", " 1.76"},      {"OrkAssyuku #L11#", " 6.0"},
      {"OrkSendanX #L20#", "  6.76"},      {"OrkSendanX #L21#", "0.114"},     {"OrkSendanX #L23#", "0.36"},
      {"OrkSendanX #L1#", "0.905"},        {"OrkFutyaku #L11#", " 40"},       {"OrkFutyaku #L19#", "0.43"},
      {"OrkFutyaku #L21#", "1.2"},         {"OrkFutyaku #L22#", "OK"},
  };
  for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
    const harness::RenderResult r = Render(rendering, 3);
    ASSERT_EQ(r.status, 0) << r.message;
    // One list serves both renderings, leading blanks included. The stress and verdict lines can
    // be compared whole because these checks pass and so carry no colour suffix.
    for (const auto& [key, value] : expected) EXPECT_EQ(Value(r, key), value) << key;
  }
}

// Each form at its offset × WidthRatio, none reaching the next.
TEST_F(MemberAllowableRender, TheFormsStandAtTheirOffsetsWithoutOverlap) {
  // This test loads forms itself to measure their controls, so it needs the compiled forms
  // registered in addition to the reports of the suite.
  report::RegisterCompiledForms();
  struct Case {
    const char* what;
    harness::Crafting crafting;
    int16_t caseNo;
    std::vector<std::pair<std::string, double>> offsets;  // 0: at Top
  };
  // An offset of 0 starts a new page. The horizontal frame has its own spacing on the second page,
  // with compression at 3000 where the vertical one has 2900, and the bond form follows at 7600
  // instead of 7100.
  const Case cases[] = {
      {"vertical, stirrups", Stirrups(), 3,
       {{"InsBuzaiDanmen", 0}, {"InsTekkinHi", 4200}, {"InsOrkHippari", 0}, {"InsOrkAssyuku", 2900},
        {"InsOrkSendanX", 5000}, {"InsOrkFutyakuStar", 7100}, {"InsOrkStarLap", 0}, {"InsOrkStarLapTekkinRyo", 5300}}},
      {"horizontal, over b d", {{{"CDataKyodo/senSendanOuryoku", "1"}}, {}, -1}, 0,
       {{"InsBuzaiDanmen", 0}, {"InsTekkinHi", 4200}, {"InsOrkHippari", 0}, {"InsOrkAssyuku", 3000},
        {"InsOrkSendan", 5000}, {"InsOrkFutyaku", 7600}}},
      {"no adopted spacing", Stirrups({{"CDataStarrap/StarrapNo", "2"}}), 3,
       {{"InsBuzaiDanmen", 0}, {"InsTekkinHi", 4200}, {"InsOrkHippari", 0}, {"InsOrkAssyuku", 2900},
        {"InsOrkSendanX", 5000}, {"InsOrkFutyakuStar", 7100}, {"InsOrkStarLap", 0}, {"InsOrkStarlapERR", 5300}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const harness::RenderResult r = Render(harness::Rendering::Printed, c.caseNo, c.crafting);
    ASSERT_EQ(r.status, 0) << r.message;
    ASSERT_EQ(r.plan.size(), c.offsets.size()) << testing::PrintToString(r.plan);
    struct Placed {
      int page;
      std::string form;
      int y;
    };
    std::vector<Placed> placed;
    for (const std::string& line : r.plan) {
      Placed p{};
      char form[64] = {};
      int x = 0;
      // All four conversions must succeed. The width 63 leaves room for the terminating zero in
      // the 64-character buffer, so a long form name can't overrun it.
      ASSERT_EQ(std::sscanf(line.c_str(), "page %d %63s at %d, %d", &p.page, form, &x, &p.y), 4) << line;
      p.form = form;
      placed.push_back(p);
    }
    // The scale is taken from the second form, whose offset is 4200 in every row, and the
    // remaining forms are then held to it. One unit of tolerance allows for positions printed as
    // whole numbers.
    const double ratio = placed[1].y / 4200.0;
    const int top = placed[0].y;
    for (std::size_t i = 0; i < placed.size(); ++i) {
      EXPECT_EQ(placed[i].form, c.offsets[i].first);
      const double n = c.offsets[i].second;
      if (n == 0) {
        EXPECT_EQ(placed[i].y, top) << placed[i].form;
      } else {
        EXPECT_NEAR(placed[i].y, ratio * n, 1.0) << placed[i].form;
      }
      // Only neighbours on the same page can overlap, so the last form of each page has nothing to
      // be measured against.
      if (i + 1 == placed.size() || placed[i + 1].page != placed[i].page) continue;
      const report::Form* form = report::Load(QString::fromStdString(placed[i].form));
      // The lowest edge comes from the controls: for a line the greater of its two Y values, for
      // the rest top plus height. Form units are scaled by the same ratio as the offsets before
      // being compared with the next form's position.
      double bottom = 0;
      for (const report::FormControl& ctl : form->Controls())
        bottom = std::max(bottom, ctl.kind == report::ControlKind::Line ? std::max(ctl.Y1, ctl.Y2) : ctl.Top + ctl.Height);
      EXPECT_LT(placed[i].y + bottom * ratio, placed[i + 1].y) << placed[i].form << " reaches " << placed[i + 1].form;
    }
    EXPECT_GT(ratio, 1.1);
    // The notice prints its "OUT" in red.
    if (c.offsets.back().first == "InsOrkStarlapERR") {
      report::Form* notice = report::Load(QStringLiteral("InsOrkStarlapERR"));
      EXPECT_EQ(notice->Item(u"LblOut").Caption, QStringLiteral("OUT"));
      EXPECT_EQ(notice->Item(u"LblOut").ForeColor, kRed);
    }
    // Drops the forms loaded for measuring, so the next row starts from newly loaded ones; the
    // form pointers obtained above must not be used after this.
    report::UnloadAll();
  }
}

// The Word listing is the printed one but for the colours, the b of the
// shear over b j d for side 1 and one section ([4.0] against the plain
// number), and the note section after a failed shear check.
TEST_F(MemberAllowableRender, BothRenderingsDifferOnlyWherePaired) {
  struct Case {
    const char* what;
    int16_t caseNo;
    harness::Crafting crafting;
    std::size_t coloured;
    bool comment;
    bool plainB;
  };
  // A failed check colours two lines, the stress and its verdict, and brings the Word note. A
  // width of 300.4 shows where the renderings part: the horizontal and the combined pass differ,
  // the separate vertical pass doesn't. An allowable of -1e308 counts as missing, so neither
  // colour nor note appears.
  const Case cases[] = {
      {"passing", 3, {}, 0, false, false},
      {"taken by stirrups", 3, Stirrups(), 2, true, false},
      {"over b d, failing", 3, {{{"CDataKyodo/Sendan", "0.05"}, {"CDataKyodo/senSendanOuryoku", "1"}}, {}, -1}, 2, true, false},
      {"horizontal, b not whole", 0, {{{"CDataNoriwaku/bx", "300.4"}, {"CDataNoriwaku/senDanmen", "1"}}, {}, -1}, 0, false, true},
      {"one section, b not whole", 3, {{{"CDataNoriwaku/by", "300.4"}}, {}, -1}, 0, false, true},
      {"vertical, b not whole", 3, {{{"CDataNoriwaku/by", "300.4"}, {"CDataNoriwaku/senDanmen", "1"}}, {}, -1}, 0, false, false},
      {"no stress", 3, {{{"CDataKyodo/Sendan", "-1e308"}}, {}, -1}, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const harness::RenderResult printed = Render(harness::Rendering::Printed, c.caseNo, c.crafting);
    const harness::RenderResult word = Render(harness::Rendering::Word, c.caseNo, c.crafting);
    ASSERT_EQ(printed.status, 0) << printed.message;
    ASSERT_EQ(word.status, 0) << word.message;
    // The lines are compared by index, so both listings must have the same length before the loop
    // starts.
    ASSERT_EQ(printed.fields.size(), word.fields.size());
    std::size_t coloured = 0, plainB = 0;
    for (std::size_t i = 0; i < printed.fields.size(); ++i) {
      std::string p = printed.fields[i];
      // Only the printed listing carries colours; the suffix is cut off and counted so that the
      // remaining text can be compared with Word.
      const std::size_t colour = p.find(" colour ");
      if (colour != std::string::npos) {
        p.erase(colour);
        ++coloured;
      }
      // "OrkSendanX #L18# = " is 19 characters long, so substr(19) leaves the value. Word shows
      // 300 where print shows 300.4; only this field, with exactly these two texts, is let through
      // as a difference.
      if (p != word.fields[i] && p.rfind("OrkSendanX #L18# = ", 0) == 0 && Trimmed(word.fields[i].substr(19)) == "300") {
        EXPECT_EQ(p, "OrkSendanX #L18# =  300.4");
        ++plainB;
        continue;
      }
      EXPECT_EQ(p, word.fields[i]);
    }
    EXPECT_EQ(coloured, c.coloured);
    // The tolerated difference is counted as well, so a row that expects it fails when the two
    // renderings agree, not only when they differ elsewhere.
    EXPECT_EQ(plainB, c.plainB ? 1u : 0u);
    // The note is a template of its own in Word and is therefore looked for in the plan; its text
    // isn't among the compared fields.
    const bool comment =
        std::find(word.plan.begin(), word.plan.end(), std::string("template WrdOrkSendanComment.doc")) != word.plan.end();
    EXPECT_EQ(comment, c.comment);
  }
}

// A case whose member lines were never chosen: blanks, and verdicts not made.
TEST_F(MemberAllowableRender, UnchosenLinesPrintBlanksAndNoVerdicts) {
  // Both lines lose their bar number because case 0 reads the horizontal and case 3 the vertical
  // one; clearing a single line would leave one of the two cases with its values.
  const harness::Crafting unchosen{
      {{"CDataKekka/TateInsKekkaLine/TekkinNo", "-32768"}, {"CDataKekka/YokoInsKekkaLine/TekkinNo", "-32768"}}, {}, -1};
  for (const int16_t caseNo : {int16_t{0}, int16_t{3}}) {
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      SCOPED_TRACE(testing::Message() << "case " << caseNo << (rendering == harness::Rendering::Word ? " word" : " printed"));
      const harness::RenderResult r = Render(rendering, caseNo, unchosen);
      ASSERT_EQ(r.status, 0) << r.message;
      // The field has to be listed with an empty text; one missing from the listing would give
      // nullopt and fail here.
      for (const char* key : {"BuzaiDanmen #Tekkin#", "OrkFutyaku #L11#"}) EXPECT_EQ(Value(r, key), "") << key;
      for (const char* key : {"OrkHippari #L49#", "OrkAssyuku #L12#", "OrkSendanX #L24#", "OrkFutyaku #L22#"})
        EXPECT_EQ(Value(r, key), "－（値なし）") << key;
      // A number without value keeps its width of five blanks, unlike the bar texts above, which
      // are entirely empty.
      EXPECT_EQ(Value(r, "OrkHippari #L44#"), "     ");
      for (const std::string& line : r.fields) EXPECT_EQ(line.find("-32768"), std::string::npos) << line;
    }
  }
}

}  // namespace
