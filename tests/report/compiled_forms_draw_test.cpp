// The compiled forms filled to the width of their slots and drawn on an A4
// page: no two texts of a line run into each other and none passes the
// body.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/print/recording_surface.h"
#include "report/print/engine/cprint.h"
#include "report/print/engine/form.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/compiler/section_layout.h"
#include "tests/report/report_test_util.h"

namespace {

constexpr int16_t kLeft = 2544;
constexpr int16_t kTop = 2254;
constexpr double kBody = 8400;

TEST(CompiledForms, FilledToTheirSlotsTheyFitTheirLinesOnA4) {
  const std::vector<sections::PrintModel> models = sections::ReadModelText(report::CompiledModelText());
  ASSERT_GE(models.size(), 6u);
  report::RegisterCompiledForms();
  for (const sections::PrintModel& model : models) {
    print::RecordingSurface surface;
    surface.SetMargins(1440, 1440);
    surface.StartDoc();
    CPrint engine;
    report_test::CorrectScale(engine, surface);
    const double wr = engine.WidthRatio();

    report::Form* form = report::Load(model.name);
    for (const sections::ModelControl& c : model.controls) {
      if (c.kind != sections::ModelControl::Kind::Label || !c.caption.isEmpty()) continue;
      // A value as wide as the slot: its width in half-width digits.
      const int digits = static_cast<int>(std::floor(c.width / (c.size >= 9 ? 90 * 1.05 : 60 * 1.05) + 1e-9));
      form->Item(c.FullName()).Caption = QString(digits, QLatin1Char('8'));
    }
    engine.DrawFrm(surface, form, kLeft, kTop);

    print::RecordingSurface measure;
    std::map<long, std::vector<std::pair<double, double>>> rows;  // y -> (x, right)
    for (const auto& op : surface.Pages().back().ops) {
      const auto* t = std::get_if<print::TextOp>(&op);
      if (!t || t->text.trimmed().isEmpty()) continue;
      measure.SetFontName(t->face);
      measure.SetFontSize(t->points);
      const double right = t->x + measure.TextWidth(t->text);
      EXPECT_LE(right, kLeft + wr * kBody + 1) << model.name.toStdString() << " \"" << t->text.toStdString() << "\"";
      rows[std::lround(t->y)].emplace_back(t->x, right);
    }
    for (auto& [y, texts] : rows) {
      std::sort(texts.begin(), texts.end());
      for (size_t i = 1; i < texts.size(); ++i)
        EXPECT_LE(texts[i - 1].second, texts[i].first + 2)
            << model.name.toStdString() << ": texts overlap on the line at " << y << " twips";
    }
  }
  report::UnloadAll();
}

}  // namespace
