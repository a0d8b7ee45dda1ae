// The invented sample data shown by the sample pictures: one small school
// whose students, majors, courses and marks agree across all tables.
#pragma once

#include "kit.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace sample {

struct Table {
    QString name;             // shown as the caption of the browse window
    QList<kit::Column> columns;
    QList<QStringList> rows;
};

Table student();          // 学生: the table built in the first exercise
Table studentScores();    // 学生成绩
Table studentMajor();     // 学生专业
Table major();            // 校专业
Table course();           // 课程
Table elective();         // 选修

} // namespace sample
