// Every chapter area's chapters and sections, for the harness. A chapter
// area adds one call here, to a registration function of its own folder.
#include "report/harness/registry.h"
#include "report/member/member_texts.h"
#include "report/print/scripts/frame_only_scripts.h"
#include "report/print/sequencers/frame_sequencers.h"
#include "report/summary/summary_texts.h"
#include "report/word/classes/frame_only_classes.h"
#include "report/stability/checks_texts.h"
#include "report/stability/stability_texts.h"
#include "report/stability/surcharges_texts.h"
#include "report/stability/shapes_texts.h"
#include "report/stability/design_loads_texts.h"
#include "report/stability/rockbolt_texts.h"
// The stability and anchor chapter sequencers.
#include "report/print/sequencers/anchor_sequencers.h"

// The rock-bolt chapter sequencers.
#include "report/print/sequencers/rockbolt_sequencers.h"

// The GT-frame report's pages.
#include "report/gtframe/gtframe_texts.h"

// The whole reports of the ground-anchor cases.
#include "report/print/scripts/anchor_scripts.h"
#include "report/word/classes/anchor_classes.h"
// The whole reports of the GT-frame cases.
#include "report/print/scripts/gtframe_scripts.h"
#include "report/word/classes/gtframe_classes.h"

// The whole reports of the rock-bolt cases.
#include "report/print/scripts/rockbolt_scripts.h"
#include "report/word/classes/rockbolt_classes.h"

namespace harness {

void RegisterAll() {
  static const bool registered = [] {
    member::RegisterSections();
    summary::RegisterSections();
    sequencers::RegisterFrameChapters();
    stability::RegisterSections();
    surcharges::RegisterSections();
    stability::RegisterShapeSections();
    design_loads::RegisterSections();
    checks::RegisterSections();
    rockbolt::RegisterSections();
    // The stability and anchor chapter sequencers.
    sequencers::RegisterAnchorChapters();
    // The GT-frame report's pages.
    gtframe::RegisterSections();
    // The rock-bolt chapter sequencers.
    sequencers::RegisterRockboltChapters();
    // The whole reports of the cases whose scripts are written.
    scripts::InstallFrameOnlyScripts();
    classes::InstallFrameOnlyClasses();
    scripts::InstallAnchorScripts();
    classes::InstallAnchorClasses();
    scripts::InstallRockboltScripts();
    classes::InstallRockboltClasses();
    scripts::InstallGTFrameScripts();
    classes::InstallGTFrameClasses();
    return true;
  }();
  (void)registered;
}

}  // namespace harness
