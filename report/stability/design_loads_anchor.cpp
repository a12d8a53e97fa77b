/*
 * Describes each anchor design-load page by a constant entry and makes its texts from that entry
 * and the current case. A named Prn or Wrd function passes its entry to Fill or Write, which bring
 * the result of AnchorLoadTexts to the printed form or the Word writer under the entry's section
 * name. The flags of the entry decide which labels exist, and the rendering changes nothing but
 * the padding. AnchorMemberOf reaches the same entries by name.
 */
#include "report/stability/design_loads_anchor.h"

#include <stdexcept>
#include <string>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"

namespace design_loads {

namespace {

using notation::DecK;

// Word pads Pt to 4 but on the two φ pages without PFs.
constexpr AnchorMember kAHikitome_PFsNO{"InsAHikitome_PFsNO", true, Function::Hikitome, false, false, 4};
// Read against AnchorLoadTexts, this entry gives Label2, 9, 22, 10, 11, 50 and 16: PFs and ΔPr are
// shown, and a restraining page has neither the sine β nor φ.
constexpr AnchorMember kAHikitome_PFsYES{"InsAHikitome_PFsYES", true, Function::Hikitome, false, true, 4};
constexpr AnchorMember kASimetuke_Fai{"InsASimetuke_Fai", true, Function::Simetuke, false, false, 4};
constexpr AnchorMember kASimetuke_Tan{"InsASimetuke_Tan", true, Function::Simetuke, true, false, 4};
// The two exceptions to the pad of 4 also differ from each other: 2 here and 1 on the AH page, so
// neither entry can be copied from its partner.
constexpr AnchorMember kAHiki_Sime_Fai_PFsNO{"InsAHiki_Sime_Fai_PFsNO", true, Function::Both, false, false, 2};
constexpr AnchorMember kAHiki_Sime_Fai_PFsYES{"InsAHiki_Sime_Fai_PFsYES", true, Function::Both, false, true, 4};
constexpr AnchorMember kAHiki_Sime_Tan_PFsNO{"InsAHiki_Sime_Tan_PFsNO", true, Function::Both, true, false, 4};
constexpr AnchorMember kAHiki_Sime_Tan_PFsYES{"InsAHiki_Sime_Tan_PFsYES", true, Function::Both, true, true, 4};
// From here on deltaPr is false, so these pages get no Label22; the order of the entries otherwise
// follows the A family.
constexpr AnchorMember kAHHikitome_PFsNO{"InsAHHikitome_PFsNO", false, Function::Hikitome, false, false, 4};
constexpr AnchorMember kAHHikitome_PFsYES{"InsAHHikitome_PFsYES", false, Function::Hikitome, false, true, 4};
constexpr AnchorMember kAHSimetuke_Fai{"InsAHSimetuke_Fai", false, Function::Simetuke, false, false, 4};
constexpr AnchorMember kAHSimetuke_Tan{"InsAHSimetuke_Tan", false, Function::Simetuke, true, false, 4};
constexpr AnchorMember kAHHiki_Sime_Fai_PFsNO{"InsAHHiki_Sime_Fai_PFsNO", false, Function::Both, false, false, 1};
constexpr AnchorMember kAHHiki_Sime_Fai_PFsYES{"InsAHHiki_Sime_Fai_PFsYES", false, Function::Both, false, true, 4};
constexpr AnchorMember kAHHiki_Sime_Tan_PFsNO{"InsAHHiki_Sime_Tan_PFsNO", false, Function::Both, true, false, 4};
constexpr AnchorMember kAHHiki_Sime_Tan_PFsYES{"InsAHHiki_Sime_Tan_PFsYES", false, Function::Both, true, true, 4};

// Pointers to the entries above, so the named functions and the lookup by name use the same
// objects. A new entry must be added here too, or AnchorMemberOf throws for its name.
constexpr const AnchorMember* kMembers[] = {
    &kAHikitome_PFsNO,     &kAHikitome_PFsYES,     &kASimetuke_Fai,          &kASimetuke_Tan,
    &kAHiki_Sime_Fai_PFsNO, &kAHiki_Sime_Fai_PFsYES, &kAHiki_Sime_Tan_PFsNO,   &kAHiki_Sime_Tan_PFsYES,
    &kAHHikitome_PFsNO,    &kAHHikitome_PFsYES,    &kAHSimetuke_Fai,         &kAHSimetuke_Tan,
    &kAHHiki_Sime_Fai_PFsNO, &kAHHiki_Sime_Fai_PFsYES, &kAHHiki_Sime_Tan_PFsNO, &kAHHiki_Sime_Tan_PFsYES,
};

void Fill(const AnchorMember& m) { stability::FillForm(m.section, AnchorLoadTexts(Rendering::Printed, m)); }

void Write(docout::WordPrintOut& out, const AnchorMember& m) {
  // The lambda holds m by reference; that is sound because the callers below pass constants that
  // live as long as the program.
  stability::WriteSection(out, m.section, [&m] { return AnchorLoadTexts(Rendering::Word, m); });
}

}  // namespace

const AnchorMember& AnchorMemberOf(std::string_view section) {
  // The comparison is by characters and exact, case included: "InsAHikitome_PFsNo" is not found.
  // Mind the doubled H: "InsAHikitome_PFsNO" is the A family, "InsAHHikitome_PFsNO" the AH family.
  // The names AnchorLoadPage composes are all in the table, but its "" for an unknown senYokusi
  // ends in the exception.
  for (const AnchorMember* m : kMembers)
    if (section == m->section) return *m;
  throw std::out_of_range("no anchor design-load page " + std::string(section));
}

report::SectionTexts AnchorLoadTexts(Rendering rendering, const AnchorMember& m) {
  const CDataYokusi& y = CurNori().DataYokusi();
  const CDataKajyu& k = CurNori().DataKajyu();
  const bool word = rendering == Rendering::Word;
  // One text for both places, so a page with sine and cosine cannot show two different β. Each of
  // the three functions uses it at least once.
  const std::string beta = BetaText(y.Thita, y.Alpha);
  report::SectionTexts s;
  if (m.pfs) s.Add(QStringLiteral("Label2"), DecK(y.PFs, 1, 2, 1));
  s.Add(QStringLiteral("Label9"), DecK(y.Pr, 4, 1, 4));
  if (m.deltaPr) s.Add(QStringLiteral("Label22"), DecK(k.DeltaPr, 4, 1, 4));
  // The row count with its own type, so that its no-value prints blank.
  s.Add(QStringLiteral("Label10"), DecK(y.Suihei, 2, 3, 2)).Add(QStringLiteral("Label11"), DecK(y.Dansuu, 2, 0, 2));
  // Both passes this test and the one on Simetuke below, so it gets Label43, 47 and 50. Simetuke
  // gets 43 and 47, Hikitome just 50.
  if (m.function != Function::Hikitome) {
    s.Add(QStringLiteral("Label43"), beta);
    // The rendering matters for the value tanφ alone; the angle φ is [2.2 /2] in both.
    s.Add(QStringLiteral("Label47"), m.tanPhi ? DecK(y.TanFai, 1, 5, word ? 2 : 1) : DecK(y.Fai, 2, 2, 2));
  }
  if (m.function != Function::Simetuke) s.Add(QStringLiteral("Label50"), beta);
  // The printed page ignores the entry's pad; changing wordPtPad moves Pt in Word and nowhere
  // else.
  s.Add(QStringLiteral("Label16"), DecK(k.Pt, 4, 1, word ? m.wordPtPad : 1));
  return s;
}

}  // namespace design_loads

namespace PrintModule {

using namespace design_loads;

// The section name comes from the entry, not from the function's name, so a function given the
// wrong entry would compile and fill another page's form.
void PrnAHikitome_PFsNO() { Fill(kAHikitome_PFsNO); }
void PrnAHikitome_PFsYES() { Fill(kAHikitome_PFsYES); }
void PrnASimetuke_Fai() { Fill(kASimetuke_Fai); }
void PrnASimetuke_Tan() { Fill(kASimetuke_Tan); }
void PrnAHiki_Sime_Fai_PFsNO() { Fill(kAHiki_Sime_Fai_PFsNO); }
void PrnAHiki_Sime_Fai_PFsYES() { Fill(kAHiki_Sime_Fai_PFsYES); }
void PrnAHiki_Sime_Tan_PFsNO() { Fill(kAHiki_Sime_Tan_PFsNO); }
void PrnAHiki_Sime_Tan_PFsYES() { Fill(kAHiki_Sime_Tan_PFsYES); }
void PrnAHHikitome_PFsNO() { Fill(kAHHikitome_PFsNO); }
void PrnAHHikitome_PFsYES() { Fill(kAHHikitome_PFsYES); }
void PrnAHSimetuke_Fai() { Fill(kAHSimetuke_Fai); }
void PrnAHSimetuke_Tan() { Fill(kAHSimetuke_Tan); }
void PrnAHHiki_Sime_Fai_PFsNO() { Fill(kAHHiki_Sime_Fai_PFsNO); }
void PrnAHHiki_Sime_Fai_PFsYES() { Fill(kAHHiki_Sime_Fai_PFsYES); }
void PrnAHHiki_Sime_Tan_PFsNO() { Fill(kAHHiki_Sime_Tan_PFsNO); }
void PrnAHHiki_Sime_Tan_PFsYES() { Fill(kAHHiki_Sime_Tan_PFsYES); }

}  // namespace PrintModule

namespace PrintWordModule {

using namespace design_loads;

// Word is also addressed by the printed form's name, since Write passes on m.section.
void WrdAHikitome_PFsNO(docout::WordPrintOut& WordPrnOut) { Write(WordPrnOut, kAHikitome_PFsNO); }
void WrdAHikitome_PFsYES(docout::WordPrintOut& WordPrnOut) { Write(WordPrnOut, kAHikitome_PFsYES); }
void WrdASimetuke_Fai(docout::WordPrintOut& WordPrnOut) { Write(WordPrnOut, kASimetuke_Fai); }
void WrdASimetuke_Tan(docout::WordPrintOut& WordPrnOut) { Write(WordPrnOut, kASimetuke_Tan); }
void WrdAHiki_Sime_Fai_PFsNO(docout::WordPrintOut& WordPrnOut) { Write(WordPrnOut, kAHiki_Sime_Fai_PFsNO); }
void WrdAHiki_Sime_Fai_PFsYES(docout::WordPrintOut& WordPrnOut) { Write(WordPrnOut, kAHiki_Sime_Fai_PFsYES); }
void WrdAHiki_Sime_Tan_PFsNO(docout::WordPrintOut& WordPrnOut) { Write(WordPrnOut, kAHiki_Sime_Tan_PFsNO); }
void WrdAHiki_Sime_Tan_PFsYES(docout::WordPrintOut& WordPrnOut) { Write(WordPrnOut, kAHiki_Sime_Tan_PFsYES); }
void WrdAHHikitome_PFsNO(docout::WordPrintOut& WordPrnOut) { Write(WordPrnOut, kAHHikitome_PFsNO); }
void WrdAHHikitome_PFsYES(docout::WordPrintOut& WordPrnOut) { Write(WordPrnOut, kAHHikitome_PFsYES); }
void WrdAHSimetuke_Fai(docout::WordPrintOut& WordPrnOut) { Write(WordPrnOut, kAHSimetuke_Fai); }
void WrdAHSimetuke_Tan(docout::WordPrintOut& WordPrnOut) { Write(WordPrnOut, kAHSimetuke_Tan); }
void WrdAHHiki_Sime_Fai_PFsNO(docout::WordPrintOut& WordPrnOut) { Write(WordPrnOut, kAHHiki_Sime_Fai_PFsNO); }
void WrdAHHiki_Sime_Fai_PFsYES(docout::WordPrintOut& WordPrnOut) { Write(WordPrnOut, kAHHiki_Sime_Fai_PFsYES); }
void WrdAHHiki_Sime_Tan_PFsNO(docout::WordPrintOut& WordPrnOut) { Write(WordPrnOut, kAHHiki_Sime_Tan_PFsNO); }
void WrdAHHiki_Sime_Tan_PFsYES(docout::WordPrintOut& WordPrnOut) { Write(WordPrnOut, kAHHiki_Sime_Tan_PFsYES); }

}  // namespace PrintWordModule
