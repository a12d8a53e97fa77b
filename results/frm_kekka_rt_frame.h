// The result page of the RT frames: the conditions and the limit-state
// check of the chosen catalogue section with its own bars.
#pragma once

#include "results/kekka_catalogue_page.h"
#include "shell/page_contract.h"

class CDataKekka;
class CDataNoriwaku;

class frmKekkaRTFrame : public KekkaCataloguePage, public shell::IfrmKekkaRTFrame {
 public:
  explicit frmKekkaRTFrame(QWidget* parent = nullptr);

  // Keeps the case's own objects (no copies) and fills the page.
  void SetData(CDataTikei& DataTikei, CDataKekka& DataKekka, CDataNoriwaku& DataNoriwaku) override;

 protected:
  bool HasData() const override;
  void SetSpreadJyouken() override;
  void SetSpreadKekka() override;
  bool IsPrintReady() const override;

 private:
  CDataTikei* tikei_ = nullptr;
  CDataKekka* kekka_ = nullptr;
  CDataNoriwaku* noriwaku_ = nullptr;
};
