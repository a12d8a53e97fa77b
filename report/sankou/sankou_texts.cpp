#include "report/sankou/sankou_texts.h"

#include <QString>
#include <string>

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "platform/text/vb_number.h"
#include "report/common/number_notation.h"

namespace sankou {

namespace {

constexpr const char* kDash = "     － ";        // a condition the variant has not
constexpr const char* kNoFilling = "        －";  // a frame's filling without one
constexpr const char* kNoHeight = "  －  ";       // the arc study's heights
constexpr double kUnlimited = 10000;             // no limit found by the search
constexpr const char* kNoSize = "     ";
constexpr uint32_t kRed = 255;

QString Slot(const char* name, size_t index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

// [n.d /7]: the conditions' column.
std::string Cell(double value, int16_t n, int16_t d) { return notation::DecK(value, n, d, 7); }

// A largest collapse: unlimited, its size, or five blanks without one.
std::string Size(double value, const char* unlimited) {
  if (value == kUnlimited) return unlimited;
  if (value == kNoValue) return kNoSize;
  return notation::DecRaw(value, 3, 2);
}

// The name of a bar size; empty for a number outside the table.
std::string BarName(int16_t no) {
  return no >= 0 && no < static_cast<int16_t>(KikakuTekkin.size()) ? KikakuTekkin[static_cast<size_t>(no)].Name
                                                                    : std::string();
}

bool Set(double v) { return v != kNoValue; }

}  // namespace

const char* TitleOf(bool arc) {
  return arc ? "抑止可能な崩壊の規模 -のり中間からの崩壊-" : "抑止可能な崩壊の規模 -のり肩からの崩壊-";
}

report::SectionTexts JoukenTexts(const CDataKentou& k, bool arc, Rendering rendering) {
  const bool word = rendering == Rendering::Word;
  const bool filling = k.senTume == 1;
  report::SectionTexts t;
  t.Add(QStringLiteral("Label2"), TitleOf(arc))
      .Add(QStringLiteral("Label73"), arc ? Cell(k.L3, 2, 3) : kDash)
      .Add(QStringLiteral("Label67"), Cell(k.DokaiW, 2, 1))
      .Add(QStringLiteral("Label68"), filling ? Cell(k.TumeW, 2, 1) : kDash)
      .Add(QStringLiteral("Label70"), k.senHoukai != 0 && !word ? kDash : Cell(k.WakuW, 2, 1))
      .Add(QStringLiteral("Label71"), Cell(k.deltaFs, 1, 2))
      .Add(QStringLiteral("Label72"), Cell(k.Thita, 2, 2))
      .Add(QStringLiteral("Label74"), Cell(k.Assyuku, 2, 1))
      .Add(QStringLiteral("Label75"), Cell(k.Hippari, 3, 0));
  return t;
}

report::SectionTexts KekkaTexts(const CDataKentou& k, Rendering rendering) {
  const bool word = rendering == Rendering::Word;
  const bool arc = k.senHoukai != 0;
  const bool filling = k.senTume == 1;
  report::SectionTexts t;
  for (size_t i = 0; i < k.L2.size(); ++i)
    t.Add(Slot("Label30", i), std::string(vb::Trim(notation::DecRaw(k.L2[i], 2, 1))));
  for (size_t j = 0; j < k.KentouKekka.size(); ++j) {
    const CDataKentouKekka& f = k.KentouKekka[j];
    // A member whose bars sit no higher than its top, or a filling above it.
    const uint32_t depth = Set(f.hh) && Set(f.dd) && f.hh <= f.dd ? kRed : 0;
    const uint32_t thick = Set(f.hh) && Set(f.TumeH) && f.hh < f.TumeH ? kRed : 0;
    t.Add(Slot("Label6", j), notation::DecRaw(f.lx, 6, 3))
        .Add(Slot("Label18", j), notation::DecRaw(f.ly, 6, 3))
        .Add(Slot("Label21", j), notation::DecRaw(f.lc, 6, 3))
        .Add(Slot("Label22", j), notation::DecRaw(f.bb, 10, 0))
        .Add(Slot("Label23", j), notation::DecRaw(f.hh, 10, 0), depth)
        .Add(Slot("Label24", j), notation::DecRaw(f.dd, 10, 0), depth)
        .Add(Slot("Label8", j), filling ? notation::DecRaw(f.TumeH, 10, 0) : kNoFilling, filling ? thick : 0)
        .Add(Slot("Label26", j), BarName(f.TekkinNo))
        .Add(Slot("Label28", j), notation::DecRaw(f.TekkinHonsuu, 10, 0), f.MaxHonsuuOver() ? kRed : 0);
  }
  // Frame 0 into Label31 and Label32, frame 1 into Label33 and Label34.
  const char* lengths[] = {"Label31", "Label33"};
  const char* heights[] = {"Label32", "Label34"};
  for (size_t j = 0; j < k.KentouKekka.size(); ++j) {
    const CDataKentouKekka& f = k.KentouKekka[j];
    for (size_t i = 0; i < f.L1.size(); ++i) {
      // The study leaves the height of an unlimited collapse unset: it is
      // unlimited too, as the result page shows it.
      const double height = f.L1[i] == kUnlimited ? kUnlimited : f.H1[i];
      t.Add(Slot(lengths[j], i), Size(f.L1[i], word ? "*****" : "******"));
      t.Add(Slot(heights[j], i), arc ? kNoHeight : Size(height, word ? "*****" : "*******"));
    }
  }
  return t;
}

}  // namespace sankou
