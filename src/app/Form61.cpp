/*
 * Builds two near-identical syllabus windows, Form61 and Form62, each a heading label over a
 * locked text box. They differ in title, placement and size, in the heading's font and position,
 * and in the text box's top. On load each fills its text box with buildRequirementsText for the
 * same ExamDatabase value, so both show the same text.
 */
#include "Form61.h"

#include "Requirements.h"

using namespace Qt::StringLiterals;

namespace {
const FormSpec kForm61{.caption = u"管理系统中计算机应用",
                       .left = 2040,
                       .top = 1530,
                       .width = 9915,
                       .height = 6720,
                       .border = Border::FixedSingle,
                       .icon = WindowIcon::Secondary};

// The heading's labelFor names Text1. The text box's caption is a placeholder that Form_Load
// replaces.
const ControlRow kControls61[] = {
    {.kind = Kind::Label, .name = "Label1", .caption = u"《管理系统中计算机应用》实践考核要求\r\n", .left = 1440,
     .top = 0, .width = 6855, .height = 375, .font = {u"宋体", 18, true}, .fore = rgb(0, 128, 0),
     .labelFor = "Text1"},
    {.kind = Kind::TextBox, .name = "Text1", .caption = u"Text1\r\n", .left = 120, .top = 480, .width = 9615,
     .height = 5895, .font = {u"宋体", 14.25}, .locked = true},
};

const FormSpec kForm62{.caption = u"《管理系统中计算机应用》上机实践考核要求\r\n",
                       .left = 3540,
                       .top = 3825,
                       .width = 9945,
                       .height = 7020,
                       .border = Border::FixedSingle,
                       .icon = WindowIcon::Secondary};

const ControlRow kControls62[] = {
    {.kind = Kind::Label, .name = "Label1", .caption = u"《管理系统中计算机应用》实践考核要求\r\n", .left = 1560,
     .top = 120, .width = 6855, .height = 375, .font = {u"黑体", 18, true}, .fore = rgb(0, 128, 0),
     .labelFor = "Text1"},
    {.kind = Kind::TextBox, .name = "Text1", .caption = u"Text1\r\n", .left = 120, .top = 600, .width = 9615,
     .height = 5895, .font = {u"宋体", 14.25}, .locked = true},
};
} // namespace

Form61::Form61(Program& program) : Form(program, "Form61", kForm61) {
    build(kControls61);
    Label1 = ctl<Label>("Label1");
    Text1 = ctl<TextBox>("Text1");
    Text1->setAccessibleName(u"实践考核要求"_s);
}

// The text is filled in Form_Load, not in the constructor, so it is set when the window loads.
void Form61::Form_Load() { Text1->setText(buildRequirementsText(ExamDatabase::SqlServer)); }

Form62::Form62(Program& program) : Form(program, "Form62", kForm62) {
    build(kControls62);
    Label1 = ctl<Label>("Label1");
    Text1 = ctl<TextBox>("Text1");
    Text1->setAccessibleName(u"实践考核要求"_s);
}

// Form62 passes the same database value as Form61.
void Form62::Form_Load() { Text1->setText(buildRequirementsText(ExamDatabase::SqlServer)); }
