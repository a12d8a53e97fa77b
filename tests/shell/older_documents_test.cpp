// Documents of every older version open with the documented defaults and
// conversions.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>

#include "cases/case_factory.h"
#include "core/app_version.h"
#include "core/noribase_list.h"
#include "core/working_set.h"
#include "platform/ui/message_service.h"
#include "shell/document_file.h"
#include "tests/shell/older_documents.h"
#include "tests/shell/stored_documents.h"

namespace {

// Both texts are compared whole with the recorded message, so the breaks must stay bare \r and the
// wording must match character for character.
const char* const kRTFrameMessage =
    "このデータは、RTフレーム工法のロックボルト工併用が選択されています。\r"
    "メーカー仕様により ロックボルト工併用の検討は Version 5.03 で削除されました。\r\r"
    "※データは強制的に『抑制工-のり肩崩壊[直線]』が選択されます。";
const char* const kEasyShelfMessage =
    "このデータは、イージーシェルフ工法の緑化基礎工が選択されています。\r"
    "メーカー仕様により 緑化基礎工の検討は Version 5.02 で削除されました。\r\r"
    "※データは強制的に『抑制工-のり肩崩壊[直線]』が選択されます。";

// The document lives in globals, so the fixture builds them before a test and takes them down
// after it. messages_ records what is shown during the whole test, across the versions it loops
// over.
class OlderDocuments : public testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    Pi = 4.0 * std::atan(1.0);  // as the program sets it: records of the GT frame derive an angle
    AppTitle = kAppTitle;
    MainModule2::CreateDesignCases();
    FileModule::NewDocument();
  }
  void TearDown() override {
    MainModule2::ReleaseDesignCases();
    for (auto& list : KouhouLists) list.reset();
    ResetSharedState();
    CurFilePath.clear();
  }

  ui::MessageRecorder messages_;
};

// The record as a document of that version holds it, after the documented
// conversions of the reader.
std::string ExpectedRecord(const older::Version& v, CNoriBase& set, int16_t caseNo) {
  // Version 400 alone is rescaled: Es 200000 becomes 200, Ec 22000 becomes 22 and Ecsd 0.00035
  // becomes 350. The set is changed in place, so the caller must build it anew for each version.
  if (v.docver == 400) {
    CDataSeinouKeisuu& k = set.DataSeinouKeisuu();
    k.Es /= 1000;
    k.Ec /= 1000;
    k.Ecsd *= 1000000;
  }
  // The header text, not the version number, decides here. Sets() writes kFalse, so a kTrue on a
  // case below 20 can only come from the reader's conversion.
  const std::string header = v.header;
  if ((header == older::kHeader2 || header == older::kHeader300 || header == older::kHeader400) && caseNo < 20)
    set.DataAncBar().IsAncBar = kTrue;
  return CaseRecordAt(set, v.docver);
}

TEST_F(OlderDocuments, EveryVersionOpensWithItsDefaultsAndConversions) {
  for (const older::Version& v : older::Versions()) {
    SCOPED_TRACE(v.file);
    // Without a new document and an empty recorder, values and messages of the previous version in
    // the loop could pass for those of this one.
    FileModule::NewDocument();
    messages_.Clear();
    const std::string path = stored::Document(v.file, older::DocumentBytes(v));
    ASSERT_EQ(FileModule::OpenDocument(path), -1);

    // The removed combinations open on case 3 with their message.
    const bool rtFrameMessage = v.docver < 5030 && v.kouhouType == kKouhouRTFrame &&
                                (MainModule2::CaseKind(v.curNoriNo) == 1 || MainModule2::CaseKind(v.curNoriNo) == 2);
    // The 5002 entry must show this message, while the 5004 entry, also on case 0, must open where
    // it was saved.
    const bool easyShelfMessage = v.docver < 5004 && v.kouhouType == kKouhouEasyShelf && v.curNoriNo == 0;
    // Asserted, not expected, because the checks below index Shown()[0].
    ASSERT_EQ(messages_.Shown().size(), rtFrameMessage || easyShelfMessage ? 1u : 0u);
    if (rtFrameMessage) {
      EXPECT_EQ(messages_.Shown()[0].text, kRTFrameMessage);
    }
    if (easyShelfMessage) {
      EXPECT_EQ(messages_.Shown()[0].text, kEasyShelfMessage);
    }
    EXPECT_EQ(CurNoriNo, rtFrameMessage || easyShelfMessage ? 3 : v.curNoriNo);

    // The thresholds mirror DocumentBytes: a setting the file is too old to hold gets its default,
    // so version 399 yields 1, kKouhouFukituke and -1.
    EXPECT_EQ(CurSyousaType, v.docver >= 400 ? v.syousaType : 1);
    EXPECT_EQ(KouhouType, v.docver >= 500 ? v.kouhouType : int16_t{kKouhouFukituke});
    EXPECT_EQ(InternetFlag, v.docver >= 5001 ? 0 : -1);
    EXPECT_EQ(FileHeader, v.header);
    EXPECT_EQ(ModifyFlag, 0);

    // What the file holds reads back; what it lacks takes its default.
    older::CaseSets source = older::Sets(static_cast<int16_t>(KouhouType + 1));
    // Below 500 the source sets match only while kKouhouFukituke equals 0, the method type those
    // table entries were written with.
    for (int16_t c = 0; c < kCaseCount; ++c) {
      SCOPED_TRACE(c);
      CNoriBase& nori = *NoriArray[static_cast<std::size_t>(c)];
      // A version 200 file has no records for cases 18 and 19, so these must equal a fresh set,
      // not the source set built for them.
      if (!older::HasCaseRecord(v.docver, c)) {
        CNoriBase fresh;
        EXPECT_TRUE(CaseRecordAt(nori, v.docver) == CaseRecordAt(fresh, v.docver));
        EXPECT_EQ(nori.DataGenba().Tikumei, "");
        continue;
      }
      EXPECT_TRUE(CaseRecordAt(nori, v.docver) == ExpectedRecord(v, *source[static_cast<std::size_t>(c)], c));
      const CDataStarrap& st = nori.DataStarrap();
      if (v.docver < 400) {
        EXPECT_EQ(st.KankakuMin, kNoValueInt16);
        EXPECT_EQ(st.KankakuMax, kNoValueInt16);
        EXPECT_EQ(st.IsMaxd, 0);
      } else {
        EXPECT_EQ(st.KankakuMin, 120);
        EXPECT_EQ(st.KankakuMax, 250);
      }
      EXPECT_EQ(nori.DataJyuuryo().Wakuzai, v.docver < 400 ? "モルタル" : "コンクリート");
      EXPECT_EQ(nori.DataYokusi().myu, v.docver < 500 ? kNoValue : 0.6);
      EXPECT_EQ(nori.DataTikei().JyousaiKajyuu, v.docver <= 300 ? kNoValue : 5);
      EXPECT_EQ(nori.DataKekka().TekkinEvenNum, v.docver <= 201 ? 0 : 1);
      EXPECT_EQ(nori.DataAncBar().IsAncBar, v.docver <= 400 && c < 20 ? kTrue : kFalse);
      if (v.docver == 400) {
        EXPECT_EQ(nori.DataSeinouKeisuu().Es, 200);
        EXPECT_EQ(nori.DataSeinouKeisuu().Ecsd, 350);
        EXPECT_EQ(nori.DataSeinouKeisuu().Ganmaa[1], 1);
        EXPECT_EQ(nori.DataSeinouKeisuu().Ganmaa[2], 1);
      }
    }

    // The method lists: rebuilt from the method defaults before 500, the
    // sixth from its defaults while only five were written.
    for (int16_t m = 1; m <= kMethodCount; ++m) {
      SCOPED_TRACE(m);
      CNoriBaseList& list = *KouhouLists[static_cast<std::size_t>(m)];
      ASSERT_EQ(list.Count(), kCaseCount);
      std::unique_ptr<CNoriBaseList> defaults = MainModule2::CreateMethodList(m);
      // Item counts from 1 and the cases from 0, so item i holds case i - 1.
      for (int16_t i = 1; i <= kCaseCount; ++i) {
        const std::string tikumei = list.Item(i).DataGenba().Tikumei;
        // Versions 500 to 5010 take lists 1 to 5 from the file. Below 500 the first list is
        // compared with NoriArray, not with a built name, because version 200 leaves cases 18 and
        // 19 empty.
        if (m <= older::ListCount(v.docver))
          EXPECT_EQ(tikumei, "list " + std::to_string(m) + " case " + std::to_string(i - 1));
        else if (m == 1)  // the working set
          EXPECT_EQ(tikumei, NoriArray[static_cast<std::size_t>(i - 1)]->DataGenba().Tikumei);
        else
          EXPECT_TRUE(Record(list.Item(i)) == Record(defaults->Item(i)));
      }
    }
  }
}

// Reading an older document and saving it writes the current version; the
// saved file reads and saves again byte for byte.
TEST_F(OlderDocuments, SavedInTheCurrentVersionByteForByte) {
  QTemporaryDir folder;
  for (const older::Version& v : older::Versions()) {
    SCOPED_TRACE(v.file);
    const std::string original = (folder.path() + "/original").toStdString();
    stored::WriteFile(original, older::DocumentBytes(v));
    ASSERT_EQ(FileModule::OpenDocument(original), -1);
    const std::string first = (folder.path() + "/first.tv5").toStdString();
    CurFilePath = first;
    // Opening set FileHeader to the older header, so the current one is put in before saving. The
    // second save needs no such step, since FileHeader then comes from the first saved file.
    FileHeader = kCurrentFileHeader;
    ASSERT_EQ(FileModule::SaveDocument(first, -1), -1);
    ASSERT_EQ(FileModule::OpenDocument(first), -1);
    const std::string second = (folder.path() + "/second.tv5").toStdString();
    CurFilePath = second;
    ASSERT_EQ(FileModule::SaveDocument(second, -1), -1);
    EXPECT_TRUE(stored::ReadFile(first) == stored::ReadFile(second));
    // Skips the four bytes ahead of the text; the header is 60 characters long.
    EXPECT_EQ(stored::ReadFile(first).substr(4, 60), kCurrentFileHeader);
  }
}

}  // namespace
