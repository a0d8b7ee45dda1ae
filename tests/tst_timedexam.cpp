/*
 * Drives the timed examination's windows by hand. The countdown strip Form20 is advanced by
 * calling its timer slots directly; its Label1 leads through a fake dialog to the hand-in prompt
 * Form48, whose buttons decide whether the paper windows Form16 and Form17 stay for review or
 * close back to Form10. The mode choice Form21 writes Form10's captions, and the syllabus choice
 * Form13 keeps its option while only hidden. Results are read from captions, from which forms end
 * loaded or visible, and from what the fake dialog, shell and file services recorded.
 */
#include "support/TestProgram.h"

#include "app/Form59.h"
#include "app/SharedWindows.h"
#include "mockexam/Form10.h"
#include "mockexam/Form16.h"
#include "mockexam/Form47.h"
#include "mockexam/TimedExam.h"
#include "vfppaper/Form17.h"

#include <QApplication>
#include <QWindow>

using namespace Qt::StringLiterals;

// The timed examination's windows, which no window of the main menu's tree shows: the countdown
// strip, the hand-in prompt, the mode choice and the syllabus choice.
class Tst_timedexam : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgram> t;

    // Returns the shown strip with both timers stopped; the reference stays valid until cleanup
    // resets the program.
    Form20& strip() {
        t->forms().show<Form20>();
        Form20& s = t->get<Form20>();
        // The ticks are driven by the test, one at a time, as the event loop would deliver them.
        s.Timer1->stop();
        s.Timer2->stop();
        return s;
    }

private slots:
    void init() { t = std::make_unique<TestProgram>(); }
    void cleanup() {
        t.reset();
        QCOMPARE(visibleWindows(), QStringList());
    }

    void theStripCountsDown() {
        Form20& s = strip();
        QVERIFY(s.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(s.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(!s.showsInTaskbar());
        // No title, and not the program's name in its place wherever the window system lists it.
        QCOMPARE(s.windowTitle(), QString());
        // The native title is not empty but only blank, so the window system has a title to show
        // and shows nothing.
        QVERIFY(s.windowHandle() && !s.windowHandle()->title().isEmpty() &&
                s.windowHandle()->title().trimmed().isEmpty());
        QCOMPARE(s.Label7->caption(), u"剩余时间："_s);
        // At the start the minutes label reads 59 and the seconds label 60, while remainingMinutes
        // holds 60.
        QCOMPARE(s.Label3->caption(), u"59"_s);
        QCOMPARE(s.Label5->caption(), u"60"_s);
        QCOMPARE(s.remainingMinutes, 60);
        // Timer2 counts seconds: 60 ticks take Label5 from 60 down to 0, and the next tick wraps
        // it to 59.
        s.Timer2_Timer();
        QCOMPARE(s.Label5->caption(), u"59"_s);
        for (int i = 0; i < 59; ++i)
            s.Timer2_Timer();
        QCOMPARE(s.Label5->caption(), u"0"_s);
        s.Timer2_Timer();
        QCOMPARE(s.Label5->caption(), u"59"_s);
        // One minute tick at the start leaves Label3 at 59.
        s.Timer1_Timer();
        QCOMPARE(s.Label3->caption(), u"59"_s);
        QCOMPARE(s.Timer1->interval(), 63000);
        QCOMPARE(s.Timer2->interval(), 1000);
    }

    void fourMinutesLeftShowsTheVisualFoxProPaperAndZeroEndsTheTime() {
        Form20& s = strip();
        // 56 minute ticks bring the minutes label to 4, which shows the Form17 paper window.
        for (int i = 0; i < 56; ++i)
            s.Timer1_Timer();
        QCOMPARE(s.Label3->caption(), u"4"_s);
        QVERIFY(t->get<Form17>().isVisible());
        t->dialogs.expect();
        // Four more ticks reach zero and raise the time-up message; one further tick shows -1, so
        // the count goes on below zero.
        for (int i = 0; i < 4; ++i)
            s.Timer1_Timer();
        QCOMPARE(t->dialogs.shown.last().text, u"时间已到，考试结束！"_s);
        QCOMPARE(t->dialogs.shown.last().title, u"Pellorin"_s);
        s.Timer1_Timer();
        QCOMPARE(s.Label3->caption(), u"-1"_s);
    }

    void handInAskedAndCancelled() {
        Form20& s = strip();
        // A nonzero question number makes visible that cancelling resets it to 0.
        t->program.currentQuestion = 3;
        // One dialog answered Cancel: no Form48 is loaded, and Form9 is left loaded but hidden.
        t->dialogs.expect(1, Dialogs::Answer::Cancel);
        user::click(s.Label1);
        QCOMPARE(t->dialogs.shown.last().text, u"确认要交卷吗？若要交卷，则本次考试将结束！"_s);
        QCOMPARE(t->dialogs.shown.last().buttons, Dialogs::Buttons::OkCancel);
        QCOMPARE(t->dialogs.shown.last().icon, Dialogs::Icon::Question);
        QCOMPARE(t->dialogs.shown.last().title, QString());
        QVERIFY(!t->isLoaded<Form48>());
        QCOMPARE(t->program.currentQuestion, 0);
        QVERIFY(t->isLoaded<Form9>() && !t->get<Form9>().isVisible());
    }

    void yesOpensTheReviewThenTheStripLeaves() {
        Form20& s = strip();
        t->dialogs.expect(1, Dialogs::Answer::Ok);
        user::click(s.Label1);
        // Answering Ok loads and shows Form48.
        Form48& prompt = t->get<Form48>();
        QVERIFY(prompt.isVisible());
        user::click(prompt.Command1); // 是
        settle();
        // Command1 unloads the prompt, turns Label1 into the exit button, stops both timers and
        // shows Command4 on both paper windows.
        QVERIFY(!t->isLoaded<Form48>());
        QCOMPARE(s.Label1->caption(), u"退出"_s);
        QVERIFY(!s.Timer1->isActive() && !s.Timer2->isActive());
        QCOMPARE(t->get<Form17>().Label5->caption(), u"单击“评析”按钮可查看试题答案和试题评析！"_s);
        QVERIFY(!t->get<Form16>().Command4->isHidden());
        QVERIFY(!t->get<Form17>().Command4->isHidden());
        user::click(s.Label1); // 退出: no question
        settle();
        // The exit click asks nothing and unloads the strip and both paper windows, returning to
        // Form10.
        QVERIFY(!t->isLoaded<Form20>() && !t->isLoaded<Form16>() && !t->isLoaded<Form17>());
        QVERIFY(t->get<Form10>().isVisible());
    }

    void noClosesTheExamination() {
        Form20& s = strip();
        t->program.currentQuestion = 2;
        t->dialogs.expect(1, Dialogs::Answer::Ok);
        user::click(s.Label1);
        // Command2 ends the examination without any review.
        user::click(t->get<Form48>().Command2); // 否
        settle();
        QVERIFY(!t->isLoaded<Form20>() && !t->isLoaded<Form48>());
        QVERIFY(!t->isLoaded<Form16>() && !t->isLoaded<Form17>());
        QVERIFY(t->get<Form10>().isVisible());
        // Hiding the unloaded paper windows loaded them first: each entered the examinee folder.
        QCOMPARE(t->files.calls.count(u"exists c:\\exam\\1501001"_s), 2);
    }

    void modeChoiceWritesThePaperSetChoicesCaptions() {
        t->forms().show<Form21>();
        Form21& mode = t->get<Form21>();
        // Option1[0] starts set, and each option writes its own description into Label2.
        QVERIFY(mode.Option1[0]->value());
        QCOMPARE(mode.Label2->caption(), u"直接进入做题界面，不作时间限制，可随时查看试题评析。"_s);
        QTest::mouseClick(mode.Option1[1], Qt::LeftButton);
        QCOMPARE(mode.Label2->caption(), u"完全模拟考试，有时间限制，交卷后方可查看试题评析，并可错题重做。"_s);
        QTest::mouseClick(mode.Option1[0], Qt::LeftButton);
        // Command4 hides the mode choice but keeps it loaded, and writes one pair of captions into
        // Form10 for each mode.
        user::click(mode.Command4);
        Form10& sets = t->get<Form10>();
        QVERIFY(sets.isVisible());
        QCOMPARE(sets.Combo1->count(), 40); // loaded before the captions were written
        QCOMPARE(sets.Label3->caption(), u"考试"_s);
        QCOMPARE(sets.Label4->caption(), u"练习"_s);
        QVERIFY(t->isLoaded<Form21>() && !mode.isVisible());
        user::click(mode.Label2);
        // Clicking the description opens a link through the shell with show mode 3.
        QCOMPARE(t->shell.links.last().showMode, 3);
        t->forms().show<Form21>();
        QTest::mouseClick(mode.Option1[1], Qt::LeftButton);
        user::click(mode.Command4);
        QCOMPARE(sets.Label3->caption(), u"模拟"_s);
        QCOMPARE(sets.Label4->caption(), u"考试"_s);
        t->forms().show<Form21>();
        // Command1 unloads the mode choice and returns to Form59.
        user::click(mode.Command1);
        settle();
        QVERIFY(!t->isLoaded<Form21>());
        QVERIFY(t->get<Form59>().isVisible());
    }

    void syllabusChoiceKeepsItsOption() {
        t->forms().show<Form13>();
        Form13& syllabus = t->get<Form13>();
        QVERIFY(syllabus.Option1[0]->value());
        QCOMPARE(syllabus.Option1[2]->text(), u"Visual FoxPro 6.0(2004年考试大纲要求）"_s);
        QTest::mouseClick(syllabus.Option1[2], Qt::LeftButton);
        // Command4 only hides the syllabus choice, so the picked option survives.
        user::click(syllabus.Command4);
        QVERIFY(t->get<Form10>().isVisible());
        QVERIFY(t->isLoaded<Form13>() && syllabus.Option1[2]->value());
        t->forms().show<Form13>();
        // Command3 unloads it, so the next get loads a fresh form with Option1[0] set again.
        user::click(syllabus.Command3);
        settle();
        QVERIFY(!t->isLoaded<Form13>());
        QVERIFY(t->get<Form13>().Option1[0]->value());
    }
};

PELLORIN_TEST_MAIN(Tst_timedexam)
#include "tst_timedexam.moc"
