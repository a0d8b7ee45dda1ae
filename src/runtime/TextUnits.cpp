#include "TextUnits.h"

#include <QList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace textunits {
namespace {
// Where each unit starts, ascending from 0; the text's length closes the last one. The finder is only asked
// for its next boundary, and every start must lie beyond the one before, so the pass always ends.
QList<int> findUnitStarts(const QString& text, Unit unit) {
    QList<int> starts{0};
    if (unit == Unit::Line)
        return starts;
    const QTextBoundaryFinder::BoundaryType type = unit == Unit::Character ? QTextBoundaryFinder::Grapheme
                                                   : unit == Unit::Word    ? QTextBoundaryFinder::Word
                                                                           : QTextBoundaryFinder::Sentence;
    QTextBoundaryFinder finder(type, text);
    const int length = int(text.size());
    int last = 0;
    for (;;) {
        const int next = int(finder.toNextBoundary());
        if (next <= last || next >= length)
            break;
        last = next;
        // Blanks belong to the word before them, as a reader moving by words expects.
        if (unit == Unit::Word && text.at(next).isSpace())
            continue;
        starts << next;
    }
    return starts;
}

// A reader asks about the same text many times over, one question at a time (a long study text at every
// key): the starts of the last text asked about are kept for each unit.
QList<int> unitStarts(const QString& text, Unit unit) {
    struct Kept {
        QString text;
        QList<int> starts;
        bool valid = false;
    };
    static Kept kept[int(Unit::Line) + 1];
    Kept& k = kept[int(unit)];
    if (!k.valid || k.text != text) {
        k.text = text;
        k.starts = findUnitStarts(text, unit);
        k.valid = true;
    }
    return k.starts;
}

enum class Which { At, Before, After };

Span unitNear(const QString& text, Unit unit, int offset, Which which) {
    const int length = int(text.size());
    if (offset < 0 || offset > length)
        return {};
    if (length == 0)
        return {0, 0};
    const QList<int> starts = unitStarts(text, unit);
    const int count = int(starts.size());
    auto unitAt = [&](int i) {
        if (i < 0)
            return Span{0, 0};
        if (i >= count)
            return Span{length, length};
        return Span{starts[i], i + 1 < count ? starts[i + 1] : length};
    };
    // The unit the offset lies in. At the end, no character stands there; the last word, sentence or line
    // ends there.
    int i = 0;
    if (offset < length)
        i = int(std::upper_bound(starts.cbegin(), starts.cend(), offset) - starts.cbegin()) - 1;
    else
        i = unit == Unit::Character ? count : count - 1;
    switch (which) {
    case Which::At:
        return unitAt(i);
    case Which::Before:
        return unitAt(i - 1);
    case Which::After:
        return unitAt(i + 1);
    }
    return {};
}
} // namespace

Span at(const QString& text, Unit unit, int offset) {
    return unitNear(text, unit, offset, Which::At);
}
Span before(const QString& text, Unit unit, int offset) {
    return unitNear(text, unit, offset, Which::Before);
}
Span after(const QString& text, Unit unit, int offset) {
    return unitNear(text, unit, offset, Which::After);
}

int nextWordEnd(const QString& text, int offset) {
    if (offset < 0 || offset >= text.size())
        return offset;
    return at(text, Unit::Word, offset).end;
}

int previousWordStart(const QString& text, int offset) {
    if (offset <= 0 || offset > text.size())
        return offset;
    return at(text, Unit::Word, offset - 1).start;
}
} // namespace textunits
