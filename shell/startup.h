// Start-up and shutdown of the main program, and the small shell helpers
// the rest of the program calls.
#pragma once

#include <string>

class QWidget;

namespace MainModule2 {

// The program's entry point: splash, settings, design cases, document,
// main window; returns the exit code of the event loop.
int Main(int argc, char** argv);

// The document path of a command line: a line ending in a double quote
// loses its first and last characters (a lone quote gives no path).
std::string DocumentPathFromCommandLine(const std::string& commandLine);

// Starts the update checker when it lies in the program folder, without
// waiting; fromUser marks a check the user asked for.
void StartBrisnel(bool fromUser);

// Hands a file or web address to the desktop; the result is ignored.
void OpenWithShell(QWidget* owner, const std::string& target);

// Closes every window but the main window.
void UnloadSubForms();

// Releases the design cases and method lists and writes the settings.
void ShutdownApplication();

}  // namespace MainModule2
