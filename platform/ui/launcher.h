// Starting other programs and handing files or web addresses to the
// desktop. Like the message boxes, everything goes through one service so
// that tests record what would have been started.
#pragma once

#include <string>
#include <vector>

namespace ui {

class Launcher {
 public:
  virtual ~Launcher() = default;
  // Starts a program by its path with an argument list (never through a
  // shell), without waiting. False when it could not be started.
  virtual bool StartDetached(const std::string& program, const std::vector<std::string>& arguments) = 0;
  // Starts a program the same way and waits for it to end, letting the
  // user interface handle its pending events every 100 ms meanwhile (the
  // caller disables its windows first). The exit code, or -1 when the
  // program could not be started or did not end normally.
  virtual int StartAndWait(const std::string& program, const std::vector<std::string>& arguments) = 0;
  // Opens a file path or a web address with the desktop's handler. A file
  // only when the desktop names an application for its type and the opener
  // does not fail; false otherwise.
  virtual bool OpenWithShell(const std::string& target) = 0;
};

Launcher& CurrentLauncher();

inline constexpr const char* kFileMissingText = "次のファイルが見つかりません。";
inline constexpr const char* kCannotOpenText = "次のファイルまたはページを開けませんでした。";
// Opens a file or web address through the current launcher; a missing file
// or a target the desktop cannot open is named in a message with that
// title. False then.
bool OpenOrSay(const std::string& target, const std::string& title);
// The same message for a file that is not there.
void SayFileMissing(const std::string& path, const std::string& title);
// Puts a launcher in place of the real one; nullptr restores it.
void SetLauncher(Launcher* launcher);

class LaunchRecorder : public Launcher {
 public:
  struct Start {
    std::string program;
    std::vector<std::string> arguments;
    bool waited = false;  // started with StartAndWait
  };

  LaunchRecorder() { SetLauncher(this); }
  ~LaunchRecorder() override { SetLauncher(nullptr); }
  LaunchRecorder(const LaunchRecorder&) = delete;
  LaunchRecorder& operator=(const LaunchRecorder&) = delete;

  bool StartDetached(const std::string& program, const std::vector<std::string>& arguments) override {
    started.push_back({program, arguments});
    return true;
  }
  int StartAndWait(const std::string& program, const std::vector<std::string>& arguments) override {
    started.push_back({program, arguments, true});
    return startFails ? -1 : exitCode;
  }
  bool OpenWithShell(const std::string& target) override {
    opened.push_back(target);
    return !openFails;
  }

  std::vector<Start> started;
  int exitCode = 0;         // what StartAndWait reports
  bool startFails = false;  // StartAndWait: the program could not be started
  std::vector<std::string> opened;
  bool openFails = false;  // OpenWithShell: the desktop has no handler
};

}  // namespace ui
