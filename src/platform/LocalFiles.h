#pragma once

#include <QFile>
#include <QString>

#include <filesystem>

// A path of this machine as the standard library takes it, in the file system's own encoding.
inline std::filesystem::path localFsPath(const QString& local) { return QFile::encodeName(local).toStdString(); }
// And back.
inline QString fromFsPath(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}
