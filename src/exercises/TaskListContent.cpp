/*
 * Holds the fixed table of sections that have a task-list exercise and looks one up by chapter and
 * section. It also reads the task-list cells once from a resource and builds the keys Form40 reads
 * them with.
 */
#include "TaskListContent.h"

using namespace Qt::StringLiterals;

const QList<TaskListSection>& taskListSections() {
    // The list is built on the first call and kept for the program's lifetime, so pointers
    // returned by findTaskListSection stay valid.
    static const QList<TaskListSection> sections = {
        {1, u"概述"_s, u"数据库系统的发展与特点"_s, 1},
        {2, u"概述"_s, u"数据库的基本知识"_s, 1},
        {3, u"表的操作"_s, u"表的建立"_s, 1},
        {4, u"表的操作"_s, u"表的基本操作"_s, 3},
        {5, u"数据库基本概念及操作"_s, u"SQL Server 2000简介"_s, 1},
        {6, u"数据库基本概念及操作"_s, u"数据库管理系统中的SQL语言"_s, 1},
        {7, u"数据库的创建及相关操作"_s, u"数据库的管理及操作"_s, 1},
    };
    return sections;
}

// A linear search: the first entry that matches both chapter and section wins, and nullptr means
// the section has no task list.
const TaskListSection* findTaskListSection(const QString& chapter, const QString& section) {
    for (const TaskListSection& s : taskListSections())
        if (s.chapter == chapter && s.section == section)
            return &s;
    return nullptr;
}

const CellFile& taskListContent() {
    // Read once, the first time an exercise opens.
    static const CellFile content = CellFile::fromResource(u":/exercises/tasklist.cells"_s);
    return content;
}

// For example, key 4, item 2 and cell "hint 3" give "4 2 hint 3".
QString taskListKey(int key, int item, const QString& cell) { return u"%1 %2 %3"_s.arg(key).arg(item).arg(cell); }
