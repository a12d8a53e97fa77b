/*
 * Builds the label texts of four rock-bolt sections and passes them to the printed form or to
 * Word. Each builder reads the current case through CurNori() when it runs and calculates no
 * result itself; only the safety check is judged here, through SafetyJudgement. The printed
 * functions build the texts at once and give them to FillForm, while the Word functions hand over
 * a lambda for the section writer to run. SectionTitle advances the heading number, so a builder
 * is not free of side effects: run it once per section written, in the order the sections appear.
 */
#include "report/stability/rockbolt_hokyou.h"

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"
#include "report/common/print_module.h"
#include "report/member/member_texts.h"
#include "report/word/frame/word_writer.h"

namespace rockbolt {

namespace {

using stability::Num;

// Word's pad where it differs from the page's.
int16_t Pad(Rendering rendering, int16_t printed, int16_t word) { return rendering == Rendering::Word ? word : printed; }

}  // namespace

// Joins texts that are already formatted, so width and decimals are the caller's choice: "100.00",
// "0.70021", "1.0" and "12.00" give "100.00 × 0.70021 ＋ 1.0 × 12.00".
std::string S1Line(const std::string& sumN, const std::string& tanFai, const std::string& c, const std::string& sumL) {
  return sumN + " × " + tanFai + " ＋ " + c + " × " + sumL;
}

std::string S2Line(const std::string& tm, const std::string& beta, const std::string& n) {
  return tm + " × cos(" + beta + ") × " + n;
}

// The operands are all plain strings, so the compiler can't catch two of them swapped; tanFai
// comes third in the parameters and stands between the sine and n in the text.
std::string S3Line(const std::string& tm, const std::string& beta, const std::string& tanFai, const std::string& n) {
  return tm + " × sin(" + beta + ") × " + tanFai + " × " + n;
}

report::SectionTexts RockFutyakuTexts(Rendering rendering) {
  const CDataTeityaku& t = CurNori().DataTeityaku();
  // One rule serves the whole section: the printed page keeps the pad given, Word gets 0.
  auto pad = [rendering](int16_t printed) { return Pad(rendering, printed, 0); };
  report::SectionTexts s;
  s.Add(QStringLiteral("LabTitle"), PrintModule::SectionTitle("許容付着力"));
  // Tpa and tca are each set twice, wide for their own lines (Lab1, Lab2) and with pad 1 on the
  // page where they stand inside the minimum (Lab6, Lab9). A change of value source must reach
  // both labels.
  s.Add(QStringLiteral("Lab1"), Num(t.Tpa, 6, 2, pad(6)))
      .Add(QStringLiteral("Lab2"), Num(t.tca, 6, 2, pad(6)))
      .Add(QStringLiteral("Lab3"), Num(t.ta(), 6, 2, pad(6)))
      .Add(QStringLiteral("Lab4"), Num(t.Masatu, 1, 2, pad(1)))
      .Add(QStringLiteral("Lab5"), Num(t.Sakkoukei, 3, 0, pad(3)))
      .Add(QStringLiteral("Lab16"), Num(t.fs, 1, 1, pad(1)))
      .Add(QStringLiteral("Lab6"), Num(t.Tpa, 6, 2, pad(1)))
      .Add(QStringLiteral("Lab7"), Num(t.futyaku, 1, 2, pad(1)))
      .Add(QStringLiteral("Lab8"), Num(t.Tyokkei, 3, 1, pad(3)))
      .Add(QStringLiteral("Lab9"), Num(t.tca, 6, 2, pad(1)));
  return s;
}

report::SectionTexts RockHokyouzaiTexts(Rendering rendering) {
  const CDataRockbolt& r = CurNori().DataRockbolt();
  const CDataTeityaku& t = CurNori().DataTeityaku();
  report::SectionTexts s;
  s.Add(QStringLiteral("LabTitle"), PrintModule::SectionTitle("許容補強材力"));
  // The pads run in opposite directions. Lab1 to Lab3 are padded on the page and bare in Word, but
  // Lab6, Lab9 and Lab10 are wider in Word: Pad(rendering, 1, 8) gives 1 on the page and 8 in
  // Word. r.Tpa() is the reinforcing force and not the bond value t.Tpa of the section before,
  // despite the shared name.
  s.Add(QStringLiteral("Lab1"), Num(r.T2pa, 5, 1, Pad(rendering, 5, 0)))
      .Add(QStringLiteral("Lab2"), Num(r.Tsa_kN(), 5, 1, Pad(rendering, 5, 0)))
      .Add(QStringLiteral("Lab3"), Num(r.Tpa(), 5, 1, Pad(rendering, 1, 0)))
      .Add(QStringLiteral("Lab4"), Num(t.LLa, 2, 2, 2))
      .Add(QStringLiteral("Lab5"), Num(t.ta(), 3, 2, 3))
      .Add(QStringLiteral("Lab6"), Num(r.T2pa, 5, 1, Pad(rendering, 1, 5)))
      .Add(QStringLiteral("Lab7"), Num(r.KyoyouHippari, 4, 0, 4))
      .Add(QStringLiteral("Lab8"), Num(r.Menseki, 4, 1, 4))
      .Add(QStringLiteral("Lab9"), Num(r.Tsa_N(), 8, 1, Pad(rendering, 1, 8)))
      .Add(QStringLiteral("Lab10"), Num(r.Tsa_kN(), 5, 1, Pad(rendering, 1, 5)));
  return s;
}

report::SectionTexts RockHippariTexts(Rendering rendering) {
  const CDataYokusi& y = CurNori().DataYokusi();
  const CDataRockbolt& r = CurNori().DataRockbolt();
  report::SectionTexts s;
  s.Add(QStringLiteral("LabTitle2"), PrintModule::SectionTitle("ロックボルトの設計引張力"));
  // Pt fills two labels, Lab12 as a result and Lab13 as the operand of the next formula, and only
  // the printed pad differs between them (1 and 5). In Word every number here except Lab10 goes
  // out unpadded.
  s.Add(QStringLiteral("Lab10"), Num(y.TeigenKeisuu, 1, 1, 1))
      .Add(QStringLiteral("Lab11"), Num(r.Tpa(), 6, 1, Pad(rendering, 1, 0)))
      .Add(QStringLiteral("Lab12"), Num(y.Pt, 5, 1, Pad(rendering, 1, 0)))
      .Add(QStringLiteral("Lab13"), Num(y.Pt, 5, 1, Pad(rendering, 5, 0)))
      .Add(QStringLiteral("Lab14"), Num(y.Suihei, 2, 3, Pad(rendering, 2, 0)))
      .Add(QStringLiteral("Lab15"), Num(y.Tm, 8, 1, Pad(rendering, 1, 0)));
  return s;
}

report::SectionTexts RockHokyougoFsTexts(Rendering rendering) {
  const CDataYokusi& y = CurNori().DataYokusi();
  const bool word = rendering == Rendering::Word;
  // The operands of the substituted lines, unpadded; the 16-bit n with its
  // own no-value, five blanks as every other operand.
  const std::string sumN = Num(y.TotalN_Dash, 5, 2, 0), sumL = Num(y.TotalL, 5, 2, 0), c = Num(y.C, 1, 1, 0),
                    tm = Num(y.Tm, 8, 1, 0), beta = Num(y.beta, 2, 2, 0), n = notation::DecK(y.Dansuu, 3, 0, 0),
                    tanFai = Num(y.TanFai, 1, 5, 0);
  // The verdict is made from the stored numbers, not from the formatted texts below. The factor
  // reached comes first and the planned one second; swapping them would reverse the result.
  const Judgement j = SafetyJudgement(rendering, y.HokyougoFs, y.PFs);
  report::SectionTexts s;
  s.Add(QStringLiteral("LabTitle"), PrintModule::SectionTitle("補強後の安全率"));
  s.Add(QStringLiteral("Lab1"), word ? n : notation::DecK(y.Dansuu, 3, 0, 3))
      .Add(QStringLiteral("Lab2"), Num(y.beta, 2, 2, Pad(rendering, 2, 0)));
  // The two forms share label names but not their meaning: Lab3 holds the whole substituted line
  // on the page and only ΣN' in Word. Lab4 to Lab6 are therefore added for Word alone, as are
  // Lab9, Lab10 and Lab13 to Lab15 further down.
  if (word)
    s.Add(QStringLiteral("Lab3"), sumN).Add(QStringLiteral("Lab4"), tanFai).Add(QStringLiteral("Lab5"), c).Add(QStringLiteral("Lab6"), sumL);
  else
    s.Add(QStringLiteral("Lab3"), S1Line(sumN, tanFai, c, sumL));
  s.Add(QStringLiteral("Lab7"), Num(y.S1, 3, 2, 0));
  if (word)
    s.Add(QStringLiteral("Lab8"), tm).Add(QStringLiteral("Lab9"), beta).Add(QStringLiteral("Lab10"), n);
  else
    s.Add(QStringLiteral("Lab8"), S2Line(tm, beta, n));
  s.Add(QStringLiteral("Lab11"), Num(y.S2, 9, 2, 0));
  if (word)
    s.Add(QStringLiteral("Lab12"), tm)
        .Add(QStringLiteral("Lab13"), beta)
        .Add(QStringLiteral("Lab14"), tanFai)
        .Add(QStringLiteral("Lab15"), n);
  else
    s.Add(QStringLiteral("Lab12"), S3Line(tm, beta, tanFai, n));
  // S1, S2 and S3 appear a second time in Lab17 to Lab19 as operands of the final quotient. The
  // colour goes to the factor and the verdict only, so the sign in Lab22 and the planned factor in
  // Lab23 keep their default colour.
  s.Add(QStringLiteral("Lab16"), Num(y.S3, 9, 2, 0))
      .Add(QStringLiteral("Lab17"), Num(y.S1, 3, 2, Pad(rendering, 2, 0)))
      .Add(QStringLiteral("Lab18"), Num(y.S2, 9, 2, Pad(rendering, 5, 0)))
      .Add(QStringLiteral("Lab19"), Num(y.S3, 9, 2, Pad(rendering, 5, 0)))
      .Add(QStringLiteral("Lab20"), Num(y.TotalT_Dash, 5, 2, Pad(rendering, 5, 0)))
      .Add(QStringLiteral("Lab21"), Num(y.HokyougoFs, 2, 2, 0), j.color)
      .Add(QStringLiteral("Lab23"), Num(y.PFs, 2, 2, 2))
      .Add(QStringLiteral("Lab22"), j.sign)
      .Add(QStringLiteral("Lab24"), j.verdict, j.color);
  return s;
}

}  // namespace rockbolt

namespace PrintModule3 {

using rockbolt::Rendering;

void PrnRockFutyaku() { stability::FillForm("InsRockFutyaku", rockbolt::RockFutyakuTexts(Rendering::Printed)); }
void PrnRockHokyouzai() { stability::FillForm("InsRockHokyouzai", rockbolt::RockHokyouzaiTexts(Rendering::Printed)); }
void PrnRockHippari() { stability::FillForm("InsRockHippari", rockbolt::RockHippariTexts(Rendering::Printed)); }
void PrnRockHokyougoFs() { stability::FillForm("InsRockHokyougoFs", rockbolt::RockHokyougoFsTexts(Rendering::Printed)); }

}  // namespace PrintModule3

namespace PrintWordModule3 {

using rockbolt::Rendering;

void WrdRockFutyaku(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSection(WordPrnOut, "InsRockFutyaku", [] { return rockbolt::RockFutyakuTexts(Rendering::Word); });
}
void WrdRockHokyouzai(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSection(WordPrnOut, "InsRockHokyouzai", [] { return rockbolt::RockHokyouzaiTexts(Rendering::Word); });
}
void WrdRockHippari(docout::WordPrintOut& WordPrnOut) {
  // This section calls WordWriter::WriteSection with a last argument of true, where its three
  // neighbours use stability::WriteSection; the difference decides how the form is opened, so
  // don't merge the calls.
  WordWriter::WriteSection(
      WordPrnOut, "InsRockHippari", [] { return rockbolt::RockHippariTexts(Rendering::Word); }, true);
}
void WrdRockHokyougoFs(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSection(WordPrnOut, "InsRockHokyougoFs", [] { return rockbolt::RockHokyougoFsTexts(Rendering::Word); });
}

}  // namespace PrintWordModule3
