/*
 * Shows RT-frame sections in a locked grid, one row for each, next to a drawing. The constructor
 * lays out the two header rows and then calls Load with the default lists, so the view is filled
 * as soon as it exists. Load sizes the grid to the section list and turns the bar and grade
 * indexes stored in a section into names through BarName and GradeName.
 */
#include "reference/dlg_rt_frame.h"

#include <QSize>

#include "core/catalogue/rtframe_catalogue.h"
#include "core/reference/reference_tables.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_color.h"
#include "shell/page_helpers.h"

namespace {

constexpr int kCols = 14;
constexpr int kUpper = ui::kSpreadHeader, kLower = ui::kSpreadHeader + 1;
constexpr int kStarFirst = 11, kStarLast = 14;

// The index counts from zero. Names are looked up during Load, so a bar renamed in KikakuTekkin
// appears only after the next Load.
QString BarName(int16_t index) {
  if (index < 0 || index >= kTekkinCount) return QString();
  return QString::fromStdString(KikakuTekkin[static_cast<size_t>(index)].Name);
}

QString GradeName(const CDataSDList& grades, int16_t index) {
  if (index < 0 || index >= grades.Count()) return QString();
  // The stored index counts from zero but Item counts from one, so index 0 reads Item(1). The test
  // above must therefore refuse an index equal to Count.
  return QString::fromStdString(grades.Item(static_cast<int16_t>(index + 1)).SDName);
}

}  // namespace

DlgRTFrame::DlgRTFrame(QWidget* parent)
    : CatalogueView("DlgRTFrame", QStringLiteral("RTフレーム規格"),
                    QStringLiteral("※メーカー指定の寸法なので変更できません。"), parent) {
  ui::Spread& grid = *SprdRTFrame;
  grid.SetMaxCols(kCols);
  grid.SetColHeaderRows(2);
  auto header = [&](int col, int row, const char* text, int cols, int rows) {
    grid.SetText(col, row, QString::fromUtf8(text));
    if (cols > 1 || rows > 1) grid.AddCellSpan(col, row, cols, rows);
  };
  header(1, kUpper, "呼び名", 1, 2);
  header(2, kUpper, "枠幅(mm)", 2, 1);
  header(2, kLower, "上面", 1, 1);
  header(3, kLower, "下面", 1, 1);
  header(4, kUpper, "枠高\n(mm)", 1, 2);
  header(5, kUpper, "有効幅\n(mm)", 1, 2);
  header(6, kUpper, "有効高\n(mm)", 1, 2);
  header(7, kUpper, "最小\nかぶり\n(mm)", 1, 2);
  header(8, kUpper, "主鉄筋", 3, 1);
  header(11, kUpper, "スターラップ", 4, 1);
  const char* lower[] = {"径", "材質", "本数"};
  // The same three captions serve the main bars in columns 8 to 10 and the stirrups in columns 11
  // to 13; only the stirrups have a spacing, in column 14.
  for (int i = 0; i < 3; ++i) {
    header(8 + i, kLower, lower[i], 1, 1);
    header(11 + i, kLower, lower[i], 1, 1);
  }
  header(14, kLower, "間隔\n(mm)", 1, 1);
  AddPicture(1, QSize(360, 250));
  Load(DefaultRTFrameList, DefaultSDList);
}

void DlgRTFrame::Load(const CDataRTFrameList& sections, const CDataSDList& grades) {
  ui::Spread& grid = *SprdRTFrame;
  const int rows = sections.Count();
  grid.SetMaxRows(rows);
  grid.SetReDraw(false);
  grid.SetCellType({1, 1, kCols, rows}, ui::CellType::Static());
  grid.SetAlignment({1, 1, kCols, rows}, Qt::AlignCenter);
  grid.SetLock({1, 1, kCols, rows}, true);
  for (int row = 1; row <= rows; ++row) {
    const CDataRTFrameItem& s = sections.Item(static_cast<int16_t>(row));
    grid.SetText(1, row, QString::fromStdString(s.KikakuName));
    grid.SetText(2, row, DlgSankouBase::WholeText(s.b1));
    grid.SetText(3, row, DlgSankouBase::WholeText(s.b2));
    grid.SetText(4, row, DlgSankouBase::WholeText(s.h));
    grid.SetText(5, row, DlgSankouBase::WholeText(s.b));
    grid.SetText(6, row, DlgSankouBase::WholeText(s.d));
    grid.SetText(7, row, page::IntText(s.kaburi));
    grid.SetText(8, row, BarName(s.SyuTekkin));
    grid.SetText(9, row, GradeName(grades, s.SyuSDtype));
    grid.SetText(10, row, page::IntText(s.SyuHonsuu));
    // The flag is compared with kTrue itself, so another non-zero value would count as having no
    // stirrups.
    if (s.IsStarwrap == kTrue) {
      grid.SetText(11, row, BarName(s.StarTekkin));
      grid.SetText(12, row, GradeName(grades, s.StarSDtype));
      grid.SetText(13, row, page::IntText(s.StarHonsuu));
      grid.SetText(14, row, DlgSankouBase::WholeText(s.StarPich));
    } else {
      // Clearing removes any stirrup texts left in this row by an earlier Load, and the grey marks
      // the four cells as not applicable.
      grid.ClearRange({kStarFirst, row, kStarLast, row});
      grid.SetBackColor({kStarFirst, row, kStarLast, row}, ui::VbColor(ui::kDisabledGray));
    }
  }
  grid.SetReDraw(true);
  Loaded();
}
