#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The figures that define a study text: what the catalogue gives for its row.
struct TextFigures {
    int row = 0;
    int characters = 0; // CR LF counts as two
    int lines = 0;
    int blocks = 0;     // 0: the text has no blocks to count
    int emptyLines = -1; // -1: follows from the blocks
    bool doubleSpaced = false;
};

// What a text measures.
struct TextMeasure {
    int characters = 0;
    int lines = 0;
    QList<int> emptyLines; // 1-based line numbers
    int longest = 0;
    QList<int> blockStarts; // from the empty lines, or from the expectations of a double-spaced text
};

QStringList splitLines(const QString& text); // on CR LF
TextMeasure measureText(const QString& text, const QList<int>& givenBlockStarts = {});

// Checks a text against its catalogue figures and its expectation file (see content/*.expect): the
// general rules of the study texts, the sizes, and every fixed line. Returns one line per problem.
QStringList checkText(const QString& text, const TextFigures& figures, const QString& expectations);

// The catalogue figures of the Visual FoxPro texts (rows 1 to 15) and the SQL Server texts (1 to 14).
const QList<TextFigures>& vfpTextFigures();
const QList<TextFigures>& sqlTextFigures();
