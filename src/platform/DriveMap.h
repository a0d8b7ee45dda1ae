#pragma once

#include <QString>
#include <QStringList>

// Where a Windows path of drive C is on this machine, and how far it exists there.
struct LocalPath {
    enum class State {
        Folder,     // the whole path is an existing folder
        Missing,    // a component is missing; every component before it is a folder
        NotAFolder, // a component is a file (or anything else that is not a folder)
        NoDriveC,   // drive C itself is not there
        Invalid,    // not a path of drive C, or one that would climb out of it
    };
    State state = State::Invalid;
    // The whole path on this machine: the components that exist under the names they have on disk,
    // the rest as written. Empty when the path is invalid.
    QString local;
    // The leading part of the Windows path that failed (the first missing component or the file in the
    // way, "c:\" when drive C is missing), as written, and where that is on this machine.
    QString failedWindows;
    QString failedLocal;

    bool isFolder() const { return state == State::Folder; }
};

// Windows paths on Linux, as Wine finds them. The database software the candidate uses on Linux runs
// under Wine, so drive C must be the one Wine gives it: the folder that the prefix's dosdevices/c: link
// points to, else the prefix's drive_c; the prefix is $WINEPREFIX, else ~/.wine. Windows ignores letter
// case and Wine follows it, so each component is looked up by its exact name first and then among the
// entries that differ from it only in case. Tests point the map at a temporary drive or prefix.
class DriveMap {
public:
    // The candidate's prefix, from the environment.
    DriveMap();
    // A drive C at a fixed folder, with no prefix behind it.
    explicit DriveMap(QString driveCRoot) : m_root(std::move(driveCRoot)) {}
    // The drive C of a Wine prefix. A relative prefix is taken from the current folder, once, here.
    static DriveMap forPrefix(QString prefix);

    // $WINEPREFIX (a relative one from the current folder), else ~/.wine; a full path either way.
    static QString defaultPrefix();
    // Drive C of the default prefix.
    static QString defaultRoot();

    // How drive C was found.
    enum class Source {
        FixedFolder, // a map made on a fixed folder
        Link,        // the prefix's dosdevices/c:
        DriveC,      // no dosdevices/c:, so the prefix's drive_c
        NoPrefix,    // the prefix itself is missing; drive C would be its drive_c
    };

    // Empty for a map made on a fixed folder.
    QString prefix() const { return m_prefix; }
    // Where drive C is now. The prefix's link is read on every use, so running Wine for the first time
    // while the program is open is seen at the next window that needs the drive.
    QString driveCRoot() const { return locateDriveC().root; }
    Source driveCSource() const { return locateDriveC().source; }

    // Resolves "c:\exam\1501001" one component at a time against the disk.
    LocalPath resolve(const QString& windowsPath) const;
    // Just the local path of resolve(); an empty string for a path that is not on drive C.
    QString toLocal(const QString& windowsPath) const { return resolve(windowsPath).local; }

private:
    struct DriveC {
        QString root;
        Source source;
    };
    DriveC locateDriveC() const;

    QString m_root;
    QString m_prefix;
};
