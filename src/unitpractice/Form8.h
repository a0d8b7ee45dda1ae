#pragma once

#include "runtime/Form.h"

#include <array>

// The unit exercise window: one exercise's task list, its analysis, its material folder.
class Form8 : public Form {
    Q_OBJECT
public:
    explicit Form8(Program& program);
    void Form_Load() override;

    Frame* Frame4;
    Label* Label5; // the exercise's title
    Frame* Frame3;
    TextBox* Text1;
    CommandButton* Command4; // 考生文件夹
    Frame* Frame2;           // holds 图示
    CommandButton* Command1_5; // 图示
    Frame* Frame1;
    CommandButton* Command2; // 试题分析
    Frame* Frame5;
    std::array<CommandButton*, 2> cmd;
    CommandButton* Command8; // 返回

    void cmd_Click(int index);
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void Command8_Click();
    void Text1_MouseDown(Qt::MouseButton button);

private:
    void applyFigureRule();
};

// The figures of the two Visual FoxPro units with designers.
class FormDesignFigure : public Form {
    Q_OBJECT
public:
    explicit FormDesignFigure(Program& program);
};
class MenuDesignFigure : public Form {
    Q_OBJECT
public:
    explicit MenuDesignFigure(Program& program);
};
