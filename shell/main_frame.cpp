/*
 * Builds and runs the main window: the menu, a scrolling column of step buttons and the area for
 * the current page. StepItems holds the shared state of the steps; OnStepItemChanged brings
 * captions and visibility to the buttons, and EnableTreeItems their colours. Menu commands and
 * step changes first let the current page check its data, which can refuse, and go on to ShowForm
 * only after that. A changed case or document ends in RefreshMainFrame, which sets up the steps,
 * shows the first page and lays out the column. Layout sums are in twips and become pixels when
 * widgets are placed.
 */
#include "shell/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QShowEvent>
#include <QShortcut>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <algorithm>
#include <cmath>

#include "core/design_case.h"
#include "core/reference/settings_file.h"
#include "core/shared_state.h"
#include "core/step_tree.h"
#include "core/working_set.h"
#include "platform/ui/forms.h"
#include "platform/ui/message_service.h"
#include "platform/ui/shape_label.h"
#include "platform/ui/twips.h"
#include "platform/ui/vb_color.h"
#include "shell/app_paths.h"
#include "shell/dlg_version.h"
#include "shell/document_file.h"
#include "shell/install_settings.h"
#include "shell/pages.h"
#include "shell/recent_files.h"
#include "shell/shell_helpers.h"

namespace {

// The step column, in twips.
constexpr int kPaneStartWidth = 3200;
constexpr int kPaneMinWidth = 2000;
constexpr int kPaneMaxWidth = 6000;
// One unit of the scroll bar, in twips; PlaceColumn and ShowStep multiply the bar's value by it.
constexpr int kScrollStep = 500;
// The header (case, design method, construction method, the selection
// button) stands above the scrolled steps; the first step keeps this gap
// below the top of the steps' area.
constexpr int kFirstStepTop = 135;
constexpr int kHeaderGap = 135;
constexpr int kStepHeight = 600;
// Measured from the top of one step to the top of the next, so 900 - 600 leaves 300 twips for the
// connector.
constexpr int kStepPitch = 900;  // button and connector line
constexpr int kStepMargin = 150;

// The window's least size, in twips: the header of the step column, the
// current step and the page's first column stay in view.
constexpr int kMinPageWidth = 4800;
constexpr int kMinClientHeight = 5400;

int Px(int twips) { return ui::TwipsToPixels(twips); }


// The hook is a function-local static that belongs to no window, so it can be set before a frame
// is built.
MainFrame::SelectionDialog& SelectionDialogHook() {
  static MainFrame::SelectionDialog dialog;
  return dialog;
}

QHash<QString, MainFrame::ToolHandler>& ToolHandlers() {
  static QHash<QString, MainFrame::ToolHandler> handlers;
  return handlers;
}

// Indexed by KouhouType, so the order of the texts must follow the numbering of the methods.
const char* const kKouhouText[kMethodCount] = {"【吹付枠工】", "【ソイルクリート工法】", "【イージーシェルフ工法】",
                                                "【GTフレーム工法】", "【台形フレーム工法】", "【RTフレーム工法】"};

struct Look {
  uint32_t face, line, caption;
  bool enabled;
};
constexpr Look kDisabledLook{ui::Rgb(217, 216, 208), ui::Rgb(128, 128, 128), ui::Rgb(128, 128, 128), false};
constexpr Look kStepLook{ui::Rgb(255, 255, 217), ui::Rgb(128, 0, 0), ui::Rgb(64, 0, 0), true};
constexpr Look kCurrentLook{ui::Rgb(221, 126, 21), ui::Rgb(128, 64, 0), ui::Rgb(255, 255, 255), true};

// The menu: caption and key, "-" a separator, children a sub-menu.
struct MenuItem {
  const char* caption;
  const char* key;
  std::vector<MenuItem> children = {};
};

const MenuItem kSeparator{"-", ""};

std::vector<MenuItem> MenuTree() {
  std::vector<MenuItem> usedFiles;
  // MenuItem holds bare character pointers, so these strings must outlive the call. Both lists are
  // filled once, before any pointer is taken; a later call that let them grow could move the
  // strings under pointers already handed out.
  static std::vector<std::string> keys, captions;
  if (keys.empty())
    for (int i = 1; i <= 10; ++i) {
      keys.push_back("IDM_FILE_USED_" + std::to_string(i));
      captions.push_back("最近使ったファイル" + std::to_string(i));
    }
  std::vector<MenuItem> file = {{"新規作成(&N)", "IDM_FILE_NEW"}, {"ファイルを開く(&O)...", "IDM_FILE_OPEN"}, kSeparator,
                                {"上書き保存(&S)", "IDM_FILE_SAVE"}, {"名前を付けて保存(&A)...", "IDM_FILE_SAVE_AS"},
                                kSeparator};
  // Index 0 carries the key ending in 1, and index 9 the one ending in 10.
  for (int i = 0; i < 10; ++i) file.push_back({captions[static_cast<std::size_t>(i)].c_str(), keys[static_cast<std::size_t>(i)].c_str()});
  file.insert(file.end(), {kSeparator, {"履歴ファイルリストの削除", "IDM_FILE_USED_DELETE"}, kSeparator, {"終了(&X)", "IDM_FILE_END"}});

  return {
      {"ファイル(&F)", "IDM_FILE", file},
      {"規格(&T)",
       "IDM_KIKAKU",
       {{"異形鉄筋(&I)...", "IDM_KIKAKU_TEKKIN"},
        {"ロックボルト材(&R)...", "IDM_KIKAKU_ROCKBOLT"},
        kSeparator,
        {"ソイルクリート(&S)...", "IDM_KIKAKU_SOIL"},
        {"イージーシェルフ(&E)...", "IDM_KIKAKU_EASY"},
        {"RTフレーム(&T)...", "IDM_KIKAKU_RT"},
        kSeparator,
        {"GTフレーム(&G)...",
         "IDM_KIKAKU_GTF",
         {{"GTフレーム(&F)...", "IDM_KIKAKU_GTF_FRAME"}, {"ジオグリッド(&G)...", "IDM_KIKAKU_GTF_GRID"}}}}},
      {"設定(&S)",
       "IDM_SET",
       {{"設計積雪深の設定(&Y)...", "IDM_SET_SNOW_DEPTH"},
        {"Mmax・Smax 算出式",
         "IDM_SET_MMT_SDR",
         {{"全国特定法面保護協会(&Z)...", "IDM_SET_MMT_SDR_ZENTOKUTEI"},
          {"フリーフレーム協会(&F)...", "IDM_SET_MMT_SDR_FREE_FRAME"},
          {"土木学会構造力学公式集(&K)...", "IDM_SET_MMT_SDR_KOUSIKI"}}},
        {"Mmax 算出式（ソイルクリート工法）", "IDM_SET_SOILCRETE"},
        {"テンドン極限、降伏引張り力に対する低減率(&H)...", "IDM_SET_HIPPARI_TEIGEN"}}},
      {"参考値(&R)",
       "IDM_SANKOU",
       {{"標準枠断面(&H)...", "IDM_SANKOU_DANMEN"},
        {"箱抜き径(&N)...", "IDM_SANKOU_HAKONUKI"},
        {"単位体積重量(&W)",
         "IDM_SANKOU_WEIGHT",
         {{"移動土塊(&D)...", "IDM_SANKOU_WEIGHT_DOKAI"},
          {"のり枠(&N)...", "IDM_SANKOU_WEIGHT_NORIWAKU"},
          {"中詰め材(&T)...", "IDM_SANKOU_WEIGHT_NAKATUME"},
          {"積雪(&S)...", "IDM_SANKOU_WEIGHT_YUKI"}}},
        kSeparator,
        {"許容応力度法(仕様規定型)(&O)", "IDM_SANKOU_KYOYOU", {{"コンクリートの許容応力度(&O)...", "IDM_SANKOU_OURYOKU"}}},
        {"限界状態設計法（性能照査型)(&F)",
         "IDM_SANKOU_SEINOU",
         {{"モルタル/コンクリートの照査条件(&M)", "IDM_SANKOU_SEINOU_WAKU"},
          {"鉄筋の照査条件(&B)", "IDM_SANKOU_SEINOU_TEKKIN"},
          {"安全係数(&A)", "IDM_SANKOU_SEINOU_ANZENKEISUU"},
          {"許容ひび割れ幅係数(&W)", "IDM_SANKOU_SEINOU_HIBIHABA"}}},
        kSeparator,
        {"鋼材の許容応力度(&K)",
         "IDM_SANKOU_ZAI_OURYOKU",
         {{"主アンカー(&A)...", "IDM_SANKOU_ZAI_OURYOKU_SYU_ANCHOR"}, {"ロックボルト(&R)...", "IDM_SANKOU_ZAI_OURYOKU_ROCKBOLT"}}},
        {"地盤の許容支持力(&J)", "IDM_SANKOU_JIBANSHIJI"},
        kSeparator,
        {"極限周面摩擦抵抗(&M)",
         "IDM_SANKOU_MASATU",
         {{"ロックボルト(&R)...", "IDM_SANKOU_MASATU_ROCKBOLT"}, {"グラウンドアンカー(&A)...", "IDM_SANKOU_MASATU_ANCHOR"}}},
        {"許容付着応力度(&F)",
         "IDM_SANKOU_FUTYAKU",
         {{"ロックボルト(&R)...", "IDM_SANKOU_FUTYAKU_ROCKBOLT"}, {"グラウンドアンカー(&A)...", "IDM_SANKOU_FUTYAKU_ANCHOR"}}},
        {"引き抜きに対する安全率(&A)",
         "IDM_SANKOU_HIKI_ANZEN",
         {{"ロックボルト(&R)...", "IDM_SANKOU_HIKI_ANZEN_ROCKBOLT"}, {"グラウンドアンカー(&A)...", "IDM_SANKOU_HIKI_ANZEN_ANCHOR"}}},
        {"プレートの許容曲げ応力度(&P)...", "IDM_SANKOU_PLATE_MAGE"},
        kSeparator,
        {"標準スパン(&S)...", "IDM_SANKOU_SPAN"},
        {"GTフレーム工法(&G)",
         "IDM_SANKOU_GTF",
         {{"単位体積重量(のり枠)(&W)", "IDM_SANKOU_GTF_GAMMA"},
          {"部分安全係数(&A)", "IDM_SANKOU_GTF_ANZENKEISUU"},
          {"植生基材の吹付厚(&D)", "IDM_SANKOU_GTF_FUKITUKEATU"}}}}},
      {"ヘルプ(&H)",
       "IDM_HELP",
       {{"取り扱い説明書(PDF)(&H)", "IDM_HELP_HELP"},
        kSeparator,
        {"サポートページ(&S)", "IDM_HELP_MELKO"},
        {"技術情報サービス「クエンビーネット」(&I)", "IDM_HELP_QUENBY"},
        kSeparator,
        {"アップデート確認(&U)", "IDM_HELP_UPDATE"},
        kSeparator,
        {"バージョン情報(&V)...", "IDM_HELP_VERSION"}}},
  };
}

// Commands after which the page shows the changed reference values.
bool RefreshesPage(const QString& key) {
  static const QStringList keys = {"IDM_KIKAKU_TEKKIN",          "IDM_KIKAKU_ROCKBOLT",        "IDM_SET_SNOW_DEPTH",
                                   "IDM_SET_MMT_SDR_ZENTOKUTEI", "IDM_SET_MMT_SDR_FREE_FRAME", "IDM_SET_MMT_SDR_KOUSIKI",
                                   "IDM_SET_SOILCRETE",          "IDM_SET_HIPPARI_TEIGEN"};
  return keys.contains(key);
}

}  // namespace

void MainFrame::SetSelectionDialog(SelectionDialog dialog) { SelectionDialogHook() = std::move(dialog); }

void MainFrame::SetToolHandler(const QString& key, ToolHandler handler) {
  // An empty handler removes the entry, after which the command runs no handler.
  if (handler) ToolHandlers().insert(key, std::move(handler));
  else ToolHandlers().remove(key);
}

namespace {
MainFrame* shownFrame = nullptr;  // the program's one main window
}  // namespace

// Before a frame exists, or after it is gone, the stored start position answers instead of the
// live one.
int MainFrame::TopTwips() { return shownFrame ? ui::PixelsToTwips(shownFrame->y()) : MainTop; }
int MainFrame::LeftTwips() { return shownFrame ? ui::PixelsToTwips(shownFrame->x()) : MainLeft; }
MainFrame* MainFrame::Shown() { return shownFrame; }

MainFrame::MainFrame() {
  shownFrame = this;
  setObjectName("MainFrame");
  move(ui::TwipsToPixels(MainLeft), ui::TwipsToPixels(MainTop));
  resize(ui::TwipsToPixels(MainWidth), ui::TwipsToPixels(MainHeight));
  // The menu comes first because BuildPane ends up in LimitPane, which asks the tool bar for its
  // height.
  BuildMenu();
  BuildPane();
  // From the keyboard: the next and the previous step that can be chosen.
  auto* nextStep = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this);
  connect(nextStep, &QShortcut::activated, this, [this] { StepBy(1); });
  auto* previousStep = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this);
  connect(previousStep, &QShortcut::activated, this, [this] { StepBy(-1); });
  // This hook and the next capture the window, so the destructor has to clear them before the
  // object goes away.
  OnStepItemChanged = [this](int16_t index) { ShowStepItem(index); };
  FileModule::OnDocumentShown = [this] {
    UpdateCaption();
    ShowRecentFiles();
  };
  UpdateCaption();
  ShowRecentFiles();
}

MainFrame::~MainFrame() {
  // A frame built later may have taken over the pointer; it is cleared only when it still names
  // this one.
  if (shownFrame == this) shownFrame = nullptr;
  shell::SetPageHost(nullptr);
  OnStepItemChanged = nullptr;
  FileModule::OnDocumentShown = nullptr;
}

void MainFrame::UpdateCaption() {
  setWindowTitle(QString::fromStdString(CurFilePath.empty() ? AppTitle : MainModule2::MakeWindowCaption(CurFilePath)));
}

void MainFrame::BuildMenu() {
  // A std::function, because the lambda calls itself for sub-menus. Its captures by reference are
  // fine since it does not outlive BuildMenu.
  std::function<void(QMenu*, const std::vector<MenuItem>&)> addItems = [&](QMenu* menu, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
      if (std::string(item.caption) == "-") {
        menu->addSeparator();
      } else if (!item.children.empty()) {
        QMenu* sub = menu->addMenu(QString::fromUtf8(item.caption));
        sub->setObjectName(item.key);
        addItems(sub, item.children);
      } else {
        QAction* action = menu->addAction(QString::fromUtf8(item.caption));
        const QString key = QString::fromLatin1(item.key);
        action->setObjectName(key);
        // The key is captured by value, because the action outlives the temporary menu tree it was
        // read from.
        connect(action, &QAction::triggered, this, [this, key] { ToolClick(key); });
        tools_.insert(key, action);
      }
    }
  };
  for (const MenuItem& top : MenuTree()) {
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(top.caption));
    menu->setObjectName(top.key);
    addItems(menu, top.children);
  }
  // Tools the control defines outside the menu tree: they only commit.
  for (const char* key : {"IDM_FILE_PRINT", "IDM_FILE_PRINT_EASY", "IDM_FILE_PRINT_ALL"}) {
    auto* action = new QAction(this);
    action->setObjectName(key);
    tools_.insert(key, action);
  }

  toolBar_ = addToolBar("標準");
  toolBar_->setObjectName("SSActiveToolBars1");
  toolBar_->setMovable(false);
  toolBar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  toolBar_->setIconSize(QSize(16, 16));  // a low bar leaves the height to the page
  // The actions must already be in tools_: operator[] on a missing key would insert a null
  // pointer, and the call would go through it.
  tools_["IDM_FILE_NEW"]->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
  tools_["IDM_FILE_OPEN"]->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  tools_["IDM_FILE_SAVE"]->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  toolBar_->addAction(tools_["IDM_FILE_NEW"]);
  toolBar_->addAction(tools_["IDM_FILE_OPEN"]);
  toolBar_->addAction(tools_["IDM_FILE_SAVE"]);
}

void MainFrame::BuildPane() {
  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setObjectName("MainSplitter");
  splitter_->setChildrenCollapsible(false);

  PainPic = new QWidget;
  PainPic->setObjectName("PainPic");
  PainPic->setAutoFillBackground(true);
  // FlowPic is the viewport of the column. It clips Pic_SenNori, which is as tall as the whole
  // list of steps and is moved up behind it when scrolling.
  FlowPic = new QWidget(PainPic);
  FlowPic->setObjectName("FlowPic");
  Pic_SenNori = new QWidget(FlowPic);
  Pic_SenNori->setObjectName("Pic_SenNori");
  Pic_SenNori->setFocusPolicy(Qt::ClickFocus);
  VScroll1 = new QScrollBar(Qt::Vertical, PainPic);
  VScroll1->setObjectName("VScroll1");
  connect(VScroll1, &QScrollBar::valueChanged, this, [this] { PlaceColumn(); });

  const QColor labelColor = ui::VbColor(ui::Rgb(64, 0, 0));
  auto label = [&](const char* name, bool bold) {
    auto* l = new QLabel(PainPic);
    l->setObjectName(name);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, labelColor);
    l->setPalette(p);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    if (bold) {
      QFont f = l->font();
      f.setBold(true);
      l->setFont(f);
    }
    return l;
  };
  ShapeL_SenNori = label("ShapeL_SenNori", true);
  lblSyousaType = label("lblSyousaType", false);
  lblKouhouType = label("lblKouhouType", false);
  BtnNoriSelect = new QPushButton("工法・検討ケースの選択...", PainPic);
  BtnNoriSelect->setObjectName("BtnNoriSelect");
  connect(BtnNoriSelect, &QPushButton::clicked, this, [this] { SelectDesignCase(); });

  // The buttons are made once and start hidden; ShowStepItem later gives them caption and
  // visibility. The index is captured by value, so a click reports its own step.
  for (int16_t i = 0; i < kStepCount; ++i) {
    auto* step = new ui::ShapeLabel(Pic_SenNori);
    step->setObjectName(QString("ShapeL_Sen%1").arg(i));
    step->SetShape(ui::ShapeLabel::Shape::RoundedRectangle);
    step->SetWordWrap(true);
    step->setVisible(false);
    step->onClick = [this, i] { ShapeL_Sen_Click(i); };
    ShapeL_Sen[static_cast<std::size_t>(i)] = step;
    if (i > 0) {
      auto* line = new QFrame(Pic_SenNori);
      line->setObjectName(QString("Line1%1").arg(i - 1));
      line->setFrameShape(QFrame::VLine);
      // Connector i - 1 leads into step i, which is why the first step has none and ShowStepItem
      // shows or hides the two together.
      line->setLineWidth(2);
      line->setVisible(false);
      Line1[static_cast<std::size_t>(i - 1)] = line;
    }
  }

  // The page of the current step fills the area; a page larger than the
  // area scrolls.
  pageArea_ = new QWidget;
  pageArea_->setObjectName("PageArea");
  auto* areaLayout = new QVBoxLayout(pageArea_);
  areaLayout->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea;
  scroll->setObjectName("PageScroll");
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* pageHost = new QWidget;
  pageHost->setObjectName("PageHost");
  auto* hostLayout = new QVBoxLayout(pageHost);
  hostLayout->setContentsMargins(0, 0, 0, 0);
  scroll->setWidget(pageHost);
  areaLayout->addWidget(scroll);
  shell::SetPageHost(pageHost);
  splitter_->addWidget(PainPic);
  splitter_->addWidget(pageArea_);
  splitter_->setStretchFactor(0, 0);
  splitter_->setStretchFactor(1, 1);
  // The divider moves within the pane's limits, so neither side is hidden.
  pageArea_->setMinimumWidth(Px(kMinPageWidth));
  // The limits depend on the caption of the selection button and on the step labels, so these must
  // exist by now.
  LimitPane();
  PainPic->installEventFilter(this);
  // The wheel anywhere over the step column scrolls it.
  for (QWidget* w : {PainPic, FlowPic, Pic_SenNori}) w->installEventFilter(this);
  // Labels, buttons and the scroll bar are reached through this search. A widget added to the pane
  // later would need the filter installed separately.
  for (QWidget* w : PainPic->findChildren<QWidget*>()) w->installEventFilter(this);
  setCentralWidget(splitter_);
}

void MainFrame::LimitPane() {
  // Only the normal window keeps the pane within its limits; a maximised
  // one lets it be narrower, but never so narrow that the column goes.
  // Either way a step's caption shows whole.
  const bool normal = !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
  // A normal window asks for at least 2000 twips and a maximised one for 1000, but the width the
  // captions need wins over both.
  const int least = std::max(Px(normal ? kPaneMinWidth : kPaneMinWidth / 2), StepsLeastPaneWidth());
  PainPic->setMinimumWidth(least);
  PainPic->setMaximumWidth(Px(kPaneMaxWidth));
  const int chrome = menuBar()->sizeHint().height() + toolBar_->sizeHint().height();
  // The window's least width uses the normal pane limit even while maximised: 2000 + 4800 twips
  // plus the divider, or more when captions need it. The height adds menu and tool bar because the
  // limit applies to the window as a whole.
  setMinimumSize(std::max(Px(kPaneMinWidth), StepsLeastPaneWidth()) + Px(kMinPageWidth) + splitter_->handleWidth(),
                 Px(kMinClientHeight) + chrome);
}

// Searches, one pixel at a time, for the narrowest button width at which the captions fit, and
// returns the pane width that yields it. The allowance of 10 + 330 + 2 * 150 = 640 twips repeats
// what LayoutPane subtracts, so the two must change together.
int MainFrame::StepsLeastPaneWidth() const {
  // The pane is the steps' width and its margins, the scroll bar beside.
  const int paneOverStep = 10 + 330 + 2 * kStepMargin;
  // The selection button above them shows its caption whole as well.
  const int first = std::max(Px(kPaneMinWidth - paneOverStep), BtnNoriSelect->sizeHint().width());
  for (int inner = first; inner < Px(kPaneMaxWidth - paneOverStep); ++inner) {
    const bool fits = std::all_of(ShapeL_Sen.begin(), ShapeL_Sen.end(), [&](const ui::ShapeLabel* step) {
      // isHidden reads the step's own flag. isVisible would also be false for all steps before the
      // window is shown, and no caption would then be measured.
      return step->isHidden() || step->CaptionFits(QSize(inner, Px(kStepHeight)));
    });
    // The extra pixel makes up for rounding between pixels and twips, which could otherwise leave
    // the button slightly too narrow.
    if (fits) return Px(ui::PixelsToTwips(inner) + paneOverStep) + 1;
  }
  return Px(kPaneMaxWidth);
}

QString MainFrame::FitCaseTitle(const QString& title, const QFontMetrics& metrics, int width) {
  if (metrics.horizontalAdvance(title) <= width) return title;
  // A line ends before a bracket, so that "[ 直線 ]" stays in one piece.
  QStringList parts;
  int from = 0;
  // Starting at 1 keeps a leading bracket from producing an empty first part.
  for (int i = 1; i < title.size(); ++i)
    if (title[i] == QLatin1Char('[') || title[i] == QLatin1Char('(')) {
      parts << title.mid(from, i - from);
      from = i;
    }
  parts << title.mid(from);
  QStringList lines;
  for (const QString& part : parts) {
    // Parts are joined as long as the line fits, measured without the outer blanks that are cut
    // later. If seven equally wide characters fit, "ABC[12](34)" becomes "ABC[12]" and "(34)". A
    // single part that is too wide stays whole and is left to the label's word wrap.
    if (!lines.isEmpty() && metrics.horizontalAdvance((lines.back() + part).trimmed()) <= width)
      lines.back() += part;
    else
      lines << part;
  }
  for (QString& line : lines) line = line.trimmed();
  return lines.join(QLatin1Char('\n'));
}

// Step 2, for example, starts at 135 + 2 * 900 = 1935 twips, measured within the scrolled column.
int MainFrame::StepTop(int index) const { return kFirstStepTop + index * kStepPitch; }

// Copies caption and visibility; colours and the enabled state are left to ChangeTreeBoxEnabled.
// The index is not checked, so it must be a valid step.
void MainFrame::ShowStepItem(int16_t index) {
  const StepItem& item = StepItems[static_cast<std::size_t>(index)];
  ui::ShapeLabel* step = ShapeL_Sen[static_cast<std::size_t>(index)];
  step->SetCaption(QString::fromStdString(item.caption));
  step->setVisible(item.visible);
  if (index > 0) Line1[static_cast<std::size_t>(index - 1)]->setVisible(item.visible);
}

void MainFrame::ChangeTreeBoxEnabled(int16_t index, int16_t selNum, int16_t bEnable) {
  if (index < 0 || index >= kStepCount) return;
  StepItems[static_cast<std::size_t>(index)].enabled = bEnable;
  // Disabled is decided first, so a disabled step looks disabled even when it is the selected one.
  const Look& look = bEnable == 0 ? kDisabledLook : (index == selNum ? kCurrentLook : kStepLook);
  ui::ShapeLabel* step = ShapeL_Sen[static_cast<std::size_t>(index)];
  step->SetBackColor(ui::VbColor(look.face));
  step->SetBorderColor(ui::VbColor(look.line));
  step->SetForeColor(ui::VbColor(look.caption));
  step->setEnabled(look.enabled);
}

void MainFrame::EnableTreeItems(int16_t selNum) {
  // Reapplies the stored flags with the new selection, which also takes the highlight from the
  // step that had it.
  for (int16_t i = 0; i < kStepCount; ++i) ChangeTreeBoxEnabled(i, selNum, StepItems[static_cast<std::size_t>(i)].enabled);
  currentStep_ = selNum;
  ShowStep(selNum);
}

void MainFrame::RefreshMainFrame() {
  // These two cases show a fixed title in place of the name NoriName gives.
  if (CurNoriNo == 18)
    caseTitle_ = "ｸﾞﾗｳﾝﾄﾞｱﾝｶｰ工併用[上部斜面]";
  else if (CurNoriNo == 19)
    caseTitle_ = "ﾛｯｸﾎﾞﾙﾄ工併用[上部斜面]";
  else
    caseTitle_ = QString::fromStdString(CurNori().NoriName());
  lblSyousaType->setText(CurSyousaType != 0 ? "《 許容応力度法 》" : "《 限界状態設計法 》");
  if (KouhouType >= 0 && KouhouType < kMethodCount) lblKouhouType->setText(QString::fromUtf8(kKouhouText[KouhouType]));

  // The last step must be known before LayoutPane, which derives the height of the column from it.
  // ShowForm takes the step left and the step entered; -1 stands for no page.
  lastStep_ = CurNori().SetTree(CurSyousaType);
  CurNori().ShowForm(-1, 0, CurSyousaType, CurSyousaType, -1);
  LimitPane();  // the new captions may need a wider pane
  LayoutPane();
  // Runs after the layout, since it scrolls to the first step using the new heights and scroll
  // range.
  EnableTreeItems(0);
}

void MainFrame::LayoutPane() {
  const int paneTwips = ui::PixelsToTwips(PainPic->width());
  const int w = std::max(0, paneTwips - 10);
  const int h = std::max(0, ui::PixelsToTwips(PainPic->height()) - 80);
  // A pane 3200 twips wide gives w 3190, a column of 2860 beside the scroll bar, and buttons 2560
  // wide. The lower bounds of 0 keep a very small pane from producing negative sizes.
  const int columnWidth = std::max(0, w - 330);
  const int inner = std::max(0, columnWidth - 2 * kStepMargin);

  // The header stays in view above the steps. Its labels stack at the
  // height their wrapped text needs, so a narrow pane lengthens the header
  // instead of overlapping its lines.
  ShapeL_SenNori->setText(FitCaseTitle(caseTitle_, ShapeL_SenNori->fontMetrics(), Px(inner)));
  int top = 160;
  auto stack = [&](QWidget* label, int leastTwips, int gapTwips) {
    const int need = ui::PixelsToTwips(label->heightForWidth(Px(inner)));
    // A title that needs 900 twips gets them instead of 660, and the next label then starts at 160
    // + 900 + 40 = 1100.
    const int height = std::max(leastTwips, need);
    label->setGeometry(Px(kStepMargin), Px(top), Px(inner), Px(height));
    top += height + gapTwips;
  };
  stack(ShapeL_SenNori, 660, 40);
  stack(lblSyousaType, 300, 0);
  stack(lblKouhouType, 300, 60);
  BtnNoriSelect->setGeometry(Px(kStepMargin), Px(top), Px(inner), Px(450));

  // Below it the steps, with a connector line between two, scroll.
  const int stepsTop = top + 450 + kHeaderGap;
  const int visible = std::max(0, h + 40 - stepsTop);
  FlowPic->setGeometry(0, Px(stepsTop), Px(columnWidth), Px(visible));
  VScroll1->setGeometry(Px(columnWidth), Px(stepsTop), Px(300), Px(visible));
  // With lastStep_ 9 this is 135 + 8100 + 600 + 300 = 9135 twips; the final 300 are free space
  // below the last step.
  columnHeightTwips_ = StepTop(lastStep_) + kStepHeight + 300;
  Pic_SenNori->resize(Px(columnWidth), Px(columnHeightTwips_));
  // Hidden steps are placed too, so one that is shown later already stands in the right spot.
  for (int i = 0; i < kStepCount; ++i) {
    ShapeL_Sen[static_cast<std::size_t>(i)]->setGeometry(Px(kStepMargin), Px(StepTop(i)), Px(inner), Px(kStepHeight));
    if (i > 0)
      Line1[static_cast<std::size_t>(i - 1)]->setGeometry(Px(kStepMargin + inner / 2) - 2, Px(StepTop(i - 1) + kStepHeight),
                                                           5, Px(kStepPitch - kStepHeight));
  }

  if (visible > columnHeightTwips_) {
    VScroll1->setRange(0, 0);
  } else {
    // Rounding to whole scroll units can cut off at most 250 twips, less than the 300 left free
    // below the last step, so that step can still be reached. For 9135 with 5000 visible, 4135 /
    // 500 gives a maximum of 8.
    VScroll1->setRange(0, static_cast<int>(std::nearbyint(static_cast<double>(columnHeightTwips_ - visible) / kScrollStep)));
  }
  ShowStep(currentStep_);
  // Called directly because the scroll bar sends no signal when its value stays the same.
  PlaceColumn();
}

void MainFrame::ShowStep(int16_t index) {
  if (index < 0 || index >= kStepCount) return;
  const int visible = ui::PixelsToTwips(FlowPic->height());
  const int top = StepTop(index), bottom = top + kStepHeight;
  int value = VScroll1->value();
  // Rounds up so that the bottom edge is really in view. Step 6 ends at 6135; with 5000 visible
  // and the bar at 0, (1135 + 499) / 500 gives 3, which shows 1500 to 6500.
  if (bottom > value * kScrollStep + visible) value = (bottom - visible + kScrollStep - 1) / kScrollStep;
  // Rounds down for the same reason at the top edge. It comes second, so in a view lower than a
  // button the top of the step wins.
  if (top < value * kScrollStep) value = top / kScrollStep;
  VScroll1->setValue(std::clamp(value, VScroll1->minimum(), VScroll1->maximum()));
}

void MainFrame::PlaceColumn() { Pic_SenNori->move(0, Px(-kScrollStep * VScroll1->value())); }

void MainFrame::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The splitter has its real width only once the window is shown, so the sizes are set here and
  // not in the constructor. Later shows keep the divider where it is.
  if (paneSized_) return;
  paneSized_ = true;  // the pane starts 3200 twips wide, then it is the user's
  const int pane = Px(kPaneStartWidth);
  splitter_->setSizes({pane, std::max(1, splitter_->width() - pane - splitter_->handleWidth())});
}

void MainFrame::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) LimitPane();
}

bool MainFrame::eventFilter(QObject* watched, QEvent* event) {
  // The pane already has its new size when this event arrives, so the layout can read it directly.
  if (watched == PainPic && event->type() == QEvent::Resize) LayoutPane();
  // The scroll bar carries this filter as well; without the exception a wheel event sent to it
  // would come back here and be sent again without end. Returning true keeps the event from
  // scrolling anything else.
  if (event->type() == QEvent::Wheel && watched != VScroll1) {
    QApplication::sendEvent(VScroll1, event);
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

bool MainFrame::CommitCurrentPage() {
  // Taking the focus from the box being edited must come before the check, so that its value is
  // stored by then.
  Pic_SenNori->setFocus(Qt::OtherFocusReason);
  if (CurNori().CheckFormData(CurStepNo, CurSyousaType) == 0) return false;
  // The same step is given as left and entered, which shows the page again with the values just
  // committed.
  CurNori().ShowForm(CurStepNo, CurStepNo, CurSyousaType, CurSyousaType, -1);
  return true;
}

void MainFrame::RefreshPage() { CurNori().ShowForm(CurStepNo, CurStepNo, CurSyousaType, CurSyousaType, -1); }

void MainFrame::ShapeL_Sen_Click(int16_t index) {
  if (index == CurStepNo) return;
  // The step buttons take no focus: move it here so that the box being
  // edited runs its check and stores its value before the page is left.
  Pic_SenNori->setFocus(Qt::OtherFocusReason);
  if (CurNori().CheckFormData(CurStepNo, CurSyousaType) == 0) return;
  CurNori().ShowForm(CurStepNo, index, CurSyousaType, CurSyousaType, -1);
  // Reached only after the page agreed to be left, so a refused change keeps the highlight on the
  // old step.
  EnableTreeItems(index);
}

void MainFrame::StepBy(int delta) {
  // Passes over steps that are hidden or disabled and stops at either end without wrapping: from
  // step 2 with step 3 disabled, a delta of 1 goes to 4. A delta of 0 would never end on such a
  // step.
  for (int i = CurStepNo + delta; i >= 0 && i < kStepCount; i += delta) {
    const ui::ShapeLabel* step = ShapeL_Sen[static_cast<std::size_t>(i)];
    if (step->isHidden() || !step->isEnabled()) continue;
    ShapeL_Sen_Click(static_cast<int16_t>(i));
    return;
  }
}

void MainFrame::SelectDesignCase() {
  if (CurNori().CheckFormData(CurStepNo, CurSyousaType) == 0) return;
  // The old numbers are kept because the globals change below, while the old page and working set
  // are still to be addressed by them.
  const int16_t oldNori = CurNoriNo, oldSyousa = CurSyousaType, oldKouhou = KouhouType;
  int16_t kouhou = KouhouType, syousa = CurSyousaType, nori = CurNoriNo;
  const auto& dialog = SelectionDialogHook();
  // The dialog works on copies, so any answer other than -1 leaves the current selection as it
  // was.
  if (!dialog || dialog(kouhou, syousa, nori, ui::PixelsToTwips(y()), ui::PixelsToTwips(x())) != -1) return;
  // The numbers index arrays further on, so a choice outside their ranges is dropped as a whole.
  if (nori < 0 || nori >= kCaseCount || kouhou < 0 || kouhou >= kMethodCount) return;

  CurSyousaType = syousa;
  if (nori == oldNori && syousa == oldSyousa && kouhou == oldKouhou) return;
  // The old case takes its page down while CurNoriNo still names it; -1 means that no step
  // follows.
  NoriArray[static_cast<std::size_t>(oldNori)]->ShowForm(CurStepNo, -1, oldSyousa, syousa, -1);
  KouhouType = kouhou;
  CurNoriNo = nori;
  // The current values are stored under the old method before the new method's set is loaded, or
  // loading would replace them first. The sets are numbered from 1, so KouhouType 0 belongs to set
  // 1.
  MainModule2::StoreWorkingSet(static_cast<int16_t>(oldKouhou + 1));
  MainModule2::LoadWorkingSet(static_cast<int16_t>(kouhou + 1));
  RefreshMainFrame();
  MainModule2::MarkCaseDirty(CurNoriNo);
}

void MainFrame::ShowRecentFiles() {
  for (int i = 1; i <= 10; ++i) {
    QAction* tool = tools_.value(QString("IDM_FILE_USED_%1").arg(i));
    const bool shown = i <= UsedFileCount;
    tool->setVisible(shown);
    // The path is inserted last, so a percent sign followed by a digit in it is not taken for a
    // placeholder.
    if (shown) tool->setText(QString("&%1 %2").arg(i).arg(QString::fromStdString(UsedFiles[static_cast<std::size_t>(i)])));
  }
}

void MainFrame::ShowOpenedDocument(int16_t previousCase) {
  NoriArray[static_cast<std::size_t>(previousCase)]->ShowForm(CurStepNo, -1, CurSyousaType, CurSyousaType, 0);
  RefreshMainFrame();
}

void MainFrame::OpenRecentFile(int n) {
  if (FileModule::ConfirmSaveChanges() == 0) return;
  // Opening may change CurNoriNo, and the page still on screen belongs to the case that was
  // current before.
  const int16_t previousCase = CurNoriNo;
  if (FileModule::OpenDocument(UsedFiles[static_cast<std::size_t>(n)]) != 0) ShowOpenedDocument(previousCase);
}

void MainFrame::ToolClick(const QString& key) {
  // This applies to all commands, help included: a page that refuses its data stops the command
  // before anything happens.
  if (!CommitCurrentPage()) return;

  if (key == "IDM_FILE_NEW" || key == "IDM_FILE_OPEN" || key == "IDM_FILE_SAVE") {
    QAction* tool = tools_.value(key);
    tool->setEnabled(false);  // a second click cannot start it again
    if (key == "IDM_FILE_NEW") {
      if (FileModule::ConfirmSaveChanges() != 0) {
        // The page is taken down before NewDocument replaces the data it shows.
        CurNori().ShowForm(CurStepNo, -1, CurSyousaType, CurSyousaType, 0);
        FileModule::NewDocument();
        RefreshMainFrame();
      }
    } else if (key == "IDM_FILE_OPEN") {
      // The question about unsaved changes comes first; when it is cancelled, the file dialog does
      // not open.
      if (FileModule::ConfirmSaveChanges() != 0 && FileModule::ShowFileDialog(1, -1, "") == 1) {
        const int16_t previousCase = CurNoriNo;
        if (FileModule::OpenDocument(DlgFilePath) != 0) ShowOpenedDocument(previousCase);
      }
    } else {
      FileModule::SaveDocument(CurFilePath, -1);
    }
    tool->setEnabled(true);
  } else if (key == "IDM_FILE_SAVE_AS") {
    // Differs from the plain save in the second argument alone, 0 instead of -1.
    FileModule::SaveDocument(CurFilePath, 0);
  } else if (key.startsWith("IDM_FILE_USED_") && key != "IDM_FILE_USED_DELETE") {
    // The prefix has 14 characters, so "IDM_FILE_USED_3" leaves 3. The delete command shares the
    // prefix and is excluded above, since its rest is no number.
    OpenRecentFile(key.mid(14).toInt());
  } else if (key == "IDM_FILE_USED_DELETE") {
    if (ui::MsgBox("メニューに表示している履歴ファイルリストを削除してもよろしいですか？", ui::MsgButtons::OkCancel,
                   ui::MsgIcon::Information, AppTitle) == ui::MsgResult::Ok) {
      FileModule::ClearRecentFiles();
      ShowRecentFiles();
    }
  } else if (key == "IDM_FILE_END") {
    close();
  } else if (key == "IDM_HELP_HELP") {
    MainModule2::OpenWithShell(this, shell::ProgramPath("Help/manual.pdf").toStdString());
  } else if (key == "IDM_HELP_MELKO") {
    MainModule2::OpenWithShell(this, shell::Install().supportUrl.toStdString());
  } else if (key == "IDM_HELP_QUENBY") {
    MainModule2::OpenWithShell(this, shell::Install().techInfoUrl.toStdString());
  } else if (key == "IDM_HELP_UPDATE") {
    MainModule2::StartBrisnel(true);
  } else if (key == "IDM_HELP_VERSION") {
    DlgVersion dialog(this);
    ui::ShowModal(dialog, this);
  } else {
    // The handler is copied out of the table, so it may change its own registration while it runs.
    // A key without one gives an empty function and is passed over. The page is refreshed
    // afterwards to pick up what the handler changed.
    if (const ToolHandler handler = ToolHandlers().value(key)) handler(*this);
    if (RefreshesPage(key)) RefreshPage();
  }
}

void MainFrame::closeEvent(QCloseEvent* event) {
  // A refused page ends the test before the question about saving; in both cases the window stays
  // open.
  if (!CommitCurrentPage() || FileModule::ConfirmSaveChanges() == 0) {
    event->ignore();
    return;
  }
  // The normal size is kept: a maximised or minimised window has it in its
  // normal geometry, since the window system resizes it only later.
  const bool normal = !isMaximized() && !isMinimized();
  // Falls back to the current size when no normal geometry is recorded.
  const QSize kept = normal || normalGeometry().isEmpty() ? size() : normalGeometry().size();
  if (!normal) showNormal();
  // Kept in twips, the unit in which the constructor reads these globals to size the window.
  MainWidth = ui::PixelsToTwips(kept.width());
  MainHeight = ui::PixelsToTwips(kept.height());
  event->accept();
}
