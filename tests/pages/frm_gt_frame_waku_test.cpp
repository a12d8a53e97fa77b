// The GT-frame frame page: the defaults of a new case, boxes that hold their
// own ranges, the type box's length, the two pickers and the commit.
#include "pages/frame/frm_gt_frame_waku.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "core/catalogue/gtframe_setting_files.h"
#include "core/common/no_value.h"
#include "platform/ui/forms.h"
#include "platform/ui/im_number.h"
#include "platform/ui/picture_box.h"
#include "reference/dlg_gt_form_grid.h"
#include "reference/dlg_gt_frame.h"
#include "tests/core/temp_program_folder.h"
#include "tests/pages/terrain_page_fixture.h"
#include "tests/reference/dialog_driver.h"

namespace {

using Waku = PageHost<frmGTFrameWaku>;

CDataGTFWakuInf& KeepWaku(const CDataGTFWakuInf& data = CDataGTFWakuInf()) {
  // A deque keeps references to its elements valid while more are added at the end, and a static
  // one lives until the program ends. So the object handed to a page outlives it, and each call
  // gives a new one, free from changes made by earlier tests.
  static std::deque<CDataGTFWakuInf> kept;
  kept.emplace_back().Copy(data);
  return kept.back();
}

std::vector<std::string> Shown(const frmGTFrameWaku& p) {
  std::vector<std::string> texts;
  const ui::ImText* boxes[] = {p.imNWakuHaba, p.imNWakuTakasa, p.imNWakuMenseki, p.imTGTForm,
                               p.imNGTBuzaihaba, p.imNGTKyoudo, p.imNNentyaku};
  for (const ui::ImText* box : boxes)
    texts.push_back(box->Text().toStdString());
  return texts;
}

TEST(frmGTFrameWaku, ANewCaseShowsTheDefaults) {
  Waku h;
  ASSERT_TRUE(h.ready);
  h.page->SetData(KeepWaku());
  EXPECT_EQ(Shown(*h.page), (std::vector<std::string>{"0.50", "0.15", "0.053", "GTフォームⅠ", "0.50", "13.0", "40.0"}));
  EXPECT_EQ(h.page->PicDanmen->ImageList(), "frmGTFrameWaku/ImageList");
  EXPECT_EQ(h.page->PicDanmen->ImageIndex(), 1);
  EXPECT_FALSE(h.page->PicDanmen->Picture().isNull());
}

// Leaving a box stores what it holds; what lies outside its range is emptied
// and stored as no value, without a message.
TEST(frmGTFrameWaku, LeavingABoxStoresWhatItHolds) {
  struct Case {
    // The name is looked up with findChild, so it must equal the control's object name. A wrong
    // one yields a null pointer, which ends the test at the ASSERT_NE.
    const char* box;
    const char* typed;
    const char* shown;
    double stored;  // mm for the lengths
  };
  // Lengths are typed in metres and stored in millimetres: 0.6 becomes "0.60" and 600, 9.99
  // becomes 9990. The other boxes store the typed figure itself, 0.08 being shown as "0.080".
  const Case cases[] = {
      {"imNWakuHaba", "0.6", "0.60", 600},      {"imNWakuHaba", "", "", kNoValue},
      {"imNWakuTakasa", "10", "", kNoValue},    {"imNWakuMenseki", "0.08", "0.080", 0.08},
      {"imNWakuMenseki", "0", "", kNoValue},    {"imNGTBuzaihaba", "9.99", "9.99", 9990},
      {"imNGTKyoudo", "99.9", "99.9", 99.9},    {"imNGTKyoudo", "0.05", "", kNoValue},
      {"imNNentyaku", "0.1", "0.1", 0.1},       {"imNNentyaku", "1.2.3", "", kNoValue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.typed);
    Waku h;
    ASSERT_TRUE(h.ready);
    h.page->SetData(KeepWaku());
    frmGTFrameWaku& p = *h.page;
    auto* box = p.findChild<ui::ImNumber*>(c.box);
    ASSERT_NE(box, nullptr);
    h.Leave(box, c.typed);
    EXPECT_EQ(box->Text().toStdString(), c.shown);
    const CDataGTFWakuInf& d = p.DataGTFWakuInf;
    const std::string name = c.box;
    // Names not listed fall through to Nentyaku, so a row for a new box needs its own branch. An
    // emptied length gives kNoValue from mm(), hence the lengths can be compared like the plain
    // doubles.
    const double stored = name == "imNWakuHaba"      ? d.WakuHaba.mm()
                          : name == "imNWakuTakasa"  ? d.WakuTakasa.mm()
                          : name == "imNGTBuzaihaba" ? d.GTBuzaihaba.mm()
                          : name == "imNWakuMenseki" ? d.WakuMenseki
                          : name == "imNGTKyoudo"    ? d.GTKyoudo
                                                     : d.Nentyaku;
    EXPECT_DOUBLE_EQ(stored, c.stored);
    EXPECT_TRUE(h.messages.Shown().empty());
  }
}

TEST(frmGTFrameWaku, TheTypeBoxTakesTenFullWidthCharacters) {
  Waku h;
  ASSERT_TRUE(h.ready);
  h.page->SetData(KeepWaku());
  ui::ImText* box = h.page->imTGTForm;
  // The limit counts two bytes for a full-width character, so 20 bytes hold ten; the last two of
  // the twelve keys have no effect. The stored name is UTF-8, where the same ten characters take
  // 30 bytes.
  EXPECT_EQ(box->MaxByteLength(), 20);
  box->setFocus();
  // Selecting all lets the first key replace the default name; otherwise that name would take up
  // part of the 20 bytes.
  box->selectAll();
  for (int i = 0; i < 12; ++i) qt_test::PressKey(*box, 0, Qt::NoModifier, QStringLiteral("型"));
  EXPECT_EQ(box->Text(), QString(10, QChar(0x578B)));
  h.other->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(h.page->DataGTFWakuInf.GTName, QString(10, QChar(0x578B)).toStdString());
}

TEST(frmGTFrameWaku, ThePickersFillTheSectionAndTheGeogrid) {
  TempProgramFolder folder;
  IniFile::SetDefaultWaku();
  IniFile::WriteIniWaku();
  IniFile::SetDefaultGTFormGeoGrid();
  // The second geogrid row gets no width before the file is written, so that picking it can show
  // how a missing catalogue value empties a box.
  GTFormGridKikaku[2] = {"GTフォームⅡ", kNoValue, 20.0, "高密度ポリエチレン", "50×50"};
  IniFile::WriteIniGTFormGeoGrid();
  Waku h;
  ASSERT_TRUE(h.ready);
  CDataGTFWakuInf start;
  // Neither start value equals the first catalogue row's 0.50 and 0.053, so a cancelled and an
  // accepted pick can be told apart.
  start.WakuHaba.SetM(0.8);
  start.WakuMenseki = 0.2;
  h.page->SetData(KeepWaku(start));
  frmGTFrameWaku& p = *h.page;
  ui::ModalRecorder modals;
  auto pick = [&](int row, bool ok) {
    // The answer runs later, when the page opens its dialog and pick has already returned. Row and
    // ok are therefore captured by value.
    modals.Answer([row, ok](QDialog& d) {
      auto& dialog = dynamic_cast<DlgSankouBase&>(d);
      ASSERT_TRUE(reference_test::Open(dialog, *dialog.vaSpread1));
      reference_test::Click(*dialog.vaSpread1, 1, row);
      (ok ? dialog.cmdOK : dialog.cmdCancel)->click();
    });
  };
  pick(1, false);
  p.CmdGTFrame->click();
  EXPECT_EQ(p.imNWakuHaba->Text(), "0.80");
  pick(1, true);
  p.CmdGTFrame->click();
  EXPECT_EQ(p.imNWakuHaba->Text(), "0.50");
  EXPECT_EQ(p.imNWakuTakasa->Text(), "0.15");
  EXPECT_EQ(p.imNWakuMenseki->Text(), "0.053");
  EXPECT_EQ(p.DataGTFWakuInf.WakuHaba.mm(), 500);
  EXPECT_DOUBLE_EQ(p.DataGTFWakuInf.WakuMenseki, 0.053);

  // A geogrid row without width empties the width box and stores no value.
  pick(2, true);
  p.CmdGTForm->click();
  EXPECT_EQ(p.imTGTForm->Text(), "GTフォームⅡ");
  EXPECT_EQ(p.imNGTBuzaihaba->Text(), "");
  EXPECT_TRUE(p.DataGTFWakuInf.GTBuzaihaba.IsNull());
  EXPECT_EQ(p.imNGTKyoudo->Text(), "20.0");
  EXPECT_EQ(p.DataGTFWakuInf.GTKyoudo, 20.0);
  pick(1, true);
  p.CmdGTForm->click();
  EXPECT_EQ(p.imNGTBuzaihaba->Text(), "0.50");
  EXPECT_EQ(p.DataGTFWakuInf.GTBuzaihaba.mm(), 500);

  p.CmdNentyaku->click();  // no answer: closed
  // The cancelled pick counts too: two openings for the frame, two for the geogrid and one for the
  // last button, which is why the names are checked at 0, 2 and 4.
  ASSERT_EQ(modals.shown.size(), 5u);
  EXPECT_EQ(modals.shown[0].name, "DlgGTFrame");
  EXPECT_EQ(modals.shown[0].title, "GTフレーム枠断面の選択");
  EXPECT_EQ(modals.shown[2].name, "DlgGTFormGrid");
  EXPECT_EQ(modals.shown[4].name, "DlgNentyaku");
  EXPECT_EQ(modals.shown[4].title, "改良土（短繊維混合補強砂）の規格・強度について");
}

// GetData marks the document and the results only when a value differs; the
// type name alone is such a value.
TEST(frmGTFrameWaku, GetDataMarksTheDocumentOnlyOnAChange) {
  for (const char* name : {"GTフォームⅠ", "GTフォームⅢ"}) {
    SCOPED_TRACE(name);
    Waku h;
    ASSERT_TRUE(h.ready);
    CDataGTFWakuInf& data = KeepWaku();
    h.page->SetData(data);
    h.Leave(h.page->imTGTForm, QString::fromUtf8(name));
    // Going through the width box without typing must not change its value, or the run with the
    // unchanged name would mark the document.
    h.Pass(h.page->imNWakuHaba);
    h.page->GetData(data);
    const bool changed = std::string(name) != "GTフォームⅠ";
    EXPECT_EQ(ModifyFlag, changed ? kTrue : kFalse);
    EXPECT_EQ(InsKekkaDirtyFlag, changed ? kTrue : kFalse);
    EXPECT_EQ(data.GTName, name);
    EXPECT_EQ(data.WakuHaba.mm(), 500);
  }
}

}  // namespace
