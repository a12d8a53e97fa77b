// The grid of the pages, dialogs and result screens.
//
// Addressing, as the design's pages write it: data columns and rows count
// from 1; header rows above the data are -1000 (the top one), -999, -998 ...
// and header columns left of it likewise; 0 also stands for the top header
// row or the leftmost header column; -1 stands for every data column or
// every data row. A corner cell is addressed by a header column and a header
// row, (-1000, -1000) or (0, 0).
//
// Cells have a type (text with a maximum length, number with a range and
// decimals, static text, list/combo, check box, button), a lock flag, back
// and fore colours, an alignment and may span several columns and rows,
// headers as well as data.
//
// Events are std::function members, as with every control of this layer.
// They fire on what the user does; setting texts, values or the active cell
// from code fires none (a check cell ticked by code reports no click).
//   onChange(col, row)               an edit of a cell ended with another text
//   onLeaveCell(col, row, newCol, newRow, cancel)
//                                    the user moves to another cell; cancel
//                                    (or moving the active cell in the
//                                    handler) keeps the cell where it was
//   onLeaveRow(row, newRow, cancel)  after onLeaveCell, when the row changes
//   onClick(col, row)                a cell or header cell was clicked
//   onDblClick(col, row)
//   onButtonClicked(col, row, buttonDown)
//                                    a button cell was clicked (0), or a check
//                                    cell toggled (its new state 1 or 0);
//                                    fired after onClick
//   onComboSelChange(col, row)       another item was chosen in a combo cell
//   onKeyDown(keyCode, shift)        also while a cell is being edited; a
//   onKeyPress(keyAscii)             handler setting the code to 0 swallows it
// Order when an edit is left by clicking another cell: onChange, then
// onLeaveCell, onLeaveRow, onClick.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QKeyEvent;
class QPainter;
class QTableView;

namespace ui {

inline constexpr int kSpreadHeader = -1000;
inline constexpr int kSpreadAll = -1;

// A cell or a block of cells; -1 for all data columns or rows.
struct CellRange {
  CellRange(int col, int row) : col(col), row(row), col2(col), row2(row) {}
  CellRange(int col, int row, int col2, int row2) : col(col), row(row), col2(col2), row2(row2) {}
  int col, row, col2, row2;
  bool operator==(const CellRange&) const = default;
};

enum class CellKind { Edit, Number, StaticText, ComboBox, CheckBox, Button };

struct CellType {
  CellKind kind = CellKind::Edit;
  int maxLength = 0;  // Edit: characters, 0 for no limit
  double minimum = -99999999.0;  // Number
  double maximum = 99999999.0;
  int decimals = 0;
  QString list;           // ComboBox: the items, separated by tabs
  bool editable = false;  // ComboBox: a text may be typed as well
  QString caption;        // Button, CheckBox
  bool wordWrap = false;  // Edit, StaticText

  static CellType Edit(int maxLength = 0);
  static CellType Number(double minimum, double maximum, int decimals);
  static CellType Static(bool wordWrap = false);
  static CellType Combo(const QString& list, bool editable = false);
  static CellType Check(const QString& caption = QString());
  static CellType Button(const QString& caption);

  QStringList Items() const;
};

enum class SpreadMode {
  Normal,        // cells are edited, blocks selected
  ReadOnly,      // nothing is edited or selected
  RowMode,       // whole rows are selected, unlocked cells still edited
  SingleSelect,  // one whole row is selected, nothing edited
  MultiSelect,   // several whole rows are selected, nothing edited
};

// Where Enter moves the active cell (also ending an edit).
enum class EnterAction { None, Down, Right, Next };

class SpreadView;
class SpreadModel;
class SpreadHeader;
class SpreadCorner;
class SpreadDelegate;

class Spread : public QWidget {
 public:
  explicit Spread(QWidget* parent = nullptr);
  ~Spread() override;

  // Shape.
  void SetMaxCols(int count);
  int MaxCols() const { return maxCols_; }
  void SetMaxRows(int count);
  int MaxRows() const { return maxRows_; }
  void SetColHeaderRows(int count);  // header rows above the data
  int ColHeaderRows() const { return headerRows_; }
  void SetRowHeaderCols(int count);  // header columns left of the data
  int RowHeaderCols() const { return headerCols_; }
  void SetColHeadersShow(bool show);
  bool ColHeadersShow() const { return colHeadersShow_; }
  void SetRowHeadersShow(bool show);
  bool RowHeadersShow() const { return rowHeadersShow_; }

  // Sizes in pixels; a header row or column by its header index.
  void SetColWidth(int col, int pixels);
  int ColWidth(int col) const;
  void SetRowHeight(int row, int pixels);
  int RowHeight(int row) const;
  // Widens every data and header column to its widest unspanned text.
  void FitColWidths();
  void SetColHidden(int col, bool hidden);
  bool ColHidden(int col) const;
  // The name the input messages give a column's cells: the one set, else
  // the column's lowest header text.
  void SetColItemName(int col, const QString& name);
  QString ColItemName(int col) const;
  void SetRowHidden(int row, bool hidden);
  bool RowHidden(int row) const;

  // Content. The text of a combo cell is its chosen item, of a check cell
  // "1" or "0"; a number cell shows its value with its decimals.
  void SetText(int col, int row, const QString& text);
  QString GetText(int col, int row) const;
  // The value: the chosen index of a combo cell (-1 for none), "1"/"0" for
  // a check cell, else the text.
  void SetValue(int col, int row, const QString& value);
  QString Value(int col, int row) const;
  int ComboIndex(int col, int row) const;
  void SetComboIndex(int col, int row, int index);
  bool Checked(int col, int row) const;
  void SetChecked(int col, int row, bool checked);
  // Empties the texts (and values) of a block.
  void ClearRange(const CellRange& range);

  // Cell properties; a range may hold header cells.
  void SetCellType(const CellRange& range, const CellType& type);
  const CellType& GetCellType(int col, int row) const;
  void SetLock(const CellRange& range, bool locked);
  bool Locked(int col, int row) const;
  void SetBackColor(const CellRange& range, const QColor& color);  // invalid: the default
  QColor BackColor(int col, int row) const;
  void SetForeColor(const CellRange& range, const QColor& color);
  QColor ForeColor(int col, int row) const;
  void SetAlignment(const CellRange& range, Qt::Alignment alignment);  // 0: by the cell type
  void SetFontBold(const CellRange& range, bool bold);

  // Spans; col and row may be header indices.
  void AddCellSpan(int col, int row, int numCols, int numRows);
  void RemoveCellSpan(int col, int row);
  // The span's anchor and extent covering a cell, or the cell itself.
  CellRange SpanOf(int col, int row) const;

  // Look of the whole grid.
  void SetShadowColor(const QColor& color);  // header face
  void SetShadowText(const QColor& color);   // header text
  void SetShadowDark(const QColor& color);   // header lines
  void SetGridColor(const QColor& color);
  void SetSelBackColor(const QColor& color);
  void SetSelForeColor(const QColor& color);
  // Colours of locked cells that have none of their own; invalid: none.
  void SetLockBackColor(const QColor& color);
  void SetLockForeColor(const QColor& color);
  QColor ShadowColor() const { return shadowColor_; }
  QColor ShadowText() const { return shadowText_; }
  QColor ShadowDark() const { return shadowDark_; }
  QColor SelBackColor() const { return selBack_; }
  QColor SelForeColor() const { return selFore_; }

  // Operation.
  void SetOperationMode(SpreadMode mode);
  SpreadMode OperationMode() const { return mode_; }
  void SetEditEnterAction(EnterAction action) { enterAction_ = action; }
  int ActiveCol() const;
  int ActiveRow() const;
  void SetActiveCell(int col, int row);
  // The selected block; the active cell when nothing else is selected.
  CellRange Selection() const;
  bool IsBlockSelected() const;
  void SetSelection(const CellRange& range);
  void ClearSelection();
  // Ends an edit in progress, keeping the text (as leaving the cell would).
  void EndEdit();
  bool IsEditing() const;

  // Repainting and laying out off while a grid is filled; on lays it out
  // and repaints once.
  void SetReDraw(bool redraw);
  bool ReDraw() const { return redraw_; }

  // The view inside, for what this interface does not cover.
  QTableView* View() const;

  std::function<void(int col, int row)> onChange;
  std::function<void(int col, int row, int newCol, int newRow, bool& cancel)> onLeaveCell;
  std::function<void(int row, int newRow, bool& cancel)> onLeaveRow;
  std::function<void(int col, int row)> onClick;
  std::function<void(int col, int row)> onDblClick;
  std::function<void(int col, int row, int buttonDown)> onButtonClicked;
  std::function<void(int col, int row)> onComboSelChange;
  std::function<void(int16_t& keyCode, int16_t shift)> onKeyDown;
  std::function<void(int& keyAscii)> onKeyPress;

  QSize sizeHint() const override;
  // All its columns, and its rows up to a few: a layout never squeezes a
  // grid below what it has to show.
  QSize minimumSizeHint() const override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  friend class SpreadView;
  friend class SpreadModel;
  friend class SpreadHeader;
  friend class SpreadCorner;
  friend class SpreadDelegate;

  struct Cell {
    QString text;
    std::shared_ptr<const CellType> type;
    bool locked = false;
    QColor back;
    QColor fore;
    Qt::Alignment alignment;
    bool bold = false;
    int comboIndex = -1;
  };
  struct Span {
    int ic, ir, cols, rows;  // internal indices
  };

  int TotalCols() const { return headerCols_ + maxCols_; }
  int TotalRows() const { return headerRows_ + maxRows_; }
  // Internal indices of an address; false when it is outside the grid.
  bool ColIndex(int col, int& ic) const;
  bool RowIndex(int row, int& ir) const;
  int ColAddress(int ic) const;
  int RowAddress(int ir) const;
  Cell* CellAt(int col, int row);
  const Cell* CellAt(int col, int row) const;
  Cell& At(int ic, int ir) { return cells_[static_cast<size_t>(ir) * TotalCols() + ic]; }
  const Cell& At(int ic, int ir) const { return cells_[static_cast<size_t>(ir) * TotalCols() + ic]; }
  // Internal index bounds of a range, -1 expanded to the data.
  bool Expand(const CellRange& range, int& ic1, int& ir1, int& ic2, int& ir2) const;
  template <typename F>
  void ForRange(const CellRange& range, F&& f);
  const Span* SpanAt(int ic, int ir) const;
  // The data spans on the view, but none that only hidden cells hold.
  void ApplySpans();

  void Reshape(int headerCols, int headerRows, int maxCols, int maxRows);
  void ApplyViewState();
  void Changed();
  void HeaderChanged();
  int HeaderRowHeight(int k) const;
  int HeaderColWidth(int k) const;
  int HeaderRowTop(int k) const;
  int HeaderColLeft(int k) const;
  int TotalHeaderHeight() const;
  int TotalHeaderWidth() const;
  // The width the texts of a column's header rows need (internal column).
  int HeaderTextWidth(int ic) const;
  void SetTextAt(int ic, int ir, const QString& text);
  QString DisplayText(const Cell& cell) const;
  bool Editable(int ic, int ir) const;

  // Painting shared by the data area, the headers and the corner.
  // The font a painter draws with when given `font`, whole: a cell's
  // picture takes nothing from its own device's font. Kept while one part
  // of the grid paints (one painter); every part empties it as it starts.
  const QFont& PaintedFont(QPainter& painter, const QFont& font) const;
  mutable std::vector<std::pair<QFont, QFont>> paintedFonts_;
  void PaintCell(QPainter& painter, const QRect& rect, int ic, int ir, bool selected, bool current) const;
  void PaintHeaderCell(QPainter& painter, const QRect& rect, int ic, int ir) const;

  // User actions, from the view.
  enum class Leave { Proceed, Cancel, Moved };  // Moved: the handler placed the active cell
  Leave FireLeave(int col, int row, int newCol, int newRow);
  void CommitEdit(int col, int row, const QString& text);
  void CommitCombo(int col, int row, int index);
  void ToggleCheck(int col, int row);
  bool KeyDown(QKeyEvent* event);  // true: swallowed

  SpreadView* view_ = nullptr;
  SpreadModel* model_ = nullptr;
  SpreadHeader* colHeader_ = nullptr;
  SpreadHeader* rowHeader_ = nullptr;
  SpreadCorner* corner_ = nullptr;
  SpreadDelegate* delegate_ = nullptr;

  int headerCols_ = 0;
  int headerRows_ = 0;
  int maxCols_ = 0;
  int maxRows_ = 0;
  std::vector<Cell> cells_;
  std::vector<Span> spans_;
  std::vector<int> headerRowHeights_;  // 0: fitted to the texts
  std::vector<int> headerColWidths_;
  // The fitted sizes as last measured; -1 until measured again. Every
  // header text set re-lays the view out, which asks for them all: a text
  // set forgets only the sizes it takes part in, and a header column keeps
  // its width while its widest text stays.
  mutable std::vector<int> fittedRowHeights_;
  mutable std::vector<int> fittedColWidths_;
  void ForgetFittedSizes();
  void HeaderTextChanged(int ic, int ir, const QString& before);
  int FittedRowHeight(int k) const;
  int FittedColWidth(int k) const;
  int WidestLine(const QString& text) const;
  std::vector<int> colWidths_;  // data columns, 0: default
  std::vector<int> rowHeights_;
  std::vector<bool> colHidden_;
  std::map<int, QString> colItemNames_;
  std::vector<bool> rowHidden_;
  bool colHeadersShow_ = true;
  bool rowHeadersShow_ = true;

  QColor shadowColor_;
  QColor shadowText_;
  QColor shadowDark_;
  QColor gridColor_;
  QColor selBack_;
  QColor selFore_;
  QColor lockBack_;
  QColor lockFore_;

  SpreadMode mode_ = SpreadMode::Normal;
  EnterAction enterAction_ = EnterAction::None;
  bool redraw_ = true;
  bool inLeave_ = false;
  int codeMoves_ = 0;  // active-cell moves made by code
  int activeCol_ = 1;
  int activeRow_ = 1;
};

}  // namespace ui
