// "支圧応力度の照査": the bearing stress of the frame under the bearing
// plate of a rock bolt and the plate thickness, each check switched on and
// off by the engineer. The values are computed and shown whatever the
// switches say; the switches only enable and disable.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

#include "core/data/data_kajyu.h"
#include "core/data/data_kyodo.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_plate.h"
#include "core/data/data_seinou_keisuu.h"
#include "pages/conditions/plate_check.h"
#include "shell/page_contract.h"

namespace ui {
class CheckBox;
}

class frmShiatu : public QWidget, public shell::IfrmShiatu {
 public:
  explicit frmShiatu(QWidget* parent = nullptr);

  // Only copies: the page fills itself when it is shown.
  void SetData(CDataPlate& DataPlate, CDataNoriwaku& DataNoriwaku, CDataKajyu& DataKajyu, CDataKyodo& DataKyodo,
               CDataSeinouKeisuu& DataSeinouKeisuu) override;
  void GetData(CDataPlate& DataPlate) override;

  // Fills the page from its copies (run when it is shown after SetData).
  void Form_Load();
  void EnableShiatu(bool bearing, bool plate);

  std::function<int16_t(QWidget* owner, int16_t& selectNo)> pickKyoyouMage;

  conditions::PlateCheck check;
  ui::CheckBox* ChkShiatuOuryoku;
  ui::CheckBox* ChkPlateKentou;
  ui::ImText* imPlateHaba;
  ui::ImText* imKyoyouMage;
  ui::ImText* imAtusa;

  CDataPlate DataPlate;
  CDataNoriwaku DataNoriwaku;
  CDataKajyu DataKajyu;
  CDataKyodo DataKyodo;
  CDataSeinouKeisuu DataSeinouKeisuu;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowBearing();
  void RecalcPlate();

  bool loaded_ = false;
};
