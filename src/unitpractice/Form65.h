#pragma once

#include "runtime/Form.h"

#include <array>

// The unit choice: a database and one of its practice units.
class Form65 : public Form {
    Q_OBJECT
public:
    explicit Form65(Program& program);

    Frame* Frame1;
    std::array<OptionButton*, 2> Option1; // 0: Visual FoxPro 6.0, 1: SQL Server 2000
    Label* Label1;
    Label* Label2;
    Frame* Frame2;
    Frame* Frame3;
    ComboBox* Combo1; // the practice unit
    CommandButton* Command2; // 确定
    CommandButton* Command8; // 返回

    // The practice units of Visual FoxPro 6.0, in list order.
    static const QStringList& vfpUnits();

    void Option1_Click(int index);
    void Command2_Click() {}
    void Combo1_Click() {}
    void Command8_Click();
};
