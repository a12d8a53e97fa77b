// Puts the terrain pages in place of their placeholders.
#pragma once

void RegisterTerrainPages();
