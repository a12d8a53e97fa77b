/*
 * Edits the rock bolt's steel and anchorage values and shows the results that follow from them.
 * SetData copies six records, lets Load arrange the page for the method in use, then calculates
 * and fills the boxes. After that each edit or picked reference value goes into a copy and sets
 * off the calculations that depend on it, in the order steel stresses, anchorage lengths,
 * reinforced safety factor, ground bearing. StressFamily and SoilCapacity choose between the
 * layouts and also decide which calculations take effect. GetData hands back the bolt and
 * anchorage records; the other copies are working data.
 */
#include "pages/conditions/frm_rockbolt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/no_value.h"
#include "core/data/data_plate.h"
#include "core/input_checks.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "pages/conditions/anchorage_check.h"
#include "pages/conditions/jibanshiji_frame.h"
#include "pages/conditions/material_dialogs.h"
#include "platform/ui/caption.h"
#include "platform/ui/control_color.h"
#include "platform/ui/formula_label.h"
#include "platform/ui/im_text.h"
#include "platform/ui/label.h"
#include "platform/ui/message_service.h"
#include "platform/ui/option_button.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/vb_color.h"
#include "reference/dlg_kikaku_rockbolt.h"
#include "reference/dlg_sankou_futyaku_rockbolt.h"
#include "reference/dlg_sankou_hiki_anzen.h"
#include "reference/dlg_sankou_masatu_rockbolt.h"
#include "reference/dlg_sankou_rock_sakkou.h"
#include "reference/dlg_sankou_zai_ouryoku.h"
#include "shell/document_file.h"
#include "shell/im_text_check.h"
#include "shell/judgement.h"
#include "shell/page_helpers.h"
#include "platform/text/vb_number.h"

namespace {

// The unit is rich text, so it has to be shown by a label that renders markup, as the Rich labels
// do.
constexpr const char* kN = "(N/mm<sup>2</sup>)";
constexpr page::BoxFacts kTyokkei{"imTyokkei", "鋼材の公称径", "ds =", "(mm)", "鋼材の公称径", 0.1f, 999.9f, "##0.0",
                                  "##0.0"};
constexpr page::BoxFacts kMenseki{"imMenseki", "鋼材の断面積", "As =", "(mm<sup>2</sup>)", "鋼材の断面積", 0.1f,
                                  9999.9f, "###0.0", "###0.0"};
constexpr page::BoxFacts kKyoyouHippari{"imKyoyouHippari", "鋼材の許容引張応力度", "σsa =", kN,
                                        "鋼材の許容引張応力度", 1, 9999, "###0", "###0"};
constexpr page::BoxFacts kKyoyouSendan{"imKyoyouSendan", "鋼材の許容せん断応力度", "τsa =", kN,
                                       "鋼材の許容せん断応力度", 1, 9999, "###0", "###0"};
constexpr page::BoxFacts kHippari{"imHippari", "鋼材の引張応力度", "σs =", kN, "鋼材の引張応力度", 0, 9999.9f,
                                  "###0.0", "###0.0"};
constexpr page::BoxFacts kSendan{"imSendan", "鋼材のせん断応力度", "τs =", kN, "鋼材のせん断応力度", 0, 9999.9f,
                                 "###0.0", "###0.0"};
// Anchorage boxes, by index.
enum Facts { kSakkoukei, kMasatu, kMasatu2, kFutyaku, kFs, kLLa, kLLf, kLLfDash, kLL0, kLL, kLa1, kLa2, kFactCount };
// The entries must stand in the order of the enum, as they are looked up by its names. An entry
// too many fails to compile, but one too few would leave a zeroed entry at the end without any
// message.
constexpr page::BoxFacts kBox[kFactCount] = {
    {"imSakkoukei", "削孔径", "da =", "(mm)", "削孔径", 1, 999, "##0", "###0"},
    {"imMasatu", "地盤の周面摩擦抵抗", "τ =", kN, "地盤の周面摩擦抵抗", 0.01f, 9.99f, "0.00", "0.00"},
    {"imMasatu2", "地盤の周面摩擦抵抗（不動層）", "τ2 =", kN, "地盤の周面摩擦抵抗(不動層)", 0.01f, 9.99f, "0.00",
     "0.00"},
    {"imFutyaku", "グラウトと鋼材の許容付着応力度", "τb =", kN, "グラウトと鋼材の許容付着応力度", 0.01f, 9.99f,
     "0.00", "0.00"},
    {"imFs", "引き抜きに対する安全率", "Fsa =", "", "引き抜きに対する安全率", 0.1f, 9.9f, "0.0", "0.0"},
    {"imLLa", "不動地山の有効定着長", "La =", "(m)", "不動地山の有効定着長", 0.01f, 99.99f, "#0.00", "#0.00"},
    {"imLLf", "締付余長＋枠高＋移動土塊の有効定着長", "Lf =", "(m)", "締付余長＋枠高＋移動土塊の有効定着長", 0.01f,
     99.99f, "#0.00", "#0.00"},
    // Entered and re-checked alike, so that what was accepted can be left.
    {"imLLfDash", "移動土塊の有効定着長", "Lf' =", "(m)", "移動土塊の有効定着長", 0.01f, 99.99f, "#0.00", "#0.00"},
    {"imLL0", "締付余長", "L0 =", "(m)", "締付余長", 0, 99.99f, "#0.00", "#0.00"},
    {"imLL", "ロックボルト長", "L = Lf + La =", "(m)", "ロックボルト長", 0, 999.99f, "#0.00", "#0.00"},
    {"imLa1", "地山とグラウトの必要付着長", "La1 =", "(m)", "", 0, 999.99f, "#0.00", "#0.00"},
    {"imLa2", "グラウトと鋼材の必要付着長", "La2 =", "(m)", "", 0, 999.99f, "#0.00", "#0.00"},
};
constexpr const char* kLaMessage = "［不動地山の有効定着長 La］が［必要有効長］未満となっています。";

constexpr auto Rich = page::RichLabel;
// Every grid of the page in the same columns, so the boxes line up.
constexpr page::RowLook kLook{.rich = true, .captionWidth = 265, .symbolWidth = 100, .boxColumnWidth = 80,
                              .unitWidth = 70};

// A borderless frame of rows.
QWidget* Plain(const char* name, QWidget* parent) {
  // The object name is set here because these frames have no title to tell them apart.
  auto* w = new QWidget(parent);
  w->setObjectName(name);
  return w;
}

// Lays out by hand a row that AddRow does not cover, such as the steel name or a stress with a
// fraction for its symbol. The widths come from kLook, as they do for the AddRow rows, so both
// kinds line up although they sit in different grids.
void Place(QGridLayout& grid, int row, QLabel* caption, QLabel* symbol, QWidget* box, QLabel* unit) {
  caption->setFixedWidth(kLook.captionWidth);
  symbol->setFixedWidth(kLook.symbolWidth);
  grid.setColumnMinimumWidth(page::kBoxColumn, kLook.boxColumnWidth);
  unit->setMinimumWidth(kLook.unitWidth);
  symbol->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grid.addWidget(caption, row, page::kCaptionColumn);
  grid.addWidget(symbol, row, page::kSymbolColumn);
  grid.addWidget(box, row, page::kBoxColumn);
  grid.addWidget(unit, row, page::kUnitColumn);
}

// The rows of a box on a grid, its labels kept for enabling.
ui::ImText* BoxRow(QGridLayout& grid, int row, const page::BoxFacts& f, bool shown, QLabel** labels = nullptr) {
  // The labels and the box are created as children of the widget the grid is installed on. A
  // nested grid must therefore be added to its outer layout before its first row is made, or this
  // pointer is null.
  QWidget* parent = grid.parentWidget();
  const page::Row r = page::AddRow(grid, row, f, shown ? page::MakeShownBox(f, parent) : page::MakeBox(f, parent), {},
                                   kLook);
  // The caller's array must have room for three pointers, stored as caption, symbol, unit. Code
  // that later enables or hides the labels relies on that order.
  if (labels) {
    labels[0] = r.caption;
    labels[1] = r.symbol;
    labels[2] = r.unit;
  }
  return r.box;
}

void Disable(ui::ImText& box) { basImTextCheck::EnableWithColor(box, false, ui::kWindowBackground, ui::kButtonFace); }

}  // namespace

// Builds all the controls for every method at once and then wires them. No record is read here:
// the arrangement and the values come with SetData.
frmRockbolt::frmRockbolt(QWidget* parent) : QWidget(parent) {
  setObjectName(kFormName);
  setWindowTitle("ロックボルトの計算条件");
  pickKouzai = &DlgKikakuRockbolt::Select;
  // The fixed 1 matches the second index that CommandKyoyou_Click uses when it reads the chosen
  // row. In the same way the 0 passed for pickFs matches the first index of SankouHikiAnzen in the
  // CommandFs handler. Each pair must change together.
  pickKyoyou = [](QWidget* owner, int16_t& no) { return DlgSankouZaiOuryoku::Select(owner, 1, no); };
  pickSakkou = &DlgSankouRockSakkou::Select;
  pickMasatu = &DlgSankouMasatuRockbolt::Select;
  pickFutyaku = &DlgSankouFutyakuRockbolt::Select;
  pickFs = [](QWidget* owner, int16_t& no) { return DlgSankouHikiAnzen::Select(owner, 0, no); };

  // ロックボルト材の選定
  FrameRockzai = new QGroupBox("ロックボルト材の選定", this);
  FrameRockzai->setObjectName("FrameRockzai");
  auto* zai = new QGridLayout(FrameRockzai);
  imKouzai = new ui::ImText(FrameRockzai);
  imKouzai->setObjectName("imKouzai");
  // The width is measured from a sample name in the current font, with 16 pixels added for the
  // box's edges.
  imKouzai->setFixedWidth(imKouzai->fontMetrics().horizontalAdvance("SD345 D19 (腐食)") + 16);
  Place(*zai, 0, Rich("使用鋼材", FrameRockzai), Rich("", FrameRockzai), imKouzai, Rich("", FrameRockzai));
  // Adding the box a second time moves it from the single cell Place gave it to a span of two
  // columns, over the empty unit label, since a steel name needs more room than a number.
  zai->addWidget(imKouzai, 0, page::kBoxColumn, 1, 2);
  CommandKouzai = new QPushButton("異形鉄筋", FrameRockzai);
  CommandKouzai->setAutoDefault(false);
  zai->addWidget(CommandKouzai, 0, page::kMarkColumn);
  imTyokkei = BoxRow(*zai, 1, kTyokkei, false);
  imMenseki = BoxRow(*zai, 2, kMenseki, false);
  imKyoyouHippari = BoxRow(*zai, 3, kKyoyouHippari, false);
  CommandKyoyou = conditions::SankouButton(FrameRockzai);
  zai->addWidget(CommandKyoyou, 3, page::kMarkColumn);

  FrameKentouType = Plain("FrameKentouType", FrameRockzai);
  auto* kt = new QGridLayout(FrameKentouType);
  kt->setContentsMargins(0, 0, 0, 0);
  // Keeps the three labels of this row, because EnableSendan greys the symbol and unit along with
  // the box.
  imKyoyouSendan = BoxRow(*kt, 0, kKyoyouSendan, false, LabelKyoyouSendan.data());
  senSendan = new ui::CheckBox("考慮する", FrameKentouType);
  senSendan->setObjectName("senSendan");
  kt->addWidget(senSendan, 0, page::kMarkColumn, 1, 3);
  // Builds one row for a calculated stress: caption, symbol with its fraction over As, a box for
  // the result, and two labels for the judgement. The last three parameters are references to
  // pointers, so the call fills the page's members; they are unset until it has run.
  auto stressRow = [&](int row, const page::BoxFacts& f, const char* over, ui::FormulaLabel*& frac,
                       ui::Label*& compare, ui::Label*& ok) {
    ui::ImText* box = page::MakeShownBox(f, FrameKentouType);
    auto* formula = new QWidget(FrameKentouType);
    auto* fl = new QHBoxLayout(formula);
    fl->setContentsMargins(0, 0, 0, 0);
    fl->setSpacing(2);
    fl->addWidget(Rich(QString::fromUtf8(f.symbol), formula));
    frac = new ui::FormulaLabel(QString::fromUtf8(over), "As", formula);
    frac->SetDisabledColor(ui::kInactiveTitleBar);
    fl->addWidget(frac);
    fl->addWidget(new ui::Caption("=", formula));
    Place(*kt, row, Rich(QString::fromUtf8(f.caption), FrameKentouType), Rich("", FrameKentouType), box,
          Rich(QString::fromUtf8(f.unit), FrameKentouType));
    // Shares the cell with the empty symbol label that Place has just put there; the formula is
    // what the user sees in it.
    kt->addWidget(formula, row, page::kSymbolColumn, Qt::AlignRight);
    compare = new ui::Label(FrameKentouType);
    ok = new ui::Label("?", FrameKentouType);
    // Reserves the width of "OUT" from the start, so the row does not shift when the "?" gives way
    // to a judgement.
    ok->setMinimumWidth(ok->fontMetrics().horizontalAdvance("OUT") + 8);
    kt->addWidget(compare, row, page::kMarkColumn);
    kt->addWidget(ok, row, page::kMarkColumn + 1);
    return box;
  };
  imHippari = stressRow(1, kHippari, "Pt", FracHippari, LabelHanteiHippari, LabelHippariOK);
  imSendan = stressRow(2, kSendan, "S", FracSendan, LabelHanteiSendan, LabelSendanOK);
  LabelHanteiHippari->setObjectName("LabelHanteiHippari");
  LabelHippariOK->setObjectName("LabelHippariOK");
  LabelHanteiSendan->setObjectName("LabelHanteiSendan");
  LabelSendanOK->setObjectName("LabelSendanOK");
  kt->setColumnStretch(page::kMarkColumn + 2, 1);
  zai->addWidget(FrameKentouType, 4, 0, 1, page::kMarkColumn + 3);
  zai->setColumnStretch(page::kMarkColumn + 2, 1);

  // ロックボルト長の算出
  FrameRockTyo = new QGroupBox("ロックボルト長の算出", this);
  FrameRockTyo->setObjectName("FrameRockTyo");
  auto* tyo = new QVBoxLayout(FrameRockTyo);
  auto* topHost = new QWidget(FrameRockTyo);
  auto* top = new QGridLayout(topHost);
  top->setContentsMargins(0, 0, 0, 0);
  tyo->addWidget(topHost);
  imSakkoukei = BoxRow(*top, 0, kBox[kSakkoukei], false);
  CommandSakkou = conditions::SankouButton(topHost);
  top->addWidget(CommandSakkou, 0, page::kMarkColumn);
  // Load rewrites the caption and symbol of this row when the resistance is split into two layers,
  // so those two are kept. The unit label stays the same and is not.
  QLabel* tau[3];
  imMasatu = BoxRow(*top, 1, kBox[kMasatu], false, tau);
  LblTau = tau[0];
  LblTauKigou = tau[1];
  CommandMasatu = conditions::SankouButton(topHost);
  top->addWidget(CommandMasatu, 1, page::kMarkColumn);
  QLabel* tau2[3];
  imMasatu2 = BoxRow(*top, 2, kBox[kMasatu2], false, tau2);
  // All three labels are kept here, because Load shows or hides the whole row.
  LblMasatu2 = {tau2[0], tau2[1], tau2[2]};
  top->setColumnStretch(page::kMarkColumn + 1, 1);

  FrameInputItem = Plain("FrameInputItem", FrameRockTyo);
  auto* item = new QHBoxLayout(FrameInputItem);
  item->setContentsMargins(0, 0, 0, 0);
  auto* left = new QVBoxLayout;
  item->addLayout(left);
  auto* rows = new QGridLayout;
  // Has to come before the first BoxRow on this grid, which takes the parent widget from the
  // layout chain. The lengths grid below follows the same order.
  left->addLayout(rows);
  imFutyaku = BoxRow(*rows, 0, kBox[kFutyaku], false);
  CommandFutyaku = conditions::SankouButton(FrameInputItem);
  rows->addWidget(CommandFutyaku, 0, page::kMarkColumn);
  imFs = BoxRow(*rows, 1, kBox[kFs], false);
  CommandFs = conditions::SankouButton(FrameInputItem);
  rows->addWidget(CommandFs, 1, page::kMarkColumn);

  FrameFreeFrame = Plain("FrameFreeFrame", FrameInputItem);
  auto* free = new QGridLayout(FrameFreeFrame);
  free->setContentsMargins(0, 0, 0, 0);
  // LabRock holds three labels for each box: 0 to 2 for La1, 3 to 5 for La2, 6 to 8 for L0 and 9
  // to 11 for Lf'. Load greys the first six by number, so the blocks must not be reordered.
  imLa1 = BoxRow(*free, 0, kBox[kLa1], true, &LabRock[0]);
  imLa2 = BoxRow(*free, 1, kBox[kLa2], true, &LabRock[3]);
  left->addWidget(FrameFreeFrame);
  FrameSoilNEXCO = Plain("FrameSoilNEXCO", FrameInputItem);
  auto* soil = new QGridLayout(FrameSoilNEXCO);
  soil->setContentsMargins(0, 0, 0, 0);
  imLL0 = BoxRow(*soil, 0, kBox[kLL0], false, &LabRock[6]);
  imLLfDash = BoxRow(*soil, 1, kBox[kLLfDash], false, &LabRock[9]);
  left->addWidget(FrameSoilNEXCO);
  auto* lengths = new QGridLayout;
  left->addLayout(lengths);
  imLLa = BoxRow(*lengths, 0, kBox[kLLa], false);
  imLLf = BoxRow(*lengths, 1, kBox[kLLf], false);
  imLL = BoxRow(*lengths, 2, kBox[kLL], true);
  left->addStretch();
  PicBox = new ui::PictureBox(FrameInputItem);
  PicBox->setObjectName("PicBox");
  PicBox->SetPreferredSize({300, 200});
  PicBox->setFixedSize(300, 200);
  PicBox->SetBackColor(Qt::white);
  PicBox->SetBorder(true);
  item->addWidget(PicBox, 0, Qt::AlignTop);
  item->addStretch();
  tyo->addWidget(FrameInputItem);

  // 補強後の安全率, 設計荷重
  FrameFs = new QGroupBox("補強後の安全率", this);
  FrameFs->setObjectName("FrameFs");
  auto* fs = new QHBoxLayout(FrameFs);
  fs->addWidget(new ui::Caption("Fs =", FrameFs));
  fs->addWidget(new ui::FormulaLabel("S1 + S2 + S3", "ΣW・sinα", FrameFs));
  fs->addWidget(new ui::Caption("=", FrameFs));
  LabFs = new ui::Label(FrameFs);
  LabFs->setObjectName("LabFs");
  // Sized for the widest number expected, so that the comparison sign beside it keeps its place as
  // the value changes.
  LabFs->setMinimumWidth(LabFs->fontMetrics().horizontalAdvance("00.00") + 4);
  LabFs->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LabFugou = new ui::Label(FrameFs);
  LabFugou->setObjectName("LabFugou");
  LabFugou->setMinimumWidth(LabFugou->fontMetrics().horizontalAdvance("＜") + 4);
  LabPFs = new ui::Label(FrameFs);
  LabPFs->setObjectName("LabPFs");
  FsOK = new ui::Label("?", FrameFs);
  FsOK->setObjectName("FsOK");
  fs->addWidget(LabFs);
  fs->addWidget(LabFugou);
  fs->addWidget(new ui::Caption("PFs =", FrameFs));
  fs->addWidget(LabPFs);
  fs->addWidget(new ui::Caption("・・・", FrameFs));
  fs->addWidget(FsOK);
  fs->addStretch();
  FramePt = new QGroupBox("設計荷重", this);
  FramePt->setObjectName("FramePt");
  auto* pt = new QHBoxLayout(FramePt);
  pt->addWidget(new ui::Caption("Pt = λ・Tpa = ", FramePt));
  LblPt = new ui::Label(FramePt);
  LblPt->setObjectName("LblPt");
  LblPt->setMinimumWidth(LblPt->fontMetrics().horizontalAdvance("0000.0") + 4);
  LblPt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  pt->addWidget(LblPt);
  pt->addWidget(new ui::Caption("(kN/本)", FramePt));
  pt->addStretch();

  FrameJibanshiji = new conditions::JibanshijiFrame(this);
  // The frame gets the page's own copies once, here. SetData later refills these same objects, so
  // no second binding is needed there.
  FrameJibanshiji->Bind(DataTeityaku, DataNoriwaku);
  imTq = FrameJibanshiji->imTq;
  imTqa = FrameJibanshiji->imTqa;
  ChkJibanshiji = FrameJibanshiji->ChkJibanshiji;

  // The ground bearing stands beside the bolt steel, so the page keeps to
  // the main window's height.
  auto* page = new QVBoxLayout(this);
  auto* steel = new QHBoxLayout;
  steel->addWidget(FrameRockzai, 1);
  steel->addWidget(FrameJibanshiji, 0, Qt::AlignTop);
  page->addLayout(steel);
  page->addWidget(FrameRockTyo);
  auto* results = new QHBoxLayout;
  results->addWidget(FrameFs);
  results->addWidget(FramePt);
  results->addStretch();
  page->addLayout(results);
  page->addStretch();

  // Behaviour.
  imKouzai->onLostFocus = [this] { DataRockbolt.Kouzai = imKouzai->Text().toStdString(); };
  // The allowable stress is a limit and does not alter the acting stress, so the judgement is
  // renewed without Cal_Kyoyou. The reinforced safety factor is recalculated as well.
  imKyoyouHippari->onLostFocus = [this] {
    if (page::CheckOnLeave(*imKyoyouHippari, kKyoyouHippari, DataRockbolt.KyoyouHippari) != page::Leave::Changed)
      return;
    MainModule2::MarkRockboltKyoyouDirty(CurNoriNo);
    HanteiKyoyou();
    Cal_RockboltHokyoudo();
  };
  // The area is the divisor of both stresses, so here they are recalculated and not just judged
  // again.
  imMenseki->onLostFocus = [this] {
    if (page::CheckOnLeave(*imMenseki, kMenseki, DataRockbolt.Menseki) != page::Leave::Changed) return;
    MainModule2::MarkRockboltKyoyouDirty(CurNoriNo);
    Cal_Kyoyou();
    Cal_RockboltHokyoudo();
  };
  // Changes the shear limit alone, so the handler ends with the judgement.
  imKyoyouSendan->onLostFocus = [this] {
    if (page::CheckOnLeave(*imKyoyouSendan, kKyoyouSendan, DataRockbolt.KyoyouSendan) != page::Leave::Changed)
      return;
    MainModule2::MarkRockboltKyoyouDirty(CurNoriNo);
    HanteiKyoyou();
  };
  // The diameter is shown with the steel but stored in the anchorage record, so leaving it starts
  // the anchorage calculation and not the stress calculation.
  imTyokkei->onLostFocus = [this] {
    if (!conditions::LeaveAnchorage(*imTyokkei, kTyokkei, DataTeityaku.Tyokkei)) return;
    Cal_Teityaku();
    Cal_RockboltHokyoudo();
  };
  imSakkoukei->onLostFocus = [this] { Anchorage(*imSakkoukei, DataTeityaku.Sakkoukei, kSakkoukei); };
  imMasatu->onLostFocus = [this] { Anchorage(*imMasatu, DataTeityaku.Masatu, kMasatu); };
  imMasatu2->onLostFocus = [this] { Anchorage(*imMasatu2, DataTeityaku.Masatu2, kMasatu2); };
  imFutyaku->onLostFocus = [this] { Anchorage(*imFutyaku, DataTeityaku.futyaku, kFutyaku); };
  imFs->onLostFocus = [this] { Anchorage(*imFs, DataTeityaku.fs, kFs); };
  imLLa->onLostFocus = [this] { imLLa_LostFocus(); };
  // In the soil-capacity layout this box is read-only and shows the result of Cal_Lf. Returning
  // early keeps its text from being taken as an entry and written over the calculated value.
  imLLf->onLostFocus = [this] {
    if (imLLf->isReadOnly()) return;
    if (conditions::LeaveAnchorage(*imLLf, kBox[kLLf], DataTeityaku.LLf)) Cal_Teityaku();
  };
  // Lf is renewed before Cal_Teityaku, since the bolt length is the sum of Lf and La and would
  // otherwise use the old Lf. The L0 handler keeps the same order.
  imLLfDash->onLostFocus = [this] {
    if (!conditions::LeaveAnchorage(*imLLfDash, kBox[kLLfDash], DataTeityaku.LLfDash)) return;
    Cal_Lf();
    Cal_Teityaku();
    Cal_RockboltHokyoudo();
  };
  imLL0->onLostFocus = [this] {
    if (!conditions::LeaveAnchorage(*imLL0, kBox[kLL0], DataTeityaku.LL0)) return;
    Cal_Lf();
    Cal_Teityaku();
  };
  // Stores the new state first and then adapts the row to it. A directly given load, with senPt
  // other than 0, keeps the shear input off even when the box is ticked.
  senSendan->onClick = [this] {
    DataRockbolt.senSendan = senSendan->Value();
    EnableSendan(DataRockbolt.senSendan == 1, DataKajyu.senPt != 0);
  };
  FrameJibanshiji->onCheck = [] {};
  connect(CommandKouzai, &QPushButton::clicked, this, [this] { CommandKouzai_Click(); });
  connect(CommandKyoyou, &QPushButton::clicked, this, [this] { CommandKyoyou_Click(); });
  connect(CommandSakkou, &QPushButton::clicked, this, [this] { CommandSakkou_Click(); });
  // The lambda turns the chosen row number into a value, and a number outside the table gives
  // kNoValue instead of reading past its end. The two connections below do the same with their own
  // tables.
  connect(CommandMasatu, &QPushButton::clicked, this, [this] {
    PickAnchorage(pickMasatu, *imMasatu, DataTeityaku.Masatu, kMasatu, [](int16_t no) {
      return no >= 0 && no < kMasatuRowCount ? SankouMasatuRockbolt[static_cast<size_t>(no)] : kNoValue;
    });
  });
  connect(CommandFutyaku, &QPushButton::clicked, this, [this] {
    PickAnchorage(pickFutyaku, *imFutyaku, DataTeityaku.futyaku, kFutyaku, [](int16_t no) {
      return no >= 0 && no < kFutyakuRockboltCount ? SankouFutyakuRockbolt[static_cast<size_t>(no)] : kNoValue;
    });
  });
  connect(CommandFs, &QPushButton::clicked, this, [this] {
    PickAnchorage(pickFs, *imFs, DataTeityaku.fs, kFs, [](int16_t no) {
      return no >= 0 && no < kHikiAnzenRowCount ? SankouHikiAnzen[0][static_cast<size_t>(no)].Value : kNoValue;
    });
  });
}

// True when the page works with stresses and required bond lengths, false when it shows a safety
// factor after reinforcement. It reads the page's copy of the record, so that copy must be filled
// before the first call.
bool frmRockbolt::StressFamily() const { return MainModule2::IsCurFreeCase() || DataYokusi.KentouType == 1; }

// The stress family takes precedence: a soil-crete job that is also a free case or has KentouType
// 1 gives false here and gets the ordinary anchorage rows.
bool frmRockbolt::SoilCapacity() const { return KouhouType == kKouhouSoilCrete && !StressFamily(); }

// The arrangement by method, free case and calculation method; the page is
// loaded again on every entry, so it runs on every fill.
void frmRockbolt::Load() {
  const bool stress = StressFamily();
  const bool soilCapacity = SoilCapacity();
  // Exactly one of these two frames is visible, so the La1 and La2 rows and the L0 and Lf' rows
  // take turns in the same place.
  FrameSoilNEXCO->setVisible(soilCapacity);
  FrameFreeFrame->setVisible(!soilCapacity);
  // τ2 belongs to the soil-crete anchorage in two layers only.
  imMasatu2->setVisible(soilCapacity);
  for (QLabel* l : LblMasatu2) l->setVisible(soilCapacity);
  FrameKentouType->setVisible(stress);
  FrameFs->setVisible(!stress);
  FramePt->setVisible(!stress);
  // Without the stress family the La1 and La2 rows may still be visible, but their labels are
  // greyed and SetImTeityaku passes kNoValue to their boxes.
  for (int i = 0; i < 6; ++i) LabRock[static_cast<size_t>(i)]->setEnabled(stress);
  // Here Lf is calculated and not entered, so the box is read-only, is skipped by Tab and clicks,
  // and has a grey background. The other layouts restore all three settings, because the same box
  // is used again.
  imLLf->setReadOnly(soilCapacity);
  imLLf->setFocusPolicy(soilCapacity ? Qt::NoFocus : Qt::StrongFocus);
  imLLf->SetBackColor(ui::VbColor(soilCapacity ? ui::kDisabledGray : ui::kWindowBackground));
  LblTau->setText(soilCapacity ? "地盤の周面摩擦抵抗（移動層）" : "地盤の周面摩擦抵抗");
  LblTauKigou->setText(soilCapacity ? "τ1 =" : "τ =");
  PicBox->SetImageListPicture("frmRockbolt/PicBox", soilCapacity ? 2 : 1);
  FrameJibanshiji->setVisible(KouhouType != kKouhouRTFrame && DataHaiti.senHaiti != 2);
  LockForDirectPt();
}

// With senPt equal to 1 the design load is given directly, so the bolt and its anchorage are not
// entered here. Any other value leaves the page untouched.
void frmRockbolt::LockForDirectPt() {
  if (DataKajyu.senPt != 1) return;
  for (QPushButton* b : {CommandKouzai, CommandKyoyou, CommandSakkou, CommandMasatu, CommandFutyaku, CommandFs})
    b->setEnabled(false);
  for (ui::ImText* box : {imKouzai, imTyokkei, imMenseki, imKyoyouHippari, imKyoyouSendan, imSakkoukei, imSendan,
                          imMasatu, imMasatu2, imFutyaku, imLL0, imFs, imLa1, imLa2, imLL, imLLfDash, imLLa, imLLf,
                          imHippari})
    Disable(*box);
  // Disabling a group box also disables everything inside it, including the shear check box. The
  // loop above is still needed, as it gives each text box its disabled colour.
  FrameRockzai->setEnabled(false);
  FrameRockTyo->setEnabled(false);
}

// The six copies come first, because Load and the calculations read them and not the arguments.
// Load must then run before the boxes are filled, since it decides which rows are in use.
void frmRockbolt::SetData(CDataRockbolt& rockbolt, CDataTeityaku& teityaku, CDataKajyu& kajyu, CDataYokusi& yokusi,
                          CDataHaiti& haiti, CDataNoriwaku& noriwaku) {
  DataRockbolt.Copy(rockbolt);
  DataTeityaku.Copy(teityaku);
  DataKajyu.Copy(kajyu);
  DataYokusi.Copy(yokusi);
  DataHaiti.Copy(haiti);
  DataNoriwaku.Copy(noriwaku);
  Load();
  imKouzai->SetText(QString::fromStdString(DataRockbolt.Kouzai));
  page::FillBox(*imTyokkei, kTyokkei, DataTeityaku.Tyokkei);
  page::FillBox(*imMenseki, kMenseki, DataRockbolt.Menseki);
  // Signals are held back while the stored state is shown, so that filling the page does not count
  // as a click by the user.
  senSendan->blockSignals(true);
  senSendan->SetValue(DataRockbolt.senSendan == 1 ? 1 : 0);
  senSendan->blockSignals(false);
  page::FillBox(*imKyoyouSendan, kKyoyouSendan, DataRockbolt.KyoyouSendan);
  page::FillBox(*imKyoyouHippari, kKyoyouHippari, DataRockbolt.KyoyouHippari);
  // The calculated lengths are renewed before the anchorage boxes are filled further down, so that
  // Lf is shown with its new value. Cal_Lf goes first, as the bolt length depends on it.
  Cal_Lf();
  Cal_Teityaku();
  // Runs after Load, which may have locked the page for a directly given load. Passing that
  // condition along keeps the shear box from being switched on again.
  EnableSendan(DataRockbolt.senSendan == 1, DataKajyu.senPt != 0);
  SetImKyoyou();
  HanteiKyoyou();
  const std::pair<ui::ImText*, int> anchorage[] = {{imSakkoukei, kSakkoukei}, {imMasatu, kMasatu},
                                                   {imMasatu2, kMasatu2},     {imFutyaku, kFutyaku},
                                                   {imFs, kFs},               {imLLa, kLLa},
                                                   {imLLf, kLLf},             {imLLfDash, kLLfDash},
                                                   {imLL0, kLL0}};
  // Matched to the list above by position alone, so both lists must keep the same nine entries in
  // the same order. A swap would show a value in the wrong box with no error.
  const double values[] = {DataTeityaku.Sakkoukei, DataTeityaku.Masatu, DataTeityaku.Masatu2,
                           DataTeityaku.futyaku,   DataTeityaku.fs,     DataTeityaku.LLa,
                           DataTeityaku.LLf,       DataTeityaku.LLfDash, DataTeityaku.LL0};
  for (size_t i = 0; i < std::size(anchorage); ++i)
    page::FillBox(*anchorage[i].first, kBox[anchorage[i].second], values[i]);
  SetImTeityaku();
  HanteiTeityaku();
  const bool check = DataTeityaku.Jibanshiji == 1;
  ChkJibanshiji->blockSignals(true);
  ChkJibanshiji->SetValue(check ? 1 : 0);
  ChkJibanshiji->blockSignals(false);
  FrameJibanshiji->EnableJibanshiji(check, true);
  MainModule2::MarkKajyuDirty(CurNoriNo);
  Cal_RockboltHokyoudo();
  LabPFs->SetCaption(QString::fromStdString(basImTextCheck::FormatImText(DataYokusi.PFs, kNoValue, "#0.00")));
  // Needed for the stress family, where Cal_RockboltHokyoudo returns before it gets to the ground
  // bearing.
  ShowJibanshiji();
}

// Commits the two records this page edits. The load, arrangement, frame and reinforcement copies
// serve as input and working space and are not handed back.
void frmRockbolt::GetData(CDataRockbolt& rockbolt, CDataTeityaku& teityaku) {
  page::Commit(rockbolt, DataRockbolt);
  page::Commit(teityaku, DataTeityaku);
}

int16_t frmRockbolt::CheckData() {
  // A box the user cannot reach (switched off or computed) is not held
  // against leaving the page.
  auto ok = [](ui::ImText& box, const page::BoxFacts& f) {
    // The tests run from left to right, so a disabled or read-only box passes without its text
    // being looked at. With a directly given load the locked boxes all pass in this way.
    return !box.isEnabled() || box.isReadOnly() || page::Recheck(box, f);
  };
  if (!ok(*imMenseki, kMenseki) || !ok(*imKyoyouSendan, kKyoyouSendan) || !ok(*imKyoyouHippari, kKyoyouHippari) ||
      !ok(*imTyokkei, kTyokkei))
    return 0;
  // The second member of each pair is an index into kBox. In the soil-capacity layout imLLf passes
  // unread, because it is read-only there.
  for (auto [box, f] : {std::pair{imSakkoukei, kSakkoukei}, std::pair{imFutyaku, kFutyaku}, std::pair{imFs, kFs},
                        std::pair{imLLa, kLLa}, std::pair{imLLf, kLLf}})
    if (!ok(*box, kBox[f])) return 0;
  // Hiding a frame does not disable the boxes in it, so the test above would not excuse these two.
  // They are checked only in the layout that shows them.
  if (SoilCapacity() && (!ok(*imLLfDash, kBox[kLLfDash]) || !ok(*imLL0, kBox[kLL0]))) return 0;
  return -1;
}

// The common leave step of the anchorage boxes that need nothing special. The facts argument is an
// index into kBox and has to belong to the same box as the stored value.
void frmRockbolt::Anchorage(ui::ImText& box, double& stored, int facts) {
  if (!conditions::LeaveAnchorage(box, kBox[facts], stored)) return;
  Cal_Teityaku();
  Cal_RockboltHokyoudo();
}

void frmRockbolt::imLLa_LostFocus() {
  if (!conditions::LeaveAnchorage(*imLLa, kBox[kLLa], DataTeityaku.LLa)) return;
  Cal_Lf();
  Cal_Teityaku();
  Cal_RockboltHokyoudo();
  // The warning comes after the calculations, so that La is compared with the La1 and La2 just
  // obtained. It is given on a change of La and does not undo the entry.
  if (StressFamily() && ErrModule::ErrLLa(DataTeityaku.LLa, DataTeityaku.La1, DataTeityaku.La2))
    ui::MsgBox(kLaMessage, ui::MsgButtons::Ok, ui::MsgIcon::None, AppTitle);
}

// Calculates the stresses into the bolt copy, then shows and judges them from there, so the first
// step must stay first.
void frmRockbolt::Cal_Kyoyou() {
  DataRockbolt.Cal_Kyoyou(DataKajyu);
  SetImKyoyou();
  HanteiKyoyou();
}

void frmRockbolt::SetImKyoyou() {
  page::FillBox(*imSendan, kSendan, DataRockbolt.Sendan);
  page::FillBox(*imHippari, kHippari, DataRockbolt.Hippari);
}

// Judges both stresses from the values already in the copy. It calculates nothing, which is why it
// is enough when a limit alone has changed.
void frmRockbolt::HanteiKyoyou() {
  shell::ShowJudgement(*LabelHanteiSendan, *LabelSendanOK, DataRockbolt.Hantei_Sendan(), "≦ τsa ・・・",
                       "＞ τsa ・・・");
  shell::ShowJudgement(*LabelHanteiHippari, *LabelHippariOK, DataRockbolt.Hantei_Hippari(), "≦ σsa ・・・",
                       "＞ σsa ・・・");
}

// Calculates the required bond lengths and the bolt length into the anchorage copy, then shows
// them and recolours La. The colour depends on the new lengths, so it comes last.
void frmRockbolt::Cal_Teityaku() {
  DataTeityaku.Cal_L(0, DataKajyu);
  SetImTeityaku();
  HanteiTeityaku();
}

void frmRockbolt::SetImTeityaku() {
  const bool stress = StressFamily();
  page::FillBox(*imLa1, kBox[kLa1], stress ? DataTeityaku.La1 : kNoValue);
  page::FillBox(*imLa2, kBox[kLa2], stress ? DataTeityaku.La2 : kNoValue);
  page::FillBox(*imLL, kBox[kLL], DataTeityaku.ll);
}

// Marks a La that is too short by its text colour. The colour is set on every call, so an earlier
// mark disappears once La is long enough or the page is used outside the stress family.
void frmRockbolt::HanteiTeityaku() {
  QColor color = ui::VbColor(0);
  if (StressFamily())
    color = ui::VbColor(ErrModule::ErrLLa(DataTeityaku.LLa, DataTeityaku.La1, DataTeityaku.La2) ? shell::kJudgeOut
                                                                                                 : ui::kButtonText);
  imLLa->SetForeColor(color);
}

void frmRockbolt::Cal_Lf() {
  // Callers need not test the layout themselves. In the other layouts Lf is the user's own entry,
  // and going on would replace it.
  if (!SoilCapacity()) return;
  DataTeityaku.Cal_Lf(DataNoriwaku.hy);
  page::FillBox(*imLLf, kBox[kLLf], DataTeityaku.LLf);
}

// The input is on only when shear is considered and the load is not given directly: ticked with
// senPt 0 gives on, ticked with senPt 1 gives off. Both judgement labels are hidden with it, so no
// verdict is shown for a check that is not made.
void frmRockbolt::EnableSendan(bool sendan, bool direct) {
  const bool on = sendan && !direct;
  basImTextCheck::EnableWithColor(*imKyoyouSendan, on, ui::kWindowBackground, ui::kButtonFace);
  // Starts at 1 to leave the caption at index 0 as it is; the symbol and unit are greyed.
  for (size_t i = 1; i < 3; ++i) LabelKyoyouSendan[i]->setEnabled(on);
  LabelHanteiSendan->setVisible(on);
  LabelSendanOK->setVisible(on);
}

void frmRockbolt::Cal_RockboltHokyoudo() {
  // The stress family has no reinforced safety factor, so nothing is calculated and the callers
  // can call this freely.
  if (StressFamily()) return;
  MainModule2::Cal_RockboltTpa(DataTeityaku, DataRockbolt, DataYokusi);
  const double fs = DataYokusi.HokyougoFs, pfs = DataYokusi.PFs;
  // If either factor is missing there is nothing to compare: the sign is cleared and -1 is passed
  // in place of a pass or fail.
  if (fs == kNoValue || pfs == kNoValue) {
    LabFugou->SetCaption(QString());
    shell::ShowJudgement(*FsOK, -1, 0);
  } else {
    // Reaching the planned factor exactly counts as a pass. With PFs 1.20, an Fs of 1.20 or 1.25
    // gives 1 and "≧", while 1.15 gives 0 and "＜".
    shell::ShowJudgement(*LabFugou, *FsOK, pfs <= fs ? 1 : 0, "≧", "＜");
  }
  LabFs->SetCaption(QString::fromStdString(basImTextCheck::FormatImText(fs, kNoValue, "#0.00")));
  LblPt->SetCaption(QString::fromStdString(basImTextCheck::FormatImText(DataYokusi.Pt, kNoValue, "###0.0")));
  // The ground bearing is worked out from the same copy that Cal_RockboltTpa has just been given,
  // so it follows that call.
  ShowJibanshiji();
}

void frmRockbolt::ShowJibanshiji() {
  MainModule2::Cal_JibanShijiryoku(DataNoriwaku, DataHaiti, DataKajyu, &DataYokusi);
  FrameJibanshiji->ShowValues();
}

void frmRockbolt::CommandKouzai_Click() {
  if (!pickKouzai) return;
  // The dialog gets copies of the present name and diameter and not the stored fields, so
  // cancelling changes nothing. The area starts as kNoValue, which is tested for below.
  std::string name = DataRockbolt.Kouzai;
  double ds = DataTeityaku.Tyokkei, area = kNoValue;
  if (pickKouzai(window(), name, ds, area) != -1) return;
  DataRockbolt.Kouzai = name;
  // Rounded to the pattern of its box, so that the stored value is the one the user sees. A
  // missing value is passed on as it is, since rounding would turn the marker into an ordinary
  // number.
  DataTeityaku.Tyokkei = ds == kNoValue ? kNoValue : vb::RoundByPattern(ds, "##0.0");
  // The factor 100 converts square centimetres to the square millimetres of the box: 2.865 becomes
  // 286.5. The test for kNoValue has to come before the multiplication.
  DataRockbolt.Menseki = area == kNoValue ? kNoValue : vb::RoundByPattern(area * 100, "###0.0");
  imKouzai->SetText(QString::fromStdString(name));
  page::FillBox(*imTyokkei, kTyokkei, DataTeityaku.Tyokkei);
  page::FillBox(*imMenseki, kMenseki, DataRockbolt.Menseki);
  // A new steel touches both records, the area in the bolt record and the diameter in the
  // anchorage record, so both are marked and both calculations run before the safety factor.
  MainModule2::MarkRockboltKyoyouDirty(CurNoriNo);
  MainModule2::MarkTeityakuDirty(CurNoriNo);
  Cal_Kyoyou();
  Cal_Teityaku();
  Cal_RockboltHokyoudo();
}

void frmRockbolt::CommandKyoyou_Click() {
  int16_t no = 0;
  if (!pickKyoyou || pickKyoyou(window(), no) != -1) return;
  // Guards the table lookup below; a number outside the table leaves the present values unchanged.
  if (no < 0 || no >= kZaiOuryokuRowCount) return;
  const ZaiOuryokuRow& row = SankouZaiOuryoku[static_cast<size_t>(no)][1];
  DataRockbolt.KyoyouSendan = row.Tausa;
  DataRockbolt.KyoyouHippari = row.Sigmasa;
  page::FillBox(*imKyoyouSendan, kKyoyouSendan, row.Tausa);
  page::FillBox(*imKyoyouHippari, kKyoyouHippari, row.Sigmasa);
  MainModule2::MarkRockboltKyoyouDirty(CurNoriNo);
  // Only the limits have been replaced, so the acting stresses are judged again without being
  // recalculated.
  HanteiKyoyou();
  Cal_RockboltHokyoudo();
}

void frmRockbolt::CommandSakkou_Click() {
  int16_t da = 0;
  if (!pickSakkou || pickSakkou(window(), da) != -1) return;
  // This picker returns the drilling diameter itself and not a row number, so there is no table
  // lookup or range test as in the other pickers.
  DataTeityaku.Sakkoukei = da;
  page::FillBox(*imSakkoukei, kBox[kSakkoukei], da);
  MainModule2::MarkTeityakuDirty(CurNoriNo);
  Cal_Teityaku();
  Cal_RockboltHokyoudo();
}

// The common path of the three pickers that choose a table row. An empty picker or a cancelled
// dialog leaves everything as it was. The stored reference must point into the anchorage copy,
// because that is the record marked dirty and recalculated afterwards.
void frmRockbolt::PickAnchorage(const std::function<int16_t(QWidget*, int16_t&)>& pick, ui::ImText& box,
                                double& stored, int facts, const std::function<double(int16_t)>& valueOf) {
  int16_t no = 0;
  if (!pick || pick(window(), no) != -1) return;
  stored = valueOf(no);
  page::FillBox(box, kBox[facts], stored);
  MainModule2::MarkTeityakuDirty(CurNoriNo);
  Cal_Teityaku();
  Cal_RockboltHokyoudo();
}
