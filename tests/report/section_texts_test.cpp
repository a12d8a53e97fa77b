// One text builder for both renderings: the texts of a section into the
// compiled printed form and into the section's Word template.
#include "report/sections/section_texts.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "docout/word_print_out.h"
#include "platform/ui/inferior_letter.h"
#include "report/print/engine/form.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/compiler/section_layout.h"
#include "tests/docout/docout_fixture.h"

namespace {

// The slots cover the ways a text can be addressed: a plain label, single elements of an array
// (`L_bGT(0)`, `L_bGT(1)`), a name without index (`L_Le`) and a letter control (`IL_L`). Only
// `L_LeHantei` gets a colour, so the tests can tell a colour passed on from the default.
report::SectionTexts Masatu() {
  report::SectionTexts t;
  t.Add("L_GTFormName", "GT-100")
      .Add("L_bGT(0)", "1.00")
      .Add("L_bGT(1)", "1.0")
      .Add("L_Le", "0.50")
      .Add("L_LeHantei", "OUT", 255)
      .Add("IL_L", "L");
  return t;
}

TEST(SectionTexts, FillWritesCaptionsAndColoursIntoTheForm) {
  report::RegisterCompiledForms();
  report::Form* form = report::Load(QStringLiteral("Rpt_GTMasatu"));
  report::Fill(*form, Masatu());
  EXPECT_EQ(form->Item(u"L_GTFormName").Caption, QStringLiteral("GT-100"));
  EXPECT_EQ(form->Item(u"L_bGT(0)").Caption, QStringLiteral("1.00"));
  EXPECT_EQ(form->Item(u"L_bGT(1)").Caption, QStringLiteral("1.0"));
  // `L_Le` was added once without an index, so the one text must have reached each control that
  // `Elements` returns for the name.
  for (report::FormControl* c : form->Elements(u"L_Le")) EXPECT_EQ(c->Caption, QStringLiteral("0.50"));
  EXPECT_EQ(form->Item(u"L_LeHantei").ForeColor, 255u);
  EXPECT_EQ(form->Item(u"L_GTFormName").ForeColor, 0u);
  // A letter control keeps its text in the object behind `Letter`, so it is read through `Text1()`
  // and not through `Caption`.
  EXPECT_EQ(dynamic_cast<ui::InferiorLetter*>(form->Item(u"IL_L").Letter.get())->Text1(), QStringLiteral("L"));
  report::SectionTexts wrong;
  wrong.Add("Lab999", "x");
  EXPECT_THROW(report::Fill(*form, wrong), std::out_of_range);
  report::Unload(form);
}

TEST(SectionTexts, TheModelPairsEverySlotWithItsPlaceholder) {
  struct Case {
    const char* section;
    const char* slot;
    const char* placeholder;
  };
  // The placeholder can't be derived from the slot name: `Label44` gives `#L44#`, `L_Lw` changes
  // case to `#L_lw#`, and `L_Le(2)` loses its index.
  for (const Case& c : {Case{"InsAnchorBYokushiryoku", "Lab1", "#L1#"}, Case{"Rpt_GTMasatu", "L_Le(2)", "#L_Le#"}, Case{"InsOrkHippari", "Label44", "#L44#"},
                        Case{"Rpt_GTMasatu", "L_Lw", "#L_lw#"}, Case{"Rpt_GTMasatu", "IL_L", "#L_L#"},
                        Case{"S00", "cno", "#cno#"}, Case{"Midashi1", "L1", "#L1#"}}) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(report::WordPlaceholder(c.section, QString::fromLatin1(c.slot)), QString::fromLatin1(c.placeholder));
  }
  // Looking up an unknown slot or section gives a result that tests false, while `Fill` and
  // `Write` throw `std::out_of_range` for the same mistake.
  EXPECT_FALSE(report::WordPlaceholder("InsOrkHippari", QStringLiteral("Lab999")));
  EXPECT_FALSE(report::WordPlaceholder("NoSection", QStringLiteral("Lab1")));
  EXPECT_EQ(report::WordTemplateOf("S00"), "WrdS00.doc");
  EXPECT_EQ(report::WordTemplateOf("Rpt_GTMasatu"), "WrdGTMasatu.doc");
  EXPECT_EQ(report::WordPlaceholders("S00"), std::vector<QString>{QStringLiteral("#cno#")});
  const std::vector<QString> masatu = report::WordPlaceholders("Rpt_GTMasatu");
  // Stops the test here if the list is too short, because the next lines index into it. `#L_bGT#`
  // in second place shows the placeholders come without the array index.
  ASSERT_GE(masatu.size(), 3u);
  EXPECT_EQ(masatu[0], QStringLiteral("#L_GTFormName#"));
  EXPECT_EQ(masatu[1], QStringLiteral("#L_bGT#"));
}

TEST(SectionTexts, WordBlocksReadBackAndLeaveThePrintedFormsAlone) {
  const std::vector<sections::WordSlots> models = {
      {"S00", "WrdS00", {{"cno", "#cno#"}}, {}},
      {"InsX", "WrdX", {{"Lab1", "#L1#"}, {"IL_L", "#L_L#"}, {"IL_LSoeji", "#L_LSoeji#"}}, {}},
      {"WrdXY", "WrdXY", {{"Lab1", "#L1#"}, {"Lab2", "#L2#"}}, {"InsX", "InsY"}}};
  // The printed form's block stands in front of the Word blocks in one text. Each reader must skip
  // the other's blocks: three Word models come back below, and one form from `ReadModelText`.
  const QString text = QStringLiteral("form InsX rpt=0 height=0\nend\n") + sections::WordModelText(models);
  const std::vector<sections::WordSlots> back = sections::ReadWordModelText(text);
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[1].wordName, QStringLiteral("WrdX"));
  EXPECT_EQ(back[1].pairs, models[1].pairs);
  EXPECT_TRUE(back[1].parts.isEmpty());
  EXPECT_EQ(back[2].parts, models[2].parts);
  EXPECT_EQ(back[2].pairs, models[2].pairs);
  EXPECT_EQ(sections::ReadModelText(text).size(), 1u);
  // A slot line before any block has been opened is an error, not an empty model.
  EXPECT_THROW(sections::ReadWordModelText(QStringLiteral("slot Lab1 \"#L1#\"\n")), std::runtime_error);
}

TEST(SectionTexts, WriteSetsThePlaceholdersInOrderWithoutColours) {
  QTemporaryDir dir;
  docout_fixture::RecordingHost host;
  docout::WordPrintOut out;
  out.Settings.outputPath = dir.filePath("out.docx").toStdString();
  out.WordStart();
  out.FormName(std::string(TARVO_PROGRAM_DIR) + "\\WORDFORM\\WrdGTMasatu.doc");
  report::Write(out, "Rpt_GTMasatu", Masatu());
  const std::string text = out.CurrentSection()->PlainText();
  EXPECT_NE(text.find("GT-100"), std::string::npos);
  EXPECT_NE(text.find("1.00"), std::string::npos);
  // `1.00` takes `#L_bGT#` first, so `1.0` has nowhere left to go. The blank at the end of the
  // search text matters, since `1.0` alone would be found inside `1.00`.
  EXPECT_EQ(text.find("1.0 "), std::string::npos) << "the second element's text finds its placeholder gone";
  EXPECT_NE(text.find("OUT"), std::string::npos);
  EXPECT_EQ(text.find("#L_bGT#"), std::string::npos);
  EXPECT_EQ(text.find("#L_LeHantei#"), std::string::npos);
  EXPECT_NE(text.find("#L_Tud#"), std::string::npos) << "unset";
  // The sample passes 255 with `OUT`. The raw part is searched because a colour would stand in the
  // markup and not in the plain text.
  EXPECT_EQ(out.CurrentSection()->RawPart(out.CurrentSection()->MainPart()).find("FF0000"), std::string::npos);
  report::SectionTexts wrong;
  wrong.Add("Lab999", "x");
  EXPECT_THROW(report::Write(out, "Rpt_GTMasatu", wrong), std::out_of_range);
  EXPECT_THROW(report::Write(out, "NoSection", Masatu()), std::out_of_range);
}

}  // namespace
