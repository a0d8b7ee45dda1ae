#pragma once

#include <QString>

// Long texts live as UTF-8 files among the program's resources, one line per line, LF between
// lines and one LF closing the file. The program's texts join lines with CR LF and end without a
// line break. A text that is not there reads as the empty text.
QString contentText(const QString& resourcePath);

// The same conversion for text already read from a file.
QString contentFromFile(const QByteArray& utf8);
