/*
 * Turns the current case's stored values into the labelled texts of the rock-bolt design-load
 * pages and sends them to a printed form or a Word section. Two builders do the work:
 * RockShearTexts serves the two shear-force pages, steered by a flag, and RockLoadTexts serves the
 * tensile-force pages, steered by a RockMember row. The Prn entries pass finished texts to
 * FillForm, while the Wrd entries pass WriteSection a callable that builds them. Both builders
 * read CurNori() when they run, so the case to be reported must be the current one by then.
 */
#include "report/stability/design_loads_rock.h"

#include <stdexcept>
#include <string>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"

namespace design_loads {

namespace {

using notation::DecK;

// The fields are section, function, tanPhi, pfs. The section string serves both as the form or
// section name and as the lookup key of RockMemberOf, so its spelling matters to the letter.
constexpr RockMember kRHikitome_PFsNO{"InsRHikitome_PFsNO", Function::Hikitome, false, false};
constexpr RockMember kRHikitome_PFsYES{"InsRHikitome_PFsYES", Function::Hikitome, false, true};
constexpr RockMember kRSimetuke_Fai{"InsRSimetuke_Fai", Function::Simetuke, false, false};
constexpr RockMember kRSimetuke_Tan{"InsRSimetuke_Tan", Function::Simetuke, true, false};
constexpr RockMember kRHiki_Sime_Fai_PFsNO{"InsRHiki_Sime_Fai_PFsNO", Function::Both, false, false};
constexpr RockMember kRHiki_Sime_Fai_PFsYES{"InsRHiki_Sime_Fai_PFsYES", Function::Both, false, true};
// This name ends in a small o, unlike the other PFsNO members. The lookup compares exactly, so
// "InsRHiki_Sime_Tan_PFsNO" finds nothing.
constexpr RockMember kRHiki_Sime_Tan_PFsNo{"InsRHiki_Sime_Tan_PFsNo", Function::Both, true, false};
constexpr RockMember kRHiki_Sime_Tan_PFsYES{"InsRHiki_Sime_Tan_PFsYES", Function::Both, true, true};

// RockMemberOf searches this list alone. A new member left out of it still prints through its own
// entry point but cannot be found by name.
constexpr const RockMember* kMembers[] = {
    &kRHikitome_PFsNO,      &kRHikitome_PFsYES,      &kRSimetuke_Fai,        &kRSimetuke_Tan,
    &kRHiki_Sime_Fai_PFsNO, &kRHiki_Sime_Fai_PFsYES, &kRHiki_Sime_Tan_PFsNo, &kRHiki_Sime_Tan_PFsYES,
};

void Fill(const RockMember& m) { stability::FillForm(m.section, RockLoadTexts(Rendering::Printed, m)); }

// The lambda holds m by reference. The callers pass the namespace-scope constants above, which
// outlive any use of the callable; a temporary member would not be sure to.
void Write(docout::WordPrintOut& out, const RockMember& m) {
  stability::WriteSection(out, m.section, [&m] { return RockLoadTexts(Rendering::Word, m); });
}

}  // namespace

report::SectionTexts RockShearTexts(bool withDeltaPr) {
  const CDataYokusi& y = CurNori().DataYokusi();
  const CDataKajyu& k = CurNori().DataKajyu();
  report::SectionTexts s;
  // β is the sum of the two angles, so 30.5 and 15.25 give 45.75.
  s.Add(QStringLiteral("Lab3"), BetaText(y.Thita, y.Alpha)).Add(QStringLiteral("Label9"), DecK(y.Pr, 4, 1, 4));
  // Label22 is added for the ΔPr page alone; the remaining labels are common to both shear pages.
  if (withDeltaPr) s.Add(QStringLiteral("Label22"), DecK(k.DeltaPr, 4, 1, 4));
  // The row count with its own type, so that its no-value prints blank.
  s.Add(QStringLiteral("Label10"), DecK(y.Suihei, 2, 3, 2))
      .Add(QStringLiteral("Label11"), DecK(y.Dansuu, 2, 0, 2))
      .Add(QStringLiteral("Label12"), DecK(k.SS, 4, 1, 4));
  return s;
}

// Compares characters, not pointers, since one side is a string_view. The returned reference is to
// a static constant and stays valid for the whole run.
const RockMember& RockMemberOf(std::string_view section) {
  for (const RockMember* m : kMembers)
    if (section == m->section) return *m;
  throw std::out_of_range("no rock-bolt design-load page " + std::string(section));
}

// The member's flags decide which labels are added, and the rendering changes nothing but the last
// notation argument of tanφ and Pt. For InsRSimetuke_Tan the labels are 43, 47, 52 and 16; for
// InsRHikitome_PFsYES they are 6, 50, 52 and 16.
report::SectionTexts RockLoadTexts(Rendering rendering, const RockMember& m) {
  const CDataYokusi& y = CurNori().DataYokusi();
  const CDataKajyu& k = CurNori().DataKajyu();
  const bool word = rendering == Rendering::Word;
  const std::string beta = BetaText(y.Thita, y.Alpha);
  report::SectionTexts s;
  if (m.pfs) s.Add(QStringLiteral("Label6"), DecK(y.PFs, 1, 2, 1));
  // The two tests exclude one function each, so a member with Function::Both passes both and shows
  // β twice, in Label43 and in Label50.
  if (m.function != Function::Hikitome) {
    s.Add(QStringLiteral("Label43"), beta);
    // One label takes either quantity: tanφ with five decimals or the angle φ with two.
    s.Add(QStringLiteral("Label47"), m.tanPhi ? DecK(y.TanFai, 1, 5, word ? 2 : 1) : DecK(y.Fai, 2, 2, 2));
  }
  if (m.function != Function::Simetuke) s.Add(QStringLiteral("Label50"), beta);
  s.Add(QStringLiteral("Label52"), DecK(k.SS, 4, 1, 4)).Add(QStringLiteral("Label16"), DecK(k.Pt, 4, 1, word ? 4 : 1));
  return s;
}

}  // namespace design_loads

namespace PrintModule3 {

void PrnSekkeiRockS() { stability::FillForm("InsSekkeiRockS", design_loads::RockShearTexts(false)); }

}  // namespace PrintModule3

namespace PrintWordModule3 {

void WrdSekkeiRockS(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSection(WordPrnOut, "InsSekkeiRockS", [] { return design_loads::RockShearTexts(false); });
}

}  // namespace PrintWordModule3

namespace PrintModule {

using namespace design_loads;

void PrnSekkeiRockS_DeltaPr() { stability::FillForm("InsSekkeiRockS_DeltaPr", RockShearTexts(true)); }
void PrnRHikitome_PFsNO() { Fill(kRHikitome_PFsNO); }
void PrnRHikitome_PFsYES() { Fill(kRHikitome_PFsYES); }
void PrnRSimetuke_Fai() { Fill(kRSimetuke_Fai); }
void PrnRSimetuke_Tan() { Fill(kRSimetuke_Tan); }
void PrnRHiki_Sime_Fai_PFsNO() { Fill(kRHiki_Sime_Fai_PFsNO); }
void PrnRHiki_Sime_Fai_PFsYES() { Fill(kRHiki_Sime_Fai_PFsYES); }
void PrnRHiki_Sime_Tan_PFsNo() { Fill(kRHiki_Sime_Tan_PFsNo); }
void PrnRHiki_Sime_Tan_PFsYES() { Fill(kRHiki_Sime_Tan_PFsYES); }

}  // namespace PrintModule

namespace PrintWordModule {

using namespace design_loads;

void WrdSekkeiRockS_DeltaPr(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSection(WordPrnOut, "InsSekkeiRockS_DeltaPr", [] { return RockShearTexts(true); });
}
void WrdRHikitome_PFsNO(docout::WordPrintOut& WordPrnOut) { Write(WordPrnOut, kRHikitome_PFsNO); }
void WrdRHikitome_PFsYES(docout::WordPrintOut& WordPrnOut) { Write(WordPrnOut, kRHikitome_PFsYES); }
void WrdRSimetuke_Fai(docout::WordPrintOut& WordPrnOut) { Write(WordPrnOut, kRSimetuke_Fai); }
void WrdRSimetuke_Tan(docout::WordPrintOut& WordPrnOut) { Write(WordPrnOut, kRSimetuke_Tan); }
void WrdRHiki_Sime_Fai_PFsNO(docout::WordPrintOut& WordPrnOut) { Write(WordPrnOut, kRHiki_Sime_Fai_PFsNO); }
void WrdRHiki_Sime_Fai_PFsYES(docout::WordPrintOut& WordPrnOut) { Write(WordPrnOut, kRHiki_Sime_Fai_PFsYES); }
// The function name ends in NO but the constant and its section end in No; the section name is
// what WriteSection receives.
void WrdRHiki_Sime_Tan_PFsNO(docout::WordPrintOut& WordPrnOut) { Write(WordPrnOut, kRHiki_Sime_Tan_PFsNo); }
void WrdRHiki_Sime_Tan_PFsYES(docout::WordPrintOut& WordPrnOut) { Write(WordPrnOut, kRHiki_Sime_Tan_PFsYES); }

}  // namespace PrintWordModule
