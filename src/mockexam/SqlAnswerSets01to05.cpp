// The answer analyses of the SQL Server 2000 paper sets 1 to 5.

#include "SqlAnswerSets.h"

using namespace Qt::StringLiterals;

namespace sqlanswer {

QList<Paragraph> answerSet1() {
    const QString db = u"计算机系学生"_s;
    const QString use = u" USE 计算机系学生"_s;
    const QString wording = u"在查询窗口输入如下语句："_s;
    auto step = [&](int n, QStringList statements, QString heading = {}) {
        return sqlStep({heading.isEmpty() ? stepHeading(n, wording) : heading, use, statements, StatementClosing});
    };
    const QString analyser = u"启动SQL Server 2000后，打开查询分析器，在查询窗口输入如下语句："_s;
    return {
        queryDatabase({.database = db,
                       .tablesLine = u"用企业管理器在其中创建“computer”表："_s,
                       .table = u"computer"_s,
                       .key = u"num"_s}),
        recordBrowser({.task = 2, .database = db, .table = u"computer"_s, .place = Place::BelowDatabase}),
        tableChange({.task = 3, .database = db, .table = u"computer"_s, .place = Place::BelowDatabase}),
        // The T-SQL task opens with the query analyser, its step number taken by the task's.
        Paragraph{u"4、"_s + QueryAnalyserOpening.mid(3)} +
            step(1, {u" SELECT SQL2000 AS SQL数据库,flash AS 网络动画,net AS 计算机网络 FROM computer WHERE sex='男'"_s}),
        step(2, {u" SELECT SQL2000 AS SQL数据库 FROM computer WHERE sex='女' AND SQL2000>=80"_s}),
        step(3, {u" SELECT SQL2000 AS SQL数据库,flash AS 网络动画,net AS 计算机网络 FROM computer WHERE sex='男' AND (SQL2000<80 OR flash<80 OR net<80)"_s}),
        step(4, {u" SELECT SQL2000+ flash+net AS 总分,(SQL2000+flash+net)/3 AS 平均分 FROM computer ORDER BY SQL2000+flash+ net DESC "_s}),
        step(5, {u" SELECT * FROM computer WHERE net BETWEEN 70 AND 90"_s}),
        step(6, {u" SELECT * FROM computer WHERE sex='男' AND LEFT(name,1) IN ('张','李')"_s, u"或者输入下面语句："_s,
                 u" SELECT * FROM computer WHERE sex='男' AND (name LIKE '张%' OR name LIKE '李%')"_s}),
        step(7, {u"SELECT num AS 学号,SQL2000 AS SQL数据库,flash AS 网络动画,net AS 计算机网络 FROM computer WHERE num%2=0"_s}),
        step(8, {u"SELECT TOP 5 * FROM computer ORDER BY flash DESC"_s}),
        step(9, {u" UPDATE computer SET net=80 WHERE net BETWEEN 60 AND 80"_s}),
        step(10, {u"SELECT TOP 3 *,(SQL2000+flash+net)/3 AS 平均分 FROM computer ORDER BY (SQL2000+flash+net)/3"_s}),
        step(11, {u" SELECT COUNT(*) FROM computer WHERE (SQL2000+flash+net)/3>=80"_s}, stepHeading(11, analyser)),
        step(12, {u"ALTER TABLE computer ADD c语言 float"_s}, stepHeading(12, analyser)),
    };
}


QList<Paragraph> answerSet2() { return {}; }
QList<Paragraph> answerSet3() { return {}; }
QList<Paragraph> answerSet4() { return {}; }
QList<Paragraph> answerSet5() { return {}; }

} // namespace sqlanswer
