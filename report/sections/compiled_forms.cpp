/*
 * Turns the compiled section model, read from the program's resources, into page forms that can be
 * loaded by name. Registration stores one builder per form, and a form's controls are made only
 * when its builder runs. Self-filling forms look up their filler in a shared table at the moment
 * they are filled, so fillers and forms may be registered in either order.
 */
#include "report/sections/compiled_forms.h"

#include <QFile>
#include <map>
#include <memory>
#include <stdexcept>

#include "platform/ui/inferior_letter.h"
#include "platform/ui/superior_letter.h"
#include "platform/ui/unit_label.h"
#include "report/print/engine/form.h"
#include "report/print/engine/ivb_printout.h"
#include "report/print/engine/report_picture.h"
#include "report/sections/compiler/section_layout.h"
#include "report/sections/registry.h"

namespace report {

namespace {

// An unknown kind throws while the form is being built, not when the model is registered.
std::shared_ptr<ui::LetterControl> MakeLetter(const QString& kind) {
  if (kind == QLatin1String("InferiorLetter")) return std::make_shared<ui::InferiorLetter>();
  if (kind == QLatin1String("SuperiorLetter")) return std::make_shared<ui::SuperiorLetter>();
  if (kind == QLatin1String("NperMM2UnitLabel")) return std::make_shared<ui::NperMM2UnitLabel>();
  if (kind == QLatin1String("MM2UnitLabel")) return std::make_shared<ui::MM2UnitLabel>();
  if (kind == QLatin1String("kNperM3UnitLabel")) return std::make_shared<ui::kNperM3UnitLabel>();
  if (kind == QLatin1String("M3UnitLabel")) return std::make_shared<ui::M3UnitLabel>();
  throw std::runtime_error("model: unknown letter control " + kind.toStdString());
}

// A missing figure leaves the control without a picture: the engine draws
// the rest of the page.
std::shared_ptr<const print::Picture> Figure(const QString& file) {
  try {
    return LoadReportPicture(file);
  } catch (const std::exception&) {
    return nullptr;
  }
}

// Held inside the function so that the table exists at its first use, even by a registration that
// runs during static initialisation.
std::map<QString, std::function<void(Form&)>>& SelfFills() {
  static std::map<QString, std::function<void(Form&)>> fills;
  return fills;
}

// A self-filling form of the model: its registered filler writes into it,
// and it tells its sequencer where the next form goes.
class CompiledSelfFillingForm : public SelfFillingForm {
 public:
  CompiledSelfFillingForm(QString name, int32_t height) : SelfFillingForm(std::move(name)), height_(height) {}
  // Fills first, then reports the height. A height of 0 or less leaves FormHeight as the caller
  // set it.
  void ReportStart(int32_t& FormHeight) override {
    ReportSetData();
    if (height_ > 0) FormHeight = height_;
  }
  void ReportSetData() override {
    // Three outcomes: no entry is noted as a missing section, a null filler is accepted silently,
    // and a real one writes into this form.
    const auto it = SelfFills().find(Name);
    if (it == SelfFills().end())
      report::NoteMissingSection(Name.toStdString());
    else if (it->second)
      it->second(*this);
  }

 private:
  int32_t height_;
};

std::unique_ptr<Form> Build(const sections::PrintModel& m) {
  std::unique_ptr<Form> form = m.rpt ? std::make_unique<CompiledSelfFillingForm>(m.name, m.height)
                                     : std::make_unique<Form>(m.name);
  for (const sections::ModelControl& c : m.controls) {
    const auto index = static_cast<int16_t>(c.index);
    switch (c.kind) {
      case sections::ModelControl::Kind::Label: {
        FormControl& l = form->AddLabel(c.name, index, c.left, c.top, c.width, c.height, c.caption);
        l.FontName = c.face;
        l.FontSize = c.size;
        l.Tag = c.tag;
        l.ForeColor = c.color;
        break;
      }
      case sections::ModelControl::Kind::Line:
        form->AddLine(c.name, index, c.left, c.top, c.width, c.height);
        break;
      case sections::ModelControl::Kind::PictureBox:
        // For pictures and images the caption field carries the figure's file, not a text to show.
        form->AddPictureBox(c.name, index, c.left, c.top, c.width, c.height).Picture = Figure(c.caption);
        break;
      case sections::ModelControl::Kind::Image:
        form->AddImage(c.name, index, c.left, c.top).Picture = Figure(c.caption);
        break;
      case sections::ModelControl::Kind::Letter: {
        std::shared_ptr<ui::LetterControl> letter = MakeLetter(c.face);
        // Only InferiorLetter and SuperiorLetter take their two texts from the model. The unit
        // labels' kinds end in "Label", so they keep what their class gives them.
        if (c.face.endsWith(QLatin1String("Letter"))) {
          letter->SetStoredProperty(QStringLiteral("Text1"), c.caption);
          letter->SetStoredProperty(QStringLiteral("Text2"), c.caption2);
        }
        form->AddLetter(c.name, index, c.left, c.top, letter);
        break;
      }
    }
  }
  return form;
}

}  // namespace

void RegisterSelfFill(const QString& name, std::function<void(Form& form)> fill) { SelfFills()[name] = std::move(fill); }

// Gives an empty string when the resource cannot be opened; no error is raised here.
QString CompiledModelText() {
  QFile f(QStringLiteral(":/sections/sections.model"));
  if (!f.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(f.readAll());
}

QStringList RegisterCompiledForms() {
  QStringList names;
  for (const sections::PrintModel& m : sections::ReadModelText(CompiledModelText())) {
    names << m.name;
    // The model is captured by value because the list it comes from is gone after the loop, while
    // the builder is kept and may run many times, giving a new form each time.
    RegisterForm(m.name, [m] { return Build(m); });
  }
  return names;
}

}  // namespace report
