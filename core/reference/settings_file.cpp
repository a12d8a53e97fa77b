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

class ReadValues {
 public:
  static constexpr bool kReading = true;
  explicit ReadValues(SequentialReader& in) : in_(in) {}
  void I16(int16_t& v) { in_.ReadInt16(v); }
  void I32(int32_t& v) { in_.ReadInt32(v); }
  void R(double& v) { in_.ReadReal(v); }
  void S(std::string& v) { in_.ReadText(v); }
  void B(int16_t& v) { in_.ReadBool(v); }
  void EndLine() {}

 private:
  SequentialReader& in_;
};

// Every value after the header, in file order; EndLine closes each line.
template <class IO>
void Values(IO& io) {
  io.I32(MainWidth);
  io.EndLine();
  io.I32(MainHeight);
  io.EndLine();
  io.I16(UsedFileCount);
  io.EndLine();
  for (int i = 1; i <= 10; ++i) {
    if constexpr (IO::kReading) {
      io.S(UsedFiles[i]);
    } else {
      std::string entry = i <= UsedFileCount ? UsedFiles[i] : std::string();
      io.S(entry);
    }
    io.EndLine();
  }
  io.I16(CheckKidouValue);
  io.EndLine();

  for (auto& r : KikakuTekkin) {
    io.S(r.Name);
    io.R(r.Weight);
    io.R(r.Kei);
    io.R(r.Menseki);
    io.R(r.Syuutyou);
    io.EndLine();
  }
  for (auto& r : KikakuRockbolt) {
    io.S(r.Name);
    io.R(r.Weight);
    io.R(r.Kei);
    io.R(r.Menseki);
    io.R(r.FusyokuKei);
    io.R(r.FusyokuMenseki);
    io.EndLine();
  }
  for (auto& v : SnowDepthKoubai) {
    io.R(v);
    io.EndLine();
  }
  for (auto& v : SnowDepthRate) {
    io.I16(v);
    io.EndLine();
  }
  for (auto& set : MomentSendanKeisuu) {
    for (std::size_t k = 0; k < kMomentSendanClassCount; ++k) {
      io.I16(set.MomentBunsi[k]);
      io.I16(set.MomentBunbo[k]);
      io.I16(set.SendanBunsi[k]);
      io.I16(set.SendanBunbo[k]);
      io.EndLine();
    }
  }
  for (auto& v : IniSpareA) {
    io.I16(v);
    io.EndLine();
  }
  for (std::size_t i = 1; i <= 6; ++i) {
    io.I16(IniSpareB[i]);
    io.EndLine();
  }
  for (auto& r : HippariTeigen) {
    io.R(r.KeisuuTus);
    io.R(r.KeisuuTys);
    io.EndLine();
  }
  for (auto& r : SankouDanmen) {
    io.R(r.b);
    io.R(r.h);
    io.R(r.d);
    io.R(r.l1);
    io.R(r.Sinkaburi);
    io.I16(r.TekkinNo1);
    io.I16(r.TekkinNo2);
    io.I16(r.MaxTekkin);
    io.B(r.IsStarrap);
    io.I16(r.StarrapNo);
    io.I16(r.StarrapHonsuu);
    io.I16(r.KankakuMin);
    io.I16(r.KankakuMax);
    io.S(r.Name);
    io.EndLine();
  }
  io.R(SankouDanmenJouken.SuiheiAki);
  io.R(SankouDanmenJouken.Kaburi);
  io.R(SankouDanmenJouken.Marume);
  io.EndLine();
  for (auto& group : SankouHakonuki) {
    for (auto& r : group) {
      io.I16(r.Kei);
      io.I16(r.NaiKei);
      io.I16(r.GaiKei);
      io.EndLine();
    }
  }
  for (auto& source : SankouJyuuryo) {
    for (auto& kind : source) {
      for (auto& r : kind) {
        io.S(r.Name);
        io.R(r.W);
        io.S(r.Bikou);
        io.EndLine();
      }
    }
  }
  for (std::size_t set = 0; set < kOuryokuSetCount; ++set) {
    io.S(SankouOuryokuName[set]);
    io.EndLine();
    for (auto& r : SankouOuryoku[set]) {
      io.R(r.Sigmack);
      io.R(r.Sigmaca);
      io.R(r.Taua);
      io.R(r.Tauoa);
      io.R(r.Sigmasa);
      io.S(r.Bikou);
      io.EndLine();
    }
  }
  for (auto& row : SankouZaiOuryoku) {
    for (auto& r : row) {  // group 0, then group 1
      io.S(r.Name);
      io.R(r.Tausa);
      io.R(r.Sigmasa);
      io.EndLine();
    }
  }
  for (std::size_t i = 0; i < kMasatuRowCount; ++i) {
    io.R(SankouMasatuRockbolt[i]);
    io.R(SankouMasatuAnchor[i][0]);
    io.R(SankouMasatuAnchor[i][1]);
    io.EndLine();
  }
  for (auto& v : SankouFutyakuRockbolt) {
    io.R(v);
    io.EndLine();
  }
  for (auto& line : SankouFutyakuAnchor) {
    for (auto& v : line) io.R(v);
    io.EndLine();
  }
  for (auto& group : SankouHikiAnzen) {
    for (auto& r : group) {
      io.S(r.Name);
      io.R(r.Value);
      io.EndLine();
    }
  }
  for (auto& r : SankouPlateMage) {
    io.S(r.Name);
    io.R(r.Value);
    io.EndLine();
  }
  for (auto& r : SankouSpan) {
    io.R(r.lx);
    io.R(r.ly);
    io.R(r.bb);
    io.R(r.hh);
    io.R(r.dd);
    io.I16(r.TekkinNo);
    io.I16(r.TekkinHonsuu);
    io.EndLine();
  }
  for (auto& r : SankouJibanshiji) {
    io.R(r.Jyouji);
    io.R(r.Jishin);
    io.S(r.Tokusei1);
    io.S(r.Tokusei2);
    io.EndLine();
  }
  io.S(SankouJibanshijiName);
  io.EndLine();
  for (std::size_t n = 1; n <= kAnzenKeisuuCount; ++n) {
    AnzenKeisuuRec& r = SankouAnzenKeisuu[n];
    io.R(r.GanmaC[1]);
    io.R(r.GanmaC[2]);
    io.EndLine();
    io.R(r.GanmaS);
    io.EndLine();
    for (std::size_t i = 1; i <= 5; ++i) io.R(r.Ganmab[i]);
    io.EndLine();
    io.R(r.Ganmaf[1]);
    io.R(r.Ganmaf[2]);
    io.EndLine();
    io.R(r.Ganmai[1]);
    io.R(r.Ganmai[2]);
    io.EndLine();
    io.R(r.Ganmaa[1]);
    io.R(r.Ganmaa[2]);
    io.EndLine();
  }
  for (auto& r : SankouWakuZaiKeisuu) {
    io.R(r.fck);
    io.R(r.Ec);
    io.EndLine();
  }
  for (auto& r : SankouTekkinKeisuu) {
    io.S(r.Name);
    io.R(r.fyk);
    io.R(r.fwyk);
    io.R(r.Es);
    io.EndLine();
  }
  for (auto& v : IniSpareC) {
    io.R(v);
    io.EndLine();
  }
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
  if (!in.ReadText(header) || header != kSettingsHeader) return false;
  ReadValues io(in);
  Values(io);
  // The recent-file list is indexed up to its count.
  UsedFileCount = std::clamp<int16_t>(UsedFileCount, 0, 10);
  return true;
}

void LoadSettings() {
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
