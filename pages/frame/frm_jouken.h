// The frame-section page of the rock-bolt and ground-anchor cases of the
// sprayed frame ("計算条件"): the member sections, the box-out diameter,
// clearance, cover, bar count and stirrups.
#pragma once

#include "pages/frame/section_grids.h"
#include "shell/page_contract.h"

class frmJouken : public SectionPage, public shell::IfrmJouken {
 public:
  explicit frmJouken(QWidget* parent = nullptr);

  // heiyou 0 for a rock-bolt case, 1 for a ground-anchor case.
  void SetData(int16_t heiyou, CDataNoriwaku& vNoriwaku, CDataStarrap& vStarrap) override;
  void GetData(CDataNoriwaku& vNoriwaku, CDataStarrap& vStarrap) override;
  int16_t CheckData() override;

  ui::ImText* imHakonuki;
  QPushButton* CommandHakonuki;

  void imHakonuki_LostFocus();
  void CommandHakonuki_Click();

 private:
  int16_t heiyou_ = 0;
};
