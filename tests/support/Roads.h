#pragma once

#include "TestProgram.h"

// The ways to a window: every window by name, and the roads a candidate takes from the main menu.
namespace roads {
// The name of every window of the program.
QStringList allWindows();
// A test's data table with a row for every window, in the column "window".
void addWindowRows();
// Shows the window of that name directly, loading it first.
void show(Forms& forms, const QString& window);

// The study window: a database, a chapter, a section, then 本章节习题训练.
void openExercise(TestProgram& t, const QString& chapter, const QString& section, bool sqlServer = false);
// The main menu's 模拟考试, a database, a paper set from the list, 确定.
void openPaper(TestProgram& t, bool sqlServer, const QString& set);
// What a window showed and what its 试题分析 put into the answer window, read before the candidate
// closes the answer window and goes back with the window's back button.
struct ShownWithAnalysis {
    QString text;
    QString analysis;
};
ShownWithAnalysis readThenGoBack(TestProgram& t, TextBox* text, CommandButton* analysis, CommandButton* back);

// Shows a window as the candidate reaches it: along its road from the main menu where it has one,
// directly where no road leads to it.
void reach(TestProgram& t, const QString& window);
// The same, then waits until the window is the active one, as the candidate finds it; null when it never is.
Form* reachActive(TestProgram& t, const QString& window);
} // namespace roads
