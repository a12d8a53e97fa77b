/*
 * Compiles section sources into print layouts and Word documents, and writes the results out as
 * model text, listings and files. CompileTexts parses the styles first, then compiles each plain
 * section and lints it. Sections made of parts wait until all the plain ones are stored, since
 * they are assembled from those. The output functions read a finished Compilation and leave it
 * unchanged.
 */
#include "report/sections/compiler/section_compiler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <algorithm>
#include <stdexcept>

namespace sections {

// The name must match in case too. The pointer refers into the sections vector, so it holds only
// until a section is added.
const CompiledSection* Compilation::Find(const QString& name) const {
  for (const CompiledSection& s : sections)
    if (s.source.name == name) return &s;
  return nullptr;
}

QStringList Compilation::Names() const {
  QStringList names;
  for (const CompiledSection& s : sections) names << s.source.name;
  return names;
}

namespace {

QByteArray ReadFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) throw CompileError(SourcePos{path, 0, 0}, QStringLiteral("cannot be read"));
  return f.readAll();
}

void WriteText(const QString& path, const QByteArray& bytes) {
  // QSaveFile writes to a temporary file and replaces the target at commit, so a failure at any of
  // the three steps leaves an existing file as it was.
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
    throw std::runtime_error("cannot write " + path.toStdString());
}

// The parts' blocks in order as one section, an empty paragraph between
// two: its Word outline, linted with the parts' printed controls together,
// so that a name two parts both have fails as within one section.
CompiledSection Compose(Section s, const Compilation& c, const QString& figures) {
  // Gathers the parts' printed controls for Lint alone; it is not stored in the result, so a
  // composed section gets no printed form from here.
  PrintModel print;
  print.name = s.name;
  QSet<QString> used;
  for (const Part& part : s.parts) {
    // A part must be a plain section. A composed one is refused whether it is already stored or
    // still waiting, so compositions cannot nest or refer to each other in a circle.
    const CompiledSection* p = c.Find(part.name);
    if (!p || p->source.Composed())
      throw CompileError(part.pos, QStringLiteral("%1 names no section \"%2\"").arg(s.name, part.name));
    if (used.contains(part.name.toLower()))
      throw CompileError(part.pos, QStringLiteral("%1 names %2 twice").arg(s.name, part.name));
    used.insert(part.name.toLower());
    // An empty paragraph between the parts, as paper has room between its
    // forms: two tables one after the other would be one table in Word.
    if (!s.blocks.empty()) {
      Block gap;
      gap.rendering = Rendering::Word;
      gap.pos = part.pos;
      s.blocks.push_back(gap);
    }
    s.blocks.insert(s.blocks.end(), p->source.blocks.begin(), p->source.blocks.end());
    if (p->hasPrint) print.controls.insert(print.controls.end(), p->print.controls.begin(), p->print.controls.end());
  }
  CompiledSection compiled;
  compiled.word = BuildWord(s, c.styles, figures);
  Lint(s, &print, &compiled.word);
  // Moved last, because BuildWord and Lint still read the section above.
  compiled.source = std::move(s);
  return compiled;
}

}  // namespace

Compilation CompileTexts(const QByteArray& styles, const std::vector<std::pair<QString, QByteArray>>& sources,
                         const QString& figures) {
  Compilation c;
  c.styles = ParseStyles(styles, QStringLiteral("styles.sec"));
  QSet<QString> names;
  std::vector<Section> composed;  // once every section they name is read
  for (const auto& [file, text] : sources) {
    for (Section& s : ParseSource(text, file)) {
      // Names are compared in lower case across all the source files, so "Abc" in one and "abc" in
      // another count as the same section.
      if (names.contains(s.name.toLower()))
        throw CompileError(s.pos, QStringLiteral("a second section %1").arg(s.name));
      names.insert(s.name.toLower());
      if (s.Composed()) {
        composed.push_back(std::move(s));
        continue;
      }
      CompiledSection compiled;
      compiled.hasPrint = s.print;
      if (s.print) compiled.print = LayOut(s, c.styles, figures);
      if (s.HasWord()) compiled.word = BuildWord(s, c.styles, figures);
      // A rendering the section does not have is passed as null, so Lint is not given an empty
      // result as if it had been compiled.
      Lint(s, s.print ? &compiled.print : nullptr, s.HasWord() ? &compiled.word : nullptr);
      compiled.source = std::move(s);
      c.sections.push_back(std::move(compiled));
    }
  }
  // Compose returns before push_back can move the vector, so the part pointers it takes from Find
  // stay valid while it uses them.
  for (Section& s : composed) c.sections.push_back(Compose(std::move(s), c, figures));
  return c;
}

Compilation Compile(const QString& stylesFile, const QStringList& sourceFiles, const QString& figures) {
  std::vector<std::pair<QString, QByteArray>> sources;
  // The styles file may be among the sources and is left out here. Canonical paths are compared,
  // so a relative path or a link to it is recognised too.
  for (const QString& f : sourceFiles)
    if (QFileInfo(f).canonicalFilePath() != QFileInfo(stylesFile).canonicalFilePath())
      sources.emplace_back(QFileInfo(f).fileName(), ReadFile(f));
  return CompileTexts(ReadFile(stylesFile), sources, figures);
}

QString ModelOf(const Compilation& c) {
  std::vector<PrintModel> models;
  std::vector<WordSlots> words;
  for (const CompiledSection& s : c.sections) {
    if (s.hasPrint) models.push_back(s.print);
    if (!s.word.document) continue;
    WordSlots w{s.source.name, s.word.name, {}, {}};
    for (const Part& part : s.source.parts) w.parts << part.name;
    // A placeholder used several times gives one pair, kept at the place of its first use. An
    // indexed element whose placeholder was not given goes in under its plain name, so its
    // elements can share a pair.
    for (const PlaceholderUse& u : s.word.uses) {
      // An element whose placeholder is given names its own ("b_soeji(1)").
      const QString name = u.given && u.index >= 0 ? QStringLiteral("%1(%2)").arg(u.name).arg(u.index) : u.name;
      const std::pair<QString, QString> pair{name, u.placeholder};
      if (std::find(w.pairs.begin(), w.pairs.end(), pair) == w.pairs.end()) w.pairs.push_back(pair);
    }
    words.push_back(std::move(w));
  }
  // The printed forms come first and the Word slots after them, in one text. A section with both
  // renderings appears in each half.
  return ModelText(models) + WordModelText(words);
}

QString PlaceholderList(const Compilation& c) {
  QString out;
  for (const CompiledSection& s : c.sections)
    if (s.word.document) out += s.word.name + QStringLiteral(".doc: ") + s.word.Placeholders().join(QLatin1Char(' ')) + QLatin1Char('\n');
  return out;
}

QString Dump(const CompiledSection& s) {
  QString out = QStringLiteral("section %1\n").arg(s.source.name);
  if (s.hasPrint) {
    out += QStringLiteral("-- print\n");
    out += ModelText({s.print});
  }
  if (s.word.document) {
    out += QStringLiteral("-- word %1.doc\n").arg(s.word.name);
    out += s.word.outline;
    out += QStringLiteral("placeholders: %1\n").arg(s.word.Placeholders().join(QLatin1Char(' ')));
  }
  return out;
}

void WriteWordForms(const Compilation& c, const QString& wordform) {
  // Creates missing parent folders as well and accepts a folder that is already there, so a
  // repeated build can write into the same place.
  QDir().mkpath(wordform);
  for (const CompiledSection& s : c.sections)
    if (s.word.document) s.word.document->Save((wordform + QLatin1Char('/') + s.word.name + QStringLiteral(".doc")).toStdString());
  WriteText(wordform + QStringLiteral("/placeholders.txt"), PlaceholderList(c).toUtf8());
}

}  // namespace sections
