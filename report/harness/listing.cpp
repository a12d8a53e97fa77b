/*
 * Turns what a report composes into lines of text: a plan of forms and templates, and one "key
 * #placeholder# = value" line for each value shown. A printed form is listed whole within
 * FormDrawn, while a Word section gathers its lines from TemplateOpened through the text and
 * picture calls until SectionFlushed. Both collect them in a SectionLines ordered by the section's
 * placeholders, so the listing follows the document and not the order in which controls or calls
 * come.
 */
#include "report/harness/listing.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <optional>

#include "platform/print/recording_surface.h"
#include "report/print/engine/form.h"
#include "report/sections/section_texts.h"

namespace harness {

namespace {

// The lowest byte is red, so the bytes are printed from the low end up: 0x0000FF gives "FF0000",
// the form in which Word colours reach TextSet.
std::string ColourText(uint32_t bgr) {
  char text[16];
  std::snprintf(text, sizeof text, "%02X%02X%02X", bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
  return text;
}

// The placeholders of a section text, in the order they first stand.
std::vector<std::string> PlaceholdersIn(const std::string& text) {
  // Built once, on the first call. Only ASCII letters, digits, "_" and "-" may stand between the
  // marks, so "# 1 #" is no placeholder.
  static const QRegularExpression placeholder(QStringLiteral("#[A-Za-z0-9_-]+#"));
  std::vector<std::string> out;
  auto it = placeholder.globalMatch(QString::fromStdString(text));
  while (it.hasNext()) {
    const std::string p = it.next().captured(0).toStdString();
    // A repeated placeholder keeps its first position, and SectionFlushed gets one "unset" line
    // for it instead of several.
    if (std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
  }
  return out;
}

// A letter stands for two placeholders, its letter (IL_L: #L_L#) and the
// lowered one (IL_LSoeji: #L_LSoeji#).
void AddLetter(const std::string& section, const std::string& key, const report::FormControl& c, SectionLines& lines) {
  if (!c.Letter) return;
  const std::pair<QString, const char*> parts[] = {{c.FullName(), "Text1"},
                                                   {c.Name + QStringLiteral("Soeji"), "Text2"}};
  // A part the section has no placeholder for is skipped, so a letter adds none, one or two lines.
  for (const auto& [slot, property] : parts)
    if (const std::optional<QString> placeholder = report::WordPlaceholder(section, slot))
      lines.lines.emplace_back(placeholder->toStdString(),
                               key + placeholder->toStdString() + " = " +
                                   c.Letter->StoredProperty(QString::fromLatin1(property)).toStdString());
}

// Both separators count, whichever comes last: "a\b/c.xml" gives "c.xml". A path without one is
// returned whole.
std::string BaseName(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Sorts a copy, so the collected lines stay as they came. A placeholder missing from the order
// ranks as order.size() and goes to the end: with the order #A#, #B#, lines for #B#, #X#, #A# come
// out as #A#, #B#, #X#.
void SectionLines::AppendTo(std::vector<std::string>& out) const {
  auto rank = [this](const std::string& p) {
    return static_cast<std::size_t>(std::find(order.begin(), order.end(), p) - order.begin());
  };
  std::vector<std::pair<std::string, std::string>> sorted = lines;
  // Must be stable: several lines for one placeholder stay in the order in which they were set.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&](const auto& a, const auto& b) { return rank(a.first) < rank(b.first); });
  // Remembers where this section starts, so its first line is written even when it equals the last
  // line of the section before.
  const std::size_t from = out.size();
  for (const auto& [p, line] : sorted)
    if (out.size() == from || out.back() != line) out.push_back(line);
}

// The page is the number of pages recorded so far, hence counted from 1; a surface that does not
// record gives 0. An empty "below" selects the wording for a form moved to another page.
void PrintedListing::FormMoved(const print::PageSurface& ctlVs, const report::Form& frm, int16_t from, int16_t to,
                               const QString& below) {
  const auto* recording = dynamic_cast<const print::RecordingSurface*>(&ctlVs);
  const int page = recording ? static_cast<int>(recording->Pages().size()) : 0;
  const std::string name = frm.Name.toStdString();
  // Not a "page" line: the plan's readers take those for forms drawn.
  plan.push_back(below.isEmpty() ? "moved " + name + " past the body from " + std::to_string(from) + " to page " +
                                       std::to_string(page) + " at " + std::to_string(to)
                                 : "moved " + name + " on page " + std::to_string(page) + " from " + std::to_string(from) +
                                       " to " + std::to_string(to) + " below " + below.toStdString());
}

void PrintedListing::FormDrawn(const print::PageSurface& ctlVs, const report::Form& frm, int16_t left, int16_t top) {
  const auto* recording = dynamic_cast<const print::RecordingSurface*>(&ctlVs);
  const int page = recording ? static_cast<int>(recording->Pages().size()) : 0;
  // 0 means that no form has been drawn on a recorded page yet; later forms leave the value alone.
  if (firstPage == 0) firstPage = page;
  const std::string name = frm.Name.toStdString();
  plan.push_back("page " + std::to_string(page) + " " + name + " at " + std::to_string(left) + ", " +
                 std::to_string(top));
  // Added before the loop below, which fills the captions through placed.back(). The operation
  // count is taken from the current page as it stands at this call.
  placed.push_back({page,
                    name,
                    top,
                    CurrentPrint ? CurrentPrint->CurPage() : 0,
                    {},
                    recording && !recording->Pages().empty() ? recording->Pages().back().ops.size() : 0,
                    {}});
  for (const report::FormControl& c : frm.Controls()) {
    if (c.kind == report::ControlKind::Label) {
      // A hidden or disabled label is still entered, with an empty caption, so its name can be
      // found among the captions.
      placed.back().captions.emplace_back(c.FullName().toStdString(),
                                          c.Visible && c.Enabled ? c.Caption.toStdString() : std::string());
    } else if (c.kind == report::ControlKind::Letter && c.Letter) {
      placed.back().captions.emplace_back(c.FullName().toStdString(),
                                          c.Letter->StoredProperty(QStringLiteral("Text1")).toStdString());
      placed.back().captions.emplace_back((c.Name + QStringLiteral("Soeji")).toStdString(),
                                          c.Letter->StoredProperty(QStringLiteral("Text2")).toStdString());
    }
  }
  SectionLines section;
  for (const QString& p : report::WordPlaceholders(name)) section.order.push_back(p.toStdString());
  const std::string key = ListingName(name) + " ";
  for (const report::FormControl& c : frm.Controls()) {
    if (c.kind == report::ControlKind::Letter) {
      AddLetter(name, key, c, section);
      continue;
    }
    const std::optional<QString> placeholder = report::WordPlaceholder(name, c.FullName());
    if (!placeholder) continue;
    std::string value;
    // Black is 0 and is not mentioned in the line. Pictures keep this 0 and so never get a colour.
    uint32_t colour = 0;
    if (c.kind == report::ControlKind::PictureBox || c.kind == report::ControlKind::Image) {
      value = c.Picture ? "picture" : "picture missing";
    } else {
      // Unlike the captions above, this value depends on Enabled alone.
      value = c.Enabled ? c.Caption.toStdString() : std::string();
      colour = c.ForeColor;
    }
    std::string line = key + placeholder->toStdString() + " = " + value;
    if (colour != 0) line += " colour " + ColourText(colour);
    section.lines.emplace_back(placeholder->toStdString(), line);
  }
  section.AppendTo(fields);
}

// Starts a fresh SectionLines, so the section before must have been flushed by now for its lines
// to reach the fields.
void WordListing::TemplateOpened(const std::string& name, const std::string& text) {
  plan.push_back("template " + BaseName(name));
  // Keyed by the section, as the printed listing is, where the template's
  // name is not the section's.
  const std::string section = report::SectionOfWordTemplate(BaseName(name));
  key_ = ListingName(section.empty() ? BaseName(name) : section) + " ";
  section_ = SectionLines{};
  section_.order = PlaceholdersIn(text);
  open_ = true;
}

// The plan names each failed template, while "missing" keeps the first, with its full path.
void WordListing::TemplateFailed(const std::string& name) {
  plan.push_back("template " + BaseName(name) + " missing");
  if (missing.empty()) missing = name;
}

void WordListing::TextSet(const std::string& placeholder, const std::string& text, const std::string& color,
                          int32_t result) {
  std::string line = key_ + placeholder + " = " + text;
  // Black and "auto" count as the normal colour and are left out, as black is in the printed
  // listing.
  if (!color.empty() && color != "000000" && color != "auto") line += " colour " + color;
  if (result != 0) line += " (not in the template)";
  section_.lines.emplace_back(placeholder, line);
}

void WordListing::PictureSet(const std::string& placeholder, const std::string& file, int32_t result) {
  section_.lines.emplace_back(placeholder,
                              key_ + placeholder + (result == 0 ? " = picture" : " = picture missing " + file));
}

void WordListing::SectionFlushed(const std::string& text) {
  // Without an open section there is nothing to list; a second flush adds no lines.
  if (!open_) return;
  // Placeholders still standing in the final text were never replaced. Their lines are sorted in
  // among the others, at the place where the template has them.
  for (const std::string& p : PlaceholdersIn(text)) section_.lines.emplace_back(p, key_ + p + " unset");
  section_.AppendTo(fields);
  open_ = false;
}

}  // namespace harness
