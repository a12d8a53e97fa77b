#include "reference/sankou_menu.h"

#include <QString>

#include "reference/dlg_sankou_masatu_rockbolt.h"
#include "shell/main_frame.h"

namespace SankouMenu {

namespace {

// A dialog of the SetSankouMode family opened for editing; its result is
// not read.
template <typename Dialog, typename... Sub>
MainFrame::ToolHandler EditWith(Sub... sub) {
  return [=](MainFrame& frame) {
    Dialog dialog(&frame);
    dialog.SetSankouMode(sub..., DlgSankouBase::kEditMode);
    dialog.Show();
  };
}

}  // namespace

void Install() {
  MainFrame::SetToolHandler("IDM_SANKOU_MASATU_ROCKBOLT", EditWith<DlgSankouMasatuRockbolt>());
}

}  // namespace SankouMenu
