#include <QFileDialog>
#include <QStringList>

#include "core/app_version.h"
#include "shell/document_file.h"

namespace {

// The file types the open dialog offers, newest first.
struct FileType {
  const char* description;
  const char* extension;
};
constexpr FileType kFileTypes[] = {{kAppTitle, "tv5"},
                                   {"Tarvo Version4", "tv4"},
                                   {"Tarvo-SUN", "tv3"},
                                   {"Tarvo 2003", "tv2"},
                                   {"Tarvo-SI", "tsi"}};

QString Filter(const FileType& type) {
  return QString("%1 ファイル (*.%2)").arg(QString::fromUtf8(type.description), type.extension);
}

QString OpenFilter() {
  QStringList filters;
  for (const FileType& type : kFileTypes) filters << Filter(type);
  filters << "All Files (*)";
  return filters.join(";;");
}

QString SaveFilter() { return Filter(kFileTypes[0]) + ";;All Files (*)"; }

}  // namespace

namespace FileModule {

int16_t ShowFileDialog(int16_t kind, int16_t showDialog, const std::string& name) {
  if (kind == 2 && showDialog != -1) {
    DlgFilePath = name;
    return 1;
  }
  QFileDialog dialog(nullptr, QString::fromUtf8(kAppTitle), QString(), kind == 1 ? OpenFilter() : SaveFilter());
  dialog.setDefaultSuffix("tv5");
  dialog.setAcceptMode(kind == 1 ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(kind == 1 ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (!name.empty()) dialog.selectFile(QString::fromStdString(name));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return 2;
  DlgFilePath = dialog.selectedFiles().front().toStdString();
  return 1;
}

}  // namespace FileModule
