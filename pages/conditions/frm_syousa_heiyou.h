// The verified-section page of the combined cases: the shear check
// position and the coefficient set, with the maximum member forces at once.
#pragma once

#include <cstdint>

#include "core/data/data_haiti.h"
#include "pages/conditions/syousa_page.h"
#include "shell/page_contract.h"

class frmSyousaHeiyou : public SyousaPage, public shell::IfrmSyousaHeiyou {
 public:
  explicit frmSyousaHeiyou(QWidget* parent = nullptr);

  void SetData(CDataSyousa& DataSyousa, CDataNoriwaku& DataNoriwaku, CDataHaiti& DataHaiti, CDataKajyu& DataKajyu,
               CDataMmtSdr& DataMmtSdr) override;
  void GetData(CDataSyousa& DataSyousa, CDataMmtSdr& DataMmtSdr) override;
  int16_t CheckData() override;
  void Cal_MomentSendan() override;

  CDataHaiti DataHaiti;
};
