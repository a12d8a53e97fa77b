/*
 * Chooses the file name for opening or saving and leaves it in DlgFilePath. It builds the filter
 * and start folder, fills one request for the platform dialog and turns the result into 1 for
 * chosen or 2 for cancelled.
 */
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/app_version.h"
#include "platform/ui/file_dialogs.h"
#include "shell/document_file.h"

namespace {

// One open-dialog entry: description " ファイル (*." extension ")|*." extension.
std::string Entry(const char* description, const char* extension) {
  // Entry("Tarvo-SUN", "tv3") gives "Tarvo-SUN ファイル (*.tv3)|*.tv3", a description and its pattern
  // parted by a bar.
  return std::string(description) + " ファイル (*." + extension + ")|*." + extension;
}

std::string OpenFilter() {
  return Entry(kAppTitle, "tv5") + "|" + Entry("Tarvo Version4", "tv4") + "|" + Entry("Tarvo-SUN", "tv3") + "|" +
         Entry("Tarvo 2003", "tv2") + "|" + Entry("Tarvo-SI", "tsi") + "|All Files (*.*)|*.*|";
}

std::string SaveFilter() { return Entry(kAppTitle, "tv5") + "|All Files (*.*)|*.*|"; }

// The folder of the document shown, else the user's documents folder.
std::string StartFolder() {
  // An untitled document has no absolute path and so falls through to the documents folder.
  const QFileInfo document(QString::fromStdString(CurFilePath));
  if (!CurFilePath.empty() && document.isAbsolute() && document.absoluteDir().exists())
    return document.absolutePath().toStdString();
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
}

}  // namespace

namespace FileModule {

int16_t ShowFileDialog(int16_t kind, int16_t showDialog, const std::string& name) {
  // A save whose name is already settled passes through without a dialog.
  if (kind == 2 && showDialog != -1) {
    DlgFilePath = name;
    return 1;
  }
  ui::FileDialogRequest request;
  request.kind = kind == 1 ? ui::FileDialogRequest::Kind::Open : ui::FileDialogRequest::Kind::Save;
  request.title = AppTitle;
  request.fileName = name;
  request.filter = kind == 1 ? OpenFilter() : SaveFilter();
  request.filterIndex = 1;
  request.defaultExtension = "tv5";
  request.directory = StartFolder();
  const ui::FileDialogResult result = ui::ShowFileDialog(request);
  // DlgFilePath keeps its previous value here, so callers must test for 1 before using it.
  if (!result.ok || result.path.empty()) return 2;
  DlgFilePath = result.path;
  return 1;
}

}  // namespace FileModule
