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

namespace {
// How the installed face fills a character's columns.
struct Fill {
    int stretch = 100; // a dash is drawn wider, so that a row of them is one line as in 宋体
    qreal before = 0;  // blank space before the glyph, carried by the character before it
    qreal after = 0;   // blank space after the glyph
};

Fill fillFor(char32_t c, const QString& glyph, const QFont& font, qreal width) {
    Fill fill;
    qreal advance = QFontMetricsF(font).horizontalAdvance(glyph);
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Punctuation_Dash && advance > 0 && advance < width) {
        fill.stretch = qRound(100 * width / advance);
        QFont wider = font;
        wider.setStretch(fill.stretch);
        advance = QFontMetricsF(wider).horizontalAdvance(glyph);
    }
    const qreal spare = width - advance;
    if (qAbs(spare) < 1.0 / 64)
        return fill;
    // Where 宋体 draws a narrow glyph in its two columns: an opening quote or bracket at the right, next to
    // what it opens, a closing one at the left, any other symbol (the middle dot, ×, °) in the middle.
    if (category == QChar::Punctuation_Open || category == QChar::Punctuation_InitialQuote)
        fill.before = spare;
    else if (category == QChar::Punctuation_Close || category == QChar::Punctuation_FinalQuote)
        fill.after = spare;
    else {
        fill.before = qRound(spare * 32) / 64.0; // half, in the layout's 1/64 pixel steps
        fill.after = spare - fill.before;
    }
    return fill;
}
} // namespace

QList<QTextLayout::FormatRange> columnFormats(const QString& text, const QFont& font) {
    QList<QTextLayout::FormatRange> out;
    if (!isColumnFace(font))
        return out;
    // Fills by character, once per font: the texts repeat a few hundred characters.
    static QHash<QString, QHash<char32_t, Fill>> fills;
    QHash<char32_t, Fill>& known = fills[font.key()];
    const qreal column = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
    // Letter spacing goes after a glyph: the space before one is added to the character before it.
    QList<qreal> spacing(text.size(), 0);
    QList<int> stretch(text.size(), 100);
    qsizetype previous = -1;
    for (qsizetype i = 0; i < text.size();) {
        const char32_t c = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
                               ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                               : text.at(i).unicode();
        const qsizetype length = QChar::requiresSurrogates(c) ? 2 : 1;
        const int cols = columns(c);
        if (cols == 0) {
            previous = -1; // a line break, or nothing to stand beside
        } else {
            auto found = known.constFind(c);
            if (found == known.constEnd())
                found = known.insert(c, fillFor(c, text.mid(i, length), font, cols * column));
            stretch[i] = found->stretch;
            spacing[i] += found->after;
            if (previous >= 0)
                spacing[previous] += found->before;
            else
                spacing[i] += found->before; // at the start of a line the glyph stays at the left
            previous = i;
        }
        i += length;
    }
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text.at(i).isLowSurrogate() && text.at(i - 1).isHighSurrogate()) { // one character, one format
            spacing[i] = spacing[i - 1];
            stretch[i] = stretch[i - 1];
        }
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (qAbs(spacing[i]) < 1.0 / 128 && stretch[i] == 100)
            continue;
        if (!out.isEmpty() && out.last().start + out.last().length == i && spacing[i - 1] == spacing[i] &&
            stretch[i - 1] == stretch[i]) {
            ++out.last().length;
            continue;
        }
        QTextLayout::FormatRange range;
        range.start = int(i);
        range.length = 1;
        range.format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        range.format.setFontLetterSpacing(spacing[i]);
        if (stretch[i] != 100)
            range.format.setFontStretch(stretch[i]);
        out << range;
    }
    return out;
}
} // namespace fonts
