#include "Form7.h"

namespace {
const FormSpec kForm{.caption = u"考点练习", .left = 2055, .top = 2340, .width = 10140, .height = 6600};
}

Form7::Form7(Program& program) : Form(program, "Form7", kForm) {}
