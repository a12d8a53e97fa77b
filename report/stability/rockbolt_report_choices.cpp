#include "report/stability/rockbolt_report_choices.h"

#include "core/shared_state.h"
#include "report/member/member_choices.h"

namespace rockbolt_report {

int16_t ReportMethod(int16_t method) {
  if (method == kKouhouFukituke || method == kKouhouSoilCrete || method == kKouhouRTFrame) return method;
  return -1;
}

std::vector<std::string> FreeWeightPages(Rendering rendering, int16_t reportKouhouType) {
  const int16_t method = ReportMethod(reportKouhouType);
  if (method < 0) return {};
  // The trapezoid frame's weight is counted from its section area, so its
  // page is the catalogue frames' one.
  return member::FreeShapeWeightPages(15, KouhouType == kKouhouDaikei ? static_cast<int16_t>(kKouhouDaikei) : method,
                                      combined_report::FreeShapeSwitchesOfCase(rendering));
}

}  // namespace rockbolt_report
