#include "report/print/engine/preview_dlg.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QVBoxLayout>
#include <chrono>
#include <thread>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/message_service.h"
#include "platform/ui/twips.h"
#include "shell/document_file.h"

namespace {

struct ToolFacts {
  const char* key;
  const char* caption;
  enum Kind { Button, Text, Combo, Separator } kind;
};

constexpr ToolFacts kTools[] = {
    {PreviewDlg::kBack, "前ページ(&B)", ToolFacts::Button},
    {PreviewDlg::kNext, "次ページ(&N)", ToolFacts::Button},
    {PreviewDlg::kPageText, "PageText", ToolFacts::Text},
    {nullptr, nullptr, ToolFacts::Separator},
    {PreviewDlg::kDawn, "縮小", ToolFacts::Button},
    {PreviewDlg::kUp, "拡大", ToolFacts::Button},
    {PreviewDlg::kCombo, "拡大率", ToolFacts::Combo},
    {nullptr, nullptr, ToolFacts::Separator},
    {PreviewDlg::kSet, "設定(&T)...", ToolFacts::Button},
    {nullptr, nullptr, ToolFacts::Separator},
    {PreviewDlg::kPrint, "印刷(&P)", ToolFacts::Button},
    {PreviewDlg::kPagePrint, "現在のページを印刷(&V)", ToolFacts::Button},
    {PreviewDlg::kPdf, "PDF保存(&F)...", ToolFacts::Button},
    {nullptr, nullptr, ToolFacts::Separator},
    {PreviewDlg::kClose, "閉じる(&C)", ToolFacts::Button},
};

// The entries of 拡大率: a display mode, or a percentage (mode Percent).
struct ZoomChoice {
  const char* entry;
  print::ZoomMode mode;
  int percent;
};

constexpr ZoomChoice kZoomChoices[] = {
    {"ページ全体", print::ZoomMode::WholePage, 0}, {"ページ幅", print::ZoomMode::PageWidth, 0},
    {"2ページ", print::ZoomMode::TwoPages, 0},     {"サムネイル", print::ZoomMode::Thumbnails, 0},
    {"150％", print::ZoomMode::Percent, 150},      {"100％", print::ZoomMode::Percent, 100},
    {"75％", print::ZoomMode::Percent, 75},        {"50％", print::ZoomMode::Percent, 50},
    {"25％", print::ZoomMode::Percent, 25},
};

constexpr const char* kNoPrinterMessage = "印刷できるプリンタがありません。\r「設定」でプリンタを選んでください。";
constexpr const char* kPrintFailedMessage = "印刷できませんでした。";
constexpr const char* kPdfFailedMessage = "PDFファイルを保存できませんでした。\r";
constexpr const char* kPrintedToFileMessage = "次のファイルに出力しました。\r";

PreviewDlg::WaitFunction& Wait() {
  static PreviewDlg::WaitFunction wait;
  return wait;
}

void Inform(const std::string& text) { ui::MsgBox(text, ui::MsgButtons::Ok, ui::MsgIcon::Information, AppTitle); }

// "<document> - <case>.pdf" (either alone when the other is missing), beside the document.
ui::FileDialogRequest PdfRequest() {
  ui::FileDialogRequest request;
  request.kind = ui::FileDialogRequest::Kind::Save;
  request.title = "PDF保存";
  request.filter = "PDF ファイル (*.pdf)|*.pdf|";
  request.defaultExtension = "pdf";
  const QFileInfo document(QString::fromStdString(CurFilePath));
  std::string caption = CurNoriNo >= 0 && CurNoriNo < kCaseCount && NoriArray[CurNoriNo] ? CurNori().NoriName() : "";
  for (char& c : caption)
    if (c == '/' || c == '\\') c = '_';
  const std::string name = document.completeBaseName().toStdString();
  request.fileName = name + (!name.empty() && !caption.empty() ? " - " : "") + caption + ".pdf";
  if (document.isAbsolute()) request.directory = document.absolutePath().toStdString();
  return request;
}

}  // namespace

PreviewDlg::PreviewDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PreviewDlg"));
  setWindowTitle(QStringLiteral("印刷プレビュー"));
  setMinimumSize(ui::TwipsToPixels(kMinTwips), ui::TwipsToPixels(kMinTwips));
  setSizeGripEnabled(true);

  SSActiveToolBars1 = new ui::ToolBar(this);
  SSActiveToolBars1->setObjectName(QStringLiteral("SSActiveToolBars1"));
  SSActiveToolBars1->setFont(ui::DesignFont(ui::kMinchoFace, 10));
  QStringList entries;
  for (const ZoomChoice& c : kZoomChoices) entries << QString::fromUtf8(c.entry);
  for (const ToolFacts& t : kTools) {
    const QString key = QString::fromUtf8(t.key ? t.key : "");
    const QString caption = QString::fromUtf8(t.caption ? t.caption : "");
    switch (t.kind) {
      case ToolFacts::Button: SSActiveToolBars1->AddButton(key, caption); break;
      case ToolFacts::Text: SSActiveToolBars1->AddText(key, caption); break;
      case ToolFacts::Combo: SSActiveToolBars1->AddCombo(key, caption, entries); break;
      case ToolFacts::Separator: SSActiveToolBars1->AddSeparator(); break;
    }
  }
  SSActiveToolBars1->OnToolClick = [this](const QString& key) { SSActiveToolBars1_ToolClick(key); };

  vsPrint = new print::PrintControl(this);
  vsPrint->OnPage = [this](int page) { UpdatePageStatus(static_cast<int16_t>(page)); };
  vsPrint->OnPageClick = [this](int page) { PageClicked(page); };

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(SSActiveToolBars1);
  layout->addWidget(vsPrint, 1);

  // Form_Load
  setWindowState(windowState() | Qt::WindowMaximized);
  vsPrint->SetZoomMode(print::ZoomMode::WholePage);
  vsPrint->SetPageNumberFormat(QStringLiteral("%d"));
  SSActiveToolBars1->SetComboIndex(kCombo, 0);
}

void PreviewDlg::SetWaitFunction(WaitFunction wait) { Wait() = std::move(wait); }

bool PreviewDlg::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) Form_Activate();
  return QDialog::event(event);
}

void PreviewDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
}

void PreviewDlg::Form_Activate() {
  UpdatePageStatus(static_cast<int16_t>(vsPrint->PreviewPage()));
  vsPrint->SetOrientation(print::kPortrait);
}

void PreviewDlg::SSActiveToolBars1_ToolClick(const QString& key) {
  if (key == kBack) {
    ShowPrevPage();
  } else if (key == kNext) {
    ShowNextPage();
  } else if (key == kSet) {
    vsPrint->PrinterSetup(this);
  } else if (key == kPagePrint) {
    PrintCurrentPage();
  } else if (key == kPrint) {
    PrintAllPages();
  } else if (key == kPdf) {
    ID_Pdf_Click();
  } else if (key == kUp) {
    if (vsPrint->Zoom() < kZoomMax) vsPrint->SetZoom(vsPrint->Zoom() + kZoomStep);
    ShowZoomInUse();
  } else if (key == kDawn) {
    if (vsPrint->Zoom() > kZoomMin) vsPrint->SetZoom(vsPrint->Zoom() - kZoomStep);
    ShowZoomInUse();
  } else if (key == kClose) {
    close();
  } else if (key == kCombo) {
    ID_Combo_Click();
  }
}

void PreviewDlg::ID_Combo_Click() {
  const int index = SSActiveToolBars1->ComboIndex(kCombo);
  if (index < 0 || index >= static_cast<int>(std::size(kZoomChoices))) return;
  const ZoomChoice& choice = kZoomChoices[index];
  if (choice.mode == print::ZoomMode::Percent)
    vsPrint->SetZoom(choice.percent);
  else
    vsPrint->SetZoomMode(choice.mode);
  UpdatePageStatus(static_cast<int16_t>(vsPrint->PreviewPage()));
}

// A step leaves the display modes: the list shows the percentage now in use.
void PreviewDlg::ShowZoomInUse() {
  SSActiveToolBars1->SetComboText(kCombo, QStringLiteral("%1％").arg(vsPrint->Zoom()));
}

// A thumbnail clicked shows its page whole; among two pages the one
// clicked becomes the current one.
void PreviewDlg::PageClicked(int page) {
  if (vsPrint->Mode() == print::ZoomMode::Thumbnails) {
    SSActiveToolBars1->SetComboIndex(kCombo, 0);
    vsPrint->SetZoomMode(print::ZoomMode::WholePage);
  }
  vsPrint->SetPreviewPage(page);
  UpdatePageStatus(static_cast<int16_t>(vsPrint->PreviewPage()));
}

void PreviewDlg::ShowPrevPage() {
  if (vsPrint->PreviewPage() > 1) vsPrint->SetPreviewPage(vsPrint->PreviewPage() - 1);
  UpdatePageStatus(static_cast<int16_t>(vsPrint->PreviewPage()));
}

void PreviewDlg::ShowNextPage() {
  if (vsPrint->PreviewPage() < vsPrint->PageCount()) vsPrint->SetPreviewPage(vsPrint->PreviewPage() + 1);
  UpdatePageStatus(static_cast<int16_t>(vsPrint->PreviewPage()));
}

void PreviewDlg::UpdatePageStatus(int16_t page) {
  const int count = vsPrint->PageCount();
  if (page == 1) {
    SSActiveToolBars1->SetToolEnabled(kBack, false);
    SSActiveToolBars1->SetToolEnabled(kNext, count != 1);
  } else {
    SSActiveToolBars1->SetToolEnabled(kBack, true);
    SSActiveToolBars1->SetToolEnabled(kNext, page != count);
  }
  SSActiveToolBars1->SetToolText(kPageText, QStringLiteral("%1/%2").arg(page).arg(count));
}

void PreviewDlg::PrintCurrentPage() { PrintPages(vsPrint->PreviewPage()); }

void PreviewDlg::PrintAllPages() { PrintPages(0); }

// Portrait, a second's wait, portrait again (a printer driver may turn the
// paper meanwhile), then the job: every page for 0, else that page.
void PreviewDlg::PrintPages(int page) {
  vsPrint->SetOrientation(print::kPortrait);
  WaitSeconds(1);
  if (vsPrint->Orientation() != print::kPortrait) vsPrint->SetOrientation(print::kPortrait);
  switch (vsPrint->PrintDoc(page)) {
    case print::PrintResult::Printed:
      // Printed to a file: where it went.
      if (const QString file = vsPrint->Printer().outputFileName(); !file.isEmpty())
        Inform(kPrintedToFileMessage + QDir::toNativeSeparators(file).toStdString());
      break;
    case print::PrintResult::NoPrinter: Inform(kNoPrinterMessage); break;
    case print::PrintResult::Failed: Inform(kPrintFailedMessage); break;
  }
}

void PreviewDlg::WaitSeconds(int16_t seconds) {
  if (Wait()) {
    Wait()(seconds);
    return;
  }
  // A monotonic clock: the wait ends on time whatever the wall clock does.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < end) std::this_thread::sleep_until(end);
}

void PreviewDlg::ID_Pdf_Click() {
  const ui::FileDialogResult chosen = ui::ShowFileDialog(PdfRequest());
  if (!chosen.ok) return;
  QString reason;
  if (!vsPrint->SavePdf(QString::fromStdString(chosen.path), 1, &reason))
    Inform(kPdfFailedMessage + chosen.path + (reason.isEmpty() ? std::string() : "\r" + reason.toStdString()));
}
