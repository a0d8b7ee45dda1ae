/*
 * Lets the user pick a paper set for the mock exam of the database chosen in Form47, and shows
 * that database's examination requirements. Form_Load fills the combo with 15 or 40 sets. 确定 opens
 * the matching paper window, Form16, Form17 or Form36, and then hides this one; it stays loaded,
 * so Form16 can still read Combo1. 返回 unloads this window and goes back to Form47.
 */
#include "Form10.h"

#include "Form16.h"
#include "Form47.h"
#include "app/Requirements.h"
#include "paper2004/Form36.h"
#include "vfppaper/Form17.h"

using namespace Qt::StringLiterals;

namespace {
const FormSpec kForm{.caption = u"自考管理系统中计算机应用上机实践考试",
                     .left = 2055,
                     .top = 2340,
                     .width = 10200,
                     .height = 6780,
                     .border = Border::Sizable,
                     .icon = WindowIcon::Program,
                     .font = {u"宋体", 12}};

constexpr unsigned kRed = bgr(0x000000FF);

const ControlRow kControls[] = {
    {.kind = Kind::Label, .name = "Label1", .caption = u"《管理系统中计算机应用》实践考核要求\r\n", .left = 1680,
     .top = 0, .width = 6855, .height = 375, .font = {u"黑体", 18, true}, .fore = bgr(0x00008000),
     .labelFor = "Text1"},
    {.kind = Kind::TextBox, .name = "Text1", .caption = u"Text1\r\n", .left = 240, .top = 480, .width = 9735,
     .height = 4335, .locked = true},
    {.kind = Kind::Frame, .name = "Frame2", .left = 2160, .top = 4920, .width = 6735, .height = 1695},
    {.kind = Kind::Frame, .name = "Frame3", .caption = u"请选择习题套数", .left = 360, .top = 240, .width = 4695,
     .height = 1335, .parent = "Frame2"},
    {.kind = Kind::Combo, .name = "Combo1", .caption = u"Combo1", .left = 960, .top = 480, .width = 2655,
     .height = 360, .parent = "Frame3"},
    {.kind = Kind::Button, .name = "Command2", .caption = u"确定", .left = 5400, .top = 720, .width = 855,
     .height = 375, .font = {u"宋体", 9}, .parent = "Frame2"},
    {.kind = Kind::Button, .name = "Command1", .caption = u"返回", .left = 9360, .top = 6120, .width = 615,
     .height = 375, .font = {u"宋体", 9}},
    {.kind = Kind::Label, .name = "Label3", .caption = u"模拟", .left = 600, .top = 5040, .width = 975,
     .height = 495, .font = {u"黑体", 21.75}, .fore = kRed},
    {.kind = Kind::Label, .name = "Label4", .caption = u"考试", .left = 600, .top = 5640, .width = 975,
     .height = 615, .font = {u"黑体", 21.75}, .fore = kRed},
    {.kind = Kind::Line, .name = "Line1", .left = 480, .top = 4920, .x2 = 1680, .y2 = 4920},
    {.kind = Kind::Line, .name = "Line2", .left = 1680, .top = 4920, .x2 = 1680, .y2 = 6240},
    {.kind = Kind::Line, .name = "Line3", .left = 480, .top = 6240, .x2 = 1680, .y2 = 6240},
    {.kind = Kind::Line, .name = "Line4", .left = 480, .top = 4920, .x2 = 480, .y2 = 6240},
};

// Appends 第1套 through 第<count>套, so with a count of 15 the last entry is 第15套.
void fillSets(ComboBox* combo, int count) {
    for (int i = 1; i <= count; ++i)
        combo->addItemKeepText(u"第%1套"_s.arg(i));
}
} // namespace

Form10::Form10(Program& program) : Form(program, "Form10", kForm) {
    build(kControls);
    Label1 = ctl<Label>("Label1");
    Text1 = ctl<TextBox>("Text1");
    Frame2 = ctl<Frame>("Frame2");
    Frame3 = ctl<Frame>("Frame3");
    Combo1 = ctl<ComboBox>("Combo1");
    Command2 = ctl<CommandButton>("Command2");
    Command1 = ctl<CommandButton>("Command1");
    Label3 = ctl<Label>("Label3");
    Label4 = ctl<Label>("Label4");
    Text1->setAccessibleName(u"实践考核要求"_s);
    onClick(Command2, &Form10::Command2_Click);
    onClick(Command1, &Form10::Command1_Click);
}

void Form10::Form_Load() {
    Form47& choice = forms().get<Form47>();
    // Option1[0] gives 15 sets with the SqlServer requirements and Option1[1] gives 40 sets with
    // the VisualFoxPro requirements. With neither option set, the combo and text box are left
    // untouched.
    if (choice.Option1[0]->value()) {
        Combo1->setText(u"第1套"_s);
        fillSets(Combo1, 15);
        Text1->setText(buildRequirementsText(ExamDatabase::SqlServer));
    } else if (choice.Option1[1]->value()) {
        Combo1->setText(u"第1套"_s);
        fillSets(Combo1, 40);
        Text1->setText(buildRequirementsText(ExamDatabase::VisualFoxPro));
    }
}

// 确定: the paper window first, so that its load reads the set while this window is still shown.
void Form10::Command2_Click() {
    Form47& choice = forms().get<Form47>();
    // If neither option is set, the choice falls through to Form36.
    if (choice.Option1[0]->value())
        forms().show<Form16>();
    else if (choice.Option1[1]->value())
        forms().show<Form17>();
    else
        forms().show<Form36>();
    // The window is hidden rather than unloaded, so Combo1 keeps the chosen set for the paper
    // window's analysis.
    forms().hideForm(*this);
}

// 返回
void Form10::Command1_Click() {
    hideAndUnload();
    forms().show<Form47>();
}
