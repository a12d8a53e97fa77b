// A zip package: its entries by name, in their order. Read whole and
// written whole; writing goes through a temporary file beside the target,
// so a failed write leaves no half-written file.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace word {

// Everything that goes wrong reading or writing a document.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PackageEntry {
  std::string name;
  std::string data;
};

// Entries of the zip file at `path`; throws Error for a missing, empty or
// damaged file.
std::vector<PackageEntry> ReadPackage(const std::string& path);

// Writes the entries as a zip file at `path`, replacing it at once.
void WritePackage(const std::string& path, const std::vector<PackageEntry>& entries);

}  // namespace word
