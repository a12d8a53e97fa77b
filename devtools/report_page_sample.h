// A page-template form with every kind of control the page engine draws
// (tags, colours, lines in each border style, unit labels and letters, the
// script letter and a figure), drawn at A4 as the printed report draws it.
#pragma once

#include <QImage>
#include <memory>

#include "report/print/engine/form.h"

namespace devtools {

std::unique_ptr<report::Form> ReportPageSampleForm();
// The sample drawn by the page engine onto a recording and painted at dpi.
QImage ReportPageSampleImage(double dpi);
// A compiled report section on an A4 page, each value slot filled with a
// sample number as wide as the slot.
QImage CompiledSectionImage(const QString& name, double dpi);

}  // namespace devtools
