#pragma once

#include "runtime/Form.h"

class Form16 : public Form {
    Q_OBJECT
public:
    explicit Form16(Program& program);
};
