/*
 * Turns UTF-8 resource text into the program's texts, with CR LF between lines and no closing line
 * break. CellFile splits such text at lines starting "@@ " into named cells, keeping their key
 * order in m_keys next to the m_cells lookup.
 */
#include "Content.h"

#include <QFile>

using namespace Qt::StringLiterals;

QString contentFromFile(const QByteArray& utf8) {
    QString s = QString::fromUtf8(utf8);
    // Only one closing LF is removed: "a\nb\n" becomes "a\r\nb", while "a\n\n" keeps one empty
    // last line.
    if (s.endsWith(QLatin1Char('\n')))
        s.chop(1);
    s.replace(QLatin1Char('\n'), u"\r\n"_s);
    return s;
}

QString contentText(const QString& resourcePath) {
    QFile f(resourcePath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return contentFromFile(f.readAll());
}

CellFile CellFile::fromResource(const QString& resourcePath) {
    QFile f(resourcePath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return fromUtf8(f.readAll());
}

CellFile CellFile::fromUtf8(const QByteArray& utf8) {
    CellFile file;
    QString text = QString::fromUtf8(utf8);
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    QString key;
    QStringList lines;
    bool open = false;
    auto close = [&] {
        if (open) {
            // A key named twice in one file is listed twice, and insert keeps its later text.
            file.m_keys << key;
            file.m_cells.insert(key, lines.join(u"\r\n"_s));
        }
    };
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(u"@@ "_s)) {
            close();
            key = line.mid(3);
            lines.clear();
            open = true;
        } else if (open) {
            lines << line;
        }
    }
    close();
    return file;
}

QString CellFile::cell(const QString& key) const { return m_cells.value(key); }

bool CellFile::has(const QString& key) const { return m_cells.contains(key); }

void CellFile::merge(const CellFile& other) {
    for (const QString& key : other.m_keys) {
        if (m_cells.contains(key))
            continue;
        m_keys << key;
        m_cells.insert(key, other.m_cells.value(key));
    }
}
