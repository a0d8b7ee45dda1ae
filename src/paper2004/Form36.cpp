#include "Form36.h"

namespace {
const FormSpec kForm{.caption = u"Visual FoxPro 6.0上机考试"};
}

Form36::Form36(Program& program) : Form(program, "Form36", kForm) {}
