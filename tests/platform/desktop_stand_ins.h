// Stand-ins for the desktop's xdg-mime and xdg-open, small scripts put
// first on PATH, so that the real desktop launcher runs them.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace desktop_stand_ins {

inline constexpr const char* kWordType = "application/vnd.openxmlformats-officedocument.wordprocessingml.document";

// An environment variable set while this lives.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const QByteArray& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    qputenv(name, value);
  }
  ~ScopedEnv() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

// xdg-mime calls a .docx the Word type and names `application` as its
// default (none when empty); xdg-open writes each argument it gets on a
// line of its log, then runs `end` (its exit). Without `withXdgMime` there
// is no xdg-mime, the folder alone on PATH, so no installed one is found.
class StandInDesktop {
 public:
  explicit StandInDesktop(const std::string& application, const std::string& end = "exit 0", bool withXdgMime = true)
      : path_("PATH", withXdgMime ? Folder() + ":" + qgetenv("PATH") : Folder()) {
    if (withXdgMime)
      Write("xdg-mime", "case \"$1 $2\" in\n"
                        "  'query filetype') [ -f \"$3\" ] || exit 2\n"
                        "    case \"$3\" in *.docx) echo " + std::string(kWordType) + ";; *) echo text/plain;; esac;;\n"
                        "  'query default') [ \"$3\" = " + kWordType + " ] && echo '" + application + "'; exit 0;;\n"
                        "  *) exit 1;;\n"
                        "esac\n");
    Write("xdg-open", "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + Log() + "'; done\n" + end + "\n");
  }

  // Every argument xdg-open got, one a line, over all its calls.
  std::vector<std::string> Opened() const {
    QFile log(QString::fromStdString(Log()));
    std::vector<std::string> lines;
    if (!log.open(QIODevice::ReadOnly)) return lines;
    for (const QByteArray& l : log.readAll().split('\n'))
      if (!l.isEmpty()) lines.push_back(l.toStdString());
    return lines;
  }
  std::string Path(const std::string& name) const { return dir_.filePath(QString::fromStdString(name)).toStdString(); }

 private:
  QByteArray Folder() const { return dir_.path().toUtf8(); }
  std::string Log() const { return Path("opened.log"); }
  void Write(const std::string& name, const std::string& body) {
    QFile f(QString::fromStdString(Path(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString("#!/bin/sh\n" + body));
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  QTemporaryDir dir_;
  ScopedEnv path_;
};

}  // namespace desktop_stand_ins
