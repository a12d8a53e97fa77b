// Damaged documents: truncated and bit-flipped copies of good ones. None
// may crash or hang the reader, or make it allocate without limit; each is
// either read whole or rejected with a message, the open document kept.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <chrono>
#include <cstring>

#include "cases/case_factory.h"
#include "core/app_version.h"
#include "core/noribase_list.h"
#include "platform/ui/message_service.h"
#include "shell/document_file.h"
#include "tests/shell/older_documents.h"
#include "tests/shell/sample_documents.h"
#include "tests/shell/stored_documents.h"

namespace {

class BadInput : public testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    Pi = 4.0 * std::atan(1.0);  // as the program sets it: records of the GT frame derive an angle
    AppTitle = kAppTitle;
    MainModule2::CreateDesignCases();
    FileModule::NewDocument();
    ASSERT_TRUE(folder_.isValid());
  }
  void TearDown() override {
    MainModule2::ReleaseDesignCases();
    for (auto& list : KouhouLists) list.reset();
    ResetSharedState();
    CurFilePath.clear();
  }

  // What must survive a rejected file.
  std::string Fingerprint() const {
    return std::to_string(CurNoriNo) + "/" + std::to_string(KouhouType) + "/" + CurFilePath + "/" +
           NoriArray[3]->DataGenba().Tikumei + "/" + KouhouLists[6]->Item(24).DataGenba().Tikumei + "/" +
           std::to_string(KouhouLists[1]->Count());
  }

  // Opens the bytes as a document; true when they were read.
  bool Open(const std::string& bytes, const std::string& what) {
    const std::string path = (folder_.path() + "/bad.tv5").toStdString();
    stored::WriteFile(path, bytes);
    if (CurFilePath == path) CurFilePath = kUntitled;  // a damaged copy read whole before: no question
    const std::string before = Fingerprint();
    messages_.Clear();
    const auto start = std::chrono::steady_clock::now();
    const int16_t result = FileModule::OpenDocument(path);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 2.0) << what;
    if (result != 0) {
      EXPECT_EQ(result, -1) << what;
      return true;
    }
    EXPECT_EQ(messages_.Shown().size(), 1u) << what;
    if (!messages_.Shown().empty()) {
      const std::string& text = messages_.Shown()[0].text;
      EXPECT_TRUE(text == "ファイルが壊れているため読み込めません。 :bad.tv5" ||
                  text == "Tarvo Version5のファイルではありません。 :bad.tv5")
          << what << ": " << text;
    }
    EXPECT_EQ(Fingerprint(), before) << what;
    return false;
  }

  QTemporaryDir folder_;
  ui::MessageRecorder messages_;
};

struct Source {
  std::string name;
  std::string bytes;
};

std::vector<Source> Sources() {
  std::vector<Source> sources;
  samples::BuildDocument(4, kKouhouFukituke, true);
  sources.push_back({"sample", FileModule::DocumentBytes()});
  for (const older::Version& v : older::Versions())
    if (v.docver == 300 || v.docver == 5010) sources.push_back({v.file, older::DocumentBytes(v)});
  FileModule::NewDocument();
  return sources;
}

TEST_F(BadInput, TruncatedDocumentsAreRejected) {
  for (const Source& s : Sources()) {
    std::vector<std::size_t> lengths;
    for (std::size_t n = 0; n < 80; ++n) lengths.push_back(n);  // inside the header and settings
    for (std::size_t i = 1; i <= 60; ++i) lengths.push_back(s.bytes.size() * i / 61);
    lengths.push_back(s.bytes.size() - 1);
    for (std::size_t n : lengths) {
      const bool read = Open(s.bytes.substr(0, n), s.name + " cut at " + std::to_string(n));
      EXPECT_FALSE(read) << s.name << " cut at " << n;
    }
  }
}

// Documents whose every byte reads but whose values no writer gives: a
// real number that is not finite, a design method other than the two, a
// version that was never written. Each is refused as damaged.
TEST_F(BadInput, ValuesNoWriterGivesAreRefused) {
  samples::BuildDocument(4, kKouhouFukituke, true);
  const std::string good = FileModule::DocumentBytes();
  RecordIO prefix = RecordIO::ForWriting();
  prefix.PutTypedString(kCurrentFileHeader);
  prefix.PutString(FileModule::AppVersionText(false));
  const std::size_t version = prefix.TakeBytes().size();
  const std::size_t design = version + 4;  // after the version and the current case
  auto patched = [&](std::size_t at, int16_t value) {
    std::string bytes = good;
    std::memcpy(&bytes[at], &value, sizeof value);
    return bytes;
  };
  auto withTerrain = [&](double slope) {
    CurNori().DataTikei().koubaiHi = slope;
    const std::string bytes = FileModule::DocumentBytes();
    CurNori().DataTikei().koubaiHi = 1.0;
    return bytes;
  };
  struct Case {
    std::string what;
    std::string bytes;
    bool read;
  };
  const Case cases[] = {
      {"as written", good, true},
      {"design method 0", patched(design, 0), true},
      {"design method -1", patched(design, -1), false},
      {"design method 2", patched(design, 2), false},
      {"design method 32767", patched(design, 32767), false},
      {"version -1", patched(version, -1), false},
      {"version 199", patched(version, 199), false},
      {"version past the current", patched(version, kCurrentDocVersion + 1), false},
      {"slope NaN", withTerrain(std::nan("")), false},
      {"slope infinite", withTerrain(HUGE_VAL), false},
      {"slope minus infinite", withTerrain(-HUGE_VAL), false},
      {"slope with no value", withTerrain(kNoValue), true},
  };
  FileModule::NewDocument();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Open(c.bytes, c.what), c.read);
  }
}

TEST_F(BadInput, FlippedBitsAreReadWholeOrRejected) {
  uint32_t random = 12345;
  auto next = [&] {
    random = random * 1103515245u + 12345u;
    return random >> 8;
  };
  int rejected = 0, read = 0;
  for (const Source& s : Sources()) {
    for (int i = 0; i < 120; ++i) {
      std::string bytes = s.bytes;
      // The first bytes decide most, so half the flips land there.
      const std::size_t at = i % 2 ? next() % 200 : next() % bytes.size();
      bytes[at] = static_cast<char>(bytes[at] ^ (1 << (next() % 8)));
      (Open(bytes, s.name + " bit flipped at " + std::to_string(at)) ? read : rejected)++;
    }
  }
  EXPECT_GT(rejected, 0);
  EXPECT_GT(read, 0);
}

// Counts and lengths the rest of the file cannot hold end the read at once.
TEST_F(BadInput, HugeCountsAndLengthsAreRejectedQuickly) {
  samples::BuildDocument(4, kKouhouFukituke, false);
  const std::string good = FileModule::DocumentBytes();
  FileModule::NewDocument();
  // The first method list's count follows the 24 working cases.
  RecordIO io = RecordIO::ForReading(good);
  io.GetTypedString();
  io.GetString();
  const int16_t docver = io.GetInt16();
  MainModule2::SerializeDocument(io, true, docver);
  const std::size_t listCount = io.Position();
  FileModule::NewDocument();

  struct Case {
    const char* name;
    std::size_t at;
    std::string value;
  };
  const int32_t huge32 = 0x7FFFFFFF;
  const int32_t negative32 = -1;
  const Case cases[] = {
      {"list count 2^31-1", listCount, std::string(reinterpret_cast<const char*>(&huge32), 4)},
      {"negative list count", listCount, std::string(reinterpret_cast<const char*>(&negative32), 4)},
      {"text of 32767 bytes", 64, std::string("\xFF\x7F", 2)},  // the version text's length
      {"negative text length", 64, std::string("\x00\x80", 2)},
      {"header of 32767 bytes", 2, std::string("\xFF\x7F", 2)},
  };
  for (const auto& c : cases) {
    std::string bytes = good;
    std::memcpy(bytes.data() + c.at, c.value.data(), c.value.size());
    EXPECT_FALSE(Open(bytes, c.name)) << c.name;
  }
}

}  // namespace
