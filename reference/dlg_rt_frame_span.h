// "RTフレーム標準スパン": the standard spans of one RT-frame section, picked
// from the RT-frame page and placed where the page asks.
#pragma once

#include <QLabel>
#include <cstdint>
#include <vector>

#include "reference/dlg_sankou_base.h"

class DlgRTFrameSpan : public DlgSankouBase {
 public:
  explicit DlgRTFrameSpan(QWidget* parent = nullptr);

  // Shows the spans of section KikakuIndex (1-based in DefaultRTFrameList)
  // with the dialog's top and left at Ftop, FLeft (twips, kept on the
  // screen). -1 after "選択" with span the chosen span (m), else 0.
  int16_t ShowForm(float& Ftop, float& FLeft, int16_t& KikakuIndex, double& span);

  // The RT-frame page's call, over its owner.
  static int16_t Select(QWidget* owner, float top, float left, int16_t kikakuIndex, double& span);

  // The standard spans (m) of a section kind; none for a kind outside 0-3.
  static std::vector<double> Spans(int16_t kikakuType);

  QLabel* LblKikaku;
  ui::Spread*& SprdSpan = vaSpread1;

 protected:
  bool AcceptOK() override;

 private:
  void Load(int16_t kikakuIndex);
  double span_ = 0;
};
