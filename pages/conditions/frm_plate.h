// "支圧応力度の照査、プレートの検討": the bearing stress of the frame under
// the bearing plate of a ground anchor and the plate thickness against the
// thickness its bending requires.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/data/data_kajyu.h"
#include "core/data/data_kyodo.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_plate.h"
#include "core/data/data_seinou_keisuu.h"
#include "pages/conditions/plate_check.h"
#include "shell/page_contract.h"

class frmPlate : public QWidget, public shell::IfrmPlate {
 public:
  explicit frmPlate(QWidget* parent = nullptr);

  void SetData(CDataPlate& DataPlate, CDataNoriwaku& DataNoriwaku, CDataKajyu& DataKajyu, CDataKyodo& DataKyodo,
               CDataSeinouKeisuu& DataSeinouKeisuu) override;
  void GetData(CDataPlate& DataPlate) override;
  int16_t CheckData() override;

  // A row of SankouPlateMage after OK (-1).
  std::function<int16_t(QWidget* owner, int16_t& selectNo)> pickKyoyouMage;

  conditions::PlateCheck check;
  ui::ImText* imHaba;
  ui::ImText* imKyoyouMage;
  ui::ImText* imAtusa;

  // The page's copies.
  CDataPlate DataPlate;
  CDataNoriwaku DataNoriwaku;
  CDataKajyu DataKajyu;
  CDataKyodo DataKyodo;
  CDataSeinouKeisuu DataSeinouKeisuu;

 private:
  void Cal_Plate();
  void Leave(ui::ImText& box, const page::BoxFacts& facts, double& stored);
};
