/*
 * Builds the limit-state tables by choosing a form name from the kind, collecting the values of
 * the current case, and dropping the slots that form does not have. An empty form name stops the
 * chain at every step: the builder returns no texts, the printed filler returns null and the Word
 * writer does nothing. The forces and checks are addressed by side, 0 for the vertical frame, 1
 * for the horizontal and 2 for one section shared by both. CurNori(), CurNoriNo and KouhouType are
 * shared state and must stay on the same case from choosing the form to filling it.
 */
#include "report/summary/limit_state_tables.h"

#include "core/common/no_value.h"
#include "core/data/data_smart_reader.h"
#include "core/design_case.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"
#include "report/common/prn_common_tools.h"
#include "report/print/engine/form.h"
#include "report/summary/result_tables.h"
#include "report/word/frame/word_writer.h"

namespace summary {

namespace {

using report::SectionTexts;

// A reader bound to the current case for one call.
CDataSmartReader Reader() {
  CDataSmartReader r;
  r.Init(CurNori());
  return r;
}

std::string F(double value, int16_t i, int16_t d) { return CPrnCommonTools::FieldFormatText(value, i, d); }

// The bar's name as stored; empty for a line without a bar.
std::string BarName(int16_t no) {
  // The range test keeps the index inside KikakuTekkin: a negative number, or kTekkinCount and
  // above, gives an empty name.
  return no >= 0 && no < kTekkinCount ? KikakuTekkin[static_cast<size_t>(no)].Name : std::string();
}

uint32_t RedWhen(bool red) { return red ? kRed : 0; }

// The fields the section's form has, in their order.
SectionTexts Only(const std::string& section, const SectionTexts& texts) {
  SectionTexts out;
  // The builders may add more slots than a form has and rely on this filter. It asks
  // WordPlaceholder for the printed rendering too, so a new slot that is not known there
  // disappears silently from both.
  for (const report::SectionText& t : texts.Items())
    if (report::WordPlaceholder(section, t.slot)) out.Add(t.slot, t.text, t.color);
  return out;
}

// This is a switch for the whole case, not for one result line; any value but 0 turns the stirrup
// fields on.
bool Stirrups() { return CurNori().DataStarrap().IsStarrap != 0; }

// A kind's form name, "" for another kind.
std::string OfKind(int16_t kind, const char* one, const char* two) {
  if (kind == 1) return one;
  if (kind == 2) return two;
  return std::string();
}

// The checks of one line into the fields of prefix p ("" one line, "y",
// "x"): bars, ratio, bending, stirrups; the shear as the table asks.
void AddLineChecks(SectionTexts& s, const CDataKekkaLineSeinou& l, const QString& p, bool oneLine) {
  // Joins prefix, name and "Label": with p "y", "tKei" becomes "ytKeiLabel", and with an empty p
  // it becomes "tKeiLabel".
  auto slot = [&p](const char* name) { return p + QString::fromLatin1(name) + QStringLiteral("Label"); };
  // The limit slots AssykuHakaiRangeLabel and TekkinHiRangeLabel have no prefix and exist once per
  // table. Only the single line or the vertical row writes them, so the horizontal row cannot
  // overwrite them.
  const bool y = p.isEmpty() || p == QLatin1String("y");
  // The bar count turns red when both numbers are present and the count exceeds its maximum: 4
  // against 3 is red, 4 against 4 is not. Without the sentinel tests a missing value would take
  // part in the comparison.
  s.Add(slot("tKei"), BarName(l.Tekkin.TekkinNo))
      .Add(slot("tHon"), notation::Str(l.Tekkin.Honsuu),
           RedWhen(l.Tekkin.MaxHonsuu != kNoValueInt16 && l.Tekkin.Honsuu != kNoValueInt16 && l.Tekkin.MaxHonsuu < l.Tekkin.Honsuu));
  if (oneLine) {
    // The "(片側)" note is cleared for the RT frame method with select index 1 and stands in every
    // other combination.
    const int16_t method = KouhouType;
    const int16_t entry = CurNori().DataNoriwaku().RTFrameSelectIndex;
    s.Add(QStringLiteral("tKatagawaLabel"), method == kKouhouRTFrame && entry == 1 ? "" : "(片側)");
  }
  // The one-line form spells this slot with a small h, "TekkinhiLabel", so slot() cannot build it.
  // The colour follows the stored judgement; the ratio is not compared with its limit here.
  s.Add(p.isEmpty() ? QStringLiteral("TekkinhiLabel") : slot("TekkinHi"), F(l.p, 0, 5), RedWhen(l.pb75Hantei == kHanteiNG));
  // A ratio judgement without value leaves the bending check empty.
  if (l.pb75Hantei == kHanteiOK) s.Add(slot("GamM"), F(l.GanmaiM, 0, 2), RedWhen(l.GanmaiMHantei == kHanteiNG));
  else s.Add(slot("GamM"), l.pb75Hantei == kHanteiNG ? "－ " : "");
  if (oneLine) {
    // In the one-line table a missing shear judgement puts the dash in both the value and its
    // limit, so no "≦1.00" stands beside an empty check.
    const bool none = l.GanmaiV1Hantei == kHanteiNone;
    s.Add(slot("GamV1"), none ? "－ " : F(l.GanmaiV1, 0, 2), RedWhen(!none && l.GanmaiV1Hantei == kHanteiNG))
        .Add(QStringLiteral("gamV1RangeLabel"), none ? "－ " : "≦1.00");
  } else {
    // The two-row table goes by VwcdHantei instead. When that is NG the shear value gives way to a
    // black dash, and the red appears on the Vyd cell below, provided the case has stirrups.
    const bool made = l.VwcdHantei != kHanteiNG;
    s.Add(slot("GamV1"), made ? F(l.GanmaiV1, 0, 2) : "－ ", RedWhen(made && l.GanmaiV1Hantei == kHanteiNG));
  }
  // Both branches write the same slots, so a case without stirrups shows dashes rather than
  // whatever text the form holds.
  if (Stirrups()) {
    s.Add(slot("sKei"), BarName(l.Starrap.TekkinNo))
        .Add(slot("sKankaku"), F(l.Starrap.Kankaku, 0, 0))
        .Add(slot("AssykuHakai"), F(l.Vyd, 0, 2), RedWhen(l.VwcdHantei == kHanteiNG));
    if (y) s.Add(QStringLiteral("AssykuHakaiRangeLabel"), "≦" + notation::Fmt(l.Vwcd, "0.00"));
  } else {
    s.Add(slot("sKei"), "－").Add(slot("sKankaku"), "－").Add(slot("AssykuHakai"), "－ ");
    if (y) s.Add(QStringLiteral("AssykuHakaiRangeLabel"), "－ ");
  }
  if (y) s.Add(QStringLiteral("TekkinHiRangeLabel"), "≦" + notation::Fmt(l.pb75, "0.00000"));
}

void AddCrackBending(SectionTexts& s, const CDataKekkaLineSeinou& l, const QString& p) {
  s.Add(p + QStringLiteral("GamWLabel"), F(l.GanmaiW, 0, 2), RedWhen(l.GanmaiWHantei == kHanteiNG));
}

void AddCrackShear(SectionTexts& s, const CDataKekkaLineSeinou& l, const QString& p, const char* skipped) {
  const QString slot = p + QStringLiteral("GamSigLabel");
  // The order decides the text. A check that is not needed gives the skipped text even without
  // stirrups; a needed one gives its value with stirrups, and a red "要検討" without them. The caller
  // supplies the skipped text because the Word one-line table wants a trailing space.
  if (l.IsNeedHibiwareKentou == 0) s.Add(slot, skipped);
  else if (Stirrups()) s.Add(slot, F(l.GanmaiSigma, 0, 2), RedWhen(l.GanmaiSigmaHantei == kHanteiNG));
  else s.Add(slot, "要検討", kRed);
}

void AddJudge(SectionTexts& s, bool ok) {
  s.Add(QStringLiteral("judgeLabel"), CPrnCommonTools::HanteiToString(ok ? 1 : 0), RedWhen(!ok));
}

}  // namespace

// The two numberings cross: case kind 2 becomes kind 1, and case kind 1 becomes kind 2. Passing a
// case kind where a kind is expected would pick the wrong form.
int16_t LimitStateKind(int16_t caseKind) { return caseKind == 2 ? 1 : 2; }

bool ResultsOneSection(int16_t caseNo, int16_t caseKind, int16_t senDanmen) {
  // With case 0 and senDanmen 1, case kind 2 gives false and any other gives true, since case 0
  // counts as one section only outside the anchor cases.
  return caseKind == 2 ? senDanmen == 0 : caseNo == 0 || senDanmen == 0;
}

std::string BuzaiKeisuuSection(int16_t kind) { return OfKind(kind, "InsHyouBuzaiKeisuu1", "InsHyouBuzaiKeisuu2"); }
std::string AnzenKeisuuSection(int16_t kind) { return OfKind(kind, "InsHyouAnzenKeisuu1", "InsHyouAnzenKeisuu2"); }

std::string HyouKekkaSection(int16_t kind, int16_t caseNo, int16_t senDanmen) {
  // Kind 1 ignores the case number. Case 0 with senDanmen 1 therefore gets the Ikei form under
  // kind 1 and the Doukei form under kind 2, in step with ResultsOneSection.
  if (kind == 1) return senDanmen != 0 ? "InsHyouKekka1Ikei" : "InsHyouKekka1Doukei";
  if (kind == 2) return senDanmen != 0 && caseNo != 0 ? "InsHyouKekka2Ikei" : "InsHyouKekka2Doukei";
  return std::string();
}

// Neither this function nor the next looks at senDanmen; the caller has to choose between the
// one-line and the two-row table.
std::string KekkaDoukeiSection(int16_t kind) { return OfKind(kind, "InsHyouKekkaDoukei1", "InsHyouKekkaDoukei2"); }
std::string KekkaIkeiSection(int16_t kind) { return OfKind(kind, "InsHyouKekkaIkei1", "InsHyouKekkaIkei2"); }

SectionTexts HyouBuzaiKeisuuTexts(Rendering rendering, int16_t kind) {
  const std::string section = BuzaiKeisuuSection(kind);
  if (section.empty()) return SectionTexts();
  const CDataSeinouKeisuu& k = CurNori().DataSeinouKeisuu();
  // Print asks for six integer places, and its dash for missing stirrups is led by five spaces to
  // stand in the same column. Word asks for none and uses the bare dash.
  const int16_t i = rendering == Rendering::Word ? 0 : 6;
  SectionTexts s;
  s.Add(QStringLiteral("wakuzaiLabel"), CurNori().DataJyuuryo().Wakuzai).Add(QStringLiteral("fckLabel"), F(k.fck, i, 0));
  // The form is chosen by the kind argument, but this value depends on the current case. It
  // appears when the case kind is 2 and the chosen form also has the slot.
  if (MainModule2::CaseKind(CurNoriNo) == 2) s.Add(QStringLiteral("ecLabel"), F(k.Ec, i, 1));
  s.Add(QStringLiteral("fykLabel"), F(k.fyk, i, 0)).Add(QStringLiteral("esLabel"), F(k.Es, i, 0));
  s.Add(QStringLiteral("fwykLabel"), Stirrups() ? F(k.fwyk, i, 0) : rendering == Rendering::Word ? "－" : "     －");
  return Only(section, s);
}

SectionTexts HyouAnzenKeisuuTexts(Rendering rendering, int16_t kind) {
  const std::string section = AnzenKeisuuSection(kind);
  if (section.empty()) return SectionTexts();
  const CDataSmartReader r = Reader();
  const int16_t i = rendering == Rendering::Word ? 1 : 6;
  const std::string dash = rendering == Rendering::Word ? "－" : "     －";
  SectionTexts s;
  // State 1 of the reader fills the e slots and state 2 the u slots further down. GammaB1 to
  // GammaB3 take no state, and the steel factor comes straight from the case data. B2 and B3 show
  // the dash in a case without stirrups.
  s.Add(QStringLiteral("eGammaCLabel"), F(r.GammaC(1), i, 2))
      .Add(QStringLiteral("eGammaSLabel"), F(CurNori().DataSeinouKeisuu().GanmaS, i, 2))
      .Add(QStringLiteral("eGammaBLabel"), F(r.GammaB(1), i, 2))
      .Add(QStringLiteral("eGammaB1Label"), F(r.GammaB1(), i, 2))
      .Add(QStringLiteral("eGammaB2Label"), Stirrups() ? F(r.GammaB2(), i, 2) : dash)
      .Add(QStringLiteral("eGammaB3Label"), Stirrups() ? F(r.GammaB3(), i, 2) : dash)
      .Add(QStringLiteral("eGammaFLabel"), F(r.GammaF(1), i, 2))
      .Add(QStringLiteral("eGammaILabel"), F(r.GammaI(1), i, 2))
      .Add(QStringLiteral("eGammaALabel"), F(r.Gammaa(1), i, 2));
  if (MainModule2::IsAnchorCase(CurNoriNo))
    s.Add(QStringLiteral("uGammaCLabel"), F(r.GammaC(2), i, 2))
        .Add(QStringLiteral("uGammaBLabel"), F(r.GammaB(2), i, 2))
        .Add(QStringLiteral("uGammaFLabel"), F(r.GammaF(2), i, 2))
        .Add(QStringLiteral("uGammaILabel"), F(r.GammaI(2), i, 2))
        .Add(QStringLiteral("uGammaALabel"), F(r.Gammaa(2), i, 2));
  return Only(section, s);
}

SectionTexts HyouKekkaTexts(Rendering rendering, int16_t kind) {
  const std::string section = HyouKekkaSection(kind, CurNoriNo, CurNori().DataNoriwaku().senDanmen);
  if (section.empty()) return SectionTexts();
  return HyouKekkaTexts(rendering, section);
}

SectionTexts HyouKekkaTexts(Rendering rendering, const std::string& section) {
  const CDataSmartReader r = Reader();
  const bool anchor = MainModule2::IsAnchorCase(CurNoriNo);
  SectionTexts s;
  // The layout is read from the end of the form name: "Doukei" takes side 2, anything else sides 0
  // and 1. A renamed form must keep this ending.
  if (section.ends_with("Doukei")) {
    // The governing shear force without value: the dash.
    auto shear = [&](int32_t state) {
      // The test must come before formatting, or the sentinel for a missing value would be
      // formatted as if it were a force.
      const double v = r.Vpd(2, state);
      return v == kNoValue ? std::string(rendering == Rendering::Word ? "－" : "   －") : F(v, 3, 2);
    };
    s.Add(QStringLiteral("eMdLabel"), F(r.Md(2, 1), 3, 2)).Add(QStringLiteral("eVpdLabel"), shear(1));
    if (anchor) s.Add(QStringLiteral("uMdLabel"), F(r.Md(2, 2), 3, 2)).Add(QStringLiteral("uVpdLabel"), shear(2));
  } else {
    s.Add(QStringLiteral("eMdLabel"), F(r.Md(0, 1), 3, 2)).Add(QStringLiteral("eVpdLabel"), F(r.Vpd(0, 1), 3, 2));
    if (anchor) s.Add(QStringLiteral("uMdLabel"), F(r.Md(0, 2), 3, 2)).Add(QStringLiteral("uVpdLabel"), F(r.Vpd(0, 2), 3, 2));
    // Whether the horizontal frame is designed depends on the method and the case. If it is not,
    // its e slots get the dash and side 1 is never read.
    if (!MainModule2::DesignsYokowaku(KouhouType, CurNoriNo)) {
      const std::string dash = rendering == Rendering::Word ? "－" : "   －";
      s.Add(QStringLiteral("eMdYokoLabel"), dash).Add(QStringLiteral("eVpdYokoLabel"), dash);
      return Only(section, s);
    }
    s.Add(QStringLiteral("eMdYokoLabel"), F(r.Md(1, 1), 3, 2)).Add(QStringLiteral("eVpdYokoLabel"), F(r.Vpd(1, 1), 3, 2));
    if (anchor)
      s.Add(QStringLiteral("uMdYokoLabel"), F(r.Md(1, 2), 3, 2)).Add(QStringLiteral("uVpdYokoLabel"), F(r.Vpd(1, 2), 3, 2));
  }
  return Only(section, s);
}

SectionTexts HyouKekkaDoukeiTexts(Rendering rendering, int16_t kind) {
  const std::string section = KekkaDoukeiSection(kind);
  if (section.empty()) return SectionTexts();
  const CDataKekkaLineSeinou& l = Reader().KekkaLineSeinou(2);
  SectionTexts s;
  // The row title uses the same side number 2 as the check line above; the two belong together.
  s.Add(QStringLiteral("tateYokoLabel"), CPrnCommonTools::WakuSideTypeToString2(2));
  AddLineChecks(s, l, QString(), true);
  if (MainModule2::CaseKind(CurNoriNo) == 2) {
    AddCrackBending(s, l, QString());
    AddCrackShear(s, l, QString(), rendering == Rendering::Word ? "省略 " : "省略");
  }
  // The overall judgement comes from the stored CanHaiti, not from the red cells, so a new check
  // in the table does not change it.
  AddJudge(s, l.CanHaiti != 0);
  return Only(section, s);
}

SectionTexts HyouKekkaIkeiTexts(Rendering, int16_t kind) {
  const std::string section = KekkaIkeiSection(kind);
  if (section.empty()) return SectionTexts();
  const CDataSmartReader r = Reader();
  // Side 0 goes to the y slots and side 1 to the x slots. The rendering is not used: print and
  // Word get identical texts.
  const CDataKekkaLineSeinou& y = r.KekkaLineSeinou(0);
  const CDataKekkaLineSeinou& x = r.KekkaLineSeinou(1);
  const QString yp = QStringLiteral("y"), xp = QStringLiteral("x");
  SectionTexts s;
  AddLineChecks(s, y, yp, false);
  if (!MainModule2::DesignsYokowaku(KouhouType, CurNoriNo)) {
    // The horizontal frame is not designed: dashes, and the judgement is
    // the vertical frame's.
    for (const char* slot : {"xtKeiLabel", "xtHonLabel", "xsKeiLabel", "xsKankakuLabel"}) s.Add(QString::fromLatin1(slot), "－");
    // These four dashes carry a trailing space, like the numeric dashes AddLineChecks writes,
    // while the bar and spacing dashes above have none.
    for (const char* slot : {"xTekkinHiLabel", "xGamMLabel", "xAssykuHakaiLabel", "xGamV1Label"})
      s.Add(QString::fromLatin1(slot), "－ ");
    AddJudge(s, y.CanHaiti != 0);
    return Only(section, s);
  }
  AddLineChecks(s, x, xp, false);
  if (MainModule2::CaseKind(CurNoriNo) == 2) {
    AddCrackBending(s, y, yp);
    AddCrackBending(s, x, xp);
    AddCrackShear(s, y, yp, "省略");
    AddCrackShear(s, x, xp, "省略");
  }
  // Both frames must pass: 1 & 1 gives OK, 1 & 0 gives a red NG. The operator is bitwise, so it
  // relies on both flags being 0 or 1.
  AddJudge(s, (y.CanHaiti & x.CanHaiti) != 0);
  return Only(section, s);
}

}  // namespace summary

namespace PrintModule {

namespace {

using summary::Rendering;

report::Form* Filled(const std::string& section, const report::SectionTexts& texts) {
  // Returns before Load, which would otherwise be asked for a form without a name. Callers must
  // expect null for a kind other than 1 or 2.
  if (section.empty()) return nullptr;
  report::Form* form = report::Load(QString::fromStdString(section));
  report::Fill(*form, texts);
  return form;
}

}  // namespace

report::Form* PrnHyouBuzaiKeisuu(int16_t kind) {
  return Filled(summary::BuzaiKeisuuSection(kind), summary::HyouBuzaiKeisuuTexts(Rendering::Printed, kind));
}
report::Form* PrnHyouAnzenKeisuu(int16_t kind) {
  return Filled(summary::AnzenKeisuuSection(kind), summary::HyouAnzenKeisuuTexts(Rendering::Printed, kind));
}
report::Form* PrnHyouKekka(int16_t kind) {
  // The form name is worked out here and again inside HyouKekkaTexts. Both use the same case
  // state, so the filtered slots match the loaded form.
  return Filled(summary::HyouKekkaSection(kind, CurNoriNo, CurNori().DataNoriwaku().senDanmen),
                summary::HyouKekkaTexts(Rendering::Printed, kind));
}
report::Form* PrnHyouKekkaDoukei(int16_t kind) {
  return Filled(summary::KekkaDoukeiSection(kind), summary::HyouKekkaDoukeiTexts(Rendering::Printed, kind));
}
report::Form* PrnHyouKekkaIkei(int16_t kind) {
  return Filled(summary::KekkaIkeiSection(kind), summary::HyouKekkaIkeiTexts(Rendering::Printed, kind));
}

}  // namespace PrintModule

namespace PrintWordModule {

namespace {

using summary::Rendering;

void Write(docout::WordPrintOut& out, const std::string& section, const std::function<report::SectionTexts()>& texts) {
  // The name is passed as a pointer into section, which stays valid for the length of this call.
  if (!section.empty()) WordWriter::WriteSection(out, section.c_str(), texts);
}

}  // namespace

void WrdHyouBuzaiKeisuu(docout::WordPrintOut& WordPrnOut, int16_t variant) {
  // The variant is captured by value, so the lambda does not depend on this function's parameter.
  Write(WordPrnOut, summary::BuzaiKeisuuSection(variant), [variant] { return summary::HyouBuzaiKeisuuTexts(Rendering::Word, variant); });
}
void WrdHyouAnzenKeisuuTitle(docout::WordPrintOut& WordPrnOut) {
  // The title has no fields, hence the empty list. It takes no variant and is written without the
  // check for an empty name.
  WordWriter::WriteSection(WordPrnOut, "InsHyouAnzenTitle", [] { return report::SectionTexts(); });
}
void WrdHyouAnzenKeisuu(docout::WordPrintOut& WordPrnOut, int16_t variant) {
  Write(WordPrnOut, summary::AnzenKeisuuSection(variant), [variant] { return summary::HyouAnzenKeisuuTexts(Rendering::Word, variant); });
}
void WrdHyouKekka(docout::WordPrintOut& WordPrnOut, int16_t variant) {
  // The name is fixed here, but the lambda derives it again from the current case when it runs, so
  // the case must not change in between.
  Write(WordPrnOut, summary::HyouKekkaSection(variant, CurNoriNo, CurNori().DataNoriwaku().senDanmen),
        [variant] { return summary::HyouKekkaTexts(Rendering::Word, variant); });
}
void WrdHyouKekkaDoukei(docout::WordPrintOut& WordPrnOut, int16_t variant) {
  Write(WordPrnOut, summary::KekkaDoukeiSection(variant), [variant] { return summary::HyouKekkaDoukeiTexts(Rendering::Word, variant); });
}
void WrdHyouKekkaIkei(docout::WordPrintOut& WordPrnOut, int16_t variant) {
  Write(WordPrnOut, summary::KekkaIkeiSection(variant), [variant] { return summary::HyouKekkaIkeiTexts(Rendering::Word, variant); });
}

}  // namespace PrintWordModule
