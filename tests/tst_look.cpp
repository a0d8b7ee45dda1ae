#include "support/Roads.h"
#include "support/TestProgram.h"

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
#include "study/StudyCatalogue.h"
#include "studytexts/StudyTextLoaders.h"
#include "unitpractice/ChoiceReview.h"
#include "unitpractice/Form4.h"
#include "unitpractice/Form65.h"
#include "unitpractice/Form8.h"
#include "vfppaper/Form17.h"

#include <QApplication>
#include <QFile>
#include <QMap>
#include <QMenuBar>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextLayout>

using namespace Qt::StringLiterals;

// How every window looks to the candidate: every window once, with its picture written under the build
// folder, and the faults a person would see on screen: captions cut off, a menu bar that hides its
// menus, ruled tables whose columns do not line up.
namespace {

// ---- What the original faces give: 宋体 and 黑体 draw an ASCII character half an em wide and any other
// character a whole em, and space lines by the em.

int emPixels(const QFont& f) {
    return QFontInfo(f).pixelSize();
}

bool isAscii(QChar c) {
    return c.unicode() < 0x80;
}

// The lines with glyphs that a caption takes in 宋体 at the given width: breaks fall after blanks and around any
// character beyond ASCII; a run of ASCII letters stays whole; blanks at the end of a line hang.
int songLineCount(const QString& caption, int em, int width, bool wrap) {
    QStringList paragraphs = QString(caption).replace(u"\r\n"_s, u"\n"_s).split(QLatin1Char('\n'));
    while (paragraphs.size() > 1 && paragraphs.last().trimmed().isEmpty())
        paragraphs.removeLast(); // lines without glyphs cannot be cut
    if (!wrap)
        return int(paragraphs.size());
    int lines = 0;
    for (const QString& para : paragraphs) {
        // Units that may not be split: an ASCII word (with the blanks after it), or one wide character.
        QList<QPair<int, int>> units; // width of the unit without its trailing blanks, with them
        int i = 0;
        while (i < para.size()) {
            int w = 0;
            if (!isAscii(para[i])) {
                w = em;
                ++i;
            } else {
                while (i < para.size() && isAscii(para[i]) && para[i] != QLatin1Char(' ')) {
                    w += em / 2;
                    ++i;
                }
            }
            int blanks = 0;
            while (i < para.size() && para[i] == QLatin1Char(' ')) {
                blanks += em / 2;
                ++i;
            }
            units.append({w, w + blanks});
        }
        int count = 1, x = 0;
        for (const auto& [ink, full] : units) {
            if (x > 0 && x + ink > width) {
                ++count;
                x = 0;
            }
            x += full;
        }
        lines += count;
    }
    return lines;
}

// The width of a one-line caption in 宋体.
int songWidth(const QString& caption, int em) {
    int width = 0;
    for (QChar c : caption)
        width += isAscii(c) ? em / 2 : em;
    return width;
}

QString shownText(const QString& caption) {
    QString s = caption;
    s.remove(QLatin1Char('&'));
    return s;
}

// The bounding box of the caption's ink inside the label's contents, as the label paints it when it has
// room to spare above and below; clipped away where it has not.
QRect labelInk(Label* label) {
    const QSize keep = label->size();
    const bool fill = label->autoFillBackground();
    const int spare = keep.height() * 2 + 32;
    const Qt::Alignment vertical = label->alignment() & Qt::AlignVertical_Mask;
    const int above = vertical == Qt::AlignVCenter ? spare : vertical == Qt::AlignBottom ? 2 * spare : 0;
    label->setAutoFillBackground(false);
    label->resize(keep.width(), keep.height() + 2 * spare);
    QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const QMargins frame(label->contentsRect().left(), label->contentsRect().top(),
                         label->width() - 1 - label->contentsRect().right(),
                         label->height() - 1 - label->contentsRect().bottom());
    label->resize(keep);
    label->setAutoFillBackground(fill);
    QRect ink;
    for (int y = frame.top(); y < image.height() - frame.bottom(); ++y)
        for (int x = frame.left(); x < image.width() - frame.right(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                ink |= QRect(x, y, 1, 1);
    return ink.translated(0, -above);
}

// The ink of a caption drawn by the style in a rectangle with the given alignment.
QRect styledInk(const QFontMetricsF& fm, const QRect& box, int flags, const QString& text) {
    const QRectF lines = fm.boundingRect(QRectF(box), flags, text);
    const QStringList rows = shownText(text).split(QLatin1Char('\n'));
    const QRectF firstInk = fm.tightBoundingRect(rows.first());
    const QRectF lastInk = fm.tightBoundingRect(rows.last());
    const double top = lines.top() + fm.ascent() + firstInk.top();
    const double bottom = lines.bottom() - fm.descent() + lastInk.bottom();
    return QRectF(lines.left(), top, lines.width(), bottom - top).toAlignedRect();
}

QString where(QWidget* w) {
    return w->window()->objectName() + u"."_s + w->objectName();
}

QString inkProblem(QWidget* w, const QString& caption, const QRect& ink, const QRect& room) {
    return u"%1 \"%2\": its ink %3,%4 %5x%6 leaves the room %7,%8 %9x%10"_s.arg(where(w), caption)
        .arg(ink.x())
        .arg(ink.y())
        .arg(ink.width())
        .arg(ink.height())
        .arg(room.x())
        .arg(room.y())
        .arg(room.width())
        .arg(room.height());
}

// Every caption of the window that fits its control in the original faces must fit here, whole.
QStringList captionProblems(QWidget* window) {
    QStringList problems;
    for (Label* l : window->findChildren<Label*>()) {
        if (l->text().trimmed().isEmpty())
            continue;
        const QRect inside = l->contentsRect();
        const int em = emPixels(l->font());
        const int songLines = songLineCount(l->text(), em, inside.width(), l->wordWrap());
        if (songLines * em > inside.height())
            continue; // cut in the original too
        const QRect ink = labelInk(l);
        if (!inside.contains(ink))
            problems << inkProblem(l, l->text(), ink, inside);
    }
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        if (b->text().isEmpty())
            continue;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const QRect box = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        const QFontMetricsF fm(b->font());
        const QRect ink = styledInk(fm, box, Qt::AlignCenter | Qt::TextShowMnemonic, b->text());
        const int em = emPixels(b->font());
        if (em > b->height() || songWidth(shownText(b->text()), em) > b->width())
            continue; // cut in the original too
        if (!b->rect().contains(ink))
            problems << inkProblem(b, b->text(), ink, b->rect());
    }
    for (QRadioButton* o : window->findChildren<QRadioButton*>()) {
        if (o->text().isEmpty())
            continue;
        QStyleOptionButton opt;
        opt.initFrom(o);
        opt.text = o->text();
        const QRect box = o->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, o);
        const int em = emPixels(o->font());
        if (em > o->height() || songWidth(shownText(o->text()), em) > o->width() - box.left())
            continue; // cut in the original too
        const QFontMetricsF fm(o->font());
        const QRect ink = styledInk(fm, box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, o->text());
        if (!o->rect().contains(ink))
            problems << inkProblem(o, o->text(), ink, o->rect());
    }
    for (QGroupBox* g : window->findChildren<QGroupBox*>()) {
        if (g->title().isEmpty())
            continue;
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.lineWidth = 1;
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        opt.textAlignment = g->alignment();
        const QRect box = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        const int em = emPixels(g->font());
        if (em > g->height() || songWidth(shownText(g->title()), em) > g->width())
            continue; // cut in the original too
        const QFontMetricsF fm(g->font());
        const QRect ink = styledInk(fm, box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, g->title());
        if (!g->rect().contains(ink))
            problems << inkProblem(g, g->title(), ink, g->rect());
    }
    return problems;
}

// A menu bar spans its window above the client area and is as high as its menus' titles.
QStringList menuBarProblems(QWidget* window) {
    QStringList problems;
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        if (!bar->isVisible())
            problems << where(bar) + u" is not visible"_s;
        if (bar->geometry().topLeft() != QPoint(0, 0))
            problems << where(bar) + u" does not sit at the top left"_s;
        if (bar->width() != window->width())
            problems
                << u"%1 is %2 px wide in a window %3 px wide"_s.arg(where(bar)).arg(bar->width()).arg(window->width());
        const int content = bar->sizeHint().height(); // its titles laid out over the window's width
        if (bar->height() < content)
            problems << u"%1 is %2 px high, its menus need %3"_s.arg(where(bar)).arg(bar->height()).arg(content);
        for (QAction* a : bar->actions())
            if (!bar->rect().contains(bar->actionGeometry(a)))
                problems << u"%1: %2 lies outside the bar"_s.arg(where(bar), a->text());
        for (QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            auto* line = qobject_cast<LineControl*>(w);
            const int top = line ? qMin(line->from().y(), line->to().y()) : w->y();
            if (w != bar && !w->isWindow() && top < bar->height())
                problems << u"%1 lies under the menu bar"_s.arg(where(w));
        }
    }
    return problems;
}

} // namespace

class Tst_look : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgram> t;

    Form2& study() { return t->get<Form2>(); }
    void chooseSection(bool sqlServer, const QString& chapter, const QString& section) {
        QTest::mouseClick(study().Option1[sqlServer ? 1 : 0], Qt::LeftButton);
        if (study().Combo1->text() != chapter)
            user::choose(study().Combo1, chapter);
        if (study().Combo2->text() != section)
            user::choose(study().Combo2, section);
    }

    // Shows a window the way the candidate comes to see it, where a road leads there.
    Form* showWindow(const QString& name) {
        roads::reach(*t, name);
        return t->forms().findByName(name);
    }

    // The candidate opens 帮助 on the menu bar with the mouse, then chooses 上机练习说明.
    template <class Paper> void openHelp(Paper& paper) {
        user::chooseFromMenuBar(paper.menuBar, paper.HELP, paper.KSGY);
    }

private slots:
    void init() { t = std::make_unique<TestProgram>(); }
    void cleanup() {
        t.reset();
        QCOMPARE(visibleWindows(), QStringList());
    }

    void everyWindow_data() { roads::addWindowRows(); }
    void everyWindow() {
        QFETCH(QString, window);
        Form* f = showWindow(window);
        QVERIFY(f);
        QVERIFY(f->isVisible());
        QVERIFY(QFile::exists(saveLook(f, u"look-"_s + window)));
        const QStringList problems = captionProblems(f) + menuBarProblems(f);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
    }

    // The chapter and section captions are set by the study window when the window opens; the longest
    // chapter captions take two lines.
    void exerciseWindowsUnderTheLongestCaptions_data() {
        QTest::addColumn<bool>("sqlServer");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("section");
        for (const CatalogueSection& s : studyCatalogue()) {
            const bool longChapter = s.chapter.size() >= 9 && s.section == catalogueChapter(s.chapter)->section;
            if (longChapter || s.section.size() >= 11)
                QTest::addRow("%s %s", qPrintable(s.chapter), qPrintable(s.section))
                    << (s.database == ExamDatabase::SqlServer) << s.chapter << s.section;
        }
    }
    void exerciseWindowsUnderTheLongestCaptions() {
        QFETCH(bool, sqlServer);
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        t->forms().show<Form2>();
        chooseSection(sqlServer, chapter, section);
        user::click(study().Command2);
        Form* exercise = t->isLoaded<Form7>() ? static_cast<Form*>(&t->get<Form7>()) : &t->get<Form40>();
        QVERIFY(exercise->isVisible());
        QCOMPARE(exercise->findChild<Label*>(u"Label5"_s)->caption(), chapter);
        QCOMPARE(exercise->findChild<Label*>(u"Label4"_s)->caption(), section);
        saveLook(exercise, u"look-%1-%2-%3"_s.arg(exercise->objectName(), chapter, section));
        const QStringList problems = captionProblems(exercise);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
    }

    // The paper windows' help menu: the candidate sees 帮助 on the menu bar and opens it with the mouse;
    // the controls keep their places below the bar, which spans the window however wide it is.
    void helpMenusOpenWithTheMouse_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("designHeight"); // twips
        QTest::newRow("Form16") << u"Form16"_s << 6420;
        QTest::newRow("Form17") << u"Form17"_s << 6570;
        QTest::newRow("Form36") << u"Form36"_s << 6120;
    }
    void helpMenusOpenWithTheMouse() {
        QFETCH(QString, window);
        QFETCH(int, designHeight);
        Form* f = showWindow(window);
        QVERIFY(f);
        QMenuBar* bar = f->findChild<QMenuBar*>();
        QVERIFY(bar);
        QVERIFY(bar->height() > 0);
        QCOMPARE(f->height(), twips::px(designHeight) + bar->height());
        QCOMPARE(f->findChild<Frame*>(u"Frame1"_s)->pos(), QPoint(8, 8 + bar->height()));
        if (auto* p16 = qobject_cast<Form16*>(f))
            openHelp(*p16);
        else if (auto* p17 = qobject_cast<Form17*>(f))
            openHelp(*p17);
        else
            openHelp(*qobject_cast<Form36*>(f));
        QVERIFY(t->get<Form19>().isVisible());
        QVERIFY(t->get<Form19>().Label1->caption().startsWith(u"（1）"_s));
        f->showMaximized();
        QTRY_VERIFY(f->width() > twips::px(9870));
        QStringList problems = menuBarProblems(f);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
        f->showNormal();
        f->resize(f->width() - 100, f->height());
        problems = menuBarProblems(f);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
    }

    // The ruled tables of the study texts are laid out with blanks for 宋体: a cell starts at the same
    // pixel column in every row of its table.
    void studyTextTablesStayInLine_data() {
        QTest::addColumn<bool>("sqlServer");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("section");
        for (const CatalogueSection& s : studyCatalogue())
            QTest::addRow("%s %s", qPrintable(s.chapter), qPrintable(s.section))
                << (s.database == ExamDatabase::SqlServer) << s.chapter << s.section;
    }
    void studyTextTablesStayInLine() {
        QFETCH(bool, sqlServer);
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        t->forms().show<Form2>();
        chooseSection(sqlServer, chapter, section);
        TextBox* box = study().Text1;
        QTextDocument* doc = box->document();
        const qreal blank = QFontMetricsF(box->font()).horizontalAdvance(QLatin1Char(' '));
        auto isRule = [](const QString& line) {
            const QString s = line.trimmed();
            return s.size() >= 10 && s.count(QLatin1Char('-')) == s.size();
        };
        QList<int> rules;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            if (isRule(b.text()))
                rules << b.blockNumber();
        QStringList problems;
        QStringList rows;                      // every table row checked
        QMap<int, QMap<int, QString>> columns; // 宋体 column → pixel x → the row that put it there
        auto checkTable = [&] {
            for (auto c = columns.cbegin(); c != columns.cend(); ++c) {
                if (c->size() < 2)
                    continue;
                QString problem = u"column %1 starts at different x:"_s.arg(c.key());
                for (auto x = c->cbegin(); x != c->cend(); ++x)
                    problem += u"\n  x %1: %2"_s.arg(x.key()).arg(x.value());
                problems << problem;
            }
            columns.clear();
        };
        for (int r = 0; r + 1 < rules.size(); ++r) {
            if (rules[r + 1] - rules[r] > 12) { // prose between two tables
                checkTable();
                continue;
            }
            for (int n = rules[r] + 1; n < rules[r + 1]; ++n) {
                const QTextBlock b = doc->findBlockByNumber(n);
                box->document()->documentLayout()->blockBoundingRect(b);
                QTextLayout* layout = b.layout();
                const QString text = b.text();
                rows << text;
                int column = 0;
                for (int i = 0; i < text.size(); ++i) {
                    if (text[i] != QLatin1Char(' ') && (i == 0 || text[i - 1] == QLatin1Char(' '))) {
                        // A cell starts where the blank before it ends (a narrow symbol may stand inside its
                        // columns, away from the cell's edge, as in 宋体).
                        const QTextLine line = layout->lineForTextPosition(i);
                        const qreal x = i == 0 ? line.cursorToX(0) : line.cursorToX(i - 1) + blank;
                        if (line.lineNumber() == 0 && layout->lineForTextPosition(qMax(0, i - 1)).lineNumber() == 0)
                            columns[column][qRound(x)] = text.trimmed();
                    }
                    column += isAscii(text[i]) ? 1 : 2;
                }
            }
        }
        checkTable();
        // A picture of the text at a table row with a middle dot, where there is one, else at its first table.
        const QString shown = rows.filter(QChar(0x00B7)).value(0, rows.value(0));
        if (!shown.isEmpty()) {
            box->setTextCursor(doc->find(shown));
            box->centerCursor();
            saveLook(&study(), u"look-Form2-%1"_s.arg(section));
        }
        if (section == u"数据与数据运算"_s) { // the table of the macro operator, 表1.7
            QVERIFY(!rows.filter(u"&与·"_s).isEmpty());
            QVERIFY(!rows.filter(u"[·<字符型表达式>]"_s).isEmpty());
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
    }
};

PELLORIN_TEST_MAIN(Tst_look)
#include "tst_look.moc"
