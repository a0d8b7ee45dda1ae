#pragma once

#include "DriveMap.h"

#include <QString>

#include <system_error>

// What the candidate is told when a folder of drive C cannot be used: the Windows path that failed,
// where that is on this machine, and, when drive C itself is missing, what to do about it.
namespace foldermessages {
// Why a resolved path is not a usable folder (missing, a file in the way, no drive C, not on drive C).
QString problem(const DriveMap& map, const QString& windowsPath, const LocalPath& where);
QString alreadyThere(const QString& windowsPath, const QString& local);
QString cannotMake(const QString& windowsPath, const QString& local, std::error_code error);
QString cannotEnter(const QString& windowsPath, const QString& local, std::error_code error);
} // namespace foldermessages
