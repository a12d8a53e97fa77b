// The result listing of tv5calc and tv5walk: every result field of a case
// as "case N / object / ... / name = value".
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
  explicit Out(std::FILE* to = stdout) : printer_(to) {}
  void Begin(const std::string& name) { printer_.BeginObject(name.c_str()); }
  void End() { printer_.EndObject(); }
  void SetPrefix(std::string prefix) { printer_.SetPrefix(std::move(prefix)); }

  // A value whose type is exactly one of these becomes a single line. On an exact match these
  // overloads win over the template below, so a type without its own overload is taken there as an
  // object and needs a Print.
  void Put(const std::string& name, double v) { printer_.Line(name.c_str(), devtools::RealText(v)); }
  void Put(const std::string& name, int16_t v) { printer_.Line(name.c_str(), std::to_string(v)); }
  void Put(const std::string& name, int32_t v) { printer_.Line(name.c_str(), std::to_string(v)); }
  void Put(const std::string& name, bool v) { printer_.Line(name.c_str(), v ? "true" : "false"); }
  void Put(const std::string& name, const std::string& v) { printer_.Line(name.c_str(), devtools::QuotedText(v)); }
  void Put(const std::string& name, const SpanCount& v) { Put(name, v.Count()); }
  void Put(const std::string& name, const MLength& v) { Put(name + " [mm]", v.mm()); }
  template <class T>
  void Put(const std::string& name, const T& object) {
    Begin(name);
    // Print is looked up through the Out argument when the template is instantiated, so the
    // overloads included after this class are still found.
    Print(*this, object);
    End();
  }
  template <class T>
  void Put(const std::string& name, std::size_t index, const T& v) {
    // The index becomes part of the name: index 3 of "Item" goes on as "Item(3)" to the
    // two-argument overload that fits v.
    Put(name + "(" + std::to_string(index) + ")", v);
  }

 private:
  devtools::FieldPrinter printer_;
};

#include "devtools/result_fields.inc"

namespace devtools {

// Every result object of the case's kind.
inline void PrintResults(Out& out, const CNoriBase& nori, int16_t caseNo) {
  const int16_t kind = MainModule2::CaseKind(caseNo);
  // Case 17 is settled by its number before its kind counts, and prints this one object.
  if (caseNo == 17) {
    out.Put("CDataKentou", nori.DataKentou());
    return;
  }
  if (kind == 3) {
    const CDataGTFKekkaList& list = nori.DataGTFrame().DataKekkaList();
    out.Begin("CDataGTFrame");
    out.Begin("DataKekkaList");
    out.Put("Count", list.Count());
    out.Put("selectNo", list.selectNo);
    // Items count from 1. An empty list prints its Count of 0 and selectNo, but no Item.
    for (int32_t i = 1; i <= list.Count(); ++i) out.Put("Item", static_cast<std::size_t>(i), list.Item(i));
    out.End();
    out.End();
    return;
  }
  // A case that is neither kind 1 nor 2 skips the objects guarded by this flag and prints
  // CDataAncBar in place of CDataPlate.
  const bool combined = kind == 1 || kind == 2;
  if (combined) out.Put("CDataYokusi", nori.DataYokusi());
  out.Put("CDataKajyu", nori.DataKajyu());
  if (kind == 1) out.Put("CDataRockbolt", nori.DataRockbolt());
  if (kind == 2) {
    out.Put("CDataAnchor", nori.DataAnchor());
    out.Begin("CDataAnchor");
    // These two results need Pt from DataKajyu as an argument, so they are put by hand in a second
    // block under the object's name.
    out.Put("Hantei_Tas1", nori.DataAnchor().Hantei_Tas1(nori.DataKajyu().Pt));
    out.Put("Hantei_Tas2", nori.DataAnchor().Hantei_Tas2(nori.DataKajyu().Pt));
    out.End();
  }
  if (combined) {
    out.Put("CDataTeityaku", nori.DataTeityaku());
    out.Put("CDataNoriwaku.A", nori.DataNoriwaku().A);
    out.Put("CDataNoriwaku.q", nori.DataNoriwaku().q);
  }
  out.Put("CDataSyousa", nori.DataSyousa());
  out.Put("CDataMmtSdr", nori.DataMmtSdr());
  if (combined) out.Put("CDataPlate", nori.DataPlate());
  if (!combined) out.Put("CDataAncBar", nori.DataAncBar());
  out.Put("CDataKekka", nori.DataKekka());
  out.Put("CDataSeinouKeisuu", nori.DataSeinouKeisuu());
}

}  // namespace devtools
