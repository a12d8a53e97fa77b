// The command lines of tv5report and tv5word:
//   tv5report FILE CASE [InsFlg [ReportSyousaType]] [options] OUT.pdf
//   tv5word   FILE CASE [LoStartFlg [ReportSyousaType]] [options] OUT.docx
#pragma once

#include "report/harness/render.h"

namespace harness {

// The exit status: 0 written, 1 the render failed, 2 bad input.
int RunTool(Rendering rendering, int argc, char** argv);

}  // namespace harness
