// Names of array elements for the record trace, indexed as the data
// classes index them: TARVO_NAMES_1_2("Fcd") is {"", "Fcd(1)", "Fcd(2)"}
// for an array whose element 0 is unused.
#pragma once

#define TARVO_NAMES_0_1(n) {n "(0)", n "(1)"}
#define TARVO_NAMES_0_2(n) {n "(0)", n "(1)", n "(2)"}
#define TARVO_NAMES_0_3(n) {n "(0)", n "(1)", n "(2)", n "(3)"}
#define TARVO_NAMES_0_4(n) {n "(0)", n "(1)", n "(2)", n "(3)", n "(4)"}
#define TARVO_NAMES_1_2(n) {"", n "(1)", n "(2)"}
#define TARVO_NAMES_1_5(n) {"", n "(1)", n "(2)", n "(3)", n "(4)", n "(5)"}
