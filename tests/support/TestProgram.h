#pragma once

#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Shell.h"
#include "runtime/Controls.h"
#include "runtime/Program.h"

#include <QList>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// A message box the program showed, as the candidate saw it.
struct ShownMessage {
    QString text;
    QString title;
    Dialogs::Buttons buttons;
    Dialogs::Icon icon;
};

// Answers message boxes from a script. A box nobody scripted fails the test (and is answered OK so
// the program under test can go on).
class RecordingDialogs : public Dialogs {
public:
    Answer message(QWidget* owner, const QString& text, Buttons buttons, Icon icon, const QString& title) override;
    void expect(int count = 1, Answer answer = Answer::Ok) {
        for (int i = 0; i < count; ++i)
            m_script << answer;
    }
    QList<ShownMessage> shown;
    bool allScriptedUsed() const { return m_script.isEmpty(); }

private:
    QList<Answer> m_script;
};

struct OpenedLink {
    QString target;
    QWidget* owner;
    int showMode;
};

// Records what the program asked of the shell; can be told to fail.
class RecordingShell : public Shell {
public:
    ShellResult startFileManager(const QString& commandLine) override;
    ShellResult open(const QString& target, QWidget* owner, int showMode) override;
    QStringList fileManagerCalls;
    QList<OpenedLink> links;
    ShellResult nextResult; // returned by every call
};

// The real folder operations on the temporary drive C, with every call recorded in order.
class RecordingFiles : public Files {
public:
    explicit RecordingFiles(Files& inner) : m_inner(inner) {}
    bool folderExists(const QString& path) override {
        calls << u"exists "_s + path;
        return m_inner.folderExists(path);
    }
    FileResult makeDir(const QString& path) override {
        calls << u"mkdir "_s + path;
        return m_inner.makeDir(path);
    }
    FileResult changeDir(const QString& path) override {
        calls << u"chdir "_s + path;
        return m_inner.changeDir(path);
    }
    QStringList calls;

private:
    Files& m_inner;
};

// A fresh program per test: the registry, the program-wide state, recording dialogs and shell, and a
// temporary drive C.
class TestProgram {
public:
    TestProgram();
    // A program whose drive C is the given map's (a Wine prefix built by the test) and whose shell is the
    // given one (the real desktop shell with a stand-in opener) instead of the recording one.
    TestProgram(const DriveMap& map, Shell& realShell);
    ~TestProgram();

    QTemporaryDir driveC;
    RecordingDialogs dialogs;
    RecordingShell shell;
    DiskFiles disk;
    RecordingFiles files{disk};
    Platform platform;
    Program program;
    bool ended = false;

    Forms& forms() { return program.forms; }
    template <class T> T& get() { return program.forms.get<T>(); }
    template <class T> bool isLoaded() const { return program.forms.isLoaded<T>(); }
    template <class T> bool isShown() const { return isLoaded<T>() && const_cast<TestProgram*>(this)->get<T>().isVisible(); }
    QString local(const QString& relative) const { return driveC.filePath(relative); }
    QString savedDirectory = QDir::currentPath();
};

// What a candidate does.
namespace user {
void click(QAbstractButton* button);
void click(Label* label);
// Chooses an entry from the combo box's list by opening the list and clicking the entry.
void choose(ComboBox* combo, const QString& entry);
// Types into the edit field of a combo box, replacing its text.
void type(ComboBox* combo, const QString& text);
void closeBox(QWidget* window);
// A key pressed where the focus is, as the candidate presses it.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Moves the focus with Tab, as the candidate does, until the control has it (itself, or the part of it that takes
// the focus for it); false when it never does.
bool tabTo(QWidget* target);

// What the candidate met while the right button was down over a text box: the menu that opened at
// the pointer (if any), read while it stood open, and whether the press was still running then.
struct PoppedMenu {
    bool opened = false;
    QString title;
    QStringList items;
    QPoint topLeft;          // global
    QPoint pointer;          // global, where the press was
    bool pressStillRunning = false;
};
enum class MenuAnswer { Dismiss, ChooseFirstItem };
// A right press and release in the middle of the box (or at `at`, in viewport coordinates); a menu that
// opens is dismissed with Escape or its first item clicked.
PoppedMenu rightPress(TextBox* box, MenuAnswer answer = MenuAnswer::Dismiss, QPoint at = {});
// Clicks an item of a menu that is open.
void chooseFromMenu(QMenu* menu, QAction* item);
// Clicks a menu's title on the window's menu bar, waits for the menu to open, then clicks the item.
void chooseFromMenuBar(QMenuBar* bar, QMenu* menu, QAction* item);
} // namespace user

// Waits for Qt's bridge to the accessibility bus, which comes up once the event loop has run; fails the test when
// it does not (the test runs without the bus, or on the offscreen platform).
void awaitReaderBridge();

// Lets deferred deletions happen, as the event loop would between two events.
void settle();

// The top-level windows the candidate can see.
QStringList visibleWindows();

// Writes a window's picture under the build folder for a person to look at.
QString saveLook(QWidget* window, const QString& name);

// Test mains run with the fonts mapped and the same style as the program.
void prepareTestApplication();

#define PELLORIN_TEST_MAIN(TestClass)                                                                              \
    int main(int argc, char** argv) {                                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                              \
        QApplication app(argc, argv);                                                                              \
        prepareTestApplication();                                                                                  \
        TestClass tc;                                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                                      \
    }
