// Lists a document field by field:  tv5dump FILE
// The header, the version, the document-wide settings, then every field of
// the 24 case records and of the method lists in record order, as
// "case N / object / name = value" lines. A damaged file is listed up to
// the field that cannot be read, which is named on stderr.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cases/case_factory.h"
#include "core/design_case.h"
#include "core/records/record_io.h"
#include "core/shared_state.h"
#include "devtools/field_printer.h"
#include "shell/document_file.h"
#include "shell/predecessor_import.h"

namespace {

// Numbers the case objects of the working set as SerializeDocument marks them.
class DocumentPrinter : public devtools::FieldPrinter {
 public:
  void BeginObject(const char* name) override {
    const bool caseMark = marks_.empty() && std::string(name) == "case";
    marks_.push_back(caseMark);
    if (caseMark)
      SetPrefix("case " + std::to_string(caseNo_++));
    else
      FieldPrinter::BeginObject(name);
  }
  void EndObject() override {
    if (marks_.empty()) return;
    const bool caseMark = marks_.back();
    marks_.pop_back();
    if (!caseMark) FieldPrinter::EndObject();
  }

 private:
  std::vector<bool> marks_;
  int caseNo_ = 0;
};

int Dump(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "tv5dump: cannot open %s\n", path.c_str());
    return 2;
  }
  RecordIO io = RecordIO::ForReading(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
  DocumentPrinter out;
  try {
    const std::string header = io.GetTypedString();
    out.Line("header", devtools::QuotedText(header));
    if (header == kPredecessorHeader) {
      std::fprintf(stderr, "tv5dump: a predecessor document; its fields have no record layout to list\n");
      return 0;
    }
    out.Line("AppVersion", devtools::QuotedText(io.GetString()));
    const int16_t docver = io.GetInt16();
    out.Line("docver", std::to_string(docver));

    io.SetTrace(&out);
    MainModule2::SerializeDocument(io, true, docver);
    const int lists = docver >= 5020 ? 6 : docver >= 500 ? 5 : 0;
    for (int m = 1; m <= lists; ++m) {
      io.SetTrace(nullptr);
      const int32_t count = io.GetInt32();
      out.SetPrefix("list " + std::to_string(m));
      out.Line("count", std::to_string(count));
      if (count < 0 || static_cast<std::size_t>(count) > io.Bytes().size() - io.Position())
        throw RecordError("list count " + std::to_string(count) + " does not fit the file");
      io.SetTrace(&out);
      for (int32_t i = 0; i < count; ++i) {
        out.SetPrefix("list " + std::to_string(m) + " case " + std::to_string(i));
        CNoriBase set;
        set.Serialize(io, true, docver);
      }
    }
    io.SetTrace(nullptr);
    if (!io.AtEnd()) std::fprintf(stderr, "tv5dump: %zu bytes after the last list\n", io.Bytes().size() - io.Position());
  } catch (const RecordError& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "tv5dump: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tv5dump FILE\n");
    return 2;
  }
  MainModule2::CreateDesignCases();
  const int result = Dump(argv[1]);
  MainModule2::ReleaseDesignCases();
  return result;
}
