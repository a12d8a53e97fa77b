// Process-wide design state: which case, method and page are current, the
// recalculation flags of every case, the document-wide marks and pi.
// Everything here belongs to the one user-interface thread.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CNoriBase;
class CNoriBaseList;

inline constexpr int kCaseCount = 24;
inline constexpr int kMethodCount = 6;
inline constexpr int kDirtyFlagCount = 10;

// Construction methods (KouhouType).
enum KouhouCode : int16_t {
  kKouhouFukituke = 0,   // sprayed frame
  kKouhouSoilCrete = 1,
  kKouhouEasyShelf = 2,
  kKouhouGTFrame = 3,
  kKouhouDaikei = 4,     // trapezoid frame
  kKouhouRTFrame = 5,
};

// Indices of the ten recalculation flags of a case.
enum DirtyFlag : int {
  kDirtyYokusi = 0,        // restraint force and stability
  kDirtyKajyu = 1,         // loads on the frame
  kDirtyRockboltKyoyou = 2,
  kDirtyAnchorKyoyou = 3,
  kDirtyTeityaku = 4,      // raised only
  kDirtyMmtSdr = 5,        // bending moments and shear forces
  kDirtyAncBar = 6,
  kDirtyPlate = 7,         // raised only
  kDirtyKekkaOuryoku = 8,  // allowable-stress member design
  kDirtyKekkaSeinou = 9,   // limit-state member design
};

using CaseDirtyFlags = std::array<int16_t, kDirtyFlagCount>;

inline int16_t CurNoriNo = 0;
inline int16_t KouhouType = kKouhouFukituke;
inline int16_t CurSyousaType = 0;  // 0 limit-state design, otherwise allowable-stress
inline int16_t CurStepNo = 0;
inline std::array<CaseDirtyFlags, kCaseCount> CalcDirtyFlags{};
inline int16_t ModifyFlag = 0;
inline int16_t InsKekkaDirtyFlag = 0;
inline int16_t InternetFlag = 0;
inline int16_t ReportSyousaType = 0;
inline double Pi = 0.0;

// The working set (element n is the design-case object of case n) and the
// case sets of every method (element KouhouType + 1; element 0 unused).
extern std::array<std::unique_ptr<CNoriBase>, kCaseCount> NoriArray;
extern std::array<std::unique_ptr<CNoriBaseList>, kMethodCount + 1> KouhouLists;

// The design case being worked on: NoriArray(CurNoriNo).
CNoriBase& CurNori();

// Back to the values the process starts with (case 0, limit-state design,
// sprayed frame, local web page, marks and flags clear). Leaves NoriArray
// and KouhouLists alone.
void ResetSharedState();

namespace MainModule2 {

// 1 rock-bolt combined, 2 ground-anchor combined, 3 GT frame, 0 frame only.
int16_t CaseKind(int16_t caseNo);
bool IsAnchorCase(int16_t caseNo);
bool IsKusabiCase(int16_t caseNo);
bool IsKusabiACase(int16_t caseNo);
bool IsKusabiBCase(int16_t caseNo);
bool IsHeiyouJyobuSyamenCase(int16_t caseNo);
bool IsCurHeiyouCase();
bool IsCurNotHeiyouCase();
bool IsCurFreeCase();
bool IsCurKusabi2Case();
// Whether the method designs the horizontal frame of a case: the trapezoid
// frame forms no horizontal frame loads in the frame-only cases (0 and the
// collapse cases), so nothing of that frame is computed there.
bool DesignsYokowaku(int16_t kouhouType, int16_t caseNo);
// The line the result page and both reports show where a case has no
// member the method designs.
extern const char* const kNoMemberDesign;

// The calculation text and the site text of a case; a number outside 0 to
// 23 leaves both unchanged.
void CaseDescription(int16_t caseNo, std::string& calcText, std::string& siteText);

void MarkCaseDirty(int16_t caseNo);
void ClearCaseDirty(int16_t caseNo);
void MarkKajyuDirty(int16_t caseNo);
void MarkRockboltKyoyouDirty(int16_t caseNo);
void MarkAnchorKyoyouDirty(int16_t caseNo);
void MarkTeityakuDirty(int16_t caseNo);
void MarkMmtSdrDirty(int16_t caseNo);
void MarkAncBarDirty(int16_t caseNo);
void MarkPlateDirty(int16_t caseNo);
void MarkKekkaOuryokuDirty(int16_t caseNo);
void MarkKekkaSeinouDirty(int16_t caseNo);

void MarkAllCasesDirty();
void ClearAllCasesDirty();

}  // namespace MainModule2

// The gate of a calculation stage on the current case: true (and the flag
// cleared) when the stage must run, false while its results are current.
bool TakeDirtyFlag(DirtyFlag flag);
// The member design's variant, which runs for any non-zero flag.
bool TakeDirtyFlagNonZero(DirtyFlag flag);
