/*
 * Adds the box-out diameter to the section grids and stirrups that SectionPage supplies. SetData
 * fills the page from the caller's data, edits go into the page's DataNoriwaku, and GetData
 * commits them. CheckData goes from single cells to the relations between them and stops at the
 * first failure.
 */
#include "pages/frame/frm_jouken.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/im_text.h"
#include "core/common/no_value.h"
#include "core/input_checks.h"
#include "core/shared_state.h"
#include "platform/ui/im_text.h"
#include "platform/ui/message_service.h"
#include "platform/ui/picture_box.h"
#include "shell/document_file.h"

namespace {

// One record serves for building, filling and checking the box, so the range of 1 to 999 mm and
// the format are the same everywhere.
constexpr page::BoxFacts kHakonuki{"imHakonuki", "箱抜き径", "D =", "mm", "箱抜き径", 1, 999, "##0", "##0"};

}  // namespace

frmJouken::frmJouken(QWidget* parent) : SectionPage(kFormName, "計算条件", "frmJouken/ImageList", parent) {
  auto* boxOut = new QWidget(this);
  auto* row = new QGridLayout(boxOut);
  row->setContentsMargins(0, 0, 0, 0);
  imHakonuki = page::AddRow(*row, 0, kHakonuki).box;
  CommandHakonuki = new QPushButton("参考値", boxOut);
  CommandHakonuki->setObjectName("CommandHakonuki");
  row->addWidget(CommandHakonuki, 0, page::kMarkColumn);
  row->setColumnStretch(page::kRowColumns, 1);

  auto* left = new QVBoxLayout;
  left->addWidget(MakeSectionFrame(boxOut));
  left->addWidget(MakeStirrupFrame());
  left->addStretch();
  auto* page = new QHBoxLayout(this);
  page->addLayout(left);
  page->addWidget(PicWAKU, 1, Qt::AlignTop);

  imHakonuki->onLostFocus = [this] { imHakonuki_LostFocus(); };
  connect(CommandHakonuki, &QPushButton::clicked, this, [this] { CommandHakonuki_Click(); });
}

void frmJouken::SetData(int16_t heiyou, CDataNoriwaku& vNoriwaku, CDataStarrap& vStarrap) {
  heiyou_ = heiyou;
  FillSection(vNoriwaku, vStarrap);
  // Reads DataNoriwaku, so it has to follow FillSection.
  page::FillBox(*imHakonuki, kHakonuki, page::IntValue(DataNoriwaku.Hakonuki));
  // The picture shows stirrups only for a ground-anchor case, and then only when CurSyousaType is
  // not 1.
  ShowStirrupPicture(!(CurSyousaType == 1 || heiyou_ == 0));
}

void frmJouken::GetData(CDataNoriwaku& vNoriwaku, CDataStarrap& vStarrap) { CommitSection(vNoriwaku, vStarrap); }

int16_t frmJouken::CheckData() {
  if (!RecheckSectionCells(true)) return 0;
  if (!page::Recheck(*imHakonuki, kHakonuki)) return 0;
  double width = kNoValue;
  // CheckDepths also hands back the frame width, which the diameter is compared with below; a
  // diameter equal to the width is already refused.
  if (!CheckDepths(width)) return 0;
  const int16_t D = basImTextCheck::TextToInteger(imHakonuki->Text().toStdString(), kNoValueInt16);
  if (ErrModule::ErrHakonuki(width, D)) {
    ui::MsgBox("［箱抜き径 D］が［枠幅 b］以上となっています。", ui::MsgButtons::Ok, ui::MsgIcon::None, AppTitle);
    imHakonuki->SetFocus();
    return 0;
  }
  if (!CheckStirrupSpacing() || !CheckStirrupsComplete()) return 0;
  return -1;
}

void frmJouken::imHakonuki_LostFocus() { page::CheckOnLeave(*imHakonuki, kHakonuki, DataNoriwaku.Hakonuki); }

void frmJouken::CommandHakonuki_Click() {
  int16_t diameter = kNoValueInt16;
  // An empty hook or any answer other than kTrue leaves both the stored diameter and the box as
  // they were.
  if (!frame::SankouHakonukiShowForm || frame::SankouHakonukiShowForm(window(), 0, diameter, 0) != kTrue) return;
  DataNoriwaku.Hakonuki = diameter;
  page::FillBox(*imHakonuki, kHakonuki, page::IntValue(diameter));
}
