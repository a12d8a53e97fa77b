/*
 * Draws FormulaLabel into an image and looks for exact colours among the pixels, then compares
 * size hints with and without the root sign. Inks does the drawing; the colour cases run through
 * it once with the root and once without, since the root sign must not bring in a colour of its
 * own.
 */
#include "platform/ui/formula_label.h"

#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "platform/ui/vb_color.h"

namespace {

// The colours a rendered formula is drawn in, without the background and
// the anti-aliased edges.
std::set<QRgb> Inks(ui::FormulaLabel& label) {
  // The label is not in a layout, so it needs its size set before rendering.
  label.resize(label.sizeHint());
  QImage image(label.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  label.render(&image);
  // Every pixel goes in, white fill and blended edge shades included, so callers ask for one exact
  // colour instead of comparing whole sets.
  std::set<QRgb> inks;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) inks.insert(image.pixel(x, y));
  return inks;
}

TEST(FormulaLabel, IsBlackWhenEnabledAndTakesItsColourWhenNot) {
  struct Case {
    bool enabled;
    uint32_t disabledColor;
    QColor ink;
  };
  const Case cases[] = {
      {true, ui::kGrayText, Qt::black},
      {false, ui::kGrayText, ui::VbColor(ui::kGrayText)},
      {false, ui::kButtonShadow, ui::VbColor(ui::kButtonShadow)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.disabledColor);
    for (bool root : {false, true}) {
      ui::FormulaLabel label("Pt", "Ap");
      label.SetRoot(root);
      label.SetDisabledColor(c.disabledColor);
      label.setEnabled(c.enabled);
      EXPECT_EQ(label.InkColor(), c.ink);
      const std::set<QRgb> inks = Inks(label);
      EXPECT_TRUE(inks.count(c.ink.rgb())) << "the line is drawn in the ink, root " << root;
      // The colour of the opposite state, which must not show up anywhere: an enabled label
      // ignores its disabled colour, a disabled one has no black left.
      const QColor other = c.enabled ? ui::VbColor(c.disabledColor) : QColor(Qt::black);
      EXPECT_FALSE(inks.count(other.rgb())) << root;
    }
  }
}

TEST(FormulaLabel, TheRootSignMakesRoomBesideAndAbove) {
  ui::FormulaLabel plain("6･M", "u･σpa");
  ui::FormulaLabel root("6･M", "u･σpa");
  root.SetRoot(true);
  EXPECT_GT(root.sizeHint().width(), plain.sizeHint().width());
  EXPECT_GT(root.sizeHint().height(), plain.sizeHint().height());
  ui::FormulaLabel wide("Q･Fs", "As");
  EXPECT_GE(wide.sizeHint().width(), wide.fontMetrics().horizontalAdvance("Q･Fs"));
}

}  // namespace
