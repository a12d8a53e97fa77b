// The pages of the design conditions, materials and checks, registered by
// form name at start-up.
#pragma once

void RegisterConditionsPages();
