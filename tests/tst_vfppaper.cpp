/*
 * Tests for the Visual FoxPro paper window and its content files. Each test gets a fresh
 * TestProgram from init(), and cleanup() destroys it and then requires that no window is left
 * visible. openPaper() drives the program through its forms to the set chooser (Form10), picks or
 * types a set, confirms, and returns the paper window (Form17) that the tests then inspect. The
 * data-driven tests compare the set files under src/vfppaper/content against their .facts and
 * .quoted files, and check that the text on screen belongs to the chosen set.
 */
#include "support/ContentFacts.h"
#include "support/Roads.h"
#include "support/TestProgram.h"

#include "app/Form59.h"
#include "app/SharedWindows.h"
#include "mockexam/Form10.h"
#include "mockexam/Form16.h"
#include "mockexam/Form47.h"
#include "vfppaper/Form17.h"

#include <QApplication>

using namespace Qt::StringLiterals;

class Tst_vfppaper : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgram> t;

    // 模拟考试 with Visual FoxPro 6.0, a set, 确定.
    Form17& openPaper(const QString& set, bool typed = false) {
        // The walk starts from Form59 each time, so every test reaches the paper window by the
        // same clicks.
        t->forms().show<Form59>();
        user::click(t->get<Form59>().Command4);
        user::click(t->get<Form47>().Command4);
        settle();
        Form10& sets = t->get<Form10>();
        // Typing lets a test enter a name the list does not hold; choose() runs only when the
        // combo does not already show the wanted set.
        if (typed)
            user::type(sets.Combo1, set);
        else if (set != sets.Combo1->text())
            user::choose(sets.Combo1, set);
        user::click(sets.Command2);
        return t->get<Form17>();
    }

private slots:
    void init() { t = std::make_unique<TestProgram>(); }
    void cleanup() {
        t.reset();
        // Runs after the program is destroyed, so any window still visible at this point fails the
        // test.
        QCOMPARE(visibleWindows(), QStringList());
    }

    void papersMeetTheirFacts_data() {
        QTest::addColumn<int>("set");
        // One row per set, 第1套 to 第40套.
        for (int s = 1; s <= 40; ++s)
            QTest::addRow("第%d套", s) << s;
    }
    void papersMeetTheirFacts() {
        QFETCH(int, set);
        // arg() fills the lowest placeholder, %1, first, so set 7 gives ".../content/%2/set07" and
        // %2 is left for the kind; for example stem.arg("papers") gives ".../papers/set07".
        const QString stem = u"src/vfppaper/content/%2/set%1"_s.arg(set, 2, 10, QLatin1Char('0'));
        for (const QString& kind : {u"papers"_s, u"analyses"_s}) {
            // Each set needs its .cells, .facts and .quoted file for both papers and analyses; any
            // missing path is listed in the failure message.
            const QStringList missing = missingSourceFiles(
                {stem.arg(kind) + u".cells"_s, stem.arg(kind) + u".facts"_s, stem.arg(kind) + u".quoted"_s});
            QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u"\n"_s)));
            // Papers are checked against vfpPapers() and analyses against vfpAnalyses().
            const CellFile& cells = kind == u"papers"_s ? vfpPapers() : vfpAnalyses();
            QStringList problems = checkCellFacts(cells, sourcePath(stem.arg(kind) + u".facts"_s));
            problems += checkQuotedLines(cells, sourcePath(stem.arg(kind) + u".quoted"_s));
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
        }
    }

    void thePaperWindowOpensOnTheChosenSet() {
        Form17& paper = openPaper(u"第1套"_s);
        QVERIFY(paper.isVisible());
        QVERIFY(!t->get<Form10>().isVisible());
        // The chooser lists exactly 40 sets, matching the 40 rows of papersMeetTheirFacts.
        QCOMPARE(t->get<Form10>().Combo1->count(), 40);
        QCOMPARE(t->get<Form10>().Text1->text().size(), 380);
        const QString text = paper.Text1->text();
        QVERIFY(text.startsWith(u"\r\n"_s));
        // The paper text begins with an empty line and holds at least 200 line breaks.
        QCOMPARE(text.count(u"\r\n"_s) >= 200, true);
        QVERIFY(QFileInfo(t->local(u"exam/1501001"_s)).isDir());
        QCOMPARE(paper.Label5->caption(), QString());
        QVERIFY(paper.Text1->isReadOnly());
        user::click(paper.Command2);
        // Only set 1 has a material folder, and Command2 asks the shell to open it;
        // fileManagerCalls records that request.
        QCOMPARE(t->shell.fileManagerCalls, QStringList{u"explorer /n,C:\\Pellorin\\素材\\模拟考试\\第1套"_s});
        user::chooseFromMenuBar(paper.menuBar, paper.HELP, paper.KSGY);
        // The help notice is split on newlines and must have exactly two lines.
        const QStringList notes = t->get<Form19>().Label1->caption().split(QLatin1Char('\n'));
        QCOMPARE(notes.size(), 2);
        QCOMPARE(notes[1], u"（2）上机题所用到的“素材”在下载的软件安装解压包中，做题时找到相应文件打开即可。"_s);
        // Command1 unloads the paper window and returns to the chooser, which still shows the set
        // picked before.
        user::click(paper.Command1);
        settle();
        QVERIFY(!t->isLoaded<Form17>());
        QVERIFY(t->get<Form10>().isVisible());
        QCOMPARE(t->get<Form10>().Combo1->text(), u"第1套"_s);
    }

    // The paper and the analysis shown are the chosen set's own: every line quoted for that set is
    // there, and some of them are not in what set 1 shows, which the candidate looked at first.
    void eachChosenSetShowsItsOwnPaperAndAnalysis_data() {
        QTest::addColumn<int>("set");
        for (int set : {2, 23, 40})
            QTest::addRow("第%d套", set) << set;
    }
    void eachChosenSetShowsItsOwnPaperAndAnalysis() {
        QFETCH(int, set);
        Form17& first = openPaper(u"第1套"_s);
        // The texts of set 1's paper and analysis become the baselines that the chosen set's
        // quotes are compared with.
        const auto [firstPaper, firstAnalysis] = roads::readThenGoBack(*t, first.Text1, first.Command4, first.Command1);

        Form10& sets = t->get<Form10>();
        user::choose(sets.Combo1, u"第%1套"_s.arg(set));
        user::click(sets.Command2);
        Form17& paper = t->get<Form17>();
        auto quoted = [set](const QString& kind) {
            // Here %1 takes the kind and %2 the zero-padded set, the reverse of the stem in
            // papersMeetTheirFacts.
            return sourcePath(u"src/vfppaper/content/%1/set%2.quoted"_s.arg(kind).arg(set, 2, 10, QLatin1Char('0')));
        };
        // For set 23 the prefix is "23 ".
        const QString prefix = u"%1 "_s.arg(set);
        QStringList problems = checkShownQuotes(paper.Text1->text(), quoted(u"papers"_s), prefix, firstPaper);
        user::click(paper.Command4);
        problems += checkShownQuotes(t->get<Form51>().Text1->text(), quoted(u"analyses"_s), prefix, firstAnalysis);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
    }

    void onlySetOneHasAMaterialFolder() {
        Form17& paper = openPaper(u"第2套"_s);
        user::click(paper.Command2);
        QCOMPARE(t->shell.fileManagerCalls, QStringList());
    }

    void aNameThatIsNoSetGivesEmptyLinesOnly_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("第41套") << u"第41套"_s;
        QTest::newRow("第1套 and a blank") << u"第1套 "_s;
    }
    void aNameThatIsNoSetGivesEmptyLinesOnly() {
        QFETCH(QString, typed);
        Form17& paper = openPaper(typed, true);
        // An unknown name, or a valid one with a trailing blank, fills the paper with 200 empty
        // lines and the analysis with 300.
        QCOMPARE(paper.Text1->text(), u"\r\n"_s.repeated(200));
        user::click(paper.Command4);
        QCOMPARE(t->get<Form51>().Text1->text(), u"\r\n"_s.repeated(300));
        user::click(paper.Command2);
        QCOMPARE(t->shell.fileManagerCalls, QStringList());
    }

    void theAnalysisLeavesTheAnswerButtonAsItIs() {
        // The SQL Server paper's analysis hid the button; it stays hidden while the window stays loaded.
        t->get<Form51>().Command2->setVisible(false);
        Form17& paper = openPaper(u"第3套"_s);
        user::click(paper.Command4);
        QVERIFY(t->get<Form51>().isVisible());
        QVERIFY(t->get<Form51>().Command2->isHidden());
        // A second click while the analysis is open still shows the paper's stored analysis lines.
        user::click(paper.Command4);
        QCOMPARE(t->get<Form51>().Text1->text(), paper.analysisLines().text());
        user::click(t->get<Form51>().Command1);
        settle();
        user::click(paper.Command4);
        QVERIFY(!t->get<Form51>().Command2->isHidden());
    }

    void setFortyIsStoredByTheLoad() {
        Form17& paper = openPaper(u"第40套"_s);
        // What the load stored for set 40 must equal a fresh 300-line table filled from the
        // analyses for set 40.
        QCOMPARE(paper.analysisLines().text(), [] {
            LineTable lines(300);
            lines.fillFrom(vfpAnalyses(), 40);
            return lines.text();
        }());
    }

    void rightButtonShowsTheNotice() {
        Form17& paper = openPaper(u"第1套"_s);
        const user::PoppedMenu menu = user::rightPress(paper.Text1);
        QVERIFY(menu.opened);
        // A right press on the text offers one menu item, the notice that the text cannot be
        // changed.
        QCOMPARE(menu.items, QStringList{u"内容不可改动"_s});
    }

    void look() {
        Form17& paper = openPaper(u"第1套"_s);
        // Saves a picture of the window for set 1; the test passes only if the file exists
        // afterwards.
        QVERIFY(QFile::exists(saveLook(&paper, u"vfppaper-Form17"_s)));
    }
};

PELLORIN_TEST_MAIN(Tst_vfppaper)
#include "tst_vfppaper.moc"
