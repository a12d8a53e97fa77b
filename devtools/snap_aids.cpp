// Scenes of the coefficient pickers and the vertical-layout aids: each aid
// once per picture it can show, each picker per figure and mode.
#include <deque>
#include <memory>
#include <string>

#include "core/common/no_value.h"
#include "devtools/snap_scene.h"
#include "reference/dlg_hojyo_tatehari.h"
#include "reference/dlg_sankou_alpha.h"
#include "reference/dlg_sankou_ch.h"
#include "reference/dlg_sankou_anc_bar_anzen.h"
#include "reference/dlg_sankou_zouka_anzen.h"
#include "reference/dlg_sankou_tekkin_keisuu.h"
#include "reference/dlg_sankou_waku_zai_keisuu.h"
#include "platform/ui/forms.h"

namespace {

// Stores the name in a function-local static deque and returns a pointer into it. The pointer
// stays valid until program exit because push_back on a deque does not move existing elements; in
// a vector, growth would move the strings and leave pointers to short names dangling. Needed for
// names put together at run time, since a temporary's c_str() would die with the statement.
const char* Keep(std::string name) {
  static std::deque<std::string> names;
  names.push_back(std::move(name));
  return names.back().c_str();
}

// Filled by position in FrameLayout and BoltLayout, so reordering the members silently changes
// what the dialogs receive. The two flags are given as -1 or 0.
struct Layout {
  int16_t kata, wakuUp, wakuDown;
  double up, down;
};

// The arrangement behind picture `index` of the aid's list.
Layout FrameLayout(int index) {
  // Indices 1 to 6 fall into two rounds of three: index 5 gives (5 - 1) % 3 = 1, hence up 0 and
  // down 1.85, and being above 3 it also gets kata 1.
  const int type = (index - 1) % 3;
  const double up = type == 1 ? 0.0 : 1.85, down = type == 0 ? 0.0 : (type == 1 ? 1.85 : 1.0);
  // Type 2 has both ends, so its up is replaced here: index 3 yields 0.85 above and 1.0 below, not
  // the 1.85 computed before.
  return {static_cast<int16_t>(index > 3 ? 1 : 0), -1, -1, type == 2 ? 0.85 : up, down};
}

// Pictures 1 and 2 have an upper length alone, 3 and 4 a lower one alone, 5 to 8 both at 1.0;
// within these groups just the -1 or 0 flags differ. The default serves index 8 and would also
// take an index out of range.
Layout BoltLayout(int index, int16_t kata) {
  switch (index) {
    case 1: return {kata, -1, -1, 1.85, 0};
    case 2: return {kata, 0, -1, 1.85, 0};
    case 3: return {kata, -1, -1, 0, 1.85};
    case 4: return {kata, -1, 0, 0, 1.85};
    case 5: return {kata, -1, -1, 1.0, 1.0};
    case 6: return {kata, -1, 0, 1.0, 1.0};
    case 7: return {kata, 0, -1, 1.0, 1.0};
    default: return {kata, 0, 0, 1.0, 1.0};
  }
}

template <typename Dlg>
SnapScene Aid(const char* name, Layout s) {
  return {name, [=] {
            auto d = std::make_unique<Dlg>();
            // The captured layout is const inside the lambda, so its values are copied into
            // modifiable locals. Building the scene again therefore starts from the same numbers.
            int16_t kata = s.kata, n = 9, wakuUp = s.wakuUp, wakuDown = s.wakuDown, senHaiti = 0;
            double l = 20.0, total = kNoValue, bx = 300, p = 2.0, up = s.up, down = s.down;
            // With if constexpr the branch not taken is discarded for that dialog type, so the
            // shorter and the longer SetData argument lists can share this template. A plain if
            // would have to compile both calls.
            if constexpr (std::is_same_v<Dlg, DlgHojyoTatehari>) {
              d->SetData(kata, l, total, bx, n, p, up, down, wakuUp, wakuDown);
            } else {
              d->SetData(kata, l, total, bx, n, p, up, down, wakuUp, wakuDown, senHaiti);
            }
            return std::unique_ptr<QWidget>(std::move(d));
          }};
}

// The table dialogs load inside their modal show: a runner that returns at
// once keeps the loaded dialog for the picture.
class KeepLoaded : public ui::ModalRunner {
 public:
  // Returns without executing the dialog, so a modal show comes straight back to the caller.
  int Run(QDialog&) override { return QDialog::Rejected; }
};

template <typename Dlg, typename Show>
SnapScene Table(const char* name, Show show) {
  return {name, [=] {
            auto d = std::make_unique<Dlg>();
            KeepLoaded runner;
            // Must be installed before show, or the dialog would go to whatever runner was set and
            // could wait for input.
            ui::SetModalRunner(&runner);
            show(*d);
            // The runner is a local of this lambda, so its pointer is withdrawn before it goes out
            // of scope.
            ui::SetModalRunner(nullptr);
            return std::unique_ptr<QWidget>(std::move(d));
          }};
}

}  // namespace

std::vector<SnapScene> AidScenes() {
  std::vector<SnapScene> scenes;
  // The shared body of the three vertical-layout aids never shows alone
  // (its constructor is protected): its scenes are its three dialogs.
  scenes.push_back(Aid<DlgHojyoTatehari>("DlgHojyoTatehariAid_frame", FrameLayout(1)));
  // Layouts 5 and 8 both have two ends of 1.0; 5 carries the flags -1/-1, 8 carries 0/0. The same
  // arguments come back below under the numbered names.
  scenes.push_back(Aid<DlgHojyoTatehariRock>("DlgHojyoTatehariAid_rock", BoltLayout(5, 0)));
  scenes.push_back(Aid<DlgHojyoTatehariAnchor>("DlgHojyoTatehariAid_anchor", BoltLayout(8, 1)));
  for (int i = 1; i <= 6; ++i)
    scenes.push_back(Aid<DlgHojyoTatehari>(Keep("DlgHojyoTatehari_" + std::to_string(i)), FrameLayout(i)));
  for (int16_t kata : {int16_t{0}, int16_t{1}}) {
    for (int i = 1; i <= 8; ++i) {
      // With kata 1 and index 3 the tail is _kata_3, with kata 0 it is _3, which keeps the names
      // of the two rounds apart.
      const std::string tail = std::string(kata ? "_kata_" : "_") + std::to_string(i);
      scenes.push_back(Aid<DlgHojyoTatehariRock>(Keep("DlgHojyoTatehariRock" + tail), BoltLayout(i, kata)));
      scenes.push_back(Aid<DlgHojyoTatehariAnchor>(Keep("DlgHojyoTatehariAnchor" + tail), BoltLayout(i, kata)));
    }
  }
  for (const int16_t sen : {int16_t{8}, int16_t{13}, int16_t{6}, int16_t{11}}) {
    // The name carries the figure number returned by FigureOf, not the sen value, so two values
    // mapped to one figure would produce the same name.
    const std::string name = "DlgSankouAlpha_" + std::to_string(DlgSankouAlpha::FigureOf(sen));
    scenes.push_back({Keep(name), [sen] {
                        auto d = std::make_unique<DlgSankouAlpha>();
                        // Values 6 and 11 get 90.0 and the others 41.2; the last argument is
                        // filled for 13 alone. So 8 is shown with 32.47, 41.2 and no value.
                        d->SetData(sen, 32.47, sen == 6 || sen == 11 ? 90.0 : 41.2, sen == 13 ? 24.5 : kNoValue);
                        return std::unique_ptr<QWidget>(std::move(d));
                      }});
  }
  for (const int16_t sen : {int16_t{4}, int16_t{8}, int16_t{13}, int16_t{6}, int16_t{11}, int16_t{18}}) {
    const std::string name = "DlgSankouCh_" + std::to_string(DlgSankouCh::FigureOf(sen));
    scenes.push_back({Keep(name), [sen] {
                        auto d = std::make_unique<DlgSankouCh>();
                        d->SetData(sen, 2.35);
                        return std::unique_ptr<QWidget>(std::move(d));
                      }});
  }
  scenes.push_back({"DlgSankouCh_unset", [] {
                      auto d = std::make_unique<DlgSankouCh>();
                      // The selection 8 already appears in the loop above with 2.35; here the same
                      // selection is shown with no value entered.
                      d->SetData(8, kNoValue);
                      return std::unique_ptr<QWidget>(std::move(d));
                    }});
  scenes.push_back({"DlgSankouZoukaAnzen", [] { return std::make_unique<DlgSankouZoukaAnzen>(); }});
  scenes.push_back({"DlgSankouAncBarAnzen", [] { return std::make_unique<DlgSankouAncBarAnzen>(); }});
  for (const int16_t mode : {int16_t{-1}, int16_t{0}}) {
    // Mode -1 is nonzero and takes the plain name, mode 0 the one ending in _select.
    scenes.push_back(Table<DlgSankouTekkinKeisuu>(mode ? "DlgSankouTekkinKeisuu" : "DlgSankouTekkinKeisuu_select",
                                                  [mode](DlgSankouTekkinKeisuu& d) {
                                                    // ShowForm needs variables to work with; they live
                                                    // for the call and are not read afterwards, as the
                                                    // picture needs just the loaded dialog.
                                                    double a = 0, b = 0, c = 0;
                                                    std::string n;
                                                    d.ShowForm(mode, a, b, c, n);
                                                  }));
    scenes.push_back(Table<DlgSankouWakuZaiKeisuu>(mode ? "DlgSankouWakuZaiKeisuu" : "DlgSankouWakuZaiKeisuu_select",
                                                   [mode](DlgSankouWakuZaiKeisuu& d) {
                                                     double a = 0, b = 0;
                                                     d.ShowForm(mode, a, b);
                                                   }));
  }
  return scenes;
}
