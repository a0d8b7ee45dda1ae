/*
 * Tests the 2004 paper window by driving it as a candidate does. Each test starts from a fresh
 * program made in init, picks a set in Form10 and opens Form36. It then checks the part buttons'
 * colours, the question text and the analysis shown in Form51. The content test checks every set's
 * cells, facts and quoted files for the three parts without opening a window. cleanup destroys the
 * program and fails if any window is still visible, so no test may leave a window open once the
 * program is gone.
 */
#include "support/ContentFacts.h"
#include "support/Roads.h"
#include "support/TestProgram.h"

#include "app/SharedWindows.h"
#include "mockexam/Form10.h"
#include "mockexam/Form16.h"
#include "mockexam/Form47.h"
#include "mockexam/TimedExam.h"
#include "paper2004/Form36.h"

#include <QApplication>

using namespace Qt::StringLiterals;

class Tst_paper2004 : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgram> t;

    // The state that opens the window: neither database of the choice selected, a set typed.
    Form36& openPaper(const QString& set, bool syllabus2004) {
        // The 2004 syllabus is chosen by clicking the third option of Form13 while it is shown.
        // Form13 is hidden again so that it is not left among the visible windows.
        if (syllabus2004) {
            t->forms().show<Form13>();
            QTest::mouseClick(t->get<Form13>().Option1[2], Qt::LeftButton);
            t->forms().hide<Form13>();
        }
        Form47& choice = t->get<Form47>();
        // Auto-exclusivity is switched off first so that setValue(false) can clear the second
        // option even when it is the checked one of its group.
        choice.Option1[1]->setAutoExclusive(false);
        choice.Option1[1]->setValue(false);
        t->forms().show<Form10>();
        // Typing a set name and clicking Command2 is what loads Form36 with that set. The
        // reference returned is that loaded window.
        user::type(t->get<Form10>().Combo1, set);
        user::click(t->get<Form10>().Command2);
        return t->get<Form36>();
    }

private slots:
    void init() { t = std::make_unique<TestProgram>(); }
    void cleanup() {
        t.reset();
        // The program is reset before the check, so a window still listed here is one a test left
        // visible.
        QCOMPARE(visibleWindows(), QStringList());
    }

    void partsMeetTheirFacts_data() {
        QTest::addColumn<QString>("part");
        QTest::addColumn<int>("set");
        // Three parts times sets 1 to 60 gives 180 rows, named like "simple 7".
        for (const char* part : {"basic", "simple", "comprehensive"})
            for (int s = 1; s <= 60; ++s)
                QTest::addRow("%s %d", part, s) << QString::fromLatin1(part) << s;
    }
    void partsMeetTheirFacts() {
        QFETCH(QString, part);
        QFETCH(int, set);
        // The set number is padded to two digits, so part "basic" with set 7 gives
        // src/paper2004/content/basic/set07.
        const QString stem = u"src/paper2004/content/%1/set%2"_s.arg(part).arg(set, 2, 10, QLatin1Char('0'));
        const QStringList missing = missingSourceFiles({stem + u".cells"_s, stem + u".facts"_s, stem + u".quoted"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u"\n"_s)));
        // The part index follows the order of the Parts buttons: basic 0, simple 1, comprehensive
        // 2.
        const int p = part == u"basic"_s ? 0 : part == u"simple"_s ? 1 : 2;
        QStringList problems = checkCellFacts(paper2004Part(p), sourcePath(stem + u".facts"_s));
        problems += checkQuotedLines(paper2004Part(p), sourcePath(stem + u".quoted"_s));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
    }

    void theWindowOpensOnTheBasicPart() {
        Form36& paper = openPaper(u"第2套"_s, true);
        QVERIFY(paper.isVisible());
        // Opening selects part 0: only its button has the selected colour.
        QCOMPARE(paper.Parts[0]->backColourCode(), Form36::kSelectedPartColour);
        QCOMPARE(paper.Parts[1]->backColourCode(), Form36::kIdlePartColour);
        QCOMPARE(paper.Parts[2]->backColourCode(), Form36::kIdlePartColour);
        // Opening the paper leaves the examinee folder ks/00520001 made on the local drive.
        QVERIFY(QFileInfo(t->local(u"ks/00520001"_s)).isDir());
        const QString loaded = paper.Text1->text();
        QVERIFY(loaded.startsWith(u"\r\n"_s));
        // Clicking the part that is already selected must leave the loaded text as it was.
        user::click(paper.Parts[0]);
        QCOMPARE(paper.Text1->text(), loaded);
        QCOMPARE(paper.Label1->caption(), u"C:\\KS\\00520001"_s);
    }

    // A part's question and analysis are the chosen set's own: every line quoted for that set's part is
    // there, and some of them are not in what set 1 shows for the same part.
    void eachChosenSetShowsItsOwnParts_data() {
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("set");
        // Two sets per part, neither of them set 1, which serves as the baseline to differ from.
        const std::pair<int, int> rows[] = {{0, 29}, {0, 53}, {1, 17}, {1, 60}, {2, 31}, {2, 59}};
        for (const auto& [part, set] : rows)
            QTest::addRow("part %d, 第%d套", part, set) << part << set;
    }
    void eachChosenSetShowsItsOwnParts() {
        QFETCH(int, part);
        QFETCH(int, set);
        Form36& first = openPaper(u"第1套"_s, true);
        user::click(first.Parts[part]);
        // Set 1's question and analysis are read first so that checkShownQuotes can require lines
        // the chosen set shows and set 1 did not.
        const auto [firstQuestion, firstAnalysis] =
            roads::readThenGoBack(*t, first.Text1, first.Command4, first.Command5);

        Form10& sets = t->get<Form10>();
        // The second set is chosen through the same set window: type into its combo, then confirm
        // with Command2.
        user::type(sets.Combo1, u"第%1套"_s.arg(set));
        user::click(sets.Command2);
        Form36& paper = t->get<Form36>();
        user::click(paper.Parts[part]);
        // The path is built as in partsMeetTheirFacts: part 1 with set 17 gives
        // src/paper2004/content/simple/set17.quoted.
        const QString quoted = sourcePath(u"src/paper2004/content/%1/set%2.quoted"_s.arg(
            QStringList{u"basic"_s, u"simple"_s, u"comprehensive"_s}[part], u"%1"_s.arg(set, 2, 10, QLatin1Char('0'))));
        // The prefix "17 q " selects the set's quoted question lines. "17 a " below selects its
        // analysis lines.
        QStringList problems = checkShownQuotes(paper.Text1->text(), quoted, u"%1 q "_s.arg(set), firstQuestion);
        user::click(paper.Command4);
        // Command4 opens Form51, whose text is the analysis.
        problems += checkShownQuotes(t->get<Form51>().Text1->text(), quoted, u"%1 a "_s.arg(set), firstAnalysis);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
    }

    void questionsOnlyForThe2004Syllabus() {
        // Passing false skips choosing the 2004 syllabus, so every part's question text stays 200
        // line breaks.
        Form36& paper = openPaper(u"第5套"_s, false);
        QCOMPARE(paper.Text1->text(), u"\r\n"_s.repeated(200));
        user::click(paper.Parts[2]);
        QCOMPARE(paper.Text1->text(), u"\r\n"_s.repeated(200));
        QCOMPARE(paper.Parts[2]->backColourCode(), Form36::kSelectedPartColour);
        QCOMPARE(paper.Parts[0]->backColourCode(), Form36::kIdlePartColour);
        user::click(paper.Command4); // the analysis shows regardless
        QStringList expected;
        // The expected analysis is cells "5 a 1" to "5 a 50" of part 2, the part just selected,
        // joined by CRLF.
        for (int item = 1; item <= 50; ++item)
            expected << paper2004Part(2).cell(u"5 a %1"_s.arg(item));
        QCOMPARE(t->get<Form51>().Text1->text(), expected.join(u"\r\n"_s));
        QVERIFY(t->get<Form51>().isVisible());
    }

    void aNameThatIsNoSetGivesEmptyTexts_data() {
        QTest::addColumn<QString>("typed");
        // None of these names a set: 61 is past the last set, a trailing blank spoils set 1, and
        // the combo's own name is no set.
        QTest::newRow("第61套") << u"第61套"_s;
        QTest::newRow("第1套 and a blank") << u"第1套 "_s;
        QTest::newRow("Combo1") << u"Combo1"_s;
    }
    void aNameThatIsNoSetGivesEmptyTexts() {
        QFETCH(QString, typed);
        Form36& paper = openPaper(typed, true);
        for (int p = 0; p < 3; ++p) {
            user::click(paper.Parts[p]);
            QCOMPARE(paper.Text1->text(), u"\r\n"_s.repeated(200));
        }
        user::click(paper.Command4);
        // The 49 line breaks are what 50 empty items give when joined by CRLF, as the analysis is
        // in questionsOnlyForThe2004Syllabus.
        QCOMPARE(t->get<Form51>().Text1->text(), u"\r\n"_s.repeated(49));
    }

    void examineeFolderOfThe2004Paper() {
        // c:\ks already exists, so the recorded calls show the parent being checked and entered
        // before 00520001 is made and entered.
        QDir(t->local(QString())).mkpath(u"ks"_s);
        openPaper(u"第1套"_s, false);
        QCOMPARE(t->files.calls, (QStringList{u"exists c:\\ks\\00520001"_s, u"exists c:\\ks"_s, u"chdir c:\\ks"_s,
                                              u"mkdir c:\\ks\\00520001"_s, u"chdir c:\\ks\\00520001"_s}));
    }

    void backMarksTheBasicPartAgainNextTime() {
        Form36& paper = openPaper(u"第3套"_s, true);
        // Part 1 is selected before going back so that the reopened window can show part 0
        // selected again.
        user::click(paper.Parts[1]);
        user::chooseFromMenuBar(paper.menuBar, paper.HELP, paper.KSGY);
        QCOMPARE(t->get<Form19>().Label1->caption(), Form16::practiceNotes());
        user::click(paper.Command5);
        settle();
        // After going back the window must be unloaded, not merely hidden, and the set window
        // visible again.
        QVERIFY(!t->isLoaded<Form36>());
        QVERIFY(t->get<Form10>().isVisible());
        user::click(t->get<Form10>().Command2);
        QCOMPARE(t->get<Form36>().Parts[0]->backColourCode(), Form36::kSelectedPartColour);
        // A right press on the text opens a menu whose only item is the notice shown below.
        const user::PoppedMenu menu = user::rightPress(t->get<Form36>().Text1);
        QVERIFY(menu.opened);
        QCOMPARE(menu.items, QStringList{u"内容不可改动"_s});
    }

    void look() {
        Form36& paper = openPaper(u"第1套"_s, true);
        // saveLook returns the path of the saved picture of the window; the test only requires
        // that file to exist.
        QVERIFY(QFile::exists(saveLook(&paper, u"paper2004-Form36"_s)));
    }
};

PELLORIN_TEST_MAIN(Tst_paper2004)
#include "tst_paper2004.moc"
