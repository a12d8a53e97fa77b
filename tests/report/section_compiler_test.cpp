// The report sections' compiler: the mistakes it refuses with their place,
// the families it expands, and the six sections as the build compiles them
// (their placeholders, their printed labels, their dumps).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QSet>
#include <QTemporaryDir>

#include "platform/ui/inferior_letter.h"
#include "report/print/engine/form.h"
#include "report/print/engine/ivb_printout.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/compiler/section_compiler.h"
#include "tests/report/report_test_util.h"

namespace {

// TARVO_SOURCE_DIR has to be a macro that expands to a string literal, because it is joined to the
// path beside it at compile time. The tests therefore read the source tree itself, whatever
// directory they are run from.
const QString kSections = QStringLiteral(TARVO_SOURCE_DIR "/resources/sections");
const QString kFigures = QStringLiteral(TARVO_SOURCE_DIR "/resources/figures");

// The seeded sources below are compiled against the real stylesheet, so a change in styles.sec can
// move the positions and widths these tests expect even where the compiler is untouched.
QByteArray Styles() {
  QFile f(kSections + QStringLiteral("/styles.sec"));
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

// Compiles one text held in memory under the name t.sec, the name SeededMistakes expects in an
// error's place. A CompileError passes through to the caller. The figures folder can be replaced,
// which lets a test supply a figure of its own.
sections::Compilation CompileOne(const QByteArray& source, const QString& figures = kFigures) {
  return sections::CompileTexts(Styles(), {{QStringLiteral("t.sec"), source}}, figures);
}

// The sections as the build compiles them.
const sections::Compilation& Real() {
  // Compiled at the first call and then shared by the tests that read the real sections, which is
  // why it is const. If the compilation throws, the static stays unset and the next caller tries
  // again, so each of those tests reports the error for itself.
  static const sections::Compilation c = [] {
    QStringList files;
    // The listing is sorted by name, so that the order of the sections doesn't depend on the file
    // system. The stylesheet matches the same pattern and has to be left out here, because it is
    // handed over separately as the styles.
    for (const QString& f : QDir(kSections).entryList({QStringLiteral("*.sec")}, QDir::Files, QDir::Name))
      if (f != QLatin1String("styles.sec")) files << kSections + QLatin1Char('/') + f;
    return sections::Compile(kSections + QStringLiteral("/styles.sec"), files, kFigures);
  }();
  return c;
}

// One faulty source and the error it must give. The sources are C strings, so a text with a zero
// byte in it would be cut short there.
struct Mistake {
  const char* what;
  const char* source;
  const char* message;  // a part of it
  // Both count from 1. In `  line "abc` the quote is the eighth character, hence 2, 8 for the
  // unterminated quote. A column of 0 means that the column is not checked; the line always is.
  int line, column;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Mistake.
// Without it a failing case would be shown as the raw bytes of the struct instead of its
// description.
void PrintTo(const Mistake& m, std::ostream* os) { *os << m.what; }

class SeededMistakes : public testing::TestWithParam<Mistake> {};

// A case passes only when the compiler throws. FAIL returns from the test and is not itself caught
// below; an exception of another type is not caught either, and GoogleTest reports it as a
// failure.
TEST_P(SeededMistakes, AreRefusedWithTheirPlace) {
  const Mistake& m = GetParam();
  try {
    CompileOne(QByteArray(m.source));
    FAIL() << "compiled";
  } catch (const sections::CompileError& e) {
    // Only a part of the message is compared, so its wording may change around that part. The full
    // text is added to the output to show what was really said.
    EXPECT_TRUE(e.Message().contains(QString::fromUtf8(m.message))) << e.what();
    EXPECT_EQ(e.Pos().file, QStringLiteral("t.sec"));
    EXPECT_EQ(e.Pos().line, m.line) << e.what();
    if (m.column > 0) {
      EXPECT_EQ(e.Pos().column, m.column) << e.what();
    }
  }
}

// A mistake of a whole section is placed at its name: in `section A` that is column 9, as for a
// missing end or a height that is exceeded. Others point at the item: for the slot at x=8000 only
// 400 of the body's 8400 are left, too little for w=6. Lab1 and Label1 clash because both derive
// #L1#. Groups on rows 1-2 and 2-3 cross because they share row 2 and neither contains the other,
// whereas nested groups are accepted.
INSTANTIATE_TEST_SUITE_P(
    Sources, SeededMistakes,
    testing::Values(
        Mistake{"unterminated quote", "section A\n  line \"abc\nend\n", "unterminated quote", 2, 8},
        Mistake{"a first row joined", "section A\n  table cols=1000\n    row joined \"x\"\n  end\nend\n",
                "the first row cannot be joined", 3, 0},
        Mistake{"unknown item", "section A\n  line \"a\" @x\nend\n", "unknown item", 2, 14},
        Mistake{"unknown slot option", "section A\n  line {Lab1 wide}\nend\n", "unknown slot option", 2, 14},
        Mistake{"missing end", "section A\n  line \"a\"\n", "has no \"end\"", 1, 9},
        Mistake{"table without end", "section A\n  table cols=100\n    row \"a\"\n", "without its \"end\"", 2, 0},
        Mistake{"not UTF-8", "section A\n  line \"\xff\"\nend\n", "not UTF-8", 2, 9},
        Mistake{"unknown unit", "section A\n  line unit(N/m2)\nend\n", "unknown unit", 2, 8},
        Mistake{"name twice", "section A\n  line {Lab1} {Lab1}\nend\n", "a second Lab1", 2, 15},
        Mistake{"array gap", "section A\n  line {Lab11(0)} {Lab11(2)}\nend\n", "has no (1)", 2, 8},
        Mistake{"single and array", "section A\n  line {Lab11} {Lab11(0)}\nend\n", "both a single control and an array", 2,
                0},
        Mistake{"two names, one placeholder", "section A\n  line {Lab1} {Label1}\nend\n", "share the placeholder #L1#", 2,
                15},
        Mistake{"placeholders by case", "section A\n  word: line {L_ab} {L_AB}\nend\n", "differ only in case", 2, 21},
        Mistake{"placeholder shape", "section A\n  line {Lab1 word=L1}\nend\n", "is not #letters", 2, 8},
        Mistake{"name outside ASCII", "section A\n  line {値}\nend\n", "is not #letters", 2, 8},
        Mistake{"placeholder in a text", "section A\n  line \"see #L1# here\"\nend\n", "holds a placeholder", 2, 8},
        Mistake{"past the body", "section A\n  line x=8000 {Lab1 w=6}\nend\n", "past the body of 8400", 2, 15},
        Mistake{"past the height", "section A rpt height=500\n  line \"a\"\n  line \"b\"\n  line \"c\"\nend\n",
                "past the height of 500", 1, 9},
        Mistake{"past the budget", "section A budget=400\n  line \"a\"\n  line \"b\"\nend\n", "past the budget of 400", 1, 9},
        Mistake{"figure without SVG", "section A\n  img ImgX file=Missing\nend\n", "no figure", 2, 3},
        Mistake{"unknown template", "section A = Nope(1)\n", "unknown template", 1, 13},
        Mistake{"row too short", "section A\n  table cols=100,100\n    row \"a\"\n  end\nend\n", "fills 1 columns of 2", 3, 0},
        Mistake{"group past the rows", "section A\n  table cols=100\n    vgroup \"x\" rows=1-3\n  end\nend\n",
                "vgroup reaches past", 3, 0},
        Mistake{"groups crossing",
                "section A\n  table cols=100,100,100\n    vgroup \"x\" rows=1-2\n    vgroup \"y\" rows=2-3\n"
                "    row \"a\"\n    row \"b\"\n    row \"c\"\n  end\nend\n",
                "crosses rows=2-3", 3, 0},
        Mistake{"word widths", "section A\n  table cols=100,100 word-cols=200\n    row \"a\" | \"b\"\n  end\nend\n",
                "word-cols gives 1 widths for 2 columns", 2, 0},
        Mistake{"row height", "section A\n  table cols=100 row=0\n    row \"a\"\n  end\nend\n", "row needs a height", 2, 0},
        Mistake{"root without its end", "section A\n  line \"x ＝ \" root3{{Lab1} \"＋\" {Lab2}\nend\n", "a root without its closing", 2, 15},
        Mistake{"unknown colour", "section A\n  line \"－\"@Lab1 color=purple\nend\n", "unknown colour \"purple\"", 2, 17},
        Mistake{"two derived names beside a given one", "section A\n  line {Lab1} {Lab2 word=#L1#} {Label1}\nend\n",
                "Lab1 and Label1 share the placeholder #L1#", 2, 32},
        Mistake{"section twice", "section A\nend\nsection a\nend\n", "a second section", 3, 9},
        Mistake{"composed of an unknown section", "section A word=none\n  line \"a\"\nend\nword WrdX = A Nope\n",
                "names no section \"Nope\"", 4, 15},
        Mistake{"composed of a section twice", "section A word=none\n  line \"a\"\nend\nword WrdX = A A\n",
                "names A twice", 4, 15},
        Mistake{"composed of nothing", "word WrdX =\n", "needs its sections", 1, 0},
        Mistake{"a name in two composed sections",
                "section A word=none\n  line {Lab1}\nend\nsection B word=none\n  line {Lab1}\nend\nword WrdX = A B\n",
                "a second Lab1 in WrdX", 5, 8},
        Mistake{"two composed names, one placeholder",
                "section A word=none\n  line {Lab1}\nend\nsection B word=none\n  line {Label1}\nend\nword WrdX = A B\n",
                "share the placeholder #L1#", 5, 8}));

// A Word template composed of sections that have none of their own: their
// Word outlines in order, their slots' placeholders (an element's own
// where given), no printed form of its own; the parts keep theirs.
TEST(SectionCompiler, AComposedWordTemplateIsItsSectionsOutlinesInOrder) {
  // A is written before B but composed after it, so a result in source order would fail. B's array
  // elements give their placeholders explicitly, while A's Label2 leaves its own to be derived as
  // #L2#.
  const sections::Compilation c = CompileOne(
      "section A word=none\n"
      "  line {Label2 w=20}\n"
      "  print: line \"paper only\"\n"
      "end\n"
      "section B word=none\n"
      "  table cols=1000,1000\n"
      "    row {Label30(0) word=#L30-0#} | {Label30(1) word=#L30-1#}\n"
      "  end\n"
      "end\n"
      "word WrdBA = B A\n");
  const sections::CompiledSection* ba = c.Find(QStringLiteral("WrdBA"));
  ASSERT_NE(ba, nullptr);
  EXPECT_FALSE(ba->hasPrint);
  ASSERT_TRUE(ba->word.document);
  EXPECT_EQ(ba->word.name, QStringLiteral("WrdBA"));
  // The order is that of the outline: B's two cells first, then A's line.
  EXPECT_EQ(ba->word.Placeholders(), (QStringList{QStringLiteral("#L30-0#"), QStringLiteral("#L30-1#"), QStringLiteral("#L2#")}));
  // A line marked `print:` belongs to paper alone, so its text must not reach the composed
  // outline.
  EXPECT_EQ(ba->word.outline.indexOf(QStringLiteral("paper only")), -1);
  // B's table, an empty paragraph (Word would join two tables), A's line.
  EXPECT_LT(ba->word.outline.indexOf(QStringLiteral("table")), ba->word.outline.indexOf(QStringLiteral("#L2#")));
  // The match runs across the seam: the last cell of B's row, a `p` with nothing in it, then A's
  // paragraph. Checking the three together proves that nothing else was put between them.
  EXPECT_TRUE(ba->word.outline.contains(QStringLiteral("#L30-1#\np \np #L2#\n"))) << ba->word.outline.toStdString();
  // With word=none a part has no document of its own, yet composing must not take its printed form
  // away.
  for (const char* part : {"A", "B"}) {
    const sections::CompiledSection* p = c.Find(QString::fromLatin1(part));
    ASSERT_NE(p, nullptr) << part;
    EXPECT_TRUE(p->hasPrint) << part;
    EXPECT_FALSE(p->word.document) << part;
  }
  // The model names the parts, so that a part's slots find their placeholders.
  const std::vector<sections::WordSlots> words = sections::ReadWordModelText(sections::ModelOf(c));
  // Stops the test here if the count is wrong, since the lines below index the first entry. One
  // entry also means that A and B, having no Word template, add none to the model.
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0].section, QStringLiteral("WrdBA"));
  EXPECT_EQ(words[0].parts, (QStringList{QStringLiteral("B"), QStringLiteral("A")}));
  // The left side is the full control name with its index, the right side the placeholder it
  // fills. The pairs follow the order of the parts, so Label2 of A comes last.
  const std::vector<std::pair<QString, QString>> pairs = {{QStringLiteral("Label30(0)"), QStringLiteral("#L30-0#")},
                                                          {QStringLiteral("Label30(1)"), QStringLiteral("#L30-1#")},
                                                          {QStringLiteral("Label2"), QStringLiteral("#L2#")}};
  EXPECT_EQ(words[0].pairs, pairs);
  // One line for the template: its name with .doc, a colon, and the placeholders separated by
  // spaces.
  EXPECT_EQ(sections::PlaceholderList(c), QStringLiteral("WrdBA.doc: #L30-0# #L30-1# #L2#\n"));
}

// The SVG is well formed and has a width and a height, but as bare numbers without a unit. The
// compiler must refuse it rather than take 400 for a length on paper.
TEST(SectionCompiler, AFigureMustGiveItsSizeInMillimetres) {
  // The folder is deleted when this object goes out of scope, so it has to outlive the
  // compilation.
  QTemporaryDir dir;
  QFile svg(dir.filePath(QStringLiteral("Px.svg")));
  ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
  svg.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"200\"><rect width=\"10\" height=\"10\"/></svg>");
  // Closing flushes what was written. Were the file still open, the compiler could read it empty
  // or cut short and fail for another reason than the missing unit.
  svg.close();
  try {
    // The temporary folder takes the place of kFigures, and file=Px is looked up there as Px.svg.
    CompileOne("section A\n  img ImgP file=Px\nend\n", dir.path());
    FAIL() << "compiled";
  } catch (const sections::CompileError& e) {
    EXPECT_TRUE(e.Message().contains(QStringLiteral("in mm"))) << e.what();
  }
}

TEST(SectionCompiler, AFamilyIsExpandedWithItsArgumentsAndConditions) {
  // `$first` is replaced by the argument, Lab1 or Lab2. The bracketed `[?note ...]` line stays
  // only where note is given: the first section passes note=1 and keeps Lab9, the second leaves it
  // out, which is allowed, and loses the line.
  const sections::Compilation c = CompileOne(
      "template Pair(first, note)\n"
      "  line {$first w=4}\n"
      "  [?note line \"注\" {Lab9}]\n"
      "end\n"
      "section InsWith = Pair(Lab1, note=1)\n"
      "section InsWithout = Pair(Lab2) word=none\n");
  const sections::CompiledSection* with = c.Find(QStringLiteral("InsWith"));
  const sections::CompiledSection* without = c.Find(QStringLiteral("InsWithout"));
  ASSERT_TRUE(with && without);
  // A template's name is derived from its section's: the prefix Ins gives way to Wrd.
  EXPECT_EQ(with->word.name, QStringLiteral("WrdWith"));
  EXPECT_EQ(with->word.Placeholders(), (QStringList{QStringLiteral("#L1#"), QStringLiteral("#L9#")}));
  EXPECT_FALSE(without->word.document) << "word=none";
  QStringList names;
  // Only controls flagged as designed are collected. That the list is exactly Lab2 shows both that
  // the argument was put in and that Lab9's line was dropped.
  for (const auto& m : without->print.controls)
    if (m.designed) names << m.FullName();
  EXPECT_EQ(names, QStringList{QStringLiteral("Lab2")});
}

// Word writes a fraction on one line and keeps its meaning: brackets around
// a denominator of more than one factor or term and a numerator of more
// than one term, counted outside the part's own brackets; on paper each
// stays a rule with its parts above and below.
TEST(SectionCompiler, AFractionIsOneWordLineThatKeepsItsMeaning) {
  // The source goes in as written; the outline is compared without the `x ＝` that the loop puts
  // before it.
  struct Case {
    const char* what;
    const char* fraction;  // the source
    const char* word;      // its Word outline
  };
  // Without the brackets the value would change: 6 / (2 × 3) is 1, but 6 / 2 × 3 read from left to
  // right is 9. A fraction below the rule needs them too, as 1 / (2 / 4) is 2 and 1 / 2 / 4 is
  // 0.125; one above the rule doesn't. In the outline `_` after an item marks it as a subscript
  // and `^` as a superscript. The raw strings use ~ as their delimiter because the formulas
  // themselves contain a bracket followed by a quote, which would end a plain raw string.
  const Case cases[] = {
      {"single factors", R"~(frac{"k" / "2"})~", R"~("k" / "2")~"},
      {"a slot over a slot", R"~(frac{{Lab1} / {Lab2}})~", R"~(#L1# / #L2#)~"},
      {"a subscripted letter", R"~(frac{"c" / "γ" _{{Lab6}}})~", R"~("c" / "γ" #L6#_)~"},
      {"a product with ・", R"~(frac{"k" / "2・p"})~", R"~("k" / ( "2・p" ))~"},
      {"a product with ×", R"~(frac{{Lab1} / "2 × " {Lab2}})~", R"~(#L1# / ( "2 × " #L2# ))~"},
      {"slots multiplied", R"~(frac{{Lab1} / {Lab2} " × " {Lab3}})~", R"~(#L1# / ( #L2# " × " #L3# ))~"},
      {"a product over a product", R"~(frac{"T_{GT}・b_{GT}" / "γ_{mg}・γ_{bg}"})~",
       R"~("T" "GT"_ "・b" "GT"_ / ( "γ" "mg"_ "・γ" "bg"_ ))~"},
      {"a sum over one", R"~(frac{{Lab1} "＋" {Lab2} / {Lab3}})~", R"~(( #L1# "＋" #L2# ) / #L3#)~"},
      {"one over a sum", R"~(frac{"1" / "1 － " {Lab1}})~", R"~("1" / ( "1 － " #L1# ))~"},
      {"a sum over a product", R"~(frac{{Lab1} " / cos( " {Lab2} " ) － " {Lab3} / "2 × " {Lab4} " × " {Lab5}})~",
       R"~(( #L1# " / cos( " #L2# " ) － " #L3# ) / ( "2 × " #L4# " × " #L5# ))~"},
      {"brackets of its own", R"~(frac{{Lab1} / "( " {Lab2} " × " {Lab3} " )"})~", R"~(#L1# / "( " #L2# " × " #L3# " )")~"},
      {"signs within a function's brackets", R"~(frac{"sin(α － θ)・s" / "sin(β － θ)"})~",
       R"~("sin(α － θ)・s" / "sin(β － θ)")~"},
      {"a sign in an exponent", R"~(frac{{Lab1} " × 10^{-3}" / {Lab2}})~", R"~(#L1# " × 10" "-3"^ / #L2#)~"},
      {"a fraction in the denominator", R"~(frac{"1" / frac{"a" / "b"}})~", R"~("1" / ( "a" / "b" ))~"},
      {"a fraction in the numerator", R"~(frac{frac{"a" / "b・c"} / "d"})~", R"~("a" / ( "b・c" ) / "d")~"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The text before the fraction makes the case an ordinary formula line, so the test also sees
    // that brackets go around the fraction's parts and not around what precedes it.
    const sections::Compilation compiled = CompileOne(QByteArray("section InsF\n  line \"x ＝ \" ") + c.fraction + "\nend\n");
    const sections::CompiledSection* s = compiled.Find(QStringLiteral("InsF"));
    ASSERT_NE(s, nullptr);
    // The whole outline is compared, including the bare `p` that ends it, so stray text or an
    // extra bracket pair anywhere fails the case.
    EXPECT_EQ(s->word.outline.toStdString(), std::string("p \"x ＝ \" ") + c.word + "\np\n");
    const auto& controls = s->print.controls;
    // The count is a minimum because the nested cases hold two fractions and so draw more than one
    // rule.
    EXPECT_GE(std::count_if(controls.begin(), controls.end(),
                            [](const sections::ModelControl& m) { return m.kind == sections::ModelControl::Kind::Line; }),
              1)
        << "the printed rule";
  }
}

// The real templates' formulas as Word writes them on one line.
TEST(SectionCompiler, TheRealFormulasKeepTheirMeaningInWord) {
  // These are excerpts of the outlines, spaces and quotes included. Whoever rewords one of these
  // formulas in its section has to change it here as well. A slot can be a subscript too: `"b"
  // #xy#_` is b with the value of xy set low.
  const std::pair<const char*, const char*> formulas[] = {
      {"InsTekkinHi", R"~("m ＝ " "k" / ( "2・p" ) " ＝ " #L35# / ( "2 × " #L36# ) " ＝ " #L37#)~"},
      {"InsTekkinHi", R"~("j ＝ 1 － " "k" / "3" " ＝ 1 － " #L33# / "3")~"},
      {"InsS04", R"~("p ＝ " "A" "s"_ / ( "b" #xy#_ "・d" #xy#_ ) " ＝ " #as# / ( #b# " × " #d# ))~"},
      {"InsS05", R"~("・(1 － " "k" "2"_ / ( "k" "1"_ "・β" ) "・" "p・f" "yd"_ / "f'" "cd"_ ")")~"},
      {"InsAnchorTeityaku", R"~("La1 ＝ " "Pt・Fsa" / ( "π・da・τ" ))~"},
      {"InsAnchorTeityaku", R"~("La2 ＝ " "Pt" / ( "U・τb" ))~"},
      {"InsEnkoJyuuryo", R"~("α ＝ 2・sin" "-1"^ "(" "L" "1"_ / ( "2・R" ) ") ＝ 2 × sin")~"},
      {"InsEnkoJyuuryo", R"~("R ＝ " "1" / ( "2・L" "2"_ ) "・(")~"},
      {"Rpt_GTHippari2", R"~("T" "GT"_ "・b" "GT"_ / ( "γ" "mg"_ "・γ" "bg"_ ))~"},
      {"Rpt_PdSyousa3Kusabi", R"~(( "P" "r"_ "/cosθ － W" "2"_ " － W" "3"_ ) / ( "2・N" "x"_ "・A・γ" "2"_ ))~"},
  };
  for (const auto& [section, formula] : formulas) {
    const sections::CompiledSection* s = Real().Find(QString::fromLatin1(section));
    // Stops at a section that isn't found, because the next line reads through the pointer.
    ASSERT_NE(s, nullptr) << section;
    EXPECT_TRUE(s->word.outline.contains(QString::fromUtf8(formula))) << section << ": " << formula;
  }
}

TEST(SectionCompiler, RootsColoursAndARepeatedPlaceholder) {
  // One line brings together a plain root over several items, a fourth root, a slot that borrows
  // another's placeholder through word=#Hd1#, and a designed text with a colour. No error is
  // expected for the repeat, since it is given explicitly.
  const sections::Compilation c = CompileOne(
      "section InsR\n"
      "  line {Hd1 w=4} \" ＝ \" root{{Lab3} \"×\" {Lab4}} \" ＋ \" root4{{Lab5}} \" \" {Lab2 word=#Hd1#} \"注\"@Lab9 color=255\n"
      "end\n");
  const sections::CompiledSection* s = c.Find(QStringLiteral("InsR"));
  ASSERT_NE(s, nullptr);
  // Word writes the radical before a bracketed radicand; Lab2 shows Hd1's text again.
  EXPECT_TRUE(s->word.outline.contains(QStringLiteral("#Hd1# \" ＝ \" √( #L3# \"×\" #L4# ) \" ＋ \" ⁴√( #L5# ) \" \" #Hd1# \"注\"")))
      << s->word.outline.toStdString();
  // #Hd1# stands twice in the outline but is listed once, at its first place.
  EXPECT_EQ(s->word.Placeholders(), (QStringList{QStringLiteral("#Hd1#"), QStringLiteral("#L3#"), QStringLiteral("#L4#"),
                                                 QStringLiteral("#L5#")}));
  // On paper each radical is four strokes, the bar over its radicand; the
  // fourth root has its small index; the designed text keeps its colour
  // through the model the program reads.
  const auto& controls = s->print.controls;
  const auto rules = std::count_if(controls.begin(), controls.end(),
                                   [](const sections::ModelControl& m) { return m.kind == sections::ModelControl::Kind::Line; });
  // Two radicals of four strokes each. The line has no fraction that would add a rule of its own.
  EXPECT_EQ(rules, 8);
  // Returns a copy of the first control with that full name. The name must exist, because the
  // result of the search is dereferenced as it is.
  auto find = [&](const QString& name) {
    return *std::find_if(controls.begin(), controls.end(), [&](const sections::ModelControl& m) { return m.FullName() == name; });
  };
  const sections::ModelControl lab3 = find(QStringLiteral("Lab3"));
  // The bar is recognised only by its place in the list: the compiler puts it directly before the
  // first control of the radicand. A change in the order in which the strokes are emitted would
  // make this pick another control.
  const sections::ModelControl bar = controls[static_cast<size_t>(
      std::find_if(controls.begin(), controls.end(), [&](const sections::ModelControl& m) { return m.FullName() == QStringLiteral("Lab3"); }) -
      controls.begin() - 1)];
  EXPECT_LT(bar.top, lab3.top) << "the bar stands over the radicand";
  EXPECT_LE(bar.left, lab3.left);
  // In a control of kind Line, width and height hold the end point, not the extent. The bar's
  // width is therefore its right end, and it can be compared directly with the right edge of Lab4,
  // the last item under the root.
  EXPECT_GE(bar.width, find(QStringLiteral("Lab4")).left + find(QStringLiteral("Lab4")).width);
  // The index is found by its caption and by a size below 9, since it has no name to look for.
  EXPECT_TRUE(std::any_of(controls.begin(), controls.end(), [](const sections::ModelControl& m) {
    return m.caption == QStringLiteral("4") && m.size < 9;
  }));
  // Writes the model as text and reads it back. Checking the control in `back` rather than in
  // `s->print` shows that the colour is part of the text format.
  const std::vector<sections::PrintModel> back = sections::ReadModelText(sections::ModelText({s->print}));
  const auto lab9 = std::find_if(back[0].controls.begin(), back[0].controls.end(),
                                 [](const sections::ModelControl& m) { return m.name == QStringLiteral("Lab9"); });
  ASSERT_NE(lab9, back[0].controls.end());
  EXPECT_EQ(lab9->color, 255u);
}

// A group inside another stands in the next column, on paper and in Word;
// the rows beside it start after both; a table's own row height spaces
// its rows and its groups' characters; Word may have widths of its own.
TEST(SectionCompiler, NestedGroupsTakeTheNextColumnAndATableItsRowHeight) {
  // The column edges on paper are 0, 300, 700, 1700 and 2500. The heading is row 1, so the outer
  // group covers the three rows below it and the inner one the first two of these. In those two
  // rows the items start in the third column, in the last one they start in the second.
  const sections::Compilation c = CompileOne(
      "section InsG\n"
      "  table cols=300,400,1000,800 word-cols=400,400,1200,900 row=250\n"
      "    row \"項目\" span=3 | \"値\"\n"
      "    vgroup \"外形\" rows=2-4\n"
      "    vgroup \"縦\" rows=2-3\n"
      "    row \"長さ\" | {Lab1 w=6}\n"
      "    row \"高さ\" | {Lab2 w=6}\n"
      "    row \"全長\" span=2 | {Lab3 w=6}\n"
      "  end\n"
      "end\n");
  const sections::CompiledSection* s = c.Find(QStringLiteral("InsG"));
  ASSERT_NE(s, nullptr);
  // Looks up a printed text by its exact caption. A group's title is printed one character at a
  // time, which is why 外 is searched for and not 外形.
  auto label = [&](const QString& caption) {
    return *std::find_if(s->print.controls.begin(), s->print.controls.end(),
                         [&](const sections::ModelControl& m) { return m.caption == caption; });
  };
  auto slot = [&](const QString& name) {
    return *std::find_if(s->print.controls.begin(), s->print.controls.end(),
                         [&](const sections::ModelControl& m) { return m.FullName() == name; });
  };
  // The outer group in the first column, the inner one in the second, the
  // items after both; a row the inner group leaves starts in the second.
  EXPECT_LT(label(QStringLiteral("外")).left + label(QStringLiteral("外")).width, 300);
  // The inner group must lie wholly in the second column, between 300 and 700; this and the next
  // line check its two sides.
  EXPECT_GE(label(QStringLiteral("縦")).left, 300);
  EXPECT_LT(label(QStringLiteral("縦")).left + label(QStringLiteral("縦")).width, 700);
  // A cell's text is set in by 90 from the cell's left edge, here 700, which gives 790.
  EXPECT_EQ(label(QStringLiteral("長さ")).left, 700 + 90);
  // The inner group has ended above this row, so the text moves back to the second column: 300 +
  // 90 = 390.
  EXPECT_EQ(label(QStringLiteral("全長")).left, 300 + 90);
  // Rows of 250: the slots' rows one below the other, the bottom at four rows.
  EXPECT_EQ(slot(QStringLiteral("Lab2")).top - slot(QStringLiteral("Lab1")).top, 250);
  // The heading and three rows of 250 make 1000; the table adds nothing below its last row.
  EXPECT_EQ(s->print.bottom, 4 * 250);
  // Between the inner group's rows no rule crosses the first two columns;
  // below its last row the rule starts after the outer group.
  for (const sections::ModelControl& m : s->print.controls)
    if (m.kind == sections::ModelControl::Kind::Line && m.top == m.height && m.top == 2 * 250) {
      // A line is horizontal when its top equals its height, the latter being the y of its end.
      // The one at 500 runs between rows 2 and 3, where both groups continue, so it may start only
      // at 700.
      EXPECT_EQ(m.left, 700);
    }
  for (const sections::ModelControl& m : s->print.controls)
    if (m.kind == sections::ModelControl::Kind::Line && m.top == m.height && m.top == 3 * 250) {
      // At 750 the inner group is finished but the outer one goes on for another row, so the rule
      // starts at 300.
      EXPECT_EQ(m.left, 300);
    }
  // Word: its own widths, a group's column one character and its margins
  // wide at least; each group its cell, merged down its rows.
  EXPECT_TRUE(s->word.outline.contains(QStringLiteral("table cols=418,418,1200,900"))) << s->word.outline.toStdString();
  // word-cols widens the Word table only. The paper table must still end within the 2500 that cols
  // adds up to.
  EXPECT_LE(s->print.right, 300 + 400 + 1000 + 800) << "paper keeps cols";
  // The first row of a group holds its title whole, as one cell; Word doesn't get it split into
  // characters as paper does.
  EXPECT_TRUE(s->word.outline.contains(QStringLiteral("row vgroup \"外形\" | vgroup \"縦\" | \"長さ\" | #L1#")))
      << s->word.outline.toStdString();
  // A lone `^` in a row stands for a cell merged with the one above it. Both groups go on here, so
  // there are two.
  EXPECT_TRUE(s->word.outline.contains(QStringLiteral("row ^ | ^ | \"高さ\" | #L2#"))) << s->word.outline.toStdString();
  // Only the outer group continues. The freed second column is taken up by the item's span of 2,
  // so the row still fills four columns.
  EXPECT_TRUE(s->word.outline.contains(QStringLiteral("row ^ | \"全長\" span=2 | #L3#"))) << s->word.outline.toStdString();
}

// A joined row goes on from the row above without a rule between them; a
// wrapping slot takes its cell's room to the cell's right side. Word keeps
// its rows and slots as written.
TEST(SectionCompiler, AJoinedRowAndAWrappingSlotKeepToTheirCells) {
  // The second row joins the first, and its second cell is an empty text: a row must fill its
  // columns even where it has nothing to say.
  const sections::Compilation c = CompileOne(
      "section InsJ\n"
      "  table cols=1000,2000 row=300\n"
      "    row \"一行目\" | {Lab1 w=6}\n"
      "    row joined \"二行目\" | \"\"\n"
      "    row \"現場\" | {Lab2 w=6 wrap}\n"
      "  end\n"
      "end\n");
  const sections::CompiledSection* s = c.Find(QStringLiteral("InsJ"));
  ASSERT_NE(s, nullptr);
  std::vector<int> across;  // the heights of the rules across the table
  for (const sections::ModelControl& m : s->print.controls)
    if (m.kind == sections::ModelControl::Kind::Line && m.top == m.height && m.width > 2000) across.push_back(m.top);
  // Three rows of 300 would normally have rules at 0, 300, 600 and 900. The one at 300 is missing
  // because the second row is joined to the first.
  EXPECT_EQ(across, (std::vector<int>{0, 600, 900}));
  const auto wrap = std::find_if(s->print.controls.begin(), s->print.controls.end(),
                                 [](const sections::ModelControl& m) { return m.FullName() == QLatin1String("Lab2"); });
  ASSERT_NE(wrap, s->print.controls.end());
  // The mark by which the printed model tells a wrapping slot from an ordinary one.
  EXPECT_EQ(wrap->tag, QStringLiteral("w"));
  // The third row begins at 2 × 300 = 600, and the slot takes the full height of 300, so that
  // wrapped lines have the whole cell.
  EXPECT_EQ(wrap->top, 600);
  EXPECT_EQ(wrap->height, 300);
  // The slot is not a Line, so left plus width is its right edge. It ends 90 short of the table's
  // side at 3000, at 2910, instead of at the width that w=6 alone would give.
  EXPECT_EQ(wrap->left + wrap->width, 3000 - 90);
  // Joining concerns the printed rule only: in Word the row remains a row of its own, with its
  // second cell empty.
  EXPECT_TRUE(s->word.outline.contains(QStringLiteral("row \"二行目\" | \n"))) << s->word.outline.toStdString();
}

// Word's columns hold their texts and values in the document's 10 pt:
// full-width characters of 200 twips, the rest of 100, and 99 twips of
// margin a side. A crowded table breaks its headings between words and
// narrows its margins before a value would have to wrap.
TEST(SectionCompiler, WordColumnsHoldTheirTextsAndValues) {
  // The table text leaves out its closing `end`, which the loop adds together with the section's.
  struct Case {
    const char* what;
    const char* table;
    const char* outline;  // parts of the Word outline
  };
  // `(片側)` has two full-width and two narrow characters: 400 + 200, with margins of 198 that is
  // 798, and the expected 818 is 20 more. A value of w=4 comes to 400 + 198 + 20 = 618 in the same
  // way. Six characters over three rows stand two a line, again 618. Eight unbroken headings would
  // need 8 × (1400 + 198) = 12784 twips; broken after 曲げ, the longest piece is five characters,
  // 1000 twips.
  const Case cases[] = {
      {"a narrow column widens to its heading and its value",
       "  table cols=1000,1000,1000 word-cols=300,300,3000\n"
       "    row \"(片側)\" | {Lab1 w=4} | \"x\"\n",
       "table cols=818,618,3000\n"},
      {"a group holding more characters than rows sets them two a line",
       "  table cols=300,1000\n"
       "    vgroup \"単位体積重量\" rows=1-3\n"
       "    row \"a\"\n    row \"b\"\n    row \"c\"\n",
       "table cols=618,1000\nrow vgroup \"単位体積重量\""},
      {"eight headings too wide for the page break at their words, the margins narrow for the values",
       "  word: table cols=1000,1000,1000,1000,1000,1000,1000,1000\n"
       "    row \"曲げモーメント\" | \"曲げモーメント\" | \"曲げモーメント\" | \"曲げモーメント\" | \"曲げモーメント\" | "
       "\"曲げモーメント\" | \"曲げモーメント\" | \"曲げモーメント\"\n"
       "    row {Lab1 w=6} | {Lab2 w=6} | {Lab3 w=6} | {Lab4 w=6} | {Lab5 w=6} | {Lab6 w=6} | {Lab7 w=6} | {Lab8 w=6}\n",
       " margins=56\nrow \"曲げ\\nモーメント\" | \"曲げ\\nモーメント\""},
  };
  for (const Case& k : cases) {
    const sections::Compilation c =
        CompileOne(QByteArray("section InsW\n") + k.table + "  end\nend\n");
    const sections::CompiledSection* s = c.Find(QStringLiteral("InsW"));
    ASSERT_NE(s, nullptr) << k.what;
    EXPECT_TRUE(s->word.outline.contains(QString::fromUtf8(k.outline))) << k.what << "\n" << s->word.outline.toStdString();
  }
  // Neither the values nor the given widths fit the page: the build says so.
  try {
    // A value of w=50 takes 5000 twips before its margins, so two such columns pass 10000, and
    // there is no heading to break that could save room.
    CompileOne(
        "section InsW\n"
        "  word: table cols=5000,5000\n"
        "    row {Lab1 w=50} | {Lab2 w=50}\n"
        "  end\n"
        "end\n");
    FAIL() << "compiled";
  } catch (const sections::CompileError& e) {
    EXPECT_TRUE(e.Message().contains(QStringLiteral("the Word table needs"))) << e.what();
    // The error is placed at the table, which is on the second line, and not at one of its slots.
    EXPECT_EQ(e.Pos().line, 2);
  }
}

TEST(SectionCompiler, TheSixSectionsHaveThePlaceholdersTheirWordWritersSet) {
  // Both ends are included: range("L", 1, 5) gives #L1# to #L5#. An upper end below the lower one
  // gives an empty list.
  auto range = [](const char* prefix, int from, int to) {
    QStringList out;
    for (int i = from; i <= to; ++i) out << QStringLiteral("#%1%2#").arg(QLatin1String(prefix)).arg(i);
    return out;
  };
  // A placeholder that is renamed, added or dropped in one of these sections has to be matched
  // here and by the code that fills it.
  const std::vector<std::pair<const char*, QStringList>> expected = {
      {"InsAnchorBSSA", range("L", 1, 5)},
      {"InsAnchorBKento2",
       {"#L70#", "#L12#", "#L10#", "#L11#", "#L14#", "#L15#", "#L22#", "#L25#", "#L16#", "#L17#", "#L18#", "#L19#",
        "#L20#", "#L34#", "#L26#", "#L24#", "#L41#"}},
      {"InsAnchorASSAKekka", range("L", 1, 9) << "#L14#" << "#L15#" << "#L20#" << "#ImgAntei#"},
      {"InsAnchorBYokushiryoku", range("L", 1, 10) << "#L12#" << "#L13#" << range("L", 15, 22)},
      {"InsOrkHippari", QStringList{"#L1#"} << range("L", 39, 42) << "#L44#" << "#L46#" << "#L47#" << "#L49#"},
      {"Rpt_GTMasatu",
       {"#L_Tud#", "#L_Gamma_i#", "#L_Gamma_ms#", "#L_Gamma_bs#", "#L_GTFormName#", "#L_cGT#", "#L_bGT#", "#L_Le#",
        "#L_LeHantei#", "#L_LeKigou#", "#L_LwHantei#", "#L_lw#", "#L_L#", "#L_LSoeji#", "#L_TeityakuL#"}},
  };
  for (const auto& [name, placeholders] : expected) {
    const sections::CompiledSection* s = Real().Find(QString::fromLatin1(name));
    ASSERT_NE(s, nullptr) << name;
    const QStringList got = s->word.Placeholders();
    // Compared as sets, since the order on the page is of no concern to this check. A set hides
    // repeats, so the sizes are compared as well.
    EXPECT_EQ(QSet<QString>(got.begin(), got.end()), QSet<QString>(placeholders.begin(), placeholders.end())) << name;
    EXPECT_EQ(got.size(), placeholders.size()) << name;
  }
  // Rpt_ gives way to Wrd just as Ins does, underscore included.
  EXPECT_EQ(Real().Find(QStringLiteral("Rpt_GTMasatu"))->word.name, QStringLiteral("WrdGTMasatu"));
}

// The dumps of the six, kept under tests/data/sections: a change of the
// compiler shows as a diff there (TARVO_WRITE_TEST_DATA=1 writes them anew).
TEST(SectionCompiler, TheDumpsOfTheSixStayAsTheyWere) {
  // Any value other than 1 leaves the files alone and compares.
  const bool write = QProcessEnvironment::systemEnvironment().value(QStringLiteral("TARVO_WRITE_TEST_DATA")) == QLatin1String("1");
  // Goes through whatever Real() compiled from the folder, so a section added there needs a dump
  // too; without one the test stops at the missing file.
  for (const sections::CompiledSection& s : Real().sections) {
    const QString path = QStringLiteral(TARVO_TEST_DATA_DIR "/sections/%1.txt").arg(s.source.name);
    const QByteArray dump = sections::Dump(s).toUtf8();
    // Written before the file is read, so a writing run compares the dump with what it has just
    // stored. The real check is the diff in the data folder.
    if (write) report_test::WriteFile(path, dump);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    // The file is opened without text translation and compared byte for byte, so a changed line
    // ending counts as a difference.
    EXPECT_EQ(f.readAll().toStdString(), dump.toStdString()) << s.source.name.toStdString();
  }
}

TEST(CompiledForms, AreRegisteredWithTheLabelsTheirFillersName) {
  // Registration comes before the loads below, which ask for forms by these names. The returned
  // list may hold more than the six; only their presence is checked.
  const QStringList names = report::RegisterCompiledForms();
  for (const char* n : {"InsAnchorBSSA", "InsAnchorBKento2", "InsAnchorASSAKekka", "InsAnchorBYokushiryoku", "InsOrkHippari",
                        "Rpt_GTMasatu"})
    EXPECT_TRUE(names.contains(QString::fromLatin1(n))) << n;

  report::Form* yokushi = report::Load(QStringLiteral("InsAnchorBYokushiryoku"));
  // A filler addresses an array element by the index in its name. The captions come from the
  // section's source, before any filling, so this checks the printed label that was designed in.
  EXPECT_EQ(yokushi->Item(u"Lab11(0)").Caption, QStringLiteral("－"));
  EXPECT_EQ(yokushi->Item(u"Lab11(1)").Caption, QStringLiteral("－"));
  // The array is asked for by its bare name, without an index.
  EXPECT_TRUE(yokushi->IsArray(u"Lab11"));
  report::Unload(yokushi);

  report::Form* masatu = report::Load(QStringLiteral("Rpt_GTMasatu"));
  // One name may stand for several controls on a form; here three share L_Le, and Elements returns
  // them together.
  EXPECT_EQ(masatu->Elements(u"L_Le").size(), 3u);
  // A reference into the loaded form, valid only until the Unload at the end of the test.
  const report::FormControl& letter = masatu->Item(u"IL_L");
  // The kind is settled first and ends the test if it is wrong, because the lines below go through
  // the Letter pointer.
  ASSERT_EQ(letter.kind, report::ControlKind::Letter);
  EXPECT_NE(dynamic_cast<ui::InferiorLetter*>(letter.Letter.get()), nullptr);
  // The letter's text is kept as a named property, so the value given in the section must arrive
  // under that name.
  EXPECT_EQ(letter.Letter->StoredProperty(QStringLiteral("Text2")), QStringLiteral("e"));
  EXPECT_NE(dynamic_cast<report::SelfFillingForm*>(masatu), nullptr) << "a self-filling form";
  report::Unload(masatu);
}

}  // namespace
