// Renders the program's windows and the toolkit's controls offscreen to PNG
// files, so they can be looked at without a display:  snap OUTDIR [SCENE...]
// Each scene builds one window; without scene names every scene is drawn.
#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QFileDialog>
#include <QMessageBox>
#include <QTreeView>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "cases/case_factory.h"
#include "core/app_version.h"
#include "core/reference/reference_tables.h"
#include "core/catalogue/easy_shelf_catalogue.h"
#include "core/catalogue/soil_crete_catalogue.h"
#include "core/shared_state.h"
#include "devtools/report_page_sample.h"
#include "devtools/snap_scene.h"
#include "core/data/data_genba.h"
#include "docout/err_msg_form.h"
#include "pages/conditions/sen_nori_dlg.h"
#include "pages/conditions/sen_nori_selection.h"
#include "platform/ui/common_control.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/forms.h"
#include "platform/ui/fonts.h"
#include "platform/ui/qt_translations.h"
#include "platform/ui/im_number.h"
#include "platform/ui/im_text.h"
#include "platform/ui/image_list.h"
#include "platform/ui/inferior_letter.h"
#include "platform/ui/message_service.h"
#include "platform/ui/option_button.h"
#include "platform/ui/power_fraction.h"
#include "platform/ui/shape_label.h"
#include "platform/ui/spread.h"
#include "platform/ui/superior_letter.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/unit_label.h"
#include "platform/ui/vb_color.h"
#include "shell/dlg_version.h"
#include "shell/document_file.h"
#include "shell/frm_splash.h"
#include "shell/main_frame.h"
#include "shell/pages.h"
#include "app/register_pages.h"
#include "tools/update_checker/brisnel_dlg.h"

namespace {

using Scene = SnapScene;

// The update checker's notice for a server version against 5.4 here.
std::unique_ptr<QWidget> BrisnelNotice(const char* serverVersion, const char* message, const char* type) {
  brisnel::VersionInfo local;
  local.softname = "Tarvo Version5";
  local.ver = "5.4";
  brisnel::VersionInfo server;
  server.ver = serverVersion;
  server.msg = message;
  server.update_type = type;
  server.url = "https://www.example.com/tarvo/download/";
  auto dlg = std::make_unique<CBrisnelDlg>();
  // The versions are compared as text for equality, not for order. "5.5" passes the flags false,
  // false, true to the dialog; "5.4" passes false, true, false.
  const bool newer = std::string(serverVersion) != "5.4";
  dlg->SetVersionInfo(local, server, false, !newer, newer);
  dlg->InitDialog();
  return dlg;
}

// The main window of one case and method, with one step current.
// A page form named shows in its page area (a placeholder until its page is
// registered).
Scene MainFrameScene(const char* name, int16_t caseNo, int16_t method, int16_t syousaType, int16_t step,
                     const char* page = nullptr) {
  return {name,
          [=] {
            // The lambda runs long after this function has returned, so it captures by value; name
            // and page stay bare pointers and must point to text that lasts, such as literals. The
            // three globals are set before the frame is built, and all three each time, so that
            // the picture does not depend on which scene was drawn before.
            CurNoriNo = caseNo;
            KouhouType = method;
            CurSyousaType = syousaType;
            auto frame = std::make_unique<MainFrame>();
            frame->RefreshMainFrame();
            frame->EnableTreeItems(step);
            if (page) shell::ShowPage(page);
            return std::unique_ptr<QWidget>(std::move(frame));
          },
          QSize(1000, 760)};
}

// The main window after the step buttons led the case from step 0 to
// `step` through its controller.
Scene WalkedMainFrameScene(const char* name, int16_t caseNo, int16_t method, int16_t syousaType, int16_t step) {
  return {name,
          [=] {
            CurNoriNo = caseNo;
            KouhouType = method;
            CurSyousaType = syousaType;
            auto frame = std::make_unique<MainFrame>();
            frame->RefreshMainFrame();
            // Clicks the buttons in order from 1, because the walk starts at step 0: a step of 2
            // clicks button 1, then button 2. A step of 0 clicks nothing. The clicks go straight
            // to the handlers, without mouse events.
            for (int16_t s = 1; s <= step; ++s) frame->ShapeL_Sen[static_cast<std::size_t>(s)]->onClick();
            // Objects the clicks handed to deleteLater are destroyed here. The processEvents call
            // in Snapshot leaves such deletions pending, so without this line a widget already
            // replaced could still be in the picture.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return std::unique_ptr<QWidget>(std::move(frame));
          },
          QSize(1000, 760)};
}

QLabel* Caption(const QString& text, QWidget* parent) { return new QLabel(text, parent); }

// Input boxes in the looks the pages give them.
QGroupBox* InputBoxes(QWidget* parent) {
  auto* group = new QGroupBox(QStringLiteral("入力ボックス"), parent);
  auto* grid = new QGridLayout(group);
  int row = 0;
  // Puts caption, box and unit into the three columns of the current row and moves on to the next.
  // It captures row by reference, so the order of the calls below is the order of the boxes on
  // screen.
  auto add = [&](const QString& label, QWidget* box, const QString& unit) {
    grid->addWidget(Caption(label, group), row, 0);
    grid->addWidget(box, row, 1);
    grid->addWidget(Caption(unit, group), row, 2);
    ++row;
  };
  auto* typed = new ui::ImText(group);
  typed->SetText(QStringLiteral("0.50"));
  add(QStringLiteral("のり勾配比 1:"), typed, QString());

  auto* computed = new ui::ImText(group);
  computed->SetText(QStringLiteral("63.43"));
  computed->setReadOnly(true);
  computed->SetAppearance(ui::Appearance::Flat);
  // Visual Basic colour numbers keep red in the lowest byte and blue in the highest, so 0xC1FFFF
  // is a light yellow, not a light cyan.
  computed->SetBackColor(ui::VbColor(0xC1FFFF));
  add(QStringLiteral("のり勾配 θ ="), computed, QStringLiteral("°（計算）"));

  auto* number = new ui::ImNumber(group);
  // The range and the three-decimal format are in place before the value is set; 12.5 lies well
  // inside 0.001 to 99.999.
  CommonControl::SetImNumberRange(*number, 0.001f, 99.999f, "0.000");
  number->SetValue(12.5);
  add(QStringLiteral("崩壊の高さ H ="), number, QStringLiteral("m"));

  auto* shown = new ui::ImText(group);
  shown->SetText(QStringLiteral("1.998"));
  // There are two disabled looks to compare. This box is switched off through the helper in
  // CommonControl after its text is set; the next one uses Qt's own setEnabled and gets the
  // button-face colour by hand.
  CommonControl::EnableControl(false, *shown);
  add(QStringLiteral("崩壊の深さ L ="), shown, QStringLiteral("m（無効）"));

  auto* greyed = new ui::ImText(group);
  greyed->setEnabled(false);
  greyed->SetBackColor(ui::VbColor(ui::kButtonFace));
  add(QStringLiteral("許容せん断応力度"), greyed, QStringLiteral("N/mm²"));

  auto* text = new ui::ImText(group);
  CommonControl::SetImTextLength(*text, 10);
  text->SetText(QStringLiteral("RTフレームⅡ型"));
  add(QStringLiteral("名称"), text, QString());
  return group;
}

// Step buttons in their three looks, a heading, flat buttons and tabs.
QGroupBox* Buttons(QWidget* parent) {
  auto* group = new QGroupBox(QStringLiteral("ボタンとラベル"), parent);
  auto* layout = new QVBoxLayout(group);
  struct Look {
    const char* caption;
    QColor face, line, text;
    bool enabled;
  };
  // Four rows for three looks: the third repeats the colours of the second and is there for its
  // caption, which the \r\n breaks over two lines. The last is the disabled look, with grey in
  // face, line and text as well as enabled set to false.
  const Look looks[] = {
      {"現場の設定", QColor(221, 126, 21), QColor(128, 64, 0), QColor(255, 255, 255), true},
      {"のり勾配と崩壊規模", QColor(255, 255, 217), QColor(128, 0, 0), QColor(64, 0, 0), true},
      {"支圧応力度の照査\r\nプレートの検討", QColor(255, 255, 217), QColor(128, 0, 0), QColor(64, 0, 0), true},
      {"計算結果", QColor(217, 216, 208), QColor(128, 128, 128), QColor(128, 128, 128), false},
  };
  for (const Look& look : looks) {
    auto* step = new ui::ShapeLabel(QString::fromUtf8(look.caption), group);
    step->SetShape(ui::ShapeLabel::Shape::RoundedRectangle);
    step->SetBackColor(look.face);
    step->SetBorderColor(look.line);
    step->SetForeColor(look.text);
    step->setEnabled(look.enabled);
    // The hint is asked for once the caption and shape are set, so that the minimum height is
    // taken from the finished label, with 6 pixels to spare.
    step->setMinimumHeight(step->sizeHint().height() + 6);
    layout->addWidget(step);
  }
  auto* heading = new ui::ShapeLabel(QStringLiteral("参考値の選択"), group);
  heading->SetBackColor(ui::VbColor(0xF7FEE0));
  heading->SetBorderColor(ui::VbColor(ui::kButtonShadow));
  layout->addWidget(heading);

  auto* row = new QHBoxLayout;
  row->addWidget(new ui::FlatButton(QStringLiteral("解説"), group));
  row->addWidget(new ui::FlatButton(QStringLiteral("地形のコピー"), group));
  auto* off = new ui::FlatButton(QStringLiteral("補足"), group);
  off->setEnabled(false);
  row->addWidget(off);
  row->addStretch();
  layout->addLayout(row);

  auto* tabs = new ui::TabStrip(group);
  tabs->AddTab(QStringLiteral("縦方向"));
  tabs->AddTab(QStringLiteral("横方向"));
  tabs->SetSelectedIndex(2);
  layout->addWidget(tabs);
  return group;
}

// Fills the caller's arrays instead of its own, because the buttons stay on screen after this
// function returns. The index given to Add is the one SetValue uses later, so the second option is
// the chosen one.
QGroupBox* Options(QWidget* parent, ui::OptionArray& options, ui::CheckArray& checks) {
  auto* group = new QGroupBox(QStringLiteral("入力方法"), parent);
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(options.Add(0, QStringLiteral("崩壊の深さ L2"), group));
  layout->addWidget(options.Add(1, QStringLiteral("すべり面勾配 α"), group));
  options.SetValue(1, true);
  layout->addWidget(checks.Add(0, QStringLiteral("上載荷重を考慮する"), group));
  layout->addWidget(checks.Add(1, QStringLiteral("スターラップを配置する"), group));
  layout->addWidget(checks.Add(2, QStringLiteral("表層すべりの長さと同じにする"), group));
  checks.SetValue(0, ui::kChecked);
  // With box 0 checked, box 1 left as it was added and box 2 greyed, the group shows the different
  // check states side by side.
  checks.SetValue(2, ui::kGrayed);
  return group;
}

// The unit labels and letters at their own size, and drawn three times as
// large the way a printed page draws them.
class LettersZoomed : public QWidget {
 public:
  explicit LettersZoomed(QWidget* parent) : QWidget(parent) { setMinimumSize(1000, 90); }

 protected:
  // Everything after the scale call is in twips. One twip becomes 3/15 = 0.2 pixel, so the left
  // margin of 60 is 12 pixels, the gap of 120 between controls is 24, and the 1000 pixels of
  // minimum width hold 5000 twips.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.scale(3.0 / 15, 3.0 / 15);  // three pixels to 15 twips
    // These controls have no parent and are never shown. They live for this one paint and serve
    // only to be drawn through Draw, as on a printed page.
    ui::NperMM2UnitLabel a;
    ui::MM2UnitLabel b;
    ui::kNperM3UnitLabel c;
    ui::M3UnitLabel d;
    ui::InferiorLetter e;
    e.SetText1(QStringLiteral("σ"));
    e.SetText2(QStringLiteral("ck"));
    ui::SuperiorLetter f;
    ui::PowerFraction g;
    g.SetDenominator(3);
    int left = 60;
    // The list type is spelled out because the controls have different classes, and a plain braced
    // list of their addresses would have no common type to deduce.
    for (const ui::LetterControl* control : std::initializer_list<const ui::LetterControl*>{&a, &b, &c, &d, &e, &f, &g}) {
      painter.setPen(QColor(200, 200, 255));
      // The pale frame is drawn first from the size the control reports, so a letter that runs
      // past its own size can be seen crossing the line.
      painter.drawRect(QRect(QPoint(left, 60), control->SizeTwips()));
      control->Draw(painter, QPoint(left, 60));
      left += control->SizeTwips().width() + 120;
    }
  }
};

QGroupBox* Letters(QWidget* parent) {
  auto* group = new QGroupBox(QStringLiteral("単位ラベルと添字"), parent);
  auto* layout = new QVBoxLayout(group);
  auto* row = new QHBoxLayout;
  row->addWidget(Caption(QStringLiteral("σ ="), group));
  row->addWidget(new ui::NperMM2UnitLabel(group));
  row->addWidget(new ui::MM2UnitLabel(group));
  row->addWidget(new ui::kNperM3UnitLabel(group));
  row->addWidget(new ui::M3UnitLabel(group));
  row->addWidget(new ui::InferiorLetter(group));
  row->addWidget(new ui::SuperiorLetter(group));
  row->addWidget(new ui::PowerFraction(group));
  row->addStretch();
  layout->addLayout(row);
  layout->addWidget(new LettersZoomed(group));
  return group;
}

// A grid with two header rows, a spanned header column, every cell type,
// locked and coloured cells.
ui::Spread* Grid(QWidget* parent) {
  auto* grid = new ui::Spread(parent);
  grid->SetColHeaderRows(2);
  grid->SetRowHeaderCols(2);
  grid->SetMaxCols(7);
  grid->SetMaxRows(6);
  CommonControl::SetSpreadColor(*grid);
  // Cells are addressed column first, then row, and headers count up from -1000: with two header
  // rows, -1000 is the upper and -999 the lower. A span takes columns, then rows, so 1, 2 merges
  // the two header rows of one column, while 2, 1 at column 1 lays one heading over columns 1 and
  // 2.
  grid->SetText(-1000, -1000, QStringLiteral("項目"));
  grid->SetText(-999, -1000, QStringLiteral("記号"));
  grid->AddCellSpan(-1000, -1000, 1, 2);
  grid->AddCellSpan(-999, -1000, 1, 2);
  grid->SetText(1, -1000, QStringLiteral("材料係数"));
  grid->AddCellSpan(1, -1000, 2, 1);
  grid->SetText(1, -999, QStringLiteral("枠材 γc"));
  grid->SetText(2, -999, QStringLiteral("鋼材 γs"));
  grid->SetText(3, -1000, QStringLiteral("構造解析\r係数\rγa"));
  grid->AddCellSpan(3, -1000, 1, 2);
  grid->SetText(4, -1000, QStringLiteral("使用鉄筋"));
  grid->AddCellSpan(4, -1000, 2, 1);
  grid->SetText(4, -999, QStringLiteral("呼び径"));
  grid->SetText(5, -999, QStringLiteral("本数(本)"));
  grid->SetText(6, -1000, QStringLiteral("選択"));
  grid->AddCellSpan(6, -1000, 1, 2);
  grid->SetText(7, -1000, QStringLiteral("単体重量"));
  grid->AddCellSpan(7, -1000, 1, 2);

  grid->SetText(-1000, 1, QStringLiteral("終局限界\r状態"));
  grid->AddCellSpan(-1000, 1, 1, 4);
  grid->SetText(-1000, 5, QStringLiteral("使用限界状態"));
  grid->AddCellSpan(-1000, 5, 2, 1);
  grid->SetText(-1000, 6, QStringLiteral("合計"));
  const char* symbols[] = {"曲げ", "せん断", "付着", "支圧"};
  // Rows 1 to 4 get a symbol in the second header column beside the span that joins them in the
  // first. Row 5 gets none because its span covers both header columns, and row 6 gets a dash
  // below.
  for (int r = 1; r <= 4; ++r) grid->SetText(-999, r, QString::fromUtf8(symbols[r - 1]));
  grid->SetText(-999, 6, QStringLiteral("－"));

  // The blocks read first column, first row, last column, last row, with -1 for the rows, so this
  // one sets columns 1 to 3 along their whole length. The types come before the contents because
  // the combo column below is filled by index, not by text.
  grid->SetCellType({1, -1, 3, -1}, ui::CellType::Number(0.01, 9.99, 2));
  grid->SetCellType({4, -1}, ui::CellType::Combo(QStringLiteral("D10\tD13\tD16\tD19\tD22")));
  grid->SetCellType({5, -1}, ui::CellType::Edit(4));
  grid->SetCellType({6, -1}, ui::CellType::Check());
  grid->SetCellType({7, -1}, ui::CellType::Button(QStringLiteral("参考値")));
  const double values[6][3] = {{1.30, 1.00, 1.00}, {1.30, 1.00, 1.00}, {1.30, 1.00, 1.00},
                               {1.30, 1.00, 1.00}, {1.00, 1.00, 1.00}, {0, 0, 0}};
  for (int r = 1; r <= 6; ++r) {
    // The table is indexed by row and then column, the grid by column and then row, so the two
    // subscripts swap places here. The table also counts from 0: column 3 of row 5 is
    // values[4][2].
    for (int c = 1; c <= 3; ++c) grid->SetText(c, r, QString::number(values[r - 1][c - 1]));
    // The value of a combo cell is the index of its entry. With five diameters, rows 1 to 6 get 0,
    // 1, 2, 3, 4, 0, so row 6 starts again at D10.
    grid->SetValue(4, r, QString::number((r - 1) % 5));
    grid->SetText(5, r, QString::number(r + 1));
  }
  grid->SetChecked(6, 2, true);
  // Row 6 is computed: locked, grey, its zeros cleared.
  grid->SetLock({1, 6, 7, 6}, true);
  grid->SetBackColor({1, 6, 7, 6}, ui::VbColor(0xE0E0E0));
  grid->SetForeColor({1, 6, 7, 6}, ui::VbColor(0x808080));
  // This has to follow the loop that writes the zeros of row 6, since it works on what the cells
  // hold at this moment.
  for (int c = 1; c <= 3; ++c) CommonControl::ClearSpreadZero(*grid, c, 6);
  grid->SetForeColor({3, 1}, ui::VbColor(255));
  // Fitted after all texts and cell types are set, so that the widths take account of them; text
  // added later would not be measured.
  grid->FitColWidths();
  grid->SetActiveCell(2, 2);
  // The selection, columns 1 to 2 of rows 3 to 4, is kept clear of the active cell at column 2,
  // row 2, so both marks can be told apart.
  grid->SetSelection({1, 3, 2, 4});
  return grid;
}

// The site page of a case in the main window, filled in.
Scene GenbaScene(const char* name, int16_t caseNo, int16_t method) {
  return {name,
          [=] {
            CurNoriNo = caseNo;
            KouhouType = method;
            CurSyousaType = 1;
            auto frame = std::make_unique<MainFrame>();
            frame->RefreshMainFrame();
            frame->EnableTreeItems(0);
            CDataGenba genba;
            genba.Tikumei = "県道123号線 北山地区";
            genba.Sokusen = "No.12+5.0 ～ No.15";
            genba.Bikou = "切土のり面 2段目";
            genba.Memo[0] = "平成7年度 設計条件による";
            genba.Memo[4] = "地質調査報告書 第3章を参照";
            // The page is reached through its interface and gets its data before it is brought to
            // the front.
            shell::PageOf<shell::IfrmGenba>()->SetData(genba);
            shell::ShowPage("frmGenba");
            return std::unique_ptr<QWidget>(std::move(frame));
          },
          QSize(1100, 760)};
}

// The selection dialog as it opens on a method, design method and case.
Scene SenNoriScene(const char* name, int16_t method, int16_t syousaType, int16_t caseNo) {
  // The case number comes last here, while MainFrameScene takes it first. The parameters are all
  // int16_t, so the compiler accepts them in the wrong order: 1, 1, 4 means method 1, design
  // method 1, case 4. No size is given, so Snapshot falls back on the dialog's own size hint.
  return {name, [=] {
            auto dlg = std::make_unique<SenNoriDlg>();
            dlg->Form_Load(method, syousaType, caseNo);
            return std::unique_ptr<QWidget>(std::move(dlg));
          }};
}

// Every picture of an image list with its number, to look them over.
Scene PictureSheet(const char* name, const QString& list, int count, int columns) {
  return {name, [=] {
            auto sheet = std::make_unique<QWidget>();
            sheet->setWindowTitle(list);
            auto* grid = new QGridLayout(sheet.get());
            for (int i = 1; i <= count; ++i) {
              auto* cell = new QVBoxLayout;
              auto* picture = new QLabel(sheet.get());
              picture->setPixmap(ui::ImageListPicture(list, i, QSize(240, 180)));
              cell->addWidget(picture);
              cell->addWidget(new QLabel(QString("%1").arg(i), sheet.get()), 0, Qt::AlignHCenter);
              // Pictures count from 1 and grid cells from 0. With six columns, picture 6 goes to
              // row 0, column 5, and picture 7 starts row 1 at column 0. columns must not be 0.
              grid->addLayout(cell, (i - 1) / columns, (i - 1) % columns);
            }
            return sheet;
          }};
}

class Demo : public QWidget {
 public:
  Demo() {
    setWindowTitle(QStringLiteral("コントロール一覧"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(InputBoxes(this), 0, 0);
    layout->addWidget(Buttons(this), 0, 1);
    layout->addWidget(Options(this, options_, checks_), 0, 2);
    layout->addWidget(Letters(this), 1, 0, 1, 3);
    layout->addWidget(Grid(this), 2, 0, 1, 3);
  }

 private:
  // Options receives these two by reference; as members they last as long as the window instead of
  // ending with the constructor.
  ui::OptionArray options_;
  ui::CheckArray checks_;
};

// A printed page as the preview shows it at 100 %.
std::unique_ptr<QWidget> ReportPage(const QImage& page) {
  // The label takes the size of the page image plus 12 pixels of grey on every side, so a scene
  // built from it needs no size of its own: a higher dpi simply gives a larger PNG.
  auto label = std::make_unique<QLabel>();
  label->setPixmap(QPixmap::fromImage(page));
  label->setStyleSheet(QStringLiteral("background: #808080; padding: 12px;"));
  return label;
}

// The document dialogs as the program shows them, on the sample folder.
std::unique_ptr<QWidget> FileDialog(ui::FileDialogRequest::Kind kind) {
  ui::FileDialogRequest request;
  request.kind = kind;
  request.title = kind == ui::FileDialogRequest::Kind::Open ? "ファイルを開く" : "名前を付けて保存";
  request.filter = "文書 ファイル (*.tv5)|*.tv5|All Files (*.*)|*.*|";
  request.directory = TARVO_SOURCE_DIR "/tests/data/samples";
  std::unique_ptr<QWidget> dialog(ui::MakeQtFileDialog(request).release());
  // Shown here already, before Snapshot does it, so that the wait below runs on a visible dialog.
  dialog->show();
  // The folder is listed by a thread of the dialog's model.
  for (int i = 0; i < 200; ++i) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    // Leaves once the list has rows, but not before the 22nd round, which gives the rest of the
    // dialog time to settle. An empty folder, or a dialog without a tree of that name, runs
    // through all 200 rounds and is then drawn as it stands.
    if (tree && tree->model()->rowCount(tree->rootIndex()) > 0 && i > 20) break;
  }
  return dialog;
}

// The save question with its three standard buttons.
std::unique_ptr<QWidget> SaveQuestion() {
  // The box is built but not executed, so it waits for no answer; Snapshot shows it like any other
  // widget.
  auto box = std::make_unique<QMessageBox>(QMessageBox::Question, QString::fromStdString(AppTitle),
                                           QStringLiteral("変更内容を保存しますか？"),
                                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  return box;
}

// The list holds recipes, not windows: nothing is built until main calls build on an entry. A name
// serves both to choose the scene on the command line and as the PNG's file name, so two scenes
// with the same name would write to the same file.
const std::vector<Scene>& Scenes() {
  static const std::vector<Scene> scenes = {
      {"controls", [] { return std::make_unique<Demo>(); }},
      {"grid",
       [] {
         auto window = std::make_unique<QWidget>();
         auto* layout = new QVBoxLayout(window.get());
         layout->addWidget(Grid(window.get()));
         return window;
       }},
      {"frmSplash", [] { return std::make_unique<frmSplash>(); }},
      {"QFileDialog_open", [] { return FileDialog(ui::FileDialogRequest::Kind::Open); }, QSize(760, 460)},
      {"QFileDialog_save", [] { return FileDialog(ui::FileDialogRequest::Kind::Save); }, QSize(760, 460)},
      {"QMessageBox_yesnocancel", [] { return SaveQuestion(); }},
      {"DlgVersion", [] { return std::make_unique<DlgVersion>(); }},
      {"ErrMsgForm", [] { return std::make_unique<docout::ErrMsgForm>(); }},
      MainFrameScene("MainFrame_case3", 3, 0, 0, 0),
      MainFrameScene("MainFrame_case4", 4, 0, 1, 5),
      MainFrameScene("MainFrame_case4_soilcrete", 4, 1, 1, 2),
      WalkedMainFrameScene("MainFrame_case4_terrain", 4, 0, 1, 1),
      WalkedMainFrameScene("MainFrame_case15_terrain_soilcrete", 15, 1, 1, 1),
      WalkedMainFrameScene("MainFrame_case3_frame_soilcrete", 3, 1, 0, 2),
      MainFrameScene("MainFrame_case17", 17, 0, 0, 1),
      MainFrameScene("MainFrame_placeholder", 3, 0, 0, 0, "frmTikeiNorikata"),
      GenbaScene("frmGenba", 4, 0),
      GenbaScene("frmGenba_soilcrete", 22, 1),
      SenNoriScene("SenNoriDlg", 0, 0, 22),
      SenNoriScene("SenNoriDlg_soilcrete", 1, 1, 4),
      SenNoriScene("SenNoriDlg_easyshelf", 2, 1, 1),
      SenNoriScene("SenNoriDlg_gtframe", 3, 0, 20),
      SenNoriScene("SenNoriDlg_daikei", 4, 0, 11),
      SenNoriScene("SenNoriDlg_rtframe", 5, 0, 23),
      SenNoriScene("SenNoriDlg_sankou", 0, 1, 17),
      PictureSheet("SenNoriDlg_ImageList1", SenNori::kCasePictures, 24, 6),
      PictureSheet("SenNoriDlg_ImageList2", SenNori::kCatalogPictures, 14, 5),
      {"BrisnelNotice", [] { return BrisnelNotice("5.5", "修正点:\n・計算書の表記を改善しました。\n\n詳しくはサポートページをご覧ください。", ""); }},
      {"BrisnelNotice_necessary", [] { return BrisnelNotice("5.5", "重要な修正があります。", "necessary"); }},
      {"BrisnelUpToDate", [] { return BrisnelNotice("5.4", "", ""); }},
      {"ReportPageSample", [] { return ReportPage(devtools::ReportPageSampleImage(96)); }},
      // The upper part at 240 dpi, to read the letters and rules.
      {"ReportPageSample_detail", [] { return ReportPage(devtools::ReportPageSampleImage(240).copy(120, 80, 1400, 1000)); }},
      // The report sections compiled from their text, at 120 dpi.
      {"Section_InsAnchorBSSA", [] { return ReportPage(devtools::CompiledSectionImage("InsAnchorBSSA", 120)); }},
      {"Section_InsAnchorBKento2", [] { return ReportPage(devtools::CompiledSectionImage("InsAnchorBKento2", 120)); }},
      {"Section_InsAnchorASSAKekka", [] { return ReportPage(devtools::CompiledSectionImage("InsAnchorASSAKekka", 120)); }},
      {"Section_InsAnchorBYokushiryoku",
       [] { return ReportPage(devtools::CompiledSectionImage("InsAnchorBYokushiryoku", 120)); }},
      {"Section_InsOrkHippari", [] { return ReportPage(devtools::CompiledSectionImage("InsOrkHippari", 120)); }},
      {"Section_Rpt_GTMasatu", [] { return ReportPage(devtools::CompiledSectionImage("Rpt_GTMasatu", 120)); }},
  };
  return scenes;
}

// Offscreen windows have no frame: a caption bar is drawn above the grab so
// that the PNG shows the window's title as well.
QImage WithTitleBar(const QWidget& window, const QPixmap& grab) {
  // A window without a title is returned as grabbed. Otherwise the image grows by the bar and the
  // grab moves down by it: 1000 by 760 becomes 1000 by 786.
  if (window.windowTitle().isEmpty()) return grab.toImage();
  const int bar = 26;
  QImage image(grab.width(), grab.height() + bar, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.fillRect(QRect(0, 0, grab.width(), bar), QColor(0, 84, 166));
  QFont font = QApplication::font();
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  // The text starts 8 pixels in and its box is 16 narrower than the bar, which leaves the same
  // margin at both ends.
  painter.drawText(QRect(8, 0, grab.width() - 16, bar), Qt::AlignVCenter | Qt::AlignLeft, window.windowTitle());
  painter.drawPixmap(0, bar, grab);
  return image;
}

// Sizes, shows, grabs and closes one window. An empty size means the larger of its size hint and
// minimum size hint. The result is false if the PNG could not be written, which main turns into
// the exit code.
bool Snapshot(QWidget& window, QSize size, const QString& file) {
  // Not adjustSize: it keeps a window within the (small) offscreen screen.
  window.resize(size.isEmpty() ? window.sizeHint().expandedTo(window.minimumSizeHint()) : size);
  window.show();
  // Lets the pending show, layout and paint events run first, so that the grab finds the window
  // laid out at its new size.
  QApplication::processEvents();
  const bool ok = WithTitleBar(window, window.grab()).save(file);
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(file));
  window.close();
  return ok;
}

}  // namespace

// Returns 2 for a missing output folder argument, 1 if a picture could not be saved and 0
// otherwise. Messages and dialogs raised by a scene are reported on stderr but leave the exit code
// alone.
int main(int argc, char** argv) {
  // Must come before QApplication, which chooses its platform plugin while it is constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: snap OUTDIR [SCENE...]\n");
    return 2;
  }
  // Set before any scene builds a widget, so that sizes and line breaks are worked out with this
  // font from the start.
  QApplication::setFont(ui::DesignFont(ui::kUIGothicFace, 10));
  ui::InstallQtTranslations(QString());
  const QString out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out);
  QStringList wanted;
  QStringList walkSpecs;
  for (int i = 2; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg.startsWith("walk:")) {
      walkSpecs << arg;
      // The dash is no scene's name in the list above; it keeps wanted from being empty. If a walk
      // gave no scenes, an empty list would otherwise mean that everything is drawn.
      wanted << "-";  // only what is asked for
    } else {
      wanted << arg;
    }
  }

  // The program's state after start-up with a new document.
  AppTitle = kAppTitle;
  // The arctangent of 1 is a quarter of pi.
  Pi = 4.0 * std::atan(1.0);
  IniModule::SetDefaultSettings();
  IniFile::SetDefaultSoilCrete();
  IniFile::SetDefaultEasyShelf();
  MainModule2::CreateDesignCases();
  shell::RegisterPages();
  FileModule::NewDocument();

  // Offscreen, a message box or dialog would wait for ever: the recorders
  // answer them at once, and each is named, since a scene that raises one
  // is seldom the look it meant to show.
  ui::MessageRecorder messages;
  // messages and dialogs are read after each scene below. files is not read at all; it is here for
  // its effect while it exists.
  ui::ModalRecorder dialogs;
  ui::FileDialogRecorder files;
  // A copy, because Scenes() hands out its static list as const; the loops below move their scenes
  // in. The order of this vector is the order of drawing, whatever order the names have on the
  // command line.
  std::vector<Scene> scenes = Scenes();
  for (Scene& scene : ReferenceScenes()) scenes.push_back(std::move(scene));
  for (Scene& scene : TerrainPageScenes()) scenes.push_back(std::move(scene));
  for (Scene& scene : FramePageScenes()) scenes.push_back(std::move(scene));
  for (Scene& scene : KaniPageScenes()) scenes.push_back(std::move(scene));
  for (Scene& scene : PreviewScenes()) scenes.push_back(std::move(scene));
  for (Scene& scene : ExplainScenes()) scenes.push_back(std::move(scene));
  for (Scene& scene : AidScenes()) scenes.push_back(std::move(scene));
  for (Scene& scene : MaterialPageScenes()) scenes.push_back(std::move(scene));
  for (Scene& scene : ConditionPageScenes()) scenes.push_back(std::move(scene));
  for (Scene& scene : ResultScenes()) scenes.push_back(std::move(scene));
  for (Scene& scene : KentouResultScenes()) scenes.push_back(std::move(scene));
  for (Scene& scene : BoltPageScenes()) scenes.push_back(std::move(scene));
  for (Scene& scene : ReportScenes()) scenes.push_back(std::move(scene));
  for (Scene& scene : GTFrameFactorLayoutScenes()) scenes.push_back(std::move(scene));
  for (Scene& scene : GTTerrainFrameScenes()) scenes.push_back(std::move(scene));
  // The standard walks join in only if no walk was asked for; otherwise the loop below adds just
  // the walks of the given specs.
  if (walkSpecs.isEmpty())
    for (Scene& scene : WalkScenes()) scenes.push_back(std::move(scene));
  for (const QString& spec : walkSpecs)
    for (Scene& scene : WalkScenes(spec)) {
      // The names of a walk's scenes are known only once it has been expanded, so they are added
      // to the wanted list here, or the filter below would skip them.
      wanted << QString::fromLatin1(scene.name);
      scenes.push_back(std::move(scene));
    }
  FileModule::NewDocument();  // the walks read their documents to name their steps
  // Drops what was raised while the scene lists were put together, so that it is not reported
  // under the first scene drawn.
  messages.Clear();
  bool ok = true;
  for (const Scene& scene : scenes) {
    if (!wanted.isEmpty() && !wanted.contains(QString::fromLatin1(scene.name))) continue;
    // The window lives for one round of the loop and is destroyed before the next scene is built.
    // The program's globals stay as the scene left them, so a scene that depends on them has to
    // set them itself.
    std::unique_ptr<QWidget> window = scene.build();
    // The &= keeps an earlier failure and still calls Snapshot for each remaining scene; with &&
    // the first failed file would stop the drawing.
    ok &= Snapshot(*window, scene.size, out + "/" + scene.name + ".png");
    for (const ui::Message& m : messages.Shown())
      std::fprintf(stderr, "%s: message \"%s\"\n", scene.name, m.text.c_str());
    for (const ui::ModalRecorder::Shown& d : dialogs.shown)
      std::fprintf(stderr, "%s: dialog %s \"%s\" cancelled\n", scene.name, d.name.c_str(), d.title.c_str());
    // Both records are emptied after every drawn scene, so that the next report names only what
    // its own scene raised.
    messages.Clear();
    dialogs.shown.clear();
  }
  return ok ? 0 : 1;
}
