// Helpers shared by the data-set tests of the core and cases layers.
#pragma once

#include <string>

#include "core/design_case.h"

// True when every data object of `a` that has a change check equals the
// one of `b`. A difference raises flags of the current case, as in the
// program.
inline bool SameData(CNoriBase& a, const CNoriBase& b) {
  bool modified = false;
  modified |= a.DataGenba().CheckModify(b.DataGenba());
  modified |= a.DataTikei().CheckModify(b.DataTikei());
  modified |= a.DataNoriwaku().CheckModify(b.DataNoriwaku());
  modified |= a.DataJyuuryo().CheckModify(b.DataJyuuryo());
  modified |= a.DataHaiti().CheckModify(b.DataHaiti());
  modified |= a.DataYokusi().CheckModify(b.DataYokusi());
  modified |= a.DataKajyu().CheckModify(b.DataKajyu());
  modified |= a.DataRockbolt().CheckModify(b.DataRockbolt());
  modified |= a.DataAnchor().CheckModify(b.DataAnchor());
  modified |= a.DataTeityaku().CheckModify(b.DataTeityaku());
  modified |= a.DataSyousa().CheckModify(b.DataSyousa());
  modified |= a.DataKyodo().CheckModify(b.DataKyodo());
  modified |= a.DataAncBar().CheckModify(b.DataAncBar());
  modified |= a.DataPlate().CheckModify(b.DataPlate());
  modified |= a.DataKentou().CheckModify(b.DataKentou());
  modified |= a.DataStarrap().CheckModify(b.DataStarrap());
  modified |= a.DataSeinouKeisuu().CheckModify(b.DataSeinouKeisuu());
  modified |= a.DataGTFrame().CheckModify(b.DataGTFrame());
  return !modified;
}

// Values unlike any default in every field the data classes hold; `seed`
// makes the sets of different cases differ too.
inline void FillDistinctive(CNoriBase& set, int seed) {
  const std::string tag = std::to_string(seed);
  set.DataGenba().Tikumei = "district " + tag;
  set.DataGenba().Memo[4] = "memo " + tag;
  auto& starrap = set.DataStarrap();
  starrap.IsStarrap = -1;
  starrap.StarrapNo = static_cast<int16_t>(seed % 12);
  starrap.KankakuMin = static_cast<int16_t>(50 + seed);
  starrap.Marume = 5.0 + seed;
  set.DataKajyu().deltaFs = 0.05 * seed;
  set.DataKajyu().senToubunpu = 3;
  set.DataJyuuryo().WakuName = "frame " + tag;
  set.DataYokusi().senAnzen = 1;
  set.DataNoriwaku().ld2 = 0.25 * seed;
  set.DataNoriwaku().KaniFrameIDKikakuNo = static_cast<int16_t>(seed);
  set.DataSeinouKeisuu().Ganmab[5] = 1.0 + 0.01 * seed;
  set.DataAncBar().Menseki = 100.0 + seed;
  set.DataPlate().Haba = 120.0 + seed;
  set.DataGTFrame().DataHaiti().NxType = 1;
  set.DataGTFrame().DataTikei().KeijyouType = 1;
}
