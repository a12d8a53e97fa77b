// The chains of numbers of a drawn section, its lines rebuilt from the
// section's source and the texts its slots were drawn with (fractions,
// roots and raised exponents included), so that no PDF is read back.
#pragma once

#include <QString>
#include <map>
#include <string>
#include <vector>

#include "report/harness/number_chain.h"
#include "report/sections/compiler/section_source.h"

namespace harness {

struct DrawnChain {
  std::string section;
  chain::Chain chain;
};

class SectionChains {
 public:
  // The section sources of a folder (resources/sections/*.sec).
  explicit SectionChains(const QString& folder);
  // The sources read, or why not.
  const std::string& Error() const { return error_; }

  // The chains of the printed form `form` as drawn: captions by the slot's
  // full name ("Label44", "Lab1(0)"); a slot without its caption is blank.
  // Nothing for a form no source holds.
  std::vector<DrawnChain> Printed(const std::string& form, const std::map<std::string, std::string>& captions) const;

  // A section's lines as runs; a line beginning with "＝", "×" or "＋"
  // goes on from the one above it.
  std::vector<std::vector<chain::Run>> Lines(const std::string& form,
                                             const std::map<std::string, std::string>& captions) const;

 private:
  std::map<std::string, sections::Section> sections_;
  std::string error_;
};

}  // namespace harness
