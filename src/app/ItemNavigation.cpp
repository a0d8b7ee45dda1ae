/*
 * Steps the item number kept in Program, which the exercise windows share.
 */
#include "ItemNavigation.h"

#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "runtime/Program.h"

using namespace Qt::StringLiterals;

void stepItem(Program& program, QWidget* owner, int index, int count) {
    Dialogs& dialogs = program.platform.dialogs;
    if (index == 0) {
        program.currentQuestion -= 1;
        if (program.currentQuestion < 1) {
            program.currentQuestion = 1;
            dialogs.message(owner, u"如果想重做本套题，请单击“下一题”按钮。"_s, Dialogs::Buttons::Ok, Dialogs::Icon::None,
                            u"提示"_s);
        }
    } else {
        // Any index other than 0 steps forward. For example, with count 5 and the item at 5, the
        // number becomes 6, is set back to 5, and the 本套操作题完毕 message shows.
        program.currentQuestion += 1;
        if (program.currentQuestion > count) {
            program.currentQuestion = count;
            dialogs.message(owner, u"本套操作题完毕！"_s, Dialogs::Buttons::Ok, Dialogs::Icon::None, u"提示"_s);
        }
    }
}
