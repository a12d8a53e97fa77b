/*
 * Chooses the surcharge pages in printing order. CurrentPageFacts gathers what the choice needs
 * from the current case, and WakuJyuuryoPages then decides from those facts alone, so it can be
 * called with any set of values.
 */
#include "report/stability/surcharges_choices.h"

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/stability/surcharges_texts.h"

namespace surcharges {

namespace {

bool AnyWeight(int16_t senWaku, int16_t senTume, int16_t senYuki) { return senWaku == 1 || senTume == 1 || senYuki == 1; }

}  // namespace

PageFacts CurrentPageFacts(int16_t slopePart) {
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  // The values are matched to the fields of PageFacts by position. Several neighbours share a
  // type, so a swapped pair would still compile.
  return {CurNoriNo, KouhouType, j.senWaku, j.senTume, j.senYuki, n.Get_hx(), n.Get_hy(), n.senDanmen,
          CurNori().DataYokusi().YukiRitu[Part(slopePart).k]};
}

std::vector<std::string> WakuJyuuryoPages(const PageFacts& c) {
  if (!AnyWeight(c.senWaku, c.senTume, c.senYuki)) return {};
  std::vector<std::string> pages{"InsAnchorBWakuJyuuryoTitle"};
  if (c.kouhouType == kKouhouSoilCrete) {
    pages.push_back("InsAnchorBWakuJyuuryoKani");
  } else if ((c.kouhouType == kKouhouFukituke || c.kouhouType == kKouhouRTFrame) && c.senWaku == 1) {
    pages.push_back(c.senDanmen != 0 && c.hx > c.hy ? "InsAnchorBWakuJyuuryoY" : "InsAnchorBWakuJyuuryo");
  }
  if (c.senTume == 1) pages.push_back("InsAnchorBWakuJyuuryoNaka");
  if (c.senYuki != 0) {
    // The unit-width page starts from the span weight, so a page that yields this weight comes
    // before it. With snow counted and a ratio of 0.5 that is the snow page; with 0 it is the
    // total page, placed after the no-snow item.
    if (c.yukiRitu != 0) {
      pages.push_back("InsAnchorBYukiKouryo");
    } else {
      pages.push_back("InsTateYukiNasi");
      pages.push_back("InsAnchorBWakuJyuuryouTotal");
    }
    pages.push_back("InsAnchorBWakuJyuuryouW1Dash");
    pages.push_back(MainModule2::IsHeiyouJyobuSyamenCase(c.caseNo) ? "InsHeiyouJyoubuKodan" : "InsAnchorBWakuJyuuryoKodan");
  } else {
    pages.push_back("InsAnchorBWakuJyuuryouTotal");
    pages.push_back("InsAnchorBWakuJyuuryouW1Dash");
    pages.push_back("InsAnchorBWakuJyuuryoKodan0");
  }
  return pages;
}

std::vector<std::string> WakuKeikakuPages(int16_t caseNo, int16_t senWaku, int16_t senTume, int16_t senYuki) {
  std::vector<std::string> pages;
  if (AnyWeight(senWaku, senTume, senYuki))
    pages.push_back(caseNo >= 11 && caseNo <= 14 ? "InsAnchor2BYokushiryoku" : "InsAnchorBYokushiryoku");
  pages.push_back("InsAnchorBWakuKeikaku");
  return pages;
}

}  // namespace surcharges
