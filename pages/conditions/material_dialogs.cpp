/*
 * Opens the reference pickers and explanation windows for the pages. The pick functions pass the
 * caller's variables on by reference and return the dialog's own result code, so the caller
 * decides what to do with the choice.
 */
#include "pages/conditions/material_dialogs.h"

#include <QPushButton>
#include <QString>

#include "core/shared_state.h"
#include "reference/dlg_sankou_jyuuryo.h"
#include "reference/dlg_sankou_tekkin_keisuu.h"
#include "reference/dlg_sankou_waku_zai_keisuu.h"
#include "reference/dlg_sankou_zouka_anzen.h"
#include "reference/explain/explain_dialogs.h"

namespace conditions {

void ShowExplanation(QWidget* owner, const char* name) {
  // If no window can be made for the name, nothing opens. The window object lives until
  // ShowExplainWindow returns.
  if (auto window = reference::MakeExplainWindow(QString::fromLatin1(name))) reference::ShowExplainWindow(*window, owner);
}

QPushButton* SankouButton(QWidget* parent) {
  auto* button = new QPushButton(QStringLiteral("参考値"), parent);
  button->setAutoDefault(false);
  return button;
}

int16_t PickJyuuryo(QWidget* owner, int16_t sen, double& jyuuryo, std::string& title, std::string& bikou) {
  // Only kKouhouGTFrame selects 1; every other KouhouType gives 0.
  const int16_t kousyu = KouhouType == kKouhouGTFrame ? 1 : 0;
  return DlgSankouJyuuryo::Select(owner, sen, kousyu, jyuuryo, title, bikou);
}

int16_t PickZoukaAnzen(QWidget* owner, double& deltaFs) {
  DlgSankouZoukaAnzen dialog(owner);
  return dialog.ShowForm(deltaFs);
}

int16_t PickWakuZai(QWidget* owner, double& fck, double& Ec) {
  DlgSankouWakuZaiKeisuu dialog(owner);
  return dialog.ShowForm(0, fck, Ec);
}

int16_t PickTekkin(QWidget* owner, double& fyk, double& fwyk, double& Es, std::string& name) {
  DlgSankouTekkinKeisuu dialog(owner);
  return dialog.ShowForm(0, fyk, fwyk, Es, name);
}

}  // namespace conditions
