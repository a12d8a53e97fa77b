// The frame of every explanation window: a text frame laid out from the
// window's text file (resources/explain/<name>.txt), a "閉じる" button below
// it. The file lists the window's contents top to bottom, one directive a
// line starting with "@", each followed by its lines:
//   @text [Name] [n]   one label a line (at least n); Name(i) addresses them
//   @unit              one label a line, right-aligned (units over a table)
//   @caption           one label a line, centred (under a figure)
//   @wrap Name n       the lines as one paragraph, n full-width characters
//                      wide ("-" for no name)
//   @heading           a heading label
//   @figure N [Name]   picture N of the image list named after the window
//   @grid Name h c     a read-only table, h header rows and c header
//                      columns, one "|a|b|c|" line a row; "<" joins a cell
//                      to its left neighbour, "^" to the one above; "\n"
//                      breaks a line inside a cell
//   @combo Name        a drop-down list of the lines
//   @define Name       lines that are not shown, for the window's variants
//   @row ... @end      the enclosed items side by side
//   @frame Name ... @end   the enclosed items in a framed box
// Trailing empty lines of an item are dropped; "@@" starts a comment.
#pragma once

#include <QDialog>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

class QBoxLayout;
class QFrame;
class QLabel;
class QPushButton;

namespace ui {
class ComboBox;
class PictureBox;
class ShapeLabel;
class Spread;
}  // namespace ui

namespace reference {

class ExplainWindow : public QDialog {
 public:
  // Space below the text frame and below the button, in twips.
  static constexpr int kButtonGapTwips = 100;
  static constexpr int kBottomTwips = 200;

  ExplainWindow(const QString& name, const QString& caption, QWidget* parent = nullptr);

  // Items of the text file by name; empty or nullptr when there is none.
  std::vector<QLabel*> Rows(const QString& name) const { return rows_.value(name); }
  QLabel* Row(const QString& name, int i) const;
  QStringList RowTexts(const QString& name) const;
  // Sets the rows of a text item in order, emptying the rest.
  void SetRows(const QString& name, const QStringList& lines);
  QStringList Define(const QString& name) const { return defines_.value(name); }
  ui::PictureBox* Figure(const QString& name = QStringLiteral("Picture")) const { return figures_.value(name); }
  // Shows picture `index` of the window's image list in a figure.
  void SetFigure(int index, const QString& name = QStringLiteral("Picture"));
  ui::Spread* Grid(const QString& name) const { return grids_.value(name); }
  ui::ComboBox* Combo(const QString& name) const { return combos_.value(name); }
  QFrame* Frame(const QString& name) const { return frames_.value(name); }
  ui::ShapeLabel* Heading() const { return heading_; }
  const std::vector<ui::PictureBox*>& Figures() const { return allFigures_; }
  const std::vector<ui::Spread*>& Grids() const { return allGrids_; }

  // What the window's files lack (a missing text file or figure, a bad
  // line); empty when it is complete.
  const QStringList& Problems() const { return problems_; }

  // Sizes the text frame to its contents (or to a fixed height in twips),
  // puts the button gap twips below it and ends the window bottom twips
  // below the button.
  void Arrange(int textHeightTwips = 0, int bottomTwips = kBottomTwips);

  QFrame* fraText;
  QPushButton* cmdClose;

 private:
  void Build(const QString& text);
  void AddItem(const QString& kind, const QStringList& args, QStringList lines, std::vector<QBoxLayout*>& stack);
  void AddGrid(const QString& name, int headerRows, int headerCols, const QStringList& lines, QBoxLayout* layout);

  QString name_;
  QHash<QString, std::vector<QLabel*>> rows_;
  QHash<QString, QStringList> defines_;
  QHash<QString, ui::PictureBox*> figures_;
  QHash<QString, ui::Spread*> grids_;
  QHash<QString, ui::ComboBox*> combos_;
  QHash<QString, QFrame*> frames_;
  std::vector<ui::PictureBox*> allFigures_;
  std::vector<ui::Spread*> allGrids_;
  QStringList problems_;
  ui::ShapeLabel* heading_ = nullptr;
};

}  // namespace reference
