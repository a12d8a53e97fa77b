// The texts of one report section, built once for both renderings: the
// printed filler writes them into the section's form (captions and fore
// colours), the Word writer into its template's placeholders (no colours).
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace docout {
class WordPrintOut;
}

namespace report {

class Form;

struct SectionText {
  // The value label: "Lab11(1)" one element, "Lab11" the single control or
  // every element of the array.
  QString slot;
  std::string text;
  uint32_t color = 0;  // 0x00BBGGRR; 0 black
};

// In the order the texts are set.
class SectionTexts {
 public:
  SectionTexts& Add(QString slot, std::string text, uint32_t color = 0) {
    items_.push_back({std::move(slot), std::move(text), color});
    return *this;
  }
  const std::vector<SectionText>& Items() const { return items_; }
  bool Empty() const { return items_.empty(); }

 private:
  std::vector<SectionText> items_;
};

// Captions (a letter control: its Text1; the slot "NSoeji" of a letter N:
// its Text2, as Word names it) and fore colours into the loaded form.
// std::out_of_range for a slot the form does not have.
void Fill(Form& form, const SectionTexts& texts);
// A printed filler's frame: loads the section's form and fills it; the
// form, for what a filler sets besides (a figure, a picture).
Form& FillForm(std::string_view section, const SectionTexts& texts);
// Each slot's placeholder of the section's Word template (section as named
// in its source, "InsOrkHippari" or "S00"), set in order, literally; the
// colours are dropped. std::out_of_range for a section without a Word
// template or a slot without a placeholder. A placeholder that slots repeat
// is set once, by the first. Errors of the output pass on.
void Write(docout::WordPrintOut& out, std::string_view section, const SectionTexts& texts);

// The placeholder of a slot in the compiled model ("#L11#" for
// "Lab11(1)"); nothing when the section or the slot has none. A section
// without a template of its own that is a part of a composed one has the
// placeholders it stands with there.
std::optional<QString> WordPlaceholder(std::string_view section, const QString& slot);
// The placeholders of the section's Word template (or of the composed one
// it is a part of), in the order they first stand (the harness lists those
// left unset); empty for none.
std::vector<QString> WordPlaceholders(std::string_view section);
// The Word template of a section ("WrdOrkHippari.doc"); "" for none.
std::string WordTemplateOf(std::string_view section);
// The section whose Word template the file is ("WrdTateSouJyuuryo.doc" ->
// "InsTateSouJyuuryou"); "" for none.
std::string SectionOfWordTemplate(std::string_view file);

}  // namespace report
