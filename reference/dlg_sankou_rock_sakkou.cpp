/*
 * Guides the choice of a drilling machine and hands back the standard hole diameter of the row
 * picked. A list switches between the machine table, with a text on the features of the active
 * row, and pages that each show one figure. Select builds the dialog and runs ShowForm, which
 * loads it, shows it and copies the diameter out after OK. The tables are constants here, so
 * nothing is edited or stored.
 */
#include "reference/dlg_sankou_rock_sakkou.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "platform/ui/combo_box.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/shape_label.h"
#include "platform/ui/spread.h"

namespace {

constexpr int kRows = 9;

// The order is fixed by ComboSakkou_Click: entry 0 opens the machine table, and a later entry i
// opens Picture[i - 1].
constexpr const char* kSources[] = {
    "施工機械の種類と特徴　　　　切土補強土工法設計･施工指針 平成14年7月 P.70,71",
    "標準的な施工機械選定フロー　切土補強土工法設計･施工指針 平成14年7月 P.72",
    "削孔機械の適用範囲　　　　　ロックボルト工積算資料(参考) 平成13年度 P.2",
    "削孔機械の選定の目安　　　　ロックボルト工積算資料(参考) 平成13年度 P.3",
};

// One row of the table. The diameters are texts because some are ranges, such as "42～46", or a
// plain "-"; only the standard one is turned into a number, by StandardDiameter.
struct Machine {
  const char* name;
  const char* range;
  const char* standard;
  const char* selfDrilling;
};
// Must stay in the same order as kFeatures, since both are indexed by the grid row less 1.
constexpr Machine kMachines[kRows] = {
    {"レッグドリル", "高さ１ｍ、水平から下向45°程度まで", "42～46", "42～52"},
    {"クローラドリル", "機種により高さ5ｍまで水平打設可能。打設角は水平～鉛直。", "65", "42～52"},
    {"定置式ドリル", "機種により水平打設で高さ１ｍ程度の施工可能。\n打設角は水平～鉛直。", "65", "42～52"},
    {"クレーン式ドリル", "クレーンにより異なるが高さ20～30ｍ。\n打設角10°～60°下向きの施工が可能。", "65", "42～52"},
    {"デュアルモードドリル",
     "打設角によるが3.5ｍ前後の打設高さ。\nスキッド仕様ではクレーンにより異なるが高さ20ｍ程度。\n"
     "打設角は水平～鉛直。旋回可能でのり面の両端部を施工可能。",
     "65", "-"},
    {"オートボルトセッター", "打設角によるが11ｍ前後の打設高さ。打設角は水平～1：1.5。", "65", "42～52"},
    {"ロータリーパーカッション\nボーリングマシン 定置式",
     "打設角により0～1.5ｍ前後の打設高さ。\n打設角は水平～鉛直まで。削孔機正面のみ削孔可能。", "90", "-"},
    {"ロータリーパーカッション\nボーリングマシン クローラ式",
     "打設角によるが高さ0～2.5ｍ前後程度まで。角度水平から鉛直の削孔範囲。機械前面および機械側面の施工可能。", "90",
     "-"},
    {"ロータリー式ボーリングマシン",
     "打設角により0～0.5m前後の打設高さ。打設角はスピンドリルタイプで360°ロングフィードタイプで水平。\n"
     "（機械本体に調整機構無）",
     "90", "-"},
};

// A macro and not a constant, because the compiler joins only neighbouring string literals, and
// this sentence is appended to several of the texts below.
#define TARVO_SELF_DRILLING \
  "なお、仮設目的として孔壁崩壊性地山に用いる場合は、通常の補強材に替えて自穿孔式の補強材が使用できる。"

// Each entry is built from neighbouring literals and ends at its comma. A comma left out would
// join two machines' texts, shift the later ones up a row and leave the last entry null.
constexpr const char* kFeatures[kRows] = {
    "本工法は、仮設の場合にのみ用いる。\n人力によって削孔するため､削孔長は3m程度まで可能である｡"
    "土質は風化岩程度まで削孔可能である｡"
    "なお､孔壁崩壊性地山に用いる場合は､通常の補強材に替えて自穿孔式の補強材が使用できる｡ ",
    "クローラ駆動の自走式で、空圧・油圧による削孔機である。"
    "機械重量が重いため通常土足場で使用される。"
    "通常の機種では削孔長は4ｍ程度までであるが、機種により高性能のドリフタや長いガイドセルを使用することで7ｍ程度の長尺削孔が可能である。"
    "土質は硬岩程度まで削孔可能である。" TARVO_SELF_DRILLING,
    "駆動装置を有しない空圧・油圧による削孔機である。"
    "軽量であるため単管足場上で施工可能である。"
    "通常の機種では削孔長は４ｍ程度までであるが、機種により高性能のドリフタや長いガイドセルを使用することで７ｍ程度の長尺削孔が可能である。"
    "土質は硬岩程度まで削孔可能である。" TARVO_SELF_DRILLING,
    "削孔機をクレーンに吊り下げ、または直接取付けて施工する。"
    "のり面上の足場が不要で、クレーンの吊り上げ能力に依存するが、通常高さ30ｍ程度まで施工可能である。"
    "削孔長は５ｍ程度までであるが、機種により高性能のドリフタや長いガイドセルを使用することで７ｍ程度の長尺削孔が可能である。"
    "土質は軟岩程度まで削孔可能である。" TARVO_SELF_DRILLING,
    "エアグラウトドリル工法（エア併用セメントミルク削孔）の油圧稼動専用機で削孔長は10ｍまで対応可能である。"
    "クローラ、スキッドの両タイプの施工ができ、スキッド仕様では、最小1.5ｍの作業幅で施工が可能である。"
    "クローラ仕様は旋回可能で、のり面両端部の施工が可能である。"
    "土質は硬岩程度まで削孔可能である。"
    "なお、孔壁崩壊性地山ではエア併用セメントミルク削孔として、孔壁の自立が確保できる地山では通常のエア削孔としての利用が可能である。",
    "バックホウを改良した自走式ベースマシンにボルト自動打設装置を装着し、削孔、注入、補強材の挿入までの動作を機械化施工できる。"
    "打設角度を一度設定すれば、高さ方向の連続打設が可能である。"
    "削孔長は5ｍ程度まで可能であり、作業幅としては最低6ｍの確保が必要である。"
    "土質は硬岩程度まで削孔可能である。" TARVO_SELF_DRILLING,
    "主に7m以上の長尺削孔や永久の孔壁崩壊性地山の削孔に使用する。"
    "油圧ロータリーパーカッションにより全ての地盤で急速削孔が可能である。"
    "削孔機部とパワーユニット部が分離し足場の狭い箇所でも施工可能である。"
    "長尺削孔が可能で削孔高さや削孔角度が調整可能である。"
    "全ての地盤に適する。",
    "主に７ｍ以上の長尺削孔や永久の孔壁崩壊性地山の削孔に使用する。"
    "油圧ロータリーパーカッションにより全ての地盤で急速削孔が可能で、クローラにより迅速な移動・削孔位置決めができる。"
    "重量大のため土足場または仮設構台上の施工となる。"
    "長尺削孔が可能で、全ての地盤に適する。",
    "主に７ｍ以上の長尺削孔や永久の孔壁崩壊性地山の削孔に使用する。"
    "小口径から大口径まで各種あり、横方向削孔用のロングフィードタイプもある。"
    "一般に定置式であり、単管足場上で使用する事が多い。"
    "ほとんどの地盤に適用できるが、玉石軟岩・硬岩にはやや不適である。",
};

#undef TARVO_SELF_DRILLING

}  // namespace

DlgSankouRockSakkou::DlgSankouRockSakkou(QWidget* parent) : DlgSankouBase("DlgSankouRockSakkou", parent) {
  ShapeLabel1->hide();  // the guide has no heading
  ssRockSakkou = vaSpread1;
  CommandOK = cmdOK;
  ui::Spread& grid = *ssRockSakkou;
  grid.SetMaxCols(3);
  grid.SetMaxRows(kRows);
  grid.SetColHeaderRows(2);
  constexpr int kTop = ui::kSpreadHeader, kSub = ui::kSpreadHeader + 1;
  grid.SetText(1, kTop, QStringLiteral("作業範囲"));
  grid.AddCellSpan(1, kTop, 1, 2);
  grid.SetText(2, kTop, QStringLiteral("削孔径 mm"));
  grid.AddCellSpan(2, kTop, 2, 1);
  grid.SetText(2, kSub, QStringLiteral("標準"));
  grid.SetText(3, kSub, QStringLiteral("自穿孔"));
  grid.AddCellSpan(ui::kSpreadHeader, kTop, 1, 2);
  grid.SetCellType({1, 1, 3, kRows}, ui::CellType::Static(true));
  grid.SetAlignment({1, 1, 1, kRows}, Qt::AlignLeft | Qt::AlignVCenter);
  grid.SetAlignment({2, 1, 3, kRows}, Qt::AlignCenter);
  grid.SetColWidth(ui::kSpreadHeader, 200);
  grid.SetColWidth(1, 420);
  grid.SetColWidth(2, 64);
  grid.SetColWidth(3, 64);
  for (int row = 1; row <= kRows; ++row) {
    const Machine& m = kMachines[row - 1];
    grid.SetText(ui::kSpreadHeader, row, QString::fromUtf8(m.name));
    grid.SetText(1, row, QString::fromUtf8(m.range));
    grid.SetText(2, row, QString::fromUtf8(m.standard));
    grid.SetText(3, row, QString::fromUtf8(m.selfDrilling));
    // Row 5 has a working range of three lines and needs the greater height.
    grid.SetRowHeight(row, row == 5 ? 62 : 44);
  }

  ComboSakkou = new ui::ComboBox(this);
  ComboSakkou->setObjectName(QStringLiteral("ComboSakkou"));
  ComboSakkou->onClick = [this] { ComboSakkou_Click(); };

  // The machine page: the table and the features of the row entered.
  machinePage = new QWidget(this);
  auto* page = new QVBoxLayout(machinePage);
  page->setContentsMargins(0, 0, 0, 0);
  // The grid moves from the dialog's own layout into machinePage, so that hiding this one widget
  // hides the table, the caption and the features together.
  body->removeWidget(ssRockSakkou);
  page->addWidget(ssRockSakkou);
  page->addWidget(new QLabel(QStringLiteral("特徴、適用地盤"), machinePage));
  Text1 = new QPlainTextEdit(machinePage);
  Text1->setReadOnly(true);
  Text1->setFixedHeight(96);
  page->addWidget(Text1);

  body->addWidget(ComboSakkou);
  body->addWidget(machinePage);
  // The picture numbers count from 1, so Picture[0] loads image 1. All start hidden, and
  // ComboSakkou_Click shows the one chosen.
  for (size_t i = 0; i < Picture.size(); ++i) {
    Picture[i] = new ui::PictureBox(this);
    Picture[i]->setObjectName(QStringLiteral("Picture%1").arg(i + 1));
    Picture[i]->SetImageListPicture(QStringLiteral("DlgSankouRockSakkou"), static_cast<int>(i) + 1);
    Picture[i]->setFixedSize(780, 500);
    Picture[i]->hide();
    body->addWidget(Picture[i]);
  }
  Lblda = new QLabel(QStringLiteral("※標準列の削孔径を代入します。"), this);
  buttonRow->insertWidget(0, Lblda);
}

void DlgSankouRockSakkou::Load() {
  LoadFrame(0, true);
  Sakkoukei = 0;
  ComboSakkou->Clear();
  for (const char* source : kSources) ComboSakkou->AddItem(QString::fromUtf8(source));
  ComboSakkou->SetListIndex(0);
  ssRockSakkou->SetActiveCell(1, 1);
  // Called directly because vaSpread1_LeaveCell changes the text only on a move to another row,
  // and on opening there may be no such move.
  ShowFeatures(1);
  FitGrid();
}

// Clearing bOKCancel first keeps an earlier OK from counting for this showing. The caller's da is
// written only on -1, so a cancel leaves it untouched.
int16_t DlgSankouRockSakkou::ShowForm(int16_t& da) {
  bOKCancel = 0;
  Load();
  Show();
  if (bOKCancel == -1) da = Sakkoukei;
  return bOKCancel;
}

int16_t DlgSankouRockSakkou::Select(QWidget* owner, int16_t& da) {
  DlgSankouRockSakkou dialog(owner);
  return dialog.ShowForm(da);
}

// Takes the number before the "～", which is the lower end of a range: "42～46" gives 42. A text
// without that sign is read whole, so "65" gives 65, and one that is no number, such as "-", gives
// 0.
int16_t DlgSankouRockSakkou::StandardDiameter(const QString& text) {
  const QString first = text.section(QStringLiteral("～"), 0, 0).trimmed();
  bool ok = false;
  const int value = first.toInt(&ok);
  return ok ? static_cast<int16_t>(value) : int16_t{0};
}

// Index 0 shows the table, and index 2 hides it and shows Picture[1]. A negative index, with
// nothing chosen, counts as the table too. OK and the note on the standard column go with the
// table, because a figure has no row to take a diameter from.
void DlgSankouRockSakkou::ComboSakkou_Click() {
  const int source = ComboSakkou->ListIndex();
  const bool table = source <= 0;
  machinePage->setVisible(table);
  for (size_t i = 0; i < Picture.size(); ++i) Picture[i]->setVisible(source == static_cast<int>(i) + 1);
  CommandOK->setEnabled(table);
  Lblda->setVisible(table);
}

void DlgSankouRockSakkou::ShowFeatures(int row) {
  // The grid may report a new row outside the table, which would index past kFeatures; the text
  // then stays as it was.
  if (row < 1 || row > kRows) return;
  Text1->setPlainText(QString::fromUtf8(kFeatures[row - 1]));
}

// The features depend on the row alone, so a move between columns of one row leaves the text
// alone.
void DlgSankouRockSakkou::vaSpread1_LeaveCell(int, int row, int, int newRow, bool&) {
  if (newRow != row) ShowFeatures(newRow);
}

bool DlgSankouRockSakkou::AcceptOK() {
  // Reached only from the machine table: OK is disabled under a figure.
  Sakkoukei = StandardDiameter(ssRockSakkou->GetText(2, ssRockSakkou->ActiveRow()));
  return true;
}
