/*
 * Test navigation: a table that shows each window by name, and scripted click paths that lead from
 * the start screen to a window the way a user gets there. reach picks a path by window name and
 * falls back to showing the window directly. reachActive adds a wait for activation. The paths
 * drive widgets through the user:: helpers, which fail the test on a hidden or disabled button.
 * Each path ends with settle, so pending events and deletions are done before the test inspects
 * anything.
 */
#include "Roads.h"

#include "app/Form1.h"
#include "app/Form59.h"
#include "app/Form61.h"
#include "app/PictureWindows.h"
#include "app/SharedWindows.h"
#include "exercises/Form40.h"
#include "exercises/Form7.h"
#include "mockexam/Form10.h"
#include "mockexam/Form16.h"
#include "mockexam/Form47.h"
#include "mockexam/TimedExam.h"
#include "paper2004/Form36.h"
#include "study/Form2.h"
#include "studytexts/StudyTextLoaders.h"
#include "unitpractice/ChoiceReview.h"
#include "unitpractice/Form4.h"
#include "unitpractice/Form65.h"
#include "unitpractice/Form8.h"
#include "vfppaper/Form17.h"

#include <functional>
#include <map>

namespace roads {
namespace {
const std::map<QString, std::function<void(Forms&)>>& table() {
    // Built once. Because std::map sorts its keys, allWindows lists names in QString order, Form1,
    // Form10, Form13, Form16 and so on, not in the order written below.
    static const std::map<QString, std::function<void(Forms&)>> windows = [] {
        std::map<QString, std::function<void(Forms&)>> m;
// Stringizing the class name makes each key match its type exactly, and each entry calls
// Forms::show for that type.
#define PELLORIN_WINDOW(Name) m[QStringLiteral(#Name)] = [](Forms& f) { f.show<Name>(); };
        PELLORIN_WINDOW(Form1) PELLORIN_WINDOW(Form59) PELLORIN_WINDOW(Form61) PELLORIN_WINDOW(Form62)
        PELLORIN_WINDOW(Form9) PELLORIN_WINDOW(Form18) PELLORIN_WINDOW(Form19) PELLORIN_WINDOW(Form30)
        PELLORIN_WINDOW(Form31) PELLORIN_WINDOW(Form51) PELLORIN_WINDOW(Form58) PELLORIN_WINDOW(Form41)
        PELLORIN_WINDOW(Form42) PELLORIN_WINDOW(Form43) PELLORIN_WINDOW(Form45) PELLORIN_WINDOW(Form46)
        PELLORIN_WINDOW(Form50) PELLORIN_WINDOW(Form66) PELLORIN_WINDOW(Form56) PELLORIN_WINDOW(Form57)
        PELLORIN_WINDOW(Form6) PELLORIN_WINDOW(Form44) PELLORIN_WINDOW(Form67) PELLORIN_WINDOW(Form2)
        PELLORIN_WINDOW(Form40) PELLORIN_WINDOW(Form7) PELLORIN_WINDOW(Form47) PELLORIN_WINDOW(Form10)
        PELLORIN_WINDOW(Form16) PELLORIN_WINDOW(Form20) PELLORIN_WINDOW(Form21) PELLORIN_WINDOW(Form48)
        PELLORIN_WINDOW(Form13) PELLORIN_WINDOW(Form17) PELLORIN_WINDOW(Form65) PELLORIN_WINDOW(Form4)
        PELLORIN_WINDOW(Form8) PELLORIN_WINDOW(Form3) PELLORIN_WINDOW(Form49) PELLORIN_WINDOW(Form36)
#undef PELLORIN_WINDOW
        return m;
    }();
    return windows;
}

// The start screen's entry button, then a button of the main menu.
void mainMenu(TestProgram& t, CommandButton* Form59::*button) {
    // A pointer to a Form59 member lets one helper serve every main-menu button; openPaper passes
    // &Form59::Command4.
    t.forms().show<Form1>();
    user::click(t.get<Form1>().Command4);
    user::click(t.get<Form59>().*button);
}
} // namespace

QStringList allWindows() {
    QStringList names;
    for (const auto& [name, show] : table())
        names << name;
    return names;
}

void addWindowRows() {
    // QTest data function: each row is named after its window, so a failure names the window.
    QTest::addColumn<QString>("window");
    for (const QString& name : allWindows())
        QTest::newRow(qPrintable(name)) << name;
}

void show(Forms& forms, const QString& window) {
    const auto it = table().find(window);
    // QVERIFY2 returns from this function on failure, so an unknown name fails the test and shows
    // nothing.
    QVERIFY2(it != table().end(), qPrintable(u"no window "_s + window));
    it->second(forms);
}

void openExercise(TestProgram& t, const QString& chapter, const QString& section, bool sqlServer) {
    t.forms().show<Form2>();
    Form2& study = t.get<Form2>();
    if (sqlServer)
        QTest::mouseClick(study.Option1[1], Qt::LeftButton);
    user::choose(study.Combo1, chapter);
    if (study.Combo2->text() != section)
        user::choose(study.Combo2, section);
    user::click(study.Command2);
}

void openPaper(TestProgram& t, bool sqlServer, const QString& set) {
    mainMenu(t, &Form59::Command4);
    Form47& choice = t.get<Form47>();
    // Form17, the Visual FoxPro paper, is reached with sqlServer false, which clicks index 1 here.
    QTest::mouseClick(choice.Option1[sqlServer ? 0 : 1], Qt::LeftButton);
    user::click(choice.Command4);
    Form10& sets = t.get<Form10>();
    if (sets.Combo1->text() != set)
        user::choose(sets.Combo1, set);
    user::click(sets.Command2);
    settle();
}

ShownWithAnalysis readThenGoBack(TestProgram& t, TextBox* text, CommandButton* analysis, CommandButton* back) {
    // The paper text is read before 试题分析 is clicked. The analysis is read from Form51 before its
    // 关闭 and the window's back button are clicked.
    ShownWithAnalysis shown{text->text(), {}};
    user::click(analysis);
    Form51& answers = t.get<Form51>();
    shown.analysis = answers.Text1->text();
    user::click(answers.Command1); // 关闭
    user::click(back);
    settle();
    return shown;
}

void reach(TestProgram& t, const QString& window) {
    if (window == u"Form59"_s) {
        t.forms().show<Form1>();
        user::click(t.get<Form1>().Command4);
    } else if (window == u"Form2"_s) {
        mainMenu(t, &Form59::Command1);
    } else if (window == u"Form65"_s) {
        mainMenu(t, &Form59::Command2);
    } else if (window == u"Form61"_s) {
        mainMenu(t, &Form59::Command5);
    } else if (window == u"Form47"_s) {
        mainMenu(t, &Form59::Command4);
    } else if (window == u"Form10"_s) {
        mainMenu(t, &Form59::Command4);
        user::click(t.get<Form47>().Command4);
    } else if (window == u"Form16"_s || window == u"Form17"_s) {
        // Form16 is reached through the SQL Server paper and Form17 through the other; both use
        // set 2.
        openPaper(t, window == u"Form16"_s, u"第2套"_s);
    } else if (window == u"Form19"_s) {
        // The paper window's 帮助, then 上机练习说明.
        openPaper(t, false, u"第2套"_s);
        Form17& paper = t.get<Form17>();
        user::chooseFromMenuBar(paper.menuBar, paper.HELP, paper.KSGY);
    } else if (window == u"Form51"_s) {
        // Set 1 lies in the range whose analysis 试题分析 fills itself.
        openPaper(t, false, u"第1套"_s);
        user::click(t.get<Form17>().Command4); // 试题分析
    } else if (window == u"Form36"_s) {
        // No road leads there: the paper-set window's 确定 with neither database chosen.
        Form47& choice = t.get<Form47>();
        // Turning off auto-exclusivity lets Option1[1] be left unchecked, so that no database is
        // chosen.
        choice.Option1[1]->setAutoExclusive(false);
        choice.Option1[1]->setValue(false);
        t.forms().show<Form10>();
        user::type(t.get<Form10>().Combo1, u"第1套"_s);
        user::click(t.get<Form10>().Command2);
    } else if (window == u"Form40"_s) {
        openExercise(t, u"表的操作"_s, u"表的基本操作"_s);
    } else if (window == u"Form7"_s) {
        openExercise(t, u"数据库的创建及相关操作"_s, u"数据库的定义及创建"_s, true);
    } else if (window == u"Form8"_s) {
        t.forms().show<Form4>();
        user::click(t.get<Form4>().Command2);
    } else {
        // Windows without a scripted path are shown directly through the table.
        show(t.forms(), window);
    }
    settle();
}

Form* reachActive(TestProgram& t, const QString& window) {
    reach(t, window);
    Form* f = t.forms().findByName(window);
    // The checks run in order, so an absent or hidden form returns null without waiting; a form
    // that never becomes active within QTest's wait also gives null.
    return f && f->isVisible() && QTest::qWaitForWindowActive(f) ? f : nullptr;
}
} // namespace roads
