/*
 * Turns the source of a drawn section and the captions of its slots back into lines of text runs,
 * then cuts those lines into chains of numbers. The constructor parses a folder's sources once
 * into a map keyed by section name and collects read and parse failures in one error text instead
 * of throwing them on. Lines looks a form up there, has Emit flatten the nested items of its lines
 * and table cells, and uses GoesOn to join a continuation to the line above. Printed passes those
 * lines to chain::Chains and tags the results with the form's name.
 */
#include "report/harness/section_chains.h"

#include <QDir>
#include <QFile>

namespace harness {

namespace {

using sections::Item;
using sections::Items;
using sections::Script;
using Captions = std::map<std::string, std::string>;

// Fixed text carries the flag false and no name. Emit sets the flag to true, with the slot's full
// name, for texts a caption can replace.
void Static(std::vector<chain::Run>& out, const std::string& text) { out.push_back({text, false, ""}); }

std::string Caption(const Captions& captions, const std::string& name, const std::string& otherwise) {
  const auto c = captions.find(name);
  return c == captions.end() ? otherwise : c->second;
}

// One line's items as text runs: a fraction "((num)/(den))", a root
// "√(…)", raised items an exponent "^(…)", lowered ones after "_" (a
// symbol's index, never a number of the substitution).
void Emit(const Items& items, const Captions& captions, std::vector<chain::Run>& out) {
  bool raised = false;
  for (const Item& item : items) {
    const bool up = item.script == Script::Raised;
    // Brackets are written only where the script changes, so neighbouring raised items share one
    // exponent: raised "2" and "n" give "^(2n)", not "^(2)^(n)".
    if (up != raised) Static(out, up ? "^(" : ")");
    raised = up;
    if (item.script == Script::Lowered) Static(out, "_");
    switch (item.kind) {
      case Item::Kind::Text:
        // A named text falls back on its designed text when no caption was recorded for it,
        // whereas a slot, below, falls back on a blank.
        if (item.name.isEmpty())
          Static(out, item.text.toStdString());
        else
          out.push_back({Caption(captions, item.FullName().toStdString(), item.text.toStdString()), true,
                         item.FullName().toStdString()});
        break;
      case Item::Kind::Slot:
        out.push_back({Caption(captions, item.FullName().toStdString(), ""), true, item.FullName().toStdString()});
        break;
      case Item::Kind::Fraction:
        // The outer pair of brackets keeps the fraction one operand beside its neighbours: 1 over
        // 2 becomes "((1)/(2))". The recursive call has its own raised state, so an exponent
        // opened inside the numerator is closed there.
        Static(out, "((");
        Emit(*item.numerator, captions, out);
        Static(out, ")/(");
        Emit(*item.denominator, captions, out);
        Static(out, "))");
        break;
      case Item::Kind::Root:
        Static(out, item.rootIndex == 3 ? "∛(" : item.rootIndex == 4 ? "∜(" : "√(");
        Emit(*item.radicand, captions, out);
        Static(out, ")");
        break;
      case Item::Kind::Unit:
        switch (item.unit) {
          case sections::Unit::NperMM2: Static(out, " N/mm²"); break;
          case sections::Unit::MM2: Static(out, " mm²"); break;
          case sections::Unit::kNperM3: Static(out, " kN/m³"); break;
          case sections::Unit::M3: Static(out, " m³"); break;
        }
        break;
      case Item::Kind::Ell:
        Static(out, "ℓ");
        break;
      case Item::Kind::Letter: {
        const std::string name = item.FullName().toStdString();
        // The two halves have separate captions: the index is looked up under the plain name plus
        // "Soeji", not under the full name.
        Static(out, Caption(captions, name, item.text1.toStdString()) + "_" +
                        Caption(captions, item.name.toStdString() + "Soeji", item.text2.toStdString()));
        break;
      }
      case Item::Kind::Image:
        Static(out, "、");  // a figure ends a chain
        break;
    }
  }
  // An exponent that runs to the end of the items has no later item to close it.
  if (raised) Static(out, ")");
}

// The first run holding more than ASCII spaces decides: "  " then "＝5" goes on, "a" then "＝5" does
// not.
bool GoesOn(const std::vector<chain::Run>& line) {
  for (const chain::Run& r : line) {
    const std::size_t b = r.text.find_first_not_of(' ');
    if (b == std::string::npos) continue;
    // (a "・" or "－" there begins an item of a list)
    for (const char* op : {"＝", "×", "＋"})
      if (r.text.compare(b, std::string(op).size(), op) == 0) return true;
    return false;
  }
  return false;
}

}  // namespace

SectionChains::SectionChains(const QString& folder) {
  const QDir dir(folder);
  // Sorting by name fixes the load order, and with it which source wins when two hold a section of
  // the same name.
  const QStringList files = dir.entryList({QStringLiteral("*.sec")}, QDir::Files, QDir::Name);
  for (const QString& name : files) {
    if (name == QLatin1String("styles.sec")) continue;
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::ReadOnly)) {
      error_ += "cannot read " + f.fileName().toStdString() + "\n";
      continue;
    }
    try {
      // emplace keeps the section already stored under a name, so a later duplicate is dropped.
      for (sections::Section& s : sections::ParseSource(f.readAll(), name))
        if (s.print) sections_.emplace(s.name.toStdString(), std::move(s));
    } catch (const sections::CompileError& e) {
      error_ += e.what() + std::string("\n");
    }
  }
  if (sections_.empty()) error_ += "no section in " + folder.toStdString() + "\n";
}

std::vector<std::vector<chain::Run>> SectionChains::Lines(const std::string& form, const Captions& captions) const {
  std::vector<std::vector<chain::Run>> lines;
  const auto s = sections_.find(form);
  if (s == sections_.end()) return lines;
  for (const sections::Block& b : s->second.blocks) {
    if (b.rendering == sections::Rendering::Word) continue;
    if (b.kind == sections::Block::Kind::Line) {
      std::vector<chain::Run> line;
      Emit(b.items, captions, line);
      // A first line that begins with an operator has nothing to join and stands alone. Table
      // cells, below, are not tested, but a line after a table can still join its last cell.
      if (!lines.empty() && GoesOn(line))
        lines.back().insert(lines.back().end(), line.begin(), line.end());
      else
        lines.push_back(std::move(line));
      continue;
    }
    for (const sections::Row& row : b.table.rows)
      for (const sections::Cell& cell : row.cells) {
        std::vector<chain::Run> line;
        Emit(cell.items, captions, line);
        lines.push_back(std::move(line));
      }
  }
  return lines;
}

std::vector<DrawnChain> SectionChains::Printed(const std::string& form, const Captions& captions) const {
  std::vector<DrawnChain> out;
  for (const std::vector<chain::Run>& line : Lines(form, captions))
    for (chain::Chain& c : chain::Chains(line)) out.push_back({form, std::move(c)});
  return out;
}

}  // namespace harness
