// Which check pages a combined case shows, one function a choice: the
// printed and the Word sequencers and the harness all ask here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace checks {

// The anchor length section: InsAnchorTeityaku, the body length raised to
// the 3 m standard, when La1 and La2 are below 3 m and La is at least 3 m
// (each through its decimal text); else InsAnchorTyou.
std::string AnchorLengthPage(double la1, double la2, double lla);

// The total length follows when La and Lf are not 0; a value without
// value counts as not 0.
bool DrawsAnchorNagasa(double lla, double llf);

// One block of the rock-bolt check table and where it stands on paper, in
// template twips below the top of the title.
struct RockBlock {
  std::string section;
  int offset;
  bool operator==(const RockBlock&) const = default;
};

// The title and the row blocks in order, by the free-shape case, the
// check type (KentouType not 0: typed) and the construction method: the
// outline only when free; the steel with the shear stress when typed or
// free; one friction value unless soil-crete outside the free case; the
// reduction factors when neither typed nor free; the box-out for the
// sprayed and the RT frame; the ground bearing rows but for the RT frame
// (whose room is left all the same); the soil-crete results end the table.
std::vector<RockBlock> RockKentoBlocks(bool freeCase, int16_t kentouType, int16_t kouhouType);

}  // namespace checks
