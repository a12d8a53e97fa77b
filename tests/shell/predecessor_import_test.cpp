/*
 * Checks the import of predecessor documents from end to end: a document is built in memory,
 * written to a temporary folder, opened through FileModule::OpenDocument and then inspected in
 * NoriArray. Tsi holds one complete set of inputs, of which a test changes only the fields it is
 * about, and Bytes() serialises them in the order the reader expects. The kind field decides which
 * design case receives the data. Results live in process-wide state, so the fixture builds that
 * state before each test and clears it afterwards. Notes to the user are caught by a message
 * recorder and compared as text.
 */
#include "shell/predecessor_import.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <fstream>

#include "cases/case_factory.h"
#include "core/app_version.h"
#include "core/design_case.h"
#include "core/noribase_list.h"
#include "core/records/record_io.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "platform/ui/message_service.h"
#include "shell/document_file.h"

namespace {

// The inputs of a predecessor document, written field by field in the
// order of its body. Reals and integers travel as texts there.
struct Tsi {
  // Selects the receiving case: 0 goes to case 3, 1 to case 1, 2 to case 0, 3 to case 15 and 4 to
  // case 16. The default therefore lands in NoriArray[0].
  int16_t kind = 2;
  std::string Tikumei = "旧地区", Sokusen = "No.3", Bikou = "旧版";
  std::string bx = "300", hx = "300", dx = "220", by = "300", hy = "300", dy = "220";
  int16_t sameSection = 1;  // the predecessor's flag, the inverse of senDanmen
  std::string SpanY = "5", SpanX = "6";
  std::string ly = "2", lx = "2", lc = "0.5", ld = "0.5", la = "0.5", lb = "0.5";
  std::string ny = "5", nx = "6";
  std::string lpy = "2", lpx = "2", lpc = "0.5", lpd = "0.5", lpa = "0.5", lpb = "0.5";
  // The empty YukiH means no snow depth, which keeps the slope conversion and its note out of
  // tests that are not about snow.
  std::string DokaiName = "砂質土", DokaiW = "18", YukiName = "雪", YukiH = "", YukiW = "3";
  std::string TumeName = "植生土", TumeH = "150", TumeW = "16", WakuName = "モルタル", WakuW = "22";
  std::string koubaiHi = "1", thita0 = "45", L0 = "14.142";
  int16_t senKoubai = 1;
  std::string PFs = "1.2", Pr = "", Thita = "30", Suihei = "2", Dansuu = "3", Alpha = "15", Fai = "30",
              TanFai = "0.577";
  int16_t senFai = 0;
  std::string L1 = "4", L2 = "1.5", H1 = "2.5", tikeiAlpha = "40";
  int16_t shoulderMode = 0;
  std::string arcL1 = "6", arcL2 = "2", arcL3 = "3";
  std::string deltaFs = "0.2";
  // One entry per kind, indexed by kind: the default kind 2 uses "0.3". The values differ so that
  // reading the wrong group shows.
  std::array<std::string, 5> SyousaX{"0.1", "0.2", "0.3", "0.4", "0.5"};
  std::array<int16_t, 5> senSyousaIti{1, 2, 0, 1, 2};
  std::string Kyodo = "18", Assyuku = "6", Sendan = "0.36", futyaku = "1.2", Hippari = "180";
  int16_t averageShear = 0;
  std::string barKyoyouSendan = "80";
  // A zero-based row of the bar table: 2 is D16. boltBar below indexes the same way, with 3 giving
  // D19.
  int16_t bar = 2;
  std::string barAnzen = "1.5";
  std::string boltKyoyouSendan = "100", boltKyoyouHippari = "180";
  int16_t boltBar = 3;
  std::string boltSakkoukei = "65", boltMasatu = "0.2", boltFutyaku = "1.6", boltFs = "2.5", boltLLa = "3",
              boltLLf = "2";
  std::string anchorKouzai = "PC鋼より線", anchorKikaku = "1S12.7", Tus = "183", Tys = "156";
  int16_t senTeigen = 1;
  // The document holds 30 here, and the imported case returns it multiplied by pi.
  std::string Syuutyo = "30", anchorSakkoukei = "115", anchorMasatu = "0.4", anchorFutyaku = "1.6",
              anchorFs = "2.5", anchorLLa = "4.5", anchorLLf = "6";
  int16_t senTateNaga = 1, senYokoNaga = 0, senToubunpu = 2;
  std::string Haba = "150", KyoyouMage = "140", Atusa = "9";
  int16_t senYokusi = 1, senAnzen = 1;
  std::string PtInput = "50";
  int16_t senPt = 0, senTume = 1, senYuki = 0;
  int16_t staggered = 0, everyCrossing = 1;

  // Fields are told apart by position alone, so a value left out or swapped would shift the
  // meaning of what follows. A new member must be written at its exact place here, whatever its
  // place in the struct.
  std::string Bytes() const {
    RecordIO io = RecordIO::ForWriting();
    auto s = [&](const std::string& t) { io.PutString(t); };
    auto n = [&](int16_t v) { io.PutInt16(v); };
    // The header goes out as a typed string, unlike the body texts, which use PutString. After an
    // import FileHeader holds this same value.
    io.PutTypedString(kPredecessorHeader);
    n(kind);
    for (const auto* t : {&Tikumei, &Sokusen, &Bikou, &bx, &hx, &dx, &by, &hy, &dy}) s(*t);
    n(sameSection);
    for (const auto* t : {&SpanY, &SpanX, &ly, &lx, &lc, &ld, &la, &lb, &ny, &nx, &lpy, &lpx, &lpc, &lpd, &lpa, &lpb,
                          &DokaiName, &DokaiW, &YukiName, &YukiH, &YukiW, &TumeName, &TumeH, &TumeW, &WakuName,
                          &WakuW, &koubaiHi, &thita0, &L0})
      s(*t);
    // Filler for fields that have no member in Tsi. The text is arbitrary, but each one must be
    // written to keep the following fields in position.
    s("skip 41");
    s("skip 42");
    n(senKoubai);
    for (const auto* t : {&PFs, &Pr, &Thita, &Suihei, &Dansuu, &Alpha, &Fai, &TanFai}) s(*t);
    n(senFai);
    for (const auto* t : {&L1, &L2, &H1, &tikeiAlpha}) s(*t);
    n(shoulderMode);
    for (const auto* t : {&arcL1, &arcL2, &arcL3, &deltaFs}) s(*t);
    // All five groups are written whatever the kind is; the reader picks its own. A group is the
    // value, two fillers and the position flag.
    for (std::size_t i = 0; i < 5; ++i) {
      s(SyousaX[i]);
      s("skip");
      s("skip");
      n(senSyousaIti[i]);
    }
    for (const auto* t : {&Kyodo, &Assyuku, &Sendan, &futyaku, &Hippari}) s(*t);
    n(averageShear);
    s(barKyoyouSendan);
    n(bar);
    s(barAnzen);
    s("skip 91");
    s(boltKyoyouSendan);
    s(boltKyoyouHippari);
    n(boltBar);
    s("skip");
    s("skip");
    for (const auto* t : {&boltSakkoukei, &boltMasatu, &boltFutyaku, &boltFs}) s(*t);
    s("skip");
    s(boltLLa);
    s(boltLLf);
    s("skip");
    for (const auto* t : {&anchorKouzai, &anchorKikaku, &Tus, &Tys}) s(*t);
    n(senTeigen);
    s("skip");
    s("skip");
    for (const auto* t : {&Syuutyo, &anchorSakkoukei, &anchorMasatu, &anchorFutyaku, &anchorFs}) s(*t);
    s("skip");
    s(anchorLLa);
    s(anchorLLf);
    s("skip 120");
    for (int16_t v : {senTateNaga, senYokoNaga, senToubunpu}) n(v);
    for (const auto* t : {&Haba, &KyoyouMage, &Atusa}) s(*t);
    n(senYokusi);
    n(senAnzen);
    s("skip 129");
    s(PtInput);
    for (int16_t v : {senPt, senTume, senYuki, staggered, everyCrossing}) n(v);
    // Hands over the finished buffer. The function is const and builds a new RecordIO per call, so
    // one Tsi can be serialised repeatedly.
    return io.TakeBytes();
  }
};

class Predecessor : public testing::Test {
 protected:
  // The reset comes first, so that the values set after it survive. A failed ASSERT on the folder
  // keeps the test body from running at all.
  void SetUp() override {
    ResetSharedState();
    // Shared value that has to be filled before use; the anchor perimeter check below depends on
    // pi.
    Pi = 4.0 * std::atan(1.0);
    AppTitle = kAppTitle;
    IniModule::SetDefaultSettings();
    MainModule2::CreateDesignCases();
    FileModule::NewDocument();
    ASSERT_TRUE(folder_.isValid());
  }
  void TearDown() override {
    MainModule2::ReleaseDesignCases();
    for (auto& list : KouhouLists) list.reset();
    ResetSharedState();
    // Opening a document leaves its path here, so it is cleared lest the next test start with it.
    CurFilePath.clear();
  }

  // Opens the document through the document reader, as the user would.
  int16_t Open(const Tsi& tsi, const char* name = "old.tsi") {
    const std::string path = (folder_.path() + '/' + name).toStdString();
    const std::string bytes = tsi.Bytes();
    // Binary mode keeps newline bytes from being translated. The stream is a temporary, so it is
    // flushed and closed at the end of this statement, before the document is opened.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return FileModule::OpenDocument(path);
  }
  // Joins the messages in the order shown, without a separator, so an exact comparison also
  // catches an extra or misplaced note.
  std::string Notes() const {
    std::string all;
    for (const auto& m : messages_.Shown()) all += m.text;
    return all;
  }

  QTemporaryDir folder_;
  ui::MessageRecorder messages_;
};

TEST_F(Predecessor, EachKindLandsInItsCaseWithTheFixedDefaults) {
  struct Case {
    int16_t kind;
    int16_t caseNo;
  };
  const Case cases[] = {{0, 3}, {1, 1}, {2, 0}, {3, 15}, {4, 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    FileModule::NewDocument();
    // Set before opening to show that the import leaves the current method alone.
    KouhouType = kKouhouDaikei;
    Tsi tsi;
    tsi.kind = c.kind;
    // -1 is the success result of opening, 0 the failure.
    ASSERT_EQ(Open(tsi), -1);
    EXPECT_EQ(CurNoriNo, c.caseNo);
    EXPECT_EQ(CurSyousaType, 1);
    EXPECT_EQ(KouhouType, kKouhouDaikei);  // the case joins the current method
    EXPECT_EQ(FileHeader, kPredecessorHeader);
    CNoriBase& nori = *NoriArray[static_cast<std::size_t>(c.caseNo)];
    EXPECT_EQ(nori.DataGenba().Tikumei, "旧地区");
    EXPECT_EQ(nori.DataJyuuryo().Wakuzai, "モルタル");
    // From here down to Marume the expected values have no counterpart in Tsi; the import supplies
    // them itself, the same for each kind.
    EXPECT_EQ(nori.DataNoriwaku().SuiheiAki, 40);
    EXPECT_EQ(nori.DataNoriwaku().MinKaburi, 40);
    EXPECT_EQ(nori.DataKentou().SuiheiAki, 40);
    EXPECT_EQ(nori.DataKentou().MinKaburi, 40);
    const CDataStarrap& st = nori.DataStarrap();
    EXPECT_EQ(st.StarrapNo, 1);
    EXPECT_EQ(st.Honsuu, 2);
    EXPECT_EQ(st.KankakuMin, 100);
    EXPECT_EQ(st.KankakuMax, 300);
    EXPECT_EQ(st.IsMaxd, 0);
    EXPECT_EQ(st.Marume, 50);
    // The flag arrives inverted: sameSection is 1 in the document and senDanmen is 0 in the case.
    EXPECT_EQ(nori.DataNoriwaku().senDanmen, 0);
    EXPECT_EQ(nori.DataNoriwaku().SpanX, 6);
    EXPECT_EQ(nori.DataNoriwaku().lb, 0.5);
    EXPECT_EQ(nori.DataHaiti().senHaiti, 0);
    EXPECT_EQ(nori.DataKyodo().senSendanOuryoku, 1);
    EXPECT_EQ(nori.DataKajyu().senToubunpu, 2);
    EXPECT_EQ(nori.DataPlate().Atusa, 9);
    EXPECT_EQ(nori.DataTikei().senHL0, 1);
    // Only the group of its own kind fills the verified section.
    EXPECT_EQ(nori.DataSyousa().SyousaX, std::stod(tsi.SyousaX[static_cast<std::size_t>(c.kind)]));
    // The position flag comes from the same group as the value: kind 3 gives 0.4 with flag 1, kind
    // 2 gives 0.3 with flag 0.
    EXPECT_EQ(nori.DataSyousa().senSyousaIti, tsi.senSyousaIti[static_cast<std::size_t>(c.kind)]);
    EXPECT_EQ(nori.DataSyousa().senMmtSdr, 0);
    // Bar 2 of the table is D16.
    EXPECT_EQ(nori.DataAncBar().Kouzai, "D16");
    EXPECT_DOUBLE_EQ(nori.DataAncBar().Menseki, 198.6);
    // Another case of the working set is untouched.
    EXPECT_EQ(NoriArray[2]->DataGenba().Tikumei, "");
    // The import fills an existing case and neither adds nor drops one, so the method lists keep
    // their 24 entries. Methods count from 1, so slot 0 is not looked at.
    for (int m = 1; m <= kMethodCount; ++m) EXPECT_EQ(KouhouLists[static_cast<std::size_t>(m)]->Count(), 24);
  }
}

TEST_F(Predecessor, RockBoltAndAnchorTakeTheirMaterials) {
  Tsi bolt;
  bolt.kind = 3;
  ASSERT_EQ(Open(bolt), -1);
  const CNoriBase& b = *NoriArray[15];
  EXPECT_EQ(b.DataRockbolt().Kouzai, "D19");  // bar 3, the fourth
  // The diameter is not in the document; it follows from the table row, D19 giving 19.
  EXPECT_EQ(b.DataTeityaku().Tyokkei, 19);
  EXPECT_DOUBLE_EQ(b.DataRockbolt().Menseki, 286.5);
  EXPECT_EQ(b.DataRockbolt().senSendan, 1);
  EXPECT_EQ(b.DataRockbolt().KyoyouHippari, 180);
  EXPECT_EQ(b.DataTeityaku().Sakkoukei, 65);
  EXPECT_EQ(b.DataTeityaku().LLf, 2);

  Tsi anchor;
  anchor.kind = 4;
  ASSERT_EQ(Open(anchor, "anchor.tsi"), -1);
  const CNoriBase& a = *NoriArray[16];
  EXPECT_EQ(a.DataAnchor().Kouzai, "PC鋼より線");
  EXPECT_EQ(a.DataAnchor().Kikaku, "1S12.7");
  EXPECT_EQ(a.DataAnchor().Tys, 156);
  // 30 x 3.14159 is 94.2478, which rounds to 94.2. The exact comparison works because the value is
  // already rounded.
  EXPECT_EQ(a.DataTeityaku().Syuutyo(), 94.2);  // 30 x pi, one decimal
  EXPECT_EQ(a.DataTeityaku().Sakkoukei, 115);
  EXPECT_EQ(a.DataTeityaku().LLa, 4.5);
  EXPECT_EQ(a.DataRockbolt().Kouzai, "");  // the bolt fields were skipped
}

TEST_F(Predecessor, ConversionsAndTheNotesToCheck) {
  const std::string head = "[Version1 ファイル] の読み込みでは次のことを確認してください。\r\n\r\n";
  const std::string overhangFrame =
      "  ・張出しがない場合、枠の両端に枠幅の半分がそれぞれ加算されます。（　［のり枠の設定］にて確認　）\r\n";
  const std::string snowBolts = "  ・積雪深の入力方向が変更となったので値を修正しました。（　［計算条件］にて確認　）\r\n";
  const std::string boxOut = "  ・箱抜き径を設定する必要があります。（　［計算条件］にて確認　）\r\n";

  // Snow 1.000 on a 60 degree slope: 2.000 normal to the slope.
  Tsi snow;
  // Kind 3 is the one that yields the box-out note here, so this document produces two notes, the
  // snow one first.
  snow.kind = 3;
  snow.YukiH = "1";
  // 1 / cos 60° is 1 / 0.5, hence the depth of 2.0 expected below.
  snow.thita0 = "60";
  ASSERT_EQ(Open(snow), -1);
  EXPECT_EQ(NoriArray[15]->DataJyuuryo().YukiH, 2.0);
  EXPECT_EQ(Notes(), head + snowBolts + boxOut);

  // No overhang on a frame-only case; no snow depth, nothing to convert.
  messages_.Clear();
  Tsi flat;
  flat.kind = 0;
  // Both overhangs are zero. With the default of 0.5 the frame note would not be due.
  flat.la = "0";
  flat.lb = "0";
  ASSERT_EQ(Open(flat, "flat.tsi"), -1);
  EXPECT_EQ(Notes(), head + overhangFrame);

  // Nothing to say: no message at all.
  messages_.Clear();
  // The defaults have overhangs and no snow depth, and kind 2 gives no box-out note. The heading
  // must not appear alone either.
  ASSERT_EQ(Open(Tsi(), "plain.tsi"), -1);
  EXPECT_TRUE(messages_.Shown().empty());
}

TEST_F(Predecessor, BarIndicesOutsideTheTableGiveNoValueAndANote) {
  struct Case {
    int16_t bar;
    int16_t boltBar;
  };
  // One index is bad at a time, while the other stays at a row that exists (2 or 3), so a fault in
  // one must not disturb the other. -32768 is the lowest int16_t.
  const Case cases[] = {{12, 3}, {-1, 3}, {2, 12}, {2, -32768}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.bar) + " " + std::to_string(c.boltBar));
    messages_.Clear();
    Tsi tsi;
    tsi.kind = 3;
    tsi.bar = c.bar;
    tsi.boltBar = c.boltBar;
    // A bad index does not stop the import: the document still opens and only the affected values
    // are missing.
    ASSERT_EQ(Open(tsi), -1);
    const CNoriBase& nori = *NoriArray[15];
    // Valid rows are 0 to kTekkinCount - 1. The expectation follows the constant, so it stays
    // right if the table grows.
    const bool barBad = c.bar < 0 || c.bar >= kTekkinCount;
    const bool boltBad = c.boltBar < 0 || c.boltBar >= kTekkinCount;
    // Comparing two booleans checks both directions: no value for a bad index, and a real value
    // for a good one.
    EXPECT_EQ(nori.DataAncBar().Menseki == kNoValue, barBad);
    EXPECT_EQ(nori.DataAncBar().Kouzai.empty(), barBad);
    EXPECT_EQ(nori.DataRockbolt().Menseki == kNoValue, boltBad);
    EXPECT_EQ(nori.DataTeityaku().Tyokkei == kNoValue, boltBad);
    // The note has to quote the number found in the document, and must be absent when that index
    // is good.
    EXPECT_EQ(Notes().find("主アンカー鉄筋の規格番号（" + std::to_string(c.bar) + "）") != std::string::npos, barBad);
    EXPECT_EQ(Notes().find("ロックボルトの鋼材の規格番号（" + std::to_string(c.boltBar) + "）") != std::string::npos,
              boltBad);
  }
}

TEST_F(Predecessor, SpanFlagsFollowTheLayout) {
  struct Case {
    const char* name;
    int16_t staggered, everyCrossing;  // fields 134, 135
    const char *lpy, *lpx, *lpc;
    // -1 when the layout can be expressed in whole spans, 0 when it cannot and a note is due. In
    // the latter case the three counts are -32768.
    int16_t result;
    int16_t spanY, spanX, spanC;
  };
  // With ly = lx = 2 and lc = 0.5, the second row gives lpy 4 / 2 = 2 spans, lpx 2 / 2 = 1 and an
  // end offset of (2.5 - 0.5) / 2 = 1. A pitch of 3 is 1.5 spans and does not fit. Staggered
  // layouts need twice the span: 4 and 4 fit, 2 and 4 do not.
  const Case cases[] = {
      {"free, lpy = ly, lpx = 2 lx", 0, 0, "2", "4", "0.5", -1, 1, 2, 0},
      {"free, end one span further", 0, 0, "4", "2", "2.5", -1, 2, 1, 1},
      {"staggered", 1, 0, "4", "4", "0.5", -1, 2, 2, 0},
      {"staggered, not twice the span", 1, 0, "2", "4", "0.5", 0, -32768, -32768, -32768},
      {"free, odd pitch", 0, 0, "3", "2", "0.5", 0, -32768, -32768, -32768},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tsi tsi;
    tsi.kind = 4;
    tsi.staggered = c.staggered;
    tsi.everyCrossing = c.everyCrossing;
    tsi.lpy = c.lpy;
    tsi.lpx = c.lpx;
    tsi.lpc = c.lpc;
    messages_.Clear();
    ASSERT_EQ(Open(tsi), -1);
    const CDataHaiti& haiti = NoriArray[16]->DataHaiti();
    EXPECT_EQ(haiti.Spanlpy.Count(), c.spanY);
    EXPECT_EQ(haiti.Spanlpx.Count(), c.spanX);
    EXPECT_EQ(haiti.Spanlpc.Count(), c.spanC);
    const bool misfit = Notes().find("が Version2 に対応している外形ではありませんでした。") != std::string::npos;
    EXPECT_EQ(misfit, c.result == 0);
  }
}

TEST_F(Predecessor, UnknownKindOrShortFile) {
  // A marker that shows afterwards whether the working set was replaced or left alone.
  NoriArray[3]->DataGenba().Tikumei = "open before";
  Tsi unknown;
  unknown.kind = 7;
  // An unknown kind reads nothing more: the working set is reset, the file counts as opened.
  EXPECT_EQ(Open(unknown, "unknown.tsi"), -1);
  EXPECT_EQ(NoriArray[3]->DataGenba().Tikumei, "");
  EXPECT_TRUE(messages_.Shown().empty());

  NoriArray[3]->DataGenba().Tikumei = "open before";
  const std::string path = (folder_.path() + "/short.tsi").toStdString();
  const std::string bytes = Tsi().Bytes();
  // Only the last three bytes are cut off, so the header and nearly the whole body are intact and
  // the damage lies at the very end.
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size() - 3));
  EXPECT_EQ(FileModule::OpenDocument(path), 0);
  ASSERT_EQ(messages_.Shown().size(), 1u);
  EXPECT_EQ(messages_.Shown()[0].text, "ファイルが壊れているため読み込めません。 :short.tsi");
  // A failed read leaves the open document as it was. The next check looks at case 0, where this
  // kind would have landed, to rule out a partial import.
  EXPECT_EQ(NoriArray[3]->DataGenba().Tikumei, "open before");
  EXPECT_EQ(NoriArray[0]->DataGenba().Tikumei, "");
}

TEST_F(Predecessor, SavedUnderTheTv5Name) {
  ASSERT_EQ(Open(Tsi(), "project.tsi"), -1);
  EXPECT_EQ(FileModule::SaveDocument(CurFilePath, -1), -1);
  // Saving under the .tsi name writes a .tv5 file beside it, and the current path follows.
  EXPECT_EQ(CurFilePath, (folder_.path() + "/project.tv5").toStdString());
  // Empties the working set, so the values checked below can only come from the saved file.
  FileModule::NewDocument();
  ASSERT_EQ(FileModule::OpenDocument((folder_.path() + "/project.tv5").toStdString()), -1);
  EXPECT_EQ(NoriArray[0]->DataGenba().Tikumei, "旧地区");
  EXPECT_EQ(CurSyousaType, 1);
}

}  // namespace
