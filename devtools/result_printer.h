// The result listing of tv5calc and tv5walk: every result field of a case
// as "case N / object / ... / name = value", the stored ones under the names
// and paths of their records (a length as "name / mm").
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "devtools/field_printer.h"

// The result listing: Print overloads (devtools/result_fields.inc) put
// the members of each object through it.
class Out {
 public:
  explicit Out(std::FILE* file = stdout) : printer_(file) {}
  void Begin(const std::string& name) { printer_.BeginObject(name.c_str()); }
  void End() { printer_.EndObject(); }
  void SetPrefix(std::string prefix) { printer_.SetPrefix(std::move(prefix)); }

  void Put(const std::string& name, double v) { printer_.Line(name.c_str(), devtools::RealText(v)); }
  void Put(const std::string& name, int16_t v) { printer_.Line(name.c_str(), std::to_string(v)); }
  void Put(const std::string& name, int32_t v) { printer_.Line(name.c_str(), std::to_string(v)); }
  void Put(const std::string& name, bool v) { printer_.Line(name.c_str(), v ? "true" : "false"); }
  void Put(const std::string& name, const std::string& v) { printer_.Line(name.c_str(), devtools::QuotedText(v)); }
  void Put(const std::string& name, const SpanCount& v) { Put(name, v.Count()); }
  // A length as its record holds it: "name / mm".
  void Put(const std::string& name, const MLength& v) {
    Begin(name);
    Put("mm", v.mm());
    End();
  }
  template <class T>
  void Put(const std::string& name, const T& object) {
    Begin(name);
    Print(*this, object);
    End();
  }
  // A 1-based list: its count, then "Item(i)" for each item.
  template <class T>
    requires requires(const T& list) {
      list.Count();
      list.Item(int16_t{1});
    }
  void Put(const std::string& name, const T& list) {
    Begin(name);
    Put("Count", list.Count());
    for (int16_t i = 1; i <= list.Count(); ++i) Put("Item", static_cast<std::size_t>(i), list.Item(i));
    End();
  }
  template <class T>
  void Put(const std::string& name, std::size_t index, const T& v) {
    Put(name + "(" + std::to_string(index) + ")", v);
  }

 private:
  devtools::FieldPrinter printer_;
};

#include "devtools/result_fields.inc"

namespace devtools {

// The judgement of every member line, beside the line's own fields: it
// takes the required area, strengths and stirrup choice of the case.
inline void PrintLineChecks(Out& out, const CNoriBase& nori) {
  const CDataKekka& k = nori.DataKekka();
  const int16_t isStarrap = nori.DataStarrap().IsStarrap;
  const auto check = [&](const std::string& name, const CDataKekkaLine& line, double as) {
    out.Begin(name);
    out.Put("Check_KekkaLine", CDataKekka::Check_KekkaLine(line, as, nori.DataKyodo(), isStarrap));
    out.End();
  };
  const auto checkSeinou = [&](const std::string& name, const CDataKekkaLineSeinou& line) {
    out.Begin(name);
    out.Put("Check_KekkaLineSeinou", CDataKekka::Check_KekkaLineSeinou(line, isStarrap));
    out.End();
  };
  const auto indexed = [](const char* name, std::size_t i) { return std::string(name) + "(" + std::to_string(i) + ")"; };
  out.Begin("CDataKekka");
  for (std::size_t i = 0; i < k.TateKekkaLine.size(); ++i) check(indexed("TateKekkaLine", i), k.TateKekkaLine[i], k.TateAs);
  for (std::size_t i = 0; i < k.YokoKekkaLine.size(); ++i) check(indexed("YokoKekkaLine", i), k.YokoKekkaLine[i], k.YokoAs);
  check("TateInsKekkaLine", k.TateInsKekkaLine, k.TateAs);
  check("YokoInsKekkaLine", k.YokoInsKekkaLine, k.YokoAs);
  for (std::size_t i = 0; i < k.TateKekkaLineSeinou.size(); ++i)
    checkSeinou(indexed("TateKekkaLineSeinou", i), k.TateKekkaLineSeinou[i]);
  for (std::size_t i = 0; i < k.YokoKekkaLineSeinou.size(); ++i)
    checkSeinou(indexed("YokoKekkaLineSeinou", i), k.YokoKekkaLineSeinou[i]);
  checkSeinou("TateInsKekkaLineSeinou", k.TateInsKekkaLineSeinou);
  checkSeinou("YokoInsKekkaLineSeinou", k.YokoInsKekkaLineSeinou);
  out.End();
}

// Every result object of the case's kind, and the terrain and frame whose
// stored fields the stages also write.
inline void PrintResults(Out& out, const CNoriBase& nori, int16_t caseNo) {
  const int16_t kind = MainModule2::CaseKind(caseNo);
  if (caseNo == 17) {
    out.Put("CDataKentou", nori.DataKentou());
    return;
  }
  if (kind == 3) {
    const CDataGTFKekkaList& list = nori.DataGTFrame().DataKekkaList();
    out.Begin("CDataGTFrame");
    out.Put("DataTikei", nori.DataGTFrame().DataTikei());
    out.Begin("DataKekkaList");
    out.Put("Count", list.Count());
    out.Put("selectNo", list.selectNo);
    for (int32_t i = 1; i <= list.Count(); ++i) out.Put("Item", static_cast<std::size_t>(i), list.Item(i));
    out.End();
    out.End();
    return;
  }
  const bool combined = kind == 1 || kind == 2;
  out.Put("CDataTikei", nori.DataTikei());
  out.Put("CDataNoriwaku", nori.DataNoriwaku());
  if (combined) out.Put("CDataYokusi", nori.DataYokusi());
  out.Put("CDataKajyu", nori.DataKajyu());
  if (kind == 1) out.Put("CDataRockbolt", nori.DataRockbolt());
  if (kind == 2) {
    out.Put("CDataAnchor", nori.DataAnchor());
    out.Begin("CDataAnchor");
    out.Put("Hantei_Tas1", nori.DataAnchor().Hantei_Tas1(nori.DataKajyu().Pt));
    out.Put("Hantei_Tas2", nori.DataAnchor().Hantei_Tas2(nori.DataKajyu().Pt));
    out.End();
  }
  if (combined) out.Put("CDataTeityaku", nori.DataTeityaku());
  out.Put("CDataSyousa", nori.DataSyousa());
  out.Put("CDataMmtSdr", nori.DataMmtSdr());
  if (combined) out.Put("CDataPlate", nori.DataPlate());
  if (!combined) out.Put("CDataAncBar", nori.DataAncBar());
  out.Put("CDataKekka", nori.DataKekka());
  PrintLineChecks(out, nori);
  out.Put("CDataSeinouKeisuu", nori.DataSeinouKeisuu());
}

}  // namespace devtools
