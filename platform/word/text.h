// The text layer under find and replace: a paragraph's text pieces across
// its runs, the matchers, and writing text into runs.
#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace word::text {

// UTF-8 to code points, dropping what XML cannot hold (control characters
// but tab, CR and LF; U+FFFE, U+FFFF; broken sequences).
std::u32string Decode(const std::string& utf8);
std::string Encode(const std::u32string& text);

struct Match {
  size_t start = 0;
  size_t length = 0;
};
using Finder = std::function<std::optional<Match>(const std::u32string& text, size_t from)>;

// Letters without regard to case, widths distinct; with wildcards "?" is
// one character and "*" the shortest run of any.
Finder PatternFinder(const std::string& pattern, bool wildcards);
// Exact text.
Finder ExactFinder(const std::string& pattern);
// "#name#", the name letters, digits, "_" and "-".
Finder PlaceholderFinder();

// Every paragraph under `scope` (itself included when it is one), in
// document order: body, cells, text boxes.
std::vector<pugi::xml_node> Paragraphs(pugi::xml_node scope);
// The paragraph's own runs (through hyperlinks and the like, not those of
// text boxes inside it).
std::vector<pugi::xml_node> Runs(pugi::xml_node paragraph);
std::u32string ParagraphText(pugi::xml_node paragraph);

// What goes in the place of a match.
struct Insert {
  std::u32string text;
  std::string color;             // own run in this colour when set
  std::function<void(pugi::xml_node run)> fill;  // own run filled by the caller
};
// Replaces every match in the paragraph; the number replaced. `limit` 1
// stops after the first.
int ReplaceInParagraph(pugi::xml_node paragraph, const Finder& finder, const Insert& insert, int limit = 0);

// Puts text into a run after its content: w:t pieces with line breaks for
// CR, LF and CR LF.
void AppendText(pugi::xml_node run, const std::u32string& text);

}  // namespace word::text
