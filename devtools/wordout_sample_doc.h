// The sample report of the document-output library: three section
// templates written with the word-processor layer into a WORDFORM folder,
// filled through WordPrintOut into one document of three A4 pages (joined
// tables, sub- and superscripts, a figure, page numbers in the footer).
#pragma once

#include <string>

namespace wordout_sample {

// Writes the templates and the figure under `workFolder` (its WORDFORM and
// Report folders).
void WriteTemplates(const std::string& workFolder);

// Writes the templates, then the report at `outPath` through the current
// host. The error state WordEnd left, or -1 when a member failed.
int WriteSample(const std::string& workFolder, const std::string& outPath);

}  // namespace wordout_sample
