// The explanation windows: read-only, modal over their caller, closed by
// "閉じる". One table describes them all (name, caption, variant); each
// window has one entry below for its callers, named as the callers know it.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "reference/explain/explain_window.h"

class QWidget;

namespace reference {

struct ExplainEntry {
  const char* name;
  const char* caption;
  // Chooses the variant the arguments ask for; nullptr: none.
  void (*setup)(ExplainWindow& window, int16_t a, int16_t b);
};

// Every explanation window, in one table.
const std::vector<ExplainEntry>& ExplainEntries();

// The window of the table's entry, its variant chosen by a and b; nullptr
// for a name the table does not hold.
std::unique_ptr<ExplainWindow> MakeExplainWindow(const QString& name, int16_t a = 0, int16_t b = 0);
// Modal over the owner.
void ShowExplainWindow(ExplainWindow& window, QWidget* owner);
// At top and left in twips, kept on the screen, then modal over the owner.
void ShowExplainWindowAt(ExplainWindow& window, float top, float left, QWidget* owner);

template <class Dlg>
struct PlainExplain {
  static std::unique_ptr<ExplainWindow> Make() { return MakeExplainWindow(QString::fromLatin1(Dlg::kName)); }
  static void Show(QWidget* owner = nullptr) { ShowExplainWindow(*Make(), owner); }
};

// Windows that their callers place.
template <class Dlg>
struct PlacedExplain : PlainExplain<Dlg> {
  static void ShowForm(float Ftop, float FLeft, QWidget* owner = nullptr) {
    ShowExplainWindowAt(*PlainExplain<Dlg>::Make(), Ftop, FLeft, owner);
  }
};

}  // namespace reference

#define TARVO_EXPLAIN(Dlg, Kind) \
  struct Dlg : reference::Kind<Dlg> { static constexpr const char* kName = #Dlg; }

TARVO_EXPLAIN(DlgKaisetuAncBar, PlainExplain);
TARVO_EXPLAIN(DlgKaisetuBunpu, PlainExplain);
TARVO_EXPLAIN(DlgKaisetuFukasaSeigen, PlacedExplain);
TARVO_EXPLAIN(DlgKaisetuHaridashi, PlacedExplain);
TARVO_EXPLAIN(DlgKaisetuKaburi, PlainExplain);
TARVO_EXPLAIN(DlgKaisetuKekka, PlainExplain);
TARVO_EXPLAIN(DlgKaisetuMagehibiKeisuu, PlainExplain);
TARVO_EXPLAIN(DlgKaisetuPlate, PlainExplain);
TARVO_EXPLAIN(DlgKaisetuRTHakonuki, PlainExplain);
TARVO_EXPLAIN(DlgKaisetuSendanhibiKeisuu, PlainExplain);
TARVO_EXPLAIN(DlgKaisetuSoirCreteDeltaFs, PlainExplain);
TARVO_EXPLAIN(DlgKaisetuSoirCreteGyakuzan, PlainExplain);
TARVO_EXPLAIN(DlgKaisetuSoirCreteHoukaikibo, PlainExplain);
TARVO_EXPLAIN(DlgKaisetuSoirCreteJyousai, PlainExplain);
TARVO_EXPLAIN(DlgKaisetuSoirCreteKeisuu, PlainExplain);
TARVO_EXPLAIN(DlgKaisetuSoirCreteKikaku, PlainExplain);
TARVO_EXPLAIN(DlgKaisetuSoirCreteMue, PlainExplain);
TARVO_EXPLAIN(DlgKaisetuSoirCreteTekkinSounyuu, PlainExplain);
TARVO_EXPLAIN(DlgKaisetuSoirCreteToubunpu, PlainExplain);
TARVO_EXPLAIN(DlgKaisetuSoirCreteYuki, PlainExplain);
// Its callers show it without placing it; ShowForm places it.
TARVO_EXPLAIN(DlgKaisetuStirrup, PlacedExplain);
TARVO_EXPLAIN(DlgKaisetuTanbuKouzou, PlainExplain);
TARVO_EXPLAIN(DlgKaisetuWakuzai, PlacedExplain);
TARVO_EXPLAIN(DlgDeltaFs, PlainExplain);
TARVO_EXPLAIN(DlgHaitiLen, PlainExplain);
TARVO_EXPLAIN(DlgNentyaku, PlainExplain);
TARVO_EXPLAIN(DlgNx, PlainExplain);
TARVO_EXPLAIN(DlgNxYoko, PlainExplain);
TARVO_EXPLAIN(DlgSetTekkinHonsuu, PlainExplain);

#undef TARVO_EXPLAIN

// The collapse shapes of the selection dialog: Keijyou is the index of its
// explanation button (0 and 2 the slope itself, others the slope with an
// upper slope), FrameType the construction method.
struct DlgKaisetuKeijyou {
  static constexpr const char* kName = "DlgKaisetuKeijyou";
  static std::unique_ptr<reference::ExplainWindow> Make(int16_t Keijyou, int16_t FrameType);
  static void ShowFrom(int16_t Keijyou, int16_t FrameType, QWidget* owner = nullptr);
};

// KeijyouType 0 shoulder slip, 1 mid-slope slip.
struct DlgKaisetuGTFrameKankaku {
  static constexpr const char* kName = "DlgKaisetuGTFrameKankaku";
  static std::unique_ptr<reference::ExplainWindow> Make(int16_t KeijyouType);
  static void ShowForm(int16_t KeijyouType, QWidget* owner = nullptr);
};

struct DlgNyTate {
  static constexpr const char* kName = "DlgNyTate";
  static std::unique_ptr<reference::ExplainWindow> Make(int16_t KeijyouType);
  static void ShowForm(int16_t KeijyouType, QWidget* owner = nullptr);
};

// HoukaiType 0 the shoulder slip, 1 the mid-slope slip; returns 0.
struct DlgTekiyouHani {
  static constexpr const char* kName = "DlgTekiyouHani";
  static std::unique_ptr<reference::ExplainWindow> Make(int16_t HoukaiType);
  static int16_t ShowFrom(int16_t HoukaiType, QWidget* owner = nullptr);
};

// The allowable crack-width coefficients; hands nothing back: both
// arguments stay as they are and it returns 0.
struct DlgSankouHibiwarehabaKeisuu {
  static constexpr const char* kName = "DlgSankouHibiwarehabaKeisuu";
  static std::unique_ptr<reference::ExplainWindow> Make();
  static int16_t ShowForm(int16_t IsEdit, double& HibiwareKeisuu, QWidget* owner = nullptr);
};
