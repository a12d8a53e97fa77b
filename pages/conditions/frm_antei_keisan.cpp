/*
 * Takes the stability inputs of a slope and derives the required restraining force Pr and, from
 * it, the forces per rock bolt or the anchor's design load. SetData copies the document's data,
 * the handlers change those copies, and GetData hands back the stability and load parts.
 * RecalcStability calculates Pr and then goes on to RecalcLoads; inputs that concern only the
 * loads call RecalcLoads directly. The handlers store a value and mark the affected results dirty
 * before recalculating. The case kind decides between the bolt and the anchor layout, and the
 * collapse type whether the slip gradient can be typed.
 */
#include "pages/conditions/frm_antei_keisan.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/no_value.h"
#include "core/shared_state.h"
#include "pages/conditions/material_dialogs.h"
#include "platform/ui/caption.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/im_text.h"
#include "platform/ui/label.h"
#include "platform/ui/vb_color.h"
#include "reference/dlg_sankou_alpha.h"
#include "reference/dlg_sankou_ch.h"
#include "shell/im_text_check.h"
#include "shell/page_helpers.h"

namespace {

constexpr page::BoxFacts kPFs{"imPFs", "のり面の計画安全率", "PFs =", "", "のり面の計画安全率", 0.01f, 9.99f, "0.00",
                              "0.00"};
constexpr page::BoxFacts kFs{"imFs", "現状安全率", "Fs =", "", "現状安全率", 0.01f, 9.99f, "0.00", "0.00"};
constexpr page::BoxFacts kC{"imC", "粘着力", "C =", "(kN/m<sup>2</sup>)", "粘着力", 0.0f, 999.9f, "##0.0", "##0.0"};
// The upper limit matches that of tanφ: 84.28° gives about 9.983, while 84.29° would give about
// 10.001 and pass the 9.99999 allowed there.
constexpr page::BoxFacts kFai{"imFai", "内部摩擦角", "", "(°)", "内部摩擦角", 0.01f, 84.28f, "#0.00", "#0.00"};
constexpr page::BoxFacts kTanFai{"imTanFai", "", "", "", "tanφ", 0.001f, 9.99999f, "0.00000", "0.00000"};
constexpr page::BoxFacts kPr{"imPr", "必要抑止力", "Pr =", "(kN/m)", "", 0.0f, 9999.9f, "###0.0", "###0.0"};
constexpr page::BoxFacts kThita{"imThita", "計算時のすべり面勾配", "α'=", "(°)", "すべり面勾配", 0.01f, 90.0f, "#0.00",
                                "#0.00"};
// A slip gradient that reached the data otherwise is let through within ±90°.
constexpr page::BoxFacts kThitaStored{"imThita", "", "", "", "すべり面勾配", -90.0f, 90.0f, "##0.00", "##0.00"};
constexpr page::BoxFacts kAlpha{"imAlpha", "打設傾角", "δ =", "(°)", "打設傾角", 0.0f, 90.0f, "#0.00", "#0.00"};
constexpr page::BoxFacts kDansuu{"imDansuu", "施工段数", "n =", "(段)", "", 0.0f, 99.0f, "#0", "#0"};
constexpr page::BoxFacts kSuihei{"imSuihei", "水平間隔", "＠ =", "(m)", "", 0.0f, 99.999f, "#0.000", "#0.000"};
constexpr page::BoxFacts kRamuda{"imTRamuda", "ロックボルト引張力の低減係数", "λ =", "", "ロックボルト引張力の低減係数",
                                 0.1f, 1.0f, "0.0", "0.0"};
constexpr page::BoxFacts kMyu{"imTMyu", "のり面工の低減係数", "μ =", "", "のり面工の低減係数", 0.1f, 1.0f, "0.0",
                              "0.0"};
constexpr page::BoxFacts kSendan{"imSendan", "せん断力", "S =", "(kN/本)", "", 0.0f, 9999.9f, "###0.0", "###0.0"};
// This and kHippariA describe two boxes for the same PtCalc, one in the bolt frame and one in the
// anchor frame. ApplyLayout shows only one of the two frames.
constexpr page::BoxFacts kHippari{"imHippari", "引張力", "Pt =", "(kN/本)", "", 0.0f, 9999.9f, "###0.0", "###0.0"};
constexpr page::BoxFacts kHippariA{"imHippariA", "設計荷重", "Pt =", "(kN/本)", "", 0.0f, 9999.9f, "###0.0",
                                   "###0.0"};

constexpr const char* kNoteBackCalc = "逆算するの場合、※印の一方を入力すると他方を自動的に計算します。(太字：入力　細字：計算)";
constexpr const char* kNoteFsComputed = "Fsを算出するには粘着力と内部摩擦角を設定してください。";
constexpr const char* kPrErr =
    "必要抑止力がマイナスのため以後の計算ができません。 [ 緑化基礎工 ] での検討をお勧めします。";

// Gives a calculated box the look of one that cannot be typed into; its value comes from the
// recalculation.
void Shown(ui::ImText& box) { box.SetReadOnlyLook(true); }

// The note wraps, but its part in brackets stays whole on a line of its own.
QString Note(const char* text) {
  // Looks for the last half-width bracket. The back-calculation note gets its line break before
  // the part on bold and light type; the other note has no bracket, so the search gives -1 and the
  // text stays as it is.
  QString note = QString::fromUtf8(text);
  const qsizetype bracket = note.lastIndexOf(QLatin1Char('('));
  if (bracket > 0) note.insert(bracket, QLatin1Char('\n'));
  return note;
}

void Enable(ui::ImText& box, bool on) {
  basImTextCheck::EnableWithColor(box, on, ui::kWindowBackground, ui::kDisabledGray);
}

}  // namespace

// Builds the frames for both case kinds at once; ApplyLayout later chooses which of them show.
// Most starting values are set before the handlers are attached, so they do not count as input by
// the user.
frmAnteiKeisan::frmAnteiKeisan(QWidget* parent) : QWidget(parent) {
  setObjectName(kFormName);
  setWindowTitle("安定計算と設計荷重");
  pickCh = &DlgSankouCh::Select;
  pickAlpha = &DlgSankouAlpha::Select;

  // The study method, across the top (rock bolts).
  FrameKentoutype = new QGroupBox("検討方法の選択", this);
  auto* kentou = new QGridLayout(FrameKentoutype);
  kentou->addWidget(OptKentouType.Add(0, "切土補強土工法[NEXCO] 、フリーフレーム工法(2008年度版)の計算手法で行う",
                                      FrameKentoutype),
                    0, 0);
  kentou->addWidget(OptKentouType.Add(1, "(旧)フリーフレーム工法(平成5年11月)の計算手法で行う", FrameKentoutype), 1,
                    0);
  CmdNEXCO = new ui::FlatButton("解説", FrameKentoutype);
  kentou->addWidget(CmdNEXCO, 0, 1);
  kentou->setColumnStretch(2, 1);

  // The bolt conditions.
  FrameInputJyouken = new QGroupBox(this);
  auto* jouken = new QGridLayout(FrameInputJyouken);
  imAlpha = page::AddRow(*jouken, 0, kAlpha).box;
  imDansuu = page::AddRow(*jouken, 1, kDansuu).box;
  imSuihei = page::AddRow(*jouken, 2, kSuihei).box;
  const page::Row thita = page::AddRow(*jouken, 3, kThita);
  imThita = thita.box;
  // The box is left out because SetThitaMode switches it through Enable, which also sets its
  // background.
  thitaRow_ = {thita.caption, thita.symbol, thita.unit};
  CommandThita = new QPushButton("すべり面勾配", FrameInputJyouken);
  CommandThita->setAutoDefault(false);
  jouken->addWidget(CommandThita, 3, page::kMarkColumn);
  jouken->setColumnStretch(page::kRowColumns, 1);
  Shown(*imDansuu);
  Shown(*imSuihei);

  // The stability of the slope.
  auto* FrameAntei = new QGroupBox(this);
  auto* antei = new QGridLayout(FrameAntei);
  imPFs = page::AddRow(*antei, 0, kPFs).box;
  senFs = new ui::CheckBox("逆算する", FrameAntei);
  senFs->setObjectName("senFs");
  senFs->SetValue(ui::kChecked);
  antei->addWidget(senFs, 1, page::kCaptionColumn);
  CmdGyakuzan = new ui::FlatButton("解説", FrameAntei);
  antei->addWidget(CmdGyakuzan, 1, page::kSymbolColumn, 1, 2, Qt::AlignLeft);
  const page::Row fs = page::AddRow(*antei, 2, kFs);
  imFs = fs.box;
  fsRow_ = {fs.caption, fs.symbol, fs.box, fs.unit};
  const page::Row c = page::AddRow(*antei, 3, kC, "※");
  imC = c.box;
  // The two marks form a pair, 0 for cohesion and 1 for the friction angle. SetInputMark uses the
  // same numbers, so their order is part of the rule.
  LabelKome[0] = c.mark;
  CommandInputC = new QPushButton("C = hを代入", FrameAntei);
  CommandInputC->setAutoDefault(false);
  antei->addWidget(CommandInputC, 3, page::kRowColumns);
  const page::Row fai = page::AddRow(*antei, 4, kFai, "※");
  imFai = fai.box;
  LabelKome[1] = fai.mark;
  // The option button φ = takes the place of the symbol in this column, so the symbol made by
  // AddRow is hidden to keep the two from overlapping.
  fai.symbol->hide();
  antei->addWidget(senFai.Add(0, "φ = ", FrameAntei), 4, page::kSymbolColumn);
  antei->addWidget(senFai.Add(1, "tanφ = ", FrameAntei), 5, page::kSymbolColumn);
  // tanφ is a second way to enter the same angle. It gets only a box beside its option button and
  // shares the mark of the φ row.
  imTanFai = page::MakeBox(kTanFai, FrameAntei);
  antei->addWidget(imTanFai, 5, page::kBoxColumn);
  senFai.SetValue(0, true);
  LabelFs = new ui::Caption(Note(kNoteBackCalc), FrameAntei);
  LabelFs->setWordWrap(true);
  antei->addWidget(LabelFs, 6, 0, 1, page::kRowColumns + 1);
  const page::Row pr = page::AddRow(*antei, 7, kPr);
  imPr = pr.box;
  Shown(*imPr);
  LabelPrErr = new ui::Label(kPrErr, FrameAntei);
  LabelPrErr->setObjectName("LabelPrErr");
  LabelPrErr->setWordWrap(true);
  LabelPrErr->SetForeColor(ui::VbColor(255));
  // Stays hidden until ShowStability finds a Pr that is zero or negative.
  LabelPrErr->hide();
  antei->addWidget(LabelPrErr, 8, 0, 1, page::kRowColumns + 1);
  antei->setColumnStretch(page::kRowColumns, 1);

  // The reduction factors of the NEXCO method.
  FrameRamuda = new QGroupBox(this);
  auto* ramuda = new QGridLayout(FrameRamuda);
  imTRamuda = page::AddRow(*ramuda, 0, kRamuda).box;
  const page::Row myu = page::AddRow(*ramuda, 1, kMyu);
  imTMyu = myu.box;
  LblMyu = myu.caption;
  LblMyuKigou = myu.symbol;
  CmdMue = new ui::FlatButton("解説", FrameRamuda);
  ramuda->addWidget(CmdMue, 1, page::kMarkColumn);
  auto* note1 = new ui::Caption("システムでは、すべり面勾配α’でロックボルトの検討を行います。", FrameRamuda);
  auto* note2 = new ui::Caption("各設置位置によるすべり面の設定は行えません。", FrameRamuda);
  ramuda->addWidget(note1, 2, 0, 1, page::kRowColumns + 1);
  ramuda->addWidget(note2, 3, 0, 1, page::kRowColumns + 1);
  ramuda->setColumnStretch(page::kRowColumns, 1);

  // The design forces: restraint effect, rock-bolt forces or the anchor load.
  FrameKouka = new QWidget(this);
  FrameYokushiKouka = new QGroupBox("抑止効果", FrameKouka);
  auto* kouka = new QVBoxLayout(FrameYokushiKouka);
  const char* effects[] = {"引き止め", "締め付け", "引き止め＋締め付け"};
  auto* effectRow = new QHBoxLayout;
  for (int i = 0; i < 3; ++i) effectRow->addWidget(senYokusi.Add(i, QString::fromUtf8(effects[i]), FrameYokushiKouka));
  effectRow->addStretch();
  kouka->addLayout(effectRow);
  senYokusi.SetValue(2, true);
  CheckAnzen = new ui::CheckBox("計画安全率を考慮する", FrameKouka);
  CheckAnzen->setObjectName("CheckAnzen");

  FrameRockbolt = new QGroupBox(FrameKouka);
  auto* rock = new QGridLayout(FrameRockbolt);
  imSendan = page::AddRow(*rock, 0, kSendan).box;
  imHippari = page::AddRow(*rock, 1, kHippari).box;
  Shown(*imSendan);
  Shown(*imHippari);
  // By the captions here, Pr = 100 kN/m with a spacing of 1.5 m and n = 5 rows gives S = 30 kN per
  // bolt, and Pt is S divided by the bracketed term.
  auto* shearFormula = new ui::Caption("S = Pr･＠ / n", FrameRockbolt);
  // The middle piece of the formula is a label of its own, because ShowRestraintFormula rewrites
  // it with the restraint effect. A spacing of 0 makes the three pieces read as one expression.
  LabelHippari = new ui::Caption(FrameRockbolt);
  LabelHippari->setObjectName("LabelHippari");
  auto* tensionFormula = new QHBoxLayout;
  tensionFormula->addWidget(new ui::Caption("Pt = S / (", FrameRockbolt));
  tensionFormula->addWidget(LabelHippari);
  tensionFormula->addWidget(new ui::Caption(")", FrameRockbolt));
  tensionFormula->addStretch();
  tensionFormula->setSpacing(0);
  rock->addWidget(shearFormula, 0, page::kMarkColumn);
  rock->addLayout(tensionFormula, 1, page::kMarkColumn);
  rock->setColumnStretch(page::kRowColumns, 1);

  FrameAnchor = new QGroupBox(FrameKouka);
  auto* anchor = new QGridLayout(FrameAnchor);
  imHippariA = page::AddRow(*anchor, 0, kHippariA).box;
  Shown(*imHippariA);
  LabelHippariA = new ui::Caption(FrameAnchor);
  LabelHippariA->setObjectName("LabelHippariA");
  auto* anchorFormula = new QHBoxLayout;
  anchorFormula->setSpacing(0);
  anchorFormula->addWidget(new ui::Caption("Pt = Pr･＠ / n / (", FrameAnchor));
  anchorFormula->addWidget(LabelHippariA);
  anchorFormula->addWidget(new ui::Caption(")", FrameAnchor));
  anchorFormula->addStretch();
  anchor->addLayout(anchorFormula, 1, 0, 1, page::kRowColumns + 1);
  anchor->setColumnStretch(page::kRowColumns, 1);

  auto* koukaLayout = new QVBoxLayout(FrameKouka);
  koukaLayout->setContentsMargins(0, 0, 0, 0);
  koukaLayout->addWidget(FrameYokushiKouka);
  koukaLayout->addWidget(CheckAnzen);
  koukaLayout->addWidget(FrameRockbolt);
  koukaLayout->addWidget(FrameAnchor);

  auto* left = new QVBoxLayout;
  left->addWidget(FrameInputJyouken);
  left->addWidget(FrameAntei);
  left->addStretch();
  auto* right = new QVBoxLayout;
  right->addWidget(FrameRamuda);
  right->addWidget(FrameKouka);
  right->addStretch();
  auto* columns = new QHBoxLayout;
  columns->addLayout(left, 1);
  columns->addLayout(right, 1);
  auto* page = new QVBoxLayout(this);
  page->addWidget(FrameKentoutype);
  page->addLayout(columns);
  page->addStretch();

  imPFs->onLostFocus = [this] { imPFs_LostFocus(); };
  imFs->onLostFocus = [this] { imFs_LostFocus(); };
  imC->onLostFocus = [this] { imC_LostFocus(); };
  imFai->onLostFocus = [this] { imFai_LostFocus(); };
  imTanFai->onLostFocus = [this] { imTanFai_LostFocus(); };
  imThita->onLostFocus = [this] { imThita_LostFocus(); };
  imAlpha->onLostFocus = [this] { imAlpha_LostFocus(); };
  imTRamuda->onLostFocus = [this] { imTRamuda_LostFocus(); };
  imTMyu->onLostFocus = [this] { imTMyu_LostFocus(); };
  // The mark moves as soon as a number is typed, before the box is left, so the user sees at once
  // which value of the pair counts as the input. Both angle boxes set mark 1.
  page::OnNumericKey(*imC, [this] { SetInputMark(0); });
  page::OnNumericKey(*imFai, [this] { SetInputMark(1); });
  page::OnNumericKey(*imTanFai, [this] { SetInputMark(1); });
  senFs->onClick = [this] { senFs_Click(); };
  senFai.onClick = [this](int index) { senFai_Click(index); };
  senYokusi.onClick = [this](int index) { senYokusi_Click(index); };
  CheckAnzen->onClick = [this] { CheckAnzen_Click(); };
  OptKentouType.onClick = [this](int index) { OptKentouType_Click(index); };
  connect(CommandInputC, &QPushButton::clicked, this, [this] { CommandInputC_Click(); });
  connect(CommandThita, &QPushButton::clicked, this, [this] { CommandThita_Click(); });
  // Makes a click handler for each explanation button. The name is kept as a bare pointer, which
  // works because string literals last as long as the program; a temporary string must not be
  // passed here.
  auto explainWith = [this](const char* name) { return [this, name] { conditions::ShowExplanation(window(), name); }; };
  CmdGyakuzan->onClick = explainWith("DlgKaisetuSoirCreteGyakuzan");
  CmdMue->onClick = explainWith("DlgKaisetuSoirCreteMue");
  CmdNEXCO->onClick = explainWith("DlgKaisetuSoirCreteTekkinSounyuu");

  OptKentouType.SetValue(0, true);
  ShowStudyMethod(0);
  ApplyLayout();
}

// What the case kind and the method show; hidden frames give their room to
// the ones below.
void frmAnteiKeisan::ApplyLayout() {
  // Any case kind other than 0 is handled as an anchor. The anchor layout has no choice of study
  // method and no reduction factors and always shows its forces; for rock bolts the selected
  // method decides.
  const bool anchor = heiyou_ != 0;
  FrameKentoutype->setVisible(!anchor);
  FrameRockbolt->setVisible(!anchor);
  FrameAnchor->setVisible(anchor);
  if (anchor) {
    FrameRamuda->setVisible(false);
    FrameKouka->setVisible(true);
  } else {
    ShowStudyMethod(OptKentouType.Selected());
  }
  // With this construction method the restraint effect and the safety factor option give way to μ
  // and the explanation buttons. Those widgets sit inside other frames, so making them visible
  // shows them only where the frame itself is shown.
  const bool soilCrete = KouhouType == kKouhouSoilCrete;
  FrameYokushiKouka->setVisible(!soilCrete);
  CheckAnzen->setVisible(!soilCrete);
  for (QWidget* w : std::initializer_list<QWidget*>{LblMyu, LblMyuKigou, imTMyu, CmdMue, CmdNEXCO, CmdGyakuzan})
    w->setVisible(soilCrete);
}

// Method 1 shows the design forces and method 0 the reduction factors, never both. Anchors return
// early, because ApplyLayout has already fixed their frames and a change of method must not undo
// that.
void frmAnteiKeisan::ShowStudyMethod(int index) {
  if (heiyou_ != 0) return;
  FrameKouka->setVisible(index == 1);
  FrameRamuda->setVisible(index != 1);
}

// --- the page operations --------------------------------------------------------

void frmAnteiKeisan::SetData(int16_t heiyou, int16_t houkai, CDataNoriwaku& noriwaku, CDataJyuuryo& jyuuryo,
                             CDataHaiti& haiti, CDataYokusi& yokusi, CDataKajyu& kajyu, CDataTikei& tikei) {
  // The case kind and the collapse type come first, then all the copies, and only then the
  // controls. Setting a control can run its handler, which recalculates from these members and
  // would otherwise mix old and new data.
  heiyou_ = heiyou;
  houkai_ = houkai;
  DataNoriwaku.Copy(noriwaku);
  DataJyuuryo.Copy(jyuuryo);
  DataHaiti.Copy(haiti);
  DataYokusi.Copy(yokusi);
  DataKajyu.Copy(kajyu);
  DataTikei.Copy(tikei);
  ApplyLayout();

  page::FillBox(*imPFs, kPFs, DataYokusi.PFs);
  // A box whose state changes runs its click as for the user; one that
  // keeps its state gets its mode drawn here.
  const int16_t backCalc = DataYokusi.senFs != 0 ? ui::kChecked : ui::kUnchecked;
  // Either way SetBackCalcMode runs, through the click or directly, so Pr and the loads are
  // recalculated on loading as well.
  if (senFs->Value() != backCalc) senFs->SetValue(backCalc);
  else SetBackCalcMode(backCalc == ui::kChecked);
  // Besides drawing the mark this brings the stored flag to 0 or 1, whatever non-zero value the
  // document held.
  SetInputMark(DataYokusi.senCFai != 0 ? 1 : 0);
  const int16_t fai = DataYokusi.senFai != 0 ? 1 : 0;
  if (!senFai.Value(fai)) senFai.SetValue(fai, true);
  else SetFaiMode(fai);
  ShowStability();
  SetThitaMode();
  page::FillBox(*imThita, kThita, DataYokusi.Thita);
  page::FillBox(*imAlpha, kAlpha, DataYokusi.Alpha);
  page::FillBox(*imSuihei, kSuihei, DataYokusi.Suihei);
  page::FillBox(*imDansuu, kDansuu, page::IntValue(DataYokusi.Dansuu));
  // A stored effect outside 0 to 2 leaves the option buttons as they are; ShowRestraintFormula
  // then shows the combined formula, as it does for 2.
  if (DataYokusi.senYokusi >= 0 && DataYokusi.senYokusi <= 2 && !senYokusi.Value(DataYokusi.senYokusi))
    senYokusi.SetValue(DataYokusi.senYokusi, true);
  const int16_t anzen = DataYokusi.senAnzen == 1 ? ui::kChecked : ui::kUnchecked;
  if (CheckAnzen->Value() != anzen) CheckAnzen->SetValue(anzen);
  // Called even when no control above has changed, since in that case no click has written the
  // formula for the new data.
  ShowRestraintFormula();
  page::FillBox(*imSendan, kSendan, DataKajyu.SSCalc);
  page::FillBox(*imHippari, kHippari, DataKajyu.PtCalc);
  page::FillBox(*imHippariA, kHippariA, DataKajyu.PtCalc);
  if (heiyou_ == 0) {
    // Only 1 selects the older method; any other stored number is shown as method 0. Anchor cases
    // skip this, as their layout does not depend on it.
    const int16_t type = DataYokusi.KentouType == 1 ? 1 : 0;
    if (!OptKentouType.Value(type)) OptKentouType.SetValue(type, true);
    else ShowStudyMethod(type);
  }
  page::FillBox(*imTRamuda, kRamuda, DataYokusi.TeigenKeisuu);
  page::FillBox(*imTMyu, kMyu, DataYokusi.myu);
}

// Hands back the two parts the page calculates or edits. The slope, weight, arrangement and
// terrain copies are input only.
void frmAnteiKeisan::GetData(CDataYokusi& yokusi, CDataKajyu& kajyu) {
  page::Commit(yokusi, DataYokusi);
  page::Commit(kajyu, DataKajyu);
}

// Every box is checked again; a computed value beyond its box's range (a
// back-calculated negative cohesion, an Fs above 9.99) or a document value
// is named with the box's message and takes the focus.
int16_t frmAnteiKeisan::CheckData() {
  // The slip gradient is held against the wider stored range here: -20° from the document passes,
  // although typing it into the box would be refused. The result is 0 when a box is refused and -1
  // when all pass.
  if (!page::RecheckAll({
      {imPFs, &kPFs},   {imFs, &kFs},           {imC, &kC},          {imFai, &kFai},
      {imTanFai, &kTanFai}, {imThita, &kThitaStored}, {imAlpha, &kAlpha}}))
    return 0;
  return -1;
}

// --- recomputation --------------------------------------------------------------

void frmAnteiKeisan::RecalcStability() {
  // Pr has to come first, because the loads are calculated from the same DataYokusi that receives
  // it. The stability boxes are refreshed in between, as one of C, φ and Fs may itself be a
  // result.
  DataYokusi.Cal_Pr(DataTikei, DataNoriwaku, DataJyuuryo);
  ShowStability();
  RecalcLoads();
}

void frmAnteiKeisan::RecalcLoads() {
  // The case kind is passed on so that one call serves bolts and anchors. Both tension boxes are
  // filled whichever frame is visible, so neither holds an old value when the layout changes.
  DataKajyu.Cal_KajyuHeiyou(heiyou_, DataTikei, DataNoriwaku, DataJyuuryo, DataHaiti, DataYokusi);
  page::FillBox(*imSendan, kSendan, DataKajyu.SSCalc);
  page::FillBox(*imHippari, kHippari, DataKajyu.PtCalc);
  page::FillBox(*imHippariA, kHippariA, DataKajyu.PtCalc);
}

void frmAnteiKeisan::ShowStability() {
  page::FillBox(*imFs, kFs, DataYokusi.fs);
  page::FillBox(*imC, kC, DataYokusi.C);
  page::FillBox(*imFai, kFai, DataYokusi.Fai);
  page::FillBox(*imTanFai, kTanFai, DataYokusi.TanFai);
  page::FillBox(*imPr, kPr, DataYokusi.Pr);
  // A Pr of exactly 0 counts as well as a negative one, while a missing value does not. In this
  // colour order 255 is pure red; with a positive Pr the text returns to its normal colour and the
  // message disappears.
  const bool negative = DataYokusi.Pr != kNoValue && DataYokusi.Pr <= 0;
  LabelPrErr->setVisible(negative);
  imPr->SetForeColor(ui::VbColor(negative ? 255u : uint32_t{ui::kButtonText}));
}

// --- modes ------------------------------------------------------------------------

void frmAnteiKeisan::SetBackCalcMode(bool backCalc) {
  // With back calculation on, Fs is an input and one of the marked pair is worked out from it.
  // With it off, Fs is the result, so its row is greyed and the marks vanish. The recalculation
  // belongs here so that loading and clicking both get it.
  for (QWidget* w : fsRow_) w->setEnabled(backCalc);
  Enable(*imFs, backCalc);
  for (ui::Label* mark : LabelKome) mark->setVisible(backCalc);
  LabelFs->setText(Note(backCalc ? kNoteBackCalc : kNoteFsComputed));
  RecalcStability();
}

// Records which of the pair the user gave, 0 for C and 1 for the angle, and draws the marks to
// match. In back calculation the other one is the result, so the flag must be right before
// RecalcStability runs.
void frmAnteiKeisan::SetInputMark(int typed) {
  DataYokusi.senCFai = typed;
  page::ShowPairMarks(LabelKome, typed != 0 ? 1 : 0);
}

// Only one of φ and tanφ can be edited at a time; the other follows from it.
void frmAnteiKeisan::SetFaiMode(int16_t sen) {
  Enable(*imFai, sen == 0);
  Enable(*imTanFai, sen != 0);
}

void frmAnteiKeisan::SetThitaMode() {
  // Collapse type 0 does not take a typed slip gradient, so the row, the box and the picker button
  // are all disabled together.
  const bool typed = houkai_ != 0;
  for (QWidget* w : thitaRow_) w->setEnabled(typed);
  Enable(*imThita, typed);
  CommandThita->setEnabled(typed);
}

void frmAnteiKeisan::ShowRestraintFormula() {
  QString formula;
  // Chooses the divisor shown in the tension formulas: holding back gives cosβ, tightening gives
  // sinβ･tanφ, and anything else the sum of both.
  switch (DataYokusi.senYokusi) {
    case 0: formula = "cosβ"; break;
    case 1: formula = "sinβ･tanφ"; break;
    default: formula = "sinβ･tanφ+cosβ"; break;
  }
  CheckAnzen->setEnabled(DataYokusi.senYokusi != 1);
  // The planned safety factor goes with the cosβ term. Effect 2 with the option on reads
  // sinβ･tanφ+cosβ･PFs; effect 1 has no such term, so the check box is disabled and nothing is
  // added even if it is still ticked.
  if (DataYokusi.senYokusi != 1 && DataYokusi.senAnzen == 1) formula += "･PFs";
  LabelHippari->setText(formula);
  LabelHippariA->setText(formula);
}

// --- handlers ---------------------------------------------------------------------

void frmAnteiKeisan::imPFs_LostFocus() {
  // Everything but a refusal goes on to mark the case dirty and recalculate, so the results are
  // refreshed even when the value stays the same. A refused entry leaves them untouched.
  if (page::CheckOnLeave(*imPFs, kPFs, DataYokusi.PFs) == page::Leave::Refused) return;
  MainModule2::MarkCaseDirty(CurNoriNo);
  RecalcStability();
}

void frmAnteiKeisan::imFs_LostFocus() {
  if (page::CheckOnLeave(*imFs, kFs, DataYokusi.fs) == page::Leave::Refused) return;
  MainModule2::MarkCaseDirty(CurNoriNo);
  RecalcStability();
}

void frmAnteiKeisan::imC_LostFocus() {
  const page::Leave result = page::CheckOnLeave(*imC, kC, DataYokusi.C);
  if (result == page::Leave::Refused) return;
  // The mark moves only for a changed value. Merely passing through a back-calculated C must not
  // turn it into the input, or the next calculation would work out the angle instead.
  if (result == page::Leave::Changed) SetInputMark(0);
  MainModule2::MarkCaseDirty(CurNoriNo);
  RecalcStability();
}

void frmAnteiKeisan::imFai_LostFocus() {
  const page::Leave result = page::CheckOnLeave(*imFai, kFai, DataYokusi.Fai);
  if (result == page::Leave::Refused) return;
  if (result == page::Leave::Changed) SetInputMark(1);
  // The pair has to agree before the stability is recalculated, so tanφ is brought in line first:
  // φ = 30° gives 0.57735.
  DataYokusi.Cal_Fai_TanFai();
  page::FillBox(*imTanFai, kTanFai, DataYokusi.TanFai);
  MainModule2::MarkCaseDirty(CurNoriNo);
  RecalcStability();
}

void frmAnteiKeisan::imTanFai_LostFocus() {
  const page::Leave result = page::CheckOnLeave(*imTanFai, kTanFai, DataYokusi.TanFai);
  if (result == page::Leave::Refused) return;
  if (result == page::Leave::Changed) SetInputMark(1);
  // The same step from the other side: tanφ = 1 gives φ = 45.00°, shown at once in the disabled
  // box.
  DataYokusi.Cal_Fai_TanFai();
  page::FillBox(*imFai, kFai, DataYokusi.Fai);
  MainModule2::MarkCaseDirty(CurNoriNo);
  RecalcStability();
}

void frmAnteiKeisan::imThita_LostFocus() {
  // A disabled box is not checked, because the gradient it shows comes from the document and may
  // lie outside the range for typing, which starts at 0.01°.
  if (!imThita->isEnabled()) return;
  if (page::CheckOnLeave(*imThita, kThita, DataYokusi.Thita) == page::Leave::Refused) return;
  MainModule2::MarkKajyuDirty(CurNoriNo);
  // The slip gradient and the driving angle are treated as load inputs: Pr is kept, and only the
  // forces per bolt or anchor are calculated again.
  RecalcLoads();
}

void frmAnteiKeisan::imAlpha_LostFocus() {
  if (page::CheckOnLeave(*imAlpha, kAlpha, DataYokusi.Alpha) == page::Leave::Refused) return;
  MainModule2::MarkKajyuDirty(CurNoriNo);
  RecalcLoads();
}

// λ and μ reach the stages through GetData.
void frmAnteiKeisan::imTRamuda_LostFocus() { page::CheckOnLeave(*imTRamuda, kRamuda, DataYokusi.TeigenKeisuu); }
void frmAnteiKeisan::imTMyu_LostFocus() { page::CheckOnLeave(*imTMyu, kMyu, DataYokusi.myu); }

void frmAnteiKeisan::senFs_Click() {
  // The flag is stored before the mode is set, because SetBackCalcMode ends in a recalculation
  // that reads DataYokusi.
  DataYokusi.senFs = senFs->Value() == ui::kChecked ? 1 : 0;
  MainModule2::MarkCaseDirty(CurNoriNo);
  SetBackCalcMode(DataYokusi.senFs != 0);
}

// Changes which of the two boxes takes input; the angle itself is not converted here, as both
// forms are already held in the copy.
void frmAnteiKeisan::senFai_Click(int index) {
  DataYokusi.senFai = static_cast<int16_t>(index);
  SetFaiMode(DataYokusi.senFai);
  MainModule2::MarkCaseDirty(CurNoriNo);
  RecalcStability();
}

void frmAnteiKeisan::senYokusi_Click(int index) {
  // Stored first, since both the formula text and the load calculation take the effect from
  // DataYokusi and not from the buttons.
  DataYokusi.senYokusi = static_cast<int16_t>(index);
  ShowRestraintFormula();
  MainModule2::MarkKajyuDirty(CurNoriNo);
  RecalcLoads();
}

void frmAnteiKeisan::CheckAnzen_Click() {
  DataYokusi.senAnzen = CheckAnzen->Value() == ui::kChecked ? 1 : 0;
  // The formula is rewritten here too, as the option adds or removes the PFs factor.
  ShowRestraintFormula();
  MainModule2::MarkKajyuDirty(CurNoriNo);
  RecalcLoads();
}

void frmAnteiKeisan::OptKentouType_Click(int index) {
  // The frames are switched without touching their values, so λ and μ keep their entries while
  // method 1 is shown. The loads are recalculated because the method is part of the data they are
  // worked out from.
  ShowStudyMethod(index);
  DataYokusi.KentouType = static_cast<int16_t>(index);
  MainModule2::MarkKajyuDirty(CurNoriNo);
  RecalcLoads();
}

void frmAnteiKeisan::CommandInputC_Click() {
  if (!pickCh) return;
  // The dialog works on a local value that starts as the present C, so a cancelled dialog, or one
  // that returns no value, leaves the stored cohesion alone.
  double c = DataYokusi.C;
  if (pickCh(window(), CurNoriNo, DataTikei.Cal_Ch(CurNoriNo), c) != -1 || c == kNoValue) return;
  // A picked cohesion counts as typed. C becomes the input of the pair before the recalculation,
  // which would otherwise be free to replace it in back calculation.
  DataYokusi.senCFai = 0;
  DataYokusi.C = c;
  page::FillBox(*imC, kC, DataYokusi.C);
  SetInputMark(0);
  MainModule2::MarkCaseDirty(CurNoriNo);
  RecalcStability();
}

void frmAnteiKeisan::CommandThita_Click() {
  if (!pickAlpha) return;
  const auto& a = DataTikei.HeiyouAlpha;
  double alpha = DataYokusi.Thita;
  int16_t result;
  // The collapse type decides which slope gradients are offered. Type 2 passes the first gradient,
  // 90° and an empty third place; type 4 passes the first two and 90°; the remaining types pass
  // all three.
  if (houkai_ == 2) result = pickAlpha(window(), CurNoriNo, a[0], 90, kNoValue, alpha);
  else if (houkai_ == 4) result = pickAlpha(window(), CurNoriNo, a[0], a[1], 90, alpha);
  else result = pickAlpha(window(), CurNoriNo, a[0], a[1], a[2], alpha);
  // The gradient is copied into the data only after OK. As in the typed case, the loads are then
  // marked and recalculated while Pr stays.
  if (result != -1) return;
  DataYokusi.Thita = alpha;
  page::FillBox(*imThita, kThita, DataYokusi.Thita);
  MainModule2::MarkKajyuDirty(CurNoriNo);
  RecalcLoads();
}
