/*
 * Builds the small shared windows: hint, reference answer, practice notes, analysis, time-up and
 * notice windows. Each constructor passes a form spec to Form, sometimes paints a background
 * colour, builds a constant control table, looks controls up by name and wires handlers. The two
 * 查看答案文件 handlers choose an answer folder by reading controls on other windows through forms(), so
 * the result depends on what those windows show at the moment of the click. Text boxes send
 * mouse-down to guardTextBox, and several windows add a notice menu.
 */
#include "SharedWindows.h"

#include "Maker.h"
#include "PreparedFolders.h"
#include "mockexam/Form10.h"
#include "platform/Shell.h"
#include "platform/WindowStack.h"
#include "study/Form2.h"
#include "unitpractice/Form8.h"

using namespace Qt::StringLiterals;

namespace {
constexpr FontSpec kFont12{u"宋体", 12};
constexpr unsigned kPale = rgb(255, 255, 128);

// Rows are built in table order. Both buttons sit in one row under the text, at top 3840.
const ControlRow kForm30Controls[] = {
    {.kind = Kind::TextBox, .name = "Text1", .caption = u"Text1\r\n", .left = 120, .top = 120, .width = 8055,
     .height = 3615, .font = kFont12},
    {.kind = Kind::Button, .name = "Command2", .caption = u"查看答案文件", .left = 1800, .top = 3840, .width = 1935,
     .height = 375, .font = kFont12, .back = kPale},
    {.kind = Kind::Button, .name = "Command1", .caption = u"关闭", .left = 6720, .top = 3840, .width = 855,
     .height = 375},
};

// The frame starts at top -240, so its top strip lies above the window's client area. The other
// three rows name Frame1 as their parent.
const ControlRow kForm51Controls[] = {
    {.kind = Kind::Frame, .name = "Frame1", .caption = u"Frame1", .left = 0, .top = -240, .width = 13215,
     .height = 4815},
    {.kind = Kind::TextBox, .name = "Text1", .caption = u"Text1", .left = 120, .top = 360, .width = 12975,
     .height = 3615, .font = kFont12, .parent = "Frame1", .locked = true},
    {.kind = Kind::Button, .name = "Command2", .caption = u"查看答案文件", .left = 3360, .top = 4080, .width = 1935,
     .height = 375, .font = kFont12, .back = kPale, .parent = "Frame1"},
    {.kind = Kind::Button, .name = "Command1", .caption = u"关闭", .left = 11640, .top = 4200, .width = 855,
     .height = 375, .parent = "Frame1"},
};

constexpr unsigned kNotesBack = rgb(255, 224, 192);
// Label1 starts with an empty caption. Label2 is drawn as a blue link with a hand cursor and opens
// the download page.
const ControlRow kForm19Controls[] = {
    {.kind = Kind::Label, .name = "Label1", .caption = u"", .left = 240, .top = 120, .width = 6735, .height = 2295,
     .font = {u"宋体", 12, true}, .back = kNotesBack, .fore = rgb(255, 0, 0)},
    {.kind = Kind::Label, .name = "Label2", .caption = u"Visual FoxPro6.0数据库软件下载页面", .left = 600,
     .top = 2640, .width = 3255, .height = 255, .font = {u"宋体", 9, false, true}, .back = kNotesBack,
     .fore = rgb(0, 0, 255), .handCursor = true},
    {.kind = Kind::Button, .name = "Command1", .caption = u"关闭", .left = 6360, .top = 2640, .width = 615,
     .height = 375},
};

const ControlRow kForm9Controls[] = {
    {.kind = Kind::TextBox, .name = "Text1", .caption = u"Text1", .left = 120, .top = 120, .width = 5295,
     .height = 2775, .locked = true},
};

// The time-up text is fixed in the row itself, whereas the other windows' texts start as
// placeholders.
const ControlRow kForm18Controls[] = {
    {.kind = Kind::Label, .name = "Label1", .caption = u"考试时间已到，请交卷！", .left = 840, .top = 480,
     .width = 2655, .height = 255, .font = kFont12},
    {.kind = Kind::Button, .name = "Command1", .caption = u"确定", .left = 1440, .top = 1320, .width = 855,
     .height = 375, .font = {u"宋体", 10.5}},
};

const ControlRow kForm31Controls[] = {
    {.kind = Kind::TextBox, .name = "Text1", .caption = u"Text1", .left = 120, .top = 120, .width = 7695,
     .height = 2655, .locked = true},
};

constexpr unsigned kNoticeBack = rgb(255, 192, 128);
const ControlRow kForm58Controls[] = {
    {.kind = Kind::Label, .name = "Label1", .caption = u"   ", .left = 240, .top = 240, .width = 7575,
     .height = 1095, .font = kFont12, .back = kNoticeBack},
    {.kind = Kind::Button, .name = "Command1", .caption = u"关闭", .left = 3600, .top = 1440, .width = 855,
     .height = 375, .font = kFont12},
};

// palette() returns a copy, so the Window role is changed on that copy and assigned back.
// autoFillBackground makes Qt paint that role behind the widget.
void setBackColour(QWidget* w, unsigned colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, toQColor(colour));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}
} // namespace

Form30::Form30(Program& program)
    : Form(program, "Form30",
           {.caption = u"提示窗口", .left = 4050, .top = 4335, .width = 8355, .height = 4335,
            .border = Border::FixedSingle, .icon = WindowIcon::Secondary}) {
    // The background is set before build, so it is in place when the controls are made.
    setBackColour(this, rgb(255, 192, 128));
    build(kForm30Controls);
    Text1 = ctl<TextBox>("Text1");
    Command2 = ctl<CommandButton>("Command2");
    Command1 = ctl<CommandButton>("Command1");
    Text1->setAccessibleName(u"提示"_s);
    // The menu text here is 禁止右键; the other windows use 内容不可改动 or 内容不可复制.
    addNoticeMenu(u"禁止右键"_s);
    onClick(Command1, &Form30::Command1_Click);
    onClick(Command2, &Form30::Command2_Click);
    onMouseDown(Text1, &Form30::Text1_MouseDown);
}

void Form30::Command1_Click() {
    hideAndUnload();
}

// 查看答案文件: the answer folder of the study window's section.
void Form30::Command2_Click() {
    // The lambda reads Form2's two combo texts on each call, so both tests see the study window as
    // it stands at the click.
    auto isSection = [this](const QString& chapter, const QString& section) {
        Form2& study = forms().get<Form2>();
        return study.Combo1->text() == chapter && study.Combo2->text() == section;
    };
    // Only these two chapter and section pairs open a folder. Any other selection does nothing and
    // shows no message.
    if (isSection(u"表的操作"_s, u"表的建立"_s))
        openPreparedFolder(app, this, folders::kAnswerTableCreate);
    else if (isSection(u"表的操作"_s, u"表的基本操作"_s))
        openPreparedFolder(app, this, folders::kAnswerTableOps);
}

void Form30::Text1_MouseDown(Qt::MouseButton button) { guardTextBox(Text1, button); }

Form51::Form51(Program& program)
    : Form(program, "Form51",
           {.caption = u"参考答案", .left = 2565, .top = 2850, .width = 13170, .height = 4515,
            .border = Border::Sizable, .icon = WindowIcon::Secondary}) {
    build(kForm51Controls);
    Frame1 = ctl<Frame>("Frame1");
    Text1 = ctl<TextBox>("Text1");
    Command2 = ctl<CommandButton>("Command2");
    Command1 = ctl<CommandButton>("Command1");
    Text1->setAccessibleName(u"参考答案"_s);
    addNoticeMenu(u"内容不可改动"_s);
    onClick(Command1, &Form51::Command1_Click);
    onClick(Command2, &Form51::Command2_Click);
    onMouseDown(Text1, &Form51::Text1_MouseDown);
}

void Form51::Command1_Click() {
    hideAndUnload();
}

// 查看答案文件: the unit exercise's answers, else those of paper set 1.
void Form51::Command2_Click() {
    // The unit test comes first: if Form8's Label5 reads 数据库及表, the unit answer folder opens and
    // Form10 is not read.
    if (forms().get<Form8>().Label5->caption() == u"数据库及表"_s) {
        openPreparedFolder(app, this, folders::kAnswerUnitDatabase);
        return;
    }
    // Only paper set 第1套 has an answer folder here; any other set leaves the click without effect.
    if (forms().get<Form10>().Combo1->text() == u"第1套"_s)
        openPreparedFolder(app, this, folders::kAnswerPaperSet1);
}

void Form51::Text1_MouseDown(Qt::MouseButton button) { guardTextBox(Text1, button); }

Form19::Form19(Program& program)
    : Form(program, "Form19",
           {.caption = u"提示", .left = 4065, .top = 3345, .width = 7230, .height = 3015, .border = Border::Sizable,
            .icon = WindowIcon::Program}) {
    setBackColour(this, kNotesBack);
    build(kForm19Controls);
    Label1 = ctl<Label>("Label1");
    Label2 = ctl<Label>("Label2");
    Command1 = ctl<CommandButton>("Command1");
    // The window has the notice menu, but nothing ever opens it.
    addNoticeMenu(u"内容不可复制"_s);
    onClick(Command1, &Form19::Command1_Click);
    onClick(Label2, &Form19::Label2_Click);
}

void Form19::Command1_Click() {
    hideAndUnload();
}

// No owner is given, as with the menu's web link, and the page opens maximized.
void Form19::Label2_Click() { openLink(app, nullptr, maker::downloadPage, Shell::Maximized); }

Form9::Form9(Program& program)
    : Form(program, "Form9",
           {.caption = u"习题评析", .left = 3540, .top = 3825, .width = 5550, .height = 3030,
            .border = Border::FixedSingle, .icon = WindowIcon::Secondary}) {
    setBackColour(this, kNoticeBack);
    build(kForm9Controls);
    Text1 = ctl<TextBox>("Text1");
    Text1->setAccessibleName(u"习题评析"_s);
    addNoticeMenu(u"内容不可复制"_s);
    onMouseDown(Text1, &Form9::Text1_MouseDown);
}

// Raising the window above others is done in Form_Load rather than in the constructor.
void Form9::Form_Load() { keepAboveOtherWindows(this); }

void Form9::Text1_MouseDown(Qt::MouseButton button) { guardTextBox(Text1, button); }

Form18::Form18(Program& program)
    : Form(program, "Form18",
           {.caption = u"考试结束", .left = 1065, .top = 1350, .width = 4035, .height = 1920,
            .border = Border::Sizable, .icon = WindowIcon::Secondary}) {
    build(kForm18Controls);
    Label1 = ctl<Label>("Label1");
    Command1 = ctl<CommandButton>("Command1");
    // Only the 确定 button has a handler, and it unloads the window like the 关闭 buttons do.
    onClick(Command1, &Form18::Command1_Click);
}

void Form18::Command1_Click() {
    hideAndUnload();
}

Form31::Form31(Program& program)
    : Form(program, "Form31",
           {.caption = u"提示", .left = 4050, .top = 4335, .width = 7935, .height = 2925,
            .border = Border::FixedSingle, .icon = WindowIcon::Secondary}) {
    // This colour has the same value as kNotesBack, written out again.
    setBackColour(this, rgb(255, 224, 192));
    build(kForm31Controls);
    Text1 = ctl<TextBox>("Text1");
    Text1->setAccessibleName(u"提示"_s);
    addNoticeMenu(u"内容不可改动"_s);
    onMouseDown(Text1, &Form31::Text1_MouseDown);
}

void Form31::Text1_MouseDown(Qt::MouseButton button) { guardTextBox(Text1, button); }

Form58::Form58(Program& program)
    : Form(program, "Form58",
           {.caption = u"提示", .left = 2565, .top = 4350, .width = 8010, .height = 1935, .border = Border::Sizable,
            .icon = WindowIcon::Secondary}) {
    // Label1 starts with the three-space caption from its row.
    setBackColour(this, kNoticeBack);
    build(kForm58Controls);
    Label1 = ctl<Label>("Label1");
    Command1 = ctl<CommandButton>("Command1");
    onClick(Command1, &Form58::Command1_Click);
}

void Form58::Command1_Click() {
    hideAndUnload();
}
