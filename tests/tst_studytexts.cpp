/*
 * Checks the study texts built into the program. Each vfp and sql text is run through checkText
 * against its figures entry and its own .expect file. The checker is fed faulty texts to prove it
 * reports each fault, the content-file readers are checked for their CRLF output, and the vfp
 * loaders are checked for which ItemTable rows they fill and when. Every test works on a fresh
 * TestProgram made in init and destroyed in cleanup.
 */
#include "support/TestProgram.h"

#include "runtime/Content.h"
#include "study/SqlServerStudyTexts.h"
#include "studytexts/StudyTextLoaders.h"
#include "studytexts/TextCheck.h"

#include <QApplication>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {
// Builds the path of an expectations file in the source tree; for example folder "study" and stem
// "sql03" give <source dir>/src/study/content/sql03.expect.
QString expectationsPath(const QString& folder, const QString& stem) {
    return u"%1/src/%2/content/%3.expect"_s.arg(QStringLiteral(PELLORIN_SOURCE_DIR), folder, stem);
}
} // namespace

class Tst_studytexts : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgram> t;
    // The program's item table, whose rows the loaders write; usable only between init and
    // cleanup, while t exists.
    ItemTable& items() { return t->program.items; }

private slots:
    void init() { t = std::make_unique<TestProgram>(); }
    void cleanup() {
        // The program is torn down before the check, so the comparison proves that nothing it
        // created is left as a visible window.
        t.reset();
        QCOMPARE(visibleWindows(), QStringList());
    }

    // Every study text against its catalogue row and the lines its expectations fix.
    void textsMeetTheirFigures_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("row");
        // One data row per figures entry, named by kind and row, so a failure names the text that
        // broke.
        for (const TextFigures& f : vfpTextFigures())
            QTest::addRow("vfp %d", f.row) << u"vfp"_s << f.row;
        for (const TextFigures& f : sqlTextFigures())
            QTest::addRow("sql %d", f.row) << u"sql"_s << f.row;
    }
    void textsMeetTheirFigures() {
        QFETCH(QString, kind);
        QFETCH(int, row);
        const bool vfp = kind == u"vfp"_s;
        const QString text = vfp ? vfpStudyText(row) : sqlServerStudyText(row);
        // The list is indexed with row - 1, which relies on each figures list holding its entries
        // in row order from row 1.
        const TextFigures& figures = (vfp ? vfpTextFigures() : sqlTextFigures())[row - 1];
        // vfp expectations live under studytexts and sql ones under study; the stem pads the row
        // to two digits, so sql row 7 reads sql07.expect.
        QFile file(expectationsPath(vfp ? u"studytexts"_s : u"study"_s,
                                    u"%1%2"_s.arg(kind).arg(row, 2, 10, QLatin1Char('0'))));
        QVERIFY2(file.open(QIODevice::ReadOnly),
                 qPrintable(u"cannot read %1: %2"_s.arg(file.fileName(), file.errorString())));
        const QString expect = QString::fromUtf8(file.readAll());
        // An empty file fails by itself, so a lost expectations text cannot pass by checking
        // nothing.
        QVERIFY2(!expect.isEmpty(), qPrintable(file.fileName() + u" is empty"_s));
        const QStringList problems = checkText(text, figures, expect);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
    }

    void libraryTotals() {
        int characters = 0, lines = 0;
        for (int row = 1; row <= 15; ++row) {
            characters += int(vfpStudyText(row).size());
            // Lines are counted as CRLF breaks plus one, so a text with no break counts as one
            // line; size counts UTF-16 units.
            lines += int(vfpStudyText(row).count(u"\r\n"_s)) + 1;
        }
        QCOMPARE(characters, 74764);
        QCOMPARE(lines, 2206);
        // Sums the sizes over an inclusive row range; the three ranges split rows 1 to 15, and
        // 7037 + 24448 + 43279 gives the 74764 total checked above.
        auto size = [](int first, int last) {
            int n = 0;
            for (int r = first; r <= last; ++r)
                n += int(vfpStudyText(r).size());
            return n;
        };
        QCOMPARE(size(1, 2), 7037);
        QCOMPARE(size(3, 4), 24448);
        QCOMPARE(size(5, 15), 43279);
        int sqlCharacters = 0, sqlLines = 0;
        // The sql texts are rows 1 to 14, counted the same way.
        for (int k = 1; k <= 14; ++k) {
            sqlCharacters += int(sqlServerStudyText(k).size());
            sqlLines += int(sqlServerStudyText(k).count(u"\r\n"_s)) + 1;
        }
        QCOMPARE(sqlCharacters, 22058);
        QCOMPARE(sqlLines, 458);
    }

    // The checker itself catches what it is there for.
    void checkFindsFaults_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expect");
        QTest::addColumn<QString>("fault");
        // Each row gives a text, an expectations text and a fragment that must appear somewhere in
        // the problems reported.
        QTest::newRow("tab") << u"a\tb"_s << QString() << u"tab"_s;
        QTest::newRow("lone LF") << u"a\nb"_s << QString() << u"lone CR or LF"_s;
        QTest::newRow("leading break") << u"\r\na"_s << QString() << u"begins or ends"_s;
        QTest::newRow("wrong line") << u"考点一、x\r\n\r\ny"_s << u"line\t1\t考点一、y"_s << u"line 1 is"_s;
        // "has" asks for some line of the text to read c, and no line does.
        QTest::newRow("missing quote") << u"a\r\n\r\nb"_s << u"has\tc"_s << u"no line is"_s;
        QTest::newRow("double empty") << u"a\r\n\r\n\r\nb"_s << QString() << u"both empty"_s;
    }
    void checkFindsFaults() {
        QFETCH(QString, text);
        QFETCH(QString, expect);
        QFETCH(QString, fault);
        const TextMeasure m = measureText(text);
        // The figures take their character and line counts from the text's own measure, so those
        // always match and only the planted fault is reported.
        const TextFigures figures{1, m.characters, m.lines, 2, -1, false};
        const QStringList problems = checkText(text, figures, expect);
        // Only containment is checked, so other problems reported alongside do not fail the row.
        QVERIFY2(problems.join(u"\n"_s).contains(fault), qPrintable(problems.join(u"\n"_s)));
    }

    void contentFilesBecomeCrLfTexts() {
        // The last line break is dropped and every remaining LF becomes CRLF; spaces at a line's
        // end stay, and a file that is only a break gives an empty text.
        QCOMPARE(contentFromFile("a \nb\n"), u"a \r\nb"_s);
        QCOMPARE(contentFromFile("\n"), QString());
        // Each "@@ key" line opens a cell that runs to the next header, its last break dropped:
        // cell 2 has no lines and is empty, cell 3 keeps its single space, and keys come in file
        // order.
        const CellFile cells = CellFile::fromUtf8("@@ 1\nx\n\ny\n@@ 2\n@@ 3\n \n");
        QCOMPARE(cells.keys(), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
        QCOMPARE(cells.cell(u"1"_s), u"x\r\n\r\ny"_s);
        QCOMPARE(cells.cell(u"2"_s), QString());
        QCOMPARE(cells.cell(u"3"_s), u" "_s);
        QVERIFY(!cells.has(u"4"_s));
    }

    void loadFillsTheRowsOfUnitsNotLoaded() {
        // The first load fills rows 1 to 15 only, leaving rows 0 and 16 empty, and leaves the
        // three loader forms loaded without showing any of them.
        loadVfpStudyTexts(t->forms());
        for (int row = 1; row <= 15; ++row)
            QCOMPARE(items().itemText(row), vfpStudyText(row));
        QCOMPARE(items().itemText(16), QString());
        QCOMPARE(items().itemText(0), QString());
        QVERIFY(t->isLoaded<Form6>() && t->isLoaded<Form44>() && t->isLoaded<Form67>());
        QCOMPARE(visibleWindows(), QStringList());

        for (int row = 1; row <= 15; ++row)
            items().setItemText(row, u"exercise"_s);
        loadVfpStudyTexts(t->forms()); // loaded units keep their rows
        // While the loader forms stay loaded, a second load leaves the rows as written and does
        // not load Form6 again.
        QCOMPARE(items().itemText(1), u"exercise"_s);
        QCOMPARE(items().itemText(15), u"exercise"_s);
        QCOMPARE(t->forms().loadCount(u"Form6"_s), 1);

        // A reload loads each loader form a second time and so restores every row.
        reloadVfpStudyTexts(t->forms());
        for (int row = 1; row <= 15; ++row)
            QCOMPARE(items().itemText(row), vfpStudyText(row));
        QCOMPARE(t->forms().loadCount(u"Form6"_s), 2);
        QCOMPARE(t->forms().loadCount(u"Form67"_s), 2);
    }

    void unloadingTheLoadersKeepsTheRows() {
        loadVfpStudyTexts(t->forms());
        t->forms().unload<Form6>();
        t->forms().unload<Form44>();
        t->forms().unload<Form67>();
        // Unloading the loaders leaves the rows they wrote; a load after that loads them anew and
        // rewrites row 3.
        QCOMPARE(items().itemText(2), vfpStudyText(2));
        items().setItemText(3, u"item"_s);
        loadVfpStudyTexts(t->forms());
        QCOMPARE(items().itemText(3), vfpStudyText(3));
    }

    void theSamplePictureWindowNeverTouchesTheRows() {
        loadVfpStudyTexts(t->forms());
        items().setItemText(3, u"第三题"_s);
        t->forms().show<Form44>(); // loaded and hidden: only shown
        QCOMPARE(items().itemText(3), u"第三题"_s);
        user::closeBox(&t->get<Form44>());
        QVERIFY(!t->isLoaded<Form44>());
        // Closing the box unloaded Form44; showing it again loads it, yet row 3 keeps its changed
        // text, while row 4, never changed, still holds its study text.
        t->forms().show<Form44>(); // after the candidate closed it
        QCOMPARE(items().itemText(3), u"第三题"_s);
        QCOMPARE(items().itemText(4), vfpStudyText(4));
        Form44& samples = t->get<Form44>();
        QCOMPARE(samples.windowTitle(), u"样张"_s);
        const QList<QSize> sizes = {{253, 282}, {184, 235}, {262, 372}, {257, 245}};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(samples.Image[i]->pixmap().size(), sizes[i]);
            // Each image control is sized to its own pixmap.
            QCOMPARE(samples.Image[i]->size(), sizes[i]);
        }
    }
};

PELLORIN_TEST_MAIN(Tst_studytexts)
#include "tst_studytexts.moc"
