// The chapter sequencers find their pages in the name registry: a page no
// area registered is named as missing, in both renderings, and the
// chapter's other pages are still drawn.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <string>
#include <vector>

#include "report/harness/case_run.h"
#include "report/harness/render.h"
#include "report/report_registration.h"
#include "report/sections/registry.h"
#include "tests/report/report_test_util.h"

namespace {

const std::string kSamples = TARVO_TEST_DATA_DIR "/samples/";
const char* const kSprayed = "method0-sprayed-frame.tv5";

// A section taken out of the registry for the scope, then put back.
class Unregistered {
 public:
  explicit Unregistered(const std::string& name) : saved_(*report::FindSection(name)) { report::UnregisterSection(name); }
  ~Unregistered() { report::RegisterSection(saved_.name, saved_.fill, saved_.writer, saved_.argument); }

 private:
  report::SectionEntry saved_;
};

// The forms of a printed plan ("page P FORM at X, Y"), the templates of a
// Word one.
std::vector<std::string> Forms(const std::vector<std::string>& plan) {
  std::vector<std::string> forms;
  for (const std::string& l : plan) {
    const std::size_t form = l.find(' ', 5) + 1;
    if (l.rfind("page ", 0) == 0) forms.push_back(l.substr(form, l.find(" at ") - form));
  }
  return forms;
}
std::vector<std::string> Templates(const std::vector<std::string>& plan) {
  std::vector<std::string> templates;
  for (const std::string& l : plan)
    if (l.rfind("template ", 0) == 0) templates.push_back(l.substr(9));
  return templates;
}

class RegisteredPages : public testing::Test {
 protected:
  static void SetUpTestSuite() { report::RegisterReports(); }
  QTemporaryDir dir_;
};

TEST_F(RegisteredPages, APageNoAreaRegisteredIsNamedAndTheChapterGoesOn) {
  using Set = std::vector<std::pair<std::string, std::string>>;
  struct Row {
    const char* family;
    int16_t caseNo;
    std::string chapter;
    Set crafting;
    std::string missing;
    std::vector<std::string> printed, word;
  };
  const Row rows[] = {
      {"anchor", 5, "BranchAncModule.DrawFs", {}, "InsAnchorBPFs", {"InsAnchorBFs"}, {"WrdAnchorBFs.doc"}},
      {"frame", 4, "DrawMmtSdrTate(0)", {}, "InsMmtSdrNasi", {"InsMmtSdrSupan"}, {"WrdMmtSdrSupan.doc"}},
      {"rock bolt", 4, "DrawRockTyou", {{"CDataYokusi/KentouType", "1"}, {"CDataRockbolt/senSendan", "1"}},
       "InsRockTyouSendan", {"InsRockTyou", "InsRockTyou2", "InsRockNagasa"},
       {"WrdRockTyou.doc", "WrdRockTyou2.doc", "WrdRockNagasa.doc"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.family);
    const Unregistered hidden(r.missing);
    const harness::Crafting crafting{r.crafting, {}, -1};
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      const bool printed = rendering == harness::Rendering::Printed;
      const harness::RenderResult result = harness::Render(report_test::ChapterRequest(
          dir_, rendering, kSamples + kSprayed, r.caseNo, r.chapter, crafting, printed ? "c.pdf" : "c.docx"));
      EXPECT_EQ(result.status, 1);
      EXPECT_EQ(result.message, "the report has no section " + r.missing);
      EXPECT_EQ(printed ? Forms(result.plan) : Templates(result.plan), printed ? r.printed : r.word);
    }
  }
}

}  // namespace
