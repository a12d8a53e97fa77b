/*
 * Runs the modal dialog in which the user picks a construction method, a study group, a collapse
 * shape and a design method, and turns them into one case number. The click handlers write the
 * choice into method_, group_, shape_ and syousa_, then refresh the widgets that depend on it; the
 * case is derived from the first three whenever it is needed. ShowForm loads the caller's values,
 * shows the dialog and copies the result back only after OK. While Form_Load sets the options,
 * loading_ keeps their handlers from overwriting the values being loaded.
 */
#include "pages/conditions/sen_nori_dlg.h"

#include <QResizeEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/reference/settings_file.h"
#include "core/shared_state.h"
#include "pages/conditions/sen_nori_selection.h"
#include "platform/ui/caption.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/forms.h"
#include "platform/ui/image_list.h"
#include "platform/ui/label.h"
#include "platform/ui/message_service.h"
#include "platform/ui/pic_gray.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/shape_label.h"
#include "platform/ui/twips.h"
#include "platform/ui/vb_color.h"
#include "reference/explain/explain_dialogs.h"
#include "shell/document_file.h"
#include "shell/install_settings.h"
#include "shell/main_frame.h"
#include "shell/shell_helpers.h"

namespace {

using SenNori::kGroupReferenceStudy;

// Indexed by method number, as kFeatureTexts is; the same number is the index of the option in
// OptFrameType and the value kept in method_.
const char* const kMethodCaptions[kMethodCount] = {"吹付枠工",   "ソイルクリート工法", "イージーシェルフ工法",
                                                    "GTフレーム工法", "台形フレーム工法", "RTフレーム工法"};
// The fixed headings of the methods and the methods under each, in columns.
struct MethodColumn {
  const char* heading;
  // Method numbers from top to bottom. BuildKouhouFrame skips a negative entry, so a column with
  // one method leaves its second row empty.
  std::array<int, 2> methods;  // -1: none
};
// The column order is for display only and differs from the numbering: the first column holds
// methods 0 and 4. Each method number must appear once, or that method has no option to select.
constexpr std::array<MethodColumn, 4> kMethodColumns = {{{"吹付枠", {0, 4}},
                                                         {"簡易吹付枠", {1, 2}},
                                                         {"補強土植生のり枠", {3, -1}},
                                                         {"強化簡易法枠", {5, -1}}}};

// Indexed by group number. The same caption occurs under several blocks, so only the heading above
// an option tells, for example, group 1 from group 4.
const char* const kGroupCaptions[SenNori::kGroupCount] = {
    "抑制工", "ロックボルト工併用", "グラウンドアンカー工併用", "抑制工", "ロックボルト工併用",
    "グラウンドアンカー工併用", "ロックボルト工併用", "グラウンドアンカー工併用", "緑化基礎工", "抑止可能な崩壊規模の算出"};
const char* const kBlockHeadings[4] = {"単独のり面", "複合のり面", "フリー", "その他"};
// The heading block of each group.
constexpr int BlockOfGroup(int group) { return group <= 2 ? 0 : group <= 5 ? 1 : group <= 7 ? 2 : 3; }
// The group numbers are those of the full list, not positions 0 to 4, so both option arrays can
// share one click handler. They fall into blocks 0, 0, 1, 1 and 2, which is why three headings are
// enough for this panel.
constexpr std::array<int, 5> kKaniGroups = {0, 1, 3, 4, 6};

const char* const kFeatureTexts[kMethodCount] = {
    "のり面に型枠を設置しモルタル吹付する工法で、高所や凹凸面のあるのり面に対しての施工が可能です。",
    "NETISにおいて設計比較対象技術に指定されています。また、技術審査証明を取得している工法です。",
    "枠は自在性と施工性に富んでいるので、緑の空間を残したり復元が可能となります。",
    "技術審査証明を取得しており、全面緑化できる新しい吹付のり枠工です。",
    "樹木の屈曲や損傷の要因となっていたのり枠（横枠）の角部分や、日光・降雨・夜露が十分に当たらない日陰部分を解消し、植物の成長に良好な環境をつくる工法です。",
    "最大性能が吹付枠工300と同程度で、工事費削減に有効です。景観が吹付枠工よりも柔らかく、自然風景に馴染みます。",
};

constexpr const char* kSekkeiQuestion = "「のり枠の設計方法に関する情報ページ」にアクセスしますか？";
constexpr const char* kSekkeiPath = "sekkeihouhou/index.htm";
constexpr const char* kKouhouQuestion = "「工法に関する情報ページ」にアクセスしますか？";
constexpr const char* kKouhouPath = "kouhou/index.htm";
constexpr const char* kMakerPath = "EasyShelf/index.htm#お問い合わせ";

// Heading colours of the chosen group's block and of the others.
constexpr uint32_t kChosenBack = ui::Rgb(192, 255, 192);
// Also used for the border of the chosen heading.
constexpr uint32_t kChosenText = ui::Rgb(0, 128, 0);
constexpr uint32_t kOtherBack = ui::Rgb(245, 245, 245);
constexpr uint32_t kOtherText = ui::kWindowText;
constexpr uint32_t kOtherLine = ui::Rgb(190, 190, 190);

constexpr QSize kPictureSize(176, 132);
constexpr int kDialogTopOffset = 800;   // twips below the main window's top
constexpr int kDialogLeftOffset = 200;  // twips right of its left

ui::ShapeLabel* Heading(const QString& caption, QWidget* parent) {
  auto* heading = new ui::ShapeLabel(caption, parent);
  heading->SetBackColor(ui::VbColor(kOtherBack));
  heading->SetForeColor(ui::VbColor(kOtherText));
  heading->SetBorderColor(ui::VbColor(kOtherLine));
  heading->setMinimumHeight(heading->sizeHint().height() + 4);
  return heading;
}

// The border width does more than decorate: HeadingStyle reads it back to tell whether a heading
// is the chosen one, so the two widths must stay different.
void SetHeadingLook(ui::ShapeLabel& heading, bool chosen) {
  heading.SetBackColor(ui::VbColor(chosen ? kChosenBack : kOtherBack));
  heading.SetForeColor(ui::VbColor(chosen ? kChosenText : kOtherText));
  // The chosen heading is framed in its text colour.
  heading.SetBorderColor(ui::VbColor(chosen ? kChosenText : kOtherLine));
  heading.SetBorderWidth(chosen ? SenNoriDlg::kStyleChosen : SenNoriDlg::kStyleOther);
}

QLabel* WrappedLabel(QWidget* parent) {
  auto* label = new ui::Caption(parent);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// A caption before a text that wraps: "機能 ：" and the case's text.
QHBoxLayout* CaptionedText(const QString& caption, QLabel* text, QWidget* parent) {
  // The row has no parent yet; it gets its owner when the caller adds it to another layout.
  auto* row = new QHBoxLayout;
  auto* label = new ui::Caption(caption, parent);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  row->addWidget(label, 0, Qt::AlignTop);
  row->addWidget(text, 1);
  return row;
}

// Serves as the stand-by picture of a shape that has none, and as the sheet DrawPicture passes
// along when it draws a picture faded or full.
QPixmap WhiteSheet() {
  QPixmap sheet(kPictureSize);
  sheet.fill(Qt::white);
  return sheet;
}

}  // namespace

SenNoriDlg::SenNoriDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("SenNoriDlg");
  setWindowTitle("工法の選択");
  ui::RegisterForm(this);

  // The frames are built first because the layout below places widgets they create, among them
  // LblTokutyou, CmbKouhou and FrameCalcType.
  BuildKouhouFrame();
  BuildKentouFrame();
  BuildCalcTypeFrame();
  BuildTikeiFrame();

  LblKinou = WrappedLabel(this);
  LblKinou->setObjectName("LblKinou");
  LblGenba = WrappedLabel(this);
  LblGenba->setObjectName("LblGenba");

  CheckKidou = new ui::CheckBox("システム起動時にこの画面を表示する。", this);
  CheckKidou->setObjectName("CheckKidou");
  CommandOK = new QPushButton("OK", this);
  CommandOK->setObjectName("CommandOK");
  CommandOK->setDefault(true);
  CommandCancel = new QPushButton("キャンセル", this);
  CommandCancel->setObjectName("CommandCancel");

  auto* feature = CaptionedText("特長　：", LblTokutyou, this);
  feature->addWidget(CmbKouhou, 0, Qt::AlignTop);

  auto* conditions = new QVBoxLayout;
  conditions->addWidget(FrameCalcType);
  conditions->addWidget(FrameEasyshelfLink);
  conditions->addWidget(FrameRTComment);
  conditions->addStretch();

  auto* middle = new QHBoxLayout;
  middle->addWidget(FrameKentou, 1);
  middle->addLayout(conditions);

  auto* texts = new QVBoxLayout;
  texts->addLayout(CaptionedText("機能 ：", LblKinou, this));
  texts->addLayout(CaptionedText("現場 ：", LblGenba, this));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(CheckKidou);
  buttons->addStretch();
  buttons->addWidget(CommandOK);
  buttons->addWidget(CommandCancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FrameKouhou);
  layout->addLayout(feature);
  layout->addLayout(middle);
  layout->addWidget(FrameTikei);
  layout->addLayout(texts);
  layout->addSpacing(4);
  layout->addLayout(buttons);
  // One size for every method, so the dialog does not jump as it changes:
  // what one method hides keeps its room, the texts the room of the longest.
  setMinimumWidth(920);
  // These widgets are hidden and shown as the method or group changes. Without the retained size
  // the layout would close up at each hide() and the rest of the dialog would move.
  for (QWidget* w : std::initializer_list<QWidget*>{FrameType[0], FrameType[1], FrameType[2], FrameCalcType,
                                                    FrameEasyshelfLink, FrameRTComment, LblTitle}) {
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
  }
  for (int i = 0; i < SenNori::kShapeCount; ++i)
    for (QWidget* w : {static_cast<QWidget*>(&OptTikei[i]), static_cast<QWidget*>(PicImage[static_cast<std::size_t>(i)])}) {
      QSizePolicy policy = w->sizePolicy();
      policy.setRetainSizeWhenHidden(true);
      w->setSizePolicy(policy);
    }

  // The handlers are attached once all widgets exist, since a single click refreshes widgets of
  // several frames.
  OptFrameType.onClick = [this](int i) { OptFrameType_Click(i); };
  OptKentou.onClick = [this](int i) { OptKentou_Click(i); };
  // Goes to the same handler as OptKentou because the options of both arrays are numbered by
  // group.
  OptKentouKani.onClick = [this](int i) { OptKentou_Click(i); };
  OptTikei.onClick = [this](int i) { OptTikei_Click(i); };
  OptSyousaType.onClick = [this](int i) { OptSyousaType_Click(i); };
  // One loop serves the four pictures and the four explanation buttons. All four buttons exist
  // because the two BuildGroupBlocks calls start at 0 and 2 and create two each.
  for (int i = 0; i < 4; ++i) {
    PicImage[static_cast<std::size_t>(i)]->onClick = [this, i] { PicImage_Click(i); };
    CmdKaisetu[static_cast<std::size_t>(i)]->onClick = [this, i] { CmdKaisetu_Click(i); };
  }
  CmbKouhou->onClick = [this] { CmbKouhou_Click(); };
  Command2->onClick = [this] { Command2_Click(); };
  LblLink->onClick = [this] { LblLink_Click(); };
  connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
}

// Lays out one column per heading with the method options under it. The feature label and the
// button made at the end belong to the dialog, not to this frame; the constructor places them in
// the row below it.
void SenNoriDlg::BuildKouhouFrame() {
  FrameKouhou = new QGroupBox("工法", this);
  auto* grid = new QGridLayout(FrameKouhou);
  grid->setHorizontalSpacing(16);
  for (std::size_t c = 0; c < kMethodColumns.size(); ++c) {
    const MethodColumn& column = kMethodColumns[c];
    LblKouhouTitle[c] = Heading(column.heading, FrameKouhou);
    grid->addWidget(LblKouhouTitle[c], 0, static_cast<int>(c));
    for (std::size_t r = 0; r < column.methods.size(); ++r) {
      const int method = column.methods[r];
      if (method < 0) continue;
      // The option is added under its method number, not its place in the grid: the second option
      // of the first column gets index 4. OptFrameType_Click can therefore take the index as the
      // method.
      auto* option = OptFrameType.Add(method, kMethodCaptions[method], FrameKouhou);
      option->setObjectName(QString("OptFrameType%1").arg(method));
      grid->addWidget(option, static_cast<int>(r) + 1, static_cast<int>(c));
    }
  }
  LblTokutyou = WrappedLabel(this);
  LblTokutyou->setObjectName("LblTokutyou");
  // A first reserve of two lines; resizeEvent replaces it with the measured height of the longest
  // text.
  LblTokutyou->setMinimumHeight(LblTokutyou->fontMetrics().height() * 2);
  CmbKouhou = new ui::FlatButton("工法の概要", this);
  CmbKouhou->setObjectName("CmbKouhou");
}

void SenNoriDlg::BuildKentouFrame() {
  FrameKentou = new QGroupBox("検討方法", this);
  auto* stack = new QGridLayout(FrameKentou);
  for (std::size_t f = 0; f < FrameType.size(); ++f) {
    FrameType[f] = new QWidget(FrameKentou);
    FrameType[f]->setObjectName(QString("FrameType%1").arg(f));
    stack->addWidget(FrameType[f], 0, 0);  // one over the other; one is shown
  }

  // FrameType(0): the ten groups of methods 0 and 4 in four blocks;
  // FrameType(1): the five groups of the catalogue methods in three.
  std::vector<int> allGroups(SenNori::kGroupCount);
  // A plain 0, 1, 2 ... list, so the full panel offers every group in order.
  for (int g = 0; g < SenNori::kGroupCount; ++g) allGroups[static_cast<std::size_t>(g)] = g;
  BuildGroupBlocks(*FrameType[0], allGroups, OptKentou, "OptKentou", LblKentouTitle.data(), 4, 0);
  BuildGroupBlocks(*FrameType[1], {kKaniGroups.begin(), kKaniGroups.end()}, OptKentouKani, "OptKentouKani",
                   LblKentouKaniTitle.data(), 3, 2);

  // FrameType(2): the GT frame, with a construction example.
  auto* gt = new QHBoxLayout(FrameType[2]);
  gt->setContentsMargins(0, 0, 0, 0);
  auto* kind = new QVBoxLayout;
  kind->addWidget(Heading("工種", FrameType[2]));
  auto* name = new ui::Caption("GTフレーム工法\n（限界状態設計法）", FrameType[2]);
  name->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  kind->addWidget(name);
  kind->addStretch();
  gt->addLayout(kind);
  gt->addSpacing(12);
  auto* example = new QVBoxLayout;
  PicGTFrame = new ui::PictureBox(FrameType[2]);
  PicGTFrame->setObjectName("PicGTFrame");
  PicGTFrame->SetBorder(true);
  PicGTFrame->setFixedSize(162, 122);
  PicGTFrame->SetPicture(ui::ImageListPicture(SenNori::kGTFramePicture, 1, QSize(160, 120)));
  example->addWidget(PicGTFrame);
  example->addWidget(new ui::Caption("（施工例）", FrameType[2]), 0, Qt::AlignHCenter);
  gt->addLayout(example);
  gt->addStretch();
}

// Fills one panel with headings in row 0, the options beneath their block's heading and two
// explanation buttons. `headings` must have room for `blocks` entries, and each group must fall
// into a block below `blocks`, or its option would stand in a column without a heading.
void SenNoriDlg::BuildGroupBlocks(QWidget& frame, const std::vector<int>& groups, ui::OptionArray& options,
                                  const char* name, ui::ShapeLabel** headings, int blocks, int firstKaisetu) {
  auto* grid = new QGridLayout(&frame);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(14);
  for (int block = 0; block < blocks; ++block) {
    headings[block] = Heading(kBlockHeadings[block], &frame);
    grid->addWidget(headings[block], 0, block);
  }
  // The next free row of each block; row 0 is taken by the heading.
  std::array<int, 4> rows = {1, 1, 1, 1};
  for (const int group : groups) {
    const int block = BlockOfGroup(group);
    auto* option = options.Add(group, kGroupCaptions[group], &frame);
    option->setObjectName(QString("%1%2").arg(name).arg(group));
    // Groups 3, 4 and 5 are all in block 1, so they land in column 1 at rows 1, 2 and 3, whatever
    // the other blocks have used.
    grid->addWidget(option, rows[static_cast<std::size_t>(block)]++, block);
  }
  // The explanations of the single-slope and the compound-slope shapes.
  for (int i = 0; i < 2; ++i) {
    // With firstKaisetu 2 the buttons become CmdKaisetu 2 and 3. The array is shared by both
    // panels, so the start values must not overlap.
    const auto k = static_cast<std::size_t>(firstKaisetu + i);
    CmdKaisetu[k] = new ui::FlatButton("解説", &frame);
    CmdKaisetu[k]->setObjectName(QString("CmdKaisetu%1").arg(k));
    // Row 4 is the first one free in both columns, as blocks 0 and 1 hold three options at most. A
    // fourth group in either would collide with the button.
    grid->addWidget(CmdKaisetu[k], 4, i, Qt::AlignLeft);
  }
  // The empty column and row after the content take the spare room, so the options stay together
  // at the top left.
  grid->setColumnStretch(4, 1);
  grid->setRowStretch(5, 1);
}

void SenNoriDlg::BuildCalcTypeFrame() {
  FrameCalcType = new QGroupBox("のり枠の設計方法", this);
  FrameCalcType->setObjectName("FrameCalcType");
  auto* box = new QVBoxLayout(FrameCalcType);
  const char* captions[2] = {"限界状態設計法", "許容応力度法"};
  // The index is the value kept in syousa_: 0 for limit-state design, 1 for allowable stress.
  for (int i = 0; i < 2; ++i) {
    auto* option = OptSyousaType.Add(i, captions[i], FrameCalcType);
    option->setObjectName(QString("OptSyousaType%1").arg(i));
    box->addWidget(option);
  }
  Command2 = new ui::FlatButton("設計方法について", FrameCalcType);
  Command2->setObjectName("Command2");
  box->addWidget(Command2, 0, Qt::AlignLeft);

  FrameEasyshelfLink = new QWidget(this);
  FrameEasyshelfLink->setObjectName("FrameEasyshelfLink");
  auto* link = new QVBoxLayout(FrameEasyshelfLink);
  link->setContentsMargins(0, 0, 0, 0);
  link->addWidget(new ui::Caption("※ 限界状態設計法につきましては、", FrameEasyshelfLink));
  auto* line = new QHBoxLayout;
  LblLink = new ui::Label("メーカー", FrameEasyshelfLink);
  LblLink->setObjectName("LblLink");
  LblLink->SetForeColor(QColor(0, 0, 255));
  QFont underlined = LblLink->font();
  underlined.setUnderline(true);
  LblLink->setFont(underlined);
  LblLink->SetLinkCursor(true);
  line->setSpacing(2);
  line->addSpacing(12);
  line->addWidget(LblLink);
  line->addWidget(new ui::Caption("へお問い合わせください", FrameEasyshelfLink));
  line->addStretch();
  link->addLayout(line);

  FrameRTComment = new QWidget(this);
  FrameRTComment->setObjectName("FrameRTComment");
  auto* rt = new QVBoxLayout(FrameRTComment);
  rt->setContentsMargins(0, 0, 0, 0);
  rt->addWidget(new ui::Caption("※RTフレーム工法のロックボルト工併用につきましては、", FrameRTComment));
  auto* second = new ui::Caption("　ロックボルト工併用に対応した専用の設計プログラムをご利用ください。", FrameRTComment);
  rt->addWidget(second);
}

void SenNoriDlg::BuildTikeiFrame() {
  FrameTikei = new QGroupBox("崩壊形状", this);
  FrameTikei->setObjectName("FrameTikei");
  auto* grid = new QGridLayout(FrameTikei);
  grid->setHorizontalSpacing(12);
  for (int i = 0; i < SenNori::kShapeCount; ++i) {
    auto* option = OptTikei.Add(i, QString(), FrameTikei);
    option->setObjectName(QString("OptTikei%1").arg(i));
    grid->addWidget(option, 0, i);
    auto* picture = new ui::PictureBox(FrameTikei);
    picture->setObjectName(QString("PicImage%1").arg(i));
    picture->SetBorder(true);
    // Two pixels more than the picture each way, which leaves one on each side for the border.
    picture->setFixedSize(kPictureSize + QSize(2, 2));
    PicImage[static_cast<std::size_t>(i)] = picture;
    grid->addWidget(picture, 1, i);
  }
  LblTitle = new ui::Caption(FrameTikei);
  LblTitle->setObjectName("LblTitle");
  // Lies in the same grid row as the shape options. ShowShapeChoices shows either this title, when
  // there is one shape, or the options, never both.
  grid->addWidget(LblTitle, 0, 0, 1, SenNori::kShapeCount);
  grid->setColumnStretch(SenNori::kShapeCount, 1);
  // The frame keeps its height when a group shows no option row.
  grid->setRowMinimumHeight(0, OptTikei[0].sizeHint().height());
}

int SenNoriDlg::HeadingStyle(const ui::ShapeLabel& heading) { return heading.BorderWidth(); }

// The height of a wrapped text depends on the label's width, so the reserved heights are worked
// out again at each resize, over all the texts and not just the one shown.
void SenNoriDlg::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The wrapped texts keep the height of the longest they can show.
  auto reserve = [](QLabel& label, const std::vector<QString>& texts) {
    const QFontMetrics metrics(label.font());
    // The width is kept at 1 or more for a label not laid out yet; the height of 10000 is just
    // ample room, so that the measured text is not limited by it.
    const QRect room(0, 0, std::max(1, label.contentsRect().width()), 10000);
    int height = 0;
    for (const QString& text : texts) height = std::max(height, metrics.boundingRect(room, Qt::TextWordWrap, text).height());
    // Set only on a change, so that a resize brought about by the new minimum does not ask for yet
    // another layout.
    if (label.minimumHeight() != height) label.setMinimumHeight(height);
  };
  std::vector<QString> features, kinou, genba;
  for (const char* text : kFeatureTexts) features.push_back(QString::fromUtf8(text));
  for (int16_t c = 0; c < kCaseCount; ++c) {
    std::string calc, site;
    MainModule2::CaseDescription(c, calc, site);
    kinou.push_back(QString::fromStdString(calc));
    genba.push_back(QString::fromStdString(site));
  }
  reserve(*LblTokutyou, features);
  reserve(*LblKinou, kinou);
  reserve(*LblGenba, genba);
}

// Combines the three current choices. It reads the members, so group_ and shape_ must be up to
// date before anything that calls it, such as ShowCaseTexts.
int16_t SenNoriDlg::DesignatedCase() const { return SenNori::CaseFromSelection(method_, group_, shape_); }

// Returns -1 after OK and 0 otherwise. The three reference arguments are both the opening
// selection and the result; on 0 they keep the caller's values.
int16_t SenNoriDlg::ShowForm(int16_t& frameType, int16_t& wakuSyousa, int16_t& senNori, float top, float left) {
  // Cleared first, so closing the window by any way other than OK counts as a cancel.
  result_ = 0;
  Form_Load(frameType, wakuSyousa, senNori);
  // Below and right of the main window's top left corner.
  move(ui::TwipsToPixels(static_cast<int>(left) + kDialogLeftOffset),
       ui::TwipsToPixels(static_cast<int>(top) + kDialogTopOffset));
  // A dialog made without a parent, as InstallSelectionDialog does, is shown over the main window
  // found by its form name.
  ui::ShowModal(*this, parentWidget() ? parentWidget() : ui::FindForm("MainFrame"));
  if (result_ == -1) {
    senNori = case_;
    frameType = method_;
    wakuSyousa = syousa_;
  }
  return result_;
}

void SenNoriDlg::Form_Load(int16_t frameType, int16_t wakuSyousa, int16_t senNori) {
  // Setting an option can fire its click handler. Without this flag OptFrameType_Click would put
  // group, shape and design method back to 0 and lose the case being loaded.
  loading_ = true;
  FrameEasyshelfLink->hide();
  FrameRTComment->hide();
  // What the dialog does not offer together opens on the method's first
  // group and shape.
  const SenNori::Opening opening = SenNori::OpeningFor(frameType, wakuSyousa, senNori);
  method_ = opening.method;
  syousa_ = opening.syousaType;
  group_ = opening.selection.group;
  shape_ = opening.selection.shape;
  case_ = DesignatedCase();
  RefreshSelection();
  CheckKidou->SetValue(CheckKidouValue == 1 ? ui::kChecked : ui::kUnchecked);
  OptSyousaType.SetValue(syousa_, true);
  OptFrameType.SetValue(method_, true);
  loading_ = false;
  ColourGroupLabels();
}

// Brings all widgets in line with the four members, which must be set beforehand. The order
// matters: ShowShapeChoices draws every picture faded, so SelectShape comes later to bring out the
// chosen one, and the group options get their general enabling before SelectGroupOption applies
// the exception for the reference study.
void SenNoriDlg::RefreshSelection() {
  ShowShapeChoices();
  ShowMethodGroups();
  // Old and new shape are the same here, so this only refreshes the texts and draws the chosen
  // picture in full.
  SelectShape(shape_);
  EnableKentouOptions();
  EnableKentouKaniOptions();
  SelectGroupOption();
  OptTikei.SetValue(shape_, true);
  SelectSyousaType();
  ShowFeatureText();
  FrameEasyshelfLink->setVisible(method_ == kKouhouEasyShelf);
  // A group option that was already selected fires nothing: the headings
  // still follow the group.
  ColourGroupLabels();
}

// Sets up the row of shapes for the current method and group: the number of captions decides how
// many are shown. All pictures end up faded, so the caller has to draw the chosen one afterwards.
void SenNoriDlg::ShowShapeChoices() {
  const std::vector<QString> captions = SenNori::ShapeCaptions(method_, group_);
  const bool single = captions.size() == 1;
  const QPixmap sheet = WhiteSheet();
  for (int i = 0; i < SenNori::kShapeCount; ++i) {
    const auto s = static_cast<std::size_t>(i);
    const bool shown = s < captions.size();
    OptTikei[i].setVisible(shown && !single);
    PicImage[s]->setVisible(shown);
    OptTikei[i].setText(shown ? captions[s] : QString());
    // Each picture is looked up by the case its own shape would give, not by the selected case.
    // The result may be empty even for a shape that is shown.
    const auto picture = shown ? SenNori::CasePicture(method_, SenNori::CaseFromSelection(method_, group_,
                                                                                        static_cast<int16_t>(i)))
                               : std::nullopt;
    pictures_[s] = picture ? ui::ImageListPicture(picture->list, picture->index, kPictureSize) : QPixmap();
    // Covers both a case without a picture and an image that could not be had, so DrawPicture has
    // a real pixmap in either event.
    if (pictures_[s].isNull()) pictures_[s] = sheet;
    DrawPicture(i, true);
  }
  LblTitle->setVisible(single);
  LblTitle->setText(single ? captions.front() : QString());
  ShowCaseTexts();
}

void SenNoriDlg::ShowCaseTexts() {
  std::string kinou, genba;
  MainModule2::CaseDescription(DesignatedCase(), kinou, genba);
  LblKinou->setText(QString::fromStdString(kinou));
  LblGenba->setText(QString::fromStdString(genba));
}

// Shows the one panel that fits the method; the three lie in the same grid cell, so the other two
// must be hidden.
void SenNoriDlg::ShowMethodGroups() {
  switch (method_) {
    case kKouhouFukituke:
    case kKouhouDaikei:
      FrameType[0]->show();
      FrameCalcType->show();
      FrameType[1]->hide();
      FrameType[2]->hide();
      FrameRTComment->hide();
      break;
    case kKouhouGTFrame:
      FrameType[2]->show();
      FrameType[0]->hide();
      FrameType[1]->hide();
      // This method has neither groups nor a choice of design method, so the design frame goes
      // too.
      FrameCalcType->hide();
      FrameRTComment->hide();
      break;
    // The catalogue methods share the second panel. FrameRTComment is not touched here because
    // EnableKentouKaniOptions sets it for each of them.
    default:
      FrameType[1]->show();
      FrameCalcType->show();
      FrameType[0]->hide();
      FrameType[2]->hide();
      break;
  }
}

// Moves the highlight: the new picture is drawn in full and the former one faded. Selecting the
// same shape again must not fade it, hence the comparison with the old value.
void SenNoriDlg::SelectShape(int16_t shape) {
  const int16_t old = shape_;
  shape_ = shape;
  ShowCaseTexts();
  DrawPicture(shape, false);
  if (old != shape && old >= 0 && old < SenNori::kShapeCount) DrawPicture(old, true);
}

void SenNoriDlg::DrawPicture(int shape, bool faded) {
  // Ignores a shape outside the row, which would otherwise index past the picture arrays.
  if (shape < 0 || shape >= SenNori::kShapeCount) return;
  const auto s = static_cast<std::size_t>(shape);
  // Made on the first call and kept, since a pixmap needs the running application and the sheet
  // does not change.
  static const QPixmap sheet = WhiteSheet();
  PicImage[s]->SetPicture(basPicGray::DrawPicGray(pictures_[s], sheet, faded ? 0 : -1));
  faded_[s] = faded;
}

void SenNoriDlg::EnableKentouOptions() {
  if (method_ != kKouhouFukituke && method_ != kKouhouDaikei) return;
  for (int group = 0; group < SenNori::kGroupCount; ++group)
    OptKentou[group].setEnabled(SenNori::GroupOffered(method_, static_cast<int16_t>(group)));
}

void SenNoriDlg::EnableKentouKaniOptions() {
  if (method_ != kKouhouSoilCrete && method_ != kKouhouEasyShelf && method_ != kKouhouRTFrame) return;
  for (const int group : kKaniGroups)
    OptKentouKani[group].setEnabled(SenNori::GroupOffered(method_, static_cast<int16_t>(group)));
  // Button 3 is the compound-slope explanation of the second panel; it is left out for this one
  // method.
  CmdKaisetu[3]->setVisible(method_ != kKouhouEasyShelf);
  FrameRTComment->setVisible(method_ == kKouhouRTFrame);
}

// Selects the option in the array of the visible panel. The GT frame method matches neither
// branch, as it has no group options.
void SenNoriDlg::SelectGroupOption() {
  if (method_ == kKouhouSoilCrete || method_ == kKouhouEasyShelf || method_ == kKouhouRTFrame) {
    OptKentouKani.SetValue(group_, true);
  } else if (method_ == kKouhouFukituke || method_ == kKouhouDaikei) {
    OptKentou.SetValue(group_, true);
    // Must follow EnableKentouOptions, which sets this same option from method and group alone,
    // without passing the design method.
    EnableSankouKentou();
    EnableGenkaiOption();
  }
}

// Limits the design methods to what the construction method allows. One method has only allowable
// stress, so syousa_ is forced to 1 there, even after OptFrameType_Click has set it to 0; the RT
// frame method keeps only limit-state design enabled.
void SenNoriDlg::SelectSyousaType() {
  if (method_ == kKouhouEasyShelf) {
    OptSyousaType[0].setEnabled(false);
    OptSyousaType[1].setEnabled(true);
    syousa_ = 1;
  } else {
    OptSyousaType[0].setEnabled(true);
    OptSyousaType[1].setEnabled(method_ != kKouhouRTFrame);
  }
  // The reference-study coupling holds here too: limit-state design stays
  // off while that group is chosen.
  EnableGenkaiOption();
  OptSyousaType.SetValue(syousa_, true);
}

void SenNoriDlg::ShowFeatureText() {
  // A method number outside the table gives an empty text instead of reading past it.
  LblTokutyou->setText(method_ >= 0 && method_ < kMethodCount ? kFeatureTexts[method_] : "");
}

// One half of a mutual lock, for the first method only: the reference study can be chosen only
// under allowable stress design. EnableGenkaiOption is the other half and blocks limit-state
// design while that group is chosen, so neither order of clicks reaches the excluded pair.
void SenNoriDlg::EnableSankouKentou() {
  if (method_ != kKouhouFukituke) return;
  OptKentou[kGroupReferenceStudy].setEnabled(syousa_ == 1);
}

void SenNoriDlg::EnableGenkaiOption() {
  if (method_ != kKouhouFukituke) return;
  OptSyousaType[0].setEnabled(group_ != kGroupReferenceStudy);
}

// Colours the headings of both panels, including the hidden one, so a later switch of panel needs
// no extra step. Group 4 gives block 1, so the second heading of each is highlighted. The second
// panel has no block 3.
void SenNoriDlg::ColourGroupLabels() {
  const int chosen = BlockOfGroup(group_);
  for (int block = 0; block < 4; ++block) {
    SetHeadingLook(*LblKentouTitle[static_cast<std::size_t>(block)], block == chosen);
    if (block < 3) SetHeadingLook(*LblKentouKaniTitle[static_cast<std::size_t>(block)], block == chosen);
  }
}

// A new group starts again at its first shape. shape_ is reset before ShowShapeChoices because the
// texts shown there come from the case of group and shape together.
void SenNoriDlg::GroupClick(int16_t group) {
  group_ = group;
  shape_ = 0;
  ShowShapeChoices();
  OptTikei.SetValue(0, true);
  // Drawn directly because option 0 may have been selected already, in which case SetValue fires
  // no click and the picture would stay faded.
  DrawPicture(0, false);
  EnableGenkaiOption();
  ColourGroupLabels();
}

// A new method drops the earlier group, shape and design method, since the new one may not offer
// them. RefreshSelection then corrects the design method where 0 is not allowed. If it fires
// OptKentou_Click on the way, that does no harm, as group and shape are already 0.
void SenNoriDlg::OptFrameType_Click(int index) {
  if (loading_) return;
  method_ = static_cast<int16_t>(index);
  group_ = 0;
  shape_ = 0;
  syousa_ = 0;
  RefreshSelection();
}

void SenNoriDlg::OptKentou_Click(int index) {
  if (loading_) return;
  GroupClick(static_cast<int16_t>(index));
}

void SenNoriDlg::OptTikei_Click(int index) {
  if (loading_) return;
  SelectShape(static_cast<int16_t>(index));
}

void SenNoriDlg::OptSyousaType_Click(int index) {
  if (loading_) return;
  syousa_ = static_cast<int16_t>(index);
  // The design method does not enter the case number, so pictures and texts stay; only the
  // reference-study option depends on it.
  EnableSankouKentou();
}

void SenNoriDlg::PicImage_Click(int index) {
  if (loading_) return;
  SelectShape(static_cast<int16_t>(index));
  // Moves the option mark to the clicked picture. Should this fire OptTikei_Click, the same shape
  // is selected once more, which changes nothing.
  OptTikei.SetValue(index, true);
}

// Buttons 0 and 2 explain the single-slope shapes, 1 and 3 the compound ones.
void SenNoriDlg::CmdKaisetu_Click(int index) { DlgKaisetuKeijyou::ShowFrom(static_cast<int16_t>(index), method_, this); }

// Opens the page only on an explicit Yes. The path is appended to the configured base address as
// it stands, so that address has to end with its separator.
void SenNoriDlg::OpenTechInfo(const char* question, const char* relativePath) {
  if (ui::MsgBox(question, ui::MsgButtons::YesNo, ui::MsgIcon::Information, AppTitle) != ui::MsgResult::Yes) return;
  MainModule2::OpenWithShell(this, (shell::Install().techInfoBaseUrl + relativePath).toStdString());
}

void SenNoriDlg::CmbKouhou_Click() { OpenTechInfo(kKouhouQuestion, kKouhouPath); }

void SenNoriDlg::Command2_Click() { OpenTechInfo(kSekkeiQuestion, kSekkeiPath); }

void SenNoriDlg::LblLink_Click() {
  // Opens the page at once, without the question OpenTechInfo asks.
  MainModule2::OpenWithShell(this, (shell::Install().techInfoBaseUrl + kMakerPath).toStdString());
}

// The start-up setting is stored here and nowhere else in the dialog, so a cancel also discards a
// change to the check box.
void SenNoriDlg::CommandOK_Click() {
  result_ = -1;
  CheckKidouValue = CheckKidou->Value() == ui::kChecked ? 1 : 0;
  // Needed because the click handlers change group_ and shape_ but leave case_ at the value from
  // Form_Load.
  case_ = DesignatedCase();
  syousa_ = OptSyousaType.Value(0) ? 0 : 1;
  accept();
}

void SenNoriDlg::CommandCancel_Click() {
  result_ = 0;
  reject();
}

namespace SenNori {

// Gives the main frame a function to call, so it can open the dialog without knowing its class.
// Each call builds a new dialog that is destroyed on return; nothing but the reference arguments
// and the stored start-up setting carries over to the next one.
void InstallSelectionDialog() {
  MainFrame::SetSelectionDialog([](int16_t& kouhouType, int16_t& syousaType, int16_t& noriNo, int top, int left) {
    SenNoriDlg dialog;
    return dialog.ShowForm(kouhouType, syousaType, noriNo, static_cast<float>(top), static_cast<float>(left));
  });
}

}  // namespace SenNori
