/*
 * Reads a Word file's paragraphs into text runs and cuts them into chains of numbers. WordLines
 * opens the document, marks raised and lowered runs with "^(…)" and "_", and joins continuation
 * paragraphs; WordChains feeds the resulting lines to chain::Chains.
 */
#include "report/harness/word_chains.h"

#include <cstring>

#include "platform/word/document.h"
#include "platform/word/text.h"

namespace harness {

namespace {

bool GoesOn(const std::string& text) {
  const std::size_t b = text.find_first_not_of(' ');
  if (b == std::string::npos) return false;
  for (const char* op : {"＝", "×", "＋"})
    if (text.compare(b, std::strlen(op), op) == 0) return true;
  return false;
}

}  // namespace

std::vector<std::vector<chain::Run>> WordLines(const std::string& docx) {
  const std::unique_ptr<word::Document> document = word::Document::Open(docx);
  std::vector<std::vector<chain::Run>> lines;
  for (pugi::xml_node p : word::text::Paragraphs(document->Body())) {
    std::vector<chain::Run> line;
    std::string text;
    bool raised = false;
    for (pugi::xml_node run : word::text::Runs(p)) {
      // pugixml answers a missing child or attribute with an empty one, so a run without vertAlign
      // yields "" and counts as normal text.
      const std::string script = run.child("w:rPr").child("w:vertAlign").attribute("w:val").value();
      const bool up = script == "superscript";
      std::string piece;
      for (pugi::xml_node c : run.children()) {
        const std::string name = c.name();
        if (name == "w:t") piece += c.text().get();
        // The space keeps the numbers on both sides of a tab or break apart.
        if (name == "w:tab" || name == "w:br") piece += ' ';
      }
      // A run without text must not open or close an exponent, so it is skipped before the raised
      // state is touched.
      if (piece.empty()) continue;
      if (up != raised) line.push_back({up ? "^(" : ")", false, ""});
      raised = up;
      if (script == "subscript") piece = "_" + piece;
      line.push_back({piece, true, ""});
      // Holds the pieces without the exponent brackets, so GoesOn sees how the paragraph itself
      // begins.
      text += piece;
    }
    if (raised) line.push_back({")", false, ""});
    if (!lines.empty() && GoesOn(text))
      lines.back().insert(lines.back().end(), line.begin(), line.end());
    else
      lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<chain::Chain> WordChains(const std::string& docx, chain::Slash slash) {
  std::vector<chain::Chain> out;
  for (const std::vector<chain::Run>& line : WordLines(docx))
    for (chain::Chain& c : chain::Chains(line, slash)) out.push_back(std::move(c));
  return out;
}

}  // namespace harness
