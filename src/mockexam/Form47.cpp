/*
 * Builds the database-choice window from a fixed table of control rows: two option buttons inside
 * a frame, plus two buttons. 进入 hides this window and shows Form10. 返回 shows Form59, then hides
 * and unloads this window. The other three operations are not bound to any control. They end the
 * program, fill Form61's text with the SQL Server requirements before showing it, and open the
 * maker's mail link through the shell.
 */
#include "Form47.h"

#include "Form10.h"
#include "app/Form59.h"
#include "app/Form61.h"
#include "app/Maker.h"
#include "app/PreparedFolders.h"
#include "app/Requirements.h"
#include "platform/Shell.h"

namespace {
const FormSpec kForm{.caption = u"自考管理系统中计算机应用上机实践考试",
                     .left = 2625,
                     .top = 2445,
                     .width = 5820,
                     .height = 3420,
                     .border = Border::Sizable,
                     .icon = WindowIcon::Program};

// Rows with a parent are placed inside Frame1. Option1_1 (Visual FoxPro) is the one created
// selected. The names here must match the ctl lookups in the constructor.
const ControlRow kControls[] = {
    {.kind = Kind::Frame, .name = "Frame1", .caption = u"请选择考试数据库", .left = 240, .top = 360, .width = 5295,
     .height = 2055, .font = {u"宋体", 14.25}},
    {.kind = Kind::Option, .name = "Option1_1", .caption = u"Visual FoxPro 6.0", .left = 240, .top = 600,
     .width = 4815, .height = 375, .font = {u"宋体", 12}, .parent = "Frame1", .value = true},
    {.kind = Kind::Option, .name = "Option1_0", .caption = u"SQL Server 2000", .left = 240, .top = 1320,
     .width = 3255, .height = 375, .font = {u"宋体", 12}, .parent = "Frame1"},
    {.kind = Kind::Button, .name = "Command4", .caption = u"进入", .left = 1320, .top = 2640, .width = 1215,
     .height = 375, .font = {u"宋体", 12}, .back = bgr(0x0080FFFF)},
    {.kind = Kind::Button, .name = "Command3", .caption = u"返回", .left = 3360, .top = 2640, .width = 1215,
     .height = 375, .font = {u"宋体", 12}, .back = bgr(0x0000FFFF)},
    {.kind = Kind::Line, .name = "Line1", .left = 0, .top = 0, .x2 = 8160, .y2 = 0},
};
} // namespace

Form47::Form47(Program& program) : Form(program, "Form47", kForm) {
    // build must run before any ctl lookup, because ctl finds controls by the names that build has
    // just created.
    build(kControls);
    Frame1 = ctl<Frame>("Frame1");
    // The array index follows the name suffix, not the table order: index 0 is Option1_0 (SQL
    // Server 2000) and index 1 is Option1_1 (Visual FoxPro).
    Option1 = {ctl<OptionButton>("Option1_0"), ctl<OptionButton>("Option1_1")};
    Command4 = ctl<CommandButton>("Command4");
    Command3 = ctl<CommandButton>("Command3");
    onClick(Command4, &Form47::Command4_Click);
    onClick(Command3, &Form47::Command3_Click);
}

// 进入
void Form47::Command4_Click() {
    // 进入 only hides this window, whereas 返回 also unloads it.
    forms().hideForm(*this);
    forms().show<Form10>();
}

// 返回
void Form47::Command3_Click() {
    // The next window is shown before this one is hidden and unloaded.
    forms().show<Form59>();
    hideAndUnload();
}

void Form47::endProgram() { forms().end(); }

void Form47::showSqlRequirements() {
    // The text is filled through the form that get returns before show, so Form61 opens with the
    // requirements already in place.
    forms().get<Form61>().Text1->setText(buildRequirementsText(ExamDatabase::SqlServer));
    forms().show<Form61>();
}

void Form47::openMakerMailLink() { openLink(app, this, maker::mailLink, Shell::Hide); }
