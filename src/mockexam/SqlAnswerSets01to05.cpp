// The answer analyses of the SQL Server 2000 paper sets 1 to 5.

#include "SqlAnswerSets.h"

using namespace Qt::StringLiterals;

namespace sqlanswer {

// Set 1 creates its database with T-SQL, then a single computer table through the enterprise
// manager. The step lambda fills in the use line and StatementClosing for every T-SQL step. Its
// heading falls back to stepHeading with the set's wording unless the caller passes one.
QList<Paragraph> answerSet1() {
    const QString db = u"计算机系学生"_s;
    // Like the statements, the use line starts with a space.
    const QString use = u" USE 计算机系学生"_s;
    const QString wording = u"在查询窗口输入如下语句："_s;
    // The lambda captures use and wording by reference. It is only called while the return
    // expression is being built, when those locals still exist.
    auto step = [&](int n, QStringList statements, QString heading = {}) {
        // An empty heading selects the default wording. Steps 11 and 12 pass a heading built from
        // analyser instead.
        return sqlStep({heading.isEmpty() ? stepHeading(n, wording) : heading, use, statements, StatementClosing});
    };
    const QString analyser = u"启动SQL Server 2000后，打开查询分析器，在查询窗口输入如下语句："_s;
    // No primaryFile is set, so CREATE DATABASE 计算机系学生 stands alone. quotedKey is left false, so
    // the key appears as num without quotes. No othersLine is set, so the paragraph ends at step
    // (5).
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

// Set 2 creates its database with the wizard or the dialog, then the 宿舍 and 同学 tables with the
// designer, then records, and then task 4's T-SQL. In this set the lambda's optional third
// parameter is the closing, not the heading.
QList<Paragraph> answerSet2() {
    const QString db = u"同学录"_s;
    const QString use = u" USE 同学录"_s;
    const QString wording = u"启动查询分析器，在查询窗口输入T-SQL语句命令："_s;
    // DatabaseFileClosing is the default. Steps 8 and 9 pass ViewResultClosing because they query
    // rather than build.
    auto step = [&](int n, QStringList statements, QString closing = DatabaseFileClosing) {
        return sqlStep({stepHeading(n, wording), use, statements, closing});
    };
    // Custom file values are used instead of usualDatabaseFiles. The data file is 3MB, growing by
    // 10% up to 8MB. The log file is 2MB, growing by 1MB without limit. Task 4's CREATE DATABASE
    // repeats these as SIZE=3, MAXSIZE=8, FILEGROWTH=10% and SIZE=2, MAXSIZE=UNLIMITED,
    // FILEGROWTH=1.
    return {
        wizardDialogDatabase(
            {.database = db,
             .dataSize = u"修改文件初始大小为3MB。"_s,
             .dataGrowth = u"按题目要求选择“按百分比增长文件”，大小为10，"_s,
             .dataLimit = u"然后选中“文件增长的最大值”，大小为8MB。"_s,
             .logSize = u"设置初始大小为2MB。"_s,
             .logGrowth = u"按题目要求选择“以兆字节(MB)为单位增长文件”，大小为1，"_s,
             .logLimit = u"并选中“文件增长不受限制”。"_s,
             .dialogData =
                 u"修改文件初始大小为3MB，“文件增长”处选择“按百分比”，大小设为10，“最大文件大小”处选中“将文件增长限制为”，大小设为8MB。"_s,
             .dialogLog =
                 u"修改文件初始大小为2MB，“文件增长”处选择“按兆字节”，大小设为1，“最大文件大小”处选中“文件增长不受限制”。"_s}),
        tableDesigner(db, u"宿舍"_s, u"宿舍号"_s, u"同样步骤建立“同学”表。"_s),
        recordBrowser({.task = 3,
                       .database = db,
                       .table = u"宿舍"_s,
                       .place = Place::TablesOnly,
                       .othersLine = u"同样步骤添加“同学”表记录。"_s}),
        // Sub-task (1) runs in the query analyser that the task's first step opens.
        sqlTask(4, {QueryAnalyserOpening, u"（2）在查询窗口中输入T-SQL命令："_s, u" CREATE DATABASE 同学录"_s,
                    u" ON PRIMARY"_s, u" (NAME='同学录_DATA',"_s, u" FILENAME='c:\\exam\\1501001\\同学录_DATA.MDF',"_s,
                    u" SIZE=3,"_s, u" MAXSIZE=8,"_s, u" FILEGROWTH=10%)"_s, u" LOG ON"_s, u" (NAME='同学录_LOG',"_s,
                    u" FILENAME='c:\\exam\\1501001\\同学录_LOG.LDF',"_s, u" SIZE=2,"_s, u" MAXSIZE=UNLIMITED,"_s,
                    u" FILEGROWTH=1)"_s, DatabaseFileClosing}),
        step(2, {u" CREATE TABLE 宿舍("_s, u" 宿舍号 CHAR(6) NOT NULL PRIMARY KEY,"_s,
                 u" 宿舍电话 CHAR(11) CHECK(宿舍电话 LIKE '633[0-9][0-9][0-9][0-9]')"_s, u" )"_s}),
        step(3, {u" CREATE TABLE 同学("_s, u" 学号 CHAR(6) NOT NULL PRIMARY KEY,"_s, u" 姓名 CHAR(10) NOT NULL,"_s,
                 u" 性别 CHAR(2),"_s, u" 年龄 INT NOT NULL,"_s, u" 民族 CHAR(30) NOT NULL DEFAULT '汉族',"_s,
                 u" 身份证号 CHAR(21),"_s, u" 宿舍号 CHAR(6),"_s, u"FOREIGN KEY(宿舍号) REFERENCES 宿舍(宿舍号),"_s,
                 u" UNIQUE(身份证号),"_s, u" CHECK(性别='男' OR 性别='女')"_s, u" )"_s}),
        step(4, {u" INSERT 宿舍(宿舍号,宿舍电话) VALUES(103,6331159)"_s,
                 u" INSERT 宿舍(宿舍号,宿舍电话) VALUES(105,6331722)"_s}),
        step(5, {u" UPDATE 宿舍 SET 宿舍电话='6331158' WHERE 宿舍号='103'"_s}),
        step(6, {u" DELETE 宿舍 WHERE 宿舍号='105'"_s}),
        // The view's step names the database in its closing instead of a use line.
        sqlStep(
            {stepHeading(7, wording),
             {},
             {u" CREATE VIEW 同学1 AS SELECT 宿舍.宿舍号,同学.姓名,同学.性别,同学.民族,同学.身份证号,同学.学号,宿舍.宿舍电话 FROM 同学,宿舍 WHERE 同学.宿舍号=宿舍.宿舍号"_s},
             u"执行命令前应当在工具栏上先选定相应的“同学录”数据库，然后单击工具栏上的“执行”按钮即可。"_s}),
        step(8, {u" SELECT 姓名,性别,宿舍电话 FROM 同学1 WHERE 性别='男' AND 姓名 LIKE '王%'"_s}, ViewResultClosing),
        step(9,
             {u" SELECT MAX(年龄) AS 最大年龄,MIN(年龄) AS 最小年龄,AVG(年龄) AS 平均年龄 FROM 同学 WHERE 性别='女'"_s},
             ViewResultClosing),
    };
}

// Set 3 uses the stu database with tables S, C and SC. Every T-SQL step ends with
// ViewResultClosing. As in set 1, the lambda's third parameter overrides the heading. Steps 2 and
// 6 use it to pass their own text in place of stepHeading's "（n）" form.
QList<Paragraph> answerSet3() {
    const QString db = u"stu"_s;
    const QString use = u" use stu"_s;
    const QString wording = u"启动查询分析器，在查询窗口输入T-SQL语句命令："_s;
    auto step = [&](int n, QStringList statements, QString heading = {}) {
        return sqlStep({heading.isEmpty() ? stepHeading(n, wording) : heading, use, statements, ViewResultClosing});
    };
    // Task 1's othersLine and task 2's othersLine each end their paragraph with the line about C
    // and SC. Task 3 uses the Long alternative, so after the designer steps come the two lead-in
    // lines, the ALTER COLUMN statement and ViewResultClosing.
    return {
        queryDatabase({.database = db,
                       .tablesLine = u"用企业管理器在其中创建数据表“S”学生表："_s,
                       .table = u"S"_s,
                       .key = u"Sno"_s,
                       .othersLine = u" “C”课程表、“SC”成绩表建立步骤同上。"_s}),
        recordBrowser({.task = 2,
                       .database = db,
                       .table = u"S"_s,
                       .place = Place::BelowDatabase,
                       .othersLine = u" “C”课程表、“SC”成绩表记录添加步骤同上。"_s}),
        tableChange({.task = 3,
                     .database = db,
                     .table = u"S"_s,
                     .place = Place::BelowDatabase,
                     .alternative = TableChangeValues::Alternative::Long,
                     .alterStatement = u" ALTER TABLE S ALTER COLUMN Sname VARCHAR(10)"_s}),
        sqlTask(4, {QueryAnalyserOpening, u"（2）在查询窗口中输入T-SQL命令："_s, use,
                    u" SELECT Sno,Sname,Ssex INTO S1 FROM S"_s, ViewResultClosing}),
        step(2, {u" SELECT TOP 3 * FROM S WHERE Ssex='女'"_s}, u"(2)"_s + wording),
        step(3, {u" SELECT YEAR(GETDATE())-YEAR(Sdate) AS 年龄 FROM S "_s}),
        step(
            4,
            {u" SELECT Sno,Sname FROM S WHERE Sage BETWEEN 18 AND 20 AND Spro like '%软件%' AND Saddr LIKE '%北京%' AND Stel IS NULL"_s}),
        step(
            5,
            {u" SELECT Sage,COUNT(*) AS 人数 FROM S WHERE Spro like '%软件%' AND Ssex='男' GROUP BY Sage HAVING COUNT(*)>2 ORDER BY 人数 DESC "_s}),
        step(6, {u" SELECT* FROM C WHERE Cno NOT IN (SELECT Cno FROM SC WHERE Cno IS NOT NULL)"_s},
             u"（6） "_s + wording),
        step(7, {u" SELECT Sno,Sname FROM S WHERE Sno IN(SELECT Sno FROM SC GROUP BY Sno HAVING COUNT(*)>=3)"_s}),
        step(8, {u" SELECT Sname,Sage FROM S WHERE Sage >ALL (SELECT Sage FROM S WHERE Saddr LIKE '%西安%')"_s}),
        step(9, {u" UPDATE S SET Sage=15 WHERE Sno='2007501002'"_s}),
        step(10, {u" UPDATE S SET Sage=Sage+1 "_s}),
        step(11, {u" DELETE FROM S WHERE Sno='2007501004'"_s}),
        // Renaming the database needs no use line.
        sqlStep({stepHeading(12, wording), {}, {u" SP_RENAMEDB stu,student "_s}, ViewResultClosing}),
    };
}

namespace {
} // namespace

// Set 4 builds test1 from the usual file values, with four tables added through OtherFourTables
// and OtherFourTablesRecords. Task 4 changes dept using the Short alternative, which adds one
// lead-in line before its ALTER statement.
QList<Paragraph> answerSet4() {
    const QString db = u"test1"_s;
    const QString use = u" use test1"_s;
    const QString wording = u"启动查询分析器，在查询窗口输入T-SQL语句命令："_s;
    auto step = [&](int n, QStringList statements) {
        // The lambda has no optional parameter, so every step built through it has the lower-case
        // use line and ViewResultClosing.
        return sqlStep({stepHeading(n, wording), use, statements, ViewResultClosing});
    };
    // sqlTask receives step 1's complete lines, so task 5's heading comes directly before sub-task
    // (1). Steps 11 to 13 call sqlStep directly because they differ from the lambda. Steps 11 and
    // 12 have their own headings and no use line. Step 13 uses USE test1 in upper case and ends
    // with BuildClosing.
    return {
        wizardDialogDatabase(usualDatabaseFiles(db)),
        tableDesigner(db, u"student"_s, u"st_id"_s, OtherFourTables),
        recordBrowser({.task = 3,
                       .database = db,
                       .table = u"student"_s,
                       .place = Place::InDatabase,
                       .othersLine = OtherFourTablesRecords}),
        tableChange({.task = 4,
                     .database = db,
                     .table = u"dept"_s,
                     .place = Place::BelowDatabase,
                     .alternative = TableChangeValues::Alternative::Short,
                     .alterStatement = u" ALTER TABLE dept ADD dp_count NVARCHAR(3) NULL"_s}),
        sqlTask(5, step(1, {u" UPDATE couse SET cs_tm=64,cs_sc=4 "_s})),
        step(2, {u" SELECT * FROM dept "_s}),
        step(3, {u" SELECT * FROM dept WHERE dp_id='11'"_s}),
        step(4, {u" SELECT * FROM student WHERE (st_dpid='11' OR st_dpid='12') AND year(st_date)=2010"_s}),
        step(5, {u"  SELECT * FROM student WHERE st_dpid IN('11','12','13')"_s}),
        step(6, {u" SELECT * FROM couse ORDER BY cs_nm DESC"_s}),
        step(7, {u" SELECT COUNT(*) FROM couse"_s}),
        step(
            8,
            {u" SELECT st_dpid AS 系号,LEFT(st_id,6) AS 班级,COUNT(st_nm) AS 人数,AVG(st_score) AS 平均分 FROM student GROUP BY LEFT(st_id,6) ,st_dpid"_s}),
        step(
            9,
            {u" SELECT a.st_id,st_nm, st_sex,cs_id FROM student a,slt_couse b WHERE a.st_id=b.st_id ORDER BY a.st_id "_s}),
        step(10, {u" SELECT * FROM student WHERE EXISTS (SELECT * FROM dept WHERE st_dpid=dp_id AND dp_drt='周建华')"_s,
                  u"或者输入如下语句："_s,
                  u" SELECT * FROM student WHERE st_dpid=(SELECT dp_id FROM dept WHERE dp_drt='周建华')"_s}),
        sqlStep({u"（11）在SQL Server 2000中启动查询分析器，在查询窗口输入T-SQL命令："_s,
                 {},
                 {u" EXEC SP_HELPDB test1 "_s},
                 DatabaseFileClosing}),
        sqlStep({u"（12）启动查询分析器，在查询窗口输入T-SQL命令："_s,
                 {},
                 {u" CREATE DATABASE test1"_s, u" ON PRIMARY"_s, u" (NAME='test1_DATA',"_s,
                  u" FILENAME='c:\\exam\\1501001\\test1_DATA.MDF',"_s, u" SIZE=10,"_s, u" MAXSIZE=UNLIMITED,"_s,
                  u" FILEGROWTH=1)"_s, u" LOG ON"_s, u" (NAME='test1_LOG',"_s,
                  u" FILENAME='c:\\exam\\1501001\\test1_LOG.LDF',"_s, u" SIZE=1,"_s, u" MAXSIZE=5,"_s,
                  u" FILEGROWTH=10%)"_s},
                 DatabaseFileClosing}),
        sqlStep({stepHeading(13, wording),
                 u" USE test1"_s,
                 {u" CREATE TABLE student("_s, u" st_id nVARCHAR(9) NOT NULL PRIMARY KEY,"_s,
                  u" st_nm nVARCHAR(8) NOT NULL,"_s, u" st_sex nVARCHAR(2) NULL,"_s, u" st_birth DATETIME NULL,"_s,
                  u" st_score INT NULL,"_s, u" st_date DATETIME NULL,"_s, u" st_from NVARCHAR(20) NULL,"_s,
                  u" st_dpid NVARCHAR(2) NULL,"_s, u" st_mnt TINYINT NULL,"_s, u" )"_s},
                 BuildClosing}),
    };
}

// Set 5 repeats set 4's database and table paragraphs for test9 but has no table-change task. The
// T-SQL work is therefore task 4, and task 5 is the export-wizard paragraph.
QList<Paragraph> answerSet5() {
    const QString db = u"test9"_s;
    const QString wording = u"启动查询分析器，在查询窗口输入T-SQL语句命令："_s;
    // Here the optional third parameter is the use line. It defaults to lower-case " use test9",
    // and steps 6 to 9 pass upperUse instead.
    auto step = [&](int n, QStringList statements, QString use = u" use test9"_s) {
        return sqlStep({stepHeading(n, wording), use, statements, ViewResultClosing});
    };
    const QString upperUse = u" USE test9"_s;
    // The database paragraph comes from usualDatabaseFiles(db), the same data and log values as
    // set 4 under the name test9.
    return {
        wizardDialogDatabase(usualDatabaseFiles(db)),
        tableDesigner(db, u"student"_s, u"st_id"_s, OtherFourTables),
        recordBrowser({.task = 3,
                       .database = db,
                       .table = u"student"_s,
                       .place = Place::InDatabase,
                       .othersLine = OtherFourTablesRecords}),
        sqlTask(4, step(1, {u" ALTER TABLE student ALTER COLUMN st_nm nVarChar(8) NOT NULL "_s})),
        step(2, {u" ALTER TABLE student ADD FOREIGN KEY (st_dpid) REFERENCES dept(dp_id)"_s}),
        step(3, {u" INSERT INTO dept VALUES('16','自动控制系','高振华','81234567')"_s}),
        step(4, {u" SELECT * FROM student WHERE NOT(st_dpid='11')"_s}),
        step(5, {u" SELECT * FROM student WHERE st_dpid IN('11','12','13')"_s}),
        step(6,
             {u" CREATE TABLE slt_couse("_s, u" cs_id nVARCHAR(4) NOT NULL,"_s, u" st_id nVARCHAR(9) NOT NULL,"_s,
              u" score INT NULL,"_s, u" sltdate DATETIME NULL,"_s, u" )"_s},
             upperUse),
        step(7,
             {u" CREATE TABLE dept("_s, u" dp_id nVARCHAR(2) NOT NULL,"_s, u" dp_nm nVARCHAR(20) NOT NULL,"_s,
              u" dp_drt nVARCHAR(8) NULL,"_s, u" dp_tel nVARCHAR(12) NULL,"_s, u" )"_s},
             upperUse),
        step(8, {u" DELETE FROM couse WHERE cs_id='1234' "_s}, upperUse),
        step(9, {u" ALTER TABLE dept DROP COLUMN dp_tel "_s}, upperUse),
        // Task 5: a copy of student made with the export wizard of the enterprise manager.
        Paragraph{
            u"5、（1）在企业管理器“控制台根目录”中选定数据库“test9”中的“表”，右侧窗口中选中“student”表再打开快捷菜单指向“所有任务”打开二级子菜单。"_s,
            u"（2）单击“导出数据”选项，将打开数据备份向导。"_s,
            u"（3）单击“下一步”按钮，在弹出的“选择数据源”对话框中选择数据库为“test9”，再单击“下一步”按钮，在弹出的“选择目的”对话框中输入服务器名称“(local)\\KAOSHI”，其他设置保持默认。"_s,
            u"（4）单击“下一步”按钮，在弹出的对话框中默认选择“从源数据库复制表和视图”。"_s,
            u"（5）单击“下一步”按钮，在弹出的对话框中选中源表“student”，并将其目的改为“[test9].[dbo].[student1]”。"_s,
            u"（6）单击“下一步”按钮，在弹出的对话框中保持默认值。"_s,
            u"（7）单击“下一步”，将弹出向导完成提示对话框，单击“完成”按钮实现数据表的复制操作。"_s,
        },
    };
}

} // namespace sqlanswer
