/*
 * Turns the stored moments, shears, loads and lengths of the current case into label texts for the
 * span and overhang pages, and sends them to a printed form or a Word section. BoltLayout or
 * FrameOnlyLayout first copies what a member needs into a MemberLayout; a page builder then
 * formats it and adds the coefficient fractions of the case's table set. A separate path gathers
 * facts about the case and returns the names of the pages to draw. The data comes through
 * CurNori(), so the right case must be current before a call. Forces are read, not computed, so
 * they have to be in place by then.
 */
#include "report/member/forces_span.h"

#include "core/data/data_mmtsdr.h"
#include "core/design_case.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"
#include "report/common/print_module.h"
#include "report/member/member_choices.h"
#include "report/sections/registry.h"
#include "report/word/frame/word_writer.h"

namespace member {

namespace {

using notation::Dec;
using notation::DecK;

// The coefficient fractions of an entry of the case's set; five blanks
// for a set outside the table.
struct Fractions {
  std::string momentBunsi, momentBunbo, sendanBunsi, sendanBunbo;
};
Fractions Coefficients(int16_t k) {
  // The set number comes from the case data and indexes the table, so both bounds are tested
  // before the cast to size_t, where a negative number would wrap to a huge index.
  const int16_t set = CurNori().DataSyousa().senMmtSdr;
  if (set < 0 || set >= kMomentSendanSetCount)
    return {notation::AlignInt(kNoValueInt16, 2), notation::AlignInt(kNoValueInt16, 2),
            notation::AlignInt(kNoValueInt16, 2), notation::AlignInt(kNoValueInt16, 2)};
  const MomentSendanSet& c = MomentSendanKeisuu[static_cast<std::size_t>(set)];
  // k is not range-checked here. The builders pass 0 for an overhang, 1 for a single span, and the
  // result of SupportEntry or SpanXEntry for a continuous member.
  const auto i = static_cast<std::size_t>(k);
  return {notation::AlignInt(c.MomentBunsi[i], 2), notation::AlignInt(c.MomentBunbo[i], 2),
          notation::AlignInt(c.SendanBunsi[i], 2), notation::AlignInt(c.SendanBunbo[i], 2)};
}

// Spans, end lengths and x share this one format, so a change here shows on each page of this
// file.
std::string Length(double v) { return Dec(v, 2, 3); }

// Loads and forces: three places before the point, or two on the pages
// that align them so.
std::string Force(double v, bool two) { return two ? DecK(v, 3, 2, 2) : Dec(v, 3, 2); }

// The page quotes the moment coefficient twice, so the numerator goes to Label5 and Label26 and
// the denominator to Label14 and Label27.
void AddMoment(report::SectionTexts& s, const Fractions& f) {
  s.Add(QStringLiteral("Label5"), f.momentBunsi)
      .Add(QStringLiteral("Label14"), f.momentBunbo)
      .Add(QStringLiteral("Label26"), f.momentBunsi)
      .Add(QStringLiteral("Label27"), f.momentBunbo);
}

// Kept apart from AddMoment because one of the two overhang pages leaves the shear fraction out.
// Numerator and denominator again fill two labels each.
void AddShearFraction(report::SectionTexts& s, const Fractions& f) {
  s.Add(QStringLiteral("Label18"), f.sendanBunsi)
      .Add(QStringLiteral("Label19"), f.sendanBunbo)
      .Add(QStringLiteral("Label20"), f.sendanBunsi)
      .Add(QStringLiteral("Label21"), f.sendanBunbo);
}

// The −w・x term of the shear, empty at x = 0; the frame-only one-span and
// overhang pages write the full-width "ｘ".
void AddShearTerm(report::SectionTexts& s, const MemberLayout& l, bool two, bool fullWidthX) {
  // At x = 0 the eight labels are still added, with empty texts, so a page gets the same set of
  // labels whether the term is shown or not.
  const bool shown = l.x != 0;
  const char* const glyphs[] = {"－", "w", "・", fullWidthX ? "ｘ" : "x", "－", "×"};
  for (int i = 0; i < 6; ++i) s.Add(QStringLiteral("Labx(%1)").arg(i), shown ? glyphs[i] : "");
  s.Add(QStringLiteral("Label22"), shown ? Force(l.w, two) : std::string())
      .Add(QStringLiteral("Label23"), shown ? Length(l.x) : std::string());
}

// Part 0, the single slope, keeps the bare symbol: pa for part 0, pa1 for the lower slope, pa2 for
// the upper.
std::string PartSuffix(int16_t part) { return part == 1 ? "1" : part == 2 ? "2" : ""; }

const char* SpanTitle(bool centre) { return centre ? "スパン中央部" : "第一内部支点"; }

}  // namespace

// Only part 2 reads the second layout's fields; parts 0 and 1 read the same data and differ in
// symbols and titles. Side 1 with part 2, for example, takes nx2, lpx2, Yoko_w2 and YokoM1_2 and
// names its ends pa2 and pb2.
MemberLayout BoltLayout(Rendering rendering, int16_t side, int16_t part) {
  MemberLayout l;
  l.part = part;
  // The rest of the layout is read even when this is false. The page builders test the flag first
  // and return an empty list of texts, while SpanPagesOfCase does not look at it.
  l.filled = rendering == Rendering::Word || side == 0 || side == 1;
  l.horizontal = side != 0;
  const CDataHaiti& h = CurNori().DataHaiti();
  const CDataKajyu& k = CurNori().DataKajyu();
  const CDataMmtSdr& m = CurNori().DataMmtSdr();
  const CDataNoriwaku& f = CurNori().DataNoriwaku();
  const CDataSyousa& y = CurNori().DataSyousa();
  const bool upper = part == 2;
  const std::string suffix = PartSuffix(part);
  if (l.horizontal) {
    l.count = upper ? h.nx2 : h.nx;
    l.span = upper ? h.lpx2 : h.lpx;
    l.e1 = upper ? h.lpa2 : h.lpa;
    l.e2 = upper ? h.lpb2 : h.lpb;
    l.spanSymbol = "px";
    l.symbol1 = "pa" + suffix;
    l.symbol2 = "pb" + suffix;
    l.w = upper ? k.Yoko_w2 : k.Yoko_w;
    l.m1 = upper ? m.YokoM1_2 : m.YokoM1;
    l.s1 = upper ? m.YokoS1_2 : m.YokoS1;
    l.m2 = upper ? m.YokoM2_2 : m.YokoM2;
    l.s2 = upper ? m.YokoS2_2 : m.YokoS2;
    // x has no second value per slope: both parts take the same YokoX here, and the same TateX on
    // the vertical frame.
    l.x = y.YokoX;
    // One end past its limit is enough to make an overhang. The checks need the frame's data as
    // well, since the limit depends on the member and not on the bolt layout alone.
    l.overhang = upper ? (h.Check_lpa2(f) || h.Check_lpb2(f)) : (h.Check_lpa(f) || h.Check_lpb(f));
  } else {
    l.count = upper ? h.ny2 : h.ny;
    l.span = upper ? h.lpy2 : h.lpy;
    l.e1 = upper ? h.lpc2 : h.lpc;
    l.e2 = upper ? h.lpd2 : h.lpd;
    l.spanSymbol = "py";
    l.symbol1 = "pc" + suffix;
    l.symbol2 = "pd" + suffix;
    l.w = upper ? k.Tate_w2 : k.Tate_w;
    l.m1 = upper ? m.TateM1_2 : m.TateM1;
    l.s1 = upper ? m.TateS1_2 : m.TateS1;
    l.m2 = upper ? m.TateM2_2 : m.TateM2;
    l.s2 = upper ? m.TateS2_2 : m.TateS2;
    l.x = y.TateX;
    l.overhang = upper ? (h.Check_lpc2(f) || h.Check_lpd2(f)) : (h.Check_lpc(f) || h.Check_lpd(f));
  }
  return l;
}

// Here the count is a number of spans, not of supports, so code that reads it has to look at
// frameOnly first. The load and the forces come from the same Yoko fields that the horizontal bolt
// layout uses for parts 0 and 1; the lengths come from the frame itself. The part stays 0 and
// filled stays true.
MemberLayout FrameOnlyLayout() {
  const CDataNoriwaku& f = CurNori().DataNoriwaku();
  const CDataMmtSdr& m = CurNori().DataMmtSdr();
  MemberLayout l;
  l.horizontal = true;
  l.frameOnly = true;
  l.count = f.SpanX;
  l.span = f.lx;
  l.e1 = f.la;
  l.e2 = f.lb;
  l.spanSymbol = "x";
  l.symbol1 = "a";
  l.symbol2 = "b";
  l.w = CurNori().DataKajyu().Yoko_w;
  l.m1 = m.YokoM1;
  l.s1 = m.YokoS1;
  l.m2 = m.YokoM2;
  l.s2 = m.YokoS2;
  l.x = CurNori().DataSyousa().YokoX;
  l.overhang = f.Check_la() || f.Check_lb();
  return l;
}

std::string ForcesChapterTitle(bool horizontal, int16_t part, bool fullWidth) {
  const char* frame = horizontal ? "横枠" : "縦枠";
  std::string text = "曲げモーメント・せん断力の算出";
  if (part == 0) text += !horizontal && fullWidth ? std::string("（") + frame + "）" : std::string("(") + frame + ")";
  else text += std::string(part == 1 ? "(下位のり面　" : "(上位のり面　") + frame + ")";
  return PrintModule::ChapterTitle(text);
}

report::SectionTexts MmtSdrSupanTexts(Rendering rendering, const MemberLayout& l) {
  report::SectionTexts s;
  if (!l.filled) return s;
  // The bolt layouts align to two places; the frame-only page to three.
  const bool two = !l.frameOnly;
  // The two layouts count different things, spans and supports, so each has its own mapping to an
  // entry of the coefficient table.
  const int16_t k = l.frameOnly ? SpanXEntry(l.count) : SupportEntry(l.count);
  // One span is SpanX 1 for the frame-only member but two supports for a bolt layout. That single
  // span has no inner support, so its page is titled for the middle of the span and longer members
  // for the first inner support.
  const bool centre = l.frameOnly ? l.count == 1 : l.count == 2;
  // The moment and the shear formula both quote w and the span, so each is formatted once and
  // placed twice.
  const std::string w = Force(l.w, two), span = Length(l.span);
  s.Add(QStringLiteral("Label1"), ForcesChapterTitle(l.horizontal, l.part, rendering == Rendering::Word && !l.frameOnly))
      .Add(QStringLiteral("Label9"), PrintModule::SectionTitle(SpanTitle(centre)))
      .Add(QStringLiteral("Lab1(0)"), l.spanSymbol)
      .Add(QStringLiteral("Lab1(1)"), l.spanSymbol);
  const Fractions f = Coefficients(k);
  AddMoment(s, f);
  s.Add(QStringLiteral("Label15"), w).Add(QStringLiteral("Label16"), span).Add(QStringLiteral("Label17"), Force(l.m1, two));
  AddShearFraction(s, f);
  s.Add(QStringLiteral("Label12"), w).Add(QStringLiteral("Label13"), span).Add(QStringLiteral("Label25"), Force(l.s1, two));
  AddShearTerm(s, l, two, false);
  return s;
}

// The page shows a single end length, e1 under symbol1, because it stands for equal ends; e2 does
// not appear. The table entry is fixed at 1, the single span, and is not derived from the count.
report::SectionTexts MmtSdrOneTexts(Rendering, const MemberLayout& l) {
  report::SectionTexts s;
  if (!l.filled) return s;
  // The reverse of MmtSdrSupanTexts: on this page and the two builders below, it is the frame-only
  // member that aligns to two places.
  const bool two = l.frameOnly;
  const std::string w = Force(l.w, two), span = Length(l.span);
  s.Add(QStringLiteral("Label1"), ForcesChapterTitle(l.horizontal, l.frameOnly ? 0 : l.part, false))
      .Add(QStringLiteral("Label9"), PrintModule::SectionTitle(SpanTitle(true)))
      .Add(QStringLiteral("Lab1(0)"), l.spanSymbol)
      .Add(QStringLiteral("Lab1(1)"), l.spanSymbol)
      .Add(QStringLiteral("Lab1(2)"), l.symbol1)
      .Add(QStringLiteral("Label28"), Length(l.e1));
  const Fractions f = Coefficients(1);
  AddMoment(s, f);
  s.Add(QStringLiteral("Label15"), w).Add(QStringLiteral("Label16"), span).Add(QStringLiteral("Label17"), Force(l.m1, two));
  AddShearFraction(s, f);
  s.Add(QStringLiteral("Label12"), w).Add(QStringLiteral("Label13"), span).Add(QStringLiteral("Label25"), Force(l.s1, two));
  AddShearTerm(s, l, two, l.frameOnly);
  return s;
}

report::SectionTexts MmtSdrOneHariTexts(Rendering, const MemberLayout& l) {
  report::SectionTexts s;
  if (!l.filled) return s;
  const bool two = l.frameOnly;
  const std::string w = Force(l.w, two), span = Length(l.span);
  // e the longer overhang, first on equal ends; a missing one is the
  // shorter.
  const bool firstLonger = l.e2 == kNoValue || (l.e1 != kNoValue && l.e2 <= l.e1);
  // Symbol and value are chosen by the same flag so that they cannot drift apart. With e1 = 0.5
  // and e2 = 0.8 the flag is false: e takes symbol2 and 0.8, d takes symbol1 and 0.5. With both
  // ends missing the flag is true and the order stays as given.
  const std::string& eSymbol = firstLonger ? l.symbol1 : l.symbol2;
  const std::string& dSymbol = firstLonger ? l.symbol2 : l.symbol1;
  const std::string e = Length(firstLonger ? l.e1 : l.e2), d = Length(firstLonger ? l.e2 : l.e1);
  s.Add(QStringLiteral("Label1"), ForcesChapterTitle(l.horizontal, l.frameOnly ? 0 : l.part, false))
      .Add(QStringLiteral("Label9"), PrintModule::SectionTitle(SpanTitle(true)));
  // The symbol slots and the value labels match in number: five for the span, three for e and
  // three for d. A change to one list needs a look at its partner.
  for (int i : {0, 3, 6, 7, 8}) s.Add(QStringLiteral("Lab1(%1)").arg(i), l.spanSymbol);
  for (int i : {1, 4, 9}) s.Add(QStringLiteral("Lab1(%1)").arg(i), eSymbol);
  for (int i : {2, 5, 10}) s.Add(QStringLiteral("Lab1(%1)").arg(i), dSymbol);
  for (const char* slot : {"Label16", "Label28", "Label42", "Label45", "Label13"}) s.Add(QString::fromLatin1(slot), span);
  for (const char* slot : {"Label29", "Label43", "Label46"}) s.Add(QString::fromLatin1(slot), e);
  for (const char* slot : {"Label41", "Label44", "Label47"}) s.Add(QString::fromLatin1(slot), d);
  const Fractions f = Coefficients(1);
  AddMoment(s, f);
  AddShearFraction(s, f);
  s.Add(QStringLiteral("Label15"), w)
      .Add(QStringLiteral("Label12"), w)
      .Add(QStringLiteral("Label17"), Force(l.m1, two))
      .Add(QStringLiteral("Label25"), Force(l.s1, two));
  AddShearTerm(s, l, two, l.frameOnly);
  return s;
}

// Uses entry 0 of the coefficient set and the second pair of forces, m2 and s2, where the span
// pages use m1 and s1. Without shearFraction the labels 18 to 21 are not added at all, which is
// the sole difference between the two overhang pages.
report::SectionTexts MmtSdrOverhangTexts(Rendering, const MemberLayout& l, bool shearFraction) {
  report::SectionTexts s;
  if (!l.filled) return s;
  const bool two = l.frameOnly;
  // The longer overhang governs; on equal ends the second.
  const bool first = l.e1 != kNoValue && (l.e2 == kNoValue || l.e2 < l.e1);
  // With e1 = e2 = 0.6 the second end is shown under symbol2, while MmtSdrOneHariTexts puts the
  // first end first on a tie. The second is also taken when both are missing.
  const std::string length = Length(first ? l.e1 : l.e2);
  const std::string& symbol = first ? l.symbol1 : l.symbol2;
  // With one support the overhang opens the member's chapter.
  const bool opens = !l.frameOnly && l.count == 1;
  // With more supports a span page comes before this one and carries the chapter title, so Label1
  // is added empty. The same holds for the frame-only member whatever its count.
  s.Add(QStringLiteral("Label1"), opens ? ForcesChapterTitle(l.horizontal, l.part, false) : std::string())
      .Add(QStringLiteral("Label9"), PrintModule::SectionTitle("張出し部"));
  const Fractions f = Coefficients(0);
  AddMoment(s, f);
  const std::string w = Force(l.w, two);
  s.Add(QStringLiteral("Label15"), w)
      .Add(QStringLiteral("Lab1(0)"), symbol)
      .Add(QStringLiteral("Lab1(1)"), symbol)
      .Add(QStringLiteral("Label16"), length)
      .Add(QStringLiteral("Label13"), length)
      .Add(QStringLiteral("Label17"), Force(l.m2, two))
      .Add(QStringLiteral("Label25"), Force(l.s2, two));
  if (shearFraction) AddShearFraction(s, f);
  s.Add(QStringLiteral("Label12"), w);
  AddShearTerm(s, l, two, l.frameOnly);
  return s;
}

namespace {

// Null means the case's set number lies outside the table. The callers then leave the shear fields
// of their facts at the defaults.
const MomentSendanSet* CaseSet() {
  const int16_t set = CurNori().DataSyousa().senMmtSdr;
  if (set < 0 || set >= kMomentSendanSetCount) return nullptr;
  return &MomentSendanKeisuu[static_cast<std::size_t>(set)];
}

}  // namespace

// Gathers the facts and leaves the choice and order of pages to SpanPages. The layout is asked for
// as Printed, but that serves Word too: the rendering affects nothing except the filled flag,
// which is not read here.
std::vector<std::string> SpanPagesOfCase(int16_t side, int16_t part) {
  const MemberLayout l = BoltLayout(Rendering::Printed, side, part);
  const CDataKajyu& k = CurNori().DataKajyu();
  SpanFacts facts;
  facts.side = side;
  facts.kouhouType = KouhouType;
  facts.supports = l.count;
  facts.overhang = l.overhang;
  facts.end1 = l.e1;
  facts.end2 = l.e2;
  // Three supports make two spans. A missing count is passed on as missing, since subtracting one
  // would turn the marker into an ordinary-looking number.
  const int16_t spans = l.count == kNoValueInt16 ? kNoValueInt16 : static_cast<int16_t>(l.count - 1);
  facts.haridashiSpan = CDataMmtSdr::CheckRocboltHaridashiKouryoSpan(spans, k);
  facts.haridashi = CDataMmtSdr::CheckRocboltHaridashiKouryo(CurNori().DataHaiti().senHaiti, spans, k);
  // Entry 0 is the one MmtSdrOverhangTexts prints, so the page choice sees the same shear fraction
  // the overhang page would show.
  if (const MomentSendanSet* c = CaseSet()) {
    facts.shearBunsi0 = c->SendanBunsi[0];
    facts.shearBunbo0 = c->SendanBunbo[0];
  }
  return SpanPages(facts);
}

// SpanX already counts spans, so it goes in without the subtraction a bolt layout needs. The two
// end checks are passed separately here, not joined into one overhang flag.
std::vector<std::string> FrameOnlySpanPagesOfCase() {
  const CDataNoriwaku& f = CurNori().DataNoriwaku();
  FrameOnlySpanFacts facts;
  facts.spanX = f.SpanX;
  facts.checkLa = f.Check_la();
  facts.checkLb = f.Check_lb();
  facts.la = f.la;
  facts.lb = f.lb;
  if (const MomentSendanSet* c = CaseSet()) {
    facts.shearBunsi0 = c->SendanBunsi[0];
    facts.shearBunbo0 = c->SendanBunbo[0];
  }
  return FrameOnlySpanPages(facts);
}

// LayoutOf takes this apart again: side 1 and part 2 give 12. The part must stay between 0 and 9,
// or it would spill into the side.
int32_t SpanPageArgument(int16_t side, int16_t part) { return 10 * side + part; }

namespace {

MemberLayout LayoutOf(Rendering rendering, int32_t a) {
  // Negative arguments must be caught before the split: -1 / 10 is 0 and -1 % 10 is -1, which
  // would pass for side 0 of a bolt layout.
  if (a < 0) return FrameOnlyLayout();
  return BoltLayout(rendering, static_cast<int16_t>(a / 10), static_cast<int16_t>(a % 10));
}

}  // namespace

void RegisterSpanSections() {
  using Builder = report::SectionTexts (*)(Rendering, const MemberLayout&);
  struct Page {
    const char* section;
    Builder build;
  };
  // The overhang builder has a third parameter, so two lambdas without captures fix it; having no
  // captures, they still convert to the plain Builder pointer.
  static const Page pages[] = {
      {"InsMmtSdrSupan", MmtSdrSupanTexts},
      {"InsMmtSdrOne", MmtSdrOneTexts},
      {"InsMmtSdrOneHari", MmtSdrOneHariTexts},
      {"InsMmtSdrNasi", [](Rendering r, const MemberLayout& l) { return MmtSdrOverhangTexts(r, l, false); }},
      {"InsMmtSdrHari", [](Rendering r, const MemberLayout& l) { return MmtSdrOverhangTexts(r, l, true); }},
  };
  const report::Argument argument{"10 × side + slope part, -1 the frame-only horizontal frame", -1, 29};
  // Each lambda keeps its own copy of the row. The layout is read when the section is rendered,
  // not at registration, so it reflects the case that is current at that moment.
  for (const Page& p : pages)
    report::RegisterSection(
        p.section, [p](int32_t a) { FillForm(p.section, p.build(Rendering::Printed, LayoutOf(Rendering::Printed, a))); },
        [p](docout::WordPrintOut& out, int32_t a) {
          WordWriter::WriteSection(out, p.section, [p, a] { return p.build(Rendering::Word, LayoutOf(Rendering::Word, a)); });
        },
        argument);
}

}  // namespace member

namespace PrintModule {

// The printed entries read the layout and fill the form within the call. For a WakuSideType other
// than 0 or 1 the form receives an empty list of texts.
void PrnMmtSdrSupan(int16_t WakuSideType, int16_t DanFlag) {
  report::FillForm("InsMmtSdrSupan",
                   member::MmtSdrSupanTexts(member::Rendering::Printed,
                                            member::BoltLayout(member::Rendering::Printed, WakuSideType, DanFlag)));
}
void PrnMmtSdrOne(int16_t WakuSideType, int16_t DanFlag) {
  report::FillForm("InsMmtSdrOne", member::MmtSdrOneTexts(member::Rendering::Printed,
                                                          member::BoltLayout(member::Rendering::Printed, WakuSideType, DanFlag)));
}
void PrnMmtSdrOneHari(int16_t WakuSideType, int16_t DanFlag) {
  report::FillForm("InsMmtSdrOneHari",
                   member::MmtSdrOneHariTexts(member::Rendering::Printed,
                                              member::BoltLayout(member::Rendering::Printed, WakuSideType, DanFlag)));
}
void PrnMmtSdrNasi(int16_t WakuSideType, int16_t DanFlag) {
  report::FillForm("InsMmtSdrNasi",
                   member::MmtSdrOverhangTexts(member::Rendering::Printed,
                                               member::BoltLayout(member::Rendering::Printed, WakuSideType, DanFlag), false));
}
void PrnMmtSdrHari(int16_t WakuSideType, int16_t DanFlag) {
  report::FillForm("InsMmtSdrHari",
                   member::MmtSdrOverhangTexts(member::Rendering::Printed,
                                               member::BoltLayout(member::Rendering::Printed, WakuSideType, DanFlag), true));
}
// The entries ending in Yoko need no side or part, since the frame-only layout is horizontal and
// has a single slope. They use the same forms as the bolt layouts.
void PrnMmtSdrSupanYoko() {
  report::FillForm("InsMmtSdrSupan", member::MmtSdrSupanTexts(member::Rendering::Printed, member::FrameOnlyLayout()));
}
void PrnMmtSdrOneYoko() {
  report::FillForm("InsMmtSdrOne", member::MmtSdrOneTexts(member::Rendering::Printed, member::FrameOnlyLayout()));
}
void PrnMmtSdrOneHariYoko() {
  report::FillForm("InsMmtSdrOneHari", member::MmtSdrOneHariTexts(member::Rendering::Printed, member::FrameOnlyLayout()));
}
void PrnMmtSdrNasiYoko() {
  report::FillForm("InsMmtSdrNasi", member::MmtSdrOverhangTexts(member::Rendering::Printed, member::FrameOnlyLayout(), false));
}
void PrnMmtSdrHariYoko() {
  report::FillForm("InsMmtSdrHari", member::MmtSdrOverhangTexts(member::Rendering::Printed, member::FrameOnlyLayout(), true));
}

}  // namespace PrintModule

namespace PrintWordModule {

namespace {

// Any side but 0 is the horizontal frame.
void Write(docout::WordPrintOut& out, const char* section,
           report::SectionTexts (*build)(member::Rendering, const member::MemberLayout&), int16_t side, int16_t part) {
  // The callback holds the side and part by value and not a finished layout, so the case data is
  // read when WriteSection runs it.
  WordWriter::WriteSection(out, section, [build, side, part] {
    return build(member::Rendering::Word, member::BoltLayout(member::Rendering::Word, side, part));
  });
}

void WriteFrameOnly(docout::WordPrintOut& out, const char* section,
                    report::SectionTexts (*build)(member::Rendering, const member::MemberLayout&)) {
  WordWriter::WriteSection(out, section, [build] { return build(member::Rendering::Word, member::FrameOnlyLayout()); });
}

// These two fix the shearFraction argument so that the overhang builder fits the two-parameter
// pointer that Write and WriteFrameOnly take.
report::SectionTexts Nasi(member::Rendering r, const member::MemberLayout& l) { return member::MmtSdrOverhangTexts(r, l, false); }
report::SectionTexts Hari(member::Rendering r, const member::MemberLayout& l) { return member::MmtSdrOverhangTexts(r, l, true); }

}  // namespace

// The parameter shares its name with the namespace. Before :: the language looks up only
// namespaces, types and templates, so member::MmtSdrSupanTexts still finds the function.
void WrdMmtSdrSupan(int16_t member, docout::WordPrintOut& WordPrnOut, int16_t s) {
  Write(WordPrnOut, "InsMmtSdrSupan", member::MmtSdrSupanTexts, member, s);
}
void WrdMmtSdrOne(int16_t member, docout::WordPrintOut& WordPrnOut, int16_t s) {
  Write(WordPrnOut, "InsMmtSdrOne", member::MmtSdrOneTexts, member, s);
}
void WrdMmtSdrOneHari(int16_t member, docout::WordPrintOut& WordPrnOut, int16_t s) {
  Write(WordPrnOut, "InsMmtSdrOneHari", member::MmtSdrOneHariTexts, member, s);
}
void WrdMmtSdrHari(int16_t member, docout::WordPrintOut& WordPrnOut, int16_t s) { Write(WordPrnOut, "InsMmtSdrHari", Hari, member, s); }
// The reference obliges callers to pass a variable, but Write receives a copy and the caller's
// value is left unchanged.
void WrdMmtSdrNasi(int16_t member, docout::WordPrintOut& WordPrnOut, int16_t& s) { Write(WordPrnOut, "InsMmtSdrNasi", Nasi, member, s); }
void WrdMmtSdrSupanYoko(docout::WordPrintOut& WordPrnOut) { WriteFrameOnly(WordPrnOut, "InsMmtSdrSupan", member::MmtSdrSupanTexts); }
void WrdMmtSdrOneYoko(docout::WordPrintOut& WordPrnOut) { WriteFrameOnly(WordPrnOut, "InsMmtSdrOne", member::MmtSdrOneTexts); }
void WrdMmtSdrOneHariYoko(docout::WordPrintOut& WordPrnOut) {
  WriteFrameOnly(WordPrnOut, "InsMmtSdrOneHari", member::MmtSdrOneHariTexts);
}
void WrdMmtSdrHariYoko(docout::WordPrintOut& WordPrnOut) { WriteFrameOnly(WordPrnOut, "InsMmtSdrHari", Hari); }
void WrdMmtSdrNasiYoko(docout::WordPrintOut& WordPrnOut) { WriteFrameOnly(WordPrnOut, "InsMmtSdrNasi", Nasi); }

}  // namespace PrintWordModule
