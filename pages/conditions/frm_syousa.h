// The verified-section page of the frame-only cases: the shear check
// position, the coefficient set and the safety factor ΔFs the frame adds,
// with the maximum member forces at once.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "core/data/data_jyuuryo.h"
#include "core/data/data_tikei.h"
#include "pages/conditions/syousa_page.h"
#include "shell/page_contract.h"

class QPushButton;

class frmSyousa : public SyousaPage, public shell::IfrmSyousa {
 public:
  explicit frmSyousa(QWidget* parent = nullptr);

  void SetData(CDataKajyu& DataKajyu, CDataSyousa& DataSyousa, CDataTikei& DataTikei, CDataNoriwaku& DataNoriwaku,
               CDataJyuuryo& DataJyuuryo, CDataMmtSdr& DataMmtSdr) override;
  void GetData(CDataKajyu& DataKajyu, CDataSyousa& DataSyousa, CDataMmtSdr& DataMmtSdr) override;
  int16_t CheckData() override;
  void Cal_MomentSendan() override;

  // The ΔFs picker (-1 after OK).
  std::function<int16_t(QWidget* owner, double& deltaFs)> pickZoukaAnzen;

  QGroupBox* FrameDeltaFs;
  std::array<QLabel*, 2> LabelDeltaFs{};
  ui::ImText* imDeltaFs;
  QPushButton* CommandDeltaFs;

  CDataTikei DataTikei;
  CDataJyuuryo DataJyuuryo;

 private:
  void imDeltaFs_LostFocus();
  void CommandDeltaFs_Click();
};
