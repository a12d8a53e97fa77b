// The two renderings of a report: the printed one (preview, printer, PDF)
// and the Word document. One enum for every chapter area and the harness,
// so that a text builder's rendering passes from one to another as it is.
#pragma once

namespace report {

enum class Rendering { Printed, Word };

}  // namespace report
