#include "Files.h"

#include "FolderMessages.h"
#include "LocalFiles.h"

#include <system_error>

using namespace Qt::StringLiterals;

bool DiskFiles::folderExists(const QString& windowsPath) {
    return m_map.resolve(windowsPath).isFolder();
}

FileResult DiskFiles::makeDir(const QString& windowsPath) {
    const LocalPath where = m_map.resolve(windowsPath);
    if (where.isFolder())
        return {false, foldermessages::alreadyThere(windowsPath, where.local)};
    // Only the last component is made, as the old mkdir did; the caller makes the parent first. When the
    // parent was found under another letter case, the folder goes into that parent, where Wine looks.
    if (where.state != LocalPath::State::Missing || where.failedWindows.size() != windowsPath.size())
        return {false, foldermessages::problem(m_map, windowsPath, where)};
    std::error_code error;
    if (!std::filesystem::create_directory(localFsPath(where.local), error) || error)
        return {false, foldermessages::cannotMake(windowsPath, where.local,
                                                  error ? error : std::make_error_code(std::errc::file_exists))};
    return {};
}

FileResult DiskFiles::changeDir(const QString& windowsPath) {
    const LocalPath where = m_map.resolve(windowsPath);
    if (!where.isFolder())
        return {false, foldermessages::problem(m_map, windowsPath, where)};
    std::error_code error;
    std::filesystem::current_path(localFsPath(where.local), error);
    if (error)
        return {false, foldermessages::cannotEnter(windowsPath, where.local, error)};
    return {};
}
