#pragma once

#include "runtime/Form.h"

#include <QTimer>

#include <array>

// The countdown strip of the timed examination, kept above every other window.
class Form20 : public Form {
    Q_OBJECT
public:
    explicit Form20(Program& program);
    void Form_Load() override;

    Label* Label7;
    Label* Label3; // minutes
    Label* Label4;
    Label* Label5; // seconds
    Label* Label1; // hand in, then 退出
    QTimer* Timer1; // a minute of the strip: 63 s
    QTimer* Timer2; // a second

    int remainingMinutes = 0;
    int remainingSeconds = 0;

    // The timers' ticks, as the event loop delivers them.
    void Timer1_Timer();
    void Timer2_Timer();
    void Label1_Click();
};

// 评析: after the hand-in, look at the answers now or leave the examination.
class Form48 : public Form {
    Q_OBJECT
public:
    explicit Form48(Program& program);
    Frame* Frame1;
    Label* Label1;
    CommandButton* Command1; // 是
    CommandButton* Command2; // 否
    void Command1_Click();
    void Command2_Click();
};

// 模拟考试: the mode of a mock examination, written into the paper-set choice's captions.
class Form21 : public Form {
    Q_OBJECT
public:
    explicit Form21(Program& program);
    void Form_Load() override;
    Frame* Frame3;
    Frame* Frame4;
    Label* Label3;
    Frame* Frame1;
    std::array<OptionButton*, 2> Option1; // 0: 训练模式, 1: 考试模式
    Label* Label2;
    CommandButton* Command4; // 确定
    CommandButton* Command1; // 返回
    void Option1_Click(int index);
    void Command4_Click();
    void Command1_Click();
    void Label2_Click();
    void openMakerMailLink();
};

// The choice of the practice that matches the local syllabus.
class Form13 : public Form {
    Q_OBJECT
public:
    explicit Form13(Program& program);
    void Form_Load() override;
    Label* Label1;
    Frame* Frame1;
    std::array<OptionButton*, 3> Option1; // 0: SQL Server 2000 (2012), 1: Visual FoxPro 6.0 (2012), 2: (2004)
    CommandButton* Command4; // 进入
    CommandButton* Command3; // 返回
    void Command4_Click();
    void Command3_Click();
};
