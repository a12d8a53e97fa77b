// Writes the sample report of the document-output library:
//   wordout_sample OUT.docx
// The templates go to a temporary folder; nothing is opened.
#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

#include "devtools/wordout_sample_doc.h"
#include "docout/word_out_host.h"

namespace {

class QuietHost : public docout::WordOutHost {
 public:
  void PumpEvents() override {}
  void Message(const std::string& text, const std::string&) override { std::fprintf(stderr, "%s\n", text.c_str()); }
  void ShowModal(QDialog&) override { std::fprintf(stderr, "error window\n"); }
  bool OpenDocument(const std::string&) override { return true; }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: wordout_sample OUT.docx\n");
    return 2;
  }
  QApplication app(argc, argv);
  QuietHost host;
  docout::SetWordOutHost(&host);
  QTemporaryDir work;
  const int state = wordout_sample::WriteSample(work.path().toStdString(), argv[1]);
  if (state != 0) std::fprintf(stderr, "state %d\n", state);
  return state == 0 ? 0 : 1;
}
