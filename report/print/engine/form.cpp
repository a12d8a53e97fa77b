#include "report/print/engine/form.h"

#include <QHash>
#include <algorithm>
#include <map>
#include <stdexcept>

namespace report {

namespace {

// "Lab11(1)" -> ("Lab11", 1); "Lab11" -> ("Lab11", -1).
struct ParsedName {
  QStringView base;
  int index = -1;
  bool valid = true;
};

ParsedName Parse(QStringView name) {
  ParsedName parsed{name.trimmed()};
  if (!parsed.base.endsWith(u')')) return parsed;
  const auto open = parsed.base.lastIndexOf(u'(');
  if (open <= 0) {
    parsed.valid = false;
    return parsed;
  }
  bool ok = false;
  parsed.index = parsed.base.mid(open + 1, parsed.base.size() - open - 2).trimmed().toInt(&ok);
  parsed.valid = ok && parsed.index >= 0;
  parsed.base = parsed.base.left(open).trimmed();
  return parsed;
}

bool SameName(const FormControl& control, QStringView base) {
  return control.Name.compare(base, Qt::CaseInsensitive) == 0;
}

std::map<QString, FormBuilder>& Builders() {
  static std::map<QString, FormBuilder> builders;
  return builders;
}

std::map<QString, std::unique_ptr<Form>>& Loaded() {
  static std::map<QString, std::unique_ptr<Form>> loaded;
  return loaded;
}

}  // namespace

QString FormControl::FullName() const {
  return Index < 0 ? Name : QStringLiteral("%1(%2)").arg(Name).arg(Index);
}

std::vector<FormControl> FormControl::Constituents() const {
  std::vector<FormControl> parts;
  if (kind != ControlKind::Letter || !Letter) return parts;
  for (const ui::LetterPart& part : Letter->Controls()) {
    FormControl c;
    c.Name = part.name;
    if (part.kind == ui::LetterPart::Kind::Line) {
      c.kind = ControlKind::Line;
      c.X1 = part.twips.left();
      c.Y1 = part.twips.top();
      c.X2 = part.twips.left() + part.twips.width();
      c.Y2 = part.twips.top() + part.twips.height();
    } else {
      c.kind = ControlKind::Label;
      c.Left = part.twips.left();
      c.Top = part.twips.top();
      c.Width = part.twips.width();
      c.Height = part.twips.height();
      c.Caption = part.caption;
      c.FontName = ui::kMinchoFace;
      c.FontSize = part.points;
      c.ForeColor = ForeColor;
    }
    parts.push_back(std::move(c));
  }
  return parts;
}

FormControl* Form::Find(QStringView name) {
  const ParsedName parsed = Parse(name);
  if (!parsed.valid) return nullptr;
  for (FormControl& control : controls_)
    if (control.Index == parsed.index && SameName(control, parsed.base)) return &control;
  return nullptr;
}

FormControl& Form::Item(QStringView name) {
  if (FormControl* control = Find(name)) return *control;
  throw std::out_of_range(QStringLiteral("form %1 has no control %2").arg(Name, name).toStdString());
}

std::vector<FormControl*> Form::Elements(QStringView name) {
  const ParsedName parsed = Parse(name);
  std::vector<FormControl*> elements;
  if (!parsed.valid) return elements;
  for (FormControl& control : controls_)
    if (SameName(control, parsed.base) && (parsed.index < 0 || control.Index == parsed.index))
      elements.push_back(&control);
  std::stable_sort(elements.begin(), elements.end(),
                   [](const FormControl* a, const FormControl* b) { return a->Index < b->Index; });
  return elements;
}

bool Form::IsArray(QStringView name) const {
  const ParsedName parsed = Parse(name);
  return std::any_of(controls_.begin(), controls_.end(),
                     [&](const FormControl& c) { return c.Index >= 0 && SameName(c, parsed.base); });
}

FormControl& Form::AddControl(ControlKind kind, const QString& name, int16_t index, double left, double top,
                              double width, double height) {
  FormControl& control = controls_.emplace_back();
  control.kind = kind;
  control.Name = name;
  control.Index = index;
  control.Left = left;
  control.Top = top;
  control.Width = width;
  control.Height = height;
  return control;
}

FormControl& Form::AddLabel(const QString& name, int16_t index, double left, double top, double width, double height,
                            const QString& caption) {
  FormControl& label = AddControl(ControlKind::Label, name, index, left, top, width, height);
  label.Caption = caption;
  return label;
}

FormControl& Form::AddLine(const QString& name, int16_t index, double x1, double y1, double x2, double y2) {
  FormControl& line = AddControl(ControlKind::Line, name, index, 0, 0, 0, 0);
  line.X1 = x1;
  line.Y1 = y1;
  line.X2 = x2;
  line.Y2 = y2;
  return line;
}

FormControl& Form::AddPictureBox(const QString& name, int16_t index, double left, double top, double width,
                                 double height) {
  return AddControl(ControlKind::PictureBox, name, index, left, top, width, height);
}

FormControl& Form::AddImage(const QString& name, int16_t index, double left, double top) {
  return AddControl(ControlKind::Image, name, index, left, top, 0, 0);
}

FormControl& Form::AddLetter(const QString& name, int16_t index, double left, double top,
                             std::shared_ptr<ui::LetterControl> letter) {
  const QSize size = letter ? letter->SizeTwips() : QSize();
  FormControl& control = AddControl(ControlKind::Letter, name, index, left, top, size.width(), size.height());
  control.Letter = std::move(letter);
  return control;
}

void RegisterForm(const QString& name, FormBuilder builder) { Builders()[name] = std::move(builder); }

Form* Load(const QString& name) {
  auto& loaded = Loaded();
  if (auto it = loaded.find(name); it != loaded.end()) return it->second.get();
  const auto builder = Builders().find(name);
  if (builder == Builders().end())
    throw std::out_of_range(QStringLiteral("no page-template form %1").arg(name).toStdString());
  std::unique_ptr<Form> form = builder->second();
  if (!form) throw std::out_of_range(QStringLiteral("the builder of %1 made no form").arg(name).toStdString());
  form->Name = name;
  return (loaded[name] = std::move(form)).get();
}

bool IsLoaded(const QString& name) { return Loaded().count(name) != 0; }

void Unload(Form*& form) {
  auto& loaded = Loaded();
  for (auto it = loaded.begin(); it != loaded.end(); ++it) {
    if (it->second.get() == form) {
      loaded.erase(it);
      break;
    }
  }
  form = nullptr;
}

void UnloadAll() { Loaded().clear(); }

}  // namespace report
