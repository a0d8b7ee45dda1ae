#pragma once

#include <QString>

// Windows paths on Linux. Drive C is where the database software running under Wine keeps its
// drive C: $WINEPREFIX/drive_c, else ~/.wine/drive_c. Tests point it at a temporary folder.
class DriveMap {
public:
    DriveMap();
    explicit DriveMap(QString driveCRoot) : m_root(std::move(driveCRoot)) {}

    QString driveCRoot() const { return m_root; }
    // "c:\exam\1501001" -> "<root>/exam/1501001". A path on another drive, or no drive at all, maps to
    // an empty string: the program names only drive C.
    QString toLocal(const QString& windowsPath) const;

    static QString defaultRoot();

private:
    QString m_root;
};
