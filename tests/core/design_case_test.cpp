/*
 * Checks CNoriBase, which holds the data sets of one design case, as a whole: its record, copying
 * and resetting. The record is written in the current layout only, but is read by document
 * version, and stirrups are part of it from version 400 on. Older records must leave the stirrups
 * at defaults and the reader exactly at the record's end. The fixture prepares a case whose
 * stirrup values all differ from those defaults.
 */
#include "core/design_case.h"

#include <gtest/gtest.h>

#include <string>

#include "core/shared_state.h"
#include "tests/core/data_set_test_util.h"

namespace {

// Follows the record in the layout test, to show where reading stopped.
constexpr int16_t kMarker = 0x1234;

// Serialize also loads into its object, so it cannot run on the const argument and works on a
// copy.
std::string GenbaRecord(const CDataGenba& genba) {
  CDataGenba copy;
  copy.Copy(genba);
  RecordIO io = RecordIO::ForWriting();
  copy.Serialize(io, false, kCurrentDocVersion);
  return io.TakeBytes();
}

// Used for its length as well, to find where the stirrups begin in a record.
std::string StarrapRecord(const CDataStarrap& starrap) {
  CDataStarrap copy;
  copy.Copy(starrap);
  RecordIO io = RecordIO::ForWriting();
  copy.Serialize(io, false, kCurrentDocVersion);
  return io.TakeBytes();
}

class DesignCaseTest : public ::testing::Test {
 protected:
  // The stirrup values are unlike the defaults of 100 and 300 for the spacings, 0 for the switches
  // and -1 for the number, so a value read from the file cannot be mistaken for a default.
  void SetUp() override {
    ResetSharedState();
    written.DataGenba().Tikumei = "AB";
    written.DataGenba().Memo[4] = "Z";
    auto& s = written.DataStarrap();
    s.IsStarrap = -1;
    s.StarrapNo = 3;
    s.Honsuu = 2;
    s.KankakuMin = 150;
    s.KankakuMax = 250;
    s.IsMaxd = -1;
    s.Marume = 10.0;
  }
  void TearDown() override { ResetSharedState(); }

  CNoriBase written;
};

// A caller may still pass the version of the document it loaded. Writing an older layout then
// would drop the stirrups.
TEST_F(DesignCaseTest, WritingUsesTheCurrentLayoutWhateverVersionIsPassed) {
  const std::string expected = CaseRecordAt(written, kCurrentDocVersion);
  // The site data comes first in the record.
  EXPECT_EQ(expected.substr(0, GenbaRecord(written.DataGenba()).size()), GenbaRecord(written.DataGenba()));
  for (int16_t docver : {int16_t{300}, int16_t{450}, kCurrentDocVersion}) {
    RecordIO io = RecordIO::ForWriting();
    written.Serialize(io, false, docver);
    EXPECT_EQ(io.Bytes(), expected) << docver;
  }
}

// Reads into a fresh object, so a set that Serialize passes over keeps its defaults and is
// reported as modified.
TEST_F(DesignCaseTest, CurrentRecordReadsBackIntoAnEqualDataSet) {
  FillDistinctive(written, 5);
  RecordIO out = RecordIO::ForWriting();
  written.Serialize(out, false, kCurrentDocVersion);

  CNoriBase read;
  RecordIO in = RecordIO::ForReading(out.TakeBytes());
  read.Serialize(in, true, kCurrentDocVersion);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_FALSE(read.DataGenba().CheckModify(written.DataGenba()));
  EXPECT_FALSE(read.DataStarrap().CheckModify(written.DataStarrap()));
  EXPECT_FALSE(read.DataTikei().CheckModify(written.DataTikei()));
  EXPECT_FALSE(read.DataNoriwaku().CheckModify(written.DataNoriwaku()));
  EXPECT_FALSE(read.DataJyuuryo().CheckModify(written.DataJyuuryo()));
  EXPECT_FALSE(read.DataHaiti().CheckModify(written.DataHaiti()));
}

TEST_F(DesignCaseTest, RecordLayoutFollowsTheDocumentVersion) {
  struct Case {
    int16_t docver;
    bool hasStirrups;
  };
  // 399 and 400 sit on either side of the change.
  const Case cases[] = {{200, false}, {300, false}, {399, false}, {400, true},
                        {450, true},  {499, true},  {500, true},  {5030, true}};
  for (const auto& c : cases) {
    // The two bytes are kMarker with the low byte first, as GetInt16 reads it.
    const std::string bytes = CaseRecordAt(written, c.docver) + std::string("\x34\x12", 2);

    CNoriBase read;
    // Stale values, which an old record must replace with kNoValue and not leave in place.
    read.DataStarrap().Honsuu = 7;
    read.DataStarrap().Marume = 7.0;
    RecordIO io = RecordIO::ForReading(bytes);
    read.Serialize(io, true, c.docver);

    EXPECT_EQ(read.DataGenba().Tikumei, "AB") << c.docver;
    EXPECT_EQ(read.DataGenba().Memo[4], "Z") << c.docver;
    const CDataStarrap& s = read.DataStarrap();
    if (c.hasStirrups) {
      EXPECT_FALSE(CDataStarrap(s).CheckModify(written.DataStarrap())) << c.docver;
    } else {
      // No stirrups in the file: class defaults with the old fixed spacings.
      EXPECT_EQ(s.IsStarrap, 0) << c.docver;
      EXPECT_EQ(s.StarrapNo, -1) << c.docver;
      EXPECT_EQ(s.Honsuu, kNoValueInt16) << c.docver;
      EXPECT_EQ(s.KankakuMin, 100) << c.docver;
      EXPECT_EQ(s.KankakuMax, 300) << c.docver;
      EXPECT_EQ(s.IsMaxd, 0) << c.docver;
      EXPECT_EQ(s.Marume, kNoValue) << c.docver;
    }
    // Reading too few or too many bytes would give another number here, or run out of data.
    EXPECT_EQ(io.GetInt16(), kMarker) << c.docver << ": the record did not end where it was written";
    EXPECT_TRUE(io.AtEnd()) << c.docver;
  }
}

TEST_F(DesignCaseTest, CurrentRecordWithoutItsStirrupsIsAFileError) {
  CNoriBase read;
  std::string bytes = CaseRecordAt(written, kCurrentDocVersion);
  // The stirrups and the two sets after them end the current record, so cutting off their combined
  // size stops it just before the stirrups.
  const std::size_t tail =
      StarrapRecord(written.DataStarrap()).size() + Record(written.DataSeinouKeisuu()).size() +
      Record(written.DataGTFrame()).size();
  bytes.resize(bytes.size() - tail);
  RecordIO io = RecordIO::ForReading(bytes);
  // Missing stirrups in a current record must not be quietly replaced by the defaults meant for
  // old ones.
  EXPECT_THROW(read.Serialize(io, true, kCurrentDocVersion), RecordError);
}

// Counts the calls in place of setting defaults, so the decision can be tested without a record.
class StirrupProbe : public CNoriBase {
 public:
  void InitDataStarrap() override { ++calls; }
  int calls = 0;
};

TEST_F(DesignCaseTest, CaseStirrupDefaultsFollowOnlyARecordOlderThan400) {
  struct Case {
    bool isLoad;
    int16_t docver;
    int calls;
  };
  // The defaults apply below 400 and only when loading, so writing with 300 makes no call.
  const Case cases[] = {{true, 200, 1}, {true, 399, 1}, {true, 400, 0}, {true, 5030, 0}, {false, 300, 0}};
  for (const auto& c : cases) {
    StirrupProbe probe;
    CNoriBase::InitDataStarrapOnLoad(probe, c.isLoad, c.docver);
    EXPECT_EQ(probe.calls, c.calls) << c.isLoad << " " << c.docver;
  }
}

// The target keeps its name and its own objects, and only their contents change.
TEST_F(DesignCaseTest, CopyDataFromCopiesEveryObjectIntoTheTargetsOwnObjects) {
  CNoriBase source;
  FillDistinctive(source, 9);
  source.SetNoriName("source");
  CNoriBase target;
  target.SetNoriName("target");
  const CDataStarrap* targetStirrups = &target.DataStarrap();

  target.CopyDataFrom(source);
  EXPECT_TRUE(SameData(target, source));
  EXPECT_EQ(target.NoriName(), "target");
  // References handed out earlier stay valid, as the object is filled and not replaced.
  EXPECT_EQ(&target.DataStarrap(), targetStirrups);

  // A later change to the source must not reach the target.
  source.DataStarrap().Marume = 99;
  EXPECT_NE(target.DataStarrap().Marume, 99);
}

// The comparison is with a newly constructed case, so construction and InitData must agree on the
// defaults.
TEST_F(DesignCaseTest, InitDataBringsEveryObjectBackToItsDefaults) {
  CNoriBase set;
  FillDistinctive(set, 4);
  set.InitData();
  CNoriBase fresh;
  EXPECT_TRUE(SameData(set, fresh));
}

}  // namespace
