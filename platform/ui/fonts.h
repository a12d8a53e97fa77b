// The Windows font faces the design names, mapped onto the IPA faces of the
// same kind, so that a label asking for "ＭＳ 明朝" draws in Mincho.
#pragma once

#include <QFont>
#include <QString>

namespace ui {

inline const QString kMinchoFace = QStringLiteral("ＭＳ 明朝");
inline const QString kPMinchoFace = QStringLiteral("ＭＳ Ｐ明朝");
inline const QString kGothicFace = QStringLiteral("ＭＳ ゴシック");
inline const QString kPGothicFace = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString kUIGothicFace = QStringLiteral("MS UI Gothic");

// Registers the substitutes once; every control that names a face calls it.
void InstallFontSubstitutes();

// The face at a size in points, substitutes installed.
QFont DesignFont(const QString& face, double points);

}  // namespace ui
