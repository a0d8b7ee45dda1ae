#pragma once

#include "runtime/Form.h"

// The main menu, the way into every part of the trainer.
class Form59 : public Form {
    Q_OBJECT
public:
    explicit Form59(Program& program);

    ImageControl* Image1;
    CommandButton* Command5; // 考试大纲
    CommandButton* Command1; // 考点学习
    CommandButton* Command2; // 单元练习
    CommandButton* Command4; // 模拟考试
    CommandButton* Command3; // 退出
    Label* Label2;
    Label* Label5;

    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void Command5_Click();
    void Command3_Click();
    void Label2_Click();
    void Label5_Click();
};
