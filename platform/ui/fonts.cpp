/*
 * Maps the Windows face names onto IPA faces and builds fonts from them; DesignFont installs the
 * table itself, so its callers need no set-up call first.
 */
#include "platform/ui/fonts.h"

#include <QStringList>

namespace ui {

void InstallFontSubstitutes() {
  // The initialiser of a local static runs on the first call only, so repeated calls do not insert
  // the substitutions again.
  static const bool installed = [] {
    QFont::insertSubstitutions(kMinchoFace, {QStringLiteral("IPAMincho"), QStringLiteral("IPA明朝")});
    QFont::insertSubstitutions(kPMinchoFace, {QStringLiteral("IPAPMincho"), QStringLiteral("IPA P明朝")});
    QFont::insertSubstitutions(kGothicFace, {QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック")});
    QFont::insertSubstitutions(kPGothicFace, {QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")});
    QFont::insertSubstitutions(kUIGothicFace, {QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")});
    return true;
  }();
  (void)installed;
}

QFont DesignFont(const QString& face, double points) {
  InstallFontSubstitutes();
  QFont font(face);
  font.setPointSizeF(points);
  return font;
}

}  // namespace ui
