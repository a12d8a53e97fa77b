// The frame of every Word chapter writer; its values come in the report
// notation (report/common/number_notation.h). A writer:
//
//   if (!WordWriter::Open(out, "WrdOrkHippari.doc")) return;  // engine too old
//   WordWriter::Set(out, "#L1#", PrintModule::SectionTitle("…"));
//   WordWriter::Set(out, "#L44#", notation::Dec(value, 4, 2));
//   WordWriter::Picture(out, "#ImgKeijyou#", "Keijyou.wmf");
//
// Nothing is caught: a missing template, a cancel or a failure of the
// writer ends the report in the driver.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "report/sections/section_texts.h"

namespace docout {
class WordPrintOut;
}

namespace WordWriter {

// --- frame

// Stores the file name in WordFormName and opens program folder +
// "\WORDFORM\" + name. False when the engine is too old (state 3): the
// writer returns at once, before any heading is counted.
bool Open(docout::WordPrintOut& out, std::string_view fileName);
// The same through PrintWordModule6::OpenWordForm ("\WordForm\", the same
// folder on disk).
bool OpenThroughForm(docout::WordPrintOut& out, std::string_view fileName);
// The Word frame of a section: opens its template (inline, or through the
// form opener) and returns false when the engine is too old, before any
// heading is made; else writes the texts the builder makes then.
bool WriteSection(docout::WordPrintOut& out, std::string_view section, const std::function<report::SectionTexts()>& texts,
                  bool throughForm = false);
// A section by its printed form's name, written with the argument through
// the writer its area registered. A name no area registered is noted as
// missing and left out, so that the report names it; nothing for an empty
// name.
void WriteRegistered(docout::WordPrintOut& out, const std::string& name, int32_t argument = 0);
// Literal replacement of every occurrence; a placeholder the section does
// not hold (or no longer holds) replaces nothing.
void Set(docout::WordPrintOut& out, std::string_view placeholder, std::string_view text);
// Program folder + "\Report\" + file at the figure's own size. The
// library's result: -1 when the figure cannot be inserted (no file, no
// placeholder), which ends nothing; it is kept in FigureFailures.
int32_t Picture(docout::WordPrintOut& out, std::string_view placeholder, std::string_view file);

// The figures that could not be inserted (through Picture or
// CWrdPrnTools::SetFieldPicture) since the list was last cleared: the
// harness lists them, so that no chapter passes with a figure missing.
struct FigureFailure {
  std::string placeholder;
  std::string path;
};
std::vector<FigureFailure>& FigureFailures();
// SetFieldImage with the failure noted.
int32_t InsertFigure(docout::WordPrintOut& out, const std::string& placeholder, const std::string& path);

}  // namespace WordWriter
