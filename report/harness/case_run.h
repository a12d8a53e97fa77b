// What the harness, the command-line tools and the tests share to work on a
// document's case as the program does: their number arguments, the
// program's state after start-up and the calculation stages of a case's
// result page, in the order its pages reach them (what tv5calc lists and
// tv5report prints from).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CNoriBase;

namespace harness {

// A whole decimal number from low to high.
bool ParseNumber(const char* text, long low, long high, int16_t& value);

// The program's state after start-up with a new document (settings and
// catalogues from their built-in defaults, lengths in metres); EndProgram
// releases the cases.
void StartAsProgram();
void EndProgram();

// The stages that run before the result page of the current method, in the
// order of the case's table, through the stage runner.
void RunResultStages(CNoriBase& nori, int16_t caseNo);

// A case crafted for a run: stored fields set before the result stages
// (--set), after them (--after), and another construction method first
// (--method). "CurSyousaType" names the document's design method.
struct Crafting {
  std::vector<std::pair<std::string, std::string>> before;  // PATH, VALUE
  std::vector<std::pair<std::string, std::string>> after;
  int16_t method = -1;  // -1: the document's own
};

// Takes the crafting option at argv[i] with its value and moves i past
// them: 1 when taken, 0 when argv[i] is no crafting option, -1 for a bad
// one (the message is printed, prefixed by the tool's name).
int TakeCraftingOption(const char* tool, int argc, char** argv, int& i, Crafting& crafting);
// "--set and --after take PATH=VALUE ..." for the tools' usage texts.
extern const char* const kCraftingUsage;

// Sets a stored field of the case as tv5dump names it without "case N / "
// ("CDataJyuuryo/senYuki", "CDataKekka/TateInsKekkaLine/StarrapNo", a
// name's k-th occurrence as "Count[2]"; the class level under a member may
// be left out) through the case's record: the record is written, the field
// replaced in it and the record read back as a document is opened. An
// empty text when done, else what is wrong, naming the path or the value.
std::string SetStoredField(CNoriBase& nori, const std::string& path, const std::string& value);

// The numeric stored fields of the case, each path naming one field as
// SetStoredField takes it: every level with its occurrence
// ("CDataJyuuryo[1]/senYuki[1]").
struct NumberField {
  std::string path;
  enum Kind { Int16, Int32, Real } kind;
};
std::vector<NumberField> StoredNumberFields(CNoriBase& nori);

// The working set of another construction method made current, as the
// program switches it (-1 or the current one: nothing changes).
void SwitchMethod(int16_t method);
// Sets the crafted fields of the current case ("CurSyousaType" the design
// method); false after the message for a bad one.
bool Craft(const char* tool, const std::vector<std::pair<std::string, std::string>>& settings, const char* option);

// A document opened as the program opens it, in the method asked for, the
// case made current and crafted around its result stages: 0 when done,
// else the exit status after the message: readFailure for a document that
// cannot be read, notOffered for a case the method does not offer (0: not
// checked), 2 for a bad --set or --after.
int PrepareCase(const char* tool, const std::string& path, int16_t caseNo, const Crafting& crafting,
                int readFailure, int notOffered);

}  // namespace harness
