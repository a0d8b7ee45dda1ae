// What a screen reader is sent as the candidate moves about with the keys. Qt sends these events only while its
// bridge to the accessibility bus is on, which the offscreen platform has not: this test runs on a display of its
// own with a session bus and the accessibility bus (support/with-reader-bus.sh), and fails without them.
#include "support/Roads.h"
#include "support/TestProgram.h"

#include "runtime/Form.h"

#include <QAccessible>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QScopeGuard>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {
using user::press;

// An event a screen reader is sent: which object, what happened to it, and for a change of its text or value, the
// text before and after (as far as the event tells).
struct Sent {
    QObject* first;
    QAccessible::Event second;
    QString removed, inserted;
    // For a control: its name and its window's, as they were when the event was sent.
    QString control, window;
};
QList<Sent>& sentEvents() {
    static QList<Sent> events;
    return events;
}
void recordEvent(QAccessibleEvent* e) {
    Sent sent{e->object(), e->type(), {}, {}, {}, {}};
    if (auto* w = qobject_cast<QWidget*>(e->object()); w && !w->isWindow()) {
        sent.control = w->objectName() + u" ("_s + QString::fromLatin1(w->metaObject()->className()) + u')';
        sent.window = w->window()->objectName();
    }
    switch (e->type()) {
    case QAccessible::TextInserted:
        sent.inserted = static_cast<QAccessibleTextInsertEvent*>(e)->textInserted();
        break;
    case QAccessible::TextRemoved:
        sent.removed = static_cast<QAccessibleTextRemoveEvent*>(e)->textRemoved();
        break;
    case QAccessible::TextUpdated:
        sent.removed = static_cast<QAccessibleTextUpdateEvent*>(e)->textRemoved();
        sent.inserted = static_cast<QAccessibleTextUpdateEvent*>(e)->textInserted();
        break;
    case QAccessible::ValueChanged:
        sent.inserted = static_cast<QAccessibleValueChangeEvent*>(e)->value().toString();
        break;
    default:
        break;
    }
    sentEvents() << sent;
}
// Records what a screen reader is sent until the guard goes.
auto recording() {
    sentEvents().clear();
    QAccessible::installUpdateHandler(recordEvent);
    return qScopeGuard([] { QAccessible::installUpdateHandler(nullptr); });
}
bool isTextEvent(QAccessible::Event type) {
    return type == QAccessible::TextInserted || type == QAccessible::TextRemoved || type == QAccessible::TextUpdated ||
           type == QAccessible::TextSelectionChanged || type == QAccessible::TextCaretMoved;
}

// Stands on the control before the target, as the candidate comes to it: Tab until the target has the focus (itself,
// or the part of it that takes the focus for it), then back with Shift+Tab. False when Tab never reaches it.
bool standBefore(QWidget* target) {
    if (!user::tabTo(target))
        return false;
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    return !target->hasFocus();
}

// What a reader reads of an object as the focus comes to it: its name, the labels tied to it that are not among the
// objects it reads anyway, and for the object with the focus, its text.
QStringList readAloud(const QList<QAccessibleInterface*>& path) {
    QStringList read;
    for (QAccessibleInterface* iface : path) {
        read << iface->text(QAccessible::Name);
        for (const auto& [label, relation] : iface->relations(QAccessible::Label))
            if (!path.contains(label))
                read << label->text(QAccessible::Name);
    }
    if (QAccessibleTextInterface* text = path.first()->textInterface())
        read << text->text(0, text->characterCount());
    read.removeAll(QString());
    return read;
}
} // namespace

class Tst_reader : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgram> t;

private slots:
    void initTestCase() { awaitReaderBridge(); }
    void init() { t = std::make_unique<TestProgram>(); }
    void cleanup() {
        t.reset();
        QCOMPARE(visibleWindows(), QStringList());
    }

    // A reader reads caret moves of what it was told has the focus. Tab into a list or a text box: the focus is
    // announced on the very object whose caret then moves, so Home, End and the arrows are read from the first.
    void theFocusIsOnWhatTheCaretMoves_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::newRow("chapter list") << u"Form2"_s << u"Combo1"_s;
        QTest::newRow("section list") << u"Form2"_s << u"Combo2"_s;
        QTest::newRow("paper set list") << u"Form10"_s << u"Combo1"_s;
        QTest::newRow("paper") << u"Form17"_s << u"Text1"_s;
    }
    void theFocusIsOnWhatTheCaretMoves() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        Form* f = roads::reachActive(*t, window);
        QVERIFY(f);
        QWidget* target = f->findChild<QWidget*>(control);
        QVERIFY(standBefore(target));
        const auto recorder = recording();
        press(Qt::Key_Tab);
        QVERIFY(target->hasFocus());
        const auto focusEvent = std::find_if(sentEvents().crbegin(), sentEvents().crend(),
                                             [](const Sent& e) { return e.second == QAccessible::Focus; });
        QVERIFY(focusEvent != sentEvents().crend());
        QObject* focused = focusEvent->first;

        // The caret of a list's field stands at the end of its text after Tab; a text box's where it was left.
        const QList<Qt::Key> keys = qobject_cast<TextBox*>(target)
                                        ? QList{Qt::Key_Down, Qt::Key_End, Qt::Key_Home, Qt::Key_Right}
                                        : QList{Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right};
        for (const Qt::Key key : keys) {
            const qsizetype before = sentEvents().size();
            press(key);
            QList<QObject*> moved;
            for (qsizetype i = before; i < sentEvents().size(); ++i)
                if (sentEvents()[i].second == QAccessible::TextCaretMoved)
                    moved << sentEvents()[i].first;
            const QString name = QKeySequence(key).toString();
            QVERIFY2(!moved.isEmpty(), qPrintable(name + u" moved no caret"_s));
            for (QObject* o : moved)
                QVERIFY2(o == focused, qPrintable(u"the focus was announced on %1, %2 moved the caret of %3"_s.arg(
                                           QString::fromLatin1(focused->metaObject()->className()), name,
                                           QString::fromLatin1(o->metaObject()->className()))));
        }
    }

    // A list reached by Tab is read once: its label, what it is, its entry. A reader reads the object with the
    // focus and the objects around it that it had not read before; each tells the label and the entry once, and
    // only one of them says it is a list. Nothing about the list's text reaches the reader before the focus does
    // (a reader would read it out as it comes), nor as the focus leaves it.
    void aListReachedByTabIsReadOnce_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("label");
        QTest::newRow("chapters") << u"Form2"_s << u"Combo1"_s << u"章："_s;
        QTest::newRow("sections") << u"Form2"_s << u"Combo2"_s << u"节："_s;
        QTest::newRow("paper sets") << u"Form10"_s << u"Combo1"_s << u"请选择习题套数"_s;
        QTest::newRow("units") << u"Form65"_s << u"Combo1"_s << u"请选择练习单元"_s;
        QTest::newRow("unit exercises") << u"Form4"_s << u"Combo1"_s << u"请选择练习单元"_s;
    }
    void aListReachedByTabIsReadOnce() {
        QFETCH(QString, window);
        QFETCH(QString, list);
        QFETCH(QString, label);
        Form* f = roads::reachActive(*t, window);
        QVERIFY(f);
        auto* combo = f->findChild<ComboBox*>(list);
        QVERIFY(combo && standBefore(combo));

        const auto recorder = recording();
        press(Qt::Key_Tab);
        QVERIFY(combo->hasFocus());
        const auto focus = std::find_if(sentEvents().cbegin(), sentEvents().cend(),
                                        [](const Sent& e) { return e.second == QAccessible::Focus; });
        QVERIFY(focus != sentEvents().cend());
        for (auto e = sentEvents().cbegin(); e != focus; ++e)
            QVERIFY2(!(isTextEvent(e->second) && e->first == focus->first),
                     qPrintable(u"the reader is told of the text (event %1) before the focus"_s.arg(e->second, 0, 16)));

        QList<QAccessibleInterface*> path;
        for (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(focus->first);
             iface && iface->object() != f; iface = iface->parent())
            path << iface;
        QVERIFY(!path.isEmpty());
        const QStringList read = readAloud(path);
        const QString said = read.join(u" | "_s);
        QVERIFY2(read.count(label) == 1, qPrintable(u"the label read %1 times: "_s.arg(read.count(label)) + said));
        QVERIFY2(read.count(combo->text()) == 1,
                 qPrintable(u"the entry read %1 times: "_s.arg(read.count(combo->text())) + said));
        const auto saysWhatItIs = [](QAccessibleInterface* iface) {
            return iface->role() == QAccessible::ComboBox || iface->role() == QAccessible::EditableText;
        };
        QCOMPARE(std::count_if(path.cbegin(), path.cend(), saysWhatItIs), 1);

        // On to the next control: the selection the field drops is no news.
        sentEvents().clear();
        press(Qt::Key_Tab);
        QVERIFY(!combo->hasFocus());
        for (const Sent& e : sentEvents())
            QVERIFY2(!(e.second == QAccessible::TextSelectionChanged && e.first == combo->lineEdit()),
                     "the reader is told the list's selection went as the focus left");
    }

    // A window is read as it shows: the reader hears of the window first, then of what has the focus in it. What its
    // controls are given as it loads, hidden, would reach the reader first, queued before the window: a reader
    // working through them reads the window's text out before it has heard the window is there, if at all.
    void aWindowIsReadAsItShows_data() { roads::addWindowRows(); }
    void aWindowIsReadAsItShows() {
        QFETCH(QString, window);
        std::optional<decltype(recording())> recorder;
        recorder.emplace(recording());
        roads::reach(*t, window);
        recorder.reset();
        Form* f = t->forms().findByName(window);
        QVERIFY(f && f->isVisible());
        const QList<QAccessible::Event> aboutItsText = {
            QAccessible::TextInserted,  QAccessible::TextRemoved,          QAccessible::TextUpdated,
            QAccessible::TextCaretMoved, QAccessible::TextSelectionChanged, QAccessible::ValueChanged,
            QAccessible::NameChanged};
        bool shown = false;
        for (const Sent& e : sentEvents()) {
            if (e.first == f && e.second == QAccessible::ObjectShow)
                shown = true;
            if (!shown && e.window == window && aboutItsText.contains(e.second))
                QFAIL(qPrintable(u"%1 is told of (event %2) before %3 shows"_s.arg(e.control, QString::number(e.second, 16),
                                                                                 window)));
        }
        QVERIFY2(shown, "the window never showed");
    }

    // A list's text reaches a reader as changed only when it changes: adding entries tells nothing, and setting
    // the text it already shows tells nothing either. Recorded while each window with lists opens on the
    // candidate's road, and as a chapter and the other database are chosen.
    void aListTellsOnlyRealChanges_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("action");
        QTest::newRow("the study window opens") << u"Form2"_s << QString();
        QTest::newRow("a chapter is chosen") << u"Form2"_s << u"chapter"_s;
        QTest::newRow("the other database is chosen") << u"Form2"_s << u"database"_s;
        QTest::newRow("the paper-set window opens") << u"Form10"_s << QString();
        QTest::newRow("the unit window opens") << u"Form65"_s << QString();
        QTest::newRow("the unit exercise chooser opens") << u"Form4"_s << QString();
    }
    void aListTellsOnlyRealChanges() {
        QFETCH(QString, window);
        QFETCH(QString, action);
        std::optional<decltype(recording())> recorder;
        if (action.isEmpty())
            recorder.emplace(recording());
        roads::reach(*t, window);
        Form* f = t->forms().findByName(window);
        QVERIFY(f && f->isVisible());
        if (action == u"chapter"_s) {
            recorder.emplace(recording());
            user::choose(f->findChild<ComboBox*>(u"Combo1"_s), u"表的操作"_s);
        } else if (action == u"database"_s) {
            recorder.emplace(recording());
            QTest::mouseClick(f->findChild<OptionButton*>(u"Option1_1"_s), Qt::LeftButton);
        }
        recorder.reset();

        const QList<ComboBox*> lists = f->findChildren<ComboBox*>();
        QVERIFY(!lists.isEmpty());
        for (ComboBox* list : lists) {
            // Each text the reader is told replaces the one it was told before, by another; each value is new.
            QStringList told;
            std::optional<QString> text, value;
            for (const Sent& e : sentEvents()) {
                const bool textChange = e.second == QAccessible::TextInserted || e.second == QAccessible::TextRemoved ||
                                        e.second == QAccessible::TextUpdated;
                if (textChange && e.first == list->lineEdit()) {
                    told << u"text \"%1\" to \"%2\""_s.arg(e.removed, e.inserted);
                    QVERIFY2(e.removed != e.inserted && (!text || *text == e.removed),
                             qPrintable(list->objectName() + u" told: "_s + told.join(u", "_s)));
                    text = e.inserted;
                } else if (e.second == QAccessible::ValueChanged && e.first == list) {
                    told << u"value \"%1\""_s.arg(e.inserted);
                    QVERIFY2(!value || *value != e.inserted,
                             qPrintable(list->objectName() + u" told: "_s + told.join(u", "_s)));
                    value = e.inserted;
                }
            }
            QVERIFY2(!text || *text == list->text(), qPrintable(list->objectName() + u" told: "_s + told.join(u", "_s)));
        }
    }
};

PELLORIN_TEST_MAIN(Tst_reader)
#include "tst_reader.moc"
