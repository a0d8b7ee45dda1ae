// The answer analyses of the SQL Server 2000 paper sets 6 to 10.

#include "SqlAnswerSets.h"

using namespace Qt::StringLiterals;

namespace sqlanswer {

namespace {
// Wording appended to every default step heading in these sets, and also to set 6's literal "(11)"
// heading and set 8's ascii headings, so changing it changes all of them at once.
const QString kWording = u"启动查询分析器，在查询窗口输入T-SQL语句命令："_s;

// Sets 6 to 10 share their first three tasks: the database testN with the same files, the four
// tables and their records; only the database differs. The set's own paragraphs follow them.
QList<Paragraph> withSharedTasks(const QString& db, const QList<Paragraph>& rest) {
    // The three paragraphs come in fixed order: the wizard-built database with the usual files of
    // db, the designer for student keyed on st_id with the line about the other four tables, and
    // task 3 entering student's records inside the database with the matching line for the other
    // tables.
    const QList<Paragraph> shared{
        wizardDialogDatabase(usualDatabaseFiles(db)),
        tableDesigner(db, u"student"_s, u"st_id"_s, OtherFourTables),
        recordBrowser({.task = 3,
                       .database = db,
                       .table = u"student"_s,
                       .place = Place::InDatabase,
                       .othersLine = OtherFourTablesRecords}),
    };
    // QList concatenation keeps shared first, so each set's own list must begin at task 4. For set
    // 6 with db "test2" the result is the three shared paragraphs followed by its twelve, fifteen
    // in all.
    return shared + rest;
}

// A T-SQL step of these sets: the usual heading unless one is given, the use line " use testN".
struct Steps {
    // Database name copied into every use line this helper builds; each answer function makes one
    // Steps from its own db and calls it as step(...).
    QString db;
    // Builds one numbered sub-step. An empty heading argument falls back to stepHeading(n,
    // kWording), so a non-empty one (set 8's ascii(n)) replaces it whole. Statements pass through
    // unchanged and in order, so a list may hold two alternative commands with a prose line
    // between them.
    Paragraph operator()(int n, const QStringList& statements, const QString& closing,
                         const QString& heading = {}) const {
        // The use line keeps its leading blank; for db "test4" it reads " use test4".
        return sqlStep({.heading = heading.isEmpty() ? stepHeading(n, kWording) : heading,
                        .use = u" use "_s + db,
                        .statements = statements,
                        .closing = closing});
    }
    // Sub-task (1) inside the T-SQL task: its use line has no leading blank.
    Paragraph first(int task, const QString& statement) const {
        // Opens a T-SQL task: sub-step 1 is wrapped by sqlTask under the given task number,
        // carries a single statement and always closes with ViewResultClosing. The later sub-steps
        // of the same task follow as separate paragraphs through operator(), numbered from 2.
        return sqlTask(task, sqlStep({.heading = stepHeading(1, kWording),
                                      .use = u"use "_s + db,
                                      .statements = {statement},
                                      .closing = ViewResultClosing}));
    }
};
} // namespace

// Set 6 on test2: after the shared tasks, task 4 alters dept through the short table-change form
// with its own ALTER statement, and task 5 runs T-SQL sub-steps 1 to 11, the last one built
// directly.
QList<Paragraph> answerSet6() {
    const QString db = u"test2"_s;
    const Steps step{db};
    return withSharedTasks(
        db,
        {
            tableChange({.task = 4,
                         .database = db,
                         .table = u"dept"_s,
                         .place = Place::BelowDatabase,
                         .alternative = TableChangeValues::Alternative::Short,
                         .alterStatement = u" ALTER TABLE dept ADD dp_cnt VARCHAR(8) NULL"_s}),
            step.first(5, u" UPDATE slt_couse SET score=77 WHERE cs_id='1234' AND st_id='070202003'"_s),
            step(2, {u" SELECT cs_id,cs_nm FROM couse "_s}, ViewResultClosing),
            step(3, {u" SELECT st_id,st_nm,st_sex,st_dpid FROM student WHERE st_dpid='11'"_s}, ViewResultClosing),
            step(4, {u" SELECT * FROM couse WHERE cs_nm LIKE '数据%'"_s}, ViewResultClosing),
            step(5, {u" SELECT st_id,st_nm,st_sex FROM student WHERE LEFT(st_nm,1) IN ('张','王','李','赵')"_s},
                 ViewResultClosing),
            step(
                6,
                {u" SELECT st_id,score FROM slt_couse WHERE cs_id='1001' AND score IS NOT NULL ORDER BY score DESC "_s},
                ViewResultClosing),
            step(7, {u" SELECT COUNT(st_id) FROM slt_couse WHERE cs_id='1001'"_s}, ViewResultClosing),
            step(
                8,
                {u" SELECT cs_id AS 课程编号 ,AVG(score) AS 平均分 FROM slt_couse GROUP BY cs_id HAVING AVG(score)>75"_s},
                ViewResultClosing),
            step(
                9,
                {u" SELECT a.st_id,st_nm, st_sex,cs_id FROM student a INNER JOIN slt_couse b ON a.st_id=b.st_id ORDER BY a.st_id "_s},
                ViewResultClosing),
            step(
                10,
                {u" SELECT * FROM slt_couse a WHERE a.score BETWEEN 60 AND (SELECT AVG(b.score) FROM slt_couse b WHERE b.cs_id='1001') "_s},
                ViewResultClosing),
            // The heading in ASCII parentheses and the use line in capitals.
            sqlStep({.heading = u"(11)"_s + kWording,
                     .use = u" USE "_s + db,
                     .statements = {u" CREATE TABLE couse"_s, u" (cs_id  nVARCHAR(4) NOT NULL PRIMARY KEY ,"_s,
                                    u" cs_nm  nVARCHAR(20) NOT NULL ,"_s, u" cs_tm  INT NULL ,"_s,
                                    u" cs_sc  INT NULL ,"_s, u")"_s},
                     .closing = BuildClosing}),
        });
}

// Set 7 on test3: task 4 calls tableChange with only task, database, table and place, leaving its
// other fields at their defaults; task 5 has sub-steps 1 to 10, the last built directly so it can
// omit the use line and close with ExecuteClosing.
QList<Paragraph> answerSet7() {
    const QString db = u"test3"_s;
    const Steps step{db};
    return withSharedTasks(
        db,
        {
            tableChange({.task = 4, .database = db, .table = u"student"_s, .place = Place::BelowDatabase}),
            step.first(5, u" SELECT dp_id AS 系号, dp_nm  AS 系名, dp_drt AS 系主任, dp_tel AS 联系电话 FROM dept "_s),
            step(2, {u" SELECT * FROM student WHERE DATEPART(yy,st_date)>=2008"_s}, ViewResultClosing),
            step(3, {u" SELECT * FROM student WHERE st_from IS NOT NULL"_s}, ViewResultClosing),
            step(4, {u" SELECT * FROM slt_couse WHERE cs_id='1001' AND score IS NULL"_s}, ViewResultClosing),
            step(
                5,
                {u" SELECT st_id,st_nm ,DATEPART(yy,GETDATE())-DATEPART(yy,st_birth) AS age FROM student ORDER BY age ASC"_s},
                ViewResultClosing),
            step(6, {u" SELECT COUNT(DISTINCT cs_id) FROM slt_couse "_s}, ViewResultClosing),
            step(7, {u" SELECT st_id FROM slt_couse GROUP BY st_id HAVING COUNT(*)>2"_s}, ViewResultClosing),
            step(
                8,
                {u" SELECT a.st_id,st_nm, cs_nm,score FROM student a,slt_couse b,couse c WHERE a.st_id=b.st_id AND b.cs_id=c.cs_id ORDER BY a.st_id "_s},
                ViewResultClosing),
            step(
                9,
                {u" SELECT * FROM slt_couse WHERE score > ANY (SELECT score FROM slt_couse WHERE cs_id='1002' AND LEFT(st_id,6)='070201') AND LEFT(st_id,6)<>'070201' AND cs_id='1002' "_s},
                ViewResultClosing),
            // No use line here.
            sqlStep({.heading = stepHeading(10, kWording),
                     .statements =
                         {u" DELETE FROM slt_couse WHERE cs_id IN (SELECT DISTINCT cs_id FROM couse WHERE cs_sc=3)"_s},
                     .closing = ExecuteClosing}),
        });
}

// Set 8 on test4 has no table-change task, so its T-SQL task is 4 with sub-steps 1 to 12;
// sub-steps 9 to 12 change data and close with ExecuteClosing instead of ViewResultClosing.
QList<Paragraph> answerSet8() {
    const QString db = u"test4"_s;
    const Steps step{db};
    // Heading override for sub-steps 3, 5 and 6: for n = 5 it yields "(5)" followed by kWording,
    // which is non-empty and therefore takes the place of stepHeading inside Steps.
    auto ascii = [](int n) { return u"(%1)"_s.arg(n) + kWording; };
    // Reused three times in sub-step 6: QString::arg with one argument replaces every %1, so
    // "WHERE %1>20" becomes "WHERE DATEPART(yy,GETDATE())-DATEPART(yy,st_birth)>20", and the
    // select list and AVG receive the same text.
    const QString age = u"DATEPART(yy,GETDATE())-DATEPART(yy,st_birth)"_s;
    return withSharedTasks(
        db,
        {
            step.first(4, u" SELECT '系号:',dp_id ,'系名:',dp_nm ,'系主任:',dp_drt  FROM dept "_s),
            step(2, {u" SELECT st_id,st_nm,st_sex,st_score FROM student WHERE LEFT(st_id,6)='080202'"_s},
                 ViewResultClosing),
            step(3, {u" SELECT * FROM student WHERE st_nm LIKE '王%'"_s}, ViewResultClosing, ascii(3)),
            step(4, {u" SELECT * FROM student ORDER BY st_nm,st_dpid DESC"_s}, ViewResultClosing),
            step(5, {u" SELECT AVG(st_score) FROM student WHERE LEFT(st_id,6)='070201'"_s}, ViewResultClosing,
                 ascii(5)),
            step(6, {u" SELECT st_nm,%1 AS 年龄 FROM student WHERE %1>20 COMPUTE COUNT(st_nm),AVG(%1)"_s.arg(age)},
                 ViewResultClosing, ascii(6)),
            step(
                7,
                {u" SELECT a.st_id,st_nm, cs_nm,score FROM slt_couse a INNER JOIN student b ON a.st_id=b.st_id INNER JOIN couse c ON a.cs_id=c.cs_id ORDER BY b.st_id "_s},
                ViewResultClosing),
            step(
                8,
                {u" SELECT * FROM slt_couse WHERE score > ALL (SELECT score FROM slt_couse WHERE cs_id='1002' AND LEFT(st_id,6)='070201') AND LEFT(st_id,6)<>'070201' AND cs_id='1002'"_s},
                ViewResultClosing),
            step(9, {u"DELETE FROM slt_couse WHERE st_id IN (SELECT st_id FROM student WHERE st_dpid='12') "_s},
                 ExecuteClosing),
            step(10, {u" DELETE FROM slt_couse WHERE cs_id='1001' AND st_id='070201001'"_s}, ExecuteClosing),
            step(11, {u" ALTER TABLE student ADD DEFAULT '陕西省' FOR st_from "_s}, ExecuteClosing),
            step(
                12,
                {u" INSERT INTO student(st_id,st_nm,st_sex,st_birth,st_dpid) VALUES('070201008','韩立新','男','1990.9.9','11')"_s},
                ExecuteClosing),
        });
}

// Set 9 on test5: task 4 with sub-steps 1 to 11. Sub-step 8 passes two statements with the prose
// line 或者输入下列命令： between them as one three-entry list, and sub-steps 9 to 11 close with
// ExecuteClosing.
QList<Paragraph> answerSet9() {
    const QString db = u"test5"_s;
    const Steps step{db};
    return withSharedTasks(
        db,
        {
            step.first(4, u" SELECT st_id,st_nm,st_sex,DATEPART(yy,st_birth) AS 入学年份 FROM student "_s),
            step(2, {u" SELECT * FROM student WHERE NOT(st_dpid='11')"_s}, ViewResultClosing),
            step(3, {u" SELECT * FROM couse WHERE cs_nm LIKE '%信息%'"_s}, ViewResultClosing),
            step(4, {u" SELECT st_id,st_nm,st_sex INTO student01 FROM student"_s}, ViewResultClosing),
            step(
                5,
                {u" SELECT COUNT(cs_id) AS 课程数量,SUM(score) AS 总分,AVG(score) AS 平均分 FROM slt_couse WHERE st_id='070201002' "_s},
                ViewResultClosing),
            step(
                6,
                {u" SELECT st_nm, LEFT(st_id,6) AS 班级,st_score FROM student WHERE st_score<85 ORDER BY 班级 COMPUTE COUNT(st_nm),AVG(st_score) BY 班级 "_s},
                ViewResultClosing),
            step(
                7,
                {u" SELECT a.st_id,st_nm, score FROM student a,slt_couse b WHERE a.st_id=b.st_id AND b.cs_id='1002' ORDER BY b.st_id "_s},
                ViewResultClosing),
            step(
                8,
                {u" SELECT st_id,st_nm,st_sex FROM student WHERE LEFT(st_id,6) IN (SELECT LEFT(st_id,6) FROM student WHERE st_nm='李晓燕') ORDER BY st_nm DESC"_s,
                 u"或者输入下列命令："_s,
                 u" SELECT s1.st_id,s1.st_nm,s1.st_sex FROM student s1 JOIN student s2 ON LEFT(s1.st_id,6)=LEFT(s2.st_id,6) WHERE s2.st_nm='李晓燕' ORDER BY s2.st_nm"_s},
                ViewResultClosing),
            step(9, {u"UPDATE couse SET cs_sc=0 WHERE cs_id NOT IN (SELECT DISTINCT cs_id FROM slt_couse)"_s},
                 ExecuteClosing),
            step(10, {u" ALTER TABLE dept ADD PRIMARY KEY (dp_id)"_s}, ExecuteClosing),
            step(11, {u" INSERT INTO couse(cs_id,cs_nm) VALUES('1256','离散数学')"_s}, ExecuteClosing),
        });
}

// Set 10 on test6 has the same shape as set 9: task 4 with sub-steps 1 to 10, an alternative pair
// in sub-step 7, and sub-steps 8 to 10 closing with ExecuteClosing.
QList<Paragraph> answerSet10() {
    const QString db = u"test6"_s;
    const Steps step{db};
    return withSharedTasks(
        db,
        {
            step.first(4, u" SELECT st_id,st_nm,st_sex,left(st_id,6) AS 班级 FROM student "_s),
            step(2, {u" SELECT st_id  FROM slt_couse WHERE (cs_id='1002') AND (score>60)"_s}, ViewResultClosing),
            step(3, {u" SELECT * FROM student WHERE st_nm LIKE '[王-张]%'"_s}, ViewResultClosing),
            step(4, {u" SELECT * INTO st_beijing FROM student WHERE st_from='北京'"_s}, ViewResultClosing),
            step(
                5,
                {u" SELECT COUNT(*) AS 学生人数,MAX(score) AS 最高分,MIN(score) AS 最低分,AVG(score) AS 平均分 FROM slt_couse WHERE cs_id='1002' "_s},
                ViewResultClosing),
            step(
                6,
                {u" SELECT a.st_id,st_nm, score FROM student a,slt_couse b,couse c WHERE a.st_id=b.st_id AND b.cs_id=c.cs_id AND c.cs_nm='数据处理' ORDER BY a.st_id "_s},
                ViewResultClosing),
            step(
                7,
                {u" SELECT st_id,st_nm,st_sex FROM student WHERE st_id IN(SELECT st_id FROM slt_couse WHERE cs_id='1002' AND score>60) ORDER BY st_nm "_s,
                 u"或者输入下列命令："_s,
                 u" SELECT st_id,st_nm,st_sex FROM student a WHERE (SELECT score FROM slt_couse b WHERE a.st_id=b.st_id  AND cs_id='1002')>60 ORDER BY st_nm "_s},
                ViewResultClosing),
            step(
                8,
                {u" UPDATE student SET st_mnt=3 WHERE st_id IN (SELECT DISTINCT st_id FROM slt_couse WHERE score >80)"_s},
                ExecuteClosing),
            step(9, {u" ALTER TABLE dept ADD UNIQUE (dp_nm)"_s}, ExecuteClosing),
            step(10, {u" INSERT INTO slt_couse(cs_id,st_id) VALUES('1238','070201001')"_s}, ExecuteClosing),
        });
}

} // namespace sqlanswer
