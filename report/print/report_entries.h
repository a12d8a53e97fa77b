// Puts the printed report of the design cases in place of the result
// screens' print entry (the program and its tools at start-up).
#pragma once

namespace PrintModule {

void InstallPrintedReport();

}  // namespace PrintModule
