#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Long texts live as UTF-8 files among the program's resources, one line per line, LF between
// lines and one LF closing the file. The program's texts join lines with CR LF and end without a
// line break. A text that is not there reads as the empty text.
QString contentText(const QString& resourcePath);

// The same conversion for text already read from a file.
QString contentFromFile(const QByteArray& utf8);

// A cell file: lines beginning with "@@ " name a cell; the lines up to the next such line are the
// cell's text, joined by CR LF. A cell that is not in the file reads as the empty text.
class CellFile {
public:
    static CellFile fromResource(const QString& resourcePath);
    static CellFile fromUtf8(const QByteArray& utf8);
    QString cell(const QString& key) const;
    bool has(const QString& key) const;
    QStringList keys() const { return m_keys; }
    // Adds another file's cells; a key already present keeps its first text.
    void merge(const CellFile& other);

private:
    QStringList m_keys;
    QHash<QString, QString> m_cells;
};
