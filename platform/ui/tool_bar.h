// A toolbar whose tools are found by key: buttons, a text tool and a
// drop-down list, each enabled or disabled by key, with one click event
// that names the tool. A button's caption may carry a mnemonic ("&B"),
// which shows underlined and answers Alt+B.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QToolBar>
#include <functional>

namespace ui {

class ToolBar : public QToolBar {
 public:
  explicit ToolBar(QWidget* parent = nullptr);

  QAction* AddButton(const QString& key, const QString& caption);
  // A tool that only shows a text.
  QAction* AddText(const QString& key, const QString& caption);
  // A drop-down list; choosing an entry raises the click event.
  QAction* AddCombo(const QString& key, const QString& caption, const QStringList& entries);
  void AddSeparator() { addSeparator(); }

  // nullptr for a key the bar does not have.
  QAction* Tool(const QString& key) const { return tools_.value(key); }
  QWidget* ToolWidget(const QString& key) const;
  bool ToolEnabled(const QString& key) const;
  void SetToolEnabled(const QString& key, bool enabled);
  // The text of a text tool (or a button's caption).
  QString ToolText(const QString& key) const;
  void SetToolText(const QString& key, const QString& text);
  // The chosen entry of a drop-down tool, -1 for none.
  int ComboIndex(const QString& key) const;
  // Chooses an entry without raising the click event.
  void SetComboIndex(const QString& key, int index);
  // Shows a text in a drop-down tool without raising the click event: the
  // entry of that text, or the text alone with no entry chosen.
  void SetComboText(const QString& key, const QString& text);
  // Clicks a tool as the user does (a drop-down tool: chooses the entry).
  void ClickTool(const QString& key, int comboIndex = -1);

  std::function<void(const QString& key)> OnToolClick;

 private:
  QHash<QString, QAction*> tools_;
  QHash<QString, QLabel*> texts_;
  QHash<QString, QComboBox*> combos_;
};

}  // namespace ui
