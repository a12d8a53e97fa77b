// Which pages of the rock-bolt chapter ロックボルトの検討 a case shows and
// how its checks judge, one function a choice: the printed scripts, the
// Word classes and the harness all ask here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rockbolt {

// The bolts designed against the design loads (the free case or the 1993
// check type 1), the soil-crete method's sheets, or the bolts as
// reinforcing members under the frame.
enum class Path { DesignLoads, SoilCrete, Reinforcing };

// Free (15, 16) or KentouType 1: DesignLoads; else the soil-crete method
// (KouhouType 1): SoilCrete; else Reinforcing.
Path ChapterPath(int16_t caseNo, int16_t kentouType, int16_t kouhouType);

// The shear page for senSendan 1 alone.
bool ShowsShearPage(int16_t senSendan);
// The total-length page unless La or Lf is 0.
bool ShowsTotalLengthPage(double lla, double llf);
// The moving mass's sheet: InsSoilRock3_1 for μ exactly 1, else
// InsSoilRock3_2 (an unset μ among them).
std::string MovingMassSheet(double myu);

struct ChapterFacts {
  int16_t caseNo = 0;
  int16_t kentouType = 0;
  int16_t kouhouType = 0;
  int16_t senSendan = 0;
  double lla = 0;
  double llf = 0;
  double myu = 0;
};

// The chapter's sections in their order, by their printed names. Word
// writes InsRockTyou1_2 in place of InsRockTyou on the reinforcing path,
// where the printed chapter draws both.
std::vector<std::string> ChapterSections(const ChapterFacts& facts, bool word);
// The facts of the current case.
ChapterFacts CurrentChapterFacts();

// A check's outcome: Satisfied, Exceeded, or NotMade when a compared
// value has none (the no-value would otherwise compare as a number).
enum class Verdict { Satisfied, Exceeded, NotMade };

// A stress against its allowable value, satisfied up to it.
Verdict StressVerdict(double stress, double allowable);
// Fs after reinforcement against the planned factor, satisfied from it up.
Verdict SafetyVerdict(double fs, double plannedFs);

}  // namespace rockbolt
