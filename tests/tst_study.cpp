/*
 * Tests the study window reached from the main menu, each slot on a fresh TestProgram. The checks
 * cover the catalogue of chapters and sections for both databases, the combo lists and text the
 * window shows, and the program's item table rows that it fills with study texts. openStudy
 * follows the menu route, and most tests start there. Figure and exercise windows opened from the
 * study window are checked by which forms load, whether they are visible, their order, and the
 * state the study window returns to.
 */
#include "support/TestProgram.h"

#include "app/Form59.h"
#include "app/PictureWindows.h"
#include "exercises/Form40.h"
#include "exercises/Form7.h"
#include "runtime/Fonts.h"
#include "study/Form2.h"
#include "study/SqlServerStudyTexts.h"
#include "study/StudyCatalogue.h"
#include "studytexts/StudyTextLoaders.h"

#include <QApplication>
#include <QFontInfo>

using namespace Qt::StringLiterals;

class Tst_study : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgram> t;
    // Shortcut to the program's item table, whose rows 1 to 15 the tests compare against the study
    // texts.
    ItemTable& items() { return t->program.items; }

    // The road from the main menu: 考点学习.
    Form2& openStudy() {
        // The menu must be shown before its Command1 is clicked; Form2 is fetched only after
        // settle().
        t->forms().show<Form59>();
        user::click(t->get<Form59>().Command1);
        settle();
        return t->get<Form2>();
    }

private slots:
    void init() { t = std::make_unique<TestProgram>(); }
    void cleanup() {
        t.reset();
        QCOMPARE(visibleWindows(), QStringList());
    }

    // The catalogue holds 9 chapters and 28 sections for Visual FoxPro, and 7 chapters and 14
    // sections for SQL Server. Lookups need both chapter and section to match, so a section under
    // the wrong chapter yields null.
    void catalogueHoldsBothDatabases() {
        QCOMPARE(catalogueChapters(ExamDatabase::VisualFoxPro).size(), 9);
        QCOMPARE(catalogueChapters(ExamDatabase::SqlServer).size(), 7);
        int vfp = 0, sql = 0;
        // Any section not marked Visual FoxPro is counted as SQL Server.
        for (const CatalogueSection& s : studyCatalogue())
            (s.database == ExamDatabase::VisualFoxPro ? vfp : sql)++;
        QCOMPARE(vfp, 28);
        QCOMPARE(sql, 14);
        QCOMPARE(catalogueSection(u"程序设计基础"_s, u"多模块程序结构"_s)->index, 15);
        QCOMPARE(catalogueSection(u"SQL语句及高级查询"_s, u"高级查询的实现"_s)->index, 14);
        QVERIFY(!catalogueSection(u"概述"_s, u"表的建立"_s));
        QVERIFY(!catalogueChapter(u"SQL语句"_s)); // a section caption is no chapter
    }

    // Opening the study window unloads the menu, leaves only Form2 visible, selects the first
    // option with the first chapter and section, and fills item rows 1 to 15 with the Visual
    // FoxPro texts.
    void studyOpensOnTheFirstVisualFoxProSection() {
        Form2& study = openStudy();
        QVERIFY(!t->isLoaded<Form59>());
        QCOMPARE(visibleWindows(), QStringList{u"Form2"_s});
        // Loaded once by the menu and once by the option Click inside the study window's load.
        QCOMPARE(t->forms().loadCount(u"Form6"_s), 2);
        QCOMPARE(t->forms().loadCount(u"Form67"_s), 2);
        QCOMPARE(t->forms().loadCount(u"Form44"_s), 2);
        QVERIFY(study.Option1[0]->value());
        QCOMPARE(study.Combo1->text(), u"概述"_s);
        QCOMPARE(study.Combo2->text(), u"数据库系统的发展与特点"_s);
        QCOMPARE(study.Combo1->count(), 9);
        QCOMPARE(study.Combo2->count(), 3);
        QCOMPARE(study.Text1->text(), vfpStudyText(1));
        QCOMPARE(study.Text1->text().size(), 1251);
        for (int row = 1; row <= 15; ++row)
            QCOMPARE(items().itemText(row), vfpStudyText(row));
        QCOMPARE(study.Option1[0]->accessibleName(), u"Visual FoxPro 6.0 数据库"_s);
        QCOMPARE(study.Option1[1]->accessibleName(), u"SQL Server 2000 数据库"_s);
        const QFontMetrics fm(study.Text1->font());
        // Text1's font must draw one 表 exactly as wide as two hyphens, so tables drawn with
        // characters keep their columns aligned.
        QCOMPARE(fm.horizontalAdvance(u"表"_s), 2 * fm.horizontalAdvance(u"-"_s)); // the tables line up
    }

    // The second option brings in the SQL Server lists and overwrites only rows 1 to 14, so row 15
    // keeps its FoxPro text. The first option restores all 15 rows and the first FoxPro section.
    void switchingDatabasesRebuildsListsAndRows() {
        Form2& study = openStudy();
        QTest::mouseClick(study.Option1[1], Qt::LeftButton);
        QCOMPARE(study.Combo1->text(), u"数据库基本概念及操作"_s);
        QCOMPARE(study.Combo2->text(), u"SQL Server 2000简介"_s);
        QCOMPARE(study.Combo1->count(), 7);
        QCOMPARE(study.Text1->text(), sqlServerStudyText(1));
        for (int row = 1; row <= 14; ++row)
            QCOMPARE(items().itemText(row), sqlServerStudyText(row));
        QCOMPARE(items().itemText(15), vfpStudyText(15));
        QTest::mouseClick(study.Option1[0], Qt::LeftButton);
        QCOMPARE(study.Combo1->text(), u"概述"_s);
        QCOMPARE(study.Combo1->count(), 9);
        for (int row = 1; row <= 15; ++row)
            QCOMPARE(items().itemText(row), vfpStudyText(row));
        QCOMPARE(study.Text1->text(), vfpStudyText(1));
    }

    // Each row gives a chapter, its section count, its first section and the item row holding that
    // section's text. Rows above 15 hold no text, so 表单 (row 16) and 项目管理器 (row 27) show an empty
    // box.
    void choosingAChapterShowsItsFirstSection_data() {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<int>("sections");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("row");
        QTest::newRow("表的操作") << u"表的操作"_s << 2 << u"表的建立"_s << 4;
        QTest::newRow("查询与视图") << u"查询与视图"_s << 4 << u"查询的一般概念"_s << 8;
        QTest::newRow("表单, no text") << u"表单"_s << 7 << u"面向对象的程序设计"_s << 16;
        QTest::newRow("项目管理器, no text") << u"项目管理器"_s << 2 << u"项目管理器简介"_s << 27;
    }
    // Choosing a chapter rebuilds the section list and shows the first section; the text is
    // compared with the item table rather than with fixed text.
    void choosingAChapterShowsItsFirstSection() {
        QFETCH(QString, chapter);
        QFETCH(int, sections);
        QFETCH(QString, first);
        QFETCH(int, row);
        Form2& study = openStudy();
        user::choose(study.Combo1, chapter);
        QCOMPARE(study.Combo2->count(), sections);
        QCOMPARE(study.Combo2->text(), first);
        QCOMPARE(study.Text1->text(), items().itemText(row));
        QCOMPARE(study.Text1->text().isEmpty(), row > 15);
    }

    void choosingASectionShowsItsText() {
        Form2& study = openStudy();
        user::choose(study.Combo2, u"数据与数据运算"_s);
        QCOMPARE(study.Text1->text(), vfpStudyText(3));
        QCOMPARE(study.Combo1->text(), u"概述"_s);
        // The chapter already chosen, chosen again: its list is rebuilt and its first section selected.
        user::choose(study.Combo1, u"概述"_s);
        QCOMPARE(study.Combo2->text(), u"数据库系统的发展与特点"_s);
        QCOMPARE(study.Text1->text(), vfpStudyText(1));
    }

    // Typing into Combo1 changes nothing, so the section and text stay on the defaults; only a
    // choice made in the list runs the handlers.
    void typingRunsNothing() {
        Form2& study = openStudy();
        user::type(study.Combo1, u"表的操作"_s);
        QCOMPARE(study.Combo2->text(), u"数据库系统的发展与特点"_s);
        QCOMPARE(study.Text1->text(), vfpStudyText(1));
        // A pair that is not in the catalogue: a section of another chapter.
        user::choose(study.Combo2, u"数据库的基本知识"_s);
        QCOMPARE(study.Text1->text(), vfpStudyText(1));
    }

    // Rows list the figure windows that Command1 must open for a section, in the order they load;
    // a section without figures opens none.
    void figuresOpenInOrder_data() {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QStringList>("windows");
        QTest::newRow("数据库的基本知识") << u"概述"_s << u"数据库的基本知识"_s << QStringList{u"Form50"_s};
        QTest::newRow("表的建立") << u"表的操作"_s << u"表的建立"_s
                               << QStringList{u"Form66"_s, u"Form46"_s, u"Form45"_s};
        QTest::newRow("表的基本操作") << u"表的操作"_s << u"表的基本操作"_s << QStringList{u"Form66"_s};
        QTest::newRow("no figures") << u"概述"_s << u"数据与数据运算"_s << QStringList();
    }
    // before records how many forms were already loaded, so only the windows this click loaded are
    // collected; the test relies on loaded() listing forms in load order.
    void figuresOpenInOrder() {
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        QFETCH(QStringList, windows);
        Form2& study = openStudy();
        user::choose(study.Combo1, chapter);
        user::choose(study.Combo2, section);
        const int before = t->forms().loadedCount();
        user::click(study.Command1);
        QStringList opened;
        const std::vector<Form*> loaded = t->forms().loaded();
        for (size_t i = size_t(before); i < loaded.size(); ++i) {
            QVERIFY(loaded[i]->isVisible());
            opened << loaded[i]->objectName();
        }
        QCOMPARE(opened, windows); // shown in this order, so the last lies in front
    }

    // Rows pick the database, a section and whether Form7 rather than Form40 should open; the two
    // SQL Server rows cover one section of each kind.
    void exerciseOpensWithTheStudyWindowHidden_data() {
        QTest::addColumn<bool>("sqlServer");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("section");
        QTest::addColumn<bool>("textExercise");
        QTest::newRow("Visual FoxPro") << false << u"表的操作"_s << u"表的建立"_s << false;
        QTest::newRow("SQL Server task list") << true << u"数据库基本概念及操作"_s << u"SQL Server 2000简介"_s << false;
        QTest::newRow("SQL Server text") << true << u"数据库的创建及相关操作"_s << u"数据库的定义及创建"_s << true;
    }
    // Command2 sets currentQuestion from 7 to 1, hides the study window and opens one exercise
    // window carrying the chapter and section captions. Command8 must unload it and bring the
    // study window back exactly as it was, while the item rows again hold FoxPro texts even after
    // a SQL Server exercise.
    void exerciseOpensWithTheStudyWindowHidden() {
        QFETCH(bool, sqlServer);
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        QFETCH(bool, textExercise);
        Form2& study = openStudy();
        if (sqlServer)
            QTest::mouseClick(study.Option1[1], Qt::LeftButton);
        user::choose(study.Combo1, chapter);
        user::choose(study.Combo2, section);
        const QString shown = study.Text1->text();
        t->program.currentQuestion = 7;
        user::click(study.Command2);
        QCOMPARE(t->program.currentQuestion, 1);
        QVERIFY(t->isLoaded<Form2>() && !study.isVisible());
        if (textExercise) {
            Form7& exercise = t->get<Form7>();
            QVERIFY(exercise.isVisible());
            QVERIFY(!exercise.Frame5->isVisible());
            QCOMPARE(exercise.Label5->caption(), chapter);
            QCOMPARE(exercise.Label4->caption(), section);
            QVERIFY(!t->isLoaded<Form40>());
            user::click(exercise.Command8);
        } else {
            Form40& exercise = t->get<Form40>();
            QVERIFY(exercise.isVisible());
            QCOMPARE(exercise.Label5->caption(), chapter);
            QCOMPARE(exercise.Label4->caption(), section);
            // In Form40, Command2 shows only for Visual FoxPro, and Frame5 only for a FoxPro
            // section other than 表的建立.
            QCOMPARE(exercise.Command2->isVisible(), !sqlServer);
            QCOMPARE(exercise.Frame5->isVisible(), !sqlServer && section != u"表的建立"_s);
            user::click(exercise.Command8);
        }
        settle();
        QVERIFY(study.isVisible());
        QVERIFY(!t->isLoaded<Form40>() && !t->isLoaded<Form7>());
        QCOMPARE(study.Combo1->text(), chapter);
        QCOMPARE(study.Combo2->text(), section);
        QCOMPARE(study.Text1->text(), shown);
        QCOMPARE(study.Option1[1]->value(), sqlServer);
        for (int row = 1; row <= 15; ++row)
            QCOMPARE(items().itemText(row), vfpStudyText(row));
    }

    // Returning from a SQL Server exercise leaves FoxPro texts in the rows, yet choosing SQL
    // Server chapter and section must still show SQL Server texts 5 and 7, so the window does not
    // depend on what the rows were left holding.
    void sqlServerTextsAreBuiltAfreshAfterAnExercise() {
        Form2& study = openStudy();
        QTest::mouseClick(study.Option1[1], Qt::LeftButton);
        user::click(study.Command2);
        user::click(t->get<Form40>().Command8);
        settle();
        QCOMPARE(items().itemText(5), vfpStudyText(5)); // the rows hold Visual FoxPro texts again
        user::choose(study.Combo1, u"数据表的创建及相关操作"_s);
        QCOMPARE(study.Text1->text(), sqlServerStudyText(5));
        user::choose(study.Combo2, u"数据记录的相关操作"_s);
        QCOMPARE(study.Text1->text(), sqlServerStudyText(7));
    }

    // Command3 unloads the study window and shows the menu again, while Form6 stays loaded.
    void backReturnsToAFreshMenu() {
        Form2& study = openStudy();
        user::click(study.Command3);
        settle();
        QVERIFY(!t->isLoaded<Form2>());
        QVERIFY(t->get<Form59>().isVisible());
        QVERIFY(t->isLoaded<Form6>()); // the loaders stay loaded and hidden
    }

    // rightPress reports whether a popup opened, and the box must stay enabled and keep the first
    // section's text.
    void rightButtonShowsTheNoticeAndKeepsTheText() {
        Form2& study = openStudy();
        QVERIFY(user::rightPress(study.Text1).opened);
        QVERIFY(study.Text1->isEnabled());
        QCOMPARE(study.Text1->text(), vfpStudyText(1));
    }

    // Saves an image of the window showing 数据与数据运算 and requires the window to measure 885 by 639.
    void look() {
        Form2& study = openStudy();
        user::choose(study.Combo2, u"数据与数据运算"_s);
        QVERIFY(QFile::exists(saveLook(&study, u"study-Form2-table"_s)));
        QCOMPARE(study.size(), QSize(885, 639));
    }
};

PELLORIN_TEST_MAIN(Tst_study)
#include "tst_study.moc"
