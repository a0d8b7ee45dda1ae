#pragma once

#include "runtime/Form.h"

// The paper-set choice, with the examination requirements of the chosen database.
class Form10 : public Form {
    Q_OBJECT
public:
    explicit Form10(Program& program);
    void Form_Load() override;

    Label* Label1;
    TextBox* Text1;
    Frame* Frame2;
    Frame* Frame3;
    ComboBox* Combo1; // the chosen paper set
    CommandButton* Command2; // 确定
    CommandButton* Command1; // 返回
    Label* Label3;
    Label* Label4;

    void Command2_Click();
    void Command1_Click();
};
