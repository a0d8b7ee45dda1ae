#pragma once

#include "runtime/Form.h"

#include <array>

// The text exercise of a study section: its first exercise in a text box, its analysis on demand.
class Form7 : public Form {
    Q_OBJECT
public:
    explicit Form7(Program& program);
    void Form_Load() override;

    Frame* Frame4;
    Label* Label5; // chapter
    Label* Label4; // section
    Frame* Frame3;
    TextBox* Text1;
    Frame* Frame1;
    CommandButton* Command2; // 试题分析
    Frame* Frame5;
    std::array<CommandButton*, 2> cmd; // 上一题, 下一题: no handlers
    CommandButton* Command8; // 返回

    void Command2_Click();
    void Command8_Click();
    void Text1_MouseDown(Qt::MouseButton button);
    // Operations the window carries that no control invokes.
    void showSectionSample() {}
    void openOlderMaterialFolder();

protected:
    void Form_CloseBox() override;
};
