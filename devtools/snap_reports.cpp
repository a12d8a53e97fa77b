// The windows around the reports and the drafting export.
#include <deque>
#include <memory>

#include "devtools/snap_scene.h"
#include "results/dlg_dravelo.h"
#include "results/dlg_koubai.h"
#include "shell/morvane2.h"

namespace {

SnapScene WaitWindowScene() {
  return {"Morvane2", [] {
            // The object outlives its window, which the tool deletes.
            static std::deque<std::unique_ptr<shell::Morvane2>> kept;
            kept.push_back(std::make_unique<shell::Morvane2>());
            return std::unique_ptr<QWidget>(kept.back()->Window());
          }};
}

template <class Dlg>
SnapScene Dialog(const char* name) {
  return {name, [] { return std::unique_ptr<QWidget>(std::make_unique<Dlg>()); }};
}

}  // namespace

std::vector<SnapScene> ReportScenes() {
  return {WaitWindowScene(), Dialog<DlgKoubai>("DlgKoubai"), Dialog<DlgDravelo>("DlgDravelo")};
}
