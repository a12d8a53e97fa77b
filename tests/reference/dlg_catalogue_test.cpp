/*
 * Drives the catalogue dialogs as a user would and checks the grid cells, the buttons, the values
 * handed back and the files written. View and edit tests build a dialog directly; for a modal call
 * the script is queued with the recorder first, since the call returns only once the dialog has
 * been answered. A result of -1 means OK and 0 means cancel, and a cancelled choice must leave the
 * caller's variables as they were. Grid columns and rows count from 1.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <filesystem>

#include "core/catalogue/catalogue_file.h"
#include "core/catalogue/easy_shelf_catalogue.h"
#include "core/catalogue/gtframe_setting_files.h"
#include "core/catalogue/rtframe_catalogue.h"
#include "core/catalogue/soil_crete_catalogue.h"
#include "core/common/no_value.h"
#include "platform/ui/forms.h"
#include "platform/ui/vb_color.h"
#include "reference/dlg_anzen_keisuu.h"
#include "reference/dlg_daikei_frame.h"
#include "reference/dlg_easy_shelf.h"
#include "reference/dlg_fukituke_atu.h"
#include "reference/dlg_gt_form_grid.h"
#include "reference/dlg_gt_frame.h"
#include "reference/dlg_rt_frame.h"
#include "reference/dlg_rt_frame_span.h"
#include "reference/dlg_soil_crete.h"
#include "tests/core/temp_program_folder.h"
#include "tests/reference/dialog_driver.h"

namespace {

using reference_test::Click;
using reference_test::Enter;
using reference_test::Key;
using reference_test::Open;

// Every catalogue from its built-in rows, the files in a fresh program
// folder.
class Catalogue : public reference_test::DialogTest {
 protected:
  // The base class restores the default settings first, and the catalogues are read on top of
  // them. The folder is a member, so it already exists when these reads run.
  void SetUp() override {
    DialogTest::SetUp();
    IniFile::ReadIniRTFrame();
    IniFile::ReadIniSoilCrete();
    IniFile::ReadIniEasyShelf();
  }
  TempProgramFolder folder_;
};

TEST_F(Catalogue, RTListShowsBarsAndGradesAndGreysTheStirrupsOfSectionsWithout) {
  // The entries are changed before the dialog is built, because its constructor fills the grid. An
  // unset or out-of-range index must give an empty cell: grade in row 2, bar in row 3, grade in
  // row 4.
  DefaultRTFrameList.Item(2).SyuSDtype = kNoValueInt16;
  DefaultRTFrameList.Item(3).SyuTekkin = 12;  // past the bar table
  DefaultRTFrameList.Item(4).SyuSDtype = 2;   // past the grade list
  DlgRTFrame dialog;
  ui::Spread& grid = *dialog.SprdRTFrame;
  ASSERT_EQ(grid.MaxRows(), 6);
  EXPECT_EQ(dialog.windowTitle(), "RTフレーム規格");
  EXPECT_EQ(dialog.cmdCancel->text(), "閉じる");
  // The dialog is never shown in this test, so isVisible would be false for any button.
  // isVisibleTo asks whether it would appear along with the dialog.
  EXPECT_FALSE(dialog.cmdOK->isVisibleTo(&dialog));
  struct Case {
    int col, row;
    const char* shown;
  };
  const Case cases[] = {
      {1, 1, "RTⅠ型"}, {2, 1, "130"},   {3, 1, "330"},  {7, 1, "40"},     {8, 1, "D10"}, {9, 1, "SD295A"},
      {10, 1, "2"},     {9, 2, ""},      {8, 3, ""},     {9, 4, ""},       {8, 5, "D13"}, {11, 6, "D10"},
      {12, 6, "SD295A"}, {13, 6, "2"},   {14, 6, "200"},
  };
  for (const auto& c : cases) EXPECT_EQ(grid.GetText(c.col, c.row).toStdString(), c.shown) << c.col << "," << c.row;
  // Columns 11 to 14 hold the stirrup data. Row 1 has none and is empty and grey; row 6 has it and
  // must keep its normal colour.
  for (int col = 11; col <= 14; ++col) {
    EXPECT_EQ(grid.GetText(col, 1), "") << col;
    EXPECT_EQ(grid.BackColor(col, 1), ui::VbColor(ui::kDisabledGray)) << col;
    EXPECT_NE(grid.BackColor(col, 6), ui::VbColor(ui::kDisabledGray)) << col;
  }
  EXPECT_TRUE(grid.Locked(1, 1));
}

TEST_F(Catalogue, RTSpansByTheSectionKindAndTheChosenOneBack) {
  // The pick is a grid row, and the span is the figure expected from it: row 2 of section 1 reads
  // 1.200×1.200 and gives 1.2.
  struct Case {
    int16_t section;
    int pick;
    std::vector<std::string> rows;
    double span;
  };
  const Case cases[] = {
      {1, 2, {"1.000×1.000", "1.200×1.200", "1.300×1.300", "1.500×1.500"}, 1.2},
      {2, 4, {"1.200×1.200", "1.300×1.300", "1.500×1.500", "1.700×1.700", "2.000×2.000"}, 1.7},
      {5, 1, {"1.300×1.300", "1.500×1.500", "1.700×1.700", "2.000×2.000"}, 1.3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    ui::ModalRecorder modal;
    std::vector<std::string> rows;
    // Runs inside ShowForm. A failed ASSERT leaves only this function, not the test, so the rows
    // are gathered here and compared after the call.
    modal.Answer([&](QDialog& d) {
      auto& dialog = static_cast<DlgRTFrameSpan&>(d);
      EXPECT_EQ(dialog.LblKikaku->text(), QString::fromStdString(DefaultRTFrameList.Item(c.section).KikakuName));
      ASSERT_TRUE(Open(dialog, *dialog.SprdSpan));
      for (int row = 1; row <= dialog.SprdSpan->MaxRows(); ++row)
        rows.push_back(dialog.SprdSpan->GetText(1, row).toStdString());
      EXPECT_TRUE(dialog.SprdSpan->Locked(1, 1));
      Click(*dialog.SprdSpan, 1, c.pick);
      dialog.cmdOK->click();
    });
    float top = 1200, left = 1500;
    int16_t index = c.section;
    double span = 0;
    DlgRTFrameSpan dialog;
    EXPECT_EQ(dialog.ShowForm(top, left, index, span), -1);
    EXPECT_EQ(rows, c.rows);
    EXPECT_DOUBLE_EQ(span, c.span);
    EXPECT_EQ(dialog.cmdOK->text(), "選択");
    ASSERT_EQ(modal.shown.size(), 1u);
    EXPECT_EQ(modal.shown[0].title, "RTフレーム標準スパン");
  }
  // キャンセル leaves the span alone.
  ui::ModalRecorder modal;
  modal.Answer([](QDialog& d) { static_cast<DlgRTFrameSpan&>(d).cmdCancel->click(); });
  // A value that is in none of the lists, so any write to it on cancel would show.
  double span = 9;
  EXPECT_EQ(DlgRTFrameSpan::Select(nullptr, 0, 0, 1, span), 0);
  EXPECT_EQ(span, 9);
}

// Here the whole grid is disabled, not just its cells locked. Both lists are filled by the
// constructor, so nothing is loaded or shown before the cells are read.
TEST_F(Catalogue, SoilCreteAndEasyShelfListsAreViewOnly) {
  DlgSoilCrete soil;
  EXPECT_FALSE(soil.SprdSoilCrete->isEnabled());
  EXPECT_EQ(soil.windowTitle(), "ソイルクリート規格");
  EXPECT_EQ(soil.SprdSoilCrete->MaxRows(), 4);
  EXPECT_EQ(soil.SprdSoilCrete->GetText(1, 1), "Mタイプ");
  EXPECT_EQ(soil.SprdSoilCrete->GetText(2, 1), "350");
  EXPECT_EQ(soil.SprdSoilCrete->GetText(3, 1), "150");
  EXPECT_EQ(soil.SprdSoilCrete->GetText(4, 1), "0.0398");
  DlgEasyShelf easy;
  EXPECT_FALSE(easy.SprdEasyShelf->isEnabled());
  EXPECT_EQ(easy.windowTitle(), "イージーシェルフ規格");
  EXPECT_EQ(easy.SprdEasyShelf->MaxRows(), 8);
  EXPECT_EQ(easy.SprdEasyShelf->GetText(1, 6), "サンボタイプ(S1300)");
  EXPECT_EQ(easy.SprdEasyShelf->GetText(3, 6), "D13");
  EXPECT_EQ(easy.SprdEasyShelf->GetText(4, 6), "3");
  EXPECT_EQ(easy.SprdEasyShelf->GetText(2, 3), "2.00");
}

TEST_F(Catalogue, TheTrapezoidViewOnlySetsItsFlag) {
  // With -1 the cells can be edited and the button reads OK; with 0 they are locked and the button
  // offers to take the values over. The result depends only on the button pressed.
  struct Case {
    int16_t change;
    bool ok;
    int16_t result;
    const char* title;
    const char* button;
    bool locked;
  };
  const Case cases[] = {{-1, true, -1, "参考値の編集", "OK", false},
                        {0, true, -1, "参考値の選択", "代入", true},
                        {0, false, 0, "参考値の選択", "代入", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    ui::ModalRecorder modal;
    modal.Answer([&](QDialog& d) {
      auto& dialog = static_cast<DlgDaikeiFrame&>(d);
      EXPECT_EQ(dialog.cmdOK->text(), c.button);
      EXPECT_EQ(dialog.SprdDaikei->Locked(1, 1), c.locked);
      (c.ok ? dialog.cmdOK : dialog.cmdCancel)->click();
    });
    DlgDaikeiFrame dialog;
    EXPECT_EQ(dialog.ShowForm(c.change), c.result);
    ASSERT_EQ(modal.shown.size(), 1u);
    EXPECT_EQ(modal.shown[0].title, c.title);
    EXPECT_EQ(modal.shown[0].name, "DlgDaikeiFrame");
  }
}

// The GT-frame catalogues, edited as a user does in a shown dialog.
class GTCatalogue : public reference_test::DialogTest {
 protected:
  TempProgramFolder folder_;
  // Raw bytes, so that two readings can be compared for an untouched file.
  static std::string FileOf(std::string_view name) {
    return TempProgramFolder::Bytes(IniFile::CataloguePath(name));
  }
};

TEST_F(GTCatalogue, FrameEditsReachTheFileAndTheNextOpeningShowsTheFile) {
  {
    DlgGTFrame dialog;
    // Loading with -1 opens the catalogue for editing. It fills the grid and so has to come before
    // the cells are read or typed into.
    dialog.Load(-1);
    ASSERT_TRUE(Open(dialog, *dialog.SprdWaku));
    ui::Spread& grid = *dialog.SprdWaku;
    EXPECT_EQ(dialog.windowTitle(), "GTフレーム枠断面の編集");
    EXPECT_EQ(grid.GetText(1, 1), "0.500");
    EXPECT_EQ(grid.GetText(3, 1), "0.053");
    EXPECT_EQ(grid.GetText(1, 2), "");
    // Leaving the cell is what triggers the check of the typed text, so each entry can be read
    // back straight away.
    Enter(grid, 1, 1, "0.6");
    Enter(grid, 2, 2, "0");  // a zero is no value
    EXPECT_EQ(grid.GetText(2, 2), "");
    Enter(grid, 3, 2, "12");  // past the area's range
    EXPECT_EQ(grid.GetText(3, 2), "");
    Enter(grid, 3, 3, "0.08");
    dialog.cmdOK->click();
    EXPECT_EQ(dialog.bOKCancel, -1);
  }
  EXPECT_NE(FileOf(IniFile::kWakuFileName).find("0.6"), std::string::npos);
  GTFrameKikaku[1].b = 0;  // the file, not memory, is what the next opening shows
  {
    DlgGTFrame dialog;
    dialog.Load(-1);
    EXPECT_EQ(dialog.SprdWaku->GetText(1, 1), "0.600");
    EXPECT_EQ(dialog.SprdWaku->GetText(3, 3), "0.080");
  }
  // A file changed outside the program.
  GTFrameKikaku[4].Bikou = "現場変更";
  GTFrameKikaku[4].h = 0.2;
  ASSERT_TRUE(IniFile::WriteIniWaku());
  // Changed in memory only, after the write: the 0.200 seen below can then have come from nowhere
  // but the file.
  GTFrameKikaku[4].h = kNoValue;
  DlgGTFrame dialog;
  dialog.Load(-1);
  EXPECT_EQ(dialog.SprdWaku->GetText(2, 4), "0.200");
  EXPECT_EQ(dialog.SprdWaku->GetText(4, 4), "現場変更");
}

TEST_F(GTCatalogue, SelectHandsOutTheRowOnlyAfterOk) {
  IniFile::ReadIniWaku();
  IniFile::ReadIniGTFormGeoGrid();
  // The strength is zero, which has to be handed out as no value. Writing the row as well puts it
  // both in memory and in the file.
  GTFormGridKikaku[2] = {"GTフォームⅡ", 0.4, 0, "高密度ポリエチレン", "50×50"};
  IniFile::WriteIniGTFormGeoGrid();
  // An empty row can be chosen too: OK on row 3 returns -1 with an empty name and both figures
  // unset. The cancelled case keeps the starting values "keep", 7 and 8.
  struct Case {
    int row;
    bool ok;
    const char* name;
    double haba, kyoudo;
  };
  const Case cases[] = {{1, true, "GTフォームⅠ", 0.5, 13.0},
                        {2, true, "GTフォームⅡ", 0.4, kNoValue},
                        {3, true, "", kNoValue, kNoValue},
                        {1, false, "keep", 7, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    ui::ModalRecorder modal;
    modal.Answer([&](QDialog& d) {
      auto& dialog = static_cast<DlgGTFormGrid&>(d);
      ASSERT_TRUE(Open(dialog, *dialog.SprdGrid));
      EXPECT_TRUE(dialog.SprdGrid->Locked(2, 1));
      Click(*dialog.SprdGrid, 1, c.row);
      (c.ok ? dialog.cmdOK : dialog.cmdCancel)->click();
    });
    std::string name = "keep";
    double haba = 7, kyoudo = 8;
    EXPECT_EQ(DlgGTFormGrid::Select(nullptr, name, haba, kyoudo), c.ok ? -1 : 0);
    EXPECT_EQ(modal.shown[0].title, "ジオグリッド（GTフォーム）の選択");
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(haba, c.haba);
    EXPECT_EQ(kyoudo, c.kyoudo);
  }
  // The frame: lengths in metres, an empty cell leaving its length unset.
  ui::ModalRecorder modal;
  // OK without a click takes row 1, where the cursor stands on opening.
  modal.Answer([](QDialog& d) {
    auto& dialog = static_cast<DlgGTFrame&>(d);
    ASSERT_TRUE(Open(dialog, *dialog.SprdWaku));
    dialog.cmdOK->click();
  });
  MLength b, h;
  b.SetM(9);
  double a = 9;
  EXPECT_EQ(DlgGTFrame::Select(nullptr, b, h, a), -1);
  EXPECT_DOUBLE_EQ(b.M(), 0.5);
  EXPECT_DOUBLE_EQ(h.M(), 0.15);
  EXPECT_DOUBLE_EQ(a, 0.053);
}

TEST_F(GTCatalogue, SafetyFactorsBelowOneAreClearedAsTheEditEnds) {
  DlgAnzenKeisuu dialog;
  dialog.Load(-1);
  ASSERT_TRUE(Open(dialog, *dialog.SprdAnzen));
  ui::Spread& grid = *dialog.SprdAnzen;
  EXPECT_EQ(grid.GetText(1, 1), "1.10");
  // The limit itself is allowed: 0.95 is cleared, while 1 stays and shows as 1.00.
  Enter(grid, 5, 1, "0.95");
  EXPECT_EQ(grid.GetText(5, 1), "");
  Enter(grid, 5, 2, "1.05");
  EXPECT_EQ(grid.GetText(5, 2), "1.05");
  Enter(grid, 1, 2, "1");
  EXPECT_EQ(grid.GetText(1, 2), "1.00");
  dialog.cmdOK->click();
  // Read again so that the table holds what OK saved. The cleared factor returns as no value, not
  // as zero.
  IniFile::ReadIniAnzenKeisuu();
  EXPECT_EQ(AnzenKeisuuKikaku[1].Ganmaa, kNoValue);
  EXPECT_EQ(AnzenKeisuuKikaku[2].Ganmaa, 1.05);
  EXPECT_EQ(AnzenKeisuuKikaku[2].Ganmamg, 1.0);
  // Select: the seven factors of the row, empty ones unset.
  ui::ModalRecorder modal;
  modal.Answer([](QDialog& d) {
    auto& dialog = static_cast<DlgAnzenKeisuu&>(d);
    ASSERT_TRUE(Open(dialog, *dialog.SprdAnzen));
    dialog.cmdOK->click();
  });
  double g[7] = {0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(DlgAnzenKeisuu::Select(nullptr, g[0], g[1], g[2], g[3], g[4], g[5], g[6]), -1);
  // The fifth factor is unset because the edit above cleared and saved it, so this half of the
  // test depends on the first.
  const double expected[] = {1.1, 2.0, 1.1, 1.3, kNoValue, 1.0, 1.2};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(g[i], expected[i]) << i;
}

TEST_F(GTCatalogue, ThicknessShowsInCmAtOnceAndCancelLeavesTheFile) {
  IniFile::ReadIniFukitukeAtu();
  // Taken before any edit, for the comparison after cancel.
  const std::string before = FileOf(IniFile::kFukitukeAtuFileName);
  {
    DlgFukitukeAtu dialog;
    dialog.Load(-1);
    ASSERT_TRUE(Open(dialog, *dialog.SprdAtu));
    ui::Spread& grid = *dialog.SprdAtu;
    EXPECT_EQ(grid.GetText(1, 1), "3");
    EXPECT_EQ(grid.GetText(1, 7), "10");
    EXPECT_TRUE(grid.Locked(1, 1));
    // Lengths are typed in metres in column 2, and the locked column 1 follows in centimetres:
    // 0.05 becomes 5 without OK.
    Enter(grid, 2, 8, "0.05");
    EXPECT_EQ(grid.GetText(1, 8), "5");
    // Delete over a block of thicknesses.
    grid.SetSelection({2, 1, 2, 3});
    // The block covers rows 1 to 3 of column 2. The centimetre cells beside it must empty as well,
    // while row 4 below keeps its 6.
    Key(grid, Qt::Key_Delete);
    EXPECT_EQ(grid.GetText(2, 2), "");
    EXPECT_EQ(grid.GetText(1, 2), "");
    EXPECT_EQ(grid.GetText(1, 4), "6");
    dialog.cmdCancel->click();
  }
  // The edits lived in the grid alone, so the next opening shows the old 4 in row 2 and nothing in
  // row 8.
  EXPECT_EQ(FileOf(IniFile::kFukitukeAtuFileName), before);
  DlgFukitukeAtu dialog;
  dialog.Load(-1);
  EXPECT_EQ(dialog.SprdAtu->GetText(1, 2), "4");
  EXPECT_EQ(dialog.SprdAtu->GetText(2, 8), "");
  // Select: a new length of the row's thickness.
  ui::ModalRecorder modal;
  modal.Answer([](QDialog& d) {
    auto& dialog = static_cast<DlgFukitukeAtu&>(d);
    ASSERT_TRUE(Open(dialog, *dialog.SprdAtu));
    Click(*dialog.SprdAtu, 2, 3);
    dialog.cmdOK->click();
  });
  MLength atu;
  EXPECT_EQ(DlgFukitukeAtu::Select(nullptr, atu), -1);
  EXPECT_DOUBLE_EQ(atu.M(), 0.05);
}

TEST_F(GTCatalogue, AFailedWriteSaysSoAndNothingCrashes) {
  // A folder where the file should be: no file can replace it.
  std::filesystem::create_directories(folder_ / "IniFile" / "IniWaku.ini");
  DlgGTFrame dialog;
  // The folder cannot be read as a file either, and the dialog then shows the built-in rows.
  dialog.Load(-1);
  EXPECT_EQ(dialog.SprdWaku->GetText(1, 1), "0.500");
  ASSERT_TRUE(Open(dialog, *dialog.SprdWaku));
  Enter(*dialog.SprdWaku, 1, 1, "0.7");
  // Drops whatever was reported up to now, so the single message counted below belongs to the OK
  // click.
  messages.Clear();
  dialog.cmdOK->click();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "ファイルに書き込めません。 :IniWaku.ini");
  // The failed write must not have removed what stood in its place.
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "IniFile" / "IniWaku.ini"));
}

}  // namespace
