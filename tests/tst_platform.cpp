#include "support/TestProgram.h"

#include "platform/Dialogs.h"
#include "platform/DriveMap.h"
#include "platform/Files.h"
#include "platform/Shell.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;

class Tst_platform : public QObject {
    Q_OBJECT

private slots:
    void windowsPathsMapOntoDriveC_data() {
        QTest::addColumn<QString>("windows");
        QTest::addColumn<QString>("local");
        QTest::newRow("examinee folder") << u"c:\\exam\\1501001"_s << u"/c/exam/1501001"_s;
        QTest::newRow("capital drive") << u"C:\\Pellorin\\素材\\考点练习\\概述"_s << u"/c/Pellorin/素材/考点练习/概述"_s;
        QTest::newRow("root") << u"C:\\"_s << u"/c"_s;
        QTest::newRow("another drive") << u"D:\\exam"_s << QString();
        QTest::newRow("no drive") << u"exam\\1501001"_s << QString();
        QTest::newRow("climbing out") << u"c:\\exam\\..\\..\\etc"_s << QString();
        QTest::newRow("slash inside") << u"c:\\exam/../x"_s << QString();
    }
    void windowsPathsMapOntoDriveC() {
        QFETCH(QString, windows);
        QFETCH(QString, local);
        QCOMPARE(DriveMap(u"/c"_s).toLocal(windows), local);
    }

    void driveCIsWinesDriveC() {
        const QByteArray saved = qgetenv("WINEPREFIX");
        qputenv("WINEPREFIX", "/srv/wine");
        QCOMPARE(DriveMap::defaultRoot(), u"/srv/wine/drive_c"_s);
        qunsetenv("WINEPREFIX");
        QCOMPARE(DriveMap::defaultRoot(), QDir::homePath() + u"/.wine/drive_c"_s);
        if (!saved.isEmpty())
            qputenv("WINEPREFIX", saved);
    }

    void foldersAreMadeParentFirstAndEntered() {
        QTemporaryDir drive;
        DiskFiles files{DriveMap(drive.path())};
        const QString saved = QDir::currentPath();
        QVERIFY(!files.folderExists(u"c:\\exam"_s));
        QVERIFY(!files.makeDir(u"c:\\exam\\1501001"_s).ok); // the parent is missing
        QVERIFY(files.makeDir(u"c:\\exam"_s).ok);
        QVERIFY(files.makeDir(u"c:\\exam\\1501001"_s).ok);
        QVERIFY(files.folderExists(u"C:\\EXAM\\1501001"_s) == QFileInfo::exists(drive.filePath(u"EXAM/1501001"_s)));
        QVERIFY(files.folderExists(u"c:\\exam\\1501001"_s));
        QVERIFY(files.changeDir(u"c:\\exam\\1501001"_s).ok);
        QCOMPARE(QDir::currentPath(), QDir(drive.filePath(u"exam/1501001"_s)).canonicalPath());
        QDir::setCurrent(saved);
    }

    void folderFailuresSayWhy() {
        QTemporaryDir drive;
        DiskFiles files{DriveMap(drive.path())};
        QFile blocker(drive.filePath(u"exam"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!files.folderExists(u"c:\\exam"_s)); // a file is no folder
        const FileResult made = files.makeDir(u"c:\\exam"_s);
        QVERIFY(!made.ok);
        QVERIFY(!made.reason.isEmpty());
        const FileResult entered = files.changeDir(u"c:\\ks\\00520001"_s);
        QVERIFY(!entered.ok);
        QVERIFY(!entered.reason.isEmpty());
        QVERIFY(!files.makeDir(u"d:\\exam"_s).ok);
    }

    void fileManagerOpensTheMappedFolderWithoutAShell() {
        QTemporaryDir drive;
        QVERIFY(QDir(drive.path()).mkpath(u"Pellorin/答案/模拟考试/第1套"_s));
        // A stand-in opener that records its arguments one per line.
        const QString log = drive.filePath(u"opened.txt"_s);
        const QString opener = drive.filePath(u"opener.sh"_s);
        QFile script(opener);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"" + log.toUtf8() + "\"; done\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        DesktopShell shell(DriveMap(drive.path()), opener);

        QVERIFY(shell.startFileManager(u"explorer /n,C:\\Pellorin\\答案\\模拟考试\\第1套"_s).ok);
        QVERIFY(shell.open(u"http://tolvani.example/a b;rm -rf x"_s, nullptr, Shell::Maximized).ok);
        auto opened = [&log] {
            QFile f(log);
            if (!f.open(QIODevice::ReadOnly))
                return QStringList();
            QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
            lines.sort();
            return lines;
        };
        // Each argument arrives whole: no blank, semicolon or quote is read by a shell.
        QStringList expected{drive.filePath(u"Pellorin/答案/模拟考试/第1套"_s), u"http://tolvani.example/a b;rm -rf x"_s};
        expected.sort();
        QTRY_COMPARE(opened(), expected);
    }

    void fileManagerFailuresAreReportedNotHidden() {
        QTemporaryDir drive;
        DesktopShell missingFolder(DriveMap(drive.path()), u"true"_s);
        const ShellResult r = missingFolder.startFileManager(u"explorer /n,C:\\Pellorin\\素材\\考点练习\\概述"_s);
        QVERIFY(!r.ok);
        QVERIFY(!QFileInfo::exists(drive.filePath(u"Pellorin"_s))); // nothing is created
        QVERIFY(QDir(drive.path()).mkpath(u"Pellorin"_s));
        DesktopShell noOpener(DriveMap(drive.path()), drive.filePath(u"no-such-opener"_s));
        QVERIFY(!noOpener.startFileManager(u"explorer /n,C:\\Pellorin"_s).ok);
        QVERIFY(!noOpener.open(u"mailto:p@tolvani.example"_s, nullptr, Shell::Hide).ok);
        QVERIFY(!noOpener.startFileManager(u"notepad C:\\Pellorin"_s).ok);
    }

    // The real message box, as the candidate sees it and a screen reader reads it: its title on the
    // window system's title bar, the name it is announced by, its buttons; answered with a click.
    void messageBoxesShowTheirTitleAndAnswerTheButtonClicked_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<Dialogs::Buttons>("buttons");
        QTest::addColumn<QString>("click");
        QTest::addColumn<QString>("announced");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<Dialogs::Answer>("answer");
        const QString question = u"确认要交卷吗？若要交卷，则本次考试将结束！"_s;
        const QStringList okCancel{u"确定"_s, u"取消"_s};
        QTest::newRow("empty title, OK") << QString() << Dialogs::Buttons::OkCancel << u"确定"_s << question << okCancel
                                         << Dialogs::Answer::Ok;
        QTest::newRow("empty title, Cancel")
            << QString() << Dialogs::Buttons::OkCancel << u"取消"_s << question << okCancel << Dialogs::Answer::Cancel;
        QTest::newRow("titled") << u"提示"_s << Dialogs::Buttons::Ok << u"确定"_s << u"提示"_s << QStringList{u"确定"_s}
                                << Dialogs::Answer::Ok;
        QTest::newRow("program's title") << Dialogs::defaultTitle() << Dialogs::Buttons::Ok << u"确定"_s
                                         << u"Pellorin"_s << QStringList{u"确定"_s} << Dialogs::Answer::Ok;
    }
    void messageBoxesShowTheirTitleAndAnswerTheButtonClicked() {
        QFETCH(QString, title);
        QFETCH(Dialogs::Buttons, buttons);
        QFETCH(QString, click);
        QFETCH(QString, announced);
        QFETCH(QStringList, labels);
        QFETCH(Dialogs::Answer, answer);
        const QString text = u"确认要交卷吗？若要交卷，则本次考试将结束！"_s;
        QString widgetTitle, nativeTitle, name, shownText;
        QStringList shownLabels;
        bool seen = false;
        // Waits for the box to come up, looks at it and clicks the button the candidate chooses.
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            poll.stop();
            seen = true;
            widgetTitle = box->windowTitle();
            nativeTitle = box->windowHandle() ? box->windowHandle()->title() : u"(no native window)"_s;
            name = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
            shownText = box->text();
            QAbstractButton* chosen = nullptr;
            for (QAbstractButton* b : box->buttons()) {
                shownLabels << b->text();
                if (b->text() == click)
                    chosen = b;
            }
            if (chosen)
                QTest::mouseClick(chosen, Qt::LeftButton);
            else
                box->reject();
        });
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, [] {
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
        poll.start();
        giveUp.start(5000);
        const Dialogs::Answer got = MessageBoxDialogs().message(nullptr, text, buttons, Dialogs::Icon::Question, title);
        QVERIFY(seen);
        QCOMPARE(shownText, text);
        QCOMPARE(shownLabels, labels);
        QCOMPARE(got, answer);
        QCOMPARE(widgetTitle, title);
        QCOMPARE(name, announced);
        if (title.isEmpty()) {
            // Not empty, or the window system would put the program's name there; nothing visible either.
            QVERIFY2(!nativeTitle.isEmpty() && nativeTitle.trimmed().isEmpty(), qPrintable(nativeTitle));
        } else {
            QCOMPARE(nativeTitle, title);
        }
    }
};

PELLORIN_TEST_MAIN(Tst_platform)
#include "tst_platform.moc"
