// The reference study's report: the texts of both renderings from a small
// study, the sample's page printed and written through the harness (one
// page, the forms where the page puts them, the same values in both but
// where Word differs), a cancel left from an earlier report, and the result
// page's buttons while each report runs.
#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <map>

#include "core/common/no_value.h"
#include "core/design_case.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "report/harness/case_run.h"
#include "docout/word_print_out.h"
#include "platform/text/vb_number.h"
#include "platform/word/document.h"
#include "platform/ui/forms.h"
#include "report/harness/render.h"
#include "report/print/engine/cprint.h"
#include "report/print/engine/preview_dlg.h"
#include "report/sankou/print_sankou_report.h"
#include "report/sankou/print_sankou_word_module.h"
#include "report/sankou/sankou_texts.h"
#include "shell/app_paths.h"
#include "shell/word_out.h"
#include "tests/docout/docout_fixture.h"
#include "tests/report/report_test_util.h"

namespace {

using sankou::Rendering;

const std::string kSample = TARVO_TEST_DATA_DIR "/samples/method0-sprayed-frame.tv5";

// Both frames set; frame 0 restrains every size at the first depth, has
// more bars than fit and an effective depth equal to its height; frame 1
// names no bar of the table, restrains every size at the third depth
// (without a height, as the study leaves it) and has no result at the
// last depth, which is unset.
CDataKentou Study(int16_t kind, int16_t filling) {
  CDataKentou k;
  k.senHoukai = kind;
  k.senTume = filling;
  k.Thita = 55;
  k.deltaFs = 0.15;
  k.L3 = 2;
  k.DokaiW = 18;
  k.WakuW = 22;
  k.TumeW = 19;
  k.Assyuku = 7;
  k.Hippari = 176;
  k.L2 = {0.5, 1.0, 1.5, kNoValue};
  CDataKentouKekka& a = k.KentouKekka[0];
  a.lx = 2;
  a.ly = 2;
  a.lc = 0.5;
  a.bb = 300;
  a.hh = 300;
  a.dd = 300;
  a.TumeH = 150;
  a.TekkinNo = 2;
  a.TekkinHonsuu = 4;
  a.MaxHonsuu = 3;
  a.L1 = {10000, 6.25, 3.5, 0};
  a.H1 = {10000, 5.125, 2.875, 0};
  CDataKentouKekka& b = k.KentouKekka[1];
  b.lx = 1.5;
  b.ly = 1.5;
  b.lc = 0.3;
  b.bb = 200;
  b.hh = 200;
  b.dd = 150;
  b.TumeH = 250;
  b.TekkinNo = 40;
  b.TekkinHonsuu = 2;
  b.MaxHonsuu = 4;
  b.L1 = {12.5, 4, 10000, kNoValue};
  b.H1 = {10.25, 3.25, kNoValue, kNoValue};  // the study sets no height to an unlimited length
  return k;
}

struct Expected {
  int16_t kind, filling;
  Rendering rendering;
  const char* slot;
  const char* text;
  uint32_t color;
};

const report::SectionText* Find(const report::SectionTexts& texts, const char* slot) {
  for (const report::SectionText& t : texts.Items())
    if (t.slot == QLatin1String(slot)) return &t;
  return nullptr;
}

class SankouTexts : public testing::Test {
 protected:
  void SetUp() override { IniModule::SetDefaultSettings(); }
  void TearDown() override { IniModule::SetDefaultSettings(); }
};

TEST_F(SankouTexts, BothRenderingsShowTheStudyWithWordsOwnDifferences) {
  const std::string bar = KikakuTekkin[2].Name;
  ASSERT_FALSE(bar.empty());
  const Expected cases[] = {
      // The conditions: the shoulder distance by the variant, the frame's
      // unit weight a dash on the arc's page only, the filling by senTume.
      {1, 1, Rendering::Printed, "Label2", "抑止可能な崩壊の規模 -のり中間からの崩壊-", 0},
      {0, 1, Rendering::Word, "Label2", "抑止可能な崩壊の規模 -のり肩からの崩壊-", 0},
      {1, 1, Rendering::Printed, "Label73", "      2.000", 0},
      {0, 1, Rendering::Printed, "Label73", "     － ", 0},
      {0, 1, Rendering::Word, "Label73", "     － ", 0},
      {1, 1, Rendering::Printed, "Label70", "     － ", 0},
      {1, 1, Rendering::Word, "Label70", "     22.0", 0},
      {0, 1, Rendering::Printed, "Label70", "     22.0", 0},
      {0, 1, Rendering::Printed, "Label68", "     19.0", 0},
      {0, 0, Rendering::Printed, "Label68", "     － ", 0},
      {0, 1, Rendering::Printed, "Label71", "      0.15", 0},
      {0, 1, Rendering::Printed, "Label75", "    176", 0},
      // The frames: the depth heads trimmed, an unset one empty.
      {0, 1, Rendering::Printed, "Label30(1)", "1.0", 0},
      {0, 1, Rendering::Word, "Label30(3)", "", 0},
      {0, 1, Rendering::Printed, "Label6(1)", "     1.500", 0},
      {0, 1, Rendering::Printed, "Label22(0)", "       300", 0},
      // An effective depth not below the height: both red on paper.
      {0, 1, Rendering::Printed, "Label23(0)", "       300", 255},
      {0, 1, Rendering::Printed, "Label24(0)", "       300", 255},
      {0, 1, Rendering::Printed, "Label24(1)", "       150", 0},
      // A filling thicker than the member red; none without a filling.
      {0, 1, Rendering::Printed, "Label8(1)", "       250", 255},
      {0, 1, Rendering::Printed, "Label8(0)", "       150", 0},
      {0, 0, Rendering::Printed, "Label8(1)", "        －", 0},
      {0, 0, Rendering::Word, "Label8(0)", "        －", 0},
      // The bars: a number outside the table has no name; more bars than fit red.
      {0, 1, Rendering::Printed, "Label26(0)", bar.c_str(), 0},
      {0, 1, Rendering::Printed, "Label26(1)", "", 0},
      {0, 1, Rendering::Printed, "Label28(0)", "         4", 255},
      {0, 1, Rendering::Printed, "Label28(1)", "         2", 0},
      // The collapse sizes: unlimited, a size, none; the arc's heights a dash.
      {0, 1, Rendering::Printed, "Label31(0)", "******", 0},
      {0, 1, Rendering::Printed, "Label32(0)", "*******", 0},
      {0, 1, Rendering::Word, "Label31(0)", "*****", 0},
      {0, 1, Rendering::Word, "Label32(0)", "*****", 0},
      {1, 1, Rendering::Printed, "Label31(0)", "******", 0},
      {1, 1, Rendering::Printed, "Label32(0)", "  －  ", 0},
      {1, 1, Rendering::Word, "Label34(2)", "  －  ", 0},
      {0, 1, Rendering::Printed, "Label31(1)", "  6.25", 0},
      {0, 1, Rendering::Printed, "Label32(1)", "  5.13", 0},
      {0, 1, Rendering::Printed, "Label31(3)", "  0.00", 0},
      {0, 1, Rendering::Printed, "Label33(0)", " 12.50", 0},
      {0, 1, Rendering::Printed, "Label34(2)", "*******", 0},
      {0, 1, Rendering::Word, "Label34(2)", "*****", 0},
      {0, 1, Rendering::Printed, "Label33(3)", "     ", 0},
      {0, 1, Rendering::Word, "Label34(3)", "     ", 0},
  };
  for (const Expected& c : cases) {
    SCOPED_TRACE(std::string(c.slot) + " kind " + std::to_string(c.kind) + " filling " + std::to_string(c.filling) +
                 (c.rendering == Rendering::Word ? " Word" : " printed"));
    const CDataKentou k = Study(c.kind, c.filling);
    const report::SectionTexts jouken = sankou::JoukenTexts(k, c.kind != 0, c.rendering);
    const report::SectionTexts kekka = sankou::KekkaTexts(k, c.rendering);
    const report::SectionText* t = Find(jouken, c.slot);
    if (!t) t = Find(kekka, c.slot);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text, c.text);
    EXPECT_EQ(t->color, c.color);
  }
}

TEST_F(SankouTexts, AStudyWithoutResultsOrNumbersGivesBlanksAndEmptyTexts) {
  for (const int16_t kind : {0, 1}) {
    for (const Rendering rendering : {Rendering::Printed, Rendering::Word}) {
      SCOPED_TRACE(kind);
      // Nothing set: no depth, no frame, no result, a bar outside the table.
      CDataKentou k;
      k.senHoukai = kind;
      k.L2.fill(kNoValue);
      for (CDataKentouKekka& f : k.KentouKekka) {
        f.InitData();
        f.TekkinNo = -1;
      }
      const report::SectionTexts kekka = sankou::KekkaTexts(k, rendering);
      for (const report::SectionText& t : kekka.Items()) {
        SCOPED_TRACE(t.slot.toStdString());
        const QString name = t.slot.left(t.slot.indexOf(QLatin1Char('(')));
        if (name == QLatin1String("Label31") || name == QLatin1String("Label33")) {
          EXPECT_EQ(t.text, "     ");
        } else if (name == QLatin1String("Label32") || name == QLatin1String("Label34")) {
          EXPECT_EQ(t.text, kind != 0 ? "  －  " : "     ");
        } else if (name != QLatin1String("Label8")) {
          EXPECT_EQ(t.text, "");
        }
        EXPECT_EQ(t.color, 0u);
      }
      const report::SectionTexts jouken = sankou::JoukenTexts(k, kind != 0, rendering);
      for (const report::SectionText& t : jouken.Items())
        EXPECT_EQ(t.text.find("e+"), std::string::npos) << t.slot.toStdString() << " " << t.text;
    }
  }
}

// --- the sample's page through the harness

harness::RenderRequest Request(const QTemporaryDir& dir, harness::Rendering rendering, int16_t kind, int16_t filling) {
  harness::RenderRequest r;
  r.rendering = rendering;
  r.document = kSample;
  r.caseNo = 17;
  // A shallow first depth: both frames restrain a collapse of any size there.
  r.crafting.before = {{"CDataKentou/senHoukai", std::to_string(kind)},
                       {"CDataKentou/senTume", std::to_string(filling)},
                       {"CDataKentou/L2(0)", "0.1"}};
  r.out = QDir(dir.path()).filePath(rendering == harness::Rendering::Printed ? "s.pdf" : "s.docx").toStdString();
  r.programFolder = TARVO_PROGRAM_DIR;
  return r;
}

// "#L70#" -> the text (its colour after it), whatever section key the line has.
std::map<std::string, std::string> Values(const std::vector<std::string>& fields) {
  std::map<std::string, std::string> values;
  for (const std::string& line : fields) {
    const std::size_t space = line.find(' ');
    const std::size_t eq = line.find(" = ");
    if (space == std::string::npos || eq == std::string::npos) continue;
    values[line.substr(space + 1, eq - space - 1)] = line.substr(eq + 3);
  }
  return values;
}

TEST(SankouReport, TheSamplesPageIsOnePageOfThreeFormsWithTheValuesWordWrites) {
  QTemporaryDir dir;
  PreviewDlg preview;
  CPrint engine;
  preview.vsPrint->SetOrientation(print::kPortrait);
  report_test::CorrectScale(engine, preview.vsPrint->Surface());
  const int kekkaTop = vb::CInt(engine.WidthRatio() * 4500).value_or(0);
  const int figureTop = vb::CInt(engine.WidthRatio() * 9800).value_or(0);
  for (const int16_t kind : {0, 1}) {
    for (const int16_t filling : {0, 1}) {
      SCOPED_TRACE("senHoukai " + std::to_string(kind) + " senTume " + std::to_string(filling));
      const harness::RenderResult printed = harness::Render(Request(dir, harness::Rendering::Printed, kind, filling));
      ASSERT_EQ(printed.status, 0) << printed.message;
      EXPECT_EQ(printed.pages, 1);
      ASSERT_EQ(printed.plan.size(), 3u);
      const std::string figure = kind != 0 ? "InsatuEnko" : "InsatuKusabi";
      EXPECT_EQ(printed.plan[0].rfind("page 1 InsatuJouken at ", 0), 0u) << printed.plan[0];
      const std::string left = printed.plan[0].substr(23, printed.plan[0].find(',') - 23);
      EXPECT_EQ(printed.plan[1], "page 1 InsatuKekka at " + left + ", " + std::to_string(kekkaTop));
      EXPECT_EQ(printed.plan[2], "page 1 " + figure + " at " + left + ", " + std::to_string(figureTop));

      const harness::RenderResult word = harness::Render(Request(dir, harness::Rendering::Word, kind, filling));
      ASSERT_EQ(word.status, 0) << word.message;
      EXPECT_TRUE(word.figuresMissing.empty());
      ASSERT_FALSE(word.plan.empty());
      EXPECT_EQ(word.plan[0], kind != 0 ? "template WrdKentouEnko.doc" : "template WrdKentouNorikata.doc");
      // The page carries its number at its head, as the design report's do.
      const std::unique_ptr<word::Document> written = word::Document::Open(QDir(dir.path()).filePath("s.docx").toStdString());
      ASSERT_TRUE(written && written->HasPart("word/header1.xml"));
      EXPECT_NE(written->RawPart("word/header1.xml").find(" PAGE "), std::string::npos);
      for (const std::string& line : word.fields) EXPECT_EQ(line.find(" unset"), std::string::npos) << line;

      std::map<std::string, std::string> p = Values(printed.fields);
      const std::map<std::string, std::string> w = Values(word.fields);
      ASSERT_EQ(p.size(), w.size());
      EXPECT_EQ(p["#ImgKeijyou#"], "picture");
      EXPECT_EQ(p["#L68#"] == "     － ", filling == 0);
      EXPECT_EQ(p["#L8-0#"] == "        －", filling == 0);
      EXPECT_EQ(p["#L73#"] == "     － ", kind == 0);
      EXPECT_EQ(p["#L32-0#"] == "  －  ", kind != 0);
      EXPECT_EQ(p["#L30-0#"], "0.1");
      EXPECT_EQ(p["#L31-0#"], "******");
      EXPECT_EQ(p["#L34-0#"], kind != 0 ? "  －  " : "*******");
      EXPECT_EQ(p["#L31-1#"].find('*'), std::string::npos);
      // Word writes what the page shows, without colours, but for the
      // frame's unit weight of the arc and the unlimited sizes.
      for (auto& [placeholder, text] : p) {
        SCOPED_TRACE(placeholder);
        const std::size_t colour = text.find(" colour ");
        if (colour != std::string::npos) text.erase(colour);
        ASSERT_EQ(w.count(placeholder), 1u);
        if (placeholder == "#L70#" && kind != 0) {
          EXPECT_EQ(text, "     － ");
          EXPECT_NE(w.at(placeholder), text);
        } else if (text == "******" || text == "*******") {
          EXPECT_EQ(w.at(placeholder), "*****");
        } else {
          EXPECT_EQ(w.at(placeholder), text);
        }
      }
    }
  }
}

// The wait window's cancel after a report had ended stays in the kept
// object; the next report must still be written whole.
TEST(SankouReport, ACancelLeftFromTheLastReportDoesNotEndTheNext) {
  QTemporaryDir dir;
  shell::SankouWordOut().WordOutErr(docout::OutCancel);
  const harness::RenderResult word = harness::Render(Request(dir, harness::Rendering::Word, 1, 1));
  EXPECT_EQ(word.status, 0) << word.message;
  EXPECT_TRUE(QFileInfo::exists(QDir(dir.path()).filePath("s.docx")));
  EXPECT_GT(word.fields.size(), 40u);
  for (const std::string& line : word.fields) EXPECT_EQ(line.find(" unset"), std::string::npos) << line;
  EXPECT_EQ(shell::SankouWordOut().WordOutErr(), docout::NonErr);
}

// The result page's report buttons, as the reports reach them by name.
class SankouButtons : public testing::Test {
 protected:
  void SetUp() override {
    harness::StartAsProgram();
    ASSERT_EQ(harness::PrepareCase("test", kSample, 17, {}, 2, 2), 0);
    page_.setObjectName(QStringLiteral("frmKentouKekka"));
    auto* layout = new QVBoxLayout(&page_);
    for (QPushButton** b : {&print_, &word_}) {
      *b = new QPushButton(&page_);
      layout->addWidget(*b);
    }
    print_->setObjectName(QStringLiteral("CommandPrintAll"));
    word_->setObjectName(QStringLiteral("CommandPrintWord"));
    ui::RegisterForm(&page_);
  }
  void TearDown() override { harness::EndProgram(); }

  bool Enabled() const { return print_->isEnabled() && word_->isEnabled(); }
  bool Disabled() const { return !print_->isEnabled() && !word_->isEnabled(); }

  QWidget page_;
  QPushButton* print_ = nullptr;
  QPushButton* word_ = nullptr;
  report_test::ProgramFolderScope folder_{QStringLiteral(TARVO_PROGRAM_DIR)};
};

TEST_F(SankouButtons, AreOffWhileThePreviewIsShownAndOnWhenItCloses) {
  ui::ModalRecorder modal;
  bool offDuring = false;
  modal.Answer([&](QDialog& d) {
    offDuring = Disabled();
    d.accept();
  });
  PrintSankouModule::ShowSankouPreview();
  ASSERT_EQ(modal.shown.size(), 1u);
  EXPECT_TRUE(offDuring);
  EXPECT_TRUE(Enabled());
}

TEST_F(SankouButtons, AreOffWhileTheWordReportRunsAndOnAfterItAlsoWhenCancelled) {
  for (const bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "cancelled" : "written");
    QTemporaryDir dir;
    docout_fixture::RecordingHost host;
    docout::WordPrintOut& out = shell::SankouWordOut();
    out.Settings.outputPath = dir.filePath("k.docx").toStdString();
    bool offDuring = true;
    host.onPump = [&](int) {
      offDuring = offDuring && Disabled();
      if (cancel) shell::CancelSankouWordOut();
    };
    int32_t flag = 1;
    PrintSankouWordModule::PrintSankouWordReport(flag);
    EXPECT_GT(host.pumps, 0);
    EXPECT_TRUE(offDuring);
    EXPECT_TRUE(Enabled());
    // A cancelled report leaves no document; the next one starts anew.
    EXPECT_EQ(QFileInfo::exists(dir.filePath("k.docx")), !cancel);
    EXPECT_EQ(host.opened.size(), cancel ? 0u : 1u);
    out.Settings = {};
  }
}

}  // namespace
