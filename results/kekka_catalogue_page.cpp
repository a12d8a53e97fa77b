/*
 * Builds the common body of a result page, fills it from the derived page's data and starts its
 * reports. Fill calls the derived page's two grid fills, sets the web panel from the document's
 * flag and ends in ResizeTwips, which also runs on a resize and keeps the browser's rectangle in
 * browserTwips_ between calls. A derived conditions fill can use SetShapeRows for rows 4 to 7. The
 * report clicks pass through Ready first and hand PrintKekkaButtonEnabled to the run as its switch
 * for the buttons.
 */
#include "results/kekka_catalogue_page.h"

#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "core/common/im_text.h"
#include "core/common/no_value_math.h"
#include "core/data/data_tikei.h"
#include "core/shared_state.h"
#include "platform/ui/common_control.h"
#include "platform/ui/label.h"
#include "platform/ui/line.h"
#include "platform/ui/message_service.h"
#include "platform/ui/option_button.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/spread.h"
#include "platform/ui/twips.h"
#include "results/kekka_grids.h"
#include "results/report_run.h"
#include "shell/word_out.h"
#include "shell/document_file.h"

namespace {

// Browser geometry of the form, in twips.
constexpr int kBrowserLeft = 120;
constexpr int kBrowserTop = 5400;
constexpr int kBrowserWidth = 7600;
constexpr int kBrowserHeight = 2600;
// Above the browser: the page's margin and the band of the lines and the
// check box.
constexpr int kMargin = 120;
constexpr int kLinesHeight = 480;

using results::grids::Fmt;

// The kind fixes the unit and the number of decimals. The two ratio kinds differ just in the
// colon: Ratio writes the full-width one, RatioAscii the plain one used by the easy-shelf rows.
enum class Kind { Length, Angle, Ratio, RatioAscii };
struct Item {
  const char* name;
  Kind kind;
  double value;
};

// A missing value returns before the unit or the leading "1" is added, so its cell stays empty.
// With the pattern 0.000 a length of 2.5 reads "2.500 (m)".
QString ItemText(const Item& item) {
  if (!NoValueMath::Has(item.value)) return {};
  switch (item.kind) {
    case Kind::Length: return Fmt(item.value, "0.000") + " (m)";
    case Kind::Angle: return Fmt(item.value, "0.00") + " (°)";
    case Kind::Ratio: return "1 ： " + Fmt(item.value, "0.00");
    case Kind::RatioAscii: return "1 : " + Fmt(item.value, "0.00");
  }
  // The switch has no default, so a compiler can warn about a new Kind without a case; this return
  // covers a value outside the enum.
  return {};
}

}  // namespace

// The pure virtuals are not called here, because the derived part does not exist yet. Fill calls
// them and so has to wait until the derived page is constructed.
KekkaCataloguePage::KekkaCataloguePage(QWidget* parent, const char* name, const char* frameCaption,
                                       const char* webPath)
    : QWidget(parent) {
  setObjectName(name);
  setWindowTitle("計算結果");
  SpdJyouken = new ui::Spread(this);
  SpdJyouken->setObjectName("SpdJyouken");
  Frame1 = new QGroupBox(QString::fromUtf8(frameCaption), this);
  Frame1->setObjectName("Frame1");
  SpdKekka = new ui::Spread(Frame1);
  SpdKekka->setObjectName("SpdKekka");
  Picture1 = new ui::PictureBox(this);
  Picture1->setObjectName("Picture1");
  // The page's object name is also the key for the picture, so renaming a page changes which
  // picture is asked for.
  Picture1->SetImageListPicture(name, 1);
  Picture1->SetPreferredSize(QSize(260, 170));
  LabelSekourei = new ui::Label("（施工例）", this);
  LabelSekourei->setObjectName("LabelSekourei");
  LabelSekourei->setVisible(false);
  ChkInternet = new ui::CheckBox("Webページへの参照を有効にする", this);
  ChkInternet->setObjectName("ChkInternet");
  WebBrowser = results::MakeWebPanel(this);
  // WebInfo is given a reference to the panel, so the panel is made first. As a member, web_ is
  // declared after WebBrowser and is therefore destroyed before it.
  web_ = std::make_unique<results::WebInfo>(*WebBrowser, QString::fromUtf8(webPath));
  Line1 = new ui::Line(ui::Line::Direction::Horizontal, this);
  Line1->setObjectName("Line1");
  Line2 = new ui::Line(ui::Line::Direction::Horizontal, this);
  Line2->setObjectName("Line2");
  Line1->SetBorderColor(QColor(128, 128, 128));
  Line2->SetBorderColor(Qt::white);
  Line2->SetBorderWidth(2);
  const char* const previews[] = {"計算書印刷（簡易）", "計算書印刷（詳細）"};
  const char* const words[] = {"Word出力（簡易）", "Word出力（詳細）"};
  for (int i = 0; i < 2; ++i) {
    CmdPreview[static_cast<std::size_t>(i)] = new QPushButton(QString::fromUtf8(previews[i]), this);
    CmdPreview[static_cast<std::size_t>(i)]->setObjectName(QString("CmdPreview%1").arg(i));
    // The index is captured by value, since the click comes after the loop has ended; 0 is the
    // simple report and 1 the detailed one, as in the captions.
    connect(CmdPreview[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { CmdPreview_Click(i); });
    CmdWord[static_cast<std::size_t>(i)] = new QPushButton(QString::fromUtf8(words[i]), this);
    CmdWord[static_cast<std::size_t>(i)]->setObjectName(QString("CmdWord%1").arg(i));
    connect(CmdWord[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { CmdWord_Click(i); });
  }

  auto* frameLayout = new QVBoxLayout(Frame1);
  frameLayout->addWidget(SpdKekka, 0, Qt::AlignLeft);
  auto* pictureBox = new QVBoxLayout;
  pictureBox->addWidget(Picture1);
  pictureBox->addWidget(LabelSekourei, 0, Qt::AlignHCenter);
  pictureBox->addStretch(1);
  auto* upper = new QHBoxLayout;
  upper->addWidget(SpdJyouken, 0, Qt::AlignTop);
  upper->addSpacing(12);
  upper->addLayout(pictureBox);
  upper->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  for (int i = 0; i < 2; ++i) buttons->addWidget(CmdPreview[static_cast<std::size_t>(i)]);
  for (int i = 0; i < 2; ++i) buttons->addWidget(CmdWord[static_cast<std::size_t>(i)]);
  // The grids, the picture and the buttons above; the lines, the check box
  // and the browser below them stand where the twips rules put them.
  content_ = new QWidget(this);
  // Adding the layouts here makes content_ the parent of the widgets in them, though they were
  // created on the page. The page itself has no layout, so ResizeTwips must place content_ and
  // everything outside it.
  auto* top = new QVBoxLayout(content_);
  top->setContentsMargins(0, 0, 0, 0);
  top->addLayout(upper);
  top->addWidget(Frame1);
  top->addLayout(buttons);
  browserTwips_ = QRect(kBrowserLeft, kBrowserTop, kBrowserWidth, kBrowserHeight);
  ChkInternet->onClick = [this] { ChkInternet_Click(); };
}

QRect KekkaCataloguePage::BrowserTwips() const { return browserTwips_; }

// Without data both grid fills are skipped, but the panel and the geometry are still brought up to
// date.
void KekkaCataloguePage::Fill() {
  CommonControl::SetSpreadColor(*SpdJyouken);
  CommonControl::SetSpreadColor(*SpdKekka);
  if (HasData()) {
    SetSpreadJyouken();
    SetSpreadKekka();
  }
  // The document's choice of panel; setting the box is not the user's click.
  const int16_t value = InternetFlag == -1 ? 1 : 0;
  // The handler is taken off while the value is set and put back afterwards. ChkInternet_Click
  // would pass true to Show, the mark of a user's choice, where Fill passes false.
  auto click = std::move(ChkInternet->onClick);
  ChkInternet->SetValue(value);
  ChkInternet->onClick = std::move(click);
  web_->Show(value, false);
  // Filling can change the size the upper part wants without the page being resized, so the
  // placing is run again here.
  ResizeTwips(ui::PixelsToTwips(width()), ui::PixelsToTwips(height()));
}

void KekkaCataloguePage::ChkInternet_Click() { web_->Show(ChkInternet->Value() == 0 ? 0 : 1, true); }

void KekkaCataloguePage::ResizeTwips(int widthTwips, int heightTwips) {
  const auto px = [](int t) { return ui::TwipsToPixels(t); };
  const auto tw = [](int p) { return ui::PixelsToTwips(p); };
  // The upper part as its layout wants it; the browser starts below it,
  // after the lines and the check box.
  const QSize upper = content_->sizeHint();
  // The width is at least what the layout asks for, otherwise the page less 120 twips on each
  // side. The height is the layout's own, which leaves spare height to the browser.
  content_->setGeometry(px(kBrowserLeft), px(kMargin), std::max(upper.width(), px(widthTwips - 2 * kBrowserLeft)),
                        upper.height());
  QRect& b = browserTwips_;
  // moveTop keeps the height, where setTop would change it. At 15 twips to the pixel, an upper
  // part 400 pixels high gives 120 + 6000 + 480 = 6600, which wins over 5400.
  b.moveTop(std::max(kBrowserTop, kMargin + tw(upper.height()) + kLinesHeight));
  // Both thresholds join the starting size without a jump: 8200 - 600 = 7600 and 3000 - 400 =
  // 2600. A page 10000 twips wide gives a browser of 9400; up to 8200 the width already held
  // stays.
  if (widthTwips > 8200) b.setWidth(widthTwips - 600);
  if (heightTwips - b.top() > 3000) b.setHeight(heightTwips - b.top() - 400);
  if (QWidget* w = WebBrowser->Widget()) w->setGeometry(px(b.left()), px(b.top()), px(b.width()), px(b.height()));
  // The two separator lines above the browser, the white one 20 twips lower;
  // both end 300 twips right of the browser's width.
  const int lineTop = b.top() - kLinesHeight + 60;
  // The left edge is taken off because the line starts there: for a browser 7600 wide the length
  // is 7780, running from 120 to 7900.
  const int lineWidth = b.width() + 300 - b.left();
  Line1->setGeometry(px(b.left()), px(lineTop), px(lineWidth), 2);
  Line2->setGeometry(px(b.left()), px(lineTop + 20), px(lineWidth), 2);
  ChkInternet->adjustSize();
  ChkInternet->move(px(b.left()), px(lineTop + 80));
}

QSize KekkaCataloguePage::sizeHint() const {
  // The upper part, the lines and the check box, the browser at its least.
  const QSize upper = content_->sizeHint();
  // The same rule for the browser's top as in ResizeTwips. Change both together, or the size asked
  // for no longer matches what is placed.
  const int top = std::max(kBrowserTop, kMargin + ui::PixelsToTwips(upper.height()) + kLinesHeight);
  return {std::max(upper.width() + ui::TwipsToPixels(2 * kBrowserLeft), ui::TwipsToPixels(kBrowserWidth + 300 + kMargin)),
          ui::TwipsToPixels(top + kBrowserHeight + kMargin)};
}

// Equal to the hint, so that a layout holding the page does not squeeze it below the room for the
// upper part and the smallest browser.
QSize KekkaCataloguePage::minimumSizeHint() const { return sizeHint(); }

void KekkaCataloguePage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ResizeTwips(ui::PixelsToTwips(event->size().width()), ui::PixelsToTwips(event->size().height()));
}

void KekkaCataloguePage::PrintKekkaButtonEnabled(bool enabled) {
  for (QPushButton* b : CmdPreview) b->setEnabled(enabled);
  for (QPushButton* b : CmdWord) b->setEnabled(enabled);
}

// IsPrintReady is asked only when there is data. On false the user has already been told, so the
// callers just return.
bool KekkaCataloguePage::Ready() {
  if (HasData() && IsPrintReady()) return true;
  ui::MsgBox(kNotReady, ui::MsgButtons::Ok, ui::MsgIcon::Information, AppTitle);
  return false;
}

void KekkaCataloguePage::CmdPreview_Click(int index) {
  if (!Ready()) return;
  // Every non-zero design method is allowable stress.
  ReportSyousaType = CurSyousaType != 0 ? 1 : 0;
  results::RunPrintPreview(*this, [this](bool on) { PrintKekkaButtonEnabled(on); }, static_cast<int16_t>(index));
}

void KekkaCataloguePage::CmdWord_Click(int index) {
  if (!Ready()) return;
  ReportSyousaType = CurSyousaType != 0 ? 1 : 0;
  // Unlike the preview, the Word run also gets a cancel callback, which reaches
  // shell::CancelWordOut through CancelPrint.
  results::RunWordReport(*this, [this](bool on) { PrintKekkaButtonEnabled(on); }, static_cast<int16_t>(index),
                         [this] { objWaitForm_OnCancelButtonClicked(); });
}

void KekkaCataloguePage::CancelPrint() { shell::CancelWordOut(); }

void KekkaCataloguePage::objWaitForm_OnCancelButtonClicked() { CancelPrint(); }

// Picks four name and value pairs by table and case number, then writes them in one loop at the
// end. The order of the tests matters, because some numbers mean different rows in different
// tables.
bool KekkaCataloguePage::SetShapeRows(const CDataTikei& t, ShapeTable table) {
  const int16_t n = CurNoriNo;
  const bool rt = table == ShapeTable::RTFrame;
  const bool easy = table == ShapeTable::EasyShelf;
  using K = Kind;
  std::array<Item, 4> rows{};
  bool known = true;
  if (easy) {
    if (n == 3)
      rows = {{{"崩壊の長さ", K::Length, t.L1}, {"崩壊の深さ", K::Length, t.L2}, {"崩壊の高さ", K::Length, t.H1},
               {"すべり面勾配", K::Angle, t.Alpha}}};
    else if (n == 1)
      rows = {{{"崩壊の長さ", K::Length, t.L1}, {"崩壊の深さ", K::Length, t.L2}, {"のり長", K::Length, t.L0},
               {"のり勾配", K::Angle, t.thita0}}};
    else if (n == 0)
      rows = {{{"のり長", K::Length, t.L0}, {"のり高", K::Length, t.H0}, {"のり勾配", K::Angle, t.thita0},
               {"のり勾配比", K::RatioAscii, t.koubaiHi}}};
    else
      known = false;
  } else if (MainModule2::IsCurFreeCase()) {
    // The free case is tested before the case number, so CurNoriNo plays no part in it. The
    // easy-shelf table has its own branch above and does not reach this test.
    rows = {{{"のり長", K::Length, t.L0}, {"のり高", K::Length, t.H0}, {"のり勾配", K::Angle, t.thita0},
             {"のり勾配比", K::Ratio, t.koubaiHi}}};
  } else if (n == 3 || n == 4 || (!rt && n == 19)) {
    // Case 19 depends on the table: soil-crete takes these rows, while the RT frame falls through
    // to the branch of case 10.
    rows = {{{"崩壊の長さ", K::Length, t.L1}, {"崩壊の深さ", K::Length, t.L2}, {"崩壊の高さ", K::Length, t.H1},
             {"すべり面勾配", K::Angle, t.Alpha}}};
  } else if (n == 1 || (rt && n == 2)) {
    rows = {{{"崩壊の長さ", K::Length, t.L1}, {"崩壊の深さ", K::Length, t.L2}, {"のり長", K::Length, t.L0},
             {"のり勾配", K::Angle, t.thita0}}};
  } else if (n == 10 || (rt && (n == 19 || n == 23))) {
    if (rt)
      rows = {{{"崩壊の長さ", K::Length, t.L1}, {"崩壊の高さ", K::Length, t.H1}, {"小段勾配", K::Angle, t.beta},
               {"のり勾配", K::Angle, t.thita0}}};
    else
      rows = {{{"崩壊の長さ", K::Length, t.L1}, {"崩壊の高さ", K::Length, t.H1}, {"すべり面勾配", K::Angle, t.Alpha},
               {"のり長", K::Length, t.L0}}};
  } else if (n == 6 || n == 8) {
    if (rt)
      rows = {{{"のり高", K::Length, t.H0}, {"小段幅", K::Length, t.HeiyouB[0]},
               {"すべり面深度", K::Length, t.HeiyouHd[0]}, {"のり勾配", K::Angle, t.thita0}}};
    else
      rows = {{{"小段幅", K::Length, t.HeiyouB[0]}, {"すべり面深度", K::Length, t.HeiyouHd[0]},
               {"のり長", K::Length, t.L0}, {"のり勾配", K::Angle, t.thita0}}};
  } else if (n == 11 || n == 13) {
    // Index 1 holds the upper slope and index 0 the lower one, so the upper slope is shown first
    // by reading the arrays backwards.
    if (rt)
      rows = {{{"[上位] のり高", K::Length, t.HeiyouH[1]}, {"[上位] のり勾配", K::Angle, t.Thita1},
               {"[下位] のり高", K::Length, t.HeiyouH[0]}, {"[下位] のり勾配", K::Angle, t.thita0}}};
    else
      rows = {{{"（上位） のり長", K::Length, t.HeiyouL[1]}, {"          のり勾配", K::Angle, t.Thita1},
               {"（下位） のり長", K::Length, t.HeiyouL[0]}, {"          のり勾配", K::Angle, t.thita0}}};
  } else if (rt && n == 22) {
    rows = {{{"崩壊の長さ", K::Length, t.L1}, {"小段幅", K::Length, t.HeiyouB[0]}, {"崩壊の高さ", K::Length, t.H1},
             {"すべり面勾配", K::Angle, t.Alpha}}};
  } else {
    known = false;
  }
  // Leaving before the loop keeps the grid untouched and the null names of the empty rows out of
  // fromUtf8.
  if (!known) return false;
  for (int i = 0; i < 4; ++i) {
    const Item& item = rows[static_cast<std::size_t>(i)];
    SpdJyouken->SetText(1, 4 + i, QString::fromUtf8(item.name));
    SpdJyouken->SetText(2, 4 + i, ItemText(item));
  }
  return true;
}
