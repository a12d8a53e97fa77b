// The small shell helpers the rest of the program calls: the command line,
// the update checker, the desktop's handlers and the page windows.
#pragma once

#include <string>

class QWidget;

namespace MainModule2 {

// The document path of a command line: a line ending in a double quote
// loses its first and last characters (a lone quote gives no path).
std::string DocumentPathFromCommandLine(const std::string& commandLine);

// Starts the update checker when it lies in the program folder, without
// waiting; fromUser marks a check the user asked for, which names a
// missing or failing checker in a message (the start-up check stays quiet).
void StartBrisnel(bool fromUser);

// Hands a file or web address to the desktop; a missing file or a target
// the desktop cannot open is named in a message.
void OpenWithShell(QWidget* owner, const std::string& target);

// Closes every window but the main window.
void UnloadSubForms();

}  // namespace MainModule2
