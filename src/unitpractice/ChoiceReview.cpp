/*
 * Builds two windows of the chapter quiz. Form3 lays out its controls from the list form3Rows
 * returns, which includes a 40-column answer card whose cell names come from cardName. It then
 * finds every card cell again by those same names. Its 上一题 and 下一题 buttons move the shared
 * app.currentQuestion and show that question's item text, bounded by the question count of the
 * chapter named in Form4's chooser. Form49 is a result dialog built from a fixed control table;
 * its two buttons hide it and then either show a hint or open Form9.
 */
#include "ChoiceReview.h"

#include "Form4.h"
#include "app/SharedWindows.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "study/Form2.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace {
// The 14.25-point font shared by the captions 测验结果, 结论 and 试题评析.
constexpr FontSpec kFont1425{u"宋体", 14.25};
constexpr unsigned kRed = bgr(0x000000FF);

// The names of the answer card's cells, by question number (1 to 40) and row (number, chosen, correct).
QString cardName(int n, int row) {
    // Questions 1 to 5 take their three names from this table, in the row order number, chosen,
    // correct; question 4, for example, gives Label11, Label12 and Label102.
    static constexpr int firstFive[5][3] = {{3, 9, 99}, {5, 4, 100}, {7, 6, 101}, {11, 12, 102}, {13, 14, 103}};
    // Questions 34 to 40 count from these values: the number cell takes the value, the chosen cell
    // one more and the correct cell one less, so question 34 gives Label143, Label144 and
    // Label142.
    static constexpr int lastSeven[7] = {143, 147, 162, 166, 170, 174, 178};
    int label = 0;
    // n must be 1 to 40 and row 0 to 2 for the lookups to stay inside their arrays. For 6 to 33
    // the number and chosen cells are 2n+3 and 2n+4, and the correct cell counts down as 104-n:
    // question 10 gives Label23, Label24 and Label94, and question 33 gives Label69, Label70 and
    // Label71.
    if (n <= 5)
        label = firstFive[n - 1][row];
    else if (n <= 33)
        label = row == 0 ? 2 * n + 3 : row == 1 ? 2 * n + 4 : 104 - n;
    else
        label = lastSeven[n - 34] + (row == 0 ? 0 : row == 1 ? 1 : -1);
    return u"Label%1"_s.arg(label);
}

// Returns the fixed controls of Form3 followed by three labels per question, 120 card labels in
// all; the constructor passes the result to build.
std::vector<ControlRow> form3Rows() {
    // Names and captions must outlive the rows; the card's are made once.
    static QList<QByteArray> names;
    static QList<QString> numbers;
    // The lists are filled only on the first call. Each ControlRow below keeps a constData or
    // utf16 pointer into them, so after that first call they are never appended to, and the
    // pointed-to text stays in place.
    if (names.isEmpty())
        for (int n = 1; n <= 40; ++n) {
            numbers << QString::number(n);
            // Names go in question order and then row order, so the name of question n, row r sits
            // at index (n-1)*3+r, the index used when the rows are pushed below.
            for (int row = 0; row < 3; ++row)
                names << cardName(n, row).toLatin1();
        }
    std::vector<ControlRow> rows = {
        {.kind = Kind::Frame, .name = "Frame1", .left = 240, .top = 0, .width = 11175, .height = 735},
        {.kind = Kind::Label, .name = "Label1", .caption = u"本次测验评析章节：", .left = 2520, .top = 240,
         .width = 2775, .height = 375, .font = {u"黑体", 14.25}, .back = bgr(0x00FFFFFF), .fore = rgb(0, 0, 0),
         .parent = "Frame1"},
        {.kind = Kind::Label, .name = "Label2", .caption = u"", .left = 5280, .top = 240, .width = 2895,
         .height = 375, .font = {u"宋体", 14.25, true}, .back = rgb(255, 255, 255), .parent = "Frame1"},
        {.kind = Kind::Frame, .name = "Frame3", .left = 240, .top = 720, .width = 11175, .height = 4215},
        {.kind = Kind::Label, .name = "Label8", .caption = u"题号", .left = 240, .top = 360, .width = 1095,
         .height = 255, .parent = "Frame3"},
        {.kind = Kind::Label, .name = "Label10", .caption = u"你选择的答案", .left = 240, .top = 600, .width = 1095,
         .height = 255, .parent = "Frame3"},
        {.kind = Kind::Label, .name = "Label104", .caption = u"本题正确答案", .left = 240, .top = 840,
         .width = 1095, .height = 255, .parent = "Frame3"},
        {.kind = Kind::Label, .name = "Label105",
         .caption = u"说明：题号底纹为红色----表示做对的题；黄色----表示做错的题；粉色----表示未做的题", .left = 360,
         .top = 1200, .width = 7455, .height = 255, .back = bgr(0x00FFFF00), .fore = bgr(0x000000C0),
         .parent = "Frame3"},
        {.kind = Kind::Line, .name = "Line1", .left = 120, .top = 1560, .fore = bgr(0x0000FF00), .parent = "Frame3",
         .x2 = 11040, .y2 = 1560, .lineWidth = 2},
        {.kind = Kind::Line, .name = "Line2", .left = 120, .top = 3000, .fore = bgr(0x0000FF00), .parent = "Frame3",
         .x2 = 11040, .y2 = 3000, .lineWidth = 2},
        {.kind = Kind::Label, .name = "Label150", .caption = u"测验结果", .left = 480, .top = 2040, .width = 855,
         .height = 735, .font = kFont1425, .parent = "Frame3"},
        {.kind = Kind::Label, .name = "Label107", .caption = u"做对题数", .left = 2520, .top = 1920, .width = 975,
         .height = 255, .font = {u"宋体", 12}, .parent = "Frame3"},
        {.kind = Kind::Label, .name = "Label109", .caption = u"做错题数", .left = 4200, .top = 1920, .width = 1095,
         .height = 255, .font = {u"宋体", 12}, .parent = "Frame3"},
        {.kind = Kind::Label, .name = "Label111", .caption = u"未做题数", .left = 6120, .top = 1920, .width = 975,
         .height = 255, .font = {u"宋体", 12}, .parent = "Frame3"},
        {.kind = Kind::Label, .name = "Label151", .caption = u"测验得分", .left = 8040, .top = 1920, .width = 1095,
         .height = 255, .font = {u"宋体", 12}, .parent = "Frame3"},
        {.kind = Kind::Label, .name = "Label106", .caption = u"", .left = 2520, .top = 2280, .width = 1095,
         .height = 495, .font = {u"宋体", 12, true}, .fore = kRed, .parent = "Frame3"},
        {.kind = Kind::Label, .name = "Label108", .caption = u"", .left = 4200, .top = 2280, .width = 1095,
         .height = 495, .font = {u"宋体", 12, true}, .fore = kRed, .parent = "Frame3"},
        {.kind = Kind::Label, .name = "Label110", .caption = u"", .left = 6120, .top = 2280, .width = 1095,
         .height = 495, .font = {u"宋体", 12, true}, .fore = kRed, .parent = "Frame3"},
        {.kind = Kind::Label, .name = "Label157", .caption = u"", .left = 8040, .top = 2280, .width = 1095,
         .height = 495, .font = {u"宋体", 12, true}, .fore = kRed, .parent = "Frame3"},
        {.kind = Kind::Label, .name = "Label139", .caption = u"结论", .left = 480, .top = 3480, .width = 855,
         .height = 375, .font = kFont1425, .parent = "Frame3", .labelFor = "Text1"},
        {.kind = Kind::TextBox, .name = "Text1", .caption = u"", .left = 2040, .top = 3240, .width = 7935,
         .height = 855, .font = {u"宋体", 14.25, true}, .parent = "Frame3"},
        {.kind = Kind::Frame, .name = "Frame2", .left = 240, .top = 5040, .width = 11175, .height = 2895},
        {.kind = Kind::Label, .name = "Label140", .caption = u"试题评析", .left = 600, .top = 720, .width = 735,
         .height = 735, .font = kFont1425, .parent = "Frame2", .labelFor = "Text2"},
        {.kind = Kind::TextBox, .name = "Text2", .caption = u"", .left = 1680, .top = 240, .width = 9135,
         .height = 1695, .parent = "Frame2"},
        {.kind = Kind::Frame, .name = "Frame4", .left = 4440, .top = 2040, .width = 2415, .height = 735,
         .parent = "Frame2"},
        {.kind = Kind::Button, .name = "cmd_0", .caption = u"上一题", .left = 240, .top = 240, .width = 855,
         .height = 375, .parent = "Frame4"},
        {.kind = Kind::Button, .name = "cmd_1", .caption = u"下一题", .left = 1320, .top = 240, .width = 855,
         .height = 375, .parent = "Frame4"},
        {.kind = Kind::Button, .name = "Command5", .caption = u"返回", .left = 10680, .top = 8040, .width = 615,
         .height = 375, .font = {u"宋体", 10.5}, .back = bgr(0x000080FF)},
    };
    for (int n = 1; n <= 40; ++n) {
        // The card columns start at 1440 and are 240 apart: question 1 is at 1440 and question 40
        // at 10800. The three rows sit at tops 360, 600 and 840, level with the captions 题号,
        // 你选择的答案 and 本题正确答案 of Label8, Label10 and Label104.
        const int left = 1440 + 240 * (n - 1);
        // The number cell shows n as its caption, taken from the static numbers list. The chosen
        // and correct cells start empty and have a different background.
        rows.push_back({.kind = Kind::Label, .name = names[(n - 1) * 3].constData(),
                        .caption = reinterpret_cast<const char16_t*>(numbers[n - 1].utf16()), .left = left,
                        .top = 360, .width = 255, .height = 255, .back = bgr(0x00FF00FF), .parent = "Frame3"});
        for (int row = 1; row < 3; ++row)
            rows.push_back({.kind = Kind::Label, .name = names[(n - 1) * 3 + row].constData(), .caption = u"",
                            .left = left, .top = 360 + 240 * row, .width = 255, .height = 255,
                            .back = bgr(0x00C0E0FF), .parent = "Frame3"});
    }
    return rows;
}

// A quiz chapter: its name as compared with the chooser's text, and its question count, the upper
// bound cmd_Click puts on app.currentQuestion.
struct Chapter {
    const char16_t* name;
    int questions;
};
// Nine chapters. A chapter is found only when its name equals the text of Form4's Combo1 exactly.
constexpr Chapter kChapters[] = {
    {u"管理系统中计算机应用概论", 40}, {u"企业管理的信息化平台", 40},   {u"管理信息系统的开发策略", 25},
    {u"系统实施", 25},                 {u"信息系统规划和可行性研究", 10}, {u"系统分析", 30},
    {u"系统总体设计", 30},             {u"系统的管理与维护", 30},         {u"系统详细设计", 20},
};
} // namespace

// Linear search over kChapters by exact text; an unknown name, the empty one included, gives 0.
int Form3::chapterQuestions(const QString& name) {
    for (const Chapter& c : kChapters)
        if (name == QString::fromUtf16(c.name))
            return c.questions;
    return 0;
}

Form3::Form3(Program& program)
    : Form(program, "Form3",
           {.caption = u" 评析", .left = 2040, .top = 2325, .width = 11565, .height = 8490,
            .border = Border::FixedSingle}) {
    const std::vector<ControlRow> rows = form3Rows();
    build(rows);
    Label2 = ctl<Label>("Label2");
    Text1 = ctl<TextBox>("Text1");
    Text2 = ctl<TextBox>("Text2");
    cmd = {ctl<CommandButton>("cmd_0"), ctl<CommandButton>("cmd_1")};
    Command5 = ctl<CommandButton>("Command5");
    // Finds the 120 card labels by the names cardName gives. form3Rows named them with the same
    // function, so the two must stay in step. Chosen and correct cells get a box frame; number
    // cells do not.
    for (int n = 1; n <= 40; ++n)
        for (int row = 0; row < 3; ++row) {
            card[n - 1][row] = findChild<Label*>(cardName(n, row));
            card[n - 1][row]->setAlignment(Qt::AlignCenter);
            if (row > 0)
                card[n - 1][row]->setFrameShape(QFrame::Box);
        }
    for (const char* boxed : {"Label2", "Label150", "Label106", "Label108", "Label110", "Label157", "Label139",
                              "Label140"})
        ctl<Label>(boxed)->setFrameShape(QFrame::Box);
    for (const char* centred : {"Label150", "Label106", "Label108", "Label110", "Label157", "Label139", "Label107",
                                "Label109", "Label111", "Label151"})
        ctl<Label>(centred)->setAlignment(Qt::AlignCenter);
    for (const char* right : {"Label1", "Label8", "Label10", "Label104"})
        ctl<Label>(right)->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Text2->setAccessibleName(u"试题评析"_s);
    Text1->setAccessibleName(u"结论"_s);
    // Both arrow buttons share cmd_Click and are told apart by index: 0 for 上一题, 1 for 下一题.
    for (int i = 0; i < 2; ++i)
        onClick(cmd[i], i, &Form3::cmd_Click);
    onClick(Command5, &Form3::Command5_Click);
}

void Form3::Form_Load() { Text2->setText(u"单击“下一题”按钮可以查看试题答案！"_s); }

void Form3::cmd_Click(int index) {
    // The question number is stepped first and shown afterwards. At question 1 or below, 上一题 only
    // shows a hint and leaves the number as it is. 下一题 adds one with no upper check here; the
    // bound is applied once the chapter is known.
    if (index == 0) {
        if (app.currentQuestion <= 1)
            platform().dialogs.message(this, u"请单击“下一题”按钮"_s);
        else
            app.currentQuestion -= 1;
    } else if (index == 1) {
        app.currentQuestion += 1;
    }
    // The chapter's names are compared one by one, each against the chooser's text read afresh.
    int questions = 0;
    for (const Chapter& c : kChapters) {
        if (forms().get<Form4>().Combo1->text() == QString::fromUtf16(c.name)) {
            questions = c.questions;
            break;
        }
    }
    // When Form4's chooser names no chapter, the step above has still changed app.currentQuestion,
    // but nothing is shown.
    if (questions == 0)
        return;
    const int k = app.currentQuestion;
    // Inside the chapter the text is made of item columns 0 to 4 plus 正确答案 with column 6, joined
    // by CR LF; column 5 is not shown.
    if (k >= 1 && k <= questions) {
        const ItemTable& t = items();
        Text2->setText(QStringList{t.get(0, k), t.get(1, k), t.get(2, k), t.get(3, k), t.get(4, k),
                                   u"正确答案："_s + t.get(6, k)}
                           .join(u"\r\n"_s));
    } else if (k > questions) {
        platform().dialogs.message(this, u"试题完毕！"_s);
        app.currentQuestion = questions;
    }
}

// 返回: the unit exercise chooser, loaded afresh.
void Form3::Command5_Click() {
    // Resets the shared question number, so that the first 下一题 in the next quiz moves it to 1.
    app.currentQuestion = 0;
    hideAndUnload();
    forms().unload<Form4>();
    forms().show<Form4>();
}

void Form3::showStudyWindow() {
    hideAndUnload();
    forms().show<Form2>();
}

namespace {
// Frame1 starts at top -240 and is as wide as the window. The five value labels start with their
// own names as captions, and only Label11 among them has its own fore colour.
const ControlRow kForm49Controls[] = {
    {.kind = Kind::Frame, .name = "Frame1", .caption = u"Frame1", .left = 0, .top = -240, .width = 6735,
     .height = 5295},
    {.kind = Kind::Frame, .name = "Frame2", .caption = u"训练结果统计", .left = 480, .top = 480, .width = 5775,
     .height = 2535, .font = {u"宋体", 15, true}, .fore = bgr(0x00FF0000), .parent = "Frame1"},
    {.kind = Kind::Label, .name = "Label2", .caption = u"做对题数：", .left = 480, .top = 480, .width = 1335,
     .height = 255, .parent = "Frame2"},
    {.kind = Kind::Label, .name = "Label7", .caption = u"Label7", .left = 1920, .top = 480, .width = 1095,
     .height = 255, .font = {u"宋体", 10.5, true}, .parent = "Frame2"},
    {.kind = Kind::Label, .name = "Label3", .caption = u"做错题数：", .left = 480, .top = 840, .width = 1335,
     .height = 255, .parent = "Frame2"},
    {.kind = Kind::Label, .name = "Label8", .caption = u"Label8", .left = 1920, .top = 840, .width = 1095,
     .height = 255, .font = {u"宋体", 10.5, true}, .parent = "Frame2"},
    {.kind = Kind::Label, .name = "Label4", .caption = u"未做题数：", .left = 480, .top = 1200, .width = 1335,
     .height = 255, .parent = "Frame2"},
    {.kind = Kind::Label, .name = "Label9", .caption = u"Label9", .left = 1920, .top = 1200, .width = 1095,
     .height = 255, .font = {u"宋体", 10.5, true}, .parent = "Frame2"},
    {.kind = Kind::Label, .name = "Label6", .caption = u"总题数：", .left = 480, .top = 1560, .width = 1335,
     .height = 255, .parent = "Frame2"},
    {.kind = Kind::Label, .name = "Label10", .caption = u"Label10", .left = 1920, .top = 1560, .width = 1095,
     .height = 255, .font = {u"宋体", 10.5, true}, .parent = "Frame2"},
    {.kind = Kind::Label, .name = "Label5", .caption = u"正确率：", .left = 480, .top = 1920, .width = 1335,
     .height = 255, .parent = "Frame2"},
    {.kind = Kind::Label, .name = "Label11", .caption = u"Label11", .left = 1920, .top = 1920, .width = 1095,
     .height = 255, .font = {u"宋体", 10.5, true}, .fore = bgr(0x000000FF), .parent = "Frame2"},
    {.kind = Kind::Label, .name = "Label129",
     .caption = u"说明：答题卡中题号底纹为白色的表示已做题，其中题号字体为红色---表示做对的题；              题号字体为蓝色---表示做错的题；",
     .left = 480, .top = 3240, .width = 5775, .height = 735, .font = {u"宋体", 12}, .back = bgr(0x00C0FFC0),
     .fore = bgr(0x000040C0), .parent = "Frame1"},
    {.kind = Kind::Button, .name = "Command1", .caption = u"重做错题", .left = 1200, .top = 4320, .width = 1335,
     .height = 495, .parent = "Frame1"},
    {.kind = Kind::Button, .name = "Command2", .caption = u"试题分析", .left = 4200, .top = 4320, .width = 1335,
     .height = 495, .parent = "Frame1"},
};
} // namespace

Form49::Form49(Program& program)
    : Form(program, "Form49",
           {.caption = u"选择题训练结果",
            .width = 6735,
            .height = 5055,
            .border = Border::FixedDialog,
            .defaultPosition = true,
            .showInTaskbar = false,
            .picture = ":/pictures/result-background.jpg"}) {
    build(kForm49Controls);
    // Values holds the five figure labels in the order of the captions beside them: right, wrong,
    // not done, total and rate.
    Values = {ctl<Label>("Label7"), ctl<Label>("Label8"), ctl<Label>("Label9"), ctl<Label>("Label10"),
              ctl<Label>("Label11")};
    Label129 = ctl<Label>("Label129");
    Command1 = ctl<CommandButton>("Command1");
    Command2 = ctl<CommandButton>("Command2");
    onClick(Command1, &Form49::Command1_Click);
    onClick(Command2, &Form49::Command2_Click);
}

// 重做错题
void Form49::Command1_Click() {
    // Hides the dialog rather than unloading it, then shows only a hint with an OK button and no
    // icon.
    forms().hideForm(*this);
    platform().dialogs.message(this, u"用鼠标单击“题号”可迅速转到‘未做题’或‘做错题’处，以便做题！"_s,
                               Dialogs::Buttons::Ok, Dialogs::Icon::None, QString());
}

// 试题分析
void Form49::Command2_Click() {
    // Form9's text is set after show, on the instance forms() returns.
    forms().hideForm(*this);
    forms().show<Form9>();
    forms().get<Form9>().Text1->setText(u"单击“上一题”、“下一题”按钮，或单击答题卡上的题号可迅速查看试题分析！"_s);
}
