/*
 * Checks the result data: the lines for a chosen bar arrangement, the limit state lines, the
 * CDataKekka set that holds them, and the strengths and member forces. Two helpers fill a line
 * with values unlike a new one, so a member that a copy, reset or load misses makes the comparison
 * fail. Line records store the choice of bars while most computed values of the plain line are
 * left out, and the limit state data depends on the document version. Bar areas come from the
 * reference table, and writing a CDataKekka depends on the global InsKekkaDirtyFlag.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "core/data/data_kekka.h"
#include "core/data/data_kyodo.h"
#include "core/data/data_mmtsdr.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "tests/core/data_set_test_util.h"

namespace {

// The bytes of an unset real in a record, kept here so that expected records can be pieced
// together from it.
const std::string kNull("\xa0\xc8\xeb\x85\xf3\xcc\xe1\xff", 8);  // -1e308

class KekkaDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    // TekkinRyo looks its area up in this table, so it must be filled before a test runs. The
    // expected areas below, such as 595.8 for three D16 bars, rest on these default rows.
    IniModule::SetDefaultSettings();  // row 1 D13: 1.267 cm2; row 2 D16: 1.986 cm2
  }
  void TearDown() override { ResetSharedState(); }
};

// A line with a distinct value in every member, texts and sub-objects
// included.
CDataKekkaLineSeinou FilledSeinouLine(double base) {
  CDataKekkaLineSeinou l;
  // The value rises by one with each real, so base 1 gives p 2, AlphaCalc 3 and so on. Two reals
  // copied into each other's place therefore compare unequal.
  double v = base;
  for (double* f : {&l.p, &l.AlphaCalc, &l.Alpha, &l.EcuCalc, &l.Ecu, &l.pb, &l.fyd, &l.pb75, &l.beta, &l.k1Calc,
                    &l.k1, &l.k2, &l.Mu, &l.Mud, &l.GanmaiM, &l.Betad, &l.BetadCalc, &l.Betap, &l.BetapCalc, &l.Vsd,
                    &l.fwyd, &l.Z, &l.Vyd, &l.fwcdCalc, &l.fwcd, &l.Vwcd, &l.GanmaiV1, &l.GanmaiV2, &l.Wa, &l.k, &l.j,
                    &l.nDash, &l.W, &l.C, &l.L1, &l.cs, &l.Sigmase, &l.GanmaiW, &l.Vcd7, &l.Sigmawpd,
                    &l.GanmaiSigma})
    *f = (v += 1);
  // Just the elements at index 1 and 2 are filled in these arrays.
  for (auto* a : {&l.Fcd, &l.Vcd, &l.FvcdCalc, &l.Fvcd}) {
    (*a)[1] = (v += 1);
    (*a)[2] = (v += 1);
  }
  for (std::string* s : {&l.pb75Fugou, &l.GanmaiMFugou, &l.VwcdFugou, &l.GanmaiV1Fugou, &l.GanmaiV2Fugou,
                         &l.GanmaiWFugou, &l.GanmaiSigmaFugou})
    *s = kFugouNG;
  l.StarrapFugou = "≧";
  for (int32_t* h : {&l.pb75Hantei, &l.GanmaiMHantei, &l.VwcdHantei, &l.GanmaiV1Hantei, &l.GanmaiV2Hantei,
                     &l.GanmaiWHantei, &l.GanmaiSigmaHantei})
    *h = kHanteiOK;
  // These two are the reverse of a new line, which starts with the crack check needed and CanHaiti
  // false.
  l.IsNeedHibiwareKentou = 0;
  l.CanHaiti = kTrue;
  // Row 2 with 3 bars and row 0 with 2 give the areas 595.8 and 142.7 that the copy test expects.
  // The stored area is not set here, so it changes when the bars are copied.
  l.Tekkin.TekkinNo = 2;
  l.Tekkin.Honsuu = 3;
  l.Tekkin.MaxHonsuu = 4;
  l.Tekkin.KankakuCalc = 9;
  l.Starrap.TekkinNo = 0;
  l.Starrap.Honsuu = 2;
  l.Starrap.Kankaku = 150;
  for (double* f : {&l.Tugite.A, &l.Tugite.fbodCalc, &l.Tugite.fbod, &l.Tugite.C, &l.Tugite.kc, &l.Tugite.Alpha,
                    &l.Tugite.ld})
    *f = (v += 1);
  return l;
}

CDataKekkaLine FilledLine(int16_t row) {
  CDataKekkaLine l;
  l.TekkinNo = row;
  l.TekkinHonsuu = 3;
  l.MaxHonsuu = 5;
  l.StarrapNo = 0;
  l.StarrapHonsuu = 2;
  // Fifteen reals follow the row's hundred: row 2 gives TekkinRyo 201 up to ld 215. Lines of
  // different rows thus share no value among these reals.
  double v = row * 100.0;
  for (double* f : {&l.TekkinRyo, &l.p, &l.k, &l.j, &l.M, &l.Hippari, &l.Assyuku, &l.Sendan, &l.futyaku,
                    &l.KankakuPure, &l.Kankaku, &l.Sc, &l.Sv, &l.StarrapTekkinRyo, &l.ld})
    *f = (v += 1);
  return l;
}

TEST_F(KekkaDataTest, SmallRecordsHaveTheirFieldsInFileOrder) {
  CDataKekkaLine line = FilledLine(2);
  line.StarrapHonsuu = kNoValueInt16;
  // Eight bytes hold just four 16-bit numbers: bar row, bar count, stirrup row and stirrup count.
  // MaxHonsuu and the computed reals are not written.
  EXPECT_EQ(Record(line), std::string("\x02\x00\x03\x00\x00\x00\x00\x80", 8));

  CDataKekkaTekkin source;
  source.TekkinNo = 1;
  source.Honsuu = 4;
  CDataKekkaTekkin bars;
  bars.Copy(source);  // stores the computed area 1.267 x 4 x 100
  bars.MaxHonsuu = kNoValueInt16;
  bars.Kankaku = 150;
  // Three 16-bit numbers and three reals make 30 bytes. The last real is the area that Copy worked
  // out, 506.8; the source object had none stored.
  EXPECT_EQ(Record(bars), std::string("\x01\x00\x04\x00\x00\x80", 6) + kNull +
                              std::string("\x00\x00\x00\x00\x00\xc0\x62\x40", 8) +
                              std::string("\xcd\xcc\xcc\xcc\xcc\xac\x7f\x40", 8));
  EXPECT_EQ(Record(bars).size(), 30u);

  CDataTugite lap;
  lap.A = 1;
  lap.fbodCalc = 2;
  lap.fbod = 0.5;
  lap.C = -2;
  lap.kc = 4;
  lap.Alpha = 0.25;
  // Six reals in order, then the unset ld. The length 48 is needed because the literal starts with
  // a zero byte.
  EXPECT_EQ(Record(lap), std::string("\x00\x00\x00\x00\x00\x00\xf0\x3f"
                                     "\x00\x00\x00\x00\x00\x00\x00\x40"
                                     "\x00\x00\x00\x00\x00\x00\xe0\x3f"
                                     "\x00\x00\x00\x00\x00\x00\x00\xc0"
                                     "\x00\x00\x00\x00\x00\x00\x10\x40"
                                     "\x00\x00\x00\x00\x00\x00\xd0\x3f",
                                     48) + kNull);
}

TEST_F(KekkaDataTest, BarAreaIsComputedFromTheTableNotTheStoredField) {
  struct Case {
    int16_t row;
    int16_t count;
    double area;
  };
  // The area is the table value times the count times 100, from cm2 to mm2, rounded to one
  // decimal: 142.66 becomes 142.7. A zero or unset count and an unset or negative row all give
  // kNoValue.
  const Case cases[] = {
      {2, 3, 595.8},             // 1.986 x 3 x 100
      {0, 2, 142.7},             // 0.7133 x 2 x 100 = 142.66
      {2, kNoValueInt16, kNoValue},
      {2, 0, kNoValue},
      {kNoValueInt16, 3, kNoValue},
      {-1, 3, kNoValue},         // the stirrup data's "no bar"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row * 100 + c.count);
    CDataKekkaTekkin t;
    t.TekkinNo = c.row;
    t.Honsuu = c.count;
    // The record carries a stored area of 1.0 that fits none of the cases. StoredTekkinRyo returns
    // it as read, while TekkinRyo has to ignore it and agree with an object that never had one.
    RecordIO io = RecordIO::ForReading(std::string("\x00\x00\x00\x00\x00\x00", 6) + kNull + kNull +
                                       std::string("\x00\x00\x00\x00\x00\x00\xf0\x3f", 8));
    CDataKekkaTekkin stored;
    stored.Serialize(io, true, kCurrentDocVersion);
    EXPECT_EQ(stored.StoredTekkinRyo(), 1.0);
    stored.TekkinNo = c.row;
    stored.Honsuu = c.count;
    EXPECT_EQ(stored.TekkinRyo(), c.area);
    EXPECT_EQ(t.TekkinRyo(), c.area);
  }
  CDataKekkaTekkin d16;
  d16.TekkinNo = 2;
  EXPECT_EQ(d16.TekkinKei(), 16);
  EXPECT_EQ(d16.Namae(), "D16");
  // A row of -1 is a legal "no bar", so the lookups answer with kNoValue and an empty name instead
  // of indexing the table.
  d16.TekkinNo = -1;
  EXPECT_EQ(d16.TekkinKei(), kNoValue);
  EXPECT_EQ(d16.Namae(), "");
}

TEST_F(KekkaDataTest, NewResultsHaveTheEvenOptionAndOnlyDefaultLines) {
  CDataKekka k;
  EXPECT_EQ(k.TekkinEvenNum, 1);
  EXPECT_EQ(k.TateAs, kNoValue);
  EXPECT_EQ(k.YokoAs, kNoValue);
  const CDataKekkaLine line;
  const CDataKekkaLineSeinou seinou;
  for (std::size_t i = 0; i < CDataKekka::kLineCount; ++i) {
    EXPECT_EQ(k.TateKekkaLine[i], line);
    EXPECT_EQ(k.YokoKekkaLine[i], line);
    EXPECT_EQ(k.TateKekkaLineSeinou[i], seinou);
    EXPECT_EQ(k.YokoKekkaLineSeinou[i], seinou);
  }
  for (const auto* l : {&k.TateInsKekkaLine, &k.YokoInsKekkaLine}) EXPECT_EQ(*l, line);
  for (const auto* l : {&k.TateInsKekkaLineSeinou, &k.YokoInsKekkaLineSeinou}) EXPECT_EQ(*l, seinou);
  // The comparisons above use default objects on both sides and would still pass if a default
  // changed, so the starting values are pinned one by one here.
  EXPECT_EQ(line.TekkinNo, kNoValueInt16);
  EXPECT_EQ(line.ld, kNoValue);
  EXPECT_EQ(seinou.IsNeedHibiwareKentou, kTrue);
  EXPECT_EQ(seinou.CanHaiti, kFalse);
  EXPECT_EQ(seinou.GanmaiSigmaHantei, kHanteiNone);
  EXPECT_EQ(seinou.Tekkin.TekkinNo, kNoValueInt16);
  EXPECT_EQ(seinou.Tugite.ld, kNoValue);
}

TEST_F(KekkaDataTest, RecomputationResetKeepsTheChoice) {
  CDataKekkaLine line = FilledLine(4);
  // InitData2 clears what a new calculation produces and keeps the chosen rows and counts.
  // MaxHonsuu counts as a result and is cleared with the reals.
  line.InitData2();
  EXPECT_EQ(line.TekkinNo, 4);
  EXPECT_EQ(line.TekkinHonsuu, 3);
  EXPECT_EQ(line.StarrapNo, 0);
  EXPECT_EQ(line.StarrapHonsuu, 2);
  EXPECT_EQ(line.MaxHonsuu, kNoValueInt16);
  CDataKekkaLine expected;
  expected.TekkinNo = 4, expected.TekkinHonsuu = 3, expected.StarrapNo = 0, expected.StarrapHonsuu = 2;
  EXPECT_EQ(line, expected);

  const CDataKekkaLineSeinou filled = FilledSeinouLine(10);
  CDataKekkaLineSeinou seinou = filled;
  seinou.InitData2();
  // The limit state line keeps its bars, stirrups, lap data and L1. They are put into a new line,
  // so the comparison also proves that everything else went back to its start.
  CDataKekkaLineSeinou fresh;
  fresh.Tekkin = filled.Tekkin;
  fresh.Starrap = filled.Starrap;
  fresh.Tugite = filled.Tugite;
  fresh.L1 = filled.L1;
  EXPECT_EQ(seinou, fresh);  // every check back to -1, every sign empty
  seinou.InitData();
  EXPECT_EQ(seinou, CDataKekkaLineSeinou());
  line.InitData();
  EXPECT_EQ(line, CDataKekkaLine());
}

// A new result set is what InitData makes of a used one, every line and the
// catalogue-frame check included.
TEST_F(KekkaDataTest, InitDataGivesTheNewResultSet) {
  CDataKekka used;
  // Both the plain and the limit state arrays are filled at every index, so a loop in InitData
  // that stops short leaves a used line behind.
  for (std::size_t i = 0; i < CDataKekka::kLineCount; ++i) {
    used.TateKekkaLine[i] = used.YokoKekkaLine[i] = FilledLine(static_cast<int16_t>(i));
    used.TateKekkaLineSeinou[i] = used.YokoKekkaLineSeinou[i] = FilledSeinouLine(static_cast<double>(i));
  }
  used.TateInsKekkaLine = used.YokoInsKekkaLine = FilledLine(3);
  used.TateInsKekkaLineSeinou = used.YokoInsKekkaLineSeinou = FilledSeinouLine(50);
  used.TateAs = used.YokoAs = 12.5;
  used.TekkinEvenNum = 0;
  used.KekkaKaniFukituke.Md = used.KekkaKaniFukituke.Mud = used.KekkaKaniFukituke.Mr = 1;
  used.KekkaKaniFukituke.MSyousa = used.KekkaKaniFukituke.MTate = 2;
  used.KekkaKaniFukituke.MHantei = used.KekkaKaniFukituke.MTateHantei = used.KekkaKaniFukituke.TotalHantei = kTrue;
  // Without this the test could pass for nothing, if the filled set already compared equal to a
  // new one.
  ASSERT_FALSE(used == CDataKekka());
  used.InitData();
  EXPECT_TRUE(used == CDataKekka());
}

// A member forgotten by Copy leaves the copy unequal.
TEST_F(KekkaDataTest, CopyCarriesEveryLineMember) {
  const CDataKekkaLineSeinou source = FilledSeinouLine(1);
  CDataKekkaLineSeinou copy;
  copy.Copy(source);
  // A plain assignment keeps the source's unset area, while Copy stores the computed one. The
  // expected line therefore takes its bars and stirrups through Copy as well, or the two could not
  // be equal.
  CDataKekkaLineSeinou expected = source;
  CDataKekkaTekkin tekkin = source.Tekkin;
  expected.Tekkin.Copy(tekkin);  // the stored area becomes the computed one
  CDataKekkaTekkin starrap = source.Starrap;
  expected.Starrap.Copy(starrap);
  EXPECT_EQ(copy, expected);
  EXPECT_EQ(copy.Tekkin.StoredTekkinRyo(), 595.8);
  EXPECT_EQ(copy.Starrap.StoredTekkinRyo(), 142.7);
  EXPECT_EQ(Record(copy), Record(expected));

  const CDataKekkaLine line = FilledLine(3);
  CDataKekkaLine lineCopy;
  lineCopy.Copy(line);
  EXPECT_EQ(lineCopy, line);

  CDataKekka results;
  for (std::size_t i = 0; i < CDataKekka::kLineCount; ++i) {
    results.TateKekkaLine[i] = FilledLine(static_cast<int16_t>(i));
    // 11 - i differs from i for every whole i, so a copy that mixes up the Tate and Yoko arrays is
    // noticed at each index.
    results.YokoKekkaLine[i] = FilledLine(static_cast<int16_t>(11 - i));
    // Filled through Copy so that the stored areas are already the computed ones; the later copy
    // of the whole set then has to match exactly.
    results.TateKekkaLineSeinou[i].Copy(FilledSeinouLine(static_cast<double>(i) * 100));
    results.YokoKekkaLineSeinou[i].Copy(FilledSeinouLine(static_cast<double>(i) * 100 + 50));
  }
  results.TateAs = 540.4;
  results.YokoAs = 300.2;
  results.TekkinEvenNum = 0;
  results.TateInsKekkaLine = FilledLine(5);
  results.YokoInsKekkaLine = FilledLine(6);
  results.TateInsKekkaLineSeinou.Copy(FilledSeinouLine(2000));
  results.YokoInsKekkaLineSeinou.Copy(FilledSeinouLine(3000));
  results.KekkaKaniFukituke.Md = 12;

  CDataKekka target;
  // The source has Md set and the target Mud. After the copy Md must still be unset and Mud still
  // 7, which rules out both carrying these checks over and clearing them.
  target.KekkaKaniFukituke.Mud = 7;
  target.Copy(results);
  for (std::size_t i = 0; i < CDataKekka::kLineCount; ++i) {
    EXPECT_EQ(target.TateKekkaLine[i], results.TateKekkaLine[i]) << i;
    EXPECT_EQ(target.YokoKekkaLine[i], results.YokoKekkaLine[i]) << i;
    EXPECT_EQ(target.TateKekkaLineSeinou[i], results.TateKekkaLineSeinou[i]) << i;
    EXPECT_EQ(target.YokoKekkaLineSeinou[i], results.YokoKekkaLineSeinou[i]) << i;
  }
  EXPECT_EQ(target.TateAs, 540.4);
  EXPECT_EQ(target.YokoAs, 300.2);
  EXPECT_EQ(target.TekkinEvenNum, 0);
  EXPECT_EQ(target.TateInsKekkaLine, results.TateInsKekkaLine);
  EXPECT_EQ(target.YokoInsKekkaLine, results.YokoInsKekkaLine);
  EXPECT_EQ(target.TateInsKekkaLineSeinou, results.TateInsKekkaLineSeinou);
  EXPECT_EQ(target.YokoInsKekkaLineSeinou, results.YokoInsKekkaLineSeinou);
  // The catalogue-frame checks are not part of a copy.
  EXPECT_EQ(target.KekkaKaniFukituke.Md, kNoValue);
  EXPECT_EQ(target.KekkaKaniFukituke.Mud, 7);
}

TEST_F(KekkaDataTest, LimitStateLineRecordFollowsTheDocumentVersion) {
  CDataKekkaLineSeinou written = FilledSeinouLine(1);
  struct Case {
    int16_t docver;
    bool readsMuAndLap;
  };
  // Mu and the lap data are read from version 401 on. At 400 they are not in the record, and the
  // load must leave them as they are.
  const Case cases[] = {{400, false}, {401, true}, {5030, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.docver);
    const std::string bytes = KekkaLineSeinouRecordAt(written, c.docver);
    CDataKekkaLineSeinou read;
    // Marks that are not in the written line: -5 and 777 survive a load at 400 and are overwritten
    // at 401.
    read.Mu = -5;
    read.Tugite.ld = 777;
    RecordIO io = RecordIO::ForReading(bytes);
    read.Serialize(io, true, c.docver);
    EXPECT_TRUE(io.AtEnd());
    CDataKekkaLineSeinou expected = written;
    if (!c.readsMuAndLap) {
      expected.Mu = -5;
      // At 400 the lap keeps what the target held before the load: unset values apart from the
      // 777.
      expected.Tugite.InitData();
      expected.Tugite.ld = 777;
    }
    EXPECT_EQ(read, expected);
  }
  EXPECT_EQ(Record(written), KekkaLineSeinouRecordAt(written, kCurrentDocVersion));
}

TEST_F(KekkaDataTest, ResultsRecordFollowsTheDocumentVersion) {
  CDataKekka written;
  written.TateInsKekkaLine = FilledLine(2);
  written.YokoInsKekkaLine = FilledLine(7);
  written.TekkinEvenNum = 1;
  written.TateInsKekkaLineSeinou.Copy(FilledSeinouLine(10));
  written.YokoInsKekkaLineSeinou.Copy(FilledSeinouLine(20));
  struct Case {
    int16_t docver;
    int16_t evenNum;
    bool readsSeinou;
  };
  // The even number option is 0 below version 300 although 1 was written and a new object starts
  // with 1, so the load itself must set it. The limit state choice is read from 400 on, one
  // version before Mu and the lap data.
  const Case cases[] = {{200, 0, false}, {201, 0, false}, {300, 1, false}, {399, 1, false},
                        {400, 1, true},  {401, 1, true},  {5030, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.docver);
    CDataKekka read;
    read.TateInsKekkaLineSeinou.Tekkin.TekkinNo = 9;
    read.YokoInsKekkaLineSeinou.Tekkin.Honsuu = 9;
    // The two extra bytes are 0x1234 in little-endian order. Reading them back after the load
    // shows that it consumed exactly the record, where one field too many or too few would give
    // another number.
    RecordIO io = RecordIO::ForReading(KekkaRecordAt(written, c.docver) + std::string("\x34\x12", 2));
    read.Serialize(io, true, c.docver);
    EXPECT_EQ(io.GetInt16(), 0x1234) << "the record did not end where it was written";
    EXPECT_EQ(read.TateInsKekkaLine.TekkinNo, 2);
    EXPECT_EQ(read.TateInsKekkaLine.TekkinHonsuu, 3);
    EXPECT_EQ(read.YokoInsKekkaLine.TekkinNo, 7);
    // The written line had ld 715, so an unset value here shows that it did not travel through the
    // record.
    EXPECT_EQ(read.YokoInsKekkaLine.ld, kNoValue);  // results are not stored
    EXPECT_EQ(read.TekkinEvenNum, c.evenNum);
    // The 9 set before the load stays when the version has no limit state data.
    EXPECT_EQ(read.TateInsKekkaLineSeinou.Tekkin.TekkinNo, c.readsSeinou ? 2 : 9);
    EXPECT_EQ(read.YokoInsKekkaLineSeinou.Tekkin.Honsuu, c.readsSeinou ? 3 : 9);
  }
  EXPECT_EQ(Record(written), KekkaRecordAt(written, kCurrentDocVersion));
}

TEST_F(KekkaDataTest, SavingWhileTheChoiceIsStaleWritesAndKeepsResetLines) {
  CDataKekka results;
  results.TateInsKekkaLine = FilledLine(2);
  results.YokoInsKekkaLine = FilledLine(3);
  results.TateInsKekkaLineSeinou.Copy(FilledSeinouLine(1));
  results.YokoInsKekkaLineSeinou.Copy(FilledSeinouLine(2));
  results.TekkinEvenNum = 0;
  // With the flag set, writing resets the four chosen lines in the object itself before their
  // bytes go out. Saving therefore changes the results in memory, not just the document; the even
  // number option is kept.
  InsKekkaDirtyFlag = kTrue;
  const std::string bytes = Record(results);
  EXPECT_EQ(InsKekkaDirtyFlag, kTrue);  // the save itself clears the mark later

  const CDataKekka fresh;
  CDataKekka expected;
  expected.TekkinEvenNum = 0;
  EXPECT_EQ(bytes, KekkaRecordAt(expected, kCurrentDocVersion));
  // The first line's four 16-bit numbers are all unset, so the row 2 chosen above did not reach
  // the record.
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x00\x80\x00\x80\x00\x80\x00\x80", 8));
  EXPECT_EQ(results.TateInsKekkaLine, fresh.TateInsKekkaLine);
  EXPECT_EQ(results.YokoInsKekkaLine, fresh.YokoInsKekkaLine);
  EXPECT_EQ(results.TateInsKekkaLineSeinou, fresh.TateInsKekkaLineSeinou);
  EXPECT_EQ(results.YokoInsKekkaLineSeinou, fresh.YokoInsKekkaLineSeinou);

  // With the flag clear, the same kind of line is written as it stands, and its row 2 comes first.
  InsKekkaDirtyFlag = kFalse;
  results.TateInsKekkaLine = FilledLine(2);
  EXPECT_EQ(Record(results).substr(0, 2), std::string("\x02\x00", 2));
}

TEST_F(KekkaDataTest, StrengthsRecordCopyAndCheckCoverEveryField) {
  using K = CDataKyodo;
  ExpectRecordCopyAndCheckAgree<K>("CDataKyodo", {
                                                     [](K& k) { k.Kyodo = 18; },
                                                     [](K& k) { k.Assyuku = 8; },
                                                     [](K& k) { k.Sendan = 0.39; },
                                                     [](K& k) { k.futyaku = 1.6; },
                                                     [](K& k) { k.Hippari = 180; },
                                                     [](K& k) { k.senSendanOuryoku = 1; },
                                                     [](K& k) { k.senSendanStarrap = 1; },
                                                 });
  CDataKyodo k;
  k.Kyodo = 1;
  k.senSendanStarrap = 1;
  // Five reals and two 16-bit switches: just the first real and the last switch are set, which
  // fixes both ends of the order.
  EXPECT_EQ(Record(k), std::string("\x00\x00\x00\x00\x00\x00\xf0\x3f", 8) + kNull + kNull + kNull + kNull +
                           std::string("\x00\x00\x01\x00", 4));

  // CheckModify does more than compare: on a difference it marks results as out of date in the row
  // of CalcDirtyFlags that CurNoriNo selects. A changed strength sets just the kDirtyKekkaOuryoku
  // entry to -1; the others in that row must stay 0.
  CurNoriNo = 6;
  CDataKyodo edited;
  edited.Sendan = 0.39;
  EXPECT_TRUE(CDataKyodo().CheckModify(edited));
  for (int f = 0; f < kDirtyFlagCount; ++f) EXPECT_EQ(CalcDirtyFlags[6][f], f == kDirtyKekkaOuryoku ? -1 : 0) << f;
}

TEST_F(KekkaDataTest, StrengthsInputNeedsTheFourAllowableStressesOnly) {
  CDataKyodo k;
  k.Assyuku = 8, k.Sendan = 0.39, k.futyaku = 1.6, k.Hippari = 180;
  EXPECT_TRUE(k.CheckDataInput());  // the design strength is not needed
  // One stress at a time is removed from a fresh copy of the complete data, so each failure is due
  // to that field alone.
  for (double CDataKyodo::*field : {&CDataKyodo::Assyuku, &CDataKyodo::Sendan, &CDataKyodo::futyaku,
                                    &CDataKyodo::Hippari}) {
    CDataKyodo missing = k;
    missing.*field = kNoValue;
    EXPECT_FALSE(missing.CheckDataInput());
  }
}

TEST_F(KekkaDataTest, MemberForcesStartUnsetAndCopyWhole) {
  CDataMmtSdr forces;
  EXPECT_FALSE(forces.CheckDataInputTate());
  EXPECT_FALSE(forces.CheckDataInputYoko());
  double v = 0;
  // The forces get 1.5, 3.0, 4.5 and so on, all different, so a copy that swaps two members is
  // noticed.
  for (double* f : {&forces.TateM1, &forces.TateS1, &forces.TateM2, &forces.TateS2, &forces.TateMmax,
                    &forces.TateSmax, &forces.YokoM1, &forces.YokoS1, &forces.YokoM2, &forces.YokoS2,
                    &forces.YokoMmax, &forces.YokoSmax, &forces.Mmax, &forces.Smax, &forces.TateM1_2,
                    &forces.TateS1_2, &forces.TateM2_2, &forces.TateS2_2, &forces.YokoM1_2, &forces.YokoS1_2,
                    &forces.YokoM2_2, &forces.YokoS2_2})
    *f = (v += 1.5);
  CDataMmtSdr copy;
  copy.Copy(forces);
  EXPECT_EQ(copy, forces);
  EXPECT_TRUE(copy.CheckDataInputTate());
  // Clearing one maximum is enough to make the Yoko forces incomplete.
  copy.YokoSmax = kNoValue;
  EXPECT_FALSE(copy.CheckDataInputYoko());
  forces.InitData();
  EXPECT_EQ(forces, CDataMmtSdr());
}

}  // namespace
