// The slope and collapse shape pages and the stability summary row: which
// page a case shows, the placeholders of each template, the values each
// page prints and writes for the sample and crafted cases through the
// harness, the three places Word differs, the member count without value,
// a missing figure, the frame every writer keeps and the slip surface the
// two-stage figures draw.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPointF>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "cases/step_table.h"
#include "core/common/no_value.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "platform/word/document.h"
#include "report/harness/case_run.h"
#include "report/harness/render.h"
#include "report/print/engine/form.h"
#include "report/report_registration.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/registry.h"
#include "report/sections/section_texts.h"
#include "report/stability/shapes_choices.h"
#include "report/stability/shapes_pages.h"
#include "report/stability/shapes_texts.h"
#include "shell/app_paths.h"
#include "tests/docout/docout_fixture.h"
#include "tests/report/report_test_util.h"

namespace {

using stability::Rendering;

// The path ends in a slash because the tests append a bare sample file name to it.
const std::string kSamples = TARVO_TEST_DATA_DIR "/samples/";
const std::string kSprayed = "method0-sprayed-frame.tv5";

// Both helpers name one list of field and value pairs and leave the other empty, so a test row
// says at a glance which list it uses. Surcharge and the short frame end go in through Before,
// while figures that must print exactly as given, such as the gradient and its angle, go in
// through After.
harness::Crafting Before(std::vector<std::pair<std::string, std::string>> set) { return {std::move(set), {}, -1}; }
harness::Crafting After(std::vector<std::pair<std::string, std::string>> set) { return {{}, std::move(set), -1}; }
// A surcharge of 10 kN/m² on the crest.
harness::Crafting Surcharge() { return Before({{"CDataTikei/JyousaiOption", "1"}, {"CDataTikei/JyousaiKajyuu", "10"}}); }

// Each line gets its own newline, the last one too. The result is used for failure messages, where
// it shows the whole listing when a placeholder is absent or the two listings disagree.
std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

// Keyed by slot so that a test can read one text and can also check with count that a slot is
// absent. If a slot came twice, the later text would win.
std::map<QString, std::string> BySlot(const report::SectionTexts& built) {
  std::map<QString, std::string> out;
  for (const report::SectionText& t : built.Items()) out[t.slot] = t.text;
  return out;
}

// The shape pages only, without the summary row InsAnchorBSSA, which the tests add themselves
// where they need it. The template test compares its own table with this size plus one, so a new
// page has to be entered in both lists.
const char* const kShapeSections[] = {
    "InsAnchorSHoukai",       "InsAnchorSHoukaiW",       "InsAnchorANorikeijyou",      "InsAnchorANorikeijyouW",
    "InsAnchorBNorikeijyou",  "InsAnchorBNorikeijyouW",  "InsHoukaiHeiyouJyobuSyamen", "InsHoukaiHeiyouJyobuSyamenW",
    "InsHoukaiJyoubu",        "InsHoukaiJyoubuW",        "InsHoukaiJyoubuT",           "InsHoukaiJyoubuTW",
    "InsHoukaiKusabi2",       "InsNoriKeijyouAnchor2A",  "InsNoriKeijyouAnchor2AW",    "InsNorikeijyouAnchor2B",
    "InsNorikeijyouAnchor2BW", "InsNoriKeijyou",         "InsHoukaiEnko",              "InsHoukaiKusabi",
    "InsHoukaiKusabiW",       "InsHoukaiKusabiT",        "InsHoukaiKusabiTW",          "InsHeiyouNori"};

// The placeholders whose texts Word writes differently, by section.
std::set<std::string> WordDiffers(const std::string& section) {
  // The value comparison of the two renderings skips the placeholders returned here. What each
  // side writes for some of them is pinned by rows with separate printed and Word texts, for
  // example " 35.1" against "35.1" for the summary row's #L5#.
  if (section == "InsAnchorSHoukai" || section == "InsAnchorSHoukaiW") return {"#L4#"};
  if (section == "InsAnchorBNorikeijyou" || section == "InsAnchorBNorikeijyouW") return {"#L1#"};
  // Matching on "Anchor2" catches all four two-stage pages in one go, although their names are
  // spelt with both "NoriKeijyou" and "Norikeijyou". The two placeholders are the slope lengths of
  // the upper and the lower stage.
  if (section.find("Anchor2") != std::string::npos) return {"#L1#", "#L9#"};
  if (section == "InsAnchorBSSA") return {"#L5#"};
  return {};
}

// The strokes of a report figure that the two-stage test reads.
struct Stroke {
  std::vector<QPointF> points;  // a polyline's, or a line's two ends
  QString width, dash;
  bool dimension = false;  // a line with arrow heads
};

// Reads either the polylines or the lines of an SVG file in document order, which matters because
// the caller takes the first polyline as the ground. A file that can't be opened gives an empty
// list, and the caller's size check then fails. Coordinates are taken as written, without applying
// any transform.
std::vector<Stroke> Strokes(const QString& path, bool polylines) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  std::vector<Stroke> out;
  QXmlStreamReader xml(&file);
  // The reader also reports its end after a parse error, so a damaged file stops the loop and
  // yields just the strokes found up to there.
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes a = xml.attributes();
    // An absent attribute gives an empty text, so a stroke without a dash pattern has an empty
    // dash, and an absent coordinate reads as 0.
    const auto v = [&a](const char* name) { return a.value(QLatin1String(name)); };
    Stroke s{{}, v("stroke-width").toString(), v("stroke-dasharray").toString(),
             a.hasAttribute(QLatin1String("marker-start"))};
    if (polylines && xml.name() == QLatin1String("polyline")) {
      // The points are pairs split by blanks with a comma inside each pair: "10,20 30,40" becomes
      // (10, 20) and (30, 40). Repeated blanks make no empty points.
      for (const QString& p : v("points").toString().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        s.points.emplace_back(p.section(QLatin1Char(','), 0, 0).toDouble(),
                              p.section(QLatin1Char(','), 1, 1).toDouble());
      out.push_back(s);
    } else if (!polylines && xml.name() == QLatin1String("line")) {
      s.points = {QPointF(v("x1").toDouble(), v("y1").toDouble()), QPointF(v("x2").toDouble(), v("y2").toDouble())};
      out.push_back(s);
    }
  }
  return out;
}

// Rising gradient in degrees of the segment a-b (y grows downwards).
double Gradient(QPointF a, QPointF b) { return std::atan2(a.y() - b.y(), b.x() - a.x()) * 180 / std::numbers::pi; }

// Finds the point of the segment nearest to p and returns how far away it is. The two ends must
// differ, because the projection divides by the squared length of the segment.
double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
  const QPointF d = b - a;
  // The clamp keeps the nearest point between the ends. For a = (0, 0), b = (10, 0) and p = (12,
  // 3) the raw value is 120 / 100 = 1.2, which becomes 1, so the distance is measured to b and
  // comes to about 3.61 rather than 3.
  const double t = std::clamp(QPointF::dotProduct(p - a, d) / QPointF::dotProduct(d, d), 0.0, 1.0);
  const QPointF q = a + t * d - p;
  return std::hypot(q.x(), q.y());
}

// The slip surface of the two-stage shape pages as the terrain defines it:
// the first segment from the toe of the lower slope to the depth Hd1 under
// the toe of the upper slope, the second to the depth Hd2 under the top of
// the upper slope (type B, then a third up to the ground) or under the
// ground behind it (type A); the gradients rise from segment to segment, as
// the terrain page demands, and the hatch ticks stand on the slip line.
TEST(ShapeFigures, TheTwoStageSlipSurfaceFollowsTheTerrain) {
  struct Case {
    const char* figure;
    bool typeB;
  };
  const Case cases[] = {{"Heiyou2A", false}, {"Heiyou2AW", false}, {"Heiyou2B", true}, {"Heiyou2BW", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.figure);
    const QString path = QStringLiteral(TARVO_PROGRAM_DIR "/Report/%1.svg").arg(QLatin1String(c.figure));
    const std::vector<Stroke> polylines = Strokes(path, true);
    // At least the ground and the slip line must be there. The check is fatal because the next
    // steps index into the list.
    ASSERT_GE(polylines.size(), 2u);
    // The ground: toe and top of the lower slope, toe and top of the upper.
    const std::vector<QPointF>& g = polylines[0].points;
    // Six points make the four named corners plus one point of level ground at either end, so the
    // corners are the indexes 1 to 4.
    ASSERT_EQ(g.size(), 6u);
    const QPointF toe1 = g[1], top1 = g[2], toe2 = g[3], top2 = g[4];
    // The slip line is recognised by its stroke width alone, compared as text. A figure redrawn
    // with "0.60" or another width would not be found, even if it looked the same.
    const auto slipLine = std::find_if(polylines.begin(), polylines.end(),
                                       [](const Stroke& s) { return s.width == QLatin1String("0.6"); });
    ASSERT_NE(slipLine, polylines.end());
    const std::vector<QPointF>& s = slipLine->points;
    // Four points give three segments: s[0] to s[1], s[1] to s[2] and s[2] to s[3]. The third is
    // the one in which the two types differ.
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0], toe1);
    // The x values are compared exactly. This works because both are parsed from the figure's own
    // decimal text, so equal positions have to be written with equal digits.
    EXPECT_EQ(s[1].x(), toe2.x());
    // A larger y lies lower in the figure, so this puts the end of the first segment beneath the
    // toe of the upper slope.
    EXPECT_GT(s[1].y(), toe2.y());
    EXPECT_EQ(s[3].y(), top2.y());
    // On type B the second segment stops straight below the top of the upper slope and the third
    // climbs on, more steeply, to the ground behind it. On type A the second segment already runs
    // past the top, and the third is a vertical up to the ground.
    if (c.typeB) {
      EXPECT_EQ(s[2].x(), top2.x());
      EXPECT_GT(s[3].x(), top2.x());
      EXPECT_LT(Gradient(s[1], s[2]), Gradient(s[2], s[3]));
    } else {
      EXPECT_GT(s[2].x(), top2.x());
      EXPECT_EQ(s[3].x(), s[2].x());
    }
    EXPECT_LT(Gradient(s[0], s[1]), Gradient(s[1], s[2]));
    // The first segment has to be flatter than the face of the lower slope. Both start at the same
    // toe, so a steeper one would leave the ground at once.
    EXPECT_LT(Gradient(s[0], s[1]), Gradient(toe1, top1));
    EXPECT_LT(s[2].y(), s[1].y());
    // Hd1: its mark and its dimension stand at the toe of the upper slope.
    const std::vector<Stroke> lines = Strokes(path, false);
    // Counted rather than just found, so a mark drawn twice fails as well as one that is absent.
    int hd1Mark = 0, hd1Dimension = 0;
    for (const Stroke& l : lines) {
      const QPointF a = l.points[0], b = l.points[1];
      // Keeps vertical lines that span exactly from the level of the upper slope's toe down to the
      // slip line. The smaller y is the upper end, so the direction in which a line was drawn
      // doesn't matter.
      if (a.x() != b.x() || std::min(a.y(), b.y()) != toe2.y() || std::max(a.y(), b.y()) != s[1].y()) continue;
      if (!l.dash.isEmpty() && a.x() == toe2.x()) ++hd1Mark;
      // The dimension line may stand up to 2 drawing units beside the toe to keep clear of the
      // dashed mark, which must be exactly at the toe.
      if (l.dimension && std::abs(a.x() - toe2.x()) <= 2) ++hd1Dimension;
    }
    EXPECT_EQ(hd1Mark, 1);
    EXPECT_EQ(hd1Dimension, 1);
    // Every tick on the slip line, every sloping segment with ticks.
    std::vector<int> ticks(3, 0);
    for (const Stroke& l : lines) {
      // Hatch ticks are told from the other lines by their stroke width, again compared as text.
      if (l.width != QLatin1String("0.18")) continue;
      int on = -1;
      // Only the first end of a tick is measured, so each tick must be drawn starting from the
      // slip line. There is no break, so a tick on a shared corner counts for the later segment. A
      // tick near none of the three leaves -1 and fails the check below.
      for (int i = 0; i < 3; ++i)
        if (DistanceToSegment(l.points[0], s[i], s[i + 1]) < 0.01) on = i;
      ASSERT_GE(on, 0) << l.points[0].x() << "," << l.points[0].y();
      ++ticks[on];
    }
    // Type B needs ticks on all three segments. On type A the third one is vertical and may go
    // without, so just the first two are checked.
    for (int i = 0; i < (c.typeB ? 3 : 2); ++i) EXPECT_GT(ticks[i], 0) << "segment " << i + 1;
  }
}

// The table fixes which page each case number leads to. Pages with a surcharge twin end in "W",
// while the cases that repeat the same name have no twin and ignore the option. Cases 17, 20 and
// 21 give an empty name, which callers must test for before using it as a section.
TEST(ShapeChoices, EachCaseHasItsShapePage) {
  struct Case {
    int16_t caseNo;
    const char *plain, *surcharge;
    bool summary;
  };
  const Case cases[] = {
      {0, "InsNoriKeijyou", "InsNoriKeijyou", false},
      {1, "InsHoukaiEnko", "InsHoukaiEnko", false},
      {2, "InsHoukaiKusabi2", "InsHoukaiKusabi2", false},
      {3, "InsHoukaiKusabi", "InsHoukaiKusabiW", false},
      {22, "InsHoukaiKusabiT", "InsHoukaiKusabiTW", false},
      {10, "InsHoukaiJyoubu", "InsHoukaiJyoubuW", false},
      {23, "InsHoukaiJyoubuT", "InsHoukaiJyoubuTW", false},
      {4, "InsAnchorSHoukai", "InsAnchorSHoukaiW", true},
      {5, "InsAnchorSHoukai", "InsAnchorSHoukaiW", true},
      {6, "InsAnchorANorikeijyou", "InsAnchorANorikeijyouW", true},
      {7, "InsAnchorANorikeijyou", "InsAnchorANorikeijyouW", true},
      {8, "InsAnchorBNorikeijyou", "InsAnchorBNorikeijyouW", true},
      {9, "InsAnchorBNorikeijyou", "InsAnchorBNorikeijyouW", true},
      {11, "InsNoriKeijyouAnchor2A", "InsNoriKeijyouAnchor2AW", true},
      {12, "InsNoriKeijyouAnchor2A", "InsNoriKeijyouAnchor2AW", true},
      {13, "InsNorikeijyouAnchor2B", "InsNorikeijyouAnchor2BW", true},
      {14, "InsNorikeijyouAnchor2B", "InsNorikeijyouAnchor2BW", true},
      {18, "InsHoukaiHeiyouJyobuSyamen", "InsHoukaiHeiyouJyobuSyamenW", true},
      {19, "InsHoukaiHeiyouJyobuSyamen", "InsHoukaiHeiyouJyobuSyamenW", true},
      {15, "InsHeiyouNori", "InsHeiyouNori", false},
      {16, "InsHeiyouNori", "InsHeiyouNori", false},
      {17, "", "", false},
      {20, "", "", false},
      {21, "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << c.caseNo);
    EXPECT_EQ(stability::ShapePageOfCase(c.caseNo, 0), c.plain);
    // Any option but 0 counts the surcharge.
    EXPECT_EQ(stability::ShapePageOfCase(c.caseNo, 1), c.surcharge);
    EXPECT_EQ(stability::ShapePageOfCase(c.caseNo, -1), c.surcharge);
    // Cases with the summary row are exactly those marked true in the table. Cases 15 and 16 have
    // a page but no row.
    EXPECT_EQ(stability::HasStabilitySummary(c.caseNo), c.summary);
  }
  // The stage type the report class passes: 1 type A, anything else B.
  EXPECT_EQ(stability::TwoStageShapePage(1, 0), "InsNoriKeijyouAnchor2A");
  // The second argument is the surcharge option, as in ShapePageOfCase, and a value other than 0
  // picks the "W" page here too.
  EXPECT_EQ(stability::TwoStageShapePage(2, 1), "InsNorikeijyouAnchor2BW");
  EXPECT_EQ(stability::TwoStageShapePage(0, 0), "InsNorikeijyouAnchor2B");
}

// Each Word template holds exactly its writer's placeholders and has the
// name its writer opens.
TEST(ShapeTemplates, HoldThePlaceholdersTheirWritersSet) {
  // Turns numbers into placeholder names: {1, 2} gives #L1#, #L2# and, unless image is false,
  // #ImgKeijyou#. The free shapes' page and the summary row pass false because they have no
  // figure.
  auto labels = [](std::initializer_list<int> numbers, bool image = true) {
    std::set<QString> out;
    for (int n : numbers) out.insert(QStringLiteral("#L%1#").arg(n));
    if (image) out.insert(QStringLiteral("#ImgKeijyou#"));
    return out;
  };
  struct Expected {
    const char* section;
    const char* file;
    std::set<QString> placeholders;
  };
  // The numbering has gaps that belong to the templates, such as no #L6# on the type A wedge pages
  // and no #L2# on two of the upper-slope pages. The sets are compared whole, so filling a gap
  // fails just as dropping a placeholder does.
  const Expected expected[] = {
      {"InsAnchorSHoukai", "WrdAnchorSHoukai.doc", labels({1, 2, 3, 4, 5, 6})},
      {"InsAnchorSHoukaiW", "WrdAnchorSHoukaiW.doc", labels({1, 2, 3, 4, 5, 6, 7})},
      {"InsAnchorANorikeijyou", "WrdAnchorANoriKeijyou.doc", labels({1, 2, 3, 4, 5, 7, 8})},
      {"InsAnchorANorikeijyouW", "WrdAnchorANoriKeijyouW.doc", labels({1, 2, 3, 4, 5, 7, 8, 9})},
      {"InsAnchorBNorikeijyou", "WrdAnchorBNoriKeijyou.doc", labels({1, 2, 3, 4, 5, 6, 7, 8})},
      {"InsAnchorBNorikeijyouW", "WrdAnchorBNoriKeijyouW.doc", labels({1, 2, 3, 4, 5, 6, 7, 8, 9})},
      {"InsHoukaiHeiyouJyobuSyamen", "WrdHoukaiHeiyouJyobuSyamen.doc", labels({1, 2, 3, 4, 5, 6})},
      {"InsHoukaiHeiyouJyobuSyamenW", "WrdHoukaiHeiyouJyobuSyamenW.doc", labels({1, 2, 3, 4, 5, 6, 7, 8})},
      {"InsHoukaiJyoubu", "WrdHoukaiJyoubu.doc", labels({1, 3, 4, 5, 6, 7, 8, 9, 10})},
      {"InsHoukaiJyoubuW", "WrdHoukaiJyoubuW.doc", labels({1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})},
      {"InsHoukaiJyoubuT", "WrdHoukaiJyoubuT.doc", labels({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})},
      {"InsHoukaiJyoubuTW", "WrdHoukaiJyoubuTW.doc", labels({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})},
      {"InsHoukaiKusabi2", "WrdHoukaiKusabi2.doc", labels({1, 2, 3, 4, 5, 6, 7, 8, 9})},
      {"InsNoriKeijyouAnchor2A", "WrdNorikeijyouAnchor2A.doc", labels({1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16})},
      {"InsNoriKeijyouAnchor2AW", "WrdNorikeijyouAnchor2AW.doc",
       labels({1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17})},
      {"InsNorikeijyouAnchor2B", "WrdNorikeijyouAnchor2B.doc",
       labels({1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17})},
      {"InsNorikeijyouAnchor2BW", "WrdNorikeijyouAnchor2BW.doc",
       labels({1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18})},
      {"InsNoriKeijyou", "WrdNoriKeijyou.doc", labels({1, 2, 3, 4})},
      {"InsHoukaiEnko", "WrdHoukaiEnko.doc", labels({1, 2, 3, 4, 5, 6, 7, 8})},
      {"InsHoukaiKusabi", "WrdHoukaiKusabi.doc", labels({1, 2, 3, 4, 5, 6, 7, 8, 9})},
      {"InsHoukaiKusabiW", "WrdHoukaiKusabiW.doc", labels({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
      {"InsHoukaiKusabiT", "WrdHoukaiKusabiT.doc", labels({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
      {"InsHoukaiKusabiTW", "WrdHoukaiKusabiTW.doc", labels({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})},
      {"InsHeiyouNori", "WrdHeiyouNori.doc", labels({5, 6, 7, 8}, false)},
      {"InsAnchorBSSA", "WrdAnchorBSSA.doc", labels({1, 2, 3, 4, 5}, false)},
  };
  // Keeps this table in step with kShapeSections. The one extra row is the summary row.
  ASSERT_EQ(std::size(expected), std::size(kShapeSections) + 1);
  for (const Expected& e : expected) {
    const std::vector<QString> got = report::WordPlaceholders(e.section);
    // Comparing as sets leaves out order and repetition, so a placeholder that occurs twice in a
    // template still passes.
    EXPECT_EQ(std::set<QString>(got.begin(), got.end()), e.placeholders) << e.section;
    EXPECT_EQ(report::WordTemplateOf(e.section), e.file);
    // The lookup is checked in both directions, so two sections can't share a template file
    // without one of them failing here.
    EXPECT_EQ(report::SectionOfWordTemplate(e.file), e.section);
  }
}

// One section of a sample case rendered alone; its listing by placeholder.
class ShapeSections : public testing::Test {
 protected:
  // The real summary row, whatever a proof registered under its name.
  static void SetUpTestSuite() {
    // Runs once before the first test of this suite, so each rendering below finds its section in
    // the registry.
    report::RegisterReports();
    stability::RegisterShapeSections();
  }

  using Rendered = report_test::Rendered;

  // The program folder can be replaced so that one test can render against a copy that lacks some
  // figures. The other callers use the built program's folder.
  Rendered Render(harness::Rendering rendering, const std::string& sample, int16_t caseNo, const std::string& section,
                  const harness::Crafting& crafting = {}, const std::string& programFolder = TARVO_PROGRAM_DIR) {
    harness::RenderRequest r = report_test::SectionRequest(dir_, rendering, kSamples + sample, caseNo, section, crafting);
    r.programFolder = programFolder;
    return report_test::RenderSection(r);
  }

  // Each test gets a fixture of its own and with it a fresh folder, which is removed with its
  // contents when the test ends.
  QTemporaryDir dir_;
};

// The sample's cases 3, 5 and 7 as tv5dump and tv5calc show them.
TEST_F(ShapeSections, TheSampleCasesShowTheirDimensions) {
  struct Expect {
    int16_t caseNo;
    const char* section;
    std::vector<std::pair<const char*, const char*>> printed;
    std::vector<std::pair<const char*, const char*>> word;  // where Word differs
  };
  const Expect expected[] = {
      {3, "InsHoukaiKusabi",
       {{"#L7#", "    11.000"}, {"#L8#", "     8.590"}, {"#L9#", "0.80"}, {"#L6#", "51.34"}, {"#L1#", "     4.000"},
        {"#L4#", "     2.500"}, {"#L2#", "     1.500"}, {"#L3#", "     3"}, {"#L5#", "    40.00"}, {"#ImgKeijyou#", "picture"}},
       {}},
      {5, "InsAnchorSHoukai",
       {{"#L1#", "12.000"}, {"#L2#", " 2.000"}, {"#L3#", " 8.485"}, {"#L4#", "38.98"}, {"#L5#", "1.00"}, {"#L6#", "45.00"}},
       {}},
      {5, "InsAnchorBSSA", {{"#L1#", "  1.20"}, {"#L2#", "  1.00"}, {"#L3#", "  3.0"}, {"#L4#", " 25.00"}, {"#L5#", " 35.1"}},
       {{"#L5#", "35.1"}}},
      {7, "InsAnchorANorikeijyou",
       {{"#L1#", "12.021"}, {"#L2#", " 8.500"}, {"#L3#", " 1.500"}, {"#L4#", " 2.000"}, {"#L5#", "33.02"}, {"#L7#", "1.00"},
        {"#L8#", "45.00"}, {"#ImgKeijyou#", "picture"}},
       {}},
  };
  for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
    const bool word = rendering == harness::Rendering::Word;
    for (const Expect& e : expected) {
      SCOPED_TRACE(testing::Message() << e.section << " case " << e.caseNo << (word ? " word" : ""));
      const Rendered r = Render(rendering, kSprayed, e.caseNo, e.section);
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      // The expected values start as the printed ones, and a Word run then overwrites the few that
      // differ. For the summary row #L5# starts as " 35.1" and becomes "35.1", while the other
      // four keep their printed text.
      std::map<std::string, std::string> want(e.printed.begin(), e.printed.end());
      if (word)
        for (const auto& [p, v] : e.word) want[p] = v;
      for (const auto& [placeholder, value] : want) {
        // Checked before the value is read, because at() would throw on an absent placeholder and
        // the listing would not be shown.
        ASSERT_TRUE(r.values.count(placeholder)) << placeholder << "\n" << Joined(r.result.fields);
        EXPECT_EQ(r.values.at(placeholder), value) << placeholder;
      }
    }
  }
}

// The shape page of every case each sample's method offers, the surcharge
// twins and the summary row: Word lists what the printed page lists but in
// the three places it differs, nothing is left unset, no sentinel shows,
// and the figure is there exactly where the page has one.
TEST_F(ShapeSections, BothRenderingsListTheSameValuesButWhereWordDiffers) {
  struct Case {
    std::string sample;
    int16_t caseNo;
    harness::Crafting crafting = {};
  };
  std::vector<Case> cases;
  // The number beside each sample is its method, which decides through CaseOffered which cases are
  // tried with that file.
  const std::pair<const char*, int16_t> samples[] = {
      {"method0-sprayed-frame.tv5", 0}, {"method1-soil-crete.tv5", 1}, {"method4-trapezoid-frame.tv5", 4}, {"method5-rt-frame.tv5", 5}};
  // Goes through the case numbers 0 to 23 and keeps those that have a page and that the method
  // offers. Because empty names are dropped here, the later steps can rely on a section name with
  // at least one character.
  for (const auto& [sample, method] : samples)
    for (int16_t c = 0; c < 24; ++c)
      if (c != 17 && stability::ShapePageOfCase(c, 0) != "" && CaseOffered(method, c)) cases.push_back({sample, c});
  // Ten cases whose pages have a surcharge twin. The number of "W" pages is checked at the end of
  // the test, so a case added here changes the expected 10.
  for (int16_t c : {3, 22, 10, 23, 5, 7, 9, 18, 12, 14}) cases.push_back({kSprayed, c, Surcharge()});
  // Guards against a filter that quietly drops too much. With the ten surcharge cases included, at
  // least 31 must come from the samples themselves.
  ASSERT_GT(cases.size(), 40u);
  int surchargePages = 0;
  for (const Case& c : cases) {
    // The case is prepared once just to read the surcharge option after the crafting has been
    // applied. The page is then chosen from the data that is really current and not from what this
    // list intends.
    harness::StartAsProgram();
    ASSERT_EQ(harness::PrepareCase("test", kSamples + c.sample, c.caseNo, c.crafting, 2, 2), 0) << c.sample << " " << c.caseNo;
    const int16_t option = CurNori().DataTikei().JyousaiOption;
    harness::EndProgram();
    std::vector<std::string> sections = {stability::ShapePageOfCase(c.caseNo, option)};
    if (stability::HasStabilitySummary(c.caseNo)) sections.push_back("InsAnchorBSSA");
    surchargePages += sections[0].back() == 'W';
    for (const std::string& section : sections) {
      SCOPED_TRACE(testing::Message() << c.sample << " case " << c.caseNo << " " << section);
      const Rendered printed = Render(harness::Rendering::Printed, c.sample, c.caseNo, section, c.crafting);
      const Rendered word = Render(harness::Rendering::Word, c.sample, c.caseNo, section, c.crafting);
      ASSERT_EQ(printed.result.status, 0) << printed.result.message;
      ASSERT_EQ(word.result.status, 0) << word.result.message;
      EXPECT_TRUE(word.result.figuresMissing.empty());
      for (const std::string& line : word.result.fields) {
        EXPECT_EQ(line.find(" unset"), std::string::npos) << line;
        EXPECT_EQ(line.find("(not in the template)"), std::string::npos) << line;
      }
      for (const std::string& line : printed.result.fields) {
        // A listing line reads "placeholder = value", and the three characters of " = " are
        // skipped: "#L5# = 1.00" leaves "1.00". Only the value may be searched, since the
        // placeholder's own name contains the "#" that is looked for.
        const std::string value = line.substr(line.find(" = ") + 3);
        EXPECT_EQ(value.find('#'), std::string::npos) << line;
        EXPECT_EQ(value.find("e+"), std::string::npos) << line;
        // This is the 16-bit no-value of the member count, which has to appear as blanks.
        EXPECT_EQ(value.find("-32768"), std::string::npos) << line;
      }
      auto keys = [](const std::vector<std::string>& lines) {
        std::vector<std::string> out;
        for (const std::string& l : lines) out.push_back(l.substr(0, l.find(" = ")));
        return out;
      };
      // The names are compared as lists, so order and repetition must agree too. It is fatal
      // because the loop below reads Word's values by the printed names.
      ASSERT_EQ(keys(printed.result.fields), keys(word.result.fields)) << Joined(printed.result.fields) << Joined(word.result.fields);
      const std::set<std::string> differs = WordDiffers(section);
      for (const auto& [placeholder, value] : printed.values) {
        // The remaining placeholders must match character for character, padding included.
        if (differs.count(placeholder)) continue;
        EXPECT_EQ(word.values.at(placeholder), value) << placeholder;
      }
      const bool figure = section != "InsHeiyouNori" && section != "InsAnchorBSSA";
      EXPECT_EQ(printed.values.count("#ImgKeijyou#"), figure ? 1u : 0u);
      if (figure) {
        EXPECT_EQ(printed.values.at("#ImgKeijyou#"), "picture");
        EXPECT_EQ(word.values.at("#ImgKeijyou#"), "picture");
      }
    }
  }
  // Also shows that no sample counts a surcharge by itself, since the ten crafted cases already
  // account for the whole sum.
  EXPECT_EQ(surchargePages, 10);
}

// The number texts of the pages from crafted values: the pads of each
// table, the gradient with its angle, the surcharge only on "W" pages, the
// stage indexes of the two-stage tables and Word's own numbering of their
// slip gradients.
TEST_F(ShapeSections, TheTextsFollowTheirDigitsAndPads) {
  // A length below 10 shows the padding that longer ones hide: 9.5 prints as " 9.500" where the
  // field is six wide, while 12.5 fills it as "12.500" either way.
  const harness::Crafting shortSlope = After({{"CDataTikei/HeiyouL(0)", "9.5"}});
  const harness::Crafting gradient = After({{"CDataTikei/koubaiHi", "1.2"}, {"CDataTikei/thita0", "39.81"}});
  // The two stages get different lengths, heights and gradients, so a text taken from the wrong
  // index shows up as a wrong number. The surcharge is set as well because the same crafting
  // serves the "W" pages of both types.
  const harness::Crafting stages = After({{"CDataTikei/HeiyouL(0)", "12.5"}, {"CDataTikei/HeiyouL(1)", "8"},
                                           {"CDataTikei/HeiyouH(0)", "7.5"}, {"CDataTikei/HeiyouH(1)", "5.5"},
                                           {"CDataTikei/HeiyouAlpha(0)", "31"}, {"CDataTikei/HeiyouAlpha(1)", "32"},
                                           {"CDataTikei/HeiyouAlpha(2)", "33"}, {"CDataTikei/JyousaiOption", "1"},
                                           {"CDataTikei/JyousaiKajyuu", "10"}});
  struct Case {
    const char* what;
    int16_t caseNo;
    const char* section;
    harness::Crafting crafting;
    const char* placeholder;
    const char *printed, *word;
  };
  // The same quantity is padded differently from page to page. The surcharge of 10 is "10.00" on
  // the anchor pages, but on the frame-only and upper-slope pages it has four blanks in front,
  // making nine characters.
  const Case cases[] = {
      {"wedge A below 10 m", 7, "InsAnchorANorikeijyou", shortSlope, "#L1#", "9.500", "9.500"},
      {"wedge B below 10 m", 9, "InsAnchorBNorikeijyou", shortSlope, "#L1#", " 9.500", "9.500"},
      {"gradient", 5, "InsAnchorSHoukai", gradient, "#L5#", "1.20", "1.20"},
      {"its angle", 5, "InsAnchorSHoukai", gradient, "#L6#", "39.81", "39.81"},
      {"gradient, upper slope", 18, "InsHoukaiHeiyouJyobuSyamen", gradient, "#L4#", " 1.20", " 1.20"},
      {"gradient, frame only", 3, "InsHoukaiKusabi", gradient, "#L9#", "1.20", "1.20"},
      {"gradient, greening", 0, "InsNoriKeijyou", gradient, "#L3#", " 1.20", " 1.20"},
      {"q' straight", 5, "InsAnchorSHoukaiW", Surcharge(), "#L7#", "10.00", "10.00"},
      {"q' wedge B", 9, "InsAnchorBNorikeijyouW", Surcharge(), "#L9#", "10.00", "10.00"},
      {"q' frame only", 3, "InsHoukaiKusabiW", Surcharge(), "#L10#", "    10.00", "    10.00"},
      {"q' upper slope", 23, "InsHoukaiJyoubuTW", Surcharge(), "#L12#", "    10.00", "    10.00"},
      {"N", 3, "InsHoukaiKusabi", {}, "#L3#", "     3", "     3"},
      {"upper stage", 13, "InsNorikeijyouAnchor2BW", stages, "#L1#", " 8.000", "8.000"},
      {"lower stage", 13, "InsNorikeijyouAnchor2BW", stages, "#L9#", "12.500", "12.500"},
      {"upper height", 13, "InsNorikeijyouAnchor2BW", stages, "#L2#", " 5.500", " 5.500"},
      {"lower height", 13, "InsNorikeijyouAnchor2BW", stages, "#L10#", " 7.500", " 7.500"},
      {"α1", 13, "InsNorikeijyouAnchor2BW", stages, "#L15#", "31.00", "31.00"},
      {"α2", 13, "InsNorikeijyouAnchor2BW", stages, "#L16#", "32.00", "32.00"},
      {"α3 on type B", 13, "InsNorikeijyouAnchor2BW", stages, "#L17#", "33.00", "33.00"},
      {"q' on type B", 13, "InsNorikeijyouAnchor2BW", stages, "#L18#", "10.00", "10.00"},
      {"q' on type A", 11, "InsNoriKeijyouAnchor2AW", stages, "#L17#", "10.00", "10.00"},
  };
  for (const Case& c : cases) {
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      const bool word = rendering == harness::Rendering::Word;
      SCOPED_TRACE(testing::Message() << c.what << " " << c.section << (word ? " word" : ""));
      const Rendered r = Render(rendering, kSprayed, c.caseNo, c.section, c.crafting);
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      ASSERT_TRUE(r.values.count(c.placeholder)) << Joined(r.result.fields);
      EXPECT_EQ(r.values.at(c.placeholder), word ? c.word : c.printed);
    }
  }
}

// Without value a length, an angle, the surcharge and the member count
// print five blanks (the count was "-32768" on the upper-slope and
// mid-slope pages); the pages are made. A sprayed frame's end shorter than
// 1.5 member widths leaves the member count without value.
TEST_F(ShapeSections, ValuesWithoutValuePrintFiveBlanks) {
  // The short end goes in through Before because the member count depends on it. The other rows
  // overwrite the figure itself through After.
  const harness::Crafting noCount = Before({{"CDataNoriwaku/lc", "0.1"}});
  struct Case {
    int16_t caseNo;
    const char* section;
    harness::Crafting crafting;
    std::vector<const char*> blank;
  };
  // In the crafted fields -1e308 is the value that counts as no value for a length, angle,
  // pressure or surcharge. The rows cover the tables that format these separately, including a
  // two-stage page where just one stage and one gradient are blank.
  const Case cases[] = {
      {1, "InsHoukaiEnko", noCount, {"#L3#"}},
      {2, "InsHoukaiKusabi2", noCount, {"#L3#"}},
      {3, "InsHoukaiKusabi", noCount, {"#L3#"}},
      {22, "InsHoukaiKusabiT", noCount, {"#L3#"}},
      {10, "InsHoukaiJyoubu", noCount, {"#L3#"}},
      {23, "InsHoukaiJyoubuT", noCount, {"#L3#"}},
      {3, "InsHoukaiKusabiW",
       After({{"CDataTikei/L1", "-1e308"}, {"CDataTikei/Alpha", "-1e308"}, {"CDataTikei/JyousaiOption", "1"},
              {"CDataTikei/JyousaiKajyuu", "-1e308"}}),
       {"#L1#", "#L5#", "#L10#"}},
      {13, "InsNorikeijyouAnchor2B", After({{"CDataTikei/HeiyouL(1)", "-1e308"}, {"CDataTikei/HeiyouAlpha(2)", "-1e308"}}),
       {"#L1#", "#L17#"}},
      {5, "InsAnchorBSSA", After({{"CDataYokusi/Pr", "-1e308"}}), {"#L5#"}},
  };
  for (const Case& c : cases) {
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      SCOPED_TRACE(testing::Message() << c.section << (rendering == harness::Rendering::Word ? " word" : ""));
      const Rendered r = Render(rendering, kSprayed, c.caseNo, c.section, c.crafting);
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      // Five blanks whatever the usual width of the field: the length #L1# on InsHoukaiKusabiW
      // normally takes ten characters. Word writes the same five.
      for (const char* p : c.blank) EXPECT_EQ(r.values.at(p), "     ") << p;
      // The other values still print.
      int shown = 0;
      // Counts the values with at least one visible character. The figure's "picture" counts as
      // one, so more than 2 means that at least two numbers are still there as well.
      for (const auto& [p, v] : r.values) shown += v.find_first_not_of(' ') != std::string::npos;
      EXPECT_GT(shown, 2) << Joined(r.result.fields);
    }
  }
}

// A program folder without a figure: the printed filler's loading failure
// reaches the harness, which names the file; Word keeps no picture and goes
// on. The free shapes' page draws no figure even with every figure there.
TEST_F(ShapeSections, AMissingFigureIsNamedAndTheFreeShapeHasNone) {
  QTemporaryDir folder;
  QDirIterator it(QStringLiteral(TARVO_PROGRAM_DIR), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString from = it.next();
    const QString relative = QDir(QStringLiteral(TARVO_PROGRAM_DIR)).relativeFilePath(from);
    // The leading slash makes the whole file name match, and the extension right after the name
    // keeps Heiyou2BW.svg in the copy when Heiyou2B.svg is left out.
    if (relative.endsWith(QLatin1String("/HoukaiKusabiW.svg")) || relative.endsWith(QLatin1String("/Heiyou2B.svg"))) continue;
    // QFile::copy doesn't create folders, so the target's folder has to exist first.
    QDir().mkpath(QFileInfo(folder.filePath(relative)).path());
    ASSERT_TRUE(QFile::copy(from, folder.filePath(relative))) << relative.toStdString();
  }
  const std::pair<int16_t, const char*> pages[] = {{3, "InsHoukaiKusabiW"}, {13, "InsNorikeijyouAnchor2B"}};
  for (const auto& [caseNo, section] : pages) {
    // Dropping "Ins" gives the figure's name for the first page. The two-stage page has a figure
    // whose name can't be derived from its section, so it is given outright.
    const std::string figure = std::string(section).substr(3) == "HoukaiKusabiW" ? "HoukaiKusabiW" : "Heiyou2B";
    const Rendered printed = Render(harness::Rendering::Printed, kSprayed, caseNo, section, Surcharge(), folder.path().toStdString());
    // The printed page fails as a whole with status 1, whereas Word below finishes with status 0
    // and lists the figure as missing.
    EXPECT_EQ(printed.result.status, 1) << section;
    EXPECT_NE(printed.result.message.find(figure + ".svg"), std::string::npos) << printed.result.message;
    const Rendered word = Render(harness::Rendering::Word, kSprayed, caseNo, section, Surcharge(), folder.path().toStdString());
    ASSERT_EQ(word.result.status, 0) << word.result.message;
    ASSERT_EQ(word.result.figuresMissing.size(), 1u) << section;
    // Word names the figure with the ending .wmf, although the file left out of the folder is the
    // .svg.
    EXPECT_NE(word.result.figuresMissing[0].find(figure + ".wmf"), std::string::npos) << word.result.figuresMissing[0];
    // Searching backwards from position 0 can match only at the start, so this tests that the text
    // begins with "picture missing" and accepts whatever follows.
    EXPECT_EQ(word.values.at("#ImgKeijyou#").rfind("picture missing", 0), 0u) << word.values.at("#ImgKeijyou#");
    EXPECT_NE(word.values.at("#L2#"), "") << Joined(word.result.fields);
  }
  for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
    const Rendered r = Render(rendering, kSprayed, 15, "InsHeiyouNori");
    ASSERT_EQ(r.result.status, 0) << r.result.message;
    EXPECT_TRUE(r.result.figuresMissing.empty());
    EXPECT_EQ(r.values.count("#ImgKeijyou#"), 0u) << Joined(r.result.fields);
    // The four are #L5# to #L8#, the complete set of this page's template.
    EXPECT_EQ(r.values.size(), 4u) << Joined(r.result.fields);
  }
  // The form's controls are checked too, because an image control left without a picture would not
  // appear among the rendered values.
  report::Form* form = report::Load(QStringLiteral("InsHeiyouNori"));
  for (const report::FormControl& c : form->Controls()) {
    EXPECT_NE(c.kind, report::ControlKind::Image) << c.Name.toStdString();
    EXPECT_NE(c.kind, report::ControlKind::PictureBox) << c.Name.toStdString();
  }
  report::Unload(form);
}

// A sample case made current as the program would, for the builders and
// writers called directly.
class ShapeCase : public testing::Test {
 protected:
  // The registrations come first, then the program state and folder, and the case last. Case 13 is
  // a two-stage case of type B. If preparing it fails, the test body is skipped but TearDown still
  // runs.
  void SetUp() override {
    report::RegisterReports();
    stability::RegisterShapeSections();
    report::RegisterCompiledForms();
    harness::StartAsProgram();
    shell::SetProgramFolder(QStringLiteral(TARVO_PROGRAM_DIR));
    ASSERT_EQ(harness::PrepareCase("test", kSamples + kSprayed, 13, {}, 2, 2), 0);
  }
  void TearDown() override {
    // Forms filled by a test are dropped before the program ends, so the next test doesn't read
    // captions left over from this one.
    report::UnloadAll();
    harness::EndProgram();
  }
  // As a member it is in place before SetUp runs and stays until after TearDown, so it covers
  // those steps as well.
  docout_fixture::RecordingHost host_;  // no dialog blocks a test
};

// The printed two-stage form numbers the slip gradients from α3 down: its
// Lab17 holds α1, the first gradient index 0, as Word's "#L15#".
TEST_F(ShapeCase, TheTwoStageFormsReadTheUpperStageAtIndexOne) {
  // A reference to the current case, so the assignments below change what the builders and writers
  // read. Every number is different, which lets each slot show exactly which element it came from.
  CDataTikei& t = CurNori().DataTikei();
  t.HeiyouL = {11.111, 2.222};
  t.HeiyouH = {3.333, 4.444};
  t.HeiyouB = {5.555, 6.666};
  t.HeiyouHd = {7.777, 8.888};
  t.HeiyouAlpha = {21, 22, 23};
  const std::map<QString, std::string> s = BySlot(stability::ShapeTexts("InsNorikeijyouAnchor2B", Rendering::Printed));
  // Index 1 is the upper stage and fills Lab1 to Lab4, index 0 the lower one in Lab9 to Lab12. The
  // length 2.222 at index 1 therefore stands in Lab1 and 11.111 at index 0 in Lab9.
  const std::pair<const char*, const char*> expected[] = {
      {"Lab1", " 2.222"},  {"Lab2", " 4.444"},  {"Lab3", " 6.666"},  {"Lab4", " 8.888"},  {"Lab9", "11.111"},
      {"Lab10", " 3.333"}, {"Lab11", " 5.555"}, {"Lab12", " 7.777"}, {"Lab17", "21.00"}, {"Lab16", "22.00"},
      {"Lab15", "23.00"}};
  for (const auto& [slot, text] : expected) EXPECT_EQ(s.at(QString::fromLatin1(slot)), text) << slot;
  // Lab18 is the surcharge, which this page without "W" must not have. Type A has no third
  // gradient, so its Lab15 is absent in the same way.
  EXPECT_EQ(s.count(QStringLiteral("Lab18")), 0u);
  EXPECT_EQ(BySlot(stability::ShapeTexts("InsNoriKeijyouAnchor2A", Rendering::Printed)).count(QStringLiteral("Lab15")), 0u);
  // The gradients cross over between form and template: Lab17 goes to #L15# and Lab15 to #L17#.
  // Pairing them by equal numbers would swap α1 and α3 in Word.
  EXPECT_EQ(*report::WordPlaceholder("InsNorikeijyouAnchor2B", QStringLiteral("Lab17")), QStringLiteral("#L15#"));
  EXPECT_EQ(*report::WordPlaceholder("InsNorikeijyouAnchor2B", QStringLiteral("Lab15")), QStringLiteral("#L17#"));
  // The surcharge label takes the next free number in Word. Type A ends its gradients at #L16#, so
  // it gets #L17#; type B uses that for α3 and moves the surcharge to #L18#.
  EXPECT_EQ(*report::WordPlaceholder("InsNoriKeijyouAnchor2AW", QStringLiteral("Lab18")), QStringLiteral("#L17#"));
  EXPECT_EQ(*report::WordPlaceholder("InsNorikeijyouAnchor2BW", QStringLiteral("Lab18")), QStringLiteral("#L18#"));
  // The count keeps its 16-bit no-value: five blanks, never "-32768".
  CurNori().DataKajyu().HoukaiN = kNoValueInt16;
  EXPECT_EQ(BySlot(stability::ShapeTexts("InsHoukaiJyoubu", Rendering::Printed)).at(QStringLiteral("Lab3")), "     ");
  // Checks the count on the filled form as well as in the built texts. The form that Load returns
  // afterwards is the one the writer has filled.
  PrintModule3::PrnHoukaiKusabi2();
  EXPECT_EQ(report::Load(QStringLiteral("InsHoukaiKusabi2"))->Item(u"Lab3").Caption, QStringLiteral("     "));
  // The summary row isn't a shape page, so asking for its texts here throws instead of returning
  // an empty set.
  EXPECT_THROW(stability::ShapeTexts("InsAnchorBSSA", Rendering::Printed), std::out_of_range);
}

// With the engine too old (state 3) each writer opens its template and
// sets nothing, the figure neither.
TEST_F(ShapeCase, AnOldEngineLeavesTheTemplatesAlone) {
  // The summary row is added because its writer has to follow the same rule as the shape pages.
  std::vector<std::string> sections(std::begin(kShapeSections), std::end(kShapeSections));
  sections.push_back("InsAnchorBSSA");
  for (const std::string& section : sections) {
    docout::WordPrintOut old;
    // The version is set before WordStart, so that the start already sees the old engine.
    old.Settings.engineVersion = 8;
    old.WordStart();
    const report::SectionEntry* entry = report::FindSection(section);
    ASSERT_NE(entry, nullptr) << section;
    entry->writer(old, 0);
    // A section must be open even though nothing was filled in, which shows that the writer did
    // not simply return at once.
    ASSERT_NE(old.CurrentSection(), nullptr) << section;
    const std::string text = old.CurrentSection()->PlainText();
    // Each placeholder must still be in the text, the picture's included, since a single replaced
    // one would mean that the writer went on after opening the template.
    for (const QString& p : report::WordPlaceholders(section))
      EXPECT_NE(text.find(p.toStdString()), std::string::npos) << section << " " << p.toStdString();
  }
}

}  // namespace
