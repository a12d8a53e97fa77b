/*
 * Shows the partial safety factors as a grid of seven columns, for editing the catalogue or for
 * choosing a row. Fill and Gather carry the values between the catalogue and the grid through the
 * same list of pointers, so both keep one column order. A chosen row waits in chosen_ until
 * ShowForm has seen OK, and only then reaches the caller's variables.
 */
#include "reference/dlg_anzen_keisuu.h"

#include <QVBoxLayout>

#include "core/catalogue/gtframe_setting_files.h"
#include "platform/ui/spread.h"

namespace {

constexpr int kRows = kAnzenKeisuuKikakuCount;
constexpr int kCols = DlgAnzenKeisuu::kFactors;

// The factors of a row in column order.
std::array<double*, kCols> Factors(AnzenKeisuuKikakuRow& r) {
  // The pointers lead into r itself, which lets Gather write through them. Their order has to
  // agree with the column headers and with the output list in ShowForm.
  return {&r.Ganmamg, &r.Ganmams, &r.Ganmabg, &r.Ganmabs, &r.Ganmaa, &r.Ganmaf, &r.Ganmai};
}

}  // namespace

DlgAnzenKeisuu::DlgAnzenKeisuu(QWidget* parent) : GTCatalogueDialog("DlgAnzenKeisuu", "部分安全係数", parent) {
  ui::Spread& grid = *SprdAnzen;
  grid.SetMaxCols(kCols);
  grid.SetMaxRows(kRows);
  grid.SetColHeaderRows(2);
  constexpr int kUpper = ui::kSpreadHeader, kLower = ui::kSpreadHeader + 1;
  auto header = [&](int col, int row, const char* text, int cols, int rows) {
    grid.SetText(col, row, QString::fromUtf8(text));
    if (cols > 1 || rows > 1) grid.AddCellSpan(col, row, cols, rows);
  };
  // A group title spans two columns, with its symbols in the lower header row; the single factors
  // from column 5 on span both header rows instead.
  header(1, kUpper, "材料係数", 2, 1);
  header(3, kUpper, "部材係数", 2, 1);
  header(5, kUpper, "構造解析\n係数\nγa", 1, 2);
  header(6, kUpper, "荷重係数\n\nγf", 1, 2);
  header(7, kUpper, "構造物\n係数\nγi", 1, 2);
  header(1, kLower, "GTフォーム\nγmg", 1, 1);
  header(2, kLower, "改良土\nγms", 1, 1);
  header(3, kLower, "GTフォーム\nγbg", 1, 1);
  header(4, kLower, "改良土\nγbs", 1, 1);
  grid.SetCellType({1, 1, kCols, kRows}, ui::CellType::Number(0, 9.99, 2));
  for (int col = 1; col <= kCols; ++col) grid.SetColWidth(col, 84);
  // Comes after rows, headers and widths are set, because the size hint depends on them.
  grid.setFixedSize(grid.sizeHint());
  LblBunken = new QLabel(QStringLiteral("文献：ＧＴフレーム工法　設計・施工マニュアル　(2009.4)"), this);
  LblBunken->setObjectName(QStringLiteral("LblBunken"));
  body->addWidget(LblBunken);
}

int16_t DlgAnzenKeisuu::ShowForm(int16_t Change, double& Gamma_mg, double& Gamma_ms, double& Gamma_bg,
                                 double& Gamma_bs, double& Gamma_a, double& Gamma_f, double& Gamma_i) {
  Load(Change);
  // In edit mode, or without OK, the caller's variables keep their values.
  if (ShowLoaded() == -1 && !IsEdit()) {
    double* out[] = {&Gamma_mg, &Gamma_ms, &Gamma_bg, &Gamma_bs, &Gamma_a, &Gamma_f, &Gamma_i};
    for (int i = 0; i < kCols; ++i) *out[i] = chosen_[static_cast<size_t>(i)];
  }
  return bOKCancel;
}

void DlgAnzenKeisuu::ReadCatalogue() { IniFile::ReadIniAnzenKeisuu(); }
bool DlgAnzenKeisuu::WriteCatalogue() { return IniFile::WriteIniAnzenKeisuu(); }
std::string_view DlgAnzenKeisuu::FileName() const { return IniFile::kAnzenKeisuuFileName; }

void DlgAnzenKeisuu::Fill() {
  for (int row = 1; row <= kRows; ++row) {
    // Catalogue rows are used from index 1, like grid rows, while the pointer list starts at 0.
    const auto factors = Factors(AnzenKeisuuKikaku[static_cast<size_t>(row)]);
    for (int col = 1; col <= kCols; ++col) SetCellValue(col, row, *factors[static_cast<size_t>(col - 1)]);
  }
}

void DlgAnzenKeisuu::Gather() {
  for (int row = 1; row <= kRows; ++row) {
    const auto factors = Factors(AnzenKeisuuKikaku[static_cast<size_t>(row)]);
    for (int col = 1; col <= kCols; ++col) *factors[static_cast<size_t>(col - 1)] = CellValue(col, row);
  }
}

void DlgAnzenKeisuu::TakeRow(int row) {
  for (int col = 1; col <= kCols; ++col) chosen_[static_cast<size_t>(col - 1)] = CellValue(col, row);
}

void DlgAnzenKeisuu::CellChanged(int col, int row) {
  // No safety factor is below 1.
  const double value = CellValue(col, row);
  // An emptied cell reads as kNoValue, itself far below 1, and is left alone. An entry of 0.95 is
  // cleared; 1.0 stays.
  if (value != kNoValue && value < 1.0) SprdAnzen->SetText(col, row, QString());
}

int16_t DlgAnzenKeisuu::Select(QWidget* owner, double& Gamma_mg, double& Gamma_ms, double& Gamma_bg,
                               double& Gamma_bs, double& Gamma_a, double& Gamma_f, double& Gamma_i) {
  DlgAnzenKeisuu dialog(owner);
  return dialog.ShowForm(0, Gamma_mg, Gamma_ms, Gamma_bg, Gamma_bs, Gamma_a, Gamma_f, Gamma_i);
}
