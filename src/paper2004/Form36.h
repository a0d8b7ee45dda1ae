#pragma once

#include "runtime/Form.h"

class Form36 : public Form {
    Q_OBJECT
public:
    explicit Form36(Program& program);
};
