// Puts the frame pages in place of their placeholders.
#pragma once

void RegisterFramePages();
