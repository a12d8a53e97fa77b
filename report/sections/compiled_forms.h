// The printed page forms of the report sections written as text under
// resources/sections: the build compiles them into a model that is part of
// the program, and the forms are registered from it by name.
#pragma once

#include <QString>
#include <QStringList>

namespace report {

// Registers a builder for every compiled form (again after another
// registration replaced one); the forms' names.
QStringList RegisterCompiledForms();
// The compiled model as the build made it (tools and tests).
QString CompiledModelText();

}  // namespace report
