/*
 * Builds the ground bearing chapter for the current case and writes it to the printed form or to
 * Word. The builder reads the stored loading area and pressure, chooses the design force and the
 * span that belong to the case, and judges the pressure against the allowable qa. The same builder
 * serves the variant with a vertical span and the one without, told apart by a flag. The variant
 * with a span also gets a figure, which is set after the texts.
 */
#include "report/member/bearing_ground.h"

#include "core/common/no_value.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"
#include "report/common/print_module.h"
#include "report/member/bearing_texts.h"
#include "report/member/member_choices.h"
#include "report/print/engine/form.h"
#include "report/word/frame/word_writer.h"

namespace member {

namespace {

using notation::Dec;
using notation::DecK;

// The design force per bolt or anchor, and whether it is the load
// calculation's.
struct DesignForce {
  double pt;
  bool fromLoads;
};
// Any one of the three conditions is enough to take the load calculation's Pt: a case of kind 2
// uses it whatever KentouType holds. Otherwise the force comes from DataYokusi. The flag goes
// along with the value because the printed padding depends on the source.
DesignForce DesignForceOfCase() {
  const bool fromLoads = MainModule2::IsCurFreeCase() || MainModule2::CaseKind(CurNoriNo) == 2 ||
                         CurNori().DataYokusi().KentouType == 1;
  return {fromLoads ? CurNori().DataKajyu().Pt : CurNori().DataYokusi().Pt, fromLoads};
}

// Placement 0 is the full grid and 1 the staggered one; another value gives an empty caption.
std::string Caption(int16_t senHaiti, const std::string& member) {
  switch (senHaiti) {
    case 0: return "図 " + member + "を全格子点に打設した場合の載荷面積";
    case 1: return "図 " + member + "を千鳥に打設した場合の載荷面積";
    default: return {};
  }
}

}  // namespace

// The area A and the pressure q are read as stored. A change of span here alters the texts only,
// so it must agree with the calculation that filled them.
report::SectionTexts JibanshijiryokuTexts(Rendering rendering, bool withSpan) {
  const CDataNoriwaku& w = CurNori().DataNoriwaku();
  const CDataHaiti& h = CurNori().DataHaiti();
  const int32_t qa = CurNori().DataTeityaku().qa;
  const bool word = rendering == Rendering::Word;
  const std::string member = MemberWord(MainModule2::CaseKind(CurNoriNo));
  // This one value feeds both Lab2 among the conditions and Lab12 in the area formula, which keeps
  // the two in step.
  const double span = withSpan ? h.lpy : w.totalLy;
  const DesignForce force = DesignForceOfCase();
  // Built once for the sentence in Lab15 and used again for the fraction in Lab16. Padding to 3
  // applies only to a printed force from DataYokusi.
  const std::string pt = DecK(force.pt, 4, 1, word || force.fromLoads ? 0 : 3);
  // qa is an integer with its own no-value marker, which must become a blank here; formatted as it
  // is, the marker would show as a number.
  const std::string qaText = qa == kNoValueInt32 ? std::string() : notation::FmtK(notation::Str(qa), 4);
  // The integer marker is translated to the floating-point one before judging. A plain cast would
  // turn it into an ordinary number and give a verdict where there should be none.
  const Judgement j = Judge(w.q, qa == kNoValueInt32 ? kNoValue : static_cast<double>(qa));
  const uint32_t colour = j.out ? kRed : 0;
  report::SectionTexts s;
  s.Add(QStringLiteral("LabTitle1"), PrintModule::ChapterTitle("地盤支持力の検討"))
      .Add(QStringLiteral("LabTitle2"), PrintModule::SectionTitle("検討条件"))
      .Add(QStringLiteral("LabTitle3"), PrintModule::SectionTitle("検討結果"))
      .Add(QStringLiteral("Lab1"), qaText)
      .Add(QStringLiteral("Lab20"), qaText)
      .Add(QStringLiteral("Lab2"), DecK(span, 2, 3, 4))
      .Add(QStringLiteral("Lab3"), DecK(h.lpx, 2, 3, 4))
      .Add(QStringLiteral("Lab4"), Dec(w.Get_bx(), 4, 0))
      .Add(QStringLiteral("Lab5"), DecK(w.Get_bx_m(), 1, 3, 0))
      .Add(QStringLiteral("Lab6"), Dec(w.by, 4, 0))
      .Add(QStringLiteral("Lab7"), DecK(w.Get_by_m(), 1, 3, 0))
      .Add(QStringLiteral("Lab8"), member + "1本当たりの負担する載荷面積 A は")
      .Add(QStringLiteral("Lab9"), DecK(w.Get_bx_m(), 1, 3, 0))
      .Add(QStringLiteral("Lab10"), DecK(h.lpx, 2, 3, 0))
      .Add(QStringLiteral("Lab11"), DecK(w.Get_by_m(), 1, 3, 0))
      .Add(QStringLiteral("Lab12"), DecK(span, 2, 3, 0))
      .Add(QStringLiteral("Lab13"), DecK(w.Get_bx_m(), 1, 3, 0))
      .Add(QStringLiteral("Lab14"), DecK(w.A, 3, 3, 0))
      .Add(QStringLiteral("Lab15"), member + "1本当たりの設計引張力 Pt ＝ " + pt + " (kN/本)から地盤支持力は次のようになる。")
      .Add(QStringLiteral("Lab16"), word ? pt : notation::FmtK(pt, 4))
      .Add(QStringLiteral("Lab17"), DecK(w.A, 3, 3, word ? 0 : 2))
      .Add(QStringLiteral("Lab18"), DecK(w.q, 4, 0, 0), colour)
      .Add(QStringLiteral("Lab19"), j.sign)
      .Add(QStringLiteral("Lab21"), j.verdict, colour);
  // The caption goes with the figure, so the variant without a span gets no Lab22 at all.
  if (withSpan) s.Add(QStringLiteral("Lab22"), Caption(h.senHaiti, member));
  return s;
}

}  // namespace member

namespace {

// Both renderings take the figure from here, so they agree on the placement; the result is empty
// for a placement without a figure.
std::string FigureOfCase() { return member::GroundBearingFigure(CurNori().DataHaiti().senHaiti); }

}  // namespace

namespace PrintModule3 {

// A free placement shows no figure: the slot's designed one is cleared.
void PrnJibanshijiryoku() {
  // The form is loaded by hand instead of through FillForm because the figure has to be set on the
  // same form after the texts.
  report::Form& form = *report::Load(QStringLiteral("InsJibanshijiryoku"));
  report::Fill(form, member::JibanshijiryokuTexts(member::Rendering::Printed, true));
  member::SetFigure(form, "ImgKeijyou", FigureOfCase());
}

void PrnJibanshijiryoku2() {
  report::FillForm("InsJibanshijiryoku2", member::JibanshijiryokuTexts(member::Rendering::Printed, false));
}

}  // namespace PrintModule3

namespace PrintWordModule3 {

// A free placement empties the figure's placeholder.
void WrdJibanshijiryoku(docout::WordPrintOut& WordPrnOut) {
  // When the section was not written there is no placeholder to fill, so the figure step is
  // skipped.
  if (!WordWriter::WriteSection(WordPrnOut, "InsJibanshijiryoku",
                            [] { return member::JibanshijiryokuTexts(member::Rendering::Word, true); }))
    return;
  const std::string figure = FigureOfCase();
  // The placeholder is replaced by nothing, since otherwise its marker would be left standing in
  // the document.
  if (figure.empty()) WordWriter::Set(WordPrnOut, "#LImgKeijyou#", "");
  else member::WriteFigure(WordPrnOut, "#LImgKeijyou#", figure);
}

void WrdJibanshijiryoku2(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsJibanshijiryoku2", [] { return member::JibanshijiryokuTexts(member::Rendering::Word, false); });
}

}  // namespace PrintWordModule3
