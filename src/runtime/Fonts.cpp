#include "Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QStringList>
#include <QtMath>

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

int linePitch(const QFont& font) { return QFontInfo(font).pixelSize(); }

qreal baselineInLine(const QFont& font) { return qCeil(linePitch(font) * 7 / 8.0); }

int columns(char32_t c) {
    if (c < 0x20 || c == 0x7F)
        return 0;
    if (c < 0x80)
        return 1;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return 0;
    default:
        return 2;
    }
}

bool isColumnFace(const QFont& font) {
    // The face in use, also for a font that names 宋体 itself and reaches the face by substitution.
    return QFontInfo(font).family().compare(monoFamily(), Qt::CaseInsensitive) == 0;
}

QList<QTextLayout::FormatRange> columnFormats(const QString& text, const QFont& font) {
    QList<QTextLayout::FormatRange> out;
    if (!isColumnFace(font))
        return out;
    // Advances by character, once per font: the texts repeat a few hundred characters.
    static QHash<QString, QHash<char32_t, qreal>> advances;
    QHash<char32_t, qreal>& known = advances[font.key()];
    const QFontMetricsF metrics(font);
    const qreal column = metrics.horizontalAdvance(QLatin1Char('0'));
    for (qsizetype i = 0; i < text.size();) {
        const char32_t c = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
                               ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                               : text.at(i).unicode();
        const qsizetype length = QChar::requiresSurrogates(c) ? 2 : 1;
        const int cols = columns(c);
        if (cols > 0) {
            auto found = known.constFind(c);
            if (found == known.constEnd())
                found = known.insert(c, metrics.horizontalAdvance(text.mid(i, length)));
            const qreal spacing = cols * column - *found;
            if (qAbs(spacing) >= 1.0 / 64) {
                if (!out.isEmpty() && out.last().start + out.last().length == i &&
                    out.last().format.fontLetterSpacing() == spacing) {
                    out.last().length += length;
                } else {
                    QTextLayout::FormatRange range;
                    range.start = int(i);
                    range.length = int(length);
                    range.format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
                    range.format.setFontLetterSpacing(spacing);
                    out << range;
                }
            }
        }
        i += length;
    }
    return out;
}
} // namespace fonts
