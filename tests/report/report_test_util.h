// Small fixtures of the report tests: files in a temporary program folder,
// a plain page engine scaled to a surface, a section rendered through the
// harness and its values.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <vector>

#include "report/harness/render.h"
#include "report/print/engine/cprint.h"
#include "report/sections/registry.h"
#include "shell/app_paths.h"

namespace report_test {

// A rendered section's values by placeholder ("#L1#" -> "    16.34"), from
// the harness's field listing.
inline std::map<std::string, std::string> ListedValues(const std::vector<std::string>& fields, const std::string& section) {
  std::map<std::string, std::string> values;
  const std::string key = harness::ListingName(section) + " ";
  for (const std::string& line : fields) {
    if (line.rfind(key, 0) != 0) continue;
    const std::size_t eq = line.find(" = ");
    if (eq != std::string::npos) values[line.substr(key.size(), eq - key.size())] = line.substr(eq + 3);
  }
  return values;
}

// A rendered section with its values by placeholder.
struct Rendered {
  harness::RenderResult result;
  std::map<std::string, std::string> values;  // "#L1#" -> "    16.34"
};

// One section of a document through the harness with the program's own
// folder, written into `dir` (each rendering's one file, overwritten by the
// next render).
inline harness::RenderRequest SectionRequest(const QTemporaryDir& dir, harness::Rendering rendering,
                                             const std::string& document, int16_t caseNo, const std::string& section,
                                             const harness::Crafting& crafting = {}) {
  harness::RenderRequest r;
  r.rendering = rendering;
  r.document = document;
  r.caseNo = caseNo;
  r.crafting = crafting;
  r.target = harness::Target::Section;
  r.name = section;
  r.out = QDir(dir.path()).filePath(rendering == harness::Rendering::Printed ? "s.pdf" : "s.docx").toStdString();
  r.programFolder = TARVO_PROGRAM_DIR;
  return r;
}

// One chapter, "NAME" or "NAME(ARG)", the same way, written to `out` in `dir`.
inline harness::RenderRequest ChapterRequest(const QTemporaryDir& dir, harness::Rendering rendering,
                                             const std::string& document, int16_t caseNo, const std::string& chapter,
                                             const harness::Crafting& crafting, const char* out) {
  harness::RenderRequest r = SectionRequest(dir, rendering, document, caseNo, chapter, crafting);
  r.target = harness::Target::Chapter;
  if (!report::ParseNamed(chapter, r.name, r.argument)) r.name = chapter;
  r.out = QDir(dir.path()).filePath(QString::fromUtf8(out)).toStdString();
  return r;
}

inline Rendered RenderSection(const harness::RenderRequest& r) {
  Rendered out{harness::Render(r), {}};
  out.values = ListedValues(out.result.fields, r.name);
  return out;
}

inline void WriteFile(const QString& path, const QByteArray& data) {
  QDir().mkpath(QFileInfo(path).path());
  QFile out(path);
  out.open(QIODevice::WriteOnly);
  out.write(data);
}

class ProgramFolderScope {
 public:
  explicit ProgramFolderScope(const QString& folder) : saved_(shell::ProgramFolder()) {
    shell::SetProgramFolder(folder);
  }
  ~ProgramFolderScope() { shell::SetProgramFolder(saved_); }
  ProgramFolderScope(const ProgramFolderScope&) = delete;
  ProgramFolderScope& operator=(const ProgramFolderScope&) = delete;

 private:
  QString saved_;
};

// DrawCorrect with the engine itself as CurrentPrint.
inline void CorrectScale(CPrint& engine, print::PageSurface& surface) {
  CPrint* saved = CurrentPrint;
  CurrentPrint = &engine;
  engine.DrawCorrect(surface);
  CurrentPrint = saved;
}

}  // namespace report_test
