/*
 * Builds the sample tables from one shared list of eleven invented students, plus fixed rows for
 * majors, courses and electives, so the same ids and names recur across tables. Each maker returns
 * a fresh Table holding a caption, column headers with an alignment, and rows of strings in column
 * order. The student tables take different-length prefixes of the shared list and format its
 * fields as text. The major, course and elective tables are literal rows. No state is kept between
 * calls.
 */
#include "sampledata.h"

namespace sample {

namespace {

struct Person {
    // In an id such as "200101001", the fifth and sixth digits ("01") are what majorOf reads.
    const char *id;      // 学号: year, two digits of the major, number
    const char *name;
    const char *sex;
    const char *born;    // mm/dd/yy
    bool member;         // 团员
    int entry;           // 入学成绩
    int math, db, english;
};

// Row order matters: student takes the first 8 people, studentScores the first 9 and studentMajor
// all 11.
const Person kPeople[] = {
    {"200101001", "王思远", "男", "03/14/83", true, 512, 92, 88, 79},
    {"200101002", "李若晴", "女", "11/02/82", true, 486, 85, 94, 91},
    {"200102001", "张立群", "男", "07/21/83", false, 455, 76, 81, 68},
    {"200102002", "刘晓雯", "女", "01/09/83", true, 498, 88, 90, 95},
    {"200103001", "陈志航", "男", "05/30/82", false, 430, 69, 73, 80},
    {"200103002", "杨秋萍", "女", "09/17/83", true, 471, 90, 86, 84},
    {"200104001", "赵文博", "男", "12/05/82", true, 503, 95, 82, 77},
    {"200105001", "孙佳怡", "女", "04/22/83", false, 467, 81, 97, 89},
    {"200106001", "周景峰", "男", "08/11/83", true, 442, 72, 78, 70},
    {"200107001", "吴梦瑶", "女", "02/27/83", true, 489, 86, 84, 93},
    {"200108001", "郑一鸣", "男", "10/08/82", false, 521, 97, 91, 85},
};

QString majorOf(const Person &p)
{
    // Takes the two digits at index 4 and puts a 0 in front, to match the three-digit codes of
    // major(). For example, "200108001" gives "08" and then "008".
    return QStringLiteral("0") + QString::fromLatin1(p.id).mid(4, 2);
}

// The three column helpers differ only in horizontal alignment. Here text columns are left,
// numbers right and the 团员 flag centred.
kit::Column left(const QString &head) { return {head, 0, Qt::AlignLeft}; }
kit::Column right(const QString &head) { return {head, 0, Qt::AlignRight}; }
kit::Column centre(const QString &head) { return {head, 0, Qt::AlignHCenter}; }

} // namespace

Table student()
{
    Table t{QStringLiteral("学生"),
            {left("学号"), left("姓名"), left("性别"), left("出生"), centre("团员"),
             right("入学成绩"), left("近照"), left("备注")},
            {}};
    for (int i = 0; i < 8; ++i) {
        const Person &p = kPeople[i];
        // The values must follow the order of the eight headers above. The 团员 flag shows as T or
        // F. The last two columns are fixed words whose capitalisation varies by row: rows 0–2 get
        // "Gen", and rows 0 and 3 get "Memo".
        t.rows << QStringList{QString::fromLatin1(p.id), QString::fromUtf8(p.name),
                              QString::fromUtf8(p.sex), QString::fromLatin1(p.born),
                              p.member ? QStringLiteral("T") : QStringLiteral("F"),
                              QString::number(p.entry),
                              i < 3 ? QStringLiteral("Gen") : QStringLiteral("gen"),
                              i == 0 || i == 3 ? QStringLiteral("Memo")
                                               : QStringLiteral("memo")};
    }
    return t;
}

Table studentScores()
{
    Table t{QStringLiteral("学生成绩"),
            {left("学号"), left("姓名"), left("性别"), right("数学"), right("数据库"),
             right("英语")},
            {}};
    for (int i = 0; i < 9; ++i) {
        const Person &p = kPeople[i];
        t.rows << QStringList{QString::fromLatin1(p.id), QString::fromUtf8(p.name),
                              QString::fromUtf8(p.sex), QString::number(p.math),
                              QString::number(p.db), QString::number(p.english)};
    }
    return t;
}

Table studentMajor()
{
    Table t{QStringLiteral("学生专业"),
            {left("学号"), left("姓名"), left("性别"), left("专业号")},
            {}};
    // This loop covers all eleven people, so every student in the two smaller student tables also
    // has a major row.
    for (const Person &p : kPeople)
        t.rows << QStringList{QString::fromLatin1(p.id), QString::fromUtf8(p.name),
                              QString::fromUtf8(p.sex), majorOf(p)};
    return t;
}

Table major()
{
    return {QStringLiteral("校专业"),
            {left("专业号"), left("专业名")},
            {{"001", "计算机科学与技术"},
             {"002", "信息管理与信息系统"},
             {"003", "会计学"},
             {"004", "工商管理"},
             {"005", "国际经济与贸易"},
             {"006", "电子信息工程"},
             {"007", "市场营销"},
             {"008", "英语"}}};
}

Table course()
{
    return {QStringLiteral("课程"),
            {left("课程号"), left("课程名"), right("学分")},
            {{"101", "计算机应用基础", "4"},
             {"102", "高等数学", "5"},
             {"103", "大学英语", "4"},
             {"104", "数据库原理", "3"},
             {"105", "管理系统中计算机应用", "4"},
             {"106", "C语言程序设计", "4"},
             {"107", "数据结构", "3"},
             {"108", "操作系统", "3"},
             {"109", "计算机网络", "3"},
             {"110", "管理学原理", "3"},
             {"111", "会计学基础", "3"},
             {"112", "线性代数", "2"},
             {"113", "概率论与数理统计", "3"},
             {"114", "大学语文", "2"}}};
}

Table elective()
{
    // Every student id here occurs in kPeople, and every course id occurs in course(). A new row
    // should keep to ids that exist there, or the tables stop agreeing.
    return {QStringLiteral("选修"),
            {left("学号"), left("课程号"), right("成绩")},
            {{"200101001", "101", "86"},
             {"200101001", "104", "78"},
             {"200101002", "101", "92"},
             {"200102001", "105", "67"},
             {"200103001", "102", "74"},
             {"200103002", "103", "88"},
             {"200105001", "104", "95"},
             {"200108001", "109", "81"}}};
}

} // namespace sample
