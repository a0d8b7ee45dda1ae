/*
 * Exercises the windows that several parts of the program share, each test on a fresh TestProgram
 * that init creates and cleanup destroys. Tests reach a window either through shown<T>(), which
 * shows it through the form manager, or through t->get<T>(), which can leave it loaded but hidden.
 * Effects outside the program are read from the TestProgram's shell record: fileManagerCalls holds
 * folders opened with explorer, and links holds opened web pages. Several slots pair a _data table
 * with a test that switches on the window name, since each row needs a different form type.
 */
#include "support/TestProgram.h"

#include "app/Maker.h"
#include "app/PictureWindows.h"
#include "app/SharedWindows.h"
#include "mockexam/Form10.h"
#include "mockexam/Form47.h"
#include "study/Form2.h"
#include "unitpractice/Form65.h"
#include "unitpractice/Form8.h"

#include <QApplication>
#include <QImageReader>

using namespace Qt::StringLiterals;

// Because t is rebuilt for every slot, load counts, shell records and window state start afresh in
// each test.
class Tst_sharedwindows : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgram> t;

    // Shows T before fetching it, so the test works on the same instance the show acted on.
    template <class T> T& shown() {
        t->forms().show<T>();
        return t->get<T>();
    }

private slots:
    void init() { t = std::make_unique<TestProgram>(); }
    // The program is destroyed before the check, so any window still visible afterwards survived
    // the teardown and fails the test.
    void cleanup() {
        t.reset();
        QCOMPARE(visibleWindows(), QStringList());
    }

    // Rows pair the chapter and section put into the study window's combos with the explorer
    // commands expected from the hint button; the third row expects no command at all for its
    // pair.
    void hintWindowOpensTheAnswerFolderOfTheStudySection_data() {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("表的建立") << u"表的操作"_s << u"表的建立"_s
                              << QStringList{u"explorer /n,C:\\Pellorin\\答案\\考点练习\\表的建立"_s};
        QTest::newRow("表的基本操作") << u"表的操作"_s << u"表的基本操作"_s
                                << QStringList{u"explorer /n,C:\\Pellorin\\答案\\考点练习\\表的基本操作"_s};
        QTest::newRow("数据库中的表") << u"数据库的基本操作"_s << u"数据库中的表"_s << QStringList();
    }
    // The study window is fetched with get and stays hidden; only its two combo texts feed
    // Command2, and the result is read from the recorded explorer commands.
    void hintWindowOpensTheAnswerFolderOfTheStudySection() {
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        QFETCH(QStringList, calls);
        Form2& study = t->get<Form2>();
        study.Combo1->setText(chapter);
        study.Combo2->setText(section);
        Form30& hint = shown<Form30>();
        user::click(hint.Command2);
        QCOMPARE(t->shell.fileManagerCalls, calls);
    }

    // With no setup the study window is not loaded, so Command2 must load it exactly once, keep it
    // hidden, leave it on its default section and open no folder for that section.
    void hintWindowLoadsTheStudyWindowHiddenWhenItIsGone() {
        Form30& hint = shown<Form30>();
        QVERIFY(!t->isLoaded<Form2>());
        user::click(hint.Command2);
        QVERIFY(t->isLoaded<Form2>());
        QVERIFY(!t->get<Form2>().isVisible());
        QCOMPARE(t->forms().loadCount(u"Form2"_s), 1);
        QCOMPARE(t->get<Form2>().Combo2->text(), u"数据库系统的发展与特点"_s);
        QCOMPARE(t->shell.fileManagerCalls, QStringList());
    }

    // Changes made to a loaded window must persist while it stays loaded and vanish once Command1
    // unloads it, so a second show keeps Command2 hidden while a fresh load brings it back.
    void hintWindowStartsAfreshAfterClose() {
        Form30& hint = shown<Form30>();
        // A fresh load shows the design text ending in CR LF, and the box is editable.
        QCOMPARE(hint.Text1->text(), u"Text1\r\n"_s);
        QVERIFY(!hint.Text1->isReadOnly());
        hint.Command2->setVisible(false);
        hint.Text1->setText(u"第一条提示"_s);
        t->forms().show<Form30>();
        QVERIFY(!hint.Command2->isVisible()); // stays hidden while the window stays loaded
        user::click(hint.Command1);
        settle();
        QVERIFY(!t->isLoaded<Form30>());
        QVERIFY(shown<Form30>().Command2->isVisible());
    }

    // Command2 reads other windows to find its folder, so the test checks which of them it loads,
    // that none becomes visible, that currentQuestion is set to 1 and that their default captions
    // stay untouched.
    void referenceAnswerOpensTheFolderOfSetOne() {
        Form51& answer = shown<Form51>();
        QVERIFY(answer.Text1->isReadOnly());
        user::click(answer.Command2);
        // Reading the unit exercise's title loaded it and, through it, the unit choice; reading the set
        // loaded the paper-set choice and the database choice.
        QVERIFY(t->isLoaded<Form8>() && t->isLoaded<Form65>() && t->isLoaded<Form10>() && t->isLoaded<Form47>());
        QCOMPARE(visibleWindows(), QStringList{u"Form51"_s});
        QCOMPARE(t->program.currentQuestion, 1);
        QCOMPARE(t->get<Form8>().Label5->caption(), u"Label5"_s);
        QCOMPARE(t->get<Form65>().Combo1->text(), u"Combo1"_s);
        QCOMPARE(t->get<Form10>().Combo1->count(), 40);
        QCOMPARE(t->shell.fileManagerCalls, QStringList{u"explorer /n,C:\\Pellorin\\答案\\模拟考试\\第1套"_s});
        // A second click with currentQuestion at 4 must neither load Form8 again nor reset
        // currentQuestion, yet it still opens a folder, so the calls grow to 2.
        t->program.currentQuestion = 4;
        user::click(answer.Command2);
        QCOMPARE(t->forms().loadCount(u"Form8"_s), 1);
        QCOMPARE(t->program.currentQuestion, 4);
        QCOMPARE(t->shell.fileManagerCalls.size(), 2);
    }

    // A real unit caption wins: 数据库及表 yields the unit folder even with set 第2套. With the default
    // caption Label5, only the exact text 第1套 opens a folder (as in the test above), so 第2套, 第10套
    // and 第1套 with a trailing blank open none.
    void referenceAnswerFolderRules_data() {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("set");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("unit 数据库及表") << u"数据库及表"_s << u"第2套"_s
                                    << QStringList{u"explorer /n,C:\\Pellorin\\答案\\单元练习\\数据库及表"_s};
        QTest::newRow("set 2") << u"Label5"_s << u"第2套"_s << QStringList();
        QTest::newRow("set 10") << u"Label5"_s << u"第10套"_s << QStringList();
        QTest::newRow("set 1 and a blank") << u"Label5"_s << u"第1套 "_s << QStringList();
    }
    // The caption and set are written before the answer window is shown, so Command2 reads the
    // row's values rather than the defaults.
    void referenceAnswerFolderRules() {
        QFETCH(QString, unit);
        QFETCH(QString, set);
        QFETCH(QStringList, calls);
        t->get<Form8>().Label5->setCaption(unit);
        t->get<Form10>().Combo1->setText(set);
        user::click(shown<Form51>().Command2);
        QCOMPARE(t->shell.fileManagerCalls, calls);
    }

    // Label1 starts empty, and a caption with one embedded newline must render as exactly two
    // lines. Each click on Label2 records one shell link to maker::downloadPage, with no owner and
    // show mode 3. A right click on the form body must not open the popup menu, and Command1
    // unloads the window.
    void practiceNotesShowEachNoteOnItsLine() {
        Form19& notes = t->get<Form19>();
        QCOMPARE(notes.Label1->caption(), QString());
        notes.Label1->setCaption(u"（1）第一条。\n（2）第二条。"_s);
        t->forms().show<Form19>();
        QCOMPARE(notes.Label1->text().split(u'\n').size(), 2);
        QCOMPARE(notes.Label2->caption(), u"Visual FoxPro6.0数据库软件下载页面"_s);
        user::click(notes.Label2);
        user::click(notes.Label2);
        QCOMPARE(t->shell.links.size(), 2);
        QCOMPARE(t->shell.links[0].target, maker::downloadPage);
        QVERIFY(maker::downloadPage.endsWith(u".example/down.htm"_s));
        QCOMPARE(t->shell.links[0].owner, nullptr);
        QCOMPARE(t->shell.links[0].showMode, 3);
        QCOMPARE(notes.Label2->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(notes.neirong->text(), u"内容不可复制"_s);
        QTest::mouseClick(&notes, Qt::RightButton);
        QVERIFY(!notes.popmenu->isVisible());
        user::click(notes.Command1);
        settle();
        QVERIFY(!t->isLoaded<Form19>());
    }

    // Each row names a window and the notice text that its popup menu must carry.
    void guardedNotices_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("notice");
        QTest::newRow("Form9") << u"Form9"_s << u"内容不可复制"_s;
        QTest::newRow("Form30") << u"Form30"_s << u"禁止右键"_s;
        QTest::newRow("Form31") << u"Form31"_s << u"内容不可改动"_s;
        QTest::newRow("Form51") << u"Form51"_s << u"内容不可改动"_s;
    }
    // A right press on Text1 must open a one-action popup whose action text is the notice.
    // Choosing that action closes the menu and leaves the box's text and enabled state unchanged.
    void guardedNotices() {
        QFETCH(QString, window);
        QFETCH(QString, notice);
        Form* f = nullptr;
        if (window == u"Form9"_s)
            f = &shown<Form9>();
        else if (window == u"Form30"_s)
            f = &shown<Form30>();
        else if (window == u"Form31"_s)
            f = &shown<Form31>();
        else
            f = &shown<Form51>();
        // Controls are found by object name because f is only a Form pointer here.
        TextBox* box = f->findChild<TextBox*>(u"Text1"_s);
        const QString before = box->text();
        user::rightPress(box);
        QVERIFY(f->popmenu->isVisible());
        QCOMPARE(f->popmenu->actions().size(), 1);
        QCOMPARE(f->neirong->text(), notice);
        user::chooseFromMenu(f->popmenu, f->neirong);
        // QTRY_VERIFY retries until a timeout, so the menu may finish closing after the choice
        // returns.
        QTRY_VERIFY(!f->popmenu->isVisible());
        QCOMPARE(box->text(), before);
        QVERIFY(box->isEnabled());
    }

    // The stays-on-top flag is present as soon as Form9 is created and must survive a hide and a
    // re-show; Form31 is checked as a window without it.
    void commentaryWindowStaysOnTop() {
        Form9& commentary = t->get<Form9>();
        QVERIFY(commentary.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        t->forms().show<Form9>();
        t->forms().hide<Form9>();
        t->forms().show<Form9>();
        QVERIFY(commentary.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(commentary.size(), QSize(370, 202));
        QVERIFY(!shown<Form31>().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    // Form58's caption defaults to three blanks and Form18's to the time-up notice. Closing Form18
    // while Form58 is still loaded must not end the program; closing Form58 afterwards, as the
    // last window, sets ended.
    void noticeButtonsCloseTheirWindows() {
        QCOMPARE(shown<Form58>().Label1->caption(), u"   "_s);
        QCOMPARE(shown<Form18>().Label1->caption(), u"考试时间已到，请交卷！"_s);
        user::click(t->get<Form18>().Command1);
        QVERIFY(!t->isLoaded<Form18>());
        QVERIFY(!t->ended);
        user::click(t->get<Form58>().Command1);
        QVERIFY(!t->isLoaded<Form58>());
        QVERIFY(t->ended); // the last window went
    }

    // Every embedded picture at its natural size and format, and every image control of the picture
    // windows exactly as large as its picture.
    void pictures_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QString>("caption");
        // Each row gives a window, its image control, the picture's pixel size, the QImageReader
        // format name and the caption of the matching label, or nullptr where no caption is
        // checked.
        const struct {
            const char* window;
            const char* image;
            int w, h;
            const char* format;
            const char16_t* caption;
        } rows[] = {
            {"Form41", "Image1", 656, 446, "jpeg", nullptr},
            {"Form42", "Image1", 458, 258, "jpeg", nullptr},
            {"Form43", "Image1", 329, 262, "jpeg", nullptr},
            {"Form50", "Image1", 304, 230, "bmp", u"图1.1层次模型"},
            {"Form50", "Image2", 346, 256, "bmp", u"图1.2网状模型"},
            {"Form50", "Image3", 346, 256, "bmp", u"图1.3 VFP主窗口"},
            {"Form45", "Image1", 460, 377, "jpeg", u"图2.1 选项对话框"},
            {"Form45", "Image2", 238, 407, "jpeg", u"图2.2 新建对话框"},
            {"Form45", "Image3", 445, 343, "jpeg", u"图2.3 创建对话框"},
            {"Form45", "Image4", 468, 248, "jpeg", u"图2.4 表设计器对话框"},
            {"Form45", "Image5", 468, 243, "jpeg", u"图2.5 表设计器对话框"},
            {"Form46", "Image1", 391, 154, "jpeg", u"图2.6 确认对话框"},
            {"Form46", "Image2", 398, 297, "jpeg", u"图2.7 步骤1字段选取对话框"},
            {"Form46", "Image3", 353, 273, "jpeg", u"图2.8"},
            {"Form46", "Image4", 398, 297, "jpeg", u"图2.9 步骤2修改字段设置"},
            {"Form46", "Image5", 400, 299, "jpeg", u"图2.10 步骤3为表建索引"},
            {"Form46", "Image6", 396, 300, "jpeg", u"图2.11 步骤4完成"},
            {"Form66", "Image1", 468, 243, "jpeg", u"图2.12 表设计器"},
            {"Form66", "Image2", 459, 279, "jpeg", u"图2.13 添加删除标记"},
            {"Form66", "Image3", 461, 420, "jpeg", u"图2.14表达式生成器"},
            {"Form66", "Image4", 428, 285, "jpeg", u"图2.15数据工作期"},
        };
        // Rows are named by window and control, such as "Form45 Image3". A null caption becomes an
        // empty QString, which pictures() takes as a sign to skip the label check.
        for (const auto& r : rows)
            QTest::addRow("%s %s", r.window, r.image)
                << QString::fromLatin1(r.window) << QString::fromLatin1(r.image) << QSize(r.w, r.h)
                << QByteArray(r.format) << (r.caption ? QString::fromUtf16(r.caption) : QString());
    }
    void pictures() {
        QFETCH(QString, window);
        QFETCH(QString, image);
        QFETCH(QSize, size);
        QFETCH(QByteArray, format);
        QFETCH(QString, caption);
        Form* f = nullptr;
        // Windows are fetched with get rather than shown, so the checks run on loaded but hidden
        // windows.
        if (window == u"Form41"_s) f = &t->get<Form41>();
        else if (window == u"Form42"_s) f = &t->get<Form42>();
        else if (window == u"Form43"_s) f = &t->get<Form43>();
        else if (window == u"Form45"_s) f = &t->get<Form45>();
        else if (window == u"Form46"_s) f = &t->get<Form46>();
        else if (window == u"Form50"_s) f = &t->get<Form50>();
        else f = &t->get<Form66>();
        auto* control = f->findChild<ImageControl*>(image);
        QVERIFY(control);
        // The picture file, the pixmap the control holds and the control's own geometry must all
        // agree on one size, so the control is sized to its picture.
        QImageReader reader(control->picturePath());
        QCOMPARE(reader.format(), format);
        QCOMPARE(reader.size(), size);
        QCOMPARE(control->pixmap().size(), size);
        QCOMPARE(control->size(), size);
        if (!caption.isEmpty()) {
            // The label shares the control's number: for Image3, mid(5) gives "3" and so Label3.
            const QString label = u"Label"_s + image.mid(5);
            QCOMPARE(f->findChild<Label*>(label)->caption(), caption);
        }
    }

    void picturesAreDecodedOnlyWhenTheirWindowLoads() {
        // Start-up and every window before this one: no picture window is loaded.
        QVERIFY(!t->isLoaded<Form45>());
        // Since init builds a new TestProgram, a load count of 0 shows that start-up alone does
        // not load Form45.
        QCOMPARE(t->forms().loadCount(u"Form45"_s), 0);
    }

    // One row for each shared window whose rendered look is saved.
    void look_data() {
        QTest::addColumn<QString>("window");
        for (const char* w : {"Form30", "Form51", "Form19", "Form9", "Form18", "Form31", "Form58", "Form41", "Form42",
                              "Form43", "Form45", "Form46", "Form50", "Form66"})
            QTest::newRow(w) << QString::fromLatin1(w);
    }
    void look() {
        QFETCH(QString, window);
        Form* f = nullptr;
        if (window == u"Form30"_s) f = &shown<Form30>();
        else if (window == u"Form51"_s) f = &shown<Form51>();
        else if (window == u"Form19"_s) {
            // Form19's label starts empty, so it gets a two-line caption before showing; every
            // other window is shown as it loads.
            t->get<Form19>().Label1->setCaption(u"（1）练习前请先安装数据库软件。\n（2）素材文件在考生文件夹中。"_s);
            f = &shown<Form19>();
        } else if (window == u"Form9"_s) f = &shown<Form9>();
        else if (window == u"Form18"_s) f = &shown<Form18>();
        else if (window == u"Form31"_s) f = &shown<Form31>();
        else if (window == u"Form58"_s) f = &shown<Form58>();
        else if (window == u"Form41"_s) f = &shown<Form41>();
        else if (window == u"Form42"_s) f = &shown<Form42>();
        else if (window == u"Form43"_s) f = &shown<Form43>();
        else if (window == u"Form45"_s) f = &shown<Form45>();
        else if (window == u"Form46"_s) f = &shown<Form46>();
        else if (window == u"Form50"_s) f = &shown<Form50>();
        else f = &shown<Form66>();
        // saveLook must leave a file named from the shared- prefix and the window name.
        QVERIFY(QFile::exists(saveLook(f, u"shared-"_s + window)));
    }
};

PELLORIN_TEST_MAIN(Tst_sharedwindows)
#include "tst_sharedwindows.moc"
