// Which page of the member chapters a case shows, one function a choice:
// the printed scripts, the Word classes and the harness all ask here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace member {

// The frame and infill weight page of the vertical-frame chapter, by its
// printed form's name: the vertical member running through ("…Jyuuryo")
// when hx <= hy or the horizontal members share the vertical section
// (senDanmen 0), else the horizontal one ("…JyuuryoY"); the section-area
// page InsKusabiJyuuryoKani for the soil-crete method, and for the
// easy-shelf method in cases 3 and 22; "" for none (GT and trapezoid
// frames, the easy-shelf method in cases 10 and 23, the cases without the
// page).
std::string VerticalWeightPage(int16_t caseNo, int16_t kouhouType, double hx, double hy, int16_t senDanmen);

// The moving-soil-mass page of the case: the arc (1) and the mid-slope
// wedge (2) pages, and the Wt page of cases 3, 22, 10 and 23, its
// surcharge form (…WtW) when JyousaiOption is non-zero; "" for another case.
std::string SoilMassPage(int16_t caseNo, int16_t jyousaiOption);

// The load page of the vertical frame: InsEnkoKajyuu for the arc,
// InsKusabiKajyuu for the wedge-type cases 2, 3, 22, 10 and 23; "" else.
std::string VerticalLoadPage(int16_t caseNo);

// The snow and total pages closing the vertical-frame weights of cases 1,
// 2, 3, 22, 10 and 23, in their order: the snow page where snow is counted
// on the vertical frames (senYukiWakuHoukou 1), by the slope's ratio (and
// for 10 and 23 the berm's); the total InsTateSouJyuuryou unless the snow
// page closes the section. A ratio not 0, unset included, keeps snow.
// Empty for another case.
std::vector<std::string> VerticalSnowPages(int16_t caseNo, int16_t senYuki, double yukiRitu1, double yukiRitu2,
                                           int16_t senYukiWakuHoukou);
// The argument a vertical-frame weight or snow page's writers take: the
// case number for the slope shoulder's snow pages, else 0 (slope part 0).
int32_t WeightPageArgument(const std::string& page, int16_t caseNo);
// The argument a page of the free-shape cases takes: the horizontal
// frame's no-snow page is written for the vertical members there, every
// other page takes none.
int32_t FreeShapePageArgument(const std::string& page);

// The chapter 作用荷重の算出(横枠) / (主アンカー) of the frame-only cases:
// its weight page, InsYokoJyuuryoKani for the easy-shelf method, else
// InsYokoJyuuryo; "" when the case does not draw the chapter (case 0
// always but in the soil-crete method; cases 1, 2, 3, 22, 10 and 23 in the
// sprayed-frame method, and with the main anchor bar (isAncBar -1) in the
// RT-frame method and, for 1, 3 and 22, the easy-shelf method).
std::string HorizontalWeightPage(int16_t caseNo, int16_t kouhouType, int16_t isAncBar);
// The weight form of that chapter by the method alone.
std::string HorizontalWeightForm(int16_t kouhouType);
// Its sum without snow, the snow page by the slope's ratio.
std::string HorizontalSnowPage(int16_t senYuki, double yukiRitu1);
// Its uniform-load page; "" for the RT-frame and easy-shelf methods.
std::string HorizontalUniformLoadPage(int16_t kouhouType);

// What the weight pages of the free-shape cases read.
struct FreeShapeSwitches {
  int16_t senPt = 0;    // 0: the design force comes from the weights
  int16_t senWaku = 0;  // frame, infill and snow considered (1)
  int16_t senTume = 0;
  int16_t senYuki = 0;
  double hx = 0, hy = 0;        // stored heights (case 15)
  double getHx = 0, getHy = 0;  // effective heights (case 16)
  int16_t senDanmen = 0;
  double yukiRitu1 = 0;
};
// The weight pages of cases 15 and 16 in their order: the opening, the
// frame page (vertical or horizontal member through; case 15 by the
// stored heights in the sprayed-frame and RT-frame methods, the section
// area in the soil-crete method, none in another; case 16 by the effective
// heights in every method), the infill page, the sum or snow page. None
// with senPt not 0, with nothing considered, or for another case.
std::vector<std::string> FreeShapeWeightPages(int16_t caseNo, int16_t kouhouType, const FreeShapeSwitches& s);

// --- the limit-state chapter 限界状態設計

// The frame sides it runs: the vertical and then the horizontal frame when
// their sections differ (senDanmen not 0) outside case 0, else both in one
// pass (2).
std::vector<int32_t> GenkaiSides(int16_t caseNo, int16_t senDanmen);
// The sides of a member chapter the method designs: none in case 0 and
// no horizontal frame (1) where the method forms no loads for it.
template <typename Side>
std::vector<Side> DesignedSides(std::vector<Side> sides, bool designsYokowaku, int16_t caseNo) {
  if (designsYokowaku) return sides;
  if (caseNo == 0) return {};
  std::erase(sides, Side{1});
  return sides;
}
// The RT frame outside the rock-bolt and ground-anchor cases: moments
// alone, no stirrup, arrangement or shear pages.
bool IsGenkaiRTFrameOnly(int16_t kouhouType, int16_t caseKind);

// A page and the height the next form is placed below it (template twips).
struct GenkaiPage {
  std::string form;
  int32_t height = 0;
};
// Materials and section: the RT frame's two variants (with and without the
// box-out), then by the case kind (anchor, rock bolt, frame only).
GenkaiPage GenkaiMaterialsPage(int16_t kouhouType, int16_t caseKind);
// The partial factors: both limit states for the ground-anchor cases.
GenkaiPage GenkaiFactorsPage(int16_t caseKind);
// The design loads: both limit states for the ground-anchor cases, the
// moments alone for the RT frame outside them.
std::string GenkaiLoadsPage(int16_t kouhouType, int16_t caseKind);
// The bar arrangement: none for the RT frame, the cover alone for one bar.
std::string GenkaiArrangementPage(int16_t kouhouType, int16_t honsuu);
// Under the bending capacity: the safety check when the tension steel
// holds, the notice when it does not, nothing without a judgement.
std::string GenkaiBendingCheckPage(int32_t pb75Hantei);

// The shear pages (not for the RT frame alone, IsGenkaiRTFrameOnly) and
// the crack pages. With stirrups (isStarrap not 0) the stirrups' share
// is filled and a new page follows it (no height); without, the fixed
// notice, 1000 high.
GenkaiPage GenkaiStirrupShearPage(int16_t isStarrap);
// The web against diagonal compression: filled with stirrups (5800), the
// fixed notice without (1300).
GenkaiPage GenkaiWebPage(int16_t isStarrap);
// The safety check: the notice when the web fails (0), else the check.
std::string GenkaiShearCheckPage(int32_t vwcdHantei);
// The crack pages: the ground-anchor cases (kind 2).
bool DrawsGenkaiCracks(int16_t caseKind);
// After the shear-crack verdict: nothing unless the check is needed
// (isNeedHibiwareKentou -1, an unset value included as not needed); then
// the stirrup stress with stirrups, the fixed OUT notice without.
std::string GenkaiShearCrackPage(int16_t isNeedHibiwareKentou, int16_t isStarrap);

// --- The bearing chapters: the bearing stress, the plate, the main anchor
// bar and the ground bearing.

// The bearing-stress pages: ground-anchor cases (kind 2), and rock-bolt
// cases (kind 1) with the bearing check (isSiatuOuryoku -1).
bool DrawsBearing(int16_t caseKind, int16_t isSiatuOuryoku);
// The plate page: rock-bolt cases with the plate check (isPlateKentou -1).
bool DrawsPlate(int16_t caseKind, int16_t isPlateKentou);
// The frame face area: less the box-out (InsSiatu1_2) when calcAType is not
// 0, else the whole face (InsSiatu1_1).
std::string FaceAreaPage(int16_t calcAType);
// The main-anchor-bar table and chapter: with the bar (isAncBar -1) and its
// shear stress computed (methods that form no horizontal load have none).
bool DrawsMainAnchorBar(int16_t isAncBar, double sendan);
// The ground-bearing page: none unless jibanshiji is 1; with a vertical
// span (spanY not 0, unset included) InsJibanshijiryoku, else
// InsJibanshijiryoku2.
std::string GroundBearingPage(int16_t jibanshiji, int16_t spanY);
// The figure of the placement on the ground-bearing page: every grid
// point (0), staggered (1); "" for another layout.
std::string GroundBearingFigure(int16_t senHaiti);


// --- the allowable-stress member checks (応力の検討)

// The frame sides the chapter proves, in order: case 0 the horizontal
// frame (1) alone; another case the vertical frame (0), and after it the
// horizontal one when the sections differ (senDanmen 1).
std::vector<int16_t> OuryokuSides(int16_t caseNo, int16_t senDanmen);
// The shear check: over b d with senSendanOuryoku 1 (InsOrkSendan), else
// over b j d (InsOrkSendanX).
std::string OrkSendanSection(int16_t senSendanOuryoku);
// A member line carries stirrups when it names a stirrup bar: then the
// bond check halves the shear and the side has its stirrup page.
bool HasStirrups(int16_t starrapNo);
std::string OrkFutyakuSection(int16_t starrapNo);
// Under Sc and Sv: the area check when both spacings are set, else the
// notice that no spacing keeps the cover.
std::string OrkStarLapSection(double kankakuPure, double kankaku);

// --- member forces

// The length page of a side of the uniform-load chapter: InsToubunpuPitti
// when the side's load is spread over the pitch (senNaga, senTateNaga or
// senYokoNaga, not 0) and, for the vertical frame (side 0), the slope
// part's pitch (lpy, lpy2) has a value; else InsToubunpuZennaga.
std::string UniformLengthPage(int16_t side, int16_t senNaga, double verticalPitch);
// The load-sharing page by senToubunpu: 0 InsToubunpuCross, 1
// InsToubunpuCrossB, 2 InsToubunpuLine, 3 InsToubunpuLineHalf; "" for
// another value.
std::string UniformLoadPage(int16_t senToubunpu);

// The coefficient entry of a member on `supports` bolts or anchors in a
// row: n − 1, at most 4; 0 for one support, fewer, or no value (the
// overhang's entry, so that no count reads outside the table).
int16_t SupportEntry(int16_t supports);
// The entry of the frame-only horizontal frame by its span count: SpanX,
// at most 4; 0 for no value or a negative count.
int16_t SpanXEntry(int16_t spanX);

// The overhang page by entry 0 of the coefficient set: InsMmtSdrNasi when
// its shear fraction is 1 (numerator equal to denominator), else
// InsMmtSdrHari.
std::string OverhangPage(int16_t shearBunsi0, int16_t shearBunbo0);

// What the span pages of a side and slope part of a bolt or anchor case
// depend on.
struct SpanFacts {
  int16_t side = 0;  // 0 vertical frame, 1 horizontal
  int16_t kouhouType = 0;
  int16_t supports = 0;   // n of the slope part's layout
  bool overhang = false;  // an end length past half the member width
  double end1 = 0, end2 = 0;
  int16_t haridashiSpan = 0;  // CheckRocboltHaridashiKouryoSpan(n − 1)
  int16_t haridashi = 0;      // CheckRocboltHaridashiKouryo(senHaiti, n − 1)
  int16_t shearBunsi0 = 1, shearBunbo0 = 1;
};
// The pages in their order: for the vertical frame the self-filling
// InsMmaxOnly in the soil-crete method and none in the easy-shelf, GT and
// trapezoid methods; with one support the overhang page
// alone, when there is an overhang; with two supports and a considered
// overhang InsMmtSdrOne (equal ends) or InsMmtSdrOneHari; else
// InsMmtSdrSupan, an unset count included; after the span page the
// overhang page where the overhang is considered (haridashi -1).
std::vector<std::string> SpanPages(const SpanFacts& f);

// The frame-only horizontal frame: one span (SpanX 1) with an overhang
// gives InsMmtSdrOne (la = lb) or InsMmtSdrOneHari; else InsMmtSdrSupan;
// then the overhang page with an overhang at either end.
struct FrameOnlySpanFacts {
  int16_t spanX = 0;
  bool checkLa = false, checkLb = false;
  double la = 0, lb = 0;
  int16_t shearBunsi0 = 1, shearBunbo0 = 1;
};
std::vector<std::string> FrameOnlySpanPages(const FrameOnlySpanFacts& f);

// The collapse-part pages of the vertical frame of a frame-only case in
// their order, and the chapter title of the mid-slope wedge's moment page.
// Sprayed frame: InsEnkoMmaxSmax (case 1), InsKusabiMmaxSmax (3, 22, 10,
// 23), InsCenterKusabiMmax with InsCenterKusabiSmax (2). Case 2 of the
// RT frame: the moment page alone, "曲げモーメントの算出(縦枠)". The
// moment-only pages: InsEnkoMmaxOnly (case 1) and InsKusabiMmaxOnly (3
// and 22; 10 and 23 but in the easy-shelf method) in the soil-crete,
// easy-shelf and RT-frame methods. None else.
struct CollapsePages {
  std::vector<std::string> pages;
  std::string title;  // of InsCenterKusabiMmax
};
CollapsePages CollapsePagesOf(int16_t caseNo, int16_t kouhouType);
// The force table: InsMmtSdrHyou2 for the two-stage cases 11 to 14, else
// InsMmtSdrHyou.
std::string ForceTablePage(int16_t caseNo);
// The maxima below it: InsMmaxSmax with one section for both frames
// (senDanmen 0) and always in case 0, else InsMmaxSmax2.
std::string MaximaPage(int16_t caseNo, int16_t senDanmen);

// --- the lap-joint chapter 鉄筋の重ね継手

// The frame sides it shows, in order: both at once (2) with one section
// for both frames (senDanmen 0); with different sections (1) the vertical
// frame (0) and then the horizontal one (1), in case 0 the horizontal one
// alone, as the case has no vertical frame; none for another switch.
std::vector<int32_t> TugiteSides(int16_t caseNo, int16_t senDanmen);
// The clear-spacing and min(c, a/2) pages of a limit-state side: more
// than one main bar (an unset count included), but never for the RT
// frame's both sides at once, whose cover alone confines the bars.
bool DrawsTugiteSpacing(int16_t kouhouType, int32_t side, int16_t honsuu);
// The confinement page and how far below it α's page stands: with
// stirrups (isStarrap -1) InsTugiteSeinou4 and 1800, else
// InsTugiteSeinou5 and 2300.
GenkaiPage TugiteConfinementPage(int16_t isStarrap);

// --- The catalogue frames (soil-crete, easy-shelf): the summary stack and
// the frame check pages.

// The case as the stack and the check pages see it.
struct CatalogueCase {
  int16_t kouhouType = 0;
  int16_t caseNo = 0;
  bool heiyou = false;   // rock-bolt or ground-anchor combined case
  bool kusabi2 = false;  // two-stage combined case (11 to 14)
  int16_t senYuki = 0;
  int16_t curSyousaType = 0;     // 0 limit state, else allowable stress
  int16_t reportSyousaType = 0;  // of the result table
};
// The stacked tables in their order, placed one below the other by their
// heights: layout, conditions, then for the two catalogue methods the
// allowable values or the partial factors and the ⊿Fs table; result the
// table placed 300 lower ("" for none: another method).
struct CatalogueStack {
  std::vector<std::string> tables;
  std::string result;
};
CatalogueStack CatalogueSummaryTables(const CatalogueCase& c);
// The soil-crete result table: the combined cases' (…Rock…) or the
// frame-only ones' (…Waku…), 2 allowable stress, 1 limit state.
std::string SoilResultTable(bool heiyou, int16_t reportSyousaType);
// The soil-crete check pages: allowable stress one page (Rpt_SoilOuryoku2
// for the combined cases); limit state Rpt_SoilGenkai1 with the catalogue
// table below it, a new page, Rpt_SoilGenkai2.
std::vector<std::string> SoilCheckPages(bool heiyou, int16_t curSyousaType);
// The easy-shelf check's bending column: case 3 positive (1), case 1
// negative (-1), none (0) else.
int16_t EasyShelfBendingColumn(int16_t caseNo);

}  // namespace member
