// The self-filling page-template forms: forms that write the current
// design case's texts into their own labels.
#pragma once

#include <cstdint>

#include "report/print/engine/form.h"

class IVBPrintout {
 public:
  virtual ~IVBPrintout() = default;
  // The interface's own member does nothing.
  virtual void ReportSetData() {}
};

namespace report {

class SelfFillingForm : public Form, public IVBPrintout {
 public:
  using Form::Form;
  // Fills the form. A form that further forms follow on its page returns in
  // FormHeight (the caller's variable, 0 when passed) the height in template
  // twips at which the next form is drawn; the others leave it as it is.
  virtual void ReportStart(int32_t& FormHeight) {
    (void)FormHeight;
    ReportSetData();
  }
};

}  // namespace report
