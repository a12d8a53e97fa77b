/*
 * Edits or picks unit weights from SankouJyuuryo, which is indexed by literature set, kind and
 * row. SetSankouMode fixes the kind in sen_ and copies all sets of that kind into kept_, and the
 * literature list then selects the set that ShowSet draws. Edits collect in kept_ through
 * CheckLeftCell and reach the table only in AcceptOK. In select mode AcceptOK reads the chosen row
 * from the table itself, and ShowForm passes it on only after OK. The snow kind uses the same data
 * path but a fixed layout.
 */
#include "reference/dlg_sankou_jyuuryo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <algorithm>

#include "core/common/no_value.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/shape_label.h"
#include "platform/ui/spread.h"
#include "platform/ui/twips.h"
#include "shell/im_text_check.h"

namespace {

constexpr SankouCellCheck kWeight{"単位体積重量", 0.1f, 99.9f, "#0.0", 1};
constexpr int kRows = kJyuuryoRowCount;
constexpr int kNameCol = 1, kWeightCol = 2, kRemarkCol = 3;
// The index of the snow entry in kKinds; the two must move together.
constexpr int kSnow = 3;

struct KindTexts {
  const char* heading;
  const char* nameHeader;
};
constexpr KindTexts kKinds[] = {
    {"移動土塊の単位体積重量", "土質"},
    {"のり枠の単位体積重量", "材料名"},
    {"中詰め材の単位体積重量", "材料名"},
    {"積雪の単位体積重量", "備考"},
};

constexpr const char* kGTFrameManual = "ＧＴフレーム工法　設計・施工マニュアル　(2009.4)";
constexpr const char* kLiterature[] = {"のり枠工の設計・施工指針(H25.10)", "フリーフレーム工法 設計・施工の手引き(H15.3)"};
// Sets 0 and 1 match the entries of kLiterature by position, and this one follows them. It has a
// list of its own with a single entry, so its list index is not its set number.
constexpr int kGTFrameSet = 2;

// A kept unit weight: exact, so a set never shown is written back as read.
QString WeightText(double w) { return w == kNoValue ? QString() : QString::number(w, 'g', 17); }
// The inverse of WeightText: an empty text comes back as kNoValue, so a blank weight survives
// loading and saving.
double TextWeight(const QString& text) { return basImTextCheck::TextToDouble(text.toStdString(), kNoValue); }

QRect Twips(int left, int top, int width, int height) {
  return {ui::TwipsToPixels(left), ui::TwipsToPixels(top), ui::TwipsToPixels(width), ui::TwipsToPixels(height)};
}

}  // namespace

DlgSankouJyuuryo::DlgSankouJyuuryo(QWidget* parent) : DlgSankouBase("DlgSankouJyuuryo", parent) {
  ssJyuuryo = vaSpread1;
  ui::Spread& grid = *ssJyuuryo;
  grid.SetMaxCols(3);
  grid.SetMaxRows(kRows);
  grid.SetText(kWeightCol, ui::kSpreadHeader, QStringLiteral("単位体積重量\n(kN/m3)"));
  grid.SetText(kRemarkCol, ui::kSpreadHeader, QStringLiteral("備考"));
  for (int row = 1; row <= kRows; ++row) grid.SetText(ui::kSpreadHeader, row, QString::number(row));
  grid.SetAlignment({kWeightCol, 1, kWeightCol, kRows}, Qt::AlignRight | Qt::AlignVCenter);

  LblBunken = new QLabel(QStringLiteral("文献"), this);
  ComboBunken = new ui::ComboBox(this);
  ComboBunken->setObjectName(QStringLiteral("ComboBunken"));
  ComboBunken->onClick = [this] { ComboBunken_Click(); };
  auto* literature = new QHBoxLayout;
  literature->addWidget(LblBunken);
  literature->addWidget(ComboBunken, 1);
  body->insertLayout(0, literature);
}

void DlgSankouJyuuryo::SetSankouMode(int16_t sen, int16_t Mode, int16_t kousyu) {
  // A kind outside the table is shown as the first one, never indexed.
  sen_ = sen >= 0 && sen < kJyuuryoKindCount ? sen : 0;
  kousyu_ = kousyu;
  LoadFrame(Mode, true);
  if (!IsEditMode()) {
    Title.clear();
    Jyuryo = kNoValue;
    Bikou.clear();
  }
  ui::Spread& grid = *ssJyuuryo;
  SetHeading(QString::fromUtf8(kKinds[sen_].heading));
  grid.SetText(kNameCol, ui::kSpreadHeader, QString::fromUtf8(kKinds[sen_].nameHeader));
  // The hidden column is still filled and kept, so editing snow weights does not lose stored
  // remarks.
  grid.SetColHidden(kRemarkCol, sen_ == kSnow);

  loading_ = true;
  ComboBunken->Clear();
  if (IsGTFrameSet()) {
    ComboBunken->AddItem(QString::fromUtf8(kGTFrameManual));
  } else {
    for (const char* name : kLiterature) ComboBunken->AddItem(QString::fromUtf8(name));
  }
  // Set before the list index below, because the click handler leaves shownSet_ alone for the GT
  // frame set and would draw whatever was there.
  shownSet_ = IsGTFrameSet() ? kGTFrameSet : 0;
  // All sets are read, shown or not, since AcceptOK writes every set of this kind back.
  for (int set = 0; set < kJyuuryoSourceCount; ++set)
    for (int row = 0; row < kRows; ++row) {
      const JyuuryoRow& j = SankouJyuuryo[static_cast<size_t>(set)][static_cast<size_t>(sen_)][static_cast<size_t>(row)];
      kept_[set][row] = {QString::fromStdString(j.Name), WeightText(j.W), QString::fromStdString(j.Bikou)};
    }
  loading_ = true;
  // Filling the grid depends on this raising the click: ComboBunken_Click is the only caller of
  // ShowSet.
  ComboBunken->SetListIndex(0);
  loading_ = false;
  FitGrid();
  if (sen_ == kSnow) {
    LayOutSnow();
    return;
  }
  // Wide enough for the names and remarks of every set, whichever is shown.
  grid.SetColWidth(kNameCol, std::max(grid.ColWidth(kNameCol), 150));
  grid.SetColWidth(kRemarkCol, std::max(grid.ColWidth(kRemarkCol), 120));
  // The size hint is taken again because the widths may have grown since FitGrid.
  grid.setFixedSize(grid.sizeHint());
}

// The snow table is small: no literature list, no remarks, a compact
// dialog with its own fixed places.
void DlgSankouJyuuryo::LayOutSnow() {
  LblBunken->hide();
  ComboBunken->hide();
  // An active layout would move the widgets back and undo the geometry set below.
  layout()->setEnabled(false);
  // A larger minimum height would override the 420 twips given next.
  ShapeLabel1->setMinimumHeight(0);
  ShapeLabel1->setGeometry(Twips(180, 90, 3900, 420));
  // Ten rows and the two-line header within the grid's place.
  const int width = ui::TwipsToPixels(3900), height = ui::TwipsToPixels(3450);
  ssJyuuryo->SetRowHeadersShow(false);
  ssJyuuryo->SetColWidth(kNameCol, 140);
  ssJyuuryo->SetColWidth(kWeightCol, 108);
  for (int row = 1; row <= kRows; ++row) ssJyuuryo->SetRowHeight(row, 18);
  ssJyuuryo->setFixedSize(width, height);
  ssJyuuryo->move(ui::TwipsToPixels(180), ui::TwipsToPixels(600));
  const int buttonWidth = ui::TwipsToPixels(1455), buttonHeight = ui::TwipsToPixels(375);
  // OK ends at 1050 + 1455 = 2505 twips and Cancel starts at 2610, so changing the button width
  // means moving Cancel as well.
  cmdOK->setGeometry(ui::TwipsToPixels(1050), ui::TwipsToPixels(4170), buttonWidth, buttonHeight);
  cmdCancel->setGeometry(ui::TwipsToPixels(2610), ui::TwipsToPixels(4170), buttonWidth, buttonHeight);
  setFixedSize(ui::TwipsToPixels(4260), ui::TwipsToPixels(5125));
}

int16_t DlgSankouJyuuryo::ShowForm(int16_t& sen, int16_t& Mode, int16_t& kousyu, double& jyuryo, std::string& title,
                                   std::string& bikou) {
  bOKCancel = 0;
  SetSankouMode(sen, Mode, kousyu);
  Show();
  // The outputs are assigned only after OK; otherwise the caller's three values stay as they were.
  if (bOKCancel == -1) {
    title = Title;
    jyuryo = Jyuryo;
    bikou = Bikou;
  }
  return bOKCancel;
}

int16_t DlgSankouJyuuryo::Select(QWidget* owner, int16_t sen, int16_t kousyu, double& jyuryo, std::string& title,
                                 std::string& bikou) {
  DlgSankouJyuuryo dialog(owner);
  int16_t mode = 0;
  return dialog.ShowForm(sen, mode, kousyu, jyuryo, title, bikou);
}

void DlgSankouJyuuryo::Edit(QWidget* owner, int16_t sen, int16_t kousyu) {
  DlgSankouJyuuryo dialog(owner);
  int16_t mode = kEditMode;
  // These only satisfy ShowForm's reference parameters and are dropped; the edit itself lands in
  // SankouJyuuryo.
  double jyuryo = kNoValue;
  std::string title, bikou;
  dialog.ShowForm(sen, mode, kousyu, jyuryo, title, bikou);
}

void DlgSankouJyuuryo::ComboBunken_Click() {
  // The active cell's text belongs to the set shown until now.
  ssJyuuryo->EndEdit();
  // Must come before shownSet_ changes, since CheckLeftCell stores the text in the set it names.
  if (IsEditMode() && !loading_) CheckLeftCell(ssJyuuryo->ActiveCol(), ssJyuuryo->ActiveRow());
  // The GT frame list has one entry at index 0, which would wrongly point to set 0, so shownSet_
  // keeps its value there. For the other lists the clamp turns no selection (-1) into set 0.
  if (!IsGTFrameSet()) shownSet_ = static_cast<int16_t>(std::clamp(ComboBunken->ListIndex(), 0, 1));
  ShowSet();
}

void DlgSankouJyuuryo::ShowSet() {
  ui::Spread& grid = *ssJyuuryo;
  grid.SetReDraw(false);
  for (int row = 1; row <= kRows; ++row) {
    auto& texts = kept_[shownSet_][row - 1];
    // Showing a set cuts its kept weights to one decimal, so "18" becomes "18.0". From then on OK
    // in edit mode writes the shown precision for this set, while sets not shown keep their exact
    // texts.
    texts[1] = FormatValue(TextWeight(texts[1]), kWeight.decimals);
    for (int col = kNameCol; col <= kRemarkCol; ++col) grid.SetText(col, row, texts[col - 1]);
  }
  grid.SetReDraw(true);
}

bool DlgSankouJyuuryo::CheckLeftCell(int col, int row) {
  if (row < 1 || row > kRows) return true;
  auto& texts = kept_[shownSet_][row - 1];
  switch (col) {
    case kNameCol:
    case kRemarkCol:
      // Names and remarks have no rule to meet, so the grid text is taken over at once; only the
      // weight has to pass a check.
      texts[col - 1] = ssJyuuryo->GetText(col, row);
      return true;
    case kWeightCol:
      return CheckCellText(col, row, kWeight, texts[1]);
    default:
      return true;
  }
}

bool DlgSankouJyuuryo::AcceptOK() {
  if (IsEditMode()) {
    // Covers every set but only the kind in sen_; the other kinds in the table are not touched.
    for (int set = 0; set < kJyuuryoSourceCount; ++set)
      for (int row = 0; row < kRows; ++row) {
        const auto& t = kept_[set][row];
        SankouJyuuryo[static_cast<size_t>(set)][static_cast<size_t>(sen_)][static_cast<size_t>(row)] = {
            t[0].toStdString(), TextWeight(t[1]), t[2].toStdString()};
      }
    return true;
  }
  // An active row of 0 counts as row 1, so the table index stays within 0 to kRows - 1.
  const int row = std::clamp(ssJyuuryo->ActiveRow(), 1, kRows) - 1;
  // Read from the table and not from the grid, so the caller gets the stored weight and not the
  // one rounded for display.
  const JyuuryoRow& j = SankouJyuuryo[static_cast<size_t>(shownSet_)][static_cast<size_t>(sen_)][static_cast<size_t>(row)];
  Title = j.Name;
  Jyuryo = j.W;
  Bikou = j.Bikou;
  return true;
}
