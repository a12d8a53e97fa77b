/*
 * Checks how a slope frame stores its inputs and derives lengths, member counts and sections from
 * them. The fixture fills the shared catalogues before a frame is built, because a new
 * CDataNoriwaku copies its bar and section lists from them. Most calculations also depend on
 * shared settings such as KouhouType, CurNoriNo and CurSyousaType, so table-driven tests assign
 * these before the call they check. Record tests turn a frame into bytes and compare those, which
 * covers all stored fields at once. The stirrup tests at the end run without the fixture and look
 * after the bar table themselves.
 */
#include "core/data/data_noriwaku.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/catalogue/easy_shelf_catalogue.h"
#include "core/catalogue/rtframe_catalogue.h"
#include "core/catalogue/soil_crete_catalogue.h"
#include "core/data/data_starrap.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "tests/core/data_set_test_util.h"

namespace {

// The "no value" double as it lies in a record, low byte first. Expected records are put together
// from this and kNone wherever a field was left unset.
const std::string kNV("\xA0\xC8\xEB\x85\xF3\xCC\xE1\xFF", 8);  // -1e308
// The length has to be given: the first byte is zero, so without it the literal would end at once
// and give an empty string.
const std::string kNone("\x00\x80", 2);                         // -32768

// The bytes of n unset doubles in a row, so an expected record can name a run of untouched fields
// by its length. Zero gives an empty string.
std::string NV(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += kNV;
  return s;
}

// Empties the global catalogues. It runs before each fill, so entries don't pile up from one test
// to the next, and after each test, so later tests don't inherit them.
void ClearCatalogues() {
  DefaultSDList.InitData();
  DefaultRTFrameList.InitData();
  SoilCreteWaku = {};
  SoilCreteTairyoku = {};
  EasyShelfKikaku = {};
}

// The built-in catalogues, as start-up leaves them without files.
void FillCatalogues() {
  // Clearing comes first because AddNew appends: a second fill without it would leave twelve
  // sections where the tests expect six. The blank entries are made before the default setters
  // run.
  ClearCatalogues();
  for (int i = 0; i < IniFile::kRTFrameSDCount; ++i) DefaultSDList.AddNew();
  for (int i = 0; i < IniFile::kRTFrameItemCount; ++i) DefaultRTFrameList.AddNew();
  IniFile::SetDefaultRTFrame();
  IniFile::SetDefaultSoilCrete();
  IniFile::SetDefaultEasyShelf();
}

// Gives each test fresh shared settings and full catalogues. Frames must be constructed inside the
// test body, after SetUp, since the constructor takes its lists from the catalogues as they are at
// that moment.
class NoriwakuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    FillCatalogues();
  }
  void TearDown() override {
    ClearCatalogues();
    ResetSharedState();
  }
};

// Every stored field unlike its default, and lists of its own.
CDataNoriwaku Filled() {
  // Needs filled catalogues, because Item(2) must already exist in the copied bar list. The values
  // are assigned directly and no calculation runs, so the totals are simply stored numbers.
  CDataNoriwaku d;
  d.senWakuUp = 1;
  d.senWakuDown = 1;
  d.SpanY = 3;
  d.SpanX = 4;
  d.ly = 2.0;
  d.lx = 1.8;
  d.la = 0.1;
  d.lb = 0.2;
  d.lc = 0.3;
  d.ld = 0.4;
  d.totalLy = 6.7;
  d.TotalLx = 7.5;
  d.SpanY2 = 2;
  d.SpanX2 = 5;
  d.ly2 = 1.5;
  d.lx2 = 1.6;
  d.La2 = 0.11;
  d.lb2 = 0.21;
  d.lc2 = 0.31;
  d.ld2 = 0.41;
  d.TotalLy2 = 3.7;
  d.TotalLx2 = 8.3;
  d.senDanmen = 1;
  d.by = 300;
  d.bx = 250;
  d.hy = 300;
  d.hx = 250;
  d.dy = 220;
  d.dx = 180;
  d.Hakonuki = 100;
  d.Ac = 0.0457;
  d.KaniFrameIDKikakuNo = 2;
  d.KaniFrameSpanIndex = 3;
  d.KaniFrameKikakuListIndex = 4;
  d.SuiheiAki = 30;
  d.MinKaburi = 50;
  d.l1Type = 0;
  d.l1y = 210;
  d.l1x = 160;
  d.Sinkaburiy = 60;
  d.Sinkaburix = 55;
  d.MaxTekkin = 6;
  d.RTFrameSDData().Item(2).SDName = "SD390";
  // The catalogue gives six sections, so this one becomes number 7, the one RTFrameSelectIndex
  // picks below. It exists in this frame's own list and not in the catalogue.
  d.RTFrameData().AddNew().KikakuName = "own";
  d.RTFrameSelectIndex = 7;
  return d;
}

TEST_F(NoriwakuTest, RecordListsTheLayoutsSectionsCataloguesAndLists) {
  CDataNoriwaku d;
  // Both lists are emptied so that each adds just its four-byte count of zero to the record. With
  // the catalogue copies left in, the expected bytes would depend on the built-in tables.
  d.RTFrameSDData().InitData();
  d.RTFrameData().InitData();
  d.senWakuUp = 1;
  d.SpanY = 3;
  d.ly = 2.0;
  d.TotalLx = 10.0;
  d.by = 300;
  d.Hakonuki = 50;
  d.SuiheiAki = 40;
  d.MinKaburi = 36;
  d.MaxTekkin = 4;
  d.A = 0.76;  // not part of the record
  // The order of these pieces is the stored field order. Integers take two bytes and doubles
  // eight, low byte first, so 300 as a double ends in C0 72 40 and 50 as an integer is 32 00.
  // NV(6) stands for lx, la, lb, lc, ld and totalLy. The explicit lengths keep the zero bytes in
  // the literals.
  const std::string expected =
      std::string("\x01\x00" "\x00\x00" "\x03\x00", 6) + kNone +                       // boxes, SpanY, SpanX
      std::string("\x00\x00\x00\x00\x00\x00\x00\x40", 8) + NV(6) +                      // ly 2.0, lx .. totalLy
      std::string("\x00\x00\x00\x00\x00\x00\x24\x40", 8) +                              // TotalLx 10.0
      kNone + kNone + NV(8) +                                                           // second layout
      std::string("\x00\x00", 2) +                                                      // senDanmen
      std::string("\x00\x00\x00\x00\x00\xC0\x72\x40", 8) + NV(5) +                      // by 300, bx .. dx
      std::string("\x32\x00", 2) + kNV +                                                // Hakonuki 50, Ac
      std::string("\x00\x00" "\x01\x00" "\x00\x00", 6) +                                // catalogue frame
      std::string("\x28\x00" "\x24\x00" "\x01\x00", 6) + NV(2) +                        // bars, l1
      NV(2) + std::string("\x04\x00", 2) +                                              // covers, MaxTekkin
      std::string("\x00\x00\x00\x00" "\x00\x00\x00\x00", 8) + kNone;                    // lists, RTFrameSelectIndex
  EXPECT_EQ(Record(d), expected);
  EXPECT_EQ(Record(d, 300), expected) << "writing ignores the version passed";
}

// Writes a filled frame in the layout of an older version, reads it back, and compares it with the
// same frame after the defaults for that version are applied by hand. The rows sit on both sides
// of the limits 400, 401, 500 and 5020, where the set of stored fields changes.
TEST_F(NoriwakuTest, OlderDocumentsGetTheDocumentedDefaults) {
  struct Case {
    int16_t docver;
    int16_t syousaType;
    int16_t l1Type;  // stored in the fixture
  };
  const Case cases[] = {
      {300, 1, 0},  {300, 0, 0},  {399, 0, 1},   {400, 0, 0},  {400, 1, 1},  {400, 0, 2},
      {401, 0, 0},  {499, 0, 0},  {500, 0, 0},   {5019, 0, 0}, {5020, 0, 0}, {kCurrentDocVersion, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.docver << " syousa " << c.syousaType << " l1Type " << c.l1Type);
    // Set before reading, because the default for MinKaburi in records before 400 depends on it:
    // 40 for type 1 and 36 for type 0.
    CurSyousaType = c.syousaType;
    CDataNoriwaku filled = Filled();
    filled.l1Type = c.l1Type;
    // A 5020 record's sections have no kind yet; its own sections are left out there.
    if (c.docver < CDataRTFrameItem::kKikakuTypeDocVersion) filled.RTFrameData().InitData();

    CDataNoriwaku read;
    // Marker values. Records before 401 don't hold these three fields, and reading must leave them
    // as they were, so 1, 2 and 3 have to survive. From 401 on they are overwritten.
    read.Sinkaburiy = 1;
    read.Sinkaburix = 2;
    read.MaxTekkin = 3;
    // Emptied so that the six sections found after reading a record before 5020 must have been put
    // there by the read itself, not left over from the constructor.
    read.RTFrameData().InitData();
    RecordIO io = RecordIO::ForReading(NoriwakuRecordAt(filled, c.docver));
    read.Serialize(io, true, c.docver);
    // Having bytes left over would mean that the reader and the record disagree about which fields
    // this version has.
    EXPECT_TRUE(io.AtEnd());

    CDataNoriwaku expected;
    // Starts from what was written; the blocks below then replace the fields this version couldn't
    // hold. They build on each other: version 300 passes through all four limits, 450 would pass
    // through two.
    expected.Copy(filled);
    if (c.docver < 500) {
      expected.Ac = kNoValue;
      expected.KaniFrameIDKikakuNo = 0;
      expected.KaniFrameSpanIndex = 0;
      expected.KaniFrameKikakuListIndex = 0;
    }
    // Before 400 the bar inputs are missing altogether, so fixed defaults stand in for them and
    // l1Type becomes 1, whatever the frame held.
    if (c.docver < 400) {
      expected.SuiheiAki = 40;
      expected.MinKaburi = c.syousaType == 1 ? 40 : 36;
      expected.l1Type = 1;
      expected.l1y = kNoValue;
      expected.l1x = kNoValue;
    } else if (c.docver < 401) {
      // At version 400 the type and lengths are stored, but a type of 0 drops both lengths. Types
      // 1 and 2 keep 210 and 160. In each case the type reads as 1 afterwards.
      if (c.l1Type == 0) expected.l1y = expected.l1x = kNoValue;
      expected.l1Type = 1;
    }
    if (c.docver < 401) {
      expected.Sinkaburiy = 1;
      expected.Sinkaburix = 2;
      expected.MaxTekkin = 3;
    }
    if (c.docver < 5020) {
      // A newly built frame holds the catalogue lists, which are what a record before 5020 must
      // end up with. The "SD390" and "own" entries of the filled frame can't survive such a
      // record.
      const CDataNoriwaku catalogue;
      expected.RTFrameSDData().Copy(catalogue.RTFrameSDData());
      expected.RTFrameData().Copy(catalogue.RTFrameData());
      expected.RTFrameSelectIndex = kNoValueInt16;
      EXPECT_EQ(read.RTFrameData().Count(), 6);
      EXPECT_EQ(read.RTFrameSDData().Item(2).SDName, "SD345");
    }
    EXPECT_EQ(Record(read), Record(expected));
  }
}

// List items are numbered from 1, so Item(6) is the last of six. CheckModify returns false when
// two lists are equal, which shows that the constructor copied the catalogues unchanged.
TEST_F(NoriwakuTest, NewFrameTakesTheCatalogueListsAndSpanIndex1) {
  CDataNoriwaku d;
  EXPECT_EQ(d.KaniFrameSpanIndex, 1);
  EXPECT_EQ(d.l1Type, 1);
  EXPECT_EQ(d.RTFrameSelectIndex, kNoValueInt16);
  ASSERT_EQ(d.RTFrameData().Count(), 6);
  EXPECT_EQ(d.RTFrameData().Item(6).KikakuName, "RTⅣ型S");
  EXPECT_FALSE(d.RTFrameData().CheckModify(DefaultRTFrameList));
  EXPECT_FALSE(d.RTFrameSDData().CheckModify(DefaultSDList));
  // The copy is changed and the catalogue is read again: it must still hold 330, or editing one
  // frame would alter the sections offered to later ones.
  d.RTFrameData().Item(1).b2 = 999;
  EXPECT_EQ(DefaultRTFrameList.Item(1).b2, 330) << "the case holds a copy";
}

TEST_F(NoriwakuTest, RecordCopyAndCheckCoverEveryField) {
  // Each function changes one thing in a frame. A new stored field needs an entry here, otherwise
  // leaving it out of Copy or the comparison would go unnoticed. The lists get both an edited item
  // and an added one, so contents and length are covered separately.
  ExpectRecordCopyAndCheckAgree<CDataNoriwaku>(
      "CDataNoriwaku", {
                           [](auto& d) { d.senWakuUp = 1; },       [](auto& d) { d.senWakuDown = 1; },
                           [](auto& d) { d.SpanY = 3; },           [](auto& d) { d.SpanX = 4; },
                           [](auto& d) { d.ly = 2; },              [](auto& d) { d.lx = 2; },
                           [](auto& d) { d.la = 0.1; },            [](auto& d) { d.lb = 0.1; },
                           [](auto& d) { d.lc = 0.1; },            [](auto& d) { d.ld = 0.1; },
                           [](auto& d) { d.totalLy = 6.3; },       [](auto& d) { d.TotalLx = 8.2; },
                           [](auto& d) { d.SpanY2 = 3; },          [](auto& d) { d.SpanX2 = 4; },
                           [](auto& d) { d.ly2 = 2; },             [](auto& d) { d.lx2 = 2; },
                           [](auto& d) { d.La2 = 0.1; },           [](auto& d) { d.lb2 = 0.1; },
                           [](auto& d) { d.lc2 = 0.1; },           [](auto& d) { d.ld2 = 0.1; },
                           [](auto& d) { d.TotalLy2 = 6.3; },      [](auto& d) { d.TotalLx2 = 8.2; },
                           [](auto& d) { d.senDanmen = 1; },       [](auto& d) { d.by = 300; },
                           [](auto& d) { d.bx = 300; },            [](auto& d) { d.hy = 300; },
                           [](auto& d) { d.hx = 300; },            [](auto& d) { d.dy = 220; },
                           [](auto& d) { d.dx = 220; },            [](auto& d) { d.Hakonuki = 100; },
                           [](auto& d) { d.Ac = 0.04; },           [](auto& d) { d.KaniFrameIDKikakuNo = 2; },
                           [](auto& d) { d.KaniFrameSpanIndex = 2; }, [](auto& d) { d.KaniFrameKikakuListIndex = 3; },
                           [](auto& d) { d.SuiheiAki = 40; },      [](auto& d) { d.MinKaburi = 40; },
                           [](auto& d) { d.l1Type = 0; },          [](auto& d) { d.l1y = 200; },
                           [](auto& d) { d.l1x = 200; },           [](auto& d) { d.Sinkaburiy = 60; },
                           [](auto& d) { d.Sinkaburix = 60; },     [](auto& d) { d.MaxTekkin = 6; },
                           [](auto& d) { d.RTFrameSDData().Item(1).SDValue = 390; },
                           [](auto& d) { d.RTFrameData().Item(3).StarPich = 150; },
                           [](auto& d) { d.RTFrameData().AddNew(); },
                           [](auto& d) { d.RTFrameSelectIndex = 2; },
                       });

  // Copy carries the bearing results too, and the lists deeply.
  CDataNoriwaku source = Filled();
  // A and q are not in the record, so comparing records can't show whether Copy takes them along.
  // They are therefore checked directly below.
  source.A = 0.76;
  source.q = 132;
  CDataNoriwaku copy;
  copy.Copy(source);
  EXPECT_EQ(copy.A, 0.76);
  EXPECT_EQ(copy.q, 132);
  EXPECT_EQ(Record(copy), Record(source));
  // Changed after the copy was made. Were the list shared, the copy would now read "changed" as
  // well.
  source.RTFrameData().Item(7).KikakuName = "changed";
  EXPECT_EQ(copy.RTFrameData().Item(7).KikakuName, "own");
}

TEST_F(NoriwakuTest, TotalLengthsAddHalfAWidthOrTheEndLength) {
  struct Case {
    const char* what;
    int16_t kouhou;
    int16_t caseNo;
    std::function<void(CDataNoriwaku&)> set;
    double totalLy;
  };
  // Common start of the rows. With senDanmen 1 the horizontal member has its own width bx, so half
  // of 300 mm counts at each end: 3 x 2.0 + 0.15 + 0.15 = 6.3. Using by by mistake would give 6.2.
  auto base = [](CDataNoriwaku& d) {
    d.SpanY = 3;
    d.ly = 2.0;
    d.lc = 0;
    d.ld = 0;
    d.senDanmen = 1;
    d.bx = 300;
    d.by = 200;
  };
  // An unset top end in the frame-only case adds one more width, 6.3 + 0.3 = 6.6. A top end of 0.5
  // replaces its half width: 6 + 0.5 + 0.15 = 6.65. The RT frame takes the 330 mm of its section
  // and adds no further width: 6 + 0.165 + 0.165 = 6.33. Without spans the two end lengths alone
  // are summed, and with nothing entered the total stays unset.
  const Case cases[] = {
      {"ends of 0", kKouhouFukituke, 3, [](auto&) {}, 6.3},
      {"top end unset adds a further width", kKouhouFukituke, 3, [](auto& d) { d.lc = kNoValue; }, 6.6},
      {"long end adds its length", kKouhouFukituke, 3, [](auto& d) { d.lc = 0.5; }, 6.65},
      {"combined case without boxes", kKouhouFukituke, 4, [](auto& d) { d.lc = kNoValue; }, 6.3},
      {"combined case with the shoulder box", kKouhouFukituke, 4,
       [](auto& d) { d.lc = kNoValue, d.senWakuUp = 1; }, 6.6},
      {"RT frame of a frame-only case", kKouhouRTFrame, 3,
       [](auto& d) { d.lc = kNoValue, d.RTFrameSelectIndex = 1; }, 6.33},
      {"only the end lengths", kKouhouFukituke, 3, [](auto& d) { d.SpanY = 0, d.lc = 1.0, d.ld = 1.0; }, 2.0},
      {"nothing", kKouhouFukituke, 3,
       [](auto& d) { d.SpanY = kNoValueInt16, d.lc = kNoValue, d.ld = kNoValue; }, kNoValue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    KouhouType = c.kouhou;
    CurNoriNo = c.caseNo;
    CDataNoriwaku d;
    base(d);
    c.set(d);
    // The row's inputs are copied to the second layout after set has run, so one table proves that
    // both layouts follow the same rule.
    d.SpanY2 = d.SpanY;
    d.ly2 = d.ly;
    d.lc2 = d.lc;
    d.ld2 = d.ld;
    d.Cal_TotalLy();
    d.Cal_TotalLy2();
    EXPECT_DOUBLE_EQ(d.totalLy, c.totalLy);
    EXPECT_DOUBLE_EQ(d.TotalLy2, c.totalLy);
  }

  KouhouType = kKouhouFukituke;
  CurNoriNo = 3;
  CDataNoriwaku x;
  // With senDanmen left at 0, by is the width used. A width alone gives no total, and end lengths
  // without spans are simply added up.
  x.by = 200;
  x.Cal_TotalLx();
  EXPECT_EQ(x.TotalLx, kNoValue);
  x.la = 0.5;
  x.lb = 0.5;
  x.Cal_TotalLx();
  EXPECT_DOUBLE_EQ(x.TotalLx, 1.0);
  x.SpanX = 2;
  x.lx = 2.0;
  x.la = 0;
  x.lb = 0;
  // Two spans of 2.0 plus half of 200 mm at each end give 4 + 0.1 + 0.1 = 4.2.
  x.Cal_TotalLx();
  EXPECT_DOUBLE_EQ(x.TotalLx, 4.2) << "x ends never carry an extra member";
  x.SpanX2 = 2;
  x.lx2 = 2.0;
  x.La2 = 0.5;
  // One long end and one unset: 4 + 0.5 + 0.1 = 4.6. The unset lb2 counts as half a width here,
  // unlike an unset top end in the y direction.
  x.Cal_TotalLx2();
  EXPECT_DOUBLE_EQ(x.TotalLx2, 4.6);
}

// An end is "long" when it exceeds an allowance taken from the member width. The limit itself
// still counts as short, so each pair of rows tries a value on the limit and one just above it.
TEST_F(NoriwakuTest, EndLengthAllowances) {
  struct Case {
    int16_t caseNo;
    int16_t senWakuUp;
    double lc;
    bool longEnd;
  };
  const Case cases[] = {
      {3, 0, 0.45, false},  // frame-only: one and a half widths of 300 mm
      {3, 0, 0.451, true},
      {4, 0, 0.151, true},  // combined without the box: half a width
      {4, 0, 0.15, false},
      {4, 1, 0.451, true},
      {4, 1, 0.45, false},
      {4, 1, kNoValue, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.caseNo << " " << c.senWakuUp << " " << c.lc);
    CurNoriNo = c.caseNo;
    CDataNoriwaku d;
    d.by = 300;
    // Both ends of both layouts get the same inputs, so a single expected value serves all four
    // checks. The unset end in the last row must count as short.
    d.senWakuUp = d.senWakuDown = c.senWakuUp;
    d.lc = d.ld = d.lc2 = d.ld2 = c.lc;
    EXPECT_EQ(d.Check_lc(), c.longEnd);
    EXPECT_EQ(d.Check_ld(), c.longEnd);
    EXPECT_EQ(d.Check_lc2(), c.longEnd);
    EXPECT_EQ(d.Check_ld2(), c.longEnd);
  }
  CDataNoriwaku d;
  // For la and lb2 the allowance is half a width. Without a width 0.1 is already too long; with
  // 200 mm the limit is 0.1 m, so 0.1 passes as short and 0.11 doesn't.
  d.la = 0.1;
  EXPECT_TRUE(d.Check_la()) << "no width allows nothing";
  d.by = 200;
  EXPECT_FALSE(d.Check_la());
  d.lb2 = 0.11;
  EXPECT_TRUE(d.Check_lb2());
}

// The letters cross over: Cal_WakuNx counts from SpanY and Cal_WakuNy from SpanX, while GetNy and
// GetNx follow the span of the same letter. The unequal spans 4 and 3 would expose a mix-up.
TEST_F(NoriwakuTest, MemberCounts) {
  CDataNoriwaku d;
  d.SpanY = 4;
  d.SpanX = 3;
  d.by = 300;
  d.lc = 0;
  d.ld = 0;
  d.senWakuUp = 1;
  d.senWakuDown = 1;
  CurNoriNo = 3;
  EXPECT_EQ(d.Cal_WakuNx(), 5) << "ends within their allowance add nothing";
  EXPECT_EQ(d.Cal_WakuNy(), 4);
  CurNoriNo = 4;
  // The combined case looks at the boxes. A top end of 1.0 exceeds 1.5 x 0.3 = 0.45 and has its
  // box, so it adds a member to the 4 + 1 of the spans. Once the box is switched off, the same end
  // adds none.
  d.senWakuDown = 0;
  d.lc = 1.0;
  EXPECT_EQ(d.Cal_WakuNx(), 6);
  d.senWakuUp = 0;
  EXPECT_EQ(d.Cal_WakuNx(), 5) << "a long end without its box";
  EXPECT_EQ(d.Cal_WakuNx2(), kNoValueInt16);
  EXPECT_EQ(d.Cal_WakuNy2(), kNoValueInt16);

  EXPECT_EQ(d.GetNy(), 5);
  EXPECT_EQ(d.GetNx(), 4);
  // The total needs both layouts; while the second has no span it stays unset instead of returning
  // the 5 of the first. With SpanY2 at 2 it becomes 5 + 3 = 8.
  EXPECT_EQ(d.GetTotalNy(), kNoValueInt16);
  d.SpanY2 = 2;
  d.SpanX2 = 1;
  EXPECT_EQ(d.GetNy2(), 3);
  EXPECT_EQ(d.GetNx2(), 2);
  EXPECT_EQ(d.GetTotalNy(), 8);
}

TEST_F(NoriwakuTest, SpanAndEndErrorsOfTheLayoutPages) {
  CDataNoriwaku d;
  // The argument picks the layout, so an error in one must not show on the page of the other. 98
  // is the largest span count accepted, and an unset count is no error.
  d.SpanX2 = 99;
  EXPECT_TRUE(d.CheckDataSpanErr(2));
  EXPECT_FALSE(d.CheckDataSpanErr(1));
  d.SpanY = 98;
  EXPECT_FALSE(d.CheckDataSpanErr(1));
  d.SpanY = 99;
  EXPECT_TRUE(d.CheckDataSpanErr(1));

  // A negative end length is an error, yet the unset value, itself a huge negative number, is not:
  // page 1 passes here with its ends still empty.
  d.lb2 = -0.1;
  EXPECT_TRUE(d.CheckDataHaridasiErr(2));
  EXPECT_FALSE(d.CheckDataHaridasiErr(1));
  d.la = -0.01;
  EXPECT_TRUE(d.CheckDataHaridasiErr(1));
}

TEST_F(NoriwakuTest, CompletenessPerMethod) {
  struct Case {
    const char* what;
    int16_t kouhou;
    int16_t caseNo;
    std::function<void(CDataNoriwaku&)> set;
    bool complete;
  };
  // A complete sprayed frame. The rows that call it first then add or spoil something, so their
  // result can be traced to that change.
  auto sprayed = [](CDataNoriwaku& d) {
    d.by = 300, d.hy = 300, d.dy = 220;
    d.SpanY = 3, d.ly = 2, d.SpanX = 4, d.lx = 2;
    d.SuiheiAki = 40, d.MinKaburi = 40, d.l1y = 210;
  };
  // Having no spans is complete only if both ends are long enough: 1 exceeds 0.45, 0.1 doesn't.
  // With senDanmen 1 the missing dx makes the frame incomplete. A computed l1 asks for Sinkaburiy,
  // although l1y is filled in. The RT frame takes its section from the list and needs no by or hy,
  // while soil-crete needs the area Ac.
  const Case cases[] = {
      {"sprayed", kKouhouFukituke, 3, sprayed, true},
      {"own horizontal section missing", kKouhouFukituke, 3,
       [&](auto& d) { sprayed(d), d.senDanmen = 1, d.bx = 250, d.hx = 250; }, false},
      {"no spans, long ends", kKouhouFukituke, 3, [&](auto& d) { sprayed(d), d.SpanY = 0, d.ly = kNoValue, d.lc = d.ld = 1; },
       true},
      {"no spans, short end", kKouhouFukituke, 3,
       [&](auto& d) { sprayed(d), d.SpanY = 0, d.ly = kNoValue, d.lc = 1, d.ld = 0.1; }, false},
      {"computed l1 without cover", kKouhouFukituke, 3, [&](auto& d) { sprayed(d), d.l1Type = 0; }, false},
      {"computed l1", kKouhouFukituke, 3, [&](auto& d) { sprayed(d), d.l1Type = 0, d.Sinkaburiy = 60; }, true},
      {"RT frame", kKouhouRTFrame, 3, [](auto& d) { d.RTFrameSelectIndex = 1, d.ly = 2, d.lx = 2; }, true},
      {"RT frame of a combined case needs the box-out", kKouhouRTFrame, 4,
       [](auto& d) { d.RTFrameSelectIndex = 1, d.ly = 2, d.lx = 2; }, false},
      {"soil-crete", kKouhouSoilCrete, 3,
       [](auto& d) { d.by = 350, d.hy = 200, d.Ac = 0.0457, d.SpanY = 0, d.lx = 2; }, true},
      {"soil-crete without area", kKouhouSoilCrete, 3,
       [](auto& d) { d.by = 350, d.hy = 200, d.SpanY = 2, d.ly = 2, d.lx = 2; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    KouhouType = c.kouhou;
    CurNoriNo = c.caseNo;
    CDataNoriwaku d;
    c.set(d);
    EXPECT_EQ(d.CheckDataInput(), c.complete);
  }

  // The second layout on its own, with KouhouType still as the last row left it. Shortening one
  // end breaks a layout without spans; adding a span with its length makes it complete again
  // despite that short end.
  CDataNoriwaku two;
  two.by = 300;
  two.SpanY2 = 0;
  two.SpanX2 = 2;
  two.lx2 = 2;
  two.lc2 = two.ld2 = 1.0;
  CurNoriNo = 3;
  EXPECT_TRUE(two.CheckDataInput2());
  two.ld2 = 0;
  EXPECT_FALSE(two.CheckDataInput2());
  two.SpanY2 = 1;
  two.ly2 = 2;
  EXPECT_TRUE(two.CheckDataInput2());
}

// Counts the horizontal members whose position from the top falls into the collapse zone. With 200
// mm members and three spans of 2.0 they lie at 0.1, 2.1, 4.1 and 6.1. Missing inputs give the
// unset value, not 0, so "can't tell" stays distinct from "none".
TEST_F(NoriwakuTest, HorizontalMembersInTheCollapseZone) {
  struct Case {
    const char* what;
    int16_t kouhou;
    std::function<void(CDataNoriwaku&)> set;
    int16_t houkaiType;
    double L1, L3;
    int16_t count;
  };
  // Type 1 starts the zone at the top; type 0 starts it at L3, so 0.1 drops out, and 4.1 still
  // counts although L1 is only 3.0. The end of the zone belongs to it: with a long top end the
  // member at 4.5 is the fourth. A sprayed frame with a top end of 0.2 gives no count, while the
  // same end under another method is ignored.
  const Case cases[] = {
      {"from the top", kKouhouFukituke, [](auto&) {}, 1, 4.5, kNoValue, 3},       // 0.1, 2.1, 4.1
      {"below L3", kKouhouFukituke, [](auto&) {}, 0, 3.0, 2.0, 2},                 // 2.1, 4.1
      {"L3 missing", kKouhouFukituke, [](auto&) {}, 0, 3.0, kNoValue, kNoValueInt16},
      {"sprayed frame with a short top end", kKouhouFukituke, [](auto& d) { d.lc = 0.2; }, 1, 4.5, kNoValue,
       kNoValueInt16},
      {"other method with a short top end", kKouhouSoilCrete, [](auto& d) { d.lc = 0.2; }, 1, 4.5, kNoValue, 3},
      {"long top end", kKouhouFukituke, [](auto& d) { d.lc = 0.5; }, 1, 4.5, kNoValue, 4},  // 0.1 0.5 2.5 4.5
      {"long bottom end", kKouhouFukituke, [](auto& d) { d.ld = 0.5; }, 1, 7.0, kNoValue, 5},
      {"only end lengths", kKouhouFukituke, [](auto& d) { d.SpanY = 0, d.ly = kNoValue, d.lc = d.ld = 0.5; }, 1,
       4.5, kNoValue, 3},
      {"no width", kKouhouFukituke, [](auto& d) { d.by = kNoValue; }, 1, 4.5, kNoValue, kNoValueInt16},
      {"no span length", kKouhouFukituke, [](auto& d) { d.ly = kNoValue; }, 1, 4.5, kNoValue, kNoValueInt16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    KouhouType = c.kouhou;
    CDataNoriwaku d;
    d.by = 200;
    d.SpanY = 3;
    d.ly = 2.0;
    d.lc = 0;
    d.ld = 0;
    // Runs after the common inputs so that a row can also take one away, as "no width" does.
    c.set(d);
    EXPECT_EQ(d.Cal_HoukaiNx(c.houkaiType, c.L1, c.L3, 0.0), c.count);
  }
  KouhouType = kKouhouFukituke;
  CDataNoriwaku d;
  d.by = 200;
  d.SpanY = 3;
  d.ly = 2.0;
  d.lc = d.ld = 0;
  EXPECT_EQ(d.Cal_HoukaiNx(1, 4.5, kNoValue, 0.5), 2) << "shoulder cut: 0.6, 2.6; 4.6 lies outside";
  EXPECT_EQ(d.Cal_HoukaiNx(1, 4.5, kNoValue, kNoValue), kNoValueInt16);
}

// The area is that of two crossing strips, with the shared square taken once: 0.2 x 2 + 0.2 x 2 -
// 0.2 x 0.2 = 0.76. The pressure is 100 / 0.76 = 131.6, given as 132.
TEST_F(NoriwakuTest, BearingUnderOneBolt) {
  CDataNoriwaku d;
  d.by = 200;
  d.bx = 200;
  d.A = d.q = 1;
  d.Cal_Jiban_Shijiryoku(2.0, 2.0, 100);
  EXPECT_DOUBLE_EQ(d.A, 0.76);
  EXPECT_EQ(d.q, 132);
  // A missing load clears the area too, although the area could still be worked out. Old results
  // must not stay beside changed inputs.
  d.Cal_Jiban_Shijiryoku(2.0, 2.0, kNoValue);
  EXPECT_EQ(d.A, kNoValue);
  EXPECT_EQ(d.q, kNoValue);
}

TEST_F(NoriwakuTest, DefaultL1AndBendingDirection) {
  // Twice the second argument is taken off the first and the third is added: 300 - 100 + 13 = 213.
  // The next gives 250.4 - 80 + 10 = 180.4, returned as 180. An unset argument makes the result
  // unset.
  EXPECT_EQ(MainModule2::Cal_l1(300, 50, 13), 213);
  EXPECT_EQ(MainModule2::Cal_l1(250.4, 40, 10), 180);
  EXPECT_EQ(MainModule2::Cal_l1(300, kNoValue, 13), kNoValue);

  struct Case {
    int16_t caseNo;
    int16_t index;
  };
  // Numbers on both sides of the change are tried, such as 13 and 18 against 17 and 20, since the
  // cases giving 1 don't form one unbroken range.
  const Case cases[] = {{1, 1}, {4, 1}, {5, 1}, {13, 1}, {18, 1}, {0, 0}, {3, 0}, {17, 0}, {20, 0}};
  for (const auto& c : cases) {
    CurNoriNo = c.caseNo;
    EXPECT_EQ(MainModule2::GetMageHoukouIndex(), c.index) << c.caseNo;
  }
}

TEST_F(NoriwakuTest, CatalogueFramesGiveTheirSections) {
  CDataNoriwaku d;
  d.KaniFrameIDKikakuNo = 1;
  // Copies the chosen frame's sizes and area into the frame's own fields. Changing the number
  // alone doesn't do this, so the call must follow each new choice.
  d.GetSoilCreteKikaku();
  EXPECT_EQ(d.GetSoilCreteName(), "ダイザタイプ (D10)");
  EXPECT_EQ(d.by, 350);
  EXPECT_EQ(d.bx, 350);
  EXPECT_EQ(d.hy, 200);
  EXPECT_EQ(d.hx, 200);
  EXPECT_EQ(d.Ac, 0.0457);

  struct Case {
    int16_t caseNo;
    int16_t syousaType;
    double ganmab, moment;
  };
  // The factor differs between case 3 and cases 1 and 4, whereas the moment also changes with
  // CurSyousaType. Both are looked up on each call, so no new GetSoilCreteKikaku is needed between
  // rows.
  const Case cases[] = {{3, 0, 1.3, 4.18}, {3, 1, 1.3, 2.84}, {1, 0, 1.15, 2.7}, {4, 1, 1.15, 1.77}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.caseNo << " " << c.syousaType);
    CurNoriNo = c.caseNo;
    CurSyousaType = c.syousaType;
    EXPECT_EQ(d.SoilCreteGanmab(), c.ganmab);
    EXPECT_EQ(d.SoilCreteMoment(), c.moment);
    EXPECT_EQ(d.SoilCreteGanmac(), 1.3);
    EXPECT_EQ(d.SoilCreteGanmas(), 1.0);
    EXPECT_EQ(d.SoilCreteGanmaf(), 1.2);
    EXPECT_EQ(d.SoilCreteGanmai(), 1.2);
  }

  // For an unknown number the copied sizes stay from the last valid choice, but name and moment
  // are looked up afresh and come back empty. The two can therefore disagree after a bad choice.
  d.KaniFrameIDKikakuNo = 9;
  d.GetSoilCreteKikaku();
  EXPECT_EQ(d.by, 350) << "no such frame changes nothing";
  EXPECT_EQ(d.GetSoilCreteName(), "");
  EXPECT_EQ(d.SoilCreteMoment(), kNoValue);

  CDataNoriwaku e;
  e.KaniFrameKikakuListIndex = 1;
  e.GetEasyShelfKikaku();
  EXPECT_EQ(e.GetEasyShelfName(), "Bタイプ");
  EXPECT_EQ(e.by, 300);
  EXPECT_EQ(e.bx, 300);
  EXPECT_EQ(e.hy, 100);
  EXPECT_EQ(e.hx, 100);
  EXPECT_EQ(e.Ac, 0.0216);
  // Unlike the soil-crete frame, this one also sets the spacings lx and ly.
  EXPECT_EQ(e.lx, 1.3);
  EXPECT_EQ(e.ly, 1.3);
  e.KaniFrameKikakuListIndex = 8;
  e.GetEasyShelfKikaku();
  EXPECT_EQ(e.by, 300) << "outside the table changes nothing";
  EXPECT_EQ(e.GetEasyShelfName(), "");

  // Nothing is selected in a new frame, and the getters must answer with an empty name or the
  // unset value instead of throwing as Item does for a bad index.
  CDataNoriwaku r;
  EXPECT_EQ(r.GetRTFrameName(), "");
  EXPECT_EQ(r.RTFrameb0(), kNoValue);
  r.RTFrameSelectIndex = 2;
  EXPECT_EQ(r.GetRTFrameName(), "RTⅡ型");
  EXPECT_EQ(r.RTFrameb(), 150);
  EXPECT_EQ(r.RTFrameb1(), 130);
  EXPECT_EQ(r.RTFrameb2(), 400);
  // The mean of the two widths b1 and b2: (130 + 400) / 2 = 265.
  EXPECT_EQ(r.RTFrameb0(), 265);
  r.RTFrameSelectIndex = 3;
  EXPECT_EQ(r.RTFrameb0(), 300);
  // The index is checked against this frame's list, which has six entries. In a frame with a
  // section of its own added, as Filled makes, 7 would be valid.
  r.RTFrameSelectIndex = 7;
  EXPECT_EQ(r.GetRTFrameName(), "") << "an index beyond the list is no section";
  EXPECT_EQ(r.RTFrameb2(), kNoValue);
}

// The stirrups the frame pages edit name their bar by a row of the bar table.
TEST(StarrapTest, BarNameAndDiameterFromTheBarTable) {
  // This test has no fixture, so it saves the global bar table and puts it back at the end. The
  // EXPECT checks don't leave the function on failure, so the restore is still reached.
  const auto saved = KikakuTekkin;
  KikakuTekkin[0] = {"D10", 0.56, 10, 0.7133, 3.0};
  KikakuTekkin[11] = {"D51", 15.9, 51, 20.27, 16.0};
  struct Case {
    int16_t starrapNo;
    const char* name;
    double kei;
  };
  // Rows count from 0, and 0 and 11 are the first and last valid ones. Outside them the name is
  // empty and the diameter 0, not the unset value used elsewhere.
  const Case cases[] = {{0, "D10", 10}, {11, "D51", 51}, {-1, "", 0}, {12, "", 0}, {kNoValueInt16, "", 0}};
  for (const auto& c : cases) {
    CDataStarrap s;
    s.StarrapNo = c.starrapNo;
    EXPECT_EQ(s.GetTekkinName(), c.name) << c.starrapNo;
    EXPECT_EQ(s.GetTekkinKei(), c.kei) << c.starrapNo;
  }
  KikakuTekkin = saved;
}

// Placed stirrups name the first input they lack, for the page and the
// report buttons; without stirrups nothing is missing.
TEST(StarrapTest, PlacedStirrupsNameTheFirstMissingInput) {
  struct Case {
    const char* name;
    void (*set)(CDataStarrap&);
    const char* missing;
  };
  // The order of checks is bar, legs, smallest spacing, largest spacing, rounding; with legs and
  // rounding both missing, the legs are named. A bar number outside the table counts as no bar.
  // InitData in the last row also undoes the placement, so the empty inputs don't matter.
  const Case cases[] = {
      {"complete", [](CDataStarrap&) {}, ""},
      {"no bar", [](CDataStarrap& s) { s.StarrapNo = -1; }, "スターラップの呼び径"},
      {"bar beyond the table", [](CDataStarrap& s) { s.StarrapNo = 12; }, "スターラップの呼び径"},
      {"no legs", [](CDataStarrap& s) { s.Honsuu = kNoValueInt16; }, "スターラップの本数"},
      {"no smallest spacing", [](CDataStarrap& s) { s.KankakuMin = kNoValueInt16; }, "スターラップの最小間隔"},
      {"no largest spacing", [](CDataStarrap& s) { s.KankakuMax = kNoValueInt16; }, "スターラップの最大間隔"},
      {"no rounding", [](CDataStarrap& s) { s.Marume = kNoValue; }, "スターラップの丸め"},
      {"legs and rounding", [](CDataStarrap& s) { s.Honsuu = kNoValueInt16, s.Marume = kNoValue; }, "スターラップの本数"},
      {"not placed, nothing entered", [](CDataStarrap& s) { s.InitData(); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDataStarrap s;
    // Starts complete, so what a row removes is the sole reason for the name it expects.
    s.IsStarrap = kTrue;
    s.StarrapNo = 0;
    s.Honsuu = 2;
    s.KankakuMin = 100;
    s.KankakuMax = 300;
    s.Marume = 10;
    c.set(s);
    EXPECT_EQ(s.MissingInput(), c.missing);
    // The message must be empty exactly when no input is missing; the comparison with 0 tests for
    // an empty name.
    EXPECT_EQ(s.MissingInputMessage().empty(), *c.missing == 0);
  }
  // With nothing but the placement set, all inputs are missing and the message names the bar, the
  // first one checked.
  CDataStarrap s;
  s.IsStarrap = kTrue;
  EXPECT_EQ(s.MissingInputMessage(), "［スターラップの呼び径］が未入力のため、部材の設計結果が算出されていません。");
}

}  // namespace
