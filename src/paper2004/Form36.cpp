/*
 * Builds the window of the 2004-syllabus Visual FoxPro paper from a control table, wires its three
 * part buttons, analysis, back button and help menu, and on load enters the c:\ks\00520001
 * examinee folder and shows part 0. The selected part is recorded only in the part buttons' back
 * colour codes: Part_Click writes them and Command4_Click reads them back to find the marked part.
 * Questions and analyses both come from paper2004Part, a cache built once of three CellFiles. The
 * analysis goes into m_analysis and then into Form51's text box.
 */
#include "Form36.h"

#include "mockexam/Papers.h"
#include "app/SharedWindows.h"
#include "mockexam/Form10.h"
#include "mockexam/Form16.h"
#include "mockexam/TimedExam.h"
#include "platform/ExamineeFolder.h"
#include "runtime/Content.h"

using namespace Qt::StringLiterals;

namespace {
constexpr unsigned kDarkBlue = bgr(0x00C00000);
constexpr FontSpec kFont12{u"宋体", 12};

// Rows with a parent sit inside the Frame of that name, and the constructor fetches each control
// by the name given here, so renaming a row means renaming its ctl lookup too.
const ControlRow kControls[] = {
    {.kind = Kind::Frame, .name = "Frame1", .left = 120, .top = 120, .width = 3255, .height = 855},
    {.kind = Kind::Label, .name = "Label2", .caption = u"考生文件夹", .left = 600, .top = 240, .width = 2055,
     .height = 255, .font = kFont12, .fore = kDarkBlue, .parent = "Frame1"},
    {.kind = Kind::Label, .name = "Label1", .caption = u"C:\\KS\\00520001", .left = 720, .top = 480, .width = 1815,
     .height = 255, .font = kFont12, .fore = kDarkBlue, .parent = "Frame1"},
    {.kind = Kind::Frame, .name = "Frame3", .left = 3480, .top = 120, .width = 5775, .height = 855},
    {.kind = Kind::Button, .name = "Command1", .caption = u"基本操作题", .left = 360, .top = 240, .width = 1575,
     .height = 495, .font = kFont12, .parent = "Frame3"},
    {.kind = Kind::Button, .name = "Command2", .caption = u"简单应用题", .left = 2160, .top = 240, .width = 1455,
     .height = 495, .font = kFont12, .parent = "Frame3"},
    {.kind = Kind::Button, .name = "Command3", .caption = u"综合应用题", .left = 3840, .top = 240, .width = 1575,
     .height = 495, .font = kFont12, .parent = "Frame3"},
    {.kind = Kind::TextBox, .name = "Text1", .caption = u"Text1", .left = 120, .top = 1080, .width = 9255,
     .height = 4455, .font = {u"宋体", 14.25}, .locked = true},
    {.kind = Kind::Button, .name = "Command4", .caption = u"试题评析", .left = 7080, .top = 5640, .width = 1095,
     .height = 375, .back = bgr(0x0080C0FF)},
    {.kind = Kind::Button, .name = "Command5", .caption = u"返回", .left = 8520, .top = 5640, .width = 735,
     .height = 375},
    {.kind = Kind::Label, .name = "Label5",
     .caption = u"上机题所用到的“源文件”在下载的软件安装解压包中，可将其拷贝到考生文件夹下.", .left = 120, .top = 5760,
     .width = 6735, .height = 255, .back = bgr(0x00FFFF80), .fore = bgr(0x00008000)},
    {.kind = Kind::Line, .name = "Line1", .left = 0, .top = 0, .x2 = 9480, .y2 = 0},
};

// Index p here matches Parts[p] and the part argument of Part_Click, so the order must stay basic,
// simple, comprehensive.
const char16_t* const kPartFolders[3] = {u"basic", u"simple", u"comprehensive"};
} // namespace

const CellFile& paper2004Part(int part) {
    // Built on the first call only, as a function-local static: each part merges its 60 set
    // resources with the set number padded to two digits. For example, part 1, set 7 reads
    // ":/paper2004/simple/set07.cells".
    static const std::array<CellFile, 3> parts = [] {
        std::array<CellFile, 3> all;
        for (int p = 0; p < 3; ++p)
            for (int set = 1; set <= 60; ++set)
                all[p].merge(CellFile::fromResource(u":/paper2004/%1/set%2.cells"_s.arg(QString::fromUtf16(kPartFolders[p]))
                                                        .arg(set, 2, 10, QLatin1Char('0'))));
        return all;
    }();
    // part must be 0, 1 or 2.
    return parts[part];
}

Form36::Form36(Program& program)
    : Form(program, "Form36",
           {.caption = u"高等教育自学考试《管理系统中计算机应用（上机）》实践考试", .left = 2565, .top = 3135,
            .width = 9465, .height = 6120, .border = Border::Sizable, .icon = WindowIcon::Program}) {
    // Must come before the ctl lookups below, which find controls that build has made.
    build(kControls);
    Frame1 = ctl<Frame>("Frame1");
    Label2 = ctl<Label>("Label2");
    Label1 = ctl<Label>("Label1");
    Frame3 = ctl<Frame>("Frame3");
    // Parts[i] is Command(i+1), and its index is the part number passed to Part_Click.
    Parts = {ctl<CommandButton>("Command1"), ctl<CommandButton>("Command2"), ctl<CommandButton>("Command3")};
    Text1 = ctl<TextBox>("Text1");
    Command4 = ctl<CommandButton>("Command4");
    Command5 = ctl<CommandButton>("Command5");
    Label5 = ctl<Label>("Label5");
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // This colour lasts only until Form_Load, whose Part_Click(0) repaints all three buttons.
    Parts[0]->setBackColourCode(0x8000000Au);
    Text1->setAccessibleName(u"试题"_s);
    const PaperHelpMenu help = addPaperHelpMenu(*this);
    menuBar = help.bar;
    HELP = help.HELP;
    KSGY = help.KSGY;
    addNoticeMenu(u"内容不可改动"_s);
    // Each button hands its own index p to Part_Click.
    for (int p = 0; p < 3; ++p)
        onClick(Parts[p], p, &Form36::Part_Click);
    onClick(Command4, &Form36::Command4_Click);
    onClick(Command5, &Form36::Command5_Click);
    onTriggered(KSGY, &Form36::KSGY_Click);
    onMouseDown(Text1, &Form36::Text1_MouseDown);
}

void Form36::Form_Load() {
    // The result is ignored: a failure has already been reported to the candidate, and the paper
    // is shown anyway.
    enterExamineeFolder(platform(), this, kPaper2004Folder, kPaper2004Parent);
    Part_Click(0);
}

// A part button: mark its part and show the part's question of the chosen set.
void Form36::Part_Click(int part) {
    // Exactly one button gets kSelectedPartColour, and this colour is the only record of the
    // marked part.
    for (int p = 0; p < 3; ++p)
        Parts[p]->setBackColourCode(p == part ? kSelectedPartColour : kIdlePartColour);
    PaperLineTable question;
    // The questions show only for the 2004 syllabus chosen in the syllabus choice.
    if (forms().get<Form13>().Option1[2]->value()) {
        // A zero from chosenPaperSet means no set is chosen, and the question stays empty.
        if (const int n = chosenPaperSet(forms(), 60)) {
            // Items are read in order and stop at the first missing key. If "7 q 1" and "7 q 2"
            // exist but "7 q 3" does not, only two slots are filled, and any later items are never
            // shown.
            for (int item = 1; item <= PaperLineTable::kSlots; ++item) {
                const QString key = u"%1 q %2"_s.arg(n).arg(item);
                if (!paper2004Part(part).has(key))
                    break;
                question.set(item, paper2004Part(part).cell(key));
            }
        }
    }
    Text1->setText(question.text());
}

// 试题评析: the analysis of the marked part of the chosen set; slots 36 to 50 stay empty.
void Form36::Command4_Click() {
    // Only slots 1 to 35 are cleared because only they are ever written below.
    for (int slot = 1; slot <= 35; ++slot)
        m_analysis.set(slot, QString());
    bool found = false;
    // The set is matched by comparing Form10's combo text with "第n套", not through chosenPaperSet,
    // and there is no check of the syllabus choice. If no set and marked part match, slots 1 to 35
    // stay empty.
    for (int p = 0; p < 3 && !found; ++p) {
        for (int n = 1; n <= 60 && !found; ++n) {
            if (forms().get<Form10>().Combo1->text() == u"第%1套"_s.arg(n) &&
                Parts[p]->backColourCode() == kSelectedPartColour) {
                for (int item = 1; item <= 35; ++item) {
                    const QString key = u"%1 a %2"_s.arg(n).arg(item);
                    // Unlike the questions, a missing analysis item is skipped on its own, so
                    // later items still fill their slots.
                    if (paper2004Part(p).has(key))
                        m_analysis.set(item, paper2004Part(p).cell(key));
                }
                found = true;
            }
        }
    }
    // All 50 slots are joined, empty ones included, so Form51 always gets 50 lines separated by
    // CRLF.
    QStringList slots50;
    for (int slot = 1; slot <= 50; ++slot)
        slots50 << m_analysis.slot(slot);
    forms().get<Form51>().Text1->setText(slots50.join(u"\r\n"_s));
    forms().show<Form51>();
}

// 返回
void Form36::Command5_Click() {
    // This window is unloaded before Form10 is shown again.
    hideAndUnload();
    forms().show<Form10>();
}

// 上机练习说明: the same two notes as the SQL Server paper's.
void Form36::KSGY_Click() {
    forms().get<Form19>().Label1->setCaption(usualPracticeNotes());
    forms().show<Form19>();
}

void Form36::Text1_MouseDown(Qt::MouseButton button) { guardTextBox(Text1, button); }

void Form36::showLongPracticeNotes() {
    forms().get<Form19>().Label1->setCaption(longPracticeNotes());
    forms().show<Form19>();
}

void Form36::showPracticeNotesWindow() { forms().show<Form19>(); }

void Form36::leaveSqlServerPaper() {
    // Form16 is hidden before it is unloaded, and then Form10 is shown.
    forms().hideForm(forms().get<Form16>());
    forms().unload<Form16>();
    forms().show<Form10>();
}
