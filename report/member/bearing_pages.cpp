/*
 * Lays out the bearing and plate chapters on printed pages and in Word, and registers the bearing
 * sections and both chapters by name. The case kind and the stored check flags decide which of the
 * two parts appear, and the stored area type picks one of two face area sections. The printed path
 * fills a form and then draws it at a fixed position, while the Word path writes the sections one
 * after another. Both paths ask the same member functions, so a changed choice reaches both.
 */
#include "report/member/bearing_pages.h"

#include "core/design_case.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "report/member/bearing_anchor_bar.h"
#include "report/member/bearing_ground.h"
#include "report/member/bearing_plate.h"
#include "report/member/bearing_stress.h"
#include "report/member/member_choices.h"
#include "report/print/frame/sequencer.h"
#include "report/sections/registry.h"

namespace BranchAncModule {

void DrawSiatu(SeqArgs& a) {
  const int16_t kind = MainModule2::CaseKind(CurNoriNo);
  const CDataPlate& p = CurNori().DataPlate();
  if (member::DrawsBearing(kind, p.IsSiatuOuryoku)) {
    // The page is started inside the branch, so a case without the bearing check leaves no blank
    // page.
    StartsPage(a);
    // Filling comes before drawing here and below, so that the drawn form carries the texts of the
    // current case.
    PrintModule::PrnSiatu();
    Draw(a, QStringLiteral("InsSiatu"), AtTop(a));
    // The choice is kept because it decides two things, the section drawn at 3100 and the position
    // of the one after it.
    const bool lessBoxOut = member::FaceAreaPage(p.CalcAType) == "InsSiatu1_2";
    if (lessBoxOut) {
      PrintModule::PrnSiatu1_2();
      Draw(a, QStringLiteral("InsSiatu1_2"), At(a, 3100));
    } else {
      PrintModule::PrnSiatu1_1();
      Draw(a, QStringLiteral("InsSiatu1_1"), At(a, 3100));
    }
    PrintModule::PrnSiatu2();
    // InsSiatu2 follows the face area section, which starts at 3100: it gets 1000 below that start
    // for InsSiatu1_2 and 700 for InsSiatu1_1. If either form changes height, its offset must
    // change too.
    Draw(a, QStringLiteral("InsSiatu2"), At(a, lessBoxOut ? 4100 : 3800));
  }
  // Tested apart from the bearing check, so a case may get both parts, either one or neither.
  if (member::DrawsPlate(kind, p.IsPlateKentou)) DrawPlate(a);
}

// Starts its own page, so callers must not start one for it; it can also be drawn alone, as its
// registration does.
void DrawPlate(SeqArgs& a) {
  StartsPage(a);
  PrintModule::PrnPlate();
  Draw(a, QStringLiteral("InsPlate"), AtTop(a));
}

}  // namespace BranchAncModule

namespace BranchAncWrdModule {

void DrawSiatu(docout::WordPrintOut& WordPrnOut) {
  const int16_t kind = MainModule2::CaseKind(CurNoriNo);
  const CDataPlate& p = CurNori().DataPlate();
  if (member::DrawsBearing(kind, p.IsSiatuOuryoku)) {
    PrintWordModule::WrdSiatu(WordPrnOut);
    // Called after each of the three sections, the last included, so that the next text joins on
    // without a gap.
    WordPrnOut.LastDelete();
    // The same test as in the printed path, but no position is needed, as Word text simply follows
    // on.
    if (member::FaceAreaPage(p.CalcAType) == "InsSiatu1_2") PrintWordModule::WrdSiatu1_2(WordPrnOut);
    else PrintWordModule::WrdSiatu1_1(WordPrnOut);
    WordPrnOut.LastDelete();
    PrintWordModule::WrdSiatu2(WordPrnOut);
    WordPrnOut.LastDelete();
  }
  if (member::DrawsPlate(kind, p.IsPlateKentou)) {
    // The new page is made here because the Word DrawPrate, unlike the printed DrawPlate, does not
    // start one itself.
    WordPrnOut.NewPage();
    DrawPrate(WordPrnOut);
  }
}

void DrawPrate(docout::WordPrintOut& WordPrnOut) { PrintWordModule::WrdPrate(WordPrnOut); }

}  // namespace BranchAncWrdModule

namespace member {

// Each entry pairs the printed and the Word procedure of one section. The integer argument is
// ignored throughout, since these sections depend only on the current case, which must be selected
// beforehand.
void RegisterBearingSections() {
  report::RegisterSection("InsSiatu", [](int32_t) { PrintModule::PrnSiatu(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdSiatu(out); });
  report::RegisterSection("InsSiatu1_1", [](int32_t) { PrintModule::PrnSiatu1_1(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdSiatu1_1(out); });
  report::RegisterSection("InsSiatu1_2", [](int32_t) { PrintModule::PrnSiatu1_2(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdSiatu1_2(out); });
  report::RegisterSection("InsSiatu2", [](int32_t) { PrintModule::PrnSiatu2(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdSiatu2(out); });
  // The two renderings spell the procedure differently, PrnPlate and WrdPrate; both belong to the
  // section InsPlate.
  report::RegisterSection("InsPlate", [](int32_t) { PrintModule::PrnPlate(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdPrate(out); });
  report::RegisterSection("InsAncBarKento", [](int32_t) { PrintModule::PrnAncBarKento(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdAncBarKento(out); });
  report::RegisterSection("InsSyuAncBar", [](int32_t) { PrintModule::PrnSyuAncBar(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdSyuAncBar(out); });
  report::RegisterSection("InsJibanshijiryoku", [](int32_t) { PrintModule3::PrnJibanshijiryoku(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule3::WrdJibanshijiryoku(out); });
  report::RegisterSection("InsJibanshijiryoku2", [](int32_t) { PrintModule3::PrnJibanshijiryoku2(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule3::WrdJibanshijiryoku2(out); });
  // Chapters are registered with two names, the printed procedure's and the Word one's. They are
  // equal here but differ for the plate below.
  report::RegisterChapter("DrawSiatu", "DrawSiatu", [](SeqArgs& a, int32_t) { BranchAncModule::DrawSiatu(a); },
                           [](docout::WordPrintOut& out, int32_t) { BranchAncWrdModule::DrawSiatu(out); });
  report::RegisterChapter("DrawPlate", "DrawPrate", [](SeqArgs& a, int32_t) { BranchAncModule::DrawPlate(a); },
                           [](docout::WordPrintOut& out, int32_t) { BranchAncWrdModule::DrawPrate(out); });
}

}  // namespace member
