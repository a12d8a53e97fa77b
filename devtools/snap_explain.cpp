// Scenes of the explanation windows: each as it opens, then each variant its
// arguments or its list choose.
#include <functional>
#include <memory>

#include "devtools/snap_scene.h"
#include "platform/ui/combo_box.h"
#include "reference/explain/explain_dialogs.h"

namespace {

using Window = std::unique_ptr<reference::ExplainWindow>;

// Keeps the factory and calls it when the scene is built, so no window exists while the list is
// put together. The factory's result is converted to a QWidget pointer, with ownership passing to
// the caller.
SnapScene Explain(const char* name, std::function<Window()> make) {
  return {name, [make] { return std::unique_ptr<QWidget>(make()); }};
}

// A window with another entry of its list chosen.
SnapScene Chosen(const char* name, std::function<Window()> make, const char* combo, int index) {
  // The pointers name and combo are copied, not the text behind them, so both must outlive the
  // scene; the string literals used below do.
  return {name, [=] {
            Window w = make();
            // The entry is chosen after the window is complete, so the change acts on a finished
            // list. The combo is looked up by its name, which must match the one the window uses.
            w->Combo(QString::fromLatin1(combo))->SetListIndex(index);
            return std::unique_ptr<QWidget>(std::move(w));
          }};
}

}  // namespace

std::vector<SnapScene> ExplainScenes() {
  std::vector<SnapScene> scenes;
  // Gives one scene per table entry, as the window opens. The lambda copies the name out of the
  // entry, so it does not depend on the loop variable when it runs later.
  for (const reference::ExplainEntry& entry : reference::ExplainEntries())
    scenes.push_back(Explain(entry.name, [name = entry.name] { return reference::MakeExplainWindow(QString::fromLatin1(name)); }));
  // A function that returns a factory: keijyou(1, 2) opens nothing but yields a callable that
  // later runs Make(1, 2). The inner lambda must copy k and f, because the parameters are gone by
  // the time the scene is built.
  auto keijyou = [](int16_t k, int16_t f) { return [=] { return DlgKaisetuKeijyou::Make(k, f); }; };
  const char* shapes = "CmbNoriKeijyou";
  scenes.push_back(Explain("DlgKaisetuKeijyou_sprayed", keijyou(0, 0)));
  // Same arguments as the scene before, then a list entry chosen by index. The index depends on
  // those arguments: circular is chosen with 2 for (0, 0) but with 1 for (0, 1).
  scenes.push_back(Chosen("DlgKaisetuKeijyou_sprayed_shoulderwedge", keijyou(0, 0), shapes, 1));
  scenes.push_back(Chosen("DlgKaisetuKeijyou_sprayed_circular", keijyou(0, 0), shapes, 2));
  scenes.push_back(Chosen("DlgKaisetuKeijyou_sprayed_wedge", keijyou(0, 0), shapes, 3));
  scenes.push_back(Explain("DlgKaisetuKeijyou_soilcrete", keijyou(0, 1)));
  scenes.push_back(Chosen("DlgKaisetuKeijyou_soilcrete_circular", keijyou(0, 1), shapes, 1));
  scenes.push_back(Explain("DlgKaisetuKeijyou_upper_sprayed", keijyou(1, 0)));
  scenes.push_back(Chosen("DlgKaisetuKeijyou_upper_sprayed_wedge", keijyou(1, 0), shapes, 1));
  scenes.push_back(Explain("DlgKaisetuKeijyou_upper_soilcrete", keijyou(1, 1)));
  scenes.push_back(Explain("DlgKaisetuKeijyou_upper_easyshelf", keijyou(1, 2)));
  // Make takes no arguments here; the variant comes from a different combo, entry 1 of CmbBunken.
  scenes.push_back(Chosen("DlgKaisetuStirrup_road", [] { return DlgKaisetuStirrup::Make(); }, "CmbBunken", 1));
  // From here to DlgTekiyouHani the variants come in pairs through the argument of Make, 0 for the
  // shoulder name and 1 for the mid name.
  scenes.push_back(Explain("DlgKaisetuGTFrameKankaku_shoulder", [] { return DlgKaisetuGTFrameKankaku::Make(0); }));
  scenes.push_back(Explain("DlgKaisetuGTFrameKankaku_mid", [] { return DlgKaisetuGTFrameKankaku::Make(1); }));
  scenes.push_back(Explain("DlgNyTate_shoulder", [] { return DlgNyTate::Make(0); }));
  scenes.push_back(Explain("DlgNyTate_mid", [] { return DlgNyTate::Make(1); }));
  scenes.push_back(Explain("DlgTekiyouHani_shoulder", [] { return DlgTekiyouHani::Make(0); }));
  scenes.push_back(Explain("DlgTekiyouHani_mid", [] { return DlgTekiyouHani::Make(1); }));
  scenes.push_back(Explain("DlgSankouHibiwarehabaKeisuu", [] { return DlgSankouHibiwarehabaKeisuu::Make(); }));
  return scenes;
}
