/*
 * Shows the chosen catalogue section and its limit-state results, and decides whether the report
 * may be printed. SetData stores pointers to the case's objects and calls Fill; the grid methods
 * then read through those pointers. Bars and stirrups come from the catalogue item, most check
 * results from TateInsKekkaLineSeinou, and the design moment and shear from a reader set up on
 * CurNori().
 */
#include "results/frm_kekka_rt_frame.h"

#include <cstddef>

#include "core/common/no_value_math.h"
#include "core/data/data_ancbar.h"
#include "core/data/data_kekka.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_plate.h"
#include "core/catalogue/data_rtframe_list.h"
#include "core/data/data_smart_reader.h"
#include "core/data/data_tikei.h"
#include "core/design_case.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "platform/ui/spread.h"
#include "results/kekka_grids.h"

using NoValueMath::Has;
using namespace results::grids;

namespace {

// The chosen catalogue section, or none for an index outside the list.
const CDataRTFrameItem* Chosen(const CDataNoriwaku& w) {
  // The list counts from 1: with five sections, indexes 0 and 6 both give none.
  const int16_t i = w.RTFrameSelectIndex;
  if (i < 1 || i > w.RTFrameData().Count()) return nullptr;
  return &w.RTFrameData().Item(i);
}

// Bar numbers count from 0; one outside the table gives an empty name.
QString BarName(int16_t no) {
  if (no < 0 || no >= kTekkinCount) return {};
  return QString::fromStdString(KikakuTekkin[static_cast<std::size_t>(no)].Name);
}

}  // namespace

frmKekkaRTFrame::frmKekkaRTFrame(QWidget* parent)
    : KekkaCataloguePage(parent, kFormName, "枠の検討結果", "RTFrame/Syousai/index.htm") {
  SetupJyouken(*SpdJyouken);
}

// All three pointers are set before Fill, because the grid methods dereference them without a
// test. The objects must stay alive as long as the page uses them.
void frmKekkaRTFrame::SetData(CDataTikei& DataTikei, CDataKekka& DataKekka, CDataNoriwaku& DataNoriwaku) {
  tikei_ = &DataTikei;
  kekka_ = &DataKekka;
  noriwaku_ = &DataNoriwaku;
  Fill();
}

bool frmKekkaRTFrame::HasData() const { return tikei_ && kekka_ && noriwaku_; }

void frmKekkaRTFrame::SetSpreadJyouken() {
  const CDataNoriwaku& w = *noriwaku_;
  const CDataRTFrameItem* item = Chosen(w);
  QString section;
  // Widths and height are joined as in 200-300-250 (mm); without a catalogue item the text stays
  // empty.
  if (item)
    section = Fmt(w.RTFrameb1(), "0") + "-" + Fmt(w.RTFrameb2(), "0") + "-" + Fmt(item->h, "0") + " (mm)";
  // The vertical span comes first: ly 1.2 and lx 1.5 read 1.200×1.500 (m). Both must be present,
  // or the cell stays blank.
  const QString span =
      Has(w.ly) && Has(w.lx) ? Fmt(w.ly, "0.000") + "×" + Fmt(w.lx, "0.000") + " (m)" : QString();
  SetFrameRows(*SpdJyouken, "規格名", w.RTFrameSelectIndex != kNoValueInt16 ? QString::fromStdString(w.GetRTFrameName()) : QString(),
               "断面（上面-下面-枠高）", section, "スパン長(縦×横)", span);
  SetShapeRows(*tikei_, ShapeTable::RTFrame);
}

void frmKekkaRTFrame::SetSpreadKekka() {
  ui::Spread& g = *SpdKekka;
  SetupResultGrid(g, 12, 2, 3);
  // The three header rows are counted upwards from kSpreadHeader.
  const int top = ui::kSpreadHeader, mid = top + 1, low = top + 2;
  auto head = [&g](int col, int row, const QString& text, int cols, int rows) {
    g.SetText(col, row, text);
    if (cols > 1 || rows > 1) g.AddCellSpan(col, row, cols, rows);
  };
  head(1, top, "主鉄筋", 2, 1);
  head(1, mid, "径", 1, 2);
  // Only for section 1 does the heading leave out that the count is per side.
  head(2, mid, noriwaku_->RTFrameSelectIndex == 1 ? QString("本数") : QString("本数\n(片側)"), 1, 2);
  head(3, top, "スターラップ", 3, 1);
  head(3, mid, "径", 1, 2);
  head(4, mid, "本数", 1, 2);
  head(5, mid, "間隔\n(mm)", 1, 2);
  head(6, top, "終局限界状態", 6, 1);
  head(6, mid, "設計曲げ\nモーメント\nMd(kN・m)", 1, 2);
  head(7, mid, "設計\nせん断力\nVd(kN)", 1, 2);
  head(8, mid, "曲げモーメント", 2, 1);
  head(8, low, "鉄筋比", 1, 1);
  head(9, low, "安全性", 1, 1);
  head(10, mid, "せん断力", 2, 1);
  head(10, low, "斜め圧縮\n破壊", 1, 1);
  head(11, low, "安全性", 1, 1);
  head(12, top, "総合\n判定", 1, 3);
  for (int c = 1; c <= 12; ++c) g.SetColWidth(c, c == 6 || c == 7 ? 84 : c == 8 ? 78 : 62);
  g.SetRowHeight(mid, 24);

  const CDataKekkaLineSeinou& L = kekka_->TateInsKekkaLineSeinou;
  const CDataRTFrameItem* item = Chosen(*noriwaku_);
  if (item) {
    g.SetText(1, 1, BarName(item->SyuTekkin));
    g.SetText(2, 1, Fmt(item->SyuHonsuu, "#0"));
  }
  // Without a catalogue item or stirrups, columns 3 to 5 and the diagonal compression column show
  // a dash instead of numbers.
  const bool stirrups = item && item->IsStarwrap == -1;
  if (stirrups) {
    g.SetText(3, 1, BarName(item->StarTekkin));
    g.SetText(4, 1, Fmt(item->StarHonsuu, "#0"));
    g.SetText(5, 1, Fmt(item->StarPich, "0"));
  } else {
    for (int c = 3; c <= 5; ++c) g.SetText(c, 1, "－");
  }
  // Diagonal compression.
  if (stirrups && Has(L.Vyd)) {
    // Only a judgement of 0 turns both rows red; any other value prints black.
    const uint32_t color = L.VwcdHantei == 0 ? kRed : kBlack;
    Put(g, 10, 1, Fmt(L.Vyd, "0.00"), color);
    Put(g, 10, 2, QString::fromStdString(L.VwcdFugou) + Fmt(L.Vwcd, "0.00"), color);
  } else if (!stirrups) {
    g.SetText(10, 1, "－");
    g.SetText(10, 2, "－");
  }
  CDataSmartReader reader;
  reader.Init(CurNori());
  g.SetText(6, 1, Fmt(reader.Md(2, 1), "0.00"));
  // Without a value here the shear force and its safety check both show dashes, so an absent check
  // is not taken for a blank result.
  if (!Has(reader.VDash(2, 1))) {
    g.SetText(7, 1, "－");
    g.SetText(11, 1, "－");
    g.SetText(11, 2, "－");
  } else {
    g.SetText(7, 1, Fmt(reader.Vpd(2, 1), "0.00"));
    if (Has(L.GanmaiV1)) {
      const uint32_t color = L.GanmaiV1Hantei == 0 ? kRed : kBlack;
      Put(g, 11, 1, Fmt(L.GanmaiV1, "0.00"), color);
      Put(g, 11, 2, "≦1.00", color);
    }
  }
  if (Has(L.p)) {
    g.SetText(8, 1, Fmt(L.p, "0.00000"));
    g.SetText(8, 2, QString::fromStdString(L.pb75Fugou) + Fmt(L.pb75, "0.00000"));
  }
  if (Has(L.GanmaiM)) {
    const uint32_t color = L.GanmaiMHantei == 0 ? kRed : kBlack;
    Put(g, 9, 1, Fmt(L.GanmaiM, "0.00"), color);
    Put(g, 9, 2, "≦1.00", color);
  }
  if (L.GanmaiMHantei != -1) {
    // Blue only for an accepted section: a damaged judgement reads as a failure.
    PutJudgement(g, 12, 1, L.CanHaiti == -1);
  }
  g.SetAlignment(ui::CellRange(12, 1), Qt::AlignCenter);
  g.SetAlignment(ui::CellRange(1, 1, 1, 2), Qt::AlignCenter);
  g.SetAlignment(ui::CellRange(3, 1, 3, 2), Qt::AlignCenter);
  FitGrid(g);
}

bool frmKekkaRTFrame::IsPrintReady() const {
  // This value is required in every case, before the branch on the case type.
  if (!Has(kekka_->TateInsKekkaLineSeinou.Tugite.ld)) return false;
  CNoriBase& nori = CurNori();
  // Outside the combined cases only the anchor bar input decides; the combined ones go on to the
  // plate.
  if (!MainModule2::IsCurHeiyouCase()) {
    const CDataAncBar& bar = nori.DataAncBar();
    return bar.IsAncBar != -1 || bar.CheckDataInput();
  }
  const CDataPlate& p = nori.DataPlate();
  // The design method picks the bearing value: SiatuSeinou for type 0, Siatu otherwise.
  const double siatu = CurSyousaType != 0 ? p.Siatu : p.SiatuSeinou;
  // A check whose flag is not -1 counts as ready; one that is switched on needs its values.
  const bool bearing = p.IsSiatuOuryoku != -1 || Has(siatu);
  const bool plate = p.IsPlateKentou != -1 || (Has(p.Atusa) && Has(p.HituyouAtusa));
  return bearing && plate;
}
