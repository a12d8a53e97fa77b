// The program folder: the folder of the executable, where the program
// finds its settings, catalogues and report files. Set once at start-up;
// tests point it at a folder of their own.
#pragma once

#include <string>

inline std::string AppPath;
