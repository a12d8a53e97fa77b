#include "pages/conditions/material_dialogs.h"

#include <QPushButton>
#include <QString>

#include "reference/explain/explain_dialogs.h"

namespace conditions {

void ShowExplanation(QWidget* owner, const char* name) {
  if (auto window = reference::MakeExplainWindow(QString::fromLatin1(name))) reference::ShowExplainWindow(*window, owner);
}

QPushButton* SankouButton(QWidget* parent) {
  auto* button = new QPushButton(QStringLiteral("参考値"), parent);
  button->setAutoDefault(false);
  return button;
}

}  // namespace conditions
