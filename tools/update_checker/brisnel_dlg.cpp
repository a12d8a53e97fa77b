/*
 * Shows the update notice as a frameless dialog that paints its own background, texts and box
 * label, with real widgets just for the two buttons and the check box. SetVersionInfo stores the
 * data, and InitDialog, run at the latest by the show event, measures the texts, sizes the window
 * and places the widgets. Painting then uses the same fonts and the stored versions, choosing
 * between the newer and the up-to-date form. Since the window has no title bar, the mouse handlers
 * supply dragging by the top band, and they also let a click on the painted label flip the box.
 * The buttons close the dialog with accept or reject, after which IgnoreTicked gives the state of
 * the box.
 */
#include "tools/update_checker/brisnel_dlg.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadialGradient>
#include <QVBoxLayout>
#include <QWindow>

namespace {

const char* const kWindowTitle = "MELKOソフトウェアのアップデート";
const char* const kHeadline = "%1 のアップデートを利用できます。";
const char* const kNecessaryMarker = " （必須）";
const char* const kVersionLine = "（ ver%1→ver%2 ）";
const char* const kUpToDate = " は最新の状態です。";
const char* const kIgnoreLabel = "今後このバージョンのアップデートについて通知しない";
const char* const kCloseInUpToDate = "閉じる";
const char* const kAboutItem = "バージョン情報 Brisnel(&A)...";

const QColor kTextColour(255, 255, 255);
const QColor kMarkerColour(255, 255, 0);

// The first of the faces that is installed: the Windows face where it is,
// the IPA Gothic of the same kind otherwise.
QFont PickFont(const QStringList& families) {
  // The order of the given list is the order of preference. If none of the faces is installed, the
  // font stays the application's default.
  const QStringList installed = QFontDatabase::families();
  QFont font;
  for (const QString& family : families) {
    if (installed.contains(family)) {
      font.setFamily(family);
      break;
    }
  }
  return font;
}

QFont NoticeFont(int pixelHeight) {
  QFont font = PickFont({"メイリオ", "Meiryo", "IPAPGothic", "IPAGothic"});
  // A size in pixels rather than points keeps the text height from following the screen's DPI
  // setting, as the fixed pixel distances around the texts do not follow it either.
  font.setPixelSize(pixelHeight);
  font.setWeight(QFont::Bold);
  return font;
}

// The window's picture: a dark field that white texts read well on, the
// drag band at the top, the download emblem left of the texts and the
// button band at the bottom. Drawn at the window's size, so a window
// larger than the usual 750 x 470 shows the same picture, only larger.
void PaintBackground(QPainter& painter, const QSize& size) {
  const int w = size.width();
  const int h = size.height();
  QLinearGradient field(0, 0, 0, h);
  field.setColorAt(0.0, QColor(22, 62, 104));
  field.setColorAt(1.0, QColor(10, 30, 56));
  painter.fillRect(QRect(0, 0, w, h), field);

  // Top band: the part of the window that drags it.
  painter.fillRect(QRect(0, 0, w, brisnel::kDragBandHeight), QColor(8, 24, 46));
  painter.fillRect(QRect(0, brisnel::kDragBandHeight - 2, w, 2), QColor(64, 150, 220));
  QFont bandFont = NoticeFont(11);
  bandFont.setWeight(QFont::Normal);
  painter.setFont(bandFont);
  painter.setPen(QColor(170, 200, 230));
  const QFontMetrics bandMetrics(bandFont);
  // The caption is centred in the band without its two-pixel bottom line. drawText wants the
  // baseline, so the ascent is added to the computed top.
  painter.drawText(12, (brisnel::kDragBandHeight - 2 - bandMetrics.height()) / 2 + bandMetrics.ascent(),
                   QString::fromUtf8(kWindowTitle));

  // Bottom band behind the buttons and the box.
  painter.fillRect(QRect(0, h - 56, w, 56), QColor(6, 18, 36, 170));
  painter.fillRect(QRect(0, h - 56, w, 1), QColor(64, 150, 220, 160));

  // Emblem: a disc with an arrow into a tray.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The emblem keeps this place and size at every window size, unlike the field and the bands. Its
  // parts are given relative to the centre: the arrow runs from y 84 to its tip at 130, and the
  // tray below it from 134 to 140.
  const QPointF centre(80, 112);
  // The gradient starts up and to the left of the disc's centre, so the disc looks lit from that
  // side.
  QRadialGradient disc(centre + QPointF(-14, -16), 60);
  disc.setColorAt(0.0, QColor(96, 190, 255));
  disc.setColorAt(1.0, QColor(20, 96, 170));
  painter.setPen(QPen(QColor(180, 225, 255), 2));
  painter.setBrush(disc);
  painter.drawEllipse(centre, 46, 46);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255));
  QPainterPath arrow;
  arrow.moveTo(centre + QPointF(-8, -28));
  arrow.lineTo(centre + QPointF(8, -28));
  arrow.lineTo(centre + QPointF(8, -2));
  arrow.lineTo(centre + QPointF(20, -2));
  arrow.lineTo(centre + QPointF(0, 18));
  arrow.lineTo(centre + QPointF(-20, -2));
  arrow.lineTo(centre + QPointF(-8, -2));
  arrow.closeSubpath();
  painter.drawPath(arrow);
  painter.drawRoundedRect(QRectF(centre + QPointF(-24, 22), QSizeF(48, 6)), 2, 2);
  // Brings back the pen, brush and antialiasing from before the emblem. The caption's font was set
  // before the save and so stays in the painter; paintEvent sets its own font after this call.
  painter.restore();
}

QIcon ApplicationIcon() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(30, 120, 200));
  painter.drawEllipse(QRectF(1, 1, 30, 30));
  painter.setBrush(Qt::white);
  const QPointF points[] = {{13, 6}, {19, 6}, {19, 15}, {24, 15}, {16, 24}, {8, 15}, {13, 15}};
  // The count must match the number of points in the array above.
  painter.drawPolygon(points, 7);
  return QIcon(pixmap);
}

// Draws with the text's top-left corner at (x, y), as the window system
// places text, and answers the text's width.
int DrawTextAt(QPainter& painter, int x, int y, const QString& text, const QColor& colour) {
  // drawText places text by its baseline, so the ascent turns the wanted top into one. The
  // returned width lets a caller put a second text in another colour right behind the first.
  const QFontMetrics metrics(painter.font());
  painter.setPen(colour);
  painter.drawText(x, y + metrics.ascent(), text);
  return metrics.horizontalAdvance(text);
}

const char* const kButtonStyle =
    "QPushButton { color: white; background: rgba(255, 255, 255, 36);"
    " border: 1px solid rgba(255, 255, 255, 150); border-radius: 3px; }"
    "QPushButton:default { border: 2px solid rgba(255, 255, 255, 220); }"
    "QPushButton:hover { background: rgba(255, 255, 255, 70); }"
    "QPushButton:pressed { background: rgba(255, 255, 255, 110); }";

}  // namespace

CBrisnelDlg::CBrisnelDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("CBrisnelDlg");
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setWindowTitle(QString::fromUtf8(kWindowTitle));
  setWindowIcon(ApplicationIcon());

  // The dialog font must be set before any size is taken from DialogUnitsToPixels, which measures
  // the font in force at that moment.
  QFont dialogFont = PickFont({"MS UI Gothic", "IPAPGothic", "IPAGothic"});
  dialogFont.setPointSize(9);
  setFont(dialogFont);
  // These two fonts serve both for measuring in InitDialog and for painting; using another in one
  // place would make the measured widths wrong.
  textFont_ = NoticeFont(13);
  labelFont_ = NoticeFont(11);

  DownloadButton = new QPushButton("OK", this);
  DownloadButton->setObjectName("DownloadButton");
  DownloadButton->setDefault(true);
  DownloadButton->setFlat(true);
  DownloadButton->setFixedSize(DialogUnitsToPixels(50, 22));
  CloseButton = new QPushButton("キャンセル", this);
  CloseButton->setObjectName("CloseButton");
  CloseButton->setFlat(true);
  CloseButton->setFixedSize(DialogUnitsToPixels(51, 21));
  for (QPushButton* button : {DownloadButton, CloseButton}) button->setStyleSheet(kButtonStyle);
  // The box has no text of its own: the label is painted beside it, and mousePressEvent handles
  // clicks there.
  IgnoreCheck = new QCheckBox(this);
  IgnoreCheck->setObjectName("IgnoreCheck");
  IgnoreCheck->setFixedSize(DialogUnitsToPixels(8, 9));

  // The dialog's result tells the buttons apart. Escape counts as the close button, since QDialog
  // rejects on it.
  connect(DownloadButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
}

// A horizontal unit is a quarter of the average letter width and a vertical one an eighth of the
// font height, both rounded to the nearest pixel. If the 52 letters are 312 pixels wide, baseX is
// (12 + 1) / 2 = 6; with a height of 12, the units 50 x 22 become 302 / 4 = 75 by 268 / 8 = 33
// pixels.
QSize CBrisnelDlg::DialogUnitsToPixels(int x, int y) const {
  const QFontMetrics metrics(font());
  const int letters = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  const int baseX = (letters / 26 + 1) / 2;
  const int baseY = metrics.height();
  auto scale = [](int units, int base, int divisor) { return (units * base + divisor / 2) / divisor; };
  return QSize(scale(x, baseX, 4), scale(y, baseY, 8));
}

// Call this before the window is shown. Clearing the flag makes the next InitDialog measure and
// place everything for the new data; a window already on screen is not laid out again by this call
// alone.
void CBrisnelDlg::SetVersionInfo(const brisnel::VersionInfo& local, const brisnel::VersionInfo& server,
                                 bool ignored, bool userRequested, bool newer) {
  local_ = local;
  server_ = server;
  ignored_ = ignored;
  userRequested_ = userRequested;
  newer_ = newer;
  initialised_ = false;
}

bool CBrisnelDlg::Necessary() const { return server_.update_type == brisnel::kNecessary; }

bool CBrisnelDlg::IgnoreTicked() const { return IgnoreCheck->isChecked(); }

void CBrisnelDlg::InitDialog() {
  // A later show must not lay out again, as that would set the box back to its initial state and
  // lose the user's tick.
  if (initialised_) return;
  initialised_ = true;

  const QFontMetrics metrics(textFont_);
  brisnel::NoticeMeasures measures;
  // The mandatory marker is always counted in the width, even when it is not going to be painted.
  const QString headline =
      QString::fromUtf8(kHeadline).arg(QString::fromStdString(local_.softname)) + QString::fromUtf8(kNecessaryMarker);
  measures.headlineWithMarker = {metrics.horizontalAdvance(headline), metrics.height()};
  for (const std::string& line : brisnel::SplitMessageLines(server_.msg))
    measures.messageLines.push_back({metrics.horizontalAdvance(QString::fromStdString(line)), metrics.height()});

  const brisnel::NoticeLayout layout = brisnel::LayoutNotice(measures, DownloadButton->width());
  setFixedSize(layout.width, layout.height);
  DownloadButton->move(layout.downloadX, layout.buttonsY);
  CloseButton->move(layout.closeX, layout.buttonsY);

  if (!newer_) {
    DownloadButton->hide();
    // With the download button hidden, the close button takes over as the default, so Enter still
    // closes the window.
    CloseButton->setText(QString::fromUtf8(kCloseInUpToDate));
    CloseButton->setDefault(true);
  }

  IgnoreCheck->move(layout.checkX, layout.checkY);
  // This holds for a hidden box too, so IgnoreTicked then gives back the value passed to
  // SetVersionInfo.
  IgnoreCheck->setChecked(ignored_);
  // The up-to-date form has no box; a mandatory update cannot be ignored.
  IgnoreCheck->setVisible(newer_ && !Necessary());

  const QFontMetrics labelMetrics(labelFont_);
  const QString label = QString::fromUtf8(kIgnoreLabel);
  // isVisibleTo asks whether the box would show once the dialog does; isVisible would still be
  // false when InitDialog runs before the window is shown. Without a box the rectangle is empty
  // and no click can hit it.
  labelRect_ = IgnoreCheck->isVisibleTo(this)
                   ? QRect(IgnoreCheck->x() + IgnoreCheck->width() + 8, IgnoreCheck->y() - 1,
                           labelMetrics.horizontalAdvance(label), labelMetrics.height())
                   : QRect();
}

void CBrisnelDlg::showEvent(QShowEvent* event) {
  // The layout comes first, so that the window has its final size before it appears.
  InitDialog();
  QDialog::showEvent(event);
}

void CBrisnelDlg::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintBackground(painter, size());
  painter.setFont(textFont_);
  if (newer_) {
    PaintNewer(painter);
  } else {
    PaintUpToDate(painter);
  }
}

void CBrisnelDlg::PaintNewer(QPainter& painter) {
  const QFontMetrics metrics(textFont_);
  const QString marker = QString::fromUtf8(kNecessaryMarker);
  int y = brisnel::kTextTop;
  const QString headline = QString::fromUtf8(kHeadline).arg(QString::fromStdString(local_.softname));
  int width = DrawTextAt(painter, brisnel::kTextLeft, y, headline, kTextColour);
  if (Necessary()) DrawTextAt(painter, brisnel::kTextLeft + width, y, marker, kMarkerColour);

  y += metrics.height();
  // Both versions go in with a single arg call, so a "%2" inside the first would not be replaced
  // by the second.
  const QString versions =
      QString::fromUtf8(kVersionLine).arg(QString::fromStdString(local_.ver), QString::fromStdString(server_.ver));
  width = DrawTextAt(painter, brisnel::kTextLeft, y, versions, kTextColour);
  if (Necessary()) DrawTextAt(painter, brisnel::kTextLeft + width, y, marker, kMarkerColour);

  y += metrics.height() + 21;
  for (const std::string& line : brisnel::SplitMessageLines(server_.msg)) {
    DrawTextAt(painter, brisnel::kTextLeft, y, QString::fromStdString(line), kTextColour);
    y += metrics.height() + 3;
  }

  if (IgnoreCheck->isVisibleTo(this)) {
    // The painter changes to the smaller font last, after the lines that need the text font.
    painter.setFont(labelFont_);
    DrawTextAt(painter, labelRect_.x(), labelRect_.y(), QString::fromUtf8(kIgnoreLabel), kTextColour);
  }
}

void CBrisnelDlg::PaintUpToDate(QPainter& painter) {
  // Relies on paintEvent having set the text font. The server's version and message are not shown
  // in this form.
  DrawTextAt(painter, brisnel::kTextLeft, brisnel::kTextTop,
             QString::fromStdString(local_.softname) + QString::fromUtf8(kUpToDate), kTextColour);
}

void CBrisnelDlg::mousePressEvent(QMouseEvent* event) {
  // Clicks on the buttons and the box go to those widgets, so what arrives here fell on the
  // painted background.
  const QPoint point = event->position().toPoint();
  if (event->button() == Qt::LeftButton && labelRect_.contains(point) && IgnoreCheck->isVisibleTo(this))
    IgnoreCheck->toggle();
  // The top band works as the title bar the window does not have.
  if (event->button() == Qt::LeftButton && point.y() < brisnel::kDragBandHeight) {
    QWindow* window = windowHandle();
    // The window system is asked to do the move itself. If it declines, or there is no native
    // window yet, the dialog follows the mouse on its own through dragging_.
    if (!window || !window->startSystemMove()) {
      dragging_ = true;
      // Remembers where in the window it was gripped. Pressed at (310, 205) with the window at
      // (300, 200), the offset is (10, 5); a mouse at (330, 225) then moves the window to (320,
      // 220).
      dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
    }
    event->accept();
    return;
  }
  QDialog::mousePressEvent(event);
}

void CBrisnelDlg::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) {
    move(event->globalPosition().toPoint() - dragOffset_);
    event->accept();
    return;
  }
  QDialog::mouseMoveEvent(event);
}

void CBrisnelDlg::mouseReleaseEvent(QMouseEvent* event) {
  // Releasing any button ends the drag.
  dragging_ = false;
  QDialog::mouseReleaseEvent(event);
}

// Stands in for the window menu, which a borderless window does not show.
void CBrisnelDlg::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.addAction(QString::fromUtf8(kAboutItem), this, [this] { ShowAbout(); });
  // exec returns only once the menu is closed, so the menu can live on the stack.
  menu.exec(event->globalPos());
}

void CBrisnelDlg::ShowAbout() {
  // The box lives on the stack and runs modally. The labels and the button are its children and go
  // with it, and the outer layout takes over the row.
  QDialog about(this);
  about.setWindowTitle("バージョン情報 Brisnel");
  auto* icon = new QLabel(&about);
  icon->setPixmap(windowIcon().pixmap(32, 32));
  auto* text = new QLabel("Brisnel, Version 1.0", &about);
  auto* ok = new QPushButton("OK", &about);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, &about, &QDialog::accept);
  auto* row = new QHBoxLayout;
  row->addWidget(icon);
  row->addSpacing(12);
  row->addWidget(text, 1);
  auto* layout = new QVBoxLayout(&about);
  layout->addLayout(row);
  layout->addWidget(ok, 0, Qt::AlignRight);
  about.exec();
}
