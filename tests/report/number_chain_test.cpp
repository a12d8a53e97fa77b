// The printed chains of numbers read back: which steps reproduce their
// result with every printed number standing for what rounds to it; and
// the chains of a Word report's paragraphs.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "platform/word/document.h"
#include "report/harness/number_chain.h"
#include "report/harness/word_chains.h"

namespace {

// An empty steps list means that no step is judged, which differs from a step that is judged and
// fails.
struct Case {
  const char* what;
  std::string text;
  std::vector<bool> steps;  // each numeric step: reproduces
};

// Flattens the steps of all chains in reading order. Where one chain ends is lost, so {true,
// false} may be two steps of one chain or one step in each of two.
std::vector<bool> Outcome(const std::vector<chain::Chain>& chains) {
  std::vector<bool> out;
  for (const chain::Chain& c : chains)
    for (const chain::Step& s : c.steps) out.push_back(s.reproduces);
  return out;
}

TEST(NumberChain, EachNumericStepReproducesOrNot) {
  // A printed number stands for half a unit of its last digit either way. 0.023 is 0.0225 to
  // 0.0235, so 1.500 × 0.023 × 22.0 is at least 0.7406 and cannot meet 0.720. A step compares
  // neighbouring sides only: after the wrong 3.100 the step to 3.10 still holds. A divisor of 0.0
  // reaches from -0.05 to 0.05, which leaves the quotient without bounds and gives no step.
  const Case cases[] = {
      {"a product", "W2 ＝ 1.500 × 0.0225 × 22.0 ＝ 0.743", {true}},
      {"an operand printed otherwise than used", "W2 ＝ 1.500 × 0.023 × 22.0 ＝ 0.720", {false}},
      {"a quotient", "p ＝ As/(b・d) ＝ 253.4/(300 × 220) ＝ 0.00384", {true}},
      {"a quotient one digit off", "p ＝ As/(b・d) ＝ 253.4/(300 × 220) ＝ 0.00390", {false}},
      {"an intermediate side", "x ＝ 1.50 × 2.00 ＝ 3.000 ＝ 3.00", {true, true}},
      {"a wrong intermediate side", "x ＝ 1.50 × 2.00 ＝ 3.100 ＝ 3.10", {false, true}},
      {"brackets", "x ＝ (1.0 ＋ 2.0) × 3.0 ＝ 9.0", {true}},
      {"precedence without brackets", "x ＝ 1.0 ＋ 2.0 × 3.0 ＝ 9.0", {false}},
      {"full-width brackets", "x ＝ （1.0 ＋ 2.0） × 3.0 ＝ 9.0", {true}},
      {"a denominator in brackets", "x ＝ (1.20 × 3.00) / (2.00 × 4.00) ＝ 0.450", {true}},
      {"a denominator of factors without brackets", "x ＝ (1.20 × 3.00) / 2.00 × 4.00 ＝ 0.450", {false}},
      {"a bracketed denominator, then a factor", "x ＝ 3.60 / (2.00 × 4.00) × 2.00 ＝ 0.900", {true}},
      {"a negative result", "M ＝ －2.50 × 3.00 ＝ －7.50", {true}},
      {"a negative result printed positive", "M ＝ －2.50 × 3.00 ＝ 7.50", {false}},
      {"minus signs of all kinds", "M ＝ 10.0 − 2.0 - 3.0 － 1.0 ＝ 4.0", {true}},
      {"full-width digits", "ｘ ＝ １．５０ × ２．００ ＝ ３．００", {true}},
      {"a power of ten and an E form", "σ ＝ 1.5 × 10^6 / 2.0E+05 ＝ 7.5", {true}},
      {"a superscript square", "A ＝ 2.00² × 3.00 ＝ 12.0", {true}},
      {"a raised exponent", "A ＝ 2.00^(2) × 3.00 ＝ 12.5", {false}},
      {"a root", "d ＝ √(16.0) ＝ 4.00", {true}},
      {"a cube root", "d ＝ ³√(27.0) ＝ 3.00", {true}},
      {"a sine of degrees", "P ＝ 10.0 × sin( 30.0 ) ＝ 5.00", {true}},
      {"a cosine of degrees", "P ＝ 10.0 × cos 60.0° ＝ 5.00", {true}},
      {"a tangent of degrees", "P ＝ 10.0 × tan( 45.0 ) ＝ 11.0", {false}},
      {"an inverse sine", "α ＝ 2 × sin⁻¹(0.500) ＝ 60.00", {true}},
      {"an inverse sine as raised -1", "α ＝ 2 × sin^(-1)(0.500) ＝ 60.00", {true}},
      {"a unit after the result", "P ＝ 2.00 × 3.00 ＝ 6.00 (kN)", {true}},
      {"a unit of powers", "σ ＝ 10.0 / 2.00 ＝ 5.00 N/mm²", {true}},
      {"a unit of degrees", "θ ＝ 10.00 ＋ 20.00 ＝ 30.00 (°)", {true}},
      {"a thousands separator", "W ＝ 1,234.5 × 2.00 ＝ 2,469.0", {true}},
      {"a unit with a bracketed power", "A ＝ 0.300 × 2.000 ＝ 0.600 (m^(2))", {true}},
      {"a remark in brackets after the result", "β ＝ ∜(1000 / 220) ＝ 1.46 (β_d≦1.5)", {true}},
      {"a wrong result before a remark", "β ＝ ∜(1000 / 220) ＝ 1.50 (β_d≦1.5)", {false}},
      {"a unit before the next side", "M ＝ 3.00 × 6.05 × 10^(6) ＝ 18.15 × 10^(6) (N・mm) ＝ 18.15 (kN・m)", {true}},
      {"the value in another unit", "b ＝ 1.50 × 200 ＝ 300 (mm) ＝ 0.300 (m)", {true}},
      {"the formula alone", "j ＝ 1 － k/3", {}},
      {"a symbol among the numbers", "x ＝ 2.00 × b ＝ 4.00", {}},
      {"a comparison ends the chain", "σ ＝ 3.0 × 2.0 ＝ 6.0 ＜ σa ＝ 180", {true}},
      {"an unbounded divisor", "x ＝ 1.0 / 0.0 ＝ 5.0", {}},
      {"a chain after the comparison", "a ＝ 1.0 ＋ 1.0 ＝ 2.0 ≦ b ＝ 1.0 × 3.0 ＝ 2.0", {true, false}},
      {"a blank slot", "x ＝ 1.50 ×  ＝ 3.00", {}},
  };
  // The whole list is compared, so a step too many or too few fails as a wrong verdict does.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Outcome(chain::Chains(c.text)), c.steps) << c.text;
  }
}

// Read over factors, a slash takes the product after it as its
// denominator, up to a sign or bracket.
TEST(NumberChain, ASlashOverFactorsTakesTheProductAfterIt) {
  // The first and last rows repeat texts from the table above with the verdicts turned round. The
  // first is now 3.60 / 8.00 = 0.450. In the last the factor after the brackets joins the
  // denominator as well, 3.60 / 16.00 = 0.225, which misses 0.900.
  const Case cases[] = {
      {"a denominator of factors", "x ＝ (1.20 × 3.00) / 2.00 × 4.00 ＝ 0.450", {true}},
      {"up to a sign", "x ＝ 8.00 / 2.00 × 2.00 ＋ 1.00 ＝ 3.00", {true}},
      {"up to a bracket", "x ＝ (8.00 / 2.00) × 2.00 ＝ 8.00", {true}},
      {"a factor after a bracketed denominator", "x ＝ 3.60 / (2.00 × 4.00) × 2.00 ＝ 0.900", {false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Outcome(chain::Chains(c.text, chain::Slash::OverFactors)), c.steps) << c.text;
  }
}

// A result at half a unit of its own digits meets either rounding; a
// hair further it does not.
TEST(NumberChain, AResultAtHalfAUnitReproduces) {
  // 0.13 begins at 0.125 and 0.12 ends there, so 0.125 meets both. 0.1244 reaches up to 0.12445
  // and falls short; 0.1256 reaches down to 0.12555 and lies past it. An integer's unit is 1: 2
  // ends at 2.5, and 2.56 begins at 2.555.
  const Case cases[] = {
      {"rounded up", "x ＝ 0.125 ＝ 0.13", {true}},
      {"rounded down", "x ＝ 0.125 ＝ 0.12", {true}},
      {"just below half", "x ＝ 0.1244 ＝ 0.13", {false}},
      {"just above half", "x ＝ 0.1256 ＝ 0.12", {false}},
      {"an integer result", "n ＝ 2.49 ＝ 2", {true}},
      {"an integer result too far", "n ＝ 2.56 ＝ 2", {false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Outcome(chain::Chains(c.text)), c.steps) << c.text;
  }
}

// A section's own numbers (the 2 of 2・p, the 1 of 1/2) are exact, a
// slot's printed; the result's slot is named.
TEST(NumberChain, TheSectionsOwnNumbersAreExact) {
  // A run is a piece of text, a flag for a printed value, and its slot's name. The pieces are read
  // as one line, here 0.285 / (2 × 0.0038) ＝ 37.50.
  const std::vector<chain::Run> fraction = {{"m ＝ ((k)/(2・p)) ＝ ((", false, ""},
                                            {"0.285", true, "Label35"},
                                            {")/(2 × ", false, ""},
                                            {"0.0038", true, "Label36"},
                                            {")) ＝ ", false, ""},
                                            {"37.50", true, "Label37"}};
  const std::vector<chain::Chain> chains = chain::Chains(fraction);
  // Sizes are asserted before indexing, since reading past the end of a vector is undefined.
  ASSERT_EQ(chains.size(), 1u);
  ASSERT_EQ(chains[0].steps.size(), 1u);
  EXPECT_TRUE(chains[0].steps[0].reproduces);
  EXPECT_EQ(chains[0].steps[0].resultSlot, "Label37");
  EXPECT_EQ(chains[0].steps[0].right, "37.50");

  // Printed, the 2 would stand for 1.5 to 2.5 and the doubled value pass.
  const std::vector<chain::Run> doubled = {{"x ＝ 2 × ", false, ""}, {"1.00", true, "A"}, {" ＝ ", false, ""},
                                           {"2.4", true, "B"}};
  const std::vector<chain::Chain> exact = chain::Chains(doubled);
  ASSERT_EQ(exact.size(), 1u);
  ASSERT_EQ(exact[0].steps.size(), 1u);
  EXPECT_FALSE(exact[0].steps[0].reproduces);
  // 1.00 is 0.995 to 1.005. An exact 2 makes that 1.99 to 2.01, which stays below the 2.35 where
  // 2.4 begins.
  EXPECT_DOUBLE_EQ(exact[0].steps[0].leftValue.lo, 1.99);
  EXPECT_DOUBLE_EQ(exact[0].steps[0].leftValue.hi, 2.01);
  EXPECT_DOUBLE_EQ(exact[0].steps[0].rightValue.lo, 2.35);
  // Plain text has no runs to set the 2 apart, so it counts as printed: 1.5 × 0.995 to 2.5 × 1.005
  // is 1.4925 to 2.5125, which reaches 2.35 and passes.
  EXPECT_EQ(Outcome(chain::Chains("x ＝ 2 × 1.00 ＝ 2.4")), std::vector<bool>{true});
}

// A result the design rounds up or down reproduces as such, and only so.
TEST(NumberChain, AResultRoundedUpOrDownReproducesSo) {
  struct Rounded {
    const char* text;
    bool nearest, up, down;
  };
  // 65.7 / 37.50 is about 1.752, so 1.76 is its value rounded up and 1.75 the nearest and the one
  // rounded down. Up and down go by sign, not by size: -2.504 goes up to -2.50, and down would be
  // -2.51.
  const Rounded cases[] = {
      {"σ_c ＝ 65.7 / 37.50 ＝ 1.76", false, true, false},
      {"Fs ＝ 230.19 / 138.70 ＝ 1.65", false, false, true},
      {"x ＝ 65.7 / 37.50 ＝ 1.75", true, false, true},
      {"x ＝ 65.7 / 37.50 ＝ 1.78", false, false, false},
      {"M ＝ －2.504 × 1.000 ＝ －2.50", true, true, false},
  };
  for (const Rounded& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<chain::Chain> chains = chain::Chains(c.text);
    ASSERT_EQ(chains.size(), 1u);
    ASSERT_EQ(chains[0].steps.size(), 1u);
    const chain::Step& s = chains[0].steps[0];
    // The text is read once; the step keeps its ranges, and each way of rounding is applied to
    // them afterwards.
    EXPECT_EQ(chain::Reproduces(s, chain::Rounding::Nearest), c.nearest);
    EXPECT_EQ(chain::Reproduces(s, chain::Rounding::Up), c.up);
    EXPECT_EQ(chain::Reproduces(s, chain::Rounding::Down), c.down);
  }
}

}  // namespace

namespace {

// A Word report's paragraphs: a raised run is an exponent, a paragraph
// beginning with "＝" goes on from the one above, a fraction is "a / b"
// with or without brackets round its denominator.
TEST(WordChains, ParagraphsAreReadWithTheirExponents) {
  QTemporaryDir dir;
  const std::string path = QDir(dir.path()).filePath(QStringLiteral("chains.docx")).toStdString();
  std::unique_ptr<word::Document> doc = word::Document::NewFromBase();
  using word::Script;
  // 3.750 squared times 2.00 is 28.125, shown as 28.13. If the raised 2 were read as one more
  // digit, 3.7502 × 2.00 would miss the result. The raised 2 in the brackets belongs to the unit.
  doc->AddParagraph({{"A ＝ 3.750"}, {"2", Script::Superscript}, {" × 2.00 ＝ 28.13 (m"}, {"2", Script::Superscript},
                     {")"}});
  // The lowered 1 is part of the name. The result comes with the next paragraph, and the two
  // together make one step.
  doc->AddParagraph({{"W"}, {"1", Script::Subscript}, {" ＝ 1.50 × 2.00"}});
  doc->AddParagraph({{"＝ 3.00 (kN)"}});
  // With brackets 0.285 / 0.0076 is 37.5. Without them, as in the next paragraph, the division
  // comes first and 0.1425 × 0.0038 is about 0.00054.
  doc->AddParagraph({{"m ＝ 0.285 / (2 × 0.0038) ＝ 37.50"}});
  doc->AddParagraph({{"m ＝ 0.285 / 2 × 0.0038 ＝ 37.50"}});
  // The chains are read back from the file, so it has to be written before WordChains is called.
  doc->Save(path);
  std::vector<bool> outcome;
  for (const chain::Chain& c : harness::WordChains(path))
    for (const chain::Step& s : c.steps) outcome.push_back(s.reproduces);
  // Five paragraphs give four steps, because the second and third are joined.
  EXPECT_EQ(outcome, (std::vector<bool>{true, true, true, false}));
  // Read as a denominator of factors, the one without brackets reproduces.
  outcome.clear();
  for (const chain::Chain& c : harness::WordChains(path, chain::Slash::OverFactors))
    for (const chain::Step& s : c.steps) outcome.push_back(s.reproduces);
  // The bracketed fraction holds under this reading too, since no factor follows its brackets.
  EXPECT_EQ(outcome, (std::vector<bool>{true, true, true, true}));
}

}  // namespace
