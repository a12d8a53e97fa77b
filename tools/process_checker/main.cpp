// Hollin: tells whether any program listed in "Hollin.txt" beside it is
// running, by leaving "NG.txt" (one is) or "OK.txt" (none is). No arguments,
// no window, no console output.
#include "tools/process_checker/process_checker.h"

int main() { return hollin::RunProcessCheck(hollin::ProgramFolder()); }
