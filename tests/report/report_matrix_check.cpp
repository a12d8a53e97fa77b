// The closing matrix of the reports: every design case of every sample
// document in every design method its construction method offers, short and
// full, printed (as tv5report) and in Word (as tv5word, converted by
// LibreOffice), and the crafted runs of tests/data/report-runs.txt. Each run
// ends without error; neither rendering leaves a "#"; both write a value
// with the same digits; the chapter, section and sub-section numbers run
// from 1 without a gap and are the same in both; the Word templates are
// the printed forms' twins one for one; every chain of numbers printed
// reproduces its result; no two forms of a page overlap and none runs past
// the body; the counted page is the page composed. The page plans
// (tests/data/report-plans/, one file a run) and the field listings of one
// run a case (tests/data/report-fields/) are snapshots. After a report has
// changed, write them anew and read the diff:
//
//   TARVO_UPDATE_PLANS=1 ctest --test-dir build -R ReportMatrix
//   git diff --stat tests/data/report-plans tests/data/report-fields
//
// One CTest entry a sample document and one for the crafted runs, so that
// they run side by side, each with its own office run.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cases/step_table.h"
#include "core/shared_state.h"
#include "report/harness/case_run.h"
#include "report/harness/render.h"
#include "report/harness/section_chains.h"
#include "report/harness/word_chains.h"
#include "report/report_registration.h"
#include "report/sections/compiler/section_source.h"
#include "report/sections/registry.h"
#include "report/sections/section_texts.h"
#include "tests/report/office_tools.h"
#include "tests/report/report_runs.h"
#include "tests/report/word_boxes.h"

namespace {

using report_runs::Described;
using report_runs::Group;
using report_runs::Joined;
using report_runs::MatrixRun;
using report_runs::kPlans;
using report_runs::Updating;

// The body of an A4 sheet: what stands lower runs past the page's foot.
constexpr int kBodyBottom = 16838 - 500;

struct Rendered {
  MatrixRun run;
  harness::RenderResult printed, word;
  QString pdf, docx;
};

// A name as both renderings share it: the section a Word template writes,
// without its prefix, in small letters.
std::string TwinKey(std::string name) {
  if (name.size() > 4 && name.ends_with(".doc")) {
    const std::string section = report::SectionOfWordTemplate(name);
    if (!section.empty()) name = section;
  }
  name = harness::ListingName(name);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

// The twins of other names, each as the one name both sides are read as:
// printed forms written with another section's template, Word templates
// spelt otherwise.
std::string Twin(const std::string& key) {
  static const std::map<std::string, std::string> twins = {
      {"sekkeiancfaititle", "midashi1"},
      {"sekkeianctantitle", "midashi1"},
      {"sekkeirocktitle", "midashi1"},
      {"hyouanzenkeisuutitle", "hyouanzentitle"},
      {"prnnorijyuuryoy", "prnnorijyuryoy"},
      {"yokoiyukinasi", "yokoyukinasi"},
      {"prate", "plate"},
      {"anchorbwakujyuuryototal", "anchorbwakujyuuryoutotal"},
      {"tatesoujyuuryo", "tatesoujyuuryou"},
      {"heiyouhyoudai", "hyoutitle"}};
  const auto t = twins.find(key);
  return t == twins.end() ? key : t->second;
}

std::vector<std::string> PrintedTwins(const harness::RenderResult& printed) {
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < printed.placed.size(); ++i) {
    std::string key = TwinKey(printed.placed[i].form);
    // The reinforcing path's two pages are one Word section.
    if (key == "rocktyou" && i + 1 < printed.placed.size() && TwinKey(printed.placed[i + 1].form) == "rocktyou1_2") continue;
    keys.push_back(Twin(key));
  }
  return keys;
}

std::vector<std::string> WordTwins(const harness::RenderResult& word) {
  std::vector<std::string> keys;
  for (const std::string& l : word.plan) {
    if (l.rfind("template ", 0) != 0) continue;
    const std::string key = TwinKey(l.substr(9));
    // The uniform-load heading and the note after a failed shear check
    // have no printed form of their own.
    if (key == "toubunpukajyuu" || key == "orksendancomment") continue;
    // The reference study's Word templates are composed of its printed forms.
    if (key == "kentouenko" || key == "kentounorikata") {
      keys.insert(keys.end(), {"insatujouken", "insatukekka", key == "kentouenko" ? "insatuenko" : "insatukusabi"});
      continue;
    }
    keys.push_back(Twin(key));
  }
  return keys;
}

// The first place two sequences part, with a few lines around it.
std::string Parting(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  if (i == a.size() && i == b.size()) return {};
  std::string s = "they part at " + std::to_string(i) + ":\n";
  for (std::size_t k = i >= 2 ? i - 2 : 0; k < i + 3; ++k)
    s += "  " + (k < a.size() ? a[k] : std::string("-")) + "  |  " + (k < b.size() ? b[k] : std::string("-")) + "\n";
  return s;
}

// The values a rendering filled in, in order.
std::vector<std::string> Values(const std::vector<std::string>& fields) {
  std::vector<std::string> values;
  for (const std::string& f : fields)
    if (const std::size_t eq = f.find(" = "); eq != std::string::npos) values.push_back(f.substr(eq + 3));
  return values;
}

// The numbers of a filled value as written, its colour left out.
std::vector<std::string> Numbers(const std::string& value) {
  static const QRegularExpression number(QStringLiteral("[-－]?\\d+(?:\\.\\d+)?"));
  QString text = QString::fromStdString(value);
  if (const qsizetype colour = text.indexOf(QStringLiteral(" colour ")); colour >= 0) text.truncate(colour);
  std::vector<std::string> numbers;
  for (auto m = number.globalMatch(text); m.hasNext();) numbers.push_back(m.next().captured().toStdString());
  return numbers;
}

// Where the renderings write a value with other digits: each section's
// placeholder, its values in order, compared where both write as many
// numbers (a printed line may hold what Word sets in several placeholders).
std::vector<std::string> DigitFaults(const std::vector<std::string>& printed, const std::vector<std::string>& word) {
  auto byKey = [](const std::vector<std::string>& fields) {
    std::map<std::string, std::vector<std::string>> values;
    for (const std::string& f : fields)
      if (const std::size_t eq = f.find(" = "); eq != std::string::npos) values[f.substr(0, eq)].push_back(f.substr(eq + 3));
    return values;
  };
  const auto p = byKey(printed), w = byKey(word);
  std::vector<std::string> faults;
  for (const auto& [key, values] : p) {
    const auto other = w.find(key);
    if (other == w.end()) continue;
    for (std::size_t i = 0; i < values.size() && i < other->second.size(); ++i) {
      const std::vector<std::string> a = Numbers(values[i]), b = Numbers(other->second[i]);
      if (!a.empty() && a.size() == b.size() && a != b)
        faults.push_back(key + ": printed \"" + values[i] + "\", Word \"" + other->second[i] + "\"");
    }
  }
  return faults;
}

// A heading as both renderings are compared: Word's full-width brackets
// are the printed half-width ones.
QString Plain(const QString& text) {
  QString s = text.simplified();
  s.replace(QChar(0xFF08), QLatin1Char('(')).replace(QChar(0xFF09), QLatin1Char(')'));
  return s;
}

// The headings among texts: "2.1.3 title", the title in Japanese letters.
std::vector<std::string> Headings(const std::vector<std::string>& texts) {
  static const QRegularExpression heading(
      QStringLiteral("^(\\d{1,2})(\\.\\d{1,2}){0,2}\\s+[\\x{3040}-\\x{30FA}\\x{30FC}-\\x{30FF}\\x{3400}-\\x{9FFF}]"));
  std::vector<std::string> out;
  for (const std::string& t : texts) {
    const QString value = Plain(QString::fromStdString(t));
    if (heading.match(value).hasMatch()) out.push_back(value.toStdString());
  }
  return out;
}

// The first of `some` that does not stand in `all` after the one before.
std::string NotAmong(const std::vector<std::string>& some, const std::vector<std::string>& all) {
  auto at = all.begin();
  for (const std::string& s : some) {
    at = std::find(at, all.end(), s);
    if (at == all.end()) return s;
    ++at;
  }
  return {};
}

// Where the numbers of the headings do not run from 1 without a gap.
std::string NumberingFault(const std::vector<std::string>& headings) {
  int chapter = 0, section = 0, sub = 0;
  for (const std::string& h : headings) {
    int n[3] = {0, 0, 0};
    const int parts = std::sscanf(h.c_str(), "%d.%d.%d", &n[0], &n[1], &n[2]);
    // Case 0 with its sides of different sections heads its one lap-joint
    // page, the horizontal frame's, as the second section.
    const bool lapJoint = parts == 2 && section == 0 && n[1] == 2 && h.find("鉄筋の重ね継手長(横枠)") != std::string::npos;
    const bool ok = parts == 1   ? n[0] == chapter + 1
                    : parts == 2 ? n[0] == chapter && (n[1] == section + 1 || lapJoint)
                                 : n[0] == chapter && n[1] == section && n[2] == sub + 1;
    if (!ok) return "\"" + h + "\" after " + std::to_string(chapter) + "." + std::to_string(section) + "." + std::to_string(sub);
    if (parts == 1) chapter = n[0], section = 0, sub = 0;
    if (parts == 2) section = n[1], sub = 0;
    if (parts == 3) sub = n[2];
  }
  return {};
}

// The text of a PDF in reading order, or laid out as on the page.
QString PdfText(const QString& pdf, bool layout = false) {
  QStringList args{QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")};
  if (layout) args.prepend(QStringLiteral("-layout"));
  QProcess text;
  text.start(QStringLiteral("pdftotext"), args);
  if (!text.waitForFinished(60000)) return QString();
  return QString::fromUtf8(text.readAllStandardOutput());
}

QString WithoutSpaces(const QString& text) {
  QString s = Plain(text);
  s.remove(QRegularExpression(QStringLiteral("\\s+")));
  return s;
}

// The headings a PDF does not show in their order; a heading the reading
// order breaks up (at a full-width space) is looked for in the layout.
std::vector<std::string> HeadingsNotShown(const QString& pdf, const QString& text, const std::vector<std::string>& headings) {
  const QString flat = WithoutSpaces(text);
  QString laidOut;
  std::vector<std::string> missing;
  qsizetype from = 0;
  for (const std::string& h : headings) {
    const QString heading = WithoutSpaces(QString::fromStdString(h));
    const qsizetype at = flat.indexOf(heading, from);
    if (at >= 0) {
      from = at + 1;
      continue;
    }
    if (laidOut.isEmpty()) laidOut = WithoutSpaces(PdfText(pdf, true));
    if (!laidOut.contains(heading)) missing.push_back(h);
  }
  return missing;
}

// What one form drew over another's, what runs past the body, and pages
// counted otherwise than composed.
std::vector<std::string> PlacingFaults(const harness::RenderResult& printed) {
  std::vector<std::string> faults;
  auto crosses = [](const harness::RenderResult::Box& a, const harness::RenderResult::Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  };
  const auto& placed = printed.placed;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const auto& p = placed[i];
    if (p.curPage != p.page)
      faults.push_back("page " + std::to_string(p.page) + " " + p.form + " drawn while the count is " + std::to_string(p.curPage));
    for (const auto& b : p.boxes)
      if (b.bottom > kBodyBottom) {
        faults.push_back("page " + std::to_string(p.page) + " " + p.form + " runs past the body to " + std::to_string(b.bottom));
        break;
      }
    for (std::size_t k = 0; k < i; ++k) {
      if (placed[k].page != p.page) continue;
      const auto hit = std::find_if(p.boxes.begin(), p.boxes.end(), [&](const auto& b) {
        return std::any_of(placed[k].boxes.begin(), placed[k].boxes.end(), [&](const auto& c) { return crosses(b, c); });
      });
      if (hit != p.boxes.end())
        faults.push_back("page " + std::to_string(p.page) + " " + p.form + " at " + std::to_string(p.top) + " draws over " +
                         placed[k].form + " near y " + std::to_string(hit->top));
    }
  }
  return faults;
}

// Faults the matrix shows that are left to the pages' own work: each is
// printed, not failed, until its page is mended (then its row goes).
struct KnownFault {
  const char* run;    // in the run's description
  const char* fault;  // in the fault's
};
// None now: the page engine keeps each form clear of the one above it and
// of the page number.
constexpr std::array<KnownFault, 0> kKnownFaults{};

// The faults no row of `known` names, the known ones printed after `what`.
template <typename Known>
std::vector<std::string> NotKnown(const std::vector<std::string>& faults, const std::string& run, const Known& known,
                                  const char* what) {
  std::vector<std::string> unknown;
  for (const std::string& f : faults) {
    const bool isKnown = std::any_of(std::begin(known), std::end(known), [&](const auto& k) {
      return (" " + run + " ").find(k.run) != std::string::npos && f.find(k.fault) != std::string::npos;
    });
    if (isKnown)
      std::printf("%s: %s: %s\n", what, run.c_str(), f.c_str());
    else
      unknown.push_back(f);
  }
  return unknown;
}

std::vector<std::string> Unknown(const std::vector<std::string>& faults, const std::string& run) {
  return NotKnown(faults, run, kKnownFaults, "known");
}

// The Word pages as the office sets them: no word over another, past the
// body or over the page number, and no number or unit of a table cell
// broken over two lines. Known faults as the printed pages' rows.
// None now: the Word tables hold their numbers and units on a line, and
// nothing stands over another or past the body.
constexpr std::array<KnownFault, 0> kKnownWordFaults{};

std::vector<std::string> WordPageFaults(const QString& docx, const QString& pdf, const std::string& run) {
  std::vector<std::string> faults;
  try {
    const std::vector<word_boxes::Page> pages = word_boxes::PdfPages(pdf);
    if (pages.empty()) return {"no text boxes read of " + pdf.toStdString()};
    faults = word_boxes::PageFaults(pages, word_boxes::DocumentBody(docx.toStdString()));
    for (std::string& f : word_boxes::BrokenInCells(pages, word_boxes::CellTexts(docx.toStdString())))
      faults.push_back(std::move(f));
  } catch (const std::exception& e) {
    return {docx.toStdString() + ": " + e.what()};
  }
  return NotKnown(faults, run, kKnownWordFaults, "known in Word");
}

// Chains of numbers printed whose results the design rounds up or down
// (data_kekka, data_plate, data_noriwaku, data_yokusi: Up, CeilDigits,
// Floor2), by section and result slot: read with that rounding, and
// printed, until the team decides how the report shows it (then the row
// goes).
struct KnownChain {
  const char* section;
  const char* slot;
  chain::Rounding rounding;
};
const KnownChain kKnownChains[] = {
    // σc ＝ σs/m, the allowable-stress concrete stress, rounded up.
    {"InsOrkAssyuku", "Label9", chain::Rounding::Up},
    // γi・Md/Mud and γi・Vd/Vyd of the limit-state checks, rounded up.
    {"InsS05_OK", "SyousaMLabel", chain::Rounding::Up},
    {"InsS08_OK", "SyousaVLabel", chain::Rounding::Up},
    // γi・w/wa and γi・σwpd/σa of the serviceability checks, rounded up.
    {"InsS10", "SyousawLabel", chain::Rounding::Up},
    {"InsS11_True", "SyousaSigmaLabel", chain::Rounding::Up},
    // The bearing plate's needed thickness, rounded up to 0.1 mm.
    {"InsPlate", "Label17", chain::Rounding::Up},
    // The bearing stress under the plate, rounded up.
    {"InsSiatu2", "Label30", chain::Rounding::Up},
    // The ground pressure under a member, rounded up to a whole kN/m2.
    {"InsJibanshijiryoku", "Lab18", chain::Rounding::Up},
    {"InsJibanshijiryoku2", "Lab18", chain::Rounding::Up},
    // Safety factors, rounded down to 0.01.
    {"InsRockHokyougoFs", "Lab21", chain::Rounding::Down},
    {"InsAnchorBYokushiryoku", "Lab19", chain::Rounding::Down},
};

const harness::SectionChains& SectionSources() {
  static const harness::SectionChains sources(QStringLiteral(TARVO_SOURCE_DIR "/resources/sections"));
  return sources;
}

std::string Bounds(const chain::Interval& v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6g .. %.6g", v.lo, v.hi);
  return text;
}

// The numbers of a step, its substitution's and its result's, as both
// renderings print them: "129.11 62.95 38.13 138.70 = 1.65".
std::string StepNumbers(const chain::Step& s) {
  static const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)?"));
  std::string key;
  for (const std::string* side : {&s.left, &s.right}) {
    auto it = number.globalMatch(QString::fromStdString(*side));
    while (it.hasNext()) {
      key += it.next().captured(0).toStdString() + " ";
      // a result's unit ("(N/mm^(2))") aside
      if (side == &s.right && s.resultUnit != 0) break;
    }
    if (side == &s.left) key += "= ";
  }
  return key;
}

// The steps of the printed chains of numbers that do not reproduce, the
// known ones printed and kept by their numbers with their rounding; steps
// counts the numeric steps read.
std::vector<std::string> ChainFaults(const harness::RenderResult& printed, const std::string& run, int& steps,
                                     std::map<std::string, chain::Rounding>& known) {
  std::vector<std::string> faults;
  for (const harness::RenderResult::Placed& p : printed.placed) {
    const std::map<std::string, std::string> captions(p.captions.begin(), p.captions.end());
    for (const harness::DrawnChain& d : SectionSources().Printed(p.form, captions))
      for (const chain::Step& s : d.chain.steps) {
        ++steps;
        if (s.reproduces) continue;
        const std::string fault = "page " + std::to_string(p.page) + " " + d.section + " " + s.resultSlot + ": " +
                                  d.chain.text + ": " + s.left + " is " + Bounds(s.leftValue) + ", " + s.right +
                                  " is " + Bounds(s.rightValue);
        const auto row = std::find_if(std::begin(kKnownChains), std::end(kKnownChains), [&](const KnownChain& k) {
          return d.section == k.section && s.resultSlot == k.slot;
        });
        if (row != std::end(kKnownChains) && chain::Reproduces(s, row->rounding)) {
          std::printf("known chain: %s: %s\n", run.c_str(), fault.c_str());
          known.emplace(StepNumbers(s), row->rounding);
        } else {
          faults.push_back(fault);
        }
      }
  }
  return faults;
}

// The steps of the Word document's chains that do not reproduce; a step
// the printed rendering knows with the same numbers is read with its
// rounding. Word's one-line fractions are read with the usual precedence:
// a denominator of factors has its brackets.
std::vector<std::string> WordChainFaults(const QString& docx, const std::map<std::string, chain::Rounding>& known,
                                         int& steps) {
  std::vector<std::string> faults;
  try {
    for (const chain::Chain& c : harness::WordChains(docx.toStdString()))
      for (const chain::Step& s : c.steps) {
        ++steps;
        const auto k = known.find(StepNumbers(s));
        if (chain::Reproduces(s, k == known.end() ? chain::Rounding::Nearest : k->second)) continue;
        const std::string fault =
            c.text + ": " + s.left + " is " + Bounds(s.leftValue) + ", " + s.right + " is " + Bounds(s.rightValue);
        faults.push_back(fault);
      }
  } catch (const std::exception& e) {
    faults.push_back(docx.toStdString() + ": " + e.what());
  }
  return faults;
}

// Blank value slots. A number without value is written as its blanks, a
// text the case does not have as an empty text, and a Word placeholder
// may be left unset: each leaves a hole on the page. A subscript slot left
// empty is a letter without its subscript (Wc of the one-stage slope),
// never a hole, and is not read. Every other blank slot is a fault unless
// a page leaves it blank by design, below by section and slots (their Word
// placeholders) with the runs it holds for and why; a blank that is not by
// design is mended where it is filled, or the page says in a line why the
// case has no value.
struct KnownBlank {
  const char* sections;  // as the fields name them: "AnchorBWakuJyuuryouTotal"
  const char* names;     // their slots' placeholders: "L30_2 L40_2"
  const char* runs;      // a pattern on the run's description; "" every run
};
const KnownBlank kKnownBlanks[] = {
    // Headings printed above: the chapter line of the overhang page below
    // a span page, the sub-section of the planned factor below the current
    // factor's, and the upper slope's sub-section, which has none of its own.
    {"MmtSdrNasi", "L1", ""},
    {"AnchorBPFs", "L1", ""},
    {"AnchorBWakuJyuuryoTitle", "L1", ""},
    // The shear's -w・x term and its signs, emptied at x = 0.
    {"MmtSdrNasi MmtSdrSupan", "L22 L23 L40 L41 L42 L43 L44 L45", ""},
    // The third term of the span weight and its plus sign, with fewer than
    // three weights considered.
    {"AnchorBWakuJyuuryouTotal", "L30_2 L40_2", ""},
    // The slice tables' remark "上載荷重q'を含む", written only with a
    // surcharge counted in the factor.
    {"AnchorSSSAKekka AnchorSSSACalc AnchorJyobuSSACalc", "L18", ""},
    {"AnchorASSAKekka AnchorASSACalc AnchorBSSAKekka AnchorBSSACalc", "L20", ""},
    {"AnchorJyobuSSAKekka", "L10", ""},
    {"Anchor2ASSAKekka Anchor2ASSACalc Anchor2BSSAKekka Anchor2BSSACalc", "L21", ""},
    {"AnchorBYokushiryoku", "L22", ""},
    {"Anchor2BYokushiryoku", "L32", ""},
    // The names of the unit weights: none for a weight the case leaves out
    // (its value a dash) or one the document does not name.
    {"HeiyouHyou HeiyouHyou2 HoukaiHyou HyouJyuryo1 HyouJyuryo2", "L26 L27 L28 L29", ""},
    {"HyouJyouken", "L_Doshitu L_NoriWaku", ""},
    {"HyouSoilJyouken1", "L_Gammat_Doshitu", ""},
    // The note that the increase ΔPr comes out negative.
    {"SekkeiAncFai SekkeiAncTan SekkeiRockFai SekkeiRockTan", "L9", ""},
    // The shear notes: stirrups take the shear, or cannot be placed.
    {"OrkSendanX", "LblHantei LblKome LblStarlap2", ""},
    {"KekkaHyouDokei", "LblComment LblFuka LblKome1", ""},
    {"KekkaHyouIkei", "LblComment LblFuka0 LblFuka1 LblKome1 LblKome2", ""},
    // The stirrups cannot be placed: the spacing has none, and the table
    // says "配置不可" beside it.
    {"KekkaHyouDokei", "L10", "\\(frame3-stirrups-without-spacing:"},
    // A capped value's line ("β_d ＝ 1.50"), emptied on paper and left
    // unset in Word where the value stays under its cap.
    {"S06", "Bd BetadAns Bp BetapAns f fvcdAns", ""},
    {"S08_1True", "f fwcdAns", ""},
    {"S11", "f fvcdAns", ""},
    {"TugiteSeinou1_3", "f fbodAns", ""},
};

// Runs the program itself does not print: its result page refuses them
// (kNotChosen, tests/app/program_reports_test.cpp) for want of a member
// line, while the tools compose them with the member values blank. Their
// blanks are counted, not failed.
struct UnprintedRun {
  const char* runs;  // a pattern on the run's description
};
const UnprintedRun kUnprintedRuns[] = {
    // Stirrups that no member line of the limit-state design can hold.
    {"\\(frame3-stirrups-without-spacing-limit:"},
};

bool Matches(const std::string& run, const char* pattern) {
  return QString::fromStdString(run).contains(QRegularExpression(QString::fromUtf8(pattern)));
}

// The subscript slots of the section sources, keyed as the fields key a
// slot: "AnchorBWakuJyuuryouTotal #L50_0#".
const std::set<std::string>& SubscriptSlots() {
  static const std::set<std::string> subscripts = [] {
    std::set<std::string> keys;
    std::function<void(const std::string&, const sections::Items&)> walk = [&](const std::string& section,
                                                                               const sections::Items& items) {
      for (const sections::Item& i : items) {
        if (i.kind == sections::Item::Kind::Slot && i.script == sections::Script::Lowered)
          keys.insert(section + " " +
                      (i.wordPlaceholder.isEmpty() ? sections::PlaceholderOf(i.name) : i.wordPlaceholder).toStdString());
        for (const auto* inner : {i.numerator.get(), i.denominator.get(), i.radicand.get()})
          if (inner) walk(section, *inner);
      }
    };
    const QDir dir(QStringLiteral(TARVO_SOURCE_DIR "/resources/sections"));
    for (const QString& name : dir.entryList({QStringLiteral("*.sec")}, QDir::Files)) {
      QFile f(dir.filePath(name));
      if (name == QLatin1String("styles.sec") || !f.open(QIODevice::ReadOnly)) continue;
      try {
        for (const sections::Section& s : sections::ParseSource(f.readAll(), name)) {
          const std::string section = s.name.startsWith(QLatin1String("Ins")) ? s.name.mid(3).toStdString() : s.name.toStdString();
          for (const sections::Block& b : s.blocks) {
            walk(section, b.items);
            for (const sections::Row& r : b.table.rows)
              for (const sections::Cell& c : r.cells) walk(section, c.items);
          }
        }
      } catch (const sections::CompileError&) {
        // the section chains report the source that does not read
      }
    }
    return keys;
  }();
  return subscripts;
}

bool Listed(const char* names, const std::string& name) {
  std::istringstream words(names);
  for (std::string w; words >> w;)
    if (w == name) return true;
  return false;
}

bool KnownBlankSlot(const std::string& key, const std::string& run) {
  const std::size_t space = key.find(" #");
  if (space == std::string::npos) return false;
  const std::string section = key.substr(0, space), slot = key.substr(space + 2, key.size() - space - 3);
  return std::any_of(std::begin(kKnownBlanks), std::end(kKnownBlanks), [&](const KnownBlank& k) {
    return Listed(k.sections, section) && Listed(k.names, slot) && Matches(run, k.runs);
  });
}

// The slots a rendering leaves blank that are neither subscripts nor known,
// each once: "printed: AncBarKento #L5#".
std::vector<std::string> BlankSlots(const std::vector<std::string>& fields, const char* rendering,
                                    const std::string& run) {
  std::vector<std::string> faults;
  std::set<std::string> seen;
  for (const std::string& f : fields) {
    // Word removes a placeholder left unset at the report's end.
    const std::size_t eq = f.find(" = ");
    const bool unset = eq == std::string::npos && f.ends_with(" unset");
    if (!unset && (eq == std::string::npos || f.find_first_not_of(' ', eq + 3) != std::string::npos)) continue;
    const std::string key = unset ? f.substr(0, f.size() - 6) : f.substr(0, eq);
    if (SubscriptSlots().count(key) || KnownBlankSlot(key, run) || !seen.insert(key).second) continue;
    faults.push_back(std::string(rendering) + ": " + key);
  }
  const bool unprinted = std::any_of(std::begin(kUnprintedRuns), std::end(kUnprintedRuns),
                                     [&](const UnprintedRun& u) { return Matches(run, u.runs); });
  if (unprinted && !faults.empty()) {
    std::printf("known: %s: %zu blank slot(s) %s, a report the program does not print\n", run.c_str(), faults.size(),
                rendering);
    faults.clear();
  }
  return faults;
}

class ReportMatrix : public testing::TestWithParam<Group> {
 protected:
  static void SetUpTestSuite() { report::RegisterReports(); }
};

TEST_P(ReportMatrix, EveryRunComposesBothRenderingsAlike) {
  const Group& g = GetParam();
  ASSERT_EQ(g.error, "");
  ASSERT_FALSE(g.runs.empty());
  // Without the office the Word renderings are not read, and that fails.
  const bool office = office_tools::Missing().isEmpty();
  EXPECT_EQ(office_tools::Missing().toStdString(), "");
  QTemporaryDir dir;
  const QDir d(dir.path());

  std::vector<Rendered> rendered;
  for (const MatrixRun& run : g.runs) {
    Rendered r{run, {}, {}, d.filePath(QString::fromStdString(run.name) + QStringLiteral("-printed.pdf")),
               d.filePath(QString::fromStdString(run.name) + QStringLiteral(".docx"))};
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      harness::RenderRequest q;
      q.rendering = rendering;
      q.tool = "report-matrix";
      q.document = report_runs::SamplePath(run);
      q.caseNo = run.caseNo;
      q.design = run.design;
      q.flag = run.flag;
      q.crafting = run.crafting;
      q.out = (rendering == harness::Rendering::Printed ? r.pdf : r.docx).toStdString();
      q.programFolder = TARVO_PROGRAM_DIR;
      (rendering == harness::Rendering::Printed ? r.printed : r.word) = harness::Render(q);
    }
    rendered.push_back(std::move(r));
  }
  // The Word files converted in runs side by side.
  std::string conversion;
  if (office) {
    QStringList documents;
    for (const Rendered& r : rendered)
      if (QFileInfo::exists(r.docx)) documents << r.docx;
    conversion = office_tools::ConvertToPdf(documents, d.path(), 900000).toStdString();
  }
  EXPECT_EQ(conversion, "");

  ASSERT_EQ(SectionSources().Error(), "");
  int chainSteps = 0, wordChainSteps = 0;
  std::set<QString> written;
  for (const Rendered& r : rendered) {
    SCOPED_TRACE(Described(r.run));
    EXPECT_EQ(r.printed.status, 0) << r.printed.message;
    EXPECT_EQ(r.word.status, 0) << r.word.message;
    EXPECT_EQ(Joined(r.word.figuresMissing), "");
    const QString plans = report_runs::PlanPath(r.run);
    written.insert(QFileInfo(plans).fileName());
    EXPECT_EQ(report_runs::Snapshot(plans, report_runs::PlanSnapshot(r.run, r.printed, r.word)), "");
    if (r.run.fields) {
      EXPECT_EQ(report_runs::Snapshot(report_runs::FieldPath(r.run), report_runs::FieldSnapshot(r.run, r.printed, r.word)),
                "");
    }
    if (r.printed.status != 0 || r.word.status != 0) continue;

    // The pages: counted as composed, the last holding the last form.
    EXPECT_EQ(Joined(Unknown(PlacingFaults(r.printed), Described(r.run))), "");
    if (!r.printed.placed.empty()) {
      EXPECT_EQ(r.printed.placed.front().page, 1);
      EXPECT_EQ(r.printed.pages, r.printed.placed.back().page);
    }
    // Both write each value with the same digits.
    EXPECT_EQ(Joined(DigitFaults(r.printed.fields, r.word.fields)), "");
    // Neither leaves a value slot blank but by design.
    EXPECT_EQ(Joined(BlankSlots(r.printed.fields, "printed", Described(r.run))), "");
    EXPECT_EQ(Joined(BlankSlots(r.word.fields, "Word", Described(r.run))), "");
    int steps = 0, wordSteps = 0;
    std::map<std::string, chain::Rounding> known;
    EXPECT_EQ(Joined(ChainFaults(r.printed, Described(r.run), steps, known)), "");
    EXPECT_EQ(Joined(WordChainFaults(r.docx, known, wordSteps)), "");
    chainSteps += steps;
    wordChainSteps += wordSteps;
    // One Word template for each printed form, in the same order.
    EXPECT_EQ(Parting(PrintedTwins(r.printed), WordTwins(r.word)), "") << Joined(r.printed.plan) << Joined(r.word.plan);

    const std::vector<std::string> headings = Headings(r.printed.texts);
    EXPECT_EQ(NumberingFault(headings), "") << Joined(headings);
    // Word fills some headings' numbers alone: those it fills whole are
    // the printed ones.
    EXPECT_EQ(NotAmong(Headings(Values(r.word.fields)), headings), "");

    const QString printedText = PdfText(r.pdf);
    EXPECT_FALSE(printedText.contains(QLatin1Char('#'))) << printedText.toStdString();
    EXPECT_EQ(Joined(HeadingsNotShown(r.pdf, printedText, headings)), "");
    if (!office) continue;
    const QString wordPdf = office_tools::PdfOf(r.docx, d.path());
    const QString wordText = PdfText(wordPdf);
    EXPECT_FALSE(wordText.isEmpty() && !r.word.plan.empty());
    EXPECT_FALSE(wordText.contains(QLatin1Char('#'))) << wordText.toStdString();
    EXPECT_EQ(Joined(HeadingsNotShown(wordPdf, wordText, headings)), "");
    EXPECT_EQ(Joined(WordPageFaults(r.docx, wordPdf, Described(r.run))), "");
  }
  std::printf("steps of chains of numbers checked: %d printed, %d in Word\n", chainSteps, wordChainSteps);
  // No snapshot left of a run that is gone.
  const QStringList snapshots =
      QDir(kPlans).entryList({QString::fromStdString(g.prefix) + QStringLiteral("*.txt")}, QDir::Files);
  for (const QString& s : snapshots) {
    if (written.count(s)) continue;
    if (Updating())
      QFile::remove(QDir(kPlans).filePath(s));
    else
      ADD_FAILURE() << "no run has the plan " << s.toStdString() << " (TARVO_UPDATE_PLANS=1 removes it)";
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, ReportMatrix, testing::ValuesIn(report_runs::Groups()),
                         [](const testing::TestParamInfo<Group>& info) { return info.param.name; });

}  // namespace
