// The file open and save dialogs. Like the message boxes they go through
// one service, so that tests answer them from a script.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QFileDialog;
class QWidget;

namespace ui {

struct FileDialogRequest {
  enum class Kind { Open, Save };
  Kind kind = Kind::Open;
  std::string title;
  std::string fileName;          // proposed file name or path
  std::string directory;         // start folder, empty for the current one
  // Entries as the design writes them: description|pattern|description|pattern|...
  // ("文書 ファイル (*.tv5)|*.tv5|All Files (*.*)|*.*|"); patterns may list
  // several masks separated by ";".
  std::string filter;
  int filterIndex = 1;           // 1-based
  std::string defaultExtension;  // without the dot, appended when a saved name has none
  bool overwritePrompt = true;   // save: ask before replacing a file
};

struct FileDialogResult {
  bool ok = false;  // false: cancelled
  std::string path;
  int filterIndex = 1;
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  virtual FileDialogResult Show(const FileDialogRequest& request) = 0;
};

// Shows the dialog through the installed service (Qt's file dialog unless a
// test installed another).
FileDialogResult ShowFileDialog(const FileDialogRequest& request);
void SetFileDialogs(FileDialogs* dialogs);
// The Qt dialog the real service runs for a request, not yet shown.
std::unique_ptr<QFileDialog> MakeQtFileDialog(const FileDialogRequest& request, QWidget* parent = nullptr);

// The design's filter text as a Qt name filter list
// ("文書 ファイル (*.tv5)|*.tv5" -> "文書 ファイル (*.tv5)").
std::vector<std::string> QtNameFilters(const std::string& filter);

// Keeps every request and answers from a script: a path, or cancel once the
// script is used up.
class FileDialogRecorder : public FileDialogs {
 public:
  FileDialogRecorder() { SetFileDialogs(this); }
  ~FileDialogRecorder() override { SetFileDialogs(nullptr); }
  FileDialogRecorder(const FileDialogRecorder&) = delete;
  FileDialogRecorder& operator=(const FileDialogRecorder&) = delete;

  FileDialogResult Show(const FileDialogRequest& request) override;
  void Answer(const std::string& path) { answers_.push_back(path); }
  void AnswerCancel() { answers_.push_back(std::nullopt); }

  std::vector<FileDialogRequest> requests;

 private:
  std::deque<std::optional<std::string>> answers_;
};

}  // namespace ui
