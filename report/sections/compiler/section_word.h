// The Word section template of a section: a document whose placeholders
// stand where the printed form has its value labels, and the checks both
// renderings must pass before anything is written.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/word/document.h"
#include "report/sections/compiler/section_layout.h"
#include "report/sections/compiler/section_source.h"

namespace sections {

struct PlaceholderUse {
  QString placeholder;  // "#L1#"
  QString name;         // the slot's name without its index
  bool array = false;
  SourcePos pos;
  bool given = false;  // written out with word=, not derived from the name
  int index = -1;      // the element's, for a placeholder given per element
};

struct WordTemplate {
  QString name;  // "WrdAnchorBSSA"
  std::unique_ptr<word::Document> document;
  std::vector<PlaceholderUse> uses;  // in the order they stand
  QString outline;                   // for --dump

  // Each placeholder once, in the order they first stand.
  QStringList Placeholders() const;
};

// The template of a section that has one (HasWord). figures: the folder of
// the report figures, for the images Word embeds.
WordTemplate BuildWord(const Section& section, const Styles& styles, const QString& figures);

// The rules a section's names and placeholders keep; CompileError at the
// first one broken: a name twice, an array with a gap, two names deriving
// one placeholder, placeholders that differ only in case, a placeholder not
// shaped #[A-Za-z0-9_-]+#, a static text holding one.
void Lint(const Section& section, const PrintModel* print, const WordTemplate* word);

}  // namespace sections
