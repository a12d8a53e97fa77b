/*
 * Turns one request into a PDF or a .docx and reports what went into it. Render sets up the
 * program state, prepares the case, then calls RenderPrinted or RenderWord and releases the state
 * again. Both paths draw either the whole report or one chapter or section alone, and a listing
 * object gathers the plan and the filled values while they draw. Much passes through shared state
 * (the current case, the design method, the Word host, the loaded forms), so the order of setup,
 * drawing and release matters.
 */
#include "report/harness/render.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <map>
#include <set>

#include "cases/case_factory.h"
#include "core/data/data_starrap.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "docout/word_out_host.h"
#include "docout/word_print_out.h"
#include "platform/print/print_control.h"
#include "platform/ui/forms.h"
#include "platform/ui/message_service.h"
#include "platform/word/document.h"
#include "report/harness/listing.h"
#include "report/print/engine/cprint.h"
#include "report/print/engine/form.h"
#include "report/print/engine/ivb_printout.h"
#include "report/print/engine/preview_dlg.h"
#include "report/print/engine/prn_script.h"
#include "report/print/frame/sequencer.h"
#include "report/print/print_driver.h"
#include "report/sankou/print_sankou_report.h"
#include "report/sankou/print_sankou_word_module.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/registry.h"
#include "report/sections/section_texts.h"
#include "report/word/cword_prn.h"
#include "report/word/frame/word_writer.h"
#include "report/word/print_word_module.h"
#include "shell/app_paths.h"
#include "shell/word_out.h"

namespace harness {

// At most one prefix goes, then everything from the last dot on. "Rpt_InsX.doc" gives "InsX",
// since the loop stops at its first match; a bare "Ins" is kept, having no fourth letter to test.
std::string ListingName(std::string name) {
  for (const char* prefix : {"Rpt_", "Ins", "Wrd"})
    // "Ins" only before a capital: "InsatuKekka" is a name of its own.
    if (name.rfind(prefix, 0) == 0 &&
        (std::string_view(prefix) != "Ins" || (name.size() > 3 && name[3] >= 'A' && name[3] <= 'Z'))) {
      name.erase(0, std::char_traits<char>::length(prefix));
      break;
    }
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

namespace {

// The reference study, whose report is its own.
constexpr int16_t kSankouCase = 17;

// The library's host for a tool: events run, messages go to stderr, no
// window is shown and no document opened.
class ToolWordHost : public docout::WordOutHost {
 public:
  // Registers itself as the library's one host and clears that on destruction without restoring a
  // previous one, so two hosts must not overlap. The tool name is kept as a pointer and has to
  // outlive the host.
  explicit ToolWordHost(const char* tool) : tool_(tool) { docout::SetWordOutHost(this); }
  ~ToolWordHost() override { docout::SetWordOutHost(nullptr); }
  // A copy's destructor would clear the registration while the first host is still in use.
  ToolWordHost(const ToolWordHost&) = delete;
  ToolWordHost& operator=(const ToolWordHost&) = delete;

  void PumpEvents() override { QCoreApplication::processEvents(); }
  void Message(const std::string& text, const std::string&) override {
    std::fprintf(stderr, "%s: %s\n", tool_, text.c_str());
    // Kept because RenderWord gives the last message as the reason when no document was handed
    // over.
    lastMessage_ = text;
  }
  void ShowModal(QDialog&) override { std::fprintf(stderr, "%s: the word processor cannot be started\n", tool_); }
  // The writer hands the document over only once it is saved whole.
  bool OpenDocument(const std::string&) override {
    handedOver_ = true;
    return true;
  }

  bool HandedOver() const { return handedOver_; }
  const std::string& LastMessage() const { return lastMessage_; }

 private:
  const char* tool_;
  bool handedOver_ = false;
  std::string lastMessage_;
};

// The report script of one chapter or section drawn alone.
class AloneScript : public CPrnScript {
 public:
  // Empty because RenderPrinted draws the chapter or section itself; the script is there for the
  // state the drawing code expects.
  void DrawReport(print::PageSurface&, int16_t, int16_t) override {}
};

// Reads the current case, KouhouType and ReportSyousaType, so it is right only once Render has
// prepared the case and set the design method. A section "InsX" with argument 2 ends the line with
// "section InsX(2)".
std::string Described(const RenderRequest& r) {
  const std::string what = r.target == Target::Report    ? "the report"
                           : r.target == Target::Chapter ? "chapter " + r.name
                                                         : "section " + r.name;
  const std::string arg = r.argument ? "(" + std::to_string(*r.argument) + ")" : "";
  return QFileInfo(QString::fromStdString(r.document)).fileName().toStdString() + ", case " +
         std::to_string(r.caseNo) + " " + CurNori().NoriName() + ", method " + std::to_string(KouhouType) +
         ", design " + std::to_string(ReportSyousaType) + ", " + what + arg;
}

// What each form drew on its page: its ops run to the next form's.
void AddBoxes(const std::vector<print::RecordedPage>& pages, std::vector<RenderResult::Placed>& placed) {
  auto twips = [](double v) { return static_cast<int>(std::lround(v)); };
  for (std::size_t i = 0; i < placed.size(); ++i) {
    RenderResult::Placed& p = placed[i];
    // Pages count from 1; an entry whose page was not recorded keeps an empty box list.
    if (p.page < 1 || p.page > static_cast<int>(pages.size())) continue;
    const std::vector<print::PageOp>& ops = pages[static_cast<std::size_t>(p.page - 1)].ops;
    // Relies on placed being in drawing order. With forms starting at ops 0 and 14 of a page of
    // 20, the first owns ops 0 to 13 and the second 14 to 19.
    const std::size_t end = i + 1 < placed.size() && placed[i + 1].page == p.page ? placed[i + 1].firstOp : ops.size();
    for (std::size_t k = p.firstOp; k < end && k < ops.size(); ++k) {
      if (const auto* t = std::get_if<print::TextOp>(&ops[k])) {
        // Blank text leaves no mark, so it must not enlarge what the form covers.
        if (t->text.trimmed().isEmpty()) continue;
        double width = 0;
        // An estimate without font metrics: a point is 20 twips, characters from U+1100 up count
        // as a full em and the others as half. Two kanji and three digits at 10 points come to 2 ×
        // 200 + 3 × 100 = 700 twips.
        for (const QChar c : t->text) width += (c.unicode() >= 0x1100 ? 20.0 : 10.0) * t->points;
        p.boxes.push_back({twips(t->x), twips(t->y), twips(t->x + width), twips(t->y + 20.0 * t->points)});
      } else if (const auto* l = std::get_if<print::LineOp>(&ops[k])) {
        // A line may be drawn from either end; min and max keep left ≤ right and top ≤ bottom.
        p.boxes.push_back({twips(std::min(l->x1, l->x2)), twips(std::min(l->y1, l->y2)), twips(std::max(l->x1, l->x2)),
                           twips(std::max(l->y1, l->y2))});
      } else if (const auto* g = std::get_if<print::PictureOp>(&ops[k])) {
        p.boxes.push_back({twips(g->x), twips(g->y), twips(g->x + g->width), twips(g->y + g->height)});
      }
    }
  }
}

// Draws on the preview's print control, saves the PDF from it, then reads the recorded pages back
// for texts and boxes. An exception while drawing sets status 1 but does not skip the save, so the
// pages drawn up to then are still written and listed.
void RenderPrinted(const RenderRequest& request, RenderResult& result) {
  PreviewDlg preview;
  print::PrintControl& control = *preview.vsPrint;
  const ui::ModalRecorder modal;
  // What the program would say in a message, on the tool's error output.
  struct Messages : ui::MessageRecorder {
    const char* tool;
    explicit Messages(const char* t) : tool(t) {}
    // The messages come out together when the render ends, not at the moment each is raised.
    ~Messages() override {
      for (const auto& m : Shown()) std::fprintf(stderr, "%s: %s\n", tool, m.text.c_str());
    }
  } messages(request.tool);
  // Filled during the drawing although no call here receives it, so it has to exist before the
  // first form is drawn.
  PrintedListing listing;
  try {
    if (request.target == Target::Report && request.caseNo == kSankouCase) {
      PrintSankouModule::PrintSankouReport(control);
    } else if (request.target == Target::Report) {
      PrintModule::PrintReport(control, static_cast<int16_t>(request.flag));
    } else {
      control.SetOrientation(print::kPortrait);
      print::PageSurface& surface = control.Surface();
      AloneScript script;
      CurrentPrint = &script;
      script.SetPrintPage(0);
      script.DrawCorrect(surface);
      surface.StartDoc();
      script.SetCurPage(1);
      // Runs on a normal end and on an exception alike. Being declared after script, it is
      // destroyed first, so the document is ended and CurrentPrint cleared while script still
      // exists.
      struct Ending {
        print::PageSurface& surface;
        ~Ending() {
          if (surface.IsDocStarted()) surface.EndDoc();
          CurrentPrint = nullptr;
          report::UnloadAll();
        }
      } ending{surface};
      ScriptSeqArgs args(script, surface);
      // A missing argument is passed on as 0, so the drawing code cannot tell the two apart.
      const int32_t argument = request.argument.value_or(0);
      if (request.target == Target::Chapter) {
        report::FindChapter(request.name)->printed(args, argument);
      } else {
        const report::SectionEntry& entry = *report::FindSection(request.name);
        report::Form* form = report::Load(QString::fromStdString(entry.name));
        // Filling and ReportStart come before Draw, which needs the values already in the form. A
        // section without a fill function is drawn without this step.
        if (entry.fill) entry.fill(argument);
        if (auto* self = dynamic_cast<report::SelfFillingForm*>(form)) {
          int32_t height = 0;
          self->ReportStart(height);
        }
        Draw(args, form, AtTop(args));
      }
    }
  } catch (const std::exception& e) {
    result.status = 1;
    result.message = e.what();
  }
  // A page left empty before the first form (a chapter that starts its own
  // page) is not written.
  const auto& pages = control.Surface().Pages();
  // Counts from 1. With listing.firstPage 3 and pages 1 and 2 empty it ends at 3; one op on page 1
  // keeps it at 1.
  int first = 1;
  while (first < listing.firstPage && first <= static_cast<int>(pages.size()) && pages[first - 1].ops.empty()) ++first;
  QString reason;
  // A failed save replaces the message of an earlier drawing error.
  if (!control.SavePdf(QString::fromStdString(request.out), first, &reason)) {
    result.status = 1;
    result.message = "cannot write " + request.out + (reason.isEmpty() ? "" : ": " + reason.toStdString());
  }
  // Of 5 pages with first at 2, 5 - 1 = 4 are in the PDF.
  result.pages = std::max(0, control.PageCount() - (first - 1));
  for (std::size_t i = static_cast<std::size_t>(first - 1); i < pages.size(); ++i)
    for (const print::PageOp& op : pages[i].ops)
      if (const auto* text = std::get_if<print::TextOp>(&op)) result.texts.push_back(text->text.toStdString());
  result.plan = std::move(listing.plan);
  result.fields = std::move(listing.fields);
  result.placed = std::move(listing.placed);
  // Takes all the pages, skipped ones included, because Placed::page counts those too.
  AddBoxes(pages, result.placed);
}

// The host is registered before a writer starts, and the listing is attached as the settings'
// observer. Failure is judged afterwards: a missing template first, then an exception, then a
// document not handed over.
void RenderWord(const RenderRequest& request, RenderResult& result) {
  const ToolWordHost host(request.tool);
  WordListing listing;
  // The list is shared between runs; figures that failed in an earlier render must not appear in
  // this result.
  WordWriter::FigureFailures().clear();
  if (request.target == Target::Report && request.caseNo == kSankouCase) {
    // The study's object is kept for the run: its settings for this one.
    docout::WordPrintOut& out = shell::SankouWordOut();
    const docout::WordOutSettings saved = out.Settings;
    out.Settings.outputPath = request.out;
    out.Settings.observer = &listing;
    int32_t flag = request.flag;
    PrintSankouWordModule::PrintSankouWordReport(flag);
    // The object outlives this call while listing does not, so the observer pointer must not stay
    // in its settings.
    out.Settings = saved;
  } else if (request.target == Target::Report) {
    docout::WordOutSettings& settings = shell::NewWordOutSettings();
    const docout::WordOutSettings saved = settings;
    // PrintWordReport is given only the flag; the path and the observer reach it through these
    // shared settings, which are therefore set before the call and put back after it.
    settings.outputPath = request.out;
    settings.observer = &listing;
    int32_t flag = request.flag;
    PrintWordModule::PrintWordReport(flag);
    settings = saved;
  } else {
    docout::WordPrintOut out;
    out.Settings.outputPath = request.out;
    out.Settings.observer = &listing;
    out.WordStart();
    const int32_t argument = request.argument.value_or(0);
    bool raised = false;
    try {
      // The heading says which case and part the document shows; without a main document it is
      // left out.
      if (std::shared_ptr<word::Document> main = out.objNewWord()) main->AddParagraph({word::Run(Described(request))});
      CWordPrn counters;
      counters.DrawCorrect();
      if (request.target == Target::Chapter)
        report::FindChapter(request.name)->word(out, argument);
      else
        report::FindSection(request.name)->writer(out, argument);
      out.SetPageNo(1, 0);
    } catch (const std::exception& e) {
      raised = true;
      result.status = 1;
      result.message = e.what();
    }
    // Outside the try, so the writer is also ended after an exception.
    out.WordEnd();
    if (raised && !listing.missing.empty()) result.message.clear();
  }
  if (!listing.missing.empty()) {
    result.status = 1;
    result.message = "the template " + listing.missing + " is missing";
  } else if (result.status == 0 && !host.HandedOver()) {
    // A document that could not be saved leaves the file there as it was.
    result.status = 1;
    result.message = host.LastMessage().empty() ? "no document was written" : host.LastMessage();
  }
  result.plan = std::move(listing.plan);
  result.fields = std::move(listing.fields);
  // Listed without touching status: a document lacking figures still counts as done.
  for (const WordWriter::FigureFailure& f : WordWriter::FigureFailures())
    result.figuresMissing.push_back(f.placeholder + " " + f.path);
}

}  // namespace

// A nonzero status from the preparation skips the drawing, but the release at the end still runs,
// so a following call starts from a released state.
RenderResult Render(const RenderRequest& request) {
  // The printed forms, which a Word writer may read its texts from too.
  static const bool compiledForms = !report::RegisterCompiledForms().isEmpty();
  (void)compiledForms;
  RenderResult result;
  harness::StartAsProgram();
  const QString savedFolder = shell::ProgramFolder();
  if (!request.programFolder.empty()) shell::SetProgramFolder(QString::fromStdString(request.programFolder));
  // A report of a design method is of results in that method, as the
  // program's result page of that method composes it; a crafted design
  // method still comes after.
  harness::Crafting crafting = request.crafting;
  if (request.design >= 0)
    crafting.before.insert(crafting.before.begin(), {"CurSyousaType", std::to_string(request.design)});
  result.status = harness::PrepareCase(request.tool, request.document, request.caseNo, crafting, 2, 2);
  // The result page refuses the report of a case whose stirrups lack an
  // input; so do the tools, with its words, rather than print blank pages.
  if (result.status == 0 && request.target == Target::Report && request.caseNo != kSankouCase) {
    const std::string missing = CurNori().DataStarrap().MissingInputMessage();
    if (!missing.empty()) {
      result.status = 1;
      result.message = missing;
    }
  }
  if (result.status == 0) {
    // Without a requested design the document's method is reduced to 0 or 1: a CurSyousaType of 2
    // gives 1. It is read after PrepareCase, which can change it, and before the drawing, which
    // uses the result.
    ReportSyousaType = request.design >= 0 ? request.design : static_cast<int16_t>(CurSyousaType != 0 ? 1 : 0);
    // Sections are noted as missing during the drawing and checked after it, so entries of an
    // earlier render have to go first.
    report::ClearMissingSections();
    if (request.rendering == Rendering::Printed)
      RenderPrinted(request, result);
    else
      RenderWord(request, result);
    // A page the report could not compose fails the render, naming it.
    if (!report::MissingSections().empty()) {
      // Each name brings its own leading space: A and B give "the report has no section A B". This
      // replaces an earlier message.
      std::string names;
      for (const std::string& name : report::MissingSections()) names += " " + name;
      result.status = 1;
      result.message = "the report has no section" + names;
    }
  }
  // Reached on failure too; the forms go before the folder is put back and the program state ends.
  report::UnloadAll();
  shell::SetProgramFolder(savedFolder);
  harness::EndProgram();
  return result;
}

}  // namespace harness
