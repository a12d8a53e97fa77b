#include "report/member/member_choices.h"

#include "core/shared_state.h"

namespace member {

std::string VerticalWeightPage(int16_t caseNo, int16_t kouhouType, double hx, double hy, int16_t senDanmen) {
  const bool wedge = caseNo == 3 || caseNo == 22;
  const bool upper = caseNo == 10 || caseNo == 23;
  if (!wedge && !upper) return {};
  if (kouhouType == kKouhouSoilCrete || (kouhouType == kKouhouEasyShelf && wedge)) return "InsKusabiJyuuryoKani";
  if (kouhouType != kKouhouFukituke && kouhouType != kKouhouRTFrame) return {};
  const std::string page = wedge ? "InsKusabiJyuuryo" : "InsJyoubuJyuuryo";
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

}  // namespace member
