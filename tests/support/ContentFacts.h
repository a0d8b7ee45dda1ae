#pragma once

#include "runtime/Content.h"

// Checks a cell file against the figures its description gives, kept beside it:
//  - a facts table (tab-separated, with a header): the columns before "lines" name the cell (joined
//    by blanks); "lines" is its line count (0 for an empty text), "characters" its size with CR LF as
//    two (-1: not given), "kind" empty / blank / text / multi;
//  - a list of quoted lines: "<cell><TAB><line number or *><TAB><text>".
// Returns one line per problem; a file that cannot be read is one, naming the file.
// Only the rows whose cell name starts with `prefix` are checked.
QStringList checkCellFacts(const CellFile& cells, const QString& factsPath, const QString& prefix = {});
QStringList checkQuotedLines(const CellFile& cells, const QString& quotedPath, const QString& prefix = {});
// Checks a text shown on screen (lines joined by CR LF) against the lines quoted for the cells whose
// names start with `prefix`: every one of them must be among its lines. When `otherShown` is given
// (what the window shows for another choice), at least one quoted line must be missing from it, so
// that the check tells the two choices apart. Returns one line per problem.
QStringList checkShownQuotes(const QString& shown, const QString& quotedPath, const QString& prefix,
                             const QString& otherShown = {});
QString sourcePath(const QString& relative);
// One line per content file, given relative to the source tree, that is not there.
QStringList missingSourceFiles(const QStringList& relatives);
