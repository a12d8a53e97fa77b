// Start-up and shutdown of the main program.
#pragma once

#include <string>

class MainFrame;

namespace MainModule2 {

// The program's entry point: splash, StartUp, the update check, document,
// main window; returns the exit code of the event loop.
int Main(int argc, char** argv);

// Everything before the first document, with the application and its
// program folder in place: the Word host, settings, design cases, and every
// page, dialog and report registered. Main calls it; so does the test of
// the program's own reports.
void StartUp();

// Shows the main window on the current case; the selection dialog opens at
// once when its start-up setting is 1 and the command line was empty.
void ShowMainWindow(MainFrame& frame, const std::string& commandLine);

// Releases the design cases and method lists and writes the settings.
void ShutdownApplication();

}  // namespace MainModule2
