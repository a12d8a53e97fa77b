// The summary chapter's conditions tables as the harness renders them alone.
#include <string>
#include <tuple>

#include "report/print/engine/form.h"
#include "report/sections/registry.h"
#include "report/summary/frame_layout_tables.h"
#include "report/summary/frame_outline_tables.h"
#include "report/summary/limit_state_tables.h"
#include "report/summary/result_tables.h"
#include "report/summary/section_weight_tables.h"
#include "report/summary/summary_sequencers.h"
#include "report/summary/summary_texts.h"
#include "report/word/frame/word_writer.h"

namespace summary {

namespace {

// Any 16-bit part: one outside 0 to 2 shows the upper slope.
const report::Argument kSlopePart{"slope part", -32768, 32767};

// Narrows the registry's 32-bit argument to the 16 bits the slope-part functions take. The bounds
// of kSlopePart are those of int16_t, so an argument inside them passes unchanged; 70000 would
// arrive as 4464.
int16_t Part(int32_t argument) { return static_cast<int16_t>(argument); }

}  // namespace

// Ties each form name to a printed filler and a Word writer, so that a table can be rendered by
// its name alone. The lambdas drop the integer argument where the table takes none. Nothing is
// filled here: the current case is read when a lambda runs, so a case chosen after registration is
// the one shown.
void RegisterSections() {
  report::RegisterSection("InsHeiyouHyouDai", [](int32_t) { PrintModule::PrnHeiyouHyouDai(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdHeiyouHyouDai(out); });
  report::RegisterSection("InsHyouFrame", [](int32_t) { PrintModule::PrnHyouFrame(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdHyouFrame(out); });
  report::RegisterSection("InsHyouFrameRT", [](int32_t) { PrintModule::PrnHyouFrameRT(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdHyouFrameRT(out); });
  report::RegisterSection("InsHoukaiHyou", [](int32_t) { PrintModule::PrnHoukaiHyou(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdHoukaiHyou(out); });
  report::RegisterSection("InsHyouWakudanmen", [](int32_t) { PrintModule::PrnHyouWakudanmen(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdHyouWakudanmen(out); });
  report::RegisterSection("InsHyouWakudanmenRT", [](int32_t) { PrintModule::PrnHyouWakudanmenRT(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdHyouWakudanmenRT(out); });
  // One form a kind: PrnHyouJyuryo(1) fills InsHyouJyuryo1, (2) InsHyouJyuryo2.
  report::RegisterSection("InsHyouJyuryo1", [](int32_t) { PrintModule::PrnHyouJyuryo(1); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdHyouJyuryo(out, 1); });
  // The kind is fixed by the form's name, not by the case as in the sequencers. Kind 2 can
  // therefore be rendered for case 0 too, where its soil value becomes the dash.
  report::RegisterSection("InsHyouJyuryo2", [](int32_t) { PrintModule::PrnHyouJyuryo(2); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdHyouJyuryo(out, 2); });
  // The printed and the Word lambda narrow the argument through the same Part, so both renderings
  // get the same slope part.
  report::RegisterSection(
      "InsHyouAnc", [](int32_t p) { PrintModule::PrnHyouAnc(Part(p)); },
      [](docout::WordPrintOut& out, int32_t p) { PrintWordModule::WrdHyouAnc(out, Part(p)); }, kSlopePart);
  report::RegisterSection(
      "InsHyouRock", [](int32_t p) { PrintModule::PrnHyouRock(Part(p)); },
      [](docout::WordPrintOut& out, int32_t p) { PrintWordModule::WrdHyouRock(out, Part(p)); }, kSlopePart);
  report::RegisterSection(
      "InsHyouRockRT", [](int32_t p) { PrintModule::PrnHyouRockRT(Part(p)); },
      [](docout::WordPrintOut& out, int32_t p) { PrintWordModule::WrdHyouRockRT(out, Part(p)); }, kSlopePart);
  report::RegisterSection(
      "InsHeiyouHyou2", [](int32_t p) { PrintModule::PrnHeiyouHyou2(Part(p)); },
      [](docout::WordPrintOut& out, int32_t p) { PrintWordModule::WrdHeiyouHyou2(out, Part(p)); }, kSlopePart);
  report::RegisterSection("InsHeiyouHyou", [](int32_t) { PrintModule::PrnHeiyouHyou(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdHeiyouHyou(out); });
  // Adds the result and factor tables and the chapters, so one call of RegisterSections covers
  // them as well.
  RegisterResults();
}

// --- the result, material and factor tables, and the sequencers

void RegisterResults() {
  using Fill = void (*)();
  using Write = void (*)(docout::WordPrintOut&);
  // These functions take no kind and return nothing, so plain pointers of one type serve all four
  // rows. A function with another signature does not fit this table and needs its own
  // registration.
  const std::tuple<const char*, Fill, Write> allowable[] = {
      {"InsOryuokuDokei", PrintModule::PrnOryuokuDokei, PrintWordModule::WrdOryuokuDokei},
      {"InsOryuokuIkei", PrintModule::PrnOryuokuIkei, PrintWordModule::WrdOryuokuIkei},
      {"InsKekkaHyouDokei", PrintModule::PrnKekkaHyouDokei, PrintWordModule::WrdKekkaHyouDokei},
      {"InsKekkaHyouIkei", PrintModule::PrnKekkaHyouIkei, PrintWordModule::WrdKekkaHyouIkei},
  };
  // The lambdas copy the function pointers because the array is local and is gone once this
  // function returns, while the registered lambdas are called later. The names are string literals
  // and outlive it anyway.
  for (const auto& [name, fill, write] : allowable)
    report::RegisterSection(name, [fill](int32_t) { fill(); }, [write](docout::WordPrintOut& out, int32_t) { write(out); });
  // One form a kind: the filler and the writer of kind 1 fill the "1" form.
  using KindFill = report::Form* (*)(int16_t);
  using KindWrite = void (*)(docout::WordPrintOut&, int16_t);
  // Two neighbouring rows share their functions and differ in name and kind. The kind must agree
  // with the digit that ends the name, or the section registered as "1" would fill the "2" form.
  const std::tuple<const char*, int16_t, KindFill, KindWrite> kinds[] = {
      {"InsHyouBuzaiKeisuu1", 1, PrintModule::PrnHyouBuzaiKeisuu, PrintWordModule::WrdHyouBuzaiKeisuu},
      {"InsHyouBuzaiKeisuu2", 2, PrintModule::PrnHyouBuzaiKeisuu, PrintWordModule::WrdHyouBuzaiKeisuu},
      {"InsHyouAnzenKeisuu1", 1, PrintModule::PrnHyouAnzenKeisuu, PrintWordModule::WrdHyouAnzenKeisuu},
      {"InsHyouAnzenKeisuu2", 2, PrintModule::PrnHyouAnzenKeisuu, PrintWordModule::WrdHyouAnzenKeisuu},
      {"InsHyouKekkaDoukei1", 1, PrintModule::PrnHyouKekkaDoukei, PrintWordModule::WrdHyouKekkaDoukei},
      {"InsHyouKekkaDoukei2", 2, PrintModule::PrnHyouKekkaDoukei, PrintWordModule::WrdHyouKekkaDoukei},
      {"InsHyouKekkaIkei1", 1, PrintModule::PrnHyouKekkaIkei, PrintWordModule::WrdHyouKekkaIkei},
      {"InsHyouKekkaIkei2", 2, PrintModule::PrnHyouKekkaIkei, PrintWordModule::WrdHyouKekkaIkei},
  };
  // The fillers return the form they filled. The sequencers draw that pointer, but here it is
  // dropped because the form is known by its name.
  for (const auto& [name, kind, fill, write] : kinds)
    report::RegisterSection(name, [fill, k = kind](int32_t) { fill(k); },
                             [write, k = kind](docout::WordPrintOut& out, int32_t) { write(out, k); });
  // The section forces, each form filled as named whatever the case's
  // sections choose.
  for (const char* name : {"InsHyouKekka1Doukei", "InsHyouKekka1Ikei", "InsHyouKekka2Doukei", "InsHyouKekka2Ikei"}) {
    // A string of its own for each pass: both lambdas copy it and so keep their section name after
    // the loop has moved on.
    const std::string section = name;
    // The name goes both to the form and to the text builder, so the texts match the form asked
    // for. PrnHyouKekka is bypassed, since it takes a kind and not a name.
    report::RegisterSection(
        name, [section](int32_t) { report::FillForm(section, HyouKekkaTexts(Rendering::Printed, section)); },
        [section](docout::WordPrintOut& out, int32_t) {
          // The inner builder borrows the string held by the enclosing lambda, which stays alive
          // during this call.
          WordWriter::WriteSection(out, section.c_str(), [&section] { return HyouKekkaTexts(Rendering::Word, section); });
        });
  }
  // There is no printed filler to register: the printed sequencer draws the InsHyouAnzenTitle form
  // without setting texts in it.
  report::RegisterSection("InsHyouAnzenTitle", nullptr,
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdHyouAnzenKeisuuTitle(out); });
  // A chapter runs a whole sequencer, so several tables come out in the order and at the places of
  // the report. The slope part is limited to 0 to 2 here, narrower than for the single tables.
  report::RegisterChapter(
      "BranchAncModule.DrawHyou", "BranchAncWrdModule.DrawHyou",
      [](SeqArgs& a, int32_t p) { BranchAncModule::DrawHyou(a, Part(p)); },
      [](docout::WordPrintOut& out, int32_t p) { BranchAncWrdModule::DrawHyou(out, Part(p)); }, {"slope part", 0, 2});
  // In a free case no page is started, so the printed tables begin at the Top of the SeqArgs
  // passed in.
  report::RegisterChapter(
      "BranchAncModule.DrawHyouKekka", "BranchAncWrdModule.DrawHyouKekka",
      [](SeqArgs& a, int32_t) { BranchAncModule::DrawHyouKekka(a); },
      [](docout::WordPrintOut& out, int32_t) { BranchAncWrdModule::DrawHyouKekka(out); });
  // Takes no slope part: the printed sequencer sets page 1 itself and places its tables at fixed
  // heights.
  report::RegisterChapter(
      "BranchNoriModule.DrawHoukaiHyou", "BranchNoriWrdModule.DrawHoukaiHyou",
      [](SeqArgs& a, int32_t) { BranchNoriModule::DrawHoukaiHyou(a); },
      [](docout::WordPrintOut& out, int32_t) { BranchNoriWrdModule::DrawHoukaiHyou(out); });
}

}  // namespace summary
