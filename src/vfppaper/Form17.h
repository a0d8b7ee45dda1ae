#pragma once

#include "runtime/Form.h"

class Form17 : public Form {
    Q_OBJECT
public:
    explicit Form17(Program& program);
};
