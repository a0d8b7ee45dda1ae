/*
 * Builds the main menu window from a form spec and a control table, looks its controls up by name
 * and wires seven click handlers. The study, unit-practice and mock-exam buttons each prepare and
 * show their target window and then unload the menu. The syllabus button opens Form61 over the
 * menu. Exit shows the start window and only hides the menu. The link labels open the maker's site
 * and mail link through the shell.
 */
#include "Form59.h"

#include "Form1.h"
#include "Form61.h"
#include "Maker.h"
#include "PreparedFolders.h"
#include "mockexam/Form47.h"
#include "platform/Shell.h"
#include "study/Form2.h"
#include "studytexts/StudyTextLoaders.h"
#include "unitpractice/Form65.h"

using namespace Qt::StringLiterals;

namespace {
const FormSpec kForm{.caption = u"Pellorin",
                     .left = 3555,
                     .top = 2340,
                     .width = 7245,
                     .height = 7200,
                     .border = Border::Sizable,
                     .icon = WindowIcon::Program};

constexpr FontSpec kMenuFont{u"宋体", 12};
constexpr unsigned kYellow = rgb(255, 255, 192);

// Line2 to Line5 box the button row from x 960 to 5880 and y 5760 to 6720. Line1 runs along the
// top edge.
const ControlRow kControls[] = {
    {.kind = Kind::Image, .name = "Image1", .left = 0, .top = 0, .width = 7230, .height = 7230,
     .picture = ":/pictures/menu.jpg"},
    {.kind = Kind::Button, .name = "Command5", .caption = u"考试大纲", .left = 1080, .top = 6000, .width = 1095,
     .height = 495, .font = kMenuFont, .back = kYellow},
    {.kind = Kind::Button, .name = "Command1", .caption = u"考点学习", .left = 2280, .top = 6000, .width = 1095,
     .height = 495, .font = kMenuFont, .back = kYellow},
    {.kind = Kind::Button, .name = "Command2", .caption = u"单元练习", .left = 3480, .top = 6000, .width = 1095,
     .height = 495, .font = kMenuFont, .back = kYellow},
    {.kind = Kind::Button, .name = "Command4", .caption = u"模拟考试", .left = 4680, .top = 6000, .width = 1095,
     .height = 495, .font = kMenuFont, .back = kYellow},
    {.kind = Kind::Button, .name = "Command3", .caption = u"退出", .left = 6360, .top = 6600, .width = 735,
     .height = 375, .back = rgb(255, 128, 0)},
    {.kind = Kind::Line, .name = "Line2", .left = 960, .top = 5760, .x2 = 5880, .y2 = 5760},
    {.kind = Kind::Line, .name = "Line3", .left = 5880, .top = 5760, .x2 = 5880, .y2 = 6720},
    {.kind = Kind::Line, .name = "Line4", .left = 960, .top = 6720, .x2 = 5880, .y2 = 6720},
    {.kind = Kind::Line, .name = "Line5", .left = 960, .top = 5760, .x2 = 960, .y2 = 6720},
    {.kind = Kind::Line, .name = "Line1", .left = 0, .top = 0, .x2 = 7920, .y2 = 0},
    {.kind = Kind::Label, .name = "Label2", .left = 840, .top = 6840, .width = 2655, .height = 255,
     .font = {u"宋体", 9, false, true}, .back = rgb(255, 128, 0), .fore = rgb(0, 0, 255), .handCursor = true},
    {.kind = Kind::Label, .name = "Label5", .left = 3600, .top = 6840, .width = 2415, .height = 255,
     .font = {u"宋体", 9, false, true}, .back = rgb(255, 128, 0), .fore = rgb(0, 0, 192), .handCursor = true},
};
} // namespace

Form59::Form59(Program& program) : Form(program, "Form59", kForm) {
    build(kControls);
    Image1 = ctl<ImageControl>("Image1");
    Command5 = ctl<CommandButton>("Command5");
    Command1 = ctl<CommandButton>("Command1");
    Command2 = ctl<CommandButton>("Command2");
    Command4 = ctl<CommandButton>("Command4");
    Command3 = ctl<CommandButton>("Command3");
    Label2 = ctl<Label>("Label2");
    Label5 = ctl<Label>("Label5");
    Label2->setCaption(u"Tolvani网址："_s + maker::webHost);
    Label5->setCaption(u"联系邮箱："_s + maker::mailAddress);
    onClick(Command1, &Form59::Command1_Click);
    onClick(Command2, &Form59::Command2_Click);
    onClick(Command4, &Form59::Command4_Click);
    onClick(Command5, &Form59::Command5_Click);
    onClick(Command3, &Form59::Command3_Click);
    onClick(Label2, &Form59::Label2_Click);
    onClick(Label5, &Form59::Label5_Click);
}

// 考点学习
void Form59::Command1_Click() {
    // The study texts are loaded through the forms collection before Form2 is shown, and the menu
    // is unloaded last.
    loadVfpStudyTexts(forms());
    forms().show<Form2>();
    hideAndUnload();
}

// 单元练习
void Form59::Command2_Click() {
    // Each name from Form65::vfpUnits is added to Form65's combo box, one call per name. The loop
    // runs again on every click of this button.
    for (const QString& unit : Form65::vfpUnits())
        forms().get<Form65>().Combo1->addItemKeepText(unit);
    forms().show<Form65>();
    // The first option and the combo text 数据库及表 are set only after Form65 has been shown.
    forms().get<Form65>().Option1[0]->setValue(true);
    forms().get<Form65>().Combo1->setText(u"数据库及表"_s);
    hideAndUnload();
}

// 模拟考试
void Form59::Command4_Click() {
    forms().show<Form47>();
    // Once Form47 is shown, the second of its Option1 buttons is selected.
    forms().get<Form47>().Option1[1]->setValue(true);
    hideAndUnload();
}

// 考试大纲
void Form59::Command5_Click() { forms().show<Form61>(); }

// 退出
void Form59::Command3_Click() {
    forms().show<Form1>();
    // The menu is only hidden here, whereas the other leaving buttons unload it.
    forms().hideForm(*this);
}

void Form59::Label2_Click() { openLink(app, nullptr, maker::webAddress, Shell::Maximized); }

// This window is given as owner to the shell call and to any failure message, whereas Label2_Click
// passes none.
void Form59::Label5_Click() { openLink(app, this, maker::mailLink, Shell::Hide); }
