// Compiles every section source: the printed forms' model, the Word
// section templates, their placeholder list and the slot constants the
// page fillers name the labels by.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "report/sections/compiler/section_layout.h"
#include "report/sections/compiler/section_source.h"
#include "report/sections/compiler/section_word.h"

namespace sections {

struct CompiledSection {
  Section source;
  bool hasPrint = false;
  PrintModel print;
  WordTemplate word;  // no document when the section has none
};

struct Compilation {
  Styles styles;
  std::vector<CompiledSection> sections;

  const CompiledSection* Find(const QString& name) const;
  QStringList Names() const;
};

// Reads styles.sec and the section files, lays out and checks every
// section. CompileError at the first mistake.
Compilation Compile(const QString& stylesFile, const QStringList& sourceFiles, const QString& figures);
// The same from texts in memory (tests); files name the places in errors.
Compilation CompileTexts(const QByteArray& styles, const std::vector<std::pair<QString, QByteArray>>& sources,
                         const QString& figures);

// The model of every printed form, one text.
QString ModelOf(const Compilation& c);
// "WrdX.doc: #L1# #L2# …", a template a line.
QString PlaceholderList(const Compilation& c);
// The printed model and the Word outline of one section.
QString Dump(const CompiledSection& s);

// Writes the Word templates into wordform (Wrd<name>.doc and
// placeholders.txt); std::runtime_error when a file cannot be written.
void WriteWordForms(const Compilation& c, const QString& wordform);

}  // namespace sections
