// Hollin's one question: is any program of the list "Hollin.txt" running?
// The answer is left as "NG.txt" (one is running) or "OK.txt" (none is).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hollin {

inline constexpr const char* kListFile = "Hollin.txt";
inline constexpr const char* kOkFile = "OK.txt";
inline constexpr const char* kNgFile = "NG.txt";

// The folder of the running program's file, without the trailing "/".
std::string ProgramFolder();

// The lines of the list file (code page 932) in UTF-8, in file order; a
// line ends at LF, a CR before it goes with it, empty lines stay as empty
// names and a last line without LF counts. A missing file gives no names.
std::vector<std::string> ReadNameList(const std::string& path);

// The executable name of every running process, in the order of the
// process table. On Linux a process's executable name is the file name
// (without folder) of its program as /proc/<pid>/exe links to it, with the
// kernel's " (deleted)" note taken off; where that link cannot be read (a
// process of another user, a kernel thread) the name the kernel keeps in
// /proc/<pid>/comm stands in, which is cut to 15 bytes. Nothing when the
// process table itself cannot be read.
std::optional<std::vector<std::string>> RunningProcessNames(const std::string& procRoot = "/proc");

// Names are compared as whole texts, letter case included: "A.EXE" is not
// "a.exe", and blanks are not trimmed.
bool AnyListedRunning(const std::vector<std::string>& listed, const std::vector<std::string>& running);

// The whole check in the folder: removes the old answer, reads the list,
// writes the new answer. The exit code: 0, or 1 when the process table
// cannot be read, in which case no answer is written (an empty table would
// tell the caller that nothing runs).
int RunProcessCheck(const std::string& folder, const std::string& procRoot = "/proc");

}  // namespace hollin
