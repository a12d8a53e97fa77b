/*
 * Builds the texts of the uniform-load chapter: the design load, the length over which a member
 * carries it, and the resulting load for the crossing and the line models. Each builder reads the
 * current case and returns label texts, which the PrintModule entries put into a form and the
 * PrintWordModule entries supply to WriteSection through a callback. The lengths and loads are
 * stored results, so they must have been worked out before a page is built. Printed load pages
 * carry the chapter head themselves, whereas in Word the head is a section of its own.
 * UniformPagesOfCase lists the pages of a slope part in order.
 */
#include "report/member/forces_uniform.h"

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"
#include "report/common/print_module.h"
#include "report/member/member_choices.h"
#include "report/word/frame/word_writer.h"

namespace member {

namespace {

using notation::Dec;
using notation::DecK;

// Part 2 selects the second slope's fields; parts 0 and 1 share the first.
bool Upper(int16_t part) { return part == 2; }

// The code here knows two kinds, 1 for rock bolts and 2 for anchors. For other kinds the model and
// pitch sentences are empty and the design-load page gets no texts.
int16_t Kind() { return MainModule2::CaseKind(CurNoriNo); }

// The chapter title of the slope part: any part but 0 and 1 is the upper
// slope's.
std::string UniformChapter(int16_t part) {
  if (part == 0) return PrintModule::ChapterTitle("等分布荷重");
  return PrintModule::ChapterTitle(part == 1 ? "等分布荷重（下位のり面）" : "等分布荷重（上位のり面）");
}

// The beam-model sentences: empty for a case that is neither rock bolt nor
// anchor. The printed first line is indented by a full-width blank.
struct ModelSentences {
  std::string first, second;
};
ModelSentences Sentences(Rendering rendering) {
  const char* indent = rendering == Rendering::Printed ? "　" : "";
  switch (Kind()) {
    case 1: {
      std::string second = "ロックボルト打設位置を支点とする梁のモデルとする。";
      // The added sentence states that the overhang is left out of the design. It exists for rock
      // bolts alone; the anchor text has no such variant.
      if (CurNori().DataKajyu().IsRockNonHaridashi == kTrue) second += "なお、張出し部を考慮しない設計とする。";
      return {std::string(indent) + "ロックボルトの荷重によって生ずる地盤反力が、のり枠に等分布荷重として作用するものとし、",
              second};
    }
    case 2:
      return {std::string(indent) + "アンカーの荷重によって生ずる地盤反力が、のり枠に等分布荷重として作用するものとし、",
              "アンカー打設位置を支点とする梁のモデルとする。"};
    default:
      return {};
  }
}

// The head each printed load-sharing page carries under its own labels.
void AddPrintedHead(report::SectionTexts& s, Rendering rendering, int16_t part, const char* section, const char* first,
                    const char* second) {
  // In Word the head comes from ToubunpuKajyuuTexts as a separate section, so adding it here too
  // would repeat it. The forms number their labels differently, which is why the label names are
  // arguments.
  if (rendering != Rendering::Printed) return;
  const ModelSentences m = Sentences(rendering);
  s.Add(QStringLiteral("Label9"), UniformChapter(part))
      .Add(QString::fromLatin1(section), PrintModule::SectionTitle("荷重の負担"))
      .Add(QString::fromLatin1(first), m.first)
      .Add(QString::fromLatin1(second), m.second);
}

// The crossing models' numerator: μ・Pt in the soil-crete method under
// the first guideline outside the free-shape cases, else Pt.
void AddNumerator(report::SectionTexts& s, Rendering rendering, std::string pt) {
  const CDataKajyu& k = CurNori().DataKajyu();
  const CDataYokusi& y = CurNori().DataYokusi();
  if (KouhouType == kKouhouSoilCrete && y.KentouType == 0 && !MainModule2::IsCurFreeCase()) {
    // Label2 shows the product as two factors and does not multiply it out. The text passed in by
    // the caller is not used in this branch, since Pt is formatted afresh beside μ. The two
    // renderings of the symbol differ by one blank.
    s.Add(QStringLiteral("LBunshi"), rendering == Rendering::Word ? "μ ・ Pt" : "μ・ Pt")
        .Add(QStringLiteral("Label2"), notation::FmtK(y.myu, "0.0", 0) + " × " + notation::FmtK(k.Pt, "0.0", 0));
  } else {
    s.Add(QStringLiteral("LBunshi"), "Pt").Add(QStringLiteral("Label2"), std::move(pt));
  }
}

// The vertical member has a length and a load per slope. YokoNaga and Yoko_w have no such pair on
// these pages and are read whatever the part.
std::string TateNaga(int16_t part) {
  const CDataKajyu& k = CurNori().DataKajyu();
  return Dec(Upper(part) ? k.TateNaga2 : k.TateNaga, 2, 3);
}

std::string TateW(int16_t part) {
  const CDataKajyu& k = CurNori().DataKajyu();
  return Dec(Upper(part) ? k.Tate_w2 : k.Tate_w, 3, 2);
}

const char* PitchSentence() {
  switch (Kind()) {
    case 1: return "1本あたりの設計荷重をロックボルトピッチで均等配分する。";
    case 2: return "1本あたりの設計荷重をアンカーピッチで均等配分する。";
    default: return "";
  }
}

// Printed, only sides 0 and 1 are filled; Word takes any other as 1.
bool Horizontal(Rendering rendering, int16_t side, bool& fill) {
  // The return value alone is not enough: for a printed side 2 it is true while fill is false, so
  // callers have to test fill before they use it.
  fill = rendering == Rendering::Word || side == 0 || side == 1;
  return side != 0;
}

}  // namespace

report::SectionTexts ToubunpuPtTexts(Rendering rendering) {
  report::SectionTexts s;
  const int16_t kind = Kind();
  if (kind != 1 && kind != 2) return s;
  const double pt = CurNori().DataKajyu().Pt;
  // Print and Word format the same value differently, so the choice is made here and not in the
  // entries.
  s.Add(QStringLiteral("Label1"), PrintModule::ChapterTitle(kind == 1 ? "ロックボルトの設計荷重" : "アンカーの設計荷重"))
      .Add(QStringLiteral("Label16"), rendering == Rendering::Word ? Dec(pt, 4, 1) : DecK(pt, 4, 1, 1));
  return s;
}

// Shows the total length, the number of supports and the length per support. The last is the
// stored YokoNaga or TateNaga and is not divided out here, so the three agree only if the stored
// value is up to date.
report::SectionTexts ToubunpuZennagaTexts(Rendering rendering, int16_t side, int16_t part) {
  const CDataKajyu& k = CurNori().DataKajyu();
  const CDataHaiti& h = CurNori().DataHaiti();
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  report::SectionTexts s;
  bool fill = false;
  const bool horizontal = Horizontal(rendering, side, fill);
  if (!fill) return s;
  // The part plays no role for the horizontal member: the page shows TotalLx, nx and YokoNaga for
  // either slope.
  if (horizontal) {
    s.Add(QStringLiteral("Lab1(0)"), "2").Add(QStringLiteral("Lab1(1)"), "x").Add(QStringLiteral("Lab1(2)"), "x");
    s.Add(QStringLiteral("Label3"), "横枠")
        .Add(QStringLiteral("Label10"), DecK(n.TotalLx, 3, 3, 3))
        .Add(QStringLiteral("Label9"), notation::AlignInt(h.nx, 2))
        .Add(QStringLiteral("Label7"), Dec(k.YokoNaga, 2, 3));
    return s;
  }
  // A single slope writes plain y; with two slopes the lower gets y1 and the upper y2, in step
  // with the fields chosen below.
  const char* subscript = part == 0 ? "y" : part == 1 ? "y1" : "y2";
  s.Add(QStringLiteral("Lab1(0)"), "1").Add(QStringLiteral("Lab1(1)"), subscript).Add(QStringLiteral("Lab1(2)"), subscript);
  s.Add(QStringLiteral("Label3"), "縦枠")
      .Add(QStringLiteral("Label10"), DecK(Upper(part) ? n.TotalLy2 : n.totalLy, 2, 3, 3))
      .Add(QStringLiteral("Label9"), notation::AlignInt(Upper(part) ? h.ny2 : h.ny, 2))
      .Add(QStringLiteral("Label7"), TateNaga(part));
  return s;
}

// The counterpart of ToubunpuZennagaTexts for a length taken from the pitch. It shows the same
// stored length, but with a sentence naming the pitch in place of the total length and the count.
report::SectionTexts ToubunpuPittiTexts(Rendering rendering, int16_t side, int16_t part) {
  report::SectionTexts s;
  bool fill = false;
  const bool horizontal = Horizontal(rendering, side, fill);
  if (!fill) return s;
  s.Add(QStringLiteral("Lab1(0)"), horizontal ? "2" : "1")
      .Add(QStringLiteral("Lab1(1)"), horizontal ? "x" : "y")
      .Add(QStringLiteral("Label3"), horizontal ? "横枠" : "縦枠")
      .Add(QStringLiteral("Label1"), PitchSentence())
      .Add(QStringLiteral("Label7"), horizontal ? Dec(CurNori().DataKajyu().YokoNaga, 2, 3) : TateNaga(part));
  return s;
}

// Carries the same titles and model sentences as AddPrintedHead, under the labels of its own
// section. The first sentence loses its indent in Word.
report::SectionTexts ToubunpuKajyuuTexts(Rendering rendering, int16_t part) {
  const ModelSentences m = Sentences(rendering);
  report::SectionTexts s;
  s.Add(QStringLiteral("Label9"), UniformChapter(part))
      .Add(QStringLiteral("Label10"), PrintModule::SectionTitle("荷重の負担"))
      .Add(QStringLiteral("Label6"), m.first)
      .Add(QStringLiteral("Label12"), m.second);
  return s;
}

// Shows the vertical length and load and the horizontal length. The horizontal load has no label
// of its own here, unlike on the line pages.
report::SectionTexts ToubunpuCrossTexts(Rendering rendering, int16_t part) {
  const CDataKajyu& k = CurNori().DataKajyu();
  report::SectionTexts s;
  AddPrintedHead(s, rendering, part, "Label13", "Label11", "Label12");
  s.Add(QStringLiteral("Label4"), TateNaga(part)).Add(QStringLiteral("Label7"), TateW(part));
  AddNumerator(s, rendering, notation::FmtK(k.Pt, "0.0", 0));
  s.Add(QStringLiteral("Label6"), Dec(k.YokoNaga, 2, 3));
  return s;
}

report::SectionTexts ToubunpuCrossBTexts(Rendering rendering, int16_t part) {
  const CDataKajyu& k = CurNori().DataKajyu();
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  report::SectionTexts s;
  AddPrintedHead(s, rendering, part, "Label13", "Label15", "Label12");
  // The crossing's width: the RT frame's own; else the wider member's,
  // named only when the two differ.
  double b = n.Get_bx();
  // With bx = 300 and by = 400, b becomes 400 with subscript y; with the two swapped, b stays 400
  // with subscript x. Equal widths leave the subscript blank, and so does the RT frame, which is
  // tested first because its own width replaces both.
  const char* subscript = "";
  if (KouhouType == kKouhouRTFrame) {
    b = n.RTFrameb();
  } else if (n.Get_bx() < n.Get_by()) {
    b = n.Get_by();
    subscript = "y";
  } else if (n.Get_bx() != n.Get_by()) {
    subscript = "x";
  }
  s.Add(QStringLiteral("Label4"), TateNaga(part)).Add(QStringLiteral("Label7"), TateW(part));
  s.Add(QStringLiteral("Lab1"), subscript);
  AddNumerator(s, rendering, DecK(k.Pt, 4, 1, 1));
  // The width is shown divided by 1000, so 300 becomes 0.3. A missing width skips the division,
  // because the divided marker would no longer be recognised as missing.
  s.Add(QStringLiteral("Label6"), Dec(k.YokoNaga, 2, 3))
      .Add(QStringLiteral("Label10"), notation::FmtK(b == kNoValue ? kNoValue : b / 1000.0, "0.000", 2));
  return s;
}

// The line model works out each direction by itself, so Pt appears twice, in Label2 and Label15,
// and both loads are shown. There is no μ variant of the numerator here.
report::SectionTexts ToubunpuLineTexts(Rendering rendering, int16_t part) {
  const CDataKajyu& k = CurNori().DataKajyu();
  const std::string pt = rendering == Rendering::Word ? Dec(k.Pt, 4, 1) : DecK(k.Pt, 4, 1, 1);
  report::SectionTexts s;
  AddPrintedHead(s, rendering, part, "Label17", "Label6", "Label12");
  s.Add(QStringLiteral("Label2"), pt)
      .Add(QStringLiteral("Label4"), TateNaga(part))
      .Add(QStringLiteral("Label7"), TateW(part))
      .Add(QStringLiteral("Label15"), pt)
      .Add(QStringLiteral("Label16"), Dec(k.YokoNaga, 2, 3))
      .Add(QStringLiteral("Label18"), Dec(k.Yoko_w, 3, 2));
  return s;
}

// The numbers are formatted alike for print and Word; the rendering decides only whether the head
// is added.
report::SectionTexts ToubunpuLineHalfTexts(Rendering rendering, int16_t part) {
  const CDataKajyu& k = CurNori().DataKajyu();
  report::SectionTexts s;
  AddPrintedHead(s, rendering, part, "Label28", "Label25", "Label27");
  s.Add(QStringLiteral("Label4"), TateNaga(part))
      .Add(QStringLiteral("Label7"), TateW(part))
      .Add(QStringLiteral("Label2"), DecK(k.Pt, 4, 1, 3))
      .Add(QStringLiteral("Label15"), DecK(k.Pt, 4, 1, 3))
      .Add(QStringLiteral("Label16"), Dec(k.YokoNaga, 2, 3))
      .Add(QStringLiteral("Label18"), DecK(k.Yoko_w, 3, 2, 2));
  return s;
}

// The order is the design load if wanted, the vertical length, the horizontal length, then the
// load page. The part matters only for the vertical pitch, lpy2 for the upper slope and lpy
// otherwise.
std::vector<std::string> UniformPagesOfCase(int16_t part, bool withDesignLoad) {
  const CDataKajyu& k = CurNori().DataKajyu();
  const CDataHaiti& h = CurNori().DataHaiti();
  std::vector<std::string> pages;
  if (withDesignLoad) pages.push_back("InsToubunpuPt");
  pages.push_back(UniformLengthPage(0, k.senTateNaga, part == 2 ? h.lpy2 : h.lpy));
  pages.push_back(UniformLengthPage(1, k.senYokoNaga, kNoValue));
  // An empty name means that senToubunpu calls for no load page, so nothing is appended.
  if (std::string load = UniformLoadPage(k.senToubunpu); !load.empty()) pages.push_back(load);
  return pages;
}

// Names other than InsToubunpuPitti get the ToubunpuZennagaTexts labels, so the caller must pass
// one of the two length sections.
void FillToubunpuLength(const char* section, int16_t side, int16_t part) {
  const bool pitch = std::string_view(section) == "InsToubunpuPitti";
  FillForm(section, pitch ? ToubunpuPittiTexts(Rendering::Printed, side, part)
                          : ToubunpuZennagaTexts(Rendering::Printed, side, part));
}

}  // namespace member

namespace PrintModule {

void PrnToubunpuPt() { report::FillForm("InsToubunpuPt", member::ToubunpuPtTexts(member::Rendering::Printed)); }

void PrnToubunpuZennaga(int16_t side, int16_t part) {
  const CDataKajyu& k = CurNori().DataKajyu();
  const CDataHaiti& h = CurNori().DataHaiti();
  // The form may be either length page, whatever the function's name suggests. The name is held in
  // a local string so that the pointer from c_str() stays valid during the call below.
  const std::string page = member::UniformLengthPage(side, side == 0 ? k.senTateNaga : k.senYokoNaga,
                                                     part == 2 ? h.lpy2 : h.lpy);
  member::FillToubunpuLength(page.c_str(), side, part);
}

// The registration table stores this and the three entries below as plain pointers taking an
// int16_t, so their signatures have to stay alike.
void PrnToubunpuCross(int16_t part) {
  report::FillForm("InsToubunpuCross", member::ToubunpuCrossTexts(member::Rendering::Printed, part));
}
void PrnToubunpuCrossB(int16_t part) {
  report::FillForm("InsToubunpuCrossB", member::ToubunpuCrossBTexts(member::Rendering::Printed, part));
}
void PrnToubunpuLine(int16_t part) {
  report::FillForm("InsToubunpuLine", member::ToubunpuLineTexts(member::Rendering::Printed, part));
}
void PrnToubunpuLineHalf(int16_t part) {
  report::FillForm("InsToubunpuLineHalf", member::ToubunpuLineHalfTexts(member::Rendering::Printed, part));
}

}  // namespace PrintModule

namespace PrintWordModule {

void WrdToubunpuPt(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsToubunpuPt", [] { return member::ToubunpuPtTexts(member::Rendering::Word); });
}
void WrdToubunpuKajyuu(docout::WordPrintOut& WordPrnOut, int16_t& s) {
  // The part is copied first so that the callback holds a value and not a reference to the
  // caller's variable.
  const int16_t part = s;
  WordWriter::WriteSection(WordPrnOut, "WrdToubunpuKajyuu",
                       [part] { return member::ToubunpuKajyuuTexts(member::Rendering::Word, part); });
}
void WrdToubunpuPitti(int16_t side, docout::WordPrintOut& WordPrnOut, int16_t s) {
  WordWriter::WriteSection(WordPrnOut, "InsToubunpuPitti",
                       [side, s] { return member::ToubunpuPittiTexts(member::Rendering::Word, side, s); });
}
void WrdToubunpuZennaga(int16_t side, docout::WordPrintOut& WordPrnOut, int16_t s) {
  WordWriter::WriteSection(WordPrnOut, "InsToubunpuZennaga",
                       [side, s] { return member::ToubunpuZennagaTexts(member::Rendering::Word, side, s); });
}
// The int16_t& matches the Writer pointer type in the registration table. Changing it here or in
// the three entries below means changing that type as well.
void WrdToubunpuCross(docout::WordPrintOut& WordPrnOut, int16_t& s) {
  const int16_t part = s;
  WordWriter::WriteSection(WordPrnOut, "InsToubunpuCross", [part] { return member::ToubunpuCrossTexts(member::Rendering::Word, part); });
}
void WrdToubunpuCrossB(docout::WordPrintOut& WordPrnOut, int16_t& s) {
  const int16_t part = s;
  WordWriter::WriteSection(WordPrnOut, "InsToubunpuCrossB",
                       [part] { return member::ToubunpuCrossBTexts(member::Rendering::Word, part); });
}
void WrdToubunpuLine(docout::WordPrintOut& WordPrnOut, int16_t& s) {
  const int16_t part = s;
  WordWriter::WriteSection(WordPrnOut, "InsToubunpuLine", [part] { return member::ToubunpuLineTexts(member::Rendering::Word, part); });
}
void WrdToubunpuLineHalf(docout::WordPrintOut& WordPrnOut, int16_t& s) {
  const int16_t part = s;
  WordWriter::WriteSection(WordPrnOut, "InsToubunpuLineHalf",
                       [part] { return member::ToubunpuLineHalfTexts(member::Rendering::Word, part); });
}

}  // namespace PrintWordModule
