#pragma once

#include "runtime/Form.h"

class Form2 : public Form {
    Q_OBJECT
public:
    explicit Form2(Program& program);
};
