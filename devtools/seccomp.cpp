// Compiles the report sections of resources/sections: the printed forms'
// model and the Word section templates with their placeholder list. Run by
// the build.
//
//   seccomp --styles F --figures DIR --model OUT --wordform DIR SOURCE...
//   seccomp --styles F --figures DIR --dump NAME SOURCE...
#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <cstdio>
#include <exception>

#include "report/sections/compiler/section_compiler.h"

namespace {

// Leaves a file that already says the same alone, so that what includes it
// is not built again.
bool WriteIfChanged(const QString& path, const QByteArray& bytes) {
  QFile old(path);
  if (old.open(QIODevice::ReadOnly) && old.readAll() == bytes) return true;
  old.close();
  QSaveFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

int Usage() {
  std::fprintf(stderr,
               "usage: seccomp --styles F --figures DIR (--model OUT --wordform DIR | --dump NAME) SOURCE...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);  // the letter controls measure themselves as widgets
  QString styles, figures, model, wordform, dump;
  QStringList sources;
  const QStringList args = QApplication::arguments();
  for (int i = 1; i < args.size(); ++i) {
    auto value = [&](QString& into) {
      if (i + 1 >= args.size()) return false;
      into = args[++i];
      return true;
    };
    const QString& a = args[i];
    bool ok = true;
    if (a == QLatin1String("--styles")) ok = value(styles);
    else if (a == QLatin1String("--figures")) ok = value(figures);
    else if (a == QLatin1String("--model")) ok = value(model);
    else if (a == QLatin1String("--wordform")) ok = value(wordform);
    else if (a == QLatin1String("--dump")) ok = value(dump);
    else if (a.startsWith(QLatin1String("--"))) ok = false;
    else sources << a;
    if (!ok) return Usage();
  }
  if (styles.isEmpty() || figures.isEmpty() || sources.isEmpty()) return Usage();
  if (dump.isEmpty() && (model.isEmpty() || wordform.isEmpty())) return Usage();

  try {
    const sections::Compilation c = sections::Compile(styles, sources, figures);
    if (!dump.isEmpty()) {
      const sections::CompiledSection* s = c.Find(dump);
      if (!s) {
        std::fprintf(stderr, "seccomp: no section %s; the sections are:\n%s\n", qPrintable(dump),
                     qPrintable(c.Names().join(QLatin1Char('\n'))));
        return 2;
      }
      std::fputs(sections::Dump(*s).toUtf8().constData(), stdout);
      return 0;
    }
    if (!WriteIfChanged(model, sections::ModelOf(c).toUtf8())) {
      std::fprintf(stderr, "seccomp: cannot write %s\n", qPrintable(model));
      return 1;
    }
    sections::WriteWordForms(c, wordform);
  } catch (const sections::CompileError& e) {
    std::fprintf(stderr, "%s: error: %s\n", qPrintable(e.Pos().Text()), qPrintable(e.Message()));
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "seccomp: %s\n", e.what());
    return 1;
  }
  return 0;
}
