/*
 * Wraps two shell calls and turns a failed result into a warning message. The caller then carries
 * on.
 */
#include "PreparedFolders.h"

#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Shell.h"
#include "runtime/Program.h"

using namespace Qt::StringLiterals;

void openPreparedFolder(Program& program, QWidget* owner, const QString& path) {
    // With kAnswerTableCreate, the command reads explorer /n,C:\Pellorin\答案\考点练习\表的建立.
    const ShellResult r = program.platform.shell.startFileManager(u"explorer /n,"_s + path);
    if (!r.ok)
        program.platform.dialogs.message(owner, u"无法打开文件夹 %1。\n%2"_s.arg(path, r.reason), Dialogs::Buttons::Ok,
                                         Dialogs::Icon::Warning);
}

void openLink(Program& program, QWidget* owner, const QString& target, int showMode) {
    // showMode is passed through as given. Callers use Shell::Maximized for web pages and
    // Shell::Hide for the mail link.
    const ShellResult r = program.platform.shell.open(target, owner, showMode);
    if (!r.ok)
        program.platform.dialogs.message(owner, u"无法打开链接：%1\n%2"_s.arg(target, r.reason), Dialogs::Buttons::Ok,
                                         Dialogs::Icon::Warning);
}
