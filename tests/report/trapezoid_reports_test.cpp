// The trapezoid frame's reports print what the method computes: every case
// it offers in both design methods leaves no number slot blank in either
// rendering, its frame-only cases leave out the horizontal frame it does not
// design, and case 0 says in one line that no member is checked.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "cases/step_table.h"
#include "core/shared_state.h"
#include "report/case_reports.h"
#include "report/print/engine/form.h"
#include "report/print/report_scripts.h"
#include "report/print/scripts/frame_only_scripts.h"
#include "report/print/scripts/rockbolt_scripts.h"
#include "report/report_registration.h"
#include "report/word/classes/frame_only_classes.h"
#include "report/word/classes/rockbolt_classes.h"
#include "report/word/word_report_table.h"
#include "tests/report/whole_report_util.h"

namespace {

using report_test::Lines;
using Report = report_test::WholeReport;

const std::string kTrapezoid = TARVO_TEST_DATA_DIR "/samples/method4-trapezoid-frame.tv5";

class TrapezoidReports : public testing::Test {
 protected:
  static void SetUpTestSuite() { report::RegisterReports(); }
  // The cases' own reports, whatever another suite of this run put in their
  // place.
  void SetUp() override {
    report::InstallCaseReports();
    for (int16_t c = 0; c < kCaseCount; ++c) {
      OverrideReportScript(c, nullptr);
      OverrideWordReport(c, nullptr);
    }
  }

  Report Render(int16_t caseNo, int16_t design, int32_t flag) {
    return report_test::RenderWhole(dir_, kTrapezoid, caseNo, design, flag);
  }

  QTemporaryDir dir_;
};

// A number without value is written as its blanks: a value of spaces only.
std::vector<std::string> BlankNumbers(const std::vector<std::string>& fields) {
  std::vector<std::string> out;
  for (const std::string& f : fields) {
    const std::size_t eq = f.find(" = ");
    if (eq == std::string::npos) continue;
    const std::string value = f.substr(eq + 3);
    if (!value.empty() && value.find_first_not_of(' ') == std::string::npos) out.push_back(f.substr(0, eq));
  }
  return out;
}

bool HasForm(const Report& r, const std::string& form) {
  return std::any_of(r.pages.begin(), r.pages.end(),
                     [&](const std::string& p) { return p.size() > form.size() && p.ends_with(" " + form); });
}

bool HasField(const std::vector<std::string>& fields, const std::string& prefix) {
  return std::any_of(fields.begin(), fields.end(), [&](const std::string& f) { return f.rfind(prefix, 0) == 0; });
}

// Every case the method offers, in both design methods: the full report
// holds the short one, so the full one of each is checked.
TEST_F(TrapezoidReports, NoNumberSlotIsLeftBlank) {
  for (int16_t c = 0; c < kCaseCount; ++c) {
    if (!CaseOffered(kKouhouDaikei, c)) continue;
    for (const int16_t design : {0, 1}) {
      if (!DesignOffered(kKouhouDaikei, design, c)) continue;
      SCOPED_TRACE("case " + std::to_string(c) + " design " + std::to_string(design));
      const Report r = Render(c, design, 1);
      ASSERT_EQ(r.printed.status, 0) << r.printed.message;
      ASSERT_EQ(r.word.status, 0) << r.word.message;
      ASSERT_GE(r.pages.size(), 3u) << Lines(r.pages);
      ASSERT_EQ(r.pages.front().find("InsStandIn"), std::string::npos) << Lines(r.pages);
      EXPECT_EQ(BlankNumbers(r.printed.fields), std::vector<std::string>{});
      EXPECT_EQ(BlankNumbers(r.word.fields), std::vector<std::string>{});
    }
  }
}

// The frame-only collapse cases: the vertical frame's design alone, with
// the horizontal frame's chapters, its anchor and its side of the member
// and lap-joint chapters left out, and the judgement the vertical frame's.
TEST_F(TrapezoidReports, TheFrameOnlyCasesLeaveOutTheHorizontalFrame) {
  // The arc's vertical frame fails its bending check (1.72), the wedges'
  // pass.
  const std::pair<int16_t, const char*> judged[] = {{1, "OUT"}, {3, "OK"}, {10, "OK"}};
  for (const auto& [c, judgement] : judged) {
    for (const int16_t design : {0, 1}) {
      SCOPED_TRACE("case " + std::to_string(c) + " design " + std::to_string(design));
      const Report r = Render(c, design, 1);
      ASSERT_EQ(r.printed.status, 0) << r.printed.message;
      for (const char* form : {"InsYokoJyuuryo", "InsMmtSdrSupan", "InsMmaxSmax2", "InsSyuAncBar", "InsAncBarKento",
                               "InsBuzaiDanmen"})
        EXPECT_EQ(HasForm(r, form), form == std::string("InsBuzaiDanmen") && design == 1) << form << "\n"
                                                                                          << Lines(r.pages);
      for (const auto* fields : {&r.printed.fields, &r.word.fields}) {
        if (design == 0) {
          EXPECT_TRUE(HasField(*fields, std::string("HyouKekkaIkei2 #judge# = ") + judgement)) << Lines(*fields);
          EXPECT_TRUE(HasField(*fields, "HyouKekkaIkei2 #xGamM# = －")) << Lines(*fields);
          EXPECT_FALSE(HasField(*fields, "S01_3 #xy# = x")) << Lines(*fields);
        } else {
          EXPECT_FALSE(HasField(*fields, "BuzaiDanmen #xy# = x")) << Lines(*fields);
        }
      }
    }
  }
}

// Case 0 checks no member under this method: its report, short or full,
// is the conditions, the frame's shape and the one line, in both renderings.
TEST_F(TrapezoidReports, CaseZeroSaysThatNoMemberIsChecked) {
  const std::string line = std::string("BuzaiNasi #Nasi# = ") + MainModule2::kNoMemberDesign;
  for (const int16_t design : {0, 1})
    for (const int32_t flag : {0, 1}) {
      SCOPED_TRACE("design " + std::to_string(design) + " flag " + std::to_string(flag));
      const Report r = Render(0, design, flag);
      ASSERT_EQ(r.printed.status, 0) << r.printed.message;
      ASSERT_EQ(r.word.status, 0) << r.word.message;
      ASSERT_FALSE(r.pages.empty());
      EXPECT_TRUE(r.pages.back().ends_with(" InsBuzaiNasi")) << Lines(r.pages);
      EXPECT_EQ(std::count(r.printed.fields.begin(), r.printed.fields.end(), line), 1) << Lines(r.printed.fields);
      EXPECT_EQ(std::count(r.word.fields.begin(), r.word.fields.end(), line), 1) << Lines(r.word.fields);
      for (const char* form : {"InsKekkaHyouDokei", "InsHyouKekka2Doukei", "InsAncBarKento", "InsS01_3", "InsOrkHippari"})
        EXPECT_FALSE(HasForm(r, form)) << form << "\n" << Lines(r.pages);
    }
}

}  // namespace
