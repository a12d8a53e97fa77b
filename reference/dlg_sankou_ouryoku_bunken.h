// "文献名の変更": renames the four literature sets of the allowable
// stresses (SankouOuryokuName), written at once on OK.
#pragma once

#include "reference/dlg_sankou_base.h"

class DlgSankouOuryokuBunken : public DlgSankouBase {
 public:
  explicit DlgSankouOuryokuBunken(QWidget* parent = nullptr);

  ui::Spread* ssBunken;

 protected:
  bool AcceptOK() override;
};
