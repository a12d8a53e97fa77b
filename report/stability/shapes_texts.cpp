/*
 * Describes the shape pages as tables and turns them into texts for the printed forms and for
 * Word. Pages holds, per section, the figure and a list of slots, each naming a label, a quantity
 * and a number format. ShapeTexts finds the page through PageOf and lets Text format each slot
 * with the value Real reads from the current case. FillShape and WriteShape put the figure and
 * these texts into a form or a Word document. The tables are built once and hold no values, so
 * switching the current case needs no refresh; the summary row is formatted separately from
 * DataYokusi.
 */
#include "report/stability/shapes_texts.h"

#include <stdexcept>
#include <vector>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"
#include "report/print/engine/form.h"
#include "report/print/engine/report_picture.h"
#include "report/word/frame/word_writer.h"
#include "shell/app_paths.h"

namespace stability {

namespace {

// What a slot of a shape table shows, read from the current case.
enum class Q {
  // A trailing 0, 1 or 2 on the Heiyou names is the array index that Real reads.
  L0, H0, KoubaiHi, Thita0, L1, L2, L3, H1, Alpha, Beta, Surcharge,
  HeiyouL0, HeiyouH0, HeiyouB0, HeiyouHd0, HeiyouL1, HeiyouH1, HeiyouB1, HeiyouHd1,
  HeiyouAlpha0, HeiyouAlpha1, HeiyouAlpha2, KoubaiHi1, Thita1,
  HoukaiN,  // the 16-bit count: its -32768 is no value too
};

// Reads the case afresh on each call, so a page must be built without switching the current case
// halfway, or its slots would mix two cases.
double Real(Q q) {
  const CDataTikei& t = CurNori().DataTikei();
  switch (q) {
    case Q::L0: return t.L0;
    case Q::H0: return t.H0;
    case Q::KoubaiHi: return t.koubaiHi;
    case Q::Thita0: return t.thita0;
    case Q::L1: return t.L1;
    case Q::L2: return t.L2;
    case Q::L3: return t.L3;
    case Q::H1: return t.H1;
    case Q::Alpha: return t.Alpha;
    case Q::Beta: return t.beta;
    // This is the load value itself. Whether it appears is decided by the choice of a "W" page,
    // not here.
    case Q::Surcharge: return t.JyousaiKajyuu;
    // The combined single-slope tables use index 0 as well, so the lower stage and a single slope
    // share the same storage.
    case Q::HeiyouL0: return t.HeiyouL[0];
    case Q::HeiyouH0: return t.HeiyouH[0];
    case Q::HeiyouB0: return t.HeiyouB[0];
    case Q::HeiyouHd0: return t.HeiyouHd[0];
    case Q::HeiyouL1: return t.HeiyouL[1];
    case Q::HeiyouH1: return t.HeiyouH[1];
    case Q::HeiyouB1: return t.HeiyouB[1];
    case Q::HeiyouHd1: return t.HeiyouHd[1];
    case Q::HeiyouAlpha0: return t.HeiyouAlpha[0];
    case Q::HeiyouAlpha1: return t.HeiyouAlpha[1];
    case Q::HeiyouAlpha2: return t.HeiyouAlpha[2];
    case Q::KoubaiHi1: return t.KoubaiHi1;
    case Q::Thita1: return t.Thita1;
    // Listed without a default label so that the compiler can warn when a new quantity is left out
    // of the switch.
    case Q::HoukaiN: break;
  }
  // Text handles the count before calling Real, so only a new caller or an unhandled quantity gets
  // here.
  throw std::logic_error("not a real quantity");
}

// One value slot: Digits (n, d) padded to w; Word's own pad where its page
// differs (-1: as printed). Both write the same decimals.
struct Slot {
  // The tables initialise slots by position, so the order of these members is part of each table:
  // {"Lab1", Q::HeiyouL0, 3, 3, 2, 1} means n 3, d 3, printed pad 2 and Word pad 1.
  const char* label;
  Q q;
  int16_t n, d, w;
  // A pad of 0 counts as Word's own value; only a negative one falls back to w.
  int16_t wordW = -1;
};

// The pointers refer to string literals, so a Page can be copied without any ownership concern.
struct Page {
  // The lookup key, and also the name of the form and the source of the Word template's name.
  const char* section;
  const char* figure;  // "" for none
  // The order here is the order in which the texts are added.
  std::vector<Slot> values;
};

// The quantities shared by many tables, with their usual number texts.
Slot L0(const char* l, int16_t w = 6) { return {l, Q::L0, 2, 3, w}; }
Slot H0(const char* l, int16_t w = 6) { return {l, Q::H0, 2, 3, w}; }
// Takes the gradient of the slope itself; the upper stage has its own quantity, KoubaiHi1, and is
// written out in its table.
Slot Gradient(const char* l, int16_t w = 1) { return {l, Q::KoubaiHi, 1, 2, w}; }
Slot Angle0(const char* l, int16_t w = 2) { return {l, Q::Thita0, 2, 2, w}; }
// The quantity is a parameter because the same label means different things on different pages:
// Lab2 is L2 on InsHoukaiKusabi but HeiyouB0 on InsHoukaiKusabiT.
Slot Length(const char* l, Q q, int16_t w = 6) { return {l, q, 2, 3, w}; }
Slot Degrees(const char* l, Q q, int16_t w = 6) { return {l, q, 2, 2, w}; }
// The format is fixed, as the count is a whole number: d is 0.
Slot Count(const char* l) { return {l, Q::HoukaiN, 2, 0, 6}; }
// Has n 3 where the lengths have 2; the combined pages pass a smaller pad than the default 6.
Slot Surcharge(const char* l, int16_t w = 6) { return {l, Q::Surcharge, 3, 2, w}; }

// Takes the list by value, so the shared base table stays unchanged and can be extended again for
// another page. The additions come last.
std::vector<Slot> Plus(std::vector<Slot> values, std::initializer_list<Slot> more) {
  values.insert(values.end(), more);
  return values;
}

// Built on the first call and kept, so references to its pages remain valid for the rest of the
// program. Initialisation of the local static is thread-safe.
const std::vector<Page>& Pages() {
  static const std::vector<Page> pages = [] {
    // The combined single-slope cases.
    const std::vector<Slot> straight = {Length("Lab1", Q::L1, 2), Length("Lab2", Q::L2, 2), Length("Lab3", Q::H1, 2),
                                        {"Lab4", Q::Alpha, 2, 2, 1}, Gradient("Lab5"), Angle0("Lab6", 1)};
    // Lab6 is skipped: it is the second angle, which only wedge B has.
    const std::vector<Slot> wedgeA = {{"Lab1", Q::HeiyouL0, 3, 3, 1},  Length("Lab2", Q::HeiyouH0, 2),
                                      Length("Lab3", Q::HeiyouB0, 2),  Length("Lab4", Q::HeiyouHd0, 2),
                                      Degrees("Lab5", Q::HeiyouAlpha0, 2), Gradient("Lab7"), Angle0("Lab8", 1)};
    // The first slot is padded to 2 in print and to 1 in Word, whereas wedge A uses 1 for both;
    // that is why it is not built from wedgeA.
    const std::vector<Slot> wedgeB = {{"Lab1", Q::HeiyouL0, 3, 3, 2, 1}, Length("Lab2", Q::HeiyouH0, 2),
                                      Length("Lab3", Q::HeiyouB0, 2),        Length("Lab4", Q::HeiyouHd0, 2),
                                      Degrees("Lab5", Q::HeiyouAlpha0, 2),   Degrees("Lab6", Q::HeiyouAlpha1, 2),
                                      Gradient("Lab7"),                      Angle0("Lab8", 1)};
    const std::vector<Slot> upper = {Length("Lab1", Q::L1, 2), Length("Lab2", Q::H1, 2), Degrees("Lab3", Q::Alpha, 2),
                                     Gradient("Lab4", 2), Angle0("Lab5"), Degrees("Lab6", Q::Beta, 2)};
    // Written out instead of using Plus, because L2 under Lab7 comes third and not at the end.
    const std::vector<Slot> upperW = {Length("Lab1", Q::L1, 2), Length("Lab2", Q::H1, 2), Length("Lab7", Q::L2, 2),
                                      Degrees("Lab3", Q::Alpha, 2), Gradient("Lab4", 2), Angle0("Lab5"),
                                      Degrees("Lab6", Q::Beta, 2), Surcharge("Lab8", 2)};
    // The frame-only cases.
    const std::vector<Slot> kusabi = {L0("Lab7"), H0("Lab8"), Gradient("Lab9"), Angle0("Lab6"), Length("Lab1", Q::L1),
                                      Length("Lab4", Q::H1), Length("Lab2", Q::L2), Count("Lab3"), Degrees("Lab5", Q::Alpha)};
    // The width under Lab2 comes from HeiyouB0 instead of L2, and Lab10 is taken by HeiyouHd0. The
    // surcharge therefore moves to Lab11 on the "TW" page.
    const std::vector<Slot> kusabiT = {L0("Lab7"), H0("Lab8"), Gradient("Lab9"), Angle0("Lab6"), Length("Lab1", Q::L1),
                                       Length("Lab4", Q::H1), Length("Lab2", Q::HeiyouB0), Count("Lab3"),
                                       Degrees("Lab5", Q::Alpha), Length("Lab10", Q::HeiyouHd0)};
    // Holds just the six slots common to the four Jyoubu pages. What follows differs even under
    // equal labels: Lab11 is L2 on the "W" page and HeiyouB0 on the "T" pages.
    const std::vector<Slot> jyoubuHead = {L0("Lab7"), H0("Lab8"), Gradient("Lab9"), Angle0("Lab6"), Length("Lab1", Q::L1),
                                          Length("Lab4", Q::H1)};
    const std::vector<Slot> jyoubuT = Plus(jyoubuHead, {Count("Lab3"), Length("Lab2", Q::HeiyouHd0), Degrees("Lab5", Q::Alpha),
                                                        Degrees("Lab10", Q::Beta), Length("Lab11", Q::HeiyouB0)});
    // The two-stage cases: the upper stage reads index 1, the lower 0.
    const std::vector<Slot> twoStage = {{"Lab1", Q::HeiyouL1, 3, 3, 2, 1},
                                        Length("Lab2", Q::HeiyouH1, 2),
                                        Length("Lab3", Q::HeiyouB1, 2),
                                        Length("Lab4", Q::HeiyouHd1, 2),
                                        {"Lab7", Q::KoubaiHi1, 1, 2, 1},
                                        {"Lab8", Q::Thita1, 2, 2, 1},
                                        {"Lab9", Q::HeiyouL0, 3, 3, 2, 1},
                                        Length("Lab10", Q::HeiyouH0, 2),
                                        Length("Lab11", Q::HeiyouB0, 2),
                                        Length("Lab12", Q::HeiyouHd0, 2),
                                        Gradient("Lab13"),
                                        Angle0("Lab14", 1),
                                        Degrees("Lab17", Q::HeiyouAlpha0, 2),
                                        Degrees("Lab16", Q::HeiyouAlpha1, 2)};
    // Type B differs from type A by one more angle, index 2 under Lab15.
    const std::vector<Slot> twoStageB = Plus(twoStage, {Degrees("Lab15", Q::HeiyouAlpha2, 2)});
    // Section names must match the strings in the page entries and in ShapePageOfCase letter for
    // letter. The surcharge label is whichever one the form reserves, so it cannot be computed
    // from the base table.
    return std::vector<Page>{
        {"InsAnchorSHoukai", "HeiyouSHoukai.wmf", straight},
        {"InsAnchorSHoukaiW", "HeiyouSHoukaiW.wmf", Plus(straight, {Surcharge("Lab7", 1)})},
        {"InsAnchorANorikeijyou", "HeiyouA.wmf", wedgeA},
        {"InsAnchorANorikeijyouW", "HeiyouAW.wmf", Plus(wedgeA, {Surcharge("Lab9", 1)})},
        {"InsAnchorBNorikeijyou", "HeiyouB.wmf", wedgeB},
        {"InsAnchorBNorikeijyouW", "HeiyouBW.wmf", Plus(wedgeB, {Surcharge("Lab9", 2)})},
        {"InsHoukaiHeiyouJyobuSyamen", "HoukaiHeiyouJyoubu.wmf", upper},
        {"InsHoukaiHeiyouJyobuSyamenW", "HoukaiHeiyouJyoubuW.wmf", upperW},
        {"InsNoriKeijyou", "NoriKeijyou.wmf", {L0("Lab1", 4), H0("Lab2", 4), Gradient("Lab3", 2), Angle0("Lab4")}},
        {"InsHeiyouNori", "", {L0("Lab6"), H0("Lab7"), Gradient("Lab8"), Angle0("Lab5")}},
        {"InsHoukaiEnko", "HoukaiEnko.wmf",
         {L0("Lab6"), H0("Lab7"), Gradient("Lab8"), Angle0("Lab5"), Length("Lab1", Q::L1), Length("Lab2", Q::L2),
          Length("Lab4", Q::L3), Count("Lab3")}},
        {"InsHoukaiKusabi2", "HoukaiKusabi2.wmf",
         {L0("Lab6"), H0("Lab7"), Gradient("Lab8"), Angle0("Lab5"), Length("Lab1", Q::L1), Length("Lab2", Q::L2),
          Length("Lab4", Q::L3), Count("Lab3"), Degrees("Lab9", Q::Alpha)}},
        {"InsHoukaiKusabi", "HoukaiKusabi.wmf", kusabi},
        {"InsHoukaiKusabiW", "HoukaiKusabiW.wmf", Plus(kusabi, {Surcharge("Lab10")})},
        {"InsHoukaiKusabiT", "HoukaiKusabiT.wmf", kusabiT},
        {"InsHoukaiKusabiTW", "HoukaiKusabiTW.wmf", Plus(kusabiT, {Surcharge("Lab11")})},
        {"InsHoukaiJyoubu", "HoukaiJyoubu.wmf",
         Plus(jyoubuHead, {Count("Lab3"), Degrees("Lab5", Q::Alpha), Degrees("Lab10", Q::Beta)})},
        {"InsHoukaiJyoubuW", "HoukaiJyoubuW.wmf",
         Plus(jyoubuHead, {Length("Lab11", Q::L2), Count("Lab3"), Degrees("Lab5", Q::Alpha), Degrees("Lab10", Q::Beta),
                           Surcharge("Lab12")})},
        {"InsHoukaiJyoubuT", "HoukaiJyoubuT.wmf", jyoubuT},
        {"InsHoukaiJyoubuTW", "HoukaiJyoubuTW.wmf", Plus(jyoubuT, {Surcharge("Lab12")})},
        {"InsNoriKeijyouAnchor2A", "Heiyou2A.wmf", twoStage},
        {"InsNoriKeijyouAnchor2AW", "Heiyou2AW.wmf", Plus(twoStage, {Surcharge("Lab18", 2)})},
        {"InsNorikeijyouAnchor2B", "Heiyou2B.wmf", twoStageB},
        {"InsNorikeijyouAnchor2BW", "Heiyou2BW.wmf", Plus(twoStageB, {Surcharge("Lab18", 2)})},
    };
  }();
  return pages;
}

// A linear search with an exact, case-sensitive comparison. The result refers into the static
// table and may be kept.
const Page& PageOf(std::string_view section) {
  for (const Page& p : Pages())
    if (section == p.section) return p;
  // The summary row InsAnchorBSSA ends here too, as it has no entry in the table.
  throw std::out_of_range("no shape page " + std::string(section));
}

std::string Text(const Slot& s, Rendering rendering) {
  const bool word = rendering == Rendering::Word;
  // For Lab1 of wedge B (w 2, wordW 1) Word gets 1 and print 2; for Lab2 (w 2, wordW -1) both get
  // 2.
  const int16_t w = word && s.wordW >= 0 ? s.wordW : s.w;
  // The count keeps its 16-bit type, so that -32768 reads as no value.
  if (s.q == Q::HoukaiN) return notation::DecK(CurNori().DataKajyu().HoukaiN, s.n, s.d, w);
  // Reached only for quantities Real knows, since the count has already returned.
  return Num(Real(s.q), s.n, s.d, w);
}

}  // namespace

// Both renderings run through the same slots, so labels and order cannot drift apart; only the pad
// chosen in Text depends on the rendering.
report::SectionTexts ShapeTexts(std::string_view section, Rendering rendering) {
  report::SectionTexts texts;
  for (const Slot& s : PageOf(section).values) texts.Add(QString::fromLatin1(s.label), Text(s, rendering));
  return texts;
}

// Works without the page table, because these values come from DataYokusi, which Real does not
// read.
report::SectionTexts SummaryRowTexts(Rendering rendering) {
  const CDataYokusi& y = CurNori().DataYokusi();
  report::SectionTexts texts;
  texts.Add(QStringLiteral("Lab1"), Num(y.PFs, 1, 2, 3))
      .Add(QStringLiteral("Lab2"), Num(y.fs, 1, 2, 3))
      .Add(QStringLiteral("Lab3"), Num(y.C, 3, 1, 3))
      .Add(QStringLiteral("Lab4"), Num(y.Fai, 2, 2, 3))
      .Add(QStringLiteral("Lab5"), Num(y.Pr, 4, 1, rendering == Rendering::Word ? 1 : 3));
  return texts;
}

// The page is looked up first, so an unknown section throws before any form is loaded.
void FillShape(std::string_view section) {
  const Page& page = PageOf(section);
  // Uses page.section and not the argument: the table's string is null-terminated, which a
  // string_view does not guarantee.
  report::Form& form = *report::Load(QString::fromLatin1(page.section));
  if (*page.figure) {
    const QString path = shell::ProgramFolder() + QStringLiteral("\\Report\\") + QString::fromLatin1(page.figure);
    // Set before the texts, so when loading the figure throws, the form has not been filled.
    form.Item(u"ImgKeijyou").Picture = report::LoadReportPicture(path);
  }
  report::Fill(form, ShapeTexts(section, Rendering::Printed));
}

// The steps depend on their order: the lookup supplies the template name, and the template must be
// open before its picture mark and texts can be replaced.
void WriteShape(docout::WordPrintOut& out, std::string_view section) {
  const Page& page = PageOf(section);
  // Returning here also skips the picture, so a template that was not opened is left without
  // partial output.
  if (!WordWriter::Open(out, report::WordTemplateOf(page.section))) return;
  // Passes the bare file name, whereas FillShape builds the full path under the program folder
  // itself.
  if (*page.figure) WordWriter::Picture(out, "#ImgKeijyou#", page.figure);
  report::Write(out, page.section, ShapeTexts(section, Rendering::Word));
}

}  // namespace stability
