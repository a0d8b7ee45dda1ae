#include "Form2.h"

namespace {
const FormSpec kForm{.caption = u"考点学习", .left = 2040, .top = 1380, .width = 13275, .height = 9585,
                     .border = Border::FixedSingle};
}

Form2::Form2(Program& program) : Form(program, "Form2", kForm) {}
