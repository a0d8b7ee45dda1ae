/*
 * Turns the window's file manager command line into the folder on disk and starts the opener on
 * it, reporting a failure as a reason. Links go to the opener as they are.
 */
#include "Shell.h"

#include "FolderMessages.h"

#include <QProcess>

using namespace Qt::StringLiterals;

QString DesktopShell::fileManagerPrefix() { return u"explorer /n,"_s; }

// "explorer /n,C:\Temp" gives "C:\Temp"; a line without the prefix, or with nothing after it,
// gives empty.
QString DesktopShell::folderOf(const QString& commandLine) {
    if (!commandLine.startsWith(fileManagerPrefix()))
        return {};
    return commandLine.mid(fileManagerPrefix().size());
}

ShellResult DesktopShell::startFileManager(const QString& commandLine) {
    const QString folder = folderOf(commandLine);
    if (folder.isEmpty())
        return {false, u"无法识别的命令：%1"_s.arg(commandLine)};
    // The file manager gets the folder as it is on disk, under the letter case it really has.
    const LocalPath where = m_map.resolve(folder);
    if (!where.isFolder())
        return {false, foldermessages::problem(m_map, folder, where)};
    return startOpener(where.local);
}

// The owner and the show mode are ignored.
ShellResult DesktopShell::open(const QString& target, QWidget*, int) { return startOpener(target); }

ShellResult DesktopShell::startOpener(const QString& argument) {
    if (!QProcess::startDetached(m_opener, {argument}))
        return {false, u"无法启动 %1"_s.arg(m_opener)};
    return {};
}
