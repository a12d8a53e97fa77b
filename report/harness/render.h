// One design case of a saved document rendered as the report buttons
// render it, or one chapter or section of it alone, printed (PDF) or as
// Word (.docx), with the page plan and the filled values listed so that
// the two renderings compare with diff.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "report/harness/case_run.h"
#include "report/sections/rendering.h"

namespace harness {

using report::Rendering;
enum class Target { Report, Chapter, Section };

struct RenderRequest {
  Rendering rendering = Rendering::Printed;
  const char* tool = "harness";  // the name messages begin with
  std::string document;
  int16_t caseNo = 0;
  harness::Crafting crafting;
  int16_t design = -1;  // ReportSyousaType, the case computed in it too; -1: the document's design method
  int32_t flag = 1;     // InsFlg of the printed report, LoStartFlg of the Word report
  Target target = Target::Report;
  std::string name;  // of the chapter (printed or Word name) or section
  std::optional<int32_t> argument;
  std::string out;            // the .pdf or .docx written
  std::string programFolder;  // where WORDFORM/ and Report/ are; empty: as set
};

struct RenderResult {
  int status = 0;       // 0 done, 1 the render failed, 2 bad input
  std::string message;  // why not done
  // printed: "page P FORM at X, Y"; Word: the templates opened, breaks,
  // joins and fits, in order.
  std::vector<std::string> plan;
  // "SECTION #PLACEHOLDER# = text", SECTION without Ins, Rpt_ or Wrd; a
  // section's lines in its placeholders' order.
  std::vector<std::string> fields;
  int pages = 0;  // printed: the pages of the PDF
  // Printed: each form drawn, in the plan's order, with the page number
  // the script counted when it was drawn and the boxes of what it drew
  // (page twips; a text as wide as its characters at its size).
  struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
  };
  struct Placed {
    int page = 0;
    std::string form;
    int top = 0;
    int curPage = 0;
    std::vector<Box> boxes;
    std::size_t firstOp = 0;  // on its page
    // Every label's caption as drawn (blank when hidden or disabled) and
    // every letter's two texts ("NSoeji" the lowered one), by full name.
    std::vector<std::pair<std::string, std::string>> captions;
  };
  std::vector<Placed> placed;
  // Printed: every text drawn, page after page.
  std::vector<std::string> texts;
  // Word: every figure a writer could not insert (the render goes on).
  std::vector<std::string> figuresMissing;
};

// A run of its own: the program's start-up state, the document opened,
// the case prepared and crafted, the rendering written to out, the state
// released again.
RenderResult Render(const RenderRequest& request);

// A section or template name as the listings key it: "InsAnchorBSSA",
// "Rpt_GTMasatu", "WrdAnchorBSSA.doc" -> "AnchorBSSA", "GTMasatu".
std::string ListingName(std::string name);

}  // namespace harness
