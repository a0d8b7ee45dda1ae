#pragma once

#include "runtime/Form.h"

// The syllabus window: the examination requirements of SQL Server 2000. Form62 is its twin.
class Form61 : public Form {
    Q_OBJECT
public:
    explicit Form61(Program& program);
    void Form_Load() override;

    Label* Label1;
    TextBox* Text1;
};

class Form62 : public Form {
    Q_OBJECT
public:
    explicit Form62(Program& program);
    void Form_Load() override;

    Label* Label1;
    TextBox* Text1;
};
