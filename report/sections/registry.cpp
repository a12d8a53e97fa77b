/*
 * Holds the process-wide tables of sections and chapters that registration fills and that reports
 * and tools query by name. Registration replaces an entry or appends one; lookups scan the same
 * vectors and return pointers into them, so a pointer must not be kept across a later registration
 * or removal. RequireSection adds a failed lookup to a third list, which gathers names until
 * ClearMissingSections and supplies the text of MissingSectionsMessage. ParseNamed splits a
 * request such as NAME(ARG), and CheckArgument then tests its number against the entry's range.
 */
#include "report/sections/registry.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>

namespace report {

namespace {

// Built on the first call, so a registration made during static initialisation finds a constructed
// vector whatever order the source files initialise in.
std::vector<SectionEntry>& SectionList() {
  static std::vector<SectionEntry> list;
  return list;
}

std::vector<ChapterEntry>& ChapterList() {
  static std::vector<ChapterEntry> list;
  return list;
}

std::vector<std::string>& MissingList() {
  static std::vector<std::string> list;
  return list;
}

}  // namespace

void RegisterSection(std::string name, PrintedFill fill, WordSectionWriter writer, Argument argument) {
  SectionEntry entry{std::move(name), std::move(fill), std::move(writer), std::move(argument)};
  // Replacing in place keeps the section's position in Sections(). The comparison uses entry.name
  // because name has been moved from.
  for (SectionEntry& e : SectionList())
    if (e.name == entry.name) {
      e = std::move(entry);
      return;
    }
  SectionList().push_back(std::move(entry));
}

void UnregisterSection(const std::string& name) {
  std::erase_if(SectionList(), [&name](const SectionEntry& e) { return e.name == name; });
}

void RegisterSections(std::span<const PlainSection> sections) {
  for (const PlainSection& e : sections) {
    PrintedFill fill;
    // A null filler must stay an empty PrintedFill; wrapped in the lambda it would look present
    // and then call a null pointer.
    if (e.fill) fill = [f = e.fill](int32_t) { f(); };
    RegisterSection(e.name, std::move(fill), [w = e.write](docout::WordPrintOut& out, int32_t) { w(out); });
  }
}

void RegisterChapter(std::string printedName, std::string wordName, PrintedProcedure printed, WordProcedure word,
                     Argument argument) {
  ChapterEntry entry{std::move(printedName), std::move(wordName), std::move(printed), std::move(word),
                     std::move(argument)};
  for (ChapterEntry& e : ChapterList())
    if (e.printedName == entry.printedName || e.wordName == entry.wordName) {
      e = std::move(entry);
      return;
    }
  ChapterList().push_back(std::move(entry));
}

const std::vector<SectionEntry>& Sections() { return SectionList(); }
const std::vector<ChapterEntry>& Chapters() { return ChapterList(); }

const SectionEntry* FindSection(const std::string& name) {
  for (const SectionEntry& e : SectionList())
    if (e.name == name) return &e;
  return nullptr;
}

const ChapterEntry* FindChapter(const std::string& name) {
  for (const ChapterEntry& e : ChapterList())
    if (e.printedName == name || e.wordName == name) return &e;
  return nullptr;
}

const SectionEntry* RequireSection(const std::string& name) {
  const SectionEntry* entry = FindSection(name);
  if (!entry) NoteMissingSection(name);
  return entry;
}

void NoteMissingSection(const std::string& name) {
  std::vector<std::string>& list = MissingList();
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

const std::vector<std::string>& MissingSections() { return MissingList(); }

void ClearMissingSections() { MissingList().clear(); }

std::string MissingSectionsMessage() {
  if (MissingList().empty()) return {};
  std::string text = "報告書の次のページを作成できませんでした。";
  for (const std::string& name : MissingList()) text += "\r" + name;
  return text;
}

bool ParseNamed(const std::string& text, std::string& name, std::optional<int32_t>& argument) {
  argument.reset();
  const std::size_t open = text.find('(');
  if (open == std::string::npos) {
    name = text;
    return !name.empty() && text.find(')') == std::string::npos;
  }
  name = text.substr(0, open);
  if (name.empty() || text.back() != ')') return false;
  // The last character is known to be ')' and lies after the '(', so the length cannot wrap: for
  // "ABC(-2)" open is 3 and the size 7, which leaves the two characters "-2".
  const std::string inner = text.substr(open + 1, text.size() - open - 2);
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(inner.c_str(), &end, 10);
  // strtoll turns an empty string into 0, hence the separate test for "()". Parsing into 64 bits
  // lets 2147483648 be refused here instead of changing value in the cast.
  if (inner.empty() || *end || errno == ERANGE || v < std::numeric_limits<int32_t>::min() ||
      v > std::numeric_limits<int32_t>::max())
    return false;
  argument = static_cast<int32_t>(v);
  return true;
}

std::string CheckArgument(const std::string& name, const Argument& wanted, const std::optional<int32_t>& given) {
  const std::string range = std::to_string(wanted.low) + " to " + std::to_string(wanted.high);
  if (wanted.name.empty())
    return given ? name + " takes no argument" : std::string();
  if (!given) return name + " needs its argument " + wanted.name + " (" + range + "): " + name + "(N)";
  // Both ends are allowed: with a range of 0 to 1, 1 passes and 2 is refused.
  if (*given < wanted.low || *given > wanted.high)
    return name + "(" + std::to_string(*given) + "): " + wanted.name + " is " + range;
  return std::string();
}

}  // namespace report
