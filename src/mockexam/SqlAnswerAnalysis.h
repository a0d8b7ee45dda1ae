#pragma once

#include <QString>
#include <QStringList>

// The worked answers of the SQL Server 2000 papers share one vocabulary: fixed opening and closing
// lines and seven paragraph forms. A set's analysis is a list of paragraphs (each a list of lines),
// written in those terms; the window joins twenty paragraph slots into one text.
namespace sqlanswer {

extern const QString EnterpriseManagerOpening;
extern const QString QueryAnalyserOpening;
extern const QString ViewResultClosing;
extern const QString ExecuteClosing;
extern const QString StatementClosing;
extern const QString DatabaseFileClosing;
extern const QString BuildClosing;

using Paragraph = QStringList;

// How a paragraph names the place of a table in the enterprise manager.
enum class Place {
    InDatabase,      // 在数据库“test1”的“表”目录中
    BelowDatabase,   // 在数据库“stu”下面“表”目录中
    BelowDatabaseOf, // 在数据库“借书管理”下面的“表”目录中
    TablesOnly,      // 在“表”目录中
};
QString placeOf(Place place, const QString& database);

struct WizardDialogValues {
    QString database{};
    QString dataSize{}, dataGrowth{}, dataLimit{}; // wizard wording: "以兆字节(MB)为单位增长文件，增长1MB" ...
    QString logSize{}, logGrowth{}, logLimit{};
    QString dialogData{}, dialogLog{}; // the settings of dialog steps (5) and (6), after their fixed beginnings
};
Paragraph wizardDialogDatabase(const WizardDialogValues& v);
// The files most sets give their database: data 10MB growing by 1MB without limit, log 1MB growing by
// 10% up to 5MB.
WizardDialogValues usualDatabaseFiles(const QString& database);
// The four tables of sets 4 to 12 (student, couse, slt_couse, dept): the lines that make the other
// three and add their records the same way as the first.
extern const QString OtherFourTables;
extern const QString OtherFourTablesRecords;

struct QueryDatabaseValues {
    QString database{};
    bool primaryFile = false; // ON (NAME=..., FILENAME=...) in the examinee folder
    QString tablesLine{};       // names the tables to create with the enterprise manager
    QString table{};
    QString key{};
    bool quotedKey = false;   // the key column in “”
    QString othersLine{};       // the other tables the same way; empty when there is none
};
Paragraph queryDatabase(const QueryDatabaseValues& v);

Paragraph tableDesigner(const QString& database, const QString& table, const QString& key, const QString& othersLine);

struct RecordValues {
    int task{};
    QString database{};
    QString table{};
    Place place{};
    QString othersLine{}; // the records of the other tables the same way; empty when there is none
};
Paragraph recordBrowser(const RecordValues& v);

struct TableChangeValues {
    int task{};
    QString database{};
    QString table{};
    Place place{};
    enum class Alternative { None, Long, Short } alternative = Alternative::None;
    QString alterStatement{};
};
Paragraph tableChange(const TableChangeValues& v);

// The T-SQL task: its number and the first sub-task's lines.
Paragraph sqlTask(int task, const QStringList& firstSubTask);

struct SqlStep {
    QString heading{};     // the whole heading line
    QString use{};         // the use line, or empty when there is none
    QStringList statements{};
    QString closing{};
};
Paragraph sqlStep(const SqlStep& step);
// Heading lines of a T-SQL step, by the wording of the sets.
QString stepHeading(int subTask, const QString& wording);

// Twenty slots, the paragraphs in the first ones, joined by CR LF: always nineteen separators.
QString joinAnalysis(const QList<Paragraph>& paragraphs);

// The analysis of a set ("第1套" ...), or no paragraphs for a name that is no set.
QList<Paragraph> sqlServerAnalysis(const QString& paperSet);

} // namespace sqlanswer
