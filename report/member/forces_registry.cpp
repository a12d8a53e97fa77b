// The member-force sections as the harness renders them alone.
#include "report/member/forces_collapse.h"
#include "report/member/forces_moment_only.h"
#include "report/member/forces_span.h"
#include "report/member/forces_uniform.h"
#include "report/sections/registry.h"

namespace member {

namespace {

// Callers pass the registry's int32_t argument; within the registered range 0 to 2 the narrowing
// to int16_t loses nothing.
int16_t Part(int32_t argument) { return static_cast<int16_t>(argument); }

// The length pages take the side and the slope part as 10 × side + part.
int16_t SideOf(int32_t argument) { return static_cast<int16_t>(argument / 10); }
// Argument 12 splits into side 1 and part 2, and argument 2 into side 0 and part 2. The range up
// to 29 also admits side 2, which fills nothing when printed but renders in Word as the horizontal
// frame.
int16_t PartOf(int32_t argument) { return static_cast<int16_t>(argument % 10); }

}  // namespace

void RegisterForceSections() {
  const report::Argument part{"slope part", 0, 2};
  const report::Argument sideAndPart{"10 × side + slope part", 0, 29};
  report::RegisterSection("InsToubunpuPt", [](int32_t) { PrintModule::PrnToubunpuPt(); },
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdToubunpuPt(out); });
  // Word only: the head of the uniform-load chapter.
  report::RegisterSection("WrdToubunpuKajyuu", nullptr,
                           [](docout::WordPrintOut& out, int32_t a) {
                             // WrdToubunpuKajyuu takes the part by non-const reference, which
                             // cannot bind to the temporary that Part returns, so the value needs
                             // a variable of its own.
                             int16_t s = Part(a);
                             PrintWordModule::WrdToubunpuKajyuu(out, s);
                           },
                           part);
  // The section name is passed on as well, because FillToubunpuLength chooses between the two
  // length builders by comparing it.
  report::RegisterSection(
      "InsToubunpuZennaga", [](int32_t a) { FillToubunpuLength("InsToubunpuZennaga", SideOf(a), PartOf(a)); },
      [](docout::WordPrintOut& out, int32_t a) { PrintWordModule::WrdToubunpuZennaga(SideOf(a), out, PartOf(a)); },
      sideAndPart);
  report::RegisterSection(
      "InsToubunpuPitti", [](int32_t a) { FillToubunpuLength("InsToubunpuPitti", SideOf(a), PartOf(a)); },
      [](docout::WordPrintOut& out, int32_t a) { PrintWordModule::WrdToubunpuPitti(SideOf(a), out, PartOf(a)); },
      sideAndPart);
  using Writer = void (*)(docout::WordPrintOut&, int16_t&);
  // Ties a section name to its printed and its Word entry, so the signatures of both must keep
  // matching these pointer types.
  struct Model {
    const char* section;
    void (*fill)(int16_t);
    Writer write;
  };
  const Model models[] = {
      {"InsToubunpuCross", PrintModule::PrnToubunpuCross, PrintWordModule::WrdToubunpuCross},
      {"InsToubunpuCrossB", PrintModule::PrnToubunpuCrossB, PrintWordModule::WrdToubunpuCrossB},
      {"InsToubunpuLine", PrintModule::PrnToubunpuLine, PrintWordModule::WrdToubunpuLine},
      {"InsToubunpuLineHalf", PrintModule::PrnToubunpuLineHalf, PrintWordModule::WrdToubunpuLineHalf},
  };
  // The lambdas copy the function pointers out of the row, so they stay valid after the local
  // table is gone.
  for (const Model& m : models)
    report::RegisterSection(
        m.section, [fill = m.fill](int32_t a) { fill(Part(a)); },
        [write = m.write](docout::WordPrintOut& out, int32_t a) {
          int16_t s = Part(a);
          write(out, s);
        },
        part);
  RegisterSpanSections();
  RegisterCollapseSections();
  RegisterMomentOnlySections();
}

}  // namespace member
