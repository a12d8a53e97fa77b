// Records, copies and change checks of the loads, the anchor bar, the
// strengths and the verified section; the anchor-bar shear and the
// verified positions.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/data/data_ancbar.h"
#include "core/data/data_kajyu.h"
#include "core/data/data_kyodo.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_syousa.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "tests/core/data_set_test_util.h"

namespace {

constexpr double N = kNoValue;

// The current case number, the dirty flags and the construction method are global, so they are
// reset on both sides of each test.
class LoadsDataTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSharedState(); }
  void TearDown() override { ResetSharedState(); }
};

// Collects the numbers of the flags that are not 0 in one case's row. Comparing the whole set
// catches a flag raised too many as well as one that is missing.
std::set<int> RaisedFlags(int16_t caseNo) {
  std::set<int> raised;
  for (int f = 0; f < kDirtyFlagCount; ++f)
    if (CalcDirtyFlags[caseNo][f] != 0) raised.insert(f);
  return raised;
}

template <class T>
std::string ReadBack(const std::string& bytes, int16_t docver, T& into) {
  // Reads into the caller's object, so values set beforehand show which fields the read leaves
  // alone. All bytes must be used up for the given version. The result is the object written again
  // in the present format, which is longer than the input for a record from before 400.
  RecordIO io = RecordIO::ForReading(bytes);
  into.Serialize(io, true, docver);
  EXPECT_TRUE(io.AtEnd()) << docver;
  return Record(into);
}

// deltaFs 0.2; senTateNaga 1, senYokoNaga 0, senToubunpu 2, senPt 1;
// PtInput 100, SSInput none; IsRockNonHaridashi -1.
const std::string kKajyuBytes("\x9A\x99\x99\x99\x99\x99\xC9\x3F"
                              "\x01\x00" "\x00\x00" "\x02\x00" "\x01\x00"
                              "\x00\x00\x00\x00\x00\x00\x59\x40"
                              "\xA0\xC8\xEB\x85\xF3\xCC\xE1\xFF"
                              "\xFF\xFF",
                              34);

// senYokoNaga and SSInput are not set, because a new object already has the 0 and the unset value
// that the bytes hold. kTrue is -1 and so is stored as FF FF.
CDataKajyu KajyuOfTheBytes() {
  CDataKajyu k;
  k.deltaFs = 0.2;
  k.senTateNaga = 1;
  k.senToubunpu = 2;
  k.senPt = 1;
  k.PtInput = 100;
  k.IsRockNonHaridashi = kTrue;
  return k;
}

TEST_F(LoadsDataTest, LoadRecordHasItsInputsInFileOrder) {
  CDataKajyu k = KajyuOfTheBytes();
  k.TatePr = 12.5;  // results are never stored
  k.Pt = 48.1;
  EXPECT_EQ(Record(k), kKajyuBytes);
  // Writing is the same whatever version is passed.
  EXPECT_EQ(Record(k, 300), kKajyuBytes);

  struct Case {
    int16_t docver;
    std::size_t size;
    int16_t nonHaridashi;
  };
  // Before 400 the overhang option is absent and reads as considered.
  const Case cases[] = {{300, 32, kFalse}, {399, 32, kFalse}, {400, 34, kTrue}, {kCurrentDocVersion, 34, kTrue}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.docver);
    CDataKajyu read;
    // Preset to the opposite of what an old record should give, so kFalse can only come from the
    // read itself.
    read.IsRockNonHaridashi = kTrue;
    // The option is the last field, so cutting off its two bytes turns 34 bytes into a valid older
    // record of 32.
    ReadBack(kKajyuBytes.substr(0, c.size), c.docver, read);
    EXPECT_EQ(read.IsRockNonHaridashi, c.nonHaridashi);
    EXPECT_EQ(read.PtInput, 100);
    EXPECT_EQ(read.SSInput, N);
    EXPECT_EQ(read.senPt, 1);
  }
}

TEST_F(LoadsDataTest, AnchorBarRecordHasItsTickFrom400) {
  CDataAncBar a;
  a.Kouzai = "D16";
  a.Menseki = 198.6;
  a.Anzen = 2.0;
  a.KyoyouSendan = 100.0;
  a.IsAncBar = kTrue;
  a.Sendan = 124.3;  // computed, not stored
  // The name is stored as a 16-bit length and its characters, without a closing zero: 2 + 3 + 24 +
  // 2 = 31 bytes. The literal is split before D16 because a hex escape takes in every hex digit
  // that follows it, and D, 1 and 6 are all hex digits.
  const std::string bytes("\x03\x00" "D16"
                          "\x33\x33\x33\x33\x33\xD3\x68\x40"
                          "\x00\x00\x00\x00\x00\x00\x00\x40"
                          "\x00\x00\x00\x00\x00\x00\x59\x40"
                          "\xFF\xFF",
                          31);
  EXPECT_EQ(Record(a), bytes);

  struct Case {
    int16_t docver;
    std::size_t size;
    int16_t isAncBar;
  };
  // An older file leaves the tick as it was before reading.
  const Case cases[] = {{300, 29, 5}, {399, 29, 5}, {400, 31, kTrue}, {kCurrentDocVersion, 31, kTrue}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.docver);
    CDataAncBar read;
    // 5 is neither true nor false, so finding it again proves that the read did not touch the
    // field. The overhang option of the loads behaves differently: an old record sets it to
    // kFalse.
    read.IsAncBar = 5;
    ReadBack(bytes.substr(0, c.size), c.docver, read);
    EXPECT_EQ(read.IsAncBar, c.isAncBar);
    EXPECT_EQ(read.Kouzai, "D16");
    EXPECT_EQ(read.KyoyouSendan, 100.0);
  }
}

TEST_F(LoadsDataTest, VerifiedSectionAndStrengthRecords) {
  CDataSyousa s;
  s.senSyousaIti = 2;
  s.senMmtSdr = 1;
  s.SyousaX = 0.25;
  // TateX is left out, so the record has just two 16-bit options and one double, 12 bytes.
  s.TateX = 0.35;  // computed, not stored
  EXPECT_EQ(Record(s), std::string("\x02\x00" "\x01\x00" "\x00\x00\x00\x00\x00\x00\xD0\x3F", 12));

  CDataKyodo k;
  k.Kyodo = 18;
  k.Assyuku = 2.0;
  // The three doubles not entered, Sendan, futyaku and Hippari, are stored as the unset value, and
  // senSendanOuryoku as 0. Five doubles and two options give 44 bytes.
  k.senSendanStarrap = 1;
  EXPECT_EQ(Record(k), std::string("\x00\x00\x00\x00\x00\x00\x32\x40"
                                   "\x00\x00\x00\x00\x00\x00\x00\x40"
                                   "\xA0\xC8\xEB\x85\xF3\xCC\xE1\xFF"
                                   "\xA0\xC8\xEB\x85\xF3\xCC\xE1\xFF"
                                   "\xA0\xC8\xEB\x85\xF3\xCC\xE1\xFF"
                                   "\x00\x00" "\x01\x00",
                                   44));
}

// The record trace names each object and field as it goes by.
class NameTrace : public RecordIO::Trace {
 public:
  // The brackets mark where an object starts and ends, so nesting and field order can be checked
  // in one flat list.
  void BeginObject(const char* name) override { lines.push_back(std::string("[") + name); }
  void EndObject() override { lines.push_back("]"); }
  // There is one overload for each kind of stored value. The values are ignored; the bytes are
  // checked by the record tests.
  void Field(const char* name, int16_t) override { lines.emplace_back(name); }
  void Field(const char* name, int32_t) override { lines.emplace_back(name); }
  void Field(const char* name, double) override { lines.emplace_back(name); }
  void Field(const char* name, const std::string&) override { lines.emplace_back(name); }
  std::vector<std::string> lines;
};

// The names have to come in the order of the stored bytes. A field that is added, moved or renamed
// in Serialize needs the same change in these lists.
TEST_F(LoadsDataTest, RecordTraceNamesEveryField) {
  struct Case {
    const char* what;
    std::function<void(RecordIO&)> write;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"loads", [](RecordIO& io) { CDataKajyu().Serialize(io, false, kCurrentDocVersion); },
       {"[CDataKajyu", "deltaFs", "senTateNaga", "senYokoNaga", "senToubunpu", "senPt", "PtInput", "SSInput",
        "IsRockNonHaridashi", "]"}},
      {"anchor bar", [](RecordIO& io) { CDataAncBar().Serialize(io, false, kCurrentDocVersion); },
       {"[CDataAncBar", "Kouzai", "Menseki", "Anzen", "KyoyouSendan", "IsAncBar", "]"}},
      {"verified section", [](RecordIO& io) { CDataSyousa().Serialize(io, false, kCurrentDocVersion); },
       {"[CDataSyousa", "senSyousaIti", "senMmtSdr", "SyousaX", "]"}},
      {"strengths", [](RecordIO& io) { CDataKyodo().Serialize(io, false, kCurrentDocVersion); },
       {"[CDataKyodo", "Kyodo", "Assyuku", "Sendan", "futyaku", "Hippari", "senSendanOuryoku", "senSendanStarrap",
        "]"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NameTrace trace;
    RecordIO io = RecordIO::ForWriting();
    // The trace must be attached before writing, since it hears of each field as it is written. It
    // is declared before the RecordIO that points to it and so outlives it.
    io.SetTrace(&trace);
    c.write(io);
    EXPECT_EQ(trace.lines, c.lines);
  }
}

// Each lambda changes one stored input to a value other than that of a new object. An input added
// to a record needs a lambda here, or its copy and comparison go unchecked.
TEST_F(LoadsDataTest, EveryStoredInputIsRecordedCopiedAndCompared) {
  ExpectRecordCopyAndCheckAgree<CDataKajyu>("CDataKajyu", {
                                                              [](auto& d) { d.deltaFs = 0.3; },
                                                              [](auto& d) { d.senTateNaga = 1; },
                                                              [](auto& d) { d.senYokoNaga = 1; },
                                                              [](auto& d) { d.senToubunpu = 3; },
                                                              [](auto& d) { d.senPt = 1; },
                                                              [](auto& d) { d.PtInput = 80; },
                                                              [](auto& d) { d.SSInput = 20; },
                                                              [](auto& d) { d.IsRockNonHaridashi = kTrue; },
                                                          });
  ExpectRecordCopyAndCheckAgree<CDataAncBar>("CDataAncBar", {
                                                                [](auto& d) { d.Kouzai = "D19"; },
                                                                [](auto& d) { d.Menseki = 286.5; },
                                                                [](auto& d) { d.Anzen = 1.5; },
                                                                [](auto& d) { d.KyoyouSendan = 80; },
                                                                [](auto& d) { d.IsAncBar = kTrue; },
                                                            });
  // senMmtSdr starts at 2, so 0 is a real change here. SyousaX starts at 0 and is moved to 0.2 for
  // the same reason.
  ExpectRecordCopyAndCheckAgree<CDataSyousa>("CDataSyousa", {
                                                                [](auto& d) { d.senSyousaIti = 1; },
                                                                [](auto& d) { d.senMmtSdr = 0; },
                                                                [](auto& d) { d.SyousaX = 0.2; },
                                                            });
  ExpectRecordCopyAndCheckAgree<CDataKyodo>("CDataKyodo", {
                                                              [](auto& d) { d.Kyodo = 18; },
                                                              [](auto& d) { d.Assyuku = 4.5; },
                                                              [](auto& d) { d.Sendan = 0.36; },
                                                              [](auto& d) { d.futyaku = 1.2; },
                                                              [](auto& d) { d.Hippari = 180; },
                                                              [](auto& d) { d.senSendanOuryoku = 1; },
                                                              [](auto& d) { d.senSendanStarrap = 1; },
                                                          });
}

// Copy carries the results too; CheckModify looks at none of them.
TEST_F(LoadsDataTest, LoadResultsAreCopiedButNeverCompared) {
  using D = double CDataKajyu::*;
  using I = int16_t CDataKajyu::*;
  // Pointers to members let one loop fill, copy and check every result in the table. A new result
  // of CDataKajyu has to be added here to be covered.
  const std::vector<std::pair<const char*, D>> reals = {
      {"R", &CDataKajyu::R},           {"Alpha", &CDataKajyu::Alpha},       {"TateWt", &CDataKajyu::TateWt},
      {"TateWcy", &CDataKajyu::TateWcy}, {"TateWcx", &CDataKajyu::TateWcx}, {"TateWc", &CDataKajyu::TateWc},
      {"TateWe", &CDataKajyu::TateWe}, {"TateWs", &CDataKajyu::TateWs},     {"TateW", &CDataKajyu::TateW},
      {"TateP", &CDataKajyu::TateP},   {"TatePr", &CDataKajyu::TatePr},     {"Tate_w", &CDataKajyu::Tate_w},
      {"YokoWc", &CDataKajyu::YokoWc}, {"YokoWe", &CDataKajyu::YokoWe},     {"YokoWs", &CDataKajyu::YokoWs},
      {"YokoW", &CDataKajyu::YokoW},   {"YokoQ", &CDataKajyu::YokoQ},       {"Yoko_w", &CDataKajyu::Yoko_w},
      {"DeltaPrCalc", &CDataKajyu::DeltaPrCalc}, {"DeltaPr", &CDataKajyu::DeltaPr}, {"SSCalc", &CDataKajyu::SSCalc},
      {"SS", &CDataKajyu::SS},         {"PtCalc", &CDataKajyu::PtCalc},     {"Pt", &CDataKajyu::Pt},
      {"TateNaga", &CDataKajyu::TateNaga}, {"YokoNaga", &CDataKajyu::YokoNaga},
      {"YukiRitu1", &CDataKajyu::YukiRitu1}, {"YukiRitu2", &CDataKajyu::YukiRitu2},
      {"Yoko_w2", &CDataKajyu::Yoko_w2}, {"Tate_w2", &CDataKajyu::Tate_w2},
      {"TateNaga2", &CDataKajyu::TateNaga2}, {"YokoNaga2", &CDataKajyu::YokoNaga2},
  };
  const std::vector<std::pair<const char*, I>> counts = {
      {"HoukaiN", &CDataKajyu::HoukaiN}, {"WakuNy", &CDataKajyu::WakuNy}, {"WakuNx", &CDataKajyu::WakuNx}};

  CurNoriNo = 6;
  CDataKajyu results;
  // Each field gets its own value, 2.25, 3.25 and so on, and the counts 4, 5 and 6. If Copy mixed
  // up two fields, equal values would hide it.
  double v = 1.25;
  for (const auto& [name, m] : reals) results.*m = (v += 1);
  int16_t n = 3;
  for (const auto& [name, m] : counts) results.*m = ++n;

  CDataKajyu fresh;
  // Only results differ, so CheckModify must return false and leave the row of case 6 without a
  // raised flag.
  EXPECT_FALSE(fresh.CheckModify(results));
  EXPECT_TRUE(RaisedFlags(6).empty());
  CDataKajyu copy;
  copy.Copy(results);
  for (const auto& [name, m] : reals) EXPECT_EQ(copy.*m, results.*m) << name;
  for (const auto& [name, m] : counts) EXPECT_EQ(copy.*m, results.*m) << name;
  // InitData has to bring every result back to unset, with the 16-bit marker for the counts.
  results.InitData();
  for (const auto& [name, m] : reals) EXPECT_EQ(results.*m, N) << name;
  for (const auto& [name, m] : counts) EXPECT_EQ(results.*m, kNoValueInt16) << name;
}

TEST_F(LoadsDataTest, ChangesRaiseTheFlagsOfTheirStages) {
  struct Case {
    const char* what;
    // The check compares a new object with one that an inner lambda builds and changes in a single
    // field, so the flags can be traced to that field.
    std::function<bool()> check;
    std::set<int> flags;
  };
  // A given design force affects all ten stages, whereas the other inputs raise only the flags of
  // the stages that use them. A change in a result raises none.
  const std::vector<Case> cases = {
      {"given design force", [] { return CDataKajyu().CheckModify([] { CDataKajyu d; d.PtInput = 5; return d; }()); },
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"anchor bar ticked", [] { return CDataAncBar().CheckModify([] { CDataAncBar d; d.IsAncBar = -1; return d; }()); },
       {6}},
      {"verified position", [] { return CDataSyousa().CheckModify([] { CDataSyousa d; d.SyousaX = 0.1; return d; }()); },
       {5, 8, 9}},
      {"concrete strength", [] { return CDataKyodo().CheckModify([] { CDataKyodo d; d.Kyodo = 18; return d; }()); },
       {8}},
      {"anchor bar result only", [] { return CDataAncBar().CheckModify([] { CDataAncBar d; d.Sendan = 1; return d; }()); },
       {}},
      {"verified position result only",
       [] { return CDataSyousa().CheckModify([] { CDataSyousa d; d.TateX = 1; return d; }()); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // CheckModify only adds flags, so without this reset those of the case before would still be
    // in the row.
    ResetSharedState();
    CurNoriNo = 9;
    // The return value and the flags must agree: true exactly when at least one flag is expected.
    EXPECT_EQ(c.check(), !c.flags.empty());
    EXPECT_EQ(RaisedFlags(9), c.flags);
  }
}

TEST_F(LoadsDataTest, AnchorBarShearFromTheHorizontalForce) {
  struct Case {
    const char* what;
    std::function<void(CDataAncBar&, CDataKajyu&)> setup;
    double Sendan;
    // The verdict is 1 when the stress does not exceed the allowable one, with equality passing, 0
    // when it does, and -1 when no stress could be calculated.
    int16_t hantei;
  };
  // 12.34 kN * 1000 / 198.6 mm2 * 2.0 = 124.27, rounded up.
  const std::vector<Case> cases = {
      {"within the allowable stress", [](CDataAncBar&, CDataKajyu&) {}, 124.3, 1},
      {"equal to it", [](CDataAncBar& a, CDataKajyu&) { a.KyoyouSendan = 124.3; }, 124.3, 1},
      {"beyond it", [](CDataAncBar& a, CDataKajyu&) { a.KyoyouSendan = 120; }, 124.3, 0},
      {"no allowable stress", [](CDataAncBar& a, CDataKajyu&) { a.KyoyouSendan = N; }, N, -1},
      {"no steel name", [](CDataAncBar& a, CDataKajyu&) { a.Kouzai.clear(); }, N, -1},
      {"no horizontal loads", [](CDataAncBar&, CDataKajyu& k) { k.Yoko_w = N; }, N, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDataAncBar a;
    a.Kouzai = "D16";
    a.Menseki = 198.6;
    a.Anzen = 2.0;
    a.KyoyouSendan = 130;
    // A stress from an earlier run must not outlive a missing input. Where one is missing, the
    // expected value is unset and not 99.
    a.Sendan = 99;  // left from an earlier run
    CDataKajyu k;
    k.YokoQ = 12.34;
    // Yoko_w tells whether the horizontal loads have been calculated. Clearing it alone leaves the
    // stress unset, although YokoQ still holds 12.34.
    k.Yoko_w = 6.17;
    c.setup(a, k);
    CurNoriNo = 2;
    // Cal_Sendan does nothing while the flag is down, so it is raised first for the case that
    // CurNoriNo names.
    MainModule2::MarkAncBarDirty(2);
    a.Cal_Sendan(k);
    EXPECT_EQ(a.Sendan, c.Sendan);
    EXPECT_EQ(a.Hantei_Sendan(), c.hantei);
    // The flag is lowered in the cases with missing input too, so the stage counts as done even
    // when it has no result.
    EXPECT_EQ(CalcDirtyFlags[2][kDirtyAncBar], 0);
  }
}

TEST_F(LoadsDataTest, AnchorBarStageRunsOnlyWhileItsFlagIsRaised) {
  CDataAncBar a;
  a.Kouzai = "D16";
  a.Menseki = 198.6;
  a.Anzen = 2.0;
  a.KyoyouSendan = 130;
  CDataKajyu k;
  k.YokoQ = 12.34;
  k.Yoko_w = 6.17;
  CurNoriNo = 2;
  // The inputs are complete, but no flag is up after the reset. The call returns without
  // calculating and the stress stays unset.
  a.Cal_Sendan(k);
  EXPECT_EQ(a.Sendan, N);
  // Marking the whole case raises the anchor bar's flag among the others, and the same call now
  // gives 124.3.
  MainModule2::MarkCaseDirty(2);
  a.Cal_Sendan(k);
  EXPECT_EQ(a.Sendan, 124.3);
}

TEST_F(LoadsDataTest, AnchorBarInputIsCompleteWithANameAndThreeNumbers) {
  CDataAncBar a;
  EXPECT_FALSE(a.CheckDataInput());
  // The three numbers alone are not enough; the check turns true only once the steel name is
  // there. The tick IsAncBar is not set in this test, so completeness does not depend on it.
  a.Menseki = 198.6;
  a.Anzen = 2.0;
  a.KyoyouSendan = 130;
  EXPECT_FALSE(a.CheckDataInput());
  a.Kouzai = "D16";
  EXPECT_TRUE(a.CheckDataInput());
}

// A member is verified at a distance from the axis of the member that supports it. Rule 0 takes
// the entered distance, rule 1 half the supporting width, and rule 2 adds half the member's own
// height. Sizes are in millimetres and results in metres: 400/2 + 300/2 = 350 gives 0.350.
TEST_F(LoadsDataTest, VerifiedPositionsFromTheMemberSections) {
  struct Case {
    const char* what;
    int16_t kouhou;
    int16_t sen;
    int16_t senDanmen;
    double TateX, YokoX;
  };
  // by 400, hy 300; bx 200, hx 500 when the horizontal members have their
  // own section; the RT section's effective width 360.
  const Case cases[] = {
      {"entered distance", kKouhouFukituke, 0, 0, 0.125, 0.125},
      {"half the width", kKouhouFukituke, 1, 0, 0.200, 0.200},
      {"half the width and half the height", kKouhouFukituke, 2, 0, 0.350, 0.350},
      {"own horizontal section: the supporting width", kKouhouFukituke, 2, 1, 0.250, 0.450},
      {"RT frame: one catalogue width for both", kKouhouRTFrame, 2, 1, 0.330, 0.430},
      {"unknown rule", kKouhouFukituke, 3, 0, N, N},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The method is a global that the calculation looks up itself; it decides whether the widths
    // come from the frame's own fields or from the RT section.
    KouhouType = c.kouhou;
    CDataNoriwaku w;
    w.by = 400;
    w.hy = 300;
    w.bx = 200;
    w.hx = 500;
    w.senDanmen = c.senDanmen;
    CDataRTFrameItem& item = w.RTFrameData().AddNew();
    item.b = 360;
    // The count after adding selects the item just added, so the index starts from 1. The item is
    // there in all cases but matters only under the RT method.
    w.RTFrameSelectIndex = w.RTFrameData().Count();
    CDataSyousa s;
    s.senSyousaIti = c.sen;
    // 0.125 fits none of the half sizes, so it can show up in a result only through rule 0.
    s.SyousaX = 0.125;
    s.Cal_SyousaItiTate(w);
    s.Cal_SyousaItiYoko(w);
    EXPECT_EQ(s.TateX, c.TateX);
    EXPECT_EQ(s.YokoX, c.YokoX);
  }
}

TEST_F(LoadsDataTest, NewVerifiedSectionIsAtTheSupport) {
  CDataSyousa s;
  EXPECT_EQ(s.SyousaX, 0);
  // The other inputs already have usable values, so a new section is complete as it stands. TateX,
  // in contrast, is a result and stays unset until it is calculated.
  EXPECT_EQ(s.senMmtSdr, 2);
  EXPECT_EQ(s.TateX, N);
  EXPECT_TRUE(s.CheckDataInputYoko());
  CDataNoriwaku w;
  // Rule 0 applies to a new section and simply passes on the entered 0, so the frame needs no
  // sizes here.
  s.Cal_SyousaItiTate(w);
  EXPECT_EQ(s.TateX, 0);
  // The entered distance is required only under rule 0. Once rule 1 takes the position from the
  // member width, the same unset SyousaX no longer makes the input incomplete.
  s.SyousaX = N;
  EXPECT_FALSE(s.CheckDataInputYoko());
  s.senSyousaIti = 1;
  EXPECT_TRUE(s.CheckDataInputYoko());
}

}  // namespace
