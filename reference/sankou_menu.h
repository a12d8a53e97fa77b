// The main window's reference-value menu: each key opens its dialog in edit
// mode. Installed at start-up, so the shell never needs to know the dialogs.
#pragma once

namespace SankouMenu {

void Install();

// The standards, catalogue and setting keys (kikaku_menu.cpp); part of
// Install.
void InstallKikaku();

}  // namespace SankouMenu
