// Scenes of the reference-value dialogs: each dialog in edit and select mode
// (and in each of its sub-tables), filled from the built-in tables.
#include <memory>

#include "devtools/snap_scene.h"
#include "reference/dlg_sankou_masatu_rockbolt.h"

namespace {

// A dialog of the SetSankouMode family, loaded in a mode.
template <typename Dialog, typename... Sub>
SnapScene Sankou(const char* name, Sub... sub) {
  return {name, [=] {
            auto dialog = std::make_unique<Dialog>();
            dialog->SetSankouMode(sub...);
            return std::unique_ptr<QWidget>(std::move(dialog));
          }};
}

}  // namespace

std::vector<SnapScene> ReferenceScenes() {
  return {
      Sankou<DlgSankouMasatuRockbolt>("DlgSankouMasatuRockbolt", int16_t{-1}),
      Sankou<DlgSankouMasatuRockbolt>("DlgSankouMasatuRockbolt_select", int16_t{0}),
  };
}
