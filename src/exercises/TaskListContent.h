#pragma once

#include "runtime/Content.h"

// The sections that have a task-list exercise, in the order the window tests them.
struct TaskListSection {
    int key;
    QString chapter;
    QString section;
    int items;
};

const QList<TaskListSection>& taskListSections();
const TaskListSection* findTaskListSection(const QString& chapter, const QString& section);
// The items' cells: "<key> <item> heading", "<key> <item> task <n>", "<key> <item> hint <n>".
const CellFile& taskListContent();
QString taskListKey(int key, int item, const QString& cell);
