// Start-up and shutdown of the main program.
#pragma once

namespace MainModule2 {

// The program's entry point: splash, settings, design cases, document,
// main window; returns the exit code of the event loop.
int Main(int argc, char** argv);

// Releases the design cases and method lists and writes the settings.
void ShutdownApplication();

}  // namespace MainModule2
