#include "Form16.h"

namespace {
const FormSpec kForm{.caption = u"SQL Server 2000上机考试"};
}

Form16::Form16(Program& program) : Form(program, "Form16", kForm) {}
