/*
 * Connects menu keys to handlers that create a dialog on the main window when the key is used.
 * Most go through EditWith, which sets the edit mode and shows the dialog; those with a ShowForm
 * of their own get local variables that are dropped afterwards. EditAnzenKeisuu differs: it takes
 * the result back, stores it in the shared factor table and saves the settings. Install registers
 * the keys listed here and then calls InstallKikaku for the rest.
 */
#include "reference/sankou_menu.h"

#include <QString>

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "core/reference/settings_file.h"
#include "platform/ui/message_service.h"
#include "reference/dlg_sankou_anzen_keisuu.h"
#include "reference/dlg_sankou_danmen.h"
#include "reference/dlg_sankou_futyaku_anchor.h"
#include "reference/dlg_sankou_futyaku_rockbolt.h"
#include "reference/dlg_sankou_hakonuki.h"
#include "reference/dlg_sankou_hiki_anzen.h"
#include "reference/dlg_sankou_jibanshiji.h"
#include "reference/dlg_sankou_jyuuryo.h"
#include "reference/dlg_sankou_masatu_anchor.h"
#include "reference/dlg_sankou_masatu_rockbolt.h"
#include "reference/dlg_sankou_ouryoku.h"
#include "reference/dlg_sankou_plate_mage.h"
#include "reference/dlg_sankou_span.h"
#include "reference/dlg_sankou_zai_ouryoku.h"
#include "reference/dlg_sankou_tekkin_keisuu.h"
#include "reference/dlg_sankou_waku_zai_keisuu.h"
#include "reference/explain/explain_dialogs.h"
#include "shell/document_file.h"
#include "shell/main_frame.h"

namespace SankouMenu {

namespace {

// A dialog of the SetSankouMode family opened for editing (of sub-table
// sub); its result is not read.
template <typename Dialog, typename... Sub>
MainFrame::ToolHandler EditWith(Sub... sub) {
  // The sub-table numbers are copied into the handler, since it runs after EditWith has returned.
  // They come before the mode: with int16_t{1} the call is SetSankouMode(1, kEditMode), and with
  // no argument it is SetSankouMode(kEditMode).
  return [=](MainFrame& frame) {
    Dialog dialog(&frame);
    dialog.SetSankouMode(sub..., DlgSankouBase::kEditMode);
    dialog.Show();
  };
}

void EditJibanshiji(MainFrame& frame) {
  DlgSankouJibanshiji dialog(&frame);
  double value = kNoValue;
  dialog.ShowForm(DlgSankouBase::kEditMode, value);
}

// The safety factors go to the settings file at once.
void EditAnzenKeisuu(MainFrame& frame) {
  // The dialog works on a copy, so leaving it without OK does not touch the shared table.
  AnzenKeisuuRec factors = SankouAnzenKeisuu[1];
  DlgSankouAnzenKeisuu dialog(&frame);
  if (dialog.ShowForm(DlgSankouBase::kEditMode, factors) != -1) return;
  // SaveSettings takes no argument, so the new factors must be in the table before it runs. If the
  // write fails, they stay in the table for this session and only the message is shown.
  SankouAnzenKeisuu[1] = factors;
  if (!IniModule::SaveSettings())
    ui::MsgBox("ファイルに書き込めません。 :" + std::string(IniModule::kSettingsFileName), ui::MsgButtons::Ok,
               ui::MsgIcon::Exclamation, AppTitle);
}

}  // namespace

void Install() {
  MainFrame::SetToolHandler("IDM_SANKOU_MASATU_ROCKBOLT", EditWith<DlgSankouMasatuRockbolt>());
  // An explanation table: it hands nothing back.
  MainFrame::SetToolHandler("IDM_SANKOU_SEINOU_HIBIHABA", [](MainFrame& frame) {
    double keisuu = kNoValue;
    // Called on the class itself with the frame as last argument, so no dialog object is made
    // here.
    DlgSankouHibiwarehabaKeisuu::ShowForm(-1, keisuu, &frame);
  });
  MainFrame::SetToolHandler("IDM_SANKOU_MASATU_ANCHOR", EditWith<DlgSankouMasatuAnchor>());
  MainFrame::SetToolHandler("IDM_SANKOU_FUTYAKU_ROCKBOLT", EditWith<DlgSankouFutyakuRockbolt>());
  MainFrame::SetToolHandler("IDM_SANKOU_FUTYAKU_ANCHOR", EditWith<DlgSankouFutyakuAnchor>());
  // The explicit int16_t makes EditWith deduce that type; a plain 0 would be captured and passed
  // as int. The rockbolt and anchor keys share one dialog class and differ only in this number.
  MainFrame::SetToolHandler("IDM_SANKOU_HIKI_ANZEN_ROCKBOLT", EditWith<DlgSankouHikiAnzen>(int16_t{0}));
  MainFrame::SetToolHandler("IDM_SANKOU_HIKI_ANZEN_ANCHOR", EditWith<DlgSankouHikiAnzen>(int16_t{1}));
  MainFrame::SetToolHandler("IDM_SANKOU_PLATE_MAGE", EditWith<DlgSankouPlateMage>());
  MainFrame::SetToolHandler("IDM_SANKOU_JIBANSHIJI", EditJibanshiji);
  MainFrame::SetToolHandler("IDM_SANKOU_OURYOKU", EditWith<DlgSankouOuryoku>());
  MainFrame::SetToolHandler("IDM_SANKOU_ZAI_OURYOKU_SYU_ANCHOR", EditWith<DlgSankouZaiOuryoku>(int16_t{0}));
  MainFrame::SetToolHandler("IDM_SANKOU_ZAI_OURYOKU_ROCKBOLT", EditWith<DlgSankouZaiOuryoku>(int16_t{1}));
  MainFrame::SetToolHandler("IDM_SANKOU_SEINOU_ANZENKEISUU", EditAnzenKeisuu);
  MainFrame::SetToolHandler("IDM_SANKOU_DANMEN", [](MainFrame& f) { int16_t n = 0; DlgSankouDanmen(&f).ShowForm(-1, n); });
  MainFrame::SetToolHandler("IDM_SANKOU_HAKONUKI", [](MainFrame& f) { int16_t k = 0; DlgSankouHakonuki(&f).ShowForm(-1, k, 0); });
  MainFrame::SetToolHandler("IDM_SANKOU_SPAN", EditWith<DlgSankouSpan>());
  // Five keys share this Edit function and differ only in its two numbers: these four pass 0 to 3
  // with a 0, and the GTF gamma key passes 1 with a 1.
  MainFrame::SetToolHandler("IDM_SANKOU_WEIGHT_DOKAI", [](MainFrame& f) { DlgSankouJyuuryo::Edit(&f, 0, 0); });
  MainFrame::SetToolHandler("IDM_SANKOU_WEIGHT_NORIWAKU", [](MainFrame& f) { DlgSankouJyuuryo::Edit(&f, 1, 0); });
  MainFrame::SetToolHandler("IDM_SANKOU_WEIGHT_NAKATUME", [](MainFrame& f) { DlgSankouJyuuryo::Edit(&f, 2, 0); });
  MainFrame::SetToolHandler("IDM_SANKOU_WEIGHT_YUKI", [](MainFrame& f) { DlgSankouJyuuryo::Edit(&f, 3, 0); });
  MainFrame::SetToolHandler("IDM_SANKOU_GTF_GAMMA", [](MainFrame& f) { DlgSankouJyuuryo::Edit(&f, 1, 1); });
  MainFrame::SetToolHandler("IDM_SANKOU_SEINOU_TEKKIN", [](MainFrame& frame) {
    double fyk = kNoValue, fwyk = kNoValue, es = kNoValue;
    std::string name;
    DlgSankouTekkinKeisuu(&frame).ShowForm(DlgSankouBase::kEditMode, fyk, fwyk, es, name);
  });
  MainFrame::SetToolHandler("IDM_SANKOU_SEINOU_WAKU", [](MainFrame& frame) {
    double fck = kNoValue, ec = kNoValue;
    DlgSankouWakuZaiKeisuu(&frame).ShowForm(DlgSankouBase::kEditMode, fck, ec);
  });
  // No key is registered in both functions, so it makes no difference which one runs first.
  InstallKikaku();
}

}  // namespace SankouMenu
