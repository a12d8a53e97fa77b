// Registers every page form the program has. Start-up calls it once before
// the main window opens; the snapshot tool and the walk tool call it too.
#pragma once

namespace shell {

void RegisterPages();

}  // namespace shell
