#pragma once

#include "DriveMap.h"

#include <QString>

struct FileResult {
    bool ok = true;
    // Why it failed, for the candidate: the Windows path that failed and where that is on this machine.
    QString reason;
};

// The folder test, make-directory and change-directory, on Windows paths of drive C. On disk each
// component is found as Wine finds it (see DriveMap), so a folder is made only where nothing of its
// name, in any letter case, is there already.
class Files {
public:
    virtual ~Files() = default;
    virtual bool folderExists(const QString& windowsPath) = 0;
    virtual FileResult makeDir(const QString& windowsPath) = 0;
    virtual FileResult changeDir(const QString& windowsPath) = 0;
};

class DiskFiles : public Files {
public:
    explicit DiskFiles(DriveMap map) : m_map(std::move(map)) {}
    bool folderExists(const QString& windowsPath) override;
    FileResult makeDir(const QString& windowsPath) override;
    FileResult changeDir(const QString& windowsPath) override;
    const DriveMap& driveMap() const { return m_map; }

private:
    DriveMap m_map;
};
