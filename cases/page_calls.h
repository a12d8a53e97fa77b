// The typed calls of every form of the page contract, made from a row of a
// case table: the row's arguments are resolved on the case and handed to
// the form's interface in their order.
#pragma once

#include <cstdint>
#include <string>

#include "cases/step_table.h"

class CNoriBase;

namespace PageCalls {

// Whether the form is one of the contract.
bool IsKnownForm(const char* form);
// Calls the page's GetData / SetData with the row's arguments on `nori`
// (case caseNo; the twin's terrain comes from NoriArray). False, calling
// nothing, when the arguments do not fit the form's call or the form has
// no such call.
bool GetData(const PageForm& form, CNoriBase& nori, int16_t caseNo);
bool SetData(const PageForm& form, CNoriBase& nori, int16_t caseNo);
// The page's CheckData; -1 for a form without one.
int16_t CheckData(const char* form);
// Whether the form has a GetData, SetData, CheckData at all.
bool HasGetData(const char* form);
bool HasSetData(const char* form);
bool HasCheckData(const char* form);

}  // namespace PageCalls
