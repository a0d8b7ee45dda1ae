/*
 * Builds the text the candidate sees when a folder of drive C cannot be used. problem picks its
 * message from the state of the resolved path, and cannotMake and cannotEnter turn an error code
 * into a reason through reasonOf. When drive C itself is missing, problem adds a line from
 * driveCSource on where the map took drive C from, then advice on making it.
 */
#include "FolderMessages.h"

#include <QFileInfo>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace foldermessages {
namespace {
// FixedFolder breaks out to the empty string, so no line is added for it.
QString driveCSource(const DriveMap& map) {
    switch (map.driveCSource()) {
    case DriveMap::Source::FixedFolder:
        break;
    case DriveMap::Source::Link:
        return u"（这是 Wine 目录 %1 中 dosdevices/c: 所指的位置。）\n"_s.arg(map.prefix());
    case DriveMap::Source::DriveC:
        return u"（Wine 目录 %1 中没有 dosdevices/c:，所以用的是它的 drive_c。）\n"_s.arg(map.prefix());
    case DriveMap::Source::NoPrefix:
        return u"（Wine 目录 %1 不存在。）\n"_s.arg(map.prefix());
    }
    return {};
}

// Only error.value() is compared, against errno numbers, whatever the category; any other code
// falls back to the library's own message.
QString reasonOf(std::error_code error) {
    switch (error.value()) {
    case EACCES:
    case EPERM:
        return u"没有写入权限"_s;
    case EROFS:
        return u"所在的磁盘是只读的"_s;
    case ENOSPC:
        return u"磁盘空间已满"_s;
    default:
        return u"系统错误：%1"_s.arg(QString::fromStdString(error.message()));
    }
}
} // namespace

// A Folder state is no problem and gives an empty string.
QString problem(const DriveMap& map, const QString& windowsPath, const LocalPath& where) {
    switch (where.state) {
    case LocalPath::State::Folder:
        break;
    case LocalPath::State::Invalid:
        return u"%1 不是 C 盘上的路径，无法使用。"_s.arg(windowsPath);
    case LocalPath::State::Missing:
        return u"找不到文件夹 %1，本机上查找的位置是：\n%2"_s.arg(where.failedWindows, where.failedLocal);
    case LocalPath::State::NotAFolder:
        return u"%1 应是一个文件夹，但本机上那里是一个文件：\n%2"_s.arg(where.failedWindows, where.failedLocal);
    case LocalPath::State::NoDriveC: {
        // The same failed path gets either the file-in-the-way wording or the not-found wording,
        // depending on whether anything exists there.
        const QString what = QFileInfo::exists(where.failedLocal)
                                 ? u"Wine 的 C 盘 %1 应是一个文件夹，但本机上那里是一个文件：\n%2"_s
                                 : u"找不到 Wine 的 C 盘 %1，本机上查找的位置是：\n%2"_s;
        return what.arg(where.failedWindows, where.failedLocal) + u"\n"_s + driveCSource(map) +
               u"请先运行一次 Wine（例如在终端里执行 winecfg），让它建好 C 盘；"
               u"如果数据库软件用的是另一个 Wine 目录，请把环境变量 WINEPREFIX 设为那个目录，再启动本程序。"_s;
    }
    }
    return {};
}

QString alreadyThere(const QString& windowsPath, const QString& local) {
    return u"文件夹 %1 已经存在，本机上的位置是：\n%2"_s.arg(windowsPath, local);
}

QString cannotMake(const QString& windowsPath, const QString& local, std::error_code error) {
    return u"无法创建文件夹 %1，本机上的位置是：\n%2\n原因：%3。"_s.arg(windowsPath, local, reasonOf(error));
}

QString cannotEnter(const QString& windowsPath, const QString& local, std::error_code error) {
    QString reason = reasonOf(error);
    // Entering needs no write access, so a permission error is worded as not being allowed in.
    if (error.value() == EACCES || error.value() == EPERM)
        reason = u"没有进入它的权限"_s;
    return u"无法进入文件夹 %1，本机上的位置是：\n%2\n原因：%3。"_s.arg(windowsPath, local, reason);
}
} // namespace foldermessages
