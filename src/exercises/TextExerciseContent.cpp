/*
 * Keeps the fixed list of sections with text exercises and their item counts, and finds one by
 * chapter and section. On first use it merges one cell resource per test into a single CellFile,
 * and textExerciseKey forms the keys Form7 reads from it.
 */
#include "TextExerciseContent.h"

using namespace Qt::StringLiterals;

const QList<TextExercise>& textExercises() {
    static const QList<TextExercise> tests = {
        {1, u"程序设计基础"_s, u"程序文件的建立、修改、执行"_s, 2},
        {2, u"程序设计基础"_s, u"输入与输出命令"_s, 3},
        {3, u"程序设计基础"_s, u"程序的基本结构"_s, 10},
        {4, u"程序设计基础"_s, u"多模块程序结构"_s, 8},
        {5, u"菜单与工具栏"_s, u"建立菜单"_s, 3},
        {6, u"菜单与工具栏"_s, u"建立工具栏"_s, 2},
        {7, u"项目管理器"_s, u"项目管理器的基本操作"_s, 1},
        {8, u"数据库的创建及相关操作"_s, u"数据库的定义及创建"_s, 1},
        {9, u"数据表的创建及相关操作"_s, u"数据表的定义及创建"_s, 4},
        {10, u"数据表的创建及相关操作"_s, u"数据表的管理及操作"_s, 3},
        {11, u"数据表的创建及相关操作"_s, u"数据记录的相关操作"_s, 3},
    };
    return tests;
}

// A linear search: the first entry that matches both chapter and section wins, and nullptr means
// there is no text exercise.
const TextExercise* findTextExercise(const QString& chapter, const QString& section) {
    for (const TextExercise& t : textExercises())
        if (t.chapter == chapter && t.section == section)
            return &t;
    return nullptr;
}

const CellFile& textExerciseContent() {
    // One file per test, read together the first time a text exercise opens.
    static const CellFile content = [] {
        CellFile all;
        for (const TextExercise& t : textExercises())
            all.merge(CellFile::fromResource(u":/exercises/textexercises/test%1.cells"_s.arg(t.test, 2, 10, QLatin1Char('0'))));
        return all;
    }();
    return content;
}

// For example, test 9, item 4 and "analysis" give "9 4 analysis".
QString textExerciseKey(int test, int item, const QString& cell) {
    return u"%1 %2 %3"_s.arg(test).arg(item).arg(cell);
}
