// The texts of the reference study's report, built once for the printed
// page and for the Word template: the conditions table (with the title and
// the shoulder distance of the page's variant) and the result table of the
// two standard frames, from a CDataKentou.
#pragma once

#include "core/data/data_kentou.h"
#include "report/sections/rendering.h"
#include "report/sections/section_texts.h"

namespace sankou {

using report::Rendering;

// The title of the variant: the arc ("-のり中間からの崩壊-") or the
// shoulder collapse.
const char* TitleOf(bool arc);

// InsatuJouken: Label2 (the title), Label73 (arc: L3, else a dash) by the
// variant, the other rows by the study. Word: the frame's unit weight
// (Label70) also in the arc study, where the page shows a dash.
report::SectionTexts JoukenTexts(const CDataKentou& k, bool arc, Rendering rendering);

// InsatuKekka: both frames' dimensions, filling, bars and the largest
// collapse for each depth; a collapse of unlimited length (10000) has an
// unlimited height. Word: an unlimited size is "*****" (the page: "******"
// for a length, "*******" for a height); the page's red marks stay on
// paper (Write drops colours).
report::SectionTexts KekkaTexts(const CDataKentou& k, Rendering rendering);

}  // namespace sankou
