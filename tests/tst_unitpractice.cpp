/*
 * Exercises the unit practice windows. Form4 lists sixteen exercises; confirming one opens Form8
 * with that exercise's tasks from unitExerciseContent cells, and its Command2 opens Form51 with
 * the analyses. Form65 holds the unit choice: its Option1 and Combo1 steer what Form8 and Form51
 * show and which figure buttons appear. Form3 steps through the program's item rows as a review,
 * and Form49 shows results over a background picture. The content files are also checked against
 * their .facts and .quoted files, and some windows save a picture of their look.
 */
#include "support/ContentFacts.h"
#include "support/Roads.h"
#include "support/TestProgram.h"

#include "app/Form59.h"
#include "app/Form61.h"
#include "app/SharedWindows.h"
#include "unitpractice/ChoiceReview.h"
#include "unitpractice/Form4.h"
#include "unitpractice/Form65.h"
#include "unitpractice/Form8.h"
#include "unitpractice/UnitExercises.h"

#include <QApplication>

using namespace Qt::StringLiterals;

class Tst_unitpractice : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgram> t;

    // Shows the chooser and either types a free name into it or picks a listed one, skipping the
    // pick when the combo already shows that name, then confirms with Command2 and returns the
    // exercise window.
    Form8& confirm(const QString& exercise, bool typed = false) {
        t->forms().show<Form4>();
        Form4& chooser = t->get<Form4>();
        if (typed)
            user::type(chooser.Combo1, exercise);
        else if (exercise != chooser.Combo1->text())
            user::choose(chooser.Combo1, exercise);
        user::click(chooser.Command2);
        return t->get<Form8>();
    }

private slots:
    void init() { t = std::make_unique<TestProgram>(); }
    void cleanup() {
        t.reset();
        QCOMPARE(visibleWindows(), QStringList());
    }

    void exercisesMeetTheirFacts_data() {
        QTest::addColumn<int>("exercise");
        for (int n = 1; n <= 16; ++n)
            QTest::addRow("%d", n) << n;
    }
    void exercisesMeetTheirFacts() {
        QFETCH(int, exercise);
        // Both the exercise and the analysis stem need their .cells, .facts and .quoted files;
        // missing files fail the row before any check reads them.
        const QString number = u"%1"_s.arg(exercise, 2, 10, QLatin1Char('0'));
        for (const QString& stem : {u"src/unitpractice/content/exercises/ex"_s + number,
                                    u"src/unitpractice/content/analyses/an"_s + number}) {
            const QStringList missing =
                missingSourceFiles({stem + u".cells"_s, stem + u".facts"_s, stem + u".quoted"_s});
            QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u"\n"_s)));
            // The facts and quotes are checked against the whole unitExerciseContent, not against
            // this exercise's cells alone.
            QStringList problems = checkCellFacts(unitExerciseContent(), sourcePath(stem + u".facts"_s));
            problems += checkQuotedLines(unitExerciseContent(), sourcePath(stem + u".quoted"_s));
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
        }
    }

    void theChooserListsSixteenExercises() {
        t->forms().show<Form4>();
        Form4& chooser = t->get<Form4>();
        // Sixteen entries, with the first one current by default.
        QCOMPARE(chooser.Combo1->count(), 16);
        QCOMPARE(chooser.Combo1->text(), u"数据库创建及相关操作(练习一)"_s);
        QCOMPARE(chooser.Combo1->itemText(15), u"SQL语言及数据查询(练习六)"_s);
        user::choose(chooser.Combo1, u"索引创建及相关操作(练习二)"_s);
        QCOMPARE(chooser.Combo1->text(), u"索引创建及相关操作(练习二)"_s);
        QVERIFY(chooser.isVisible());
        // Command8 unloads the chooser and returns to Form59.
        user::click(chooser.Command8);
        settle();
        QVERIFY(!t->isLoaded<Form4>());
        QVERIFY(t->get<Form59>().isVisible());
    }

    void confirmOpensTheExercise() {
        Form8& exercise = confirm(u"视图创建及相关操作(练习一)"_s);
        QVERIFY(exercise.isVisible());
        QVERIFY(t->isLoaded<Form4>() && !t->get<Form4>().isVisible());
        QCOMPARE(exercise.Label5->caption(), u"视图创建及相关操作(练习一)"_s);
        // This name's tasks come from the cell keyed "9 text"; confirming hides the chooser but
        // keeps it loaded, and sets the question number to 1.
        QCOMPARE(exercise.Text1->text(), unitExerciseContent().cell(u"9 text"_s));
        QCOMPARE(t->program.currentQuestion, 1);
    }

    void aTypedNameOpensTheWindowWithItsDesignText() {
        // A typed name that is not in the list still opens the window with that caption, but Text1
        // keeps its design text.
        Form8& exercise = confirm(u"第一章"_s, true);
        QCOMPARE(exercise.Label5->caption(), u"第一章"_s);
        QCOMPARE(exercise.Text1->text(), u"Text1"_s);
    }

    void anExerciseIsOneItem() {
        Form8& exercise = confirm(u"数据库创建及相关操作(练习一)"_s);
        const QString tasks = exercise.Text1->text();
        // Two dialogs: cmd[1] reports that the set is done and cmd[0] gives the redo hint, while
        // the tasks and the question number stay the same.
        t->dialogs.expect(2);
        user::click(exercise.cmd[1]);
        user::click(exercise.cmd[0]);
        QCOMPARE(t->dialogs.shown[0].text, u"本套操作题完毕！"_s);
        QCOMPARE(t->dialogs.shown[1].text, u"如果想重做本套题，请单击“下一题”按钮。"_s);
        QCOMPARE(t->dialogs.shown[1].title, u"提示"_s);
        QCOMPARE(exercise.Text1->text(), tasks);
        QCOMPARE(t->program.currentQuestion, 1);
    }

    void anyOtherTitlePagesThroughTheContentTable() {
        t->program.items.setItemText(1, u"第一题"_s);
        // Form8 shown directly, without an exercise chosen, pages through the item table instead
        // of one exercise.
        Form8& exercise = t->get<Form8>();
        t->forms().show<Form8>();
        t->dialogs.expect();
        user::click(exercise.cmd[1]); // ItemCount is 0
        QCOMPARE(t->program.currentQuestion, 0);
        QCOMPARE(exercise.Text1->text(), QString());
        t->dialogs.expect();
        // cmd[0] moves from question 0 to 1 and shows item row 1.
        user::click(exercise.cmd[0]);
        QCOMPARE(t->program.currentQuestion, 1);
        QCOMPARE(exercise.Text1->text(), u"第一题"_s);
    }

    void analysisShowsTheExercisesSolutions_data() {
        QTest::addColumn<bool>("sqlServer");
        QTest::newRow("SQL Server 2000 units") << true;
        QTest::newRow("Visual FoxPro 6.0 units") << false;
    }
    void analysisShowsTheExercisesSolutions() {
        QFETCH(bool, sqlServer);
        t->forms().show<Form65>();
        // Option1[1] picks the sql units and Option1[0] the vfp units.
        QTest::mouseClick(t->get<Form65>().Option1[sqlServer ? 1 : 0], Qt::LeftButton);
        Form8& exercise = confirm(u"数据表创建及相关操作(练习一)"_s);
        user::click(exercise.Command2);
        Form51& answer = t->get<Form51>();
        QVERIFY(answer.isVisible());
        QStringList analyses;
        for (int k = 1; k <= 4; ++k)
            analyses << unitExerciseContent().cell(u"3 analysis %1"_s.arg(k));
        // The analyses of exercise 3 are cells "3 analysis 1" to "3 analysis 4", shown joined by
        // blank lines.
        QCOMPARE(answer.Text1->text(), analyses.join(u"\r\n\r\n"_s));
        // Form51's Command2 is visible only for the vfp units.
        QCOMPARE(answer.Command2->isVisible(), !sqlServer);
    }

    // The task list and the analyses shown are the chosen exercise's own: every line quoted for that
    // exercise is there, and some of them are not in what the first exercise shows.
    void eachChosenExerciseShowsItsOwnTasksAndAnalyses_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("2") << 2 << u"数据库创建及相关操作(练习二)"_s;
        QTest::newRow("6") << 6 << u"数据表创建及相关操作(练习四)"_s;
        QTest::newRow("10") << 10 << u"视图创建及相关操作(练习二)"_s;
        QTest::newRow("13") << 13 << u"SQL语言及数据查询(练习三)"_s;
        QTest::newRow("16") << 16 << u"SQL语言及数据查询(练习六)"_s;
    }
    void eachChosenExerciseShowsItsOwnTasksAndAnalyses() {
        QFETCH(int, number);
        QFETCH(QString, name);
        Form8& first = confirm(u"数据库创建及相关操作(练习一)"_s);
        // The first exercise's tasks and analyses are read and the window is left again, so that
        // the chooser can confirm the next exercise.
        const auto [firstTasks, firstAnalyses] = roads::readThenGoBack(*t, first.Text1, first.Command2, first.Command8);

        Form8& exercise = confirm(name);
        auto quoted = [number](const QString& kind) {
            return sourcePath(u"src/unitpractice/content/%1%2.quoted"_s.arg(kind).arg(number, 2, 10, QLatin1Char('0')));
        };
        // The prefix, for example "13 ", selects this exercise's lines from the quoted files.
        const QString prefix = u"%1 "_s.arg(number);
        QStringList problems = checkShownQuotes(exercise.Text1->text(), quoted(u"exercises/ex"_s), prefix, firstTasks);
        user::click(exercise.Command2);
        problems += checkShownQuotes(t->get<Form51>().Text1->text(), quoted(u"analyses/an"_s), prefix, firstAnalyses);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
    }

    void materialFolderOnlyForTheUnitDatabaseAndTables() {
        Form8& exercise = confirm(u"数据库创建及相关操作(练习一)"_s);
        // With an exercise name as caption, Command4 opens no file manager.
        user::click(exercise.Command4);
        QCOMPARE(t->shell.fileManagerCalls, QStringList());
        exercise.Label5->setCaption(u"数据库及表"_s);
        user::click(exercise.Command4);
        // Only the unit name as caption opens the material folder, whose path ends with that name.
        QCOMPARE(t->shell.fileManagerCalls, QStringList{u"explorer /n,C:\\Pellorin\\素材\\单元练习\\数据库及表"_s});
    }

    void figuresForTheTwoDesignerUnits() {
        t->get<Form65>().Combo1->setText(u"数据库及表"_s);
        Form8& exercise = confirm(u"数据库创建及相关操作(练习一)"_s);
        // Frame2 starts hidden in this case, and the change of unit below has no effect until
        // cmd[1] is clicked.
        QVERIFY(exercise.Frame2->isHidden());
        t->get<Form65>().Combo1->setText(u"菜单设计与应用"_s);
        t->dialogs.expect();
        user::click(exercise.cmd[1]);
        QVERIFY(!exercise.Frame2->isHidden());
        // Command1_5 shows the figure for the unit Form65's combo names when it is clicked, not
        // for the unit in force when Frame2 appeared.
        user::click(exercise.Command1_5);
        QVERIFY(t->isShown<MenuDesignFigure>());
        t->get<Form65>().Combo1->setText(u"表单设计与应用"_s);
        user::click(exercise.Command1_5);
        QVERIFY(t->isShown<FormDesignFigure>());
        t->get<Form65>().Combo1->setText(u"数据库及表"_s);
        t->dialogs.expect();
        user::click(exercise.cmd[1]);
        QVERIFY(!exercise.Frame2->isHidden()); // once shown it stays
    }

    void backReturnsToTheUnitChoice() {
        Form8& exercise = confirm(u"数据库创建及相关操作(练习一)"_s);
        t->forms().show<Form61>();
        // Command8 unloads the exercise window and also the loaded Form61, then shows Form65 with
        // its combo back at its design text.
        user::click(exercise.Command8);
        settle();
        QVERIFY(!t->isLoaded<Form8>() && !t->isLoaded<Form61>());
        QVERIFY(t->get<Form65>().isVisible());
        QCOMPARE(t->get<Form65>().Combo1->text(), u"Combo1"_s);
    }

    void reviewStepsThroughAChapter() {
        for (int k = 1; k <= 20; ++k)
            for (int c : {0, 1, 2, 3, 4, 6})
                t->program.items.set(c, k, u"%1-%2"_s.arg(k).arg(c));
        t->forms().show<Form3>();
        Form3& review = t->get<Form3>();
        QCOMPARE(review.Text2->text(), u"单击“下一题”按钮可以查看试题答案！"_s);
        QCOMPARE(review.card[0][0]->text(), u"1"_s);
        // card is indexed by question, then position, over labels whose names do not follow that
        // order.
        QCOMPARE(review.card[5][0]->objectName(), u"Label15"_s);
        QCOMPARE(review.card[5][2]->objectName(), u"Label98"_s);
        QCOMPARE(review.card[33][1]->objectName(), u"Label144"_s);
        user::type(t->get<Form4>().Combo1, u"系统详细设计"_s);
        t->program.currentQuestion = 19;
        // With a chapter typed and question 19 current, the next click moves to 20 and shows
        // columns 0 to 4 line by line, then column 6 as the correct answer.
        user::click(review.cmd[1]);
        QCOMPARE(review.Text2->text(), u"20-0\r\n20-1\r\n20-2\r\n20-3\r\n20-4\r\n正确答案：20-6"_s);
        t->dialogs.expect();
        // At question 20 the next click only reports the end and does not move past 20.
        user::click(review.cmd[1]);
        QCOMPARE(t->dialogs.shown.last().text, u"试题完毕！"_s);
        QCOMPARE(t->dialogs.shown.last().title, u"Pellorin"_s);
        QCOMPARE(t->program.currentQuestion, 20);
        t->program.currentQuestion = 1;
        t->dialogs.expect();
        // At question 1 the previous click asks for the next button and leaves row 1 shown.
        user::click(review.cmd[0]);
        QCOMPARE(t->dialogs.shown.last().text, u"请单击“下一题”按钮"_s);
        QVERIFY(review.Text2->text().startsWith(u"1-0"_s));
        // Command5 resets the question number, unloads the review, and shows the chooser reset to
        // its first exercise.
        user::click(review.Command5);
        settle();
        QCOMPARE(t->program.currentQuestion, 0);
        QVERIFY(!t->isLoaded<Form3>());
        QCOMPARE(t->get<Form4>().Combo1->text(), u"数据库创建及相关操作(练习一)"_s);
        QVERIFY(t->get<Form4>().isVisible());
    }

    void reviewWithoutAChapterOnlyCounts() {
        t->forms().show<Form3>();
        Form3& review = t->get<Form3>();
        // With no chapter typed, each click only counts up, here 45 times, and Text2 keeps its
        // hint.
        for (int i = 0; i < 45; ++i)
            user::click(review.cmd[1]);
        QCOMPARE(t->program.currentQuestion, 45);
        QCOMPARE(review.Text2->text(), u"单击“下一题”按钮可以查看试题答案！"_s);
        QVERIFY(t->isLoaded<Form4>() && !t->get<Form4>().isVisible());
    }

    void resultWindowButtons() {
        t->forms().show<Form59>(); // a window the candidate comes back to
        t->forms().show<Form49>();
        Form49& result = t->get<Form49>();
        t->dialogs.expect();
        // Command1 hides the result window but keeps it loaded, after an untitled dialog.
        user::click(result.Command1);
        QVERIFY(!result.isVisible() && t->isLoaded<Form49>());
        QCOMPARE(t->dialogs.shown.last().title, QString());
        t->forms().show<Form49>();
        // Command2 opens Form9 with its hint text.
        user::click(result.Command2);
        QVERIFY(t->get<Form9>().isVisible());
        QCOMPARE(t->get<Form9>().Text1->text(), u"单击“上一题”、“下一题”按钮，或单击答题卡上的题号可迅速查看试题分析！"_s);
    }

    // The result window: a dialog's fixed frame without minimize or maximize, left out of the
    // taskbar, with the program's icon and its picture under the controls wherever they leave room.
    void resultWindowIsAFixedDialogOverItsPicture() {
        t->forms().show<Form49>();
        Form49& result = t->get<Form49>();
        QCOMPARE(result.windowType(), Qt::Dialog);
        QVERIFY(!result.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!result.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(result.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(result.minimumSize(), QSize(449, 337));
        QCOMPARE(result.maximumSize(), QSize(449, 337));
        QVERIFY(!result.showsInTaskbar());
        QVERIFY(!result.windowIcon().isNull());
        QCOMPARE(result.windowTitle(), u"选择题训练结果"_s);

        // The picture is the window's own size, so it covers the whole client area.
        QCOMPARE(result.picturePath(), u":/pictures/result-background.jpg"_s);
        QCOMPARE(result.picture().size(), result.size());
        const QImage picture = result.picture().toImage();
        const QImage shown = result.grab().toImage();
        // Beside the value labels, inside the statistics frame, and between the two buttons the picture
        // shows, under nothing but the frames' faint shading. Its chart, right of the values, is in
        // colours no window without a picture has.
        const QColor plain = result.palette().color(QPalette::Window);
        // Two colours are near when each channel differs by at most the given amount.
        auto near = [](QColor a, QColor b, int within) {
            return std::abs(a.red() - b.red()) <= within && std::abs(a.green() - b.green()) <= within &&
                   std::abs(a.blue() - b.blue()) <= within;
        };
        const QPoint chart[] = {QPoint(390, 110), QPoint(310, 120)};
        // The chart points must differ from the plain window colour by more than 16 in some
        // channel, which shows the picture is really drawn there.
        for (const QPoint at : chart)
            QVERIFY(!near(picture.pixelColor(at), plain, 16));
        // At each point the grabbed window must match the picture within 8 per channel.
        for (const QPoint at : {chart[0], chart[1], QPoint(260, 60), QPoint(225, 290), QPoint(20, 250)})
            QVERIFY2(near(shown.pixelColor(at), picture.pixelColor(at), 8),
                     qPrintable(u"%1,%2: %3 shown, %4 in the picture"_s.arg(at.x()).arg(at.y()).arg(
                         shown.pixelColor(at).name(), picture.pixelColor(at).name())));
        // Under a control with a back colour of its own the picture is hidden.
        const QPoint legend = result.Label129->mapTo(&result, result.Label129->rect().bottomRight() - QPoint(4, 4));
        QCOMPARE(shown.pixelColor(legend), QColor(0xC0, 0xFF, 0xC0));
        // saveLook writes a picture of the window, and the test requires that the file exists.
        QVERIFY(QFile::exists(saveLook(&result, u"unitpractice-Form49"_s)));
        result.hide();
    }

    // The review window keeps the ordinary frame and the taskbar, and draws no picture.
    void reviewWindowIsAnOrdinaryWindow() {
        t->forms().show<Form3>();
        Form3& review = t->get<Form3>();
        QCOMPARE(review.windowType(), Qt::Window);
        QVERIFY(review.showsInTaskbar());
        // A null picture means the review draws no background.
        QVERIFY(review.picture().isNull());
    }

    void look() {
        Form8& exercise = confirm(u"数据表创建及相关操作(练习一)"_s);
        // Both looks are saved for inspection; the test asks only that each file exists.
        QVERIFY(QFile::exists(saveLook(&exercise, u"unitpractice-Form8"_s)));
        t->forms().show<Form3>();
        QVERIFY(QFile::exists(saveLook(&t->get<Form3>(), u"unitpractice-Form3"_s)));
    }
};

PELLORIN_TEST_MAIN(Tst_unitpractice)
#include "tst_unitpractice.moc"
