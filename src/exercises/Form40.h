#pragma once

#include "runtime/Form.h"

#include <array>

// The task-list exercise of the study window's section: numbered items of task lines, each with a hint.
class Form40 : public Form {
    Q_OBJECT
public:
    explicit Form40(Program& program);
    void Form_Load() override;

    Frame* Frame4;
    Label* Label5; // chapter
    Label* Label4; // section
    Frame* Frame3;
    Label* Label1;
    Frame* Frame2;
    std::array<CommandButton*, 5> Command1; // the "?" buttons
    Frame* Frame6;
    std::array<Label*, 7> TaskLabels; // Label6 (heading) to Label12 (task line 6)
    CommandButton* Command2; // 开始做题
    Frame* Frame1;           // holds 样张
    CommandButton* Command3; // 样张
    Frame* Frame5;           // holds 上一题 and 下一题
    std::array<CommandButton*, 2> cmd;
    CommandButton* Command8; // 返回

    void cmd_Click(int index);
    void Command1_Click(int index);
    void Command2_Click();
    void Command3_Click();
    void Command8_Click();
    // An operation the window carries that no control invokes.
    void launchVfpProgram();

protected:
    void Form_CloseBox() override;

private:
    void showItem(int row);
    void applySampleRule();
    bool m_hasExercise = false;
};
