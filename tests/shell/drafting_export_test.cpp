/*
 * Exercises the XML exchange file that Lintrexcall builds from the current design case, and the
 * steps around it: writing it into the program folder, starting the join tool on it and removing
 * it. The fixture creates the design cases and points the program folder at a temporary one. A
 * test that looks at the XML then picks its case through the global CurNoriNo, fills that case's
 * data through CurNori() and parses the bytes back to compare items by category and position.
 * CurNoriNo has to be set before CurNori() or an export call, since neither is told the case in
 * any other way.
 */
#include "shell/lintrexcall.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>

#include "cases/case_factory.h"
#include "core/app_version.h"
#include "core/design_case.h"
#include "core/noribase_list.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "platform/text/cp932.h"
#include "platform/ui/launcher.h"
#include "platform/ui/message_service.h"
#include "shell/app_paths.h"
#include "shell/document_file.h"
#include "shell/xml_module.h"

namespace {

class DraftingExport : public testing::Test {
 protected:
  // Shared state is reset before the cases are created. The program folder is saved before the
  // temporary one is checked, so if that check fails and ends the set-up early, TearDown, which
  // still runs, has the right folder to put back.
  void SetUp() override {
    ResetSharedState();
    AppTitle = kAppTitle;
    IniModule::SetDefaultSettings();
    MainModule2::CreateDesignCases();
    FileModule::NewDocument();
    savedFolder_ = shell::ProgramFolder();
    ASSERT_TRUE(folder_.isValid());
    shell::SetProgramFolder(folder_.path());
  }
  // The folder, the cases and the method lists are process-wide, so they are put back or released
  // here. Otherwise the next test would start with a program folder that is deleted together with
  // folder_.
  void TearDown() override {
    shell::SetProgramFolder(savedFolder_);
    MainModule2::ReleaseDesignCases();
    for (auto& list : KouhouLists) list.reset();
    ResetSharedState();
  }

  // A frame section with a computed limit-state line and stirrups.
  void FrameWithResults(CNoriBase& nori) {
    CDataNoriwaku& waku = nori.DataNoriwaku();
    waku.lx = 2;
    waku.ly = 2.5;
    waku.by = 300;
    waku.hy = 300;
    waku.dy = 220;
    // With the D13 bars set below, the export is expected to give 53 as the horizontal spacing,
    // which is this 40 plus the 13 of the bar.
    waku.SuiheiAki = 40;
    // Type 1 takes l1 as entered in l1y; type 0 works it out from the section, as the rock bolt
    // test does.
    waku.l1Type = 1;
    waku.l1y = 200;
    waku.Sinkaburiy = 60;
    nori.DataJyuuryo().Wakuzai = "モルタル";
    nori.DataJyuuryo().senTume = 1;
    nori.DataJyuuryo().TumeName = "植生土";
    // Expected in the file as "15": a tenth of this value with the fraction dropped, where
    // rounding 15.5 would give 16.
    nori.DataJyuuryo().TumeH = 155;
    nori.DataTikei().koubaiHi = 0.8;
    nori.DataSeinouKeisuu().fck = 18;
    nori.DataKyodo().Kyodo = 21;
    nori.DataStarrap().IsStarrap = kTrue;
    // Both lines get the same numbers, so the expected bar, lap and stirrup values hold whichever
    // of the two the export reads.
    for (CDataKekkaLineSeinou* line :
         {&nori.DataKekka().TateInsKekkaLineSeinou, &nori.DataKekka().YokoInsKekkaLineSeinou}) {
      line->Tekkin.TekkinNo = 1;  // D13
      line->Tekkin.Honsuu = 2;
      line->Tugite.ld = 400;
      // The number is an index into the bar sizes, so 0 is a real bar and does not mean that there
      // is none.
      line->Starrap.TekkinNo = 0;  // D10
      line->Starrap.Kankaku = 150;
    }
  }

  // The file parsed back, from its Shift_JIS bytes.
  pugi::xml_node Parse(const std::string& bytes) {
    // load_string reads its text as UTF-8, and the expected strings are compared as UTF-8 too, so
    // the bytes are converted first, whatever encoding the declaration names.
    text_ = cp932::ToUtf8(bytes);
    EXPECT_TRUE(doc_.load_string(text_.c_str(), pugi::parse_default | pugi::parse_pi));
    // The returned node points into doc_, so it is good until the next Parse, which replaces the
    // document. If parsing failed the node is null, and lookups on it give empty nodes and empty
    // text instead of crashing.
    return doc_.child("Lintrex");
  }
  // Finds an item by its position, counted from 1, and returns its value, with its name through
  // the optional pointer. A position past the end adds a failure, leaves name as it was and
  // returns an empty string, so the test goes on to its other items.
  static std::string Value(pugi::xml_node root, const char* category, int item, std::string* name = nullptr) {
    int i = 0;
    // The counter goes up before it is compared, so the first Item is number 1; item 3 is returned
    // when i has gone through 1 and 2.
    for (pugi::xml_node it : root.child(category).children("Item"))
      if (++i == item) {
        if (name) *name = it.child("Name").text().get();
        return it.child("Value").text().get();
      }
    ADD_FAILURE() << category << " has no item " << item;
    return {};
  }

  struct Item {
    const char* category;
    int item;
    const char* name;
    const char* value;
  };
  // Checks value and name at a fixed position, so an item that has slipped by one place fails even
  // if its own text is right. The trace adds the place to a failure, for example "Category1 21".
  void ExpectItems(pugi::xml_node root, std::initializer_list<Item> items) {
    for (const Item& it : items) {
      SCOPED_TRACE(std::string(it.category) + " " + std::to_string(it.item));
      std::string name;
      // This call also fills name, so it has to come before the comparison of the name.
      EXPECT_EQ(Value(root, it.category, it.item, &name), it.value);
      EXPECT_EQ(name, it.name);
    }
  }

  QTemporaryDir folder_;
  QString savedFolder_;
  // As a member, the recorder is in place from before SetUp until after TearDown, so it takes
  // messages shown at any point of a test.
  ui::MessageRecorder messages_;
  pugi::xml_document doc_;
  std::string text_;
};

TEST_F(DraftingExport, FrameOnlyCaseInLimitStateDesign) {
  CurNoriNo = 3;
  FrameWithResults(CurNori());
  // With 0 as the first argument the concrete strength comes from fck (18) and the bars from the
  // limit-state lines; with 1 they come from Kyodo (21) and the allowable-stress line. With -1 as
  // the second, spans and slope come from lx, ly and koubaiHi; with 0 they come from lx2, ly2 and
  // KoubaiHi1.
  const std::string bytes = Lintrexcall::CadXmlBytes(0, -1);

  // The declaration as written, no whitespace between the elements, and
  // the title in Shift_JIS ("現場" is 8C BB 8F EA).
  const std::string start = "<?xml version=\"1.0\" encoding = \"Shift_JIS\"?><Lintrex><Ver>1</Ver><Kind>Lintrex_Tarvo</Kind><Title>";
  EXPECT_EQ(bytes.substr(0, start.size()), start);
  EXPECT_EQ(bytes.substr(start.size(), 4), "\x8C\xBB\x8F\xEA");
  EXPECT_EQ(bytes.find('\n'), std::string::npos);

  pugi::xml_node root = Parse(bytes);
  EXPECT_STREQ(root.child("Title").text().get(), "現場吹付法枠工構造図");
  // A case with neither bolt nor anchor leaves the whole category out instead of writing it with
  // empty items.
  EXPECT_FALSE(root.child("Category2"));
  std::vector<std::string> order;
  for (pugi::xml_node child : root.children()) order.push_back(child.name());
  EXPECT_EQ(order, (std::vector<std::string>{"Ver", "Kind", "Title", "Category1", "Category3", "Category4"}));
  // Each category written has exactly 30 items. Unused positions are still there with an empty
  // name and value, as items 22 and 30 of Category1 show, so the later items keep their numbers.
  for (const char* category : {"Category1", "Category3", "Category4"}) {
    const auto items = root.child(category).children("Item");
    EXPECT_EQ(std::distance(items.begin(), items.end()), 30) << category;
  }
  ExpectItems(root, {
                        {"Category1", 1, "横梁スパン長", "2"},
                        {"Category1", 2, "縦梁スパン長", "2.5"},
                        {"Category1", 3, "梁幅", "300"},
                        {"Category1", 5, "梁断面有効高", "220"},
                        {"Category1", 6, "使用材料種別", "吹付モルタル"},
                        {"Category1", 7, "使用材料規格", "f'ck=18N/mm2"},
                        {"Category1", 8, "水切コンクリート使用", ""},
                        {"Category1", 11, "主鉄筋-鉄筋経", "13"},
                        {"Category1", 12, "主鉄筋-本数", "2"},
                        {"Category1", 13, "水平の間隔", "53"},
                        {"Category1", 15, "重ね継手", "0"},
                        {"Category1", 16, "継手長", "400"},
                        {"Category1", 17, "継手長計算方法", "1"},
                        {"Category1", 20, "かぶりの種類", "1"},
                        {"Category1", 21, "純かぶり", "40"},  // (300 - 2 x 10 - 200) / 2
                        {"Category1", 22, "", ""},
                        {"Category1", 30, "", ""},
                        {"Category3", 1, "中詰め材", "1"},
                        {"Category3", 2, "中詰め材種別", "植生土"},
                        {"Category3", 3, "中詰め厚", "15"},
                        {"Category3", 4, "斜面勾配", "0.8"},
                        {"Category3", 13, "箱抜パイプ", ""},
                        {"Category3", 15, "箱抜パイプ外形", ""},
                        {"Category3", 18, "レイヤ名の頭文字", ""},
                        {"Category4", 1, "スターラップを使用する", "1"},
                        {"Category4", 2, "スターラップ鉄筋経", "10"},
                        {"Category4", 3, "スターラップ間隔", "150"},
                        {"Category4", 21, "事業所名", ""},
                    });
}

TEST_F(DraftingExport, RockBoltCaseInAllowableStressDesignUpperStage) {
  CurNoriNo = 11;
  CNoriBase& nori = CurNori();
  FrameWithResults(nori);
  CDataNoriwaku& waku = nori.DataNoriwaku();
  // A span of 0 is written as empty text, not as "0".
  waku.lx2 = 0;
  waku.ly2 = 3;
  // The l1y of 200 set by FrameWithResults is now ignored; with it the cover below would be (300 -
  // 200) / 2 = 50 instead of 52.
  waku.l1Type = 0;  // l1 from the section: 300 - 2 x 60 + 16 = 196
  // A value here sets item 13 of Category3 to "1" and gives the size in item 15; in the test
  // above, where it is not set, both are empty.
  waku.Hakonuki = 100;
  nori.DataTikei().KoubaiHi1 = 1.2;
  nori.DataRockbolt().Kouzai = "D19";
  nori.DataYokusi().Alpha = 15;
  nori.DataTeityaku().Sakkoukei = 65;
  // This line is separate from the limit-state lines, which still hold two D13 bars and a lap of
  // 400. Finding 16, 3 and 480 in the file shows that the export read this one.
  CDataKekkaLine& line = nori.DataKekka().TateInsKekkaLine;
  line.TekkinNo = 2;  // D16
  line.TekkinHonsuu = 3;
  line.ld = 480;

  // FrameWithResults has switched stirrups on, yet this export is expected to say "0" with size
  // and spacing empty, and the cover is worked out without a stirrup.
  pugi::xml_node root = Parse(Lintrexcall::CadXmlBytes(1, 0));
  EXPECT_STREQ(root.child("Kind").text().get(), "Lintrex_Hokyoudo");
  const auto items = root.child("Category2").children("Item");
  EXPECT_EQ(std::distance(items.begin(), items.end()), 30);
  ExpectItems(root, {
                        {"Category1", 1, "横梁スパン長", ""},
                        {"Category1", 2, "縦梁スパン長", "3"},
                        {"Category1", 7, "使用材料規格", "f'ck=21N/mm2"},
                        {"Category1", 11, "主鉄筋-鉄筋経", "16"},
                        {"Category1", 12, "主鉄筋-本数", "3"},
                        {"Category1", 16, "継手長", "480"},
                        {"Category1", 21, "純かぶり", "52"},  // no stirrup size: (300 - 196) / 2
                        {"Category2", 1, "材料名", ""},
                        {"Category2", 2, "呼び径", "D19"},
                        {"Category2", 3, "補強材傾斜角", "15"},
                        {"Category2", 4, "削孔経", "65"},
                        {"Category2", 5, "設計アンカー力", ""},
                        {"Category2", 15, "補助鉄筋規格名称", ""},
                        {"Category2", 16, "", ""},
                        {"Category3", 4, "斜面勾配", "1.2"},
                        {"Category3", 13, "箱抜パイプ", "1"},
                        {"Category3", 15, "箱抜パイプ外形", "100"},
                        {"Category4", 1, "スターラップを使用する", "0"},
                        {"Category4", 2, "スターラップ鉄筋経", ""},
                        {"Category4", 3, "スターラップ間隔", ""},
                    });
}

TEST_F(DraftingExport, GroundAnchorCaseTakesTheDesignForceAsChosen) {
  CurNoriNo = 5;
  CNoriBase& nori = CurNori();
  FrameWithResults(nori);
  nori.DataAnchor().Kouzai = "PC鋼より線";
  nori.DataAnchor().Kikaku = "1S12.7";
  nori.DataKajyu().Pt = 120;
  nori.DataKajyu().PtCalc = 98.5;
  struct Case {
    int16_t senPt;
    const char* force;
  };
  // senPt chooses between two forces that are both filled in: 1 takes Pt, 0 takes PtCalc. Since
  // the two differ, the text in item 5 tells which one was used.
  for (const Case& c : {Case{1, "120"}, Case{0, "98.5"}}) {
    SCOPED_TRACE(c.senPt);
    nori.DataKajyu().senPt = c.senPt;
    pugi::xml_node root = Parse(Lintrexcall::CadXmlBytes(0, -1));
    EXPECT_STREQ(root.child("Kind").text().get(), "Lintrex_Anchor");
    ExpectItems(root, {{"Category2", 1, "アンカー種別", "PC鋼より線"},
                       {"Category2", 2, "テンドン規格", "1S12.7"},
                       {"Category2", 3, "アンカー傾斜角", ""},
                       {"Category2", 5, "設計アンカー力", c.force}});
  }
}

// Sees the exchange file while the join tool would run.
class JoinToolRecorder : public ui::LaunchRecorder {
 public:
  // Reads the file before recording the start, because the caller deletes it once the tool has
  // returned. Binary mode keeps the bytes as written, so they can be compared with CadXmlBytes.
  // Without arguments the stream fails to open and fileSeen stays empty.
  int StartAndWait(const std::string& program, const std::vector<std::string>& arguments) override {
    std::ifstream in(arguments.empty() ? std::string() : arguments[0], std::ios::binary);
    fileSeen = std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return LaunchRecorder::StartAndWait(program, arguments);
  }
  std::string fileSeen;
};

TEST_F(DraftingExport, JoinToolIsStartedByFullPathAndTheFileRemovedAfterwards) {
  CurNoriNo = 3;
  FrameWithResults(CurNori());
  // The recorder is not handed to anything: constructing it puts it in place of the real launcher,
  // so it has to exist before the export is called.
  JoinToolRecorder launcher;
  launcher.exitCode = 7;  // not used
  EXPECT_TRUE(Lintrexcall::DrawWithDraftingProgram(0, -1));
  const std::string folder = folder_.path().toStdString();
  // The size is asserted, not just expected, because started[0] is read next.
  ASSERT_EQ(launcher.started.size(), 1u);
  EXPECT_EQ(launcher.started[0].program, folder + "/Veskjoin");
  EXPECT_EQ(launcher.started[0].arguments, (std::vector<std::string>{folder + "/tmpTarvo.xml"}));
  EXPECT_TRUE(launcher.started[0].waited);
  // Building the bytes a second time gives the same result, so the export neither changes the case
  // nor depends on the moment it runs.
  EXPECT_EQ(launcher.fileSeen, Lintrexcall::CadXmlBytes(0, -1));
  EXPECT_FALSE(std::filesystem::exists(folder + "/tmpTarvo.xml"));
  EXPECT_TRUE(messages_.Shown().empty());

  // A tool that cannot be started changes nothing for the caller.
  launcher.startFails = true;
  // Called directly, since this is where the result of the start shows: a failed start gives 0
  // although exitCode is still 7.
  EXPECT_EQ(Lintrexcall::RunCadJoin(folder + "/tmpTarvo.xml"), 0);
}

TEST_F(DraftingExport, UnwritableFileIsReportedAndNothingStarted) {
  ui::LaunchRecorder launcher;
  // Two folder levels do not exist here. EnsureFileFolder makes one at most, as the last test of
  // this file shows, so the file cannot be created.
  shell::SetProgramFolder(folder_.path() + "/missing/deeper");
  EXPECT_FALSE(Lintrexcall::DrawWithDraftingProgram(0, -1));
  EXPECT_TRUE(launcher.started.empty());
  ASSERT_EQ(messages_.Shown().size(), 1u);
  // The message names the file without its folder.
  EXPECT_EQ(messages_.Shown()[0].text, "ファイルに書き込めません。 :tmpTarvo.xml");
}

TEST_F(DraftingExport, DraftingLibraryIsLookedForInTheProgramFolderOnly) {
  EXPECT_EQ(Lintrexcall::DraftingLibraryPath(), folder_.path().toStdString() + "/liblintrex.so");
  EXPECT_FALSE(Lintrexcall::DraftingProgramPresent());
  // The unnamed stream is destroyed at the end of the statement, which closes the file before the
  // next check. A file of the right name is not enough: its content must be a library for the
  // program to count as present.
  std::ofstream(Lintrexcall::DraftingLibraryPath()) << "not a library";
  EXPECT_FALSE(Lintrexcall::DraftingProgramPresent());
}

// SplitPath trims blanks around the path and takes both slashes and backslashes as separators. A
// bare file name has no folder to split off and gives two empty strings, not the name.
TEST(XMLModule, SplitPathAndTheFolderOfAFile) {
  struct Case {
    const char* path;
    const char* folder;
    const char* file;
  };
  const Case cases[] = {
      {"", "", ""},
      {"tmpTarvo.xml", "", ""},
      {"  /opt/tarvo/tmpTarvo.xml ", "/opt/tarvo", "tmpTarvo.xml"},
      {"C:\\Tarvo\\tmpTarvo.xml", "C:\\Tarvo", "tmpTarvo.xml"},
  };
  for (const auto& c : cases) {
    // Both start as "x", so an empty result shows that SplitPath cleared them and did not just
    // leave them alone.
    std::string folder = "x", file = "x";
    XMLModule::SplitPath(c.path, folder, file);
    EXPECT_EQ(folder, c.folder) << c.path;
    EXPECT_EQ(file, c.file) << c.path;
  }

  QTemporaryDir dir;
  const std::string base = dir.path().toStdString();
  XMLModule::EnsureFileFolder(base + "/new/a.xml");
  EXPECT_TRUE(std::filesystem::is_directory(base + "/new"));
  XMLModule::EnsureFileFolder(base + "/two/levels/a.xml");  // one level only
  EXPECT_FALSE(std::filesystem::exists(base + "/two"));
}

}  // namespace
