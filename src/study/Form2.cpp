/*
 * Drives the study window. The two option buttons pick a database, refill the chapter and section
 * combos from the study catalogue, and refill ItemText rows from 1 upward with that database's
 * study texts. Choosing a chapter or a section looks it up in the catalogue and shows its text in
 * Text1. Visual FoxPro texts are read from the item table, while SQL Server texts are built again
 * from their index. The 图示 button opens picture windows for three sections. The exercise button
 * sets up and opens an exercise window and hides this one, and 返回 unloads this window.
 */
#include "Form2.h"

#include "SqlServerStudyTexts.h"
#include "StudyCatalogue.h"
#include "app/Form59.h"
#include "app/PictureWindows.h"
#include "exercises/Form40.h"
#include "exercises/Form7.h"
#include "studytexts/StudyTextLoaders.h"

using namespace Qt::StringLiterals;

namespace {
// Geometry is in twips, 15 to a pixel: 13275 by 9585 becomes a window of 885 by 639 pixels.
const FormSpec kForm{.caption = u"考点学习",
                     .left = 2040,
                     .top = 1380,
                     .width = 13275,
                     .height = 9585,
                     .border = Border::FixedSingle,
                     .icon = WindowIcon::Program};

constexpr FontSpec kFont12{u"宋体", 12};

// The constructor builds the controls from these rows and then finds each one again by its name;
// labelFor ties a caption label to the option or combo it names.
const ControlRow kControls[] = {
    {.kind = Kind::Frame, .name = "Frame1", .left = 120, .top = 0, .width = 7215, .height = 615},
    {.kind = Kind::Option, .name = "Option1_0", .left = 240, .top = 240, .width = 255, .height = 255,
     .parent = "Frame1"},
    {.kind = Kind::Label, .name = "Label1", .caption = u"Visual FoxPro 6.0 数据库", .left = 600, .top = 240,
     .width = 3015, .height = 255, .font = kFont12, .parent = "Frame1", .labelFor = "Option1_0"},
    {.kind = Kind::Option, .name = "Option1_1", .left = 3840, .top = 240, .width = 255, .height = 255,
     .parent = "Frame1"},
    {.kind = Kind::Label, .name = "Label2", .caption = u"SQL Server 2000 数据库", .left = 4200, .top = 240,
     .width = 2775, .height = 255, .font = kFont12, .parent = "Frame1", .labelFor = "Option1_1"},
    {.kind = Kind::Line, .name = "Line1", .left = 120, .top = 720, .fore = rgb(255, 0, 0), .x2 = 13200, .y2 = 720,
     .lineWidth = 2},
    {.kind = Kind::Label, .name = "Label3", .caption = u"章：", .left = 240, .top = 840, .width = 495, .height = 255,
     .font = kFont12, .labelFor = "Combo1"},
    {.kind = Kind::Combo, .name = "Combo1", .left = 720, .top = 840, .width = 3735, .height = 330,
     .font = {u"宋体", 10.5}},
    {.kind = Kind::Label, .name = "Label4", .caption = u"节：", .left = 4560, .top = 840, .width = 495,
     .height = 255, .font = kFont12, .labelFor = "Combo2"},
    {.kind = Kind::Combo, .name = "Combo2", .left = 5040, .top = 840, .width = 3735, .height = 330,
     .font = {u"宋体", 10.5}},
    {.kind = Kind::Button, .name = "Command1", .caption = u"图示", .left = 9240, .top = 840, .width = 855,
     .height = 375, .back = rgb(255, 255, 0)},
    {.kind = Kind::TextBox, .name = "Text1", .left = 120, .top = 1320, .width = 12975, .height = 7455,
     .font = kFont12},
    {.kind = Kind::Button, .name = "Command2", .caption = u"本章节习题训练", .left = 4320, .top = 8880,
     .width = 4575, .height = 495, .font = {u"宋体", 18, true}},
    {.kind = Kind::Button, .name = "Command3", .caption = u"返回", .left = 12240, .top = 9000, .width = 735,
     .height = 375, .font = kFont12},
};
} // namespace

Form2::Form2(Program& program) : Form(program, "Form2", kForm) {
    // build must run first, because every ctl lookup below finds a control by the name it was
    // given in kControls.
    build(kControls);
    Frame1 = ctl<Frame>("Frame1");
    Option1 = {ctl<OptionButton>("Option1_0"), ctl<OptionButton>("Option1_1")};
    Label1 = ctl<Label>("Label1");
    Label2 = ctl<Label>("Label2");
    Label3 = ctl<Label>("Label3");
    Combo1 = ctl<ComboBox>("Combo1");
    Label4 = ctl<Label>("Label4");
    Combo2 = ctl<ComboBox>("Combo2");
    Command1 = ctl<CommandButton>("Command1");
    Text1 = ctl<TextBox>("Text1");
    Command2 = ctl<CommandButton>("Command2");
    Command3 = ctl<CommandButton>("Command3");
    Text1->setAccessibleName(u"学习内容"_s);
    addNoticeMenu(u"内容不可复制"_s);
    // Both option buttons share one handler, and each passes its own index to it.
    for (int i = 0; i < 2; ++i)
        onClick(Option1[i], i, &Form2::Option1_Click);
    onClick(Combo1, &Form2::Combo1_Click);
    onClick(Combo2, &Form2::Combo2_Click);
    onClick(Command1, &Form2::Command1_Click);
    onClick(Command2, &Form2::Command2_Click);
    onClick(Command3, &Form2::Command3_Click);
    onMouseDown(Text1, &Form2::Text1_MouseDown);
}

void Form2::Form_Load() {
    Option1[0]->setValue(true); // runs Option1_Click, which reloads the texts
    fillChapterList(ExamDatabase::VisualFoxPro);
    fillSectionList(ExamDatabase::VisualFoxPro, u"概述"_s);
    Text1->setText(items().itemText(1));
}

void Form2::fillChapterList(ExamDatabase database) {
    Combo1->clearList();
    const QStringList chapters = catalogueChapters(database);
    for (const QString& c : chapters)
        Combo1->addItemKeepText(c);
    // The first chapter becomes the shown text; first() needs the catalogue to hold at least one
    // chapter for the database.
    Combo1->setText(chapters.first());
}

void Form2::fillSectionList(ExamDatabase database, const QString& chapter) {
    Combo2->clearList();
    const QStringList sections = catalogueSections(database, chapter);
    for (const QString& s : sections)
        Combo2->addItemKeepText(s);
    // When a chapter has no sections, this call sets no text in Combo2.
    if (!sections.isEmpty())
        Combo2->setText(sections.first());
}

// Only the option that reads true acts. The two branches differ in the catalogue database, in the
// default chapter, and in how ItemText rows are refilled before row 1 is shown.
void Form2::Option1_Click(int) {
    if (Option1[0]->value()) {
        fillChapterList(ExamDatabase::VisualFoxPro);
        fillSectionList(ExamDatabase::VisualFoxPro, u"概述"_s);
        reloadVfpStudyTexts(forms());
        Text1->setText(items().itemText(1));
    } else if (Option1[1]->value()) {
        fillChapterList(ExamDatabase::SqlServer);
        fillSectionList(ExamDatabase::SqlServer, u"数据库基本概念及操作"_s);
        // Overwrites rows 1 to 14, replacing any Visual FoxPro texts held there.
        buildSqlServerStudyTexts(items());
        Text1->setText(items().itemText(1));
    }
}

namespace {
QString studyTextOf(const CatalogueSection& s, const ItemTable& items) {
    // SQL Server texts are built afresh: the rows may hold the Visual FoxPro texts again by now.
    return s.database == ExamDatabase::VisualFoxPro ? items.itemText(s.index) : sqlServerStudyText(s.index);
}
} // namespace

// A chapter chosen from the list.
void Form2::Combo1_Click() {
    // The chapter is looked up over both databases, so the section list is refilled for the
    // chapter's own database and its first section's text is shown.
    const std::optional<CatalogueSection> first = catalogueChapter(Combo1->text());
    if (!first)
        return;
    fillSectionList(first->database, first->chapter);
    Text1->setText(studyTextOf(*first, items()));
}

// A section chosen from the list.
void Form2::Combo2_Click() {
    // A section caption is matched only together with its chapter caption, so both combos are
    // read.
    const std::optional<CatalogueSection> s = catalogueSection(Combo1->text(), Combo2->text());
    if (s)
        Text1->setText(studyTextOf(*s, items()));
}

// 图示
void Form2::Command1_Click() {
    // Only these three chapter and section pairs have pictures; any other pair does nothing.
    const QString chapter = Combo1->text();
    const QString section = Combo2->text();
    if (chapter == u"概述"_s && section == u"数据库的基本知识"_s) {
        forms().show<Form50>();
    } else if (chapter == u"表的操作"_s && section == u"表的建立"_s) {
        forms().show<Form66>();
        forms().show<Form46>();
        forms().show<Form45>();
    } else if (chapter == u"表的操作"_s && section == u"表的基本操作"_s) {
        forms().show<Form66>();
    }
}

// 本章节习题训练
void Form2::Command2_Click() {
    // The exercise starts from question 1, whichever exercise window opens.
    app.currentQuestion = 1;
    if (Combo1->text() == u"数据库的创建及相关操作"_s && Combo2->text() == u"数据库的定义及创建"_s) {
        forms().show<Form7>();
        Form7& exercise = forms().get<Form7>();
        exercise.Label5->setCaption(Combo1->text());
        exercise.Label4->setCaption(Combo2->text());
        // Frame5 is hidden only after Form7 has been shown, so its load has already run.
        exercise.Frame5->setVisible(false);
    } else {
        if (Option1[1]->value()) {
            // The first write loads the window, so its load runs before any of these takes effect.
            forms().get<Form40>().Command2->setVisible(false);
            forms().get<Form40>().Frame1->setVisible(false);
            forms().get<Form40>().Frame5->setVisible(false);
        }
        forms().show<Form40>();
        Form40& exercise = forms().get<Form40>();
        exercise.Label5->setCaption(Combo1->text());
        exercise.Label4->setCaption(Combo2->text());
    }
    // hideForm keeps this window loaded, unlike Command3_Click, which unloads it.
    forms().hideForm(*this);
}

// 返回
void Form2::Command3_Click() {
    hideAndUnload();
    forms().show<Form59>();
}

void Form2::Text1_MouseDown(Qt::MouseButton button) { guardTextBox(Text1, button); }
