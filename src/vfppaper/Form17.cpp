/*
 * Builds the Visual FoxPro paper window from a fixed control table, wires its buttons and help
 * menu, and fills its text with the set chosen in Form10's combo box. Paper and analysis texts
 * come from 40 resource files each, merged into static cell files the first time they are used.
 * m_analysis lives as long as the window object and is cleared on every load. After that, the load
 * or 试题分析 fills it, and 试题分析 then hands its text to Form51. 考生文件夹 opens prepared material only
 * while 第1套 is chosen.
 */
#include "Form17.h"

#include "mockexam/Papers.h"
#include "app/PreparedFolders.h"
#include "app/SharedWindows.h"
#include "mockexam/Form10.h"
#include "platform/ExamineeFolder.h"
#include "runtime/Content.h"

using namespace Qt::StringLiterals;

namespace {
const FormSpec kForm{.caption = u"高等教育自学考试《管理系统中计算机应用（上机）》实践考试",
                     .left = 2055,
                     .top = 2625,
                     .width = 9870,
                     .height = 6570,
                     .border = Border::Sizable,
                     .icon = WindowIcon::Program};

constexpr unsigned kBlue = bgr(0x00C00000);
constexpr FontSpec kFont105{u"宋体", 10.5};

const ControlRow kControls[] = {
    {.kind = Kind::Frame, .name = "Frame1", .left = 120, .top = 120, .width = 9495, .height = 1215},
    {.kind = Kind::Label, .name = "Label2",
     .caption = u"注意事项：1、首先要打开和运行考生文件夹中的minfo.scx表单文件，                             输入自己的考生信息，确认无误后添加。然后再按照试题要求操作。",
     .left = 600, .top = 240, .width = 8175, .height = 495, .font = kFont105, .fore = kBlue, .parent = "Frame1"},
    {.kind = Kind::Label, .name = "Label1", .caption = u"2、试题做完必须保存在考生文件夹中，否则真正考试时不得分。",
     .left = 1680, .top = 840, .width = 6015, .height = 255, .font = kFont105, .fore = kBlue, .parent = "Frame1"},
    {.kind = Kind::TextBox, .name = "Text1", .caption = u"Text1", .left = 120, .top = 1440, .width = 9495,
     .height = 4455, .font = kFont105, .locked = true},
    {.kind = Kind::Label, .name = "Label5", .caption = u"", .left = 240, .top = 5640, .width = 6495, .height = 255,
     .font = {u"宋体", 12}, .fore = bgr(0x000040C0)},
    {.kind = Kind::Button, .name = "Command2", .caption = u"考生文件夹", .left = 2160, .top = 6000, .width = 1935,
     .height = 375, .font = {u"宋体", 12}, .back = bgr(0x0080FFFF)},
    {.kind = Kind::Button, .name = "Command4", .caption = u"试题分析", .left = 6720, .top = 6000, .width = 1575,
     .height = 375, .font = kFont105, .back = bgr(0x0080C0FF)},
    {.kind = Kind::Button, .name = "Command1", .caption = u"返回", .left = 8760, .top = 6000, .width = 855,
     .height = 375},
    {.kind = Kind::Line, .name = "Line1", .left = 0, .top = 0, .x2 = 9360, .y2 = 0},
    {.kind = Kind::Line, .name = "Line2", .left = 0, .top = 0, .x2 = 9600, .y2 = 0},
};

// Merges the sets in order 1 to 40; set 7 of the papers comes from :/vfppaper/papers/set07.cells.
CellFile mergedSets(const QString& folder) {
    CellFile all;
    for (int set = 1; set <= 40; ++set)
        all.merge(CellFile::fromResource(u":/vfppaper/%1/set%2.cells"_s.arg(folder).arg(set, 2, 10, QLatin1Char('0'))));
    return all;
}

} // namespace

const CellFile& vfpPapers() {
    // The function-local static builds the 40-file merge only on the first call; every later call
    // returns the same object.
    static const CellFile papers = mergedSets(u"papers"_s);
    return papers;
}

const CellFile& vfpAnalyses() {
    static const CellFile analyses = mergedSets(u"analyses"_s);
    return analyses;
}

Form17::Form17(Program& program) : Form(program, "Form17", kForm) {
    // The ctl lookups find controls by the names given in kControls, so they run after build.
    build(kControls);
    Frame1 = ctl<Frame>("Frame1");
    Label2 = ctl<Label>("Label2");
    Label1 = ctl<Label>("Label1");
    Text1 = ctl<TextBox>("Text1");
    Label5 = ctl<Label>("Label5");
    Command2 = ctl<CommandButton>("Command2");
    Command4 = ctl<CommandButton>("Command4");
    Command1 = ctl<CommandButton>("Command1");
    Text1->setAccessibleName(u"试题"_s);
    // The menu bar and its actions come from the shared paper help menu; they are kept as members
    // so that tests can open 帮助 and then 上机练习说明.
    const PaperHelpMenu help = addPaperHelpMenu(*this);
    menuBar = help.bar;
    HELP = help.HELP;
    KSGY = help.KSGY;
    addNoticeMenu(u"内容不可改动"_s);
    onClick(Command1, &Form17::Command1_Click);
    onClick(Command2, &Form17::Command2_Click);
    onClick(Command4, &Form17::Command4_Click);
    onTriggered(KSGY, &Form17::KSGY_Click);
    onMouseDown(Text1, &Form17::Text1_MouseDown);
}

void Form17::Form_Load() {
    // Entering the examinee folder changes the process's current directory, which TestProgram
    // restores after each test.
    enterExamineeFolder(platform(), this, kExamFolder, kExamParent);
    PaperLineTable paper;
    // A set of 0 from chosenPaperSet leaves the table unfilled, so Text1 shows the empty table's
    // text.
    if (const int set = chosenPaperSet(forms(), 40))
        paper.fillFrom(vfpPapers(), set);
    Text1->setText(paper.text());
    // Without this clear, lines stored while an earlier set was loaded would stay in the table.
    m_analysis.clear();
    // The load stores the analysis of the last set; the others are stored by 试题分析.
    if (forms().get<Form10>().Combo1->text() == u"第40套"_s)
        m_analysis.fillFrom(vfpAnalyses(), 40);
}

// 返回
void Form17::Command1_Click() {
    hideAndUnload();
    forms().show<Form10>();
}

// 考生文件夹: the material of set 1.
void Form17::Command2_Click() {
    if (forms().get<Form10>().Combo1->text() == u"第1套"_s)
        openPreparedFolder(app, this, folders::kMaterialPaperSet1);
}

// 试题分析: sets 1 to 39; set 40's lines were stored by the load. The table is not cleared first.
void Form17::Command4_Click() {
    // The upper bound of 39 leaves 第40套 to the lines the load already stored.
    if (const int set = chosenPaperSet(forms(), 39))
        m_analysis.fillFrom(vfpAnalyses(), set);
    // The text is set before show, so Form51 opens with the analysis already in it.
    forms().get<Form51>().Text1->setText(m_analysis.text());
    forms().show<Form51>();
}

QString Form17::practiceNotes() {
    // Passes this paper's note about the material to the shared practiceNotes builder.
    return ::practiceNotes(u"（2）上机题所用到的“素材”在下载的软件安装解压包中，做题时找到相应文件打开即可。"_s);
}

// 上机练习说明
void Form17::KSGY_Click() {
    // Form19's label is filled before the window is shown.
    forms().get<Form19>().Label1->setCaption(practiceNotes());
    forms().show<Form19>();
}

// Every mouse press on the text box goes to guardTextBox together with its button.
void Form17::Text1_MouseDown(Qt::MouseButton button) { guardTextBox(Text1, button); }
