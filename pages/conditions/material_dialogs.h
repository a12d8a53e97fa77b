// What the material pages open: explanation windows, modal over their
// owner, and the buttons of the reference pickers.
#pragma once

#include <cstdint>
#include <string>

class QPushButton;
class QWidget;

namespace conditions {

// The explanation window of the given name ("DlgKaisetuKaburi").
void ShowExplanation(QWidget* owner, const char* name);

// A "参考値" button that Enter in a box does not press.
QPushButton* SankouButton(QWidget* parent);

// The pickers of the material pages in select mode: -1 with the choice
// after OK, else 0 with the arguments untouched.
int16_t PickJyuuryo(QWidget* owner, int16_t sen, double& jyuuryo, std::string& title, std::string& bikou);
int16_t PickZoukaAnzen(QWidget* owner, double& deltaFs);
int16_t PickWakuZai(QWidget* owner, double& fck, double& Ec);
int16_t PickTekkin(QWidget* owner, double& fyk, double& fwyk, double& Es, std::string& name);

}  // namespace conditions
