#include "Shell.h"

#include <QFileInfo>
#include <QProcess>

using namespace Qt::StringLiterals;

QString DesktopShell::fileManagerPrefix() { return u"explorer /n,"_s; }

QString DesktopShell::folderOf(const QString& commandLine) {
    if (!commandLine.startsWith(fileManagerPrefix()))
        return {};
    return commandLine.mid(fileManagerPrefix().size());
}

ShellResult DesktopShell::startFileManager(const QString& commandLine) {
    const QString folder = folderOf(commandLine);
    const QString local = m_map.toLocal(folder);
    if (local.isEmpty())
        return {false, u"无法识别的路径"_s};
    if (!QFileInfo(local).isDir())
        return {false, u"找不到该文件夹"_s};
    return startOpener(local);
}

ShellResult DesktopShell::open(const QString& target, QWidget*, int) { return startOpener(target); }

ShellResult DesktopShell::startOpener(const QString& argument) {
    if (!QProcess::startDetached(m_opener, {argument}))
        return {false, u"无法启动 %1"_s.arg(m_opener)};
    return {};
}
