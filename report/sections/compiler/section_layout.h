// The printed page form of a section: its controls in designer order with
// their places in template twips, as text (the model the program registers
// its forms from) and back.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "report/sections/compiler/section_source.h"

namespace sections {

struct ModelControl {
  enum class Kind { Label, Line, PictureBox, Image, Letter };
  Kind kind = Kind::Label;
  QString name;
  int index = -1;
  // A box: left, top, width, height; a line: x1, y1, x2, y2.
  int left = 0, top = 0, width = 0, height = 0;
  QString face;  // labels: the font; letters: the control's class
  double size = 0;
  QString tag;      // "c", "r", "y" or ""
  QString caption;  // labels: the text; letters: Text1; pictures: the file below the program folder
  QString caption2;  // letters: Text2
  uint32_t color = 0;  // labels: the fore colour, 0x00BBGGRR
  bool designed = false;  // a name of the section's own, not one made up for a static text
  int line = 0;           // the printed line it belongs to, for the overlap check
  SourcePos pos;

  QString FullName() const { return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index); }
};

struct PrintModel {
  QString name;
  bool rpt = false;
  int height = 0;  // a self-filling form's FormHeight
  std::vector<ModelControl> controls;
  int right = 0, bottom = 0;  // what the content reaches
};

// Lays a section out on the template page. figures: the folder of the
// report figures (resources/figures). CompileError for content past the
// body or the section's height or budget, and for a figure without its SVG
// or without a size in mm.
PrintModel LayOut(const Section& section, const Styles& styles, const QString& figures);

// One control per line: kind name index box face size tag "caption".
QString ModelText(const std::vector<PrintModel>& models);
// Reads ModelText back (the Word blocks of WordModelText are passed over);
// std::runtime_error when it is damaged.
std::vector<PrintModel> ReadModelText(const QString& text);

// A section's Word template and which placeholder each of its slots fills
// (a slot's name without its index; overrides included), in the order the
// placeholders first stand.
struct WordSlots {
  QString section;   // "InsOrkHippari", "S00"
  QString wordName;  // "WrdOrkHippari"
  std::vector<std::pair<QString, QString>> pairs;  // name, "#L44#"
  QStringList parts;  // a composed template's sections, in order
};

// word section WrdName / [part NAME] / slot name "#P#" / end, beside the
// printed forms.
QString WordModelText(const std::vector<WordSlots>& models);
// Reads the Word blocks of a model text; std::runtime_error when damaged.
std::vector<WordSlots> ReadWordModelText(const QString& text);

}  // namespace sections
