// The PDF draws the texts of the printed reports in the glyphs and at the
// positions the text layout gives, whichever way it finds them.
#include <gtest/gtest.h>

#include <QPdfWriter>
#include <map>
#include <set>
#include <tuple>

#include "core/shared_state.h"
#include "platform/print/line_shaper.h"
#include "platform/print/page_replay.h"
#include "platform/print/print_control.h"
#include "report/print/engine/form.h"
#include "report/print/print_driver.h"
#include "report/harness/case_run.h"
#include "report/report_registration.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/registry.h"
#include "shell/app_paths.h"

namespace {

// Shapes the text through the shaper under test and through the full text layout on the same
// device, then compares the resulting lines pairwise. The comparison is exact, with no tolerance,
// so the smallest shift of an origin or a glyph position fails.
void ExpectSameGlyphs(print::LineShaper& shaper, const QFont& font, const QString& text, QPaintDevice* device) {
  SCOPED_TRACE(text.toStdString());
  const std::vector<print::GlyphLine> got = shaper.Shape(font, text);
  const std::vector<print::GlyphLine> laid = print::LineShaper::Layout(font, text, device);
  // A fatal check leaves this helper before the loop, which would otherwise index laid past its
  // end when the shaper returns more lines than the layout. It ends the helper, not the calling
  // test, so the next text is still compared.
  ASSERT_EQ(got.size(), laid.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].font, laid[i].font);
    EXPECT_EQ(got[i].origin, laid[i].origin);
    EXPECT_EQ(got[i].glyphs, laid[i].glyphs);
    EXPECT_EQ(got[i].x, laid[i].x);
  }
}

// Texts the face's own map and advances cannot draw as the layout does
// (tabs, combining marks, right-to-left, a character of another face, joiners)
// beside plain ones.
TEST(LineShaper, GivesTheLayoutsGlyphsForEveryKindOfText) {
  QPdfWriter device(QStringLiteral("/dev/null"));
  device.setResolution(1200);
  // One shaper serves every face, size and text, so state it carries over from an earlier text
  // would show as a difference in a later one.
  print::LineShaper shaper(&device);
  const QStringList texts{QStringLiteral("地　区　名"),        QStringLiteral("No.28+5.0 (kN/m2)"),
                          QStringLiteral("A\tB"),               QStringLiteral("か\u3099き か゛き"),
                          QStringLiteral("שלום abc"),           QStringLiteral("照査 ✓ 済"),
                          QStringLiteral("a\u200db"),           QStringLiteral("ff fi ffi"),
                          QStringLiteral("―～･·—〜"),          QStringLiteral(" lead and trail "),
                          QStringLiteral("𠮷野家"),            QString()};
  const QStringList faces{QStringLiteral("ＭＳ 明朝"), QStringLiteral("ＭＳ ゴシック"),
                          QStringLiteral("DejaVu Sans")};
  // Three faces, two sizes and twelve texts make 72 comparisons. The null string among the texts
  // covers input with nothing to draw.
  for (const QString& face : faces)
    for (const double points : {6.0, 10.5})
      for (const QString& text : texts)
        ExpectSameGlyphs(shaper, print::TwipsFont(face, points, false, false), text, &device);
}

// Every text of the largest report and of a short one.
TEST(LineShaper, GivesTheLayoutsGlyphsForEveryTextOfTheReports) {
  report::RegisterReports();
  report::RegisterCompiledForms();
  // The set drops repeated texts. Its key holds the face, size and styles as well, because the
  // same words in another font give other glyphs.
  std::set<std::tuple<QString, double, bool, bool, QString>> texts;
  struct Run {
    int16_t caseNo, design;
    harness::Crafting crafting;
  };
  const Run runs[] = {
      {18, 0, {{{"CDataNoriwaku/senDanmen", "1"}, {"CDataNoriwaku/hx", "400"}}, {}, -1}},
      {4, 1, {}},
  };
  for (const Run& run : runs) {
    harness::StartAsProgram();
    shell::SetProgramFolder(QStringLiteral(TARVO_PROGRAM_DIR));
    ASSERT_EQ(harness::PrepareCase("test", TARVO_TEST_DATA_DIR "/samples/method0-sprayed-frame.tv5", run.caseNo,
                                   run.crafting, 2, 2),
              0);
    // Set for each run after the case is prepared and before the report is composed, so one run's
    // value does not carry into the next.
    ReportSyousaType = run.design;
    print::PrintControl control;
    PrintModule::PrintReport(control, 1);
    report::UnloadAll();
    // The pages are read from the control's own recording, after the report's forms were unloaded.
    for (const print::RecordedPage& page : control.Surface().Pages())
      for (const print::PageOp& op : page.ops)
        if (const auto* t = std::get_if<print::TextOp>(&op))
          texts.emplace(t->face, t->points, t->bold, t->italic, t->text);
    harness::EndProgram();
  }
  // Guards against a pass with little or nothing compared, as would happen if the reports came out
  // almost empty.
  ASSERT_GT(texts.size(), 1000u);

  QPdfWriter device(QStringLiteral("/dev/null"));
  device.setResolution(1200);
  print::LineShaper shaper(&device);
  for (const auto& [face, points, bold, italic, text] : texts)
    ExpectSameGlyphs(shaper, print::TwipsFont(face, points, bold, italic), text, &device);
}

}  // namespace
