#include "DriveMap.h"

#include "LocalFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

namespace {
QString joined(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QString dosDeviceC(const QString& prefix) {
    return QDir(prefix).filePath(u"dosdevices/c:"_s);
}

// A path given by the candidate as the system takes it: a relative one from the current folder, "." and
// doubled slashes dropped. A ".." is taken as the system takes it, after the links before it, not by
// striking out the name before it.
QString absolutePath(const QString& path) {
    const QString absolute = QDir::isAbsolutePath(path) ? path : QDir::current().filePath(path);
    if (!absolute.split(u'/').contains(u".."_s))
        return QDir::cleanPath(absolute);
    std::error_code ec;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(localFsPath(absolute), ec);
    return ec ? QDir::cleanPath(absolute) : fromFsPath(resolved);
}

// The components of a Windows path of drive C ("c:\exam\1501001" -> exam, 1501001). False for a path
// on another drive or on none, and for one with a component that would leave drive C.
bool splitPath(const QString& windowsPath, QStringList* components) {
    if (windowsPath.size() < 2 || windowsPath.at(1) != QLatin1Char(':') ||
        windowsPath.at(0).toLower() != QLatin1Char('c'))
        return false;
    *components = windowsPath.mid(2).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (const QString& part : *components) {
        if (part == u"."_s || part == u".."_s || part.contains(QLatin1Char('/')) || part.contains(QChar(0)))
            return false;
    }
    return true;
}

// The entry of folder that the name stands for: the exact name when it is there, else an entry that
// differs from it only in letter case (a folder before anything else, so that a stray file of the same
// name does not hide the folder the candidate meant). Empty when there is none.
QString findEntry(const QString& folder, const QString& name) {
    if (QFileInfo::exists(joined(folder, name)))
        return name;
    QString found;
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (QFileInfo(joined(folder, entry)).isDir())
            return entry;
        if (found.isEmpty())
            found = entry;
    }
    return found;
}
} // namespace

DriveMap::DriveMap() : DriveMap(forPrefix(defaultPrefix())) {}

DriveMap DriveMap::forPrefix(QString prefix) {
    DriveMap map{QString()};
    // Taken once, from the folder the map is made in: the program enters the examinee folder later on.
    map.m_prefix = absolutePath(prefix);
    return map;
}

QString DriveMap::defaultPrefix() {
    const QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (!prefix.isEmpty())
        return absolutePath(prefix);
    return QDir(QDir::homePath()).filePath(u".wine"_s);
}

QString DriveMap::defaultRoot() {
    return forPrefix(defaultPrefix()).driveCRoot();
}

DriveMap::DriveC DriveMap::locateDriveC() const {
    if (m_prefix.isEmpty())
        return {QDir::cleanPath(m_root), Source::FixedFolder};
    const QString link = dosDeviceC(m_prefix);
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(localFsPath(link), ec);
    if (ec || !std::filesystem::exists(status))
        return {QDir(m_prefix).filePath(u"drive_c"_s), QFileInfo(m_prefix).isDir() ? Source::DriveC : Source::NoPrefix};
    if (!std::filesystem::is_symlink(status))
        return {link, Source::Link}; // a folder standing in for the link serves as drive C all the same
    // Drive C is where the system ends up following the link, and every link on the way to it: the
    // prefix may itself be a link, and a relative target ("../drive_c", "../../cdrive") is taken from
    // the dosdevices folder where it really is, not from the path as written.
    const std::filesystem::path to = std::filesystem::canonical(localFsPath(link), ec);
    if (!ec)
        return {fromFsPath(to), Source::Link};
    // A link to nothing: where it points, for the candidate to be told.
    const std::filesystem::path target = std::filesystem::read_symlink(localFsPath(link), ec);
    if (ec)
        return {link, Source::Link};
    const std::filesystem::path dosdevices = std::filesystem::canonical(localFsPath(link).parent_path(), ec);
    if (ec)
        return {link, Source::Link};
    const std::filesystem::path pointed = dosdevices / target; // an absolute target stands for itself
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(pointed, ec);
    return {fromFsPath(ec ? pointed.lexically_normal() : resolved), Source::Link};
}

LocalPath DriveMap::resolve(const QString& windowsPath) const {
    LocalPath result;
    QStringList parts;
    if (!splitPath(windowsPath, &parts))
        return result;
    const QString root = driveCRoot();
    const QString drive = windowsPath.left(2);
    QString local = root;
    QString windows = drive;
    result.state = LocalPath::State::Folder;
    if (!QFileInfo(root).isDir()) {
        result.state = LocalPath::State::NoDriveC;
        result.failedWindows = drive + QLatin1Char('\\');
        result.failedLocal = root;
    }
    for (const QString& part : parts) {
        windows += QLatin1Char('\\') + part;
        if (!result.isFolder()) {
            local = joined(local, part);
            continue;
        }
        const QString entry = findEntry(local, part);
        if (entry.isEmpty()) {
            local = joined(local, part);
            result.state = LocalPath::State::Missing;
        } else {
            local = joined(local, entry);
            if (!QFileInfo(local).isDir())
                result.state = LocalPath::State::NotAFolder;
        }
        if (!result.isFolder()) {
            result.failedWindows = windows;
            result.failedLocal = local;
        }
    }
    result.local = local;
    return result;
}
