#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace fonts {
namespace {
QString firstInstalled(const QStringList& candidates) {
    const QStringList families = QFontDatabase::families();
    for (const QString& c : candidates)
        if (families.contains(c, Qt::CaseInsensitive))
            return c;
    return candidates.first();
}

QString monoFamily() {
    static const QString f = firstInstalled(
        {QStringLiteral("WenQuanYi Zen Hei Mono"), QStringLiteral("WenQuanYi Micro Hei Mono"),
         QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("AR PL UMing CN")});
    return f;
}

QString propFamily() {
    static const QString f = firstInstalled({QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("WenQuanYi Micro Hei"),
                                             QStringLiteral("Noto Sans CJK SC"), QStringLiteral("AR PL UMing CN")});
    return f;
}
} // namespace

void installFaceMapping() {
    QFont::insertSubstitution(Song, monoFamily());
    QFont::insertSubstitution(NewSong, monoFamily());
    QFont::insertSubstitution(Hei, propFamily());
}

QString resolvedFamily(const QString& face) {
    if (face == Song || face == NewSong)
        return monoFamily();
    if (face == Hei)
        return propFamily();
    return face;
}

QFont make(const QString& face, double points, bool bold, bool underline) {
    QFont f(resolvedFamily(face));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(false);
    f.setUnderline(underline);
    f.setStrikeOut(false);
    f.setStyleHint(face == Hei ? QFont::SansSerif : QFont::TypeWriter);
    return f;
}
} // namespace fonts
