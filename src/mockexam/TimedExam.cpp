/*
 * Drives the timed-exam windows: a borderless countdown strip with a hand-in label, the hand-in
 * dialog that either opens the review or ends the exam, a chooser between training and timed mode,
 * and a syllabus chooser. Each form lays out its widgets from a static control table through
 * build() and then binds them by name with ctl<>. The forms reach one another only through
 * forms(). The strip's hand-in shows Form48, Form48 rewrites the strip's caption and stops its
 * timers, and both Form21 and Form13 lead on to Form10. The strip's Label1 caption is its state:
 * 交卷 before hand-in, 退出 once the review is chosen.
 */
#include "TimedExam.h"

#include "Form10.h"
#include "Form16.h"
#include "app/Form59.h"
#include "app/Maker.h"
#include "app/PreparedFolders.h"
#include "app/SharedWindows.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Shell.h"
#include "platform/WindowStack.h"
#include "vfppaper/Form17.h"

using namespace Qt::StringLiterals;

namespace {
constexpr unsigned kRed = bgr(0x000000FF);
constexpr FontSpec kFont105{u"宋体", 10.5};
constexpr FontSpec kFont12{u"宋体", 12};
constexpr unsigned kWindowBack = rgb(255, 255, 255); // system colour: window background
constexpr unsigned kHighlightText = rgb(255, 255, 255); // system colour: highlighted text

// Strip layout: Label3 holds the minutes and Label5 the seconds, with Label4 the colon between
// them. Their captions 59 and 60 show only until the timers first fire. Label1 is the clickable
// hand-in label.
const ControlRow kForm20Controls[] = {
    {.kind = Kind::Label, .name = "Label7", .caption = u"剩余时间：", .left = 120, .top = 120, .width = 975,
     .height = 255, .back = bgr(0x00FFFFFF), .fore = kRed},
    {.kind = Kind::Label, .name = "Label3", .caption = u"59", .left = 1080, .top = 120, .width = 255, .height = 255,
     .font = kFont105, .back = bgr(0x00FFFFFF), .fore = kRed},
    {.kind = Kind::Label, .name = "Label4", .caption = u":", .left = 1320, .top = 120, .width = 255, .height = 255,
     .font = kFont105, .back = kWindowBack, .fore = kRed},
    {.kind = Kind::Label, .name = "Label5", .caption = u"60", .left = 1560, .top = 120, .width = 255, .height = 255,
     .font = kFont105, .back = kWindowBack, .fore = kRed},
    {.kind = Kind::Label, .name = "Label1", .caption = u"交卷", .left = 2040, .top = 120, .width = 735,
     .height = 255, .font = kFont105, .back = kHighlightText, .fore = kRed},
};

// The prompt and both buttons sit inside Frame1, which is listed above them; in every table here a
// parent row comes before its children.
const ControlRow kForm48Controls[] = {
    {.kind = Kind::Frame, .name = "Frame1", .left = 0, .top = 0, .width = 5775, .height = 2055},
    {.kind = Kind::Label, .name = "Label1",
     .caption = u" 现在查看试题答案和试题评析吗？单击“是”按钮可以查看，单击“否”将退出考试。(真实考试没有此项)", .left = 360,
     .top = 360, .width = 5055, .height = 855, .font = kFont12, .back = bgr(0x00C0E0FF), .parent = "Frame1"},
    {.kind = Kind::Button, .name = "Command1", .caption = u"是", .left = 1920, .top = 1440, .width = 855,
     .height = 375, .parent = "Frame1"},
    {.kind = Kind::Button, .name = "Command2", .caption = u"否", .left = 3120, .top = 1440, .width = 855,
     .height = 375, .parent = "Frame1"},
};

// Label2 starts with the caption Label4 and gets its real text from Option1_Click. Command1 has no
// parent, so it sits outside Frame3 near the form's lower right.
const ControlRow kForm21Controls[] = {
    {.kind = Kind::Frame, .name = "Frame3", .left = 600, .top = 120, .width = 5775, .height = 3735},
    {.kind = Kind::Frame, .name = "Frame4", .left = 480, .top = 360, .width = 4695, .height = 1215, .parent = "Frame3"},
    {.kind = Kind::Label, .name = "Label3",
     .caption = u"考试试卷分为两部分，第一部分为选择题，第二部分为非选择题；选择题30分，非选择题70分，满分100分；考试时间为150分钟。",
     .left = 240, .top = 360, .width = 4095, .height = 735, .fore = bgr(0x00C00000), .parent = "Frame4"},
    {.kind = Kind::Frame, .name = "Frame1", .caption = u"学习模式", .left = 480, .top = 1680, .width = 4695,
     .height = 1095, .font = {u"宋体", 14.25}, .parent = "Frame3"},
    {.kind = Kind::Option, .name = "Option1_0", .caption = u"训练模式", .left = 600, .top = 480, .width = 1335,
     .height = 375, .font = kFont12, .parent = "Frame1"},
    {.kind = Kind::Option, .name = "Option1_1", .caption = u"考试模式", .left = 2400, .top = 480, .width = 1695,
     .height = 375, .font = kFont12, .parent = "Frame1"},
    {.kind = Kind::Label, .name = "Label2", .caption = u"Label4", .left = 480, .top = 3000, .width = 3975,
     .height = 615, .font = kFont105, .back = bgr(0x0080FFFF), .parent = "Frame3"},
    {.kind = Kind::Button, .name = "Command4", .caption = u"确定", .left = 4560, .top = 3120, .width = 735,
     .height = 375, .font = kFont12, .back = bgr(0x00C0FFFF), .parent = "Frame3"},
    {.kind = Kind::Button, .name = "Command1", .caption = u"返回", .left = 6480, .top = 3960, .width = 615,
     .height = 375},
};

// Three syllabus options sit inside Frame1, with the 进入 and 返回 buttons below and outside it.
const ControlRow kForm13Controls[] = {
    {.kind = Kind::Label, .name = "Label1", .caption = u"各地考生请按照当地考试大纲要求选择练习：", .left = 360,
     .top = 120, .width = 4815, .height = 375, .font = {u"黑体", 12}, .fore = bgr(0x00FF0000)},
    {.kind = Kind::Frame, .name = "Frame1", .left = 240, .top = 600, .width = 5295, .height = 3255},
    {.kind = Kind::Option, .name = "Option1_0", .caption = u"SQL Server 2000(2012年考试大纲要求)", .left = 240,
     .top = 600, .width = 4695, .height = 375, .font = kFont12, .parent = "Frame1"},
    {.kind = Kind::Option, .name = "Option1_1", .caption = u"Visual FoxPro 6.0(2012年考试大纲要求)", .left = 240,
     .top = 1440, .width = 4815, .height = 375, .font = kFont12, .parent = "Frame1"},
    {.kind = Kind::Option, .name = "Option1_2", .caption = u"Visual FoxPro 6.0(2004年考试大纲要求）", .left = 240,
     .top = 2280, .width = 4935, .height = 375, .font = kFont12, .parent = "Frame1"},
    {.kind = Kind::Button, .name = "Command4", .caption = u"进入", .left = 1080, .top = 4080, .width = 1215,
     .height = 375, .font = kFont12, .back = bgr(0x0080FFFF)},
    {.kind = Kind::Button, .name = "Command3", .caption = u"返回", .left = 3360, .top = 4080, .width = 1215,
     .height = 375, .font = kFont12, .back = bgr(0x0000FFFF)},
};
} // namespace

Form20::Form20(Program& program)
    : Form(program, "Form20",
           {.caption = u"", .left = 6000, .top = 0, .width = 2925, .height = 495, .border = Border::None,
            .icon = WindowIcon::None}) {
    // The strip's background comes from the palette's Window colour, and setAutoFillBackground is
    // what makes that colour get painted.
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(bgr(0x00FF0000)));
    setPalette(p);
    setAutoFillBackground(true);
    build(kForm20Controls);
    Label7 = ctl<Label>("Label7");
    Label3 = ctl<Label>("Label3");
    Label4 = ctl<Label>("Label4");
    Label5 = ctl<Label>("Label5");
    Label1 = ctl<Label>("Label1");
    Label3->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Timer1 fires every 63 000 ms and lowers the minutes; Timer2 fires every 1000 ms and lowers
    // the seconds. Both start here in the constructor, and their counters are set in Form_Load.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    Timer1->setInterval(63000);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(u"Timer2"_s);
    Timer2->setInterval(1000);
    onTimer(Timer1, &Form20::Timer1_Timer);
    onTimer(Timer2, &Form20::Timer2_Timer);
    Timer1->start();
    Timer2->start();
    onClick(Label1, &Form20::Label1_Click);
}

void Form20::Form_Load() {
    // Keeps the strip above other windows and sets 60 minutes and 60 seconds. The seconds start at
    // 60 only so that Timer2's first tick shows 59.
    keepAboveOtherWindows(this);
    remainingMinutes = 60;
    remainingSeconds = 60;
}

void Form20::Timer2_Timer() {
    // The seconds wrap by resetting 0 to 60 before the decrement, so the label runs 1, 0, 59 and
    // never shows 60 again after the start.
    if (remainingSeconds == 0)
        remainingSeconds = 60;
    remainingSeconds -= 1;
    Label5->setCaption(QString::number(remainingSeconds));
}

void Form20::Timer1_Timer() {
    // From 60, the tick that lands on 4 shows Form17 and the tick that lands on 0 shows the
    // time-up message. Both are equality tests, so each fires once as the value passes it.
    remainingMinutes -= 1;
    Label3->setCaption(QString::number(remainingMinutes));
    if (remainingMinutes == 4)
        forms().show<Form17>();
    else if (remainingMinutes == 0)
        platform().dialogs.message(this, u"时间已到，考试结束！"_s);
}

// Hand in; after the hand-in, leave.
void Form20::Label1_Click() {
    // Until Form48's 是 sets the caption to 退出, a click asks for confirmation and shows Form48 only
    // on Ok. After that, a click closes the strip, unloads Form16 and Form17 and returns to
    // Form10.
    if (Label1->caption() != u"退出"_s) {
        if (platform().dialogs.message(this, u"确认要交卷吗？若要交卷，则本次考试将结束！"_s, Dialogs::Buttons::OkCancel,
                                       Dialogs::Icon::Question, QString()) == Dialogs::Answer::Ok)
            forms().show<Form48>();
    } else {
        hideAndUnload();
        forms().unload<Form16>();
        forms().unload<Form17>();
        forms().show<Form10>();
    }
    // This runs in either branch, including a cancelled confirmation: the current question goes
    // back to 0 and Form9 is hidden.
    app.currentQuestion = 0;
    forms().hide<Form9>();
}

Form48::Form48(Program& program)
    : Form(program, "Form48",
           {.caption = u"评析", .left = 3555, .top = 3840, .width = 5775, .height = 2055, .border = Border::Sizable}) {
    build(kForm48Controls);
    Frame1 = ctl<Frame>("Frame1");
    Label1 = ctl<Label>("Label1");
    Command1 = ctl<CommandButton>("Command1");
    Command2 = ctl<CommandButton>("Command2");
    Label1->setFrameShape(QFrame::Box);
    onClick(Command1, &Form48::Command1_Click);
    onClick(Command2, &Form48::Command2_Click);
}

// 是: stop the countdown and open the review.
void Form48::Command1_Click() {
    // Setting the strip's Label1 to 退出 changes what its next click does. Stopping both timers
    // freezes the countdown labels at their current values, and Command4 becomes visible on Form16
    // and on Form17.
    forms().get<Form17>().Label5->setCaption(u"单击“评析”按钮可查看试题答案和试题评析！"_s);
    Form20& strip = forms().get<Form20>();
    strip.Label1->setCaption(u"退出"_s);
    strip.Timer1->stop();
    strip.Timer2->stop();
    forms().get<Form16>().Command4->setVisible(true);
    forms().get<Form17>().Command4->setVisible(true);
    hideAndUnload();
}

// 否: close the examination.
void Form48::Command2_Click() {
    // Each exam window is hidden before it is unloaded. This form is hidden before Form20 is
    // unloaded and is itself unloaded last, just before Form10 is shown.
    forms().hide<Form16>();
    forms().unload<Form16>();
    forms().hide<Form17>();
    forms().unload<Form17>();
    forms().hide<Form20>();
    forms().hideForm(*this);
    forms().unload<Form20>();
    forms().unload(this);
    forms().show<Form10>();
}

Form21::Form21(Program& program)
    : Form(program, "Form21",
           {.caption = u"模拟考试", .left = 3060, .top = 3345, .width = 7185, .height = 4395,
            .border = Border::Sizable}) {
    build(kForm21Controls);
    Frame3 = ctl<Frame>("Frame3");
    Frame4 = ctl<Frame>("Frame4");
    Label3 = ctl<Label>("Label3");
    Frame1 = ctl<Frame>("Frame1");
    // Index 0 is 训练模式 and index 1 is 考试模式; both buttons are bound to the one handler along with
    // their index.
    Option1 = {ctl<OptionButton>("Option1_0"), ctl<OptionButton>("Option1_1")};
    Label2 = ctl<Label>("Label2");
    Command4 = ctl<CommandButton>("Command4");
    Command1 = ctl<CommandButton>("Command1");
    Label2->setFrameShape(QFrame::Box);
    for (int i = 0; i < 2; ++i)
        onClick(Option1[i], i, &Form21::Option1_Click);
    onClick(Command4, &Form21::Command4_Click);
    onClick(Command1, &Form21::Command1_Click);
    onClick(Label2, &Form21::Label2_Click);
}

// Training mode is preselected on load.
void Form21::Form_Load() { Option1[0]->setValue(true); }

void Form21::Option1_Click(int) {
    // The index argument is ignored and the caption follows whichever option is set; with neither
    // set, Label2 keeps its caption.
    if (Option1[0]->value())
        Label2->setCaption(u"直接进入做题界面，不作时间限制，可随时查看试题评析。"_s);
    else if (Option1[1]->value())
        Label2->setCaption(u"完全模拟考试，有时间限制，交卷后方可查看试题评析，并可错题重做。"_s);
}

// 确定: the mode into the paper-set choice's captions.
void Form21::Command4_Click() {
    // Form10's Label3 and Label4 become 考试/练习 in training mode and 模拟/考试 in exam mode. With
    // neither option set, both keep their captions and Form10 is still shown.
    if (Option1[0]->value()) {
        forms().get<Form10>().Label3->setCaption(u"考试"_s);
        forms().get<Form10>().Label4->setCaption(u"练习"_s);
    } else if (Option1[1]->value()) {
        forms().get<Form10>().Label3->setCaption(u"模拟"_s);
        forms().get<Form10>().Label4->setCaption(u"考试"_s);
    }
    forms().hideForm(*this);
    forms().show<Form10>();
}

// 返回
void Form21::Command1_Click() {
    forms().show<Form59>();
    hideAndUnload();
}

// Opens the maker's web address maximised with no parent window, whereas openMakerMailLink opens
// the mail link with this form as parent and Shell::Hide.
void Form21::Label2_Click() { openLink(app, nullptr, maker::webAddress, Shell::Maximized); }

void Form21::openMakerMailLink() { openLink(app, this, maker::mailLink, Shell::Hide); }

Form13::Form13(Program& program)
    : Form(program, "Form13",
           {.caption = u"Pellorin", .left = 3060, .top = 2340, .width = 5775, .height = 4635,
            .border = Border::Sizable}) {
    build(kForm13Controls);
    Label1 = ctl<Label>("Label1");
    Frame1 = ctl<Frame>("Frame1");
    Option1 = {ctl<OptionButton>("Option1_0"), ctl<OptionButton>("Option1_1"), ctl<OptionButton>("Option1_2")};
    Command4 = ctl<CommandButton>("Command4");
    Command3 = ctl<CommandButton>("Command3");
    onClick(Command4, &Form13::Command4_Click);
    onClick(Command3, &Form13::Command3_Click);
}

// The first syllabus option is preselected on load.
void Form13::Form_Load() { Option1[0]->setValue(true); }

// 进入
void Form13::Command4_Click() {
    forms().hideForm(*this);
    forms().show<Form10>();
}

// 返回
void Form13::Command3_Click() {
    forms().show<Form59>();
    hideAndUnload();
}
