/*
 * Drives the start screen, main menu, syllabus window and the unit-practice and mock-exam choosers
 * through simulated user actions, then checks which forms are loaded, visible or ended. Each test
 * gets a fresh TestProgram from init, and start or enterMenu puts it in the start-screen or menu
 * state. The user helpers click, type, choose or hit close boxes on its forms. Shell and dialog
 * calls are recorded in the program's shell and dialogs members, where tests queue results
 * beforehand and read the recorded calls afterwards. Each _data function feeds rows to the test of
 * the same name.
 */
#include "support/Roads.h"
#include "support/TestProgram.h"

#include "app/Form1.h"
#include "app/Form59.h"
#include "app/Form61.h"
#include "app/Maker.h"
#include "app/PreparedFolders.h"
#include "app/Requirements.h"
#include "mockexam/Form10.h"
#include "mockexam/Form47.h"
#include "study/Form2.h"
#include "studytexts/StudyTextLoaders.h"
#include "unitpractice/Form65.h"

#include <QApplication>

using namespace Qt::StringLiterals;

// Each private slot is one test; QtTest runs init before and cleanup after every one of them.
class Tst_app : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgram> t;

    // The program as it starts: the start screen alone.
    void start() { t->forms().show<Form1>(); }
    // The returned reference stays valid only while the menu is loaded. Tests that leave the menu
    // through a path that unloads it must fetch it again with t->get.
    Form59& enterMenu() {
        start();
        user::click(t->get<Form1>().Command4);
        return t->get<Form59>();
    }

private slots:
    // A new program per test means no form, link record or queued shell result carries over from
    // an earlier test.
    void init() { t = std::make_unique<TestProgram>(); }
    void cleanup() {
        t.reset();
        // Checked after the reset, so destroying the program must hide every window it showed,
        // including hidden-but-loaded ones.
        QCOMPARE(visibleWindows(), QStringList());
    }

    void startShowsTheStartScreenAlone() {
        start();
        QCOMPARE(visibleWindows(), QStringList{u"Form1"_s});
        // A count of exactly one shows that the menu is not loaded in advance.
        QCOMPARE(t->forms().loadedCount(), 1);
        Form1& f = t->get<Form1>();
        QVERIFY(f.Command4->isEnabled() && f.Command3->isEnabled());
        QCOMPARE(f.windowTitle(), u"Pellorin"_s);
        QCOMPARE(f.Command3->text(), u"退出"_s);
        QCOMPARE(f.size(), QSize(484, 480));
        QCOMPARE(f.Image1->size(), QSize(482, 482));
        QVERIFY(!f.Image1->pixmap().isNull());
    }

    void entryButtonUnloadsTheStartScreenAndShowsTheMenu() {
        Form59& menu = enterMenu();
        // Command4 unloads the start screen rather than hiding it.
        QVERIFY(!t->isLoaded<Form1>());
        QVERIFY(menu.isVisible());
        QCOMPARE(visibleWindows(), QStringList{u"Form59"_s});
        QVERIFY(!t->ended);
    }

    void menuExitThenEntryBringsBackTheSameMenu() {
        // Kept as a pointer so the address can be compared after the round trip.
        Form59* menu = &enterMenu();
        user::click(menu->Command3);
        QVERIFY(t->isLoaded<Form59>());
        QVERIFY(!menu->isVisible());
        QCOMPARE(visibleWindows(), QStringList{u"Form1"_s});
        user::click(t->get<Form1>().Command4);
        settle();
        // The same address proves that the menu's exit only hid it. Re-entry shows the existing
        // form instead of loading a new one.
        QCOMPARE(&t->get<Form59>(), menu);
        QVERIFY(menu->isVisible());
    }

    void startScreenExitEndsTheProgramWithTheMenuStillLoaded() {
        Form59& menu = enterMenu();
        user::click(menu.Command3);
        QVERIFY(t->isLoaded<Form59>());
        user::click(t->get<Form1>().Command3);
        // Ending the program unloads every form, including the menu that was hidden but still
        // loaded, so the count drops to zero.
        QVERIFY(t->ended);
        QCOMPARE(t->forms().loadedCount(), 0);
    }

    void closeBoxes_data() {
        QTest::addColumn<bool>("viaMenuExit");
        QTest::newRow("start screen alone") << false;
        QTest::newRow("start screen over a hidden menu") << true;
    }
    void closeBoxes() {
        QFETCH(bool, viaMenuExit);
        // The true row leaves the start screen visible over a loaded, hidden menu. Both rows must
        // still end the program from the start screen's close box.
        if (viaMenuExit)
            user::click(enterMenu().Command3);
        else
            start();
        user::closeBox(&t->get<Form1>());
        QVERIFY(t->ended);
    }

    void closingTheSyllabusBesideTheMenuKeepsTheProgram() {
        Form59& menu = enterMenu();
        user::click(menu.Command5);
        // The close box unloads Form61 but, unlike the start screen's, does not end the program.
        user::closeBox(&t->get<Form61>());
        QVERIFY(!t->ended);
        QVERIFY(!t->isLoaded<Form61>());
        QVERIFY(menu.isVisible());
    }

    void syllabusTwiceShowsOneWindowWithTheSqlServerRequirements() {
        Form59& menu = enterMenu();
        user::click(menu.Command5);
        Form61* first = &t->get<Form61>();
        user::click(menu.Command5);
        // A second click reuses the loaded Form61 instead of opening another window.
        QCOMPARE(&t->get<Form61>(), first);
        QCOMPARE(visibleWindows(), (QStringList{u"Form59"_s, u"Form61"_s}));
        const QString text = first->Text1->text();
        QCOMPARE(text.size(), 338);
        // The form shows exactly what buildRequirementsText produces, so the length and ending
        // checks also apply to that builder.
        QCOMPARE(text, buildRequirementsText(ExamDatabase::SqlServer));
        QVERIFY(text.endsWith(u"（选作内容）"_s));
        QVERIFY(first->Text1->isReadOnly());
        QCOMPARE(first->Label1->caption(), u"《管理系统中计算机应用》实践考核要求\r\n"_s);
    }

    void requirementsTexts_data() {
        QTest::addColumn<int>("database");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("lastLine");
        // The database is stored as an int so QFETCH needs no extra metatype; the test casts it
        // back to ExamDatabase.
        QTest::newRow("SQL Server 2000") << int(ExamDatabase::SqlServer) << 338
                                         << u"    9、了解ERP系统的模块结构和操作效果。（选作内容）"_s;
        QTest::newRow("Visual FoxPro 6.0") << int(ExamDatabase::VisualFoxPro) << 380
                                           << u"    9、掌握简单应用程序系统的设计。"_s;
    }
    void requirementsTexts() {
        QFETCH(int, database);
        QFETCH(int, size);
        QFETCH(QString, lastLine);
        const QString text = buildRequirementsText(ExamDatabase(database));
        QCOMPARE(text.size(), size);
        const QStringList lines = text.split(u"\r\n"_s);
        // Splitting on CRLF into ten parts means nine separators: a heading line followed by nine
        // numbered items.
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines.last(), lastLine);
        for (int i = 1; i < 10; ++i)
            QVERIFY(lines[i].startsWith(u"    %1、"_s.arg(i)));
        QVERIFY(!text.contains(QLatin1Char('\n') + QString()) || text.count(u"\r\n"_s) == 9);
    }

    void unitPracticeLeavesSevenUnitsWithVisualFoxProSelected() {
        Form59& menu = enterMenu();
        user::click(menu.Command2);
        settle();
        // Command2 unloads the menu, unlike the syllabus button, which leaves it shown.
        QVERIFY(!t->isLoaded<Form59>());
        Form65& units = t->get<Form65>();
        QVERIFY(units.isVisible());
        // Option1[0] is selected on entry and gives the seven-item list.
        QVERIFY(units.Option1[0]->value());
        QCOMPARE(units.Combo1->count(), 7);
        QCOMPARE(units.Combo1->text(), u"数据库及表"_s);
        QCOMPARE(units.Option1[0]->accessibleName(), u"Visual FoxPro 6.0 数据库"_s);
        QCOMPARE(units.Option1[1]->accessibleName(), u"SQL Server 2000 数据库"_s);

        QTest::mouseClick(units.Option1[1], Qt::LeftButton);
        // Selecting Option1[1] replaces the list with five items and selects the first. Selecting
        // Option1[0] again restores the seven items and their first entry.
        QCOMPARE(units.Combo1->items(),
                 (QStringList{u"数据库创建及相关操作"_s, u"数据表创建及相关操作"_s, u"索引创建及相关操作"_s,
                              u"视图创建及相关操作"_s, u"SQL语言及数据查询"_s}));
        QCOMPARE(units.Combo1->text(), u"数据库创建及相关操作"_s);
        QTest::mouseClick(units.Option1[0], Qt::LeftButton);
        QCOMPARE(units.Combo1->count(), 7);
        QCOMPARE(units.Combo1->text(), u"数据库及表"_s);

        // Choosing an entry changes only the selection. The item count stays at seven.
        user::choose(units.Combo1, u"程序设计基础"_s);
        QCOMPARE(units.Combo1->text(), u"程序设计基础"_s);
        QCOMPARE(units.Combo1->count(), 7);
        // Typed text is kept as the combo's text, and Command2 leaves both the form and that text
        // as they are.
        user::type(units.Combo1, u"表单设计与应用"_s);
        QCOMPARE(units.Combo1->text(), u"表单设计与应用"_s);
        user::click(units.Command2); // 确定 does nothing
        QVERIFY(units.isVisible());
        QCOMPARE(units.Combo1->text(), u"表单设计与应用"_s);
    }

    void unitChoiceBackReturnsToAFreshMenu() {
        Form59& menu = enterMenu();
        user::click(menu.Command2);
        settle();
        user::click(t->get<Form65>().Command8);
        settle();
        QVERIFY(!t->isLoaded<Form65>());
        // Fetched anew because the menu reference from enterMenu was unloaded when Command2 was
        // clicked.
        QVERIFY(t->get<Form59>().isVisible());
        QCOMPARE(visibleWindows(), QStringList{u"Form59"_s});
        QVERIFY(!t->ended);
    }

    void unitChoiceBackUnloadsTheLoaders() {
        Form59& menu = enterMenu();
        // Loaded before leaving the menu so that the back button has loader forms to unload.
        loadVfpStudyTexts(t->forms());
        const QString row1 = t->program.items.itemText(1);
        user::click(menu.Command2);
        settle();
        user::click(t->get<Form65>().Command8);
        QVERIFY(!t->isLoaded<Form6>() && !t->isLoaded<Form44>() && !t->isLoaded<Form67>());
        // Row 1 of the shared items list is read before and after, which shows that unloading the
        // loaders leaves the list contents unchanged.
        QCOMPARE(t->program.items.itemText(1), row1);
    }

    void mockExamOpensTheDatabaseChoiceOnVisualFoxPro() {
        Form59& menu = enterMenu();
        user::click(menu.Command4);
        settle();
        QVERIFY(!t->isLoaded<Form59>());
        Form47& choice = t->get<Form47>();
        QVERIFY(choice.isVisible());
        // Option1[1] is the default selection. Only the SQL Server row of the next test clicks
        // Option1[0].
        QVERIFY(choice.Option1[1]->value());
        QVERIFY(!choice.Option1[0]->value());
        user::click(choice.Command3);
        settle();
        // Command3 unloads the chooser and brings the menu back.
        QVERIFY(!t->isLoaded<Form47>());
        QCOMPARE(visibleWindows(), QStringList{u"Form59"_s});
    }

    void databaseChoiceLeadsToItsPaperSets_data() {
        QTest::addColumn<bool>("sqlServer");
        QTest::addColumn<int>("sets");
        QTest::addColumn<int>("requirements");
        QTest::newRow("Visual FoxPro 6.0") << false << 40 << 380;
        // The requirement lengths match the two rows of requirementsTexts for the same databases.
        QTest::newRow("SQL Server 2000") << true << 15 << 338;
    }
    void databaseChoiceLeadsToItsPaperSets() {
        QFETCH(bool, sqlServer);
        QFETCH(int, sets);
        QFETCH(int, requirements);
        user::click(enterMenu().Command4);
        Form47& choice = t->get<Form47>();
        if (sqlServer)
            QTest::mouseClick(choice.Option1[0], Qt::LeftButton);
        user::click(choice.Command4);
        // The chooser is hidden, not unloaded, which is why the same reference is still used after
        // returning.
        QVERIFY(!choice.isVisible());
        Form10& sets10 = t->get<Form10>();
        QVERIFY(sets10.isVisible());
        QCOMPARE(sets10.Combo1->count(), sets);
        QCOMPARE(sets10.Combo1->text(), u"第1套"_s);
        // The last entry carries the set count, e.g. the fortieth item reads 第40套 for the first
        // row.
        QCOMPARE(sets10.Combo1->itemText(sets - 1), u"第%1套"_s.arg(sets));
        // The text length alone is used to identify which requirements text was loaded.
        QCOMPARE(sets10.Text1->text().size(), requirements);

        user::click(sets10.Command1); // 返回
        settle();
        QVERIFY(!t->isLoaded<Form10>());
        QVERIFY(choice.isVisible());
        // The chooser keeps the option that was picked before Command4, so returning does not
        // reset it to its default.
        QCOMPARE(choice.Option1[0]->value(), sqlServer);
    }

    void linkLabelsAskTheShell_data() {
        QTest::addColumn<bool>("onMenu");
        QTest::newRow("start screen") << false;
        QTest::newRow("main menu") << true;
    }
    void linkLabelsAskTheShell() {
        QFETCH(bool, onMenu);
        Label* web;
        Label* mail;
        QWidget* owner;
        // The two forms use different labels for the mail link, Label5 on the menu and Label3 on
        // the start screen.
        if (onMenu) {
            Form59& menu = enterMenu();
            web = menu.Label2, mail = menu.Label5, owner = &menu;
        } else {
            start();
            Form1& f = t->get<Form1>();
            web = f.Label2, mail = f.Label3, owner = &f;
        }
        QCOMPARE(web->caption(), u"Tolvani网址："_s + maker::webHost);
        QCOMPARE(mail->caption(), u"联系邮箱："_s + maker::mailAddress);
        QVERIFY(maker::webHost.endsWith(u".example"_s) && maker::mailAddress.endsWith(u".example"_s));
        user::click(web);
        user::click(mail);
        // One record per click, in click order: the web link first, then the mail link.
        QCOMPARE(t->shell.links.size(), 2);
        QCOMPARE(t->shell.links[0].target, maker::webAddress);
        // The web link is recorded with no owner and showMode 3. The mail link is tied to the form
        // that owns its label and uses showMode 0.
        QCOMPARE(t->shell.links[0].owner, nullptr);
        QCOMPARE(t->shell.links[0].showMode, 3);
        QCOMPARE(t->shell.links[1].target, u"mailto:"_s + maker::mailAddress);
        QCOMPARE(t->shell.links[1].owner, owner);
        QCOMPARE(t->shell.links[1].showMode, 0);
        // The link labels use a custom bitmap cursor rather than a standard shape.
        QCOMPARE(web->cursor().shape(), Qt::BitmapCursor);
    }

    void aLinkThatCannotOpenIsReported() {
        start();
        t->shell.nextResult = {false, u"无法启动 xdg-open"_s};
        // The dialog is announced before the click that raises it, and the failing result is
        // queued before the click that consumes it.
        t->dialogs.expect();
        user::click(t->get<Form1>().Label2);
        QCOMPARE(t->dialogs.shown.size(), 1);
        QVERIFY(t->dialogs.shown[0].text.contains(maker::webAddress));
        QCOMPARE(t->dialogs.shown[0].title, u"Pellorin"_s);
        // A failed link only reports the error; the start screen stays open.
        QVERIFY(t->get<Form1>().isVisible());
    }

    void aFolderThatCannotOpenIsReported() {
        start();
        t->shell.nextResult = {false, u"找不到该文件夹"_s};
        t->dialogs.expect();
        openPreparedFolder(t->program, &t->get<Form1>(), folders::kAnswerPaperSet1);
        // The prepared folder is handed to the file manager as a single command string that
        // includes its path.
        QCOMPARE(t->shell.fileManagerCalls, QStringList{u"explorer /n,C:\\Pellorin\\答案\\模拟考试\\第1套"_s});
        // The message names the folder's path, then puts the shell's error text on the next line.
        QCOMPARE(t->dialogs.shown[0].text, u"无法打开文件夹 C:\\Pellorin\\答案\\模拟考试\\第1套。\n找不到该文件夹"_s);
    }

    void look_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("Form1") << u"Form1"_s;
        QTest::newRow("Form59") << u"Form59"_s;
        QTest::newRow("Form61") << u"Form61"_s;
        QTest::newRow("Form47") << u"Form47"_s;
        QTest::newRow("Form65") << u"Form65"_s;
    }
    void look() {
        QFETCH(QString, window);
        // Each row shows one window by name through roads::show, so the test needs no knowledge of
        // how that window is reached.
        roads::show(t->forms(), window);
        Form* f = t->forms().findByName(window);
        QVERIFY(QFile::exists(saveLook(f, u"app-"_s + window)));
        // Every button and Label on the form must use the checked font family. The failure message
        // names the widget and the family it actually got.
        for (QWidget* w : f->findChildren<QWidget*>()) {
            if (qobject_cast<QAbstractButton*>(w) || qobject_cast<Label*>(w))
                QVERIFY2(QFontInfo(w->font()).family().contains(u"WenQuanYi"_s, Qt::CaseInsensitive),
                         qPrintable(w->objectName() + u": "_s + QFontInfo(w->font()).family()));
        }
    }
};

PELLORIN_TEST_MAIN(Tst_app)
#include "tst_app.moc"
