/*
 * Brings a document's case into the state a tool is to print, with single stored fields changed on
 * request before or after the calculation. PrepareCase is the main path: it opens the document,
 * switches the construction method, makes the case current, applies the first settings, runs the
 * result stages and applies the rest. A field is changed by writing the whole case to a record
 * while a trace notes where each field ends, replacing that field's bytes and reading the record
 * back. The steps share the program's globals, such as KouhouType and CurSyousaType, so their
 * order matters.
 */
#include "report/harness/case_run.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <variant>

#include "cases/case_factory.h"
#include "cases/stage_runner.h"
#include "cases/step_table.h"
#include "core/app_version.h"
#include "core/calc/gt_frame_calc.h"
#include "core/catalogue/default_catalogues.h"
#include "core/common/mlength.h"
#include "core/design_case.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "core/working_set.h"
#include "platform/text/cp932.h"
#include "platform/ui/message_service.h"
#include "shell/document_file.h"

namespace harness {

// The whole text must be a decimal number: "12x" and the empty text fail, and value is then left
// as it was. The bounds must lie within 16 bits, because the cast does not check again.
bool ParseNumber(const char* text, long low, long high, int16_t& value) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (!*text || *end || v < low || v > high) return false;
  value = static_cast<int16_t>(v);
  return true;
}

void StartAsProgram() {
  AppTitle = kAppTitle;
  Pi = 4.0 * std::atan(1.0);
  ProjectFormat::SetMLengthType(kMLengthM);
  // The settings and every catalogue as a fresh installation has them, so
  // what a tool prints does not depend on the files of the machine.
  IniModule::SetDefaultSettings();
  IniFile::SetDefaultCatalogues();
  MainModule2::CreateDesignCases();
  FileModule::NewDocument();
}

// Counterpart of StartAsProgram, which creates the design cases released here.
void EndProgram() { MainModule2::ReleaseDesignCases(); }

// Relies on KouhouType and CurSyousaType being set already: the first picks the page list, the
// second is handed to each stage. A case without a table, or without a list for the method, runs
// nothing and reports nothing.
void RunResultStages(CNoriBase& nori, int16_t caseNo) {
  // The reference study has no stage: its result page computes both
  // standard frames each time it is filled.
  if (caseNo == 17) {
    for (CDataKentouKekka& frame : nori.DataKentou().KentouKekka) nori.DataKentou().Cal_KekkaLine(frame);
    return;
  }
  // Only the stages of the list's last row are run, in their order there. The list must have a
  // row, as back() needs one.
  if (const CaseTable* table = FindCaseTable(caseNo))
    if (const PageList* list = table->ListFor(KouhouType))
      for (Stage stage : list->rows.back().stages) CurrentStageRunner().Run(stage, nori, CurSyousaType);
}

namespace {

// One name of a field's path with its occurrence among the same names of
// its object (from 1).
struct PathName {
  std::string name;
  int ordinal = 0;  // in a wanted path: 0 for any
};

using StoredValue = std::variant<int16_t, int32_t, double, std::string>;

// The value serves twice: its alternative tells Encode which type to write, and with its content
// StoredSize works out how many bytes before end the field begins.
struct StoredField {
  std::vector<PathName> path;
  std::size_t end = 0;  // the record's size once the field is written
  StoredValue value;
};

// Every named field of a record as it is written, with where it ends.
class FieldLocator : public RecordIO::Trace {
 public:
  // The first counter map is for names outside any object, so counts_ holds one map more than
  // path_ has names. The record must outlive the locator, which keeps a reference to it.
  explicit FieldLocator(const RecordIO& io) : io_(io) { counts_.emplace_back(); }
  void BeginObject(const char* name) override {
    // The object's own name has to be counted in its parent's map, so this comes before the new
    // map is pushed. The fresh map makes the ordinals start again at 1 inside each object.
    path_.push_back(Named(name));
    counts_.emplace_back();
  }
  void EndObject() override {
    // An unmatched end is ignored, which keeps the outermost counter map in place for Named.
    if (path_.empty()) return;
    path_.pop_back();
    counts_.pop_back();
  }
  void Field(const char* name, int16_t v) override { Add(name, v); }
  void Field(const char* name, int32_t v) override { Add(name, v); }
  void Field(const char* name, double v) override { Add(name, v); }
  void Field(const char* name, const std::string& v) override { Add(name, v); }

  std::vector<StoredField> fields;

 private:
  PathName Named(const char* name) {
    const std::string n = name ? name : "?";
    // Counts up and returns the new count: the second "Count" in one object becomes Count[2],
    // while a "Count" in the next object is Count[1] again.
    return {n, ++counts_.back()[n]};
  }
  void Add(const char* name, StoredValue v) {
    // The position is the record's size at the moment of the call, so it is the field's end only
    // because the trace reports a field after its bytes are in.
    StoredField f{path_, io_.Bytes().size(), std::move(v)};
    f.path.push_back(Named(name));
    fields.push_back(std::move(f));
  }

  const RecordIO& io_;
  std::vector<PathName> path_;
  std::vector<std::map<std::string, int>> counts_;
};

std::string Trimmed(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return std::string();
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// "A / B[2] / c" as names; false for an empty name or a bad [k].
bool ParsePath(const std::string& text, std::vector<PathName>& out) {
  std::size_t from = 0;
  while (true) {
    const std::size_t slash = text.find('/', from);
    std::string part = Trimmed(text.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
    PathName p;
    if (!part.empty() && part.back() == ']') {
      const std::size_t open = part.rfind('[');
      if (open == std::string::npos) return false;
      int16_t k = 0;
      // For "B[2]" the bracket is at 1 and the size is 4, so one character from position 2 is
      // parsed: "2". Zero is refused because ordinal 0 stands for any occurrence.
      if (!ParseNumber(part.substr(open + 1, part.size() - open - 2).c_str(), 1, 32767, k)) return false;
      p.ordinal = k;
      part = Trimmed(part.substr(0, open));
    }
    if (part.empty()) return false;
    p.name = part;
    out.push_back(p);
    // Success is reached only after a name was added, so Matches can rely on front() and back().
    // After a failure out may hold the names read so far.
    if (slash == std::string::npos) return true;
    from = slash + 1;
  }
}

bool Same(const PathName& wanted, const PathName& name) {
  return wanted.name == name.name && (wanted.ordinal == 0 || wanted.ordinal == name.ordinal);
}

// The wanted names in order within the field's, the first and the last at
// their ends.
bool Matches(const std::vector<PathName>& wanted, const std::vector<PathName>& path, bool exact) {
  // With equal lengths the search below has no room to skip, so an exact match compares name by
  // name.
  if (wanted.size() > path.size() || (exact && wanted.size() != path.size())) return false;
  if (!Same(wanted.front(), path.front()) || !Same(wanted.back(), path.back())) return false;
  std::size_t at = 1;
  // Each middle name takes the first place that fits, which leaves the most room for the later
  // ones. The path's last name is kept back for the last wanted one. For A/B/c against A/X/B/c, X
  // is skipped, B is found at 2 and c is already matched at the end.
  for (std::size_t w = 1; w + 1 < wanted.size(); ++w) {
    while (at + 1 < path.size() && !Same(wanted[w], path[at])) ++at;
    if (at + 1 >= path.size()) return false;
    ++at;
  }
  return true;
}

// The value's bytes as the record writes them for the field's type; false
// when the text does not parse as one.
bool Encode(const StoredValue& type, const std::string& text, std::string& bytes) {
  RecordIO io = RecordIO::ForWriting();
  const char* c = text.c_str();
  char* end = nullptr;
  // strtod and strtoll set errno on a range error but do not clear it, so an old value would make
  // a good number fail.
  errno = 0;
  if (std::holds_alternative<std::string>(type)) {
    try {
      io.PutString(text);
    } catch (const RecordError&) {
      return false;
    }
  } else if (std::holds_alternative<double>(type)) {
    const double v = std::strtod(c, &end);
    // strtod also accepts "inf" and "nan", which the finiteness test turns away.
    if (!*c || *end || errno == ERANGE || !std::isfinite(v)) return false;
    io.PutDouble(v);
  } else {
    const long long v = std::strtoll(c, &end, 10);
    if (!*c || *end || errno == ERANGE) return false;
    if (std::holds_alternative<int16_t>(type)) {
      // The text is parsed in a wider type first, so 40000 for a 16-bit field is refused instead
      // of wrapping to a negative number.
      if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max()) return false;
      io.PutInt16(static_cast<int16_t>(v));
    } else {
      if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
      io.PutInt32(static_cast<int32_t>(v));
    }
  }
  bytes = io.TakeBytes();
  return true;
}

std::size_t StoredSize(const StoredValue& v) {
  if (std::holds_alternative<int16_t>(v)) return 2;
  if (std::holds_alternative<int32_t>(v)) return 4;
  if (std::holds_alternative<double>(v)) return 8;
  // A text is stored as a two-byte length and its CP932 bytes, so "abc" takes 5. The UTF-8 size
  // would be wrong for Japanese text.
  return 2 + cp932::FromUtf8(std::get<std::string>(v)).size();
}

const char* TypeName(const StoredValue& v) {
  if (std::holds_alternative<int16_t>(v)) return "a 16-bit integer";
  if (std::holds_alternative<int32_t>(v)) return "a 32-bit integer";
  if (std::holds_alternative<double>(v)) return "a real number";
  return "a text";
}

}  // namespace

// Returns an empty string on success, else the message to show. The case takes the new data only
// in the swap at the end, so a bad path, a bad value or a record that does not read back leaves
// its data in place.
std::string SetStoredField(CNoriBase& nori, const std::string& path, const std::string& value) {
  std::vector<PathName> wanted;
  if (!ParsePath(path, wanted)) return "\"" + path + "\" is not a field path";
  RecordIO io = RecordIO::ForWriting();
  FieldLocator locator(io);
  io.SetTrace(&locator);
  nori.Serialize(io, false, kCurrentDocVersion);
  io.SetTrace(nullptr);
  std::vector<const StoredField*> found;
  // Full paths are tried first and looser ones only if none fits. "A/c" therefore means the field
  // A/c even where A/B/c exists too, and reaches A/B/c only when there is no A/c.
  for (bool exact : {true, false}) {
    for (const StoredField& f : locator.fields)
      if (Matches(wanted, f.path, exact)) found.push_back(&f);
    if (!found.empty()) break;
  }
  if (found.empty()) return "no stored field " + path;
  if (found.size() > 1)
    return path + " names " + std::to_string(found.size()) + " stored fields; tell them apart with [k]";
  const StoredField& field = *found.front();
  std::string bytes;
  if (!Encode(field.value, value, bytes)) return "\"" + value + "\" is not " + TypeName(field.value) + " for " + path;
  std::string record = io.TakeBytes();
  const std::size_t size = StoredSize(field.value);
  // A real number ending at 120 occupies 112 to 119, and those bytes are exchanged. A text may
  // change the record's length; since only one field is replaced, the other noted positions need
  // no correction.
  record.replace(field.end - size, size, bytes);
  // Read back into fresh objects, as a document is opened; the moment
  // data is not part of the record and stays.
  RecordIO in = RecordIO::ForReading(std::move(record));
  CNoriBase fresh;
  try {
    fresh.Serialize(in, true, kCurrentDocVersion);
  } catch (const RecordError& e) {
    return path + ": the record does not read back: " + e.what();
  }
  // Must come before the swap, while nori still holds the moment data to be kept.
  fresh.DataMmtSdr().Copy(nori.DataMmtSdr());
  nori.SwapDataWith(fresh);
  return std::string();
}

// Lists the number fields in the order they are written, leaving out texts. Every name carries its
// ordinal, so a path given back to SetStoredField singles out one field in the exact pass.
std::vector<NumberField> StoredNumberFields(CNoriBase& nori) {
  RecordIO io = RecordIO::ForWriting();
  FieldLocator locator(io);
  io.SetTrace(&locator);
  nori.Serialize(io, false, kCurrentDocVersion);
  io.SetTrace(nullptr);
  std::vector<NumberField> fields;
  for (const StoredField& f : locator.fields) {
    if (std::holds_alternative<std::string>(f.value)) continue;
    std::string path;
    for (const PathName& p : f.path) path += (path.empty() ? "" : "/") + p.name + "[" + std::to_string(p.ordinal) + "]";
    const NumberField::Kind kind = std::holds_alternative<int16_t>(f.value)   ? NumberField::Int16
                                   : std::holds_alternative<int32_t>(f.value) ? NumberField::Int32
                                                                              : NumberField::Real;
    fields.push_back({path, kind});
  }
  return fields;
}

const char* const kCraftingUsage =
    "  --set PATH=VALUE    a stored field of the case before the result stages (PATH as tv5dump names it\n"
    "                      without \"case N / \", e.g. CDataJyuuryo/senYuki, Count[2] for a name's 2nd)\n"
    "  --after PATH=VALUE  a stored field after the result stages\n"
    "  --method M          the case set of construction method M (0 to 5) first\n";

// Returns 0 for an option that is not one of these, with i untouched; 1 when it was taken, with i
// already past the value, so the caller must not advance again; and -1 after printing an error.
int TakeCraftingOption(const char* tool, int argc, char** argv, int& i, Crafting& crafting) {
  const std::string option = argv[i];
  if (option != "--set" && option != "--after" && option != "--method") return 0;
  if (i + 1 >= argc) {
    std::fprintf(stderr, "%s: %s needs a value\n", tool, option.c_str());
    return -1;
  }
  const std::string value = argv[++i];
  ++i;
  if (option == "--method") {
    if (!ParseNumber(value.c_str(), 0, kMethodCount - 1, crafting.method)) {
      std::fprintf(stderr, "%s: --method %s: the method is 0 to 5\n", tool, value.c_str());
      return -1;
    }
    return 1;
  }
  // The split is at the first '=', so a text value may contain more: "A/c=x=y" sets A/c to "x=y".
  // An empty value passes here, an empty path does not.
  const std::size_t eq = value.find('=');
  if (eq == std::string::npos || eq == 0) {
    std::fprintf(stderr, "%s: %s %s: PATH=VALUE expected\n", tool, option.c_str(), value.c_str());
    return -1;
  }
  (option == "--set" ? crafting.before : crafting.after).emplace_back(value.substr(0, eq), value.substr(eq + 1));
  return 1;
}

// A negative method means no switch. The sets are numbered from 1, so method 3 uses set 4.
void SwitchMethod(int16_t method) {
  if (method < 0 || method == KouhouType) return;
  // The set in use is stored while KouhouType still names its method; after the assignment it
  // would go into the new method's place.
  MainModule2::StoreWorkingSet(static_cast<int16_t>(KouhouType + 1));
  KouhouType = method;
  MainModule2::LoadWorkingSet(static_cast<int16_t>(method + 1));
}

// Applies the settings in the order given and stops at the first that fails; those before it stay
// applied.
bool Craft(const char* tool, const std::vector<std::pair<std::string, std::string>>& settings, const char* option) {
  for (const auto& [field, value] : settings) {
    // The document's design method, as tv5calc lists it beside the case.
    if (field == "CurSyousaType") {
      int16_t design = 0;
      if (!ParseNumber(value.c_str(), 0, 1, design)) {
        std::fprintf(stderr, "%s: %s %s=%s: not 0 or 1\n", tool, option, field.c_str(), value.c_str());
        return false;
      }
      CurSyousaType = design;
      continue;
    }
    const std::string error = SetStoredField(CurNori(), field, value);
    if (!error.empty()) {
      std::fprintf(stderr, "%s: %s %s=%s: %s\n", tool, option, field.c_str(), value.c_str(), error.c_str());
      return false;
    }
  }
  return true;
}

// Returns 0 when the case is ready, 2 for a setting that failed, and otherwise the caller's own
// codes. A notOffered of 0 skips the check whether the method has the case.
int PrepareCase(const char* tool, const std::string& path, int16_t caseNo, const Crafting& crafting,
                int readFailure, int notOffered) {
  {
    ui::MessageRecorder messages;
    const int16_t opened = FileModule::OpenDocument(path);
    for (const auto& m : messages.Shown()) std::fprintf(stderr, "%s: %s\n", tool, m.text.c_str());
    if (opened == 0) {
      std::fprintf(stderr, "%s: cannot read %s\n", tool, path.c_str());
      return readFailure;
    }
  }
  // Comes before the check below, which has to ask about the new method, and before the stages,
  // whose page list depends on it.
  SwitchMethod(crafting.method);
  if (notOffered != 0 && !CaseOffered(KouhouType, caseNo)) {
    std::fprintf(stderr, "%s: case %d is not offered under method %d\n", tool, caseNo, KouhouType);
    return notOffered;
  }
  CurNoriNo = caseNo;
  MainModule2::MarkCaseDirty(caseNo);
  if (!Craft(tool, crafting.before, "--set")) return 2;
  RunResultStages(CurNori(), caseNo);
  // Nothing is calculated after this, so these values stand as given and the results are not
  // adapted to them.
  if (!Craft(tool, crafting.after, "--after")) return 2;
  return 0;
}

}  // namespace harness
