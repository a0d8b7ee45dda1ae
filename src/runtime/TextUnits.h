#pragma once

#include <QString>

// The units a screen reader reads a line of text by. Every question is answered from one pass over the
// text, so that no text (Chinese, mixed, empty, a lone blank) can keep the program from answering.
namespace textunits {
enum class Unit {
    Character, // a character as the eye sees it (a surrogate pair or a base with its marks is one)
    Word,      // a word with the blanks after it; each Chinese character is a word of its own
    Sentence,  // a sentence with the blanks after it
    Line,      // the whole line
};

// A piece of the text, [start, end). An empty span stands where there is no such unit: at the start of the
// text before the first unit, at its end after the last one.
struct Span {
    int start = -1;
    int end = -1;
    bool operator==(const Span&) const = default;
};

// The unit at an offset (0 to the text's length), the one before it and the one after it. At the length
// there is no character, but the last word, sentence and line end there and are the ones read. An offset
// outside the text is {-1, -1}.
Span at(const QString& text, Unit unit, int offset);
Span before(const QString& text, Unit unit, int offset);
Span after(const QString& text, Unit unit, int offset);

// Where Ctrl+Right and Ctrl+Left take the caret from `offset`, by the same words a reader is told: to the
// end of the word at the offset, and to the start of the word that holds the character before it. The
// offset itself where there is no such word (the end, the start, an offset outside the text).
int nextWordEnd(const QString& text, int offset);
int previousWordStart(const QString& text, int offset);
} // namespace textunits
