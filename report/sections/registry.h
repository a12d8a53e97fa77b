// The chapters and sections of the reports, by name: a section by its
// printed filler and its Word writer, a chapter by the printed procedure and
// the Word procedure that write it. The reports find their pages here, and
// the tools and tests render any of them alone. Each chapter area registers
// its own through report::RegisterReports (report/report_registration.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct SeqArgs;

namespace docout {
class WordPrintOut;
}

namespace report {

// The one argument a chapter or section may take (a flag, a slope part);
// an empty name for none.
struct Argument {
  std::string name;
  int32_t low = 0;
  int32_t high = 0;
};

// Fills the section's loaded form; empty for a self-filling form, whose
// ReportStart fills it.
using PrintedFill = std::function<void(int32_t argument)>;
// Opens the section's template and sets its placeholders.
using WordSectionWriter = std::function<void(docout::WordPrintOut& out, int32_t argument)>;
using PrintedProcedure = std::function<void(SeqArgs& args, int32_t argument)>;
using WordProcedure = std::function<void(docout::WordPrintOut& out, int32_t argument)>;

struct SectionEntry {
  std::string name;  // the printed form's name, "InsAnchorBSSA"
  PrintedFill fill;
  WordSectionWriter writer;
  Argument argument;
};

struct ChapterEntry {
  std::string printedName;
  std::string wordName;
  PrintedProcedure printed;
  WordProcedure word;
  Argument argument;
};

// A later registration of a name replaces the earlier one.
void RegisterSection(std::string name, PrintedFill fill, WordSectionWriter writer, Argument argument = {});
// Takes the name out again, as if no area had registered it, so that a
// test can show what a report does without it.
void UnregisterSection(const std::string& name);
// A section whose filler and writer take no argument, as most pages' do;
// no filler for a form drawn as designed or filled by its ReportStart.
struct PlainSection {
  const char* name;
  void (*fill)();
  void (*write)(docout::WordPrintOut&);
};
void RegisterSections(std::span<const PlainSection> sections);
void RegisterChapter(std::string printedName, std::string wordName, PrintedProcedure printed, WordProcedure word,
                     Argument argument = {});

// In the order registered.
const std::vector<SectionEntry>& Sections();
const std::vector<ChapterEntry>& Chapters();
const SectionEntry* FindSection(const std::string& name);
// By its printed or its Word name.
const ChapterEntry* FindChapter(const std::string& name);

// The section a report composes by name; nullptr after noting the name
// among the missing, so that the report can say which page it could not
// compose.
const SectionEntry* RequireSection(const std::string& name);
// Notes a page a report could not compose (a self-filling form without its
// filler, too), once a name.
void NoteMissingSection(const std::string& name);
// The pages noted since the last clear, in the order noted.
const std::vector<std::string>& MissingSections();
void ClearMissingSections();
// The message naming the missing pages; empty when none is.
std::string MissingSectionsMessage();

// "NAME" or "NAME(ARG)": the name and the argument; false when ARG is no
// whole number or the brackets do not close.
bool ParseNamed(const std::string& text, std::string& name, std::optional<int32_t>& argument);
// Empty when the argument fits the entry's, else what is wrong.
std::string CheckArgument(const std::string& name, const Argument& wanted, const std::optional<int32_t>& given);

}  // namespace report
