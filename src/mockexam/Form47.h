#pragma once

#include "runtime/Form.h"

#include <array>

// The mock examination's choice of database.
class Form47 : public Form {
    Q_OBJECT
public:
    explicit Form47(Program& program);

    Frame* Frame1;
    std::array<OptionButton*, 2> Option1; // 0: SQL Server 2000, 1: Visual FoxPro 6.0
    CommandButton* Command4;              // 进入
    CommandButton* Command3;              // 返回

    void Command4_Click();
    void Command3_Click();

    // Operations the window carries that no control of it invokes.
    void endProgram();
    void showSqlRequirements();
    void openMakerMailLink();
};
