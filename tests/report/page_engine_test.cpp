/*
 * Checks the page engine from a designed form to the operations left on a recording surface, where
 * text, position, size and pen can be compared as numbers. In most drawing tests a form is
 * registered under a name, loaded, and handed to DrawFrm, which scales it by the ratios of the
 * engine, writes to the current page, unloads the form and nulls the caller's pointer. The ratios
 * have to be set and a document started first, or nothing is drawn. The tests share process-wide
 * state: the form registry, CurrentPrint, CurrentDrawFrmObserver and the section counters. The
 * last tests cover the registry itself, forms that fill themselves, and the lookup of figures.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "platform/print/recording_surface.h"
#include "platform/ui/inferior_letter.h"
#include "platform/ui/power_fraction.h"
#include "platform/ui/unit_label.h"
#include "report/common/print_module.h"
#include "report/print/engine/cprint.h"
#include "report/print/engine/ivb_printout.h"
#include "report/print/engine/report_picture.h"
#include "tests/report/report_test_util.h"

namespace {

// A report script as the scripts are made: its own origin, everything else
// forwarded to its page engine.
class ScriptStub : public CPrint {
 public:
  // Public, so that a test can tell what the engine holds from what the script holds: the ratios
  // and page numbers live here, the origin does not.
  CPrint engine;
  void DrawFrm(print::PageSurface& ctlVs, report::Form*& frm, int16_t left, int16_t top) override {
    engine.DrawFrm(ctlVs, frm, left, top);
  }
  void DrawCorrect(print::PageSurface& ctlVs) override { engine.DrawCorrect(ctlVs); }
  double CharRatio() const override { return engine.CharRatio(); }
  void SetCharRatio(double v) override { engine.SetCharRatio(v); }
  double WidthRatio() const override { return engine.WidthRatio(); }
  void SetWidthRatio(double v) override { engine.SetWidthRatio(v); }
  double HeightRatio() const override { return engine.HeightRatio(); }
  void SetHeightRatio(double v) override { engine.SetHeightRatio(v); }
  int16_t CurPage() const override { return engine.CurPage(); }
  void SetCurPage(double v) override { engine.SetCurPage(v); }
  int16_t PrintPage() const override { return engine.PrintPage(); }
  void SetPrintPage(double v) override { engine.SetPrintPage(v); }
  // An origin never set comes back as an optional that holds kNoValueInt16, not as an empty one;
  // the empty optional is the answer of a bare CPrint, which keeps no origin at all.
  std::optional<int16_t> Left() const override { return left_; }
  void SetLeft(double v) override { left_ = ToPrintInteger(v); }
  std::optional<int16_t> Top() const override { return top_; }
  void SetTop(double v) override { top_ = ToPrintInteger(v); }

 private:
  int16_t left_ = kNoValueInt16;
  int16_t top_ = kNoValueInt16;
};

// Makes a script the current one for the length of a block. The end sets null and not the former
// value, so scopes must not be nested: after an inner one the outer script would no longer be
// current.
struct CurrentPrintScope {
  explicit CurrentPrintScope(CPrint* prn) { CurrentPrint = prn; }
  ~CurrentPrintScope() { CurrentPrint = nullptr; }
};

TEST(PageEngine, CorrectScaleMapsTheReferencePageOntoThePaper) {
  struct Case {
    int16_t orientation;
    double margins;
    double widthRatio, heightRatio;
    bool charIsHeight;
    int16_t left, top;
  };
  // The ratios do not depend on the margins, but the origin moves by the scaled margin: 1440 *
  // 1.2352518 is about 1779 and 765 + 1779 = 2544; 1440 * 1.2119557 is about 1745 and 509 + 1745 =
  // 2254. The third case turns the page, which makes the width ratio the smaller one.
  const Case cases[] = {
      {0, 1440, 1.2352518, 1.2119557, true, 2544, 2254},
      {0, 0, 1.2352518, 1.2119557, true, 765, 509},
      {1, 0, 0.8569631, 1.7469486, false, 531, 733},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "orientation " << c.orientation << ", margins " << c.margins);
    print::RecordingSurface surface;
    surface.SetOrientation(c.orientation);
    surface.SetMargins(c.margins, c.margins);
    ScriptStub script;
    // Declared after the script, so it is destroyed first and CurrentPrint never points to a
    // script that is gone.
    CurrentPrintScope current(&script);
    // Values other than zero, so that the check at the end of the loop shows DrawCorrect resetting
    // the counters; left alone they would add up to 6.
    ChapterNo = 3;
    SectionNo = 2;
    SubSectionNo = 1;
    script.DrawCorrect(surface);
    EXPECT_NEAR(script.engine.WidthRatio(), c.widthRatio, 5e-8);
    EXPECT_NEAR(script.engine.HeightRatio(), c.heightRatio, 5e-8);
    // The characters follow the smaller ratio in these cases: the height's 1.2119557 against
    // 1.2352518 upright, the width's 0.8569631 against 1.7469486 turned.
    EXPECT_EQ(script.engine.CharRatio(), c.charIsHeight ? script.HeightRatio() : script.WidthRatio());
    // The script only forwards DrawCorrect to its engine, which has no pointer back to it; the
    // origin reaches the script through CurrentPrint. Without the scope above it would stay at
    // kNoValueInt16.
    EXPECT_EQ(script.Left(), c.left);
    EXPECT_EQ(script.Top(), c.top);
    EXPECT_FALSE(script.engine.Left().has_value());
    EXPECT_FALSE(script.engine.Top().has_value());
    EXPECT_EQ(ChapterNo + SectionNo + SubSectionNo, 0);
  }
}

TEST(PageEngine, PageNumbersAreRoundedToSixteenBits) {
  struct Case {
    double written;
    int16_t read;
  };
  // Halves go to the even neighbour: 2.5 gives 2, but 3.5 gives 4, and -0.5 gives 0. The range is
  // tested on the rounded value, so 32767.4 still fits as 32767, while 40000 becomes kNoValueInt16
  // and does not wrap to a negative page.
  const Case cases[] = {{2.5, 2}, {3.5, 4}, {-0.5, 0}, {7.49, 7}, {32767.4, 32767}, {40000, kNoValueInt16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    CPrint engine;
    engine.SetCurPage(c.written);
    engine.SetPrintPage(c.written);
    EXPECT_EQ(engine.CurPage(), c.read);
    EXPECT_EQ(engine.PrintPage(), c.read);
  }
  CPrint engine;
  // A bare engine drops an origin written to it without complaint; a class that needs one has to
  // override the four accessors, as ScriptStub does.
  engine.SetLeft(100);
  EXPECT_FALSE(engine.Left().has_value());
  // Numbers never set read as their "no value" marks and not as 0, which as a print page means
  // that all pages are composed.
  EXPECT_EQ(engine.CurPage(), kNoValueInt16);
  EXPECT_EQ(engine.WidthRatio(), kNoValue);
}

// A portrait A4 page with 1-inch margins: the body starts at (2544, 2254).
class DrawFixture : public testing::Test {
 protected:
  // The order matters: the origin in kLeft and kTop holds only for these margins, and a surface
  // without a started document has no page to draw on. The ratios are read back after the scaling,
  // so that the tests reckon with the engine's own figures.
  void SetUp() override {
    surface.SetMargins(1440, 1440);
    surface.StartDoc();
    report_test::CorrectScale(engine, surface);
    wr = engine.WidthRatio();
    hr = engine.HeightRatio();
  }
  // Load hands out an instance that is still loaded, so a form left behind by a failed test would
  // otherwise turn up, already filled, in a later one.
  void TearDown() override { report::UnloadAll(); }

  // Draws a form made here; returns the operations of the page.
  const std::vector<print::PageOp>& Draw(std::unique_ptr<report::Form> form) {
    // Counts on over all tests of the process, so each drawing registers a name of its own and
    // never meets a maker registered before.
    static int n = 0;
    const QString name = QStringLiteral("InsDrawFixture%1").arg(++n);
    // Shared, because a lambda holding a unique_ptr could not be copied. The maker copies the
    // controls into a new form on each call, so the design stays whole however often it is loaded.
    std::shared_ptr<report::Form> made(std::move(form));
    report::RegisterForm(name, [made]() mutable {
      auto f = std::make_unique<report::Form>();
      f->Controls() = made->Controls();
      return f;
    });
    report::Form* frm = report::Load(name);
    engine.DrawFrm(surface, frm, kLeft, kTop);
    // DrawFrm takes the pointer by reference and nulls it once the form is unloaded; a caller must
    // not go on using the form after drawing it.
    EXPECT_EQ(frm, nullptr);
    // The reference points into the surface and holds everything drawn on that page so far, not
    // just this form; copy it before the surface changes.
    return surface.Pages().back().ops;
  }
  std::vector<print::TextOp> Texts(const std::vector<print::PageOp>& ops) {
    std::vector<print::TextOp> texts;
    for (const auto& op : ops)
      if (const auto* t = std::get_if<print::TextOp>(&op)) texts.push_back(*t);
    return texts;
  }
  std::vector<print::LineOp> Lines(const std::vector<print::PageOp>& ops) {
    std::vector<print::LineOp> lines;
    for (const auto& op : ops)
      if (const auto* l = std::get_if<print::LineOp>(&op)) lines.push_back(*l);
    return lines;
  }

  // The origin DrawCorrect gives for these margins, passed to DrawFrm by hand because the bare
  // engine used here keeps none.
  static constexpr int16_t kLeft = 2544;
  static constexpr int16_t kTop = 2254;
  print::RecordingSurface surface;
  CPrint engine;
  double wr = 0;
  double hr = 0;
};

TEST_F(DrawFixture, LabelsAreScaledAndPlacedByTheirTag) {
  auto form = std::make_unique<report::Form>();
  form->AddLabel("Plain", -1, 100, 200, 1000, 200, "10pt").FontSize = 10;
  form->AddLabel("Right", -1, 100, 400, 1000, 200, "右寄せ").Tag = "r";
  form->AddLabel("Centre", -1, 100, 600, 1000, 200, "中央").Tag = "c";
  form->AddLabel("Wide", -1, 100, 800, 300, 200, "幅より広い見出しの文字列").Tag = "c";
  // Index 4 of the texts: they are recorded in the order in which the labels were added, which the
  // checks below rely on.
  form->AddLabel("Bold", -1, 0, 0, 100, 100, "B").FontBold = true;
  form->Controls().back().ForeColor = 255;
  const auto texts = Texts(Draw(std::move(form)));
  ASSERT_EQ(texts.size(), 5u);

  // The size is the design size times the character ratio times 1.07: 10 * 1.2119557 * 1.07 =
  // 12.968.
  EXPECT_NEAR(texts[0].points, 12.968, 5e-4);
  EXPECT_DOUBLE_EQ(texts[0].x, kLeft + wr * 100);
  EXPECT_DOUBLE_EQ(texts[0].y, kTop + hr * 200);

  // A second surface does the measuring, so that the font settings of the drawn one stay as the
  // engine left them. The width is rounded to whole twips, since the expected positions below are
  // exact.
  print::RecordingSurface measure;
  auto width = [&](const print::TextOp& t) {
    measure.SetFontName(t.face);
    measure.SetFontSize(t.points);
    return std::round(measure.TextWidth(t.text));
  };
  // The right edge of the cell is 2544 + 1.2352518 * 1100, about 3902.78; the text starts its own
  // width to the left of that.
  EXPECT_DOUBLE_EQ(texts[1].x, kLeft + wr * 100 + wr * 1000 - width(texts[1]));
  EXPECT_DOUBLE_EQ(texts[2].x, kLeft + wr * 100 + (wr * 1000 - width(texts[2])) / 2);
  // A centred text wider than its cell is neither cut nor pushed to the cell's edge: half of the
  // excess hangs out on the left.
  EXPECT_LT(texts[3].x, kLeft + wr * 100);
  EXPECT_TRUE(texts[4].bold);
  EXPECT_EQ(texts[4].color, 255u);
}

TEST_F(DrawFixture, LinesTakeTheirPenFromTheBorder) {
  auto form = std::make_unique<report::Form>();
  form->AddLine("Shifted", -1, 0, 100, 1000, 100).Tag = "y";
  form->AddLine("Plain", -1, 0, 100, 1000, 100);
  struct Style {
    int16_t border;
    int16_t pen;
  };
  // Border 0 and the unknown 9 are included on purpose: 9 gets the pen of border 1 but not its
  // width. A BorderWidth of 3 becomes a pen of 15 for border 1 alone; the other styles draw with
  // width 0.
  const Style styles[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {0, 5}, {6, 6}, {9, 0}};
  for (const Style& s : styles) {
    // The border doubles as the index, which keeps the lines of one name apart; the style itself
    // is set on the next line.
    auto& line = form->AddLine("Styled", s.border, 0, 0, 10, 0);
    line.BorderStyle = s.border;
    line.BorderWidth = 3;
  }
  const auto lines = Lines(Draw(std::move(form)));
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0].y1, 2412);
  EXPECT_EQ(lines[0].y2, 2412);
  EXPECT_EQ(lines[1].y1, 2375);
  EXPECT_EQ(lines[1].x2, std::lround(kLeft + wr * 1000));
  for (std::size_t i = 0; i < std::size(styles); ++i) {
    SCOPED_TRACE(styles[i].border);
    // The first two lines are the shifted and the plain one, so the styles begin at index 2.
    EXPECT_EQ(lines[i + 2].penStyle, styles[i].pen);
    EXPECT_EQ(lines[i + 2].penWidth, styles[i].border == 1 ? 15 : 0);
  }
}

TEST_F(DrawFixture, ALabelPrintsInItsFaceOnlyWhereThatIsSafe) {
  struct Case {
    const char* face;
    const char* caption;
    bool installed;
    const char* drawn;
  };
  // Three behaviours: the first face is kept even when the surface does not list it, Arial is
  // replaced even when it is listed, and MT Extra and DejaVu Sans are kept only when listed. The
  // replacement is ＭＳ 明朝.
  const Case cases[] = {
      {"ＭＳ Ｐゴシック", "any", false, "ＭＳ Ｐゴシック"},
      {"Arial", "l", true, "ＭＳ 明朝"},
      {"MT Extra", "l", false, "ＭＳ 明朝"},
      {"MT Extra", "l", true, "MT Extra"},
      {"DejaVu Sans", "x", true, "DejaVu Sans"},
      {"DejaVu Sans", "x", false, "ＭＳ 明朝"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face);
    surface.SetFontNames(c.installed ? QStringList{"Courier", c.face} : QStringList{"Courier"});
    auto form = std::make_unique<report::Form>();
    form->AddLabel("Lab", -1, 0, 0, 500, 200, c.caption).FontName = c.face;
    const auto texts = Texts(Draw(std::move(form)));
    ASSERT_FALSE(texts.empty());
    // The page is not started anew between the cases, so the texts pile up and only the last one
    // belongs to this case.
    EXPECT_EQ(texts.back().face, QString::fromUtf8(c.drawn));
  }
}

TEST_F(DrawFixture, OnlyWhatThePaperShowsIsDrawn) {
  QTemporaryDir dir;
  auto form = std::make_unique<report::Form>();
  // Visible does not count for labels: this one is printed, while the hidden line below is not. A
  // disabled label still leaves a text operation, but an empty one.
  form->AddLabel("Hidden", -1, 0, 0, 500, 200, "hidden").Visible = false;
  form->AddLabel("Disabled", -1, 0, 300, 500, 200, "disabled").Enabled = false;
  form->AddLine("HiddenLine", -1, 0, 0, 100, 0).Visible = false;
  form->AddControl(report::ControlKind::TextBox, "Text1", -1, 0, 0, 500, 300);
  form->AddControl(report::ControlKind::Shape, "Shape1", -1, 0, 0, 500, 300);
  form->AddPictureBox("Broken", -1, 0, 0, 500, 300);  // no picture: cannot be drawn
  form->AddLabel("After", -1, 0, 600, 500, 200, "after");
  auto unit = std::make_shared<ui::NperMM2UnitLabel>();
  form->AddLetter("Unit", -1, 101, 51, unit);
  const auto ops = Draw(std::move(form));
  const auto texts = Texts(ops);
  // Three labels and three constituents of the unit. The text box, the shape and the picture box
  // without a picture leave no text, and the failed picture does not keep the controls after it
  // from being drawn.
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[0].text, "hidden");
  EXPECT_EQ(texts[1].text, "");
  EXPECT_EQ(texts[2].text, "after");
  EXPECT_TRUE(Lines(ops).empty());

  // The constituents stand relative to the control's rounded origin.
  const double originX = std::lround(kLeft + wr * 101);  // 2668.76 -> 2669
  const double originY = std::lround(kTop + hr * 51);
  EXPECT_EQ(originX, 2669);
  // The form's copied control shares this unit, so its parts can be compared with what was drawn.
  const auto& parts = unit->Controls();
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(parts[i].caption.toStdString());
    EXPECT_EQ(texts[3 + i].text, parts[i].caption);
    // The origin is rounded once, and the scaled offset of the part is added unrounded. Rounding
    // only the sum would move the parts by a fraction of a twip and fail the exact comparison.
    EXPECT_DOUBLE_EQ(texts[3 + i].x, originX + wr * parts[i].twips.left());
    EXPECT_DOUBLE_EQ(texts[3 + i].y, originY + hr * parts[i].twips.top());
    EXPECT_NEAR(texts[3 + i].points, engine.CharRatio() * parts[i].points * 1.07, 1e-12);
  }
}

TEST_F(DrawFixture, AFractionDrawsItsBar) {
  auto form = std::make_unique<report::Form>();
  form->AddLetter("Frac", -1, 0, 0, std::make_shared<ui::PowerFraction>());
  const auto ops = Draw(std::move(form));
  // A letter control is broken up into plain operations: this one gives two texts and one line,
  // which stands among the page's lines like a designed one.
  EXPECT_EQ(Texts(ops).size(), 2u);
  ASSERT_EQ(Lines(ops).size(), 1u);
  EXPECT_EQ(Lines(ops)[0].penWidth, 5);
}

// A form of a page that is not composed leaves no trace but is unloaded:
// the next use starts from the designed captions.
TEST_F(DrawFixture, OnlyThePrintedPageIsComposed) {
  report::RegisterForm("InsPageTest", [] {
    auto form = std::make_unique<report::Form>();
    form->AddLabel("Lab1", -1, 0, 0, 500, 200, "designed");
    return form;
  });
  struct Case {
    double printPage, curPage;
    bool drawn;
  };
  // Print page 3 composes only page 3, neither the one before nor the one after; print page 0
  // composes whatever page is current.
  const Case cases[] = {{3, 2, false}, {3, 4, false}, {3, 3, true}, {0, 2, true}, {0, 4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.printPage << " / " << c.curPage);
    engine.SetPrintPage(c.printPage);
    engine.SetCurPage(c.curPage);
    // Starts with an empty page, so that an operation of an earlier case is not counted in this
    // one.
    surface.StartDoc();
    report::Form* frm = report::Load("InsPageTest");
    EXPECT_EQ(frm->Item(u"Lab1").Caption, "designed");
    // Written into the loaded instance only. The next round expects "designed" again, which fails
    // if DrawFrm leaves the form loaded on a page it skips. Control names are found without regard
    // to case.
    frm->Item(u"lab1").Caption = "filled";
    engine.DrawFrm(surface, frm, kLeft, kTop);
    EXPECT_EQ(frm, nullptr);
    EXPECT_FALSE(report::IsLoaded("InsPageTest"));
    EXPECT_EQ(surface.Pages()[0].ops.size(), c.drawn ? 1u : 0u);
  }

  CPrint fresh;  // neither page number ever set
  // Set by hand because no DrawCorrect ran on this engine; without ratios nothing would be drawn,
  // and the test would say nothing about the page numbers.
  fresh.SetWidthRatio(wr);
  fresh.SetHeightRatio(hr);
  fresh.SetCharRatio(hr);
  surface.StartDoc();
  report::Form* frm = report::Load("InsPageTest");
  fresh.DrawFrm(surface, frm, kLeft, kTop);
  EXPECT_EQ(surface.Pages()[0].ops.size(), 1u);
}

TEST_F(DrawFixture, NothingToDrawIsNoFault) {
  // A variable is needed even for null, since DrawFrm takes a reference to the pointer.
  report::Form* none = nullptr;
  engine.DrawFrm(surface, none, kLeft, kTop);
  EXPECT_TRUE(surface.Pages()[0].ops.empty());

  report::RegisterForm("InsNoDoc", [] {
    auto form = std::make_unique<report::Form>();
    form->AddLabel("Lab1", -1, 0, 0, 500, 200, "text");
    return form;
  });
  print::RecordingSurface notStarted;
  report::Form* frm = report::Load("InsNoDoc");
  engine.DrawFrm(notStarted, frm, kLeft, kTop);
  EXPECT_TRUE(notStarted.Pages().empty());
  // The form is unloaded although there was no page to draw on, so the next Load makes a fresh
  // one.
  EXPECT_FALSE(report::IsLoaded("InsNoDoc"));

  CPrint unscaled;  // DrawCorrect never ran
  frm = report::Load("InsNoDoc");
  unscaled.DrawFrm(surface, frm, kLeft, kTop);
  EXPECT_TRUE(surface.Pages()[0].ops.empty());
  EXPECT_EQ(frm, nullptr);
}

// A wrapping label breaks a text wider than itself into lines inside its
// height, smaller where the lines need it; a text that fits is one line.
TEST_F(DrawFixture, AWrappingLabelKeepsItsTextInsideItsCell) {
  struct Case {
    int characters;
    std::size_t lines;
    bool smaller;
  };
  // An unset font size counts as 9, which gives 9 * 1.2119557 * 1.07 = 11.67 points or 233 twips a
  // line. The cell is 300 * 1.2119557 = 364 twips high: one such line fits, two would need 467, so
  // a text that has to break is also made smaller.
  const Case cases[] = {{10, 1, false}, {40, 2, true}, {130, 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.characters);
    report_test::CorrectScale(engine, surface);  // a report of its own
    surface.StartDoc();
    auto form = std::make_unique<report::Form>();
    QString text;
    for (int i = 0; i < c.characters; ++i) text += QChar(0x5730 + i % 20);
    auto& label = form->AddLabel("Site", -1, 100, 600, 5000, 300, text);
    label.Tag = "w";
    const auto texts = Texts(Draw(std::move(form)));
    ASSERT_EQ(texts.size(), c.lines);
    QString joined;
    print::RecordingSurface measure;
    for (const print::TextOp& t : texts) {
      joined += t.text;
      measure.SetFontName(t.face);
      measure.SetFontSize(t.points);
      EXPECT_LE(measure.TextWidth(t.text), wr * 5000 + 1e-6);
      EXPECT_GE(t.y, kTop + hr * 600 - 1e-6);
      // A point is 20 twips, so this is the foot of the line; it may not pass the foot of the cell
      // at 600 + 300 design twips.
      EXPECT_LE(t.y + 20 * t.points, kTop + hr * 900 + 1e-6);
    }
    // The lines put together give the text back: no character is lost or repeated at a break.
    EXPECT_EQ(joined, text);
    // The small allowance keeps a rounding difference from passing for a smaller size.
    EXPECT_EQ(texts.front().points < engine.CharRatio() * 9 * 1.07 - 1e-9, c.smaller);
  }
}

// A form at a fixed offset keeps clear of the forms above it and of the
// page number: it moves below the one it would draw over, and on to the
// next page when it would pass the body; the observer hears of each move.
TEST_F(DrawFixture, AFormAtAFixedOffsetKeepsClearOfThePage) {
  // Writes down the calls in order, so that a case can check the moves, their sequence and the
  // final place in one comparison. An empty name in "below" stands for a move to the next page.
  struct Moves : DrawFrmObserver {
    std::vector<std::string> seen;
    void FormDrawn(const print::PageSurface&, const report::Form& frm, int16_t, int16_t top) override {
      seen.push_back(frm.Name.toStdString() + " at " + std::to_string(top));
    }
    void FormMoved(const print::PageSurface&, const report::Form& frm, int16_t from, int16_t to,
                   const QString& below) override {
      seen.push_back(frm.Name.toStdString() + " moved " + std::to_string(from) + " -> " + std::to_string(to) +
                     (below.isEmpty() ? " next page" : " below " + below.toStdString()));
    }
  };
  // Lines of text every 300 design twips; a rule under the last, when asked.
  auto lines = [](int count, bool rule) {
    // The last of three labels ends at 600 + 180 = 780 design twips, so the rule at 900 is the
    // lowest edge of the form and decides where the next one may stand.
    auto form = std::make_unique<report::Form>();
    for (int i = 0; i < count; ++i) form->AddLabel("Lab", i, 0, 300 * i, 3000, 180, "本文の一行");
    if (rule) form->AddLine("Rule", -1, 0, 300 * count, 3000, 300 * count);
    return form;
  };
  auto place = [&](const char* name, std::unique_ptr<report::Form> made, int16_t top) {
    std::shared_ptr<report::Form> shared(std::move(made));
    // Registering a name again replaces its maker, which lets each case give InsSecond another
    // number of lines.
    report::RegisterForm(name, [shared] {
      auto f = std::make_unique<report::Form>();
      f->Controls() = shared->Controls();
      return f;
    });
    report::Form* frm = report::Load(name);
    engine.DrawFrm(surface, frm, kLeft, top);
  };
  const int16_t foot = static_cast<int16_t>(surface.PageHeight() - kBodyFootMargin);
  // 2254 + 1.2119557 * 900 = 3344.8, so 3345. The gap is 1.2119557 * 120, about 145, and a form
  // moved below the first therefore stands at 3490.
  const int16_t below = static_cast<int16_t>(std::lround(kTop + hr * 900));  // the rule under three lines
  const int16_t gap = static_cast<int16_t>(std::lround(hr * 120));
  struct Case {
    const char* what;
    int16_t secondTop;
    int secondLines;
    int16_t printPage;
    std::vector<std::string> seen;  // of the second form
    int pages;                      // on the surface
    int16_t curPage;                // counted
  };
  const std::string s = "InsSecond at ";
  // The gap is kept only by a form that has to move: one that starts 10 twips under the rule
  // stays. With 37 lines the form fits a page from the top of the body but not from 3490, hence
  // two moves. The last of 60 lines would start about 21452 twips below its top, more than the
  // whole height of an A4 page.
  const Case cases[] = {
      {"clear of the first", static_cast<int16_t>(below + 10), 2, 0, {s + std::to_string(below + 10)}, 1, 1},
      {"over the first", static_cast<int16_t>(kTop + 300), 2, 0,
       {"InsSecond moved " + std::to_string(kTop + 300) + " -> " + std::to_string(below + gap) + " below InsFirst",
        s + std::to_string(below + gap)},
       1, 1},
      {"past the body", static_cast<int16_t>(foot - 200), 2, 0,
       {"InsSecond moved " + std::to_string(foot - 200) + " -> " + std::to_string(kTop) + " next page",
        s + std::to_string(kTop)},
       2, 2},
      {"over the first and then past the body", static_cast<int16_t>(kTop + 300), 37, 0,
       {"InsSecond moved " + std::to_string(kTop + 300) + " -> " + std::to_string(below + gap) + " below InsFirst",
        "InsSecond moved " + std::to_string(below + gap) + " -> " + std::to_string(kTop) + " next page",
        s + std::to_string(kTop)},
       2, 2},
      // Taller than the body: no page would hold it, it stays.
      {"taller than the body", static_cast<int16_t>(below + 10), 60, 0, {s + std::to_string(below + 10)}, 1, 1},
      // A page not composed counts its move all the same.
      {"past the body, not composed", static_cast<int16_t>(foot - 200), 2, 5, {}, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Moves moves;
    CurrentDrawFrmObserver = &moves;
    report_test::CorrectScale(engine, surface);  // a report of its own
    surface.StartDoc();
    engine.SetPrintPage(c.printPage);
    engine.SetCurPage(1);
    place("InsFirst", lines(3, true), kTop);
    // Forgets the report of the first form, which is the same in all composed cases.
    moves.seen.clear();
    place("InsSecond", lines(c.secondLines, false), c.secondTop);
    // The observer lives only for this round, so the global pointer must be cleared before it
    // goes.
    CurrentDrawFrmObserver = nullptr;
    EXPECT_EQ(moves.seen, c.seen);
    EXPECT_EQ(static_cast<int>(surface.Pages().size()), c.pages);
    // The counter moves on with the form even where nothing is composed; otherwise later forms
    // would be counted to the wrong page and the wanted one would never be reached.
    EXPECT_EQ(engine.CurPage(), c.curPage);
  }
}

TEST(FormRegistry, LoadsFreshFormsByName) {
  report::RegisterForm("InsRegistryTest", [] {
    auto form = std::make_unique<report::Form>();
    // Added with index 1 before index 0, so that the check on Elements shows an order by index and
    // not by addition.
    form->AddLabel("Lab11", 1, 0, 0, 100, 100, "one");
    form->AddLabel("Lab11", 0, 0, 0, 100, 100, "zero");
    return form;
  });
  report::Form* a = report::Load("InsRegistryTest");
  EXPECT_EQ(a->Name, "InsRegistryTest");
  // A second Load makes no new form while the first is loaded; what has been filled in stays.
  EXPECT_EQ(report::Load("InsRegistryTest"), a);  // the loaded instance
  EXPECT_EQ(a->Item(u"LAB11(1)").Caption, "one");
  EXPECT_EQ(a->Item(u"Lab11 ( 0 )").Caption, "zero");
  EXPECT_TRUE(a->IsArray(u"Lab11"));
  ASSERT_EQ(a->Elements(u"lab11").size(), 2u);
  EXPECT_EQ(a->Elements(u"lab11")[0]->Caption, "zero");
  // The bare name of an array names no single control. Find answers that, and an index that is no
  // number, with null, whereas Item throws for a control that is not there.
  EXPECT_EQ(a->Find(u"Lab11"), nullptr);
  EXPECT_EQ(a->Find(u"Lab11(x)"), nullptr);
  EXPECT_THROW(a->Item(u"Lab12(0)"), std::out_of_range);
  EXPECT_THROW(report::Load("InsNotThere"), std::out_of_range);
  // Takes the pointer by reference and nulls it. This test has no fixture to unload what it leaves
  // loaded.
  report::Unload(a);
  EXPECT_EQ(a, nullptr);
  EXPECT_FALSE(report::IsLoaded("InsRegistryTest"));
}

TEST(FormRegistry, SelfFillingFormsReturnTheHeightOfTheNextForm) {
  class InsFilled : public report::SelfFillingForm {
   public:
    void ReportSetData() override { AddLabel("Lab1", -1, 0, 0, 100, 100, "filled"); }
    // The height goes out through the argument; the caller's variable is the only place where the
    // next form's height can be read.
    void ReportStart(int32_t& FormHeight) override {
      ReportSetData();
      FormHeight = 8900;
    }
  };
  InsFilled filled;
  int32_t height = 0;
  filled.ReportStart(height);
  EXPECT_EQ(height, 8900);
  report::SelfFillingForm plain;
  // Cleared of the 8900 from above, so that the 0 below belongs to the plain form, which fills in
  // nothing and asks for no height.
  height = 0;
  plain.ReportStart(height);
  EXPECT_EQ(height, 0);
}

// Figures named as metafiles and bitmaps are drawn from their SVG in the
// program folder, found without regard to case.
TEST(ReportPictures, MetafilesAndBitmapsAreDrawnFromTheirSvg) {
  // Declared before the scope, so that the program folder is set back before the directory is
  // deleted.
  QTemporaryDir dir;
  report_test::WriteFile(dir.filePath("report/HeiyouAAntei.SVG"),
                         "<svg xmlns='http://www.w3.org/2000/svg' width='80mm' height='40mm'><rect width='10' height='10'/></svg>");
  // Held by pointer so that it can end in the middle of the test. Assigning the second scope
  // straight away would construct it before the first is destroyed.
  auto folder = std::make_unique<report_test::ProgramFolderScope>(dir.path());
  // One name relative to the program folder and two absolute ones, with either slash and in
  // differing case; all three have to reach the one SVG.
  const QString names[] = {"\\Report\\HeiyouAAntei.wmf", dir.path() + "\\Report\\heiyouaantei.wmf",
                           dir.path() + "/REPORT/HeiyouAAntei.wmf"};
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    // The size comes from the width stated in the SVG: 80 mm / 25.4 * 1440 = 4535.4 twips.
    EXPECT_NEAR(report::LoadReportPicture(name)->SizeTwips().width(), 80 / 25.4 * 1440, 1e-6);
  }
  EXPECT_THROW(report::LoadReportPicture("\\Report\\Missing.wmf"), std::runtime_error);

  folder.reset();  // back before the next scope saves the folder
  folder = std::make_unique<report_test::ProgramFolderScope>(TARVO_PROGRAM_DIR);
  const auto letter = report::LoadReportPicture(QStringLiteral(TARVO_PROGRAM_DIR) + "\\Font\\L-prn.bmp");
  // 3.2 mm make about 181.4 twips, again the size of the drawing and not a count of pixels, though
  // the name asks for a bitmap.
  EXPECT_NEAR(letter->SizeTwips().height(), 3.2 / 25.4 * 1440, 1e-6);
}

}  // namespace
