/*
 * Shows the paper of the chosen set from sqlServerPapers in a locked text box, after entering the
 * examinee folder. 试题分析 builds the analysis from Form10's combo text and shows it in Form51. The
 * help menu's KSGY item shows practice notes in Form19. 返回 unloads this window and shows Form10
 * again, so Form10 has to stay loaded while this window is open.
 */
#include "Form16.h"

#include "Form10.h"
#include "Form47.h"
#include "Papers.h"
#include "SqlAnswerAnalysis.h"
#include "app/SharedWindows.h"
#include "platform/ExamineeFolder.h"

using namespace Qt::StringLiterals;

namespace {
const FormSpec kForm{.caption = u"高等教育自学考试《管理系统中计算机应用（上机）》实践考试",
                     .left = 2055,
                     .top = 2625,
                     .width = 9555,
                     .height = 6420,
                     .border = Border::Sizable,
                     .icon = WindowIcon::Program};

constexpr unsigned kBlue = bgr(0x00C00000);

const ControlRow kControls[] = {
    {.kind = Kind::Frame, .name = "Frame1", .left = 120, .top = 120, .width = 9135, .height = 1215},
    {.kind = Kind::Label, .name = "Label2",
     .caption = u"注意事项：1、本软件默认的考生文件夹为“C:\\exam\\1501001”，真正考试              时以考点要求的考生文件夹为准。",
     .left = 600, .top = 240, .width = 6975, .height = 495, .font = {u"宋体", 10.5}, .fore = kBlue, .parent = "Frame1"},
    {.kind = Kind::Label, .name = "Label1", .caption = u"2、试题做完必须保存在考生文件夹中，否则真正考试时不得分。",
     .left = 1680, .top = 840, .width = 6015, .height = 255, .font = {u"宋体", 10.5}, .fore = kBlue,
     .parent = "Frame1"},
    {.kind = Kind::TextBox, .name = "Text1", .caption = u"Text1", .left = 120, .top = 1440, .width = 9255,
     .height = 4455, .font = {u"宋体", 14.25}, .locked = true},
    {.kind = Kind::Button, .name = "Command4", .caption = u"试题分析", .left = 6720, .top = 6000, .width = 1575,
     .height = 375, .back = bgr(0x0080C0FF)},
    {.kind = Kind::Button, .name = "Command1", .caption = u"返回", .left = 8520, .top = 6000, .width = 615,
     .height = 375},
    {.kind = Kind::Line, .name = "Line1", .left = 0, .top = 0, .x2 = 9480, .y2 = 0},
};

} // namespace

Form16::Form16(Program& program) : Form(program, "Form16", kForm) {
    build(kControls);
    Frame1 = ctl<Frame>("Frame1");
    Label2 = ctl<Label>("Label2");
    Label1 = ctl<Label>("Label1");
    Text1 = ctl<TextBox>("Text1");
    Command4 = ctl<CommandButton>("Command4");
    Command1 = ctl<CommandButton>("Command1");
    Text1->setAccessibleName(u"试题"_s);
    // Only KSGY gets a handler here, and HELP is just kept from the returned menu.
    const PaperHelpMenu help = addPaperHelpMenu(*this);
    menuBar = help.bar;
    HELP = help.HELP;
    KSGY = help.KSGY;
    addNoticeMenu(u"内容不可改动"_s);
    onClick(Command4, &Form16::Command4_Click);
    onClick(Command1, &Form16::Command1_Click);
    onTriggered(KSGY, &Form16::KSGY_Click);
    onMouseDown(Text1, &Form16::Text1_MouseDown);
}

void Form16::Form_Load() {
    enterExamineeFolder(platform(), this, kExamFolder, kExamParent);
    PaperLineTable table;
    // When chosenPaperSet returns 0 the fill is skipped, and Text1 gets the text of an empty
    // table.
    if (const int set = chosenPaperSet(forms(), 15))
        table.fillFrom(sqlServerPapers(), set);
    Text1->setText(table.text());
}

// 试题分析
void Form16::Command4_Click() {
    // Reads the set directly from Form10's combo text, which Form10 keeps because it hides itself
    // rather than unloading.
    const QString text = sqlanswer::joinAnalysis(sqlanswer::sqlServerAnalysis(forms().get<Form10>().Combo1->text()));
    forms().get<Form51>().Text1->setText(text);
    forms().show<Form51>();
    // Form51's Command2 is hidden after the window is shown, and only when Form47's first option
    // is set.
    if (forms().get<Form47>().Option1[0]->value())
        forms().get<Form51>().Command2->setVisible(false);
}

// 返回
void Form16::Command1_Click() {
    hideAndUnload();
    forms().show<Form10>();
}

QString Form16::practiceNotes() { return usualPracticeNotes(); }

// 上机练习说明
void Form16::KSGY_Click() {
    forms().get<Form19>().Label1->setCaption(practiceNotes());
    forms().show<Form19>();
}

// Works like KSGY_Click but with the long notes. No handler in this file calls it.
void Form16::showLongPracticeNotes() {
    forms().get<Form19>().Label1->setCaption(longPracticeNotes());
    forms().show<Form19>();
}

// Every mouse press on the text box, with its button, is passed to guardTextBox.
void Form16::Text1_MouseDown(Qt::MouseButton button) { guardTextBox(Text1, button); }
