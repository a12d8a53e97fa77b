/*
 * Draws a report page to an image without a printer: either a sample page with many kinds of
 * control, or a compiled section filled with trial numbers. Both image functions register their
 * forms, start a document on a RecordingSurface, prepare a local CPrint with DrawCorrect, load the
 * form and fill its fields, then record it with DrawFrm. RenderPage turns the recording into
 * pixels after EndDoc. Registration must come before Load, and filling before DrawFrm.
 */
#include "devtools/report_page_sample.h"

#include <cmath>

#include "platform/print/page_replay.h"
#include "platform/print/recording_surface.h"
#include "platform/ui/inferior_letter.h"
#include "platform/ui/power_fraction.h"
#include "platform/ui/superior_letter.h"
#include "platform/ui/unit_label.h"
#include "report/common/print_module.h"
#include "report/common/print_sankou_module.h"
#include "report/common/prn_tools.h"
#include "report/print/engine/cprint.h"
#include "report/print/engine/report_picture.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/compiler/section_layout.h"
#include "shell/app_paths.h"

namespace devtools {

namespace {

std::shared_ptr<ui::InferiorLetter> Inferior(const QString& text1, const QString& text2) {
  auto letter = std::make_shared<ui::InferiorLetter>();
  letter->SetText1(text1);
  letter->SetText2(text2);
  return letter;
}

}  // namespace

// Lays out the form with "##" where ReportPageSampleImage later puts values. That function finds
// controls by name, as "ValLabel(0)" for an indexed one and by the stems "Title", "Fig" and "BigL"
// for TitleLabel, FigPictureBox and BigLPictureBox, so a renamed control must be renamed there
// too. Index -1 is given to controls that stand alone.
std::unique_ptr<report::Form> ReportPageSampleForm() {
  auto form = std::make_unique<report::Form>(QStringLiteral("InsPageSample"));
  report::Form& f = *form;
  auto& title = f.AddLabel("TitleLabel", -1, 0, 0, 8400, 300, "##");
  title.FontSize = 12;
  title.FontBold = true;
  f.AddLine("Line1", -1, 0, 330, 8400, 330).BorderWidth = 2;

  f.AddLabel("Label1", -1, 200, 500, 3000, 240, "(1) 計算条件");
  const char* items[] = {"すべり面勾配", "土の単位体積重量", "コンクリートの設計基準強度"};
  for (int i = 0; i < 3; ++i) {
    // Rows fall at 800, 1100 and 1400; the units below repeat these tops by hand and have to move
    // with them.
    const double top = 800 + i * 300;
    f.AddLabel("Item", static_cast<int16_t>(i), 400, top, 3000, 240, QString::fromUtf8(items[i]));
    f.AddLabel("ValLabel", static_cast<int16_t>(i), 3600, top, 1000, 240, "##").Tag = "r";
  }
  f.AddLabel("Unit", 0, 4700, 800, 300, 240, "°");
  f.AddLetter("UnitKN", -1, 4700, 1100, std::make_shared<ui::kNperM3UnitLabel>());
  f.AddLetter("UnitN", -1, 4700, 1400, std::make_shared<ui::NperMM2UnitLabel>());
  f.AddLetter("SymbolLabel", -1, 5400, 1400, Inferior("σ", "ck"));

  // A table: a box in solid lines, a dashed column rule and a dotted row
  // rule, a header centred in its columns, the judgement in its colour.
  f.AddLabel("Label2", -1, 200, 2000, 3000, 240, "(2) 照査結果");
  // Four separate lines close the box from (400, 2300) to (8000, 3200).
  f.AddLine("Box", 0, 400, 2300, 8000, 2300);
  f.AddLine("Box", 1, 400, 2300, 400, 3200);
  f.AddLine("Box", 2, 8000, 2300, 8000, 3200);
  f.AddLine("Box", 3, 400, 3200, 8000, 3200);
  auto& header = f.AddLine("Rule", 0, 400, 2620, 8000, 2620);
  header.BorderStyle = 3;
  auto& column = f.AddLine("Rule", 1, 3200, 2300, 3200, 3200);
  column.BorderStyle = 2;
  f.AddLine("Rule", 2, 5600, 2300, 5600, 3200).BorderStyle = 4;
  const char* heads[] = {"項目", "計算値", "判定"};
  // Each left plus its width is the next left (400 + 2800 = 3200, 3200 + 2400 = 5600) and the last
  // sum is the box edge at 8000, so a centred heading sits midway between the rules.
  const double lefts[] = {400, 3200, 5600};
  const double widths[] = {2800, 2400, 2400};
  for (int i = 0; i < 3; ++i)
    f.AddLabel("Head", static_cast<int16_t>(i), lefts[i], 2380, widths[i], 240, QString::fromUtf8(heads[i])).Tag = "c";
  f.AddLabel("Row", 0, 500, 2700, 2600, 240, "安全率 Fs");
  f.AddLabel("Row", 1, 500, 2950, 2600, 240, "曲げ応力度");
  f.AddLabel("ResLabel", 0, 3200, 2700, 2200, 240, "##").Tag = "r";
  f.AddLabel("ResLabel", 1, 3200, 2950, 2200, 240, "##").Tag = "r";
  f.AddLabel("Judge", 0, 5600, 2700, 2400, 240, "OK").Tag = "c";
  auto& out = f.AddLabel("Judge", 1, 5600, 2950, 2400, 240, "OUT");
  out.Tag = "c";
  out.ForeColor = 255;

  // A formula with the script letter, an exponent as a fraction and a
  // raised exponent; a line drawn 30 twips lower by its tag.
  f.AddLabel("Label3", -1, 200, 3500, 3000, 240, "(3) 曲げモーメント");
  f.AddLabel("Formula", 0, 400, 3850, 1000, 240, "M = w・");
  // Holds no picture yet; it is loaded into Pic_l(0) once the form has been filled.
  f.AddImage("Pic_l", 0, 1250, 3850);
  f.AddLabel("Formula", 1, 1370, 3850, 300, 240, "²");
  f.AddLabel("Formula", 2, 1530, 3850, 600, 240, "/ 8");
  f.AddLabel("Formula", 3, 2400, 3850, 400, 240, "= w");
  f.AddLetter("Power", -1, 2850, 3760, std::make_shared<ui::PowerFraction>());
  auto superior = std::make_shared<ui::SuperiorLetter>();
  superior->SetText1("10");
  superior->SetText2("-3");
  f.AddLetter("Sup", -1, 3200, 3850, superior);
  auto& under = f.AddLine("Under", -1, 400, 4100, 2200, 4100);
  under.Tag = "y";
  f.AddLabel("MTExtra", -1, 4000, 3850, 200, 240, "l").FontName = "MT Extra";
  f.AddLabel("Caption", -1, 4300, 3850, 2000, 240, "（ℓ：支間長）");

  // What the paper leaves out: a disabled label writes nothing, text boxes
  // and shapes are not drawn; a hidden label still prints.
  auto& hidden = f.AddLabel("Hidden", -1, 400, 4500, 4000, 240, "非表示のラベルも印刷される");
  hidden.Visible = false;
  f.AddLabel("Disabled", -1, 400, 4800, 4000, 240, "無効のラベルは印刷されない").Enabled = false;
  // Lies exactly on the disabled label, with the shape around both, so anything drawn at this
  // height shows that one of the three was not left out.
  f.AddControl(report::ControlKind::TextBox, "Text1", -1, 400, 4800, 4000, 240);
  f.AddControl(report::ControlKind::Shape, "Shape1", -1, 300, 4400, 4300, 800);

  // The figure, stretched to its box, and the letter stretched.
  f.AddLabel("Label4", -1, 200, 5300, 3000, 240, "(4) 崩壊形状");
  f.AddPictureBox("FigPictureBox", -1, 800, 5650, 4536, 2835);
  f.AddPictureBox("BigLPictureBox", -1, 6000, 6000, 600, 1000);
  // Three labels share one box and differ in their tag alone, so a single line shows right,
  // centred and left alignment together.
  f.AddLabel("Right", -1, 0, 8800, 8400, 240, "右寄せ (tag r)").Tag = "r";
  f.AddLabel("Centre", -1, 0, 8800, 8400, 240, "中央 (tag c)").Tag = "c";
  f.AddLabel("LeftLabel", -1, 0, 8800, 8400, 240, "左 (tag なし)");
  return form;
}

QImage ReportPageSampleImage(double dpi) {
  shell::SetProgramFolder(QStringLiteral(TARVO_PROGRAM_DIR));
  // The factory builds a new form at each call, so captions filled in on one do not carry over to
  // the next.
  report::RegisterForm(QStringLiteral("InsPageSample"), [] { return ReportPageSampleForm(); });
  print::RecordingSurface surface;
  surface.SetOrientation(print::kPortrait);
  surface.StartDoc();
  CPrint engine;
  CPrint* saved = CurrentPrint;
  // DrawCorrect runs with CurrentPrint pointing at the local engine. The old pointer is put back
  // at once, so the global does not keep the address of an object that dies with this function.
  CurrentPrint = &engine;
  engine.DrawCorrect(surface);
  CurrentPrint = saved;
  engine.SetCurPage(1);
  engine.SetPrintPage(0);

  report::Form* frm = report::Load(QStringLiteral("InsPageSample"));
  // The chapter and section numbers are globals and are set ahead of SectionTitle, which is passed
  // the title text alone.
  ChapterNo = 3;
  SectionNo = 1;
  CPrnTools::SetFieldText(*frm, "Title", PrintModule::SectionTitle("既設のり面の安定計算"), true, "");
  const double values[] = {33.69, 18.0, 18.0};
  // Paired with values by row: the slope gets two decimals, the other two rows one.
  const int16_t decimals[] = {2, 1, 1};
  for (int i = 0; i < 3; ++i) {
    frm->Item(QStringLiteral("ValLabel(%1)").arg(i)).Caption =
        QString::fromStdString(PrintSankouModule::DigitsText(values[i], 3, decimals[i]));
  }
  frm->Item(u"ResLabel(0)").Caption = QString::fromStdString(PrintSankouModule::DigitsText(1.234, 3, 3));
  // A negative value, so the sign is seen in a right-aligned field as well.
  frm->Item(u"ResLabel(1)").Caption = QString::fromStdString(PrintSankouModule::DigitsText(-12.5, 3, 1));
  CPrnTools::SetFieldPicture(*frm, "Fig", QStringLiteral(TARVO_SOURCE_DIR "/devtools/figures/sample_slope.svg").toStdString());
  CPrnTools::SetFieldPicture(*frm, "BigL", "\\Font\\L-prn.bmp");
  frm->Item(u"Pic_l(0)").Picture = report::LoadReportPicture(QStringLiteral("\\Font\\L-prn.bmp"));
  // The plain engine keeps no origin; a script would hold this one.
  const auto left = static_cast<int16_t>(std::floor(engine.WidthRatio() * (surface.MarginLeft() + 620)));
  const auto top = static_cast<int16_t>(std::floor(engine.HeightRatio() * (surface.MarginTop() + 420)));
  engine.DrawFrm(surface, frm, left, top);
  surface.EndDoc();
  return print::RenderPage(surface, 0, dpi);
}

// Shows a compiled section without running its calculation, by putting a number into each label
// whose caption is empty. The form and the model text must agree on control names, because labels
// are picked from the model and then looked up in the form.
QImage CompiledSectionImage(const QString& name, double dpi) {
  shell::SetProgramFolder(QStringLiteral(TARVO_PROGRAM_DIR));
  report::RegisterCompiledForms();
  print::RecordingSurface surface;
  surface.SetOrientation(print::kPortrait);
  surface.StartDoc();
  CPrint engine;
  CPrint* saved = CurrentPrint;
  CurrentPrint = &engine;
  engine.DrawCorrect(surface);
  CurrentPrint = saved;
  engine.SetCurPage(1);
  engine.SetPrintPage(0);
  report::Form* frm = report::Load(name);
  for (const sections::PrintModel& m : sections::ReadModelText(report::CompiledModelText())) {
    if (m.name != name) continue;
    for (const sections::ModelControl& c : m.controls) {
      // Labels with a caption of their own are fixed text and keep it.
      if (c.kind != sections::ModelControl::Kind::Label || !c.caption.isEmpty()) continue;
      // Estimates how many characters fit, at 94.5 units each from size 9 up and 63 below: a width
      // of 1000 holds 10 at size 9 and 15 at size 8.
      const int chars = static_cast<int>(c.width / (c.size >= 9 ? 94.5 : 63.0));
      // The text 12.345678 is cut to the space, so 5 characters give 12.34. With 3 it is cut to
      // "12.", loses the bare point and is padded back to three places. The minimum of 1 leaves a
      // digit even in a label too narrow for one.
      QString value = QString::number(12.345678, 'f', 6).left(std::max(1, chars));
      if (value.endsWith(QLatin1Char('.'))) value.chop(1);
      frm->Item(c.FullName()).Caption = value.rightJustified(chars, QLatin1Char(' '));
    }
  }
  // The same origin as in ReportPageSampleImage, so both kinds of page start at the same place on
  // the paper.
  const auto left = static_cast<int16_t>(std::floor(engine.WidthRatio() * (surface.MarginLeft() + 620)));
  const auto top = static_cast<int16_t>(std::floor(engine.HeightRatio() * (surface.MarginTop() + 420)));
  engine.DrawFrm(surface, frm, left, top);
  surface.EndDoc();
  return print::RenderPage(surface, 0, dpi);
}

}  // namespace devtools
