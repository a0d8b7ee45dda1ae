/*
 * Holds the study catalogue as a flat list of sections, built once in list order from a table of
 * chapters. Each section carries its database, its chapter caption and a row number counted
 * separately for each database. The lookups scan that list from the front, so the list order gives
 * both the order shown in the combos and which entry wins when a caption is searched without its
 * database.
 */
#include "StudyCatalogue.h"

using namespace Qt::StringLiterals;

namespace {
QList<CatalogueSection> build() {
    struct Chapter {
        ExamDatabase db;
        QString caption;
        QStringList sections;
    };
    const ExamDatabase V = ExamDatabase::VisualFoxPro;
    const ExamDatabase S = ExamDatabase::SqlServer;
    const QList<Chapter> chapters = {
        {V, u"概述"_s, {u"数据库系统的发展与特点"_s, u"数据库的基本知识"_s, u"数据与数据运算"_s}},
        {V, u"表的操作"_s, {u"表的建立"_s, u"表的基本操作"_s}},
        {V, u"数据库的基本操作"_s, {u"数据库的建立与操作"_s, u"数据库中的表"_s}},
        {V, u"查询与视图"_s, {u"查询的一般概念"_s, u"SQL语句"_s, u"查询"_s, u"视图"_s}},
        {V, u"程序设计基础"_s,
         {u"程序文件的建立、修改、执行"_s, u"输入与输出命令"_s, u"程序的基本结构"_s, u"多模块程序结构"_s}},
        {V, u"表单"_s,
         {u"面向对象的程序设计"_s, u"用表单向导设计表单"_s, u"表单设计器"_s, u"常用表单控件"_s,
          u"自定义属性与方法"_s, u"表单集的多重表单"_s, u"对象数组"_s}},
        {V, u"菜单与工具栏"_s, {u"建立菜单"_s, u"建立工具栏"_s}},
        {V, u"报表"_s, {u"用编程打印输出报表"_s, u"报表设计"_s}},
        {V, u"项目管理器"_s, {u"项目管理器简介"_s, u"项目管理器的基本操作"_s}},
        {S, u"数据库基本概念及操作"_s, {u"SQL Server 2000简介"_s, u"数据库管理系统中的SQL语言"_s}},
        {S, u"数据库的创建及相关操作"_s, {u"数据库的定义及创建"_s, u"数据库的管理及操作"_s}},
        {S, u"数据表的创建及相关操作"_s, {u"数据表的定义及创建"_s, u"数据表的管理及操作"_s, u"数据记录的相关操作"_s}},
        {S, u"索引的创建及相关操作"_s, {u"索引的定义及创建"_s, u"索引的相关操作"_s}},
        {S, u"视图的创建及相关操作"_s, {u"视图的定义及创建"_s, u"视图的相关操作"_s}},
        {S, u"SQL语句及简单查询"_s, {u"SQL语言的数据查询功能"_s, u"简单查询的实现"_s}},
        {S, u"SQL语句及高级查询"_s, {u"高级查询的实现"_s}},
    };
    QList<CatalogueSection> out;
    // Each database counts its rows from 1. SQL Server 2000简介 gets 1 even though it comes after
    // the 28 Visual FoxPro sections, and the fourteen SQL Server sections take 1 to 14.
    int vfp = 0, sql = 0;
    for (const Chapter& c : chapters)
        for (const QString& s : c.sections)
            out << CatalogueSection{c.db, c.caption, s, c.db == V ? ++vfp : ++sql};
    return out;
}
} // namespace

const QList<CatalogueSection>& studyCatalogue() {
    static const QList<CatalogueSection> catalogue = build();
    return catalogue;
}

QStringList catalogueChapters(ExamDatabase database) {
    QStringList out;
    // Keeps only the first appearance of each chapter caption, so the chapters come in catalogue
    // order without repeats.
    for (const CatalogueSection& s : studyCatalogue())
        if (s.database == database && !out.contains(s.chapter))
            out << s.chapter;
    return out;
}

QStringList catalogueSections(ExamDatabase database, const QString& chapter) {
    QStringList out;
    for (const CatalogueSection& s : studyCatalogue())
        if (s.database == database && s.chapter == chapter)
            out << s.section;
    return out;
}

std::optional<CatalogueSection> catalogueChapter(const QString& chapter) {
    for (const CatalogueSection& s : studyCatalogue())
        if (s.chapter == chapter)
            return s;
    return std::nullopt;
}

std::optional<CatalogueSection> catalogueSection(const QString& chapter, const QString& section) {
    for (const CatalogueSection& s : studyCatalogue())
        if (s.chapter == chapter && s.section == section)
            return s;
    return std::nullopt;
}
