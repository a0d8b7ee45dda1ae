#pragma once

#include "runtime/Form.h"

#include <QMenuBar>

// The SQL Server 2000 paper of the chosen set, its answer analysis and the practice notes.
class Form16 : public Form {
    Q_OBJECT
public:
    explicit Form16(Program& program);
    void Form_Load() override;

    Frame* Frame1;
    Label* Label2;
    Label* Label1;
    TextBox* Text1;
    CommandButton* Command4; // 试题分析
    CommandButton* Command1; // 返回
    QMenuBar* menuBar;
    QMenu* HELP;
    QAction* KSGY; // 上机练习说明

    void Command4_Click();
    void Command1_Click();
    void KSGY_Click();
    void Text1_MouseDown(Qt::MouseButton button);

    // Operations the window carries that no control invokes.
    void showLongPracticeNotes();
    void returnToPaperSetChoice() { Command1_Click(); }

    static QString practiceNotes();
};
