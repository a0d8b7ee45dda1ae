#pragma once

#include "DriveMap.h"

#include <QString>

class QWidget;

struct ShellResult {
    bool ok = true;
    QString reason; // why it failed, for the candidate
};

// Starting other programs: the file manager on a folder, and the opener of web and mail links.
class Shell {
public:
    // Show modes of a link: 0 hidden (the mail program opens its own window), 3 maximized.
    enum ShowMode { Hide = 0, Normal = 1, Maximized = 3 };

    virtual ~Shell() = default;
    // commandLine is what the window builds: "explorer /n," followed by a Windows path.
    virtual ShellResult startFileManager(const QString& commandLine) = 0;
    // owner is null where the link opens without an owner window.
    virtual ShellResult open(const QString& target, QWidget* owner, int showMode) = 0;
};

// On Linux: the folder is the Windows path mapped onto Wine's drive C, opened with the desktop's
// opener; links go to the same opener. Programs are started from an argument list, never through a
// shell, so no path or link is ever read as a command.
class DesktopShell : public Shell {
public:
    explicit DesktopShell(DriveMap map, QString opener = QStringLiteral("xdg-open"))
        : m_map(std::move(map)), m_opener(std::move(opener)) {}
    ShellResult startFileManager(const QString& commandLine) override;
    ShellResult open(const QString& target, QWidget* owner, int showMode) override;

    static QString fileManagerPrefix();
    // The Windows path of a file manager command line, or an empty string when it is not one.
    static QString folderOf(const QString& commandLine);

private:
    ShellResult startOpener(const QString& argument);
    DriveMap m_map;
    QString m_opener;
};
