/*
 * Checks the report text helpers against literal strings: heading numbers, centred titles, aligned
 * and cut numbers, verdict and frame-side wording, span lists, and then the writing of text and
 * pictures into form fields. Several helpers read or advance global state (ChapterNo, SectionNo,
 * SubSectionNo, CurNoriNo), so the tests set it before calling and the order of calls matters. The
 * field tests share a fixture that builds its form anew for each test. The last one also registers
 * that form, loads it by name and draws it on a recording surface, to see which controls reach the
 * page.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "cases/case_factory.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "platform/print/recording_surface.h"
#include "platform/ui/inferior_letter.h"
#include "platform/ui/superior_letter.h"
#include "report/common/print_module.h"
#include "report/common/print_sankou_module.h"
#include "report/common/print_word_module6.h"
#include "report/common/prn_common_tools.h"
#include "report/common/prn_tools.h"
#include "report/print/engine/cprint.h"
#include "tests/report/report_test_util.h"

namespace {

TEST(Headings, NumberChaptersSectionsAndSubSections) {
  // The counters are global and each title call raises its own before printing it, so they must
  // start at 0 for the first chapter to come out as 1.
  ChapterNo = SectionNo = SubSectionNo = 0;
  EXPECT_EQ(PrintModule::ChapterTitle("A"), "1 A");
  EXPECT_EQ(PrintModule::ChapterTitle("B"), "2 B");
  EXPECT_EQ(PrintModule::ChapterTitle("C"), "3 C");
  EXPECT_EQ(PrintModule::SectionTitle("D"), "3.1 D");
  EXPECT_EQ(PrintModule::SubSectionTitle("E"), "3.1.1 E");
  EXPECT_EQ(PrintModule::SubSectionTitle("F"), "3.1.2 F");
  // A chapter starts the sections again but not the sub-sections.
  EXPECT_EQ(PrintModule::ChapterTitle("G"), "4 G");
  // The sub-section counter still stands at 2 from "F", so this call gives 3 under the section
  // number 0 that chapter 4 left. SectionTitle does clear it, which is why "I" below is 4.1.1 and
  // not 4.1.4.
  EXPECT_EQ(PrintModule::SubSectionTitle("X"), "4.0.3 X");
  EXPECT_EQ(PrintModule::SectionTitle("H"), "4.1 H");
  EXPECT_EQ(PrintModule::SubSectionTitle("I"), "4.1.1 I");

  CPrint engine;
  engine.SetCurPage(1);
  PrintModule::CountPage(engine);
  EXPECT_EQ(engine.CurPage(), 2);
  int32_t count = 41;
  PrintModule::CountUp(count);
  EXPECT_EQ(count, 42);
}

// The blanks are (width - 2 * characters) / 2, rounded down and not below 0. "abc" in 28 gives (28
// - 6) / 2 = 11, and "ab" in 7 gives 3 / 2 = 1. Kanji and Latin letters count alike, by character
// and not by byte. Fifteen characters need 30 units, so they get no blanks and are not cut.
TEST(Headings, CenterTextCountsTwoUnitsACharacter) {
  struct Case {
    const char* text;
    int16_t width;
    std::size_t blanks;
  };
  const Case cases[] = {
      {"abc", 28, 11}, {"安全率", 28, 11}, {"0123456789", 28, 4}, {"あいうえおかきくけこさしすせ", 28, 0},
      {"あいうえおかきくけこさしすせそ", 28, 0}, {"ab", 7, 1}, {"", 4, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PrintModule::CenterText(c.text, c.width), std::string(c.blanks, ' ') + c.text);
  }
}

TEST(NumberTexts, DigitsTextLinesUpThePoints) {
  struct Case {
    double value;
    int16_t p, d;
    const char* text;
  };
  // p is the least width of the integer part, sign included, and d the number of decimals: 3.14159
  // with 3 and 2 fills 3 + 1 + 2 = 6 places. A longer integer part widens the text instead of
  // being cut, as 12.3 with p = 1 shows. Halves round away from zero on both sides, 2.345 to 2.35
  // and -2.345 to -2.35.
  const Case cases[] = {
      {3.14159, 3, 2, "  3.14"}, {12.3, 3, 1, " 12.3"}, {12.3, 2, 1, "12.3"}, {12.3, 1, 1, "12.3"},
      {-1.5, 2, 1, "-1.5"},      {7, 3, 0, "  7"},      {0.5, 2, 1, " 0.5"},  {-0.5, 2, 1, "-0.5"},
      {2.345, 2, 2, " 2.35"},    {-2.345, 3, 2, " -2.35"}, {0.04, 1, 1, "0.0"}, {1234.5, 3, 0, "1235"},
      {999999999999999.0, 3, 0, "999999999999999"}, {kNoValue, 3, 2, ""},
      // Past the runtime's 15 digits the picture's stars; 1e-5, "1E-05" to
      // the runtime, lines up as 0.00 does; no NaN or Inf: the no-value.
      {1e20, 3, 2, "******"}, {-1e300, 2, 0, "****"}, {1e-5, 3, 2, "  0.00"}, {-1e-5, 3, 2, " -0.00"},
      {std::numeric_limits<double>::quiet_NaN(), 3, 2, ""},
      {std::numeric_limits<double>::infinity(), 3, 2, ""},
      {-std::numeric_limits<double>::infinity(), 3, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " " << c.p << " " << c.d);
    EXPECT_EQ(PrintSankouModule::DigitsText(c.value, c.p, c.d), c.text);
  }
  // The integer forms have a no-value of their own type, which must give an empty text just as
  // kNoValue does for a double. Other values take the same layout, decimals included.
  EXPECT_EQ(PrintSankouModule::DigitsTextInt(kNoValueInt16, 3, 0), "");
  EXPECT_EQ(PrintSankouModule::DigitsTextInt(12, 3, 1), " 12.0");
  EXPECT_EQ(PrintSankouModule::DigitsTextLong(kNoValueInt32, 3, 0), "");
  EXPECT_EQ(PrintSankouModule::DigitsTextLong(-7, 3, 0), " -7");
}

TEST(NumberTexts, MakeDigitsAppearancePutsThePointInItsColumn) {
  struct Case {
    double value;
    int16_t intDigits, decimals, leftSpaces;
    const char* text;
  };
  // Unlike DigitsText, decimals = 0 keeps the decimals the value has: 2.25 stays 2.25 and 1e-6 is
  // written out in full instead of becoming 0. leftSpaces come on top of the padding, and before
  // the stars as well. -1.005 must give -1.01 although its binary value lies slightly nearer zero
  // than the half.
  const Case cases[] = {
      {2.5, 3, 2, 0, "  2.50"}, {2.5, 3, 2, 2, "    2.50"}, {7, 3, 0, 0, "  7"}, {12.5, 1, 1, 0, "12.5"},
      {2.25, 3, 0, 0, "  2.25"}, {-1.005, 2, 2, 0, "-1.01"},  {123, 2, 0, 0, "123"}, {0.125, 1, 2, 1, " 0.13"},
      {1e-6, 3, 0, 0, "  0.000001"}, {1e-6, 3, 2, 0, "  0.00"}, {1e16, 3, 2, 1, " ******"}, {-1e16, 3, 0, 0, "****"},
      {std::numeric_limits<double>::quiet_NaN(), 3, 2, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " " << c.intDigits << " " << c.decimals << " " << c.leftSpaces);
    EXPECT_EQ(CPrnCommonTools::MakeDigitsAppearance(c.value, c.intDigits, c.decimals, c.leftSpaces), c.text);
  }
}

// The scaled value goes through its decimal text: 1.1 * 100 is
// 110.00000000000001 in binary and must not round up to 1.11.
TEST(NumberTexts, CutDigitsCutsOnTheDecimalText) {
  struct Case {
    double value;
    int16_t n, mode;
    const char* text;
  };
  // Mode 1 cuts upwards and mode 0 downwards on the number line, not by magnitude: -1.21 gives
  // -1.2 with mode 1 and -1.3 with mode 0. 1.15 * 100 falls just below 115 in binary, so a plain
  // floor would give 1.14. Trailing zeros are not filled in: 1.1 cut to two places stays "1.1".
  const Case cases[] = {
      {1.21, 1, 1, "1.3"}, {1.29, 1, 0, "1.2"}, {1.25, 2, 1, "1.25"}, {1.1, 2, 1, "1.1"},
      {1.15, 2, 0, "1.15"}, {0.29, 2, 1, "0.29"}, {-1.21, 1, 1, "-1.2"}, {-1.21, 1, 0, "-1.3"},
      {2.0, 0, 1, "2"}, {kNoValue, 2, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " " << c.n << " " << c.mode);
    EXPECT_EQ(PrintSankouModule::CutDigits(c.value, c.n, c.mode), c.text);
  }
}

TEST(JudgementTexts, CodesAndFrameSides) {
  EXPECT_EQ(CPrnCommonTools::HanteiToString(1), "OK");
  EXPECT_EQ(CPrnCommonTools::HanteiToString(0), "OUT");
  EXPECT_EQ(CPrnCommonTools::HanteiToString(-1), "－（値なし）");
  EXPECT_EQ(CPrnCommonTools::FugouText("≦", 1), "≦");
  EXPECT_EQ(CPrnCommonTools::FugouText("", -1), "－");
  // The code picks one of the three texts: 1 the first, 0 the second, and the no-value code -32768
  // the third.
  EXPECT_EQ(CPrnCommonTools::GetHanteiText(1, "≦", "＞", "－ "), "≦");
  EXPECT_EQ(CPrnCommonTools::GetHanteiText(0, "≦", "＞", "－ "), "＞");
  EXPECT_EQ(CPrnCommonTools::GetHanteiText(-32768, "≦", "＞", "－ "), "－ ");
  EXPECT_EQ(CPrnCommonTools::MinDbl(2, 1), 1);

  struct Case {
    int32_t side;
    int16_t caseNo;
    int16_t index;
    const char* symbol;
    const char* text;
    const char* text2;
  };
  // Side 2 depends on the current case: both directions under case 1, but the horizontal frame
  // under case 0. Its index is 0 in either. An unknown side such as 3 passes through ToIndex
  // unchanged and has empty texts.
  const Case cases[] = {
      {0, 1, 0, "y", "縦枠", "縦"},   {1, 1, 1, "x", "横枠", "横"}, {2, 1, 0, "", "縦横", "縦横"},
      {2, 0, 0, "", "横枠", "横"},    {0, 0, 0, "y", "縦枠", "縦"}, {3, 1, 3, "", "", ""},
  };
  const int16_t saved = CurNoriNo;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "side " << c.side << " case " << c.caseNo);
    CurNoriNo = c.caseNo;
    EXPECT_EQ(CPrnCommonTools::ToIndex(c.side), c.index);
    EXPECT_EQ(CPrnCommonTools::WakuSideTypeToSymbol(c.side), c.symbol);
    EXPECT_EQ(CPrnCommonTools::WakuSideTypeToString(c.side), c.text);
    EXPECT_EQ(CPrnCommonTools::WakuSideTypeToString2(c.side), c.text2);
  }
  // A failed EXPECT does not leave the function, so the global is put back after failed rows too.
  CurNoriNo = saved;
}

TEST(SpanText, ListsAtMostFiveSpans) {
  MainModule2::CreateDesignCases();
  CurNoriNo = 20;
  struct Case {
    std::vector<double> spans;
    const char* text;
  };
  const Case cases[] = {
      {{2.0, 2.5, 3.0}, "1段:2.00 , 2段:2.50 , 3段:3.00"},
      {{1, 2, 3, 4, 5}, "1段:1.00 , 2段:2.00 , 3段:3.00 , 4段:4.00 , 5段:5.00"},
      {{1, 2, 3, 4, 5, 6}, "1段:1.00 , 2段:2.00 , 3段:3.00 , 4段:4.00 , 5段:5.00 　・・・"},
      {{12.345}, "1段:12.35"},
      {{}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // MakeYokoSpanText takes no argument and reads the current design case, so each row writes its
    // spans straight into that case's list.
    MLengthList& list = CurNori().DataGTFrame().DataHaiti().YokoSpanList;
    // The list outlives the row. Without clearing, the five spans of the second row would follow
    // the three of the first.
    list.Clear();
    for (double m : c.spans) list.AddNew().SetM(m);
    EXPECT_EQ(PrintWordModule6::MakeYokoSpanText(), c.text);
  }
  CurNoriNo = 0;
}

// A small form with the kinds of control a field name can reach. An index of 0 or more makes an
// element of a control array, found as "L1Label(0)"; -1 makes a single control, found by its bare
// name.
class FieldFixture : public testing::Test {
 protected:
  void SetUp() override {
    form.AddLabel("L1Label", 0, 0, 0, 500, 200, "a##b##");
    form.AddLabel("L1Label", 1, 0, 300, 500, 200, "x#Val#y#val#");
    form.AddLabel("L1Label", 2, 0, 600, 500, 200, "none");
    form.AddLabel("L2Label", -1, 0, 900, 500, 200, "designed");
    auto letter = std::make_shared<ui::InferiorLetter>();
    form.AddLetter("IL_LLabel", 0, 0, 1200, letter);
    form.AddLetter("IL_LLabel", 1, 600, 1200, std::make_shared<ui::InferiorLetter>());
    form.AddLetter("SupLabel", -1, 0, 1500, std::make_shared<ui::SuperiorLetter>());
    form.AddPictureBox("FigPictureBox", 0, 0, 0, 2000, 1000);
    form.AddPictureBox("FigPictureBox", 1, 0, 0, 2000, 1000);
    form.AddLabel("After", -1, 0, 1800, 500, 200, "after");
  }
  QString Caption(const char* name) { return form.Item(QString::fromUtf8(name)).Caption; }

  report::Form form{"InsFieldTest"};
};

TEST_F(FieldFixture, SetFieldTextWritesOrReplacesInEveryElement) {
  // With replacing on, the tag is looked for between # signs. The empty tag therefore matches "##"
  // only: both places in the first label change, while the named marks and the plain text stay.
  CPrnTools::SetFieldText(form, "L1", "1.5", true, "");
  EXPECT_EQ(Caption("L1Label(0)"), "a1.5b1.5");
  EXPECT_EQ(Caption("L1Label(1)"), "x#Val#y#val#");
  EXPECT_EQ(Caption("L1Label(2)"), "none");
  // Neither the field name nor the tag minds case: "l1" finds L1Label, and "VAL" fills both #Val#
  // and #val#.
  CPrnTools::SetFieldText(form, "l1", "Q", true, "VAL");
  EXPECT_EQ(Caption("L1Label(1)"), "xQyQ");
  // Without the replace flag the whole caption is overwritten, so even the label without a mark
  // changes.
  CPrnTools::SetFieldText(form, "L1", "set");
  EXPECT_EQ(Caption("L1Label(2)"), "set");
  CPrnTools::SetFieldText(form, "L2", "単独");
  EXPECT_EQ(Caption("L2Label"), "単独");
  CPrnTools::SetFieldFormatText(form, "L2", kNoValue, 3, 2, 0, false, "");
  EXPECT_EQ(Caption("L2Label"), "");
  CPrnTools::SetFieldFormatText(form, "L2", 2.5, 3, 2, 0);
  EXPECT_EQ(Caption("L2Label"), "  2.50");
}

// An InferiorLetter opens its first text to the report; its index moves
// along as the text widens.
TEST_F(FieldFixture, SetFieldTextOnLettersWritesTheirFirstText) {
  CPrnTools::SetFieldText(form, "IL_L", "Le");
  for (const report::FormControl* element : form.Elements(u"IL_LLabel")) {
    const auto* letter = dynamic_cast<const ui::InferiorLetter*>(element->Letter.get());
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->Text1(), "Le");
    EXPECT_EQ(letter->Text2(), "x");
    const auto parts = element->Constituents();
    EXPECT_EQ(parts[0].Caption, "Le");
    EXPECT_EQ(parts[1].Left, parts[0].Width);
  }
  // The letter keeps "Le", since its e has no # signs round it and so is no mark.
  CPrnTools::SetFieldText(form, "IL_L", "W", true, "e");
  EXPECT_EQ(dynamic_cast<const ui::InferiorLetter*>(form.Item(u"IL_LLabel(1)").Letter.get())->Text1(), "Le");
  // The field exists but its letter takes no text, hence a different exception from the
  // out_of_range of an unknown field.
  EXPECT_THROW(CPrnTools::SetFieldText(form, "Sup", "x"), std::invalid_argument);
}

TEST_F(FieldFixture, UnknownFieldsAndBadPicturesRaise) {
  EXPECT_THROW(CPrnTools::SetFieldText(form, "L9", "x"), std::out_of_range);
  EXPECT_THROW(CPrnTools::SetFieldPicture(form, "Nope", "\\Report\\X.wmf"), std::out_of_range);

  QTemporaryDir dir;
  // Only an .svg is written, though the call below asks for the .wmf name. Its tag breaks off, so
  // it cannot be read as a picture; Missing has no file at all.
  report_test::WriteFile(dir.filePath("Report/Broken.svg"), "<svg");
  auto folder = std::make_unique<report_test::ProgramFolderScope>(dir.path());
  EXPECT_THROW(CPrnTools::SetFieldPicture(form, "Fig", "\\Report\\Missing.wmf"), std::runtime_error);
  EXPECT_THROW(CPrnTools::SetFieldPicture(form, "Fig", "\\Report\\Broken.wmf"), std::runtime_error);
  folder.reset();  // back before the next scope saves the folder
  folder = std::make_unique<report_test::ProgramFolderScope>(TARVO_PROGRAM_DIR);
  CPrnTools::SetFieldPicture(form, "Fig", "\\Font\\L-prn.bmp");
  EXPECT_NE(form.Item(u"FigPictureBox(0)").Picture, nullptr);
  // Both elements of the array hold the same picture object, not two loaded copies.
  EXPECT_EQ(form.Item(u"FigPictureBox(1)").Picture, form.Item(u"FigPictureBox(0)").Picture);
  folder.reset();

  // A form whose picture failed still draws its other controls.
  form.Item(u"FigPictureBox(1)").Picture = nullptr;
  report::RegisterForm("InsFieldTest", [this] {
    auto copy = std::make_unique<report::Form>();
    copy->Controls() = form.Controls();
    return copy;
  });
  print::RecordingSurface surface;
  surface.StartDoc();
  CPrint engine;
  report_test::CorrectScale(engine, surface);
  report::Form* frm = report::Load("InsFieldTest");
  engine.DrawFrm(surface, frm, 765, 509);
  int pictures = 0;
  bool after = false;
  for (const auto& op : surface.Pages()[0].ops) {
    pictures += std::holds_alternative<print::PictureOp>(op);
    if (const auto* text = std::get_if<print::TextOp>(&op)) after |= text->text == "after";
  }
  // Of the two picture boxes one has lost its picture, so one drawing remains. "After" was added
  // to the form last, so finding its text shows that drawing went on past the empty box.
  EXPECT_EQ(pictures, 1);
  EXPECT_TRUE(after);
}

}  // namespace
