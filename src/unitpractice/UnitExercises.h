#pragma once

#include "runtime/Content.h"

#include <QStringList>

// The sixteen unit exercises of the chooser, in list order, with their task texts and analyses.
const QStringList& unitExerciseNames();
// 1-based number of the first exercise whose name equals `name`, or 0.
int unitExerciseNumber(const QString& name);
// Cells "<n> text" (the task list) and "<n> analysis <k>" (the step-by-step solutions).
const CellFile& unitExerciseContent();
// How many analyses an exercise has.
int unitAnalysisCount(int exercise);
