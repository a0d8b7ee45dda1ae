// The keys a candidate may press, pressed in every text box and list of every window, on a real X display with
// its own clipboard and primary selection (support/with-reader-bus.sh), as the candidate meets them after logging
// in: nothing copied yet. A crash ends this program; a warning fails the row.
#include "support/Roads.h"
#include "support/TestProgram.h"

#include "runtime/Form.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {
// What the candidate does, one stroke at a time.
enum class Stroke { Key, MenuKey, Chinese, MiddleButton, DropNothing, EmptyTheClipboard };
struct Press {
    const char* name;
    Stroke stroke;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
constexpr auto Ctrl = Qt::ControlModifier;
constexpr auto Shift = Qt::ShiftModifier;
const Press kPresses[] = {
    // Pasting first, with nothing on the clipboard and nothing selected anywhere.
    {"Ctrl+V, nothing copied", Stroke::Key, Qt::Key_V, Ctrl},
    {"Shift+Insert, nothing copied", Stroke::Key, Qt::Key_Insert, Shift},
    {"middle button, nothing selected", Stroke::MiddleButton},
    {"a drop of nothing", Stroke::DropNothing},
    {"Home", Stroke::Key, Qt::Key_Home},
    {"End", Stroke::Key, Qt::Key_End},
    {"Left", Stroke::Key, Qt::Key_Left},
    {"Right", Stroke::Key, Qt::Key_Right},
    {"Up", Stroke::Key, Qt::Key_Up},
    {"Down", Stroke::Key, Qt::Key_Down},
    {"Page Down", Stroke::Key, Qt::Key_PageDown},
    {"Page Up", Stroke::Key, Qt::Key_PageUp},
    {"Ctrl+End", Stroke::Key, Qt::Key_End, Ctrl},
    {"Ctrl+Home", Stroke::Key, Qt::Key_Home, Ctrl},
    {"Ctrl+Right", Stroke::Key, Qt::Key_Right, Ctrl},
    {"Ctrl+Left", Stroke::Key, Qt::Key_Left, Ctrl},
    {"Ctrl+Down", Stroke::Key, Qt::Key_Down, Ctrl},
    {"Ctrl+Up", Stroke::Key, Qt::Key_Up, Ctrl},
    {"Shift+Right", Stroke::Key, Qt::Key_Right, Shift},
    {"Shift+Down", Stroke::Key, Qt::Key_Down, Shift},
    {"Shift+End", Stroke::Key, Qt::Key_End, Shift},
    {"Shift+Page Down", Stroke::Key, Qt::Key_PageDown, Shift},
    {"Shift+Left", Stroke::Key, Qt::Key_Left, Shift},
    {"Shift+Up", Stroke::Key, Qt::Key_Up, Shift},
    {"Shift+Home", Stroke::Key, Qt::Key_Home, Shift},
    {"Shift+Page Up", Stroke::Key, Qt::Key_PageUp, Shift},
    {"Ctrl+Shift+End", Stroke::Key, Qt::Key_End, Ctrl | Shift},
    {"Ctrl+Shift+Home", Stroke::Key, Qt::Key_Home, Ctrl | Shift},
    {"Ctrl+Shift+Right", Stroke::Key, Qt::Key_Right, Ctrl | Shift},
    {"Ctrl+Shift+Left", Stroke::Key, Qt::Key_Left, Ctrl | Shift},
    // The selection is the primary selection now; then the clipboard gets text.
    {"middle button, text selected", Stroke::MiddleButton},
    {"Ctrl+A", Stroke::Key, Qt::Key_A, Ctrl},
    {"Ctrl+C", Stroke::Key, Qt::Key_C, Ctrl},
    {"Ctrl+V, text copied", Stroke::Key, Qt::Key_V, Ctrl},
    {"Shift+Insert, text copied", Stroke::Key, Qt::Key_Insert, Shift},
    {"Ctrl+A again", Stroke::Key, Qt::Key_A, Ctrl},
    {"Ctrl+X", Stroke::Key, Qt::Key_X, Ctrl},
    {"Ctrl+V after Ctrl+X", Stroke::Key, Qt::Key_V, Ctrl},
    {"Ctrl+Z", Stroke::Key, Qt::Key_Z, Ctrl},
    {"Delete", Stroke::Key, Qt::Key_Delete},
    {"Backspace", Stroke::Key, Qt::Key_Backspace},
    {"Space", Stroke::Key, Qt::Key_Space},
    {"Return", Stroke::Key, Qt::Key_Return},
    {"Escape", Stroke::Key, Qt::Key_Escape},
    {"the menu key", Stroke::MenuKey, Qt::Key_Menu},
    {"Escape from the menu", Stroke::Key, Qt::Key_Escape},
    {"a Chinese character through the input method", Stroke::Chinese},
    {"Ctrl+Z after typing", Stroke::Key, Qt::Key_Z, Ctrl},
    // Nothing on the clipboard again, as when the program that copied last has ended.
    {"the clipboard emptied", Stroke::EmptyTheClipboard},
    {"Ctrl+V, the clipboard emptied", Stroke::Key, Qt::Key_V, Ctrl},
    {"Shift+Insert, the clipboard emptied", Stroke::Key, Qt::Key_Insert, Shift},
    {"middle button, the selection emptied", Stroke::MiddleButton},
    {"the menu key, the clipboard emptied", Stroke::MenuKey, Qt::Key_Menu},
    {"Escape from that menu", Stroke::Key, Qt::Key_Escape},
};

void emptyTheClipboard() {
    QApplication::clipboard()->clear(QClipboard::Clipboard);
    QApplication::clipboard()->clear(QClipboard::Selection);
    QCoreApplication::processEvents();
}

// Where the control takes the keys and the mouse: a list's edit field, a text box's page.
QWidget* keysOf(QWidget* control) {
    if (auto* list = qobject_cast<ComboBox*>(control))
        return list->lineEdit();
    return control;
}
QWidget* mouseOf(QWidget* control) {
    if (auto* box = qobject_cast<TextBox*>(control))
        return box->viewport();
    return keysOf(control);
}

// The menu key where the focus is, as the X display delivers it: a key press, and a request for the edit menu of
// what has the focus.
void pressMenuKey(QWidget* window) {
    QTest::keyClick(window->windowHandle(), Qt::Key_Menu);
    QContextMenuEvent ask(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
    QApplication::sendEvent(window->windowHandle(), &ask);
}

// A drag from another program let go over the widget.
void drop(QWidget* page, const QMimeData& data) {
    const QPoint at = page->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(page, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(page, &move);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(page, &dropped);
}

void strike(QWidget* control, const Press& p) {
    QWidget* keys = keysOf(control);
    switch (p.stroke) {
    case Stroke::Key: {
        // As the window system delivers it: to the window, which hands it to what has the focus, or to the menu
        // that is open.
        QWidget* menu = QApplication::activePopupWidget();
        QTest::keyClick((menu ? menu : control->window())->windowHandle(), p.key, p.modifiers);
        break;
    }
    case Stroke::MenuKey:
        pressMenuKey(control->window());
        break;
    case Stroke::Chinese: {
        QInputMethodEvent commit;
        commit.setCommitString(u"字"_s);
        QApplication::sendEvent(keys, &commit);
        break;
    }
    case Stroke::MiddleButton: {
        QWidget* page = mouseOf(control);
        QTest::mouseClick(page, Qt::MiddleButton, {}, page->rect().center());
        break;
    }
    case Stroke::DropNothing:
        // From a program that offers no format at all.
        drop(mouseOf(control), QMimeData());
        break;
    case Stroke::EmptyTheClipboard:
        emptyTheClipboard();
        break;
    }
    QCoreApplication::processEvents();
}
} // namespace

class Tst_keys : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgram> t;

private slots:
    // As on a desktop with a screen reader: Qt's bridge to the accessibility bus is on, so every key also asks
    // the program what a reader is told.
    void initTestCase() { awaitReaderBridge(); }
    void init() { t = std::make_unique<TestProgram>(); }
    void cleanup() {
        t.reset();
        QCOMPARE(visibleWindows(), QStringList());
    }

    // Every key a candidate may press, in every text box and list of every window, where the candidate meets it.
    // The program goes on, the window stays, a locked box keeps its text, and nothing is warned of.
    void everyKeyInEveryTextBoxAndList_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        TestProgram survey;
        for (const QString& window : roads::allWindows()) {
            roads::show(survey.forms(), window);
            const Form* f = survey.forms().findByName(window);
            QVERIFY(f);
            for (QWidget* w : f->findChildren<QWidget*>())
                if ((qobject_cast<TextBox*>(w) || qobject_cast<ComboBox*>(w)) && w->isVisibleTo(f))
                    QTest::newRow(qPrintable(window + u' ' + w->objectName())) << window << w->objectName();
        }
    }
    void everyKeyInEveryTextBoxAndList() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        roads::reach(*t, window);
        Form* f = t->forms().findByName(window);
        QVERIFY(f && f->isVisible());
        auto* target = f->findChild<QWidget*>(control);
        QVERIFY(target && target->isVisible());
        auto* box = qobject_cast<TextBox*>(target);
        const QString lockedText = box && box->locked() ? box->text() : QString();
        QVERIFY(QTest::qWaitForWindowActive(f));
        emptyTheClipboard();
        const QMimeData* nothing = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
        QVERIFY(!nothing || nothing->formats().isEmpty());
        QTest::mouseClick(mouseOf(target), Qt::LeftButton, {}, mouseOf(target)->rect().center());
        QCOMPARE(QApplication::focusWidget(), keysOf(target));

        QTest::failOnWarning(QRegularExpression(u"."_s));
        for (const Press& p : kPresses) {
            strike(target, p);
            const QString after = u" after "_s + QLatin1String(p.name);
            QVERIFY2(!t->ended, qPrintable(u"the program ended"_s + after));
            QVERIFY2(f->isVisible(), qPrintable(window + u" went away"_s + after));
            if (p.stroke == Stroke::MenuKey) {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY2(menu, qPrintable(u"no edit menu"_s + after));
            } else if (QApplication::activePopupWidget())
                QVERIFY2(false, qPrintable(u"a menu opened"_s + after));
            else
                QVERIFY2(QApplication::focusWidget() == keysOf(target), qPrintable(u"the focus left "_s + control + after));

            if (box && box->locked())
                QVERIFY2(box->text() == lockedText, qPrintable(u"the locked text changed"_s + after));
        }
    }

    // Text on the clipboard still pastes, whichever way the candidate pastes, where a box takes typing, and as the
    // plain text it is; a locked box takes none of it.
    void pastingTakesTheTextOnly_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("road");
        const char* roads[] = {"Ctrl+V", "Shift+Insert", "middle button", "drop", "edit menu"};
        for (const char* window : {"Form2", "Form17"})
            for (const char* road : roads)
                QTest::newRow(qPrintable(u"%1, %2"_s.arg(QLatin1String(window), QLatin1String(road))))
                    << QString::fromLatin1(window) << QString::fromLatin1(road);
    }
    void pastingTakesTheTextOnly() {
        QFETCH(QString, window);
        QFETCH(QString, road);
        roads::reach(*t, window);
        Form* f = t->forms().findByName(window);
        QVERIFY(f && QTest::qWaitForWindowActive(f));
        auto* box = f->findChild<TextBox*>(u"Text1"_s);
        QVERIFY(box);
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(QApplication::focusWidget(), box);
        const QString before = box->toPlainText();
        const int caret = box->textCursor().position();
        // What another program copied: its text, and the same as a web page.
        const QString pasted = u"粘贴的文字"_s;
        auto copied = [&] {
            auto* data = new QMimeData;
            data->setText(pasted);
            data->setHtml(u"<p><b>粘贴的</b>文字</p>"_s);
            return data;
        };
        QApplication::clipboard()->setMimeData(copied(), QClipboard::Clipboard);
        QApplication::clipboard()->setMimeData(copied(), QClipboard::Selection);

        bool atCaret = true;
        if (road == u"Ctrl+V"_s) {
            QTest::keyClick(f->windowHandle(), Qt::Key_V, Qt::ControlModifier);
        } else if (road == u"Shift+Insert"_s) {
            QTest::keyClick(f->windowHandle(), Qt::Key_Insert, Qt::ShiftModifier);
        } else if (road == u"middle button"_s) {
            atCaret = false;
            QTest::mouseClick(box->viewport(), Qt::MiddleButton, {}, box->viewport()->rect().center());
        } else if (road == u"drop"_s) {
            atCaret = false;
            const std::unique_ptr<QMimeData> data(copied());
            drop(box->viewport(), *data);
        } else {
            pressMenuKey(f);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY2(menu, "the menu key opened no edit menu");
            QAction* paste = menu->findChild<QAction*>(u"edit-paste"_s);
            if (box->locked()) {
                QVERIFY2(!paste || !paste->isEnabled(), "a locked box offers to paste");
                QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
            } else {
                QVERIFY(paste && paste->isEnabled());
                user::chooseFromMenu(menu, paste);
            }
            QTRY_VERIFY(!QApplication::activePopupWidget());
        }
        QCoreApplication::processEvents();

        const QString after = box->toPlainText();
        if (box->locked()) {
            QCOMPARE(after, before);
            return;
        }
        const int at = atCaret ? caret : int(after.indexOf(pasted));
        QVERIFY(at >= 0);
        QCOMPARE(after, QString(before).insert(at, pasted));
        // And it is what the box reads back, typed as the candidate typed it.
        QCOMPARE(box->text(), QString(after).replace(u'\n', u"\r\n"_s));
    }
};

PELLORIN_TEST_MAIN(Tst_keys)
#include "tst_keys.moc"
