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

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextLayout>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <thread>
#include <tuple>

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

// The names of the controls a screen reader gives as a control's label (the caption tied to it, the title
// of the frame it stands in).
QStringList labelsOf(QAccessibleInterface* iface) {
    QStringList names;
    if (iface)
        for (const auto& [label, relation] : iface->relations(QAccessible::Label))
            names << label->text(QAccessible::Name);
    return names;
}

// The edit field of a list as a screen reader reaches it: a child of the list.
QAccessibleInterface* editFieldOf(ComboBox* list) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
    for (int i = 0; iface && i < iface->childCount(); ++i)
        if (QAccessibleInterface* child = iface->child(i); child && child->object() == list->lineEdit())
            return child;
    return nullptr;
}

// Ends the run at once, naming the question asked, when the program stops answering: a question that
// never returns would otherwise hold the whole run up to the runner's time limit.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit) : m_thread([this, limit] { watch(limit); }) {}
    ~Watchdog() {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    void asking(const QString& question) {
        const std::lock_guard lock(m_mutex);
        m_question = question.toUtf8();
    }

private:
    void watch(std::chrono::seconds limit) {
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_for(lock, limit, [this] { return m_done; }))
            return;
        std::fprintf(stderr, "FAIL!  : no answer within %lld s to: %s\n", static_cast<long long>(limit.count()),
                     m_question.constData());
        std::fflush(stderr);
        std::_Exit(1);
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    QByteArray m_question;
    std::thread m_thread; // last: it starts watching once the rest is built
};

// Asks every question a screen reader can ask of a text (every unit, at, before and after, every offset from
// the caret's -2 to past the end) and checks each answer; returns what was wrong. In a one-line field the line
// and the paragraph are the whole text; in a text box, each holds the offset as every other unit does.
QStringList askEverything(QAccessibleTextInterface* text, const QString& shown, Watchdog& watchdog,
                          bool oneLine = true) {
    struct Kind {
        QAccessible::TextBoundaryType type;
        const char* name;
    };
    const Kind kinds[] = {{QAccessible::CharBoundary, "character"}, {QAccessible::WordBoundary, "word"},
                          {QAccessible::SentenceBoundary, "sentence"}, {QAccessible::ParagraphBoundary, "paragraph"},
                          {QAccessible::LineBoundary, "line"},        {QAccessible::NoBoundary, "no boundary"}};
    const int length = int(shown.size());
    QStringList wrong;
    auto check = [&](bool ok, const QString& question, int start, int end, const QString& got) {
        if (!ok && wrong.size() < 20)
            wrong << u"%1 -> [%2, %3) \"%4\""_s.arg(question).arg(start).arg(end).arg(got);
    };
    for (const Kind& kind : kinds) {
        for (int asked = -2; asked <= length + 1; ++asked) {
            const int offset = asked == -2 ? text->cursorPosition() : asked == -1 ? length : asked;
            const QString where = u"%1 of \"%2\" at offset %3"_s.arg(QLatin1String(kind.name), shown).arg(asked);
            int atStart = 0, atEnd = 0, start = 0, end = 0;
            watchdog.asking(u"the "_s + where);
            const QString at = text->textAtOffset(asked, kind.type, &atStart, &atEnd);
            watchdog.asking(u"the one before the "_s + where);
            const QString before = text->textBeforeOffset(asked, kind.type, &start, &end);
            const int beforeStart = start, beforeEnd = end;
            watchdog.asking(u"the one after the "_s + where);
            const QString after = text->textAfterOffset(asked, kind.type, &start, &end);
            const int afterStart = start, afterEnd = end;
            if (offset < 0 || offset > length) {
                for (const auto& [s, e, got, what] :
                     {std::tuple{atStart, atEnd, at, u"at"_s}, std::tuple{beforeStart, beforeEnd, before, u"before"_s},
                      std::tuple{afterStart, afterEnd, after, u"after"_s}})
                    check(s == -1 && e == -1 && got.isEmpty(), what + u" "_s + where, s, e, got);
                continue;
            }
            auto inText = [&](int s, int e, const QString& got) {
                return 0 <= s && s <= e && e <= length && got == shown.mid(s, e - s);
            };
            // The unit at the offset holds it; at the end there is no character, and the last word, sentence
            // or line is the one that ends there.
            bool atOk = inText(atStart, atEnd, at);
            if (offset < length)
                atOk = atOk && atStart <= offset && offset < atEnd;
            else if (kind.type == QAccessible::CharBoundary)
                atOk = atOk && atStart == length && atEnd == length;
            else
                atOk = atOk && atEnd == length && (length == 0 || atStart < atEnd);
            if (kind.type == QAccessible::CharBoundary && offset < length)
                atOk = atOk && atEnd - atStart <= 2;
            const bool lines = kind.type == QAccessible::LineBoundary || kind.type == QAccessible::ParagraphBoundary;
            if (kind.type == QAccessible::NoBoundary || (oneLine && lines))
                atOk = atOk && atStart == 0 && atEnd == length;
            else if (lines && offset == length)
                atOk = inText(atStart, atEnd, at) && atEnd == length; // after a last line break, an empty line
            check(atOk, u"at "_s + where, atStart, atEnd, at);
            // The units before and after are its neighbours, or nothing at the start and the end.
            check(inText(beforeStart, beforeEnd, before) &&
                      (atStart > 0 ? beforeEnd == atStart && beforeStart < beforeEnd
                                   : beforeStart == 0 && beforeEnd == 0),
                  u"before "_s + where, beforeStart, beforeEnd, before);
            check(inText(afterStart, afterEnd, after) &&
                      (atEnd < length ? afterStart == atEnd && afterStart < afterEnd
                                      : afterStart == length && afterEnd == length),
                  u"after "_s + where, afterStart, afterEnd, after);
        }
    }
    return wrong;
}

// The words a reader moving word by word meets, from the start of the text.
QStringList wordsOf(QAccessibleTextInterface* text) {
    QStringList words;
    int start = 0, end = 0;
    QString word = text->textAtOffset(0, QAccessible::WordBoundary, &start, &end);
    while (!word.isEmpty() && words.size() < 100) {
        words << word;
        word = text->textAfterOffset(start, QAccessible::WordBoundary, &start, &end);
    }
    return words;
}

using user::press;
using user::tabTo;

void shiftTab(QWidget* from) { QTest::keyClick(from, Qt::Key_Backtab, Qt::ShiftModifier); }

QAccessibleTextInterface* readerOf(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->textInterface() : nullptr;
}

// The unit a reader is told at the caret, and where it lies.
struct Told {
    QString text;
    int start = -1, end = -1;
};
Told toldAtCaret(QAccessibleTextInterface* reader, QAccessible::TextBoundaryType unit) {
    Told t;
    t.text = reader->textAtOffset(-2, unit, &t.start, &t.end);
    return t;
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
            // An option whose caption stands in the label beside it is read by that label, and only once: not
            // named by the caption and labelled by it too.
            if (shown.isEmpty() ? !labelTexts.contains(read) || read.isEmpty() : read != shown)
                fail(w, read, shown);
            if (labelsOf(QAccessible::queryAccessibleInterface(o)).contains(read))
                fail(w, u"%1, labelled \"%1\" as well"_s.arg(read), shown);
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
            // A list is read by its label, the relation to the caption beside it or to the title of its frame,
            // and by the entry it shows: its value, and the text of its edit field, where the reader's focus is.
            // Neither carries a name or a label besides, which a reader would read a second time.
            shown = c->text();
            QAccessibleInterface* list = QAccessible::queryAccessibleInterface(c);
            if (!read.isEmpty())
                fail(w, read, u"(no name besides its label)"_s);
            if (list->text(QAccessible::Value) != shown)
                fail(w, u"with the value \"%1\""_s.arg(list->text(QAccessible::Value)), shown);
            const QStringList labels = labelsOf(list);
            if (labels.isEmpty() || labels.contains(QString()))
                fail(w, u"with the labels \"%1\""_s.arg(labels.join(u", "_s)), u"(a label)"_s);
            QAccessibleInterface* field = editFieldOf(c);
            const QString fieldText = field && field->textInterface()
                                          ? field->textInterface()->text(0, field->textInterface()->characterCount())
                                          : QString();
            if (fieldText != shown)
                fail(w, u"its edit field showing \"%1\""_s.arg(fieldText), shown);
            if (field && (!field->text(QAccessible::Name).isEmpty() || !labelsOf(field).isEmpty()))
                fail(w, u"its edit field named \"%1\", labelled \"%2\""_s.arg(field->text(QAccessible::Name),
                                                                              labelsOf(field).join(u", "_s)),
                     u"(read by the list)"_s);
            continue;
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
    Form* reachActive(const QString& window) { return roads::reachActive(*t, window); }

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
        Form* f = reachActive(window);
        QVERIFY(f);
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
        Form* f = reachActive(window);
        QVERIFY(f);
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

    // A screen reader asks a list's edit field about its text at every key the candidate presses. Every
    // question is answered at once, with the unit that stands there, whatever the list holds.
    void editableListsAnswerEveryTextQuestion_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        const struct {
            const char* name;
            QString window, list;
        } lists[] = {{"chapters", u"Form2"_s, u"Combo1"_s},
                     {"sections", u"Form2"_s, u"Combo2"_s},
                     {"paper sets", u"Form10"_s, u"Combo1"_s}};
        const struct {
            const char* name;
            QString text;
            QStringList words;
        } texts[] = {
            {"Chinese", u"表的基本操作"_s, {u"表"_s, u"的"_s, u"基"_s, u"本"_s, u"操"_s, u"作"_s}},
            {"ASCII", u"SQL Server 2000"_s, {u"SQL "_s, u"Server "_s, u"2000"_s}},
            {"mixed", u"第1套 Visual FoxPro 6.0 数据库。Tables, views."_s,
             {u"第"_s, u"1"_s, u"套 "_s, u"Visual "_s, u"FoxPro "_s, u"6.0 "_s, u"数"_s, u"据"_s, u"库"_s, u"。"_s,
              u"Tables"_s, u", "_s, u"views"_s, u"."_s}},
            {"empty", QString(), {}},
            {"one blank", u" "_s, {u" "_s}},
            {"beyond the basic plane", u"𠀀𠀁字"_s, {u"𠀀"_s, u"𠀁"_s, u"字"_s}},
            {"combining marks", u"cafe\u0301 表"_s, {u"cafe\u0301 "_s, u"表"_s}},
        };
        for (const auto& l : lists)
            for (const auto& x : texts)
                QTest::newRow(qPrintable(u"%1, %2"_s.arg(QLatin1String(l.name), QLatin1String(x.name))))
                    << l.window << l.list << x.text << x.words;
    }
    void editableListsAnswerEveryTextQuestion() {
        QFETCH(QString, window);
        QFETCH(QString, list);
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        Watchdog watchdog(std::chrono::seconds(30));
        Form* f = reachActive(window);
        QVERIFY(f);
        auto* combo = f->findChild<ComboBox*>(list);
        QAccessibleInterface* edit = editFieldOf(combo);
        QVERIFY(edit && edit->textInterface() && edit->editableTextInterface());
        QAccessibleTextInterface* reader = edit->textInterface();

        // As a reader meets it: the candidate moves on in the list and goes to the start of its text; the
        // reader asks for the word there, then anything else about the entry shown.
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        QTest::keyClick(combo->lineEdit(), Qt::Key_Home);
        const QString entry = combo->text();
        QVERIFY(!entry.isEmpty());
        int start = -1, end = -1;
        watchdog.asking(u"the word at the caret after Home in "_s + entry);
        const QString first = reader->textAtOffset(-2, QAccessible::WordBoundary, &start, &end);
        QCOMPARE(start, 0);
        QVERIFY(end > 0);
        QCOMPARE(first, entry.left(end));
        QStringList wrong = askEverything(reader, entry, watchdog);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));

        // Then whatever the candidate types.
        user::type(combo, text);
        QCOMPARE(combo->text(), text);
        QCOMPARE(reader->characterCount(), text.size());
        wrong = askEverything(reader, text, watchdog);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        watchdog.asking(u"the words of "_s + text);
        QCOMPARE(wordsOf(reader), words);
    }

    // The study lists are read with the captions beside them, 章 and 节; the database options by theirs.
    void theStudyListsAreReadWithTheirCaptions() {
        reach(u"Form2"_s);
        Form2& s = study();
        // The field in a list tells no caption of its own: the list around it does.
        QCOMPARE(labelsOf(QAccessible::queryAccessibleInterface(s.Combo1)), QStringList{u"章："_s});
        QCOMPARE(labelsOf(editFieldOf(s.Combo1)), QStringList());
        QCOMPARE(labelsOf(QAccessible::queryAccessibleInterface(s.Combo2)), QStringList{u"节："_s});
        QCOMPARE(labelsOf(editFieldOf(s.Combo2)), QStringList());
        // An option shows only its circle: it is named by the caption beside it, and read once.
        QCOMPARE(accessibleName(s.Option1[0]), u"Visual FoxPro 6.0 数据库"_s);
        QCOMPARE(labelsOf(QAccessible::queryAccessibleInterface(s.Option1[0])), QStringList());
        QCOMPARE(accessibleName(s.Option1[1]), u"SQL Server 2000 数据库"_s);
        QCOMPARE(labelsOf(QAccessible::queryAccessibleInterface(s.Option1[1])), QStringList());
        // And the caption knows what it labels.
        const auto labelled = QAccessible::queryAccessibleInterface(s.Label3)->relations(QAccessible::Labelled);
        QCOMPARE(labelled.size(), 1);
        QCOMPARE(labelled.first().first->object(), s.Combo1);
    }

    // The old toolkit's text box never takes Tab: Tab and Shift+Tab go on to the next and the previous
    // control, and the text stays as it was, in boxes the candidate types in and read-only ones alike.
    void tabMovesOnFromEveryTextBox_data() {
        QTest::addColumn<QString>("window");
        for (const char* w : {"Form2", "Form7", "Form8", "Form30", "Form9", "Form31", "Form51", "Form61", "Form62",
                              "Form10", "Form16", "Form17", "Form36", "Form3"})
            QTest::newRow(w) << QString::fromLatin1(w);
    }
    void tabMovesOnFromEveryTextBox() {
        QFETCH(QString, window);
        Form* f = reachActive(window);
        QVERIFY(f);
        int boxes = 0;
        for (TextBox* box : f->findChildren<TextBox*>()) {
            if (!box->isVisible())
                continue;
            ++boxes;
            const QString text = box->text();
            // A box alone in its window keeps the focus, as in the old toolkit; its text stays all the same.
            bool alone = true;
            for (QWidget* w : f->findChildren<QWidget*>())
                if (w != box && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
                    !box->isAncestorOf(w))
                    alone = false;
            for (const bool back : {false, true}) {
                QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
                QVERIFY(box->hasFocus());
                if (back)
                    shiftTab(box);
                else
                    QTest::keyClick(box, Qt::Key_Tab);
                QWidget* now = QApplication::focusWidget();
                QVERIFY2(alone ? now == box : now && now != box && now->window() == f,
                         qPrintable(box->objectName() + (back ? u" kept Shift+Tab"_s : u" kept Tab"_s)));
                QCOMPARE(box->text(), text);
            }
        }
        QVERIFY(boxes > 0);
    }

    // A locked text box refuses changes only: its caret moves by the keys and Shift selects, so the candidate
    // reads a paper line by line and copies from it; typing, deleting, a blank and pasting change nothing.
    void lockedTextBoxesTakeTheKeys_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("effect");
        const struct {
            const char* name;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* effect;
        } keys[] = {{"Down", Qt::Key_Down, Qt::NoModifier, "next line"},
                    {"Page Down", Qt::Key_PageDown, Qt::NoModifier, "further down"},
                    {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, "end"},
                    {"Shift+Down", Qt::Key_Down, Qt::ShiftModifier, "select"},
                    {"typing", Qt::Key_X, Qt::NoModifier, "nothing"},
                    {"Chinese through the input method", Qt::Key_unknown, Qt::NoModifier, "nothing"},
                    {"Delete", Qt::Key_Delete, Qt::NoModifier, "nothing"},
                    {"Space", Qt::Key_Space, Qt::NoModifier, "nothing"},
                    {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, "nothing"}};
        const struct {
            const char* name;
            const char* window;
        } boxes[] = {{"paper", "Form17"}, {"answer", "Form51"}, {"syllabus", "Form61"}};
        for (const auto& b : boxes)
            for (const auto& k : keys)
                QTest::newRow(qPrintable(u"%1, %2"_s.arg(QLatin1String(b.name), QLatin1String(k.name))))
                    << QString::fromLatin1(b.window) << int(k.key) << int(k.modifiers) << QString::fromLatin1(k.effect);
    }
    void lockedTextBoxesTakeTheKeys() {
        QFETCH(QString, window);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, effect);
        Form* f = reachActive(window);
        QVERIFY(f);
        auto* box = f->findChild<TextBox*>(u"Text1"_s);
        QVERIFY(box->isReadOnly());
        QAccessibleTextInterface* reader = readerOf(box);
        QVERIFY(reader);
        QVERIFY(tabTo(box));
        press(Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(box->textCursor().position(), 0);
        const QString text = box->text();
        const int length = int(box->toPlainText().size());
        const Told firstLine = toldAtCaret(reader, QAccessible::LineBoundary);
        QVERIFY(firstLine.end > 0 && firstLine.end < length);
        QApplication::clipboard()->setText(u"粘贴的文字"_s);

        if (key == Qt::Key_unknown) {
            QInputMethodEvent commit;
            commit.setCommitString(u"字"_s);
            QApplication::sendEvent(box, &commit);
        } else {
            press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        }
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->text(), text);
        const QTextCursor c = box->textCursor();
        if (effect == u"next line"_s) {
            // The caret stands at the start of the second line on screen, and that line is what a reader reads.
            QCOMPARE(c.position(), firstLine.end);
            QVERIFY(!c.hasSelection());
            const Told line = toldAtCaret(reader, QAccessible::LineBoundary);
            QCOMPARE(line.start, firstLine.end);
            QVERIFY(box->cursorRect().top() >= box->cursorRect(QTextCursor(box->document())).bottom());
        } else if (effect == u"further down"_s) {
            QVERIFY(c.position() > firstLine.end);
            QVERIFY(!c.hasSelection());
        } else if (effect == u"end"_s) {
            QCOMPARE(c.position(), length);
            QCOMPARE(reader->cursorPosition(), length);
        } else if (effect == u"select"_s) {
            QCOMPARE(c.selectionStart(), 0);
            QCOMPARE(c.selectionEnd(), firstLine.end);
            int start = -1, end = -1;
            reader->selection(0, &start, &end);
            QCOMPARE(std::pair(start, end), std::pair(0, firstLine.end));
            // Ctrl+C copies the selection.
            press(Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QApplication::clipboard()->text(), firstLine.text);
        } else {
            QCOMPARE(c.position(), 0);
            QVERIFY(!c.hasSelection());
        }
        QCOMPARE(box->toPlainText().size(), length);
    }

    // A reader's flat review and mouse review find a text box's characters where the box draws them: on their
    // own lines, wrapped lines included, scrolled as shown; and the character under a point in the box.
    void aTextBoxTellsWhereItsCharactersAre() {
        Form* f = reachActive(u"Form17"_s);
        QVERIFY(f);
        auto* box = f->findChild<TextBox*>(u"Text1"_s);
        QAccessibleTextInterface* reader = readerOf(box);
        QVERIFY(reader);
        QWidget* view = box->viewport();
        // The candidate reads on, a page down and then line by line to the next paragraph that wraps.
        QVERIFY(tabTo(box));
        press(Qt::Key_Home, Qt::ControlModifier);
        press(Qt::Key_PageDown);
        QVERIFY(box->verticalScrollBar()->value() > 0);
        // The box lays a paragraph out once it comes into view; to tell whether it wraps, it is laid out here.
        auto wraps = [box](const QTextBlock& b) {
            box->document()->documentLayout()->blockBoundingRect(b);
            return b.layout()->lineCount() > 1;
        };
        QTextBlock wrapped = box->textCursor().block();
        while (wrapped.isValid() && !wraps(wrapped))
            wrapped = wrapped.next();
        QVERIFY(wrapped.isValid());
        const int secondLine = wrapped.position() + wrapped.layout()->lineAt(1).textStart();
        for (int i = 0; i < 200 && box->textCursor().position() < secondLine; ++i)
            press(Qt::Key_Down);
        QCOMPARE(box->textCursor().position(), secondLine);
        // A few lines on and back, so that the wrapped line stands inside the page, not at its foot.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up})
            press(key);
        QCOMPARE(box->textCursor().position(), secondLine);

        // The first line on screen, a character inside the wrapped paragraph's second line, and the last whole
        // line on screen.
        const int pitch = box->cursorRect().height();
        const int first = box->cursorForPosition(QPoint(1, pitch / 2)).position();
        QTextCursor bottom = box->cursorForPosition(QPoint(1, view->height() - 1));
        if (box->cursorRect(bottom).bottom() >= view->height())
            bottom = box->cursorForPosition(QPoint(1, box->cursorRect(bottom).top() - pitch / 2));
        const int last = bottom.position();
        QVERIFY(first < secondLine && secondLine < last);

        int previousTop = -1;
        for (const int offset : {first, secondLine + 1, last}) {
            QTextCursor at(box->document());
            at.setPosition(offset);
            const QRect caret = box->cursorRect(at);
            const QRect r = reader->characterRect(offset);
            const QString where = u"offset %1"_s.arg(offset);
            QVERIFY2(r.topLeft() == view->mapToGlobal(caret.topLeft()), qPrintable(where));
            QVERIFY2(r.height() == caret.height() && r.width() > 0, qPrintable(where));
            QVERIFY2(view->rect().contains(view->mapFromGlobal(r.center())), qPrintable(where));
            QVERIFY2(r.top() > previousTop, qPrintable(where));
            previousTop = r.top();
            QCOMPARE(reader->offsetAtPoint(r.center()), offset);
            // The line a reader is told there is the line drawn there: its first and last characters on it.
            int start = -1, end = -1;
            reader->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
            QCOMPARE(reader->characterRect(start).top(), r.top());
            QCOMPARE(reader->characterRect(end - 1).top(), r.top());
            if (end < reader->characterCount())
                QVERIFY(reader->characterRect(end).top() > r.top());
        }
        // Nothing lies outside the box, nor beyond the text.
        QCOMPARE(reader->offsetAtPoint(box->mapToGlobal(QPoint(-5, 5))), -1);
        QVERIFY(reader->characterRect(-1).isNull());
        QVERIFY(reader->characterRect(reader->characterCount()).isNull());
    }

    // Ctrl+Right and Ctrl+Left move over exactly the word a reader is told at the caret, in the lists and the
    // text boxes alike; each Chinese character is a word, a word carries the blanks after it.
    void ctrlArrowsMoveOverTheWordsAReaderIsTold_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        const struct {
            const char* name;
            QString text;
            QStringList words;
            bool multiLine;
        } texts[] = {
            {"Chinese", u"表的操数据库"_s, {u"表"_s, u"的"_s, u"操"_s, u"数"_s, u"据"_s, u"库"_s}, false},
            {"leading blanks", u"    本课程 是"_s, {u"    "_s, u"本"_s, u"课"_s, u"程 "_s, u"是"_s}, false},
            {"mixed", u"随着应用。Visual FoxPro 6.0是"_s,
             {u"随"_s, u"着"_s, u"应"_s, u"用"_s, u"。"_s, u"Visual "_s, u"FoxPro "_s, u"6.0"_s, u"是"_s}, false},
            {"punctuation", u"“表”、（视图）：SQL, views."_s,
             {u"“"_s, u"表"_s, u"”"_s, u"、"_s, u"（"_s, u"视"_s, u"图"_s, u"）"_s, u"："_s, u"SQL"_s, u", "_s,
              u"views"_s, u"."_s},
             false},
            {"two lines", u"第一行 ab\r\n第二行"_s,
             {u"第"_s, u"一"_s, u"行 "_s, u"ab\n"_s, u"第"_s, u"二"_s, u"行"_s}, true},
        };
        for (const char* control : {"list", "text box", "locked text box"})
            for (const auto& x : texts)
                if (!x.multiLine || QLatin1String(control) != QLatin1String("list"))
                    QTest::newRow(qPrintable(u"%1, %2"_s.arg(QLatin1String(control), QLatin1String(x.name))))
                        << QString::fromLatin1(control) << x.text << x.words;
    }
    void ctrlArrowsMoveOverTheWordsAReaderIsTold() {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QWidget* field = nullptr;
        std::function<int()> caret;
        std::function<QString()> selected;
        if (control == u"list"_s) {
            QVERIFY(reachActive(u"Form2"_s));
            ComboBox* list = study().Combo1;
            user::type(list, text);
            field = list->lineEdit();
            caret = [field] { return static_cast<QLineEdit*>(field)->cursorPosition(); };
            selected = [field] { return static_cast<QLineEdit*>(field)->selectedText(); };
        } else {
            // The study window's box the candidate may type in; the locked box of a paper.
            Form* f = reachActive(control == u"text box"_s ? u"Form2"_s : u"Form17"_s);
            QVERIFY(f);
            auto* box = f->findChild<TextBox*>(u"Text1"_s);
            QCOMPARE(box->isReadOnly(), control != u"text box"_s);
            box->setText(text);
            field = box;
            caret = [box] { return box->textCursor().position(); };
            selected = [box] { return box->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'); };
        }
        QAccessibleTextInterface* reader = readerOf(field);
        QVERIFY(reader);
        QVERIFY(tabTo(field));
        press(Qt::Key_Home, control == u"list"_s ? Qt::NoModifier : Qt::ControlModifier);
        QCOMPARE(caret(), 0);
        const int length = reader->characterCount();

        // Forward, word by word: the caret lands where the word told at the old caret ends.
        QStringList told;
        while (caret() < length && told.size() < 50) {
            const Told word = toldAtCaret(reader, QAccessible::WordBoundary);
            QCOMPARE(word.start, caret());
            told << word.text;
            press(Qt::Key_Right, Qt::ControlModifier);
            QCOMPARE(caret(), word.end);
        }
        QCOMPARE(told, words);
        // Back, word by word: the caret lands on the start of each word in turn, the one a reader then tells.
        for (qsizetype i = words.size() - 1; i >= 0; --i) {
            press(Qt::Key_Left, Qt::ControlModifier);
            const Told word = toldAtCaret(reader, QAccessible::WordBoundary);
            QCOMPARE(word.start, caret());
            QCOMPARE(word.text, words[i]);
        }
        QCOMPARE(caret(), 0);
        // With Shift, the word is selected.
        press(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(selected(), words.first());
    }

    // Every question a reader may ask of a text box's text is answered at once, inside the text, warning of
    // nothing: the study window's box, which the candidate may type in, and a locked paper.
    void textBoxesAnswerEveryTextQuestion_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wraps");
        const struct {
            const char* name;
            QString text;
            bool wraps;
        } texts[] = {{"a paragraph that wraps",
                      u"随着计算机技术的发展，数据库技术已在管理信息系统中得到了广泛应用。Visual FoxPro 6.0"
                      u"是一种关系数据库管理系统，它提供了表、查询、视图、表单和报表等工具。"_s,
                      true},
                     {"lines, an empty one and leading blanks", u"一、建立数据库\r\n\r\n    1、TEST3.DBC"_s, false},
                     {"a last line break", u"第一行\r\n"_s, false},
                     {"empty", QString(), false}};
        for (const char* window : {"Form2", "Form17"})
            for (const auto& x : texts)
                QTest::newRow(qPrintable(u"%1, %2"_s.arg(QLatin1String(window), QLatin1String(x.name))))
                    << QString::fromLatin1(window) << x.text << x.wraps;
    }
    void textBoxesAnswerEveryTextQuestion() {
        QFETCH(QString, window);
        QFETCH(QString, text);
        QFETCH(bool, wraps);
        Watchdog watchdog(std::chrono::seconds(30));
        QTest::failOnWarning(QRegularExpression(u"QTextCursor|out of range"_s));
        Form* f = reachActive(window);
        QVERIFY(f);
        auto* box = f->findChild<TextBox*>(u"Text1"_s);
        box->setText(text);
        QCOMPARE(box->document()->firstBlock().layout()->lineCount() > 1, wraps);
        QAccessibleTextInterface* reader = readerOf(box);
        QVERIFY(reader);
        const QString shown = box->toPlainText();
        QCOMPARE(reader->characterCount(), shown.size());
        QVERIFY(tabTo(box));
        press(Qt::Key_End, Qt::ControlModifier);
        const QStringList wrong = askEverything(reader, shown, watchdog, false);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // Return presses the focused command button, as Space does, on every window (the keypad's Enter too).
    void returnPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("visible"); // the windows on screen afterwards
        QTest::newRow("进入系统") << u"Form1"_s << u"Command4"_s << int(Qt::Key_Return) << QStringList{u"Form59"_s};
        QTest::newRow("考点学习, keypad Enter")
            << u"Form59"_s << u"Command1"_s << int(Qt::Key_Enter) << QStringList{u"Form2"_s};
        QTest::newRow("本章节习题训练") << u"Form2"_s << u"Command2"_s << int(Qt::Key_Return) << QStringList{u"Form40"_s};
        QTest::newRow("进入") << u"Form47"_s << u"Command4"_s << int(Qt::Key_Return) << QStringList{u"Form10"_s};
        QTest::newRow("确定, keypad Enter")
            << u"Form10"_s << u"Command2"_s << int(Qt::Key_Enter) << QStringList{u"Form17"_s};
        QTest::newRow("试题分析") << u"Form17"_s << u"Command4"_s << int(Qt::Key_Return)
                              << QStringList{u"Form17"_s, u"Form51"_s};
        QTest::newRow("关闭") << u"Form51"_s << u"Command1"_s << int(Qt::Key_Return) << QStringList{u"Form17"_s};
    }
    void returnPressesTheFocusedButton() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(QStringList, visible);
        Form* f = reachActive(window);
        QVERIFY(f);
        auto* b = f->findChild<CommandButton*>(button);
        QVERIFY(tabTo(b));
        QSignalSpy clicks(b, &QAbstractButton::clicked);
        QTest::keyClick(b, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(clicks.count(), 1);
        settle();
        QCOMPARE(visibleWindows(), visible);
    }

    // The candidate's road by keys alone: into the system and to 考点学习 with Return, through the study
    // window with Tab and Shift+Tab past its text, and into the exercises with Return.
    void theStudyRoadByKeysAlone() {
        t->forms().show<Form1>();
        Form1& start = t->get<Form1>();
        QVERIFY(QTest::qWaitForWindowActive(&start));
        QVERIFY(tabTo(start.Command4));
        QTest::keyClick(start.Command4, Qt::Key_Return);
        Form59& menu = t->get<Form59>();
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        QVERIFY(tabTo(menu.Command1));
        QTest::keyClick(menu.Command1, Qt::Key_Return);
        Form2& s = study();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        QVERIFY(tabTo(s.Text1));
        const QString text = s.Text1->text();
        QTest::keyClick(s.Text1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), s.Command2);
        QTest::keyClick(s.Command2, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), s.Command3);
        shiftTab(s.Command3);
        QCOMPARE(QApplication::focusWidget(), s.Command2);
        shiftTab(s.Command2);
        QCOMPARE(QApplication::focusWidget(), s.Text1);
        shiftTab(s.Text1);
        QCOMPARE(QApplication::focusWidget(), s.Command1);
        QCOMPARE(s.Text1->text(), text);
        QVERIFY(tabTo(s.Command2));
        QTest::keyClick(s.Command2, Qt::Key_Return);
        QVERIFY(t->get<Form40>().isVisible());
        QVERIFY(!s.isVisible());
    }

    // Every visible control of every window is read by what it shows, never by a control's name.
    void everyWindowIsReadAsItShows_data() { roads::addWindowRows(); }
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
