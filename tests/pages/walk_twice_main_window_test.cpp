// Walking a document without edits changes nothing: every case a sample's
// method offers, under each design method offered with it, is walked in the
// real main window from the site page to the result page and saved; the
// saved document is opened, walked and saved again, and the two files are
// the same byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "cases/step_table.h"
#include "core/catalogue/default_catalogues.h"
#include "core/common/no_value.h"
#include "tests/pages/main_window_fixture.h"

namespace {

struct Sample {
  const char* file;
  int16_t method;
};

void PrintTo(const Sample& s, std::ostream* os) { *os << s.file; }

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Where two documents part, for the failure message.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first difference at byte " +
         std::to_string(i);
}

// The catalogues as the program reads them at start-up without their files.
template <class Base>
class WithCatalogues : public page_test::MainWindowFixture<Base> {
 protected:
  void SetUp() override {
    IniFile::SetDefaultCatalogues();
    page_test::MainWindowFixture<Base>::SetUp();
  }
};

class WalkTwice : public WithCatalogues<testing::TestWithParam<Sample>> {
 protected:
  static std::string SamplePath(const char* file) { return std::string(TARVO_TEST_DATA_DIR "/samples/") + file; }

  // The document at `from` opened, the case walked under the design method
  // and saved as `name`; the saved file's path, or empty.
  std::string WalkAndSave(const std::string& from, int16_t method, int16_t caseNo, int16_t design,
                          const char* name) {
    // From a new document, so that the saved file opens as any other.
    frame_->ToolClick("IDM_FILE_NEW");
    messages_.Clear();
    Open(from);
    if (!messages_.Shown().empty()) {
      ADD_FAILURE() << from << ": " << messages_.Shown().front().text;
      return {};
    }
    Choose(method, caseNo, design);
    if (!WalkToLastStep()) return {};
    const std::string path = dir_.filePath(name).toStdString();
    dialogs_.Answer(path);
    frame_->ToolClick("IDM_FILE_SAVE_AS");
    if (!messages_.Shown().empty() || CurFilePath != path) {
      ADD_FAILURE() << "not saved: " << (messages_.Shown().empty() ? path : messages_.Shown().front().text);
      return {};
    }
    return path;
  }
};

TEST_P(WalkTwice, EveryOfferedCaseSavesTheSameFileOnItsSecondWalk) {
  const Sample s = GetParam();
  int walked = 0;
  for (int16_t caseNo = 0; caseNo < kCaseCount; ++caseNo) {
    for (int16_t design = 0; design <= 1; ++design) {
      if (!DesignOffered(s.method, design, caseNo)) continue;
      SCOPED_TRACE("case " + std::to_string(caseNo) + ", design method " + std::to_string(design));
      const std::string first = WalkAndSave(SamplePath(s.file), s.method, caseNo, design, "first.tv5");
      if (first.empty()) continue;
      const std::string second = WalkAndSave(first, s.method, caseNo, design, "second.tv5");
      if (second.empty()) continue;
      const std::string a = FileBytes(first), b = FileBytes(second);
      EXPECT_TRUE(a == b) << FirstDifference(a, b);
      ++walked;
    }
  }
  EXPECT_GT(walked, 0);
}

INSTANTIATE_TEST_SUITE_P(Samples, WalkTwice,
                         testing::Values(Sample{"method0-sprayed-frame.tv5", kKouhouFukituke},
                                         Sample{"method1-soil-crete.tv5", kKouhouSoilCrete},
                                         Sample{"method2-easy-shelf.tv5", kKouhouEasyShelf},
                                         Sample{"method3-gt-frame.tv5", kKouhouGTFrame},
                                         Sample{"method4-trapezoid-frame.tv5", kKouhouDaikei},
                                         Sample{"method5-rt-frame.tv5", kKouhouRTFrame}));

// The RT-frame sample's current case has its catalogue section chosen and
// its result page shows the member checks of that section.
class RTFrameSample : public WithCatalogues<testing::Test> {};

TEST_F(RTFrameSample, CurrentCaseChecksItsChosenSection) {
  Open(std::string(TARVO_TEST_DATA_DIR "/samples/method5-rt-frame.tv5"));
  ASSERT_TRUE(messages_.Shown().empty()) << messages_.Shown().front().text;
  ASSERT_EQ(CurNoriNo, 22);
  ASSERT_EQ(KouhouType, kKouhouRTFrame);
  ASSERT_TRUE(WalkToLastStep());
  EXPECT_NE(shell::LoadedPage("frmKekkaRTFrame"), nullptr);
  EXPECT_EQ(CurNori().DataNoriwaku().RTFrameSelectIndex, 5);
  const CDataKekkaLineSeinou& line = CurNori().DataKekka().TateInsKekkaLineSeinou;
  EXPECT_NE(line.Mud, kNoValue);
  EXPECT_NE(line.GanmaiM, kNoValue);
  EXPECT_TRUE(line.GanmaiMHantei == 0 || line.GanmaiMHantei == 1) << line.GanmaiMHantei;
}

}  // namespace
