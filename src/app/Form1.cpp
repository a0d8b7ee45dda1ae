/*
 * Builds the start window from a constant form spec and a control table, looks up the controls it
 * needs by name and wires their clicks. Entering unloads this window and then shows the main menu,
 * and the exit button ends the program. The two link labels open the maker's site and mail link
 * through the shell, and any failure is reported in a message.
 */
#include "Form1.h"

#include "Form59.h"
#include "Maker.h"
#include "PreparedFolders.h"
#include "platform/Shell.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {
const FormSpec kForm{.caption = u"Pellorin",
                     .left = 3540,
                     .top = 2325,
                     .width = 7260,
                     .height = 7200,
                     .border = Border::FixedSingle,
                     .icon = WindowIcon::Program,
                     .font = {u"宋体", 9, true}};

// Rows are built in table order. The four Line rows trace a box from x 1080 to 5880 and y 5520 to
// 6480, which frames the entry button at 1200,5760.
const ControlRow kControls[] = {
    {.kind = Kind::Image, .name = "Image1", .left = 0, .top = 0, .width = 7230, .height = 7230,
     .picture = ":/pictures/start.jpg"},
    {.kind = Kind::Button, .name = "Command4", .caption = u"进入系统", .left = 1200, .top = 5760, .width = 1455,
     .height = 495, .font = {u"新宋体", 12, true}, .back = rgb(255, 255, 192)},
    {.kind = Kind::Button, .name = "Command3", .caption = u"退出", .left = 6360, .top = 6720, .width = 735,
     .height = 375, .font = {u"宋体", 9}, .back = rgb(255, 128, 0)},
    {.kind = Kind::Line, .name = "Line1", .left = 1080, .top = 5520, .x2 = 5880, .y2 = 5520},
    {.kind = Kind::Line, .name = "Line2", .left = 5880, .top = 5520, .x2 = 5880, .y2 = 6480},
    {.kind = Kind::Line, .name = "Line3", .left = 1080, .top = 6480, .x2 = 5880, .y2 = 6480},
    {.kind = Kind::Line, .name = "Line4", .left = 1080, .top = 5520, .x2 = 1080, .y2 = 6480},
    {.kind = Kind::Label, .name = "Label2", .left = 960, .top = 6720, .width = 2655, .height = 255,
     .font = {u"宋体", 9, false, true}, .back = rgb(255, 192, 128), .fore = rgb(0, 0, 192), .handCursor = true},
    {.kind = Kind::Label, .name = "Label3", .left = 3720, .top = 6720, .width = 2415, .height = 255,
     .font = {u"宋体", 9, false, true}, .back = rgb(255, 192, 128), .fore = rgb(0, 0, 192), .handCursor = true},
};
} // namespace

Form1::Form1(Program& program) : Form(program, "Form1", kForm) {
    build(kControls);
    // Each lookup names a row of kControls, so the lookups follow build.
    Image1 = ctl<ImageControl>("Image1");
    Command4 = ctl<CommandButton>("Command4");
    Command3 = ctl<CommandButton>("Command3");
    Label2 = ctl<Label>("Label2");
    Label3 = ctl<Label>("Label3");
    Label2->setCaption(u"Tolvani网址："_s + maker::webHost);
    Label3->setCaption(u"联系邮箱："_s + maker::mailAddress);
    onClick(Command4, &Form1::Command4_Click);
    onClick(Command3, &Form1::Command3_Click);
    onClick(Label2, &Form1::Label2_Click);
    onClick(Label3, &Form1::Label3_Click);
}

void Form1::Command4_Click() {
    // This window is unloaded before the menu is shown. The menu's own exit handler only hides the
    // menu.
    hideAndUnload();
    forms().show<Form59>();
}

void Form1::Command3_Click() { forms().end(); }

void Form1::Label2_Click() { openLink(app, nullptr, maker::webAddress, Shell::Maximized); }

// Unlike Label2_Click, this passes the window as owner to the shell call and to any failure
// message.
void Form1::Label3_Click() { openLink(app, this, maker::mailLink, Shell::Hide); }
