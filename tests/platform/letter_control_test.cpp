/*
 * Checks the geometry of small label controls in twips, from their parts list through to painted
 * pixels. The tests set texts, sizes or a denominator and then read back the controls' twip sizes
 * and parts, where each part holds a caption and a rectangle. Order matters in that list, because
 * the tests pick out parts by position. The last test scales a painter so that twips become pixels
 * and looks at where the ink lands.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <memory>

#include "platform/ui/inferior_letter.h"
#include "platform/ui/power_fraction.h"
#include "platform/ui/superior_letter.h"
#include "platform/ui/twips.h"
#include "platform/ui/unit_label.h"
#include "tests/platform/qt_test_util.h"

namespace {

// Neither a size in twips nor a resize in pixels may change a unit label. Both are tried with
// sizes far from the fixed one, so a label that accepted either would fail the checks that follow.
TEST(UnitLabel, KeepsItsFixedSize) {
  struct Case {
    ui::UnitLabel::Unit unit;
    QSize twips;
    QStringList captions;
  };
  const Case cases[] = {
      {ui::UnitLabel::Unit::NperMM2, {660, 180}, {"(N/mm", "2", ")"}},
      {ui::UnitLabel::Unit::MM2, {435, 180}, {"(mm", "2", ")"}},
      {ui::UnitLabel::Unit::kNperM3, {660, 180}, {"(kN/m", "3", ")"}},
      {ui::UnitLabel::Unit::M3, {660, 180}, {"(m", "3", ")"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.captions.join("").toStdString());
    ui::UnitLabel label(c.unit);
    EXPECT_EQ(label.SizeTwips(), c.twips);
    label.SetSizeTwips({2000, 900});
    label.resize(300, 200);
    EXPECT_EQ(label.SizeTwips(), c.twips);
    // The pixel size is derived from the fixed twips through the same conversion the controls use,
    // so the check does not depend on the screen's resolution.
    EXPECT_EQ(label.size(), QSize(ui::TwipsToPixels(c.twips.width()), ui::TwipsToPixels(c.twips.height())));
    QStringList captions;
    for (const auto& part : label.Controls()) captions << part.caption;
    EXPECT_EQ(captions, c.captions);
  }
  ui::PowerFraction fraction;
  fraction.resize(500, 500);
  EXPECT_EQ(fraction.SizeTwips(), QSize(120, 300));
}

// The second part normally starts where the first ends, as with "V" at 90. An overlap moves it
// left: "γ" is 165 wide, so an inferior index starts at 165 - 20 = 145 and a superior one at 165 -
// 60 = 105.
TEST(LetterControls, TheIndexTucksUnderSomeLetters) {
  struct Case {
    bool inferior;
    QString text1;
    int text1Width;
    int text2Left;
  };
  const Case cases[] = {
      {true, "V", 90, 90},
      {true, "γ", 165, 145},   // overlaps by 20
      {true, "σ", 165, 145},
      {true, "β", 165, 145},
      {true, "W’", 255, 135},  // by 120
      {false, "10", 180, 180},
      {false, "γ", 165, 105},  // overlaps by 60
      {false, "σ", 165, 165},  // does not
      {false, "L’", 255, 135},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text1.toStdString());
    std::unique_ptr<ui::LetterControl> control;
    if (c.inferior) {
      auto letter = std::make_unique<ui::InferiorLetter>();
      letter->SetText1(c.text1);
      control = std::move(letter);
    } else {
      auto letter = std::make_unique<ui::SuperiorLetter>();
      letter->SetText1(c.text1);
      control = std::move(letter);
    }
    const auto& parts = control->Controls();
    EXPECT_EQ(parts[0].twips.width(), c.text1Width);
    EXPECT_EQ(parts[1].twips.left(), c.text2Left);
  }
}

TEST(LetterControls, SizeFollowsTheLabels) {
  ui::InferiorLetter inferior;
  EXPECT_EQ(inferior.SizeTwips(), QSize(150, 180));  // "V" + "x": 90 + 60, 60 + 120
  inferior.SetText2("max");
  // Three characters at 60 twips each make the index 180 wide, and the control grows with it while
  // its height stays.
  EXPECT_EQ(inferior.SizeTwips(), QSize(90 + 180, 180));
  ui::SuperiorLetter superior;
  EXPECT_EQ(superior.SizeTwips(), QSize(300, 225));  // "10" + "-3": 180 + 120, 60 + 165
  EXPECT_TRUE(superior.SetStoredProperty("Text2", "-6"));
  EXPECT_EQ(superior.StoredProperty("Text2"), "-6");
  EXPECT_FALSE(superior.SetStoredProperty("Denominator", "3"));
}

TEST(PowerFraction, TakesOnlyASingleDigitDenominator) {
  ui::PowerFraction fraction;
  int reported = 0;
  fraction.onPropertyChanged = [&](const QString& name) {
    EXPECT_EQ(name, "Denominator");
    ++reported;
  };
  struct Case {
    int16_t value;
    int16_t after;
  };
  // The steps run on one fraction, so a refused value must leave the result of the step before: 10
  // and -1 both keep 3.
  const Case cases[] = {{3, 3}, {10, 3}, {-1, 3}, {0, 0}, {9, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    fraction.SetDenominator(c.value);
    EXPECT_EQ(fraction.Denominator(), c.after);
    EXPECT_EQ(fraction.Controls()[2].caption, QString::number(c.after));
  }
  // Only 3, 0 and 9 are accepted, hence three reports; a refused value reports nothing.
  EXPECT_EQ(reported, 3);
}

TEST(LetterControls, DrawInTwips) {
  // Drawn at one pixel per 15 twips, the unit label inks inside its own
  // 660 x 180 twips (44 x 12 pixels) and nowhere else.
  QImage image(100, 40, QImage::Format_ARGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.scale(1.0 / 15, 1.0 / 15);
    ui::NperMM2UnitLabel label;
    label.Draw(painter, QPoint(150, 150));
  }
  // The origin of 150 twips falls on pixel 10, so the label covers x 10 to 53 and y 10 to 21.
  // Pixels of grey 128 or lighter count on neither side, which leaves out faint edges.
  int inside = 0, outside = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) (QRect(10, 10, 44, 12).contains(x, y) ? inside : outside)++;
  EXPECT_GT(inside, 20);
  EXPECT_EQ(outside, 0);
}

}  // namespace
