/*
 * Lays out a display page in two columns: the section picture with its button on the left, the
 * outline and box-out groups stacked on the right. The constructor creates both right-hand groups
 * whatever the case, and Form_Load then picks the picture and leaves one group visible. The case
 * is read once, during construction, so a page that outlives a change of case keeps its old look.
 */
#include "pages/frame/frm_noriwaku_daikei.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/shared_state.h"
#include "platform/ui/caption.h"
#include "platform/ui/picture_box.h"
#include "reference/dlg_daikei_frame.h"

frmNoriwakuDaikei::frmNoriwakuDaikei(QWidget* parent) : QWidget(parent) {
  setObjectName(kFormName);
  setWindowTitle("のり枠の設定");

  auto* section = new QGroupBox("断面", this);
  PicWAKU = new ui::PictureBox(section);
  PicWAKU->setObjectName("PicWAKU");
  PicWAKU->setFixedSize(600, 300);
  PicWAKU->SetBorder(true);
  CmdDanmen = new QPushButton("標準断面", section);
  CmdDanmen->setObjectName("CmdDanmen");
  auto* sectionLayout = new QVBoxLayout(section);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(CmdDanmen);
  sectionLayout->addLayout(buttons);
  sectionLayout->addWidget(PicWAKU);
  sectionLayout->addStretch();

  FrameGaikei = new QGroupBox("外形", this);
  FrameGaikei->setObjectName("FrameGaikei");
  PicGaikei = new ui::PictureBox(FrameGaikei);
  PicGaikei->setObjectName("PicGaikei");
  PicGaikei->setMinimumSize(300, 230);
  PicGaikei->SetImageListPicture("frmNoriwaku/Picture1", 1);
  auto* gaikei = new QVBoxLayout(FrameGaikei);
  gaikei->addWidget(PicGaikei);

  FrameHakonuki = new QGroupBox("箱抜き", this);
  FrameHakonuki->setObjectName("FrameHakonuki");
  LblHakonuki = new ui::Caption("※ロックボルトの位置には、横枠に直径 D の箱抜きを設けます。", FrameHakonuki);
  LblHakonuki->setWordWrap(true);
  auto* hakonuki = new QVBoxLayout(FrameHakonuki);
  hakonuki->addWidget(LblHakonuki);

  auto* right = new QVBoxLayout;
  right->addWidget(FrameGaikei);
  right->addWidget(FrameHakonuki);
  right->addStretch();
  auto* page = new QHBoxLayout(this);
  page->addWidget(section, 0, Qt::AlignTop);
  page->addLayout(right);

  connect(CmdDanmen, &QPushButton::clicked, this, [this] { CmdDanmen_Click(); });
  // Must stay after the widgets are created, since it sets a picture and shows or hides groups
  // through their pointers.
  Form_Load();
}

// The bolt cases get picture 2 and the box-out group, the others picture 1 and the outline group;
// the two visibilities are opposites, so one group is shown at a time.
void frmNoriwakuDaikei::Form_Load() {
  const bool bolts = MainModule2::IsCurHeiyouCase();
  PicWAKU->SetImageListPicture("frmNoriwakuDaikei/ImageList1", bolts ? 2 : 1);
  FrameGaikei->setVisible(!bolts);
  FrameHakonuki->setVisible(bolts);
}

void frmNoriwakuDaikei::CmdDanmen_Click() {
  // Only to look at: the choice is not used.
  DlgDaikeiFrame::Select(window());
}
