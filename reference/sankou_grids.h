// Grid layouts more than one reference dialog shows.
#pragma once

#include <QString>

namespace ui {
class Spread;
}

namespace sankou_grids {

// The refusal of the clay row, whose friction is a formula of c.
inline constexpr const char* kClayRefused = "粘性土は選択することができません。";

// A cell that shows a fixed text ("0.8×c", "～", "－"), centred.
void SetFixedText(ui::Spread& grid, int col, int row, const QString& text);

// One header column numbering the data rows 1, 2, ...
void SetRowNumbers(ui::Spread& grid);

// The 15 ground types of the skin-friction tables in three header columns
// under the corner "地盤の種類", with one header row above the data: rock
// (rows 1-4), gravel and sand by N value (5-9, 10-14), clay (15) with the
// given sub-type text.
void SetGroundTypeHeaders(ui::Spread& grid, const QString& claySubType);

}  // namespace sankou_grids
