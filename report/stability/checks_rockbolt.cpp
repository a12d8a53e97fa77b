/*
 * Builds the texts of the rock-bolt check table from the current case and puts them into the
 * printed form or the Word template. The builders in checks read CurNori() at each call and return
 * slot names with formatted values; the Prn and Wrd functions only pair a section name with a
 * builder and its flags. The wanted case therefore has to be current when one of them runs. The
 * rendering changes padding and dashes, not which values appear. The slot names are shared with
 * the templates, so a builder and its form have to change together.
 */
#include "report/stability/checks_rockbolt.h"

#include "core/common/no_value.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"
#include "report/member/member_texts.h"
#include "report/word/frame/word_writer.h"

namespace checks {

namespace {

using stability::Num;

// The pad of a value: 6 on paper, Word's own in Word.
int16_t Pad(Rendering rendering, int16_t word) { return rendering == Rendering::Word ? word : 6; }

// The dash of a value the case does not have: aligned on paper only.
std::string Dash(Rendering rendering) { return rendering == Rendering::Printed ? Dash6() : kDash; }

// kNoValue is a stored marker and is compared exactly, so a length of 0 is still formatted as a
// number and only the marker gives a dash.
std::string LengthOrDash(double value, Rendering rendering) {
  return value == kNoValue ? Dash(rendering) : Num(value, 2, 2, Pad(rendering, 2));
}

// q is read only when the bearing is checked. A checked case whose q has no value still goes
// through BearingPressure, which passes on the integer marker and not this dash.
std::string BearingOrDash(Rendering rendering) {
  return RockBearingChecked() ? BearingPressure(CurNori().DataNoriwaku().q, Pad(rendering, 0)) : Dash(rendering);
}

// The slots L_n.
QString L(int n) { return QStringLiteral("L_%1").arg(n); }

}  // namespace

// Only the value 1 counts, so any other setting, 0 or not, gives dashes for both qa and q in the
// rows below.
bool RockBearingChecked() { return CurNori().DataTeityaku().Jibanshiji == 1; }

report::SectionTexts RockGaikeiTexts() {
  const CDataYokusi& y = CurNori().DataYokusi();
  const bool tangent = y.senFai != 0;
  report::SectionTexts s;
  s.Add(L(1), Num(y.Pr, 4, 1, 6)).Add(L(2), Num(y.Thita, 2, 2, 6));
  // Angle and tangent share the slot L_3, so the symbol in L_31 and the unit in L_32 have to
  // switch with it; a tangent has no unit and gets a dash.
  if (tangent) s.Add(L(3), Num(y.TanFai, 1, 5, 6)).Add(L(31), "tanφ").Add(L(32), kDash);
  else s.Add(L(3), Num(y.Fai, 2, 2, 6)).Add(L(31), " φ").Add(L(32), "°");
  return s;
}

report::SectionTexts RockHaitiTexts(Rendering rendering) {
  const CDataYokusi& y = CurNori().DataYokusi();
  // One template row serves two values, so its name, symbol, unit and number all hang on this
  // flag. In the free case Thita still appears, in L_2 of RockGaikeiTexts, whose block
  // RockKentoBlocks adds for that case alone.
  const bool free = MainModule2::IsCurFreeCase();
  report::SectionTexts s;
  s.Add(QStringLiteral("L_Koumoku"), free ? "計画安全率" : "すべり面勾配")
      .Add(QStringLiteral("L_Kigou"), free ? "PFs" : "α'")
      .Add(QStringLiteral("L_Tani"), free ? kDash : "°")
      .Add(L(1), Num(free ? y.PFs : y.Thita, 2, 2, Pad(rendering, 2)))
      .Add(L(2), Num(y.Suihei, 2, 3, Pad(rendering, 2)))
      .Add(L(3), notation::DecK(y.Dansuu, 2, 0, Pad(rendering, 2)))
      .Add(L(4), Num(y.Alpha, 2, 2, Pad(rendering, 2)));
  return s;
}

report::SectionTexts RockKouzaiTexts(Rendering rendering, bool shear) {
  const CDataRockbolt& r = CurNori().DataRockbolt();
  report::SectionTexts s;
  s.Add(L(1), notation::FmtK(std::string_view(r.Kouzai), 6)).Add(L(2), Num(r.Menseki, 4, 1, Pad(rendering, 2)));
  // Whether the row exists depends on the form (shear), whether it holds a number on the case
  // (senSendan). With shear true and senSendan 0, L_3 is a dash and σsa still goes to L_4.
  if (shear) s.Add(L(3), r.senSendan != 0 ? Num(r.KyoyouSendan, 3, 0, Pad(rendering, 2)) : Dash(rendering));
  s.Add(L(shear ? 4 : 3), Num(r.KyoyouHippari, 3, 0, Pad(rendering, 2)));
  return s;
}

report::SectionTexts RockTeityakuTexts(Rendering rendering, bool stableLayer) {
  const CDataTeityaku& t = CurNori().DataTeityaku();
  const int16_t w = Pad(rendering, 2);
  // The stable layer's friction moves the rows below it down by one.
  const int k = stableLayer ? 1 : 0;
  report::SectionTexts s;
  s.Add(L(1), Num(t.Tyokkei, 3, 1, w)).Add(L(2), Num(t.Sakkoukei, 3, 0, w)).Add(L(3), Num(t.Masatu, 1, 2, w));
  if (stableLayer) s.Add(L(4), Num(t.Masatu2, 1, 2, w));
  // With the stable layer k is 1, so Masatu2 takes L_4, futyaku L_5 and fs L_6; without it futyaku
  // is L_4 and fs L_5.
  s.Add(L(4 + k), Num(t.futyaku, 1, 2, w)).Add(L(5 + k), Num(t.fs, 1, 1, w));
  return s;
}

report::SectionTexts RockTeigenTexts(Rendering rendering, bool slope) {
  const CDataYokusi& y = CurNori().DataYokusi();
  report::SectionTexts s;
  s.Add(L(1), Num(y.TeigenKeisuu, 2, 1, Pad(rendering, 1)));
  // The second row belongs to InsHyouRockKentoTeigen1 only, whose block RockKentoBlocks gives 600
  // where InsHyouRockKentoTeigen2 gets 300.
  if (slope) s.Add(L(2), Num(y.myu, 2, 1, Pad(rendering, 1)));
  return s;
}

report::SectionTexts RockHakonukiTexts(Rendering rendering) {
  report::SectionTexts s;
  s.Add(L(1), notation::DecK(CurNori().DataNoriwaku().Hakonuki, 4, 0, Pad(rendering, 2)));
  return s;
}

report::SectionTexts RockJibanTexts(Rendering rendering) {
  report::SectionTexts s;
  s.Add(L(1), RockBearingChecked() ? notation::DecK(CurNori().DataTeityaku().qa, 4, 0, Pad(rendering, 2)) : Dash(rendering));
  return s;
}

report::SectionTexts RockJibanQTexts(Rendering rendering) {
  report::SectionTexts s;
  s.Add(L(1), BearingOrDash(rendering));
  return s;
}

report::SectionTexts RockKekka1Texts(Rendering rendering, bool soil) {
  const CNoriBase& n = CurNori();
  const CDataYokusi& y = n.DataYokusi();
  const CDataTeityaku& t = n.DataTeityaku();
  report::SectionTexts s;
  s.Add(L(1), Num(y.PFs, 2, 2, Pad(rendering, 2)))
      .Add(L(2), Num(y.HokyougoFs, 2, 2, Pad(rendering, 2)))
      .Add(L(3), Num(n.DataKajyu().Pt, 4, 1, Pad(rendering, 2)))
      .Add(L(4), Num(t.LLa, 2, 2, Pad(rendering, 2)));
  // The soil-crete extras are numbered after the shared values, so L_1 to L_6 mean the same in
  // both forms and need no shift like the one in RockTeityakuTexts.
  if (soil) s.Add(L(8), Num(t.LLfDash, 2, 2, Pad(rendering, 2))).Add(L(9), Num(t.LL0, 2, 2, Pad(rendering, 2)));
  s.Add(L(5), LengthOrDash(t.LLf, rendering)).Add(L(6), LengthOrDash(t.ll, rendering));
  // The soil-crete table ends with this block, so q is shown here and not in
  // InsHyouRockKentoJiban_q.
  if (soil) s.Add(L(7), BearingOrDash(rendering));
  return s;
}

report::SectionTexts RockKekka2Texts(Rendering rendering) {
  const CNoriBase& n = CurNori();
  const CDataRockbolt& r = n.DataRockbolt();
  const CDataTeityaku& t = n.DataTeityaku();
  const int16_t w = Pad(rendering, 2);
  report::SectionTexts s;
  s.Add(L(1), Num(n.DataKajyu().Pt, 4, 1, w))
      .Add(L(2), Num(r.Sendan, 4, 1, w))
      .Add(L(3), Num(r.Hippari, 4, 1, w))
      .Add(L(4), Num(t.La1, 1, 2, w))
      .Add(L(5), Num(t.La2, 1, 2, w))
      .Add(L(6), Num(t.LLa, 2, 2, w))
      .Add(L(7), LengthOrDash(t.LLf, rendering))
      .Add(L(8), LengthOrDash(t.ll, rendering));
  return s;
}

}  // namespace checks

namespace {

using checks::Rendering;

void Fill(const char* section, const report::SectionTexts& texts) { stability::FillForm(section, texts); }
// The builder is handed over uncalled, so the texts are made when WriteSection asks for them; Fill
// gets them ready made.
void Write(docout::WordPrintOut& out, const char* section, const std::function<report::SectionTexts()>& texts) {
  WordWriter::WriteSection(out, section, texts, true);
}

}  // namespace

namespace PrintModule3 {

// With this constant Pad gives 6, whatever Word width a builder names. RockGaikeiTexts takes no
// rendering, its pad being 6 in both.
constexpr Rendering P = Rendering::Printed;

void PrnHyouRockKentoGaikei() { Fill("InsHyouRockKentoGaikei", checks::RockGaikeiTexts()); }
void PrnHyouRockKentoHaiti() { Fill("InsHyouRockKentoHaiti", checks::RockHaitiTexts(P)); }
void PrnHyouRockKentoKouzai1() { Fill("InsHyouRockKentoKouzai1", checks::RockKouzaiTexts(P, false)); }
void PrnHyouRockKentoKouzai2() { Fill("InsHyouRockKentoKouzai2", checks::RockKouzaiTexts(P, true)); }
// The digit is no count of friction values: InsHyouRockKentoTeityaku1 has τ1 and τ2 among six
// slots, InsHyouRockKentoTeityaku2 a single τ among five.
void PrnHyouRockKentoTeityaku1() { Fill("InsHyouRockKentoTeityaku1", checks::RockTeityakuTexts(P, true)); }
void PrnHyouRockKentoTeityaku2() { Fill("InsHyouRockKentoTeityaku2", checks::RockTeityakuTexts(P, false)); }
void PrnHyouRockKentoTeigen1() { Fill("InsHyouRockKentoTeigen1", checks::RockTeigenTexts(P, true)); }
void PrnHyouRockKentoTeigen2() { Fill("InsHyouRockKentoTeigen2", checks::RockTeigenTexts(P, false)); }
void PrnHyouRockKentoHakonuki() { Fill("InsHyouRockKentoHakonuki", checks::RockHakonukiTexts(P)); }
void PrnHyouRockKentoJiban() { Fill("InsHyouRockKentoJiban", checks::RockJibanTexts(P)); }
void PrnHyouRockKentoKekka1() { Fill("InsHyouRockKentoKekka1", checks::RockKekka1Texts(P, false)); }
void PrnHyouRockKentoKekka1Soil() { Fill("InsHyouRockKentoKekka1Soil", checks::RockKekka1Texts(P, true)); }
void PrnHyouRockKentoKekka2() { Fill("InsHyouRockKentoKekka2", checks::RockKekka2Texts(P)); }
void PrnHyouRockKentoJiban_q() { Fill("InsHyouRockKentoJiban_q", checks::RockJibanQTexts(P)); }

}  // namespace PrintModule3

namespace PrintWordModule3 {

// Write wants a callable without arguments, so the writers wrap a builder in a lambda that fixes W
// and the flag; as a namespace constant W needs no capture. RockGaikeiTexts has no parameters and
// is passed as it is.
constexpr Rendering W = Rendering::Word;

void WrdHyouRockKentoGaikei(docout::WordPrintOut& o) { Write(o, "InsHyouRockKentoGaikei", checks::RockGaikeiTexts); }
void WrdHyouRockKentoHaiti(docout::WordPrintOut& o) { Write(o, "InsHyouRockKentoHaiti", [] { return checks::RockHaitiTexts(W); }); }
void WrdHyouRockKentoKouzai1(docout::WordPrintOut& o) {
  Write(o, "InsHyouRockKentoKouzai1", [] { return checks::RockKouzaiTexts(W, false); });
}
void WrdHyouRockKentoKouzai2(docout::WordPrintOut& o) {
  Write(o, "InsHyouRockKentoKouzai2", [] { return checks::RockKouzaiTexts(W, true); });
}
void WrdHyouRockKentoTeityaku1(docout::WordPrintOut& o) {
  Write(o, "InsHyouRockKentoTeityaku1", [] { return checks::RockTeityakuTexts(W, true); });
}
void WrdHyouRockKentoTeityaku2(docout::WordPrintOut& o) {
  Write(o, "InsHyouRockKentoTeityaku2", [] { return checks::RockTeityakuTexts(W, false); });
}
void WrdHyouRockKentoTeigen1(docout::WordPrintOut& o) {
  Write(o, "InsHyouRockKentoTeigen1", [] { return checks::RockTeigenTexts(W, true); });
}
void WrdHyouRockKentoTeigen2(docout::WordPrintOut& o) {
  Write(o, "InsHyouRockKentoTeigen2", [] { return checks::RockTeigenTexts(W, false); });
}
void WrdHyouRockKentoHakonuki(docout::WordPrintOut& o) {
  Write(o, "InsHyouRockKentoHakonuki", [] { return checks::RockHakonukiTexts(W); });
}
void WrdHyouRockKentoJiban(docout::WordPrintOut& o) { Write(o, "InsHyouRockKentoJiban", [] { return checks::RockJibanTexts(W); }); }
void WrdHyouRockKentoKekka1(docout::WordPrintOut& o) {
  Write(o, "InsHyouRockKentoKekka1", [] { return checks::RockKekka1Texts(W, false); });
}
void WrdHyouRockKentoKekka1Soil(docout::WordPrintOut& o) {
  Write(o, "InsHyouRockKentoKekka1Soil", [] { return checks::RockKekka1Texts(W, true); });
}
void WrdHyouRockKentoKekka2(docout::WordPrintOut& o) { Write(o, "InsHyouRockKentoKekka2", [] { return checks::RockKekka2Texts(W); }); }
void WrdHyouRockKentoJiban_q(docout::WordPrintOut& o) {
  Write(o, "InsHyouRockKentoJiban_q", [] { return checks::RockJibanQTexts(W); });
}

}  // namespace PrintWordModule3
