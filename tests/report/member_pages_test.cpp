// The member chapters' pages: which page a case shows, the values each
// section prints and writes for the sample cases through the harness, how
// the two renderings differ, and the frame every writer keeps.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "core/common/no_value.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "platform/word/document.h"
#include "report/common/number_notation.h"
#include "report/common/print_module.h"
#include "report/harness/case_run.h"
#include "report/harness/render.h"
#include "report/member/member_choices.h"
#include "report/member/weights_free_shape.h"
#include "report/member/weights_horizontal.h"
#include "report/member/weights_snow.h"
#include "report/member/weights_vertical.h"
#include "report/print/engine/form.h"
#include "report/print/engine/ivb_printout.h"
#include "report/report_registration.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/registry.h"
#include "report/sections/section_texts.h"
#include "shell/app_paths.h"
#include "tests/docout/docout_fixture.h"
#include "tests/report/report_test_util.h"

namespace {

// One row feeds three choosers that read different arguments: the weight page depends on case,
// method, both heights and senDanmen, the soil page on case and jyousai, the load page on the case
// alone. A new row therefore has to be worked out column by column. An empty string is the answer
// where a case or method has no such page.
TEST(MemberChoices, EachCaseMethodAndSectionHasItsPage) {
  // hx and hy are the heights of the horizontal and the vertical member, and the rows turn on
  // which of them is larger. The three strings are the section names that the choosers must
  // return.
  struct Case {
    int16_t caseNo, kouhou;
    double hx, hy;
    int16_t senDanmen, jyousai;
    const char* weight;
    const char* soil;
    const char* load;
  };
  // Stands for a height that was not entered. The row that uses it expects the plain page, so an
  // unset hx must not count as a deeper horizontal member.
  const double none = kNoValue;
  // The Y page needs hx > hy together with senDanmen 1: 400 over 300 with senDanmen 1 gives case 3
  // InsKusabiJyuuryoY, while 300 against 300, or senDanmen 0, falls back to InsKusabiJyuuryo. With
  // kKouhouSoilCrete the method decides before the heights do, as 500 over 400 still gives
  // InsKusabiJyuuryoKani. A jyousai of 1 picks the soil page ending in W in cases 3, 10, 22 and
  // 23, yet cases 1 and 2 keep their one page without it.
  const Case cases[] = {
      {3, kKouhouFukituke, 300, 300, 1, 0, "InsKusabiJyuuryo", "InsKusabiJyuuryoWt", "InsKusabiKajyuu"},
      {3, kKouhouFukituke, 400, 300, 1, 1, "InsKusabiJyuuryoY", "InsKusabiJyuuryoWtW", "InsKusabiKajyuu"},
      {3, kKouhouFukituke, 400, 300, 0, 0, "InsKusabiJyuuryo", "InsKusabiJyuuryoWt", "InsKusabiKajyuu"},
      {22, kKouhouRTFrame, 400, 300, 1, 1, "InsKusabiJyuuryoY", "InsKusabiTJyuuryoWtW", "InsKusabiKajyuu"},
      {22, kKouhouRTFrame, none, 300, 1, 0, "InsKusabiJyuuryo", "InsKusabiTJyuuryoWt", "InsKusabiKajyuu"},
      {10, kKouhouFukituke, 300, 400, 1, 0, "InsJyoubuJyuuryo", "InsJyoubuJyuuryoWt", "InsKusabiKajyuu"},
      {23, kKouhouRTFrame, 500, 400, 1, 1, "InsJyoubuJyuuryoY", "InsJyoubuJyuuryoTWtW", "InsKusabiKajyuu"},
      {10, kKouhouFukituke, 500, 400, 1, 1, "InsJyoubuJyuuryoY", "InsJyoubuJyuuryoWtW", "InsKusabiKajyuu"},
      {23, kKouhouFukituke, 300, 400, 0, 0, "InsJyoubuJyuuryo", "InsJyoubuJyuuryoTWt", "InsKusabiKajyuu"},
      {3, kKouhouSoilCrete, 500, 400, 1, 0, "InsKusabiJyuuryoKani", "InsKusabiJyuuryoWt", "InsKusabiKajyuu"},
      {22, kKouhouEasyShelf, 300, 400, 1, 0, "InsKusabiJyuuryoKani", "InsKusabiTJyuuryoWt", "InsKusabiKajyuu"},
      {10, kKouhouSoilCrete, 300, 400, 1, 0, "InsKusabiJyuuryoKani", "InsJyoubuJyuuryoWt", "InsKusabiKajyuu"},
      {10, kKouhouEasyShelf, 300, 400, 1, 0, "", "InsJyoubuJyuuryoWt", "InsKusabiKajyuu"},
      {3, kKouhouGTFrame, 300, 400, 1, 0, "", "InsKusabiJyuuryoWt", "InsKusabiKajyuu"},
      {23, kKouhouDaikei, 300, 400, 1, 0, "", "InsJyoubuJyuuryoTWt", "InsKusabiKajyuu"},
      {1, kKouhouFukituke, 300, 400, 1, 1, "", "InsEnkoJyuuryo", "InsEnkoKajyuu"},
      {2, kKouhouRTFrame, 300, 400, 1, 1, "", "InsKusabiJyuuryo2", "InsKusabiKajyuu"},
      {0, kKouhouFukituke, 300, 400, 1, 0, "", "", ""},
      {15, kKouhouFukituke, 300, 400, 1, 0, "", "", ""},
  };
  // The trace names the row in a failure message; without it the three checks would report the
  // same source line for whichever row failed.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << c.caseNo << " method " << c.kouhou << " hx " << c.hx);
    EXPECT_EQ(member::VerticalWeightPage(c.caseNo, c.kouhou, c.hx, c.hy, c.senDanmen), c.weight);
    EXPECT_EQ(member::SoilMassPage(c.caseNo, c.jyousai), c.soil);
    EXPECT_EQ(member::VerticalLoadPage(c.caseNo), c.load);
  }
}

// The snow and total pages closing the vertical-frame weights: snow lies
// on the vertical frames only with senYukiWakuHoukou 1, and an unset
// ratio is no 0.
TEST(MemberChoices, TheVerticalSnowPagesFollowTheRatiosAndWhereSnowLies) {
  // r1 and r2 are the snow ratios of the slope face and of the flat or upper part. The pages are
  // compared as a list, so their order counts as well as their names.
  struct Case {
    int16_t caseNo, senYuki;
    double r1, r2;
    int16_t houkou;
    std::vector<std::string> pages;
  };
  // The closing total page. It stands alone without snow and after a page stating that no snow
  // stays, but not after a page ending in Kouryo or Kouryo2, because those pages carry the sum
  // with the snow term themselves.
  const std::string total = "InsTateSouJyuuryou";
  // Snow counts only with senYuki 1 and houkou 1; otherwise a known case shows the total alone.
  // Then the ratio decides: case 1 with r1 0.5 gives the snow page, case 2 with r1 0 the "Nasi"
  // page and the total. Cases 10 and 23 look at both ratios, so r1 0 with r2 1 still gives
  // InsJyoubuTateYukiKouryo, and both must be 0 for the page without snow. Cases 0 and 15 have no
  // pages here, whatever the switches say.
  const Case cases[] = {
      {1, 0, 0.5, 0, 1, {total}},
      {1, 1, 0.5, 0, 1, {"InsTateYukiKouryo"}},
      {2, 1, 0.5, 0, 0, {total}},
      {2, 1, 0, 0, 1, {"InsTateYukiNasi", total}},
      {1, 1, kNoValue, 0, 1, {"InsTateYukiKouryo"}},
      {3, 1, 1, 0, 1, {"InsTateYukiKouryo2"}},
      {22, 1, 1, 0, 0, {total}},
      {3, 1, 0, 0, 1, {"InsTateYukiNasiWedge", total}},
      {22, 0, 0, 0, 1, {total}},
      {10, 1, 0, 1, 1, {"InsJyoubuTateYukiKouryo"}},
      {23, 1, 0.5, 0, 1, {"InsJyoubuTateYukiKouryo"}},
      {23, 1, 0, 0, 1, {"InsJyoubuTateYukiNasi", total}},
      {10, 1, 0.5, 1, 0, {total}},
      {10, 0, 0.5, 1, 1, {total}},
      {0, 1, 0.5, 0, 1, {}},
      {15, 1, 0.5, 0, 1, {}},
  };
  // No trace is needed here, as the single check streams the row's inputs into its own message.
  for (const Case& c : cases)
    EXPECT_EQ(member::VerticalSnowPages(c.caseNo, c.senYuki, c.r1, c.r2, c.houkou), c.pages)
        << "case " << c.caseNo << " snow " << c.senYuki << " r1 " << c.r1 << " r2 " << c.r2 << " houkou " << c.houkou;
}

// The horizontal chapter: case 0 always, the others with the RT frame or
// the easy shelf only with the main anchor bar, never in the soil-crete
// method; its pages by method and snow.
TEST(MemberChoices, TheHorizontalChapterFollowsCaseMethodAndBar) {
  // isAncBar is compared with kTrue by the chooser's callers, so the rows use that constant for a
  // bar that is present. r1 is the snow ratio of the slope face.
  struct Case {
    int16_t caseNo, kouhou, isAncBar, senYuki;
    double r1;
    const char *weight, *snow, *load;
  };
  // Only the weight column depends on the case. The snow column follows senYuki and r1: no snow
  // gives InsYokoSouJyuuryo, snow with ratio 0 InsYokoYukiNasi, and snow with 0.5 or an unset
  // ratio InsYokoYukiKouryo. The load column follows the method and is empty just for the RT frame
  // and the easy shelf. The bar lets the easy shelf in for case 22 but not for case 2, and case 0
  // needs no bar for either method.
  const Case cases[] = {
      {0, kKouhouFukituke, 0, 0, 0, "InsYokoJyuuryo", "InsYokoSouJyuuryo", "InsYokoKajyuu2_w"},
      {0, kKouhouRTFrame, 0, 1, 0.5, "InsYokoJyuuryo", "InsYokoYukiKouryo", ""},
      {0, kKouhouEasyShelf, 0, 1, 0, "InsYokoJyuuryoKani", "InsYokoYukiNasi", ""},
      {0, kKouhouSoilCrete, kTrue, 0, 0, "", "InsYokoSouJyuuryo", "InsYokoKajyuu2_w"},
      {1, kKouhouFukituke, 0, 1, kNoValue, "InsYokoJyuuryo", "InsYokoYukiKouryo", "InsYokoKajyuu2_w"},
      {3, kKouhouRTFrame, kTrue, 0, 0, "InsYokoJyuuryo", "InsYokoSouJyuuryo", ""},
      {3, kKouhouRTFrame, 0, 0, 0, "", "InsYokoSouJyuuryo", ""},
      {22, kKouhouEasyShelf, kTrue, 0, 0, "InsYokoJyuuryoKani", "InsYokoSouJyuuryo", ""},
      {1, kKouhouEasyShelf, 0, 0, 0, "", "InsYokoSouJyuuryo", ""},
      {2, kKouhouEasyShelf, kTrue, 0, 0, "", "InsYokoSouJyuuryo", ""},
      {10, kKouhouRTFrame, kTrue, 0, 0, "InsYokoJyuuryo", "InsYokoSouJyuuryo", ""},
      {23, kKouhouFukituke, 0, 0, 0, "InsYokoJyuuryo", "InsYokoSouJyuuryo", "InsYokoKajyuu2_w"},
      {3, kKouhouSoilCrete, kTrue, 0, 0, "", "InsYokoSouJyuuryo", "InsYokoKajyuu2_w"},
      {3, kKouhouGTFrame, kTrue, 0, 0, "", "InsYokoSouJyuuryo", "InsYokoKajyuu2_w"},
      {15, kKouhouFukituke, kTrue, 0, 0, "", "InsYokoSouJyuuryo", "InsYokoKajyuu2_w"},
      {0, 9, kTrue, 0, 0, "", "InsYokoSouJyuuryo", "InsYokoKajyuu2_w"},
  };
  // The three choosers are asked separately, so a row may name a snow or load page although its
  // weight page is empty. Whether the chapter appears at all is read from the weight page in these
  // rows.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << c.caseNo << " method " << c.kouhou << " bar " << c.isAncBar);
    EXPECT_EQ(member::HorizontalWeightPage(c.caseNo, c.kouhou, c.isAncBar), c.weight);
    EXPECT_EQ(member::HorizontalSnowPage(c.senYuki, c.r1), c.snow);
    EXPECT_EQ(member::HorizontalUniformLoadPage(c.kouhou), c.load);
  }
}

// The free-shape weights: only from the weights (senPt 0) and with
// something considered; case 15 by the stored heights and method, case 16
// by the effective heights in every method.
TEST(MemberChoices, TheFreeShapeWeightsFollowWhatIsConsidered) {
  // The starting point of the rows: frame, infill and snow considered, equal heights, separate
  // sections and half the snow. senPt is not set here, so the rows rest on the default of
  // FreeShapeSwitches, which has to mean that the loads come from the weights.
  member::FreeShapeSwitches all;
  all.senWaku = all.senTume = all.senYuki = 1;
  // Stored and effective heights start equal. A row that raises one of the four can then show
  // which pair the chooser compares for its case.
  all.hx = all.getHx = all.hy = all.getHy = 300;
  all.senDanmen = 1;
  all.yukiRitu1 = 0.5;
  // Each call changes a fresh copy, so one row cannot leak its switches into the next. The lambda
  // holds a reference to the base set, which must therefore be complete before the table below is
  // built.
  auto with = [&all](auto change) {
    member::FreeShapeSwitches s = all;
    change(s);
    return s;
  };
  const std::string waku = "InsPrnWakuJyuuryo", nori = "InsPrnNoriJyuuryo", noriY = "InsPrnNoriJyuryoY", naka = "InsPrnNakaJyuuryo";
  // what names the row in a failure message, since the switches themselves are not printed. The
  // pages are expected in the order in which the report shows them.
  struct Case {
    const char* what;
    int16_t caseNo, kouhou;
    member::FreeShapeSwitches s;
    std::vector<std::string> pages;
  };
  // The list is built from front to back. The first page comes as soon as frame, infill or snow is
  // considered, even if the frame itself is off; then the frame page if senWaku is on, the infill
  // page if senTume is on, and one closing page. Without snow that is InsTateSouJyuuryo2, with
  // ratio 0 InsYokoYukiNasi, otherwise InsSekkeiYukiKouryo. Snow alone thus gives two pages, and
  // the easy shelf in case 15 skips only the frame page.
  const Case cases[] = {
      {"everything", 15, kKouhouFukituke, all, {waku, nori, naka, "InsSekkeiYukiKouryo"}},
      {"no snow", 16, kKouhouFukituke, with([](auto& s) { s.senYuki = 0; }), {waku, nori, naka, "InsTateSouJyuuryo2"}},
      {"a gradient without snow", 15, kKouhouRTFrame, with([](auto& s) { s.yukiRitu1 = 0; }), {waku, nori, naka, "InsYokoYukiNasi"}},
      {"an unset ratio", 15, kKouhouFukituke, with([](auto& s) { s.yukiRitu1 = kNoValue; }), {waku, nori, naka, "InsSekkeiYukiKouryo"}},
      {"horizontal deeper", 15, kKouhouFukituke, with([](auto& s) { s.hx = 400; }), {waku, noriY, naka, "InsSekkeiYukiKouryo"}},
      {"shared sections", 15, kKouhouFukituke, with([](auto& s) { s.hx = 400; s.senDanmen = 0; }), {waku, nori, naka, "InsSekkeiYukiKouryo"}},
      // Case 15 reads the stored heights, case 16 the effective ones.
      {"case 15 stored", 15, kKouhouFukituke, with([](auto& s) { s.getHx = 400; }), {waku, nori, naka, "InsSekkeiYukiKouryo"}},
      {"case 16 effective", 16, kKouhouFukituke, with([](auto& s) { s.getHx = 400; }), {waku, noriY, naka, "InsSekkeiYukiKouryo"}},
      {"case 16 ignores stored", 16, kKouhouFukituke, with([](auto& s) { s.hx = 400; }), {waku, nori, naka, "InsSekkeiYukiKouryo"}},
      {"section area", 15, kKouhouSoilCrete, with([](auto& s) { s.hx = 400; }), {waku, "InsPrnNoriJyuuryoKani", naka, "InsSekkeiYukiKouryo"}},
      {"trapezoid section area", 15, kKouhouDaikei, all, {waku, "InsPrnNoriJyuuryoKani", naka, "InsSekkeiYukiKouryo"}},
      {"case 16 soil-crete", 16, kKouhouSoilCrete, with([](auto& s) { s.getHx = 400; }), {waku, noriY, naka, "InsSekkeiYukiKouryo"}},
      {"case 15 easy shelf", 15, kKouhouEasyShelf, all, {waku, naka, "InsSekkeiYukiKouryo"}},
      {"infill alone", 15, kKouhouFukituke, with([](auto& s) { s.senWaku = 0; s.senYuki = 0; }), {waku, naka, "InsTateSouJyuuryo2"}},
      {"snow alone", 16, kKouhouFukituke, with([](auto& s) { s.senWaku = 0; s.senTume = 0; }), {waku, "InsSekkeiYukiKouryo"}},
      {"nothing", 15, kKouhouFukituke, with([](auto& s) { s.senWaku = s.senTume = s.senYuki = 0; }), {}},
      {"design force given", 15, kKouhouFukituke, with([](auto& s) { s.senPt = 1; }), {}},
      {"another case", 3, kKouhouFukituke, all, {}},
      {"another method", 16, 9, all, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(member::FreeShapeWeightPages(c.caseNo, c.kouhou, c.s), c.pages) << c.what;
}

// Each template holds the placeholders its writer sets, less those set for
// the sections that follow (they replace nothing).
TEST(MemberTemplates, HoldThePlaceholdersTheirWritersSet) {
  // Turns bare numbers into placeholder names, 15 into "#L15#". The result is a set, so the order
  // of the numbers in the lists below has no meaning.
  auto labels = [](std::initializer_list<int> numbers) {
    std::set<QString> out;
    for (int n : numbers) out.insert(QStringLiteral("#L%1#").arg(n));
    return out;
  };
  // Adds placeholders that do not have the plain "#Ln#" form, such as the subscripts "#soeji1#" or
  // the berm's "#L2B1#", to the numbered ones.
  auto withOthers = [&labels](std::initializer_list<int> numbers, std::initializer_list<const char*> others) {
    std::set<QString> out = labels(numbers);
    for (const char* o : others) out.insert(QString::fromLatin1(o));
    return out;
  };
  // The numbers of the frame weight page for the wedge cases. The same 25 numbers return for the
  // upper-slope page below; the two differ in how the subscripts are named, "#bsoeji0#" and
  // "#hsoeji0#" here against "#Soeji0#" to "#Soeji6#" there.
  std::set<QString> weights = labels({1, 2, 15, 23, 26, 40, 48, 16, 17, 18, 19, 24, 25, 27, 33, 28, 29, 30, 31, 39, 41, 47, 52, 53, 44});
  for (const char* s : {"#bsoeji0#", "#bsoeji1#", "#bsoeji2#", "#bsoeji3#", "#bsoeji4#", "#hsoeji0#", "#hsoeji1#"})
    weights.insert(QString::fromLatin1(s));
  std::set<QString> enko = labels({1, 2, 40, 48, 39, 41, 47, 52, 53, 44, 27, 28, 29, 30, 33, 32, 49, 56, 57, 58, 59, 60, 61, 62, 63});
  enko.insert(QStringLiteral("#Soeji1#"));
  enko.insert(QStringLiteral("#Soeji2#"));
  std::set<QString> jyoubu = labels({1, 2, 15, 23, 26, 40, 48, 16, 17, 18, 19, 24, 25, 27, 33, 28, 29, 30, 31, 39, 41, 47, 52, 53, 44});
  for (int i = 0; i < 7; ++i) jyoubu.insert(QStringLiteral("#Soeji%1#").arg(i));
  // The two Y pages share this set: the numbers of the plain page and "#L14#" in addition, but no
  // subscript placeholders. Those pages are chosen with the horizontal member through, so which
  // member a letter belongs to is fixed in the template.
  const std::set<QString> weightsY =
      labels({1, 2, 26, 14, 15, 16, 17, 18, 19, 23, 24, 25, 27, 33, 28, 29, 30, 31, 39, 40, 41, 47, 48, 52, 53, 44});
  std::set<QString> kusabi2 = labels({1, 2, 39, 40, 41, 47, 48, 52, 53, 44, 5, 9, 12, 14, 63});
  kusabi2.insert(QStringLiteral("#Soeji1#"));
  kusabi2.insert(QStringLiteral("#Soeji2#"));
  // Ties a section's registered name to its Word template and to the placeholders found in that
  // template.
  struct Expected {
    const char* section;
    const char* file;
    std::set<QString> placeholders;
  };
  // The file name is written out for each section because it cannot be derived from the section
  // name. Mostly "Ins" becomes "Wrd", but InsTateSouJyuuryou uses WrdTateSouJyuuryo.doc,
  // InsYokoYukiNasi uses WrdYokoiYukiNasi.doc and InsPrnNoriJyuryoY uses WrdPrnNoriJyuuryoY.doc.
  // These spellings are lookup keys, so correcting one of them here would break the match.
  const Expected expected[] = {
      {"InsKusabiJyuuryo", "WrdKusabiJyuuryo.doc", weights},
      {"InsTateSouJyuuryou", "WrdTateSouJyuuryo.doc", labels({64, 65, 66})},
      {"InsKusabiKajyuu", "WrdKusabiKajyuu.doc", labels({55, 27, 37, 39, 41, 49, 51, 52, 53, 1})},
      {"InsEnkoKajyuu", "WrdEnkoKajyuu.doc", labels({55, 5, 8, 13, 14, 15, 17, 20})},
      {"InsEnkoJyuuryo", "WrdEnkoJyuuryo.doc", enko},
      {"InsKusabiJyuuryo2", "WrdKusabiJyuuryo2.doc", kusabi2},
      {"InsKusabiJyuuryoY", "WrdKusabiJyuuryoY.doc", weightsY},
      {"InsKusabiJyuuryoKani", "WrdKusabiJyuuryoKani.doc",
       labels({1, 2, 15, 17, 18, 19, 23, 25, 26, 27, 33, 28, 29, 30, 31, 39, 40, 41, 47, 48, 52, 53, 44})},
      {"InsJyoubuJyuuryo", "WrdJyoubuJyuuryo.doc", jyoubu},
      {"InsKusabiTJyuuryoWt", "WrdKusabiTJyuuryoWt.doc", labels({1, 3, 4, 8, 9, 10, 11, 100})},
      {"InsKusabiTJyuuryoWtW", "WrdKusabiTJyuuryoWtW.doc", labels({1, 3, 4, 8, 9, 10, 11, 14, 100})},
      {"InsJyoubuJyuuryoTWt", "WrdJyoubuJyuuryoTWt.doc", labels({1, 3, 4, 5, 7, 8, 13, 14, 100})},
      {"InsJyoubuJyuuryoTWtW", "WrdJyoubuJyuuryoTWtW.doc", labels({1, 3, 4, 5, 7, 8, 13, 14, 16, 17, 100})},
      {"InsJyoubuJyuuryoWt", "WrdJyoubuJyuuryoWt.doc", labels({70, 71, 72, 73, 74, 75, 76, 77, 78, 55})},
      {"InsJyoubuJyuuryoWtW", "WrdJyoubuJyuuryoWtW.doc", labels({70, 71, 72, 73, 74, 75, 76, 77, 78, 81, 79, 80, 55})},
      {"InsJyoubuJyuuryoY", "WrdJyoubuJyuuryoY.doc", weightsY},
      {"InsKusabiJyuuryoWt", "WrdKusabiJyuuryoWt.doc", labels({58, 63, 57, 56, 55})},
      {"InsKusabiJyuuryoWtW", "WrdKusabiJyuuryoWtW.doc", labels({58, 63, 57, 56, 67, 1, 2, 55})},
      {"InsYokoJyuuryo", "WrdYokoJyuuryo.doc",
       labels({1, 2, 30, 31, 32, 33, 40, 41, 42, 43, 44, 45, 12, 13, 14, 15, 16, 17, 51, 52, 18, 20, 21, 22, 23, 24, 25, 26})},
      {"InsYokoSouJyuuryo", "WrdYokoSouJyuuryo.doc", labels({34, 35, 37})},
      {"InsYokoKajyuu1_Q", "WrdYokoKajyuu1_Q.doc", labels({1, 8, 10, 12})},
      {"InsYokoKajyuu2_w", "WrdYokoKajyuu2_w.doc", labels({17, 18, 19})},
      {"InsYokoYukiNasi", "WrdYokoiYukiNasi.doc", labels({39, 34, 35, 37})},
      {"InsYokoYukiKouryo", "WrdYokoYukiKouryo.doc", labels({39, 41, 54, 43, 27, 28, 2, 29, 46, 30, 31, 34, 35, 36, 37})},
      {"InsTateYukiNasi", "WrdTateYukiNasi.doc", withOthers({39}, {"#L4_0#"})},
      {"InsTateYukiNasiWedge", "WrdTateYukiNasiWedge.doc", withOthers({39, 1, 2, 3, 4, 5}, {"#L2B1#", "#L2B1soeji#"})},
      {"InsJyoubuTateYukiNasi", "WrdJyoubuTateYukiNasi.doc", labels({42, 14})},
      // "#L43#" of WrdTateYukiKouryo and WrdTateYukiKouryo2 replaces nothing.
      {"InsTateYukiKouryo", "WrdTateYukiKouryo.doc", labels({42, 73, 37, 75, 45, 38, 68, 69, 46, 70, 34, 2, 36, 1})},
      {"InsTateYukiKouryo2", "WrdTateYukiKouryo2.doc",
       withOthers({42, 73, 37, 75, 45, 38, 68, 7, 6, 69, 46, 70, 34, 2, 36, 3, 1}, {"#L2B1#", "#L2B1soeji#"})},
      {"InsJyoubuTateYukiKouryo", "WrdJyoubuTateYukiKouryo.doc",
       withOthers({42, 73, 37, 14, 10, 15, 45, 38, 68, 75, 20, 23, 22, 69, 46, 70, 34, 2, 36, 3, 1}, {"#L2B1#", "#L2B1soeji#"})},
      {"InsSekkeiYukiKouryo", "WrdSekkeiYukiKouryo.doc", labels({39, 41, 43, 46, 27, 28, 29, 30, 31, 37, 2, 1})},
      {"InsTateSouJyuuryo2", "WrdTateSouJyuuryo2.doc", labels({1, 37})},
      {"InsPrnWakuJyuuryo", "WrdPrnWakuJyuuryo.doc", labels({74, 1, 90, 91, 92})},
      {"InsPrnNoriJyuuryo", "WrdPrnNoriJyuuryo.doc",
       withOthers({12, 13, 14, 16, 18, 32, 33, 36, 37, 39, 40, 41, 46, 47, 48}, {"#soeji1#", "#soeji2#", "#soeji3#", "#soeji4#", "#soeji5#"})},
      {"InsPrnNoriJyuryoY", "WrdPrnNoriJyuuryoY.doc",
       withOthers({8, 27, 12, 13, 14, 16, 18, 32, 33, 36, 39, 40, 41, 46, 47, 48}, {"#soeji1#", "#soeji2#", "#soeji3#", "#soeji4#", "#soeji5#"})},
      {"InsPrnNoriJyuuryoKani", "WrdPrnNoriJyuuryoKani.doc", labels({12, 14, 16, 18, 32, 36, 37, 39, 40, 41, 46, 47, 48})},
      {"InsPrnNakaJyuuryo", "WrdPrnNakaJyuuryo.doc", withOthers({65, 64, 62, 59, 58, 44, 56, 55}, {"#soeji1#", "#soeji2#"})},
      // ℓc's subscripts as on WrdYokoJyuuryo: the template shows ℓc with lc.
      {"InsYokoJyuuryoKani", "WrdYokoJyuuryoKani.doc", labels({1, 2, 12, 15, 13, 16, 17, 52, 18, 20, 21, 22, 23, 24, 25, 26, 40, 43})},
  };
  for (const Expected& e : expected) {
    // The placeholders arrive as a list and are compared as a set, so neither their order nor a
    // repeated placeholder in the template matters. A missing or an additional name does fail.
    const std::vector<QString> got = report::WordPlaceholders(e.section);
    EXPECT_EQ(std::set<QString>(got.begin(), got.end()), e.placeholders) << e.section;
    // The lookup is checked in both directions, so two sections cannot share one template without
    // one of the two checks failing.
    EXPECT_EQ(report::WordTemplateOf(e.section), e.file);
    EXPECT_EQ(report::SectionOfWordTemplate(e.file), e.section);
  }
}

// The macro is a string literal supplied by the build, joined to the folder name at compile time.
// The trailing slash is needed because the sample names are appended directly.
const std::string kSamples = TARVO_TEST_DATA_DIR "/samples/";

// Separate sections with the horizontal member deeper: the Y pages.
harness::Crafting Separate() {
  // The heights and widths are entered in millimetres and printed in metres, so hx 400 appears as
  // 0.400. It is deeper than the sample's hy, printed as 0.300, and senDanmen 1 makes the two
  // sections count separately; both are needed for the Y pages. bx 250 also differs from the
  // vertical member's width, so a mix-up of the two widths changes the printed figures.
  return {{{"CDataNoriwaku/senDanmen", "1"}, {"CDataNoriwaku/hx", "400"}, {"CDataNoriwaku/bx", "250"}}, {}, -1};
}

// A builder's texts by their slot.
std::map<QString, std::string> BySlot(const report::SectionTexts& built) {
  // A slot set twice keeps its last text. Tests look texts up by slot rather than by position, so
  // they do not depend on the order in which a builder adds them.
  std::map<QString, std::string> out;
  for (const report::SectionText& t : built.Items()) out[t.slot] = t.text;
  return out;
}

// Snow on the vertical and the horizontal frames, hs 1.000 and γs 3.0, at
// the gradient 1:n.
harness::Crafting SnowAt(const char* gradient, std::vector<std::pair<std::string, std::string>> more = {}) {
  // senYuki turns snow on and senYukiWakuHoukou 1 puts it on the vertical frames; without the
  // second the vertical snow pages are not chosen. The gradient is n of 1:n as text. In the tests
  // that use it 0.5 keeps no snow, 0.8 keeps 50 % and 1.0 keeps 100 %.
  harness::Crafting c{{{"CDataJyuuryo/senYuki", "1"}, {"CDataJyuuryo/senYukiWakuHoukou", "1"}, {"CDataJyuuryo/YukiH", "1"},
                        {"CDataJyuuryo/YukiW", "3"}, {"CDataTikei/koubaiHi", gradient}}, {}, -1};
  // The additional settings go behind the basic ones in the same list, so a test can add a berm
  // width, for example, without repeating the snow settings.
  c.before.insert(c.before.end(), more.begin(), more.end());
  return c;
}

// Comparing one text with line breaks instead of two vectors lets a failing check show which lines
// of the listings differ. It also serves to print a whole listing when a placeholder is missing.
std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

// One section of a sample case rendered alone; its listing by placeholder.
class MemberSections : public testing::Test {
 protected:
  // Runs once for the suite. The sections have to be registered before a test can ask for one by
  // name.
  static void SetUpTestSuite() { report::RegisterReports(); }

  using Rendered = report_test::Rendered;

  // The way a section reaches these tests: the request names sample, case, section and changes,
  // the harness renders that section alone, and the result holds the status, the raw listing in
  // result.fields and the values by placeholder. The optional argument is for sections whose
  // writer needs to know the part or case it stands for; left out, it stays empty in the request.
  Rendered Render(harness::Rendering rendering, const std::string& sample, int16_t caseNo, const std::string& section,
                  const harness::Crafting& crafting = {}, std::optional<int32_t> argument = {}) {
    harness::RenderRequest r = report_test::SectionRequest(dir_, rendering, kSamples + sample, caseNo, section, crafting);
    r.argument = argument;
    return report_test::RenderSection(r);
  }

  // The section shows these values printed and in Word.
  void ExpectInBothRenderings(const char* what, const std::string& sample, int16_t caseNo, const std::string& section,
                              const harness::Crafting& crafting,
                              const std::vector<std::pair<const char*, const char*>>& values,
                              std::optional<int32_t> argument = {}) {
    // The same expected texts are used for both renderings, so only values that Word writes with
    // the same alignment as paper belong in a caller's list. Values that differ in their blanks
    // have tests of their own.
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      SCOPED_TRACE(testing::Message() << what << (rendering == harness::Rendering::Word ? " word" : " printed"));
      const Rendered r = Render(rendering, sample, caseNo, section, crafting, argument);
      // A failed ASSERT leaves this helper only. The second rendering is then skipped, but the
      // calling test goes on with its next row.
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      for (const auto& [placeholder, value] : values) {
        // Checked before at(), which would throw on a missing placeholder and end the test without
        // showing the listing.
        ASSERT_TRUE(r.values.count(placeholder)) << placeholder << "\n" << Joined(r.result.fields);
        EXPECT_EQ(r.values.at(placeholder), value) << placeholder;
      }
    }
  }

  // The fixture is made anew for each test, so each test renders into its own temporary folder,
  // which is removed with the fixture.
  QTemporaryDir dir_;
};

// Removes ordinary blanks at both ends, so "   7.92" becomes "7.92"; full-width blanks stay. A
// text of blanks only becomes empty: the first erase then clears the whole string, and in the
// second the npos from the search plus 1 wraps to 0, which is a valid position in an empty string.
std::string Trimmed(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

TEST_F(MemberSections, TheSprayedFrameWedgeShowsTheCalculatedWeightsAndLoads) {
  // A placeholder's number has a meaning only within its section: "#L27#" is the count 3 on the
  // weight page and the total 98.17 on the load page. That is why a row names both.
  struct Expect {
    const char* section;
    const char* placeholder;
    const char* value;
  };
  // Method 0, case 3, as tv5calc prints it.
  const Expect expected[] = {{"InsKusabiJyuuryo", "#L19#", "7.92"},  {"InsKusabiJyuuryo", "#L29#", "7.92"},
                             {"InsKusabiJyuuryo", "#L28#", "10.10"}, {"InsKusabiJyuuryo", "#L30#", "10.10"},
                             {"InsKusabiJyuuryo", "#L31#", "18.02"}, {"InsKusabiJyuuryo", "#L44#", "12.65"},
                             {"InsKusabiJyuuryo", "#L27#", "3"},     {"InsKusabiKajyuu", "#L27#", "98.17"},
                             {"InsKusabiKajyuu", "#L41#", "12.62"},  {"InsKusabiKajyuu", "#L49#", "12.62"},
                             {"InsKusabiKajyuu", "#L53#", "2.48"}};
  // The expected figures hang together. The vertical member is 4.000 × 0.300 × 0.300 × 22.0 =
  // 7.92, the three horizontal ones are (2.000 - 0.300) × 3 × 0.300 × 0.300 × 22.0 = 10.10,
  // together 18.02. With the infill 12.65 and the soil mass 67.50 this makes the 98.17 of the load
  // page. If one figure changes, those built on it change as well.
  for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
    // Keeps one rendering per section, since several rows read the same section and rendering is
    // the costly step. It is declared inside the loop so that paper and Word do not share results.
    std::map<std::string, Rendered> done;
    for (const Expect& e : expected) {
      if (!done.count(e.section)) done[e.section] = Render(rendering, "method0-sprayed-frame.tv5", 3, e.section);
      const Rendered& r = done[e.section];
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      ASSERT_TRUE(r.values.count(e.placeholder)) << e.section << " " << e.placeholder << "\n" << Joined(r.result.fields);
      // The digits are compared here without their blanks; the width of the field is checked for
      // two chosen values after the loop.
      EXPECT_EQ(Trimmed(r.values.at(e.placeholder)), e.value) << e.section << " " << e.placeholder;
    }
    // The weights keep four places before the point, the load Pr four too.
    EXPECT_EQ(done["InsKusabiJyuuryo"].values["#L19#"], "   7.92");
    EXPECT_EQ(done["InsKusabiKajyuu"].values["#L53#"], "   2.48");
  }
}

// The Word listing less what Word alone writes is the printed listing.
TEST_F(MemberSections, BothRenderingsListTheSameValuesButThePairedDifferences) {
  // The crafting has a default so that most rows can leave it out. Rows that show a page with
  // surcharge or a Y page carry the settings that give such a page its values.
  struct Case {
    const char* sample;
    int16_t caseNo;
    const char* section;
    harness::Crafting crafting = {};
  };
  // JyousaiOption turns the surcharge on and JyousaiKajyuu gives its size; the pages ending in W
  // print it as q'.
  const harness::Crafting surcharge{{{"CDataTikei/JyousaiOption", "1"}, {"CDataTikei/JyousaiKajyuu", "10"}}, {}, -1};
  const harness::Crafting separate = Separate();
  // The rows cover pages whose two renderings can be made equal by the few replacements in the
  // loop. The pages that differ in more values are compared by
  // TheSectionAreaPageDiffersInWordOnlyWherePaired and
  // TheSnowAndSpanWeightsDifferInWordOnlyWherePaired instead.
  const Case cases[] = {
      {"method0-sprayed-frame.tv5", 3, "InsKusabiJyuuryo"}, {"method0-sprayed-frame.tv5", 22, "InsKusabiJyuuryo"},
      {"method5-rt-frame.tv5", 3, "InsKusabiJyuuryo"},      {"method5-rt-frame.tv5", 22, "InsKusabiJyuuryo"},
      {"method0-sprayed-frame.tv5", 2, "InsKusabiKajyuu"},  {"method0-sprayed-frame.tv5", 3, "InsKusabiKajyuu"},
      {"method0-sprayed-frame.tv5", 22, "InsKusabiKajyuu"}, {"method0-sprayed-frame.tv5", 10, "InsKusabiKajyuu"},
      {"method5-rt-frame.tv5", 23, "InsKusabiKajyuu"},      {"method5-rt-frame.tv5", 2, "InsKusabiKajyuu"},
      {"method0-sprayed-frame.tv5", 1, "InsTateSouJyuuryou"}, {"method5-rt-frame.tv5", 2, "InsTateSouJyuuryou"},
      {"method0-sprayed-frame.tv5", 22, "InsTateSouJyuuryou"}, {"method5-rt-frame.tv5", 10, "InsTateSouJyuuryou"},
      {"method0-sprayed-frame.tv5", 23, "InsTateSouJyuuryou"}, {"method0-sprayed-frame.tv5", 1, "InsEnkoJyuuryo"},
      {"method5-rt-frame.tv5", 1, "InsEnkoJyuuryo"},          {"method0-sprayed-frame.tv5", 1, "InsEnkoKajyuu"},
      {"method5-rt-frame.tv5", 1, "InsEnkoKajyuu"},
      {"method0-sprayed-frame.tv5", 2, "InsKusabiJyuuryo2"},  {"method5-rt-frame.tv5", 2, "InsKusabiJyuuryo2"},
      {"method0-sprayed-frame.tv5", 3, "InsKusabiJyuuryoWt"}, {"method5-rt-frame.tv5", 3, "InsKusabiJyuuryoWt"},
      {"method0-sprayed-frame.tv5", 3, "InsKusabiJyuuryoWtW", surcharge},
      {"method5-rt-frame.tv5", 3, "InsKusabiJyuuryoWtW", surcharge},
      {"method0-sprayed-frame.tv5", 3, "InsKusabiJyuuryoY", separate}, {"method0-sprayed-frame.tv5", 22, "InsKusabiJyuuryoY", separate},
      {"method0-sprayed-frame.tv5", 10, "InsJyoubuJyuuryo"}, {"method5-rt-frame.tv5", 23, "InsJyoubuJyuuryo"},
      {"method0-sprayed-frame.tv5", 10, "InsJyoubuJyuuryoWt"}, {"method5-rt-frame.tv5", 10, "InsJyoubuJyuuryoWt"},
      {"method0-sprayed-frame.tv5", 10, "InsJyoubuJyuuryoWtW", surcharge},
      {"method0-sprayed-frame.tv5", 22, "InsKusabiTJyuuryoWt"}, {"method5-rt-frame.tv5", 22, "InsKusabiTJyuuryoWt"},
      {"method0-sprayed-frame.tv5", 22, "InsKusabiTJyuuryoWtW", surcharge},
      {"method0-sprayed-frame.tv5", 23, "InsJyoubuJyuuryoTWt"}, {"method5-rt-frame.tv5", 23, "InsJyoubuJyuuryoTWt"},
      {"method0-sprayed-frame.tv5", 23, "InsJyoubuJyuuryoTWtW", surcharge},
      {"method0-sprayed-frame.tv5", 10, "InsJyoubuJyuuryoY", separate}, {"method5-rt-frame.tv5", 23, "InsJyoubuJyuuryoY", separate},
      {"method0-sprayed-frame.tv5", 0, "InsYokoJyuuryo"}, {"method5-rt-frame.tv5", 3, "InsYokoJyuuryo"},
      {"method0-sprayed-frame.tv5", 1, "InsYokoJyuuryo", separate},
      {"method0-sprayed-frame.tv5", 0, "InsYokoSouJyuuryo"}, {"method5-rt-frame.tv5", 3, "InsYokoSouJyuuryo"},
      {"method0-sprayed-frame.tv5", 0, "InsYokoKajyuu1_Q"}, {"method5-rt-frame.tv5", 3, "InsYokoKajyuu1_Q"},
      {"method0-sprayed-frame.tv5", 0, "InsYokoKajyuu2_w"}, {"method0-sprayed-frame.tv5", 3, "InsYokoKajyuu2_w"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sample << " case " << c.caseNo << " " << c.section);
    const Rendered printed = Render(harness::Rendering::Printed, c.sample, c.caseNo, c.section, c.crafting);
    const Rendered word = Render(harness::Rendering::Word, c.sample, c.caseNo, c.section, c.crafting);
    ASSERT_EQ(printed.result.status, 0) << printed.result.message;
    ASSERT_EQ(word.result.status, 0) << word.result.message;
    // Word's listing is split in two. Lines marked "(not in the template)" are values the writer
    // sets although its template has no place for them; they are only counted. The remaining lines
    // must match the printed listing in content and order.
    std::vector<std::string> onlyWord;
    std::vector<std::string> same;
    for (const std::string& line : word.result.fields) {
      EXPECT_EQ(line.find(" unset"), std::string::npos) << line;
      if (line.find("(not in the template)") != std::string::npos) onlyWord.push_back(line);
      else same.push_back(line);
    }
    // The printed listing is copied and then rewritten into what Word is expected to write, so
    // each permitted difference is spelled out once. A difference that is not rewritten here fails
    // the comparison at the end.
    std::vector<std::string> expectedPrinted = printed.result.fields;
    for (std::string& line : expectedPrinted) {
      // The search starts behind " = ", because the placeholder's own name in front of it contains
      // "#". A "#" in the value would mean that a placeholder was printed instead of being
      // replaced.
      EXPECT_EQ(line.find('#', line.find(" = ")), std::string::npos) << line;
      // Word's chapter heading has full-width brackets.
      if (line.rfind("KusabiJyuuryo #L1# = ", 0) == 0 || line.rfind("JyoubuJyuuryo #L1# = ", 0) == 0) {
        // Confirms that the printed heading has the half-width brackets before they are exchanged.
        // Otherwise find would return npos and replace would throw.
        EXPECT_NE(line.find("(縦枠)"), std::string::npos) << line;
        line.replace(line.find("(縦枠)"), std::string("(縦枠)").size(), "（縦枠）");
      }
      // Word writes the arc's soil-mass geometry, and W, θ0, Q and lx of
      // the horizontal loads, without leading blanks.
      const std::pair<const char*, std::vector<int>> unaligned[] = {
          {"EnkoJyuuryo", {27, 28, 29, 33, 32, 56, 57, 58, 59, 60, 61, 62}}, {"YokoKajyuu1_Q", {8, 10}}, {"YokoKajyuu2_w", {17, 18}}};
      // The listing names stand without the "Ins" of the section names. The head ends in "# = ",
      // so "#L8#" cannot match a longer number, and rfind with position 0 tests only the start of
      // the line. Just the value behind the head loses its blanks.
      for (const auto& [listing, numbers] : unaligned)
        for (const int n : numbers) {
          const std::string head = std::string(listing) + " #L" + std::to_string(n) + "# = ";
          if (line.rfind(head, 0) == 0) line = head + Trimmed(line.substr(head.size()));
        }
    }
    // Both sides are joined before comparing, so a line that is missing, added or moved fails just
    // like a changed value.
    EXPECT_EQ(Joined(same), Joined(expectedPrinted));
    // The soil mass and the total that WrdKusabiJyuuryo also sets stand in
    // their own sections.
    const std::map<std::string, std::size_t> setsForLater = {{"InsKusabiJyuuryo", 9u}, {"InsKusabiJyuuryoY", 4u}};
    const auto later = setsForLater.find(c.section);
    EXPECT_EQ(onlyWord.size(), later == setsForLater.end() ? 0u : later->second) << Joined(onlyWord);
  }
}

TEST_F(MemberSections, TheFrameWeightsFollowTheMethodAndTheInfill) {
  // The values are pairs of placeholder and exact text, blanks included. They list only what
  // depends on the method or on the infill switch.
  struct Case {
    const char* what;
    const char* sample;
    int16_t caseNo;
    harness::Crafting crafting;
    std::vector<std::pair<const char*, const char*>> values;
  };
  // In the sprayed frame the subscripts are the directions x and y. In the RT frame they become
  // the member numbers 0 and 2, and the height subscripts are empty. With the infill switched off
  // the page keeps its rows and prints zeros, and the thickness, the unit weight and the weight
  // have different widths: "0.000", " 0.00" and "   0.00".
  const Case cases[] = {
      {"sprayed frame", "method0-sprayed-frame.tv5", 3, {},
       {{"#bsoeji0#", "y"}, {"#bsoeji2#", "x"}, {"#bsoeji4#", "y"}, {"#hsoeji0#", "y"}, {"#hsoeji1#", "x"}, {"#L52#", "0.150"}, {"#L53#", "16.0"}}},
      // The RT frame: b0 for the frame, b2 for the infill, heights without
      // a subscript and hx as hy.
      {"RT frame", "method5-rt-frame.tv5", 3, {},
       {{"#bsoeji0#", "0"}, {"#bsoeji1#", "0"}, {"#bsoeji2#", "0"}, {"#bsoeji3#", "2"}, {"#bsoeji4#", "2"}, {"#hsoeji0#", ""}, {"#hsoeji1#", ""}}},
      {"infill off", "method0-sprayed-frame.tv5", 22, {{{"CDataJyuuryo/senTume", "0"}}, {}, -1},
       {{"#L52#", "0.000"}, {"#L53#", " 0.00"}, {"#L44#", "   0.00"}}},
  };
  for (const Case& c : cases) ExpectInBothRenderings(c.what, c.sample, c.caseNo, "InsKusabiJyuuryo", c.crafting, c.values);
  // Cases 10 and 23 number their subscripts in reading order; the RT
  // frame keeps its own heights there.
  const Rendered upper = Render(harness::Rendering::Word, "method5-rt-frame.tv5", 10, "InsJyoubuJyuuryo");
  // Nothing below can be read if the rendering failed, so the test stops here rather than letting
  // at() throw.
  ASSERT_EQ(upper.result.status, 0) << upper.result.message;
  // Read in the order of "#Soeji0#" to "#Soeji6#". The empty entries at positions 1 and 4 are the
  // heights, which have no subscript in the RT frame.
  const char* const rtSubscripts[] = {"0", "", "0", "0", "", "2", "2"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(upper.values.at("#Soeji" + std::to_string(i) + "#"), rtSubscripts[i]) << i;
  // The RT frame's widths: b0 where the frame stands, b2 for the infill.
  const Rendered rt = Render(harness::Rendering::Printed, "method5-rt-frame.tv5", 3, "InsKusabiJyuuryo");
  // The widths are compared with each other instead of with fixed texts: the two frame places
  // agree, the two infill places agree, and frame and infill differ. A page that used one width
  // throughout would pass the first two checks and fail the third.
  EXPECT_EQ(rt.values.at("#L15#"), rt.values.at("#L23#"));
  EXPECT_EQ(rt.values.at("#L40#"), rt.values.at("#L48#"));
  EXPECT_NE(rt.values.at("#L15#"), rt.values.at("#L40#"));
  EXPECT_EQ(rt.values.at("#L16#"), rt.values.at("#L24#"));
}

// One span of the horizontal chapter: the member running through by the
// height texts, ℓy or ℓc, the RT frame's display and headings, and blanks
// for an unset height. Values as tv5calc prints them.
TEST_F(MemberSections, TheHorizontalSpanWeightsFollowTheMemberThrough) {
  using Values = std::vector<std::pair<const char*, const char*>>;
  struct Case {
    const char* what;
    const char* sample;
    int16_t caseNo;
    harness::Crafting crafting;
    Values values;
  };
  // In the sample both heights print as 0.300, so this list also fixes what happens on equality:
  // the horizontal member runs through. The vertical one runs through only if hy is the larger.
  const Values horizontalThrough = {{"#L30#", "x"}, {"#L31#", "x"}, {"#L33#", "x"}, {"#L40#", "y"}, {"#L41#", "y"},
                                    {"#L44#", "y"}, {"#L45#", "x"}, {"#L13#", "0.300"}, {"#L14#", "0.300"}};
  // Some of the weights can be traced. In the first row the member through counts with its whole
  // length and the other less one width: (2.000 + 2.000 - 0.300) × 0.300 × 0.300 × 22.0 = 7.33,
  // and the infill is 1.700 × 1.700 × 0.150 × 16.0 = 6.94. With the vertical member through, 2.000
  // × 0.300 × 0.300 × 22.0 plus 1.700 × 0.250 × 0.250 × 22.0 gives 6.30. In the RT frame the
  // infill deducts 0.500 on both sides: 1.500 × 1.500 × 0.150 × 16.0 = 5.40.
  const Case cases[] = {
      {"greening case", "method0-sprayed-frame.tv5", 0, {},
       {{"#L1#", "1 作用荷重の算出(横枠)"}, {"#L2#", "1.1 枠にかかる重量"}, {"#L18#", "   7.33"}, {"#L26#", "   6.94"},
        {"#L12#", " 2.000"}, {"#L15#", " 2.000"}, {"#L52#", "22.0"}, {"#L24#", "0.150"}, {"#L25#", "16.0"}}},
      {"case 3", "method0-sprayed-frame.tv5", 3, {}, horizontalThrough},
      // hy > hx: the vertical member through, ℓy first.
      {"vertical through", "method0-sprayed-frame.tv5", 0,
       {{{"CDataNoriwaku/senDanmen", "1"}, {"CDataNoriwaku/hx", "250"}, {"CDataNoriwaku/bx", "250"}}, {}, -1},
       {{"#L30#", "y"}, {"#L31#", "y"}, {"#L33#", "y"}, {"#L40#", "x"}, {"#L42#", "x"}, {"#L14#", "0.300"},
        {"#L51#", "0.250"}, {"#L17#", "0.250"}, {"#L23#", "0.250"}, {"#L18#", "   6.30"}, {"#L26#", "   7.14"}}},
      {"no regular vertical span", "method0-sprayed-frame.tv5", 0, {{{"CDataNoriwaku/SpanY", "0"}}, {}, -1},
       {{"#L40#", "c"}, {"#L43#", "c"}, {"#L15#", " 0.500"}, {"#L22#", " 0.500"}}},
      // The RT frame: b0 for the frame, b2 for the infill, no height
      // subscript; the main-anchor headings only with the bar.
      {"RT frame with its bar", "method5-rt-frame.tv5", 3, {},
       {{"#L1#", "1 作用荷重の算出(主アンカー)"}, {"#L2#", "1.1 主アンカーにかかる重量"}, {"#L31#", "0"}, {"#L32#", ""},
        {"#L33#", "0"}, {"#L42#", ""}, {"#L44#", "2"}, {"#L45#", "2"}, {"#L13#", "0.350"}, {"#L17#", "0.350"},
        {"#L21#", "0.500"}, {"#L14#", "0.250"}, {"#L51#", "0.250"}, {"#L18#", "   7.03"}, {"#L26#", "   5.40"}}},
      {"RT frame without its bar", "method5-rt-frame.tv5", 3, {{{"CDataAncBar/IsAncBar", "0"}}, {}, -1},
       {{"#L1#", "1 作用荷重の算出(横枠)"}, {"#L2#", "1.1 枠にかかる重量"}, {"#L31#", "0"}, {"#L21#", "0.500"}}},
      {"unset height", "method0-sprayed-frame.tv5", 0, {{}, {{"CDataNoriwaku/hy", "-1e308"}}, -1},
       {{"#L14#", "     "}, {"#L51#", "     "}, {"#L13#", "0.300"}}},
  };
  // The alignment is the same on paper and in Word for this page, so one list of texts serves for
  // both.
  for (const Case& c : cases) ExpectInBothRenderings(c.what, c.sample, c.caseNo, "InsYokoJyuuryo", c.crafting, c.values);
}

// The sum and the loads of one span as tv5calc prints them (method 0,
// case 3); Word's pictured values unaligned.
TEST_F(MemberSections, TheHorizontalSpanCarriesTheCalculatedSumAndLoads) {
  // Two columns are needed because Word drops the leading blanks of some values. Where the columns
  // are equal, the alignment must be kept in Word too.
  struct Expect {
    const char* section;
    const char* placeholder;
    const char* printed;
    const char* word;
  };
  // The three sections pass one result on. The weights 7.33 and 6.94 give the sum 14.27, which is
  // W on the next page; with the slope angle, 14.27 × sin 51.34° gives Q = 11.14; divided by the
  // span 2.000 this is w = 5.57. Each page repeats the value it starts from, and there Word writes
  // it without blanks.
  const Expect expected[] = {
      {"InsYokoSouJyuuryo", "#L34#", "   7.33", "   7.33"}, {"InsYokoSouJyuuryo", "#L35#", "   6.94", "   6.94"},
      {"InsYokoSouJyuuryo", "#L37#", "  14.27", "  14.27"}, {"InsYokoKajyuu1_Q", "#L8#", "  14.27", "14.27"},
      {"InsYokoKajyuu1_Q", "#L10#", "51.34", "51.34"},      {"InsYokoKajyuu1_Q", "#L12#", "  11.14", "  11.14"},
      {"InsYokoKajyuu2_w", "#L17#", "  11.14", "11.14"},    {"InsYokoKajyuu2_w", "#L18#", "  2.000", "2.000"},
      {"InsYokoKajyuu2_w", "#L19#", "  5.57", "  5.57"},
  };
  for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
    const bool word = rendering == harness::Rendering::Word;
    // One rendering for each section again, and a fresh map for each way of rendering.
    std::map<std::string, Rendered> done;
    for (const Expect& e : expected) {
      if (!done.count(e.section)) done[e.section] = Render(rendering, "method0-sprayed-frame.tv5", 3, e.section);
      const Rendered& r = done[e.section];
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      ASSERT_TRUE(r.values.count(e.placeholder)) << e.section << " " << e.placeholder << "\n" << Joined(r.result.fields);
      EXPECT_EQ(r.values.at(e.placeholder), word ? e.word : e.printed) << e.section << " " << e.placeholder;
    }
  }
}

// Snow on, but the gradient 1:0.5 keeps none: the gradient and the sum,
// of one span or (argument 1, case 15) per vertical member, aligned to 3;
// as tv5calc prints them.
TEST_F(MemberSections, TheSteepGradientStatesNoSnowAndSumsTheWeights) {
  // A ratio of 0 comes from the gradient, not from the snow switch: snow is on with depth and unit
  // weight given. senPt 0 makes the loads come from the weights, as the free-shape case needs it
  // for its sums.
  const harness::Crafting steep{{{"CDataJyuuryo/senYuki", "1"}, {"CDataJyuuryo/YukiH", "1"}, {"CDataJyuuryo/YukiW", "3"},
                                  {"CDataTikei/koubaiHi", "0.5"}, {"CDataKajyu/senPt", "0"}}, {}, -1};
  // The argument tells the shared section which sum to print: 0 for one horizontal span, 1 for the
  // sums of a vertical member in the free-shape cases.
  struct Case {
    int16_t caseNo;
    int32_t argument;
    std::vector<std::pair<const char*, const char*>> values;
  };
  // The sums are 7.33 + 6.94 = 14.27 and 41.98 + 37.54 = 79.52. The second row is one blank
  // narrower, so the argument changes the format as well as the source of the values.
  const Case cases[] = {
      {0, 0, {{"#L39#", "0.50"}, {"#L34#", "   7.33"}, {"#L35#", "   6.94"}, {"#L37#", "  14.27"}}},
      {15, 1, {{"#L39#", "0.50"}, {"#L34#", " 41.98"}, {"#L35#", " 37.54"}, {"#L37#", " 79.52"}}},
  };
  for (const Case& c : cases) {
    // Index 0 takes the paper listing and index 1 Word's. They are compared whole after both
    // renderings ran, so placeholders not named in the row must agree as well.
    std::vector<std::string> listings[2];
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      const bool word = rendering == harness::Rendering::Word;
      SCOPED_TRACE(testing::Message() << "case " << c.caseNo << (word ? " word" : " printed"));
      const Rendered r = Render(rendering, "method0-sprayed-frame.tv5", c.caseNo, "InsYokoYukiNasi", steep, c.argument);
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      for (const auto& [placeholder, value] : c.values) {
        ASSERT_TRUE(r.values.count(placeholder)) << placeholder << "\n" << Joined(r.result.fields);
        EXPECT_EQ(r.values.at(placeholder), value) << placeholder;
      }
      listings[word ? 1 : 0] = r.result.fields;
    }
    EXPECT_EQ(Joined(listings[0]), Joined(listings[1]));
  }
}

// Snow kept at the gradient's share: the percentage and the factor by the
// gradient, ℓy or ℓc; Word differs only in lx. As
// tv5calc prints them.
TEST_F(MemberSections, TheGradientsShareOfSnowWeighsOnTheSpan) {
  // Unlike SnowAt, this leaves senYukiWakuHoukou alone: the switch concerns the vertical frames,
  // and the page tested here belongs to the horizontal ones.
  auto snow = [](const char* gradient, std::vector<std::pair<std::string, std::string>> more = {}) {
    harness::Crafting c{{{"CDataJyuuryo/senYuki", "1"}, {"CDataJyuuryo/YukiH", "1"}, {"CDataJyuuryo/YukiW", "3"},
                          {"CDataTikei/koubaiHi", gradient}}, {}, -1};
    c.before.insert(c.before.end(), more.begin(), more.end());
    return c;
  };
  struct Case {
    const char* what;
    harness::Crafting crafting;
    std::vector<std::pair<const char*, const char*>> values;
  };
  // For 1:0.8 the slope angle is 51.34°, so a span of 2.000 has the horizontal projection 2.000 ×
  // cos 51.34° = 1.249. With lx 2.000, depth 1.000, unit weight 3.0 and the share 0.50 the snow
  // weighs 3.75. Added to frame and infill, 14.27 + 3.75 = 18.02. With SpanY 0 the subscript
  // becomes c and the length 0.500.
  const Case cases[] = {
      {"1:0.8", snow("0.8"),
       {{"#L39#", "0.80"}, {"#L41#", " 50"}, {"#L43#", "0.50"}, {"#L46#", "0.50"}, {"#L54#", "y"}, {"#L28#", " 2.000"},
        {"#L29#", "1.000"}, {"#L30#", " 3.0"}, {"#L31#", "   3.75"}, {"#L36#", "   3.75"}, {"#L37#", "  18.02"}}},
      {"1:1.0", snow("1.0"), {{"#L41#", "100"}, {"#L43#", "1.00"}}},
      {"no regular vertical span", snow("0.8", {{"CDataNoriwaku/SpanY", "0"}}), {{"#L54#", "c"}, {"#L28#", " 0.500"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Rendered printed = Render(harness::Rendering::Printed, "method0-sprayed-frame.tv5", 0, "InsYokoYukiKouryo", c.crafting);
    const Rendered word = Render(harness::Rendering::Word, "method0-sprayed-frame.tv5", 0, "InsYokoYukiKouryo", c.crafting);
    ASSERT_EQ(printed.result.status, 0) << printed.result.message;
    ASSERT_EQ(word.result.status, 0) << word.result.message;
    for (const auto& [placeholder, value] : c.values) {
      ASSERT_TRUE(printed.values.count(placeholder)) << placeholder << "\n" << Joined(printed.result.fields);
      EXPECT_EQ(printed.values.at(placeholder), value) << placeholder;
    }
    // Word's values are derived from the printed ones: one more blank before "#L27#" and nothing
    // else. Comparing the whole maps also shows a placeholder that only one rendering has.
    std::map<std::string, std::string> expectedWord = printed.values;
    expectedWord["#L27#"] = " " + expectedWord["#L27#"];
    EXPECT_EQ(word.values, expectedWord);
  }
}

// The weights and the load are two sections of one calculation, so the angle 147.5425 must appear
// with the same digits in both. Values that Word writes without leading blanks are left out or
// trimmed, the others are compared with their alignment.
TEST_F(MemberSections, TheArcShowsItsAngleAndLoads) {
  // Method 0, case 1, as tv5calc prints it.
  for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
    const Rendered weights = Render(rendering, "method0-sprayed-frame.tv5", 1, "InsEnkoJyuuryo");
    const Rendered load = Render(rendering, "method0-sprayed-frame.tv5", 1, "InsEnkoKajyuu");
    ASSERT_EQ(weights.result.status, 0) << weights.result.message;
    ASSERT_EQ(load.result.status, 0) << load.result.message;
    EXPECT_EQ(weights.values.at("#L49#"), "147.5425");
    EXPECT_EQ(weights.values.at("#L56#"), "147.5425");
    EXPECT_EQ(weights.values.at("#L63#"), " 159.14");
    EXPECT_EQ(load.values.at("#L17#"), "147.5425");
    EXPECT_EQ(Trimmed(load.values.at("#L14#")), "27.02");
    EXPECT_EQ(Trimmed(load.values.at("#L15#")), "27.02");
    EXPECT_EQ(load.values.at("#L20#"), " 25.94");
  }
  // The infill's subscripts by method; without infill γe is "0.0".
  struct Case {
    const char* sample;
    harness::Crafting crafting;
    const char *x, *y, *unitWeight;
  };
  // The soil-crete method has no subscripts at all, so empty strings are the right result there
  // and not a sign of an unset value. Switching the infill off changes the unit weight only; the
  // subscripts stay those of the method.
  const Case cases[] = {
      {"method0-sprayed-frame.tv5", {}, "x", "y", "16.0"},
      {"method5-rt-frame.tv5", {}, "2", "2", "16.0"},
      {"method1-soil-crete.tv5", {}, "", "", "16.0"},
      {"method0-sprayed-frame.tv5", {{{"CDataJyuuryo/senTume", "0"}}, {}, -1}, "x", "y", " 0.0"},
  };
  for (const Case& c : cases) {
    const Rendered r = Render(harness::Rendering::Word, c.sample, 1, "InsEnkoJyuuryo", c.crafting);
    ASSERT_EQ(r.result.status, 0) << r.result.message;
    EXPECT_EQ(r.values.at("#Soeji1#"), c.x) << c.sample;
    EXPECT_EQ(r.values.at("#Soeji2#"), c.y) << c.sample;
    EXPECT_EQ(r.values.at("#L53#"), c.unitWeight) << c.sample;
  }
}

TEST_F(MemberSections, TheHorizontalMemberThroughTakesTheWholeSpan) {
  // As tv5calc computes the crafted case: Wcy = (4.000 - 0.250 × 3) × 0.300 × 0.300 × 22.0.
  for (const auto& [caseNo, section] : {std::pair<int16_t, const char*>{3, "InsKusabiJyuuryoY"}, {10, "InsJyoubuJyuuryoY"}}) {
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      const Rendered r = Render(rendering, "method0-sprayed-frame.tv5", caseNo, section, Separate());
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      EXPECT_EQ(r.values.at("#L19#"), "   6.44") << section;
      EXPECT_EQ(r.values.at("#L28#"), "  13.20") << section;
      EXPECT_EQ(r.values.at("#L31#"), "  19.64") << section;
      EXPECT_EQ(r.values.at("#L44#"), "  13.26") << section;
      EXPECT_EQ(r.values.at("#L26#"), "0.250") << section;
      EXPECT_EQ(r.values.at("#L24#"), "0.400") << section;
      EXPECT_EQ(r.values.at("#L1#"), "1 作用荷重の算出(縦枠)") << section;
    }
  }
}

TEST_F(MemberSections, TheSoilMassOfTheShoulderAddsTheSurcharge) {
  // The surcharge of 10 makes the additional terms easy to follow: each is a plan area times ten,
  // added to the soil mass of the matching page without surcharge.
  const harness::Crafting surcharge{{{"CDataTikei/JyousaiOption", "1"}, {"CDataTikei/JyousaiKajyuu", "10"}}, {}, -1};
  for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
    // The section is named directly, so the harness does not choose between the page with and
    // without W. The crafted surcharge must therefore go together with the page that prints it;
    // the plain page is rendered from the untouched sample.
    const Rendered plain = Render(rendering, "method0-sprayed-frame.tv5", 3, "InsKusabiJyuuryoWt");
    const Rendered with = Render(rendering, "method0-sprayed-frame.tv5", 3, "InsKusabiJyuuryoWtW", surcharge);
    ASSERT_EQ(plain.result.status, 0) << plain.result.message;
    ASSERT_EQ(with.result.status, 0) << with.result.message;
    EXPECT_EQ(plain.values.at("#L55#"), "  67.50");
    // ℓx・L2・q' = 2.000 × 1.500 × 10.00 more.
    EXPECT_EQ(with.values.at("#L55#"), "  97.50");
    // The surcharge is also printed as a factor of its own, not only contained in the total. The
    // same is checked for the berm further down.
    EXPECT_EQ(with.values.at("#L2#"), " 10.00");
    // The upper slope's wedge, and ℓx・L2・q' = 2.000 × 2.161 × 10.00 more.
    const Rendered upper = Render(rendering, "method0-sprayed-frame.tv5", 10, "InsJyoubuJyuuryoWt");
    const Rendered upperWith = Render(rendering, "method0-sprayed-frame.tv5", 10, "InsJyoubuJyuuryoWtW", surcharge);
    ASSERT_EQ(upper.result.status, 0) << upper.result.message;
    ASSERT_EQ(upperWith.result.status, 0) << upperWith.result.message;
    EXPECT_EQ(upper.values.at("#L55#"), "  86.12");
    // The shoulder length 2.161 comes from the sample's geometry, so the difference is 2.000 ×
    // 2.161 × 10.00 = 43.22 and 86.12 becomes 129.34. The printed length is checked as well,
    // because the total alone would not show which length was used.
    EXPECT_EQ(upperWith.values.at("#L55#"), " 129.34");
    EXPECT_EQ(upperWith.values.at("#L79#"), " 2.161");
    EXPECT_EQ(upper.values.at("#L74#"), "20.00");
    // The plain page has no place for the surcharge term, so the placeholder must be missing from
    // its values and not merely be empty.
    EXPECT_EQ(upper.values.count("#L81#"), 0u);
    // The berm: Hd1, B1 and α each one text at every place, and
    // ℓx・B1・q' = 2.000 × 1.500 × 10.00 more.
    const Rendered berm = Render(rendering, "method0-sprayed-frame.tv5", 22, "InsKusabiTJyuuryoWt");
    const Rendered bermWith = Render(rendering, "method0-sprayed-frame.tv5", 22, "InsKusabiTJyuuryoWtW", surcharge);
    ASSERT_EQ(berm.result.status, 0) << berm.result.message;
    ASSERT_EQ(bermWith.result.status, 0) << bermWith.result.message;
    EXPECT_EQ(berm.values.at("#L100#"), " 288.55");
    EXPECT_EQ(bermWith.values.at("#L100#"), " 318.55");
    EXPECT_EQ(berm.values.at("#L1#"), " 2.000");
    EXPECT_EQ(berm.values.at("#L3#"), " 1.500");
    EXPECT_EQ(bermWith.values.at("#L14#"), " 10.00");
    // The berm below the upper slope; B1 stands again in ℓx・B1・q'.
    const Rendered upperBerm = Render(rendering, "method0-sprayed-frame.tv5", 23, "InsJyoubuJyuuryoTWt");
    const Rendered upperBermWith = Render(rendering, "method0-sprayed-frame.tv5", 23, "InsJyoubuJyuuryoTWtW", surcharge);
    ASSERT_EQ(upperBerm.result.status, 0) << upperBerm.result.message;
    ASSERT_EQ(upperBermWith.result.status, 0) << upperBermWith.result.message;
    EXPECT_EQ(upperBerm.values.at("#L100#"), " 249.25");
    EXPECT_EQ(upperBermWith.values.at("#L100#"), " 279.25");
    // The berm width stands at a second place in the surcharge term. Comparing the two places
    // keeps them equal even if the sample's width changes.
    EXPECT_EQ(upperBermWith.values.at("#L16#"), upperBermWith.values.at("#L3#"));
    EXPECT_EQ(upperBerm.values.at("#L5#"), "20.00");
    // The mid-slope wedge: the triangle L1・L2/2 of soil.
    const Rendered wedge = Render(rendering, "method0-sprayed-frame.tv5", 2, "InsKusabiJyuuryo2");
    ASSERT_EQ(wedge.result.status, 0) << wedge.result.message;
    // This is the soil mass alone. It has no counterpart with a surcharge, as case 2 shows the
    // same page whatever the surcharge option says.
    EXPECT_EQ(wedge.values.at("#L63#"), " 108.00");
    EXPECT_EQ(wedge.values.at("#Soeji1#"), "x");
  }
  // The RT frame deducts b2 on both sides.
  const Rendered rt = Render(harness::Rendering::Word, "method5-rt-frame.tv5", 2, "InsKusabiJyuuryo2");
  ASSERT_EQ(rt.result.status, 0) << rt.result.message;
  EXPECT_EQ(rt.values.at("#Soeji1#"), "2");
  // The subscript alone would not prove that the right width was used, so the two printed widths
  // are compared as well. One rendering is enough here, the page having been compared in both by
  // BothRenderingsListTheSameValuesButThePairedDifferences.
  EXPECT_EQ(rt.values.at("#L40#"), rt.values.at("#L48#"));
}

// The section-area page: Word writes lx and N aligned and Wcy and Wcx
// apart, and sets the soil mass and the total for the sections that follow.
TEST_F(MemberSections, TheSectionAreaPageDiffersInWordOnlyWherePaired) {
  // Both methods that use the section area are covered, and the soil-crete method once more in an
  // upper-slope case.
  struct Case {
    const char* sample;
    int16_t caseNo;
  };
  for (const Case& c : {Case{"method1-soil-crete.tv5", 3}, Case{"method1-soil-crete.tv5", 10}, Case{"method2-easy-shelf.tv5", 3}}) {
    SCOPED_TRACE(testing::Message() << c.sample << " case " << c.caseNo);
    const Rendered printed = Render(harness::Rendering::Printed, c.sample, c.caseNo, "InsKusabiJyuuryoKani");
    const Rendered word = Render(harness::Rendering::Word, c.sample, c.caseNo, "InsKusabiJyuuryoKani");
    ASSERT_EQ(printed.result.status, 0) << printed.result.message;
    ASSERT_EQ(word.result.status, 0) << word.result.message;
    // The heading differs in its brackets only: half-width on paper, full-width in Word.
    EXPECT_EQ(printed.values.at("#L1#"), "1 作用荷重の算出(縦枠)");
    EXPECT_EQ(word.values.at("#L1#"), "1 作用荷重の算出（縦枠）");
    EXPECT_EQ(printed.values.at("#L25#"), Trimmed(word.values.at("#L25#")));
    EXPECT_EQ(printed.values.at("#L47#"), Trimmed(word.values.at("#L47#")));
    EXPECT_EQ(printed.values.at("#L27#"), Trimmed(word.values.at("#L27#")));
    // The count is padded to two places in Word and printed without padding on paper, so a count
    // of one digit has one leading blank here.
    EXPECT_EQ(word.values.at("#L27#").size(), 2u);
    // Paper prints the two member weights as one text with a full-width plus between them, while
    // Word has a placeholder for each. The printed text is therefore put together from Word's two
    // values, and "#L30#" must not exist on paper.
    EXPECT_EQ(printed.values.at("#L29#"), Trimmed(word.values.at("#L29#")) + " ＋ " + Trimmed(word.values.at("#L30#")));
    EXPECT_EQ(printed.values.count("#L30#"), 0u);
    // The value carries the marker itself, which shows that the writer set the total although this
    // template has no place for it.
    EXPECT_EQ(word.values.at("#L37#").find("(not in the template)") != std::string::npos, true);
    // These placeholders must agree including their blanks. A value that Word is to align
    // differently has to leave this list and get a check of its own above.
    for (const char* same : {"#L15#", "#L17#", "#L19#", "#L23#", "#L26#", "#L28#", "#L31#", "#L41#", "#L44#", "#L52#", "#L53#"})
      EXPECT_EQ(printed.values.at(same), word.values.at(same)) << same;
    for (const std::string& line : word.result.fields) EXPECT_EQ(line.find(" unset"), std::string::npos) << line;
  }
  // Method 1, case 3, as tv5calc prints it.
  const Rendered r = Render(harness::Rendering::Printed, "method1-soil-crete.tv5", 3, "InsKusabiJyuuryoKani");
  // The area is printed with four decimals, one more than lengths. Wcy and Wcx add up to the
  // total: 3.50 + 3.02 = 6.52.
  EXPECT_EQ(r.values.at("#L15#"), "0.0398");
  EXPECT_EQ(r.values.at("#L29#"), "3.50 ＋ 3.02");
  EXPECT_EQ(r.values.at("#L31#"), "   6.52");
  EXPECT_EQ(r.values.at("#L44#"), "   8.14");
}

TEST_F(MemberSections, TheTotalSumsTheTermsOfTheCase) {
  // A unit weight of 3.5 keeps this snow apart from the 3.0 used elsewhere. The slope face and the
  // berm of case 3 weigh 16.50 with 3.0, so 16.50 × 3.5 / 3.0 = 19.25 here.
  const harness::Crafting snow{{{"CDataJyuuryo/senYuki", "1"}, {"CDataJyuuryo/senYukiWakuHoukou", "1"},
                                 {"CDataJyuuryo/YukiW", "3.5"}, {"CDataJyuuryo/YukiH", "1.0"}},
                                {},
                                -1};
  // The page shows three rows: the symbols, their values and the sum. Symbols and values must have
  // the same number of terms in the same order.
  struct Case {
    int16_t caseNo;
    harness::Crafting crafting;
    const char *symbols, *values, *total;
  };
  // Case 1 has a single frame weight, so its first term is the infill: 13.87 + 159.14 = 173.01.
  // Case 3 gives 18.02 + 12.65 + 67.50 = 98.17, and 117.42 with the snow's 19.25. The blanks
  // belong to the expected text: the plus before Ws follows one blank, the others two.
  const Case cases[] = {
      {1, {}, "We  ＋  Wt", "13.87 ＋ 159.14", " 173.01"},
      {3, {}, "Wc  ＋  We  ＋  Wt", "18.02 ＋ 12.65 ＋ 67.50", "  98.17"},
      // Snow on the vertical frames adds its term.
      {3, snow, "Wc  ＋  We  ＋  Wt ＋  Ws", "18.02 ＋ 12.65 ＋ 67.50 ＋ 19.25", " 117.42"},
      {10, {}, "Wc  ＋  We  ＋  Wt", "18.02 ＋ 12.65 ＋ 86.12", " 116.79"},
  };
  for (const Case& c : cases) {
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      const Rendered r = Render(rendering, "method0-sprayed-frame.tv5", c.caseNo, "InsTateSouJyuuryou", c.crafting);
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      EXPECT_EQ(r.values.at("#L64#"), c.symbols) << c.caseNo;
      EXPECT_EQ(r.values.at("#L65#"), c.values) << c.caseNo;
      EXPECT_EQ(r.values.at("#L66#"), c.total) << c.caseNo;
    }
  }
  // A case outside the table: empty rows on paper, five blanks in Word.
  const Rendered printed = Render(harness::Rendering::Printed, "method0-sprayed-frame.tv5", 0, "InsTateSouJyuuryou");
  const Rendered word = Render(harness::Rendering::Word, "method0-sprayed-frame.tv5", 0, "InsTateSouJyuuryou");
  EXPECT_EQ(printed.values.at("#L64#"), "");
  EXPECT_EQ(printed.values.at("#L65#"), "");
  EXPECT_EQ(word.values.at("#L64#"), "     ");
  EXPECT_EQ(word.values.at("#L65#"), "     ");
}

// The two sentences differ only in the kind of load, uniform for case 2 and concentrated for the
// other four. The choice depends on the case, so one sample and the Word rendering suffice.
TEST_F(MemberSections, TheLoadSentenceIsTheUniformLoadOnlyInTheMidSlopeWedge) {
  for (const int16_t caseNo : {2, 3, 22, 10, 23}) {
    const Rendered r = Render(harness::Rendering::Word, "method0-sprayed-frame.tv5", caseNo, "InsKusabiKajyuu");
    ASSERT_EQ(r.result.status, 0) << r.result.message;
    EXPECT_EQ(r.values.at("#L1#"), caseNo == 2 ? "のり枠に直角に作用する分力を Pr とし、等分布荷重として作用するものとする。"
                                               : "のり枠に直角に作用する分力を Pr とし、のり枠に集中荷重として作用するものとする。")
        << caseNo;
  }
}

// Snow on the vertical frames: the statement by the gradient, the berm of
// the wedge-type cases and the sums closing the section; as tv5calc
// prints them (hs 1.000, γs 3.0).
TEST_F(MemberSections, TheVerticalFrameCarriesTheGradientsShareOfSnow) {
  using Values = std::vector<std::pair<const char*, const char*>>;
  // argument is what the report passes to the section's writer. It stays empty for sections that
  // find out by themselves what to show.
  struct Case {
    const char* what;
    int16_t caseNo;
    const char* section;
    std::optional<int32_t> argument;
    harness::Crafting crafting;
    Values values;
  };
  // The sums can be followed by hand. A berm weighs width × depth × lx × unit weight, 1.500 ×
  // 1.000 × 2.000 × 3.0 = 9.00, or 10.80 with 1.800. The slope face at 50 % brings 7.50, so case 3
  // has 16.50 of snow and 18.02 + 12.65 + 67.50 + 16.50 = 114.67. Case 10 has 7.50 + 2.161 × 1.000
  // × 2.000 × 3.0 = 20.46 and reaches 137.25. The argument picks the berm: 3 prints L with
  // subscript 2, 22 prints B with subscript 1.
  const Case cases[] = {
      {"1:0.5 keeps none", 1, "InsTateYukiNasi", 0, SnowAt("0.5"), {{"#L4_0#", ""}, {"#L39#", "0.50"}}},
      // The upper part of the two-stage slope: Ws3 and its own gradient.
      {"upper slope part", 15, "InsTateYukiNasi", 2, SnowAt("0.5"), {{"#L4_0#", "3"}, {"#L39#", "1.20"}}},
      {"berm L2 of case 3", 3, "InsTateYukiNasiWedge", 3, SnowAt("0.5"),
       {{"#L39#", "0.50"}, {"#L2B1#", "L"}, {"#L2B1soeji#", "2"}, {"#L1#", " 1.500"}, {"#L2#", " 1.000"}, {"#L3#", " 2.000"},
        {"#L4#", " 3.0"}, {"#L5#", "   9.00"}}},
      {"berm B1 of case 22", 22, "InsTateYukiNasiWedge", 22, SnowAt("0.5", {{"CDataTikei/HeiyouB(0)", "1.8"}}),
       {{"#L2B1#", "B"}, {"#L2B1soeji#", "1"}, {"#L1#", " 1.800"}, {"#L5#", "  10.80"}}},
      {"both gradients", 10, "InsJyoubuTateYukiNasi", {}, SnowAt("0.5"), {{"#L42#", "0.50"}, {"#L14#", "2.75"}}},
      {"1:0.8, cases 1 and 2", 1, "InsTateYukiKouryo", {}, SnowAt("0.8"),
       {{"#L42#", "0.80"}, {"#L73#", " 50"}, {"#L37#", "0.50"}, {"#L75#", "0.50"}, {"#L45#", " 4.000"}, {"#L38#", "51.34"},
        {"#L68#", " 1.000"}, {"#L69#", " 2.000"}, {"#L46#", " 3.0"}, {"#L70#", "   7.50"}, {"#L1#", " 180.51"}}},
      {"1:1.0", 2, "InsTateYukiKouryo", {}, SnowAt("1.0"), {{"#L73#", "100"}, {"#L37#", "1.00"}, {"#L75#", "1.00"}}},
      // The slope face at 50 %, the berm with the full snow; hs, the berm
      // width and lx unpadded for their centred fields.
      {"slope face and berm L2", 3, "InsTateYukiKouryo2", 3, SnowAt("0.8"),
       {{"#L73#", " 50"}, {"#L2B1#", "L"}, {"#L2B1soeji#", "2"}, {"#L6#", "1.500"}, {"#L68#", "1.000"}, {"#L7#", "1.000"},
        {"#L69#", "2.000"}, {"#L70#", "  16.50"}, {"#L34#", "18.02"}, {"#L2#", "12.65"}, {"#L3#", " 67.50"}, {"#L36#", "16.50"},
        {"#L1#", " 114.67"}}},
      {"slope face and berm B1", 22, "InsTateYukiKouryo2", 22, SnowAt("0.8"),
       {{"#L2B1#", "B"}, {"#L2B1soeji#", "1"}, {"#L70#", "  16.50"}, {"#L1#", " 335.72"}}},
      // The upper slope's gradient 1:2.75 keeps the full snow on the berm.
      {"slope face and berm of case 10", 10, "InsJyoubuTateYukiKouryo", {}, SnowAt("0.8"),
       {{"#L73#", " 50"}, {"#L14#", "2.75"}, {"#L10#", "100"}, {"#L15#", "1.00"}, {"#L22#", "1.00"}, {"#L2B1#", "L"},
        {"#L20#", " 2.161"}, {"#L23#", " 1.000"}, {"#L70#", "  20.46"}, {"#L1#", " 137.25"}}},
      {"slope face and berm of case 23", 23, "InsJyoubuTateYukiKouryo", {}, SnowAt("0.8"),
       {{"#L2B1#", "B"}, {"#L2B1soeji#", "1"}, {"#L20#", " 1.500"}, {"#L1#", " 296.42"}}},
  };
  // Only the first sample is needed, as the rows vary the case, the section and the gradient but
  // not the method.
  for (const Case& c : cases)
    ExpectInBothRenderings(c.what, "method0-sprayed-frame.tv5", c.caseNo, c.section, c.crafting, c.values, c.argument);
}

// The weights per horizontal span of the free-shape cases, as tv5calc
// prints them: the rows of the sums by what is considered, the note on Nx,
// the frame page by the member through and the infill by the method.
TEST_F(MemberSections, TheFreeShapeSpanSumsWhatIsConsidered) {
  // Wraps a list of settings into a crafting, so that the rows below stay short. The list is taken
  // by value and moved on.
  auto with = [](std::vector<std::pair<std::string, std::string>> set) { return harness::Crafting{std::move(set), {}, -1}; };
  const std::vector<std::pair<std::string, std::string>> snow = {
      {"CDataJyuuryo/senYuki", "1"}, {"CDataJyuuryo/YukiH", "1"}, {"CDataJyuuryo/YukiW", "3"}, {"CDataTikei/koubaiHi", "0.8"}};
  // Puts the snow settings behind the row's own. It works on its own copy, so the shared snow list
  // stays as it is for the other rows.
  auto snowAnd = [&](std::vector<std::pair<std::string, std::string>> more) {
    more.insert(more.end(), snow.begin(), snow.end());
    return with(more);
  };
  using Values = std::vector<std::pair<const char*, const char*>>;
  struct Case {
    const char* what;
    const char* sample;
    int16_t caseNo;
    const char* section;
    harness::Crafting crafting;
    Values values;
  };
  // Two weights recur. The frame is 11.000 × 0.300 × 0.300 × 22.0 = 21.78 plus 1.700 × 6 × 0.300 ×
  // 0.300 × 22.0 = 20.20, together 41.98; the infill is (11.000 - 0.300 × 6) × 1.700 × 0.150 ×
  // 16.0 = 37.54. Half the snow on the projection 11.000 × cos 45° gives 23.33. What is switched
  // off drops out of both symbols and values: both with snow make 102.85, the infill with snow
  // 60.87, the frame with snow 65.31, and snow alone 23.33.
  const Case cases[] = {
      {"frame and infill", "method0-sprayed-frame.tv5", 15, "InsTateSouJyuuryo2", {},
       {{"#L1#", "Wc ＋ We　＝　  41.98 ＋   37.54"}, {"#L37#", "  79.52"}}},
      {"infill alone", "method0-sprayed-frame.tv5", 16, "InsTateSouJyuuryo2", with({{"CDataJyuuryo/senWaku", "0"}}),
       {{"#L1#", "We　＝　  37.54"}, {"#L37#", "  37.54"}}},
      {"snow with both", "method0-sprayed-frame.tv5", 15, "InsSekkeiYukiKouryo", with(snow),
       {{"#L39#", "0.80"}, {"#L41#", " 50"}, {"#L43#", "0.50"}, {"#L46#", "0.50"}, {"#L27#", "11.000"}, {"#L2#", "45.00"},
        {"#L28#", " 2.000"}, {"#L29#", "1.000"}, {"#L30#", "3.0"}, {"#L31#", " 23.33"},
        {"#L1#", "Wc ＋ We ＋ Ws　　＝　  41.98 ＋   37.54 ＋   23.33"}, {"#L37#", "102.85"}}},
      // After the infill alone the snow value follows " ＋" without a blank.
      {"snow with the infill", "method0-sprayed-frame.tv5", 16, "InsSekkeiYukiKouryo", snowAnd({{"CDataJyuuryo/senWaku", "0"}}),
       {{"#L1#", "We ＋ Ws　　＝　  37.54 ＋  23.33"}, {"#L37#", " 60.87"}}},
      {"snow with the frame", "method0-sprayed-frame.tv5", 15, "InsSekkeiYukiKouryo", snowAnd({{"CDataJyuuryo/senTume", "0"}}),
       {{"#L1#", "Wc ＋ Ws　　＝　  41.98 ＋   23.33"}, {"#L37#", " 65.31"}}},
      {"snow alone", "method0-sprayed-frame.tv5", 15, "InsSekkeiYukiKouryo",
       snowAnd({{"CDataJyuuryo/senWaku", "0"}, {"CDataJyuuryo/senTume", "0"}}), {{"#L1#", "Ws　　＝　  23.33"}, {"#L37#", " 23.33"}}},
      {"the note on Nx", "method0-sprayed-frame.tv5", 15, "InsPrnWakuJyuuryo", {},
       {{"#L74#", "1 設計荷重の算出"}, {"#L1#", "1.1 枠にかかる重量"}, {"#L90#", "ただし、N"}, {"#L91#", "x"}, {"#L92#", "は横枠の本数とする。"}}},
      {"no note with snow alone", "method0-sprayed-frame.tv5", 16, "InsPrnWakuJyuuryo",
       snowAnd({{"CDataJyuuryo/senWaku", "0"}, {"CDataJyuuryo/senTume", "0"}}), {{"#L90#", ""}, {"#L91#", ""}, {"#L92#", ""}}},
      {"vertical member through", "method0-sprayed-frame.tv5", 15, "InsPrnNoriJyuuryo", {},
       {{"#soeji1#", "y"}, {"#soeji2#", "y"}, {"#soeji3#", "y"}, {"#soeji4#", "x"}, {"#soeji5#", "x"}, {"#L14#", "11.000"},
        {"#L12#", "0.300"}, {"#L33#", "0.300"}, {"#L36#", " 2.000"}, {"#L39#", " 6"}, {"#L16#", "22.0"}}},
      // Case 16 by the effective heights: Wcy = (11.000 - 0.250 × 6) × 0.300 × 0.300 × 22.0.
      {"horizontal member through", "method0-sprayed-frame.tv5", 16, "InsPrnNoriJyuryoY", Separate(),
       {{"#soeji1#", "x"}, {"#soeji2#", "y"}, {"#soeji3#", "y"}, {"#soeji4#", "x"}, {"#soeji5#", "x"}, {"#L8#", "0.250"},
        {"#L27#", " 6"}, {"#L33#", "0.400"}, {"#L18#", "  18.81"}, {"#L41#", "  26.40"}, {"#L48#", "  45.21"}}},
      {"section area", "method1-soil-crete.tv5", 15, "InsPrnNoriJyuuryoKani", {},
       {{"#L12#", "0.0457"}, {"#L14#", " 7.850"}, {"#L36#", " 1.500"}, {"#L37#", "0.350"}}},
      {"infill", "method0-sprayed-frame.tv5", 15, "InsPrnNakaJyuuryo", {},
       {{"#soeji1#", "x"}, {"#soeji2#", "y"}, {"#L64#", "0.300"}, {"#L58#", "0.300"}, {"#L44#", "0.150"}, {"#L56#", "16.0"}}},
      {"infill of the soil-crete method", "method1-soil-crete.tv5", 15, "InsPrnNakaJyuuryo", {}, {{"#soeji1#", ""}, {"#soeji2#", ""}}},
      {"infill off", "method0-sprayed-frame.tv5", 16, "InsPrnNakaJyuuryo", with({{"CDataJyuuryo/senTume", "0"}}),
       {{"#L44#", "0.000"}, {"#L56#", " 0.0"}}},
  };
  // The widths of the numbers inside the joined sums are part of the expected texts, so a change
  // in alignment fails here even if the figures are right.
  for (const Case& c : cases) ExpectInBothRenderings(c.what, c.sample, c.caseNo, c.section, c.crafting, c.values);
}

// The pages of this chapter area whose Word writers align or picture some
// values otherwise: the same digits, and only those placeholders differ;
// the values Word also sets for later sections replace nothing. The
// printed values as tv5calc prints them.
TEST_F(MemberSections, TheSnowAndSpanWeightsDifferInWordOnlyWherePaired) {
  // Two gradients give the two groups of pages: 0.8 for those that add snow to the sum, 0.5 for
  // those stating that none stays.
  const harness::Crafting snow = SnowAt("0.8"), steep = SnowAt("0.5");
  // paired names the placeholders that may differ in their blanks, wordOnly the number of values
  // that Word sets without a place in the template, and printed some fixed texts from paper. Where
  // printed is empty, the row only compares the two renderings.
  struct Case {
    const char* sample;
    int16_t caseNo;
    const char* section;
    std::optional<int32_t> argument;
    harness::Crafting crafting;
    std::set<std::string> paired;
    std::size_t wordOnly;
    std::vector<std::pair<const char*, const char*>> printed;
  };
  // The weights on the free-shape frame pages. The section-area page adds its area and its count
  // to them, as Word aligns these differently too.
  const std::set<std::string> frameWeights = {"#L18#", "#L41#", "#L46#", "#L47#", "#L48#"};
  std::set<std::string> kani = frameWeights;
  kani.insert({"#L32#", "#L39#"});
  // The easy-shelf page has a set of its own, because there Word writes lengths and the unit
  // weight differently as well as the weights.
  const std::set<std::string> easyShelf = {"#L12#", "#L15#", "#L18#", "#L20#", "#L22#", "#L26#", "#L52#"};
  // The easy-shelf figures follow the same pattern as the framed ones, with an area in place of
  // width times height: (1.500 + 1.500 - 0.350) × 0.0398 × 22.0 = 2.32 for the members and 1.150 ×
  // 1.150 × 0.150 × 16.0 = 3.17 for the infill. The same holds in the free-shape soil-crete row:
  // 7.850 × 0.0457 × 22.0 = 7.89.
  const Case cases[] = {
      {"method0-sprayed-frame.tv5", 1, "InsTateYukiNasi", 0, steep, {}, 0, {}},
      {"method0-sprayed-frame.tv5", 15, "InsTateYukiNasi", 2, steep, {}, 0, {}},
      {"method0-sprayed-frame.tv5", 3, "InsTateYukiNasiWedge", 3, steep, {}, 0, {}},
      {"method0-sprayed-frame.tv5", 23, "InsJyoubuTateYukiNasi", {}, steep, {}, 4, {}},
      {"method0-sprayed-frame.tv5", 1, "InsTateYukiKouryo", {}, snow, {"#L34#", "#L2#", "#L36#"}, 1,
       {{"#L34#", "13.87"}, {"#L36#", "159.14"}, {"#L2#", " 7.50"}}},
      {"method5-rt-frame.tv5", 2, "InsTateYukiKouryo", {}, snow, {"#L34#", "#L2#", "#L36#"}, 1, {}},
      {"method0-sprayed-frame.tv5", 3, "InsTateYukiKouryo2", 3, snow, {"#L45#", "#L46#"}, 1, {{"#L45#", " 4.000"}, {"#L46#", " 3.0"}}},
      {"method0-sprayed-frame.tv5", 22, "InsTateYukiKouryo2", 22, snow, {"#L45#", "#L46#"}, 1, {}},
      {"method0-sprayed-frame.tv5", 10, "InsJyoubuTateYukiKouryo", {}, snow, {"#L34#", "#L2#", "#L36#", "#L3#"}, 0,
       {{"#L34#", "18.02"}, {"#L2#", "12.65"}, {"#L36#", "20.46"}, {"#L3#", " 86.12"}}},
      {"method0-sprayed-frame.tv5", 23, "InsJyoubuTateYukiKouryo", {}, snow, {"#L34#", "#L2#", "#L36#", "#L3#"}, 0, {}},
      {"method0-sprayed-frame.tv5", 16, "InsSekkeiYukiKouryo", {}, snow, {}, 0, {}},
      {"method0-sprayed-frame.tv5", 15, "InsTateSouJyuuryo2", {}, {}, {}, 0, {}},
      {"method0-sprayed-frame.tv5", 15, "InsPrnWakuJyuuryo", {}, {}, {}, 0, {}},
      {"method0-sprayed-frame.tv5", 15, "InsPrnNoriJyuuryo", {}, {}, frameWeights, 0,
       {{"#L18#", "  21.78"}, {"#L41#", "  20.20"}, {"#L46#", "  21.78"}, {"#L47#", "  20.20"}, {"#L48#", "  41.98"}}},
      {"method0-sprayed-frame.tv5", 16, "InsPrnNoriJyuuryo", {}, {}, frameWeights, 0, {}},
      {"method0-sprayed-frame.tv5", 15, "InsPrnNoriJyuryoY", {}, Separate(), {}, 0, {}},
      {"method1-soil-crete.tv5", 15, "InsPrnNoriJyuuryoKani", {}, {}, kani, 0,
       {{"#L32#", "0.0457"}, {"#L39#", "6"}, {"#L18#", "   7.89"}, {"#L41#", "   6.94"}, {"#L48#", "  14.83"}}},
      {"method0-sprayed-frame.tv5", 15, "InsPrnNakaJyuuryo", {}, {}, {"#L65#", "#L62#", "#L59#", "#L55#"}, 0,
       {{"#L65#", "11.000"}, {"#L62#", " 6"}, {"#L59#", " 2.000"}, {"#L55#", "  37.54"}}},
      {"method1-soil-crete.tv5", 15, "InsPrnNakaJyuuryo", {}, {}, {"#L65#", "#L62#", "#L59#", "#L55#"}, 0, {}},
      {"method2-easy-shelf.tv5", 1, "InsYokoJyuuryoKani", {}, {}, easyShelf, 0,
       {{"#L1#", "1 作用荷重の算出(主アンカー)"}, {"#L2#", "1.1 主アンカーにかかる重量"}, {"#L40#", "y"}, {"#L43#", "y"},
        {"#L12#", " 1.500"}, {"#L13#", "0.0398"}, {"#L15#", " 1.500"}, {"#L16#", "0.350"}, {"#L21#", "0.350"},
        {"#L52#", "22.0"}, {"#L18#", "   2.32"}, {"#L26#", "   3.17"}}},
      // No regular vertical span: ℓc and lc, as printed.
      {"method2-easy-shelf.tv5", 3, "InsYokoJyuuryoKani", {}, {{{"CDataNoriwaku/SpanY", "0"}}, {}, -1}, easyShelf, 0,
       {{"#L40#", "c"}, {"#L43#", "c"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sample << " case " << c.caseNo << " " << c.section);
    const Rendered printed = Render(harness::Rendering::Printed, c.sample, c.caseNo, c.section, c.crafting, c.argument);
    const Rendered word = Render(harness::Rendering::Word, c.sample, c.caseNo, c.section, c.crafting, c.argument);
    ASSERT_EQ(printed.result.status, 0) << printed.result.message;
    ASSERT_EQ(word.result.status, 0) << word.result.message;
    for (const auto& [placeholder, value] : c.printed) {
      ASSERT_TRUE(printed.values.count(placeholder)) << placeholder;
      EXPECT_EQ(printed.values.at(placeholder), value) << placeholder;
    }
    // Counts the values without a place in the template and makes sure that no placeholder was
    // left unset. The number must be exact, so a value that gains or loses its place in the
    // template is noticed.
    std::size_t onlyWord = 0;
    for (const std::string& line : word.result.fields) {
      EXPECT_EQ(line.find(" unset"), std::string::npos) << line;
      if (line.find("(not in the template)") != std::string::npos) ++onlyWord;
    }
    EXPECT_EQ(onlyWord, c.wordOnly) << Joined(word.result.fields);
    for (const std::string& line : printed.result.fields) EXPECT_EQ(line.find('#', line.find(" = ")), std::string::npos) << line;
    std::size_t differing = 0;
    // Goes through the printed values and looks each one up in Word, so none of them may be
    // missing there. Paired placeholders must have the same digits, the rest must be identical
    // with their blanks.
    for (const auto& [placeholder, value] : printed.values) {
      ASSERT_TRUE(word.values.count(placeholder)) << placeholder;
      const std::string& other = word.values.at(placeholder);
      if (c.paired.count(placeholder)) {
        EXPECT_EQ(Trimmed(other), Trimmed(value)) << placeholder;
        // The comparison yields 0 or 1, so this counts the paired values that really differ in
        // their blanks.
        differing += other != value;
      } else {
        EXPECT_EQ(other, value) << placeholder;
      }
    }
    // Each pairing shows somewhere.
    if (!c.paired.empty()) {
      // Without this check a row could name placeholders that no longer differ. One differing
      // value is enough for the row to pass.
      EXPECT_GT(differing, 0u);
    }
  }
}

// A sample case made current as the program would, for the builders and
// writers called directly.
class MemberCase : public testing::Test {
 protected:
  // The global state the builders read is set up here: registered reports and forms, the running
  // program, its folder, and method 0 in case 3 as the current case. Tests may then change
  // CurNori() directly. If preparing the case fails, the ASSERT keeps the test body from running,
  // while TearDown still does its work.
  void SetUp() override {
    report::RegisterReports();
    report::RegisterCompiledForms();
    harness::StartAsProgram();
    shell::SetProgramFolder(QStringLiteral(TARVO_PROGRAM_DIR));
    ASSERT_EQ(harness::PrepareCase("test", kSamples + "method0-sprayed-frame.tv5", 3, {}, 2, 2), 0);
  }
  // The heading counters and the loaded forms are global and would outlive the fixture. Resetting
  // them keeps the headings and captions of one test out of the next, and EndProgram closes what
  // StartAsProgram opened.
  void TearDown() override {
    ChapterNo = 0;
    SectionNo = 0;
    report::UnloadAll();
    harness::EndProgram();
  }
  // As a member it exists before SetUp starts and until after TearDown, so it covers the whole
  // life of the started program.
  docout_fixture::RecordingHost host_;
};

// The headings continue the report's counters, made once per section.
TEST_F(MemberCase, TheHeadingsFollowThePreviousChapter) {
  // Values other than 0 show that the builders continue the counters and do not start again. The
  // weights open a chapter, so 2 becomes 3 and the section restarts at 1; the load page only takes
  // the next section, 3.2. The builders change these globals, so the weights must be built before
  // the load.
  ChapterNo = 2;
  SectionNo = 4;
  const report::SectionTexts weights = member::KusabiJyuuryoTexts(member::Rendering::Printed);
  const report::SectionTexts load = member::KusabiKajyuuTexts(member::Rendering::Printed);
  EXPECT_EQ(weights.Items()[0].text, "3 作用荷重の算出(縦枠)");
  EXPECT_EQ(weights.Items()[1].text, "3.1 枠にかかる重量");
  EXPECT_EQ(load.Items()[0].text, "3.2 作用重量");
}

// The load Q opens a section, the uniform load w continues it; unset
// loads print blanks, Word's pictured ones empty.
TEST_F(MemberCase, TheHorizontalLoadsCountTheirSectionAndBlankTheUnset) {
  // Starting from section 1, the page with Q moves to 2.2, and the page with w must leave the
  // counter at 2. That is checked before the Word texts are built, because building the page with
  // Q again counts another section.
  ChapterNo = 2;
  SectionNo = 1;
  // A reference into the current case, so the values cleared here are the ones the builders read.
  CDataKajyu& k = CurNori().DataKajyu();
  k.YokoW = kNoValue;
  k.YokoQ = kNoValue;
  const report::SectionTexts q = member::YokoKajyuu1QTexts(member::Rendering::Printed);
  EXPECT_EQ(q.Items()[0].text, "2.2 作用荷重");
  const report::SectionTexts w = member::YokoKajyuu2wTexts(member::Rendering::Printed);
  EXPECT_EQ(SectionNo, 2);
  EXPECT_EQ(BySlot(q)[QStringLiteral("Label8")], "     ");
  EXPECT_EQ(BySlot(q)[QStringLiteral("Label12")], "     ");
  EXPECT_EQ(BySlot(w)[QStringLiteral("Label17")], "     ");
  // A value that paper aligns turns into five blanks when it is unset, whereas one that Word
  // writes unaligned turns into an empty text. The two results are both blank on the page but must
  // not be exchanged in these checks.
  EXPECT_EQ(BySlot(member::YokoKajyuu1QTexts(member::Rendering::Word))[QStringLiteral("Label8")], "");
  EXPECT_EQ(BySlot(member::YokoKajyuu2wTexts(member::Rendering::Word))[QStringLiteral("Label17")], "");
}

// An unset snow ratio is no 0: its texts are blank, never a sentinel.
TEST_F(MemberCase, AnUnsetSnowRatioPrintsBlanks) {
  // The ratio feeds the percentage and the factors, so the three slots derived from it are checked
  // together. Multiplying the unset marker into a percentage would print a huge number.
  CurNori().DataKajyu().YukiRitu1 = kNoValue;
  for (const member::Rendering rendering : {member::Rendering::Printed, member::Rendering::Word}) {
    std::map<QString, std::string> texts;
    // The result is kept in a named variable so that the items outlive the loop that walks through
    // them.
    const report::SectionTexts built = member::YokoYukiKouryoTexts(rendering);
    for (const report::SectionText& t : built.Items()) texts[t.slot] = t.text;
    for (const char* slot : {"Label41", "Label43", "Label46"}) EXPECT_EQ(texts[QString::fromLatin1(slot)], "     ") << slot;
  }
}

// A count that could not be computed and values without value print
// blanks in both renderings, never the sentinels.
TEST_F(MemberCase, NoValuesPrintBlanks) {
  // Three unset inputs blank seven slots, because a value that the page repeats has a slot at each
  // place. The count uses the 16-bit marker, the weight and the width use the one for
  // floating-point values.
  CDataKajyu& k = CurNori().DataKajyu();
  k.HoukaiN = kNoValueInt16;
  k.TateWcy = kNoValue;
  CurNori().DataNoriwaku().by = kNoValue;
  for (const member::Rendering rendering : {member::Rendering::Printed, member::Rendering::Word}) {
    std::map<QString, std::string> texts;
    const report::SectionTexts built = member::KusabiJyuuryoTexts(rendering);
    for (const report::SectionText& t : built.Items()) texts[t.slot] = t.text;
    for (const char* slot : {"Label27", "Label41", "Label19", "Label29", "Label15", "Label26", "Label48"})
      EXPECT_EQ(texts[QString::fromLatin1(slot)], "     ") << slot;
  }
}

// The section-area page fills itself, says where the next form stands,
// and prints no sentinel: an unset area and span and an uncomputed count
// are blank on paper and in Word.
TEST_F(MemberCase, TheSectionAreaPageFillsItselfAndPrintsNoSentinel) {
  report::RegisterCompiledForms();
  report::RegisterReports();
  // Set before the form is loaded and started, since the form takes its values from the current
  // case when it fills itself.
  CurNori().DataNoriwaku().Ac = kNoValue;
  CurNori().DataNoriwaku().lx = kNoValue;
  CurNori().DataKajyu().HoukaiN = kNoValueInt16;
  // Only forms that fill themselves have ReportStart, so the cast also proves that this section
  // was registered as such a form.
  auto* form = dynamic_cast<report::SelfFillingForm*>(report::Load(QStringLiteral("InsKusabiJyuuryoKani")));
  ASSERT_NE(form, nullptr);
  int32_t height = 0;
  // ReportStart does two things: it writes the captions and returns through its argument the
  // position at which the next form goes.
  form->ReportStart(height);
  EXPECT_EQ(height, 8900);
  // Paper and Word differ here in which texts are aligned. On paper the area, the length and the
  // count are plain, so they become empty and just Label41 has five blanks. In Word the length and
  // the count are aligned and give five blanks, while the area stays empty.
  EXPECT_EQ(form->Item(u"Label15").Caption, QString());
  EXPECT_EQ(form->Item(u"Label25").Caption, QString());
  EXPECT_EQ(form->Item(u"Label27").Caption, QString());
  EXPECT_EQ(form->Item(u"Label41").Caption, QStringLiteral("     "));
  std::map<QString, std::string> word;
  const report::SectionTexts texts = member::KusabiJyuuryoKaniTexts(member::Rendering::Word);
  for (const report::SectionText& t : texts.Items()) word[t.slot] = t.text;
  EXPECT_EQ(word[QStringLiteral("Label15")], "");
  EXPECT_EQ(word[QStringLiteral("Label25")], "     ");
  EXPECT_EQ(word[QStringLiteral("Label27")], "     ");
}

// Below version 9 a writer opens its template and returns: nothing set,
// no heading counted.
TEST_F(MemberCase, AnOldEngineLeavesTheTemplateAndTheCountersAlone) {
  for (const char* section : {"InsKusabiJyuuryo", "InsKusabiKajyuu", "InsKusabiJyuuryoKani", "InsKusabiTJyuuryoWt", "InsYokoJyuuryo",
                              "InsYokoSouJyuuryo", "InsYokoKajyuu1_Q", "InsYokoKajyuu2_w", "InsYokoYukiNasi",
                              "InsYokoYukiKouryo", "InsYokoJyuuryoKani", "InsTateYukiNasi", "InsTateYukiNasiWedge",
                              "InsJyoubuTateYukiNasi", "InsTateYukiKouryo", "InsTateYukiKouryo2", "InsJyoubuTateYukiKouryo",
                              "InsSekkeiYukiKouryo", "InsTateSouJyuuryo2", "InsPrnWakuJyuuryo", "InsPrnNoriJyuuryo",
                              "InsPrnNoriJyuryoY", "InsPrnNoriJyuuryoKani", "InsPrnNakaJyuuryo"}) {
    // A new document for each section, so that the text read below can only come from the writer
    // just called. The version is lowered before WordStart and before the writer looks at it.
    docout::WordPrintOut old;
    old.Settings.engineVersion = 8;
    old.WordStart();
    // Both counters are put back to a known value for each section; a writer that counted a
    // heading would move at least one of them away from 1.
    ChapterNo = 1;
    SectionNo = 1;
    // A misspelled or unregistered name stops the test here instead of calling through a null
    // pointer.
    const report::SectionEntry* entry = report::FindSection(section);
    ASSERT_NE(entry, nullptr) << section;
    entry->writer(old, 0);
    EXPECT_EQ(ChapterNo, 1) << section;
    EXPECT_EQ(SectionNo, 1) << section;
    // With nothing replaced, the template's placeholders must still be in the text. Finding them
    // also proves that the template was opened and not skipped.
    const std::string text = old.CurrentSection()->PlainText();
    for (const QString& p : report::WordPlaceholders(section))
      EXPECT_NE(text.find(p.toStdString()), std::string::npos) << section << " " << p.toStdString();
  }
}

// The printed page shows a repeated text at each of its places.
TEST_F(MemberCase, TheBermPageShowsEachRepeatedTextAtEveryPlace) {
  report::RegisterCompiledForms();
  // Fills the form before it is fetched below. Load then hands out the form with its captions in
  // place, which is what the test reads.
  PrintModule::PrnKusabiTJyuuryoWt();
  report::Form& form = *report::Load(QStringLiteral("InsKusabiTJyuuryoWt"));
  const CDataTikei& t = CurNori().DataTikei();
  // The expected text is formatted from the current case instead of being typed in, two places
  // before the point and three after. The check thus holds for whatever berm height the sample
  // has.
  for (const char16_t* slot : {u"Lab1", u"Lab2", u"Lab7"}) EXPECT_EQ(form.Item(slot).Caption.toStdString(), notation::Dec(t.HeiyouHd[0], 2, 3));
  for (const char16_t* slot : {u"Lab3", u"Lab5", u"Lab12"}) EXPECT_EQ(form.Item(slot).Caption.toStdString(), notation::Dec(t.HeiyouB[0], 2, 3));
  // The angle's text is not computed here; it is enough that its two places agree.
  EXPECT_EQ(form.Item(u"Lab4").Caption, form.Item(u"Lab6").Caption);
}

// The free-shape pages of the RT frame: b0 for the frame with heights
// without a subscript, b2 for the infill; the vertical page's subscripts
// as printed (Word's own swapped b and h of Wcy, gave Wcx's height "y").
TEST_F(MemberCase, TheFreeShapePagesOfTheRTFrameReadB0AndB2) {
  // The method is a global, so it is put back at the end of the test. Changing it alone is enough
  // to make the builders take the RT frame's widths and subscripts from the sample's data.
  const int16_t kept = KouhouType;
  KouhouType = kKouhouRTFrame;
  for (const member::Rendering rendering : {member::Rendering::Printed, member::Rendering::Word}) {
    std::map<QString, std::string> nori = BySlot(member::PrnNoriJyuuryoTexts(rendering));
    std::map<QString, std::string> y = BySlot(member::PrnNoriJyuryoYTexts(rendering));
    std::map<QString, std::string> naka = BySlot(member::PrnNakaJyuuryoTexts(rendering));
    // The empty entries are the heights. They stand at different positions on the two pages,
    // because the pages write the factors of their products in a different order.
    const char* const noriSubscripts[] = {"0", "", "0", "0", ""};
    const char* const ySubscripts[] = {"0", "0", "", "0", ""};
    for (int i = 0; i < 5; ++i) {
      // The slot names are case-sensitive keys and differ from page to page: "Soeji(0)" on the
      // vertical page, "soeji(0)" on the Y page and "L_Soeji(0)" on the infill page.
      EXPECT_EQ(nori[QStringLiteral("Soeji(%1)").arg(i)], noriSubscripts[i]) << i;
      EXPECT_EQ(y[QStringLiteral("soeji(%1)").arg(i)], ySubscripts[i]) << i;
    }
    // Both members of the RT frame have the width b0, so its two places on each page must show the
    // same text. The infill width is compared with the formatted b2 itself.
    EXPECT_EQ(nori[QStringLiteral("Label12")], nori[QStringLiteral("Label32")]);
    EXPECT_EQ(y[QStringLiteral("Label8")], y[QStringLiteral("Label12")]);
    EXPECT_EQ(naka[QStringLiteral("L_Soeji(0)")], "2");
    EXPECT_EQ(naka[QStringLiteral("L_Soeji(1)")], "2");
    EXPECT_EQ(naka[QStringLiteral("Label64")], member::SizeText(CurNori().DataNoriwaku().RTFrameb2()));
  }
  KouhouType = kept;
}

// Unset inputs print blanks in both renderings, never a sentinel: the
// weights, the section area and Nx, the snow ratio (which chose the page
// with the ratio), lengths and gradients.
TEST_F(MemberCase, TheSnowAndSpanPagesPrintBlanksForUnsetValues) {
  // The inputs are cleared together, and each builder then has to cope with those it reads. Nx is
  // a 16-bit count with its own marker, the others are floating-point values.
  CDataKajyu& k = CurNori().DataKajyu();
  k.TateWs = kNoValue;
  k.TateWc = kNoValue;
  k.TateWcy = kNoValue;
  k.YokoWc = kNoValue;
  k.WakuNx = kNoValueInt16;
  k.YukiRitu1 = kNoValue;
  CurNori().DataNoriwaku().Ac = kNoValue;
  CurNori().DataNoriwaku().lx = kNoValue;
  CurNori().DataTikei().koubaiHi = kNoValue;
  CurNori().DataJyuuryo().YukiH = kNoValue;
  // The builders have different signatures, as some need the case number. std::function gives them
  // one shape: a plain builder is stored as it is, the others are wrapped in a lambda that adds 3
  // or 22.
  struct Case {
    const char* what;
    std::function<report::SectionTexts(member::Rendering)> build;
    std::vector<const char*> blank;  // five blanks
    std::vector<const char*> empty;  // the raw texts
  };
  // Slots are named as in the builders, so the berm row uses "Lab" and the other rows "Label".
  // Each row lists the slots that depend on a cleared input and are aligned, which is why five
  // blanks are expected.
  const Case cases[] = {
      {"snow of cases 1 and 2", member::TateYukiKouryoTexts,
       {"Label42", "Label73", "Label37", "Label75", "Label68", "Label69", "Label70", "Label2"}, {}},
      {"snow of the wedge", [](member::Rendering r) { return member::TateYukiKouryo2Texts(r, 3); },
       {"Label73", "Label68", "Label69", "Label34", "Label70"}, {}},
      {"berm snow", [](member::Rendering r) { return member::TateYukiNasiWedgeTexts(r, 22); }, {"Lab6", "Lab2", "Lab3", "Lab5"}, {}},
      {"free-shape snow", member::SekkeiYukiKouryoTexts, {"Label39", "Label41", "Label43", "Label46", "Label28", "Label31"}, {}},
      {"section area", member::PrnNoriJyuuryoKaniTexts, {"Label12", "Label32", "Label36", "Label18"}, {}},
      {"easy shelf", member::YokoJyuuryoKaniTexts, {"Label13", "Label17"}, {}},
      {"frame", member::PrnNoriJyuuryoTexts, {"Label39", "Label18", "Label46", "Label36"}, {}},
  };
  for (const Case& c : cases)
    for (const member::Rendering rendering : {member::Rendering::Printed, member::Rendering::Word}) {
      const bool word = rendering == member::Rendering::Word;
      SCOPED_TRACE(testing::Message() << c.what << (word ? " word" : " printed"));
      std::map<QString, std::string> t = BySlot(c.build(rendering));
      for (const char* slot : c.blank) EXPECT_EQ(t[QString::fromLatin1(slot)], "     ") << slot;
      // Goes through the whole page, not only the listed slots. A marker formatted as a number
      // would show up in exponent notation, so a text with "e+" in it gives one away.
      for (const auto& [slot, text] : t) EXPECT_EQ(text.find("e+"), std::string::npos) << slot.toStdString() << " " << text;
    }
  // Raw texts are empty: Nx printed plain, the pictured values of Word,
  // the free-shape sum's values.
  EXPECT_EQ(BySlot(member::PrnNoriJyuuryoKaniTexts(member::Rendering::Printed))[QStringLiteral("Label39")], "");
  // In Word these two are written unaligned, so they are empty here, whereas the aligned slots of
  // the same page in the table above have five blanks.
  std::map<QString, std::string> easy = BySlot(member::YokoJyuuryoKaniTexts(member::Rendering::Word));
  EXPECT_EQ(easy[QStringLiteral("Label12")], "");
  EXPECT_EQ(easy[QStringLiteral("Label18")], "");
  // With the frame on and the infill off the sum has the single term Wc. Its weight was cleared
  // above, so the text ends after the equals sign with nothing behind it.
  CurNori().DataJyuuryo().senWaku = 1;
  CurNori().DataJyuuryo().senTume = 0;
  EXPECT_EQ(BySlot(member::TateSouJyuuryo2Texts(member::Rendering::Printed))[QStringLiteral("Lab1")], "Wc　＝　");
}

// A self-filling compiled form runs the filler registered for it.
TEST(MemberSelfFill, ARegisteredFillerRunsInReportStart) {
  report::RegisterCompiledForms();
  // The filler is stored under the form's name and called by ReportStart with the form itself. It
  // is registered before the form is loaded and started, and the caption it writes shows that it
  // ran.
  report::RegisterSelfFill(QStringLiteral("Rpt_GTMasatu"),
                           [](report::Form& form) { form.Item(u"L_Tud").Caption = QStringLiteral("12.50"); });
  auto* form = dynamic_cast<report::SelfFillingForm*>(report::Load(QStringLiteral("Rpt_GTMasatu")));
  ASSERT_NE(form, nullptr);
  int32_t height = 0;
  form->ReportStart(height);
  EXPECT_EQ(form->Item(u"L_Tud").Caption, QStringLiteral("12.50"));
  // The form is handed back through a variable of the base type, as Load delivered it, and not
  // through the pointer after the cast.
  report::Form* loaded = form;
  report::Unload(loaded);
  // The registry outlives the test. Registering nullptr under the same name takes the lambda out
  // again, so a later use of this form does not get the test's caption.
  report::RegisterSelfFill(QStringLiteral("Rpt_GTMasatu"), nullptr);
}

}  // namespace
