/*
 * Tests the SQL Server road of the mock exam, from the main menu through the database choice
 * (Form47) and the set list (Form10) to a paper window (Form16) and its analysis window (Form51),
 * along with the content behind them. The data tests check each of the 15 sets' analysis and paper
 * cells against the .facts and .quoted files under src/mockexam/content. The road tests drive the
 * windows with user:: clicks and check what each shows and which windows stay loaded. Each test
 * gets a fresh TestProgram from init, and cleanup destroys it and requires no window to be left
 * visible.
 */
#include "support/ContentFacts.h"
#include "support/Roads.h"
#include "support/TestProgram.h"

#include "app/Form59.h"
#include "app/SharedWindows.h"
#include "mockexam/Form10.h"
#include "mockexam/Form16.h"
#include "mockexam/Form47.h"
#include "mockexam/Papers.h"
#include "mockexam/SqlAnswerAnalysis.h"

#include <QApplication>

using namespace Qt::StringLiterals;
using namespace sqlanswer;

class Tst_mockexam : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgram> t;

    // 模拟考试 from the main menu, the database, 进入.
    Form10& chooseDatabase(bool sqlServer) {
        // Form59's Command4 leads to Form47. Option1[0] is clicked only for SQL Server; otherwise
        // the option Form47 starts with is left as it is. settle() runs before Form10 is fetched.
        t->forms().show<Form59>();
        user::click(t->get<Form59>().Command4);
        Form47& choice = t->get<Form47>();
        if (sqlServer)
            QTest::mouseClick(choice.Option1[0], Qt::LeftButton);
        user::click(choice.Command4);
        settle();
        return t->get<Form10>();
    }
    // With typed set, the name is typed into Combo1, so names that are in no list entry still
    // reach Command2. Otherwise a set is chosen only when the combo does not already show it.
    // Every paper opened here is a SQL Server one, because chooseDatabase always gets true.
    Form16& openPaper(const QString& set, bool typed = false) {
        Form10& sets = chooseDatabase(true);
        if (typed)
            user::type(sets.Combo1, set);
        else if (set != sets.Combo1->text())
            user::choose(sets.Combo1, set);
        user::click(sets.Command2);
        return t->get<Form16>();
    }

private slots:
    void init() { t = std::make_unique<TestProgram>(); }
    void cleanup() {
        t.reset();
        QCOMPARE(visibleWindows(), QStringList());
    }

    // Every set's analysis against the figures its description gives: the number of paragraphs and
    // lines per set, each paragraph's line count and every quoted line.
    void analysesMeetTheirFigures_data() {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("paragraphs");
        QTest::addColumn<int>("lines");
        // One row per set: paragraphs, then lines. For example, set 1's {15, 71} agrees with the
        // 15 paragraphs and 71 lines that theAnalysisOfSetOne checks one by one.
        const int figures[15][2] = {{15, 71}, {12, 97}, {15, 75}, {17, 115}, {13, 88}, {15, 90}, {14, 77}, {15, 83},
                                    {14, 81}, {13, 77}, {13, 75}, {13, 76}, {16, 80}, {11, 59}, {19, 90}};
        for (int s = 0; s < 15; ++s)
            QTest::addRow("第%d套", s + 1) << s + 1 << figures[s][0] << figures[s][1];
    }
    void analysesMeetTheirFigures() {
        QFETCH(int, set);
        QFETCH(int, paragraphs);
        QFETCH(int, lines);
        const QList<Paragraph> p = sqlServerAnalysis(u"第%1套"_s.arg(set));
        QVERIFY2(!p.isEmpty(), "the set has no analysis");
        QCOMPARE(p.size(), paragraphs);
        int total = 0;
        CellFile asCells;
        QByteArray cells;
        // Builds a cell text in which each paragraph is headed by "@@ set paragraph" and followed
        // by its lines. Set 3's second paragraph, for instance, starts with "@@ 3 2".
        // CellFile::fromUtf8 then reads it, so the fact checkers see the analysis in the same form
        // as a paper.
        for (int i = 0; i < p.size(); ++i) {
            total += int(p[i].size());
            cells += "@@ " + QByteArray::number(set) + ' ' + QByteArray::number(i + 1) + '\n' +
                     p[i].join(u"\n"_s).toUtf8() + '\n';
            // The paragraph is joined with "\n" above. A break inside a line would therefore split
            // it into extra lines in the cell text, while the line total just counted would not
            // notice.
            for (const QString& line : p[i])
                QVERIFY2(!line.contains(u"\r"_s) && !line.contains(u"\n"_s), "a line holds a line break");
        }
        QCOMPARE(total, lines);
        asCells = CellFile::fromUtf8(cells);
        // Pads the set number to two digits, so set 7 gives "set07".
        const QString stem = u"src/mockexam/content/sqlanswers/set%1"_s.arg(set, 2, 10, QLatin1Char('0'));
        // Missing files are reported by path first, so the fact checks below never run against a
        // file that is not there.
        const QStringList missing = missingSourceFiles({stem + u".facts"_s, stem + u".quoted"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u"\n"_s)));
        QStringList problems = checkCellFacts(asCells, sourcePath(stem + u".facts"_s), u"%1 "_s.arg(set));
        problems += checkQuotedLines(asCells, sourcePath(stem + u".quoted"_s), u"%1 "_s.arg(set));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
    }

    void papersMeetTheirFacts_data() {
        QTest::addColumn<int>("set");
        for (int s = 1; s <= 15; ++s)
            QTest::addRow("第%d套", s) << s;
    }
    void papersMeetTheirFacts() {
        QFETCH(int, set);
        const QString stem = u"src/mockexam/content/sqlpapers/set%1"_s.arg(set, 2, 10, QLatin1Char('0'));
        const QStringList missing = missingSourceFiles({stem + u".cells"_s, stem + u".facts"_s, stem + u".quoted"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u"\n"_s)));
        QStringList problems = checkCellFacts(sqlServerPapers(), sourcePath(stem + u".facts"_s));
        problems += checkQuotedLines(sqlServerPapers(), sourcePath(stem + u".quoted"_s));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
        // Each paper must at least have its first cell, for example "15 1" for set 15.
        QVERIFY(sqlServerPapers().has(u"%1 1"_s.arg(set)));
    }

    void theRoadToThePaperOfSetOne() {
        Form16& paper = openPaper(u"第1套"_s);
        QVERIFY(paper.isVisible());
        QVERIFY(!t->get<Form10>().isVisible() && t->isLoaded<Form10>());
        QVERIFY(!t->get<Form47>().isVisible() && t->isLoaded<Form47>());
        QCOMPARE(t->get<Form10>().Text1->text().size(), 338);
        QCOMPARE(t->get<Form10>().Combo1->count(), 15);
        // Splitting on "\r\n" gives 201 pieces: an empty piece first, set 1's cells 1 to 47 in
        // order, then 153 empty slots up to 200. That is 200 line breaks in all, the same count as
        // the empty paper in aNameThatIsNoSetGivesAnEmptyPaperAndAnalysis.
        const QStringList lines = paper.Text1->text().split(u"\r\n"_s);
        QCOMPARE(lines.size(), 201);
        QCOMPARE(lines[0], QString());
        for (int slot = 1; slot <= 47; ++slot)
            QCOMPARE(lines[slot], sqlServerPapers().cell(u"1 %1"_s.arg(slot)));
        QVERIFY(!lines[47].isEmpty());
        for (int slot = 48; slot <= 200; ++slot)
            QVERIFY(lines[slot].isEmpty());
        // Opening a paper leaves the examinee folder in place and makes it the current directory.
        // canonicalPath is used so that the two paths compare equal however the local root is
        // spelled.
        QVERIFY(QFileInfo(t->local(u"exam/1501001"_s)).isDir());
        QCOMPARE(QDir::currentPath(), QDir(t->local(u"exam/1501001"_s)).canonicalPath());

        // 试题分析
        user::click(paper.Command4);
        Form51& answer = t->get<Form51>();
        QVERIFY(answer.isVisible());
        QVERIFY(!answer.Command2->isVisible());
        QCOMPARE(answer.Text1->text(), joinAnalysis(sqlServerAnalysis(u"第1套"_s)));
        // An empty analysis has 19 breaks. Each paragraph then adds one fewer than its line count,
        // so set 1's 71 lines in 15 paragraphs give 19 + 56 = 75.
        QCOMPARE(answer.Text1->text().count(u"\r\n"_s), 19 + 71 - 15);
        user::click(paper.Command4); // a second time replaces, never adds
        QCOMPARE(answer.Text1->text(), joinAnalysis(sqlServerAnalysis(u"第1套"_s)));
        QVERIFY(!answer.Command2->isVisible());

        // 上机练习说明
        user::chooseFromMenuBar(paper.menuBar, paper.HELP, paper.KSGY);
        Form19& notes = t->get<Form19>();
        QVERIFY(notes.isVisible());
        const QStringList items = notes.Label1->caption().split(QLatin1Char('\n'));
        QCOMPARE(items.size(), 2);
        QVERIFY(items[0].startsWith(u"（1）"_s) && items[1].startsWith(u"（2）"_s));
        QVERIFY(!notes.Label1->caption().contains(QLatin1Char('\r')));
        QCOMPARE(notes.Label2->caption(), u"Visual FoxPro6.0数据库软件下载页面"_s);
        QCOMPARE(paper.HELP->title(), u"帮助（&H)"_s);

        // 返回, 返回
        user::click(paper.Command1);
        settle();
        // 返回 unloads the paper, but Form10 keeps the chosen set. Form10's own Command1 then goes
        // back to Form47, with the SQL Server option still set.
        QVERIFY(!t->isLoaded<Form16>());
        Form10& sets = t->get<Form10>();
        QVERIFY(sets.isVisible());
        QCOMPARE(sets.Combo1->text(), u"第1套"_s);
        user::click(sets.Command1);
        settle();
        QVERIFY(t->get<Form47>().isVisible());
        QVERIFY(t->get<Form47>().Option1[0]->value());
    }

    void aChosenSetIsKeptWhenThePaperReturns() {
        Form16& paper = openPaper(u"第7套"_s);
        user::click(paper.Command1);
        settle();
        QCOMPARE(t->get<Form10>().Combo1->text(), u"第7套"_s);
        user::choose(t->get<Form10>().Combo1, u"第1套"_s);
        user::click(t->get<Form10>().Command2);
        QCOMPARE(t->get<Form16>().Text1->text().split(u"\r\n"_s).at(1), sqlServerPapers().cell(u"1 1"_s));
    }

    // The paper and the analysis shown are the chosen set's own: every line quoted for that set is
    // there, and some of them are not in what set 1 shows, which the candidate looked at first.
    void eachChosenSetShowsItsOwnPaperAndAnalysis_data() {
        QTest::addColumn<int>("set");
        for (int set : {2, 9, 15})
            QTest::addRow("第%d套", set) << set;
    }
    void eachChosenSetShowsItsOwnPaperAndAnalysis() {
        QFETCH(int, set);
        Form16& first = openPaper(u"第1套"_s);
        // readThenGoBack returns set 1's paper and analysis texts and leaves Form10 showing. These
        // texts are passed to checkShownQuotes as what the candidate saw first.
        const auto [firstPaper, firstAnalysis] = roads::readThenGoBack(*t, first.Text1, first.Command4, first.Command1);

        Form10& sets = t->get<Form10>();
        user::choose(sets.Combo1, u"第%1套"_s.arg(set));
        user::click(sets.Command2);
        Form16& paper = t->get<Form16>();
        // Two-digit file number; set 9 gives "09".
        const QString number = u"%1"_s.arg(set, 2, 10, QLatin1Char('0'));
        const QString prefix = u"%1 "_s.arg(set);
        QStringList problems = checkShownQuotes(
            paper.Text1->text(), sourcePath(u"src/mockexam/content/sqlpapers/set"_s + number + u".quoted"_s), prefix,
            firstPaper);
        user::click(paper.Command4);
        problems += checkShownQuotes(t->get<Form51>().Text1->text(),
                                     sourcePath(u"src/mockexam/content/sqlanswers/set"_s + number + u".quoted"_s),
                                     prefix, firstAnalysis);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
    }

    void aNameThatIsNoSetGivesAnEmptyPaperAndAnalysis_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("第16套") << u"第16套"_s;
        QTest::newRow("1") << u"1"_s;
        QTest::newRow("第1套 and a blank") << u"第1套 "_s;
    }
    // Only exact set names count: "第16套" is past the 15 sets, a bare "1" has no surrounding
    // characters, and a trailing blank spoils "第1套". Each of these gives 200 blank paper lines and
    // 19 blank analysis lines.
    void aNameThatIsNoSetGivesAnEmptyPaperAndAnalysis() {
        QFETCH(QString, typed);
        Form16& paper = openPaper(typed, true);
        QCOMPARE(paper.Text1->text(), u"\r\n"_s.repeated(200));
        user::click(paper.Command4);
        QCOMPARE(t->get<Form51>().Text1->text(), u"\r\n"_s.repeated(19));
        QVERIFY(!t->get<Form51>().Command2->isVisible());
    }

    void theAnalysisOfSetOne() {
        const QList<Paragraph> p = sqlServerAnalysis(u"第1套"_s);
        QCOMPARE(p.size(), 15);
        QList<int> lines;
        int total = 0;
        for (const Paragraph& para : p) {
            lines << int(para.size());
            total += int(para.size());
        }
        // These counts sum to 71, the figure analysesMeetTheirFigures expects for set 1.
        QCOMPARE(lines, (QList<int>{11, 6, 3, 5, 4, 4, 4, 4, 6, 4, 4, 4, 4, 4, 4}));
        QCOMPARE(total, 71);
        QCOMPARE(p[0][0], u"1、用SQL语句建立数据库“计算机系学生”："_s);
        QCOMPARE(p[0][1], QueryAnalyserOpening);
        QCOMPARE(p[0][2], u"（2）在查询窗口中输入T-SQL命令：CREATE DATABASE 计算机系学生"_s);
        QCOMPARE(p[0][4], u"用企业管理器在其中创建“computer”表："_s);
        QCOMPARE(p[0][5], QString());
        QCOMPARE(p[0][9], u"（4）选定num列，打开快捷菜单，设置为主键，最后关闭表定义窗口。"_s);
        QCOMPARE(p[1][0], u"2、（1）打开企业管理器，逐层展开“控制台根目录”，在数据库“计算机系学生”下面“表”目录中找到“computer”表，打开其快捷菜单或“操作”下拉菜单，指向“打开表”选项并在二级菜单中单击“返回所有行”选项。"_s);
        QCOMPARE(p[3][0], u"4、启动SQL Server 2000，单击“工具”按钮，双击“查询分析器”，弹出“连接到SQL Server”窗口，默认选择“Wndows身份验证”，单击“确定”按钮，弹出“查询”窗口。"_s);
        QCOMPARE(p[3][1], u"（1）在查询窗口输入如下语句："_s);
        QCOMPARE(p[3][2], u" USE 计算机系学生"_s);
        QCOMPARE(p[6][2], u" SELECT SQL2000+ flash+net AS 总分,(SQL2000+flash+net)/3 AS 平均分 FROM computer ORDER BY SQL2000+flash+ net DESC "_s);
        QCOMPARE(p[8][3], u"或者输入下面语句："_s);
        QCOMPARE(p[13][0], u"（11）启动SQL Server 2000后，打开查询分析器，在查询窗口输入如下语句："_s);
        QCOMPARE(p[14][2], u"ALTER TABLE computer ADD c语言 float"_s);
        // Paragraphs 4 to 15 (indices 3 to 14) end with StatementClosing; the first three are not
        // checked for it.
        for (int i = 3; i < 15; ++i)
            QCOMPARE(p[i].last(), StatementClosing);
        const QString text = joinAnalysis(p);
        QVERIFY(text.endsWith(u"\r\n"_s.repeated(5)));
        QVERIFY(!text.startsWith(u"\r\n"_s));
    }

    void answerButtonComesBackOnlyAfterClose() {
        Form16& paper = openPaper(u"第1套"_s);
        user::click(paper.Command4);
        user::click(t->get<Form51>().Command1); // 关闭
        settle();
        // 关闭 unloads Form51, so get() builds a new one in which Command2 is not hidden. Opening
        // the analysis through Command4 hides it again.
        QVERIFY(!t->isLoaded<Form51>());
        QVERIFY(!t->get<Form51>().Command2->isHidden()); // a fresh window has it
        user::click(paper.Command4);
        QVERIFY(!t->get<Form51>().Command2->isVisible());
        // A right press on the paper text opens a menu with the single item 内容不可改动.
        const user::PoppedMenu menu = user::rightPress(paper.Text1);
        QVERIFY(menu.opened);
        QCOMPARE(menu.items, QStringList{u"内容不可改动"_s});
    }

    void theExamineeFolderIsOnlyEnteredWhenItExists() {
        QDir(t->local(QString())).mkpath(u"exam/1501001"_s);
        openPaper(u"第1套"_s);
        // The file layer records the folder check and the chdir in that order, with backslashed c:
        // paths, and makes no other calls.
        QCOMPARE(t->files.calls, (QStringList{u"exists c:\\exam\\1501001"_s, u"chdir c:\\exam\\1501001"_s}));
    }

    void look() {
        Form10& sets = chooseDatabase(true);
        // saveLook returns the path of the picture it writes; the test checks that the file exists
        // for both the set list and the paper.
        QVERIFY(QFile::exists(saveLook(&sets, u"mockexam-Form10"_s)));
        user::click(sets.Command2);
        QVERIFY(QFile::exists(saveLook(&t->get<Form16>(), u"mockexam-Form16"_s)));
    }
};

PELLORIN_TEST_MAIN(Tst_mockexam)
#include "tst_mockexam.moc"
