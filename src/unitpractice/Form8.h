#pragma once

#include "runtime/Form.h"

// The unit exercise window, as far as the windows of the main menu's tree touch it.
class Form8 : public Form {
    Q_OBJECT
public:
    explicit Form8(Program& program);
    void Form_Load() override;

    Label* Label5; // the exercise's title
    Frame* Frame2; // holds 图示
};
