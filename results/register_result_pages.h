// The result screens, registered by form name at start-up.
#pragma once

void RegisterResultPages();
