/*
 * Turns a case number, a construction method and a few switches into the names of the report forms
 * to print, or into the sides, table entries and headings that go with them. The functions keep no
 * state and read nothing but their arguments, so they can be called in any order and give the same
 * answer each time. An empty string or list is the answer where a combination has no page. Where
 * several names come back, their order in the list is the order in which they were chosen. The
 * names are plain strings that some functions compare again later, so a renamed form must be
 * changed in each place that spells it.
 */
#include "report/member/member_choices.h"

#include <algorithm>

#include "core/common/no_value.h"
#include "core/shared_state.h"

namespace member {

std::string VerticalWeightPage(int16_t caseNo, int16_t kouhouType, double hx, double hy, int16_t senDanmen) {
  const bool wedge = caseNo == 3 || caseNo == 22;
  const bool upper = caseNo == 10 || caseNo == 23;
  if (!wedge && !upper) return {};
  // The soil-crete method takes the simplified page for wedge and upper cases alike, the
  // easy-shelf method for wedge cases only; its cases 10 and 23 drop through to the next test and
  // get no page.
  if (kouhouType == kKouhouSoilCrete || (kouhouType == kKouhouEasyShelf && wedge)) return "InsKusabiJyuuryoKani";
  if (kouhouType != kKouhouFukituke && kouhouType != kKouhouRTFrame) return {};
  const std::string page = wedge ? "InsKusabiJyuuryo" : "InsJyoubuJyuuryo";
  // The Y variant needs both hx > hy and separate sections: hx 200, hy 150 and senDanmen 1 give
  // InsKusabiJyuuryoY in case 3, while senDanmen 0 keeps the plain name.
  return hx <= hy || senDanmen == 0 ? page : page + "Y";
}

std::string SoilMassPage(int16_t caseNo, int16_t jyousaiOption) {
  const char* page = nullptr;
  switch (caseNo) {
    case 1: return "InsEnkoJyuuryo";
    case 2: return "InsKusabiJyuuryo2";
    case 3: page = "InsKusabiJyuuryoWt"; break;
    case 22: page = "InsKusabiTJyuuryoWt"; break;
    case 10: page = "InsJyoubuJyuuryoWt"; break;
    case 23: page = "InsJyoubuJyuuryoTWt"; break;
    default: return {};
  }
  // Only cases 3, 22, 10 and 23 reach the suffix, since cases 1 and 2 have already returned. Case
  // 22 with a nonzero option becomes InsKusabiTJyuuryoWtW.
  return std::string(page) + (jyousaiOption != 0 ? "W" : "");
}

std::string VerticalLoadPage(int16_t caseNo) {
  switch (caseNo) {
    case 1: return "InsEnkoKajyuu";
    case 2:
    case 3:
    case 22:
    case 10:
    case 23: return "InsKusabiKajyuu";
    default: return {};
  }
}

std::vector<std::string> VerticalSnowPages(int16_t caseNo, int16_t senYuki, double yukiRitu1, double yukiRitu2,
                                           int16_t senYukiWakuHoukou) {
  const std::string total = "InsTateSouJyuuryou";
  // Snow counts here only when it acts along direction 1; otherwise the total page stands alone.
  // With snow, a nonzero ratio gives one page, and a zero ratio gives two, the Nasi page and then
  // the total.
  const bool onVertical = senYuki != 0 && senYukiWakuHoukou == 1;
  switch (caseNo) {
    case 1:
    case 2:
      if (!onVertical) return {total};
      if (yukiRitu1 != 0) return {"InsTateYukiKouryo"};
      return {"InsTateYukiNasi", total};
    case 3:
    case 22:
      if (!onVertical) return {total};
      if (yukiRitu1 != 0) return {"InsTateYukiKouryo2"};
      return {"InsTateYukiNasiWedge", total};
    case 10:
    case 23:
      if (!onVertical) return {total};
      // The upper cases look at both ratios: 0 and 0.5 select the Kouryo page here, but in case 3
      // the same pair gives InsTateYukiNasiWedge and the total, because only the first is tested
      // there.
      if (yukiRitu1 != 0 || yukiRitu2 != 0) return {"InsJyoubuTateYukiKouryo"};
      return {"InsJyoubuTateYukiNasi", total};
    default: return {};
  }
}

int32_t WeightPageArgument(const std::string& page, int16_t caseNo) {
  // These two pages are shared by cases 3 and 22, so the case number has to travel with them. The
  // strings must match those of VerticalSnowPages exactly.
  return page == "InsTateYukiKouryo2" || page == "InsTateYukiNasiWedge" ? caseNo : 0;
}

int32_t FreeShapePageArgument(const std::string& page) { return page == "InsYokoYukiNasi" ? 1 : 0; }

std::string HorizontalWeightForm(int16_t kouhouType) {
  return kouhouType == kKouhouEasyShelf ? "InsYokoJyuuryoKani" : "InsYokoJyuuryo";
}

std::string HorizontalWeightPage(int16_t caseNo, int16_t kouhouType, int16_t isAncBar) {
  const std::string page = HorizontalWeightForm(kouhouType);
  // The range test relies on the method constants being consecutive between kKouhouFukituke and
  // kKouhouRTFrame; a method added outside that span gets no page.
  if (kouhouType < kKouhouFukituke || kouhouType > kKouhouRTFrame || kouhouType == kKouhouSoilCrete) return {};
  if (caseNo == 0) return page;
  const bool withBar = isAncBar == kTrue;
  switch (caseNo) {
    case 1:
    case 3:
    case 22:
      // The easy-shelf method is settled here and needs the bar; the other methods fall through to
      // the shared rule. In cases 2, 10 and 23 the easy-shelf method therefore gets nothing, with
      // or without a bar.
      if (kouhouType == kKouhouEasyShelf) return withBar ? page : std::string();
      [[fallthrough]];
    case 2:
    case 10:
    case 23:
      if (kouhouType == kKouhouFukituke) return page;
      if (kouhouType == kKouhouRTFrame && withBar) return page;
      return {};
    default: return {};
  }
}

std::string HorizontalSnowPage(int16_t senYuki, double yukiRitu1) {
  if (senYuki == 0) return "InsYokoSouJyuuryo";
  return yukiRitu1 != 0 ? "InsYokoYukiKouryo" : "InsYokoYukiNasi";
}

std::string HorizontalUniformLoadPage(int16_t kouhouType) {
  return kouhouType == kKouhouRTFrame || kouhouType == kKouhouEasyShelf ? std::string() : "InsYokoKajyuu2_w";
}

std::vector<std::string> FreeShapeWeightPages(int16_t caseNo, int16_t kouhouType, const FreeShapeSwitches& s) {
  if (caseNo != 15 && caseNo != 16) return {};
  if (kouhouType < kKouhouFukituke || kouhouType > kKouhouRTFrame) return {};
  // senPt suppresses the whole group, and at least one of the three weights must be switched on.
  // With only the frame on, case 15, the sprayed method and hx <= hy, the list is
  // InsPrnWakuJyuuryo, InsPrnNoriJyuuryo, InsTateSouJyuuryo2.
  if (s.senPt != 0 || (s.senWaku == 0 && s.senTume == 0 && s.senYuki == 0)) return {};
  std::vector<std::string> pages = {"InsPrnWakuJyuuryo"};
  if (s.senWaku == 1) {
    const bool through = caseNo == 15 ? s.hx <= s.hy : s.getHx <= s.getHy;
    // The Y name is written out whole because it is spelled with one u fewer; appending Y to the
    // plain name would give a different string.
    const std::string frame = through || s.senDanmen == 0 ? "InsPrnNoriJyuuryo" : "InsPrnNoriJyuryoY";
    // Case 16 takes the frame page for every method in range. In case 15 the soil-crete and
    // trapezoid methods take the simplified one, and the easy-shelf method adds none.
    if (caseNo == 16 || kouhouType == kKouhouFukituke || kouhouType == kKouhouRTFrame) pages.push_back(frame);
    else if (kouhouType == kKouhouSoilCrete || kouhouType == kKouhouDaikei) pages.push_back("InsPrnNoriJyuuryoKani");
  }
  if (s.senTume == 1) pages.push_back("InsPrnNakaJyuuryo");
  if (s.senYuki == 0) pages.push_back("InsTateSouJyuuryo2");
  else pages.push_back(s.yukiRitu1 != 0 ? "InsSekkeiYukiKouryo" : "InsYokoYukiNasi");
  return pages;
}

std::vector<int32_t> GenkaiSides(int16_t caseNo, int16_t senDanmen) {
  // Values are those of aWakuSideType. Case 0 stays one combined pass even with separate sections,
  // unlike OuryokuSides and TugiteSides, which can answer side 1 for it.
  if (senDanmen != 0 && caseNo != 0) return {0, 1};
  return {2};
}

bool IsGenkaiRTFrameOnly(int16_t kouhouType, int16_t caseKind) {
  return kouhouType == kKouhouRTFrame && caseKind != 1 && caseKind != 2;
}

// The method is tested before the kind, so an RT frame of kind 2 takes InsS01_1_5 and not the kind
// 2 page.
GenkaiPage GenkaiMaterialsPage(int16_t kouhouType, int16_t caseKind) {
  // The variant without the box-out has no designed height of its own:
  // the pages that follow it take its layout's.
  if (kouhouType == kKouhouRTFrame) return caseKind == 1 ? GenkaiPage{"InsS01_1_4", 7100} : GenkaiPage{"InsS01_1_5", 6500};
  if (caseKind == 2) return {"InsS01_1_1", 6800};
  if (caseKind == 1) return {"InsS01_1_2", 6500};
  return {"InsS01_1_3", 6200};
}

GenkaiPage GenkaiFactorsPage(int16_t caseKind) {
  return caseKind == 2 ? GenkaiPage{"InsS02_1", 4800} : GenkaiPage{"InsS02_2", 4400};
}

std::string GenkaiLoadsPage(int16_t kouhouType, int16_t caseKind) {
  // Here the kind is tested first, the reverse of GenkaiMaterialsPage: an RT frame of kind 2
  // shares InsS03_1, and of kind 1 InsS03_2.
  if (caseKind == 2) return "InsS03_1";
  return IsGenkaiRTFrameOnly(kouhouType, caseKind) ? "InsS03_3" : "InsS03_2";
}

std::string GenkaiArrangementPage(int16_t kouhouType, int16_t honsuu) {
  if (kouhouType == kKouhouRTFrame) return "";
  return honsuu == 1 ? "InsS01_3_1" : "InsS01_3";
}

std::string GenkaiBendingCheckPage(int32_t pb75Hantei) {
  if (pb75Hantei == 1) return "InsS05_OK";
  if (pb75Hantei == 0) return "InsS05_OUT";
  // Three-way: a verdict other than 0 or 1 draws no page, whereas GenkaiShearCheckPage takes
  // anything but 0 as OK.
  return "";
}

GenkaiPage GenkaiStirrupShearPage(int16_t isStarrap) {
  // The height is meaningful only without stirrups, where it is 1000; the 0 is a placeholder.
  return isStarrap != 0 ? GenkaiPage{"InsS07_1True", 0} : GenkaiPage{"InsS07_1False", 1000};
}

GenkaiPage GenkaiWebPage(int16_t isStarrap) {
  return isStarrap != 0 ? GenkaiPage{"InsS08_1True", 5800} : GenkaiPage{"InsS08_1False", 1300};
}

std::string GenkaiShearCheckPage(int32_t vwcdHantei) { return vwcdHantei == 0 ? "InsS08_OUT" : "InsS08_OK"; }

bool DrawsGenkaiCracks(int16_t caseKind) { return caseKind == 2; }

std::string GenkaiShearCrackPage(int16_t isNeedHibiwareKentou, int16_t isStarrap) {
  if (isNeedHibiwareKentou != kTrue) return "";
  return isStarrap != 0 ? "InsS11_True" : "InsS11_False";
}

// --- The bearing chapters.

bool DrawsBearing(int16_t caseKind, int16_t isSiatuOuryoku) {
  return caseKind == 2 || (caseKind == 1 && isSiatuOuryoku == kTrue);
}

bool DrawsPlate(int16_t caseKind, int16_t isPlateKentou) { return caseKind == 1 && isPlateKentou == kTrue; }

std::string FaceAreaPage(int16_t calcAType) { return calcAType != 0 ? "InsSiatu1_2" : "InsSiatu1_1"; }

bool DrawsMainAnchorBar(int16_t isAncBar, double sendan) { return isAncBar == kTrue && sendan != kNoValue; }

std::string GroundBearingPage(int16_t jibanshiji, int16_t spanY) {
  if (jibanshiji != 1) return {};
  return spanY != 0 ? "InsJibanshijiryoku" : "InsJibanshijiryoku2";
}

std::string GroundBearingFigure(int16_t senHaiti) {
  switch (senHaiti) {
    case 0: return "JibanshijiKoushi.wmf";
    case 1: return "JibanshijiChidori.wmf";
    default: return {};
  }
}


std::vector<int16_t> OuryokuSides(int16_t caseNo, int16_t senDanmen) {
  if (caseNo == 0) return {1};
  if (senDanmen == 1) return {0, 1};
  return {0};
}

std::string OrkSendanSection(int16_t senSendanOuryoku) { return senSendanOuryoku == 1 ? "InsOrkSendan" : "InsOrkSendanX"; }

// Absence is marked by the no-value constant, not by zero, so number 0 counts as having stirrups.
bool HasStirrups(int16_t starrapNo) { return starrapNo != kNoValueInt16; }

std::string OrkFutyakuSection(int16_t starrapNo) { return HasStirrups(starrapNo) ? "InsOrkFutyakuStar" : "InsOrkFutyaku"; }

std::string OrkStarLapSection(double kankakuPure, double kankaku) {
  // One missing spacing is enough to choose the ERR section, since both must be present for the
  // other.
  return kankakuPure == kNoValue || kankaku == kNoValue ? "InsOrkStarlapERR" : "InsOrkStarLapTekkinRyo";
}

// --- member forces

std::string UniformLengthPage(int16_t side, int16_t senNaga, double verticalPitch) {
  // A missing pitch falls back to the full-length page on the vertical side only; side 1 goes by
  // senNaga alone.
  if (senNaga == 0 || (side == 0 && verticalPitch == kNoValue)) return "InsToubunpuZennaga";
  return "InsToubunpuPitti";
}

std::string UniformLoadPage(int16_t senToubunpu) {
  static const char* const pages[] = {"InsToubunpuCross", "InsToubunpuCrossB", "InsToubunpuLine", "InsToubunpuLineHalf"};
  // The range test guards the array index, so a new page needs both a new entry and a higher upper
  // bound.
  return senToubunpu >= 0 && senToubunpu <= 3 ? pages[senToubunpu] : "";
}

int16_t SupportEntry(int16_t supports) {
  if (supports == kNoValueInt16 || supports < 1) return 0;
  // Supports count from 1 and entries from 0, capped at 4: 1 gives 0, 3 gives 2, 8 gives 4. The
  // no-value marker is handled first so that it never reaches the cap.
  return static_cast<int16_t>(std::min<int>(supports - 1, 4));
}

int16_t SpanXEntry(int16_t spanX) {
  if (spanX == kNoValueInt16 || spanX < 0) return 0;
  // Spans are not shifted, which agrees with SupportEntry because n spans have n + 1 supports: 3
  // spans and 4 supports both give entry 3.
  return static_cast<int16_t>(std::min<int>(spanX, 4));
}

std::string OverhangPage(int16_t shearBunsi0, int16_t shearBunbo0) {
  return shearBunsi0 == shearBunbo0 ? "InsMmtSdrNasi" : "InsMmtSdrHari";
}

std::vector<std::string> SpanPages(const SpanFacts& f) {
  // The soil-crete method's vertical frame has its own moment-only page.
  if (f.side == 0 && f.kouhouType == kKouhouSoilCrete) return {"InsMmaxOnly"};
  // The trapezoid frame's vertical member is the sprayed frame's.
  if (f.side == 0 && f.kouhouType != kKouhouFukituke && f.kouhouType != kKouhouRTFrame &&
      f.kouhouType != kKouhouDaikei)
    return {};
  const std::string overhang = OverhangPage(f.shearBunsi0, f.shearBunbo0);
  // A single support has no span, so only the overhang page can remain, and here the haridashi
  // flag is not consulted.
  if (f.supports == 1) return f.overhang ? std::vector<std::string>{overhang} : std::vector<std::string>{};
  std::vector<std::string> pages;
  // Two supports with an overhang use a One page unless haridashiSpan is kTrue; equal ends pick
  // InsMmtSdrOne. Unequal ends with haridashi set give InsMmtSdrOneHari and then the overhang
  // page.
  if (f.supports == 2 && f.overhang && f.haridashiSpan != kTrue)
    pages.push_back(f.end1 == f.end2 ? "InsMmtSdrOne" : "InsMmtSdrOneHari");
  else
    pages.push_back("InsMmtSdrSupan");
  if (f.overhang && f.haridashi == kTrue) pages.push_back(overhang);
  return pages;
}

std::vector<std::string> FrameOnlySpanPages(const FrameOnlySpanFacts& f) {
  const bool overhang = f.checkLa || f.checkLb;
  std::vector<std::string> pages;
  // One span here is the two-support case of SpanPages, but without its haridashi flags: either
  // checked end is enough to add the overhang page.
  if (f.spanX == 1 && overhang)
    pages.push_back(f.la == f.lb ? "InsMmtSdrOne" : "InsMmtSdrOneHari");
  else
    pages.push_back("InsMmtSdrSupan");
  if (overhang) pages.push_back(OverhangPage(f.shearBunsi0, f.shearBunbo0));
  return pages;
}

CollapsePages CollapsePagesOf(int16_t caseNo, int16_t kouhouType) {
  // The trapezoid method belongs to neither group, so it gets an empty result in all cases.
  const bool sprayed = kouhouType == kKouhouFukituke;
  const bool momentOnly =
      kouhouType == kKouhouSoilCrete || kouhouType == kKouhouEasyShelf || kouhouType == kKouhouRTFrame;
  switch (caseNo) {
    case 1:
      if (sprayed) return {{"InsEnkoMmaxSmax"}, {}};
      if (momentOnly) return {{"InsEnkoMmaxOnly"}, {}};
      return {};
    case 2:
      // Only case 2 carries a heading of its own, and its moment and shear are separate pages,
      // where the other cases use one combined page.
      if (sprayed) return {{"InsCenterKusabiMmax", "InsCenterKusabiSmax"}, "曲げモーメント・せん断力の算出(縦枠)"};
      if (kouhouType == kKouhouRTFrame) return {{"InsCenterKusabiMmax"}, "曲げモーメントの算出(縦枠)"};
      return {};
    case 3:
    case 22:
    case 10:
    case 23:
      if (sprayed) return {{"InsKusabiMmaxSmax"}, {}};
      // The easy-shelf method is left out of the upper cases 10 and 23, as it is in
      // VerticalWeightPage.
      if (momentOnly && !(kouhouType == kKouhouEasyShelf && (caseNo == 10 || caseNo == 23)))
        return {{"InsKusabiMmaxOnly"}, {}};
      return {};
    default:
      return {};
  }
}

std::string ForceTablePage(int16_t caseNo) { return caseNo >= 11 && caseNo <= 14 ? "InsMmtSdrHyou2" : "InsMmtSdrHyou"; }

std::string MaximaPage(int16_t caseNo, int16_t senDanmen) {
  return caseNo == 0 || senDanmen == 0 ? "InsMmaxSmax" : "InsMmaxSmax2";
}

// --- the lap-joint chapter

std::vector<int32_t> TugiteSides(int16_t caseNo, int16_t senDanmen) {
  // Shared sections are tested before the case number, so case 0 gives side 2 when senDanmen is 0
  // and side 1 when it is 1.
  if (senDanmen == 0) return {2};
  if (senDanmen != 1) return {};
  if (caseNo == 0) return {1};
  return {0, 1};
}

bool DrawsTugiteSpacing(int16_t kouhouType, int32_t side, int16_t honsuu) {
  // A single bar has no spacing to show. The RT frame is skipped only in the combined pass and is
  // still drawn for sides 0 and 1.
  return honsuu != 1 && !(kouhouType == kKouhouRTFrame && side == 2);
}

GenkaiPage TugiteConfinementPage(int16_t isStarrap) {
  return isStarrap == kTrue ? GenkaiPage{"InsTugiteSeinou4", 1800} : GenkaiPage{"InsTugiteSeinou5", 2300};
}

// --- The catalogue frames.

CatalogueStack CatalogueSummaryTables(const CatalogueCase& c) {
  CatalogueStack s;
  s.tables.push_back(!c.heiyou ? "InsHyouSoilWaku" : c.kusabi2 ? "InsHyouSoilRock2" : "InsHyouSoilRock1");
  s.tables.push_back(c.senYuki != 0 ? "InsHyouSoilJyouken2" : "InsHyouSoilJyouken1");
  if (c.kouhouType == kKouhouSoilCrete) {
    // The conditions table follows curSyousaType while the result table follows reportSyousaType,
    // so the two can differ within one stack.
    s.tables.push_back(c.curSyousaType != 0 ? "InsHyouSoilJyoukenOuryoku" : "InsHyouSoilJyoukenGenkai");
    if (!c.heiyou) s.tables.push_back("InsHyouSoilJyoukenDeltaFs");
    s.result = SoilResultTable(c.heiyou, c.reportSyousaType);
  } else if (c.kouhouType == kKouhouEasyShelf) {
    s.tables.push_back("InsHyouEasyJyoukenOuryoku");
    if (c.caseNo != 0) s.tables.push_back("InsHyouSoilJyoukenDeltaFs");
    s.result = "InsHyouEasyKekka";
  }
  return s;
}

std::string SoilResultTable(bool heiyou, int16_t reportSyousaType) {
  if (heiyou) return reportSyousaType != 0 ? "InsHyouSoilRockKekka2" : "InsHyouSoilRockKekka1";
  return reportSyousaType != 0 ? "InsHyouSoilWakuKekka2" : "InsHyouSoilWakuKekka1";
}

std::vector<std::string> SoilCheckPages(bool heiyou, int16_t curSyousaType) {
  if (curSyousaType != 0) return {heiyou ? "Rpt_SoilOuryoku2" : "Rpt_SoilOuryoku1"};
  return {"Rpt_SoilGenkai1", heiyou ? "Rpt_SoilGenkai_Kikaku2" : "Rpt_SoilGenkai_Kikaku1", "Rpt_SoilGenkai2"};
}

// The result can be negative, -1 in case 1, so it must be checked before it is used as an index.
int16_t EasyShelfBendingColumn(int16_t caseNo) { return caseNo == 3 ? 1 : caseNo == 1 ? -1 : 0; }

}  // namespace member
