// What a screen reader is sent as the candidate moves about with the keys. Qt sends these events only while its
// bridge to the accessibility bus is on, which the offscreen platform has not: this test runs on a display of its
// own with a session bus and the accessibility bus (support/with-reader-bus.sh), and fails without them.
#include "support/Roads.h"
#include "support/TestProgram.h"

#include "runtime/Form.h"

#include <QAccessible>
#include <QApplication>
#include <QKeySequence>
#include <QScopeGuard>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// The events a screen reader is sent: which object, and what happened to it.
QList<QPair<QObject*, QAccessible::Event>>& sentEvents() {
    static QList<QPair<QObject*, QAccessible::Event>> events;
    return events;
}
void recordEvent(QAccessibleEvent* e) { sentEvents() << qMakePair(e->object(), e->type()); }
} // namespace

class Tst_reader : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgram> t;

private slots:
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
        // The bridge to the accessibility bus comes up once the program's event loop has run.
        QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "Qt's bridge to the accessibility bus is off", 10000);
        QWidget* target = f->findChild<QWidget*>(control);
        // From the control before it, as the candidate comes: Tab until the control has the focus (itself, or
        // the part of it that takes the focus for it).
        for (int i = 0; i < 30 && !target->hasFocus(); ++i)
            press(Qt::Key_Tab);
        QVERIFY(target->hasFocus());
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(!target->hasFocus());
        sentEvents().clear();
        QAccessible::installUpdateHandler(recordEvent);
        const auto restore = qScopeGuard([] { QAccessible::installUpdateHandler(nullptr); });
        press(Qt::Key_Tab);
        QVERIFY(target->hasFocus());
        const auto focusEvent = std::find_if(sentEvents().crbegin(), sentEvents().crend(),
                                             [](const auto& e) { return e.second == QAccessible::Focus; });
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
};

PELLORIN_TEST_MAIN(Tst_reader)
#include "tst_reader.moc"
