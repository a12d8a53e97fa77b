/*
 * Keeps the start, end and pitch of a span range and works out how many spans it yields.
 */
#include "core/data/data_gtf_trial_range.h"

#include <cmath>

#include "core/common/type_module.h"
#include "platform/text/vb_number.h"

void CDataGTFTrialRange::InitData() {
  StartValue.InitData();
  EndValue.InitData();
  Pich.InitData();
}

void CDataGTFTrialRange::Copy(const CDataGTFTrialRange& vData) {
  StartValue.Copy(vData.StartValue);
  EndValue.Copy(vData.EndValue);
  Pich.Copy(vData.Pich);
}

bool CDataGTFTrialRange::CheckModify(const CDataGTFTrialRange& vData) const {
  return StartValue.CheckModify(vData.StartValue) || EndValue.CheckModify(vData.EndValue) ||
         Pich.CheckModify(vData.Pich);
}

int16_t CDataGTFTrialRange::IsCalcData() const {
  return ToFlag(!StartValue.IsNull() && !EndValue.IsNull() && !Pich.IsNull());
}

std::optional<int16_t> CDataGTFTrialRange::TrialCount() const {
  if (IsCalcData() != kTrue || Pich.M() == 0) return std::nullopt;
  // From 1.0 to 2.0 m by 0.3 m takes 3.33 pitches, rounded up to 4, so 5 spans are tried. An end
  // below the start makes this negative: 3 to 1 m by 0.5 m ends in a count of -3.
  const double steps = TypeModule::CeilDigits((EndValue.M() - StartValue.M()) / Pich.M(), 0);
  if (!std::isfinite(steps)) return std::nullopt;
  const auto n = vb::CInt(steps);
  // The count is a 16-bit integer once the start is added as well.
  if (!n || *n == INT16_MAX) return std::nullopt;
  return static_cast<int16_t>(*n + 1);
}
