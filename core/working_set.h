// The working set (NoriArray, the live cases of the current construction
// method) and the six method lists (KouhouLists) it moves between.
// NoriArray must hold the 24 design-case objects (MainModule2::CreateDesignCases).
#pragma once

#include <cstdint>
#include <memory>

class CNoriBaseList;

namespace MainModule2 {

// Every case back to its defaults, then its own stirrup defaults, except
// the reference study (17), the GT frames (20, 21) and the wedges (22, 23).
void InitAllCases();
// A new list of 24 data sets with the defaults of method list m (1 to 6).
std::unique_ptr<CNoriBaseList> CreateMethodList(int16_t m);
// Six new method lists with the method defaults, then the working set
// stored into list 1.
void CreateMethodLists();
// Copies every data object of each case into item caseNo + 1 of list m
// (1 to 6); the display names stay.
void StoreWorkingSet(int16_t m);
// The reverse copy, from list m into the working set.
void LoadWorkingSet(int16_t m);

}  // namespace MainModule2
