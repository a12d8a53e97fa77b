// The built-in rows of every reference table.
#include <cstddef>
#include <initializer_list>

#include "core/reference/reference_tables.h"
#include "core/reference/settings_file.h"
#include "core/shared_state.h"

namespace {

// N goes into real columns and NI into 16-bit ones, as -1e308 has no int16_t form. Both mark a
// missing value, which is not the same as an entered 0.
constexpr double N = kNoValue;
constexpr int16_t NI = kNoValueInt16;

// Every row of a table back to the empty row.
template <class Table>
void Clear(Table& table) {
  // The braces build a row from its type's own member defaults, so a column added to a row type is
  // reset without a change here.
  table.fill({});
}

void DefaultKikaku() {
  // Assigning the whole array replaces every element, so no Clear is needed, unlike the tables
  // filled row by row.
  KikakuTekkin = {{
      {"D10", 0.56, 10, 0.7133, 3.0},
      {"D13", 0.995, 13, 1.267, 4.0},
      {"D16", 1.56, 16, 1.986, 5.0},
      {"D19", 2.25, 19, 2.865, 6.0},
      {"D22", 3.04, 22, 3.871, 7.0},
      {"D25", 3.98, 25, 5.067, 8.0},
      {"D29", 5.04, 29, 6.424, 9.0},
      {"D32", 6.23, 32, 7.942, 10.0},
      {"D35", 7.51, 35, 9.566, 11.0},
      {"D38", 8.95, 38, 11.4, 12.0},
      {"D41", 10.5, 41, 13.4, 13.0},
      {"D51", 15.9, 51, 20.27, 16.0},
  }};
  Clear(KikakuRockbolt);
  // The last two figures belong together: a diameter 1 mm below the third figure and its circle
  // area in square centimetres. For D19, 19.1 - 1 = 18.1 mm and pi x 1.81 x 1.81 / 4 = 2.573.
  // Changing a diameter means changing its area too.
  KikakuRockbolt[0] = {"D19", 2.25, 19.1, 2.865, 18.1, 2.573};
  KikakuRockbolt[1] = {"D22", 3.04, 22.2, 3.871, 21.2, 3.53};
  KikakuRockbolt[2] = {"D25", 3.98, 25.4, 5.067, 24.4, 4.676};
  KikakuRockbolt[3] = {"D29", 5.04, 28.6, 6.424, 27.6, 5.983};
}

void DefaultSnowAndMoments() {
  SnowDepthKoubai = {0.6, 1.0};
  SnowDepthRate = {0, 50, 100};
  // moment n/d and shear n/d of classes 0 to 4
  MomentSendanKeisuu[0] = {{1, 1, 1, 1, 1}, {2, 8, 8, 10, 9}, {1, 1, 5, 3, 3}, {1, 2, 8, 5, 5}};
  // The four lists are moment numerators and denominators, then shear numerators and denominators,
  // each indexed by class. Class 2 is 1/10 and 3/5 here, where set 0 has 1/8 and 5/8.
  MomentSendanKeisuu[1] = {{1, 1, 1, 1, 1}, {2, 8, 10, 10, 10}, {1, 1, 3, 3, 3}, {1, 2, 5, 5, 5}};
  // Only class 4 departs from set 0: 3/28 and 17/28 instead of 1/9 and 3/5.
  MomentSendanKeisuu[2] = {{1, 1, 1, 1, 3}, {2, 8, 8, 10, 28}, {1, 1, 5, 3, 17}, {1, 2, 8, 5, 28}};
  HippariTeigen = {{{0.65, 0.8}, {0.6, 0.75}, {0.8, 0.9}}};
}

void DefaultDanmen() {
  // Only the first six rows are written below, so any further row has to be emptied first.
  Clear(SankouDanmen);
  SankouDanmen[0] = {150, 150, 105, N, N, 0, 1, 2, kFalse, NI, NI, NI, NI, "標準枠スパン　1,150×1,150"};
  SankouDanmen[1] = {200, 200, 155, 120, N, 0, 1, 2, kFalse, NI, NI, NI, NI, "標準枠スパン　1,500×1,200"};
  // The 0 after kFalse is an entered value, unlike the NI in the same column of the two rows
  // above.
  SankouDanmen[2] = {300, 300, 235, 186, N, 1, 2, 2, kFalse, 0, 2, 250, 250, "標準枠スパン　2,000×2,000"};
  SankouDanmen[3] = {400, 400, 315, 286, N, 2, 3, 4, kTrue, 1, 2, 250, 300, "標準枠スパン　2,000×2,000"};
  SankouDanmen[4] = {500, 500, 410, 366, N, 2, 5, 4, kTrue, 2, 2, 250, 400, "標準枠スパン　3,000×3,000"};
  SankouDanmen[5] = {600, 600, 510, 456, N, 4, 6, 4, kTrue, 2, 2, 250, 500, "標準枠スパン　3,000×3,000"};
  SankouDanmenJouken = {40, 36, 50};
}

void DefaultHakonuki() {
  for (auto& group : SankouHakonuki) Clear(group);
  const HakonukiRow group0[] = {{40, 44, 48},    {50, 56, 60},    {65, 71, 76},    {75, 83, 89},
                                {100, 107, 114}, {125, 131, 140}, {150, 154, 165}, {200, 202, 216}};
  const HakonukiRow group1[] = {{40, 40, 48},    {50, 51, 60},    {65, 67, 76},    {75, 77, 89},
                                {100, 100, 114}, {125, 125, 140}, {150, 146, 165}, {200, 194, 216}};
  const HakonukiRow group2[] = {{50, 50, 55},    {75, 75, 81},    {100, 100, 105}, {125, 125, 132},
                                {150, 150, 157}, {175, 175, 183}, {200, 200, 209}};
  // The groups differ in length, eight rows twice and then seven, so the index restarts for each
  // one. Rows behind the last written one stay empty from the clearing loop.
  std::size_t i = 0;
  for (const auto& row : group0) SankouHakonuki[0][i++] = row;
  i = 0;
  for (const auto& row : group1) SankouHakonuki[1][i++] = row;
  i = 0;
  for (const auto& row : group2) SankouHakonuki[2][i++] = row;
}

// The values are the second index into SankouJyuuryo, so renumbering them would move the rows to
// other places in the table.
enum JyuuryoKind { kSoil = 0, kFrame = 1, kFill = 2, kSnow = 3 };

// Fills from row 0 in list order and leaves later rows as they were, so the table must be cleared
// beforehand. A list may hold at most as many rows as the table has.
void SetJyuuryo(int source, JyuuryoKind kind, std::initializer_list<JyuuryoRow> rows) {
  std::size_t i = 0;
  for (const auto& row : rows) SankouJyuuryo[static_cast<std::size_t>(source)][kind][i++] = row;
}

void DefaultJyuuryo() {
  for (auto& source : SankouJyuuryo)
    for (auto& kind : source) Clear(kind);
  // Where a range text is given, the weight is its upper end, as 20.0 for 18.0～20.0. The two are
  // stored separately, so a new weight does not change the text.
  SetJyuuryo(0, kSoil,
             {{"礫質土", 20.0, "18.0～20.0"},
              {"砂質土", 19.0, "17.0～19.0"},
              {"粘性土", 18.0, "16.0～18.0"},
              {"ローム", 14.0, ""},
              {"風化岩", 22.0, "18.0～22.0"},
              {"軟岩", 24.0, "22.0～24.0"},
              {"硬岩", 26.0, "24.0～26.0"}});
  SetJyuuryo(0, kFrame,
             {{"鉄筋コンクリート", 24.5, "24.0～24.5"},
              {"コンクリート", 23.0, "22.5～23.0"},
              {"鉄筋モルタル", 23.0, ""},
              {"モルタル", 21.0, ""}});
  SetJyuuryo(0, kFill,
             {{"コンクリート", 23.0, "22.5～23.0"},
              {"モルタル", 21.0, ""},
              {"植生基材", 14.0, ""},
              {"客土(植生土のう)", 18.0, ""}});
  SetJyuuryo(0, kSnow, {{"北海道開発局 要領", 3.5, ""}});
  // Source 1 gets no snow row; that kind stays at the empty rows left by the clearing loop.
  SetJyuuryo(1, kSoil,
             {{"礫質土", 21.0, "18.0～21.0"},
              {"砂質土", 20.0, "17.0～20.0"},
              {"粘性土", 18.0, "16.0～18.0"},
              {"風化岩", 22.0, "20.0～22.0"},
              {"軟岩", 26.0, "22.0～26.0"}});
  SetJyuuryo(1, kFrame,
             {{"モルタル", 21.0, ""}, {"モルタル＋鉄筋", 23.0, ""}, {"コンクリート", 23.0, ""}, {"コンクリート＋鉄筋", 24.5, ""}});
  SetJyuuryo(1, kFill,
             {{"植生基材", 14.0, "12.0～14.0"},
              {"植生土のう", 18.0, "16.0～18.0"},
              {"モルタル", 21.0, ""},
              {"コンクリート", 23.0, ""}});
  // Source 2 has only its frame row; its other kinds are left unfilled,
  // with unit weight 0 rather than the empty row's no-value.
  for (JyuuryoKind kind : {kSoil, kFill, kSnow})
    for (auto& row : SankouJyuuryo[2][kind]) row = {"", 0.0, ""};
  SetJyuuryo(2, kFrame, {{"改良土", 20.0, "のり枠"}});
}

void DefaultOuryoku() {
  for (auto& set : SankouOuryoku) Clear(set);
  // A name's position is the first index into SankouOuryoku: the third name goes with
  // SankouOuryoku[2] and its five rows. Reordering the names alone would put them on the wrong
  // values.
  SankouOuryokuName = {"のり枠工の設計・施工指針(H25.10)", "フリーフレーム工法　設計・施工の手引き(H15.3)",
                       "コンクリート標準示方書(H14.3)", "道路橋示方書・同解説 Ⅲコンクリート橋編(H24.3)"};
  SankouOuryoku[0][0] = {15, 5, 0.33, 1.3, 160, "旧指針(H15.3)P.32"};
  // This row and the next differ in numbers only in the fifth figure, 176 for SD295 and 196 for
  // SD345; the remark tells which bar grade is meant.
  SankouOuryoku[0][1] = {18, 7, 0.4, 1.4, 176, "鉄筋：SD295(土木学会より引用)"};
  SankouOuryoku[0][2] = {18, 7, 0.4, 1.4, 196, "鉄筋：SD345(本指針計算例)"};
  SankouOuryoku[1][0] = {15, 5, 0.33, 1.3, 160, ""};
  SankouOuryoku[1][1] = {18, 6, 0.4, 1.4, 180, ""};
  SankouOuryoku[2][0] = {18, 7, 0.4, 1.4, 176, "鉄筋：SD295"};
  SankouOuryoku[2][1] = {18, 7, 0.4, 1.4, 196, "鉄筋：SD345"};
  SankouOuryoku[2][2] = {24, 9, 0.45, 1.6, 196, "鉄筋：SD345"};
  SankouOuryoku[2][3] = {30, 11, 0.5, 1.8, 196, "鉄筋：SD345"};
  SankouOuryoku[2][4] = {40, 14, 0.55, 2.0, 196, "鉄筋：SD345"};
  SankouOuryoku[3][0] = {21, 7, 0.36, 1.4, 180, "鉄筋：SD345"};
  SankouOuryoku[3][1] = {24, 8, 0.39, 1.6, 180, "鉄筋：SD345"};
  SankouOuryoku[3][2] = {27, 9, 0.42, 1.7, 180, "鉄筋：SD345"};
  SankouOuryoku[3][3] = {30, 10, 0.45, 1.8, 180, "鉄筋：SD345"};

  for (auto& row : SankouZaiOuryoku) Clear(row);
  // Three entries are set and [1][1] keeps the empty row, so the table has a gap that readers must
  // allow for.
  SankouZaiOuryoku[0][0] = {"フリーフレーム協会", 80, 160};
  SankouZaiOuryoku[1][0] = {"北海道開発局", 80, 180};
  SankouZaiOuryoku[0][1] = {"SD 345", 80, 200};
}

void DefaultAnchorage() {
  // These equal 0.8 times anchor0, rounded to two decimals: 0.17 x 0.8 = 0.136 gives 0.14. They
  // are stored as numbers, so a change to anchor0 does not carry over.
  const double rockbolt[] = {1.2, 0.8, 0.48, 0.48, 0.08, 0.14, 0.2, 0.28, 0.36, 0.08, 0.14, 0.18, 0.23, 0.24};
  const double anchor0[] = {1.5, 1.0, 0.6, 0.6, 0.1, 0.17, 0.25, 0.35, 0.45, 0.1, 0.18, 0.23, 0.29, 0.3};
  const double anchor1[] = {2.5, 1.5, 1.0, 1.2, 0.2, 0.25, 0.35, 0.45, 0.7, 0.14, 0.22, 0.27, 0.35, 0.4};
  // Filled with N rather than through Clear, because empty braces would turn a plain double into
  // 0, a real value.
  SankouMasatuRockbolt.fill(N);
  SankouMasatuAnchor.fill({N, N});
  // The length of rockbolt bounds the loop for all three lists, so they must keep the same 14
  // positions. Entry 0 becomes 1.2 for the bolt and the pair 1.5 and 2.5 for the anchor.
  for (std::size_t i = 0; i < std::size(rockbolt); ++i) {
    SankouMasatuRockbolt[i] = rockbolt[i];
    SankouMasatuAnchor[i] = {anchor0[i], anchor1[i]};
  }
  SankouFutyakuRockbolt = {1.6, 1.7, 1.8};
  SankouFutyakuAnchor = {{{1.0, 1.4, N, N}, {1.2, 1.6, 0.8, 1.6}, {1.35, 1.8, 0.9, 1.8}, {1.5, 2.0, 1.0, 2.0}}};

  for (auto& group : SankouHikiAnzen) Clear(group);
  SankouHikiAnzen[0][0] = {"仮設", 1.5};
  SankouHikiAnzen[0][1] = {"永久", 2.0};
  SankouHikiAnzen[1][0] = {"仮設アンカー", 1.5};
  SankouHikiAnzen[1][1] = {"永久アンカー(常時)", 2.5};
  // This row and the next carry the same name with 1.5 and 2.0, so the name alone does not
  // identify a row.
  SankouHikiAnzen[1][2] = {"永久アンカー(地震時)", 1.5};
  SankouHikiAnzen[1][3] = {"永久アンカー(地震時)", 2.0};
  Clear(SankouPlateMage);
  SankouPlateMage[0] = {"長期許容応力度", 140};
  // The short-term value is 1.5 times the long-term one: 140 x 1.5 = 210.
  SankouPlateMage[1] = {"短期許容応力度", 210};
}

void DefaultSpanAndGround() {
  // The third to fifth figures of each row repeat the first three of a SankouDanmen row, such as
  // 400, 400, 315. Nothing links the two tables, so a changed section has to be entered in both.
  SankouSpan = {{
      {1.15, 1.15, 150, 150, 105, 0, 1},
      {1.5, 1.2, 200, 200, 155, 0, 2},
      {1.2, 1.2, 200, 200, 155, 0, 2},
      {2.0, 2.0, 300, 300, 235, 1, 2},
      {2.0, 2.0, 300, 300, 235, 2, 2},
      {2.5, 2.5, 400, 400, 315, 1, 4},
      {2.0, 2.0, 400, 400, 315, 2, 2},
      {2.0, 2.0, 400, 400, 315, 2, 4},
      {3.0, 3.0, 500, 500, 410, 2, 4},
      {3.0, 3.0, 500, 500, 410, 3, 4},
      {3.0, 3.0, 600, 600, 510, 4, 4},
  }};
  // The second figure is 1.5 times the first in each row, as 300 and 450. The last two columns are
  // texts because they hold ranges, open bounds or a dash.
  SankouJibanshiji = {{
      {1000, 1500, "-", "10000以上"},
      {600, 900, "-", "10000以上"},
      {300, 450, "-", "1000以上"},
      {600, 900, "-", "-"},
      {300, 450, "-", "-"},
      {300, 450, "30～50", "-"},
      {200, 300, "15～30", "-"},
      {200, 300, "15～30", "200～400"},
      {100, 150, "8～15", "100～200"},
      {50, 75, "4～8", "50～100"},
  }};
  SankouJibanshijiName = "NEXCO";
}

void DefaultLimitState() {
  Clear(SankouAnzenKeisuu);
  // Only entry 1 gets factors; Clear has left entry 0 at the empty row.
  AnzenKeisuuRec& standard = SankouAnzenKeisuu[1];
  // The first slot of each list is N, so the factors start at index 1: here 1.3 and then 1.0.
  // Dropping the N would shift them all by one.
  standard.GanmaC = {N, 1.3, 1.0};
  standard.GanmaS = 1.0;
  standard.Ganmab = {N, 1.15, 1.3, 1.1, 1.3, 1.0};
  standard.Ganmaf = {N, 1.2, 1.0};
  standard.Ganmai = {N, 1.2, 1.0};
  standard.Ganmaa = {N, 1.0, 1.0};
  Clear(SankouWakuZaiKeisuu);
  SankouWakuZaiKeisuu[0] = {18, 22};
  SankouWakuZaiKeisuu[1] = {21, 23.5};
  SankouWakuZaiKeisuu[2] = {24, 25};
  SankouWakuZaiKeisuu[3] = {30, 28};
  Clear(SankouTekkinKeisuu);
  SankouTekkinKeisuu[0] = {"SD295A", 295, 295, 200};
  SankouTekkinKeisuu[1] = {"SD345", 345, 345, 200};
}

void DefaultSpares() {
  IniSpareA = {40, 40};
  IniSpareB = {0, 1, 2, 100, 300, 50, 1};
  IniSpareC = {0.005, 0.004, 0.0035};
}

}  // namespace

namespace IniModule {

// Overwrites the shared settings, so values loaded before the call are lost. Each helper replaces
// or clears its own tables before filling them, so their order is free and a repeated call gives
// the same result.
void SetDefaultSettings() {
  MainWidth = 20300;  // the largest page beside the step column, within a 1366 x 768 screen
  MainHeight = 10900;
  UsedFileCount = 0;
  // The names are blanked together with the count, so no old file name remains behind a count of
  // 0.
  UsedFiles.fill("");
  CheckKidouValue = 1;

  DefaultKikaku();
  DefaultSnowAndMoments();
  DefaultDanmen();
  DefaultHakonuki();
  DefaultJyuuryo();
  DefaultOuryoku();
  DefaultAnchorage();
  DefaultSpanAndGround();
  DefaultLimitState();
  DefaultSpares();
}

}  // namespace IniModule
