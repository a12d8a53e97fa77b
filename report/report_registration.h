// Everything the reports need, registered once: every chapter area's
// sections (printed fillers and Word writers) and chapters, each case's
// printed script and Word class, the reference study's reports and the
// entries the result pages' report buttons call. The program's start-up,
// the report tools and the tests all call this one function, so that what
// they compose is the same report.
#pragma once

namespace report {

// Once a run; later calls do nothing.
void RegisterReports();

}  // namespace report
