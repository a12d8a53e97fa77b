// Scenes of the reference-value dialogs: each dialog in edit and select mode
// (and in each of its sub-tables), filled from the built-in tables.
#include <memory>
#include <string>

#include "core/catalogue/easy_shelf_catalogue.h"
#include "core/catalogue/rtframe_catalogue.h"
#include "core/catalogue/soil_crete_catalogue.h"
#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "devtools/snap_scene.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/forms.h"
#include "reference/dlg_anzen_keisuu.h"
#include "reference/dlg_daikei_frame.h"
#include "reference/dlg_easy_shelf.h"
#include "reference/dlg_fukituke_atu.h"
#include "reference/dlg_gt_form_grid.h"
#include "reference/dlg_gt_frame.h"
#include "reference/dlg_kikaku_rockbolt.h"
#include "reference/dlg_kikaku_tekkin.h"
#include "reference/dlg_rt_frame.h"
#include "reference/dlg_rt_frame_span.h"
#include "reference/dlg_set_hippari_teigen.h"
#include "reference/dlg_set_moment_sendan.h"
#include "reference/dlg_set_moment_soil_crete.h"
#include "reference/dlg_set_snow_depth.h"
#include "reference/dlg_soil_crete.h"
#include "reference/dlg_sankou_anzen_keisuu.h"
#include "reference/dlg_sankou_danmen.h"
#include "reference/dlg_sankou_futyaku_anchor.h"
#include "reference/dlg_sankou_futyaku_rockbolt.h"
#include "reference/dlg_sankou_hakonuki.h"
#include "reference/dlg_sankou_hiki_anzen.h"
#include "reference/dlg_sankou_jibanshiji.h"
#include "reference/dlg_sankou_jyuuryo.h"
#include "reference/dlg_sankou_masatu_anchor.h"
#include "reference/dlg_sankou_masatu_rockbolt.h"
#include "reference/dlg_sankou_ouryoku.h"
#include "reference/dlg_sankou_ouryoku_bunken.h"
#include "reference/dlg_sankou_plate_mage.h"
#include "reference/dlg_sankou_rock_sakkou.h"
#include "reference/dlg_sankou_span.h"
#include "reference/dlg_sankou_zai_ouryoku.h"

namespace {

// A dialog of the SetSankouMode family, loaded in a mode.
template <typename Dialog, typename... Args>
SnapScene Sankou(const char* name, Args... args) {
  // The arguments are copied into the builder, since it runs after this call has returned. They
  // are passed on in the order given, which differs by dialog: most take the mode alone, while
  // others take a table number before it or another number after it.
  return {name, [=] {
            auto dialog = std::make_unique<Dialog>();
            dialog->SetSankouMode(args...);
            return std::unique_ptr<QWidget>(std::move(dialog));
          }};
}

// Dialogs with their own ShowForm load inside the modal show: a runner
// that lets the show return at once keeps the loaded dialog for the picture.
class KeepOpen : public ui::ModalRunner {
 public:
  // Answers like a cancelled dialog without ever starting an event loop, so the code after the
  // show runs at once and nothing waits for a user.
  int Run(QDialog&) override { return QDialog::Rejected; }
};

// Constructs the dialog, lets show call its ShowForm and returns the dialog still loaded. show
// receives a reference and must not keep it, because ownership passes to the scene's caller.
template <typename Dialog, typename Show>
SnapScene Shown(const char* name, Show show) {
  return {name, [=] {
            auto dialog = std::make_unique<Dialog>();
            KeepOpen runner;
            // The runner must be in place before show is called, or the modal show would block. It
            // is a local, so the global pointer has to be cleared again before the builder
            // returns.
            ui::SetModalRunner(&runner);
            show(*dialog);
            ui::SetModalRunner(nullptr);
            return std::unique_ptr<QWidget>(std::move(dialog));
          }};
}

SnapScene Jibanshiji(const char* name, int16_t mode) {
  return Shown<DlgSankouJibanshiji>(name, [mode](DlgSankouJibanshiji& d) {
    // Starts with no value, as if nothing had been entered yet. Whatever ShowForm leaves in the
    // variable is dropped, since the picture needs just the dialog.
    double value = kNoValue;
    d.ShowForm(mode, value);
  });
}

SnapScene AnzenKeisuu(const char* name, int16_t mode) {
  return Shown<DlgSankouAnzenKeisuu>(name, [mode](DlgSankouAnzenKeisuu& d) {
    // A copy of the table entry, so the built-in factors stay as they are whatever ShowForm does
    // with its argument.
    AnzenKeisuuRec factors = SankouAnzenKeisuu[1];
    d.ShowForm(mode, factors);
  });
}

// The box-out sizes picked from the RT-frame page: kind `kind` under an RT
// index.
SnapScene HakonukiRT(const char* name, int16_t rtIndex, int kind) {
  return {name, [=] {
            // The method is changed for this dialog alone and put back below, so the scenes that
            // follow see the value that was there before.
            const int16_t kouhou = KouhouType;
            KouhouType = kKouhouRTFrame;
            auto dialog = std::make_unique<DlgSankouHakonuki>();
            // The mode 0 is the select mode of the scene list; the RT index comes second.
            dialog->SetSankouMode(0, rtIndex);
            // The kind is chosen after the mode is set and while the method is still the RT frame,
            // so anything the selection refreshes works under the right method.
            dialog->CmbTypeHakonuki->SetListIndex(kind);
            KouhouType = kouhou;
            return std::unique_ptr<QWidget>(std::move(dialog));
          }};
}

// The drilling guide showing one of its sources.
SnapScene RockSakkou(const char* name, int source) {
  return {name, [=] {
            auto dialog = std::make_unique<DlgSankouRockSakkou>();
            // Load goes first, so that the source chosen next wins over any selection Load makes
            // itself. The scenes step through the sources 0 to 3.
            dialog->Load();
            dialog->ComboSakkou->SetListIndex(source);
            return std::unique_ptr<QWidget>(std::move(dialog));
          }};
}

// corrosion tells which state of the check box the picture shows; the select mode appears in both.
SnapScene BoltScene(const char* name, int16_t mode, bool corrosion) {
  return Shown<DlgKikakuRockbolt>(name, [=](DlgKikakuRockbolt& d) {
    std::string kei;
    // The size name starts empty and both numbers start as no value, so no row is asked for in
    // advance.
    double ds = kNoValue, as = kNoValue;
    d.ShowForm(mode, kei, ds, as);
    // A click flips the box and runs its handler as a user's click would, which setting the state
    // alone need not do. It relies on the box being ticked after ShowForm; if that default
    // changes, this scene shows the opposite state.
    if (!corrosion) d.ChkFusyoku->click();
  });
}

// A dialog made whole by its constructor.
template <typename Dialog>
SnapScene Made(const char* name) {
  // Nothing is captured: the dialog type alone decides the scene, and no mode or load call
  // follows.
  return {name, [] { return std::unique_ptr<QWidget>(std::make_unique<Dialog>()); }};
}

// A catalogue list over the catalogues' built-in rows.
template <typename Dialog>
SnapScene Catalogued(const char* name) {
  return {name, [] {
            // All three catalogues are read whichever dialog is shown, which keeps one template
            // for them all. It has to happen before the constructor, because no load call comes
            // after it.
            IniFile::ReadIniRTFrame();
            IniFile::ReadIniSoilCrete();
            IniFile::ReadIniEasyShelf();
            return std::unique_ptr<QWidget>(std::make_unique<Dialog>());
          }};
}

// A GT-frame catalogue loaded from its file (the built-in rows in a
// program folder without one) in a mode.
template <typename Dialog>
SnapScene GTCatalogue(const char* name, int16_t change) {
  // change takes the same values as the mode of the other dialogs, -1 for edit and 0 for select,
  // but it is handed to Load instead of SetSankouMode.
  return {name, [=] {
            auto dialog = std::make_unique<Dialog>();
            dialog->Load(change);
            return std::unique_ptr<QWidget>(std::move(dialog));
          }};
}

SnapScene RTFrameSpan(const char* name, int16_t section) {
  return Shown<DlgRTFrameSpan>(name, [=](DlgRTFrameSpan& d) {
    // The catalogue is read after the dialog is constructed but before ShowForm, which is the step
    // that loads it.
    IniFile::ReadIniRTFrame();
    float top = 0, left = 0;
    // ShowForm gets local variables for the position, the section and the span. The section number
    // is copied first, because the captured value is constant inside the builder.
    int16_t index = section;
    double span = 0;
    d.ShowForm(top, left, index, span);
  });
}

// The dialog is loaded by SetBunken alone; the scenes use 0 and 2.
SnapScene MomentSendan(const char* name, int16_t bunken) {
  return {name, [=] {
            auto dialog = std::make_unique<DlgSetMomentSendan>();
            dialog->SetBunken(bunken);
            return std::unique_ptr<QWidget>(std::move(dialog));
          }};
}

// Follows the same steps as GTCatalogue, for one fixed dialog type: construct, Load with the mode,
// hand over.
SnapScene Daikei(const char* name, int16_t change) {
  return {name, [=] {
            auto dialog = std::make_unique<DlgDaikeiFrame>();
            dialog->Load(change);
            return std::unique_ptr<QWidget>(std::move(dialog));
          }};
}

}  // namespace

// The rows are grouped by dialog, with the edit mode before the select mode where both are shown.
// A new dialog needs the helper that matches how it loads: SetSankouMode, ShowForm, Load or the
// constructor alone. Scene names carry the variant after the dialog's name and must stay distinct
// to tell the pictures apart.
std::vector<SnapScene> ReferenceScenes() {
  // Typed as int16_t so that Sankou deduces that type for its arguments; the plain numbers in the
  // rows are written as int16_t{0} and the like for the same reason.
  constexpr int16_t kEdit = -1, kSelect = 0;
  return {
      Sankou<DlgSankouMasatuRockbolt>("DlgSankouMasatuRockbolt", kEdit),
      Sankou<DlgSankouMasatuRockbolt>("DlgSankouMasatuRockbolt_select", kSelect),
      Sankou<DlgSankouMasatuAnchor>("DlgSankouMasatuAnchor", kEdit),
      Sankou<DlgSankouMasatuAnchor>("DlgSankouMasatuAnchor_select", kSelect),
      Sankou<DlgSankouFutyakuRockbolt>("DlgSankouFutyakuRockbolt", kEdit),
      Sankou<DlgSankouFutyakuRockbolt>("DlgSankouFutyakuRockbolt_select", kSelect),
      Sankou<DlgSankouFutyakuAnchor>("DlgSankouFutyakuAnchor", kEdit),
      Sankou<DlgSankouFutyakuAnchor>("DlgSankouFutyakuAnchor_select", kSelect),
      Sankou<DlgSankouHikiAnzen>("DlgSankouHikiAnzen_rockbolt", int16_t{0}, kEdit),
      Sankou<DlgSankouHikiAnzen>("DlgSankouHikiAnzen_anchor", int16_t{1}, kEdit),
      Sankou<DlgSankouHikiAnzen>("DlgSankouHikiAnzen_anchor_select", int16_t{1}, kSelect),
      Sankou<DlgSankouPlateMage>("DlgSankouPlateMage", kEdit),
      Sankou<DlgSankouPlateMage>("DlgSankouPlateMage_select", kSelect),
      Jibanshiji("DlgSankouJibanshiji", kEdit),
      Jibanshiji("DlgSankouJibanshiji_select", kSelect),
      AnzenKeisuu("DlgSankouAnzenKeisuu", kEdit),
      AnzenKeisuu("DlgSankouAnzenKeisuu_select", kSelect),
      Sankou<DlgSankouOuryoku>("DlgSankouOuryoku", kEdit),
      Sankou<DlgSankouOuryoku>("DlgSankouOuryoku_select", kSelect),
      {"DlgSankouOuryokuBunken", [] { return std::make_unique<DlgSankouOuryokuBunken>(); }},
      Sankou<DlgSankouZaiOuryoku>("DlgSankouZaiOuryoku_anchor", int16_t{0}, kEdit),
      Sankou<DlgSankouZaiOuryoku>("DlgSankouZaiOuryoku_rockbolt", int16_t{1}, kEdit),
      Sankou<DlgSankouZaiOuryoku>("DlgSankouZaiOuryoku_rockbolt_select", int16_t{1}, kSelect),
      Sankou<DlgSankouDanmen>("DlgSankouDanmen", kEdit),
      Sankou<DlgSankouDanmen>("DlgSankouDanmen_select", kSelect),
      Sankou<DlgSankouHakonuki>("DlgSankouHakonuki", kEdit, int16_t{0}),
      Sankou<DlgSankouHakonuki>("DlgSankouHakonuki_select", kSelect, int16_t{0}),
      HakonukiRT("DlgSankouHakonuki_RT2_VU", 2, 0),
      HakonukiRT("DlgSankouHakonuki_RT4_void", 4, 2),
      HakonukiRT("DlgSankouHakonuki_RT1", 1, 0),
      Sankou<DlgSankouSpan>("DlgSankouSpan", kEdit),
      Sankou<DlgSankouSpan>("DlgSankouSpan_select", kSelect),
      Sankou<DlgSankouJyuuryo>("DlgSankouJyuuryo_dokai", int16_t{0}, kEdit, int16_t{0}),
      Sankou<DlgSankouJyuuryo>("DlgSankouJyuuryo_noriwaku", int16_t{1}, kEdit, int16_t{0}),
      Sankou<DlgSankouJyuuryo>("DlgSankouJyuuryo_nakatume", int16_t{2}, kEdit, int16_t{0}),
      Sankou<DlgSankouJyuuryo>("DlgSankouJyuuryo_yuki", int16_t{3}, kEdit, int16_t{0}),
      Sankou<DlgSankouJyuuryo>("DlgSankouJyuuryo_gtframe", int16_t{1}, kEdit, int16_t{1}),
      Sankou<DlgSankouJyuuryo>("DlgSankouJyuuryo_dokai_select", int16_t{0}, kSelect, int16_t{0}),
      Sankou<DlgSankouJyuuryo>("DlgSankouJyuuryo_yuki_select", int16_t{3}, kSelect, int16_t{0}),
      RockSakkou("DlgSankouRockSakkou", 0),
      RockSakkou("DlgSankouRockSakkou_flow", 1),
      RockSakkou("DlgSankouRockSakkou_ranges", 2),
      RockSakkou("DlgSankouRockSakkou_diameters", 3),
      Sankou<DlgKikakuTekkin>("DlgKikakuTekkin", kEdit),
      Sankou<DlgKikakuTekkin>("DlgKikakuTekkin_select", kSelect),
      BoltScene("DlgKikakuRockbolt", kEdit, true),
      BoltScene("DlgKikakuRockbolt_select", kSelect, true),
      BoltScene("DlgKikakuRockbolt_select_general", kSelect, false),
      Catalogued<DlgRTFrame>("DlgRTFrame"),
      RTFrameSpan("DlgRTFrameSpan", 1),
      RTFrameSpan("DlgRTFrameSpan_type1", 2),
      Catalogued<DlgSoilCrete>("DlgSoilCrete"),
      Catalogued<DlgEasyShelf>("DlgEasyShelf"),
      Daikei("DlgDaikeiFrame", kEdit),
      Daikei("DlgDaikeiFrame_select", kSelect),
      GTCatalogue<DlgGTFrame>("DlgGTFrame", kEdit),
      GTCatalogue<DlgGTFrame>("DlgGTFrame_select", kSelect),
      GTCatalogue<DlgGTFormGrid>("DlgGTFormGrid", kEdit),
      GTCatalogue<DlgGTFormGrid>("DlgGTFormGrid_select", kSelect),
      GTCatalogue<DlgAnzenKeisuu>("DlgAnzenKeisuu", kEdit),
      GTCatalogue<DlgAnzenKeisuu>("DlgAnzenKeisuu_select", kSelect),
      GTCatalogue<DlgFukitukeAtu>("DlgFukitukeAtu", kEdit),
      GTCatalogue<DlgFukitukeAtu>("DlgFukitukeAtu_select", kSelect),
      MomentSendan("DlgSetMomentSendan", 0),
      MomentSendan("DlgSetMomentSendan_kousiki", 2),
      Made<DlgSetMomentSoilCrete>("DlgSetMomentSoilCrete"),
      Made<DlgSetSnowDepth>("DlgSetSnowDepth"),
      Made<DlgSetHippariTeigen>("DlgSetHippariTeigen"),
  };
}
