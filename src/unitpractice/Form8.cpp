/*
 * Shows one unit exercise or pages through the content table, depending on its title Label5. When
 * unitExerciseNumber of the title is nonzero, the window holds a single exercise whose analysis is
 * gathered from the exercise content. Otherwise 上一题 and 下一题 step app.currentQuestion over
 * app.itemCount items and show each item's text. The unit chosen in Form65 decides whether the 图示
 * frame appears and which figure window it opens, and Form65's second option hides a button of the
 * analysis window. The two figure windows at the end are each a single picture.
 */
#include "Form8.h"

#include "Form65.h"
#include "UnitExercises.h"
#include "app/ItemNavigation.h"
#include "app/Form1.h"
#include "app/Form61.h"
#include "app/PreparedFolders.h"
#include "app/SharedWindows.h"
#include "exercises/Form7.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "studytexts/StudyTextLoaders.h"

using namespace Qt::StringLiterals;

namespace {
const FormSpec kForm{.caption = u"单元练习",
                     .left = 1800,
                     .top = 1200,
                     .width = 10440,
                     .height = 7680,
                     .border = Border::FixedSingle,
                     .icon = WindowIcon::Program};

constexpr FontSpec kFont12{u"宋体", 12};

const ControlRow kControls[] = {
    {.kind = Kind::Frame, .name = "Frame4", .left = 120, .top = 120, .width = 10200, .height = 855},
    {.kind = Kind::Label, .name = "Label5", .caption = u"Label5", .left = 240, .top = 300, .width = 9720,
     .height = 375, .font = kFont12, .parent = "Frame4"},
    {.kind = Kind::Frame, .name = "Frame3", .left = 120, .top = 1080, .width = 10200, .height = 5535},
    {.kind = Kind::TextBox, .name = "Text1", .caption = u"Text1", .left = 120, .top = 240, .width = 9960,
     .height = 5175, .font = kFont12, .parent = "Frame3"},
    {.kind = Kind::Button, .name = "Command4", .caption = u"考生文件夹", .left = 240, .top = 6960, .width = 1575,
     .height = 495, .font = {u"宋体", 10.5}, .back = bgr(0x0000FFFF)},
    {.kind = Kind::Frame, .name = "Frame2", .left = 2040, .top = 6720, .width = 1335, .height = 855,
     .visible = false},
    {.kind = Kind::Button, .name = "Command1_5", .caption = u"图示", .left = 240, .top = 300, .width = 855,
     .height = 375, .back = bgr(0x0080FFFF), .parent = "Frame2"},
    {.kind = Kind::Frame, .name = "Frame1", .left = 3600, .top = 6720, .width = 1575, .height = 855},
    {.kind = Kind::Button, .name = "Command2", .caption = u"试题分析", .left = 240, .top = 300, .width = 1095,
     .height = 375, .parent = "Frame1"},
    {.kind = Kind::Frame, .name = "Frame5", .left = 5400, .top = 6720, .width = 2415, .height = 855},
    {.kind = Kind::Button, .name = "cmd_0", .caption = u"上一题", .left = 240, .top = 300, .width = 855,
     .height = 375, .parent = "Frame5"},
    {.kind = Kind::Button, .name = "cmd_1", .caption = u"下一题", .left = 1320, .top = 300, .width = 855,
     .height = 375, .parent = "Frame5"},
    {.kind = Kind::Button, .name = "Command8", .caption = u"返回", .left = 9480, .top = 6960, .width = 735,
     .height = 375, .back = bgr(0x000080FF)},
};
} // namespace

Form8::Form8(Program& program) : Form(program, "Form8", kForm) {
    build(kControls);
    Frame4 = ctl<Frame>("Frame4");
    Label5 = ctl<Label>("Label5");
    Frame3 = ctl<Frame>("Frame3");
    Text1 = ctl<TextBox>("Text1");
    Command4 = ctl<CommandButton>("Command4");
    Frame2 = ctl<Frame>("Frame2");
    Command1_5 = ctl<CommandButton>("Command1_5");
    Frame1 = ctl<Frame>("Frame1");
    Command2 = ctl<CommandButton>("Command2");
    Frame5 = ctl<Frame>("Frame5");
    cmd = {ctl<CommandButton>("cmd_0"), ctl<CommandButton>("cmd_1")};
    Command8 = ctl<CommandButton>("Command8");
    Label5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Text1->setAccessibleName(u"练习题"_s);
    addNoticeMenu(u"内容不可更改"_s);
    for (int i = 0; i < 2; ++i)
        onClick(cmd[i], i, &Form8::cmd_Click);
    onClick(Command1_5, &Form8::Command1_Click);
    onClick(Command2, &Form8::Command2_Click);
    onClick(Command4, &Form8::Command4_Click);
    onClick(Command8, &Form8::Command8_Click);
    onMouseDown(Text1, &Form8::Text1_MouseDown);
}

// Only ever shows Frame2, which starts hidden, so the 图示 button becomes reachable for the units
// 表单设计与应用 and 菜单设计与应用. It is applied on load and again after each step.
void Form8::applyFigureRule() {
    const QString unit = forms().get<Form65>().Combo1->text();
    if (unit == u"表单设计与应用"_s || unit == u"菜单设计与应用"_s)
        Frame2->setVisible(true);
}

void Form8::Form_Load() {
    // Each load starts from item 1.
    app.currentQuestion = 1;
    applyFigureRule();
}

// 上一题 and 下一题. A unit exercise is one item, its task list: the candidate stays on it and is told
// where the list begins and ends. Any other title pages through the content table.
void Form8::cmd_Click(int index) {
    const bool exercise = unitExerciseNumber(Label5->caption()) != 0;
    const int count = exercise ? 1 : app.itemCount;
    stepItem(app, this, index, count);
    // Text1 is left alone for an exercise, because its whole task list was set when the window was
    // opened.
    if (!exercise)
        Text1->setText(items().itemText(app.currentQuestion));
    applyFigureRule();
}

// 图示
void Form8::Command1_Click() {
    // Reads Form65's unit, not this window's title; any other unit opens nothing.
    const QString unit = forms().get<Form65>().Combo1->text();
    if (unit == u"表单设计与应用"_s)
        forms().show<FormDesignFigure>();
    else if (unit == u"菜单设计与应用"_s)
        forms().show<MenuDesignFigure>();
}

// 试题分析: for a unit exercise its step-by-step solutions, otherwise the item's analysis.
void Form8::Command2_Click() {
    forms().show<Form51>();
    // The item analysis is fetched first and is kept only when the title is not an exercise.
    QString text = items().itemAnalysis(app.currentQuestion);
    if (const int n = unitExerciseNumber(Label5->caption())) {
        QStringList analyses;
        // Exercise n has unitAnalysisCount(n) analyses stored under "n analysis k". For n = 2 with
        // three analyses, the cells "2 analysis 1" to "2 analysis 3" are joined with a blank line
        // between them; a count of 0 gives empty text.
        for (int k = 1; k <= unitAnalysisCount(n); ++k)
            analyses << unitExerciseContent().cell(u"%1 analysis %2"_s.arg(n).arg(k));
        text = analyses.join(u"\r\n\r\n"_s);
    }
    forms().get<Form51>().Text1->setText(text);
    // With SQL Server chosen on Form65, the analysis window's Command2 is hidden; nothing in this
    // file shows it again.
    if (forms().get<Form65>().Option1[1]->value())
        forms().get<Form51>().Command2->setVisible(false);
}

// 考生文件夹
void Form8::Command4_Click() {
    // Only the title 数据库及表 has a prepared folder to open; any other title does nothing.
    if (Label5->caption() == u"数据库及表"_s)
        openPreparedFolder(app, this, folders::kMaterialUnitDatabase);
}

// 返回
void Form8::Command8_Click() {
    // Unloads the practice windows, then itself and Form61, and shows Form65 for a new choice.
    forms().unload<Form1>();
    forms().unload<Form7>();
    forms().unload<Form6>();
    forms().unload<Form44>();
    forms().unload<Form67>();
    hideAndUnload();
    forms().unload<Form61>();
    forms().show<Form65>();
}

// Every mouse press on the task text is passed to guardTextBox along with the button pressed.
void Form8::Text1_MouseDown(Qt::MouseButton button) { guardTextBox(Text1, button); }

namespace {
const ControlRow kFormDesign[] = {
    {.kind = Kind::Image, .name = "Image1", .left = 0, .top = 0, .width = 7200, .height = 4800,
     .picture = ":/pictures/unit-form-designer.jpg"},
};
const ControlRow kMenuDesign[] = {
    {.kind = Kind::Image, .name = "Image1", .left = 0, .top = 0, .width = 7200, .height = 4800,
     .picture = ":/pictures/unit-menu-designer.jpg"},
};
} // namespace

// Each figure window is the size of its one picture, 7200 by 4800, at the default position.
FormDesignFigure::FormDesignFigure(Program& program)
    : Form(program, "FormDesignFigure",
           {.caption = u"图示：表单设计器", .width = 7200, .height = 4800, .icon = WindowIcon::Program,
            .defaultPosition = true}) {
    build(kFormDesign);
}

MenuDesignFigure::MenuDesignFigure(Program& program)
    : Form(program, "MenuDesignFigure",
           {.caption = u"图示：菜单设计器", .width = 7200, .height = 4800, .icon = WindowIcon::Program,
            .defaultPosition = true}) {
    build(kMenuDesign);
}
