/*
 * Builds the texts for the frame's own weight and the infill per horizontal span, and passes them
 * to the printed forms or the Word sections. Each builder resolves the slope part once and uses it
 * to pick lengths, subscripts and the index into the stored results. The frame type then decides
 * which widths and width subscripts are shown in some sections. The catalogue-frame form is the
 * exception in control flow: it fills itself, so its slope part has to be stored in a file-wide
 * variable before the fill runs.
 */
#include "report/stability/surcharges_weights.h"

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"
#include "report/common/print_module.h"
#include "report/print/engine/ivb_printout.h"
#include "report/word/frame/word_writer.h"

namespace surcharges {

namespace {

using member::SizeText;
using notation::Dec;

// The vertical members' total length and the horizontal span of the part.
double Ly(const SlopePart& p) {
  // Single and lower slopes share totalLy; only the upper slope has a total of its own.
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  return p.upper() ? n.TotalLy2 : n.totalLy;
}
double Lx(const SlopePart& p) {
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  return p.upper() ? n.lx2 : n.lx;
}

// The weights' subscript at every place the page shows it.
void AddWeightSubscripts(report::SectionTexts& s, const SlopePart& p, const char* slot, const char* lengthSlot) {
  // The slot names arrive as plain character pointers, hence the Latin-1 conversion; they have to
  // stay within that character set.
  s.Add(QString::fromLatin1(slot), p.sub).Add(QString::fromLatin1(lengthSlot), p.lengthSub);
}

// Shared by the store and fill functions below, because the fill receives only the form. It starts
// as 0, the single slope, and keeps the last stored part until the next store.
int16_t slopePartOfKani = 0;

}  // namespace

report::SectionTexts WakuJyuuryoTitleTexts(Rendering rendering, int16_t slopePart) {
  const SlopePart p = Part(slopePart);
  const bool word = rendering == Rendering::Word;
  // The single and the lower slope both take item 1 and the upper slope takes item 3. Word and
  // print differ only in the brackets.
  const char* item = p.part == 0 ? (word ? "（1）のり面の上載荷重" : "(1) のり面の上載荷重")
                     : p.part == 1 ? (word ? "（1）下位のり面の上載荷重" : "(1) 下位のり面の上載荷重")
                                   : (word ? "（3）上位のり面の上載荷重" : "(3) 上位のり面の上載荷重");
  report::SectionTexts s;
  // The title call stands inside the conditional so that it is not made at all for the upper
  // slope. Moving it into a variable ahead of this line would run it for every part.
  s.Add(QStringLiteral("Lab1"), p.upper() ? std::string() : PrintModule::SubSectionTitle("のり面の上載荷重"))
      .Add(QStringLiteral("Label4(1)"), item);
  return s;
}

// The same results are set in two places: Wcy and Wcx once in Lab18 and Lab41, and again in Lab46
// and Lab47 next to their sum Wc in Lab48. Both places have to read the same index p.k, or the sum
// shown would not match its terms.
report::SectionTexts WakuJyuuryoTexts(Rendering, int16_t slopePart) {
  const SlopePart p = Part(slopePart);
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  const CDataYokusi& y = CurNori().DataYokusi();
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  report::SectionTexts s;
  AddWeightSubscripts(s, p, "Label55", "Label54");
  s.Add(QStringLiteral("Lab14"), Dec(Ly(p), 2, 3))
      .Add(QStringLiteral("Lab18"), Dec(y.Wcy[p.k], 4, 2))
      .Add(QStringLiteral("Lab36"), Dec(Lx(p), 2, 3))
      .Add(QStringLiteral("Lab39"), Dec(y.WakuNx[p.k], 2, 0))
      .Add(QStringLiteral("Lab41"), Dec(y.Wcx[p.k], 4, 2))
      .Add(QStringLiteral("Lab46"), Dec(y.Wcy[p.k], 4, 2))
      .Add(QStringLiteral("Lab47"), Dec(y.Wcx[p.k], 4, 2))
      .Add(QStringLiteral("Lab48"), Dec(y.Wc[p.k], 4, 2));
  // Both branches set the same eight keys, five subscripts and three widths. A key added to one
  // branch has to be added to the other, or its label would be left without a text for some frame
  // types.
  if (KouhouType == kKouhouRTFrame) {
    // The mean width b0 stands for both members' widths; h has none.
    const std::string b0 = SizeText(n.RTFrameb0());
    s.Add(QStringLiteral("soeji(1)"), "0")
        .Add(QStringLiteral("soeji(2)"), "")
        .Add(QStringLiteral("soeji(3)"), "0")
        .Add(QStringLiteral("soeji(4)"), "0")
        .Add(QStringLiteral("soeji(5)"), "")
        .Add(QStringLiteral("Lab12"), b0)
        .Add(QStringLiteral("Lab37"), b0)
        .Add(QStringLiteral("Lab32"), b0);
  } else {
    // Lab12 and Lab37 both take the y width and Lab32 the x width, so the subscripts y and x have
    // to follow the same split.
    s.Add(QStringLiteral("soeji(1)"), "y")
        .Add(QStringLiteral("soeji(2)"), "y")
        .Add(QStringLiteral("soeji(3)"), "y")
        .Add(QStringLiteral("soeji(4)"), "x")
        .Add(QStringLiteral("soeji(5)"), "x")
        .Add(QStringLiteral("Lab12"), SizeText(n.Get_by()))
        .Add(QStringLiteral("Lab37"), SizeText(n.Get_by()))
        .Add(QStringLiteral("Lab32"), SizeText(n.Get_bx()));
  }
  // Heights and the unit weight do not depend on the frame type, so they follow the branch.
  s.Add(QStringLiteral("Lab13"), SizeText(n.Get_hy()))
      .Add(QStringLiteral("Lab16"), Dec(j.WakuW, 2, 1))
      .Add(QStringLiteral("Lab33"), SizeText(n.Get_hx()))
      .Add(QStringLiteral("Lab40"), Dec(j.WakuW, 2, 1));
  return s;
}

// This page names its slots Label where the previous one uses Lab, so the two lists cannot be
// merged by key. It has no branch on the frame type: the x and y widths are shown as they are.
report::SectionTexts WakuJyuuryoYTexts(Rendering, int16_t slopePart) {
  const SlopePart p = Part(slopePart);
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  const CDataYokusi& y = CurNori().DataYokusi();
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  report::SectionTexts s;
  AddWeightSubscripts(s, p, "Label55", "Label54");
  // The crossing count WakuNx is set twice, in Label27 and Label39, and the x width in Label8 and
  // Label32; each pair has to keep one source.
  s.Add(QStringLiteral("Label18"), Dec(y.Wcy[p.k], 4, 2))
      .Add(QStringLiteral("Label41"), Dec(y.Wcx[p.k], 4, 2))
      .Add(QStringLiteral("Label46"), Dec(y.Wcy[p.k], 4, 2))
      .Add(QStringLiteral("Label47"), Dec(y.Wcx[p.k], 4, 2))
      .Add(QStringLiteral("Label48"), Dec(y.Wc[p.k], 4, 2))
      .Add(QStringLiteral("Label14"), Dec(Ly(p), 2, 3))
      .Add(QStringLiteral("Label27"), Dec(y.WakuNx[p.k], 2, 0))
      .Add(QStringLiteral("Label39"), Dec(y.WakuNx[p.k], 2, 0))
      .Add(QStringLiteral("Label8"), SizeText(n.Get_bx()))
      .Add(QStringLiteral("Label12"), SizeText(n.Get_by()))
      .Add(QStringLiteral("Label13"), SizeText(n.Get_hy()))
      .Add(QStringLiteral("Label16"), Dec(j.WakuW, 2, 1))
      .Add(QStringLiteral("Label32"), SizeText(n.Get_bx()))
      .Add(QStringLiteral("Label33"), SizeText(n.Get_hx()))
      // The lower slope's span for every part, as the page has always shown.
      .Add(QStringLiteral("Label36"), Dec(n.lx, 2, 3))
      .Add(QStringLiteral("Label40"), Dec(j.WakuW, 2, 1));
  return s;
}

report::SectionTexts WakuJyuuryoNakaTexts(Rendering, int16_t slopePart) {
  const SlopePart p = Part(slopePart);
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  const CDataYokusi& y = CurNori().DataYokusi();
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  const bool rt = KouhouType == kKouhouRTFrame;
  // The subscripts start as x and y. The RT frame turns both into 2 and the soil-crete frame
  // blanks both.
  const char* widthSub[2] = {"x", "y"};
  if (rt) widthSub[0] = widthSub[1] = "2";
  if (KouhouType == kKouhouSoilCrete) widthSub[0] = widthSub[1] = "";
  report::SectionTexts s;
  // Each subscript by its element: Word names them apart from We.
  s.Add(QStringLiteral("Label55(0)"), p.sub).Add(QStringLiteral("Label55(1)"), p.sub).Add(QStringLiteral("Label54"), p.lengthSub);
  // The RT frame shows b2 for both widths, matching the subscript 2 chosen above. A frame type
  // with widths of its own needs a change in both places.
  s.Add(QStringLiteral("Lab65"), Dec(Ly(p), 2, 3))
      .Add(QStringLiteral("Lab62"), Dec(y.WakuNx[p.k], 2, 0))
      .Add(QStringLiteral("Lab59"), Dec(Lx(p), 2, 3))
      .Add(QStringLiteral("Lab55"), Dec(y.We[p.k], 4, 2))
      .Add(QStringLiteral("L_Soeji(0)"), widthSub[0])
      .Add(QStringLiteral("L_Soeji(1)"), widthSub[1])
      .Add(QStringLiteral("Lab64"), SizeText(rt ? n.RTFrameb2() : n.Get_bx()))
      .Add(QStringLiteral("Lab58"), SizeText(rt ? n.RTFrameb2() : n.Get_by()))
      .Add(QStringLiteral("Lab44"), SizeText(j.TumeH))
      .Add(QStringLiteral("Lab56"), Dec(j.TumeW, 2, 1));
  return s;
}

report::SectionTexts WakuJyuuryoKaniTexts(Rendering rendering, int16_t slopePart) {
  const SlopePart p = Part(slopePart);
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  const CDataYokusi& y = CurNori().DataYokusi();
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  const bool word = rendering == Rendering::Word;
  // The same text for a value; without one Word's picture is empty.
  const std::string ac = word ? notation::Fmt(n.Ac, "0.0000") : Dec(n.Ac, 1, 4);
  report::SectionTexts s;
  // L_Soeji(0) to L_Soeji(8) carry the weight subscript and L_Soeji(9), set after the loop, the
  // length's. For the lower slope that is nine times 1 and then y1.
  for (int i = 0; i < 9; ++i) s.Add(QStringLiteral("L_Soeji(%1)").arg(i), p.sub);
  // Ac and the unit weight each fill two slots, one for the vertical and one for the horizontal
  // members. The width L_b is the y width, without a branch on the frame type.
  s.Add(QStringLiteral("L_Soeji(9)"), p.lengthSub)
      .Add(QStringLiteral("L_Ac(0)"), ac)
      .Add(QStringLiteral("L_ly"), Dec(Ly(p), 2, 3))
      .Add(QStringLiteral("L_GammaC(0)"), Dec(j.WakuW, 2, 1))
      .Add(QStringLiteral("Lab18"), Dec(y.Wcy[p.k], 4, 2))
      .Add(QStringLiteral("L_Ac(1)"), ac)
      .Add(QStringLiteral("Lab36"), Dec(Lx(p), 2, 3))
      .Add(QStringLiteral("L_b"), SizeText(n.Get_by()))
      .Add(QStringLiteral("L_Nx"), word ? Dec(y.WakuNx[p.k], 2, 0) : notation::Str(y.WakuNx[p.k]))
      .Add(QStringLiteral("L_GammaC(1)"), Dec(j.WakuW, 2, 1))
      .Add(QStringLiteral("Lab41"), Dec(y.Wcx[p.k], 4, 2))
      .Add(QStringLiteral("L_Wcy"), Dec(y.Wcy[p.k], 4, 2))
      .Add(QStringLiteral("L_Wcx"), Dec(y.Wcx[p.k], 4, 2))
      .Add(QStringLiteral("L_Wc"), Dec(y.Wc[p.k], 4, 2));
  return s;
}

// Has to run before FillWakuJyuuryoKani, which would otherwise use the part of the previous store.
void StoreWakuJyuuryoKaniPart(int16_t slopePart) { slopePartOfKani = slopePart; }

// Takes the part from the stored variable and is fixed to the printed rendering; Word passes its
// part directly and does not touch the variable.
void FillWakuJyuuryoKani(report::Form& form) {
  report::Fill(form, WakuJyuuryoKaniTexts(Rendering::Printed, slopePartOfKani));
}

void ReportStartWakuJyuuryoKani(report::Form& form, int16_t& slopePart, int32_t& FormHeight) {
  // Stored first, because the fill that ReportStart brings about can get the part only from the
  // variable.
  StoreWakuJyuuryoKaniPart(slopePart);
  // A form that is not self-filling is left alone: the cast gives null, ReportStart is skipped and
  // FormHeight keeps the caller's value.
  if (auto* self = dynamic_cast<report::SelfFillingForm*>(&form)) self->ReportStart(FormHeight);
}

}  // namespace surcharges

namespace PrintModule2 {

using surcharges::Rendering;

void PrnAnchorBWakuJyuuryoTitle(int16_t& slopePart) {
  report::FillForm("InsAnchorBWakuJyuuryoTitle", surcharges::WakuJyuuryoTitleTexts(Rendering::Printed, slopePart));
}
void PrnAnchorBWakuJyuuryo(int16_t& slopePart) {
  report::FillForm("InsAnchorBWakuJyuuryo", surcharges::WakuJyuuryoTexts(Rendering::Printed, slopePart));
}
void PrnAnchorBWakuJyuuryoY(int16_t& slopePart) {
  report::FillForm("InsAnchorBWakuJyuuryoY", surcharges::WakuJyuuryoYTexts(Rendering::Printed, slopePart));
}
// The last of the printed entries here. The catalogue frame has none among them, since its form is
// filled through ReportStartWakuJyuuryoKani.
void PrnAnchorBWakuJyuuryoNaka(int16_t& slopePart) {
  report::FillForm("InsAnchorBWakuJyuuryoNaka", surcharges::WakuJyuuryoNakaTexts(Rendering::Printed, slopePart));
}

}  // namespace PrintModule2

namespace PrintWordModule2 {

using surcharges::Rendering;

void WrdAnchorBWakuJyuuryoTitle(docout::WordPrintOut& WordPrnOut, int16_t& slopePart) {
  // A copy is captured in place of the reference parameter, here and in the entries below, so the
  // text builder does not depend on the caller's variable.
  const int16_t part = slopePart;
  WordWriter::WriteSection(WordPrnOut, "InsAnchorBWakuJyuuryoTitle", [part] { return surcharges::WakuJyuuryoTitleTexts(Rendering::Word, part); });
}
void WrdAnchorBWakuJyuuryo(docout::WordPrintOut& WordPrnOut, int16_t& slopePart) {
  const int16_t part = slopePart;
  WordWriter::WriteSection(WordPrnOut, "InsAnchorBWakuJyuuryo", [part] { return surcharges::WakuJyuuryoTexts(Rendering::Word, part); });
}
void WrdAnchorBWakuJyuuryoY(docout::WordPrintOut& WordPrnOut, int16_t& slopePart) {
  const int16_t part = slopePart;
  WordWriter::WriteSection(WordPrnOut, "InsAnchorBWakuJyuuryoY", [part] { return surcharges::WakuJyuuryoYTexts(Rendering::Word, part); });
}
// Opened through the form opener, as the other catalogue-frame pages.
void WrdAnchorBWakuJyuuryoKani(docout::WordPrintOut& WordPrnOut, int16_t& slopePart) {
  const int16_t part = slopePart;
  // The final true is what selects the form opener; the other entries leave that argument at its
  // default.
  WordWriter::WriteSection(
      WordPrnOut, "InsAnchorBWakuJyuuryoKani", [part] { return surcharges::WakuJyuuryoKaniTexts(Rendering::Word, part); }, true);
}
void WrdAnchorBWakuJyuuryoNaka(docout::WordPrintOut& WordPrnOut, int16_t& slopePart) {
  const int16_t part = slopePart;
  WordWriter::WriteSection(WordPrnOut, "InsAnchorBWakuJyuuryoNaka", [part] { return surcharges::WakuJyuuryoNakaTexts(Rendering::Word, part); });
}

}  // namespace PrintWordModule2
