/*
 * Opens Word templates and fills their placeholders for the chapter writers. Both ways of opening
 * report through the output's error state, and a section's texts are built only once that state
 * allows it. Figures that fail are gathered in one program-wide list while the report goes on.
 */
#include "report/word/frame/word_writer.h"

#include <algorithm>

#include "docout/word_print_out.h"
#include "report/common/print_word_module6.h"
#include "report/sections/registry.h"
#include "shell/app_paths.h"

namespace WordWriter {

namespace {

// The version error alone stops a writer here; any other error state still gives true.
bool GoesOn(const docout::WordPrintOut& out) { return out.WordOutErr() != docout::VertionErr; }

std::string ProgramFolder() { return shell::ProgramFolder().toStdString(); }

}  // namespace

bool Open(docout::WordPrintOut& out, std::string_view fileName) {
  WordFormName = std::string(fileName);
  out.FormName(ProgramFolder() + "\\WORDFORM\\" + WordFormName);
  return GoesOn(out);
}

bool OpenThroughForm(docout::WordPrintOut& out, std::string_view fileName) {
  PrintWordModule6::OpenWordForm(out, fileName);
  return GoesOn(out);
}

bool WriteSection(docout::WordPrintOut& out, std::string_view section, const std::function<report::SectionTexts()>& texts,
                  bool throughForm) {
  const std::string file = report::WordTemplateOf(section);
  if (!(throughForm ? OpenThroughForm(out, file) : Open(out, file))) return false;
  report::Write(out, section, texts());
  return true;
}

void WriteRegistered(docout::WordPrintOut& out, const std::string& name, int32_t argument) {
  if (name.empty()) return;
  const report::SectionEntry* section = report::RequireSection(name);
  // A registered entry may have no Word writer; it then adds nothing to the document.
  if (section && section->writer) section->writer(out, argument);
}

void Set(docout::WordPrintOut& out, std::string_view placeholder, std::string_view text) {
  out.SetFieldText(std::string(placeholder), std::string(text), false);
}

int32_t Picture(docout::WordPrintOut& out, std::string_view placeholder, std::string_view file) {
  return InsertFigure(out, std::string(placeholder), ProgramFolder() + "\\Report\\" + std::string(file));
}

std::vector<FigureFailure>& FigureFailures() {
  // Built on first use and kept until the program ends; callers get the list itself and can clear
  // it.
  static std::vector<FigureFailure> failures;
  return failures;
}

int32_t InsertFigure(docout::WordPrintOut& out, const std::string& placeholder, const std::string& path) {
  const int32_t result = out.SetFieldImage(placeholder, path, 0, 0);
  // A result other than -1 goes back to the caller without an entry.
  if (result == -1) FigureFailures().push_back({placeholder, path});
  return result;
}

}  // namespace WordWriter
