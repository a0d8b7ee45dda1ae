#pragma once

#include <QString>

// The maker's addresses, shown in the link labels and opened through the shell.
namespace maker {
inline const QString webHost = QStringLiteral("tolvani.example");
inline const QString webAddress = QStringLiteral("http://tolvani.example/");
inline const QString mailAddress = QStringLiteral("p@tolvani.example");
inline const QString mailLink = QStringLiteral("mailto:p@tolvani.example");
inline const QString downloadPage = QStringLiteral("http://tolvani.example/down.htm");
} // namespace maker
