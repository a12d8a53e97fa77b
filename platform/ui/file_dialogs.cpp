/*
 * Turns a file request into a Qt dialog and its outcome into a result. ShowFileDialog hands the
 * request to the service in g_dialogs, or to the Qt one when none is installed; that one builds
 * its dialog with MakeQtFileDialog, runs it and reads back the path and the filter. SplitBars cuts
 * the filter text for two users: the name filters and the names in the type column. Those names
 * sit in one shared provider, refilled for each dialog made.
 */
#include "platform/ui/file_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHash>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>
#include <QStringList>
#include <algorithm>

namespace ui {

namespace {

// A closing bar adds no part, while an empty part between bars is kept, so descriptions and
// patterns stay in pairs: "a|b|" gives a, b and "a||b" gives a, empty, b.
std::vector<std::string> SplitBars(const std::string& text) {
  std::vector<std::string> parts;
  std::string part;
  for (const char c : text) {
    if (c == '|') {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// Qt sizes the size, type and date columns for short English texts; the
// Japanese headers and dates need more. Each folder shown is fitted again.
void FitDetailColumns(QFileDialog& dialog) {
  auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  auto* model = dialog.findChild<QFileSystemModel*>();
  if (!tree || !model) return;
  const auto fit = [tree] {
    for (int c = 1; c < tree->header()->count(); ++c) tree->resizeColumnToContents(c);
  };
  // With tree as the context the connection ends when the tree is destroyed, so the captured
  // pointer is not used after that.
  QObject::connect(model, &QFileSystemModel::directoryLoaded, tree, fit);
  fit();
}

// The type column names a file by the filter entry of its extension
// ("Tarvo Version5 ファイル"), where the desktop's own types know it not.
class FilterTypeNames : public QFileIconProvider {
 public:
  void SetFilter(const std::string& filter) {
    names_.clear();
    const std::vector<std::string> parts = SplitBars(filter);
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
      QString description = QString::fromStdString(parts[i]);
      // A description that opens with a parenthesis is kept whole, since cutting it there would
      // leave no name.
      if (const qsizetype open = description.indexOf(QLatin1Char('(')); open > 0) description = description.left(open);
      description = description.trimmed();
      for (const QString& mask : QString::fromStdString(parts[i + 1]).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString m = mask.trimmed();
        if (!m.startsWith(QLatin1String("*."))) continue;
        const QString suffix = m.mid(2).toLower();
        // The first entry that lists an extension names it; "*.*" gives the suffix "*", which
        // names no one type, and is passed over.
        if (suffix.isEmpty() || suffix.contains(QLatin1Char('*')) || names_.contains(suffix)) continue;
        names_.insert(suffix, description);
      }
    }
  }
  QString type(const QFileInfo& info) const override {
    if (info.isFile())
      if (const auto it = names_.find(info.suffix().toLower()); it != names_.end()) return it.value();
    return QFileIconProvider::type(info);
  }

 private:
  QHash<QString, QString> names_;
};

// A QFileDialog does not own its icon provider, so the provider must outlive it; the static does.
FilterTypeNames& TypeNames() {
  static FilterTypeNames names;
  return names;
}

class QtFileDialogs : public FileDialogs {
 public:
  FileDialogResult Show(const FileDialogRequest& request) override {
    const std::unique_ptr<QFileDialog> dialog = MakeQtFileDialog(request, QApplication::activeWindow());
    FileDialogResult result;
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return result;
    result.ok = true;
    result.path = dialog->selectedFiles().front().toStdString();
    // The position goes from 0-based to 1-based; a filter not found gives -1 + 1 = 0 and is raised
    // to 1 below.
    result.filterIndex = static_cast<int>(dialog->nameFilters().indexOf(dialog->selectedNameFilter())) + 1;
    if (result.filterIndex < 1) result.filterIndex = 1;
    return result;
  }
};

// Not owned: an installed service must be taken out with SetFileDialogs(nullptr) before it is
// destroyed.
FileDialogs* g_dialogs = nullptr;

}  // namespace

std::unique_ptr<QFileDialog> MakeQtFileDialog(const FileDialogRequest& request, QWidget* parent) {
  auto dialog = std::make_unique<QFileDialog>(parent, QString::fromStdString(request.title));
  const bool save = request.kind == FileDialogRequest::Kind::Save;
  dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!request.overwritePrompt) dialog->setOption(QFileDialog::DontConfirmOverwrite);
  QStringList filters;
  for (const auto& f : QtNameFilters(request.filter)) filters << QString::fromStdString(f);
  if (!filters.isEmpty()) {
    dialog->setNameFilters(filters);
    // The clamp keeps the 1-based index inside the list: with two filters, 0 picks the first and 9
    // the second.
    const int index = std::clamp(request.filterIndex, 1, static_cast<int>(filters.size()));
    dialog->selectNameFilter(filters[index - 1]);
  }
  if (!request.defaultExtension.empty()) dialog->setDefaultSuffix(QString::fromStdString(request.defaultExtension));
  if (!request.directory.empty()) dialog->setDirectory(QString::fromStdString(request.directory));
  if (!request.fileName.empty()) {
    const QFileInfo info(QString::fromStdString(request.fileName));
    // The folder of an absolute file name overrides the start folder set above.
    if (info.isAbsolute()) dialog->setDirectory(info.absolutePath());
    dialog->selectFile(info.fileName());
  }
  TypeNames().SetFilter(request.filter);
  dialog->setIconProvider(&TypeNames());
  FitDetailColumns(*dialog);
  return dialog;
}

// One entry comes out per complete pair, in order, so filterIndex counts the same entries.
// "Text|*.a;*.b" gives "Text (*.a *.b)", and "All Files (*.*)|*.*|" gives "All Files (*)".
std::vector<std::string> QtNameFilters(const std::string& filter) {
  const std::vector<std::string> parts = SplitBars(filter);
  std::vector<std::string> result;
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    const std::string& description = parts[i];
    std::string masks = parts[i + 1];
    for (char& c : masks)
      if (c == ';') c = ' ';
    // Qt reads the masks from the parentheses; a description that already
    // shows them keeps them. "*.*" would miss files without an extension.
    std::string entry = description.find('(') != std::string::npos ? description : description + " (" + masks + ")";
    if (const size_t all = entry.find("(*.*)"); all != std::string::npos) entry.replace(all, 5, "(*)");
    result.push_back(entry);
  }
  return result;
}

FileDialogResult ShowFileDialog(const FileDialogRequest& request) {
  static QtFileDialogs qtDialogs;
  return (g_dialogs ? *g_dialogs : static_cast<FileDialogs&>(qtDialogs)).Show(request);
}

void SetFileDialogs(FileDialogs* dialogs) { g_dialogs = dialogs; }

FileDialogResult FileDialogRecorder::Show(const FileDialogRequest& request) {
  requests.push_back(request);
  FileDialogResult result;
  result.filterIndex = request.filterIndex;
  if (answers_.empty()) return result;
  const std::optional<std::string> answer = answers_.front();
  answers_.pop_front();
  // An entry without a value is a scripted cancel; it uses up its place in the script.
  if (!answer) return result;
  result.ok = true;
  result.path = *answer;
  return result;
}

}  // namespace ui
