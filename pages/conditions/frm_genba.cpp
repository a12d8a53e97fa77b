/*
 * Shows and edits the site texts of a calculation: district, survey line, remarks and five memo
 * lines. SetData copies the caller's record into genba_, fills the boxes from it and shows the
 * picture and texts of the case that KouhouType and CurNoriNo select at that moment. Edits stay in
 * the boxes until GetData reads them back, compares them with the caller's record and overwrites
 * it. SetData has to come before GetData, which would otherwise store the texts of unfilled boxes.
 */
#include "pages/conditions/frm_genba.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/shared_state.h"
#include "pages/conditions/sen_nori_selection.h"
#include "platform/ui/caption.h"
#include "platform/ui/im_text.h"
#include "platform/ui/picture_box.h"

namespace {

constexpr int kNameWidth = 380;  // the site-name boxes
constexpr int kMemoWidth = 520;
constexpr QSize kPictureSize(264, 198);

QString FromText(const std::string& text) { return QString::fromStdString(text); }
std::string ToText(const ui::ImText& box) { return box.Text().toStdString(); }

// A caption and a text box in one row of the grid.
ui::ImText* AddTextRow(QGridLayout& grid, int row, const char* name, const QString& caption, int width) {
  // The grid must already be installed on its group box, because parentWidget() supplies the
  // parent of both the box and its caption.
  auto* box = new ui::ImText(grid.parentWidget());
  box->setObjectName(name);
  box->setMinimumWidth(width);
  grid.addWidget(new ui::Caption(caption, grid.parentWidget()), row, 0);
  grid.addWidget(box, row, 1);
  return box;
}

QLabel* CaseText(QWidget* parent) {
  auto* text = new ui::Caption(parent);
  text->setWordWrap(true);
  // Top alignment keeps a short text level with its caption, which the layout also aligns to the
  // top.
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return text;
}

}  // namespace

frmGenba::frmGenba(QWidget* parent) : QWidget(parent) {
  setObjectName(kFormName);
  setWindowTitle("現場の設定");

  auto* site = new QGroupBox("現場名", this);
  auto* siteGrid = new QGridLayout(site);
  imTikumei = AddTextRow(*siteGrid, 0, "imTikumei", "地区名", kNameWidth);
  imSokusen = AddTextRow(*siteGrid, 1, "imSokusen", "測線名", kNameWidth);
  imBikou = AddTextRow(*siteGrid, 2, "imBikou", "備考", kNameWidth);

  auto* memo = new QGroupBox("メモ", this);
  auto* memoGrid = new QGridLayout(memo);
  // One index ties name, caption, grid row, imMemo and genba_.Memo together, so memo 3 is index 2
  // in each of them.
  const char* const memoNames[] = {"imMemo0", "imMemo1", "imMemo2", "imMemo3", "imMemo4"};
  const char* const memoCaptions[] = {"メモ１", "メモ２", "メモ３", "メモ４", "メモ５"};
  for (int i = 0; i < 5; ++i)
    imMemo[static_cast<std::size_t>(i)] = AddTextRow(*memoGrid, i, memoNames[i], memoCaptions[i], kMemoWidth);

  Image1 = new ui::PictureBox(this);
  Image1->setObjectName("Image1");
  Image1->SetBorder(true);
  Image1->setFixedSize(kPictureSize);
  LblKinou = CaseText(this);
  LblKinou->setObjectName("LblKinou");
  LblGenba = CaseText(this);
  LblGenba->setObjectName("LblGenba");

  // The case, its picture beside its texts, above the site inputs.
  auto* texts = new QGridLayout;
  texts->addWidget(new ui::Caption("機能 ：", this), 0, 0, Qt::AlignTop);
  texts->addWidget(LblKinou, 0, 1);
  texts->addWidget(new ui::Caption("現場 ：", this), 1, 0, Qt::AlignTop);
  texts->addWidget(LblGenba, 1, 1);
  texts->setColumnStretch(1, 1);
  // The empty row 2 takes the spare height, so both texts stay at the top beside the picture.
  texts->setRowStretch(2, 1);
  auto* caseRow = new QHBoxLayout;
  caseRow->addWidget(Image1);
  caseRow->addSpacing(8);
  caseRow->addLayout(texts, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(caseRow);
  layout->addWidget(site);
  layout->addWidget(memo);
  layout->addStretch();
  setMaximumWidth(760);
}

void frmGenba::SetData(CDataGenba& DataGenba) {
  genba_.Copy(DataGenba);
  imTikumei->SetText(FromText(genba_.Tikumei));
  imSokusen->SetText(FromText(genba_.Sokusen));
  imBikou->SetText(FromText(genba_.Bikou));
  for (std::size_t i = 0; i < imMemo.size(); ++i) imMemo[i]->SetText(FromText(genba_.Memo[i]));
  ShowCasePicture();
  std::string kinou, genba;
  // The local genba receives the site text of the case; the user's own site record is genba_.
  MainModule2::CaseDescription(CurNoriNo, kinou, genba);
  LblKinou->setText(FromText(kinou));
  LblGenba->setText(FromText(genba));
}

void frmGenba::GetData(CDataGenba& DataGenba) {
  genba_.Tikumei = ToText(*imTikumei);
  genba_.Sokusen = ToText(*imSokusen);
  genba_.Bikou = ToText(*imBikou);
  for (std::size_t i = 0; i < imMemo.size(); ++i) genba_.Memo[i] = ToText(*imMemo[i]);
  // The comparison must come before the copy below, after which both records would be equal and a
  // change would go unnoticed.
  if (genba_.CheckModify(DataGenba)) ModifyFlag = -1;
  DataGenba.Copy(genba_);
}

// Returns -1 for a valid page; the boxes hold free text, so no range is checked.
int16_t frmGenba::CheckData() { return -1; }

void frmGenba::ShowCasePicture() {
  // A case the method's list has no picture for keeps the one shown.
  if (const auto picture = SenNori::CasePicture(KouhouType, CurNoriNo))
    Image1->SetImageListPicture(picture->list, picture->index);
}
