/*
 * Builds explanation windows from one table and shows them modally. MakeExplainWindow finds the
 * entry by name, constructs the window from its text file, and then lets the entry's setup
 * function, if it has one, pick texts and pictures from the two arguments. Setup functions that
 * change a window call Arrange afterwards, because the new contents may need another size. The
 * structs at the end pass their own kName and arguments to that lookup, and the window lives just
 * as long as the modal call.
 */
#include "reference/explain/explain_dialogs.h"

#include <QLabel>

#include "platform/ui/combo_box.h"
#include "platform/ui/forms.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/placement.h"

namespace reference {

namespace {

// The collapse shapes: list entries with their pictures, and the load model
// each entry explains.
void SetupKeijyou(ExplainWindow& w, int16_t keijyou, int16_t frameType) {
  ui::ComboBox* combo = w.Combo("CmbNoriKeijyou");
  const bool upper = keijyou != 0 && keijyou != 2;
  const bool simple = frameType == 1 || frameType == 2;

  // Rows 0 to 2 the model, row 3 its source.
  auto model = [&w](const char* text, const char* source) {
    // Padding keeps the source in row 3: a definition of one line becomes line, empty, empty,
    // source. A longer definition than three lines is not cut and moves the source down.
    QStringList rows = w.Define(text);
    while (rows.size() < 3) rows << QString();
    // value(0) gives an empty string when the source is not defined, so the row is cleared.
    rows << w.Define(source).value(0);
    w.SetRows("LblRow", rows);
  };
  // Captures by value, because the combo handler keeps a copy after this function has returned.
  auto showText = [=](int index) {
    // Both entries of the upper-slope list explain the same model here; the pictures, 5 and 6, are
    // what differs.
    if (!simple && upper) return model("Cantilever", "SourceModel");
    if (!simple) {
      switch (index) {
        case 0: return model("Cantilever", "SourceGuide");
        case 1: return model("Cantilever", "SourceModel");
        case 3: return model("Wedge", "SourceModel");
        default: return model("Circular", "SourceCircular");
      }
    }
    if (index == 0) return model("Cantilever", "SourceGuide");
    // Index 4 is not a list entry: the variant without a list, below, passes it to get the fixed
    // text.
    if (index == 4) return model("Cantilever", "SourceModel");
    model("Circular", "SourceCircular");
  };

  // A single shape leaves nothing to choose, so a fixed label takes the place of the list and the
  // combo gets no handler.
  if (upper && frameType == 1) {
    combo->hide();
    w.Row("LblKeijyou", 0)->setText(w.Define("UpperFixed").value(0));
    w.SetFigure(5);
    showText(4);
    w.Arrange();
    return;
  }
  QStringList names;
  std::vector<int> pictures;
  if (!upper && simple) {
    names = w.Define("ShapesSimple");
    pictures = {1, 3};
  } else if (!upper) {
    names = w.Define("ShapesSlope");
    pictures = {1, 2, 3, 4};
  } else {
    names = w.Define("ShapesUpper");
    // For frameType 2 the two entries share picture 5 and differ in their text: entry 0 shows the
    // cantilever model, entry 1 the circular one.
    pictures = frameType == 2 ? std::vector<int>{5, 5} : std::vector<int>{5, 6};
  }
  combo->Clear();
  for (const QString& name : names) combo->AddItem(name);
  // The handler holds the window by reference. This works because the window stays at one heap
  // address and owns the combo, so moving its unique_ptr does not matter.
  combo->onClick = [&w, combo, pictures, showText] {
    const int i = combo->ListIndex();
    // No selection, or a name beyond the picture list, leaves picture and text as they were.
    if (i < 0 || i >= static_cast<int>(pictures.size())) return;
    w.SetFigure(pictures[static_cast<size_t>(i)]);
    showText(i);
  };
  // Selected after the handler is attached, so that a click raised by the selection finds it.
  combo->SetListIndex(0);
  w.Arrange();
}

// Two sources: the second shows its own lines and empties the rest.
void SetupStirrup(ExplainWindow& w, int16_t, int16_t) {
  ui::ComboBox* combo = w.Combo("CmbBunken");
  // Every index but 1 shows Bunken0, including the state with nothing selected.
  combo->onClick = [&w, combo] { w.SetRows("LblBunken", w.Define(combo->ListIndex() == 1 ? "Bunken1" : "Bunken0")); };
  combo->SetListIndex(0);
  w.Arrange();
}

// The mid-slope slip has no example: the text frame shrinks to 1350 twips.
void SetupGTFrameKankaku(ExplainWindow& w, int16_t keijyouType, int16_t) {
  if (keijyouType == 1) {
    w.Frame("FraExample")->hide();
    w.Arrange(1350, 600);
  } else {
    // A height of 0 lets the contents decide; the 600 twips below the button hold for both
    // variants.
    w.Arrange(0, 600);
  }
}

void SetupNyTate(ExplainWindow& w, int16_t keijyouType, int16_t) {
  // Any value but 0 counts as mid-slope, whereas SetupTekiyouHani ignores values other than 0 and
  // 1.
  w.SetRows("LblComment", w.Define(keijyouType == 0 ? "CommentShoulder" : "CommentMid"));
  w.Arrange();
}

// Other values keep the texts and picture of the file.
void SetupTekiyouHani(ExplainWindow& w, int16_t houkaiType, int16_t) {
  // The constructor has already arranged the window, so it needs no further layout here.
  if (houkaiType != 0 && houkaiType != 1) return;
  w.SetRows("LblHani", w.Define(houkaiType == 0 ? "Shoulder" : "Mid"));
  w.SetFigure(houkaiType == 0 ? 1 : 2);
  w.Arrange();
}

}  // namespace

const std::vector<ExplainEntry>& ExplainEntries() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. Each name is also the name of the text file and of the image list.
  static const std::vector<ExplainEntry> entries = {
      {"DlgKaisetuAncBar", "主アンカーの検討について", nullptr},
      {"DlgKaisetuBunpu", "等分布荷重について", nullptr},
      {"DlgKaisetuFukasaSeigen", "崩壊形状の制限について", nullptr},
      {"DlgKaisetuGTFrameKankaku", "のり枠の間隔について", SetupGTFrameKankaku},
      {"DlgKaisetuHaridashi", "張出しの考慮について", nullptr},
      {"DlgKaisetuKaburi", "かぶりと鉄筋のあきについて", nullptr},
      {"DlgKaisetuKeijyou", "のり面形状について", SetupKeijyou},
      {"DlgKaisetuKekka", "結果表示について", nullptr},
      {"DlgKaisetuMagehibiKeisuu", "曲げひび割れの照査に関する係数", nullptr},
      {"DlgKaisetuPlate", "板厚について", nullptr},
      {"DlgKaisetuRTHakonuki", "箱抜き管の設置について", nullptr},
      {"DlgKaisetuSendanhibiKeisuu", "せん断ひび割れについて", nullptr},
      {"DlgKaisetuSoirCreteDeltaFs", "すべり面に対して増加させる安全率について", nullptr},
      {"DlgKaisetuSoirCreteGyakuzan", "逆算（ｃ－φ解析）について", nullptr},
      {"DlgKaisetuSoirCreteHoukaikibo", "小崩壊について", nullptr},
      {"DlgKaisetuSoirCreteJyousai", "上載荷重", nullptr},
      {"DlgKaisetuSoirCreteKeisuu", "係数について", nullptr},
      {"DlgKaisetuSoirCreteKikaku", "枠の規格・配置について", nullptr},
      {"DlgKaisetuSoirCreteMue", "のり面工の低減係数について", nullptr},
      {"DlgKaisetuSoirCreteTekkinSounyuu", "鉄筋挿入工の検討について", nullptr},
      {"DlgKaisetuSoirCreteToubunpu", "作用荷重について", nullptr},
      {"DlgKaisetuSoirCreteYuki", "積雪荷重について", nullptr},
      {"DlgKaisetuStirrup", "スターラップについて", SetupStirrup},
      {"DlgKaisetuTanbuKouzou", "抑止工を併用した場合ののり枠の端部構造について", nullptr},
      {"DlgKaisetuWakuzai", "のり枠の材料について", nullptr},
      {"DlgDeltaFs", "増加させる安全率について", nullptr},
      {"DlgHaitiLen", "鉄筋の配置長について", nullptr},
      {"DlgNentyaku", "改良土（短繊維混合補強砂）の規格・強度について", nullptr},
      {"DlgNx", "すべり部分に含まれる横枠本数の計算条件（Nx）について", nullptr},
      {"DlgNxYoko", "すべり部分に含まれる横枠本数の計算条件（Nｘ）について", nullptr},
      {"DlgNyTate", "すべり部分に含まれる縦枠本数の計算条件（Ny）について", SetupNyTate},
      {"DlgSetTekkinHonsuu", "主鉄筋本数の算出条件", nullptr},
      {"DlgTekiyouHani", "適用範囲について", SetupTekiyouHani},
      {"DlgSankouHibiwarehabaKeisuu", "許容ひび割れ係数について", nullptr},
  };
  return entries;
}

std::unique_ptr<ExplainWindow> MakeExplainWindow(const QString& name, int16_t a, int16_t b) {
  for (const ExplainEntry& entry : ExplainEntries()) {
    if (name != QLatin1String(entry.name)) continue;
    // Captions hold Japanese text and need the UTF-8 conversion; the names are plain ASCII.
    auto window = std::make_unique<ExplainWindow>(name, QString::fromUtf8(entry.caption));
    // Runs after the constructor has read the text file, since setup looks up items that exist
    // only from then on.
    if (entry.setup) entry.setup(*window, a, b);
    return window;
  }
  return nullptr;
}

void ShowExplainWindow(ExplainWindow& window, QWidget* owner) { ui::ShowModal(window, owner); }

void ShowExplainWindowAt(ExplainWindow& window, float top, float left, QWidget* owner) {
  ui::PlaceOnScreen(window, top, left);
  ui::ShowModal(window, owner);
}

}  // namespace reference

using reference::ExplainWindow;
using reference::MakeExplainWindow;

std::unique_ptr<ExplainWindow> DlgKaisetuKeijyou::Make(int16_t Keijyou, int16_t FrameType) {
  return MakeExplainWindow(kName, Keijyou, FrameType);
}
void DlgKaisetuKeijyou::ShowFrom(int16_t Keijyou, int16_t FrameType, QWidget* owner) {
  // The temporary window lives to the end of this statement, so it is destroyed once the modal
  // call returns. kName is in the table, so Make does not give nullptr.
  reference::ShowExplainWindow(*Make(Keijyou, FrameType), owner);
}

std::unique_ptr<ExplainWindow> DlgKaisetuGTFrameKankaku::Make(int16_t KeijyouType) {
  return MakeExplainWindow(kName, KeijyouType);
}
void DlgKaisetuGTFrameKankaku::ShowForm(int16_t KeijyouType, QWidget* owner) {
  reference::ShowExplainWindow(*Make(KeijyouType), owner);
}

std::unique_ptr<ExplainWindow> DlgNyTate::Make(int16_t KeijyouType) { return MakeExplainWindow(kName, KeijyouType); }
void DlgNyTate::ShowForm(int16_t KeijyouType, QWidget* owner) { reference::ShowExplainWindow(*Make(KeijyouType), owner); }

std::unique_ptr<ExplainWindow> DlgTekiyouHani::Make(int16_t HoukaiType) { return MakeExplainWindow(kName, HoukaiType); }
int16_t DlgTekiyouHani::ShowFrom(int16_t HoukaiType, QWidget* owner) {
  reference::ShowExplainWindow(*Make(HoukaiType), owner);
  return 0;
}

std::unique_ptr<ExplainWindow> DlgSankouHibiwarehabaKeisuu::Make() { return MakeExplainWindow(kName); }
int16_t DlgSankouHibiwarehabaKeisuu::ShowForm(int16_t, double&, QWidget* owner) {
  reference::ShowExplainWindow(*Make(), owner);
  return 0;
}
