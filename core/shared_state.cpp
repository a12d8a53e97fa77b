/*
 * Keeps the process-wide design state and answers questions about a case number: how it is
 * reinforced, which texts describe it and which of its calculations are stale. The Mark functions
 * write -1 into a case's row of CalcDirtyFlags; TakeDirtyFlag and TakeDirtyFlagNonZero later test
 * one flag of the current case and clear it in the same call. Marking takes an explicit case
 * number and ignores one out of range, whereas the two gates and CurNori() follow CurNoriNo and
 * throw.
 */
#include "core/shared_state.h"

#include <initializer_list>

#include "core/design_case.h"
#include "core/noribase_list.h"

std::array<std::unique_ptr<CNoriBase>, kCaseCount> NoriArray;
std::array<std::unique_ptr<CNoriBaseList>, kMethodCount + 1> KouhouLists;

// A negative CurNoriNo becomes a huge index through the cast, so at() throws for it just as for
// 24. The slot must already hold an object, because the pointer is dereferenced as it is.
CNoriBase& CurNori() { return *NoriArray.at(static_cast<std::size_t>(CurNoriNo)); }

// Pi is left alone as well, so a reset after start-up does not require setting it again.
void ResetSharedState() {
  CurNoriNo = 0;
  KouhouType = kKouhouFukituke;
  CurSyousaType = 0;
  CurStepNo = 0;
  // Zero is the one value at which both gates return false, so after this no case asks for a
  // recalculation.
  for (auto& flags : CalcDirtyFlags) flags.fill(0);
  ModifyFlag = 0;
  InsKekkaDirtyFlag = 0;
  InternetFlag = 0;
  ReportSyousaType = 0;
}

namespace {

bool IsCaseNo(int16_t caseNo) { return caseNo >= 0 && caseNo < kCaseCount; }

bool IsOneOf(int16_t caseNo, std::initializer_list<int16_t> cases) {
  for (int16_t c : cases)
    if (c == caseNo) return true;
  return false;
}

void SetFlags(int16_t caseNo, std::initializer_list<int> flags, int16_t value) {
  // The Mark and Clear functions rely on this test and make none of their own. The flag indices
  // are not tested and must lie in 0 to 9.
  if (!IsCaseNo(caseNo)) return;
  for (int f : flags) CalcDirtyFlags[static_cast<std::size_t>(caseNo)][static_cast<std::size_t>(f)] = value;
}

// Texts used by more than one row of kCaseTexts are named here; the others stand in the table
// itself.
constexpr const char* kTextRock =
    "小段＋のり面に発生する直線(平面)すべりを、ロックボルト工＋のり枠工で抑止する計算を行います。";
constexpr const char* kTextAnchor =
    "小段＋のり面に発生する直線(平面)すべりを、アンカー工＋のり枠工で抑止する計算を行います。";
constexpr const char* kTextEnko = "のり面内に発生する円弧すべりを、のり枠工単独で抑止する計算を行います。";
constexpr const char* kTextKusabi2Anchor =
    "のり面2段にわたり発生するすべりを、アンカー工＋のり枠工で抑止する計算を行います。";
constexpr const char* kSiteLine = "節理沿いに発生する小段＋のり面すべりや、砂っぽい土質のすべりの現場";
constexpr const char* kSiteKusabiT1 =
    "節理沿いに発生する小段＋のり面すべりや、砂っぽい土質のすべりの現場。小段部でやや深く、頭部に鉛直の崖を持っている現場";
constexpr const char* kSiteKusabi1 =
    "節理沿いに発生する小段＋のり面すべりや、土砂すべりの現場。小段部でやや深く円弧形に近い現場";
constexpr const char* kSiteKusabiT2 =
    "まるまるのり面2段におよぶ規模の大きなすべりの現場。頭部に鉛直の崖を伴う現場。円弧形も直線近似することによって計算可能です。";
constexpr const char* kSiteKusabi2 =
    "まるまるのり面2段におよぶ規模の大きなすべりの現場。頭部に傾斜した崖を伴う現場。円弧形も直線近似することによって計算可能です。";
constexpr const char* kTextFreeRock = "必要抑止力を手入力して、ロックボルト工＋のり枠工で抑止する計算を行います。";
constexpr const char* kSiteFree = "全ての現場に使えますが、安定計算が別途必要となります。";
constexpr const char* kSiteJyobuHeiyou = "節理沿いに発生する最上段ののり面すべり、あるいは砂っぽい土質のすべり。";
constexpr const char* kSiteWedgeT = "のり肩を含んで鉛直面と流れ盤の節理面で囲まれたくさび上の岩盤崩壊が予想される現場";

struct CaseTexts {
  const char* calc;
  const char* site;
};

// The row position is the case number, so a new row belongs at its number and not beside a similar
// one. A row left out at the end would leave null pointers, which CaseDescription must not assign
// to a string.
constexpr CaseTexts kCaseTexts[kCaseCount] = {
    {"のり枠の自重、枠内重量、雪荷重などを外力としたのり枠工の計算を行います。", "植生工の基礎工の現場"},
    {kTextEnko, "土砂および比較的軟質なのり面で、ひとのりの内部だけですべりの発生が予想される現場"},
    {"のり面内に発生するくさびすべりを、のり枠工単独で抑止する計算を行います。",
     "風化岩や節理の発達したのり面で、ひとのりの内部だけでくさびすべりの発生が予想される現場"},
    {"のり肩に発生する直線(平面)すべりを、のり枠工単独で抑止する計算を行います。",
     "のり肩を含んで節理沿いに発生するのり肩すべりや、砂っぽい土質ののり肩すべりの現場"},
    {kTextRock, kSiteLine},
    {kTextAnchor, kSiteLine},
    {kTextRock, kSiteKusabiT1},
    {kTextAnchor, kSiteKusabiT1},
    {kTextRock, kSiteKusabi1},
    {kTextAnchor, kSiteKusabi1},
    {"最上段ののり面に発生する直線(平面)すべりを、のり枠工単独で抑止する計算を行います。",
     "地山を含んで最上段ののり面に発生する、節理沿いのすべりや、砂っぽい土質のすべりの現場"},
    {kTextRock, kSiteKusabiT2},
    {kTextKusabi2Anchor, kSiteKusabiT2},
    {kTextRock, kSiteKusabi2},
    {kTextKusabi2Anchor, kSiteKusabi2},
    {kTextFreeRock, kSiteFree},
    {"必要抑止力を手入力して、アンカー工＋のり枠工で抑止する計算を行います。", kSiteFree},
    {"のり枠工の諸元を任意に入力して、そののり枠がどの程度の規模の崩壊まで抑止可能であるかを計算します。",
     "のり中間からの円弧崩壊、または、のり肩からの崩壊が想定される現場"},
    {"最上段ののり面に発生する直線（平面）すべりを、アンカー工＋のり枠工で抑止する計算を行います。",
     kSiteJyobuHeiyou},
    {"最上段ののり面に発生する直線（平面）すべりを、ロックボルト工＋のり枠工で抑止する計算を行います。",
     kSiteJyobuHeiyou},
    {kTextEnko,
     "すべり深さ D=1.0m 程度、すべり長さ L=4.0m 程度までとし、想定する表層すべりの上下左右の位置に必要定着長さ以上の定着範囲を確保します。"},
    {"のり肩に発生する直線（平面）すべりを、のり枠工単独で抑止する計算を行います。",
     "すべり深さ D=1.5m 程度、すべり長さ L=4.0m 程度まとし、想定する表層すべりの左右の位置に必要定着長さ以上の定着範囲を確保します。"},
    {"のり肩に発生するくさび形すべりを、のり枠工単独で抑止する計算を行います。", kSiteWedgeT},
    {"最上段ののり面に発生するくさび形すべりを、のり枠工単独で抑止する計算を行います。", kSiteWedgeT},
};

}  // namespace

namespace MainModule2 {

// The lists are spelled out because parity does not tell the kinds apart: rock bolts are even in 4
// to 9, odd in 11 to 16, and the last pair puts the anchor case 18 before the rock-bolt case 19. A
// number outside 0 to 23 also gives 0.
int16_t CaseKind(int16_t caseNo) {
  if (IsOneOf(caseNo, {4, 6, 8, 11, 13, 15, 19})) return 1;
  if (IsOneOf(caseNo, {5, 7, 9, 12, 14, 16, 18})) return 2;
  if (caseNo == 20 || caseNo == 21) return 3;
  return 0;
}

bool IsAnchorCase(int16_t caseNo) { return CaseKind(caseNo) == 2; }
// Case 10 splits the range because it is a frame-only case. The A and B tests below divide these
// eight cases between them without overlap.
bool IsKusabiCase(int16_t caseNo) { return (caseNo >= 6 && caseNo <= 9) || (caseNo >= 11 && caseNo <= 14); }
bool IsKusabiACase(int16_t caseNo) { return IsOneOf(caseNo, {6, 7, 11, 12}); }
bool IsKusabiBCase(int16_t caseNo) { return IsOneOf(caseNo, {8, 9, 13, 14}); }
bool IsHeiyouJyobuSyamenCase(int16_t caseNo) { return caseNo == 18 || caseNo == 19; }

// Kind 3 counts as not combined, so cases 20 and 21 fall on the same side as the frame-only ones.
bool IsCurHeiyouCase() {
  const int16_t kind = CaseKind(CurNoriNo);
  return kind == 1 || kind == 2;
}
bool IsCurNotHeiyouCase() { return !IsCurHeiyouCase(); }
bool IsCurFreeCase() { return CurNoriNo == 15 || CurNoriNo == 16; }
bool IsCurKusabi2Case() { return IsCurHeiyouCase() && CurNoriNo >= 11 && CurNoriNo <= 14; }

bool DesignsYokowaku(int16_t kouhouType, int16_t caseNo) {
  // Under the trapezoid method case 0 gives false, case 4 (kind 1) true and case 20 (kind 3) true;
  // under the other methods the result is true whatever the case.
  return !(kouhouType == kKouhouDaikei && CaseKind(caseNo) == 0);
}

const char* const kNoMemberDesign = "台形フレーム工法では、横枠の部材の照査は行わない。";

void CaseDescription(int16_t caseNo, std::string& calcText, std::string& siteText) {
  if (!IsCaseNo(caseNo)) return;
  calcText = kCaseTexts[caseNo].calc;
  siteText = kCaseTexts[caseNo].site;
}

void MarkCaseDirty(int16_t caseNo) { SetFlags(caseNo, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, -1); }
void ClearCaseDirty(int16_t caseNo) { SetFlags(caseNo, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0); }
// Raises everything but kDirtyYokusi, so a change of loads does not by itself ask for the
// restraint force again.
void MarkKajyuDirty(int16_t caseNo) { SetFlags(caseNo, {1, 2, 3, 4, 5, 6, 7, 8, 9}, -1); }
void MarkRockboltKyoyouDirty(int16_t caseNo) { SetFlags(caseNo, {kDirtyRockboltKyoyou}, -1); }
void MarkAnchorKyoyouDirty(int16_t caseNo) { SetFlags(caseNo, {kDirtyAnchorKyoyou}, -1); }
void MarkTeityakuDirty(int16_t caseNo) { SetFlags(caseNo, {kDirtyTeityaku}, -1); }
// Both member designs are raised along with the moments and shears; the single-flag functions
// around this one raise nothing further.
void MarkMmtSdrDirty(int16_t caseNo) { SetFlags(caseNo, {kDirtyMmtSdr, kDirtyKekkaOuryoku, kDirtyKekkaSeinou}, -1); }
void MarkAncBarDirty(int16_t caseNo) { SetFlags(caseNo, {kDirtyAncBar}, -1); }
void MarkPlateDirty(int16_t caseNo) { SetFlags(caseNo, {kDirtyPlate}, -1); }
void MarkKekkaOuryokuDirty(int16_t caseNo) { SetFlags(caseNo, {kDirtyKekkaOuryoku}, -1); }
void MarkKekkaSeinouDirty(int16_t caseNo) { SetFlags(caseNo, {kDirtyKekkaSeinou}, -1); }

void MarkAllCasesDirty() {
  for (int16_t c = 0; c < kCaseCount; ++c) MarkCaseDirty(c);
}
void ClearAllCasesDirty() {
  for (int16_t c = 0; c < kCaseCount; ++c) ClearCaseDirty(c);
}

}  // namespace MainModule2

// The flag is cleared before the stage has run, so a caller that gets true must run it: a second
// call returns false. The test is for exactly -1; a flag holding 1 gives false here and keeps its
// value, while TakeDirtyFlagNonZero accepts and clears it.
bool TakeDirtyFlag(DirtyFlag flag) {
  int16_t& f = CalcDirtyFlags.at(static_cast<std::size_t>(CurNoriNo))[flag];
  if (f != -1) return false;
  f = 0;
  return true;
}

bool TakeDirtyFlagNonZero(DirtyFlag flag) {
  int16_t& f = CalcDirtyFlags.at(static_cast<std::size_t>(CurNoriNo))[flag];
  if (f == 0) return false;
  f = 0;
  return true;
}
