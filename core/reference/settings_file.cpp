/*
 * Saves and loads the program's settings and reference tables as one sequential text. A single
 * template, Values, walks the shared variables in file order and runs with either a writing or a
 * reading adapter, so both directions keep one layout. Saving puts a header first and replaces the
 * file; loading sets the built-in values, checks the header, lays the file's values over them and
 * then loads three catalogues. The records carry no keys, so a value's position alone says which
 * variable it belongs to.
 */
#include "core/reference/settings_file.h"

#include <algorithm>

#include "core/app_path.h"
#include "core/catalogue/easy_shelf_catalogue.h"
#include "core/catalogue/rtframe_catalogue.h"
#include "core/catalogue/soil_crete_catalogue.h"
#include "core/reference/reference_tables.h"
#include "core/reference/sequential_file.h"
#include "core/shared_state.h"
#include "platform/profile/file_store.h"

namespace IniModule {

namespace {

// A settings file is a few tens of kilobytes; what lies beyond this is not
// one and is not read.
constexpr std::size_t kMaxSettingsBytes = 1024 * 1024;

// The methods take non-const references to match ReadValues, since Values is shared by both;
// writing leaves the variables unchanged.
class WriteValues {
 public:
  static constexpr bool kReading = false;
  void I16(int16_t& v) { out.Int(v); }
  void I32(int32_t& v) { out.Int(v); }
  void R(double& v) { out.Real(v); }
  void S(std::string& v) { out.Text(v); }
  void B(int16_t& v) { out.Bool(v != 0); }
  void EndLine() { out.EndLine(); }
  SequentialWriter out;
};

// Ignores the result of each read: a value that fails keeps what its variable held, and the walk
// goes on to the next one.
class ReadValues {
 public:
  static constexpr bool kReading = true;
  explicit ReadValues(SequentialReader& in) : in_(in) {}
  void I16(int16_t& v) { in_.ReadInt16(v); }
  void I32(int32_t& v) { in_.ReadInt32(v); }
  void R(double& v) { in_.ReadReal(v); }
  void S(std::string& v) { in_.ReadText(v); }
  void B(int16_t& v) { in_.ReadBool(v); }
  // The reader treats a line end like a comma, so nothing is checked here: a line one value short
  // takes the first value of the next line.
  void EndLine() {}

 private:
  SequentialReader& in_;
};

// A flag among the values of a line, written as a truth value.
struct AsBool {
  // A reference, so that reading through the temporary reaches the table's own flag. Without this
  // wrapper the int16_t overload would write -1 instead of #TRUE#.
  int16_t& v;
};

template <class IO> void Field(IO& io, int16_t& v) { io.I16(v); }
template <class IO> void Field(IO& io, int32_t& v) { io.I32(v); }
template <class IO> void Field(IO& io, double& v) { io.R(v); }
template <class IO> void Field(IO& io, std::string& v) { io.S(v); }
template <class IO> void Field(IO& io, AsBool b) { io.B(b.v); }

// One line of the file: its values in order, then the line's end.
template <class IO, class... V>
void Line(IO& io, V&&... values) {
  (Field(io, values), ...);
  io.EndLine();
}

// Every value after the header, in file order; each Line is one line.
template <class IO>
void Values(IO& io) {
  Line(io, MainWidth);
  Line(io, MainHeight);
  Line(io, UsedFileCount);
  for (int i = 1; i <= 10; ++i) {
    if constexpr (IO::kReading) {
      Line(io, UsedFiles[i]);
    } else {
      // A copy, so the live list stays unchanged. Entries above the count are written empty: with
      // a count of 3, entries 4 to 10 are blank and the later values keep their place.
      std::string entry = i <= UsedFileCount ? UsedFiles[i] : std::string();
      Line(io, entry);
    }
  }
  Line(io, CheckKidouValue);

  for (auto& r : KikakuTekkin) Line(io, r.Name, r.Weight, r.Kei, r.Menseki, r.Syuutyou);
  for (auto& r : KikakuRockbolt) Line(io, r.Name, r.Weight, r.Kei, r.Menseki, r.FusyokuKei, r.FusyokuMenseki);
  for (auto& v : SnowDepthKoubai) Line(io, v);
  for (auto& v : SnowDepthRate) Line(io, v);
  for (auto& set : MomentSendanKeisuu)
    for (std::size_t k = 0; k < kMomentSendanClassCount; ++k)
      Line(io, set.MomentBunsi[k], set.MomentBunbo[k], set.SendanBunsi[k], set.SendanBunbo[k]);
  for (auto& v : IniSpareA) Line(io, v);
  // Element 0 has no place in the file, so reading leaves it alone.
  for (std::size_t i = 1; i <= 6; ++i) Line(io, IniSpareB[i]);
  for (auto& r : HippariTeigen) Line(io, r.KeisuuTus, r.KeisuuTys);
  for (auto& r : SankouDanmen)
    Line(io, r.b, r.h, r.d, r.l1, r.Sinkaburi, r.TekkinNo1, r.TekkinNo2, r.MaxTekkin, AsBool{r.IsStarrap},
         r.StarrapNo, r.StarrapHonsuu, r.KankakuMin, r.KankakuMax, r.Name);
  Line(io, SankouDanmenJouken.SuiheiAki, SankouDanmenJouken.Kaburi, SankouDanmenJouken.Marume);
  for (auto& group : SankouHakonuki)
    for (auto& r : group) Line(io, r.Kei, r.NaiKei, r.GaiKei);
  for (auto& source : SankouJyuuryo)
    for (auto& kind : source)
      for (auto& r : kind) Line(io, r.Name, r.W, r.Bikou);
  // Each set is its name line followed by its five rows, 24 lines in all.
  for (std::size_t set = 0; set < kOuryokuSetCount; ++set) {
    Line(io, SankouOuryokuName[set]);
    for (auto& r : SankouOuryoku[set]) Line(io, r.Sigmack, r.Sigmaca, r.Taua, r.Tauoa, r.Sigmasa, r.Bikou);
  }
  for (auto& row : SankouZaiOuryoku)
    for (auto& r : row) Line(io, r.Name, r.Tausa, r.Sigmasa);  // group 0, then group 1
  for (std::size_t i = 0; i < kMasatuRowCount; ++i)
    Line(io, SankouMasatuRockbolt[i], SankouMasatuAnchor[i][0], SankouMasatuAnchor[i][1]);
  for (auto& v : SankouFutyakuRockbolt) Line(io, v);
  // The first index is the file line: entry (1, 2) is the third value of the second line, though
  // the dialog shows it in column 2, row 3.
  for (auto& line : SankouFutyakuAnchor) {
    for (auto& v : line) Field(io, v);
    io.EndLine();
  }
  for (auto& group : SankouHikiAnzen)
    for (auto& r : group) Line(io, r.Name, r.Value);
  for (auto& r : SankouPlateMage) Line(io, r.Name, r.Value);
  for (auto& r : SankouSpan) Line(io, r.lx, r.ly, r.bb, r.hh, r.dd, r.TekkinNo, r.TekkinHonsuu);
  for (auto& r : SankouJibanshiji) Line(io, r.Jyouji, r.Jishin, r.Tokusei1, r.Tokusei2);
  Line(io, SankouJibanshijiName);
  // Six lines a record. Element 0 of the table and of the indexed factors is not stored.
  for (std::size_t n = 1; n <= kAnzenKeisuuCount; ++n) {
    AnzenKeisuuRec& r = SankouAnzenKeisuu[n];
    Line(io, r.GanmaC[1], r.GanmaC[2]);
    Line(io, r.GanmaS);
    Line(io, r.Ganmab[1], r.Ganmab[2], r.Ganmab[3], r.Ganmab[4], r.Ganmab[5]);
    Line(io, r.Ganmaf[1], r.Ganmaf[2]);
    Line(io, r.Ganmai[1], r.Ganmai[2]);
    Line(io, r.Ganmaa[1], r.Ganmaa[2]);
  }
  for (auto& r : SankouWakuZaiKeisuu) Line(io, r.fck, r.Ec);
  for (auto& r : SankouTekkinKeisuu) Line(io, r.Name, r.fyk, r.fwyk, r.Es);
  for (auto& v : IniSpareC) Line(io, v);
}

}  // namespace

std::string SettingsText() {
  WriteValues io;
  std::string header(kSettingsHeader);
  io.S(header);
  io.EndLine();
  Values(io);
  return io.out.Bytes();
}

bool ReadSettingsText(std::string bytes) {
  SequentialReader in(std::move(bytes));
  std::string header;
  // The whole text must match, and this test comes before Values, so a foreign file cannot
  // overwrite part of the tables.
  if (!in.ReadText(header) || header != kSettingsHeader) return false;
  ReadValues io(in);
  Values(io);
  // The recent-file list is indexed up to its count.
  UsedFileCount = std::clamp<int16_t>(UsedFileCount, 0, 10);
  // True reports the matching header alone; values may still have been missing or failed to
  // convert.
  return true;
}

void LoadSettings() {
  // An empty AppPath leaves the path empty, which skips the read below and makes SaveSettings
  // return false.
  IniFilePath = AppPath.empty()
                    ? std::string()
                    : profile::ResolveIgnoringCase(AppPath, kSettingsFileName).string();
  // The built-in values first: a short or damaged file must not leave
  // zero bar areas or zero denominators behind.
  SetDefaultSettings();
  if (!IniFilePath.empty()) {
    // A missing or unreadable file, or one of another header, leaves the
    // built-in values.
    if (auto bytes = profile::ReadFileBytes(IniFilePath, kMaxSettingsBytes)) ReadSettingsText(std::move(*bytes));
  }
  IniFile::ReadIniSoilCrete();
  IniFile::ReadIniEasyShelf();
  IniFile::ReadIniRTFrame();
}

bool SaveSettings() {
  if (IniFilePath.empty()) return false;
  return profile::ReplaceFile(IniFilePath, SettingsText());
}

}  // namespace IniModule
