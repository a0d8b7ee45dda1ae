#include "TestProgram.h"

#include "runtime/Fonts.h"
#include "runtime/Form.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QStyleFactory>

using namespace Qt::StringLiterals;

Dialogs::Answer RecordingDialogs::message(QWidget*, const QString& text, Buttons buttons, Icon icon,
                                          const QString& title) {
    // The box is recorded even when unexpected, so a test can still inspect its text and title.
    shown << ShownMessage{text, title, buttons, icon};
    if (m_script.isEmpty()) {
        QTest::qFail(qPrintable(u"unexpected message box: "_s + text), __FILE__, __LINE__);
        // qFail records the failure but cannot leave the caller, so Ok is returned and the program
        // goes on.
        return Answer::Ok;
    }
    return m_script.takeFirst();
}

ShellResult RecordingShell::startFileManager(const QString& commandLine) {
    fileManagerCalls << commandLine;
    // Every call returns the same nextResult until the test changes it.
    return nextResult;
}

ShellResult RecordingShell::open(const QString& target, QWidget* owner, int showMode) {
    links << OpenedLink{target, owner, showMode};
    return nextResult;
}

TestProgram::TestProgram()
    : disk(DriveMap(driveC.path())), platform{dialogs, shell, files}, program(platform) {
    // Ending the program only sets ended, so a test can assert that the program ended instead of
    // having it quit.
    program.forms.setEndAction([this] { ended = true; });
}

TestProgram::TestProgram(const DriveMap& map, Shell& realShell)
    : disk(map), platform{dialogs, realShell, files}, program(platform) {
    program.forms.setEndAction([this] { ended = true; });
}

TestProgram::~TestProgram() {
    // The program's windows go with it; nothing may stay behind on the screen.
    for (Form* f : program.forms.loaded())
        program.forms.unload(f);
    // Unloaded windows are deleted here, before the directory is restored.
    settle();
    // Entering the examinee folder changes the process's directory; the next test starts clean.
    QDir::setCurrent(savedDirectory);
}

void settle() {
    // deleteLater objects go only on DeferredDelete. Processing events can post more deletions,
    // for example from closes, so the flush runs again after them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void awaitReaderBridge() {
    // Polls for up to 10 seconds until QAccessible reports the bridge active.
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "Qt's bridge to the accessibility bus is off", 10000);
}

QStringList visibleWindows() {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<Form*>(w))
            names << w->objectName();
    names.sort();
    return names;
}

namespace user {
void click(QAbstractButton* button) {
    // Each QVERIFY2 returns early, so a hidden or disabled button is never clicked.
    QVERIFY2(button->isVisible(), qPrintable(button->objectName() + u" is not visible"_s));
    QVERIFY2(button->isEnabled(), qPrintable(button->objectName() + u" is not enabled"_s));
    QTest::mouseClick(button, Qt::LeftButton);
}

void click(Label* label) { QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center()); }

void choose(ComboBox* combo, const QString& entry) {
    // Only an exact match counts, so "第1套" does not pick "第10套".
    const int index = combo->findText(entry, Qt::MatchExactly);
    QVERIFY2(index >= 0, qPrintable(u"no entry "_s + entry));
    // Opens the list and clicks the entry's rectangle as a user would; scrollTo first brings a far
    // entry into view.
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    const QModelIndex mi = view->model()->index(index, 0);
    view->scrollTo(mi);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(mi).center());
    // The click normally closes the list; it is hidden here only if still open.
    if (view->isVisible())
        combo->hidePopup();
}

void type(ComboBox* combo, const QString& text) {
    QLineEdit* edit = combo->lineEdit();
    edit->setFocus();
    edit->selectAll();
    // Delete on the selected text empties the field before the new text arrives.
    QTest::keyClick(edit, Qt::Key_Delete);
    // Chinese arrives through the input method, committed a word at a time.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(edit, &commit);
}

void closeBox(QWidget* window) { window->close(); }

void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

bool tabTo(QWidget* target) {
    // Presses Tab at most 60 times. Each press goes to the focused widget when it is in the
    // target's window, otherwise to that window, and the return value tells whether focus arrived.
    for (int i = 0; i < 60 && !target->hasFocus(); ++i) {
        QWidget* from = QApplication::focusWidget();
        QTest::keyClick(from && from->window() == target->window() ? from : target->window(), Qt::Key_Tab);
    }
    return target->hasFocus();
}

PoppedMenu rightPress(TextBox* box, MenuAnswer answer, QPoint at) {
    // A null point stands for the centre of the viewport.
    if (at.isNull())
        at = box->viewport()->rect().center();
    PoppedMenu seen;
    seen.pointer = box->viewport()->mapToGlobal(at);
    QCursor::setPos(seen.pointer);
    // pressReturned tells a menu opened during the press, inside mousePress's nested loop, from
    // one opened after it.
    bool pressReturned = false;
    // A menu the press opens runs its own loop until it closes; it is answered from inside that loop.
    QTimer watch;
    // Polls every 5 ms; the timer keeps firing inside the menu's own event loop.
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        watch.stop();
        seen.opened = true;
        seen.pressStillRunning = !pressReturned;
        seen.title = menu->title();
        for (QAction* a : menu->actions())
            seen.items << a->text();
        seen.topLeft = menu->pos();
        if (answer == MenuAnswer::ChooseFirstItem && !menu->actions().isEmpty())
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().first()).center());
        else
            QTest::keyClick(menu, Qt::Key_Escape);
    });
    watch.start();
    QTest::mousePress(box->viewport(), Qt::RightButton, {}, at);
    pressReturned = true;
    // Stopped here so a menu that never opened is not answered during later steps.
    watch.stop();
    QTest::mouseRelease(box->viewport(), Qt::RightButton, {}, at);
    return seen;
}

void chooseFromMenu(QMenu* menu, QAction* item) {
    QVERIFY2(menu->isVisible(), qPrintable(menu->title() + u" is not open"_s));
    const QRect at = menu->actionGeometry(item);
    QVERIFY2(menu->rect().contains(at), qPrintable(item->text() + u" is not in the open menu"_s));
    QTest::mouseClick(menu, Qt::LeftButton, {}, at.center());
}

void chooseFromMenuBar(QMenuBar* bar, QMenu* menu, QAction* item) {
    const QRect title = bar->actionGeometry(menu->menuAction());
    // The menu title must lie inside the visible bar, or a user could not click it.
    QVERIFY2(bar->isVisible() && !title.isEmpty() && bar->rect().contains(title),
             qPrintable(menu->title() + u" cannot be seen on the menu bar"_s));
    QTest::mouseClick(bar, Qt::LeftButton, {}, title.center());
    // The popup opens asynchronously, so QTRY waits for it before choosing.
    QTRY_VERIFY(menu->isVisible());
    chooseFromMenu(menu, item);
    // Waits until the menu has closed, so the next step does not see it still open.
    QTRY_VERIFY(!menu->isVisible());
}
} // namespace user

QString saveLook(QWidget* window, const QString& name) {
    QDir().mkpath(QStringLiteral(PELLORIN_LOOK_DIR));
    const QString path = QDir(QStringLiteral(PELLORIN_LOOK_DIR)).filePath(name + u".png"_s);
    // The window is saved as name.png in the look directory, which is created first if missing.
    window->grab().save(path);
    return path;
}

void prepareTestApplication() {
    // Closing the last form must not quit the test application. The Fusion style gives the same
    // widget look on every platform.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
    fonts::installFaceMapping();
}
