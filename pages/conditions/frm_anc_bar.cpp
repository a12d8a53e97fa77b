/*
 * Runs the page that checks the main anchor bars for shear. SetData copies the case's bar and load
 * data into the page, and the boxes, dialogs and check box then work on those copies until GetData
 * commits the bar data back. A new steel area or safety factor marks the case, recomputes the
 * shear stress and judges it again, while a new allowable stress leads only to a new judgement.
 * CheckData goes over the input boxes before their values are accepted. SetData has to come first,
 * since the stress is computed from the load copy it takes.
 */
#include "pages/conditions/frm_anc_bar.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/im_text.h"
#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "pages/conditions/jibanshiji_frame.h"
#include "pages/conditions/material_dialogs.h"
#include "platform/text/vb_number.h"
#include "platform/ui/caption.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/formula_label.h"
#include "platform/ui/im_text.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/vb_color.h"
#include "reference/dlg_kikaku_tekkin.h"
#include "reference/dlg_sankou_anc_bar_anzen.h"
#include "reference/dlg_sankou_zai_ouryoku.h"
#include "shell/document_file.h"
#include "shell/im_text_check.h"
#include "shell/judgement.h"
#include "shell/page_helpers.h"

namespace {

constexpr const char* kN = "(N/mm<sup>2</sup>)";
// Label and limits here serve both the check on leaving a box and CheckData, so a changed limit
// takes effect in both.
constexpr page::BoxFacts kMenseki{"imMenseki", "鋼材の断面積", "As =", "(mm<sup>2</sup>)", "鋼材の断面積", 0.1f,
                                  9999.9f, "###0.0", "###0.0"};
constexpr page::BoxFacts kAnzen{"imAnzen", "安全率（設計安全率）", "Fs =", "", "安全率", 0.1f, 9.9f, "0.0", "0.0"};
constexpr page::BoxFacts kKyoyouSendan{"imKyoyouSendan", "鋼材の許容せん断応力度", "τsa =", kN,
                                       "鋼材の許容せん断応力度", 1, 9999, "###0", "###0"};
// Describes a computed result. CheckData doesn't test it, so these limits reject no input there.
constexpr page::BoxFacts kSendan{"imSendan", "鋼材のせん断応力度", "τs =", kN, "鋼材のせん断応力度", 0, 9999.9f,
                                 "0.0", "0.0"};

// Adds the new label to the given list as well as to its parent. EnableAncBar greys out what is in
// LblTitle, so a caption made without this list would stay enabled.
QLabel* Rich(const QString& text, QWidget* parent, std::vector<QLabel*>& labels) {
  auto* l = new ui::Caption(text, parent);
  l->setTextFormat(Qt::RichText);
  labels.push_back(l);
  return l;
}

}  // namespace

frmAncBar::frmAncBar(QWidget* parent) : QWidget(parent) {
  setObjectName(kFormName);
  setWindowTitle("主アンカーの検討");
  // The three pickers are replaceable functions with one convention: -1 means a choice was made,
  // and any other result leaves the data alone.
  pickTekkin = &DlgKikakuTekkin::Select;
  pickKyoyou = [](QWidget* owner, int16_t& no) { return DlgSankouZaiOuryoku::Select(owner, 0, no); };
  // Adapts the dialog's bOKCancel to that convention and writes anzen only after OK.
  pickAnzen = [](QWidget* owner, double& anzen) {
    DlgSankouAncBarAnzen dialog(owner);
    dialog.Show();
    if (dialog.bOKCancel == 0) return int16_t{0};
    anzen = dialog.Anzen;
    return int16_t{-1};
  };

  Frame1 = new QGroupBox("主アンカーの検討", this);
  Frame1->setObjectName("Frame1");
  auto* frame = new QVBoxLayout(Frame1);
  auto* head = new QHBoxLayout;
  ChkKentou = new ui::CheckBox("主アンカーの検討をする", Frame1);
  ChkKentou->setObjectName("ChkKentou");
  CmdKaisetu = new ui::FlatButton("解説", Frame1);
  CmdKaisetu->setObjectName("CmdKaisetu");
  head->addWidget(ChkKentou);
  head->addStretch();
  head->addWidget(CmdKaisetu);
  frame->addLayout(head);

  auto* host = new QWidget(Frame1);
  auto* grid = new QGridLayout(host);
  grid->setContentsMargins(0, 0, 0, 0);
  frame->addWidget(host);
  // Builds one grid row and registers its caption, symbol and unit in LblTitle, so that they
  // follow the check box.
  auto row = [&](int r, const page::BoxFacts& f, bool shown) {
    const page::Row added =
        page::AddRow(*grid, r, f, shown ? page::MakeShownBox(f, host) : page::MakeBox(f, host), {}, {.rich = true});
    LblTitle.insert(LblTitle.end(), {added.caption, added.symbol, added.unit});
    return added.box;
  };
  imKouzai = new ui::ImText(host);
  imKouzai->setObjectName("imKouzai");
  // Measured from a sample steel name, so the width follows the font in use.
  imKouzai->setFixedWidth(imKouzai->fontMetrics().horizontalAdvance("SD345 D19") + 24);
  grid->addWidget(Rich("使用鋼材", host, LblTitle), 0, page::kCaptionColumn);
  grid->addWidget(imKouzai, 0, page::kBoxColumn, 1, 2);
  CommandKouzai = new QPushButton("異形鉄筋", host);
  // Inside a dialog, Qt would otherwise let Enter press this button.
  CommandKouzai->setAutoDefault(false);
  grid->addWidget(CommandKouzai, 0, page::kMarkColumn);
  imMenseki = row(1, kMenseki, false);
  imAnzen = row(2, kAnzen, false);
  CommandAncBarAnzen = conditions::SankouButton(host);
  grid->addWidget(CommandAncBarAnzen, 2, page::kMarkColumn);
  imKyoyouSendan = row(3, kKyoyouSendan, false);
  CommandKyoyouSendan = conditions::SankouButton(host);
  grid->addWidget(CommandKyoyouSendan, 3, page::kMarkColumn);

  // τs = Q･Fs / As = [box] (N/mm2) ≦ τsa ・・・ OK
  imSendan = page::MakeShownBox(kSendan, host);
  grid->addWidget(Rich(QString::fromUtf8(kSendan.caption), host, LblTitle), 4, page::kCaptionColumn);
  auto* formula = new QWidget(host);
  auto* fl = new QHBoxLayout(formula);
  fl->setContentsMargins(0, 0, 0, 0);
  fl->setSpacing(3);
  fl->addWidget(Rich("τs =", formula, LblTitle));
  LblLine = new ui::FormulaLabel("Q･Fs", "As", formula);
  LblLine->setObjectName("LblLine");
  fl->addWidget(LblLine);
  fl->addWidget(Rich("=", formula, LblTitle));
  grid->addWidget(formula, 4, page::kSymbolColumn, Qt::AlignRight);
  grid->addWidget(imSendan, 4, page::kBoxColumn);
  grid->addWidget(Rich(kN, host, LblTitle), 4, page::kUnitColumn);
  LabelHanteiSendan = new ui::Label(host);
  LabelHanteiSendan->setObjectName("LabelHanteiSendan");
  LabelHanteiOK = new ui::Label("?", host);
  LabelHanteiOK->setObjectName("LabelHanteiOK");
  auto* judge = new QHBoxLayout;
  judge->addWidget(LabelHanteiSendan);
  judge->addWidget(LabelHanteiOK);
  judge->addStretch();
  grid->addLayout(judge, 4, page::kMarkColumn, 1, 2);
  grid->setColumnMinimumWidth(page::kCaptionColumn, 220);
  grid->setColumnStretch(page::kMarkColumn + 1, 1);

  auto* page = new QVBoxLayout(this);
  page->addWidget(Frame1);
  page->addStretch();

  // Switching the check off only disables the inputs; their values stay in DataAncBar and come
  // back with the check.
  ChkKentou->onClick = [this] {
    DataAncBar.IsAncBar = ChkKentou->Value() == 1 ? kTrue : kFalse;
    EnableAncBar(DataAncBar.IsAncBar == kTrue);
  };
  // The steel name is free text and enters no calculation here, so it is stored without a range
  // check.
  imKouzai->onLostFocus = [this] { DataAncBar.Kouzai = imKouzai->Text().toStdString(); };
  imMenseki->onLostFocus = [this] {
    if (page::CheckOnLeave(*imMenseki, kMenseki, DataAncBar.Menseki) == page::Leave::Changed) Changed();
  };
  imAnzen->onLostFocus = [this] {
    if (page::CheckOnLeave(*imAnzen, kAnzen, DataAncBar.Anzen) == page::Leave::Changed) Changed();
  };
  imKyoyouSendan->onLostFocus = [this] {
    if (page::CheckOnLeave(*imKyoyouSendan, kKyoyouSendan, DataAncBar.KyoyouSendan) != page::Leave::Changed) return;
    MainModule2::MarkAncBarDirty(CurNoriNo);
    // τsa is the limit and no part of Q･Fs / As, so the stress stands and only the judgement is
    // redone.
    HanteiSendan();
  };
  connect(CommandKouzai, &QPushButton::clicked, this, [this] { CommandKouzai_Click(); });
  connect(CommandKyoyouSendan, &QPushButton::clicked, this, [this] { CommandKyoyouSendan_Click(); });
  connect(CommandAncBarAnzen, &QPushButton::clicked, this, [this] { CommandAncBarAnzen_Click(); });
  CmdKaisetu->onClick = [this] { conditions::ShowExplanation(window(), "DlgKaisetuAncBar"); };
}

void frmAncBar::SetData(CDataAncBar& ancBar, CDataKajyu& kajyu) {
  DataAncBar.Copy(ancBar);
  DataKajyu.Copy(kajyu);
  ChkKentou->blockSignals(true);
  ChkKentou->SetValue(DataAncBar.IsAncBar == kTrue ? 1 : 0);
  ChkKentou->blockSignals(false);
  // Called directly, so the enabled state matches the data without relying on a click from the
  // check box.
  EnableAncBar(DataAncBar.IsAncBar == kTrue);
  imKouzai->SetText(QString::fromStdString(DataAncBar.Kouzai));
  page::FillBox(*imMenseki, kMenseki, DataAncBar.Menseki);
  page::FillBox(*imAnzen, kAnzen, DataAncBar.Anzen);
  page::FillBox(*imKyoyouSendan, kKyoyouSendan, DataAncBar.KyoyouSendan);
  // Shows the stress stored with the case instead of recomputing it, so opening the page doesn't
  // mark the case.
  page::FillBox(*imSendan, kSendan, DataAncBar.Sendan);
  HanteiSendan();
}

void frmAncBar::GetData(CDataAncBar& ancBar) {
  page::Commit(ancBar, DataAncBar);
}

// Returns -1 when the boxes pass and 0 at the first that fails. An empty box passes. With 12 in
// imAnzen, above its maximum of 9.9, the page rechecks that box and returns 0.
int16_t frmAncBar::CheckData() {
  // Also while the check is off: the values are saved with the case. A box
  // that cannot take the focus to be corrected is switched on first.
  for (auto [box, f] : {std::pair{imMenseki, &kMenseki}, std::pair{imAnzen, &kAnzen},
                        std::pair{imKyoyouSendan, &kKyoyouSendan}}) {
    const std::string text = box->Text().toStdString();
    if (text.empty() || basImTextCheck::CheckNumericText(f->label, text, f->min, f->max, 1, f->check) ==
                            basImTextCheck::kNumericOk)
      continue;
    if (!box->isEnabled()) {
      // The click also sets IsAncBar to kTrue, so the check stays on after the correction.
      ChkKentou->SetValue(1);  // runs the click: the inputs come back
    }
    page::Recheck(*box, *f);
    return 0;
  }
  return -1;
}

// ChkKentou is left out on purpose: disabled, it could not switch the check back on.
void frmAncBar::EnableAncBar(bool on) {
  for (QLabel* l : LblTitle) l->setEnabled(on);
  LabelHanteiSendan->setEnabled(on);
  LabelHanteiOK->setEnabled(on);
  LblLine->setEnabled(on);
  for (ui::ImText* box : {imKouzai, imMenseki, imAnzen, imKyoyouSendan})
    basImTextCheck::EnableWithColor(*box, on, ui::kWhite, ui::kButtonFace);
  // A result box, so it stays grey even while the inputs turn white.
  basImTextCheck::EnableWithColor(*imSendan, on, ui::kDisabledGray, ui::kButtonFace);
  for (QPushButton* b : {CommandKouzai, CommandAncBarAnzen, CommandKyoyouSendan}) b->setEnabled(on);
}

void frmAncBar::Changed() {
  MainModule2::MarkAncBarDirty(CurNoriNo);
  Cal_Sendan();
}

// The order matters: the judgement reads DataAncBar, so it must follow the calculation.
void frmAncBar::Cal_Sendan() {
  DataAncBar.Cal_Sendan(DataKajyu);
  page::FillBox(*imSendan, kSendan, DataAncBar.Sendan);
  HanteiSendan();
}

void frmAncBar::HanteiSendan() {
  shell::ShowJudgement(*LabelHanteiSendan, *LabelHanteiOK, DataAncBar.Hantei_Sendan(), "≦ τsa ・・・",
                       "＞ τsa ・・・");
}

void frmAncBar::CommandKouzai_Click() {
  int16_t no = 0;
  if (!pickTekkin || pickTekkin(window(), no) != -1) return;
  // The number indexes the table directly, so it is bounded first.
  if (no < 0 || no >= kTekkinCount) return;
  const TekkinKikaku& bar = KikakuTekkin[static_cast<size_t>(no)];
  DataAncBar.Kouzai = bar.Name;
  // The factor 100 turns cm2 into the box's mm2, and rounding to the box's pattern keeps the
  // stored value equal to the one shown: 2.865 becomes 286.5. kNoValue passes through unscaled, or
  // it would no longer be recognised as missing.
  DataAncBar.Menseki = bar.Menseki == kNoValue ? kNoValue : vb::RoundByPattern(bar.Menseki * 100, "###0.0");
  imKouzai->SetText(QString::fromStdString(bar.Name));
  page::FillBox(*imMenseki, kMenseki, DataAncBar.Menseki);
  Changed();
}

void frmAncBar::CommandKyoyouSendan_Click() {
  int16_t no = 0;
  if (!pickKyoyou || pickKyoyou(window(), no) != -1) return;
  if (no < 0 || no >= kZaiOuryokuRowCount) return;
  DataAncBar.KyoyouSendan = SankouZaiOuryoku[static_cast<size_t>(no)][0].Tausa;
  page::FillBox(*imKyoyouSendan, kKyoyouSendan, DataAncBar.KyoyouSendan);
  HanteiSendan();
}

void frmAncBar::CommandAncBarAnzen_Click() {
  // The picker works on a local copy, so cancelling leaves the stored factor as it was.
  double anzen = DataAncBar.Anzen;
  if (!pickAnzen || pickAnzen(window(), anzen) != -1) return;
  DataAncBar.Anzen = anzen;
  page::FillBox(*imAnzen, kAnzen, anzen);
  Changed();
}
