/*
 * Writes the visible grids of a form as text: cells with text or a colour, then hidden rows and
 * columns. If a visible tab strip has more than one tab, ListSpreads selects each tab in turn,
 * lists the grids as they then stand, and finally goes back to the tab it found. The form is
 * therefore changed while the listing runs.
 */
#include "devtools/spread_listing.h"

#include <QWidget>

#include "platform/ui/spread.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/vb_color.h"

namespace {

QString Quoted(QString text) {
  // Backslashes are doubled first; later, the ones added for quotes and line breaks would be
  // doubled too.
  text.replace('\\', "\\\\").replace('"', "\\\"").replace('\n', "\\n").replace('\r', "\\r");
  return '"' + text + '"';
}

void ListGrid(const QString& form, const ui::Spread& g, QStringList& out) {
  const QString prefix = form + '/' + g.objectName();
  QList<int> rows;
  // Header rows have numbers of their own from kSpreadHeader up; data rows start at 1.
  for (int k = 0; k < g.ColHeaderRows(); ++k) rows << ui::kSpreadHeader + k;
  for (int r = 1; r <= g.MaxRows(); ++r) rows << r;
  for (int row : rows) {
    for (int col = 1; col <= g.MaxCols(); ++col) {
      const QString text = g.GetText(col, row);
      const QColor fore = g.ForeColor(col, row);
      // No colour and black both give 0, so neither is written, and an empty cell with either is
      // skipped.
      const uint32_t color = fore.isValid() ? ui::ToVbColor(fore) : 0;
      if (text.isEmpty() && color == 0) continue;
      QString line = QString("%1 (%2,%3) %4").arg(prefix).arg(col).arg(row).arg(Quoted(text));
      if (color != 0) line += QString(" fore=%1").arg(color);
      out << line;
    }
  }
  for (int r = 1; r <= g.MaxRows(); ++r)
    if (g.RowHidden(r)) out << QString("%1 row %2 hidden").arg(prefix).arg(r);
  for (int c = 1; c <= g.MaxCols(); ++c)
    if (g.ColHidden(c)) out << QString("%1 col %2 hidden").arg(prefix).arg(c);
}

// The controls of this layer carry no meta-object of their own, so
// findChildren<ui::Spread*> would answer every widget: cast each one.
template <typename T>
QList<T*> ChildrenOf(QWidget& form) {
  QList<T*> found;
  for (QWidget* w : form.findChildren<QWidget*>())
    if (T* t = dynamic_cast<T*>(w)) found << t;
  return found;
}

// A grid the form keeps hidden (the other variant of a page) shows nothing.
void ListAll(QWidget& form, QStringList& out) {
  for (const ui::Spread* g : ChildrenOf<ui::Spread>(form))
    if (g->isVisibleTo(&form)) ListGrid(form.objectName(), *g, out);
}

}  // namespace

QStringList ListSpreads(QWidget& form) {
  QStringList out;
  ui::TabStrip* tabs = nullptr;
  // With several such strips the last one found is used.
  for (ui::TabStrip* t : ChildrenOf<ui::TabStrip>(form))
    if (t->isVisibleTo(&form) && t->TabCount() > 1) tabs = t;
  if (!tabs) {
    ListAll(form, out);
    return out;
  }
  const int shown = tabs->SelectedIndex();
  for (int i = 1; i <= tabs->TabCount(); ++i) {
    tabs->SetSelectedIndex(i);  // runs the strip's click
    out << QString("%1 tab %2 %3").arg(form.objectName()).arg(i).arg(Quoted(tabs->Caption(i)));
    ListAll(form, out);
  }
  tabs->SetSelectedIndex(shown);
  return out;
}
