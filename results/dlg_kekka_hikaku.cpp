/*
 * Wraps an existing result control in a modal window with a close button. Each derived constructor
 * creates its control inside Frame1 and gives it to Host; Fill then points the control at the
 * caller's data objects and has it show them. ShowForm does the same and then runs the window.
 */
#include "results/dlg_kekka_hikaku.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/forms.h"
#include "results/uctrl_kekka_ouryoku.h"
#include "results/uctrl_kekka_seinou.h"

DlgKekkaHikakuBase::DlgKekkaHikakuBase(QWidget* parent, const char* name, const char* caption) : QDialog(parent) {
  setObjectName(name);
  setWindowTitle(QString::fromUtf8(caption));
  ui::RegisterForm(this);
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName("Frame1");
  OKButton = new QPushButton("閉じる", this);
  OKButton->setObjectName("OKButton");
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  // The close button stands at the bottom right beside the results, so the
  // window is no taller than the main window and fits a 1366 x 768 screen.
  auto* buttons = new QVBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OKButton);
  auto* top = new QHBoxLayout(this);
  top->addWidget(Frame1);
  top->addLayout(buttons);
}

// Call once, from the derived constructor: it gives Frame1 its layout, and a widget takes only
// one. Fill dereferences control_ without a check, so it relies on this having run.
void DlgKekkaHikakuBase::Host(UCtrlKekkaBase* control) {
  control_ = control;
  auto* layout = new QVBoxLayout(Frame1);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(control);
}

// The control receives addresses, not copies, so the six objects must outlive its use of them. All
// the pointers are set before the control's ShowForm is called, because that call works on them.
void DlgKekkaHikakuBase::Fill(CDataKekka& kekka, CDataNoriwaku& noriwaku, CDataStarrap& starrap,
                              CDataMmtSdr& mmtSdr, CDataSeinouKeisuu& seinouKeisuu, CDataKyodo& kyodo) {
  UCtrlKekkaBase& c = *control_;
  c.DataKekka = &kekka;
  c.DataNoriwaku = &noriwaku;
  c.DataStarrap = &starrap;
  c.DataMmtSdr = &mmtSdr;
  c.DataSeinouKeisuu = &seinouKeisuu;
  c.DataKyodo = &kyodo;
  c.myHandle = this;
  c.IsCmdSyousa = false;
  c.ShowForm();
}

void DlgKekkaHikakuBase::ShowForm(CDataKekka& kekka, CDataNoriwaku& noriwaku, CDataStarrap& starrap,
                                  CDataMmtSdr& mmtSdr, CDataSeinouKeisuu& seinouKeisuu, CDataKyodo& kyodo) {
  Fill(kekka, noriwaku, starrap, mmtSdr, seinouKeisuu, kyodo);
  ui::ShowModal(*this, parentWidget());
}

DlgKekkaHikaku::DlgKekkaHikaku(QWidget* parent)
    : DlgKekkaHikakuBase(parent, "DlgKekkaHikaku", "応力度照査の計算結果") {
  // The control is a child of Frame1, so Qt deletes it along with the dialog.
  UCtrlKekkaOuryoku1 = new UCtrlKekkaOuryoku(Frame1);
  UCtrlKekkaOuryoku1->setObjectName("UCtrlKekkaOuryoku1");
  Host(UCtrlKekkaOuryoku1);
}

DlgKekkaHikakuSeinou::DlgKekkaHikakuSeinou(QWidget* parent)
    : DlgKekkaHikakuBase(parent, "DlgKekkaHikakuSeinou", "性能照査の計算結果") {
  UCtrlKekkaSeinou1 = new UCtrlKekkaSeinou(Frame1);
  UCtrlKekkaSeinou1->setObjectName("UCtrlKekkaSeinou1");
  Host(UCtrlKekkaSeinou1);
}
