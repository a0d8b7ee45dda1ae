#pragma once

#include "app/ExamDatabase.h"
#include "runtime/Form.h"

#include <array>

// The study window: a database, a chapter and a section, and the section's study text.
class Form2 : public Form {
    Q_OBJECT
public:
    explicit Form2(Program& program);
    void Form_Load() override;

    Frame* Frame1;
    std::array<OptionButton*, 2> Option1; // 0: Visual FoxPro 6.0, 1: SQL Server 2000
    Label* Label1;
    Label* Label2;
    Label* Label3;
    ComboBox* Combo1; // chapter
    Label* Label4;
    ComboBox* Combo2; // section
    CommandButton* Command1; // 图示
    TextBox* Text1;
    CommandButton* Command2; // 本章节习题训练
    CommandButton* Command3; // 返回

    void Option1_Click(int index);
    void Combo1_Click();
    void Combo2_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Text1_MouseDown(Qt::MouseButton button);

    void fillChapterList(ExamDatabase database);
    void fillSectionList(ExamDatabase database, const QString& chapter);
};
