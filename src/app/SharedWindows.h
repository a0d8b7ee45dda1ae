#pragma once

#include "runtime/Form.h"

// The windows that exercise and paper windows fill and show.

// 提示窗口: one hint or analysis of a section exercise.
class Form30 : public Form {
    Q_OBJECT
public:
    explicit Form30(Program& program);
    TextBox* Text1;
    CommandButton* Command2; // 查看答案文件
    CommandButton* Command1; // 关闭
    void Command1_Click();
    void Command2_Click();
    void Text1_MouseDown(Qt::MouseButton button);
};

// 参考答案: the worked answer of a paper set or the analysis of a unit exercise.
class Form51 : public Form {
    Q_OBJECT
public:
    explicit Form51(Program& program);
    Frame* Frame1;
    TextBox* Text1;
    CommandButton* Command2; // 查看答案文件
    CommandButton* Command1; // 关闭
    void Command1_Click();
    void Command2_Click();
    void Text1_MouseDown(Qt::MouseButton button);
};

// 提示: the practice notes of the paper windows, with the download page of the database software.
class Form19 : public Form {
    Q_OBJECT
public:
    explicit Form19(Program& program);
    Label* Label1; // the notes, joined by LF
    Label* Label2; // the download page
    CommandButton* Command1; // 关闭
    void Command1_Click();
    void Label2_Click();
};

// 习题评析: a read-only text kept above other windows while it is loaded.
class Form9 : public Form {
    Q_OBJECT
public:
    explicit Form9(Program& program);
    void Form_Load() override;
    TextBox* Text1;
    void Text1_MouseDown(Qt::MouseButton button);
};

// 考试结束: the time-up notice.
class Form18 : public Form {
    Q_OBJECT
public:
    explicit Form18(Program& program);
    Label* Label1;
    CommandButton* Command1; // 确定
    void Command1_Click();
};

// 提示: a read-only text.
class Form31 : public Form {
    Q_OBJECT
public:
    explicit Form31(Program& program);
    TextBox* Text1;
    void Text1_MouseDown(Qt::MouseButton button);
};

// 提示: a one-label notice.
class Form58 : public Form {
    Q_OBJECT
public:
    explicit Form58(Program& program);
    Label* Label1;
    CommandButton* Command1; // 关闭
    void Command1_Click();
};
