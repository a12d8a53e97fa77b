#include "report/report_registration.h"

#include "report/case_reports.h"
#include "report/gtframe/gtframe_texts.h"
#include "report/member/member_texts.h"
#include "report/print/report_entries.h"
#include "report/print/sequencers/anchor_sequencers.h"
#include "report/print/sequencers/frame_sequencers.h"
#include "report/print/sequencers/rockbolt_sequencers.h"
#include "report/sankou/print_sankou_report.h"
#include "report/stability/checks_texts.h"
#include "report/stability/design_loads_texts.h"
#include "report/stability/rockbolt_texts.h"
#include "report/stability/shapes_texts.h"
#include "report/stability/stability_texts.h"
#include "report/stability/surcharges_texts.h"
#include "report/summary/summary_texts.h"
#include "report/word/print_word_module.h"

namespace report {

// A chapter area adds its registration here. A later registration of a
// name replaces an earlier one, so the order is part of the report.
void RegisterReports() {
  static const bool registered = [] {
    member::RegisterSections();
    summary::RegisterSections();
    sequencers::RegisterFrameChapters();
    stability::RegisterSections();
    surcharges::RegisterSections();
    stability::RegisterShapeSections();
    design_loads::RegisterSections();
    checks::RegisterSections();
    rockbolt::RegisterSections();  // the soil-crete method's rock-bolt sheets
                                   // with them
    sequencers::RegisterAnchorChapters();
    gtframe::RegisterSections();
    sequencers::RegisterRockboltChapters();
    // Each case's whole report, printed and Word.
    InstallCaseReports();
    PrintSankouModule::InstallSankouReports();
    // What the result pages' report buttons call.
    PrintModule::InstallPrintedReport();
    PrintWordModule::InstallWordReport();
    return true;
  }();
  (void)registered;
}

}  // namespace report
