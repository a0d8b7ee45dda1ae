#pragma once

#include "mockexam/Papers.h"
#include "runtime/Form.h"

#include <QMenuBar>

#include <array>

// The 2004-syllabus Visual FoxPro paper: three parts per set, each with its question and analysis.
class Form36 : public Form {
    Q_OBJECT
public:
    explicit Form36(Program& program);
    void Form_Load() override;

    Frame* Frame1;
    Label* Label2;
    Label* Label1;
    Frame* Frame3;
    std::array<CommandButton*, 3> Parts; // Command1 基本操作题, Command2 简单应用题, Command3 综合应用题
    TextBox* Text1;
    CommandButton* Command4; // 试题评析
    CommandButton* Command5; // 返回
    Label* Label5;
    QMenuBar* menuBar;
    QMenu* HELP;
    QAction* KSGY;

    void Part_Click(int part); // 0, 1, 2 for Command1 to Command3
    void Command4_Click();
    void Command5_Click();
    void KSGY_Click();
    void Text1_MouseDown(Qt::MouseButton button);
    // Operations the window carries that no control invokes.
    void showLongPracticeNotes();
    void showPracticeNotesWindow();
    void leaveSqlServerPaper();

    static constexpr quint32 kSelectedPartColour = 0x80000014u;
    static constexpr quint32 kIdlePartColour = 0x80000013u;

private:
    LineTable m_analysis{60};
};

// The questions and analyses of the three parts, cells "<set> q <item>" and "<set> a <item>".
const CellFile& paper2004Part(int part);
