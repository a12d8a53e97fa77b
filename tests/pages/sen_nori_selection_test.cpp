/*
 * Checks the rules that turn a method, group and shape into a case number and a case number back
 * into a selection, without opening the dialog. One table of expected rows drives the forward
 * mapping, the pictures and the way back. Further tables cover the selection index, the shapes a
 * case does not settle, the fallbacks used on opening and the two picture lists. The functions are
 * called with plain values, so the tests share no state and can run in any order.
 */
#include "pages/conditions/sen_nori_selection.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using SenNori::CaseFromSelection;

// Every row of the mapping table: the methods it holds for, the group, the
// case of each shape and, for the catalogue methods, the picture item of
// each shape in their list.
struct Row {
  std::vector<int16_t> methods;
  int16_t group;
  std::vector<int16_t> cases;
  std::vector<int> catalogItems;  // empty: not a catalogue-method row
};

const std::vector<int16_t> kAny = {0, 1, 2, 3, 4, 5};

// Rows may cover the same method and group twice. The wider row gives the cases, and the narrower
// one repeats them with their picture items: group 1 is listed for every method and again for
// methods 1 and 5.
const std::vector<Row>& MappingTable() {
  static const std::vector<Row> rows = {
      {{0, 4}, 0, {3, 22, 1, 2}, {}},
      {{5}, 0, {3, 22, 1, 2}, {3, 12, 2, 13}},
      {{1, 2}, 0, {3, 1}, {3, 2}},
      {{3}, 0, {21, 20}, {}},
      {kAny, 1, {4, 6, 8}, {}},
      {{1, 5}, 1, {4, 6, 8}, {4, 5, 6}},
      {{0, 4}, 2, {5, 7, 9}, {}},
      {{0, 4}, 3, {10, 23}, {}},
      {{5}, 3, {10, 23}, {7, 14}},
      {{1, 2}, 3, {10}, {7}},
      {kAny, 4, {19, 11, 13}, {}},
      {{1, 5}, 4, {19, 11, 13}, {8, 9, 10}},
      {{0, 4}, 5, {18, 12, 14}, {}},
      {kAny, 6, {15}, {}},
      {{1, 5}, 6, {15}, {11}},
      {{0, 4}, 7, {16}, {}},
      {{0, 4}, 8, {0}, {}},
      {{0, 4}, 9, {17}, {}},
  };
  return rows;
}

TEST(SelectionToCase, EveryRowOfTheMappingGivesItsCases) {
  for (const Row& row : MappingTable()) {
    for (const int16_t method : row.methods) {
      const auto where = "method " + std::to_string(method) + " group " + std::to_string(row.group);
      for (std::size_t shape = 0; shape < row.cases.size(); ++shape) {
        const auto s = static_cast<int16_t>(shape);
        EXPECT_EQ(CaseFromSelection(method, row.group, s), row.cases[shape]) << where << " shape " << shape;
        if (!row.catalogItems.empty()) {
          const auto picture = SenNori::CasePicture(method, row.cases[shape]);
          // Stops here when there is no picture, because the lines below read through the result.
          ASSERT_TRUE(picture) << where;
          EXPECT_EQ(picture->list, SenNori::kCatalogPictures);
          EXPECT_EQ(picture->index, row.catalogItems[shape]) << where << " shape " << shape;
        }
      }
      // A shape the group does not have designates case 0.
      EXPECT_EQ(CaseFromSelection(method, row.group, static_cast<int16_t>(row.cases.size())), 0) << where;
      // Where the dialog offers the group, the same cases come back.
      if (SenNori::GroupOffered(method, row.group)) {
        EXPECT_EQ(SenNori::ShapeCaptions(method, row.group).size(), row.cases.size()) << where;
        for (std::size_t shape = 0; shape < row.cases.size(); ++shape) {
          // Cases 0, 15, 16 and 17 leave the shape as it was, so their expected shape 0 comes from
          // the empty starting selection.
          const auto back = SenNori::SetSelectionFromCase(row.cases[shape], method, {});
          EXPECT_EQ(back.group, row.group) << where << " case " << row.cases[shape];
          EXPECT_EQ(back.shape, static_cast<int16_t>(shape)) << where << " case " << row.cases[shape];
        }
      }
    }
  }
}

TEST(SelectionToCase, ConvIndexMapsTheSelectionIndexes) {
  // Up to 10 and at 20 and 21 the index is the case. 11 and 12 give 19 and 18, 13 to 19 give two
  // less, so 13 is case 11, and 24 and 25 also give two less. The gaps 22 and 23 and everything
  // outside give 0.
  const std::vector<std::pair<int16_t, int16_t>> table = {
      {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},   {7, 7},   {8, 8},   {9, 9},
      {10, 10}, {11, 19}, {12, 18}, {13, 11}, {14, 12}, {15, 13}, {16, 14}, {17, 15}, {18, 16},
      {19, 17}, {20, 20}, {21, 21}, {24, 22}, {25, 23}, {0, 0},   {22, 0},  {23, 0},  {26, 0},
      {-1, 0},  {-32768, 0}, {32767, 0}};
  for (const auto& [index, caseNo] : table) EXPECT_EQ(SenNori::ConvIndex(index), caseNo) << index;
}

TEST(SelectionToCase, ShapesTheCaseLeavesOpenAreKept) {
  struct Case {
    int16_t caseNo, method, currentShape, group, shape;
  };
  const Case cases[] = {
      {2, 1, 1, 0, 1},   // not a soil-crete shape: the shape stays
      {22, 2, 0, 0, 0},  // nor an easy-shelf one
      {2, 0, 0, 0, 3},   // the sprayed frame has it
      {0, 0, 2, 8, 2},   {15, 0, 1, 6, 1}, {16, 0, 0, 7, 0}, {17, 0, 3, 9, 3},
      {40, 0, 2, 5, 2},  // no such case: nothing changes
  };
  for (const Case& c : cases) {
    // Starts from group 5, which none of the known cases here belongs to, so a group that was not
    // set would show. Case 40 has to leave both 5 and the shape alone.
    const auto s = SenNori::SetSelectionFromCase(c.caseNo, c.method, {5, c.currentShape});
    EXPECT_EQ(s.group, c.group) << "case " << c.caseNo;
    EXPECT_EQ(s.shape, c.shape) << "case " << c.caseNo;
  }
}

TEST(SelectionToCase, TheDialogOpensOnWhatItOffers) {
  struct Case {
    const char* what;
    int16_t method, syousa, caseNo;
    int16_t openMethod, openSyousa, group, shape;
  };
  // An unknown method drops the design method and the case as well, as the row with -1 shows. An
  // unknown or unoffered case only returns the selection to group 0, shape 0. The reference study
  // is the reverse: the case stays and the design method changes to 1.
  const Case cases[] = {
      {"offered", 0, 0, 22, 0, 0, 0, 1},
      {"offered, allowable-stress", 4, 1, 13, 4, 1, 4, 2},
      {"method unknown", 9, 0, 5, 0, 0, 0, 0},
      {"method negative", -1, 1, 4, 0, 0, 0, 0},
      {"case unknown", 0, 1, 31, 0, 1, 0, 0},
      {"no ground anchors with the trapezoid frame", 4, 0, 5, 4, 0, 0, 0},
      {"the GT frame has no bolt cases, and limit-state design only", 3, 1, 4, 3, 0, 0, 0},
      {"a soil-crete method case that is not its own", 1, 1, 2, 1, 1, 0, 0},
      {"easy shelf: allowable-stress design only", 2, 0, 1, 2, 1, 0, 1},
      {"RT frame: limit-state design only", 5, 1, 23, 5, 0, 3, 1},
      {"design method unknown", 0, 7, 4, 0, 0, 1, 0},
      {"the reference study in allowable-stress design", 0, 0, 17, 0, 1, 9, 0},
  };
  for (const Case& c : cases) {
    const auto o = SenNori::OpeningFor(c.method, c.syousa, c.caseNo);
    EXPECT_EQ(o.method, c.openMethod) << c.what;
    EXPECT_EQ(o.syousaType, c.openSyousa) << c.what;
    EXPECT_EQ(o.selection.group, c.group) << c.what;
    EXPECT_EQ(o.selection.shape, c.shape) << c.what;
  }
}

TEST(CasePictures, FollowTheMethodsList) {
  // Methods 0, 3 and 4 have a picture for all 24 cases, at the case number plus one.
  for (int16_t caseNo = 0; caseNo < 24; ++caseNo)
    for (const int16_t method : {0, 3, 4}) {
      const auto picture = SenNori::CasePicture(method, caseNo);
      ASSERT_TRUE(picture);
      EXPECT_EQ(picture->list, SenNori::kCasePictures);
      EXPECT_EQ(picture->index, caseNo + 1);
    }
  // The catalogue methods' list, item by case.
  const std::vector<std::pair<int16_t, int>> items = {{0, 1},  {1, 2},  {3, 3},  {4, 4},  {6, 5},
                                                      {8, 6},  {10, 7}, {19, 8}, {11, 9}, {13, 10},
                                                      {15, 11}, {22, 12}, {2, 13}, {23, 14}};
  // Collects the 14 cases that have a catalogue picture, so that the loop below can require the
  // other ten, such as 5 and 20, to have none.
  std::set<int16_t> listed;
  for (const auto& [caseNo, item] : items) {
    listed.insert(caseNo);
    for (const int16_t method : {1, 2, 5}) {
      const auto picture = SenNori::CasePicture(method, caseNo);
      ASSERT_TRUE(picture);
      EXPECT_EQ(picture->list, SenNori::kCatalogPictures);
      EXPECT_EQ(picture->index, item) << "case " << caseNo;
    }
  }
  for (int16_t caseNo = 0; caseNo < 24; ++caseNo)
    if (!listed.count(caseNo)) {
      EXPECT_FALSE(SenNori::CasePicture(1, caseNo)) << "case " << caseNo;
    }
  // 24 is one past the last case, and 7 is no method. Both give no picture.
  EXPECT_FALSE(SenNori::CasePicture(0, 24));
  EXPECT_FALSE(SenNori::CasePicture(7, 3));
}

}  // namespace
