/*
 * Translates between the dialog's choices and the design case numbers by fixed tables, without
 * holding any state. Going forward, method, group and shape give a selection index, which a second
 * table turns into the case. Going back, a case yields a group and shape that need not fit the
 * given method, so the opening state is accepted only when the forward path leads to the same case
 * again. Captions, offered groups and pictures follow the same method and group numbers, so a
 * change to one table has to be carried through the others.
 */
#include "pages/conditions/sen_nori_selection.h"

#include <array>

#include "core/shared_state.h"

namespace SenNori {

namespace {

bool IsCatalogMethod(int16_t method) {
  return method == kKouhouSoilCrete || method == kKouhouEasyShelf || method == kKouhouRTFrame;
}
// Soil-crete and easy-shelf: the shorter shape lists.
bool IsSimpleMethod(int16_t method) { return method == kKouhouSoilCrete || method == kKouhouEasyShelf; }

// The group options of a method's dialog: all ten for methods 0 and 4,
// five for the catalogue methods, only the frame-only group for the GT frame.
bool HasGroupOption(int16_t method, int16_t group) {
  // Only says which options exist, which is wider than what GroupOffered allows: kKouhouDaikei has
  // all ten here but can choose six of them.
  if (method == kKouhouFukituke || method == kKouhouDaikei) return group >= 0 && group < kGroupCount;
  if (IsCatalogMethod(method)) return group == 0 || group == 1 || group == 3 || group == 4 || group == 6;
  return method == kKouhouGTFrame && group == 0;
}

// Selection indexes by shape (0 where a group has fewer shapes).
using Indexes = std::array<int16_t, kShapeCount>;

// The position in the row is the shape. Method kKouhouFukituke, group 0, shape 1 gives 24, which
// ConvIndex turns into case 22; under a simple method the same choice gives 1 and so case 1.
Indexes GroupIndexes(int16_t method, int16_t group) {
  switch (group) {
    case 0:
      if (method == kKouhouGTFrame) return {21, 20, 0, 0};
      if (IsSimpleMethod(method)) return {3, 1, 0, 0};
      return {3, 24, 1, 2};
    case 1: return {4, 6, 8, 0};
    case 2: return {5, 7, 9, 0};
    case 3:
      if (IsSimpleMethod(method)) return {10, 0, 0, 0};
      return {10, 25, 0, 0};
    case 4: return {11, 13, 15, 0};
    case 5: return {12, 14, 16, 0};
    case 6: return {17, 0, 0, 0};
    case 7: return {18, 0, 0, 0};
    // The zeros are meant here: index 0 converts to case 0, the case of this group, so a 0 does
    // not by itself mark an invalid choice.
    case 8: return {0, 0, 0, 0};
    case 9: return {19, 0, 0, 0};
    default: return {0, 0, 0, 0};
  }
}

}  // namespace

// Indexes 13 to 19 lie two above their cases, while 11 and 12 go to 19 and 18; 22 and 23 belong to
// no shape and fall to 0.
int16_t ConvIndex(int16_t index) {
  if (index >= 1 && index <= 10) return index;
  switch (index) {
    case 11: return 19;
    case 12: return 18;
    case 13: return 11;
    case 14: return 12;
    case 15: return 13;
    case 16: return 14;
    case 17: return 15;
    case 18: return 16;
    case 19: return 17;
    case 20: return 20;
    case 21: return 21;
    case 24: return 22;
    case 25: return 23;
    default: return 0;
  }
}

int16_t SelectionIndex(int16_t method, int16_t group, int16_t shape) {
  if (shape < 0 || shape >= kShapeCount) return 0;
  return GroupIndexes(method, group)[static_cast<std::size_t>(shape)];
}

int16_t CaseFromSelection(int16_t method, int16_t group, int16_t shape) {
  return ConvIndex(SelectionIndex(method, group, shape));
}

Selection SetSelectionFromCase(int16_t caseNo, int16_t method, Selection current) {
  auto at = [](int16_t group, int16_t shape) { return Selection{group, shape}; };
  switch (caseNo) {
    case 0: return at(kGroupGreening, current.shape);
    case 3:
    case 22:
    case 1:
    case 2:
      // These methods list two shapes in group 0, so case 1 is shape 1 here but shape 2 below.
      if (IsSimpleMethod(method)) {
        if (caseNo == 3) return at(0, 0);
        if (caseNo == 1) return at(0, 1);
        return at(0, current.shape);
      }
      return at(0, caseNo == 3 ? 0 : caseNo == 22 ? 1 : caseNo == 1 ? 2 : 3);
    case 4: return at(1, 0);
    case 6: return at(1, 1);
    case 8: return at(1, 2);
    case 5: return at(2, 0);
    case 7: return at(2, 1);
    case 9: return at(2, 2);
    case 10: return at(3, 0);
    case 23: return at(3, 1);
    case 19: return at(4, 0);
    case 11: return at(4, 1);
    case 13: return at(4, 2);
    case 18: return at(5, 0);
    case 12: return at(5, 1);
    case 14: return at(5, 2);
    case 15: return at(6, current.shape);
    case 16: return at(7, current.shape);
    case 17: return at(kGroupReferenceStudy, current.shape);
    // Cases 20 and 21 run against the shape order, matching the row {21, 20} of the GT frame.
    case 20: return at(0, 1);
    case 21: return at(0, 0);
    default: return current;
  }
}

std::vector<QString> ShapeCaptions(int16_t method, int16_t group) {
  if (!HasGroupOption(method, group)) return {};
  switch (group) {
    case 0:
      if (method == kKouhouGTFrame || IsSimpleMethod(method)) return {"のり肩崩壊[直線]", "のり中間崩壊[円弧]"};
      return {"のり肩崩壊[直線]", "のり肩崩壊[くさび]", "のり中間崩壊[円弧]", "のり中間崩壊[くさび]"};
    case 1:
    case 2: return {"直線", "くさびA", "くさびB"};
    case 3:
      if (IsSimpleMethod(method)) return {"のり面＋上部斜面[直線]"};
      return {"のり肩上部斜面[直線]", "のり肩上部斜面[くさび]"};
    case 4:
    case 5: return {"上部斜面", "2段A", "2段B"};
    case 6:
    case 7: return {"フリー"};
    case 8: return {"緑化基礎工"};
    case 9: return {"抑止可能な崩壊規模の算出"};
    default: return {};
  }
}

// Depends on the method too: group 3 has one shape under the simple methods and two under
// kKouhouFukituke. A group without options has no captions and counts as not single.
bool IsSingleShapeGroup(int16_t method, int16_t group) { return ShapeCaptions(method, group).size() == 1; }

bool GroupOffered(int16_t method, int16_t group) {
  switch (method) {
    case kKouhouFukituke: return group >= 0 && group < kGroupCount;
    case kKouhouDaikei:
      return group == 0 || group == 1 || group == 3 || group == 4 || group == 6 || group == 8;
    case kKouhouSoilCrete: return group == 0 || group == 1 || group == 3 || group == 4 || group == 6;
    case kKouhouEasyShelf: return group == 0;
    case kKouhouRTFrame: return group == 0 || group == 3;
    case kKouhouGTFrame: return group == 0;
    default: return false;
  }
}

bool SyousaTypeOffered(int16_t method, int16_t syousaType) {
  if (syousaType != 0 && syousaType != 1) return false;
  if (method == kKouhouEasyShelf) return syousaType == 1;
  if (method == kKouhouGTFrame || method == kKouhouRTFrame) return syousaType == 0;
  return method >= 0 && method < kMethodCount;
}

Opening OpeningFor(int16_t method, int16_t syousaType, int16_t caseNo) {
  Opening opening;
  if (method < 0 || method >= kMethodCount) return opening;  // method 0, its first group and shape
  opening.method = method;
  const Selection selection = SetSelectionFromCase(caseNo, method, Selection{});
  // The round trip rejects cases the method cannot show. Case 2 under kKouhouEasyShelf comes back
  // as group 0, shape 0, which designates case 3, so the defaults stay.
  const bool offered = caseNo >= 0 && caseNo < kCaseCount && GroupOffered(method, selection.group) &&
                       CaseFromSelection(method, selection.group, selection.shape) == caseNo;
  if (offered) opening.selection = selection;
  opening.syousaType = SyousaTypeOffered(method, syousaType) ? syousaType : (method == kKouhouEasyShelf ? 1 : 0);
  // The reference study is worked in allowable-stress design only.
  if (method == kKouhouFukituke && opening.selection.group == kGroupReferenceStudy) opening.syousaType = 1;
  return opening;
}

std::optional<Picture> CasePicture(int16_t method, int16_t caseNo) {
  if (caseNo < 0 || caseNo >= kCaseCount) return std::nullopt;
  if (!IsCatalogMethod(method)) {
    if (method < 0 || method >= kMethodCount) return std::nullopt;
    return Picture{kCasePictures, caseNo + 1};
  }
  // Catalogue-method items by case, in the order of their list.
  static constexpr std::array<int16_t, 14> kCases = {0, 1, 3, 4, 6, 8, 10, 19, 11, 13, 15, 22, 2, 23};
  // Case 19 stands at position 7 and gives item 8; case 5 is not in the list and gets no picture.
  for (std::size_t i = 0; i < kCases.size(); ++i)
    if (kCases[i] == caseNo) return Picture{kCatalogPictures, static_cast<int>(i) + 1};
  return std::nullopt;
}

}  // namespace SenNori
