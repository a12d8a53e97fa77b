/*
 * Runs the command line shared by the two report tools. RunTool sorts the arguments into options
 * and positionals, checks them into a RenderRequest, registers the reports so that a chapter or
 * section name can be looked up, and calls Render. The result's messages go to stderr; the
 * summary, page plan and field values go to stdout. Bad input ends with status 2 before anything
 * is rendered.
 */
#include "report/harness/tool.h"

#include <QString>
#include <cstdio>
#include <string>
#include <vector>

#include "core/shared_state.h"
#include "report/common/case_table.h"
#include "report/report_registration.h"
#include "report/sections/registry.h"

namespace harness {

namespace {

// Holds what differs between the two tools in messages and checks, so that the rest of RunTool can
// serve both.
struct Tool {
  Rendering rendering;
  const char* name;
  const char* flag;
  const char* extension;
};

void PrintUsage(const Tool& t) {
  std::fprintf(stderr,
               "usage: %s FILE CASE [%s [ReportSyousaType]] [options] OUT%s\n"
               "  --chapter NAME[(ARG)] one chapter alone (its printed or Word name)\n"
               "  --section NAME[(ARG)] one section alone\n"
               "  --plan                the page plan on stdout\n"
               "  --fields              every value filled on stdout\n"
               "  --list                the chapters and sections there are\n%s",
               t.name, t.flag, t.extension, harness::kCraftingUsage);
}

// Returns the status for bad input, so a caller can report and leave in one statement.
int Bad(const Tool& t, const std::string& why, bool usage = false) {
  std::fprintf(stderr, "%s: %s\n", t.name, why.c_str());
  if (usage) PrintUsage(t);
  return 2;
}

// The argument {"frame side", 0, 1} reads "(frame side 0 to 1)"; an entry without an argument adds
// nothing to its line.
std::string ArgumentText(const report::Argument& a) {
  if (a.name.empty()) return std::string();
  return "(" + a.name + " " + std::to_string(a.low) + " to " + std::to_string(a.high) + ")";
}

void List(std::FILE* out) {
  for (const report::ChapterEntry& c : report::Chapters())
    std::fprintf(out, "chapter %s / %s%s\n", c.printedName.c_str(), c.wordName.c_str(),
                 ArgumentText(c.argument).c_str());
  for (const report::SectionEntry& s : report::Sections())
    std::fprintf(out, "section %s%s\n", s.name.c_str(), ArgumentText(s.argument).c_str());
}

// Each name brings its own leading space, so the list can follow a colon directly. It reads the
// registry and is empty until RegisterReports has run.
std::string Names(Target target) {
  std::string names;
  if (target == Target::Chapter)
    for (const report::ChapterEntry& c : report::Chapters()) names += " " + c.printedName + " " + c.wordName;
  else
    for (const report::SectionEntry& s : report::Sections()) names += " " + s.name;
  return names.empty() ? " (none registered)" : names;
}

}  // namespace

int RunTool(Rendering rendering, int argc, char** argv) {
  const Tool t = rendering == Rendering::Printed ? Tool{rendering, "tv5report", "InsFlg", ".pdf"}
                                                 : Tool{rendering, "tv5word", "LoStartFlg", ".docx"};
  RenderRequest request;
  request.rendering = rendering;
  request.tool = t.name;
  bool plan = false, fields = false, list = false;
  std::vector<std::string> positional;
  // The loop header has no step. A crafting option that was taken has already moved i past itself,
  // any other argument is consumed by argv[i++], and a negative result ends the run.
  for (int i = 1; i < argc;) {
    const int taken = harness::TakeCraftingOption(t.name, argc, argv, i, request.crafting);
    if (taken < 0) return 2;
    if (taken > 0) continue;
    const std::string a = argv[i++];
    if (a == "--plan") {
      plan = true;
    } else if (a == "--fields") {
      fields = true;
    } else if (a == "--list") {
      list = true;
    } else if (a == "--chapter" || a == "--section") {
      if (i >= argc) return Bad(t, a + " needs a name");
      // Target::Report means that nothing has been chosen yet, so a second --chapter or --section
      // is refused, even one with the same name.
      if (request.target != Target::Report) return Bad(t, "one --chapter or --section at a time");
      request.target = a == "--chapter" ? Target::Chapter : Target::Section;
      if (!report::ParseNamed(argv[i], request.name, request.argument))
        return Bad(t, a + " " + argv[i] + ": NAME or NAME(N) expected");
      ++i;
    } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
      return Bad(t, "unknown option " + a, true);
    } else {
      positional.push_back(a);
    }
  }
  // With --list alone the run ends here. With positionals as well, the list is printed and the
  // render follows.
  if (list) {
    report::RegisterReports();
    List(stdout);
    if (positional.empty()) return 0;
  }
  // Three positionals are FILE CASE OUT, a fourth adds the flag and a fifth ReportSyousaType. OUT
  // is always the last, so the optional ones are read from the middle.
  if (positional.size() < 3 || positional.size() > 5) return Bad(t, "wrong number of arguments", true);
  request.document = positional[0];
  request.out = positional.back();
  // The full 16-bit range is accepted first so that the messages differ: "abc" is not a number,
  // while 40 is told that CASE must be 0 to 23.
  if (!harness::ParseNumber(positional[1].c_str(), -32768, 32767, request.caseNo))
    return Bad(t, "CASE is not a number");
  if (request.caseNo < 0 || request.caseNo >= kCaseCount) return Bad(t, "CASE must be 0 to 23");
  // Case 17, the reference study, has its one-page report of its own and
  // no chapters or sections to draw alone.
  if (!report::HasCaseReport(request.caseNo) && request.target != Target::Report)
    return Bad(t, "case 17 (the reference study) has its report only, no --chapter or --section");
  if (positional.size() >= 4) {
    // request.flag is assigned only when the flag was given; otherwise the request keeps its
    // initial state. Word takes 0 or 1, print any 16-bit number.
    int16_t flag = 0;
    const bool word = rendering == Rendering::Word;
    if (!harness::ParseNumber(positional[2].c_str(), word ? 0 : -32768, word ? 1 : 32767, flag))
      return Bad(t, std::string(t.flag) + (word ? " must be 0 (short) or 1 (full)" : " is not a 16-bit number"));
    request.flag = flag;
  }
  if (positional.size() == 5 && !harness::ParseNumber(positional[3].c_str(), 0, 1, request.design))
    return Bad(t, "ReportSyousaType must be 0 or 1");
  if (!QString::fromStdString(request.out).endsWith(QString::fromLatin1(t.extension), Qt::CaseInsensitive))
    return Bad(t, std::string("OUT must name a ") + t.extension + " file");

  // Must come before the lookups below, which search the registered chapters and sections, as does
  // the list of names in their messages.
  report::RegisterReports();
  if (request.target == Target::Chapter) {
    const report::ChapterEntry* c = report::FindChapter(request.name);
    if (!c) return Bad(t, "no chapter " + request.name + "; the chapters:" + Names(Target::Chapter));
    const std::string bad = report::CheckArgument(request.name, c->argument, request.argument);
    if (!bad.empty()) return Bad(t, bad);
  } else if (request.target == Target::Section) {
    const report::SectionEntry* s = report::FindSection(request.name);
    if (!s) return Bad(t, "no section " + request.name + "; the sections:" + Names(Target::Section));
    const std::string bad = report::CheckArgument(request.name, s->argument, request.argument);
    if (!bad.empty()) return Bad(t, bad);
  }

  const RenderResult result = Render(request);
  // Status 2 leaves without a message from here. Any other failure prints its message and still
  // goes on to the plan and fields gathered so far.
  if (result.status == 2) return 2;
  if (result.status != 0) std::fprintf(stderr, "%s: %s\n", t.name, result.message.c_str());
  // A figure that could not be inserted is reported but does not change the exit status.
  for (const std::string& f : result.figuresMissing)
    std::fprintf(stderr, "%s: the figure could not be inserted: %s\n", t.name, f.c_str());
  if (result.status == 0) {
    if (rendering == Rendering::Printed)
      std::printf("%s: case %d, %d page(s)\n", request.out.c_str(), request.caseNo, result.pages);
    else
      std::printf("%s: case %d\n", request.out.c_str(), request.caseNo);
  }
  if (plan)
    for (const std::string& line : result.plan) std::printf("%s\n", line.c_str());
  if (fields)
    for (const std::string& line : result.fields) std::printf("%s\n", line.c_str());
  return result.status;
}

}  // namespace harness
