#pragma once

#include "runtime/Content.h"

// The sections that have text exercises, in the order the window tests them.
struct TextExercise {
    int test;
    QString chapter;
    QString section;
    int items;
};

const QList<TextExercise>& textExercises();
const TextExercise* findTextExercise(const QString& chapter, const QString& section);
// Cells "<test> <item> text", "<test> <item> analysis" and, for items in the task-list layout,
// "<test> <item> column <n>".
const CellFile& textExerciseContent();
QString textExerciseKey(int test, int item, const QString& cell);
