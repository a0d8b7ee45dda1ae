// The trainer as a candidate meets it with the keyboard, the mouse and a screen reader: typing after a
// right press, the arrow keys in the lists, what each control is read as, and no road that leaves the
// program running with nothing on screen.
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
#include "studytexts/StudyTextLoaders.h"
#include "unitpractice/ChoiceReview.h"
#include "unitpractice/Form4.h"
#include "unitpractice/Form65.h"
#include "unitpractice/Form8.h"
#include "vfppaper/Form17.h"

#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>


using namespace Qt::StringLiterals;

namespace {
QString accessibleName(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// What a button or option shows: its caption, a mnemonic's ampersand drawn as an underline.
QString shownCaption(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && ++i == text.size())
            break;
        out += text.at(i);
    }
    return out;
}

bool looksLikeAControlName(const QString& name) {
    static const QRegularExpression re(u"^(Label|Command|Text|Combo|Option|Frame|Image|Line|cmd|Timer)_?\\d*$"_s);
    return re.match(name).hasMatch();
}

// Checks what a screen reader reads for every visible control of a window; returns the failures.
QStringList misreadControls(QWidget* window) {
    QStringList wrong;
    auto fail = [&](QWidget* w, const QString& read, const QString& shown) {
        wrong << u"%1.%2 read as \"%3\", shows \"%4\""_s.arg(window->objectName(), w->objectName(), read, shown);
    };
    QStringList labelTexts;
    for (auto* l : window->findChildren<Label*>())
        if (l->isVisible())
            labelTexts << l->text();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->objectName().isEmpty())
            continue;
        const QString read = accessibleName(w);
        QString shown;
        if (auto* l = qobject_cast<Label*>(w)) {
            shown = l->text();
            if (read != shown)
                fail(w, read, shown);
        } else if (auto* o = qobject_cast<OptionButton*>(w)) {
            // An option too narrow for its caption shows the button alone.
            QStyleOptionButton opt;
            opt.initFrom(o);
            opt.text = o->text();
            const QRect contents = o->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, o);
            const bool captionFits = contents.width() >= o->fontMetrics().horizontalAdvance(o->text());
            shown = captionFits ? shownCaption(o->text()) : QString();
            // An option whose caption stands in the label beside it is read by that label.
            if (shown.isEmpty() ? !labelTexts.contains(read) || read.isEmpty() : read != shown)
                fail(w, read, shown);
        } else if (auto* b = qobject_cast<CommandButton*>(w)) {
            shown = shownCaption(b->text());
            if (read != shown)
                fail(w, read, shown);
        } else if (auto* f = qobject_cast<Frame*>(w)) {
            // A title placed above the window's edge is not on screen.
            const bool titleOnScreen = f->mapTo(window, QPoint(0, f->fontMetrics().height() / 2)).y() >= 0;
            shown = titleOnScreen ? shownCaption(f->title()) : QString();
            if (read != shown)
                fail(w, read, shown);
        } else if (auto* c = qobject_cast<ComboBox*>(w)) {
            // A list is read by the text it shows, its label by the relation.
            shown = c->text();
            if (read != shown)
                fail(w, read, shown);
        } else if (qobject_cast<TextBox*>(w)) {
            // A text box is named for what it holds; its value is what it shows.
            if (read.isEmpty() || looksLikeAControlName(read))
                fail(w, read, u"(a name for what it holds)"_s);
            continue;
        } else {
            continue;
        }
        if (looksLikeAControlName(read) && !(window->objectName() == u"Form49"_s && read == w->objectName()))
            fail(w, read, shown);
    }
    return wrong;
}
} // namespace

class Tst_access : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgram> t;

    Form2& study() { return t->get<Form2>(); }
    void reach(const QString& window) { roads::reach(*t, window); }

private slots:
    void init() { t = std::make_unique<TestProgram>(); }
    void cleanup() {
        t.reset();
        QCOMPARE(visibleWindows(), QStringList());
    }

    // After a right press on an editable box the notice comes and goes, and the candidate's typing
    // still lands in the box, at the caret, with the selection and the scroll position as they were.
    void typingAfterARightPress_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("study window") << u"Form2"_s;
        QTest::newRow("hint window") << u"Form30"_s;
        QTest::newRow("text exercise") << u"Form7"_s;
        QTest::newRow("unit exercise") << u"Form8"_s;
    }
    void typingAfterARightPress() {
        QFETCH(QString, window);
        reach(window);
        Form* f = t->forms().findByName(window);
        QVERIFY(f && f->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(f));
        auto* box = f->findChild<TextBox*>(u"Text1"_s);
        QVERIFY(!box->isReadOnly());
        QString text;
        for (int i = 1; i <= 60; ++i)
            text += u"第%1行\r\n"_s.arg(i);
        box->setText(text);
        // The candidate clicks into the box, scrolls down a little and selects a word.
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(box->hasFocus());
        QScrollBar* bar = box->verticalScrollBar();
        bar->setValue(bar->maximum() / 2);
        QVERIFY(bar->value() > 0);
        const int scrolled = bar->value();
        QTextCursor c = box->textCursor();
        c.setPosition(box->document()->findBlockByNumber(40).position());
        c.setPosition(c.position() + 3, QTextCursor::KeepAnchor);
        box->setTextCursor(c);
        bar->setValue(scrolled);
        const QString selected = box->textCursor().selectedText();
        QCOMPARE(selected, u"第41"_s);

        const user::PoppedMenu menu = user::rightPress(box);
        QVERIFY(menu.opened);
        QVERIFY(box->isEnabled());
        // A window system gives the activation back to the window once the menu has gone; the offscreen
        // platform of the tests sometimes leaves no window active.
        if (!f->isActiveWindow()) {
            f->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f));
        }
        QTRY_VERIFY2(box->hasFocus(), qPrintable(u"the focus went to "_s +
                                                 (QApplication::focusWidget()
                                                      ? QApplication::focusWidget()->objectName()
                                                      : u"nothing"_s)));
        QCOMPARE(box->textCursor().selectedText(), selected);
        QCOMPARE(bar->value(), scrolled);
        QCOMPARE(box->text(), text);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); // to the end of the selection
        QTest::keyClicks(QApplication::focusWidget(), u"ab"_s);
        QString expected = text;
        expected.insert(expected.indexOf(u"第41行"_s) + 3, u"ab"_s);
        QCOMPARE(box->text(), expected);
    }

    // The program sets a list's text to an entry (a chapter chosen, its first section shown): the arrow
    // keys move on from that entry, each move running the list's Click once.
    void arrowKeysMoveOnFromTheEntryShown() {
        t->forms().show<Form2>();
        Form2& s = study();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        // A chapter with three sections at least, and a chapter after it.
        const QStringList chapters = s.Combo1->items();
        QStringList sections;
        int at = 0;
        for (; at + 1 < chapters.size(); ++at) {
            user::choose(s.Combo1, chapters[at]);
            sections = s.Combo2->items();
            if (sections.size() >= 3)
                break;
        }
        QVERIFY(sections.size() >= 3);
        QCOMPARE(s.Combo2->text(), sections[0]);

        QSignalSpy sectionClicks(s.Combo2, &ComboBox::clicked);
        s.Combo2->setFocus();
        QTest::keyClick(s.Combo2, Qt::Key_Down);
        QCOMPARE(s.Combo2->text(), sections[1]);
        QCOMPARE(sectionClicks.count(), 1);
        const QString second = s.Text1->text();
        QTest::keyClick(s.Combo2, Qt::Key_Down);
        QCOMPARE(s.Combo2->text(), sections[2]);
        QCOMPARE(sectionClicks.count(), 2);
        QVERIFY(s.Text1->text() != second); // the Click showed the section's own text
        QTest::keyClick(s.Combo2, Qt::Key_Up);
        QCOMPARE(s.Combo2->text(), sections[1]);
        QCOMPARE(sectionClicks.count(), 3);
        QCOMPARE(s.Text1->text(), second);

        // The chapter list the same way; the new chapter's first section is shown and current.
        QSignalSpy chapterClicks(s.Combo1, &ComboBox::clicked);
        s.Combo1->setFocus();
        QTest::keyClick(s.Combo1, Qt::Key_Down);
        QCOMPARE(s.Combo1->text(), chapters[at + 1]);
        QCOMPARE(chapterClicks.count(), 1);
        QTest::keyClick(s.Combo1, Qt::Key_Up);
        QCOMPARE(s.Combo1->text(), chapters[at]);
        QCOMPARE(chapterClicks.count(), 2);
        QCOMPARE(s.Combo2->text(), sections[0]);
        s.Combo2->setFocus();
        QTest::keyClick(s.Combo2, Qt::Key_Down);
        QCOMPARE(s.Combo2->text(), sections[1]);

        // Typed text runs nothing and is not added; from it the keys start at the top again.
        user::type(s.Combo2, u"随便写的"_s);
        QCOMPARE(sectionClicks.count(), 4);
        QCOMPARE(s.Combo2->items(), sections);
    }

    // Lists whose text the program sets before it fills them: the keys still start from what shows.
    void arrowKeysInListsFilledAfterTheirText_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("second");
        QTest::newRow("paper sets") << u"Form10"_s << u"第2套"_s;
        QTest::newRow("units") << u"Form65"_s << u"查询与视图"_s;
    }
    void arrowKeysInListsFilledAfterTheirText() {
        QFETCH(QString, window);
        QFETCH(QString, second);
        reach(window);
        Form* f = t->forms().findByName(window);
        QVERIFY(QTest::qWaitForWindowActive(f));
        auto* list = f->findChild<ComboBox*>(u"Combo1"_s);
        const QString first = list->text();
        QCOMPARE(list->items().indexOf(first), 0);
        QSignalSpy clicks(list, &ComboBox::clicked);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->text(), second);
        QCOMPARE(clicks.count(), 1);
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->text(), first);
        QCOMPARE(clicks.count(), 2);
    }

    // Every visible control of every window is read by what it shows, never by a control's name.
    void everyWindowIsReadAsItShows_data() {
        QTest::addColumn<QString>("window");
        for (const QString& name : roads::allWindows())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyWindowIsReadAsItShows() {
        QFETCH(QString, window);
        if (window == u"Form20"_s)
            t->dialogs.expect(5); // the countdown may ask; nothing here answers it
        reach(window);
        Form* f = t->forms().findByName(window);
        QVERIFY(f && f->isVisible());
        if (window == u"Form40"_s) {
            // The chapter and the task lines are written after the window is shown.
            Form40& w = t->get<Form40>();
            QCOMPARE(accessibleName(w.Label5), u"表的操作"_s);
            QCOMPARE(accessibleName(w.Command1[0]), u"?"_s);
            QCOMPARE(QAccessible::queryAccessibleInterface(w.Command1[0])->text(QAccessible::Description),
                     u"第1行的提示"_s);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(f)->text(QAccessible::Name), f->windowTitle());
        const QStringList wrong = misreadControls(f);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // Open a hint, close the exercise and the study window with their close boxes, press 关闭 in the
    // hint window: nothing would be left on screen, so the program ends.
    void theHintWindowLastDoesNotStrandTheProgram() {
        t->forms().show<Form59>();
        user::click(t->get<Form59>().Command1); // 考点学习
        user::choose(study().Combo1, u"表的操作"_s);
        user::choose(study().Combo2, u"表的基本操作"_s);
        user::click(study().Command2);
        user::click(t->get<Form40>().Command1[0]);
        QVERIFY(t->get<Form30>().isVisible());
        user::closeBox(&t->get<Form40>());
        settle();
        QVERIFY(!t->ended);
        user::closeBox(&study());
        settle();
        QVERIFY(!t->ended);
        QCOMPARE(visibleWindows(), QStringList{u"Form30"_s});
        user::click(t->get<Form30>().Command1); // 关闭
        QVERIFY(t->ended);
        settle();
        QCOMPARE(visibleWindows(), QStringList());
        QCOMPARE(t->forms().loadedCount(), 0);
    }

    // However the last visible window goes while hidden windows stay loaded, the program ends.
    void theLastVisibleWindowEndsTheProgram_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("hidden by its button (hint 关闭)") << u"hide Form30"_s;
        QTest::newRow("hidden by its button (result 重做错题)") << u"hide Form49"_s;
        QTest::newRow("unloaded by its button (reference answer 关闭)") << u"unload Form51"_s;
        QTest::newRow("unloaded by its button (notes 关闭)") << u"unload Form19"_s;
        QTest::newRow("closed by its close box (study window)") << u"close Form2"_s;
        QTest::newRow("closed by its close box (start screen)") << u"close Form1"_s;
    }
    void theLastVisibleWindowEndsTheProgram() {
        QFETCH(QString, way);
        // Hidden windows that stay loaded: the main menu after its 退出, the loaders after 考点学习.
        t->get<Form59>();
        t->get<Form6>();
        t->get<Form44>();
        t->get<Form67>();
        const QString window = way.section(u' ', 1);
        roads::show(t->forms(), window);
        QCOMPARE(visibleWindows(), QStringList{window});
        if (window == u"Form49"_s)
            t->dialogs.expect();
        if (window == u"Form30"_s)
            user::click(t->get<Form30>().Command1);
        else if (window == u"Form49"_s)
            user::click(t->get<Form49>().Command1);
        else if (window == u"Form51"_s)
            user::click(t->get<Form51>().Command1);
        else if (window == u"Form19"_s)
            user::click(t->get<Form19>().Command1);
        else
            user::closeBox(t->forms().findByName(window));
        QVERIFY(t->ended);
        settle();
        QCOMPARE(visibleWindows(), QStringList());
    }
};

PELLORIN_TEST_MAIN(Tst_access)
#include "tst_access.moc"
