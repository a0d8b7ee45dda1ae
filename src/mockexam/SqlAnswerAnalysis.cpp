/*
 * Supplies the shared wording of the SQL Server 2000 worked answers: fixed opening and closing
 * lines, plus builders that turn small value structs into paragraphs, each a QStringList of lines.
 * The builders add optional lines only when a field is non-empty or an option is set. This lets
 * each set's analysis differ through its data while reusing the same functions. joinAnalysis
 * flattens up to twenty paragraphs into one text, joining lines within a paragraph and the
 * paragraphs themselves with CR LF.
 */
#include "SqlAnswerAnalysis.h"

using namespace Qt::StringLiterals;

namespace sqlanswer {

const QString EnterpriseManagerOpening =
    u"（1）启动SQL Server 2000，单击“工具”按钮，双击“企业管理器”，弹出“控制台根目录”窗口。"_s;
const QString QueryAnalyserOpening =
    u"（1）启动SQL Server 2000，单击“工具”按钮，双击“查询分析器”，弹出“连接到SQL Server”窗口，默认选择“Wndows身份验证”，单击“确定”按钮，弹出“查询”窗口。"_s;
const QString ViewResultClosing = u"单击工具栏上的“执行”按钮即可查看查询结果。"_s;
const QString ExecuteClosing = u"单击工具栏上的“执行”按钮即可。"_s;
const QString StatementClosing = u"在工具栏中单击“执行”按钮，执行上述语句命令。"_s;
const QString DatabaseFileClosing =
    u"在工具栏中单击“执行”按钮，执行上述语句命令，建立一个数据库文件。屏幕上显示执行过程信息。"_s;
const QString BuildClosing = u"在工具栏中单击“执行”按钮，执行上述语句命令即可建立。"_s;

namespace {
const QString kExamineeFolder = u"c:\\exam\\1501001"_s;

QString openTableLine(const QString& database) {
    // The trailing space after the full stop is part of the line's text.
    return u"（2）逐层展开“控制台根目录”，选定数据库“%1”目录下的“表”，再在“操作”下拉菜单中或者是快捷菜单中单击“新建表”选项，打开表设计器窗口。 "_s
        .arg(database);
}
const QString kDefineColumns = u"（3）在表设计器窗口中逐行定义每一列的属性。"_s;
const QString kOpenEnterpriseManager = u"（1）双击“企业管理器”，弹出“控制台根目录”窗口。"_s;
} // namespace

const QString OtherFourTables = u"同样步骤建立“couse”课程信息表、“slt_couse”选课表、“dept”院系信息表。"_s;
const QString OtherFourTablesRecords = u"同样步骤添加“couse”课程信息表、“slt_couse”选课表、“dept”院系信息表记录。"_s;

WizardDialogValues usualDatabaseFiles(const QString& database) {
    return {
        .database = database,
        .dataSize = u"修改文件初始大小为10MB。"_s,
        .dataGrowth = u"按题目要求选择“以兆字节(MB)为单位增长文件”，大小为1，"_s,
        .dataLimit = u"并选中“文件增长不受限制”。"_s,
        .logSize = u"设置初始大小为1MB。"_s,
        .logGrowth = u"按题目要求选择“按百分比增长文件”，大小为10，"_s,
        .logLimit = u"然后选中“文件增长的最大值”，大小为5MB。"_s,
        .dialogData =
            u"修改文件初始大小为10MB，“文件增长”处选择“按兆字节”，大小设为1，“最大文件大小”处选中“文件增长不受限制”。"_s,
        .dialogLog =
            u"修改文件初始大小为1MB，“文件增长”处选择“按百分比”，大小设为10，“最大文件大小”处选中“将文件增长限制为”，大小设为5MB。"_s,
    };
}

// BelowDatabase with "stu" gives 在数据库“stu”下面“表”目录中. TablesOnly breaks out of the switch and gets
// the fixed text, which has no database name.
QString placeOf(Place place, const QString& database) {
    switch (place) {
    case Place::InDatabase:
        return u"在数据库“%1”的“表”目录中"_s.arg(database);
    case Place::BelowDatabase:
        return u"在数据库“%1”下面“表”目录中"_s.arg(database);
    case Place::BelowDatabaseOf:
        return u"在数据库“%1”下面的“表”目录中"_s.arg(database);
    case Place::TablesOnly:
        break;
    }
    return u"在“表”目录中"_s;
}

Paragraph wizardDialogDatabase(const WizardDialogValues& v) {
    // Steps (5) to (8) all start with the step number, then this phrase, then the caller's
    // wording. Growth and limit are concatenated into a single line.
    const QString next = u"单击“下一步”按钮，在弹出的对话框中"_s;
    // The paragraph holds two alternative methods. Each is numbered from (1) again and opens with
    // EnterpriseManagerOpening.
    return {
        u"1、创建数据库：“%1”可以使用向导和对话框两种方法："_s.arg(v.database),
        u"***使用向导创建***"_s,
        EnterpriseManagerOpening,
        u"（2）逐层展开“控制台根目录”，指定“数据库”目录后，单击“工具”菜单打开其下拉菜单，再单击“向导”菜单项，打开对话框窗口。"_s,
        u"（3）展开“数据库”折叠项，然后选择“创建数据库向导”，并单击“确定”按钮，系统打开向导，弹出“欢迎使用创建数据库向导”窗口。"_s,
        u"（4）单击“下一步”按钮，在弹出的对话框中输入数据库名称“%1”，并选择数据库文件位置和事务日志文件位置为考生文件夹“c:\\exam\\1501001”。"_s
            .arg(v.database),
        u"（5）"_s + next + v.dataSize,
        u"（6）"_s + next + v.dataGrowth + v.dataLimit,
        u"（7）"_s + next + v.logSize,
        u"（8）"_s + next + v.logGrowth + v.logLimit,
        u"（9）单击“下一步”按钮，在弹出的对话框中看到数据库的数据库向导已经完成了指定数据库的定义。单击“完成”按钮，弹出“数据库创建成功”对话框。"_s,
        u"（10）单击“确定”按钮，弹出数据库维护对话框，如果不维护取消即可。"_s,
        u"***使用对话框创建***"_s,
        EnterpriseManagerOpening,
        u"（2）逐层展开“控制台根目录”，指定“数据库”目录后，在其快捷菜单中单击“新建数据库”选项，将会打开属性对话框。 "_s,
        u"（3）这个对话框也可以看成是数据库的设计器窗口"_s,
        u"（4）在“常规”选项卡中首先输入要创建数据库的文件名“%1”。"_s.arg(v.database),
        u"（5）切换到“数据文件”选项卡，选择数据库文件位置为考生文件夹“c:\\exam\\1501001”，"_s + v.dialogData,
        u"（6）切换到“事务日志”选项卡，选择事务日志文件位置为考生文件夹“c:\\exam\\1501001”，"_s + v.dialogLog,
        u"（7）单击“确定”按钮完成数据库的创建。"_s,
    };
}

Paragraph queryDatabase(const QueryDatabaseValues& v) {
    // Without primaryFile, the CREATE DATABASE line stands alone. With it, three lines follow: ON,
    // NAME and FILENAME, the last using the upper-case examinee path.
    Paragraph p{u"1、用SQL语句建立数据库“%1”："_s.arg(v.database), QueryAnalyserOpening,
                u"（2）在查询窗口中输入T-SQL命令：CREATE DATABASE "_s + v.database};
    if (v.primaryFile)
        p << u"ON"_s << u"(NAME='%1',"_s.arg(v.database)
          << u"FILENAME='C:\\EXAM\\1501001\\%1.MDF')"_s.arg(v.database);
    // The empty QString adds a blank line between creating the database and creating the table.
    // The table steps restart at (1) with kOpenEnterpriseManager.
    p << u"（3）在“查询”下拉菜单或快捷菜单或工具栏中单击“执行”选择命令或按钮，执行上述语句命令即可建立数据库“%1”。"_s
             .arg(v.database)
      << v.tablesLine << QString() << kOpenEnterpriseManager << openTableLine(v.database) << kDefineColumns
      << u"（4）选定%1列，打开快捷菜单，设置为主键，最后关闭表定义窗口。"_s.arg(v.quotedKey ? u"“%1”"_s.arg(v.key) : v.key)
      << u"（5）在弹出的对话框中，单击“是”按钮，并在新窗口中输入新表名：%1，单击“确定”按钮即可。"_s.arg(v.table);
    // othersLine is appended only when non-empty, so a set with one table ends at step (5).
    if (!v.othersLine.isEmpty())
        p << v.othersLine;
    return p;
}

// othersLine is always the paragraph's last element, so an empty one still adds an empty line once
// joined.
Paragraph tableDesigner(const QString& database, const QString& table, const QString& key, const QString& othersLine) {
    return {
        u"2、创建“%1”表："_s.arg(table),
        kOpenEnterpriseManager,
        openTableLine(database),
        kDefineColumns,
        u"（4）选定“%1”列，打开快捷菜单，设置为主键。"_s.arg(key),
        u"（5）关闭表设计定义窗口，在弹出的对话框中，单击“是”按钮，并在新窗口中输入新表名：%1，单击“确定”按钮即可。"_s.arg(table),
        othersLine,
    };
}

Paragraph recordBrowser(const RecordValues& v) {
    Paragraph p{
        u"%1、（1）打开企业管理器，逐层展开“控制台根目录”，%2找到“%3”表，打开其快捷菜单或“操作”下拉菜单，指向“打开表”选项并在二级菜单中单击“返回所有行”选项。"_s
            .arg(v.task)
            .arg(placeOf(v.place, v.database), v.table),
        u"（2）在屏幕上将弹出该表的浏览窗口，“%1”表是空表，当前行是新的空行，可以直接输入各列数据。"_s.arg(v.table),
        u"（3）如果某一列数据不全，而且该列允许为空，则系统自动用NULL填入。"_s,
        u"（4）可以随时将光标移到某个列值上进行数据修改，如果需要输入空值NULL，可以按（Ctrl + O）实现。"_s,
        u"（5）如果表的列设置为标识列，或有一些约束条件时，可能会不允许修改。"_s,
        u"如果需要删除某行数据，应当先单击行左端指针按钮选定该行，再按（Delete）键删除。或者在该删除行上用右键打开快捷菜单，单击“删除”选项完成。"_s,
    };
    if (!v.othersLine.isEmpty())
        p << v.othersLine;
    return p;
}

Paragraph tableChange(const TableChangeValues& v) {
    Paragraph p{
        u"%1、（1）打开企业管理器，逐层展开“控制台根目录”，%2找到“%3”表，打开其快捷菜单或“操作”下拉菜单，指向“设计表”选项。"_s
            .arg(v.task)
            .arg(placeOf(v.place, v.database), v.table),
        u"（2）打开表设计窗口，在其中按题目要求进行修改即可。"_s,
        u"（3）最后关闭表定义窗口，在弹出的对话框中，单击“是”按钮即可。"_s,
    };
    using A = TableChangeValues::Alternative;
    // Long adds two lead-in lines and Short adds one. None adds no lead-in, no statement and no
    // closing.
    if (v.alternative == A::Long)
        p << u"或者用SQL语句实现也可以："_s << u"启动查询分析器，在查询窗口输入T-SQL语句命令："_s;
    else if (v.alternative == A::Short)
        p << u"或者启动查询分析器，在查询窗口输入T-SQL语句命令："_s;
    if (v.alternative != A::None)
        p << v.alterStatement << ViewResultClosing;
    return p;
}

Paragraph sqlTask(int task, const QStringList& firstSubTask) {
    // The task heading line comes first, followed by all the lines of the first sub-task.
    return Paragraph{u"%1、用SQL语言实现下列功能："_s.arg(task)} + firstSubTask;
}

Paragraph sqlStep(const SqlStep& step) {
    // The order is: heading, use line (only if non-empty), statements, closing.
    Paragraph p{step.heading};
    if (!step.use.isEmpty())
        p << step.use;
    p << step.statements << step.closing;
    return p;
}

// stepHeading(3, "x") gives "（3）x", with full-width parentheses.
QString stepHeading(int subTask, const QString& wording) { return u"（%1）"_s.arg(subTask) + wording; }

QString joinAnalysis(const QList<Paragraph>& paragraphs) {
    // Twenty empty slots are created up front. Paragraphs after the twentieth are dropped, and
    // with three paragraphs the remaining seventeen empty slots still add seventeen trailing CR
    // LF.
    QStringList paragraphSlots(20);
    for (int i = 0; i < paragraphs.size() && i < 20; ++i)
        paragraphSlots[i] = paragraphs[i].join(u"\r\n"_s);
    return paragraphSlots.join(u"\r\n"_s);
}

} // namespace sqlanswer
