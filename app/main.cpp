/*
 * Hands the process arguments to MainModule2::Main and returns its exit code.
 */
#include "app/startup.h"

int main(int argc, char** argv) { return MainModule2::Main(argc, argv); }
