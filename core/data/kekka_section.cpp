/*
 * Builds the section of a frame member for one direction: Common copies the shared settings, then
 * Tate or Yoko adds the dimensions. L1For and Limit work from that copy, not from the frame.
 */
#include "core/data/kekka_section.h"

#include <algorithm>
#include <cstddef>

#include "core/common/design_rounding.h"
#include "core/data/data_kekka.h"
#include "core/data/data_noriwaku.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"

namespace {

KekkaSection Common(const CDataNoriwaku& w) {
  KekkaSection s;
  s.l1Type = w.l1Type;
  s.Nuki = CDataKekka::GetHakonuki(w.Hakonuki, w.SuiheiAki);
  s.Aki = w.SuiheiAki;
  s.kaburi = w.MinKaburi;
  s.MaxTekkin = w.MaxTekkin;
  return s;
}

}  // namespace

KekkaSection KekkaSection::Tate(const CDataNoriwaku& w) {
  KekkaSection s = Common(w);
  s.b = w.by;
  s.h = w.hy;
  s.d = w.dy;
  s.cover = w.Sinkaburiy;
  s.l1Given = w.l1y;
  return s;
}

KekkaSection KekkaSection::Yoko(const CDataNoriwaku& w) {
  KekkaSection s = Common(w);
  // With senDanmen 0 the y dimensions and cover serve here too.
  const bool own = w.senDanmen != 0;
  s.b = own ? w.bx : w.by;
  s.h = own ? w.hx : w.hy;
  s.d = own ? w.dx : w.dy;
  s.cover = own ? w.Sinkaburix : w.Sinkaburiy;
  // Chosen by the global CurNoriNo, independently of senDanmen.
  s.l1Given = CurNoriNo != 0 ? w.l1x : w.l1y;
  return s;
}

bool KekkaSection::FrameInputComplete(const CDataNoriwaku& w) {
  return w.CheckDataInput() && w.CheckDataInputl1() &&
         (!MainModule2::IsCurHeiyouCase() || w.CheckDataInputHakonuki());
}

const TekkinKikaku* KekkaSection::Bar(int16_t tekkinNo) {
  // Callers must handle nullptr for an index outside the table.
  if (tekkinNo < 0 || tekkinNo >= kTekkinCount) return nullptr;
  return &KikakuTekkin[static_cast<std::size_t>(tekkinNo)];
}

double KekkaSection::L1For(double phi) const {
  // phi matters only when l1Type is 0.
  return l1Type != 0 ? l1Given : MainModule2::Cal_l1(b, cover, phi);
}

int16_t KekkaSection::Limit(int16_t maxHonsuu) const {
  // With no MaxTekkin set, maxHonsuu alone applies; otherwise 3 against 5 gives 3.
  return MaxTekkin == kNoValueInt16 ? maxHonsuu : std::min(MaxTekkin, maxHonsuu);
}
