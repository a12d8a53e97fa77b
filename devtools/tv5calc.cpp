// Runs the calculations of one design case of a document and lists the
// results:  tv5calc FILE CASE [METHOD]
// The document is opened as the program opens it; METHOD (0 to 5) switches
// to the case set of another construction method first. The stages run in
// the order the result page leads through them, then every field of the
// objects they compute is printed as "case N / object / name = value"
// lines. The reference tables are the built-in defaults.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cases/case_factory.h"
#include "core/app_version.h"
#include "core/calc/gt_frame_calc.h"
#include "core/common/mlength.h"
#include "core/design_case.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "core/working_set.h"
#include "devtools/field_printer.h"
#include "devtools/case_run.h"
#include "platform/ui/message_service.h"
#include "shell/document_file.h"

// The result listing: Print overloads (devtools/result_fields.inc) put
// the members of each object through it.
class Out {
 public:
  void Begin(const std::string& name) { printer_.BeginObject(name.c_str()); }
  void End() { printer_.EndObject(); }
  void SetPrefix(std::string prefix) { printer_.SetPrefix(std::move(prefix)); }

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
    Print(*this, object);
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

namespace {

// The stages of the case in the order its pages reach them, then what they computed.
void Calculate(CNoriBase& nori, int16_t caseNo, Out& out) {
  devtools::RunResultStages(nori, caseNo);
  CDataNoriwaku& waku = nori.DataNoriwaku();
  const int16_t kind = MainModule2::CaseKind(caseNo);

  if (caseNo == 17) {  // the reference study
    out.Put("CDataKentou", nori.DataKentou());
    return;
  }
  if (kind == 3) {
    const CDataGTFKekkaList& list = nori.DataGTFrame().DataKekkaList();
    for (int32_t i = 1; i <= list.Count(); ++i) out.Put("CDataGTFKekkaItem", static_cast<std::size_t>(i), list.Item(i));
    return;
  }

  if (kind == 1 || kind == 2) out.Put("CDataYokusi", nori.DataYokusi());
  out.Put("CDataKajyu", nori.DataKajyu());
  if (kind == 1) out.Put("CDataRockbolt", nori.DataRockbolt());
  if (kind == 2) out.Put("CDataAnchor", nori.DataAnchor());
  if (kind == 1 || kind == 2) {
    out.Put("CDataTeityaku", nori.DataTeityaku());
    out.Put("CDataNoriwaku.A", waku.A);
    out.Put("CDataNoriwaku.q", waku.q);
  }
  out.Put("CDataSyousa", nori.DataSyousa());
  out.Put("CDataMmtSdr", nori.DataMmtSdr());
  if (kind == 1 || kind == 2) out.Put("CDataPlate", nori.DataPlate());
  if (kind == 0) out.Put("CDataAncBar", nori.DataAncBar());
  out.Put("CDataKekka", nori.DataKekka());
  out.Put("CDataSeinouKeisuu", nori.DataSeinouKeisuu());
}

int Run(const std::string& path, int16_t caseNo, int16_t method) {
  ui::MessageRecorder messages;
  const int16_t opened = FileModule::OpenDocument(path);
  for (const auto& m : messages.Shown()) std::fprintf(stderr, "tv5calc: %s\n", m.text.c_str());
  if (opened == 0) return 1;
  if (method >= 0 && method != KouhouType) {
    MainModule2::StoreWorkingSet(static_cast<int16_t>(KouhouType + 1));
    KouhouType = method;
    MainModule2::LoadWorkingSet(static_cast<int16_t>(method + 1));
  }
  CurNoriNo = caseNo;
  MainModule2::MarkCaseDirty(caseNo);

  Out out;
  out.SetPrefix("case " + std::to_string(caseNo));
  out.Put("KouhouType", KouhouType);
  out.Put("CurSyousaType", CurSyousaType);
  Calculate(CurNori(), caseNo, out);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int16_t caseNo = 0, method = -1;
  if ((argc != 3 && argc != 4) || !devtools::ParseNumber(argv[2], 0, kCaseCount - 1, caseNo) ||
      (argc == 4 && !devtools::ParseNumber(argv[3], 0, kMethodCount - 1, method))) {
    std::fprintf(stderr, "usage: tv5calc FILE CASE [METHOD]   (CASE 0 to 23, METHOD 0 to 5)\n");
    return 2;
  }
  devtools::StartAsProgram();
  const int result = Run(argv[1], caseNo, method);
  devtools::EndProgram();
  return result;
}
