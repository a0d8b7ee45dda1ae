/*
 * Tests the layer that maps the exam's Windows paths onto a Wine drive C. It covers pure path
 * mapping, resolving each component as Wine does, making and entering folders with a reason on
 * failure, starting the desktop opener with whole arguments, and real message boxes. Helpers in
 * the anonymous namespace build temporary trees from text layouts, list them back, and make a
 * folder read-only even for root, so each test can compare the disk before and after. The longest
 * test runs the whole program from a temporary working folder with WINEPREFIX set. It then checks
 * the warnings shown, the folders made, the current directory and what the opener was given.
 */
#include "support/TestProgram.h"

#include "app/Form59.h"
#include "mockexam/Form10.h"
#include "mockexam/Form47.h"
#include "platform/Dialogs.h"
#include "platform/DriveMap.h"
#include "platform/Files.h"
#include "platform/Shell.h"
#include "vfppaper/Form17.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTimer>
#include <QWindow>

#include <optional>

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/syscall.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// Registers LocalPath::State so it can be a QTest data column, as pathsResolveAsWineFindsThem_data
// uses it.
Q_DECLARE_METATYPE(LocalPath::State)

namespace {
// Builds a tree under base from lines such as "p/drive_c/" (a folder), "p/drive_c/exam" (an empty file)
// and "p/dosdevices/c: -> ../drive_c" (a symbolic link). {T} in a link target stands for base.
bool build(const QString& base, const QStringList& layout) {
    QDir dir(base);
    for (const QString& line : layout) {
        // Line kinds are told apart in this order: an arrow makes a link, else a trailing slash
        // makes a folder, else the line is an empty file.
        const qsizetype arrow = line.indexOf(u" -> "_s);
        if (arrow >= 0) {
            const QString link = dir.filePath(line.left(arrow));
            // 4 is the length of " -> ". "p/dosdevices/c: -> ../drive_c" gives the link
            // p/dosdevices/c: and the target ../drive_c.
            QString target = line.mid(arrow + 4);
            target.replace(u"{T}"_s, base);
            // The link's folder is made first because symlink creates no folders. The target is
            // stored as written, so a relative target is later resolved from the link's folder,
            // not from base.
            if (!dir.mkpath(QFileInfo(link).path()) ||
                ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) != 0)
                return false;
        } else if (line.endsWith(u'/')) {
            if (!dir.mkpath(line))
                return false;
        } else {
            QFile file(dir.filePath(line));
            // Opening for writing creates the file empty. The QFile closes it when it goes out of
            // scope.
            if (!dir.mkpath(QFileInfo(file).path()) || !file.open(QIODevice::WriteOnly))
                return false;
        }
    }
    // Reached only if every line was built; any failure returns false at once and leaves what was
    // made so far.
    return true;
}

// Everything under base, folders ending in a slash; links are listed, not followed.
QStringList listing(const QString& base) {
    QStringList entries;
    // Hidden keeps dot entries such as .wine, and System lets QDir list broken links such as a c:
    // pointing to nothing. Without FollowSymlinks, linked folders are not descended into.
    QDirIterator it(base, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // isDir follows a link, so links are excluded from the slash. A folder exam lists as
        // exam/, while a link p/dosdevices/c: lists without a slash whether or not its target
        // exists.
        entries << QDir(base).relativeFilePath(info.filePath()) + (info.isDir() && !info.isSymLink() ? u"/"_s : u""_s);
    }
    // Sorted so that comparisons do not depend on the order the file system returns entries in.
    entries.sort();
    return entries;
}

// Returns the texts with every {T} replaced by base. The list is taken by value, so the caller's
// list keeps its placeholders.
QStringList withBase(QStringList texts, const QString& base) {
    for (QString& text : texts)
        text.replace(u"{T}"_s, base);
    return texts;
}

// A stand-in for the desktop's opener: a script that records its arguments one per line.
struct RecordingOpener {
    // Members are initialised in declaration order, so dir exists before path and log are taken
    // from it.
    QTemporaryDir dir;
    QString path = dir.filePath(u"opener.sh"_s);
    QString log = dir.filePath(u"opened.txt"_s);

    RecordingOpener() {
        QFile script(path);
        if (script.open(QIODevice::WriteOnly))
            script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"" + log.toUtf8() + "\"; done\n");
        script.close();
        // The owner's execute bit is what lets the script be run directly as the opener program.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QStringList opened() const {
        QFile f(log);
        // No log means the script never ran. The empty list is what rows expecting nothing opened
        // compare against.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // Empty lines are dropped and the rest sorted, because several openings may finish in any
        // order. Callers sort their expected lists to match.
        QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
        lines.sort();
        return lines;
    }
};

// Makes a folder that nobody, root included, can make anything in. Permissions alone do not stop root,
// so when they do not hold, the folder is made immutable, as chattr +i does; where the file system has
// no such flag, this thread gives up overriding permissions (root's CAP_DAC_OVERRIDE) for as long as the
// folder stays read-only. Everything is undone when it goes.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(QString path) : m_path(std::move(path)) {
        // Write bits are cleared for everyone first. For an ordinary user that already makes the
        // folder read-only, and the constructor stops at the probe below.
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::ExeOther);
        if (!writable())
            return;
        // FS_IOC_GETFLAGS reads the inode flags on a descriptor of the folder. They are read first
        // so that setting FS_IMMUTABLE_FL keeps the other flags.
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            // Records whether the flag was set, so the destructor clears only a flag this object
            // set. Setting it can fail where the file system lacks the flag or the process lacks
            // the right.
            m_immutable = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (fd >= 0)
            ::close(fd);
        // Still writable means neither step held. Dropping the override is the last resort, and it
        // is remembered only if the capability call succeeded.
        if (writable())
            m_overrideDropped = setPermissionOverride(false);
    }
    // Undoes the constructor's steps in reverse order: the override is regained, then the
    // immutable flag is cleared, then permissions are reset.
    ~ReadOnlyFolder() {
        if (m_overrideDropped)
            setPermissionOverride(true);
        if (m_immutable) {
            const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_DIRECTORY);
            int flags = 0;
            if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                // Only the immutable bit is cleared; any other inode flags stay as read.
                flags &= ~FS_IMMUTABLE_FL;
                ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
            }
            if (fd >= 0)
                ::close(fd);
        }
        // Owner read, write and execute are restored so that the enclosing temporary folder can
        // delete what is inside; group and other bits are left cleared.
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Whether something can still be made in it.
    bool writable() const {
        // Probes with a real mkdir of a subfolder named probe rather than reading permission bits,
        // since root may succeed where the bits say no. A successful probe is removed at once.
        QDir dir(m_path);
        if (!dir.mkdir(u"probe"_s))
            return false;
        dir.rmdir(u"probe"_s);
        return true;
    }

private:
    // Capabilities belong to a thread; the folders are made on this one.
    static bool setPermissionOverride(bool on) {
        // Version 3 uses two data words, hence the array of two. A pid of 0 means the calling
        // thread.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (::syscall(SYS_capget, &header, data) != 0)
            return false;
        // CAP_DAC_OVERRIDE is below 32, so its bit lies in data[0].
        const auto bit = 1u << CAP_DAC_OVERRIDE; // in the first word
        // If the capability is not permitted it is not in effect either, so there is nothing to
        // drop. Returning false keeps the destructor from trying to regain it.
        if (!(data[0].permitted & bit))
            return false;
        // Only the effective set changes. The permitted set keeps the bit, which is what allows
        // the destructor to raise it again.
        data[0].effective = on ? data[0].effective | bit : data[0].effective & ~bit;
        return ::syscall(SYS_capset, &header, data) == 0;
    }

    QString m_path;
    // Set only when this object made the folder immutable.
    bool m_immutable = false;
    // Set only when this object removed the override from its thread's effective set.
    bool m_overrideDropped = false;
};

// The advice that ends every message about drive C being missing or not a folder, appended after
// the location lines.
const QString kRunWine =
    u"请先运行一次 Wine（例如在终端里执行 winecfg），让它建好 C 盘；如果数据库软件用的是另一个 Wine 目录，"
    u"请把环境变量 WINEPREFIX 设为那个目录，再启动本程序。"_s;
// First line of each warning about the examinee folder c:\exam\1501001; the reason follows on the
// next line.
const QString kExamineeFolder = u"无法使用考生文件夹 c:\\exam\\1501001。\n"_s;
// First line of each warning about set 1's material folder; the reason follows on the next line.
const QString kMaterialFolder = u"无法打开文件夹 C:\\Pellorin\\素材\\模拟考试\\第1套。\n"_s;
// Layout line for a prefix whose c: points to its own drive_c, as in a freshly made prefix.
const QString kFreshPrefix = u"p/dosdevices/c: -> ../drive_c"_s;
// WINEPREFIX value naming the absolute folder p under the temporary base.
const QString kPrefix = u"{T}/p"_s;
// Layout line for set 1's material folder under a fresh prefix. chopped(1) drops the trailing
// slash where a path is wanted rather than a layout line.
const QString kMaterial = u"p/drive_c/Pellorin/素材/模拟考试/第1套/"_s;
} // namespace

class Tst_platform : public QObject {
    Q_OBJECT

private slots:
    void windowsPathsMapOntoDriveC_data() {
        QTest::addColumn<QString>("windows");
        QTest::addColumn<QString>("local");
        QTest::newRow("examinee folder") << u"c:\\exam\\1501001"_s << u"/c/exam/1501001"_s;
        QTest::newRow("capital drive") << u"C:\\Pellorin\\素材\\考点练习\\概述"_s
                                       << u"/c/Pellorin/素材/考点练习/概述"_s;
        QTest::newRow("root") << u"C:\\"_s << u"/c"_s;
        QTest::newRow("another drive") << u"D:\\exam"_s << QString();
        QTest::newRow("no drive") << u"exam\\1501001"_s << QString();
        QTest::newRow("climbing out") << u"c:\\exam\\..\\..\\etc"_s << QString();
        QTest::newRow("slash inside") << u"c:\\exam/../x"_s << QString();
    }
    void windowsPathsMapOntoDriveC() {
        QFETCH(QString, windows);
        QFETCH(QString, local);
        // toLocal is string mapping only; /c need not exist.
        QCOMPARE(DriveMap(u"/c"_s).toLocal(windows), local);
    }

    void driveCIsWhereTheCandidatesPrefixPutsIt() {
        QTemporaryDir home;
        // Two prefixes: .wine under the fake home with the usual relative c: link, and elsewhere
        // whose c: points to an absolute /srv/c that is never made.
        QVERIFY(build(home.path(), {u".wine/dosdevices/c: -> ../drive_c"_s, u"elsewhere/dosdevices/c: -> /srv/c"_s}));
        const QByteArray savedPrefix = qgetenv("WINEPREFIX");
        const QByteArray savedHome = qgetenv("HOME");
        // A guard rather than code at the end, because a failing QCOMPARE returns early; the
        // environment is restored either way.
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", savedHome);
            // An unset variable reads as empty, so an empty saved value is restored by unsetting.
            if (savedPrefix.isEmpty())
                qunsetenv("WINEPREFIX");
            else
                qputenv("WINEPREFIX", savedPrefix);
        });
        qputenv("WINEPREFIX", QFile::encodeName(home.filePath(u"elsewhere"_s)));
        QCOMPARE(DriveMap::defaultPrefix(), home.filePath(u"elsewhere"_s));
        // The root comes from the c: link's target, /srv/c here, even though that folder does not
        // exist.
        QCOMPARE(DriveMap().driveCRoot(), u"/srv/c"_s);
        // Without WINEPREFIX the prefix falls back to HOME/.wine, and drive C to its drive_c.
        qunsetenv("WINEPREFIX");
        qputenv("HOME", QFile::encodeName(home.path()));
        QCOMPARE(DriveMap::defaultPrefix(), home.filePath(u".wine"_s));
        QCOMPARE(DriveMap::defaultRoot(), home.filePath(u".wine/drive_c"_s));
    }

    // Each component is found as Wine finds it: the exact name, else one that differs only in case.
    void pathsResolveAsWineFindsThem_data() {
        QTest::addColumn<QStringList>("layout");
        QTest::addColumn<QString>("windows");
        QTest::addColumn<LocalPath::State>("state");
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("failed"); // the Windows path that failed = where that is
        using S = LocalPath::State;
        const QStringList fresh{kFreshPrefix, u"p/drive_c/"_s};
        // A missing component still yields the local path it would have. failed names the first
        // missing level, c:\exam at p/drive_c/exam, not the full path asked for.
        QTest::newRow("fresh prefix") << fresh << u"c:\\exam\\1501001"_s << S::Missing << u"p/drive_c/exam/1501001"_s
                                      << u"c:\\exam = p/drive_c/exam"_s;
        QTest::newRow("drive C itself") << fresh << u"C:\\"_s << S::Folder << u"p/drive_c"_s << QString();
        // Both spellings exist, and the exact name wins over the one differing in case.
        QTest::newRow("exact name first") << (fresh + QStringList{u"p/drive_c/EXAM/"_s, u"p/drive_c/exam/"_s})
                                          << u"c:\\exam"_s << S::Folder << u"p/drive_c/exam"_s << QString();
        QTest::newRow("another case") << (fresh + QStringList{u"p/drive_c/EXAM/1501001/"_s}) << u"c:\\exam\\1501001"_s
                                      << S::Folder << u"p/drive_c/EXAM/1501001"_s << QString();
        // Once EXAM matches in another case, the rest of the path is built under that spelling.
        QTest::newRow("missing under another case")
            << (fresh + QStringList{u"p/drive_c/EXAM/"_s}) << u"c:\\exam\\1501001"_s << S::Missing
            << u"p/drive_c/EXAM/1501001"_s << u"c:\\exam\\1501001 = p/drive_c/EXAM/1501001"_s;
        QTest::newRow("prepared tree in lower case")
            << (fresh + QStringList{u"p/drive_c/pellorin/素材/模拟考试/第1套/"_s})
            << u"C:\\Pellorin\\素材\\模拟考试\\第1套"_s << S::Folder << u"p/drive_c/pellorin/素材/模拟考试/第1套"_s
            << QString();
        // Case folding reaches beyond ASCII, so ÜBUNG matches übung. ΑΣΚΗΣΗ has no accent where
        // άσκηση has one, so that level stays missing.
        QTest::newRow("letters beyond ASCII")
            << (fresh + QStringList{u"p/drive_c/ÜBUNG/ΑΣΚΗΣΗ/"_s}) << u"c:\\übung\\άσκηση"_s << S::Missing
            << u"p/drive_c/ÜBUNG/άσκηση"_s << u"c:\\übung\\άσκηση = p/drive_c/ÜBUNG/άσκηση"_s;
        // A file and a folder both match only in case; the folder is taken.
        QTest::newRow("folder before a file of the same name")
            << (fresh + QStringList{u"p/drive_c/EXAM"_s, u"p/drive_c/Exam/"_s}) << u"c:\\exam"_s << S::Folder
            << u"p/drive_c/Exam"_s << QString();
        // When the only match is a file, the state is NotAFolder and failed points at that file,
        // not at the deeper path.
        QTest::newRow("file in the way") << (fresh + QStringList{u"p/drive_c/EXAM"_s}) << u"c:\\exam\\1501001"_s
                                         << S::NotAFolder << u"p/drive_c/EXAM/1501001"_s
                                         << u"c:\\exam = p/drive_c/EXAM"_s;
        // A relative c: target resolves from dosdevices: ../../data/c from p/dosdevices leads to
        // data/c, and p/drive_c is ignored.
        QTest::newRow("link to elsewhere")
            << QStringList{u"p/dosdevices/c: -> ../../data/c"_s, u"p/drive_c/"_s, u"data/c/"_s} << u"c:\\exam"_s
            << S::Missing << u"data/c/exam"_s << u"c:\\exam = data/c/exam"_s;
        QTest::newRow("absolute link") << QStringList{u"p/dosdevices/c: -> {T}/data/c"_s, u"data/c/exam/"_s}
                                       << u"c:\\exam"_s << S::Folder << u"data/c/exam"_s << QString();
        QTest::newRow("link to a missing folder") << QStringList{u"p/dosdevices/c: -> {T}/gone"_s, u"p/drive_c/"_s}
                                                  << u"c:\\exam"_s << S::NoDriveC << u"gone/exam"_s << u"c:\\ = gone"_s;
        // With no dosdevices/c: at all, the prefix's drive_c is drive C.
        QTest::newRow("no link, drive_c")
            << QStringList{u"p/drive_c/exam/"_s} << u"c:\\exam"_s << S::Folder << u"p/drive_c/exam"_s << QString();
        QTest::newRow("no drive C") << QStringList{u"p/"_s} << u"c:\\exam\\1501001"_s << S::NoDriveC
                                    << u"p/drive_c/exam/1501001"_s << u"c:\\ = p/drive_c"_s;
        // An Invalid path has no local path and no failure location.
        QTest::newRow("climbing out") << fresh << u"c:\\exam\\..\\..\\x"_s << S::Invalid << QString() << QString();
    }
    void pathsResolveAsWineFindsThem() {
        QFETCH(QStringList, layout);
        QFETCH(QString, windows);
        QFETCH(LocalPath::State, state);
        QFETCH(QString, local);
        QFETCH(QString, failed);
        QTemporaryDir base;
        QVERIFY(build(base.path(), layout));
        const LocalPath where = DriveMap::forPrefix(base.filePath(u"p"_s)).resolve(windows);
        QCOMPARE(where.state, state);
        // Expected local paths are relative to base, and an empty one means an empty result.
        QCOMPARE(where.local, local.isEmpty() ? QString() : base.filePath(local));
        // Failure rows are written as "windows = relative local"; only the local half gets base
        // prefixed.
        const QStringList f = failed.split(u" = "_s);
        QCOMPARE(where.failedWindows, failed.isEmpty() ? QString() : f[0]);
        QCOMPARE(where.failedLocal, failed.isEmpty() ? QString() : base.filePath(f[1]));
    }

    void foldersAreMadeParentFirstAndEntered() {
        QTemporaryDir drive;
        // Here the drive root is given directly rather than through a prefix.
        DiskFiles files{DriveMap(drive.path())};
        // changeDir changes the process's current directory, so the starting one is saved and
        // restored at the end.
        const QString saved = QDir::currentPath();
        QVERIFY(!files.folderExists(u"c:\\exam"_s));
        // makeDir makes one level only; it does not create a missing parent.
        QVERIFY(!files.makeDir(u"c:\\exam\\1501001"_s).ok); // the parent is missing
        QVERIFY(files.makeDir(u"c:\\exam"_s).ok);
        // Another spelling of the same folder finds it and makes the new folder inside it.
        QVERIFY(files.makeDir(u"C:\\EXAM\\1501001"_s).ok);
        // Only the lower-case spelling exists, so the second makeDir went into exam rather than
        // making EXAM.
        QCOMPARE(listing(drive.path()), (QStringList{u"exam/"_s, u"exam/1501001/"_s}));
        QVERIFY(files.folderExists(u"c:\\exam\\1501001"_s));
        QVERIFY(files.changeDir(u"c:\\Exam\\1501001"_s).ok);
        // canonicalPath is compared because the current path comes back fully resolved while the
        // temporary path may pass through links.
        QCOMPARE(QDir::currentPath(), QDir(drive.filePath(u"exam/1501001"_s)).canonicalPath());
        QDir::setCurrent(saved);
    }

    // What the candidate is told when a folder operation fails: the Windows path that failed and where
    // that is on this machine.
    void folderFailuresSayWhereAndWhy_data() {
        QTest::addColumn<QStringList>("layout");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("windows");
        QTest::addColumn<QString>("reason");
        // Layouts are relative to base, drive C is base/c, and {T} in a reason stands for base.
        QTest::newRow("parent missing") << QStringList{u"c/"_s} << u"mkdir"_s << u"c:\\exam\\1501001"_s
                                        << u"找不到文件夹 c:\\exam，本机上查找的位置是：\n{T}/c/exam"_s;
        QTest::newRow("file in the way") << QStringList{u"c/Exam"_s} << u"mkdir"_s << u"c:\\exam"_s
                                         << u"c:\\exam 应是一个文件夹，但本机上那里是一个文件：\n{T}/c/Exam"_s;
        // A file in place of the parent is reported for the parent, not for the folder asked for.
        QTest::newRow("file in the parent's way") << QStringList{u"c/ks"_s} << u"mkdir"_s << u"c:\\ks\\00520001"_s
                                                  << u"c:\\ks 应是一个文件夹，但本机上那里是一个文件：\n{T}/c/ks"_s;
        // A folder already there under another case is a failure that names the spelling on disk.
        QTest::newRow("already there") << QStringList{u"c/EXAM/"_s} << u"mkdir"_s << u"c:\\exam"_s
                                       << u"文件夹 c:\\exam 已经存在，本机上的位置是：\n{T}/c/EXAM"_s;
        QTest::newRow("entering a missing folder")
            << QStringList{u"c/ks/"_s} << u"chdir"_s << u"c:\\ks\\00520001"_s
            << u"找不到文件夹 c:\\ks\\00520001，本机上查找的位置是：\n{T}/c/ks/00520001"_s;
        // Drive C failures add the kRunWine advice after the location line.
        QTest::newRow("no drive C") << QStringList() << u"chdir"_s << u"c:\\"_s
                                    << u"找不到 Wine 的 C 盘 c:\\，本机上查找的位置是：\n{T}/c\n"_s + kRunWine;
        QTest::newRow("a file for drive C")
            << QStringList{u"c"_s} << u"mkdir"_s << u"c:\\exam"_s
            << u"Wine 的 C 盘 c:\\ 应是一个文件夹，但本机上那里是一个文件：\n{T}/c\n"_s + kRunWine;
        // A path on another drive fails with no local location, since it maps to nothing.
        QTest::newRow("another drive") << QStringList{u"c/"_s} << u"mkdir"_s << u"d:\\exam"_s
                                       << u"d:\\exam 不是 C 盘上的路径，无法使用。"_s;
    }
    void folderFailuresSayWhereAndWhy() {
        QFETCH(QStringList, layout);
        QFETCH(QString, operation);
        QFETCH(QString, windows);
        QFETCH(QString, reason);
        QTemporaryDir base;
        QVERIFY(build(base.path(), layout));
        const QStringList before = listing(base.path());
        // Drive C is base/c, which some rows leave missing or make a file.
        DiskFiles files{DriveMap(base.filePath(u"c"_s))};
        const FileResult r = operation == u"mkdir"_s ? files.makeDir(windows) : files.changeDir(windows);
        QVERIFY(!r.ok);
        // The reason is compared after {T} is replaced in the fetched copy.
        QCOMPARE(r.reason, reason.replace(u"{T}"_s, base.path()));
        QCOMPARE(listing(base.path()), before); // nothing is made on the way
    }

    // The prefixes a candidate can really have, driven through the Visual FoxPro paper window as the
    // candidate opens it (main menu, 模拟考试, 进入, 确定), which enters the examinee folder, and then its
    // 考生文件夹 button, which opens the material folder of set 1 with the desktop's opener.
    void prefixesAsTheCandidateHasThem_data() {
        QTest::addColumn<QStringList>("layout");
        QTest::addColumn<bool>("readOnlyDriveC");
        // Entries that exist afterwards but not before, in the form listing gives them.
        QTest::addColumn<QStringList>("made");
        QTest::addColumn<QString>("current"); // the current directory afterwards, if the program entered one
        QTest::addColumn<QStringList>("opened");
        // Warnings in the order shown, each with {T} still to be replaced by base.
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("prefix"); // WINEPREFIX, as given to the program started in {T}
        const QString fresh = kFreshPrefix;
        // The warning shown when C:\Pellorin is missing from drive_c, so set 1's material cannot
        // be found.
        const QString missingMaterial =
            kMaterialFolder + u"找不到文件夹 C:\\Pellorin，本机上查找的位置是：\n{T}/p/drive_c/Pellorin"_s;

        // Both levels of the examinee folder are made and entered, the material folder is opened
        // and no warning is shown.
        QTest::newRow("fresh prefix") << QStringList{fresh, u"p/drive_c/"_s, kMaterial} << false
                                      << QStringList{u"p/drive_c/exam/"_s, u"p/drive_c/exam/1501001/"_s}
                                      << u"p/drive_c/exam/1501001"_s << QStringList{kMaterial.chopped(1)}
                                      << QStringList() << kPrefix;
        QTest::newRow("no drive C yet")
            << QStringList{u"p/"_s} << false << QStringList() << QString() << QStringList()
            << QStringList{kExamineeFolder +
                               u"找不到 Wine 的 C 盘 c:\\，本机上查找的位置是：\n{T}/p/drive_c\n"
                               u"（Wine 目录 {T}/p 中没有 dosdevices/c:，所以用的是它的 drive_c。）\n"_s +
                               kRunWine,
                           kMaterialFolder +
                               u"找不到 Wine 的 C 盘 C:\\，本机上查找的位置是：\n{T}/p/drive_c\n"
                               u"（Wine 目录 {T}/p 中没有 dosdevices/c:，所以用的是它的 drive_c。）\n"_s +
                               kRunWine} << kPrefix;
        QTest::newRow("no prefix at all")
            << QStringList() << false << QStringList() << QString() << QStringList()
            << QStringList{kExamineeFolder +
                               u"找不到 Wine 的 C 盘 c:\\，本机上查找的位置是：\n{T}/p/drive_c\n"
                               u"（Wine 目录 {T}/p 不存在。）\n"_s +
                               kRunWine,
                           kMaterialFolder +
                               u"找不到 Wine 的 C 盘 C:\\，本机上查找的位置是：\n{T}/p/drive_c\n"
                               u"（Wine 目录 {T}/p 不存在。）\n"_s +
                               kRunWine} << kPrefix;
        // Folders are made under the link's target data/c, not under the prefix's unused drive_c.
        QTest::newRow("c: pointing elsewhere")
            << QStringList{u"p/dosdevices/c: -> ../../data/c"_s, u"p/drive_c/"_s,
                           u"data/c/Pellorin/素材/模拟考试/第1套/"_s}
            << false << QStringList{u"data/c/exam/"_s, u"data/c/exam/1501001/"_s} << u"data/c/exam/1501001"_s
            << QStringList{u"data/c/Pellorin/素材/模拟考试/第1套"_s} << QStringList() << kPrefix;
        // A c: pointing to a missing folder fails both steps, even though drive_c and the material
        // exist beside it.
        QTest::newRow("c: pointing to a missing folder")
            << QStringList{u"p/dosdevices/c: -> {T}/usb/c"_s, u"p/drive_c/"_s, kMaterial} << false << QStringList()
            << QString() << QStringList()
            << QStringList{kExamineeFolder +
                               u"找不到 Wine 的 C 盘 c:\\，本机上查找的位置是：\n{T}/usb/c\n"
                               u"（这是 Wine 目录 {T}/p 中 dosdevices/c: 所指的位置。）\n"_s +
                               kRunWine,
                           kMaterialFolder +
                               u"找不到 Wine 的 C 盘 C:\\，本机上查找的位置是：\n{T}/usb/c\n"
                               u"（这是 Wine 目录 {T}/p 中 dosdevices/c: 所指的位置。）\n"_s +
                               kRunWine} << kPrefix;
        // Only 1501001 is made, inside the existing EXAM. The material tree is absent, so there is
        // one warning.
        QTest::newRow("existing EXAM") << QStringList{fresh, u"p/drive_c/EXAM/"_s} << false
                                       << QStringList{u"p/drive_c/EXAM/1501001/"_s} << u"p/drive_c/EXAM/1501001"_s
                                       << QStringList() << QStringList{missingMaterial} << kPrefix;
        // Both trees exist in another case: nothing is made, and the opener receives the path as
        // spelled on disk.
        QTest::newRow("prepared tree in another case")
            << QStringList{fresh, u"p/drive_c/exam/1501001/"_s, u"p/drive_c/pellorin/素材/模拟考试/第1套/"_s} << false
            << QStringList() << u"p/drive_c/exam/1501001"_s << QStringList{u"p/drive_c/pellorin/素材/模拟考试/第1套"_s}
            << QStringList() << kPrefix;
        // The warning names the first missing level below 素材, not the set folder asked for.
        QTest::newRow("prepared tree in part")
            << QStringList{fresh, u"p/drive_c/exam/1501001/"_s, u"p/drive_c/Pellorin/素材/"_s} << false << QStringList()
            << u"p/drive_c/exam/1501001"_s << QStringList()
            << QStringList{kMaterialFolder + u"找不到文件夹 C:\\Pellorin\\素材\\模拟考试，本机上查找的位置是：\n"
                                             u"{T}/p/drive_c/Pellorin/素材/模拟考试"_s} << kPrefix;
        // The file blocks the examinee folder, so the current directory ends at drive_c, the
        // parent entered before the failing step. The material still opens.
        QTest::newRow("a file where exam should be")
            << QStringList{fresh, u"p/drive_c/exam"_s, kMaterial} << false << QStringList() << u"p/drive_c"_s
            << QStringList{kMaterial.chopped(1)}
            << QStringList{kExamineeFolder +
                           u"c:\\exam 应是一个文件夹，但本机上那里是一个文件：\n{T}/p/drive_c/exam"_s} << kPrefix;
        // Both steps fail: the file EXAM blocks the examinee folder, and no Pellorin tree exists.
        QTest::newRow("a file EXAM") << QStringList{fresh, u"p/drive_c/EXAM"_s} << false << QStringList()
                                     << u"p/drive_c"_s << QStringList()
                                     << QStringList{kExamineeFolder +
                                                        u"c:\\exam 应是一个文件夹，但本机上那里是一个文件：\n"
                                                        u"{T}/p/drive_c/EXAM"_s,
                                                    missingMaterial} << kPrefix;
        // A file in place of the material folder is reported, and the opener is not run.
        QTest::newRow("a file where the material should be")
            << QStringList{fresh, u"p/drive_c/exam/1501001/"_s, kMaterial.chopped(1)} << false << QStringList()
            << u"p/drive_c/exam/1501001"_s << QStringList()
            << QStringList{kMaterialFolder +
                           u"C:\\Pellorin\\素材\\模拟考试\\第1套 应是一个文件夹，但本机上那里是一个文件：\n"
                           u"{T}/p/drive_c/Pellorin/素材/模拟考试/第1套"_s} << kPrefix;
        // Drive C can be entered but not written, so the program stays at drive_c while the
        // existing material still opens.
        QTest::newRow("read-only drive C")
            << QStringList{fresh, u"p/drive_c/"_s, kMaterial} << true << QStringList() << u"p/drive_c"_s
            << QStringList{kMaterial.chopped(1)}
            << QStringList{kExamineeFolder +
                           u"无法创建文件夹 c:\\exam，本机上的位置是：\n{T}/p/drive_c/exam\n原因：没有写入权限。"_s} << kPrefix;
        // A relative prefix is the one in the folder the program started in, also once the program has
        // entered the examinee folder; one that is not there is named by its full path.
        QTest::newRow("relative prefix") << QStringList{fresh, u"p/drive_c/"_s, kMaterial} << false
                                         << QStringList{u"p/drive_c/exam/"_s, u"p/drive_c/exam/1501001/"_s}
                                         << u"p/drive_c/exam/1501001"_s << QStringList{kMaterial.chopped(1)}
                                         << QStringList() << u"p"_s;
        // ./wine is resolved against base, and the warnings name it in full as {T}/wine.
        QTest::newRow("relative prefix, not there")
            << QStringList{fresh, u"p/drive_c/"_s} << false << QStringList() << QString() << QStringList()
            << QStringList{kExamineeFolder +
                               u"找不到 Wine 的 C 盘 c:\\，本机上查找的位置是：\n{T}/wine/drive_c\n"
                               u"（Wine 目录 {T}/wine 不存在。）\n"_s +
                               kRunWine,
                           kMaterialFolder +
                               u"找不到 Wine 的 C 盘 C:\\，本机上查找的位置是：\n{T}/wine/drive_c\n"
                               u"（Wine 目录 {T}/wine 不存在。）\n"_s +
                               kRunWine}
            << u"./wine"_s;
        // The prefix is a link to a folder elsewhere, and its c: climbs out of it: drive C is beside the
        // folder the link leads to, not beside the link.
        QTest::newRow("prefix through a link")
            << QStringList{u"home/wine -> {T}/store/prefixes/wine"_s,
                           u"store/prefixes/wine/dosdevices/c: -> ../../cdrive"_s,
                           u"store/prefixes/cdrive/Pellorin/素材/模拟考试/第1套/"_s, u"home/cdrive/"_s}
            << false << QStringList{u"store/prefixes/cdrive/exam/"_s, u"store/prefixes/cdrive/exam/1501001/"_s}
            << u"store/prefixes/cdrive/exam/1501001"_s
            << QStringList{u"store/prefixes/cdrive/Pellorin/素材/模拟考试/第1套"_s} << QStringList()
            << u"{T}/home/wine"_s;
        // c: is resolved beside the link's target, giving store/prefixes/cdrive, which is missing.
        // The existing home/cdrive beside the link is not used.
        QTest::newRow("relative prefix through a link, c: to nothing")
            << QStringList{u"home/wine -> {T}/store/prefixes/wine"_s,
                           u"store/prefixes/wine/dosdevices/c: -> ../../cdrive"_s, u"home/cdrive/"_s}
            << false << QStringList() << QString() << QStringList()
            << QStringList{kExamineeFolder +
                               u"找不到 Wine 的 C 盘 c:\\，本机上查找的位置是：\n{T}/store/prefixes/cdrive\n"
                               u"（这是 Wine 目录 {T}/home/wine 中 dosdevices/c: 所指的位置。）\n"_s +
                               kRunWine,
                           kMaterialFolder +
                               u"找不到 Wine 的 C 盘 C:\\，本机上查找的位置是：\n{T}/store/prefixes/cdrive\n"
                               u"（这是 Wine 目录 {T}/home/wine 中 dosdevices/c: 所指的位置。）\n"_s +
                               kRunWine}
            << u"home/wine"_s;
    }
    void prefixesAsTheCandidateHasThem() {
        QFETCH(QStringList, layout);
        QFETCH(bool, readOnlyDriveC);
        QFETCH(QStringList, made);
        QFETCH(QString, current);
        QFETCH(QStringList, opened);
        QFETCH(QStringList, messages);
        QFETCH(QString, prefix);
        QTemporaryDir base;
        QVERIFY(build(base.path(), layout));
        // Declared after base, so it is destroyed before base and the folder is writable again
        // when the temporary folder is removed.
        std::optional<ReadOnlyFolder> readOnly;
        if (readOnlyDriveC) {
            readOnly.emplace(base.filePath(u"p/drive_c"_s));
            QVERIFY2(!readOnly->writable(), "neither permissions, the immutable flag nor giving up root's permission "
                                            "override made drive C read-only");
        }
        // Taken after any read-only step, so permission changes do not count as changes made by
        // the program.
        const QStringList before = listing(base.path());
        RecordingOpener opener;
        // The candidate starts the program in {T} with WINEPREFIX set; the program takes its drive C from
        // the environment, as it does when it starts.
        const QString startedIn = QDir::currentPath();
        const QByteArray savedPrefix = qgetenv("WINEPREFIX");
        const auto restore = qScopeGuard([&] {
            QDir::setCurrent(startedIn);
            // Set first and then unset if empty, so a variable unset before the test ends unset.
            qputenv("WINEPREFIX", savedPrefix);
            if (savedPrefix.isEmpty())
                qunsetenv("WINEPREFIX");
        });
        // Relative prefixes such as p or ./wine are resolved against this folder.
        QVERIFY(QDir::setCurrent(base.path()));
        qputenv("WINEPREFIX", QFile::encodeName(QString(prefix).replace(u"{T}"_s, base.path())));
        // DriveMap() takes its prefix from WINEPREFIX, as driveCIsWhereTheCandidatesPrefixPutsIt
        // shows, so it is made only after the variable and the current folder are set.
        const DriveMap map;
        DesktopShell shell(map, opener.path);
        auto t = std::make_unique<TestProgram>(map, shell);
        // The number of warnings this row expects is given before anything runs.
        t->dialogs.expect(int(messages.size()));

        // Form59, Form47 and Form10 are clicked through in the order the candidate follows to
        // reach the paper window.
        t->forms().show<Form59>();
        user::click(t->get<Form59>().Command4);
        user::click(t->get<Form47>().Command4);
        settle();
        user::click(t->get<Form10>().Command2);
        Form17& paper = t->get<Form17>();
        // The window opens whatever became of the folder, with its paper.
        QVERIFY(paper.isVisible());
        // The paper text starts with a line break and has at least 200 of them, whatever became of
        // the folders.
        QVERIFY(paper.Text1->text().startsWith(u"\r\n"_s));
        QCOMPARE(paper.Text1->text().count(u"\r\n"_s) >= 200, true);
        // Command2 is the button that opens set 1's material folder with the opener.
        user::click(paper.Command2);

        QStringList texts;
        // Each warning carries the program's default title and a warning icon.
        for (const ShownMessage& m : t->dialogs.shown) {
            texts << m.text;
            QCOMPARE(m.title, u"Pellorin"_s);
            QCOMPARE(m.icon, Dialogs::Icon::Warning);
        }
        QCOMPARE(texts, withBase(messages, base.path()));
        QStringList now = listing(base.path());
        // Each earlier entry must still exist. Removing them leaves exactly what was made, such as
        // exam/ and exam/1501001/ for a fresh prefix.
        for (const QString& entry : before)
            QVERIFY2(now.removeOne(entry), qPrintable(entry + u" is gone"_s));
        QCOMPARE(now, made);
        // Where no examinee folder could be entered, the program stays in the folder it started in.
        QCOMPARE(QDir::currentPath(), current.isEmpty() ? base.path() : base.filePath(current));
        QStringList expectedOpened;
        for (const QString& folder : opened)
            expectedOpened << base.filePath(folder);
        // QTRY_COMPARE waits, because the opener script runs as its own process and writes its log
        // later.
        QTRY_COMPARE(opener.opened(), expectedOpened);
        t.reset();
    }

    void fileManagerOpensTheMappedFolderWithoutAShell() {
        QTemporaryDir drive;
        QVERIFY(QDir(drive.path()).mkpath(u"Pellorin/答案/模拟考试/第1套"_s));
        RecordingOpener opener;
        DesktopShell shell(DriveMap(drive.path()), opener.path);

        // The folder after "/n," is mapped onto the drive, so the opener receives the local path
        // of the answer folder.
        QVERIFY(shell.startFileManager(u"explorer /n,C:\\Pellorin\\答案\\模拟考试\\第1套"_s).ok);
        // The link is passed unchanged as a single argument, blanks and semicolon included.
        QVERIFY(shell.open(u"http://tolvani.example/a b;rm -rf x"_s, nullptr, Shell::Maximized).ok);
        // Each argument arrives whole: no blank, semicolon or quote is read by a shell.
        QStringList expected{drive.filePath(u"Pellorin/答案/模拟考试/第1套"_s),
                             u"http://tolvani.example/a b;rm -rf x"_s};
        // Sorted because opened() returns its lines sorted.
        expected.sort();
        QTRY_COMPARE(opener.opened(), expected);
    }

    void fileManagerFailuresAreReportedNotHidden() {
        QTemporaryDir drive;
        // true always exits successfully, so any failure here can only come from the folder being
        // missing.
        DesktopShell missingFolder(DriveMap(drive.path()), u"true"_s);
        const ShellResult r = missingFolder.startFileManager(u"explorer /n,C:\\Pellorin\\素材\\考点练习\\概述"_s);
        QVERIFY(!r.ok);
        // The reason names the first missing level, Pellorin, rather than the full path asked for.
        QCOMPARE(r.reason, u"找不到文件夹 C:\\Pellorin，本机上查找的位置是：\n"_s + drive.filePath(u"Pellorin"_s));
        QVERIFY(!QFileInfo::exists(drive.filePath(u"Pellorin"_s))); // nothing is created
        QVERIFY(QDir(drive.path()).mkpath(u"Pellorin"_s));
        // Pellorin now exists; with an opener path that does not exist, each start below must
        // report failure.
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
        // With an empty title the box is announced by its text, and the title bar shows nothing
        // visible.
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
        // message() runs the box's own event loop, so the test can reach the box only from timer
        // callbacks.
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            // Stopped first so that the box is inspected and answered only once.
            poll.stop();
            seen = true;
            widgetTitle = box->windowTitle();
            // The native window may not exist yet, in which case a marker stands in its place so
            // the title check fails visibly.
            nativeTitle = box->windowHandle() ? box->windowHandle()->title() : u"(no native window)"_s;
            name = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
            shownText = box->text();
            QAbstractButton* chosen = nullptr;
            for (QAbstractButton* b : box->buttons()) {
                shownLabels << b->text();
                if (b->text() == click)
                    chosen = b;
            }
            // If no button has the wanted label the box is rejected, so message() still returns
            // and the label check reports the mismatch.
            if (chosen)
                QTest::mouseClick(chosen, Qt::LeftButton);
            else
                box->reject();
        });
        // After 5 seconds any modal widget still open is closed, so a box that never appeared or
        // was never answered cannot hang the test.
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, [] {
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
        poll.start();
        giveUp.start(5000);
        // The title goes last; an empty QString here is what the empty-title rows test.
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
            // A non-empty title appears unchanged on the native window.
            QCOMPARE(nativeTitle, title);
        }
    }
};

PELLORIN_TEST_MAIN(Tst_platform)
#include "tst_platform.moc"
