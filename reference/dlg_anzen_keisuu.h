// "部分安全係数": the GT-frame partial safety factors of
// "IniAnzenKeisuu.ini" (AnzenKeisuuKikaku); the GT-frame coefficients page
// picks a row's seven factors.
#pragma once

#include <QLabel>
#include <array>

#include "core/common/no_value.h"
#include "reference/gt_catalogue_dialog.h"

class DlgAnzenKeisuu : public GTCatalogueDialog {
 public:
  inline static constexpr int kFactors = 7;

  explicit DlgAnzenKeisuu(QWidget* parent = nullptr);

  // -1 after OK; in select mode the chosen row's factors (empty: -1e308),
  // written only after OK.
  int16_t ShowForm(int16_t Change, double& Gamma_mg, double& Gamma_ms, double& Gamma_bg, double& Gamma_bs,
                   double& Gamma_a, double& Gamma_f, double& Gamma_i);
  // The GT-frame coefficients page's call (select mode).
  static int16_t Select(QWidget* owner, double& Gamma_mg, double& Gamma_ms, double& Gamma_bg, double& Gamma_bs,
                        double& Gamma_a, double& Gamma_f, double& Gamma_i);
  using GTCatalogueDialog::Load;

  ui::Spread*& SprdAnzen = vaSpread1;
  QLabel* LblBunken;

 protected:
  void ReadCatalogue() override;
  void Fill() override;
  void Gather() override;
  bool WriteCatalogue() override;
  std::string_view FileName() const override;
  void TakeRow(int row) override;
  void CellChanged(int col, int row) override;

 private:
  std::array<double, kFactors> chosen_{};
};
