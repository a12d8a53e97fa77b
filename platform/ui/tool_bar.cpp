/*
 * Keeps tools under string keys and reports clicks on buttons and lists through OnToolClick. The
 * Add methods for tools put their action in tools_; text tools and lists also enter texts_ or
 * combos_, where the text and list methods look first to reach the widget itself. Setting a list
 * by code raises no click, while ClickTool does. A key unknown to the bar gives an empty result or
 * has no effect.
 */
#include "platform/ui/tool_bar.h"

#include <QPalette>
#include <QSignalBlocker>
#include <QToolButton>

namespace ui {

ToolBar::ToolBar(QWidget* parent) : QToolBar(parent) {
  setMovable(false);
  setFloatable(false);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
}

QAction* ToolBar::AddButton(const QString& key, const QString& caption) {
  QAction* action = addAction(caption);
  action->setObjectName(key);
  // Kept with its "&": the button underlines the letter and takes Alt+letter.
  action->setIconText(caption);
  connect(action, &QAction::triggered, this, [this, key] {
    if (OnToolClick) OnToolClick(key);
  });
  tools_.insert(key, action);
  return action;
}

QAction* ToolBar::AddText(const QString& key, const QString& caption) {
  auto* label = new QLabel(caption, this);
  label->setObjectName(key);
  label->setAlignment(Qt::AlignCenter);
  label->setMargin(4);
  // The action of a text tool is not connected to OnToolClick, so ClickTool raises nothing for it.
  QAction* action = addWidget(label);
  action->setObjectName(key);
  action->setText(caption);
  tools_.insert(key, action);
  texts_.insert(key, label);
  return action;
}

QAction* ToolBar::AddCombo(const QString& key, const QString& caption, const QStringList& entries) {
  auto* combo = new QComboBox(this);
  combo->setObjectName(key);
  combo->setToolTip(caption);
  combo->addItems(entries);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // A text shown without an entry (SetComboText) reads like an entry, not
  // like a hint.
  QPalette palette = combo->palette();
  palette.setColor(QPalette::PlaceholderText, palette.color(QPalette::Text));
  combo->setPalette(palette);
  QAction* action = addWidget(combo);
  action->setObjectName(key);
  action->setText(caption);
  // activated follows a choice by the user, also of the entry already chosen, and not a
  // setCurrentIndex from code.
  connect(combo, &QComboBox::activated, this, [this, key](int) {
    if (OnToolClick) OnToolClick(key);
  });
  tools_.insert(key, action);
  combos_.insert(key, combo);
  return action;
}

QWidget* ToolBar::ToolWidget(const QString& key) const {
  QAction* action = Tool(key);
  return action ? widgetForAction(action) : nullptr;
}

bool ToolBar::ToolEnabled(const QString& key) const {
  const QAction* action = Tool(key);
  return action && action->isEnabled();
}

void ToolBar::SetToolEnabled(const QString& key, bool enabled) {
  if (QAction* action = Tool(key)) action->setEnabled(enabled);
}

QString ToolBar::ToolText(const QString& key) const {
  if (const QLabel* label = texts_.value(key)) return label->text();
  // With no entry chosen the placeholder answers, which is where SetComboText puts a text it does
  // not find.
  if (const QComboBox* combo = combos_.value(key))
    return combo->currentIndex() < 0 ? combo->placeholderText() : combo->currentText();
  const QAction* action = Tool(key);
  return action ? action->text() : QString();
}

void ToolBar::SetToolText(const QString& key, const QString& text) {
  if (QLabel* label = texts_.value(key)) {
    label->setText(text);
  } else if (QAction* action = Tool(key)) {
    action->setText(text);
    action->setIconText(text);
  }
}

int ToolBar::ComboIndex(const QString& key) const {
  const QComboBox* combo = combos_.value(key);
  return combo ? combo->currentIndex() : -1;
}

void ToolBar::SetComboIndex(const QString& key, int index) {
  if (QComboBox* combo = combos_.value(key)) {
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(index);
  }
}

void ToolBar::SetComboText(const QString& key, const QString& text) {
  QComboBox* combo = combos_.value(key);
  if (!combo) return;
  const QSignalBlocker block(combo);
  // -1 for a text not in the list: setCurrentIndex(-1) then clears the choice and the placeholder
  // shows the text. A match empties the placeholder, so an earlier text does not come back.
  const int index = combo->findText(text);
  combo->setPlaceholderText(index < 0 ? text : QString());
  combo->setCurrentIndex(index);
}

void ToolBar::ClickTool(const QString& key, int comboIndex) {
  if (combos_.contains(key)) {
    if (!Tool(key)->isEnabled()) return;
    // Setting the index by code emits no activated, so the click is raised by hand. The default
    // comboIndex of -1 leaves no entry chosen.
    SetComboIndex(key, comboIndex);
    if (OnToolClick) OnToolClick(key);
    return;
  }
  if (QAction* action = Tool(key); action && action->isEnabled()) action->trigger();
}

}  // namespace ui
