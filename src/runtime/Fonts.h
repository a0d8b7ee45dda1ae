#pragma once

#include <QFont>
#include <QString>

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
} // namespace fonts

struct FontSpec {
    const char16_t* face = nullptr; // nullptr: the window's default font
    double points = 9;
    bool bold = false;
    bool underline = false;
    bool isSet() const { return face != nullptr; }
    QFont toFont() const { return fonts::make(QString::fromUtf16(face), points, bold, underline); }
};
