/*
 * Shows the text exercise for the chapter and section chosen in Form2. Form_Load enters the
 * examinee folder, copies every item's text and analysis into the shared item table, adds any
 * task-list columns that are present, and puts item 1 in Text1. 试题分析 sends the analysis of
 * app.currentQuestion to Form30. 返回 and the close box reload the study texts and return to Form2.
 * Mouse presses on the text box go through guardTextBox.
 */
#include "Form7.h"

#include "TextExerciseContent.h"
#include "app/PreparedFolders.h"
#include "app/SharedWindows.h"
#include "platform/ExamineeFolder.h"
#include "platform/Platform.h"
#include "study/Form2.h"
#include "study/StudyCatalogue.h"
#include "studytexts/StudyTextLoaders.h"

using namespace Qt::StringLiterals;

namespace {
const FormSpec kForm{.caption = u"考点练习",
                     .left = 2055,
                     .top = 2340,
                     .width = 10140,
                     .height = 6600,
                     .border = Border::Sizable,
                     .icon = WindowIcon::Program};

const ControlRow kControls[] = {
    {.kind = Kind::Frame, .name = "Frame4", .left = 120, .top = 120, .width = 9855, .height = 1455},
    {.kind = Kind::Label, .name = "Label5", .caption = u"Label5", .left = 240, .top = 360, .width = 3015,
     .height = 735, .font = {u"宋体", 18}, .parent = "Frame4"},
    {.kind = Kind::Line, .name = "Line1", .left = 3480, .top = 720, .parent = "Frame4", .x2 = 4560, .y2 = 720},
    {.kind = Kind::Label, .name = "Label4", .caption = u"Label4", .left = 4800, .top = 360, .width = 4815,
     .height = 735, .font = {u"宋体", 18}, .parent = "Frame4"},
    {.kind = Kind::Frame, .name = "Frame3", .left = 120, .top = 1560, .width = 9855, .height = 4095},
    {.kind = Kind::TextBox, .name = "Text1", .caption = u"Text1", .left = 120, .top = 240, .width = 9615,
     .height = 3735, .font = {u"宋体", 12}, .parent = "Frame3"},
    {.kind = Kind::Frame, .name = "Frame1", .left = 4560, .top = 5760, .width = 1575, .height = 735},
    {.kind = Kind::Button, .name = "Command2", .caption = u"试题分析", .left = 240, .top = 240, .width = 1095,
     .height = 375, .parent = "Frame1"},
    {.kind = Kind::Frame, .name = "Frame5", .left = 6360, .top = 5760, .width = 2415, .height = 735},
    {.kind = Kind::Button, .name = "cmd_0", .caption = u"上一题", .left = 240, .top = 240, .width = 855,
     .height = 375, .parent = "Frame5"},
    {.kind = Kind::Button, .name = "cmd_1", .caption = u"下一题", .left = 1320, .top = 240, .width = 855,
     .height = 375, .parent = "Frame5"},
    {.kind = Kind::Button, .name = "Command8", .caption = u"返回", .left = 9000, .top = 6000, .width = 735,
     .height = 375, .back = bgr(0x000080FF)},
};
} // namespace

Form7::Form7(Program& program) : Form(program, "Form7", kForm) {
    build(kControls);
    Frame4 = ctl<Frame>("Frame4");
    Label5 = ctl<Label>("Label5");
    Label4 = ctl<Label>("Label4");
    Frame3 = ctl<Frame>("Frame3");
    Text1 = ctl<TextBox>("Text1");
    Frame1 = ctl<Frame>("Frame1");
    Command2 = ctl<CommandButton>("Command2");
    Frame5 = ctl<Frame>("Frame5");
    cmd = {ctl<CommandButton>("cmd_0"), ctl<CommandButton>("cmd_1")};
    Command8 = ctl<CommandButton>("Command8");
    Label5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Text1->setAccessibleName(u"练习题"_s);
    addNoticeMenu(u"内容不可更改"_s);
    onClick(Command2, &Form7::Command2_Click);
    onClick(Command8, &Form7::Command8_Click);
    onMouseDown(Text1, &Form7::Text1_MouseDown);
}

void Form7::Form_Load() {
    // This runs before any content is read, so the examinee folder is entered even for a section
    // without text exercises.
    enterExamineeFolder(platform(), this, kExamFolder, kExamParent);
    Form2& study = forms().get<Form2>();
    // With no matching exercise the table and app.itemCount are left unchanged, and Text1 still
    // shows row 1 of whatever the table holds.
    if (const TextExercise* test = findTextExercise(study.Combo1->text(), study.Combo2->text())) {
        const CellFile& content = textExerciseContent();
        for (int item = 1; item <= test->items; ++item) {
            items().setItemText(item, content.cell(textExerciseKey(test->test, item, u"text"_s)));
            items().setItemAnalysis(item, content.cell(textExerciseKey(test->test, item, u"analysis"_s)));
            // A few items keep further columns in the task-list layout.
            for (int column = 1; column < ItemTable::kColumns; ++column) {
                const QString key = textExerciseKey(test->test, item, u"column %1"_s.arg(column));
                if (content.has(key))
                    items().set(column, item, content.cell(key));
            }
        }
        app.itemCount = test->items;
    }
    // Always shows item 1, because this window has no handler that moves to another item.
    Text1->setText(items().itemText(1));
}

// 试题分析
void Form7::Command2_Click() {
    // The hint window's own Command2 is hidden before the window is shown with the analysis of
    // app.currentQuestion. This window reads that value but never sets it.
    forms().get<Form30>().Command2->setVisible(false);
    forms().get<Form30>().Text1->setText(items().itemAnalysis(app.currentQuestion));
    forms().show<Form30>();
}

// 返回
void Form7::Command8_Click() {
    reloadVfpStudyTexts(forms());
    forms().unload(this);
    forms().show<Form2>();
}

// The close box does what 返回 does, so the study window never stays hidden with no way back.
void Form7::Form_CloseBox() { Command8_Click(); }

void Form7::Text1_MouseDown(Qt::MouseButton button) { guardTextBox(Text1, button); }

// The material folders of an older installation, one per Visual FoxPro section.
void Form7::openOlderMaterialFolder() {
    Form2& study = forms().get<Form2>();
    // The result is std::nullopt when the pair is not in the catalogue, and then the method
    // returns without opening anything.
    const std::optional<CatalogueSection> s = catalogueSection(study.Combo1->text(), study.Combo2->text());
    // Every Visual FoxPro section but the first has a folder: the two later sections of 概述 share the
    // chapter's, 程序文件的建立、修改、执行 has a shorter name.
    if (!s || s->database != ExamDatabase::VisualFoxPro || s->index == 1)
        return;
    // For example, any 概述 section gives the folder 概述, and the section 程序文件的建立、修改、执行 gives
    // 程序文件的建立.
    QString folder = s->chapter == u"概述"_s ? s->chapter : s->section;
    if (folder == u"程序文件的建立、修改、执行"_s)
        folder = u"程序文件的建立"_s;
    // The base path already ends in a backslash, so the folder name is appended directly.
    openPreparedFolder(app, this, u"C:\\Program Files\\Pellorin\\素材\\考点练习\\"_s + folder);
}
