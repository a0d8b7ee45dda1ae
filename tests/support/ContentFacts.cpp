/*
 * Test helpers that compare cell files and on-screen texts with tab-separated description files
 * kept beside the content. Each checker reads its file through fileLines and collects problems as
 * readable lines instead of failing at once, so one run can report them all. checkCellFacts
 * compares the line counts, sizes and kinds of cells. checkQuotedLines looks for exact lines
 * inside cells, and checkShownQuotes looks for them in displayed text.
 */
#include "ContentFacts.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {
// The lines of a file; a file that cannot be read is a problem that names it.
QStringList fileLines(const QString& path, QStringList& problems) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        problems << u"cannot read %1: %2"_s.arg(path, f.errorString());
        return {};
    }
    QString text = QString::fromUtf8(f.readAll());
    // Dropping one trailing newline keeps split from adding an empty last row: "a\nb\n" gives
    // {"a", "b"}.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}
} // namespace

// The source root is a compile-time macro; sourcePath("x") gives "<root>/x".
QString sourcePath(const QString& relative) { return QStringLiteral(PELLORIN_SOURCE_DIR) + u"/"_s + relative; }

QStringList missingSourceFiles(const QStringList& relatives) {
    QStringList missing;
    for (const QString& relative : relatives)
        if (!QFileInfo(sourcePath(relative)).isFile())
            missing << u"missing content file "_s + sourcePath(relative);
    return missing;
}

QStringList checkCellFacts(const CellFile& cells, const QString& factsPath, const QString& prefix) {
    QStringList problems;
    const QStringList rows = fileLines(factsPath, problems);
    // A file that cannot be read ends the check with that single problem.
    if (!problems.isEmpty())
        return problems;
    // An empty file reads as {""}, which this test catches along with a blank header line.
    if (rows.isEmpty() || rows.first().isEmpty())
        return {u"no facts in "_s + factsPath};
    const QStringList header = rows.first().split(QLatin1Char('\t'));
    // indexOf gives -1 for an absent column; a charsAt or kindAt of -1 switches off its checks
    // below.
    const int linesAt = int(header.indexOf(u"lines"_s));
    const int charsAt = int(header.indexOf(u"characters"_s));
    // The kind of a cell is in "what" where "kind" is part of the cell's name.
    const int kindAt = int(header.contains(u"what"_s) ? header.indexOf(u"what"_s) : header.indexOf(u"kind"_s));
    // A value of -1 means there is no "lines" column, and 0 means no name columns come before it;
    // both refuse the file, because the cell name is built from those columns.
    if (linesAt < 1)
        return {u"no column \"lines\" after the cell's name in "_s + factsPath};
    for (const QString& row : rows.mid(1)) {
        const QStringList f = row.split(QLatin1Char('\t'));
        // Rows shorter than the header are skipped, such as a blank line.
        if (f.size() < header.size() || linesAt < 1)
            continue;
        if (kindAt >= 0 && f[kindAt] == u"total"_s)
            continue;
        // With the header "set slot lines", the row "3\t2\t5" gives the key "3 2" and expects 5
        // lines.
        const QString key = f.mid(0, linesAt).join(QLatin1Char(' '));
        if (!key.startsWith(prefix))
            continue;
        // An absent cell is reported only when its row expects lines; a row expecting 0 goes on to
        // the checks below.
        if (!cells.has(key) && f[linesAt].toInt() > 0) {
            problems << u"%1: missing"_s.arg(key);
            continue;
        }
        const QString text = cells.cell(key);
        // Lines are counted by CR LF: "a\r\nb" has one separator and counts 2, the empty text
        // counts 0, and a bare LF does not split.
        const int lines = text.isEmpty() ? 0 : int(text.count(u"\r\n"_s)) + 1;
        if (lines != f[linesAt].toInt())
            problems << u"%1: %2 lines, expected %3"_s.arg(key).arg(lines).arg(f[linesAt]);
        // A negative "characters" value means the size is not given.
        if (charsAt >= 0 && f[charsAt].toInt() >= 0 && text.size() != f[charsAt].toInt())
            problems << u"%1: %2 characters, expected %3"_s.arg(key).arg(text.size()).arg(f[charsAt]);
        if (kindAt >= 0) {
            const QString& kind = f[kindAt];
            if (kind == u"empty"_s && !text.isEmpty())
                problems << u"%1: should be empty"_s.arg(key);
            if (kind == u"blank"_s && text != u" "_s)
                problems << u"%1: should be a single blank"_s.arg(key);
            if ((kind == u"text"_s || kind == u"multi"_s) && text.trimmed().isEmpty())
                problems << u"%1: should hold text"_s.arg(key);
        }
        // A tab is reported in every checked cell, whatever its kind.
        if (text.contains(QLatin1Char('\t')))
            problems << u"%1: holds a tab"_s.arg(key);
    }
    return problems;
}

QStringList checkShownQuotes(const QString& shown, const QString& quotedPath, const QString& prefix,
                             const QString& otherShown) {
    QStringList problems;
    const QStringList rows = fileLines(quotedPath, problems);
    const QStringList lines = shown.split(u"\r\n"_s);
    const QStringList otherLines = otherShown.split(u"\r\n"_s);
    int quoted = 0, foreign = 0;
    for (const QString& row : rows) {
        const QStringList f = row.split(QLatin1Char('\t'));
        // The cell name goes in column 0 and a line number in column 1. The rest is joined back,
        // so a quoted text that contains tabs stays whole.
        if (f.size() < 3 || !f[0].startsWith(prefix))
            continue;
        const QString text = f.mid(2).join(QLatin1Char('\t'));
        ++quoted;
        if (!lines.contains(text))
            problems << u"%1 line %2 is not shown: \"%3\""_s.arg(f[0], f[1], text);
        // foreign counts the quoted lines that the other choice's text lacks.
        if (!otherLines.contains(text))
            ++foreign;
    }
    // The empty-match problem is added only if nothing was reported yet, so an unreadable file is
    // not reported twice.
    if (quoted == 0) {
        if (problems.isEmpty())
            problems << u"no quoted lines of \"%1\" in %2"_s.arg(prefix, quotedPath);
    } else if (!otherShown.isNull() && foreign == 0) {
        // A default otherShown is a null QString, so this is checked only when the caller gives
        // another text.
        problems << u"every quoted line of \"%1\" in %2 is also in the other text"_s.arg(prefix, quotedPath);
    }
    return problems;
}

QStringList checkQuotedLines(const CellFile& cells, const QString& quotedPath, const QString& prefix) {
    QStringList problems;
    for (const QString& row : fileLines(quotedPath, problems)) {
        const QStringList f = row.split(QLatin1Char('\t'));
        if (f.size() < 3 || !f[0].startsWith(prefix))
            continue;
        const QString text = f.mid(2).join(QLatin1Char('\t'));
        const QStringList lines = cells.cell(f[0]).split(u"\r\n"_s);
        // "*" accepts the text on any line. Otherwise the column is a 1-based line number, and a
        // non-number converts to 0 and fails.
        if (f[1] == u"*"_s) {
            if (!lines.contains(text))
                problems << u"%1: no line \"%2\""_s.arg(f[0], text);
        } else {
            const int n = f[1].toInt();
            // "3" compares lines[2]; a number past the end is reported the same way as a mismatch.
            if (n < 1 || n > lines.size() || lines[n - 1] != text)
                problems << u"%1: line %2 is not \"%3\""_s.arg(f[0], f[1], text);
        }
    }
    return problems;
}
