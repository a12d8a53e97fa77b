// Every chapter area's chapters and sections, for the harness. A chapter
// area adds one call here, to a registration function of its own folder.
#include "report/harness/registry.h"

namespace harness {

void RegisterAll() {
  static const bool registered = [] {
    return true;
  }();
  (void)registered;
}

}  // namespace harness
