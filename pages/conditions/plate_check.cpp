/*
 * Builds the frames for the conditions, the bearing stress and the plate thickness, and shows a
 * CDataPlate in them; the calculation itself is left to the page. The page fills the conditions
 * with ShowFrame and ShowStrength, then calls ShowPlate and HanteiSiatu after each calculation.
 * CurSyousaType decides which of two sets of strengths and stresses is shown and judged. The
 * labels are collected in groups so that the page can enable each group as a whole.
 */
#include "pages/conditions/plate_check.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "core/common/no_value.h"
#include "core/data/data_plate.h"
#include "core/input_checks.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "pages/conditions/jibanshiji_frame.h"
#include "pages/conditions/material_dialogs.h"
#include "platform/ui/caption.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/formula_label.h"
#include "platform/ui/im_text.h"
#include "platform/ui/label.h"
#include "platform/ui/vb_color.h"
#include "shell/document_file.h"
#include "shell/judgement.h"

namespace conditions {

namespace {

constexpr const char* kN = "(N/mm<sup>2</sup>)";
// The facts from here to kHituyou belong to boxes that only display. The entry boxes use
// kPlateHaba, kPlateMage and kPlateAtusa, which the page also uses to check what is typed.
constexpr page::BoxFacts kKyodo{"imKyodo", "枠材の設計基準強度", "σck =", kN, "", 0, 99, "#0", "#0"};
constexpr page::BoxFacts kWakuhaba{"imWakuhaba", "枠幅", "b =", "(mm)", "", 0, 999, "##0", "##0"};
constexpr page::BoxFacts kHakonuki{"imHakonuki", "箱抜き径", "D =", "(mm)", "", 0, 999, "##0", "##0"};
constexpr page::BoxFacts kMenseki{"imMenseki", "枠材の全面積", "A =", "(mm<sup>2</sup>)", "", 0, 9999999, "######0",
                                  "######0"};
constexpr page::BoxFacts kYuukou{"imYuukouMenseki", "プレートの有効面積", "Ap =", "(mm<sup>2</sup>)", "", 0, 9999999,
                                 "######0", "######0"};
constexpr page::BoxFacts kKyoyouSiatu{"imKyoyouSiatu", "許容支圧応力度", "σba =", kN, "", 0, 99.99f, "#0.00",
                                      "#0.00"};
constexpr page::BoxFacts kSiatu{"imSiatu", "支圧応力度", "σb =", kN, "", 0, 99.99f, "#0.00", "#0.00"};
constexpr page::BoxFacts kMoment{"imMoment", "曲げモーメント", "M =", "(N･mm)", "", 0, 9999999, "######0",
                                 "######0"};
constexpr page::BoxFacts kHituyou{"imHituyouAtusa", "プレートの必要厚さ", "t' ≧", "(mm)", "", 0, 99.9f, "#0.0",
                                  "#0.0"};

// Makes a label that can show the raised figures of the units and enters it in the group. The
// group only points to it; the Qt parent owns it.
QLabel* Rich(const QString& text, QWidget* parent, std::vector<QWidget*>& group) {
  auto* l = new ui::Caption(text, parent);
  l->setTextFormat(Qt::RichText);
  group.push_back(l);
  return l;
}

// A row: caption, symbol (or a formula widget), box, unit.
ui::ImText* Row(QGridLayout& grid, int row, const page::BoxFacts& f, bool shown, std::vector<QWidget*>& group,
                QWidget* formula = nullptr, QLabel** caption = nullptr, QLabel** symbol = nullptr) {
  // This works because Grid installs the layout on its group box; a layout not yet set on a widget
  // would give a null parent here.
  QWidget* parent = grid.parentWidget();
  ui::ImText* box = shown ? page::MakeShownBox(f, parent) : page::MakeBox(f, parent);
  QLabel* c = Rich(QString::fromUtf8(f.caption), parent, group);
  grid.addWidget(c, row, page::kCaptionColumn);
  // A formula replaces the symbol label, so the symbol text of the facts is not shown and the
  // caller's symbol pointer is left unset.
  if (formula) {
    grid.addWidget(formula, row, page::kSymbolColumn, Qt::AlignRight);
  } else {
    QLabel* s = Rich(QString::fromUtf8(f.symbol), parent, group);
    s->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid.addWidget(s, row, page::kSymbolColumn);
    if (symbol) *symbol = s;
  }
  grid.addWidget(box, row, page::kBoxColumn);
  grid.addWidget(Rich(QString::fromUtf8(f.unit), parent, group), row, page::kUnitColumn);
  if (caption) *caption = c;
  return box;
}

// "lead" fraction "tail" in one line, its labels in the group.
QWidget* Formula(QWidget* parent, const char* lead, ui::FormulaLabel* fraction, const char* tail,
                 std::vector<QWidget*>& group) {
  auto* w = new QWidget(parent);
  auto* row = new QHBoxLayout(w);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(3);
  row->addWidget(Rich(QString::fromUtf8(lead), w, group));
  // The fraction is created without a parent and gets its owner here. It does not join the group,
  // so the page has to enable it separately through Line1 or LinePlate.
  fraction->setParent(w);
  row->addWidget(fraction);
  row->addWidget(Rich(QString::fromUtf8(tail), w, group));
  return w;
}

QGridLayout* Grid(QGroupBox* frame) {
  auto* grid = new QGridLayout(frame);
  // The same caption width in each frame helps the boxes line up from frame to frame, and the
  // stretched last column takes up the spare width.
  grid->setColumnMinimumWidth(page::kCaptionColumn, 200);
  grid->setColumnStretch(page::kMarkColumn + 1, 1);
  return grid;
}

}  // namespace

PlateCheck::PlateCheck(QWidget* page, bool twoSpaces, const char* habaName) : twoSpaces_(twoSpaces) {
  FrameJyouken = new QGroupBox("計算条件", page);
  FrameJyouken->setObjectName("FrameJyouken");
  QGridLayout* j = Grid(FrameJyouken);
  imHaba = Row(*j, 0, kPlateHaba, false, LblJyouken);
  imHaba->setObjectName(habaName);
  // This row sits among the conditions but has its own label group, because it follows the plate
  // check alone while the width above serves both checks.
  imKyoyouMage = Row(*j, 1, kPlateMage, false, LblMage);
  CommandKyoyouMage = SankouButton(FrameJyouken);
  CommandKyoyouMage->setObjectName("CommandKyoyouMage");
  j->addWidget(CommandKyoyouMage, 1, page::kMarkColumn);
  // This is the only row that hands out its caption and symbol labels, since ShowStrength rewrites
  // both.
  imKyodo = Row(*j, 2, kKyodo, true, LblTitle, nullptr, &LblKyodoTitle, &LblKyodoKigou);
  imWakuhaba = Row(*j, 3, kWakuhaba, true, LblTitle);
  imHakonuki = Row(*j, 4, kHakonuki, true, LblJyouken);
  FrameCalcAType = new QGroupBox("枠材面の全面積の計算方法", FrameJyouken);
  FrameCalcAType->setObjectName("FrameCalcAType");
  auto* types = new QHBoxLayout(FrameCalcAType);
  types->addWidget(OptCalcAType.Add(0, "A = b²", FrameCalcAType));
  // The ids 0 and 1 are the values the page stores as CalcAType, so they must keep their meaning.
  types->addSpacing(24);
  types->addWidget(OptCalcAType.Add(1, "A = b²　- π・D² / 4", FrameCalcAType));
  types->addStretch();
  j->addWidget(FrameCalcAType, 5, 0, 1, page::kMarkColumn + 2);

  FrameOuryoku = new QGroupBox("支圧応力度の照査", page);
  FrameOuryoku->setObjectName("FrameOuryoku");
  QGridLayout* o = Grid(FrameOuryoku);
  imMenseki = Row(*o, 0, kMenseki, true, LblTitle);
  imYuukouMenseki = Row(*o, 1, kYuukou, true, LblTitle);
  imKyoyouSiatu = Row(*o, 2, kKyoyouSiatu, true, LblTitle);
  Line1 = new ui::FormulaLabel("Pt", "Ap");
  Line1->setObjectName("Line1");
  imSiatu = Row(*o, 3, kSiatu, true, LblTitle, Formula(FrameOuryoku, "σb =", Line1, "=", LblTitle));
  LabelHanteiSiatu = new ui::Label(FrameOuryoku);
  LabelHanteiSiatu->setObjectName("LabelHanteiSiatu");
  LabelHanteiOK = new ui::Label("?", FrameOuryoku);
  LabelHanteiOK->setObjectName("LabelHanteiOK");
  auto* judge = new QHBoxLayout;
  judge->addWidget(LabelHanteiSiatu);
  judge->addWidget(LabelHanteiOK);
  judge->addStretch();
  // The judgement goes in the row of the σb box, so that box, comparison and verdict read as one
  // line.
  o->addLayout(judge, 3, page::kMarkColumn, 1, 2);

  FramePlate = new QGroupBox("プレートの検討", page);
  FramePlate->setObjectName("FramePlate");
  QGridLayout* p = Grid(FramePlate);
  imAtusa = Row(*p, 0, kPlateAtusa, false, LblPlateTitle);
  CmdItaatu = new ui::FlatButton("解説", FramePlate);
  CmdItaatu->setObjectName("CmdItaatu");
  p->addWidget(CmdItaatu, 0, page::kMarkColumn);
  auto* moment = new ui::FormulaLabel("(Pt/2)･D", "4");
  auto* root = new ui::FormulaLabel("6･M", "u･σpa");
  // The root sign makes the line read t' ≧ √(6･M / (u･σpa)). This is display only; the value comes
  // from HituyouAtusa.
  root->SetRoot(true);
  LinePlate = {moment, root};
  imMoment = Row(*p, 1, kMoment, true, LblPlateTitle, Formula(FramePlate, "M =", moment, "=", LblPlateTitle));
  imHituyouAtusa =
      Row(*p, 2, kHituyou, true, LblPlateTitle, Formula(FramePlate, "t' ≧", root, "=", LblPlateTitle));
}

// Shows one of two strengths under a matching title. With sigmaCk 18 and fck 24, type 1 shows σck
// with 18 and any other type shows f'ck with 24. twoSpaces_ changes only the spacing of the
// symbol.
void PlateCheck::ShowStrength(double sigmaCk, double fck) {
  const bool allowable = CurSyousaType == 1;
  LblKyodoTitle->setText(allowable ? "枠材の設計基準強度" : "枠材の圧縮強度の特性値");
  LblKyodoKigou->setText(allowable ? (twoSpaces_ ? "σck  =" : "σck =") : (twoSpaces_ ? "f'ck  =" : "f'ck ="));
  page::FillBox(*imKyodo, kKyodo, allowable ? sigmaCk : fck);
}

void PlateCheck::ShowFrame(double bx, double by, int16_t senDanmen, int16_t hakonuki) {
  // The smaller side counts only when senDanmen is 1 and both sides have a value. With bx = 300
  // and by = 400 that gives 300; for another senDanmen, or without bx, it is by, here 400.
  const double b = senDanmen == 1 && bx != kNoValue && by != kNoValue && bx < by ? bx : by;
  page::FillBox(*imWakuhaba, kWakuhaba, b);
  page::FillBox(*imHakonuki, kHakonuki, page::IntValue(hakonuki));
}

void PlateCheck::ShowPlate(const CDataPlate& plate) {
  const bool allowable = CurSyousaType != 0;
  page::FillBox(*imMenseki, kMenseki, plate.Menseki);
  page::FillBox(*imYuukouMenseki, kYuukou, plate.YuukouMenseki);
  // The allowable stress and the actual stress must come from the same set, or the two boxes would
  // not be comparable.
  page::FillBox(*imKyoyouSiatu, kKyoyouSiatu, allowable ? plate.KyoyouSiatu : plate.KyoyouSiatuSeinou);
  page::FillBox(*imSiatu, kSiatu, allowable ? plate.Siatu : plate.SiatuSeinou);
  page::FillBox(*imMoment, kMoment, plate.Moment);
  page::FillBox(*imHituyouAtusa, kHituyou, plate.HituyouAtusa);
  page::FillBox(*imAtusa, kPlateAtusa, plate.Atusa);
  // The colour is set on each call in both directions, so the warning colour goes away again once
  // ErrAtusa no longer reports the thickness.
  imAtusa->SetForeColor(
      ui::VbColor(ErrModule::ErrAtusa(plate.Atusa, plate.HituyouAtusa) ? shell::kJudgeOut : ui::kButtonText));
}

void PlateCheck::HanteiSiatu(const CDataPlate& plate) {
  // Uses the same test of CurSyousaType as ShowPlate, so that the verdict belongs to the stresses
  // on show.
  const int16_t hantei = CurSyousaType != 0 ? plate.Hantei_Siatu() : plate.Hantei_SiatuSeinou();
  shell::ShowJudgement(*LabelHanteiSiatu, *LabelHanteiOK, hantei, "≦ σba ・・・", "＞ σba ・・・");
}

void PlateCheck::WireButtons(QWidget* page, CDataPlate& plate,
                             const std::function<int16_t(QWidget* owner, int16_t& selectNo)>& pick,
                             std::function<void()> changed) {
  // The handler keeps references to plate and pick and a pointer to this object, so all three must
  // live as long as the connection, which ends with the page. Only changed is copied.
  QObject::connect(CommandKyoyouMage, &QPushButton::clicked, page, [page, &plate, &pick, changed, this] {
    int16_t no = 0;
    // Any result other than -1, or an empty picker, leaves the data as it was.
    if (!pick || pick(page->window(), no) != -1) return;
    // The picked number indexes the table directly, so it must lie between 0 and kPlateMageCount -
    // 1; anything else is dropped.
    if (no < 0 || no >= kPlateMageCount) return;
    plate.KyoyouMage = SankouPlateMage[static_cast<size_t>(no)].Value;
    // A picked value does not go through the box's onLostFocus handler, so filling the box,
    // marking the plate data dirty and recomputing are all done here. The value is stored first
    // because changed computes from plate.
    page::FillBox(*imKyoyouMage, kPlateMage, plate.KyoyouMage);
    MainModule2::MarkPlateDirty(CurNoriNo);
    changed();
  });
  CmdItaatu->onClick = [page] { ShowExplanation(page->window(), "DlgKaisetuPlate"); };
}

}  // namespace conditions
