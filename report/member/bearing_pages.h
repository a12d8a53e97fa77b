// The page procedures of the bearing and plate chapters, which the member
// checks of either design method end with, and the harness's registrations
// of the bearing sections.
#pragma once

struct SeqArgs;

namespace docout {
class WordPrintOut;
}

namespace BranchAncModule {
// Ground-anchor cases, and rock-bolt cases with the bearing check: a page
// with InsSiatu at Top, the face area at 3100 and InsSiatu2 at 4100 (less
// the box-out) or 3800; then, for rock-bolt cases with the plate check,
// DrawPlate. Another case draws nothing.
void DrawSiatu(SeqArgs& a);
// InsPlate at the top of a page of its own.
void DrawPlate(SeqArgs& a);
}  // namespace BranchAncModule

namespace BranchAncWrdModule {
// The same choice in Word: the three sections joined (LastDelete after
// each), then a new page and DrawPrate.
void DrawSiatu(docout::WordPrintOut& WordPrnOut);
void DrawPrate(docout::WordPrintOut& WordPrnOut);
}  // namespace BranchAncWrdModule

namespace member {
void RegisterBearingSections();
}  // namespace member
