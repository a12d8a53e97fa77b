// How the selection dialog turns a construction method, a study-method
// group and a collapse shape into one of the 24 design cases, and back;
// the pictures the dialog and the site page show for a case. No window
// needed, so the mapping is tested on its own.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace SenNori {

inline constexpr int kGroupCount = 10;  // study-method groups 0 to 9
inline constexpr int kShapeCount = 4;   // shape options 0 to 3
inline constexpr int kGroupReferenceStudy = 9;
inline constexpr int kGroupGreening = 8;

// The selection index (1 to 25) of the dialog to a design case; any other
// index gives case 0.
int16_t ConvIndex(int16_t index);

// The selection index of a group and shape under a method; 0 for a shape
// the group does not have.
int16_t SelectionIndex(int16_t method, int16_t group, int16_t shape);
// The design case a group and shape designate under a method.
int16_t CaseFromSelection(int16_t method, int16_t group, int16_t shape);

struct Selection {
  int16_t group = 0;
  int16_t shape = 0;
};
// The group and shape that designate a case. Where the case leaves the
// shape open (single-shape groups, cases 2 and 22 under methods 1 and 2),
// the current one is kept.
Selection SetSelectionFromCase(int16_t caseNo, int16_t method, Selection current);

// The shape captions of a group under a method; a single caption for a
// group of one shape, none for a group the method's options do not have.
std::vector<QString> ShapeCaptions(int16_t method, int16_t group);
bool IsSingleShapeGroup(int16_t method, int16_t group);

// Whether a method's dialog lets the group be chosen (ignoring the
// design-method coupling of the reference study).
bool GroupOffered(int16_t method, int16_t group);
// The design method a method's dialog can show: 0 limit-state design, 1
// allowable-stress design. Method 2 has only the latter, methods 3 and 5
// only the former.
bool SyousaTypeOffered(int16_t method, int16_t syousaType);

// The state the dialog opens on: the caller's three values when the dialog
// offers them together, otherwise the method's first group and shape (method
// 0 for a method it does not know) and a design method it offers.
struct Opening {
  int16_t method = 0;
  int16_t syousaType = 0;
  Selection selection;
};
Opening OpeningFor(int16_t method, int16_t syousaType, int16_t caseNo);

// A picture of an image list, 1-based.
struct Picture {
  QString list;
  int index = 0;
};
inline const QString kCasePictures = QStringLiteral("SenNoriDlg/ImageList1");     // one per case
inline const QString kCatalogPictures = QStringLiteral("SenNoriDlg/ImageList2");  // methods 1, 2, 5
inline const QString kGTFramePicture = QStringLiteral("SenNoriDlg/GTFrame");

// The picture of a case under a method: for methods 0, 3 and 4 item case + 1
// of the case pictures, for methods 1, 2 and 5 the catalogue-method item of
// the case, none for a case without one.
std::optional<Picture> CasePicture(int16_t method, int16_t caseNo);

}  // namespace SenNori
