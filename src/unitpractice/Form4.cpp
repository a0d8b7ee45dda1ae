/*
 * The unit exercise chooser. Form_Load fills Combo1 with unitExerciseNames and selects the first
 * name. 确定 opens Form8 titled with the chosen name and loads that exercise's task text, and 返回
 * goes back to Form59. Other windows read the choice too: Form3 looks up its chapter by Combo1's
 * text, and Form8 decides from the title it is given whether it shows a unit exercise.
 */
#include "Form4.h"

#include "Form8.h"
#include "UnitExercises.h"
#include "app/Form59.h"

using namespace Qt::StringLiterals;

namespace {
const FormSpec kForm{.caption = u"自考《管理系统中计算机应用》上机实践考试",
                     .left = 2040,
                     .top = 1800,
                     .width = 7560,
                     .height = 4920,
                     .border = Border::FixedSingle,
                     .icon = WindowIcon::Program};

constexpr FontSpec kFont12{u"宋体", 12};

const ControlRow kControls[] = {
    {.kind = Kind::Label, .name = "Label2", .caption = u"单元通关练习", .left = 1320, .top = 240, .width = 4920,
     .height = 855, .font = {u"黑体", 36, true}, .back = bgr(0x0000FFFF), .fore = bgr(0x00FF0000)},
    {.kind = Kind::Frame, .name = "Frame2", .left = 240, .top = 1440, .width = 7080, .height = 2295},
    {.kind = Kind::Frame, .name = "Frame3", .caption = u"请选择练习单元", .left = 240, .top = 360, .width = 5055,
     .height = 1575, .font = kFont12, .parent = "Frame2"},
    {.kind = Kind::Combo, .name = "Combo1", .caption = u"Combo1", .left = 240, .top = 600, .width = 4575,
     .height = 360, .font = kFont12, .parent = "Frame3"},
    {.kind = Kind::Button, .name = "Command2", .caption = u"确定", .left = 5640, .top = 960, .width = 1095,
     .height = 495, .font = kFont12, .parent = "Frame2"},
    {.kind = Kind::Button, .name = "Command8", .caption = u"返回", .left = 6480, .top = 4200, .width = 855,
     .height = 375, .font = {u"宋体", 9}},
};
} // namespace

Form4::Form4(Program& program) : Form(program, "Form4", kForm) {
    build(kControls);
    Label2 = ctl<Label>("Label2");
    Frame2 = ctl<Frame>("Frame2");
    Frame3 = ctl<Frame>("Frame3");
    Combo1 = ctl<ComboBox>("Combo1");
    Command2 = ctl<CommandButton>("Command2");
    Command8 = ctl<CommandButton>("Command8");
    Label2->setAlignment(Qt::AlignCenter);
    onClick(Command2, &Form4::Command2_Click);
    onClick(Command8, &Form4::Command8_Click);
    onClick(Combo1, &Form4::Combo1_Click);
}

void Form4::Form_Load() {
    for (const QString& name : unitExerciseNames())
        Combo1->addItemKeepText(name);
    // unitExerciseNames must not be empty, since its first entry becomes the selection.
    Combo1->setText(unitExerciseNames().first());
}

// 确定: the chosen exercise in the unit exercise window.
void Form4::Command2_Click() {
    forms().show<Form8>();
    Form8& exercise = forms().get<Form8>();
    // Label5 gets the chosen name because Form8 later tells unit exercises apart by
    // unitExerciseNumber of that caption.
    exercise.Label5->setCaption(Combo1->text());
    forms().hideForm(*this);
    // A name whose exercise number is 0 leaves Form8's text as it is; otherwise number 3, say,
    // loads the cell "3 text".
    if (const int n = unitExerciseNumber(Combo1->text()))
        exercise.Text1->setText(unitExerciseContent().cell(u"%1 text"_s.arg(n)));
}

// 返回
void Form4::Command8_Click() {
    hideAndUnload();
    forms().show<Form59>();
}
