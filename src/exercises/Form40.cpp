/*
 * Shows the task-list exercise for the chapter and section chosen in Form2. Form_Load copies each
 * item's heading, six task lines and five hints from the task-list content into the shared item
 * table, and showItem puts one row's heading and task lines into the seven labels. The two step
 * buttons move app.currentQuestion through app.itemCount items and redraw. Each "?" button opens
 * Form30 with the matching hint of the current item. m_hasExercise is set once per load and
 * decides whether labels and hints read the table or stay empty, while the section's key and
 * kSamples decide which frames show and what the start button says.
 */
#include "Form40.h"

#include "TaskListContent.h"
#include "app/ItemNavigation.h"
#include "app/PictureWindows.h"
#include "app/PreparedFolders.h"
#include "app/SharedWindows.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Shell.h"
#include "study/Form2.h"
#include "studytexts/StudyTextLoaders.h"

using namespace Qt::StringLiterals;

namespace {
const FormSpec kForm{.caption = u"考点练习",
                     .left = 2115,
                     .top = 2445,
                     .width = 10155,
                     .height = 7455,
                     .border = Border::Sizable,
                     .icon = WindowIcon::Program};

constexpr FontSpec kItemFont{u"宋体", 10.5};
constexpr unsigned kWhite = bgr(0x00FFFFFF);
constexpr unsigned kToolTip = rgb(255, 255, 225); // the system's tool-tip background

const ControlRow kControls[] = {
    {.kind = Kind::Frame, .name = "Frame4", .left = 120, .top = 0, .width = 9855, .height = 1455},
    {.kind = Kind::Label, .name = "Label5", .caption = u"Label5", .left = 240, .top = 360, .width = 3015,
     .height = 735, .font = {u"宋体", 18}, .parent = "Frame4"},
    {.kind = Kind::Line, .name = "Line1", .left = 3480, .top = 720, .parent = "Frame4", .x2 = 4560, .y2 = 720},
    {.kind = Kind::Label, .name = "Label4", .caption = u"Label4", .left = 4800, .top = 360, .width = 4815,
     .height = 735, .font = {u"宋体", 18}, .parent = "Frame4"},
    {.kind = Kind::Frame, .name = "Frame3", .left = 120, .top = 1440, .width = 9855, .height = 5055},
    {.kind = Kind::Label, .name = "Label1", .caption = u"  请按下列要求做题,如果需要提示，请将鼠标移到？处单击：",
     .left = 120, .top = 240, .width = 9495, .height = 375, .font = {u"宋体", 12}, .parent = "Frame3"},
    {.kind = Kind::Frame, .name = "Frame2", .left = 120, .top = 600, .width = 615, .height = 4335, .parent = "Frame3"},
    {.kind = Kind::Button, .name = "Command1_0", .caption = u"?", .left = 120, .top = 720, .width = 375,
     .height = 375, .back = kToolTip, .parent = "Frame2"},
    {.kind = Kind::Button, .name = "Command1_1", .caption = u"?", .left = 120, .top = 1320, .width = 375,
     .height = 375, .back = kToolTip, .parent = "Frame2"},
    {.kind = Kind::Button, .name = "Command1_2", .caption = u"?", .left = 120, .top = 1920, .width = 375,
     .height = 375, .back = kToolTip, .parent = "Frame2"},
    {.kind = Kind::Button, .name = "Command1_3", .caption = u"?", .left = 120, .top = 2520, .width = 375,
     .height = 375, .back = kToolTip, .parent = "Frame2"},
    {.kind = Kind::Button, .name = "Command1_4", .caption = u"?", .left = 120, .top = 3120, .width = 375,
     .height = 375, .back = kToolTip, .parent = "Frame2"},
    {.kind = Kind::Frame, .name = "Frame6", .left = 840, .top = 600, .width = 8775, .height = 4335,
     .parent = "Frame3"},
    {.kind = Kind::Label, .name = "Label6", .caption = u"Label6", .left = 120, .top = 240, .width = 8535,
     .height = 375, .font = kItemFont, .back = kWhite, .parent = "Frame6"},
    {.kind = Kind::Label, .name = "Label7", .caption = u"Label7", .left = 120, .top = 720, .width = 8535,
     .height = 495, .font = kItemFont, .back = kWhite, .parent = "Frame6"},
    {.kind = Kind::Label, .name = "Label8", .caption = u"Label8", .left = 120, .top = 1320, .width = 8535,
     .height = 495, .font = kItemFont, .back = kWhite, .parent = "Frame6"},
    {.kind = Kind::Label, .name = "Label9", .caption = u"Label9", .left = 120, .top = 1920, .width = 8535,
     .height = 495, .font = kItemFont, .back = kWhite, .parent = "Frame6"},
    {.kind = Kind::Label, .name = "Label10", .caption = u"Label10", .left = 120, .top = 2520, .width = 8535,
     .height = 495, .font = kItemFont, .back = kWhite, .parent = "Frame6"},
    {.kind = Kind::Label, .name = "Label11", .caption = u"Label11", .left = 120, .top = 3120, .width = 8535,
     .height = 495, .font = kItemFont, .back = kWhite, .parent = "Frame6"},
    {.kind = Kind::Label, .name = "Label12", .caption = u"Label12", .left = 120, .top = 3720, .width = 8535,
     .height = 375, .font = kItemFont, .back = kWhite, .parent = "Frame6"},
    {.kind = Kind::Button, .name = "Command2", .caption = u"开始做题", .left = 1200, .top = 6720, .width = 1575,
     .height = 495, .font = kItemFont, .back = bgr(0x0000FFFF)},
    {.kind = Kind::Frame, .name = "Frame1", .left = 3960, .top = 6600, .width = 1335, .height = 735,
     .visible = false},
    {.kind = Kind::Button, .name = "Command3", .caption = u"样张", .left = 240, .top = 240, .width = 855,
     .height = 375, .parent = "Frame1"},
    {.kind = Kind::Frame, .name = "Frame5", .left = 5880, .top = 6600, .width = 2415, .height = 735},
    {.kind = Kind::Button, .name = "cmd_0", .caption = u"上一题", .left = 240, .top = 240, .width = 855,
     .height = 375, .parent = "Frame5"},
    {.kind = Kind::Button, .name = "cmd_1", .caption = u"下一题", .left = 1320, .top = 240, .width = 855,
     .height = 375, .parent = "Frame5"},
    {.kind = Kind::Button, .name = "Command8", .caption = u"返回", .left = 8880, .top = 6840, .width = 735,
     .height = 375, .back = bgr(0x000080FF)},
};

// The columns of a task-list item: heading, task lines 1 to 6, hints 1 to 5.
constexpr int kTaskColumns[6] = {1, 2, 3, 4, 5, 7};
// Hint n is stored in column kHintColumns[n - 1], which is not in order: hint 1 is column 9 and
// hint 2 is column 6. Command1_Click indexes this array directly with the button index 0 to 4.
constexpr int kHintColumns[5] = {9, 6, 8, 10, 11};

// Items that have a sample picture window.
struct Sample {
    const char16_t* chapter;
    const char16_t* section;
    int item;
};
// applySampleRule matches these entries on all three fields. Command3_Click repeats the same four
// cases in its own code to pick the picture windows.
constexpr Sample kSamples[] = {
    {u"表的操作", u"表的建立", 1},
    {u"表的操作", u"表的基本操作", 2},
    {u"表的操作", u"表的基本操作", 3},
    {u"数据库的基本操作", u"数据库中的表", 2},
};
} // namespace

Form40::Form40(Program& program) : Form(program, "Form40", kForm) {
    build(kControls);
    Frame4 = ctl<Frame>("Frame4");
    Label5 = ctl<Label>("Label5");
    Label4 = ctl<Label>("Label4");
    Frame3 = ctl<Frame>("Frame3");
    Label1 = ctl<Label>("Label1");
    Frame2 = ctl<Frame>("Frame2");
    Frame6 = ctl<Frame>("Frame6");
    // Each "?" button passes its own index k, so Command1_Click(k) shows hint k + 1.
    for (int k = 0; k < 5; ++k) {
        // The temporary byte array behind the built name stays alive until the full expression
        // ends, which covers the whole lookup call.
        Command1[k] = ctl<CommandButton>(QStringLiteral("Command1_%1").arg(k).toLatin1().constData());
        // Read as the "?" it shows, and told what it opens.
        Command1[k]->setAccessibleDescription(u"第%1行的提示"_s.arg(k + 1));
        onClick(Command1[k], k, &Form40::Command1_Click);
    }
    // TaskLabels[0] is Label6 and TaskLabels[6] is Label12, in the order showItem fills them.
    for (int i = 0; i < 7; ++i)
        TaskLabels[i] = ctl<Label>(QStringLiteral("Label%1").arg(6 + i).toLatin1().constData());
    Label5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFrameShape(QFrame::Box);
    Command2 = ctl<CommandButton>("Command2");
    Frame1 = ctl<Frame>("Frame1");
    Command3 = ctl<CommandButton>("Command3");
    Frame5 = ctl<Frame>("Frame5");
    cmd = {ctl<CommandButton>("cmd_0"), ctl<CommandButton>("cmd_1")};
    Command8 = ctl<CommandButton>("Command8");
    // cmd[0] is 上一题 and cmd[1] is 下一题, and cmd_Click receives that index.
    for (int i = 0; i < 2; ++i)
        onClick(cmd[i], i, &Form40::cmd_Click);
    onClick(Command2, &Form40::Command2_Click);
    onClick(Command3, &Form40::Command3_Click);
    onClick(Command8, &Form40::Command8_Click);
}

// applySampleRule reads whatever app.currentQuestion already holds, and it does not use the item
// table.
void Form40::Form_Load() {
    applySampleRule();
    Form2& study = forms().get<Form2>();
    // The result is nullptr when the chosen chapter and section have no task list. Then nothing is
    // copied and app.itemCount keeps its previous value, which cmd_Click ignores in that case.
    const TaskListSection* section = findTaskListSection(study.Combo1->text(), study.Combo2->text());
    if (section) {
        const CellFile& content = taskListContent();
        // Items are numbered from 1 and stored in table rows of the same number, with the heading
        // in column 0.
        for (int item = 1; item <= section->items; ++item) {
            items().set(0, item, content.cell(taskListKey(section->key, item, u"heading"_s)));
            for (int n = 1; n <= 6; ++n)
                items().set(kTaskColumns[n - 1], item, content.cell(taskListKey(section->key, item, u"task %1"_s.arg(n))));
            for (int n = 1; n <= 5; ++n)
                items().set(kHintColumns[n - 1], item, content.cell(taskListKey(section->key, item, u"hint %1"_s.arg(n))));
        }
        // Keys 1 and 2 hide both frames and key 3 hides only the step frame. Any other key leaves
        // both frames as they were, with Frame1 changed only by applySampleRule.
        if (section->key == 1) {
            Command2->setText(u"查看VFP界面"_s);
            Frame1->setVisible(false);
            Frame5->setVisible(false);
        } else if (section->key == 2) {
            Command2->setText(u"通过文件启动VFP"_s);
            Frame1->setVisible(false);
            Frame5->setVisible(false);
        }
        app.itemCount = section->items;
        if (section->key == 3)
            Frame5->setVisible(false);
    }
    // A section without a task list shows an empty item: it never presents another section's rows,
    // nor a study text, as this section's exercise.
    m_hasExercise = section != nullptr;
    showItem(1);
}

void Form40::showItem(int row) {
    static constexpr int kShown[7] = {0, 1, 2, 3, 4, 5, 7};
    for (int i = 0; i < 7; ++i)
        TaskLabels[i]->setCaption(m_hasExercise ? items().get(kShown[i], row) : QString());
}

// Shows Frame1 on the first match in kSamples and returns at once. It never hides the frame, so
// when nothing matches its visibility stays as it was.
void Form40::applySampleRule() {
    Form2& study = forms().get<Form2>();
    for (const Sample& s : kSamples) {
        if (study.Combo1->text() == QString::fromUtf16(s.chapter) &&
            study.Combo2->text() == QString::fromUtf16(s.section) && app.currentQuestion == s.item) {
            Frame1->setVisible(true);
            return;
        }
    }
}

// 上一题 and 下一题
void Form40::cmd_Click(int index) {
    // An empty item (a section without a task list) counts as the one and only item.
    const int count = m_hasExercise ? app.itemCount : 1;
    // stepItem receives the direction (0 back, 1 forward) and the item count. The labels are then
    // redrawn from whatever row it leaves in app.currentQuestion.
    stepItem(app, this, index, count);
    showItem(app.currentQuestion);
    // The rule is rechecked after each step so that reaching a sample item shows 样张.
    applySampleRule();
}

// "?": the hint of task line index + 1.
void Form40::Command1_Click(int index) {
    forms().show<Form30>();
    Form30& hint = forms().get<Form30>();
    hint.Text1->setText(m_hasExercise ? items().get(kHintColumns[index], app.currentQuestion) : QString());
    // The hint window's Command2 is hidden for the 数据库的建立与操作 section caption, for the 概述 chapter
    // caption, or when Form2's second option is set. Nothing in this file shows it again.
    if (Label4->caption() == u"数据库的建立与操作"_s || Label5->caption() == u"概述"_s ||
        forms().get<Form2>().Option1[1]->value())
        hint.Command2->setVisible(false);
}

// 开始做题
void Form40::Command2_Click() {
    // The caption set in Form_Load also serves as the mode, so only key 1 sections open Form41.
    if (Command2->text() == u"查看VFP界面"_s)
        forms().show<Form41>();
    auto isSection = [this](const QString& chapter, const QString& section) {
        Form2& study = forms().get<Form2>();
        return study.Combo1->text() == chapter && study.Combo2->text() == section;
    };
    // This check is separate from the caption test above: three groups of sections open a prepared
    // material folder, and other sections do nothing more. For example, 概述 with 数据库的基本知识 (key 2)
    // opens the overview folder.
    if (isSection(u"概述"_s, u"数据库的基本知识"_s) || isSection(u"概述"_s, u"数据与数据运算"_s))
        openPreparedFolder(app, this, folders::kMaterialOverview);
    else if (isSection(u"表的操作"_s, u"表的建立"_s))
        openPreparedFolder(app, this, folders::kMaterialTableCreate);
    else if (isSection(u"表的操作"_s, u"表的基本操作"_s))
        openPreparedFolder(app, this, folders::kMaterialTableOps);
}

// 样张: decided on chapter, section and item together.
void Form40::Command3_Click() {
    // Each case fixes one chapter, section and item. Item 2 of 数据库中的表 opens Form56 and then
    // Form57, and any other combination opens nothing.
    Form2& study = forms().get<Form2>();
    const QString chapter = study.Combo1->text();
    const QString section = study.Combo2->text();
    const int item = app.currentQuestion;
    if (chapter == u"表的操作"_s && section == u"表的建立"_s && item == 1) {
        forms().show<Form42>();
    } else if (chapter == u"表的操作"_s && section == u"表的基本操作"_s && item == 2) {
        forms().show<Form43>();
    } else if (chapter == u"表的操作"_s && section == u"表的基本操作"_s && item == 3) {
        forms().show<Form44>();
    } else if (chapter == u"数据库的基本操作"_s && section == u"数据库中的表"_s && item == 2) {
        forms().show<Form56>();
        forms().show<Form57>();
    }
}

// 返回
void Form40::Command8_Click() {
    // The study texts are reloaded before this window is unloaded and Form2 is shown again.
    reloadVfpStudyTexts(forms());
    forms().unload(this);
    forms().show<Form2>();
}

// The close box does what 返回 does, so the study window never stays hidden with no way back.
void Form40::Form_CloseBox() { Command8_Click(); }

// Opens VFP6.EXE through the shell link with no owner window, in a maximized window.
void Form40::launchVfpProgram() { openLink(app, nullptr, u"VFP6.EXE"_s, Shell::Maximized); }
