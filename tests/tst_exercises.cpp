/*
 * Tests the exercise windows reached from the study window: the task-list window Form40 and the
 * text window Form7, with the hint window Form30 and the sample windows they open. Before each
 * test function, init builds a fresh TestProgram, and cleanup tears it down. Every test reaches an
 * exercise through roads::openExercise. It then compares what the window shows against the
 * program's item table and the cells of taskListContent or textExerciseContent. Dialogs are
 * scripted through t->dialogs, and file manager launches are recorded in t->shell. Folder work is
 * recorded in t->files, which lets the examinee folder steps be checked call by call.
 */
#include "support/ContentFacts.h"
#include "support/Roads.h"
#include "support/TestProgram.h"

#include "app/PictureWindows.h"
#include "app/SharedWindows.h"
#include "exercises/Form40.h"
#include "exercises/Form7.h"
#include "exercises/TaskListContent.h"
#include "exercises/TextExerciseContent.h"
#include "platform/ExamineeFolder.h"
#include "study/Form2.h"
#include "studytexts/StudyTextLoaders.h"

#include <QApplication>
#include <QFile>

using namespace Qt::StringLiterals;

class Tst_exercises : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgram> t;
    ItemTable& items() { return t->program.items; }

    Form2& study() { return t->get<Form2>(); }

    // The candidate in the study window: a database, a chapter, a section, then 本章节习题训练.
    void openExercise(const QString& chapter, const QString& section, bool sqlServer = false) {
        roads::openExercise(*t, chapter, section, sqlServer);
    }
    // The task-list window as the program holds it; only valid after openExercise has loaded it.
    Form40& exercise() { return t->get<Form40>(); }
    // Captions of every task label in order: index 0 is the heading and index 1 is task 1, seven
    // lines in the cases checked below.
    QStringList shownLines() {
        QStringList out;
        for (Label* l : exercise().TaskLabels)
            out << l->caption();
        return out;
    }

private slots:
    // A new program per test function, so no item rows, question number or window survives from
    // one test into the next.
    void init() { t = std::make_unique<TestProgram>(); }
    // The program is destroyed before the check, so any window still visible afterwards was left
    // open by the test or by the program's teardown, and fails here.
    void cleanup() {
        t.reset();
        QCOMPARE(visibleWindows(), QStringList());
    }

    // One row for the task lists and one per text exercise; the stem pads the number to two
    // digits, so test 8 becomes textexercises/test08.
    void contentMeetsItsFacts_data() {
        QTest::addColumn<QString>("stem");
        QTest::newRow("task lists") << u"tasklist"_s;
        for (const TextExercise& e : textExercises())
            QTest::addRow("text exercise %d", e.test) << u"textexercises/test%1"_s.arg(e.test, 2, 10, QLatin1Char('0'));
    }
    void contentMeetsItsFacts() {
        QFETCH(QString, stem);
        const QString base = u"src/exercises/content/%1"_s.arg(stem);
        // The three source files are checked first so that a missing one is named, rather than
        // showing up as a flood of fact mismatches.
        const QStringList missing = missingSourceFiles({base + u".cells"_s, base + u".facts"_s, base + u".quoted"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u"\n"_s)));
        // Only the tasklist stem is checked against the task-list cells; every text exercise stem
        // is checked against the one text exercise cell file.
        const CellFile& cells = stem == u"tasklist"_s ? taskListContent() : textExerciseContent();
        QStringList problems = checkCellFacts(cells, sourcePath(base + u".facts"_s));
        problems += checkQuotedLines(cells, sourcePath(base + u".quoted"_s));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
    }

    // Walks every item of every section: six task slots and five hint slots each. A task counts
    // when its cell is not empty, while a hint counts only when it is not blank after trimming. A
    // hint's lines are its CRLF separators plus one, so a hint holding two CRLFs adds 3.
    void taskListsHold31TaskLinesAnd240HintLines() {
        int tasks = 0, hints = 0, hintLines = 0;
        for (const TaskListSection& s : taskListSections())
            for (int item = 1; item <= s.items; ++item) {
                for (int n = 1; n <= 6; ++n)
                    tasks += taskListContent().cell(taskListKey(s.key, item, u"task %1"_s.arg(n))).isEmpty() ? 0 : 1;
                for (int n = 1; n <= 5; ++n) {
                    const QString h = taskListContent().cell(taskListKey(s.key, item, u"hint %1"_s.arg(n)));
                    if (!h.trimmed().isEmpty()) {
                        ++hints;
                        hintLines += int(h.count(u"\r\n"_s)) + 1;
                    }
                }
            }
        QCOMPARE(tasks, 31);
        QCOMPARE(hints, 31);
        QCOMPARE(hintLines, 240);
    }

    // Per section: the number of items, the caption of Command2 (empty when it must be hidden),
    // and whether the sample frame Frame1 and the navigation frame Frame5 show. In these rows only
    // 表的基本操作 has three items and navigation.
    void eachSectionOpensWithItsSettings_data() {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("section");
        QTest::addColumn<bool>("sqlServer");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("start"); // caption of 开始做题, empty when hidden
        QTest::addColumn<bool>("sample");
        QTest::addColumn<bool>("navigation");
        QTest::newRow("1 发展与特点") << u"概述"_s << u"数据库系统的发展与特点"_s << false << 1 << u"查看VFP界面"_s
                                   << false << false;
        QTest::newRow("2 基本知识") << u"概述"_s << u"数据库的基本知识"_s << false << 1 << u"通过文件启动VFP"_s << false
                                 << false;
        QTest::newRow("3 表的建立") << u"表的操作"_s << u"表的建立"_s << false << 1 << u"开始做题"_s << true << false;
        QTest::newRow("4 表的基本操作") << u"表的操作"_s << u"表的基本操作"_s << false << 3 << u"开始做题"_s << false
                                   << true;
        QTest::newRow("5 SQL Server 2000简介") << u"数据库基本概念及操作"_s << u"SQL Server 2000简介"_s << true << 1
                                            << QString() << false << false;
        QTest::newRow("6 SQL语言") << u"数据库基本概念及操作"_s << u"数据库管理系统中的SQL语言"_s << true << 1
                                 << QString() << false << false;
        QTest::newRow("7 管理及操作") << u"数据库的创建及相关操作"_s << u"数据库的管理及操作"_s << true << 1
                                  << QString() << false << false;
    }
    void eachSectionOpensWithItsSettings() {
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        QFETCH(bool, sqlServer);
        QFETCH(int, count);
        QFETCH(QString, start);
        QFETCH(bool, sample);
        QFETCH(bool, navigation);
        openExercise(chapter, section, sqlServer);
        Form40& w = exercise();
        // The item count, the button and the frames come from the section's settings.
        QCOMPARE(t->program.itemCount, count);
        QCOMPARE(w.Command2->isVisible(), !start.isEmpty());
        if (!start.isEmpty())
            QCOMPARE(w.Command2->text(), start);
        QCOMPARE(w.Frame1->isVisible(), sample);
        QCOMPARE(w.Frame5->isVisible(), navigation);
        // Every row here names a section with a task list, so the returned section is used
        // directly.
        const TaskListSection* s = findTaskListSection(chapter, section);
        QCOMPARE(w.TaskLabels[0]->caption(), taskListContent().cell(taskListKey(s->key, 1, u"heading"_s)));
        QCOMPARE(w.TaskLabels[1]->caption(), taskListContent().cell(taskListKey(s->key, 1, u"task 1"_s)));
        // Hint 1 of the first item and hint 5 of the last item are both checked, so an item count
        // off by one shows up as a wrong or empty row.
        QCOMPARE(items().get(9, 1), taskListContent().cell(taskListKey(s->key, 1, u"hint 1"_s)));
        QCOMPARE(items().get(11, count), taskListContent().cell(taskListKey(s->key, count, u"hint 5"_s)));
        QCOMPARE(items().get(7, 1), QString()); // task line 6
    }

    // Walks the three-item section. Previous (cmd[0]) at item 1 and next (cmd[1]) at item 3 each
    // show a message and leave the question where it is. Each expect() scripts one reply just
    // before the click that must show a dialog.
    void navigationKeepsWithinTheItems() {
        openExercise(u"表的操作"_s, u"表的基本操作"_s);
        Form40& w = exercise();
        t->dialogs.expect();
        user::click(w.cmd[0]);
        QCOMPARE(t->dialogs.shown.last().text, u"如果想重做本套题，请单击“下一题”按钮。"_s);
        QCOMPARE(t->dialogs.shown.last().title, u"提示"_s);
        QCOMPARE(t->program.currentQuestion, 1);
        QVERIFY(!w.Frame1->isVisible());
        user::click(w.cmd[1]);
        QCOMPARE(t->program.currentQuestion, 2);
        QCOMPARE(w.TaskLabels[1]->caption(), items().get(1, 2));
        QVERIFY(w.Frame1->isVisible()); // item 2 has a sample
        // Item 2 to item 3 shows no dialog; only the next click, past the last item, does.
        user::click(w.cmd[1]);
        t->dialogs.expect();
        user::click(w.cmd[1]);
        QCOMPARE(t->dialogs.shown.last().text, u"本套操作题完毕！"_s);
        QCOMPARE(t->program.currentQuestion, 3);
        QCOMPARE(shownLines()[1], items().get(1, 3));
        // Two clicks of previous go from item 3 back to item 1 without any message.
        user::click(w.cmd[0]);
        user::click(w.cmd[0]);
        QCOMPARE(t->program.currentQuestion, 1);
        QVERIFY(w.Frame1->isVisible()); // once shown, it stays
        // Every scripted reply was consumed, so neither message appeared fewer times than
        // expected.
        QVERIFY(t->dialogs.allScriptedUsed());
    }

    // With a single item, next and previous are both at an end, so each click shows its message
    // and the question stays 1.
    void oneItemGivesBothMessages() {
        openExercise(u"表的操作"_s, u"表的建立"_s);
        // The navigation frame is hidden here; the buttons are still the window's.
        t->dialogs.expect(2);
        // The handlers are called directly because the hidden frame would keep a simulated click
        // from reaching the buttons.
        exercise().cmd_Click(1);
        exercise().cmd_Click(0);
        QCOMPARE(t->dialogs.shown.size(), 2);
        QCOMPARE(t->program.currentQuestion, 1);
    }

    // Which sample windows Command3 opens for a given section and item. An empty list means none
    // opens, and item 2 of 数据库中的表 opens two.
    void samplesByChapterSectionAndItem_data() {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("item");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("表的建立 1") << u"表的操作"_s << u"表的建立"_s << 1 << QStringList{u"Form42"_s};
        QTest::newRow("表的基本操作 1") << u"表的操作"_s << u"表的基本操作"_s << 1 << QStringList();
        QTest::newRow("表的基本操作 2") << u"表的操作"_s << u"表的基本操作"_s << 2 << QStringList{u"Form43"_s};
        QTest::newRow("表的基本操作 3") << u"表的操作"_s << u"表的基本操作"_s << 3 << QStringList{u"Form44"_s};
        QTest::newRow("数据库中的表 2") << u"数据库的基本操作"_s << u"数据库中的表"_s << 2
                                   << QStringList{u"Form56"_s, u"Form57"_s};
        QTest::newRow("数据库中的表 1") << u"数据库的基本操作"_s << u"数据库中的表"_s << 1 << QStringList();
    }
    // The question number is set directly instead of navigating, so the sample chosen depends only
    // on chapter, section and item. Form40 is dropped from the visible windows before the
    // comparison.
    void samplesByChapterSectionAndItem() {
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        QFETCH(int, item);
        QFETCH(QStringList, shown);
        openExercise(chapter, section);
        const QString row3 = items().itemText(3);
        t->program.currentQuestion = item;
        exercise().Command3_Click();
        QStringList windows = visibleWindows();
        windows.removeAll(u"Form40"_s);
        QCOMPARE(windows, shown);
        QCOMPARE(items().itemText(3), row3); // the sample window never rewrites an item
    }

    // Reaches item 3, opens its sample Form44 and closes it by its close box. The program must go
    // on, and Command3 must be able to show the same window again.
    void theSampleWindowClosedAndShownAgainKeepsTheItems() {
        openExercise(u"表的操作"_s, u"表的基本操作"_s);
        user::click(exercise().cmd[1]);
        user::click(exercise().cmd[1]);
        user::click(exercise().Command3);
        user::closeBox(&t->get<Form44>());
        QVERIFY(!t->ended);
        user::click(exercise().Command3);
        QVERIFY(t->get<Form44>().isVisible());
        QCOMPARE(items().itemText(3), QString()); // item 3's heading is empty, not a study text
        // Previous then next returns to item 3, whose heading label is empty.
        user::click(exercise().cmd[0]);
        user::click(exercise().cmd[1]);
        QCOMPARE(exercise().TaskLabels[0]->caption(), QString());
    }

    // Whether the hint window offers its answer button; among these rows only 表的建立 has an answer
    // folder.
    void hintsHideTheAnswerButtonWhereThereIsNoAnswerFolder_data() {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("section");
        QTest::addColumn<bool>("sqlServer");
        QTest::addColumn<bool>("answers");
        QTest::newRow("概述") << u"概述"_s << u"数据库的基本知识"_s << false << false;
        QTest::newRow("数据库的建立与操作") << u"数据库的基本操作"_s << u"数据库的建立与操作"_s << false << false;
        QTest::newRow("SQL Server 2000") << u"数据库基本概念及操作"_s << u"SQL Server 2000简介"_s << true << false;
        QTest::newRow("表的建立") << u"表的操作"_s << u"表的建立"_s << false << true;
    }
    // Command1[0] opens the hint for the first task line. A section without a task list shows an
    // empty hint, and with answers the button launches the file manager on that section's answer
    // folder.
    void hintsHideTheAnswerButtonWhereThereIsNoAnswerFolder() {
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        QFETCH(bool, sqlServer);
        QFETCH(bool, answers);
        openExercise(chapter, section, sqlServer);
        user::click(exercise().Command1[0]);
        Form30& hint = t->get<Form30>();
        QVERIFY(hint.isVisible());
        QCOMPARE(hint.Command2->isVisible(), answers);
        QCOMPARE(hint.Text1->text(), findTaskListSection(chapter, section)
                                         ? items().get(9, 1)
                                         : QString());
        if (answers) {
            user::click(hint.Command2);
            QCOMPARE(t->shell.fileManagerCalls, QStringList{u"explorer /n,C:\\Pellorin\\答案\\考点练习\\表的建立"_s});
        }
    }

    // Opens a hint where the answer button is hidden, then goes back and opens 表的操作 while Form30
    // stays open. The button stays hidden until Form30 is closed with Command1 and reopened.
    void aHiddenAnswerButtonStaysHiddenWhileTheHintWindowStaysOpen() {
        openExercise(u"概述"_s, u"数据库的基本知识"_s);
        user::click(exercise().Command1[0]);
        QVERIFY(!t->get<Form30>().Command2->isVisible());
        user::click(exercise().Command8);
        settle();
        user::choose(study().Combo1, u"表的操作"_s);
        user::click(study().Command2);
        user::click(exercise().Command1[1]);
        QVERIFY(t->get<Form30>().isVisible());
        QVERIFY(!t->get<Form30>().Command2->isVisible());
        QCOMPARE(t->get<Form30>().Text1->text(), items().get(6, 1));
        user::click(t->get<Form30>().Command1); // 关闭
        settle();
        user::click(exercise().Command1[1]);
        QVERIFY(t->get<Form30>().Command2->isVisible());
    }

    // The file manager command that Command2 must launch, or empty for none. Both 概述 sections with
    // a command share one folder, and 发展与特点 shows the VFP picture Form41 instead.
    void startOpensTheMaterialFolder_data() {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<bool>("vfpPicture");
        QTest::newRow("发展与特点") << u"概述"_s << u"数据库系统的发展与特点"_s << QString() << true;
        QTest::newRow("基本知识") << u"概述"_s << u"数据库的基本知识"_s
                              << u"explorer /n,C:\\Pellorin\\素材\\考点练习\\概述"_s << false;
        QTest::newRow("数据与数据运算") << u"概述"_s << u"数据与数据运算"_s
                                 << u"explorer /n,C:\\Pellorin\\素材\\考点练习\\概述"_s << false;
        QTest::newRow("表的建立") << u"表的操作"_s << u"表的建立"_s
                              << u"explorer /n,C:\\Pellorin\\素材\\考点练习\\表的建立"_s << false;
        QTest::newRow("表的基本操作") << u"表的操作"_s << u"表的基本操作"_s
                                << u"explorer /n,C:\\Pellorin\\素材\\考点练习\\表的基本操作"_s << false;
        QTest::newRow("查询") << u"查询与视图"_s << u"查询"_s << QString() << false;
    }
    // Command2 is clicked twice, so the expected list is empty or the same command line twice.
    void startOpensTheMaterialFolder() {
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        QFETCH(QString, commandLine);
        QFETCH(bool, vfpPicture);
        openExercise(chapter, section);
        user::click(exercise().Command2);
        user::click(exercise().Command2);
        const QStringList expected = commandLine.isEmpty() ? QStringList() : QStringList{commandLine, commandLine};
        QCOMPARE(t->shell.fileManagerCalls, expected); // one file manager window per click
        QCOMPARE(t->isShown<Form41>(), vfpPicture);
    }

    // Returns from the three-item section and opens 查询与视图, which has no task list. Every label is
    // then empty and the hint text is empty.
    void aSectionWithoutAnExerciseShowsAnEmptyItem() {
        // An earlier exercise left its rows and count behind.
        openExercise(u"表的操作"_s, u"表的基本操作"_s);
        user::click(exercise().Command8);
        settle();
        user::choose(study().Combo1, u"查询与视图"_s);
        user::click(study().Command2);
        Form40& w = exercise();
        QCOMPARE(shownLines(), QStringList(7, QString()));
        QCOMPARE(t->program.itemCount, 3); // left as it was
        user::click(w.Command1[2]);
        QCOMPARE(t->get<Form30>().Text1->text(), QString());
        // Next and previous each show a message here, and the question stays at 1.
        t->dialogs.expect(2);
        user::click(w.cmd[1]);
        user::click(w.cmd[0]);
        QCOMPARE(t->program.currentQuestion, 1);
        QCOMPARE(shownLines(), QStringList(7, QString()));
    }

    // A SQL Server section opens the text window Form7 instead of Form40, with one item and the
    // examinee folder exam/1501001 made. Its text holds one CRLF. The analysis in the hint has 37
    // CRLFs and no answer button, and a right press offers only the one menu item.
    void textExerciseShowsItsTextAndAnalysis() {
        openExercise(u"数据库的创建及相关操作"_s, u"数据库的定义及创建"_s, true);
        Form7& w = t->get<Form7>();
        QVERIFY(w.isVisible());
        QVERIFY(!w.Frame5->isVisible());
        QCOMPARE(w.Text1->text(), textExerciseContent().cell(u"8 1 text"_s));
        QCOMPARE(w.Text1->text().count(u"\r\n"_s), 1);
        QCOMPARE(t->program.itemCount, 1);
        QVERIFY(QFileInfo(t->local(u"exam/1501001"_s)).isDir());
        user::click(w.Command2);
        Form30& hint = t->get<Form30>();
        QVERIFY(hint.isVisible());
        QVERIFY(!hint.Command2->isVisible());
        QCOMPARE(hint.Text1->text(), textExerciseContent().cell(u"8 1 analysis"_s));
        QCOMPARE(hint.Text1->text().count(u"\r\n"_s), 37);
        const user::PoppedMenu menu = user::rightPress(w.Text1);
        QVERIFY(menu.opened);
        QCOMPARE(menu.items, QStringList{u"内容不可更改"_s});
    }

    // Both kinds of exercise window, each left by 返回 and by its close box.
    void backAndCloseBoxRestoreTheStudyWindow_data() {
        QTest::addColumn<bool>("textExercise");
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("task list, 返回") << false << false;
        QTest::newRow("task list, close box") << false << true;
        QTest::newRow("text, 返回") << true << false;
        QTest::newRow("text, close box") << true << true;
    }
    void backAndCloseBoxRestoreTheStudyWindow() {
        QFETCH(bool, textExercise);
        QFETCH(bool, closeBox);
        if (textExercise)
            openExercise(u"数据库的创建及相关操作"_s, u"数据库的定义及创建"_s, true);
        else
            openExercise(u"表的操作"_s, u"表的建立"_s);
        // Command8 is looked up by name so one line serves both windows.
        Form* w = textExercise ? static_cast<Form*>(&t->get<Form7>()) : &t->get<Form40>();
        if (closeBox)
            user::closeBox(w);
        else
            user::click(w->findChild<CommandButton*>(u"Command8"_s));
        settle();
        QVERIFY(!t->ended);
        QVERIFY(study().isVisible());
        QVERIFY(!t->isLoaded<Form7>() && !t->isLoaded<Form40>());
        // Leaving restores rows 1 to 15 to the study texts, and the study window's Option1[1]
        // shows whether a text exercise was open.
        for (int row = 1; row <= 15; ++row)
            QCOMPARE(items().itemText(row), vfpStudyText(row));
        QCOMPARE(study().Option1[1]->value(), textExercise);
    }

    // With neither folder present, the target and then its parent are tested. The code changes to
    // the root, makes and enters the parent, then makes and enters the target.
    void examineeFolderIsMadeParentFirstAndEntered() {
        QVERIFY(enterExamineeFolder(t->platform, nullptr, kExamFolder, kExamParent));
        QCOMPARE(t->files.calls, (QStringList{u"exists c:\\exam\\1501001"_s, u"exists c:\\exam"_s, u"chdir c:\\"_s,
                                              u"mkdir c:\\exam"_s, u"chdir c:\\exam"_s, u"mkdir c:\\exam\\1501001"_s,
                                              u"chdir c:\\exam\\1501001"_s}));
        QCOMPARE(QDir::currentPath(), QDir(t->local(u"exam/1501001"_s)).canonicalPath());
        QFile work(t->local(u"exam/1501001/学生.dbf"_s));
        QVERIFY(work.open(QIODevice::WriteOnly));
        work.close();
        t->files.calls.clear();
        QVERIFY(enterExamineeFolder(t->platform, nullptr, kExamFolder, kExamParent));
        // An existing folder is only tested and entered, so nothing in it is touched.
        QCOMPARE(t->files.calls, (QStringList{u"exists c:\\exam\\1501001"_s, u"chdir c:\\exam\\1501001"_s}));
        QVERIFY(work.exists()); // the candidate's work stays
        // With the parent c:\ks already present, it is entered directly; nothing is made at the
        // root.
        QDir(t->local(u"ks"_s)).mkpath(u"."_s);
        t->files.calls.clear();
        QVERIFY(enterExamineeFolder(t->platform, nullptr, kPaper2004Folder, kPaper2004Parent));
        QCOMPARE(t->files.calls, (QStringList{u"exists c:\\ks\\00520001"_s, u"exists c:\\ks"_s, u"chdir c:\\ks"_s,
                                              u"mkdir c:\\ks\\00520001"_s, u"chdir c:\\ks\\00520001"_s}));
    }

    // A file named exam stands where the parent folder belongs. Exactly one dialog reports it,
    // naming the file's path on this machine, and Form7 still opens with its text.
    void aFolderThatCannotBeMadeIsReportedOnceAndTheWindowOpens() {
        QFile blocker(t->local(u"exam"_s)); // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        t->dialogs.expect();
        openExercise(u"数据库的创建及相关操作"_s, u"数据库的定义及创建"_s, true);
        QCOMPARE(t->dialogs.shown.size(), 1);
        // The file in the way is named as it stands on this machine.
        QCOMPARE(t->dialogs.shown[0].text,
                 u"无法使用考生文件夹 c:\\exam\\1501001。\nc:\\exam 应是一个文件夹，但本机上那里是一个文件：\n"_s +
                     t->local(u"exam"_s));
        QCOMPARE(t->dialogs.shown[0].title, u"Pellorin"_s);
        QVERIFY(t->get<Form7>().isVisible());
        QCOMPARE(t->get<Form7>().Text1->text(), textExerciseContent().cell(u"8 1 text"_s));
    }

    // Saves an image of each exercise window, returning to the study window with Command8 between
    // the two.
    void look() {
        openExercise(u"表的操作"_s, u"表的基本操作"_s);
        QVERIFY(QFile::exists(saveLook(&exercise(), u"exercises-Form40"_s)));
        user::click(exercise().Command8);
        settle();
        openExercise(u"数据库的创建及相关操作"_s, u"数据库的定义及创建"_s, true);
        QVERIFY(QFile::exists(saveLook(&t->get<Form7>(), u"exercises-Form7"_s)));
    }
};

PELLORIN_TEST_MAIN(Tst_exercises)
#include "tst_exercises.moc"
