/*
 * Wraps the shared number notation, form filling and Word writing for the stability pages. Both
 * frames place the texts first and the figure second, and an empty figure name leaves the picture
 * step out.
 */
#include "report/stability/stability_texts.h"

#include "report/common/number_notation.h"
#include "report/print/engine/form.h"
#include "report/print/engine/report_picture.h"
#include "report/word/frame/word_writer.h"
#include "shell/app_paths.h"

namespace stability {

std::string Num(double value, int16_t n, int16_t d, int16_t w) { return notation::DecK(value, n, d, w); }

bool WriteSection(docout::WordPrintOut& out, const char* section, const std::function<report::SectionTexts()>& texts,
                  const std::string& figure) {
  // The picture must wait for this result: when the section is not written, there is no place for
  // it.
  if (!WordWriter::WriteSection(out, section, texts)) return false;
  if (!figure.empty()) WordWriter::Picture(out, "#ImgAntei#", figure);
  return true;
}

void FillForm(const char* section, const report::SectionTexts& texts, const std::string& figure) {
  report::Form& form = report::FillForm(section, texts);
  if (figure.empty()) return;
  const QString path = shell::ProgramFolder() + QStringLiteral("\\Report\\") + QString::fromStdString(figure);
  form.Item(u"ImgAntei").Picture = report::LoadReportPicture(path);
}

}  // namespace stability
