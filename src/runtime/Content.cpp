#include "Content.h"

#include <QFile>

using namespace Qt::StringLiterals;

QString contentFromFile(const QByteArray& utf8) {
    QString s = QString::fromUtf8(utf8);
    if (s.endsWith(QLatin1Char('\n')))
        s.chop(1);
    s.replace(QLatin1Char('\n'), u"\r\n"_s);
    return s;
}

QString contentText(const QString& resourcePath) {
    QFile f(resourcePath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return contentFromFile(f.readAll());
}
