#include "reference/sankou_menu.h"

#include <QString>

#include "core/common/no_value.h"
#include "reference/dlg_sankou_masatu_rockbolt.h"
#include "reference/explain/explain_dialogs.h"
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
  // An explanation table: it hands nothing back.
  MainFrame::SetToolHandler("IDM_SANKOU_SEINOU_HIBIHABA", [](MainFrame& frame) {
    double keisuu = kNoValue;
    DlgSankouHibiwarehabaKeisuu::ShowForm(-1, keisuu, &frame);
  });
}

}  // namespace SankouMenu
