/*
 * Carries a section's slot texts into either rendering: Fill and FillForm set them on the controls
 * of a printed form, Write replaces placeholders in a Word document. The Word side resolves slots
 * through a map parsed once from the compiled model and kept for the life of the process. A
 * section without slots of its own borrows those of a composed template that lists it as a part,
 * except in WordTemplateOf, which answers for a section's own template alone. Fill and Write go
 * item by item and throw at a slot they cannot resolve, so texts set before that stay set.
 */
#include "report/sections/section_texts.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "docout/word_print_out.h"
#include "platform/ui/inferior_letter.h"
#include "report/print/engine/form.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/compiler/section_layout.h"

namespace report {

namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The Word blocks of the compiled model, read once, by section name.
const std::map<QString, sections::WordSlots>& WordModel() {
  static const std::map<QString, sections::WordSlots> model = [] {
    std::map<QString, sections::WordSlots> m;
    // The key is copied from w.section before w is moved into the value, as a pair builds its
    // first member before its second. Should a section occur twice, emplace keeps the earlier
    // block.
    for (sections::WordSlots& w : sections::ReadWordModelText(CompiledModelText())) m.emplace(w.section, std::move(w));
    return m;
  }();
  return model;
}

const sections::WordSlots* WordSlotsOf(std::string_view section) {
  const auto it = WordModel().find(Q(section));
  return it == WordModel().end() ? nullptr : &it->second;
}

// The section's own Word slots, else those of the first composed template
// it is a part of (its slots keep their placeholders there).
const sections::WordSlots* WordSlotsOrComposed(std::string_view section) {
  if (const sections::WordSlots* own = WordSlotsOf(section)) return own;
  // The map is ordered by section name, so when several templates contain the part, the first in
  // name order wins.
  for (const auto& [name, w] : WordModel())
    if (w.parts.contains(Q(section), Qt::CaseInsensitive)) return &w;
  return nullptr;
}

// "Lab11(1)" -> "Lab11".
QString SlotName(const QString& slot) {
  const qsizetype open = slot.indexOf(QLatin1Char('('));
  return open < 0 ? slot : slot.left(open);
}

std::vector<FormControl*> Controls(Form& form, const QString& slot) {
  std::vector<FormControl*> controls;
  // An index names one control, a bare name the single control or the array's elements; finding
  // none is an error, not a skipped text.
  if (slot.contains(QLatin1Char('('))) {
    if (FormControl* c = form.Find(slot)) controls.push_back(c);
  } else {
    controls = form.Elements(slot);
  }
  if (controls.empty())
    throw std::out_of_range(QStringLiteral("form %1 has no slot %2").arg(form.Name, slot).toStdString());
  return controls;
}

// "bLabelSoeji" names the subscript of the letter control bLabel, as its
// Word placeholder does; nullptr when the slot is no such name.
ui::IndexLetter* SubscriptOf(Form& form, const QString& slot) {
  static const QString suffix = QStringLiteral("Soeji");
  // A control that really bears the full name wins over the subscript reading. Otherwise
  // "bLabelSoeji" loses its five-letter suffix and bLabel is looked up; a null result sends Fill
  // on to Controls.
  if (!slot.endsWith(suffix, Qt::CaseInsensitive) || form.Find(slot)) return nullptr;
  FormControl* c = form.Find(slot.chopped(suffix.size()));
  return c ? dynamic_cast<ui::IndexLetter*>(c->Letter.get()) : nullptr;
}

}  // namespace

void Fill(Form& form, const SectionTexts& texts) {
  for (const SectionText& t : texts.Items()) {
    const QString text = Q(t.text);
    // The subscript is tried first because Controls throws for a name the form lacks. The colour
    // is applied to labels; letter controls take the text alone.
    if (ui::IndexLetter* letter = SubscriptOf(form, t.slot)) {
      letter->SetText2(text);
      continue;
    }
    for (FormControl* c : Controls(form, t.slot)) {
      if (c->kind == ControlKind::Label) {
        c->Caption = text;
        c->ForeColor = t.color;
      } else if (auto* letter = dynamic_cast<ui::InferiorLetter*>(c->Letter.get())) {
        letter->SetText1(text);
      } else {
        throw std::invalid_argument(
            QStringLiteral("%1 of form %2 has no text").arg(c->FullName(), form.Name).toStdString());
      }
    }
  }
}

Form& FillForm(std::string_view section, const SectionTexts& texts) {
  Form& form = *Load(QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size())));
  Fill(form, texts);
  return form;
}

void Write(docout::WordPrintOut& out, std::string_view section, const SectionTexts& texts) {
  // Slots that repeat one placeholder show one text: the first set
  // replaced every place it stands.
  std::vector<QString> done;
  for (const SectionText& t : texts.Items()) {
    const std::optional<QString> placeholder = WordPlaceholder(section, t.slot);
    if (!placeholder)
      throw std::out_of_range(
          QStringLiteral("the Word template of %1 has no slot %2").arg(Q(section), t.slot).toStdString());
    // If "Lab11(1)" and "Lab11(2)" both resolve through their array to "#L11#", the second is
    // skipped here and its text goes unused.
    if (std::find(done.begin(), done.end(), *placeholder) != done.end()) continue;
    done.push_back(*placeholder);
    out.SetFieldText(placeholder->toStdString(), t.text, false);
  }
}

std::optional<QString> WordPlaceholder(std::string_view section, const QString& slot) {
  const sections::WordSlots* w = WordSlotsOrComposed(section);
  if (!w) return std::nullopt;
  // An element with a placeholder of its own first, then its array's.
  for (const auto& [n, placeholder] : w->pairs)
    if (n.compare(slot, Qt::CaseInsensitive) == 0) return placeholder;
  // "Lab11(1)" reaches this pass only when no pair bears the index; it is then looked up as
  // "Lab11".
  const QString name = SlotName(slot);
  for (const auto& [n, placeholder] : w->pairs)
    if (n.compare(name, Qt::CaseInsensitive) == 0) return placeholder;
  return std::nullopt;
}

std::vector<QString> WordPlaceholders(std::string_view section) {
  std::vector<QString> placeholders;
  if (const sections::WordSlots* w = WordSlotsOrComposed(section))
    for (const auto& [name, placeholder] : w->pairs)
      if (std::find(placeholders.begin(), placeholders.end(), placeholder) == placeholders.end())
        placeholders.push_back(placeholder);
  return placeholders;
}

std::string WordTemplateOf(std::string_view section) {
  const sections::WordSlots* w = WordSlotsOf(section);
  return w ? (w->wordName + QStringLiteral(".doc")).toStdString() : std::string();
}

std::string SectionOfWordTemplate(std::string_view file) {
  for (const auto& [section, w] : WordModel())
    if ((w.wordName + QStringLiteral(".doc")).compare(Q(file), Qt::CaseInsensitive) == 0) return section.toStdString();
  return {};
}

}  // namespace report
