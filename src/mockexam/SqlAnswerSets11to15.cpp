// The answer analyses of the SQL Server 2000 paper sets 11 to 15.

#include "SqlAnswerSets.h"

using namespace Qt::StringLiterals;

namespace sqlanswer {

namespace {

// Tasks 1 to 3 of sets 11 and 12: the database, the four tables and their records.
QList<Paragraph> studentTasks(const QString& database) {
    // These are the same three paragraphs, in the same order, as the shared tasks of sets 6 to 10.
    // The caller appends its own tasks starting at 4.
    return {
        wizardDialogDatabase(usualDatabaseFiles(database)),
        tableDesigner(database, u"student"_s, u"st_id"_s, OtherFourTables),
        recordBrowser({.task = 3,
                       .database = database,
                       .table = u"student"_s,
                       .place = Place::InDatabase,
                       .othersLine = OtherFourTablesRecords}),
    };
}

// Heading wording for the sub-steps of sets 11 and 12.
const QString kAnalyserWording = u"启动查询分析器，在查询窗口输入T-SQL语句命令："_s;
// Heading wording for the sub-steps of sets 13, 14 and 15.
const QString kExecuteWording = u"在查询分析器中执行命令："_s;

} // namespace

// Set 11 on test7: task 4 holds sub-steps 1 to 10. Sub-step 1 is written out so it can be wrapped
// in sqlTask with a use line lacking the leading blank, while 2 to 10 go through the local helper.
QList<Paragraph> answerSet11() {
    const QString use = u" use test7"_s;
    // The lambda captures use by reference, so every sub-step shares " use test7". The closing
    // defaults to ViewResultClosing, and only sub-steps 9 and 10 pass ExecuteClosing for their
    // CHECK constraint and UPDATE.
    auto step = [&](int n, const QString& statement, const QString& closing = ViewResultClosing) {
        // The positional braces fill the fields in declaration order: heading, use line,
        // statements, closing. This is the order the designated initialisers of sets 6 to 10 must
        // follow. Heading, use line and closing are all strings, so swapping two of them still
        // compiles and puts the text in the wrong place.
        return sqlStep({stepHeading(n, kAnalyserWording), use, {statement}, closing});
    };
    // studentTasks yields tasks 1 to 3. The braced list is spelled out as QList<Paragraph> so that
    // operator+ can join the two lists.
    return studentTasks(u"test7"_s) +
           QList<Paragraph>{
               sqlTask(4, sqlStep({stepHeading(1, kAnalyserWording),
                                   u"use test7"_s,
                                   {u" SELECT DISTINCT LEFT(st_id,6) AS 班级 FROM student "_s},
                                   ViewResultClosing})),
               step(2, u" SELECT * FROM student WHERE DATEPART(yy,st_date)=2010 AND st_dpid='11' AND st_sex='男'"_s),
               step(
                   3,
                   u" SELECT st_id,st_nm,st_sex,st_birth FROM student WHERE st_birth BETWEEN '1991.7.1' AND '1993.6.30'"_s),
               step(4, u" SELECT * INTO slt1001 FROM slt_couse WHERE cs_id='1001' ORDER BY st_id "_s),
               step(5, u" SELECT cs_id,COUNT(st_id) FROM slt_couse GROUP BY cs_id "_s),
               step(
                   6,
                   u" SELECT a.st_id,st_nm, score FROM student a LEFT OUTER JOIN slt_couse b ON a.st_id=b.st_id WHERE b.cs_id IS NULL ORDER BY b.st_id "_s),
               step(
                   7,
                   u" SELECT DISTINCT a.cs_id,人数=(SELECT COUNT(st_id) FROM slt_couse b WHERE a.cs_id=b.cs_id)  FROM slt_couse a ORDER BY a.cs_id  ASC "_s),
               step(
                   8,
                   u" SELECT a.st_id,st_nm,score INTO student02 FROM student a,slt_couse b   WHERE a.st_id=b.st_id AND cs_id='1002'"_s),
               step(9, u" ALTER TABLE slt_couse ADD CHECK (score>=0 AND score<=100)"_s, ExecuteClosing),
               step(10, u" UPDATE student SET st_score=88 WHERE st_nm='韩立新'"_s, ExecuteClosing),
           };
}

// Set 12 on test8: the helper always closes with ViewResultClosing and takes the use line as an
// argument. Sub-step 1 uses "use test8" without the blank, sub-step 3 has none, and the rest share
// " use test8". Sub-steps 5 and 6 each pass a DECLARE and the SELECT that assigns to the declared
// variables as one list.
QList<Paragraph> answerSet12() {
    const QString use = u" use test8"_s;
    auto step = [&](int n, const QStringList& statements, const QString& useLine) {
        return sqlStep({stepHeading(n, kAnalyserWording), useLine, statements, ViewResultClosing});
    };
    // sqlTask wraps sub-step 1 to open task 4. Sub-step 3 passes {} as its use line, the same
    // empty value that leaving .use out gives set 7's sub-step 10.
    return studentTasks(u"test8"_s) +
           QList<Paragraph>{
               sqlTask(4, step(1, {u" SELECT TOP 5 * FROM student "_s}, u"use test8"_s)),
               step(2, {u" SELECT TOP 25 PERCENT * FROM  student "_s}, use),
               step(3, {u" SELECT * FROM student WHERE st_dpid='11' OR st_dpid='12'"_s}, {}),
               step(4, {u" SELECT * FROM slt_couse WHERE cs_id='1002' AND (score BETWEEN 80 AND 90)"_s}, use),
               step(
                   5,
                   {u" DECLARE @stage INT"_s,
                    u" SELECT @stage=DATEPART(yy,GETDATE())-DATEPART(yy,st_birth) FROM student WHERE st_nm='李晓燕'"_s},
                   use),
               step(
                   6,
                   {u" DECLARE @name nVarChar(8),@stscore INT"_s,
                    u" SELECT @name=st_nm,@stscore=st_score FROM student WHERE LEFT(st_id,6)='070101' ORDER BY st_id "_s},
                   use),
               step(7, {u" SELECT LEFT(st_id,6) AS 班级,COUNT(st_id) AS 人数 FROM student GROUP BY LEFT(st_id,6) "_s},
                    use),
               step(
                   8,
                   {u" SELECT a.st_id,b.cs_id FROM slt_couse a RIGHT OUTER JOIN couse b ON a.cs_id=b.cs_id ORDER BY b.cs_id "_s},
                   use),
               step(
                   9,
                   {u" SELECT DISTINCT LEFT(a.st_id,6) AS 班级,人数=(SELECT COUNT(st_id) FROM student b WHERE LEFT(a.st_id,6)=LEFT(b.st_id,6))  FROM student a ORDER BY LEFT(a.st_id,6) ASC "_s},
                   use),
               step(10, {u" SELECT st_id,st_nm,st_sex INTO student03 FROM student WHERE LEFT(st_id,6)='070201'"_s},
                    use),
           };
}

// Set 13 on 借书管理 replaces the student tasks. Task 1 is a queryDatabase paragraph whose designer
// example is CARD keyed on a quoted CNO. Task 2 enters CARD records, and task 3 holds T-SQL
// sub-steps 1 to 14.
QList<Paragraph> answerSet13() {
    // The database name is spelled separately in db, in use, in sub-step 1's "USE 借书管理" and in
    // sub-step 14's closing, so a rename touches all four.
    const QString db = u"借书管理"_s;
    const QString use = u" USE 借书管理"_s;
    // Every sub-step made through this helper closes with ExecuteClosing, including SELECT
    // queries. Sub-step 12 passes two ALTER statements in one list.
    auto step = [&](int n, const QStringList& statements) {
        return sqlStep({stepHeading(n, kExecuteWording), use, statements, ExecuteClosing});
    };
    // Sub-step 1 is written out so it can be wrapped as task 3 with a use line lacking the leading
    // blank. Its CREATE TABLE is split into two list entries, the name line and the column line,
    // and the column line references CARD and BOOKS from task 1.
    return {
        queryDatabase({.database = db,
                       .primaryFile = true,
                       .tablesLine = u"用企业管理器在其中创建“CARD”借书卡表、“BOOKS”图书表、“BORROW”借书记录表："_s,
                       .table = u"CARD"_s,
                       .key = u"CNO"_s,
                       .quotedKey = true,
                       .othersLine = u"其他表的创建步骤同上。"_s}),
        recordBrowser(
            {.task = 2,
             .database = db,
             .table = u"CARD"_s,
             .place = Place::BelowDatabaseOf,
             .othersLine = u" “CARD”借书卡表、“BOOKS”图书表、“BORROW”借书记录表中的记录录入步骤与上面一样。"_s}),
        sqlTask(
            3,
            sqlStep(
                {stepHeading(1, kExecuteWording),
                 u"USE 借书管理"_s,
                 {u" CREATE TABLE BORROW"_s,
                  u" (CNO CHAR(10) FOREIGN KEY REFERENCES CARD(CNO),BNO CHAR(13) FOREIGN KEY REFERENCES BOOKS(BNO),RDATE DATETIME,PRIMARY KEY(CNO,BNO))"_s},
                 ExecuteClosing})),
        step(2, {u" SELECT CNO,COUNT(BNO) AS 借图书册数 FROM BORROW GROUP BY CNO HAVING COUNT(BNO)>2"_s}),
        step(
            3,
            {u" SELECT * FROM CARD c WHERE EXISTS(SELECT * FROM BORROW a,BOOKS b WHERE a.BNO=b.BNO AND b.BNAME='水浒传' AND a.CNO=c.CNO) "_s}),
        step(4, {u" SELECT * FROM BORROW WHERE RDATE<GETDATE()"_s}),
        step(5, {u" SELECT BNO,BNAME,AUTHOR FROM BOOKS WHERE BNAME LIKE  '%网络%'"_s}),
        step(6, {u" SELECT BNO,BNAME,AUTHOR FROM BOOKS WHERE PRICE=(SELECT MAX(PRICE) FROM BOOKS)"_s}),
        step(
            7,
            {u" SELECT a.CNO FROM BORROW a,BOOKS b  WHERE a.BNO=b.BNO AND b.BNAME='计算方法' AND NOT EXISTS(SELECT * FROM BORROW aa,BOOKS bb WHERE aa.BNO=bb.BNO AND bb.BNAME='计算方法习题集' AND aa.CNO=a.CNO) ORDER BY a.CNO DESC "_s}),
        step(
            8,
            {u" UPDATE b SET RDATE=DATEADD(Day,7,b.RDATE) FROM CARD a,BORROW b WHERE a.CNO=b.CNO AND a.CLASS='力01'"_s}),
        step(9, {u" DELETE a FROM BOOKS a WHERE NOT EXISTS(SELECT * FROM BORROW WHERE BNO=a.BNO)"_s}),
        step(
            10,
            {u" SELECT a.CNO FROM BORROW a,BOOKS b WHERE a.BNO=b.BNO AND b.BNAME IN('计算方法','计算方法习题集') GROUP BY a.CNO HAVING COUNT(*)=2 ORDER BY a.CNO DESC "_s}),
        step(11, {u"ALTER TABLE BOOKS ADD PRIMARY KEY(BNO)"_s}),
        step(12, {u"ALTER TABLE CARD ALTER COLUMN NAME varchar(10)"_s, u"ALTER TABLE CARD ADD 系名 varchar(20)"_s}),
        step(13, {u" CREATE  INDEX IDX_BOOKS_BNAME ON BOOKS(BNAME)"_s}),
        // The view names its database in the closing instead of a use line.
        sqlStep(
            {stepHeading(14, kExecuteWording),
             {},
             {u" CREATE VIEW V_VIEW AS SELECT a.NAME,b.BNAME FROM BORROW ab,CARD a,BOOKS b WHERE ab.CNO=a.CNO AND ab.BNO=b.BNO AND a.CLASS='力01'"_s},
             u"执行命令前应当在工具栏选定“借书管理”数据库，然后单击工具栏上的“执行”按钮即可。"_s}),
    };
}

// Set 14 on 学生成绩管理: a literal task 1, task 2 entering records into S, and task 3 with sub-steps 1
// to 9. The helper defaults to ViewResultClosing, and only sub-steps 7 and 8 pass ExecuteClosing
// for their ALTER and CREATE INDEX.
QList<Paragraph> answerSet14() {
    // db, use, the literal task 1 lines and sub-step 9's closing each spell the database name on
    // their own.
    const QString db = u"学生成绩管理"_s;
    const QString use = u" USE 学生成绩管理"_s;
    auto step = [&](int n, const QStringList& statements, const QString& closing = ViewResultClosing) {
        return sqlStep({stepHeading(n, kExecuteWording), use, statements, closing});
    };
    // The empty QString() inside the literal paragraph is its own entry between the SQL half and
    // the designer half, and set 15 has one at the same place. Sub-step 1 goes through the helper
    // inside sqlTask, so it keeps the shared use line with its leading blank, unlike set 13.
    return {
        // Written out: the first line has no closing colon and the logical name a blank before it,
        // which the form of a query-analyser database paragraph does not hold.
        Paragraph{
            u"1、用SQL语句建立数据库“学生成绩管理”"_s,
            QueryAnalyserOpening,
            u"（2）在查询窗口中输入T-SQL命令：CREATE DATABASE 学生成绩管理"_s,
            u"ON"_s,
            u"(NAME=' 学生成绩管理',"_s,
            u"FILENAME='C:\\EXAM\\1501001\\学生成绩管理.MDF')"_s,
            u"（3）在“查询”下拉菜单或快捷菜单或工具栏中单击“执行”选择命令或按钮，执行上述语句命令即可建立数据库“学生成绩管理”。"_s,
            u"用企业管理器在其中创建“S”学员表："_s,
            QString(),
            u"（1）双击“企业管理器”，弹出“控制台根目录”窗口。"_s,
            u"（2）逐层展开“控制台根目录”，选定数据库“学生成绩管理”目录下的“表”，再在“操作”下拉菜单中或者是快捷菜单中单击“新建表”选项，打开表设计器窗口。 "_s,
            u"（3）在表设计器窗口中逐行定义每一列的属性。"_s,
            u"（4）选定“S#”列，打开快捷菜单，设置为主键，最后关闭表定义窗口。"_s,
            u"（5）在弹出的对话框中，单击“是”按钮，并在新窗口中输入新表名：S，单击“确定”按钮即可。"_s,
            u"其他表的创建步骤同上。"_s,
        },
        recordBrowser({.task = 2,
                       .database = db,
                       .table = u"S"_s,
                       .place = Place::BelowDatabaseOf,
                       .othersLine = u"其它表中的记录录入步骤与上面一样。"_s}),
        sqlTask(
            3,
            step(1, {u" SELECT SN,SD FROM S WHERE S# IN(SELECT S# FROM C,SC WHERE C.C#=SC.C# AND CN='税务基础')"_s})),
        step(2, {u" SELECT S.SN,S.SD FROM S,SC WHERE S.S# =SC.S# AND SC.C#='C2'"_s}),
        step(3, {u" SELECT SN,SD FROM S WHERE S#  NOT IN(SELECT S# FROM SC WHERE C#='C5')"_s}),
        step(
            4,
            {u" SELECT SN,SD FROM S WHERE S# IN(SELECT S# FROM SC RIGHT JOIN C ON SC.C#=C.C# GROUP BY S# HAVING COUNT(*)=COUNT(DISTINCT S#))"_s}),
        step(5, {u"SELECT COUNT(DISTINCT S#) AS 学员人数 FROM SC"_s}),
        step(6, {u" SELECT SN,SD FROM S WHERE S# IN(SELECT S# FROM SC GROUP BY S# HAVING COUNT(DISTINCT C#)>3)"_s}),
        step(7, {u"ALTER TABLE S ALTER COLUMN S# varchar(10)"_s, u" ALTER TABLE S ADD ZW varchar(20)"_s},
             ExecuteClosing),
        step(8, {u" CREATE CLUSTERED INDEX IDX_SC_S# ON SC(S#)"_s}, ExecuteClosing),
        // The view names its database in the closing instead of a use line.
        sqlStep(
            {stepHeading(9, kExecuteWording),
             {},
             {u" CREATE VIEW V_VIEW AS SELECT a.S#,a.SN,a.SD,b.CN,c.G FROM S a,C b,SC c WHERE a.S#=c.S# AND b.C#=c.C# "_s},
             u"执行命令前应当在工具栏选定“学生成绩管理”数据库，然后单击工具栏上的“执行”按钮即可。"_s}),
    };
}

// Set 15 on 图书馆管理系统: a literal task 1, task 2 entering records into 分类, and task 3 with sub-steps
// 1 to 17, every one of which closes with ExecuteClosing.
QList<Paragraph> answerSet15() {
    // db, use and the literal task 1 lines each spell the database name on their own.
    const QString db = u"图书馆管理系统"_s;
    const QString use = u" USE 图书馆管理系统"_s;
    // The helper wraps one statement in a one-entry list, which is enough because no sub-step of
    // this set needs several statements.
    auto step = [&](int n, const QString& statement) {
        return sqlStep({stepHeading(n, kExecuteWording), use, {statement}, ExecuteClosing});
    };
    // Unlike sets 13 and 14, sub-step 1 passes {} as its use line, while sub-steps 2 to 17 carry "
    // USE 图书馆管理系统". The foreign key of 书目 on 分类编号 refers to the 分类 table from task 1, so that
    // table must exist first.
    return {
        // Written out: the file lines begin with a blank and the designer step (2) ends at its full
        // stop, which the form of a query-analyser database paragraph does not hold.
        Paragraph{
            u"1、用SQL语句建立数据库“图书馆管理系统”："_s,
            QueryAnalyserOpening,
            u"（2）在查询窗口中输入T-SQL命令：CREATE DATABASE 图书馆管理系统"_s,
            u"ON"_s,
            u" (NAME='图书馆管理系统',"_s,
            u" FILENAME='C:\\EXAM\\1501001\\图书馆管理系统.MDF')"_s,
            u"（3）在“查询”下拉菜单或快捷菜单或工具栏中单击“执行”选择命令或按钮，执行上述语句命令即可建立数据库“图书馆管理系统”。"_s,
            u" 用企业管理器在其中创建“分类”表、“书目”表、“图书”表、“读者”表、“借阅”表："_s,
            QString(),
            u"（1）双击“企业管理器”，弹出“控制台根目录”窗口。"_s,
            u"（2）逐层展开“控制台根目录”，选定数据库“图书馆管理系统”目录下的“表”，再在“操作”下拉菜单中或者是快捷菜单中单击“新建表”选项，打开表设计器窗口。"_s,
            u"（3）在表设计器窗口中逐行定义每一列的属性。"_s,
            u"（4）选定“分类编号”列，打开快捷菜单，设置为主键，最后关闭表定义窗口。"_s,
            u"（5）在弹出的对话框中，单击“是”按钮，并在新窗口中输入新表名：分类，单击“确定”按钮即可。"_s,
            u"（6）其他表的创建步骤同上。"_s,
        },
        recordBrowser({.task = 2,
                       .database = db,
                       .table = u"分类"_s,
                       .place = Place::BelowDatabaseOf,
                       .othersLine = u"其它表中的记录录入步骤与上面一样。"_s}),
        sqlTask(
            3,
            sqlStep(
                {stepHeading(1, kExecuteWording),
                 {},
                 {u" CREATE TABLE 书目 (ISBN CHAR(13) PRIMARY KEY,书名 VARCHAR(50),作者 VARCHAR(50),出版社 VARCHAR(50),单价 FLOAT,分类编号 CHAR(10),FOREIGN KEY (分类编号) REFERENCES 分类(分类编号))"_s},
                 ExecuteClosing})),
        step(
            2,
            u" CREATE TABLE 借阅 (借阅编号 CHAR(13) PRIMARY KEY,借书证号 CHAR(8),图书编号 CHAR(15),借书日期 DATETIME,归还日期 DATETIME,罚款 FLOAT,备注 TEXT)"_s),
        step(
            3,
            u" INSERT INTO 借阅 (借阅编号,借书证号,图书编号,借书日期,归还日期) VALUES('w11010','2002', '0100008', '2011-11-18', '2011-12-28')"_s),
        step(
            4,
            u" SELECT 图书编号,书目.ISBN,出版社 FROM 书目,图书 WHERE 书名='红楼梦' AND 书目.ISBN=图书.ISBN AND 是否借出 LIKE '%否%' "_s),
        step(5, u" SELECT ISBN,书名,单价 FROM 书目 WHERE 出版社='高等教育' ORDER BY 单价 DESC "_s),
        step(
            6,
            u" SELECT 书目.ISBN,COUNT(图书编号) FROM 书目,图书 WHERE 书目.书名='红楼梦' AND 书目.ISBN=图书.ISBN GROUP BY 书目.ISBN "_s),
        step(
            7,
            u" SELECT 姓名,SUM(书目.单价) FROM 书目,图书,借阅,读者 WHERE 读者.借书证号='2002' AND 读者.借书证号=借阅.借书证号 AND 借阅.图书编号=图书.图书编号 AND 图书.ISBN=书目.ISBN GROUP BY 姓名"_s),
        step(8, u" SELECT 图书编号 FROM 借阅 WHERE 借书证号='2002' AND 归还日期 IS NULL "_s),
        step(
            9,
            u" SELECT MAX(书目.单价) AS 最高单价,AVG(书目.单价) AS 平均单价,COUNT(图书.图书编号) AS 册数 FROM 书目,图书 WHERE 书目.ISBN=图书.ISBN GROUP BY 书目.出版社"_s),
        step(
            10,
            u" SELECT 姓名,单位 FROM 读者 WHERE 借书证号 IN(SELECT 借书证号 FROM 借阅  GROUP BY 借书证号  HAVING COUNT(借书证号)>=2) "_s),
        step(
            11,
            u" SELECT 读者.姓名,读者.单位,书目.书名,借阅.借书日期 FROM 书目,图书,读者,借阅 WHERE 读者.姓名='吴建军' AND 读者.借书证号=借阅.借书证号 AND 图书.图书编号=借阅.图书编号 AND 书目.ISBN=图书.ISBN"_s),
        step(12, u" SELECT 分类编号,COUNT(分类编号) AS 册数,AVG(单价) AS 平均单价 FROM 书目 GROUP BY 分类编号"_s),
        step(13, u" SELECT 分类编号, AVG(单价) AS 平均单价 FROM 书目 GROUP BY 分类编号 HAVING COUNT(分类编号)>=2"_s),
        step(14, u" SELECT 书名,作者 FROM 书目 WHERE LEFT(书名,2)='创业'"_s),
        step(15,
             u" SELECT 单位,COUNT(单位) AS '人次' FROM 读者,借阅 WHERE 读者.借书证号=借阅.借书证号 GROUP BY 单位"_s),
        step(16, u" SELECT 图书编号,SUM(罚款)AS 罚款总数 FROM 借阅 GROUP BY 图书编号"_s),
        step(
            17,
            u" SELECT 读者.姓名,读者.联系电话 FROM 读者,借阅 WHERE 读者.单位='一系' AND 读者.借书证号=借阅.借书证号 AND 借阅.归还日期 IS NULL"_s),
    };
}

} // namespace sqlanswer
