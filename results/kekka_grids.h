// Small helpers of the catalogue-frame result grids: number texts, coloured
// cells, the judgement cell and the conditions grid of the three pages.
#pragma once

#include <QString>
#include <cstdint>

class CDataNoriwaku;

namespace ui {
class Spread;
}

namespace results::grids {

inline constexpr uint32_t kBlack = 0;
inline constexpr uint32_t kRed = 255;
inline constexpr uint32_t kBlue = 0xFF0000;

// The value in the picture; empty without a value.
QString Fmt(double v, const char* pattern);
QString Fmt(int16_t v, const char* pattern);
void Put(ui::Spread& g, int col, int row, const QString& text, uint32_t color);
// "OK" in blue or "OUT" in red.
void PutJudgement(ui::Spread& g, int col, int row, bool ok);
// Pixels of a column n characters wide.
int CharWidth(int characters);

// The conditions grid: "項目" and "値", "のり枠" over rows 1 to 3 and "形状"
// over rows 4 to 7.
void SetupJyouken(ui::Spread& g);
void SetFrameRows(ui::Spread& g, const char* name1, const QString& value1, const char* name2,
                  const QString& value2, const char* name3, const QString& value3);
// "by × hy" in plain numbers, only when by is set.
QString SectionText(const CDataNoriwaku& w);

// A fresh results grid of that shape: static, locked, centred judgements.
void SetupResultGrid(ui::Spread& g, int cols, int rows, int headerRows);
void FitGrid(ui::Spread& g);

}  // namespace results::grids
