/*
 * Checks a study text against its expected figures and a list of tab-separated expectations, and
 * returns each mismatch as a line of text; an empty list means no check failed. A text is split
 * into lines at CR LF. Blocks are runs of lines separated by an empty line, and their starts come
 * either from the empty lines or, for a double-spaced text, from the blockstarts expectation.
 * measureText gathers the counts, and checkText compares them with the TextFigures row and with
 * each expectation. vfpTextFigures and sqlTextFigures hold the figures for the two sets of texts.
 */
#include "TextCheck.h"

using namespace Qt::StringLiterals;

namespace {
QList<int> numbers(const QString& field) {
    QList<int> out;
    // Splits on single spaces and drops empty pieces, so "1  5 9" gives 1, 5 and 9; a piece that
    // is not a number becomes 0.
    for (const QString& n : field.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out << n.toInt();
    return out;
}

QString listText(const QList<int>& list) {
    QStringList parts;
    for (int n : list)
        parts << QString::number(n);
    return parts.join(QLatin1Char(' '));
}

// Blocks of a text given the lines where they start: each block ends two lines before the next
// start (the line between is the separator).
QList<QStringList> blocksOf(const QStringList& lines, const QList<int>& starts) {
    QList<QStringList> blocks;
    for (int i = 0; i < starts.size(); ++i) {
        const int first = starts[i];
        const int last = i + 1 < starts.size() ? starts[i + 1] - 2 : int(lines.size());
        blocks << lines.mid(first - 1, qMax(0, last - first + 1));
    }
    return blocks;
}
} // namespace

// Only CR LF breaks a line; a lone CR or LF stays inside its line, where checkText reports it.
QStringList splitLines(const QString& text) { return text.split(u"\r\n"_s); }

TextMeasure measureText(const QString& text, const QList<int>& givenBlockStarts) {
    TextMeasure m;
    m.characters = int(text.size());
    const QStringList lines = splitLines(text);
    m.lines = int(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        // Empty lines are numbered from 1.
        if (lines[i].isEmpty())
            m.emptyLines << i + 1;
        m.longest = qMax(m.longest, int(lines[i].size()));
    }
    if (!givenBlockStarts.isEmpty()) {
        m.blockStarts = givenBlockStarts;
    } else if (!text.isEmpty()) {
        m.blockStarts << 1;
        for (int e : m.emptyLines)
            m.blockStarts << e + 1;
    }
    return m;
}

QStringList checkText(const QString& text, const TextFigures& fig, const QString& expectations) {
    QStringList problems;
    // Records a mismatch with its signed difference: got 12 and want 10 read "…: 12, expected 10
    // (+2)", and a shortfall takes its minus sign from the number itself.
    auto expectEq = [&problems](const QString& what, long long got, long long want) {
        if (got != want)
            problems << u"%1: %2, expected %3 (%4%5)"_s.arg(what).arg(got).arg(want).arg(got > want ? u"+"_s : u""_s).arg(got - want);
    };

    // An empty text is reported on its own, and no other check runs.
    if (text.isEmpty())
        return {u"the text is empty"_s};
    const QStringList lines = splitLines(text);
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].contains(QLatin1Char('\t')))
            problems << u"line %1 holds a tab"_s.arg(i + 1);
        if (lines[i].contains(QLatin1Char('\r')) || lines[i].contains(QLatin1Char('\n')))
            problems << u"line %1 holds a lone CR or LF"_s.arg(i + 1);
        // Two empty lines in a row are reported only for a text whose figures give a block count.
        if (i > 0 && lines[i].isEmpty() && lines[i - 1].isEmpty() && fig.blocks > 0)
            problems << u"lines %1 and %2 are both empty"_s.arg(i).arg(i + 1);
    }
    if (lines.first().isEmpty() || lines.last().isEmpty())
        problems << u"the text begins or ends with a line break"_s;

    QList<int> blockStarts;
    QList<int> blockChars, blockLines;
    struct Fixed {
        int line;
        QString text;
    };
    QList<Fixed> fixedLines;
    QStringList has, contains;
    QList<int> empties;
    bool emptiesGiven = false;
    int emptyCount = -1, longest = -1;
    // Each expectation is a key and a value split at the first tab. Blank lines and lines starting
    // with # are skipped, and a trailing CR is dropped so that CR LF files read the same.
    const QStringList directives = expectations.split(QLatin1Char('\n'));
    for (const QString& raw : directives) {
        QString d = raw;
        if (d.endsWith(QLatin1Char('\r')))
            d.chop(1);
        if (d.isEmpty() || d.startsWith(QLatin1Char('#')))
            continue;
        const int tab = int(d.indexOf(QLatin1Char('\t')));
        if (tab < 0) {
            problems << u"expectation without a tab: %1"_s.arg(d);
            continue;
        }
        const QString key = d.left(tab);
        const QString rest = d.mid(tab + 1);
        if (key == u"line"_s) {
            const int tab2 = int(rest.indexOf(QLatin1Char('\t')));
            // A line expectation holds a line number, a second tab and the exact text; without the
            // second tab, the expected text is empty.
            fixedLines << Fixed{rest.left(tab2).toInt(), tab2 < 0 ? QString() : rest.mid(tab2 + 1)};
        } else if (key == u"has"_s) {
            has << rest;
        } else if (key == u"contains"_s) {
            contains << rest;
        } else if (key == u"empty"_s) {
            // A repeated empty, emptycount, longest or list expectation replaces the earlier one,
            // while line, has and contains expectations add up.
            empties = numbers(rest);
            emptiesGiven = true;
        } else if (key == u"emptycount"_s) {
            emptyCount = rest.toInt();
        } else if (key == u"longest"_s) {
            longest = rest.toInt();
        } else if (key == u"blockstarts"_s) {
            blockStarts = numbers(rest);
        } else if (key == u"blockchars"_s) {
            blockChars = numbers(rest);
        } else if (key == u"blocklines"_s) {
            blockLines = numbers(rest);
        } else {
            problems << u"unknown expectation: %1"_s.arg(key);
        }
    }

    if (fig.doubleSpaced && blockStarts.isEmpty())
        problems << u"a double-spaced text needs its blockstarts in the expectations"_s;
    // For a double-spaced text the block starts are taken from the expectations instead of from
    // the empty lines, and the later comparison of starts is skipped because they match by
    // construction.
    const TextMeasure m = measureText(text, fig.doubleSpaced ? blockStarts : QList<int>{});
    expectEq(u"characters"_s, m.characters, fig.characters);
    expectEq(u"lines"_s, m.lines, fig.lines);
    if (fig.blocks > 0)
        expectEq(u"blocks"_s, m.blockStarts.size(), fig.blocks);
    // A text that is not double-spaced needs one empty line between each pair of blocks, so 8
    // blocks need 7 empty lines.
    if (fig.blocks > 0 && !fig.doubleSpaced)
        expectEq(u"empty lines"_s, m.emptyLines.size(), fig.blocks - 1);
    if (fig.emptyLines >= 0)
        expectEq(u"empty lines"_s, m.emptyLines.size(), fig.emptyLines);
    if (emptyCount >= 0)
        expectEq(u"empty lines"_s, m.emptyLines.size(), emptyCount);
    if (emptiesGiven && m.emptyLines != empties)
        problems << u"empty lines are %1, expected %2"_s.arg(listText(m.emptyLines), listText(empties));
    if (longest >= 0)
        expectEq(u"longest line"_s, m.longest, longest);
    if (!blockStarts.isEmpty() && !fig.doubleSpaced) {
        if (m.blockStarts != blockStarts)
            problems << u"blocks start at %1, expected %2"_s.arg(listText(m.blockStarts), listText(blockStarts));
    }
    for (int s : m.blockStarts)
        if (s > 1 && (s - 1 > lines.size() || !lines[s - 2].isEmpty()))
            problems << u"block at line %1 is not preceded by an empty line"_s.arg(s);
    const QList<QStringList> blocks = blocksOf(lines, m.blockStarts);
    if (!blockChars.isEmpty()) {
        // A block's character count includes the CR LF pairs between its lines; blocks beyond the
        // shorter of the two lists are not compared.
        for (int i = 0; i < blockChars.size() && i < blocks.size(); ++i)
            expectEq(u"characters of block %1"_s.arg(i + 1), blocks[i].join(u"\r\n"_s).size(), blockChars[i]);
    }
    if (!blockLines.isEmpty()) {
        for (int i = 0; i < blockLines.size() && i < blocks.size(); ++i)
            expectEq(u"lines of block %1"_s.arg(i + 1), blocks[i].size(), blockLines[i]);
    }
    for (const Fixed& f : fixedLines) {
        if (f.line < 1 || f.line > lines.size())
            problems << u"line %1 does not exist (expected \"%2\")"_s.arg(f.line).arg(f.text);
        else if (lines[f.line - 1] != f.text)
            problems << u"line %1 is \"%2\", expected \"%3\""_s.arg(f.line).arg(lines[f.line - 1], f.text);
    }
    // has needs a whole line equal to the value, while contains finds the value anywhere in the
    // text, across line breaks too.
    for (const QString& h : has)
        if (!lines.contains(h))
            problems << u"no line is \"%1\""_s.arg(h);
    for (const QString& c : contains)
        if (!text.contains(c))
            problems << u"the text does not contain \"%1\""_s.arg(c);
    return problems;
}

const QList<TextFigures>& vfpTextFigures() {
    static const QList<TextFigures> rows = {
        {1, 1251, 25, 3, 12, true},   {2, 5786, 256, 3, 123, true}, {3, 18860, 822, 8, 391, true},
        {4, 5588, 115, 5, -1, false}, {5, 13054, 294, 8, -1, false}, {6, 2108, 40, 3, -1, false},
        {7, 5591, 134, 5, -1, false}, {8, 619, 10, 4, -1, false},   {9, 5957, 126, 3, -1, false},
        {10, 2628, 45, 4, -1, false}, {11, 2737, 44, 6, -1, false}, {12, 1916, 62, 7, -1, false},
        {13, 1187, 32, 2, -1, false}, {14, 2913, 92, 5, -1, false}, {15, 4569, 109, 5, -1, false},
    };
    return rows;
}

// checkText skips every block check, and the check for two empty lines in a row, when a text's
// block count is 0.
const QList<TextFigures>& sqlTextFigures() {
    static const QList<TextFigures> rows = {
        {1, 467, 2, 0, 0},     {2, 3311, 49, 0, 0},  {3, 2008, 40, 0, 0},  {4, 1472, 38, 0, 0},
        {5, 2755, 54, 0, 0},   {6, 1370, 36, 0, 6},  {7, 1124, 29, 0, 6},  {8, 1769, 32, 0, 0},
        {9, 94, 3, 0, 0},      {10, 399, 9, 0, 0},   {11, 867, 20, 0, 0},  {12, 2366, 47, 0, 0},
        {13, 2606, 61, 0, 0},  {14, 1450, 38, 0, 0},
    };
    return rows;
}
