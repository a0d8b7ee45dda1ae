#pragma once

#include "runtime/Form.h"

#include <array>

// 评析: steps through the choice questions of a chapter quiz, with a result card nothing fills.
class Form3 : public Form {
    Q_OBJECT
public:
    explicit Form3(Program& program);
    void Form_Load() override;

    Label* Label2; // the chapter
    TextBox* Text1; // the conclusion
    TextBox* Text2; // the question shown
    std::array<CommandButton*, 2> cmd;
    CommandButton* Command5; // 返回
    // The answer card: per question number its number, chosen-answer and correct-answer cells.
    std::array<std::array<Label*, 3>, 40> card;

    void cmd_Click(int index);
    void Command5_Click();
    // An operation no control invokes: back to the study window.
    void showStudyWindow();

    // The number of questions of a quiz chapter, or 0 for a name that is no chapter.
    static int chapterQuestions(const QString& name);
};

// 选择题训练结果: the result of a drill of choice questions.
class Form49 : public Form {
    Q_OBJECT
public:
    explicit Form49(Program& program);
    std::array<Label*, 5> Values; // Label7 to Label11
    Label* Label129;
    CommandButton* Command1; // 重做错题
    CommandButton* Command2; // 试题分析
    void Command1_Click();
    void Command2_Click();
};
