/*
 * Edits the conditions of a stability study: slope, added safety factor, collapse shape, unit
 * weights, allowable stresses and bar spacing and cover. Ten boxes are driven by one table, and
 * the Box index links a box to its limits, its row of labels and its stored value. SetData fills
 * the page from a copy of the record; leaving a box, clicking an option or using a reference
 * picker then updates that copy. CheckData tests the boxes against the table, and GetData commits
 * the copy. The collapse shape and the fill check box decide which inputs are enabled.
 */
#include "pages/conditions/frm_kentou_jouken.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "pages/conditions/material_dialogs.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/im_text.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/vb_color.h"
#include "shell/im_text_check.h"
#include "reference/dlg_sankou_ouryoku.h"
#include "shell/page_helpers.h"

namespace {

// The boxes in the order CheckData checks them.
enum Box { kThita, kDeltaFs, kL3, kWakuW, kDokaiW, kTumeW, kAssyuku, kHippari, kSuiheiAki, kMinKaburi, kBoxes };

// Entries must stand in the order of Box, because the same index is used for boxes_, rows_ and
// Stored. Each gives the object name, the caption, symbol and unit of the row, the label passed to
// the check, the limits and the formats. L3 is the one box whose range includes zero.
constexpr page::BoxFacts kFacts[kBoxes] = {
    {"imThita", "のり勾配", "θ =", "(°)", "のり勾配", 0.01f, 89.99f, "#0.00", "#0.00"},
    {"imDeltaFs", "増加させる安全率", "ΔFs =", "", "増加させる安全率", 0.01f, 9.99f, "0.00", "0.00"},
    {"imL3", "のり肩から崩壊円弧上端の距離", "L<sub>3</sub> =", "(m)", "のり肩から崩壊円弧上端の距離", 0.0f, 99.999f,
     "#0.000", "#0.000"},
    {"imWakuW", "のり枠", "γc =", "(kN/m<sup>3</sup>)", "のり枠の単位体積重量", 0.1f, 99.9f, "#0.0", "#0.0"},
    {"imDokaiW", "移動土塊", "γt =", "(kN/m<sup>3</sup>)", "移動土塊の単位体積重量", 0.1f, 99.9f, "#0.0", "#0.0"},
    {"imTumeW", "中詰め材", "γe =", "(kN/m<sup>3</sup>)", "中詰め材の単位体積重量", 0.1f, 99.9f, "#0.0", "#0.0"},
    {"imAssyuku", "コンクリートの許容圧縮応力度", "σca =", "(N/mm<sup>2</sup>)", "コンクリートの許容圧縮応力度", 0.1f,
     99.9f, "#0.0", "#0.0"},
    // σsa is shown as it is checked: a whole number.
    {"imHippari", "鉄筋の許容引張応力度", "σsa =", "(N/mm<sup>2</sup>)", "鉄筋の許容引張応力度", 1.0f, 999.0f, "##0",
     "##0"},
    {"imSuiheiAki", "鉄筋の水平あき", "", "(mm)", "鉄筋の水平あき", 1.0f, 999.0f, "##0", "##0"},
    {"imMinKaburi", "鉄筋の最小かぶり", "", "(mm)", "鉄筋の最小かぶり", 1.0f, 999.0f, "##0", "##0"},
};

// The bar spacing and cover are stored as int16_t with their own "no value" mark. These two
// functions swap that mark for the one used with double, so an unset field stays unset both ways.
double FromInteger(int16_t v) { return v == kNoValueInt16 ? kNoValue : v; }
// The cast drops decimals, and the upper limit of 999 for these boxes fits easily in int16_t.
int16_t ToInteger(double v) { return v == kNoValue ? kNoValueInt16 : static_cast<int16_t>(v); }

}  // namespace

frmKentouJouken::frmKentouJouken(QWidget* parent) : QWidget(parent) {
  setObjectName(kFormName);
  setWindowTitle("設定条件");
  // The pickers are replaceable functions with the real dialogs as defaults. The handlers test
  // them first, so an empty one makes its button do nothing.
  pickOuryoku = &DlgSankouOuryoku::Select;
  pickJyuuryo = &conditions::PickJyuuryo;
  pickZoukaAnzen = &conditions::PickZoukaAnzen;

  // One labelled row per box, in a grid of its frame.
  auto addRow = [this](QGridLayout& grid, int row, Box b) {
    const page::Row r = page::AddRow(grid, row, kFacts[b]);
    // Box, labels and handler are registered under the same index, which is how Fill, CheckData
    // and the enabling code find them later.
    boxes_[b] = r.box;
    rows_[b] = {r.caption, r.symbol, r.unit};
    // b is captured by value, since the handler runs long after this lambda has returned.
    r.box->onLostFocus = [this, b] { Box_LostFocus(b); };
    return r.box;
  };

  auto* FrameTikei = new QGroupBox("地形等", this);
  auto* tikei = new QGridLayout(FrameTikei);
  imThita = addRow(*tikei, 0, kThita);
  imDeltaFs = addRow(*tikei, 1, kDeltaFs);
  CommandDeltaFs = conditions::SankouButton(FrameTikei);
  tikei->addWidget(CommandDeltaFs, 1, page::kMarkColumn);
  imL3 = addRow(*tikei, 2, kL3);
  tikei->setColumnStretch(page::kRowColumns, 1);

  auto* FrameHoukai = new QGroupBox("崩壊形状", this);
  auto* houkai = new QGridLayout(FrameHoukai);
  const char* kinds[] = {"のり肩からの崩壊", "のり中間からの崩壊"};
  for (int i = 0; i < 2; ++i) {
    houkai->addWidget(senHoukai.Add(i, kinds[i], FrameHoukai), 0, i);
    senHoukai[i].setObjectName(QStringLiteral("senHoukai%1").arg(i));
    Picture1[i] = new ui::PictureBox(FrameHoukai);
    Picture1[i]->setObjectName(QStringLiteral("Picture1%1").arg(i));
    Picture1[i]->SetPreferredSize({220, 165});
    Picture1[i]->setFixedSize(220, 165);
    Picture1[i]->SetBackColor(Qt::white);
    Picture1[i]->SetBorder(true);
    // Pictures in the list are numbered from 1 and the options from 0, hence i + 1.
    Picture1[i]->SetImageListPicture("frmKentouJouken/Picture1", i + 1);
    Picture1[i]->setCursor(Qt::PointingHandCursor);
    // A click on a picture selects the option above it, so the picture works as a larger target
    // for the same choice.
    Picture1[i]->onClick = [this, i] { page::Select(senHoukai, i); };
    houkai->addWidget(Picture1[i], 1, i);
  }

  auto* FrameGamma = new QGroupBox("単位体積重量", this);
  auto* gamma = new QGridLayout(FrameGamma);
  imDokaiW = addRow(*gamma, 0, kDokaiW);
  imWakuW = addRow(*gamma, 1, kWakuW);
  imTumeW = addRow(*gamma, 2, kTumeW);
  CommandDokaiW = conditions::SankouButton(FrameGamma);
  CommandWakuW = conditions::SankouButton(FrameGamma);
  CommandTumeW = conditions::SankouButton(FrameGamma);
  CheckTume = new ui::CheckBox("考慮する", FrameGamma);
  gamma->addWidget(CommandDokaiW, 0, page::kMarkColumn);
  gamma->addWidget(CommandWakuW, 1, page::kMarkColumn);
  gamma->addWidget(CommandTumeW, 2, page::kMarkColumn);
  // The check box sits one column beyond the normal row, which is why the stretch column below
  // moves one further right than in the other groups.
  gamma->addWidget(CheckTume, 2, page::kRowColumns);
  gamma->setColumnStretch(page::kRowColumns + 1, 1);

  auto* FrameOuryoku = new QGroupBox("許容応力度", this);
  auto* ouryoku = new QGridLayout(FrameOuryoku);
  imAssyuku = addRow(*ouryoku, 0, kAssyuku);
  imHippari = addRow(*ouryoku, 1, kHippari);
  CommandKyodo = conditions::SankouButton(FrameOuryoku);
  // The button spans both rows because one picked entry fills both stresses.
  ouryoku->addWidget(CommandKyodo, 0, page::kMarkColumn, 2, 1);
  ouryoku->setColumnStretch(page::kRowColumns, 1);

  auto* FrameTekkin = new QGroupBox("鉄筋の水平あき、最小かぶりの設定", this);
  auto* tekkin = new QGridLayout(FrameTekkin);
  imSuiheiAki = addRow(*tekkin, 0, kSuiheiAki);
  imMinKaburi = addRow(*tekkin, 1, kMinKaburi);
  CmdKaburi = new ui::FlatButton("解説", FrameTekkin);
  tekkin->addWidget(CmdKaburi, 0, page::kMarkColumn, 2, 1);
  tekkin->setColumnStretch(page::kRowColumns, 1);

  auto* left = new QVBoxLayout;
  left->addWidget(FrameTikei);
  left->addWidget(FrameGamma);
  left->addStretch();
  auto* right = new QVBoxLayout;
  right->addWidget(FrameHoukai);
  right->addWidget(FrameOuryoku);
  right->addWidget(FrameTekkin);
  right->addStretch();
  auto* page = new QHBoxLayout(this);
  page->addLayout(left);
  page->addLayout(right);
  page->addStretch();

  senHoukai.onClick = [this](int index) { senHoukai_Click(index); };
  CheckTume->onClick = [this] { CheckTume_Click(); };
  connect(CommandDeltaFs, &QPushButton::clicked, this, [this] { CommandDeltaFs_Click(); });
  // The arguments 0, 1 and 2 follow the rows of this group (soil, frame, fill), not the order of
  // Box, where the frame comes before the soil.
  connect(CommandDokaiW, &QPushButton::clicked, this, [this] { CommandJyuuryo_Click(0); });
  connect(CommandWakuW, &QPushButton::clicked, this, [this] { CommandJyuuryo_Click(1); });
  connect(CommandTumeW, &QPushButton::clicked, this, [this] { CommandJyuuryo_Click(2); });
  connect(CommandKyodo, &QPushButton::clicked, this, [this] { CommandKyodo_Click(); });
  CmdKaburi->onClick = [this] { conditions::ShowExplanation(window(), "DlgKaisetuKaburi"); };
}

// Returns a reference, so the same lookup serves for showing a value and for storing one.
double& frmKentouJouken::Stored(int index) {
  switch (index) {
    case kThita: return DataKentou.Thita;
    case kDeltaFs: return DataKentou.deltaFs;
    case kL3: return DataKentou.L3;
    case kWakuW: return DataKentou.WakuW;
    case kDokaiW: return DataKentou.DokaiW;
    case kTumeW: return DataKentou.TumeW;
    case kAssyuku: return DataKentou.Assyuku;
    case kHippari: return DataKentou.Hippari;
    // The two whole-number fields cannot be reached through a double reference, so they are edited
    // in integers_ and copied back by Box_LostFocus.
    case kSuiheiAki: return integers_[0];
    // Stands for kMinKaburi, the last box; a new Box entry needs its own case or it would share
    // this value.
    default: return integers_[1];
  }
}

void frmKentouJouken::Fill(int index) { page::FillBox(*boxes_[index], kFacts[index], Stored(index)); }

void frmKentouJouken::SetData(CDataKentou& data) {
  DataKentou.Copy(data);
  // Must come before the loop that fills the boxes, because Stored reads the spacing and cover
  // from integers_.
  integers_ = {FromInteger(DataKentou.SuiheiAki), FromInteger(DataKentou.MinKaburi)};
  page::Select(senHoukai, DataKentou.senHoukai);
  for (int i = 0; i < kBoxes; ++i) Fill(i);
  CheckTume->SetValue(DataKentou.senTume == 1 ? ui::kChecked : ui::kUnchecked);
  // The enabled state is set directly from the stored choices, so it is right even if selecting an
  // option that is already selected runs no handler.
  EnableHoukai(DataKentou.senHoukai);
  EnableTume(DataKentou.senTume);
}

// Takes the values from DataKentou and not from the boxes, so a typed value counts once its box
// has lost the focus and been accepted.
void frmKentouJouken::GetData(CDataKentou& data) {
  page::Commit(data, DataKentou);
}

// Checks in Box order and stops at the first box that fails, returning 0; -1 means that every box
// passed.
int16_t frmKentouJouken::CheckData() {
  for (int i = 0; i < kBoxes; ++i) {
    const page::BoxFacts& f = kFacts[i];
    if (!basImTextCheck::CheckImTextOrEmpty(f.label, *boxes_[i], f.min, f.max, f.check, 0)) return 0;
  }
  return -1;
}

// Exactly one of the two inputs is enabled: the distance L3 for a collapse from mid-slope (kind
// 1), or the frame's unit weight for one from the shoulder (kind 0). The value of the disabled box
// stays stored and returns to use when the kind changes back.
void frmKentouJouken::EnableHoukai(int16_t kind) {
  const bool arc = kind != 0;
  auto enable = [](ui::ImText& box, const QList<QWidget*>& labels, bool on) {
    basImTextCheck::EnableWithColor(box, on, ui::kWindowBackground, ui::kButtonFace);
    for (QWidget* w : labels) w->setEnabled(on);
  };
  enable(*imL3, rows_[kL3], arc);
  enable(*imWakuW, rows_[kWakuW], !arc);
  CommandWakuW->setEnabled(!arc);
}

// Only 1 counts as considering the fill. The box, its labels and its picker button switch
// together, while the check box stays enabled so that the choice can be reversed.
void frmKentouJouken::EnableTume(int16_t kouryo) {
  const bool on = kouryo == 1;
  basImTextCheck::EnableWithColor(*imTumeW, on, ui::kWindowBackground, ui::kButtonFace);
  for (QWidget* w : rows_[kTumeW]) w->setEnabled(on);
  CommandTumeW->setEnabled(on);
}

void frmKentouJouken::Box_LostFocus(int index) {
  // A refused entry ends here, so the int16_t fields below keep their last accepted value.
  if (page::CheckOnLeave(*boxes_[index], kFacts[index], Stored(index)) == page::Leave::Refused) return;
  if (index == kSuiheiAki) DataKentou.SuiheiAki = ToInteger(integers_[0]);
  if (index == kMinKaburi) DataKentou.MinKaburi = ToInteger(integers_[1]);
}

void frmKentouJouken::senHoukai_Click(int index) {
  DataKentou.senHoukai = static_cast<int16_t>(index);
  EnableHoukai(DataKentou.senHoukai);
}

void frmKentouJouken::CheckTume_Click() {
  DataKentou.senTume = CheckTume->Value() == ui::kChecked ? 1 : 0;
  EnableTume(DataKentou.senTume);
}

void frmKentouJouken::CommandDeltaFs_Click() {
  // The picker works on a local copy, so cancelling leaves the stored factor untouched.
  double value = DataKentou.deltaFs;
  if (!pickZoukaAnzen || pickZoukaAnzen(window(), value) != -1) return;
  DataKentou.deltaFs = value;
  Fill(kDeltaFs);
}

// sen tells the picker which kind of weight to offer and also decides which box receives the
// result.
void frmKentouJouken::CommandJyuuryo_Click(int16_t sen) {
  double weight = kNoValue;
  // The picker also returns a title and a remark; this page has no place for them and drops them.
  std::string title, bikou;
  if (!pickJyuuryo || pickJyuuryo(window(), sen, weight, title, bikou) != -1) return;
  // Maps the button number to the box: 0 is the soil, 1 the frame and 2 the fill. For example, sen
  // = 1 stores the weight in WakuW and refills that box.
  const Box box = sen == 0 ? kDokaiW : sen == 1 ? kWakuW : kTumeW;
  Stored(box) = weight;
  Fill(box);
}

void frmKentouJouken::CommandKyodo_Click() {
  int16_t bunken = 0, no = 0;
  if (!pickOuryoku || pickOuryoku(window(), bunken, no) != -1) return;
  // Both indexes are checked while still signed; a negative one cast to size_t would become a huge
  // index and read outside the table.
  if (bunken < 0 || bunken >= kOuryokuSetCount || no < 0 || no >= kOuryokuRowCount) return;
  const OuryokuRow& r = SankouOuryoku[static_cast<size_t>(bunken)][static_cast<size_t>(no)];
  // The concrete and steel stresses come from the same row and replace both stored values
  // together, then both boxes are refilled to show them.
  DataKentou.Assyuku = r.Sigmaca;
  DataKentou.Hippari = r.Sigmasa;
  Fill(kAssyuku);
  Fill(kHippari);
}
