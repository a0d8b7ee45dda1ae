#pragma once

#include "runtime/Form.h"

// The unit exercise chooser: the sixteen exercises of the SQL Server 2000 units.
class Form4 : public Form {
    Q_OBJECT
public:
    explicit Form4(Program& program);
    void Form_Load() override;

    Label* Label2;
    Frame* Frame2;
    Frame* Frame3;
    ComboBox* Combo1;
    CommandButton* Command2; // 确定
    CommandButton* Command8; // 返回

    void Command2_Click();
    void Command8_Click();
    void Combo1_Click() {}
};
