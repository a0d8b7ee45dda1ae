#include "Form8.h"

#include "Form65.h"

using namespace Qt::StringLiterals;

namespace {
const FormSpec kForm{.caption = u"单元练习",
                     .left = 1800,
                     .top = 1200,
                     .width = 10800,
                     .height = 7800,
                     .border = Border::FixedSingle,
                     .icon = WindowIcon::Program};

const ControlRow kControls[] = {
    {.kind = Kind::Label, .name = "Label5", .caption = u"Label5", .left = 240, .top = 240, .width = 10320,
     .height = 495, .font = {u"宋体", 12}},
    {.kind = Kind::Frame, .name = "Frame2", .left = 8880, .top = 6720, .width = 1695, .height = 855,
     .visible = false},
};
} // namespace

Form8::Form8(Program& program) : Form(program, "Form8", kForm) {
    build(kControls);
    Label5 = ctl<Label>("Label5");
    Frame2 = ctl<Frame>("Frame2");
    Label5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void Form8::Form_Load() {
    app.currentQuestion = 1;
    const QString unit = forms().get<Form65>().Combo1->text();
    if (unit == u"表单设计与应用"_s || unit == u"菜单设计与应用"_s)
        Frame2->setVisible(true);
}
