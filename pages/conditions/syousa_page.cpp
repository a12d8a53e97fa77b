/*
 * Builds the controls shared by the pages derived from this class and keeps their input in the
 * page's own data copies. A click or an accepted x value goes into the copy first, then the shared
 * results are marked dirty and the derived page's Cal_MomentSendan recomputes from the copies. The
 * coefficient grid and the maxima boxes are output only. The copies have to be loaded before the
 * shared controls are filled, since filling them runs the same handlers.
 */
#include "pages/conditions/syousa_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "platform/ui/caption.h"
#include "platform/ui/common_control.h"
#include "platform/ui/im_text.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_color.h"
#include "shell/im_text_check.h"
#include "shell/page_helpers.h"

namespace {

constexpr page::BoxFacts kSyousaX{"imSyousaX", "", "x =", "(m)", "照査位置", 0.0f, 9.999f, "0.000", "0.000"};
// One set of facts serves all four maxima boxes, so it has no name; the constructor names each box
// itself.
constexpr page::BoxFacts kMax{"", "", "", "", "", 0.0f, 99999.99f, "0.00", "0.00"};

}  // namespace

// Cal_MomentSendan is pure virtual and cannot be reached while this constructor runs, so the
// handlers are attached at the end and no data is filled in here. That is left to the derived
// page.
SyousaPage::SyousaPage(const char* formName, const QString& captionSuffix, QWidget* parent) : QWidget(parent) {
  setObjectName(QString::fromLatin1(formName));

  Frame2 = new QGroupBox("せん断力の照査位置" + captionSuffix, this);
  auto* position = new QGridLayout(Frame2);
  const char* positions[] = {"支点からの照査位置", "支点より x = b/2 離れた位置", "支点より x = b/2 + h/2 離れた位置"};
  // The option index is the value stored in DataSyousa.senSyousaIti, so the order of the texts is
  // part of the data.
  for (int i = 0; i < 3; ++i) position->addWidget(senSyousaIti.Add(i, QString::fromUtf8(positions[i]), Frame2), i, 0, 1, 4);
  const page::Row x = page::AddRow(*position, 3, kSyousaX);
  imSyousaX = x.box;
  LabelX = {x.symbol, x.unit};
  x.caption->hide();
  position->setColumnMinimumWidth(page::kCaptionColumn, 24);
  PicSyousaiti = new ui::PictureBox(Frame2);
  PicSyousaiti->setObjectName("PicSyousaiti");
  PicSyousaiti->SetPreferredSize({360, 240});
  PicSyousaiti->setFixedSize(360, 240);
  PicSyousaiti->SetBackColor(Qt::white);
  PicSyousaiti->SetBorder(true);
  position->addWidget(PicSyousaiti, 0, page::kRowColumns, 4, 1);
  position->setColumnStretch(page::kUnitColumn + 1, 1);

  Frame3 = new QGroupBox("最大曲げモーメント・最大せん断力の算定式選定" + captionSuffix, this);
  auto* formulas = new QVBoxLayout(Frame3);
  const char* sources[] = {"全国特定法面保護協会(H15計算例)", "フリーフレーム協会(計算例)", "土木学会構造力学公式集"};
  auto* sourceRow = new QHBoxLayout;
  for (int i = 0; i < 3; ++i) sourceRow->addWidget(senBunken.Add(i, QString::fromUtf8(sources[i]), Frame3));
  sourceRow->addStretch();
  formulas->addLayout(sourceRow);
  ssMmtSdr = new ui::Spread(Frame3);
  ssMmtSdr->setObjectName("ssMmtSdr");
  ui::Spread& grid = *ssMmtSdr;
  grid.SetMaxCols(5);
  grid.SetMaxRows(2);
  CommonControl::SetSpreadColor(grid);
  const char* spans[] = {"0スパン", "1スパン", "2スパン", "3スパン", "4以上"};
  for (int c = 1; c <= 5; ++c) {
    grid.SetText(c, ui::kSpreadHeader, QString::fromUtf8(spans[c - 1]));
    grid.SetColWidth(c, 80);
  }
  grid.SetText(ui::kSpreadHeader, 1, "Mmax係数");
  grid.SetText(ui::kSpreadHeader, 2, "Smax係数");
  grid.SetColWidth(ui::kSpreadHeader, 96);
  grid.SetCellType({1, 1, 5, 2}, ui::CellType::Static());
  grid.SetAlignment({1, 1, 5, 2}, Qt::AlignCenter);
  grid.SetLock({1, 1, 5, 2}, true);
  grid.SetRowHeight(1, 22);
  grid.SetRowHeight(2, 22);
  // The header column of 96 and five columns of 80 plus 4 make 500 pixels; the header row and two
  // rows of 22 plus 4 make 70.
  grid.setFixedSize(96 + 5 * 80 + 4, 3 * 22 + 4);
  formulas->addWidget(ssMmtSdr, 0, Qt::AlignLeft);

  Frame1 = new QGroupBox(this);
  auto* maxima = new QGridLayout(Frame1);
  // Adds two rows for one member kind, i being 0 for vertical and 1 for horizontal. The label
  // arrays are filled only where a pointer is given: the vertical labels are kept because
  // EnableTateMaxima switches them later, the horizontal ones are not needed again.
  auto addMaxima = [&](int row, int i, QLabel*& head, std::array<QLabel*, 3>* moment,
                       std::array<QLabel*, 3>* shear) {
    head = new ui::Caption(i == 0 ? "縦枠" : "横枠", Frame1);
    maxima->addWidget(head, row, 0);
    auto addRow = [&](int r, const char* caption, const char* symbol, const char* unit, ui::ImText*& box,
                      std::array<QLabel*, 3>* labels) {
      std::array<QLabel*, 3> l{new ui::Caption(caption, Frame1), new ui::Caption(symbol, Frame1), new ui::Caption(unit, Frame1)};
      box = page::MakeBox(kMax, Frame1);
      // Moment and shear boxes are told apart by the first letter of the symbol, so "Mmax =" with
      // i = 1 gives imMmax1.
      box->setObjectName(QStringLiteral("%1%2").arg(QString::fromUtf8(symbol).startsWith('M') ? "imMmax" : "imSmax").arg(i));
      box->setReadOnly(true);
      box->SetBackColor(ui::VbColor(ui::kDisabledGray));
      maxima->addWidget(l[0], r, 1);
      maxima->addWidget(l[1], r, 2, Qt::AlignRight);
      maxima->addWidget(box, r, 3);
      maxima->addWidget(l[2], r, 4);
      if (labels) *labels = l;
    };
    addRow(row, "最大曲げモーメント", "Mmax =", "(kN･m)", imMmax[static_cast<size_t>(i)], moment);
    addRow(row + 1, "最大せん断力", "Smax =", "(kN)", imSmax[static_cast<size_t>(i)], shear);
  };
  QLabel* yokoHead = nullptr;
  addMaxima(0, 0, LabelTateWaku, &LabelTateWakuMoment, &LabelTateWakuSendan);
  addMaxima(2, 1, yokoHead, nullptr, nullptr);
  maxima->setColumnMinimumWidth(0, 48);
  maxima->setColumnStretch(5, 1);

  top_ = new QVBoxLayout;
  auto* page = new QVBoxLayout(this);
  page->addLayout(top_);
  page->addWidget(Frame2);
  page->addWidget(Frame3);
  page->addWidget(Frame1);
  page->addStretch();

  senSyousaIti.onClick = [this](int index) { senSyousaIti_Click(index); };
  senBunken.onClick = [this](int index) { senBunken_Click(index); };
  imSyousaX->onLostFocus = [this] { imSyousaX_LostFocus(); };
}

// Shows DataMmtSdr as it stands, so the recomputation has to store its maxima before calling this.
void SyousaPage::SetImMmaxSmax() {
  page::FillBox(*imMmax[0], kMax, DataMmtSdr.TateMmax);
  page::FillBox(*imSmax[0], kMax, DataMmtSdr.TateSmax);
  page::FillBox(*imMmax[1], kMax, DataMmtSdr.YokoMmax);
  page::FillBox(*imSmax[1], kMax, DataMmtSdr.YokoSmax);
}

void SyousaPage::FillShared() {
  page::Select(senSyousaIti, DataSyousa.senSyousaIti);
  page::Select(senBunken, DataSyousa.senMmtSdr);
  page::FillBox(*imSyousaX, kSyousaX, DataSyousa.SyousaX);
}

void SyousaPage::FillGrid() {
  ui::Spread& grid = *ssMmtSdr;
  const int set = DataSyousa.senMmtSdr;
  for (int c = 1; c <= 5; ++c) {
    QString moment, shear;
    // A set number outside the table leaves both texts empty, which blanks the grid instead of
    // reading past the array.
    if (set >= 0 && set < kMomentSendanSetCount) {
      const MomentSendanSet& k = MomentSendanKeisuu[static_cast<size_t>(set)];
      const size_t i = static_cast<size_t>(c - 1);
      moment = QStringLiteral("%1/%2").arg(k.MomentBunsi[i]).arg(k.MomentBunbo[i]);
      shear = QStringLiteral("%1/%2").arg(k.SendanBunsi[i]).arg(k.SendanBunbo[i]);
    }
    grid.SetText(c, 1, moment);
    grid.SetText(c, 2, shear);
  }
}

bool SyousaPage::RecheckX() { return page::Recheck(*imSyousaX, kSyousaX); }

void SyousaPage::EnableTateMaxima(bool enabled) {
  LabelTateWaku->setEnabled(enabled);
  for (QLabel* l : LabelTateWakuMoment) l->setEnabled(enabled);
  for (QLabel* l : LabelTateWakuSendan) l->setEnabled(enabled);
  for (ui::ImText* box : {imMmax[0], imSmax[0]})
    basImTextCheck::EnableWithColor(*box, enabled, ui::kDisabledGray, ui::kButtonFace);
}

void SyousaPage::senSyousaIti_Click(int index) {
  DataSyousa.senSyousaIti = static_cast<int16_t>(index);
  // Only the first option takes a typed x. With the others the box is disabled but
  // DataSyousa.SyousaX keeps its value, so it is still there on switching back.
  const bool typed = index == 0;
  basImTextCheck::EnableWithColor(*imSyousaX, typed, ui::kWindowBackground, ui::kButtonFace);
  for (QLabel* l : LabelX) l->setEnabled(typed);
  MainModule2::MarkMmtSdrDirty(CurNoriNo);
  Cal_MomentSendan();
}

void SyousaPage::senBunken_Click(int index) {
  DataSyousa.senMmtSdr = static_cast<int16_t>(index);
  // FillGrid reads the set from DataSyousa, so the index has to be stored first.
  FillGrid();
  MainModule2::MarkMmtSdrDirty(CurNoriNo);
  Cal_MomentSendan();
}

void SyousaPage::imSyousaX_LostFocus() {
  // A refused value ends here, with nothing marked or recomputed; the other outcomes go on to the
  // recomputation.
  if (page::CheckOnLeave(*imSyousaX, kSyousaX, DataSyousa.SyousaX) == page::Leave::Refused) return;
  MainModule2::MarkMmtSdrDirty(CurNoriNo);
  Cal_MomentSendan();
}
