/*
 * Reads a predecessor document field by field into one design case, converts what is stored
 * differently today and tells the user what to check. The kind number comes first and selects the
 * target case; the remaining fields have fixed positions, so reading order is the file format.
 * Fields that do not apply to the kind are still consumed, by string or integer as stored, to keep
 * later ones aligned. Fixed defaults follow once the fields are in.
 */
#include "shell/predecessor_import.h"

#include <cmath>
#include <vector>

#include "core/common/im_text.h"
#include "core/common/type_module.h"
#include "core/design_case.h"
#include "core/records/record_io.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "core/working_set.h"
#include "platform/text/vb_number.h"
#include "platform/ui/message_service.h"
#include "shell/document_file.h"

namespace {

// The field kinds of the predecessor body.
std::string T(RecordIO& io) { return io.GetString(); }
double R(RecordIO& io) { return basImTextCheck::TextToDouble(io.GetString(), kNoValue); }
int16_t I(RecordIO& io) { return basImTextCheck::TextToInteger(io.GetString(), kNoValueInt16); }
int16_t N(RecordIO& io) { return io.GetInt16(); }
void Skip(RecordIO& io, int count = 1) {
  for (int i = 0; i < count; ++i) io.GetString();
}
void SkipN(RecordIO& io) { io.GetInt16(); }

// The design case of each predecessor case kind.
int16_t TargetCase(int16_t kind) {
  // The result indexes NoriArray: kind 3 goes to case 15, for example. An unknown kind gives -1,
  // and the import then stops with the cases just reset and no fields read.
  switch (kind) {
    case 0: return 3;
    case 1: return 1;
    case 2: return 0;
    case 3: return 15;
    case 4: return 16;
    default: return -1;
  }
}

// A row of the bar table, or nothing for an index the table has no row
// for: a damaged or foreign file must not reach past the table.
const TekkinKikaku* Bar(int16_t index) {
  if (index < 0 || index >= kTekkinCount) return nullptr;
  return &KikakuTekkin[static_cast<std::size_t>(index)];
}

bool OneOf(double v, double a, double b) { return v == a || v == b; }

}  // namespace

namespace FileModule {

void ImportPredecessorFile(RecordIO& io) {
  MainModule2::InitAllCases();
  const int16_t kind = N(io);
  const int16_t target = TargetCase(kind);
  if (target < 0) return;
  CurNoriNo = target;
  CNoriBase& nori = *NoriArray[static_cast<std::size_t>(target)];
  ReadPredecessorFields(io, nori, kind);
  SetPredecessorDefaults(nori);
}

void ReadPredecessorFields(RecordIO& io, CNoriBase& nori, int16_t kind) {
  CDataGenba& genba = nori.DataGenba();
  CDataNoriwaku& waku = nori.DataNoriwaku();
  CDataHaiti& haiti = nori.DataHaiti();
  CDataJyuuryo& jyuuryo = nori.DataJyuuryo();
  CDataTikei& tikei = nori.DataTikei();
  CDataYokusi& yokusi = nori.DataYokusi();
  CDataKajyu& kajyu = nori.DataKajyu();
  CDataSyousa& syousa = nori.DataSyousa();
  CDataKyodo& kyodo = nori.DataKyodo();
  CDataAncBar& ancBar = nori.DataAncBar();
  CDataRockbolt& rockbolt = nori.DataRockbolt();
  CDataAnchor& anchor = nori.DataAnchor();
  CDataTeityaku& teityaku = nori.DataTeityaku();
  CDataPlate& plate = nori.DataPlate();
  std::vector<std::string> barNotes;

  // 2 to 4: site.
  genba.Tikumei = T(io);
  genba.Sokusen = T(io);
  genba.Bikou = T(io);
  // 5 to 19: frame.
  waku.bx = R(io);
  waku.hx = R(io);
  waku.dx = R(io);
  waku.by = R(io);
  waku.hy = R(io);
  waku.dy = R(io);
  // The file counts this choice the other way round: 0 becomes 1 and 1 becomes 0.
  waku.senDanmen = static_cast<int16_t>(1 - N(io));
  waku.SpanY = I(io);
  waku.SpanX = I(io);
  waku.ly = R(io);
  waku.lx = R(io);
  waku.lc = R(io);
  waku.ld = R(io);
  waku.la = R(io);
  waku.lb = R(io);
  waku.Cal_TotalLy();
  waku.Cal_TotalLx();
  // 20 to 27: layout.
  haiti.ny = I(io);
  haiti.nx = I(io);
  haiti.lpy = R(io);
  haiti.lpx = R(io);
  haiti.lpc = R(io);
  haiti.lpd = R(io);
  haiti.lpa = R(io);
  haiti.lpb = R(io);
  // 28 to 37: unit weights.
  jyuuryo.DokaiName = T(io);
  jyuuryo.DokaiW = R(io);
  jyuuryo.YukiName = T(io);
  jyuuryo.YukiH = R(io);
  jyuuryo.YukiW = R(io);
  jyuuryo.TumeName = T(io);
  jyuuryo.TumeH = R(io);
  jyuuryo.TumeW = R(io);
  jyuuryo.WakuName = T(io);
  jyuuryo.WakuW = R(io);
  // 38 to 43: terrain.
  tikei.koubaiHi = R(io);
  tikei.thita0 = R(io);
  tikei.L0 = R(io);
  Skip(io, 2);
  tikei.senKoubai = N(io);
  // Not read from the file but fixed at 1. It is set together with senKoubai before the two
  // calculations, which work on the values read above.
  tikei.senHL0 = 1;
  tikei.Cal_H0();
  tikei.Cal_KoubaiHi();
  // 44 to 52: restraint.
  yokusi.PFs = R(io);
  yokusi.Pr = R(io);
  yokusi.Thita = R(io);
  yokusi.Suihei = R(io);
  yokusi.Dansuu = I(io);
  yokusi.Alpha = R(io);
  yokusi.Fai = R(io);
  yokusi.TanFai = R(io);
  yokusi.senFai = N(io);
  // 53 to 57: the shoulder collapse.
  if (kind == 0) {
    // All three lengths are read, but the switch below recalculates two of them. The one whose
    // Cal_ method is not called keeps the file's value: L1 for selectors 0 and 1, H1 for 2 and 3,
    // L2 for 4. Any other selector leaves all three as read.
    tikei.L1 = R(io);
    tikei.L2 = R(io);
    tikei.H1 = R(io);
    tikei.Alpha = R(io);
    switch (N(io)) {
      case 0:
      case 1:
        tikei.senHL1 = 1;
        tikei.Cal_H1();
        tikei.Cal_L2();
        break;
      case 2:
      case 3:
        tikei.senHL1 = 0;
        tikei.Cal_L1();
        tikei.Cal_L2();
        break;
      case 4:
        tikei.senHL1 = 2;
        tikei.Cal_L1();
        tikei.Cal_H1();
        break;
      default: break;
    }
  } else {
    // Must consume exactly what the branch above does: four strings and one integer.
    Skip(io, 4);
    SkipN(io);
  }
  // 58 to 60: the circular arc.
  if (kind == 1) {
    tikei.L1 = R(io);
    tikei.L2 = R(io);
    tikei.L3 = R(io);
  } else {
    Skip(io, 3);
  }
  // 61: loads.
  kajyu.deltaFs = R(io);
  // 62 to 81: one verified section per kind; only the case's own counts.
  for (int16_t i = 0; i <= 4; ++i) {
    // Each group takes four fields, so group i starts at field 62 + 4 * i. For kind 2 the values
    // kept are field 70 for x and field 73 for the position.
    const double x = R(io);
    Skip(io, 2);
    const int16_t iti = N(io);
    if (i == kind) {
      syousa.SyousaX = x;
      syousa.senSyousaIti = iti;
    }
  }
  syousa.senMmtSdr = 0;
  // 82 to 87: strengths.
  kyodo.Kyodo = R(io);
  kyodo.Assyuku = R(io);
  kyodo.Sendan = R(io);
  kyodo.futyaku = R(io);
  kyodo.Hippari = R(io);
  kyodo.senSendanOuryoku = static_cast<int16_t>(1 - N(io));
  // 88 to 91: the anchor bar.
  ancBar.KyoyouSendan = R(io);
  // The bar index is only remembered here; the lookup waits until the remaining fields of the
  // block are consumed.
  const int16_t b = N(io);
  ancBar.Anzen = R(io);
  Skip(io);
  if (const TekkinKikaku* bar = Bar(b)) {
    ancBar.Kouzai = bar->Name;
    // The table's area is scaled by 100 for the case: 5 in the table is stored as 500.
    ancBar.Menseki = bar->Menseki * 100;
  } else {
    // Name and area are cleared together, so that no earlier steel remains beside an index that
    // was not found. The import goes on and the user gets a note.
    ancBar.Kouzai.clear();
    ancBar.Menseki = kNoValue;
    barNotes.push_back("  ・主アンカー鉄筋の規格番号（" + std::to_string(b) +
                       "）が鉄筋の規格にないため、鋼材と断面積は設定されていません。\r\n");
  }
  // 92 to 104: the rock bolt.
  if (kind == 3) {
    rockbolt.KyoyouSendan = R(io);
    rockbolt.KyoyouHippari = R(io);
    const int16_t r = N(io);
    Skip(io, 2);
    teityaku.Sakkoukei = R(io);
    teityaku.Masatu = R(io);
    teityaku.futyaku = R(io);
    teityaku.fs = R(io);
    Skip(io);
    teityaku.LLa = R(io);
    teityaku.LLf = R(io);
    Skip(io);
    if (const TekkinKikaku* bar = Bar(r)) {
      rockbolt.Kouzai = bar->Name;
      teityaku.Tyokkei = bar->Kei;
      rockbolt.Menseki = bar->Menseki * 100;
    } else {
      rockbolt.Kouzai.clear();
      teityaku.Tyokkei = kNoValue;
      rockbolt.Menseki = kNoValue;
      barNotes.push_back("  ・ロックボルトの鋼材の規格番号（" + std::to_string(r) +
                         "）が鉄筋の規格にないため、鋼材と径、断面積は設定されていません。\r\n");
    }
    rockbolt.senSendan = 1;
  } else {
    // Thirteen fields, matching the branch above: two strings, one integer, ten strings. The
    // integer must stay in third place.
    Skip(io, 2);
    SkipN(io);
    Skip(io, 10);
  }
  // 105 to 119: the ground anchor.
  if (kind == 4) {
    anchor.Kouzai = T(io);
    anchor.Kikaku = T(io);
    anchor.Tus = R(io);
    anchor.Tys = R(io);
    anchor.senTeigen = N(io);
    Skip(io, 2);
    const double perimeter = R(io);
    // The file value is multiplied by Pi and rounded to one decimal: 10 becomes 31.4. The no-value
    // marker is passed on untouched, because multiplied it would no longer be recognised as
    // missing.
    teityaku.SetSyuutyo(perimeter == kNoValue ? kNoValue : vb::RoundByPattern(perimeter * Pi, "##0.0"));
    teityaku.Sakkoukei = R(io);
    teityaku.Masatu = R(io);
    teityaku.futyaku = R(io);
    teityaku.fs = R(io);
    Skip(io);
    teityaku.LLa = R(io);
    teityaku.LLf = R(io);
  } else {
    Skip(io, 4);
    SkipN(io);
    Skip(io, 10);
  }
  // 120 to 135: options, plate, design force and layout kind.
  Skip(io);
  kajyu.senTateNaga = N(io);
  kajyu.senYokoNaga = N(io);
  kajyu.senToubunpu = N(io);
  plate.Haba = R(io);
  plate.KyoyouMage = R(io);
  plate.Atusa = R(io);
  yokusi.senYokusi = N(io);
  yokusi.senAnzen = N(io);
  Skip(io);
  kajyu.PtInput = R(io);
  kajyu.senPt = N(io);
  jyuuryo.senTume = N(io);
  jyuuryo.senYuki = N(io);
  haiti.senHaiti = 2;
  // Two flags in the file become one layout kind. Neither set leaves 2, the first gives 1 and the
  // second gives 0, which wins if both are set. Both reads must happen whatever the first flag
  // says.
  if (N(io) == 1) haiti.senHaiti = 1;
  if (N(io) == 1) haiti.senHaiti = 0;

  // The notes, in the order the user meets the pages.
  const bool bolts = kind == 3 || kind == 4;
  std::string notes;
  // Noted when a direction has a span but no overhang at either end, for instance lx = 2000 with
  // la and lb both 0. One such direction is enough.
  if ((waku.la <= 0 && waku.lb <= 0 && waku.lx > 0) || (waku.lc <= 0 && waku.ld <= 0 && waku.ly > 0)) {
    notes += bolts ? "  ・張出しがない場合、枠の両端に枠幅の半分がそれぞれ加算されます。（　［配置計画］にて確認　）"
                   : "  ・張出しがない場合、枠の両端に枠幅の半分がそれぞれ加算されます。（　［のり枠の設定］にて確認　）";
    notes += "\r\n";
  }
  if (jyuuryo.YukiH != kNoValue && tikei.thita0 != kNoValue) {
    // The snow depth used to be entered vertically; it is now normal to the slope.
    jyuuryo.YukiH = vb::RoundByPattern(jyuuryo.YukiH / std::cos(TypeModule::DegToRad(tikei.thita0)), "0.000");
    notes += bolts ? "  ・積雪深の入力方向が変更となったので値を修正しました。（　［計算条件］にて確認　）"
                   : "  ・積雪深の入力方向が変更となったので値を修正しました。（　［のり枠の設定］にて確認　）";
    notes += "\r\n";
  }
  // Collected while the fields were read but added only here, to keep the page order of the notes.
  for (const std::string& note : barNotes) notes += note;
  if (bolts) {
    notes += "  ・箱抜き径を設定する必要があります。（　［計算条件］にて確認　）\r\n";
    // Besides returning whether the layout fits, this call writes the span counts into haiti, so
    // it is needed even when no note results. It relies on the pitches, the frame spans and
    // senHaiti being set.
    if (ConvertPredecessorSpans(haiti, waku) == 0) {
      if (haiti.senHaiti == 1)
        notes += "  ・のり枠の外形(千鳥配置)が Version2 に対応している外形ではありませんでした。（　［配置計画］にて確認　）";
      else if (haiti.senHaiti == 2)
        notes += "  ・のり枠の外形(自由配置)が Version2 に対応している外形ではありませんでした。（　［配置計画］にて確認　）";
    }
  }
  // Kinds 3 and 4 always get the message, since the note on the box-out diameter is added
  // unconditionally; the other kinds only when something was noted.
  if (!notes.empty())
    ui::MsgBox("[Version1 ファイル] の読み込みでは次のことを確認してください。\r\n\r\n" + notes, ui::MsgButtons::Ok,
               ui::MsgIcon::Exclamation, AppTitle);
}

void SetPredecessorDefaults(CNoriBase& nori) {
  // A global setting, unlike the values below, which belong to the case passed in.
  CurSyousaType = 1;
  nori.DataJyuuryo().Wakuzai = "モルタル";
  nori.DataNoriwaku().SuiheiAki = 40;
  nori.DataNoriwaku().MinKaburi = 40;
  nori.DataKentou().SuiheiAki = 40;
  nori.DataKentou().MinKaburi = 40;
  CDataStarrap& starrap = nori.DataStarrap();
  starrap.StarrapNo = 1;
  starrap.Honsuu = 2;
  starrap.KankakuMin = 100;
  starrap.KankakuMax = 300;
  starrap.IsMaxd = kFalse;
  starrap.Marume = 50;
  nori.DataSeinouKeisuu().InitData();
}

int16_t ConvertPredecessorSpans(CDataHaiti& haiti, const CDataNoriwaku& waku) {
  const double ly = waku.ly, lx = waku.lx, lc = waku.lc, ld = waku.ld, la = waku.la, lb = waku.lb;
  // Each end pitch must equal its overhang or the overhang plus one span. With lc = 500 and ly =
  // 2000, an lpc of 500 or 2500 fits and 1500 does not.
  const bool endsFit = OneOf(haiti.lpc, lc, lc + ly) && OneOf(haiti.lpd, ld, ld + ly) &&
                       OneOf(haiti.lpa, la, la + lx) && OneOf(haiti.lpb, lb, lb + lx);
  // Valid only after endsFit holds: a pitch that differs from the overhang can then only be one
  // span longer, so the flag is 1.
  auto setEnds = [&] {
    haiti.Spanlpc = haiti.lpc != lc ? 1 : 0;
    haiti.Spanlpd = haiti.lpd != ld ? 1 : 0;
    haiti.Spanlpa = haiti.lpa != la ? 1 : 0;
    haiti.Spanlpb = haiti.lpb != lb ? 1 : 0;
  };
  if (haiti.senHaiti == 1) {
    // This layout accepts a pitch of exactly two spans in both directions. On a mismatch it
    // returns before writing, so the span fields keep their values.
    if (!(haiti.lpy == 2 * ly && haiti.lpx == 2 * lx && endsFit)) return 0;
    haiti.Spanlpy = 2;
    haiti.Spanlpx = 2;
    setEnds();
    return -1;
  }
  if (haiti.senHaiti == 2) {
    // Here each direction may be one or two spans on its own. With ly = 2000, an lpy of 2000 gives
    // 1, 4000 gives 2, and 3000 is refused.
    if (!(OneOf(haiti.lpy, ly, 2 * ly) && OneOf(haiti.lpx, lx, 2 * lx) && endsFit)) return 0;
    haiti.Spanlpy = haiti.lpy != ly ? 2 : 1;
    haiti.Spanlpx = haiti.lpx != lx ? 2 : 1;
    setEnds();
    return -1;
  }
  // Other layout kinds count as fitting, and their span fields are not touched.
  return -1;
}

}  // namespace FileModule
