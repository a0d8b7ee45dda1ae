/*
 * Keeps the sixteen unit exercise names in chooser order and maps a name back to its 1-based
 * number. It loads the task and analysis cells of every exercise once, into one shared cell file,
 * and gives the number of analyses for each exercise.
 */
#include "UnitExercises.h"

using namespace Qt::StringLiterals;

const QStringList& unitExerciseNames() {
    static const QStringList names = {
        u"数据库创建及相关操作(练习一)"_s, u"数据库创建及相关操作(练习二)"_s, u"数据表创建及相关操作(练习一)"_s,
        u"数据表创建及相关操作(练习二)"_s, u"数据表创建及相关操作(练习三)"_s, u"数据表创建及相关操作(练习四)"_s,
        u"索引创建及相关操作(练习一)"_s,   u"索引创建及相关操作(练习二)"_s,   u"视图创建及相关操作(练习一)"_s,
        u"视图创建及相关操作(练习二)"_s,   u"SQL语言及数据查询(练习一)"_s,   u"SQL语言及数据查询(练习二)"_s,
        u"SQL语言及数据查询(练习三)"_s,   u"SQL语言及数据查询(练习四)"_s,   u"SQL语言及数据查询(练习五)"_s,
        u"SQL语言及数据查询(练习六)"_s,
    };
    return names;
}

// indexOf gives -1 for an unknown name, so the +1 turns a miss into 0; "索引创建及相关操作(练习一)" sits at
// index 6 and yields 7.
int unitExerciseNumber(const QString& name) { return int(unitExerciseNames().indexOf(name)) + 1; }

const CellFile& unitExerciseContent() {
    // One file per exercise, read together the first time an exercise opens.
    static const CellFile content = [] {
        CellFile all;
        for (int n = 1; n <= 16; ++n) {
            // Two digits with zero padding, so n = 3 reads ex03.cells and an03.cells.
            const QString number = u"%1"_s.arg(n, 2, 10, QLatin1Char('0'));
            all.merge(CellFile::fromResource(u":/unitpractice/exercises/ex%1.cells"_s.arg(number)));
            all.merge(CellFile::fromResource(u":/unitpractice/analyses/an%1.cells"_s.arg(number)));
        }
        return all;
    }();
    return content;
}

int unitAnalysisCount(int exercise) {
    static constexpr int counts[16] = {12, 10, 4, 4, 6, 14, 5, 7, 7, 8, 7, 27, 43, 21, 33, 21};
    // Numbers outside 1 to 16 give 0 instead of reading past the table. This includes the 0 that
    // unitExerciseNumber returns for an unknown name.
    return exercise >= 1 && exercise <= 16 ? counts[exercise - 1] : 0;
}
