// The printed page forms of the report sections written as text under
// resources/sections: the build compiles them into a model that is part of
// the program, and the forms are registered from it by name.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace report {

class Form;

// Registers a builder for every compiled form (again after another
// registration replaced one); the forms' names.
QStringList RegisterCompiledForms();
// The filler of a self-filling compiled form (rpt): its ReportSetData, so
// its ReportStart, runs it on the loaded form. A later registration of the
// name replaces the earlier one; a form without one is drawn as designed
// and named among the pages its report could not compose. A null filler:
// the form is filled by other means.
void RegisterSelfFill(const QString& name, std::function<void(Form& form)> fill);
// The compiled model as the build made it (tools and tests).
QString CompiledModelText();

}  // namespace report
