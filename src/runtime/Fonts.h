#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QTextLayout>

// Font faces the layouts name. They are mapped once, before the first widget exists, onto the CJK
// fonts installed here: 宋体 and 新宋体 onto a fixed-pitch face in which a Chinese character is exactly
// two Latin columns wide (the study texts' ruled tables rely on it), 黑体 onto a proportional one.
namespace fonts {
inline const QString Song = QStringLiteral(u"宋体");
inline const QString NewSong = QStringLiteral(u"新宋体");
inline const QString Hei = QStringLiteral(u"黑体");

// Registers the substitutions; safe to call more than once.
void installFaceMapping();

// The installed family that a layout face resolves to.
QString resolvedFamily(const QString& face);

// A font with every attribute set, since Qt children would otherwise inherit their parent's.
QFont make(const QString& face, double points, bool bold = false, bool underline = false);

// The pitch of a caption's lines. 宋体 and 黑体 space lines by their size (12 px for 9 points at 96 dots
// per inch), the installed faces about a third wider; the layouts give room for the former.
int linePitch(const QFont& font);
// Where the baseline lies below the top of such a line: seven eighths of the size, so that a Chinese
// character of the installed faces stands within its line.
qreal baselineInLine(const QFont& font);

// The columns a character takes in 宋体: one for ASCII, two for any other. The texts come from code page
// 936, in which every character beyond ASCII (the Chinese characters, the full-width forms and every
// symbol of GB2312's two-byte range: the middle dot, the curly quotes, ×, °, —, …, the Greek letters)
// is stored in two bytes and drawn two columns wide. Control characters and combining marks take none.
int columns(char32_t c);

// Whether the font is the fixed-pitch face that 宋体 and 新宋体 resolve to.
bool isColumnFace(const QFont& font);

// Letter spacing that makes every character of `text` take exactly its columns in `font`: the
// installed fixed-pitch face draws some symbols narrower or wider than 宋体 (the middle dot 4 px wide
// where an ASCII column is 8). Empty when the font is not the fixed-pitch face.
QList<QTextLayout::FormatRange> columnFormats(const QString& text, const QFont& font);
} // namespace fonts

struct FontSpec {
    const char16_t* face = nullptr; // nullptr: the window's default font
    double points = 9;
    bool bold = false;
    bool underline = false;
    bool isSet() const { return face != nullptr; }
    QFont toFont() const { return fonts::make(QString::fromUtf16(face), points, bold, underline); }
};
