#pragma once

#include "runtime/Form.h"

class Form7 : public Form {
    Q_OBJECT
public:
    explicit Form7(Program& program);
};
