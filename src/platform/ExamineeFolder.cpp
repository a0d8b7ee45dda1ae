/*
 * Makes the examinee folder the current directory, creating the folder or its parent first when
 * they are missing. Every step's FileResult goes through step, and && stops at the first failure,
 * so the warning is shown at most once.
 */
#include "ExamineeFolder.h"

#include "Dialogs.h"
#include "Files.h"
#include "Platform.h"

using namespace Qt::StringLiterals;

bool enterExamineeFolder(Platform& platform, QWidget* owner, const QString& folder, const QString& parent) {
    Files& files = platform.files;
    auto fail = [&](const QString& reason) {
        platform.dialogs.message(owner, u"无法使用考生文件夹 %1。\n%2"_s.arg(folder, reason), Dialogs::Buttons::Ok,
                                 Dialogs::Icon::Warning);
        return false;
    };
    auto step = [&](const FileResult& r) { return r.ok ? true : fail(r.reason); };

    // When the folder already exists, changing into it is the only step.
    if (files.folderExists(folder))
        return step(files.changeDir(folder));
    if (files.folderExists(parent))
        return step(files.changeDir(parent)) && step(files.makeDir(folder)) && step(files.changeDir(folder));
    // When neither folder exists, the parent is created from drive C's root before the folder is
    // made inside it.
    return step(files.changeDir(u"c:\\"_s)) && step(files.makeDir(parent)) && step(files.changeDir(parent)) &&
           step(files.makeDir(folder)) && step(files.changeDir(folder));
}
