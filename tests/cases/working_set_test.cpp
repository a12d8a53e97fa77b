/*
 * Checks how the working set in NoriArray and the lists per method in KouhouLists exchange their
 * data. CreateMethodLists fills the lists with the defaults of their methods, StoreWorkingSet
 * copies the working set into a list and LoadWorkingSet copies a list back. Both sides are global,
 * so the fixture creates the cases, initialises them, builds the lists and releases everything
 * afterwards. The catalogue test at the end runs without the fixture and prepares the same globals
 * itself.
 */
#include "core/working_set.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

#include "cases/case_factory.h"
#include "core/catalogue/easy_shelf_catalogue.h"
#include "core/catalogue/soil_crete_catalogue.h"
#include "core/noribase_list.h"
#include "core/shared_state.h"
#include "tests/core/data_set_test_util.h"

namespace {

class WorkingSetTest : public ::testing::Test {
 protected:
  // The order matters: InitAllCases throws without design cases, and list 1 is expected to equal
  // the initialised working set, so the lists come last.
  void SetUp() override {
    ResetSharedState();
    MainModule2::CreateDesignCases();
    MainModule2::InitAllCases();
    MainModule2::CreateMethodLists();
  }
  void TearDown() override {
    MainModule2::ReleaseDesignCases();
    for (auto& list : KouhouLists) list.reset();
    ResetSharedState();
  }

  // NoriArray counts cases from 0 but Item counts from 1, so case 5 is Item(6). The method number
  // indexes KouhouLists directly.
  static CNoriBase& ListItem(int16_t m, int16_t caseNo) {
    return KouhouLists[m]->Item(static_cast<int16_t>(caseNo + 1));
  }
  // Looks through the flags of all cases, not just the current one, since storing and loading run
  // over the whole set.
  static bool NoFlagRaised() {
    for (const auto& flags : CalcDirtyFlags)
      for (int16_t f : flags)
        if (f != 0) return false;
    return true;
  }
};

TEST_F(WorkingSetTest, SprayedFrameListHoldsTheWorkingSet) {
  for (int16_t c = 0; c < kCaseCount; ++c) EXPECT_TRUE(SameData(ListItem(1, c), *NoriArray[c])) << c;
  EXPECT_TRUE(NoFlagRaised());
  // The case's own stirrup flags came along; plain list items get none.
  EXPECT_EQ(ListItem(1, 5).DataStarrap().IsStarrap, -1);
  // Case 5 shows the difference: -1 in list 1, which carries the working set's data, and 0 in list
  // 2.
  EXPECT_EQ(ListItem(2, 5).DataStarrap().IsStarrap, 0);
  EXPECT_EQ(ListItem(1, 3).NoriName(), "");
}

TEST_F(WorkingSetTest, SoilCreteListHasTheSoilCreteDefaults) {
  for (int16_t c = 0; c < kCaseCount; ++c) {
    CNoriBase& set = ListItem(2, c);
    // Cases 1, 3 and 10 start with catalogue number 0 and the others with 3.
    const bool ownFrame = c == 1 || c == 3 || c == 10;
    EXPECT_EQ(set.DataNoriwaku().KaniFrameIDKikakuNo, ownFrame ? 0 : 3) << c;
    EXPECT_EQ(set.DataKajyu().deltaFs, 0.2) << c;
    EXPECT_EQ(set.DataKajyu().senToubunpu, 0) << c;
    EXPECT_EQ(set.DataKajyu().senTateNaga, 1) << c;
    EXPECT_EQ(set.DataKajyu().senYokoNaga, 1) << c;
    EXPECT_EQ(set.DataKajyu().IsRockNonHaridashi, 0) << c;
    EXPECT_EQ(set.DataJyuuryo().senYukiWakuHoukou, 1) << c;
    EXPECT_EQ(set.DataYokusi().senYokusi, 2) << c;
    EXPECT_EQ(set.DataYokusi().senAnzen, 0) << c;
  }
}

// The flag is 1 in list 5 alone; checking all lists shows that the setting of one method does not
// leak into another.
TEST_F(WorkingSetTest, OnlyTheTrapezoidListHasSeparateHorizontalSections) {
  for (int16_t m = 1; m <= kMethodCount; ++m)
    for (int16_t c = 0; c < kCaseCount; ++c)
      EXPECT_EQ(ListItem(m, c).DataNoriwaku().senDanmen, m == 5 ? 1 : 0) << m << " " << c;
}

TEST_F(WorkingSetTest, RTFrameListHasTheRTFrameDefaults) {
  for (int16_t c = 0; c < kCaseCount; ++c) {
    CNoriBase& set = ListItem(6, c);
    EXPECT_EQ(set.DataJyuuryo().WakuName, "鉄筋モルタル") << c;
    EXPECT_EQ(set.DataJyuuryo().WakuW, 23) << c;
    const CDataSeinouKeisuu& k = set.DataSeinouKeisuu();
    EXPECT_EQ(k.fck, 18) << c;
    EXPECT_EQ(k.Es, 200) << c;
    EXPECT_EQ(k.GanmaC, (CDataSeinouKeisuu::PerLimitState{kNoValue, 1.3, kNoValue})) << c;
    EXPECT_EQ(k.GanmaS, 1) << c;
    EXPECT_EQ(k.Ganmab, (CDataSeinouKeisuu::MemberFactors{kNoValue, 1.15, 1.3, 1.1, 1.3, kNoValue})) << c;
    EXPECT_EQ(k.Ganmaa, (CDataSeinouKeisuu::PerLimitState{kNoValue, 1, kNoValue})) << c;
    EXPECT_EQ(k.Ganmaf, (CDataSeinouKeisuu::PerLimitState{kNoValue, 1.2, kNoValue})) << c;
    EXPECT_EQ(k.Ganmai, (CDataSeinouKeisuu::PerLimitState{kNoValue, 1.2, kNoValue})) << c;
    EXPECT_EQ(set.DataAncBar().Kouzai, "D16") << c;
    EXPECT_EQ(set.DataAncBar().Menseki, 198.6) << c;
    EXPECT_EQ(set.DataPlate().Haba, 150) << c;
    EXPECT_EQ(set.DataKajyu().IsRockNonHaridashi, -1) << c;
    EXPECT_EQ(set.DataKajyu().senTateNaga, 1) << c;
    EXPECT_EQ(set.DataKajyu().senYokoNaga, 1) << c;
    EXPECT_EQ(set.DataKajyu().senToubunpu, 1) << c;
    const CDataNoriwaku& w = set.DataNoriwaku();
    for (double end : {w.la, w.lb, w.lc, w.ld, w.La2, w.lb2, w.lc2, w.ld2}) EXPECT_EQ(end, 0) << c;
  }
}

TEST_F(WorkingSetTest, GTFrameListStartsBothGTFrameCasesWithTheirShapes) {
  struct Case {
    int16_t caseNo;
    int16_t nyType, nxType, keijyouType;
  };
  // Only cases 20 and 21 get shapes of their own in list 4. Cases 0 and 22 stand for the rest and
  // show the values 1, 0, 0.
  const Case cases[] = {{20, 0, 0, 1}, {21, 1, 1, 0}, {0, 1, 0, 0}, {22, 1, 0, 0}};
  for (const auto& c : cases) {
    CDataGTFrame& gt = ListItem(4, c.caseNo).DataGTFrame();
    EXPECT_EQ(gt.DataHaiti().NyType, c.nyType) << c.caseNo;
    EXPECT_EQ(gt.DataHaiti().NxType, c.nxType) << c.caseNo;
    EXPECT_EQ(gt.DataTikei().KeijyouType, c.keijyouType) << c.caseNo;
  }
}

// The working set is filled once and then passes through all the lists in turn, so a field lost in
// one round is still missing in the next. The distinctive data per case also reveals two cases
// being swapped.
TEST_F(WorkingSetTest, StoringThenLoadingTheSameListChangesNothing) {
  std::array<std::unique_ptr<CNoriBase>, kCaseCount> before;
  for (int16_t c = 0; c < kCaseCount; ++c) {
    FillDistinctive(*NoriArray[c], c);
    before[c] = std::make_unique<CNoriBase>();
    before[c]->CopyDataFrom(*NoriArray[c]);
  }
  for (int16_t m = 1; m <= kMethodCount; ++m) {
    MainModule2::StoreWorkingSet(m);
    MainModule2::LoadWorkingSet(m);
    for (int16_t c = 0; c < kCaseCount; ++c) {
      EXPECT_TRUE(SameData(*NoriArray[c], *before[c])) << m << " " << c;
      EXPECT_TRUE(SameData(ListItem(m, c), *before[c])) << m << " " << c;
    }
  }
  EXPECT_TRUE(NoFlagRaised());
}

TEST_F(WorkingSetTest, LoadingTakesTheListsDataButKeepsTheCaseNames) {
  MainModule2::LoadWorkingSet(6);
  EXPECT_EQ(NoriArray[4]->DataPlate().Haba, 150);
  EXPECT_EQ(NoriArray[4]->NoriName(), "ロックボルト工併用 [ 直線 ]");
  // The working set keeps its own objects: a later change of the list stays there.
  ListItem(6, 4).DataPlate().Haba = 175;
  // Still 150 although the list now holds 175: loading copies values and does not share the plate
  // object.
  EXPECT_EQ(NoriArray[4]->DataPlate().Haba, 150);
}

// The limits are tried from both sides, 0 and 7, because the list number is used as an index and
// has to be refused before any access.
TEST_F(WorkingSetTest, ListNumberOutsideOneToSixIsRefused) {
  for (int16_t m : {int16_t{0}, int16_t{7}}) {
    EXPECT_THROW(MainModule2::StoreWorkingSet(m), std::out_of_range) << m;
    EXPECT_THROW(MainModule2::LoadWorkingSet(m), std::out_of_range) << m;
  }
}

// Records which cases got their stirrup defaults and that InitData came first.
class StirrupProbe : public CNoriBase {
 public:
  // Keeps a reference to the caller's vector, so that vector must outlive the probes. All probes
  // append to the same one, which records the order of the calls too.
  StirrupProbe(int16_t caseNo, std::vector<int16_t>& calls) : caseNo_(caseNo), calls_(calls) {}
  void InitDataStarrap() override {
    EXPECT_EQ(DataGenba().Tikumei, "") << caseNo_ << ": InitData must run first";
    calls_.push_back(caseNo_);
  }

 private:
  int16_t caseNo_;
  std::vector<int16_t>& calls_;
};

TEST_F(WorkingSetTest, InitAllCasesSkipsStirrupDefaultsOfStudyGTAndWedgeCases) {
  std::vector<int16_t> calls;
  for (int16_t c = 0; c < kCaseCount; ++c) {
    // The probes replace the real cases in NoriArray. The marker is set before InitAllCases, so an
    // empty Tikumei inside InitDataStarrap proves that InitData has already cleared it.
    NoriArray[c] = std::make_unique<StirrupProbe>(c, calls);
    NoriArray[c]->DataGenba().Tikumei = "marker";
  }
  MainModule2::InitAllCases();
  // Case 17 and the cases from 20 on are absent: they get InitData, as the loop below confirms,
  // but no stirrup defaults.
  const std::vector<int16_t> expected{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19};
  EXPECT_EQ(calls, expected);
  for (int16_t c = 0; c < kCaseCount; ++c) EXPECT_EQ(NoriArray[c]->DataGenba().Tikumei, "") << c;
}

// Releasing empties the working set, and both calls must then report a logic_error instead of
// reaching into missing cases.
TEST_F(WorkingSetTest, WorkingSetNeedsTheDesignCases) {
  MainModule2::ReleaseDesignCases();
  EXPECT_THROW(MainModule2::InitAllCases(), std::logic_error);
  EXPECT_THROW(MainModule2::StoreWorkingSet(1), std::logic_error);
}

}  // namespace

namespace {

// The catalogues are filled before CreateMethodLists runs, because the expected frame widths and
// heights are catalogue values.
TEST(MethodListCatalogues, CatalogueMethodsTakeTheirCatalogueSection) {
  ResetSharedState();
  IniFile::SetDefaultSoilCrete();
  IniFile::SetDefaultEasyShelf();
  MainModule2::CreateDesignCases();
  MainModule2::CreateMethodLists();
  struct Case {
    int16_t list;
    int16_t caseNo;
    double width;
    double height;
  };
  // List 2 follows the catalogue numbers of the soil-crete defaults: 0 for case 1 and 3 for case
  // 4. List 3 is compared with row 0 of its own catalogue.
  const Case cases[] = {
      {2, 1, 350, 150},  // soil-crete "Mタイプ", catalogue number 0
      {2, 4, 350, 200},  // number 3
      {3, 3, IniFile::EasyShelfRow(0)->b, IniFile::EasyShelfRow(0)->h},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "list " << c.list << " case " << c.caseNo);
    const CDataNoriwaku& waku = KouhouLists[static_cast<std::size_t>(c.list)]->Item(static_cast<int16_t>(c.caseNo + 1)).DataNoriwaku();
    EXPECT_EQ(waku.by, c.width);
    EXPECT_EQ(waku.hy, c.height);
  }
  EXPECT_EQ(KouhouLists[3]->Item(4).DataNoriwaku().lx, IniFile::EasyShelfRow(0)->Span);
  MainModule2::ReleaseDesignCases();
  for (auto& list : KouhouLists) list.reset();
}

}  // namespace
