#include "DriveMap.h"

#include <QDir>
#include <QStringList>

using namespace Qt::StringLiterals;

DriveMap::DriveMap() : m_root(defaultRoot()) {}

QString DriveMap::defaultRoot() {
    const QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (!prefix.isEmpty())
        return QDir(prefix).filePath(u"drive_c"_s);
    return QDir(QDir::homePath()).filePath(u".wine/drive_c"_s);
}

QString DriveMap::toLocal(const QString& windowsPath) const {
    if (windowsPath.size() < 2 || windowsPath.at(1) != QLatin1Char(':') ||
        windowsPath.at(0).toLower() != QLatin1Char('c'))
        return {};
    const QStringList parts = windowsPath.mid(2).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    QString local = QDir::cleanPath(m_root);
    for (const QString& part : parts) {
        // A component never climbs out of drive C.
        if (part == u"."_s || part == u".."_s || part.contains(QLatin1Char('/')))
            return {};
        local += QLatin1Char('/') + part;
    }
    return local;
}
