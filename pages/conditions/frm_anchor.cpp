/*
 * Lets the engineer enter the tendon, bond and length values of a ground anchor and shows at once
 * what follows from them. SetData copies the document's data into the page, the handlers change
 * only those copies, and GetData hands back the anchor and anchorage parts. Two chains
 * recalculate: Cal_Kyoyou for the reduced tendon forces against Pt, and Cal_Teityaku for the bond
 * lengths and the anchor length. Each chain calculates, fills its boxes and then judges. The whole
 * page except the ground bearing is locked when the design load is not calculated from the loads.
 */
#include "pages/conditions/frm_anchor.h"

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
#include "platform/ui/im_text.h"
#include "platform/ui/label.h"
#include "platform/ui/message_service.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/vb_color.h"
#include "reference/dlg_sankou_futyaku_anchor.h"
#include "reference/dlg_sankou_hiki_anzen.h"
#include "reference/dlg_sankou_masatu_anchor.h"
#include "shell/document_file.h"
#include "shell/im_text_check.h"
#include "shell/install_settings.h"
#include "shell/judgement.h"
#include "shell/page_helpers.h"
#include "shell/shell_helpers.h"

namespace {

constexpr const char* kN = "(N/mm<sup>2</sup>)";
// These values index kBox, so an entry added or moved here needs the same change there. A row
// missing from the table would still compile and leave the last entries empty, because kCount
// fixes the array's size.
enum Facts { kSyuutyo, kSakkoukei, kTus, kTys, kMasatu, kFutyaku, kFs, kLa1, kLa2, kLLa, kLLf, kLL, kTas, kCalc, kCount };
// Each row holds the texts, the limits and the display and input patterns of one kind of box. The
// last two rows have no object name because each serves two boxes, which the constructor names
// itself after making them.
constexpr page::BoxFacts kBox[kCount] = {
    {"imSyuutyo", "テンドンの見掛けの周長", "U =", "(mm)", "テンドンの見掛けの周長", 0.1f, 999.9f, "##0.0", "##0.0"},
    {"imSakkoukei", "削孔径(アンカー体径)", "da =", "(mm)", "削孔径(アンカー体径)", 1, 999, "##0", "###0"},
    {"imTus", "テンドン極限引張り力", "Tus =", "(kN)", "テンドン極限荷重", 1, 9999, "###0", "###0"},
    {"imTys", "テンドン降伏引張り力", "Tys =", "(kN)", "テンドン降伏荷重", 1, 9999, "###0", "###0"},
    {"imMasatu", "地盤の周面摩擦抵抗", "τ =", kN, "地盤の周面摩擦抵抗", 0.01f, 9.99f, "0.00", "0.00"},
    {"imFutyaku", "グラウトとテンドンの許容付着応力度", "τb =", kN, "グラウトとテンドンの許容付着応力度", 0.01f,
     9.99f, "0.00", "0.00"},
    {"imFs", "引き抜きに対する安全率", "Fsa =", "", "引き抜きに対する安全率", 0.1f, 9.9f, "0.0", "0.0"},
    {"imLa1", "地山とグラウトの必要付着長", "La1 =", "(m)", "", 0, 999.99f, "#0.00", "#0.00"},
    {"imLa2", "グラウトとテンドンの必要付着長", "La2 =", "(m)", "", 0, 999.99f, "#0.00", "#0.00"},
    {"imLLa", "アンカー体長", "La =", "(m)", "アンカー体長", 0.01f, 99.99f, "#0.00", "#0.00"},
    {"imLLf", "自由長", "Lf =", "(m)", "自由長", 0.01f, 99.99f, "#0.00", "#0.00"},
    {"imLL", "アンカー長", "L = Lf + La =", "(m)", "アンカー長", 0, 999.99f, "#0.00", "#0.00"},
    {"", "", "", "(kN)", "", 0, 99999.99f, "###0.00", "###0.00"},
    {"", "必要値", "", "(kN)", "", 0, 99999, "###0", "###0"},
};
constexpr const char* kStandard = "グラウンドアンカー設計･施工基準,同解説 平成15年8月 地盤工学会 P.100";

constexpr auto Rich = page::RichLabel;

// Adds one captioned row and returns its box; shown selects a box for calculated values instead of
// one for typing. The caption, symbol and unit go into labels so that LockForDirectPt can grey
// them, while the box is left out because the lock also changes its colour.
ui::ImText* BoxRow(QGridLayout& grid, int row, const page::BoxFacts& f, bool shown, std::vector<QWidget*>& labels) {
  QWidget* parent = grid.parentWidget();
  const page::Row r = page::AddRow(grid, row, f, shown ? page::MakeShownBox(f, parent) : page::MakeBox(f, parent), {},
                                   {.rich = true});
  labels.insert(labels.end(), {r.caption, r.symbol, r.unit});
  return r.box;
}

// Looks up the reduction factor for an anchor kind, for Tus when ultimate is true and for Tys
// otherwise. A kind outside the table gives kNoValue instead of reading past the array, and
// SetImKyoyou then leaves the required forces without a value.
double Coefficient(int16_t kind, bool ultimate) {
  if (kind < 0 || kind >= kHippariTeigenCount) return kNoValue;
  const HippariTeigenRow& row = HippariTeigen[static_cast<size_t>(kind)];
  return ultimate ? row.KeisuuTus : row.KeisuuTys;
}

QString Formatted(double value, const char* pattern) {
  return QString::fromStdString(basImTextCheck::FormatImText(value, kNoValue, pattern));
}

}  // namespace

// Builds the widgets first and attaches the handlers last, so values set during construction run
// none of the page's handlers. The pickers start out as the reference dialogs and can be replaced
// through the public members.
frmAnchor::frmAnchor(QWidget* parent) : QWidget(parent) {
  setObjectName(kFormName);
  setWindowTitle("アンカーの計算条件");
  pickMasatu = &DlgSankouMasatuAnchor::Select;
  pickFutyaku = &DlgSankouFutyakuAnchor::Select;
  // The 1 selects the same table that the CommandFs handler reads as SankouHikiAnzen[1]; the two
  // have to change together, or the row picked would be looked up in another table.
  pickFs = [](QWidget* owner, int16_t& no) { return DlgSankouHikiAnzen::Select(owner, 1, no); };

  // アンカー材の選定
  FrameAnchorzai = new QGroupBox("アンカー材の選定", this);
  FrameAnchorzai->setObjectName("FrameAnchorzai");
  auto* zai = new QGridLayout(FrameAnchorzai);
  // The two text boxes span three columns, as a steel name needs more room than a number. Only the
  // caption joins labels_; the boxes themselves are locked by name in LockForDirectPt.
  auto textRow = [&](int row, const char* caption, const char* name) {
    auto* box = new ui::ImText(FrameAnchorzai);
    box->setObjectName(name);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance("SEEE F100TA 12.7mm") + 16);
    QLabel* l = Rich(caption, FrameAnchorzai);
    labels_.push_back(l);
    zai->addWidget(l, row, page::kCaptionColumn);
    zai->addWidget(box, row, page::kBoxColumn, 1, 3);
    return box;
  };
  imKouzai = textRow(0, "鋼材名", "imKouzai");
  imKikaku = textRow(1, "規格名", "imKikaku");
  Command2 = new QPushButton("アンカー規格一覧", FrameAnchorzai);
  Command2->setObjectName("Command2");
  Command2->setAutoDefault(false);
  zai->addWidget(Command2, 0, page::kMarkColumn + 1, 1, 2);
  imSyuutyo = BoxRow(*zai, 2, kBox[kSyuutyo], false, labels_);
  imSakkoukei = BoxRow(*zai, 3, kBox[kSakkoukei], false, labels_);
  imTus = BoxRow(*zai, 4, kBox[kTus], false, labels_);
  imTys = BoxRow(*zai, 5, kBox[kTys], false, labels_);
  // The required forces beside the given ones.
  auto calcRow = [&](int row, const char* symbol) {
    ui::ImText* box = page::MakeShownBox(kBox[kCalc], FrameAnchorzai);
    QLabel* caption = Rich(QString("必要値　%1").arg(symbol), FrameAnchorzai);
    QLabel* unit = Rich("(kN)", FrameAnchorzai);
    labels_.insert(labels_.end(), {caption, unit});
    zai->addWidget(caption, row, page::kMarkColumn, Qt::AlignRight);
    zai->addWidget(box, row, page::kMarkColumn + 1);
    zai->addWidget(unit, row, page::kMarkColumn + 2);
    return box;
  };
  imTusCalc = calcRow(4, "Tus =");
  imTusCalc->setObjectName("imTusCalc");
  imTysCalc = calcRow(5, "Tys =");
  imTysCalc->setObjectName("imTysCalc");
  zai->setColumnMinimumWidth(page::kMarkColumn, 120);
  zai->setColumnStretch(page::kMarkColumn + 3, 1);

  auto* kinds = new QHBoxLayout;
  kinds->addWidget(senTeigen.Add(0, "仮設アンカー", FrameAnchorzai));
  kinds->addWidget(senTeigen.Add(1, "永久アンカー(常時)", FrameAnchorzai));
  kinds->addWidget(senTeigen.Add(2, "永久アンカー(地震時)", FrameAnchorzai));
  kinds->addStretch();
  zai->addLayout(kinds, 6, 0, 1, page::kMarkColumn + 4);

  // Builds one judgement line that reads as factor･Tus = force, the comparison sign, Pt and the
  // verdict. The widget parameters are references to pointers, so the lambda sets the page's
  // members directly. The verdict shows a question mark until HanteiKyoyou has run.
  auto forceRow = [&](int row, const char* name, ui::Label*& keisuu, ui::ImText*& tas, ui::Label*& hantei,
                      ui::Label*& pt, ui::Label*& ok) {
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    keisuu = new ui::Label(FrameAnchorzai);
    keisuu->setMinimumWidth(keisuu->fontMetrics().horizontalAdvance("0.00") + 4);
    keisuu->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tas = page::MakeShownBox(kBox[kTas], FrameAnchorzai);
    hantei = new ui::Label(FrameAnchorzai);
    hantei->setMinimumWidth(hantei->fontMetrics().horizontalAdvance("＜") + 6);
    hantei->setAlignment(Qt::AlignCenter);
    pt = new ui::Label(FrameAnchorzai);
    pt->setMinimumWidth(pt->fontMetrics().horizontalAdvance("0000.0") + 4);
    pt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ok = new ui::Label("?", FrameAnchorzai);
    QLabel* sym = Rich(QString("･%1 = ").arg(name), FrameAnchorzai);
    QLabel* kn = Rich("(kN)", FrameAnchorzai);
    QLabel* ptLabel = Rich("Pt =", FrameAnchorzai);
    QLabel* per = Rich("(kN/本) ･････", FrameAnchorzai);
    // The force box is missing from this list on purpose: LockForDirectPt handles it among the
    // calculated boxes, which need a background colour as well as the enabled state.
    labels_.insert(labels_.end(), {keisuu, sym, kn, hantei, ptLabel, pt, per, ok});
    line->addSpacing(24);
    for (QWidget* w : std::initializer_list<QWidget*>{keisuu, sym, tas, kn, hantei, ptLabel, pt, per, ok})
      line->addWidget(w);
    line->addStretch();
    zai->addLayout(line, row, 0, 1, page::kMarkColumn + 4);
  };
  forceRow(7, "Tus", LabelKeisuuTus, imTas1, HanteiTus, LabelPt1, HanteiTusOK);
  forceRow(8, "Tys", LabelKeisuuTys, imTas2, HanteiTys, LabelPt2, HanteiTysOK);
  imTas1->setObjectName("imTas1");
  imTas2->setObjectName("imTas2");
  HanteiTus->setObjectName("HanteiTus");
  HanteiTusOK->setObjectName("HanteiTusOK");
  HanteiTys->setObjectName("HanteiTys");
  HanteiTysOK->setObjectName("HanteiTysOK");

  // アンカー長の算出
  FrameAnchorTyo = new QGroupBox("アンカー長の算出", this);
  FrameAnchorTyo->setObjectName("FrameAnchorTyo");
  auto* tyo = new QHBoxLayout(FrameAnchorTyo);
  // BoxRow takes the parent of its widgets from the grid, so the grid has to belong to a widget
  // before the first row is added. This inner widget also keeps the rows apart from the picture
  // beside them.
  auto* host = new QWidget(FrameAnchorTyo);
  auto* rows = new QGridLayout(host);
  tyo->addWidget(host);
  rows->setContentsMargins(0, 0, 0, 0);
  imMasatu = BoxRow(*rows, 0, kBox[kMasatu], false, labels_);
  imFutyaku = BoxRow(*rows, 1, kBox[kFutyaku], false, labels_);
  imFs = BoxRow(*rows, 2, kBox[kFs], false, labels_);
  imLa1 = BoxRow(*rows, 3, kBox[kLa1], true, labels_);
  imLa2 = BoxRow(*rows, 4, kBox[kLa2], true, labels_);
  imLLa = BoxRow(*rows, 5, kBox[kLLa], false, labels_);
  imLLf = BoxRow(*rows, 6, kBox[kLLf], false, labels_);
  imLL = BoxRow(*rows, 7, kBox[kLL], true, labels_);
  CommandMasatu = conditions::SankouButton(host);
  CommandFutyaku = conditions::SankouButton(host);
  CommandFs = conditions::SankouButton(host);
  rows->addWidget(CommandMasatu, 0, page::kMarkColumn);
  rows->addWidget(CommandFutyaku, 1, page::kMarkColumn);
  rows->addWidget(CommandFs, 2, page::kMarkColumn);
  rows->setColumnMinimumWidth(page::kCaptionColumn, 250);
  Picture1 = new ui::PictureBox(FrameAnchorTyo);
  Picture1->setObjectName("Picture1");
  Picture1->SetPreferredSize({300, 200});
  Picture1->setFixedSize(300, 200);
  Picture1->SetBackColor(Qt::white);
  Picture1->SetBorder(true);
  Picture1->SetImageListPicture("frmAnchor/Picture1", 1);
  tyo->addWidget(Picture1, 0, Qt::AlignTop);
  tyo->addStretch();

  FrameJibanshiji = new conditions::JibanshijiFrame(this);
  // The frame gets the page's own copies once, here. Later calls such as ShowValues pass no data,
  // so SetData refills these same members.
  FrameJibanshiji->Bind(DataTeityaku, DataNoriwaku);
  // These three are aliases of widgets owned by the ground bearing frame, kept so that they can be
  // reached from the page like its other boxes.
  imTq = FrameJibanshiji->imTq;
  imTqa = FrameJibanshiji->imTqa;
  ChkJibanshiji = FrameJibanshiji->ChkJibanshiji;

  // The ground bearing stands beside the anchor steel, as on the rock-bolt
  // page, so the page keeps to the main window's height.
  auto* page = new QVBoxLayout(this);
  auto* steel = new QHBoxLayout;
  steel->addWidget(FrameAnchorzai, 1);
  steel->addWidget(FrameJibanshiji, 0, Qt::AlignTop);
  page->addLayout(steel);
  page->addWidget(FrameAnchorTyo);
  page->addStretch();

  imKouzai->onLostFocus = [this] { DataAnchor.Kouzai = imKouzai->Text().toStdString(); };
  imKikaku->onChange = [this] { DataAnchor.Kikaku = imKikaku->Text().toStdString(); };
  // Each numeric handler ties a box to the field it stores into and to its row in kBox. Tendon
  // leads to the force chain and Anchorage to the length chain, so a new box has to go through the
  // one whose results it affects.
  imTus->onLostFocus = [this] { Tendon(*imTus, DataAnchor.Tus, kTus); };
  imTys->onLostFocus = [this] { Tendon(*imTys, DataAnchor.Tys, kTys); };
  imSyuutyo->onLostFocus = [this] { Anchorage(*imSyuutyo, DataTeityaku.Tyokkei, kSyuutyo); };
  imSakkoukei->onLostFocus = [this] { Anchorage(*imSakkoukei, DataTeityaku.Sakkoukei, kSakkoukei); };
  imMasatu->onLostFocus = [this] { Anchorage(*imMasatu, DataTeityaku.Masatu, kMasatu); };
  imFutyaku->onLostFocus = [this] { Anchorage(*imFutyaku, DataTeityaku.futyaku, kFutyaku); };
  imFs->onLostFocus = [this] { Anchorage(*imFs, DataTeityaku.fs, kFs); };
  imLLa->onLostFocus = [this] { imLLa_LostFocus(); };
  imLLf->onLostFocus = [this] { imLLf_LostFocus(); };
  senTeigen.onClick = [this](int index) { senTeigen_Click(index); };
  FrameJibanshiji->onCheck = [this] { ShowJibanshiji(); };
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(CommandMasatu, &QPushButton::clicked, this, [this] {
    int16_t row = 0, col = 0;
    // An empty std::function would throw when called, so it is tested first. Any answer but -1
    // leaves the stored value as it was.
    if (!pickMasatu || pickMasatu(window(), row, col) != -1) return;
    // The range test comes before the casts, since a negative index turned into size_t would
    // become a huge one. The friction table is read with two columns, 0 and 1.
    if (row < 0 || row >= kMasatuRowCount || col < 0 || col > 1) return;
    Picked(*imMasatu, DataTeityaku.Masatu, kMasatu,
           SankouMasatuAnchor[static_cast<size_t>(row)][static_cast<size_t>(col)]);
  });
  connect(CommandFutyaku, &QPushButton::clicked, this, [this] {
    int16_t row = 0, col = 0;
    if (!pickFutyaku || pickFutyaku(window(), row, col) != -1) return;
    if (row < 0 || row >= kFutyakuAnchorCount || col < 0 || col >= kFutyakuAnchorCount) return;
    Picked(*imFutyaku, DataTeityaku.futyaku, kFutyaku,
           SankouFutyakuAnchor[static_cast<size_t>(col)][static_cast<size_t>(row)]);
  });
  connect(CommandFs, &QPushButton::clicked, this, [this] {
    int16_t no = 0;
    if (!pickFs || pickFs(window(), no) != -1) return;
    if (no < 0 || no >= kHikiAnzenRowCount) return;
    Picked(*imFs, DataTeityaku.fs, kFs, SankouHikiAnzen[1][static_cast<size_t>(no)].Value);
  });
}

// Fills the page from the document. All five copies are made before any box is filled, because the
// calculations and judgements below read several of them together. The tendon forces are shown as
// stored, whereas the anchorage lengths and the ground bearing are calculated again.
void frmAnchor::SetData(CDataAnchor& anchor, CDataTeityaku& teityaku, CDataKajyu& kajyu, CDataHaiti& haiti,
                        CDataNoriwaku& noriwaku) {
  DataAnchor.Copy(anchor);
  DataTeityaku.Copy(teityaku);
  DataKajyu.Copy(kajyu);
  DataHaiti.Copy(haiti);
  DataNoriwaku.Copy(noriwaku);
  // The ground bearing is offered for every arrangement except 2; hiding the frame leaves its data
  // untouched.
  FrameJibanshiji->setVisible(DataHaiti.senHaiti != 2);
  imKouzai->SetText(QString::fromStdString(DataAnchor.Kouzai));
  imKikaku->SetText(QString::fromStdString(DataAnchor.Kikaku));
  page::FillBox(*imTus, kBox[kTus], DataAnchor.Tus);
  page::FillBox(*imTys, kBox[kTys], DataAnchor.Tys);
  page::Select(senTeigen, DataAnchor.senTeigen);
  LabelPt1->SetCaption(Formatted(DataKajyu.Pt, "###0.0"));
  LabelPt2->SetCaption(Formatted(DataKajyu.Pt, "###0.0"));
  SetImKyoyou();
  HanteiKyoyou();
  // The boxes and the facts below are parallel lists: entry i of one belongs to entry i of the
  // other. A box inserted in only one of them would give those after it the wrong limits and
  // patterns.
  const std::pair<ui::ImText*, double> boxes[] = {
      {imSyuutyo, DataTeityaku.Syuutyo()}, {imSakkoukei, DataTeityaku.Sakkoukei}, {imMasatu, DataTeityaku.Masatu},
      {imFutyaku, DataTeityaku.futyaku},   {imFs, DataTeityaku.fs},               {imLLa, DataTeityaku.LLa},
      {imLLf, DataTeityaku.LLf}};
  const int facts[] = {kSyuutyo, kSakkoukei, kMasatu, kFutyaku, kFs, kLLa, kLLf};
  for (size_t i = 0; i < std::size(boxes); ++i) page::FillBox(*boxes[i].first, kBox[facts[i]], boxes[i].second);
  Cal_Teityaku();
  const bool check = DataTeityaku.Jibanshiji == 1;
  FrameJibanshiji->EnableJibanshiji(check, false);
  // Qt signals are held back while the check box takes the document's value, so that loading is
  // not handled as a click. The frame's enabled state has already been set from the same value
  // just above.
  ChkJibanshiji->blockSignals(true);
  ChkJibanshiji->SetValue(check ? 1 : 0);
  ChkJibanshiji->blockSignals(false);
  ShowJibanshiji();
  LockForDirectPt();
}

// Nothing reaches the caller's objects before this call. The load, arrangement and slope frame
// copies serve only as input here and are not handed back.
void frmAnchor::GetData(CDataAnchor& anchor, CDataTeityaku& teityaku) {
  page::Commit(anchor, DataAnchor);
  page::Commit(teityaku, DataTeityaku);
}

// Checks the typed boxes in the order listed and stops at the first one refused, returning 0; -1
// means that all passed. Disabled boxes are passed over, so a page locked for a directly given Pt
// cannot be held up by values nobody can edit.
int16_t frmAnchor::CheckData() {
  const std::pair<ui::ImText*, int> boxes[] = {{imTus, kTus},         {imTys, kTys},     {imSyuutyo, kSyuutyo},
                                               {imSakkoukei, kSakkoukei}, {imFutyaku, kFutyaku}, {imFs, kFs},
                                               {imLLa, kLLa},         {imLLf, kLLf}};
  for (const auto& [box, f] : boxes)
    if (box->isEnabled() && !page::Recheck(*box, kBox[f])) return 0;
  return -1;
}

// Sets the whole lock from senPt: 0 enables, any other value disables. The children are set one by
// one as well as the group boxes, because a child disabled by itself stays disabled in Qt when its
// parent is enabled again. SetData calls this last, after the new load data has been copied.
void frmAnchor::LockForDirectPt() {
  const bool on = DataKajyu.senPt == 0;
  for (QPushButton* b : {Command2, CommandMasatu, CommandFutyaku, CommandFs}) b->setEnabled(on);
  FrameAnchorzai->setEnabled(on);
  FrameAnchorTyo->setEnabled(on);
  for (QWidget* l : labels_) l->setEnabled(on);
  for (int i = 0; i < senTeigen.Count(); ++i) senTeigen[i].setEnabled(on);
  for (ui::ImText* box : {imKouzai, imKikaku, imSyuutyo, imSakkoukei, imTus, imTys, imMasatu, imFutyaku, imFs, imLLa,
                          imLLf})
    basImTextCheck::EnableWithColor(*box, on, ui::kWindowBackground, ui::kButtonFace);
  // The calculated boxes keep a grey background even when unlocked, which tells them apart from
  // the boxes for typing.
  for (ui::ImText* box : {imTusCalc, imTysCalc, imTas1, imTas2, imLa1, imLa2, imLL})
    basImTextCheck::EnableWithColor(*box, on, ui::kDisabledGray, ui::kButtonFace);
}

// Only a real change marks the allowable forces dirty and recalculates them. Passing through the
// box, or an entry that is refused, leaves the results alone.
void frmAnchor::Tendon(ui::ImText& box, double& stored, int facts) {
  if (page::CheckOnLeave(box, kBox[facts], stored) != page::Leave::Changed) return;
  MainModule2::MarkAnchorKyoyouDirty(CurNoriNo);
  Cal_Kyoyou();
}

// The kind selects the pair of reduction factors, so it has to be stored before Cal_Kyoyou runs.
void frmAnchor::senTeigen_Click(int index) {
  DataAnchor.senTeigen = static_cast<int16_t>(index);
  MainModule2::MarkAnchorKyoyouDirty(CurNoriNo);
  Cal_Kyoyou();
}

// The order matters: the calculation sets Tas1 and Tas2 in the copy, and both the boxes and the
// judgement read them from there.
void frmAnchor::Cal_Kyoyou() {
  DataAnchor.Cal_Kyoyou(DataKajyu);
  SetImKyoyou();
  HanteiKyoyou();
}

void frmAnchor::SetImKyoyou() {
  const double k1 = Coefficient(DataAnchor.senTeigen, true), k2 = Coefficient(DataAnchor.senTeigen, false);
  LabelKeisuuTus->SetCaption(Formatted(k1, "0.00"));
  LabelKeisuuTys->SetCaption(Formatted(k2, "0.00"));
  page::FillBox(*imTas1, kBox[kTas], DataAnchor.Tas1);
  page::FillBox(*imTas2, kBox[kTas], DataAnchor.Tas2);
  const double pt = DataKajyu.Pt;
  // Turns the check round: the tendon force needed is Pt divided by the factor. With Pt = 300 kN
  // and a factor of 0.6 the tendon has to offer 500 kN. A missing load, or a missing or zero
  // factor, gives no value instead of a division by zero.
  auto required = [pt](double k) { return pt == kNoValue || k == kNoValue || k == 0 ? kNoValue : pt / k; };
  page::FillBox(*imTusCalc, kBox[kCalc], required(k1));
  page::FillBox(*imTysCalc, kBox[kCalc], required(k2));
}

// Both reduced forces are held against the same Pt, each with its own sign and verdict, so one may
// pass while the other fails.
void frmAnchor::HanteiKyoyou() {
  shell::ShowJudgement(*HanteiTus, *HanteiTusOK, DataAnchor.Hantei_Tas1(DataKajyu.Pt), "≧", "＜");
  shell::ShowJudgement(*HanteiTys, *HanteiTysOK, DataAnchor.Hantei_Tas2(DataKajyu.Pt), "≧", "＜");
}

void frmAnchor::Anchorage(ui::ImText& box, double& stored, int facts) {
  if (conditions::LeaveAnchorage(box, kBox[facts], stored)) Cal_Teityaku();
}

// Runs after every accepted change to the anchorage and once from SetData. The required lengths
// have to be up to date before HanteiTeityaku compares La with them.
void frmAnchor::Cal_Teityaku() {
  DataTeityaku.Cal_L(1, DataKajyu);
  SetImTeityaku();
  HanteiTeityaku();
}

void frmAnchor::SetImTeityaku() {
  page::FillBox(*imLa1, kBox[kLa1], DataTeityaku.La1);
  page::FillBox(*imLa2, kBox[kLa2], DataTeityaku.La2);
  page::FillBox(*imLL, kBox[kLL], DataTeityaku.ll);
}

void frmAnchor::HanteiTeityaku() {
  const double la = DataTeityaku.LLa, lf = DataTeityaku.LLf;
  // La is coloured when it is shorter than required or lies outside 3 to 10 m. Both ends are
  // allowed: 3.00 and 10.00 pass the range test, 2.99 and 10.01 do not. A box without a value is
  // not tested against the range.
  const bool laOut = ErrModule::ErrLLa(la, DataTeityaku.La1, DataTeityaku.La2) ||
                     (la != kNoValue && (la < 3 || la > 10));
  imLLa->SetForeColor(ui::VbColor(laOut ? shell::kJudgeOut : ui::kButtonText));
  imLLf->SetForeColor(ui::VbColor(lf != kNoValue && lf < 4 ? shell::kJudgeOut : ui::kButtonText));
}

// The free length is stored and calculated with even below 4 m; the message only informs.
// Recalculating first means the box already has its warning colour when the message opens.
void frmAnchor::imLLf_LostFocus() {
  if (!conditions::LeaveAnchorage(*imLLf, kBox[kLLf], DataTeityaku.LLf)) return;
  Cal_Teityaku();
  const double lf = DataTeityaku.LLf;
  if (lf != kNoValue && lf < 4)
    ui::MsgBox(std::string("アンカー自由長は4m以上を標準とする。\r\n") + kStandard, ui::MsgButtons::Ok,
               ui::MsgIcon::None, AppTitle);
}

void frmAnchor::imLLa_LostFocus() {
  if (!conditions::LeaveAnchorage(*imLLa, kBox[kLLa], DataTeityaku.LLa)) return;
  Cal_Teityaku();
  const double la = DataTeityaku.LLa;
  // At most one message appears. A length below the required one is reported first, and the 3 to
  // 10 m range is looked at only when that is met, so 12 m with enough bond brings the range
  // message. The value is kept in both cases.
  if (ErrModule::ErrLLa(la, DataTeityaku.La1, DataTeityaku.La2))
    ui::MsgBox("［アンカー体長 La］が［必要有効長］未満となっています。", ui::MsgButtons::Ok, ui::MsgIcon::None,
               AppTitle);
  else if (la != kNoValue && (la < 3 || la > 10))
    ui::MsgBox(std::string("アンカー体長は3m以上、10m以下を標準とする。\r\n") + kStandard, ui::MsgButtons::Ok,
               ui::MsgIcon::None, AppTitle);
}

// Calculates into the page's slope frame copy and then lets the frame show the outcome; the other
// way round it would show the previous values.
void frmAnchor::ShowJibanshiji() {
  MainModule2::Cal_JibanShijiryoku(DataNoriwaku, DataHaiti, DataKajyu, nullptr);
  FrameJibanshiji->ShowValues();
}

// Takes over a value from a reference table. No leave check runs on this path, so the store, the
// display and the dirty mark that go with a typed value are done here before the lengths are
// recalculated.
void frmAnchor::Picked(ui::ImText& box, double& stored, int facts, double value) {
  stored = value;
  page::FillBox(box, kBox[facts], value);
  MainModule2::MarkTeityakuDirty(CurNoriNo);
  Cal_Teityaku();
}

void frmAnchor::Command2_Click() {
  if (ui::MsgBox("「アンカー規格一覧」のページにアクセスしますか？", ui::MsgButtons::YesNo, ui::MsgIcon::Information,
                 AppTitle) != ui::MsgResult::Yes)
    return;
  // The page path is appended directly, so the configured base has to end with its own separator.
  MainModule2::OpenWithShell(window(), (shell::Install().techInfoBaseUrl + "anchor/index.htm").toStdString());
}
