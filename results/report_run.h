// The report buttons of the catalogue-frame and GT-frame result pages:
// while a report runs, the page's report buttons and the window hosting the
// page are disabled (no step click can unload the page meanwhile); a Word
// report shows the wait window over the page, whose cancel ends the output.
#pragma once

#include <cstdint>
#include <functional>

class QWidget;

namespace results {

using ButtonsEnabled = std::function<void(bool enabled)>;

void RunPrintPreview(QWidget& page, const ButtonsEnabled& buttons, int16_t index);
// cancel: what the wait window's cancel button calls.
void RunWordReport(QWidget& page, const ButtonsEnabled& buttons, int16_t index, std::function<void()> cancel);

}  // namespace results
