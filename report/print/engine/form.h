// Page-template forms: the page layouts of the printed report, designed on a
// reference page of 9493.9428571428 x 13684.8484848484 twips. A form holds
// its controls in designer order (the order the page engine draws them);
// the page fillers overwrite their captions, colours and pictures, the page
// engine draws the filled form and unloads it, so that the next use of the
// form starts from its designed captions again.
//
// Forms are made by builders registered under the form's name; Load hands
// out the loaded instance of a name, built fresh when the form is not
// loaded, as a filler and the sequencer drawing the page share one form.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/print/picture.h"
#include "platform/ui/fonts.h"
#include "platform/ui/letter_control.h"

namespace report {

// The reference page the forms are designed on, in twips.
inline constexpr double kTemplatePageWidth = 9493.9428571428;
inline constexpr double kTemplatePageHeight = 13684.8484848484;

enum class ControlKind {
  Label,
  Line,
  PictureBox,
  Image,
  Letter,  // a unit-label or letter control, drawn as its constituents
  TextBox,
  Shape,
  Frame,
};

// One control as the designer stores it. Positions and sizes are template
// twips relative to the container (the form, or a unit-label or letter
// control for its constituents).
struct FormControl {
  ControlKind kind = ControlKind::Label;
  QString Name;
  int16_t Index = -1;  // the element of a control array; -1 for a single control

  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;

  // Labels.
  QString Caption;
  QString FontName = ui::kMinchoFace;
  double FontSize = 9;
  bool FontBold = false;
  bool FontItalic = false;
  uint32_t ForeColor = 0;  // 0x00BBGGRR
  QString Tag;
  bool Visible = true;
  bool Enabled = true;

  // Lines.
  double X1 = 0;
  double Y1 = 0;
  double X2 = 0;
  double Y2 = 0;
  int16_t BorderStyle = 1;  // 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 0 transparent, 6 inside solid
  int16_t BorderWidth = 1;

  // Picture boxes (stretched to their size) and images (at the picture's own size).
  std::shared_ptr<const print::Picture> Picture;

  // Unit-label and letter controls: the screen's own control, so that screen
  // and paper share one layout.
  std::shared_ptr<ui::LetterControl> Letter;

  // "Lab11(1)" for an array element, "Lab11" for a single control.
  QString FullName() const;
  // The constituents of a unit-label or letter control, from its Controls():
  // labels in the Mincho face at their sizes, the fraction bar a solid line;
  // empty for any other control.
  std::vector<FormControl> Constituents() const;
};

class Form {
 public:
  explicit Form(QString name = QString()) : Name(std::move(name)) {}
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  QString Name;

  // Designer order. Adding never moves a control already added.
  const std::deque<FormControl>& Controls() const { return controls_; }
  std::deque<FormControl>& Controls() { return controls_; }

  // The control of that name, "Lab11(1)" for an element of an array; names
  // compare without regard to case. Item raises std::out_of_range for a
  // name the form does not have.
  FormControl* Find(QStringView name);
  FormControl& Item(QStringView name);
  // The elements of a control array by index, or the single control of that
  // name; empty when the form has no such name.
  std::vector<FormControl*> Elements(QStringView name);
  bool IsArray(QStringView name) const;

  // Designing: each returns the new control for its further properties.
  FormControl& AddLabel(const QString& name, int16_t index, double left, double top, double width, double height,
                        const QString& caption);
  FormControl& AddLine(const QString& name, int16_t index, double x1, double y1, double x2, double y2);
  FormControl& AddPictureBox(const QString& name, int16_t index, double left, double top, double width, double height);
  FormControl& AddImage(const QString& name, int16_t index, double left, double top);
  FormControl& AddLetter(const QString& name, int16_t index, double left, double top,
                         std::shared_ptr<ui::LetterControl> letter);
  FormControl& AddControl(ControlKind kind, const QString& name, int16_t index, double left, double top, double width,
                          double height);

 private:
  std::deque<FormControl> controls_;
};

using FormBuilder = std::function<std::unique_ptr<Form>()>;

// Registers the builder of a form; a second builder of the same name
// replaces the first.
void RegisterForm(const QString& name, FormBuilder builder);

// The loaded form of that name, built fresh (designed captions) when it is
// not loaded. std::out_of_range for a name without a builder.
Form* Load(const QString& name);
bool IsLoaded(const QString& name);
// Releases a loaded form and clears the caller's pointer; a form that is not
// loaded is left alone (only the pointer is cleared).
void Unload(Form*& form);
// Releases every loaded form (the end of a report, and tests).
void UnloadAll();

}  // namespace report
