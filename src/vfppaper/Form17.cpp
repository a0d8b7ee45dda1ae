#include "Form17.h"

namespace {
const FormSpec kForm{.caption = u"Visual FoxPro 6.0上机考试"};
}

Form17::Form17(Program& program) : Form(program, "Form17", kForm) {}
