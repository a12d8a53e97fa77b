// Documents of the older versions, laid out with the version-aware record
// writers of the core tests, so that their layout is stated apart from the
// classes that read them.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "tests/core/data_set_test_util.h"
#include "tests/shell/sample_documents.h"

namespace older {

inline constexpr const char* kHeader2 = "TARVO KEISAN PROGRAM VERSION 2 (C) 2003 MELKO Development Corp.";
inline constexpr const char* kHeader300 = "TARVO KEISAN PROGRAM VERSION 300 (C) MELKO Development Corp.";
inline constexpr const char* kHeader400 = "TARVO KEISAN PROGRAM VERSION 400 (C) MELKO Development Corp.";
inline constexpr const char* kHeader4011 = "TARVO KEISAN PROGRAM VERSION 4011(C) MELKO Development Corp.";
inline constexpr const char* kHeader5002 = "TARVO KEISAN PROGRAM VERSION 5002(C) MELKO Development Corp.";
inline constexpr const char* kHeader5021 = "TARVO KEISAN PROGRAM VERSION 5021(C) MELKO Development Corp.";

struct Version {
  int16_t docver;
  const char* header;
  const char* file;  // under tests/data
  int16_t curNoriNo;
  int16_t syousaType;  // written from 400
  int16_t kouhouType;  // written from 500
};

inline const std::vector<Version>& Versions() {
  static const std::vector<Version> versions = {
      {200, kHeader2, "older/v0200.tv2", 4, 0, 0},
      {201, kHeader2, "older/v0201.tv2", 1, 0, 0},
      {300, kHeader300, "older/v0300.tv3", 6, 0, 0},
      {399, kHeader300, "older/v0399.tv3", 15, 0, 0},
      {400, kHeader400, "older/v0400.tv4", 3, 0, 0},
      {401, kHeader4011, "older/v0401.tv4", 5, 1, 0},
      {450, kHeader4011, "older/v0450.tv4", 11, 0, 0},
      {499, kHeader4011, "older/v0499.tv4", 16, 1, 0},
      {500, kHeader5002, "older/v0500.tv5", 3, 0, kKouhouSoilCrete},
      {5001, kHeader5002, "older/v5001.tv5", 7, 1, kKouhouDaikei},
      {5002, kHeader5002, "older/v5002.tv5", 0, 0, kKouhouEasyShelf},  // greening case of the easy shelf
      {5004, kHeader5002, "older/v5004.tv5", 0, 1, kKouhouEasyShelf},
      {5010, kHeader5002, "older/v5010.tv5", 20, 0, kKouhouGTFrame},
      {5020, kHeader5021, "older/v5020.tv5", 10, 1, kKouhouRTFrame},
      {5021, kHeader5021, "older/v5021.tv5", 5, 0, kKouhouRTFrame},  // anchor case of the RT frame
  };
  return versions;
}

// The two upper-slope combined cases came with version 201.
inline bool HasCaseRecord(int16_t docver, int16_t caseNo) { return docver >= 201 || (caseNo != 18 && caseNo != 19); }

// Lists a document of that version holds.
inline int ListCount(int16_t docver) { return docver >= 5020 ? 6 : docver >= 500 ? 5 : 0; }

using CaseSets = std::array<std::unique_ptr<CNoriBase>, kCaseCount>;

// The cases of method list m (1 to 6) as the older document holds them:
// plausible inputs, and values that show each version rule on reading.
inline CaseSets Sets(int16_t m) {
  CaseSets sets;
  for (int16_t c = 0; c < kCaseCount; ++c) {
    auto set = std::make_unique<CNoriBase>();
    samples::FillPlausibleInputs(*set, c, static_cast<int16_t>(m - 1));
    // No catalogue in the older documents: a 5020 record of sections cannot
    // be written here.
    set->DataNoriwaku().RTFrameData().Clear();
    set->DataNoriwaku().RTFrameSDData().Clear();
    set->DataNoriwaku().RTFrameSelectIndex = kNoValueInt16;
    set->DataGenba().Tikumei = "list " + std::to_string(m) + " case " + std::to_string(c);
    set->DataAncBar().Menseki = 198.6;
    set->DataAncBar().Anzen = 1.5;
    set->DataAncBar().IsAncBar = kFalse;
    CDataSeinouKeisuu& k = set->DataSeinouKeisuu();
    k.Es = 200000;
    k.Ec = 22000;
    k.Ecsd = 0.00035;
    k.Ganmai[2] = 1.0;
    set->DataStarrap().KankakuMin = 120;
    set->DataStarrap().KankakuMax = 250;
    set->DataStarrap().IsMaxd = kTrue;
    set->DataJyuuryo().Wakuzai = "コンクリート";
    set->DataTikei().JyousaiKajyuu = 5;
    set->DataYokusi().myu = 0.6;
    set->DataKekka().TekkinEvenNum = 1;
    sets[static_cast<std::size_t>(c)] = std::move(set);
  }
  return sets;
}

// The whole document: header, version, settings, the working set (the
// cases of the document's method, as a save leaves them) and the lists.
inline std::string DocumentBytes(const Version& v) {
  RecordIO io = RecordIO::ForWriting();
  io.PutTypedString(v.header);
  io.PutString(std::to_string(v.docver / 100) + ".00");
  io.PutInt16(v.docver);
  io.PutInt16(v.curNoriNo);
  if (v.docver >= 400) io.PutInt16(v.syousaType);
  if (v.docver >= 500) io.PutInt16(v.kouhouType);
  if (v.docver >= 5001) io.PutInt16(0);  // InternetFlag
  std::string bytes = io.TakeBytes();
  const CaseSets working = Sets(static_cast<int16_t>(v.kouhouType + 1));
  for (int16_t c = 0; c < kCaseCount; ++c)
    if (HasCaseRecord(v.docver, c)) bytes += CaseRecordAt(*working[static_cast<std::size_t>(c)], v.docver);
  for (int16_t m = 1; m <= ListCount(v.docver); ++m) {
    RecordIO count = RecordIO::ForWriting();
    count.PutInt32(kCaseCount);
    bytes += count.TakeBytes();
    for (const auto& set : Sets(m)) bytes += CaseRecordAt(*set, v.docver);
  }
  return bytes;
}

}  // namespace older
