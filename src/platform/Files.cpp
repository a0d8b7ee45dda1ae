#include "Files.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

bool DiskFiles::folderExists(const QString& windowsPath) {
    const QString local = m_map.toLocal(windowsPath);
    return !local.isEmpty() && QFileInfo(local).isDir();
}

FileResult DiskFiles::makeDir(const QString& windowsPath) {
    const QString local = m_map.toLocal(windowsPath);
    if (local.isEmpty())
        return {false, u"无法识别的路径"_s};
    const QFileInfo info(local);
    if (info.exists() && !info.isDir())
        return {false, u"同名的文件已经存在"_s};
    const QFileInfo parent(info.absolutePath());
    if (!parent.isDir())
        return {false, u"上一级文件夹不存在"_s};
    // Only the last component is made, as the old mkdir did; the caller makes the parent first.
    if (!QDir(info.absolutePath()).mkdir(info.fileName()))
        return {false, parent.isWritable() ? u"无法创建文件夹"_s : u"没有写入权限"_s};
    return {};
}

FileResult DiskFiles::changeDir(const QString& windowsPath) {
    const QString local = m_map.toLocal(windowsPath);
    if (local.isEmpty())
        return {false, u"无法识别的路径"_s};
    if (!QFileInfo(local).isDir())
        return {false, u"找不到该文件夹"_s};
    if (!QDir::setCurrent(local))
        return {false, u"无法进入该文件夹"_s};
    return {};
}
