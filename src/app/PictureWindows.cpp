/*
 * Defines the constructors of the picture-only windows. Each passes its own form spec to Form and
 * builds a constant row table made with two local helpers. Picture rows take a resource path, and
 * caption rows place a label near a picture, all in the shared kCaption font. The windows with
 * defaultPosition give no left or top. Form56 and Form57 build no controls.
 */
#include "PictureWindows.h"

namespace {
constexpr FontSpec kCaption{u"宋体", 9};

// Makes an Image row. Only the fields named here are set; the rest keep the ControlRow defaults.
ControlRow image(const char* name, int left, int top, int width, int height, const char* picture) {
    return {.kind = Kind::Image, .name = name, .left = left, .top = top, .width = width, .height = height,
            .picture = picture};
}
// Makes a Label row in kCaption. The text is a char16_t literal, so callers pass u-prefixed
// strings.
ControlRow caption(const char* name, const char16_t* text, int left, int top, int width, int height) {
    return {.kind = Kind::Label, .name = name, .caption = text, .left = left, .top = top, .width = width,
            .height = height, .font = kCaption};
}
} // namespace

// The one image, 9840 by 6690, is a little larger than the 9795 by 6645 window, so it covers it.
Form41::Form41(Program& program)
    : Form(program, "Form41",
           {.caption = u"Visual FoxPro6.0界面", .left = 3540, .top = 2880, .width = 9795, .height = 6645,
            .border = Border::FixedSingle, .icon = WindowIcon::None}) {
    // No control pointers are kept, because nothing after build looks the image up.
    const ControlRow rows[] = {image("Image1", 0, 0, 9840, 6690, ":/pictures/vfp-interface.jpg")};
    build(rows);
}

Form42::Form42(Program& program)
    : Form(program, "Form42",
           {.caption = u"样张", .width = 6765, .height = 3795, .icon = WindowIcon::None, .defaultPosition = true}) {
    const ControlRow rows[] = {image("Image1", 0, 0, 6870, 3870, ":/pictures/sample-student.jpg")};
    build(rows);
}

Form43::Form43(Program& program)
    : Form(program, "Form43",
           {.caption = u"样张", .width = 4920, .height = 3885, .icon = WindowIcon::None, .defaultPosition = true}) {
    const ControlRow rows[] = {image("Image1", 0, 0, 4935, 3930, ":/pictures/sample-student-scores.jpg")};
    build(rows);
}

// Form50 names no border or icon, so both keep the FormSpec defaults.
Form50::Form50(Program& program)
    : Form(program, "Form50", {.caption = u"图示", .width = 10215, .height = 8490, .defaultPosition = true}) {
    // Three figures, each with a caption just below it: two side by side on top and the third
    // under the first at top 4080. For example, Label1 starts at 3600, under Image1's bottom at
    // 3450.
    const ControlRow rows[] = {
        image("Image1", 0, 0, 4560, 3450, ":/pictures/fig-1-1-hierarchy.bmp"),
        caption("Label1", u"图1.1层次模型", 1680, 3600, 1215, 255),
        image("Image2", 4920, 0, 5190, 3840, ":/pictures/fig-1-2-network.bmp"),
        caption("Label2", u"图1.2网状模型", 7080, 3960, 1335, 255),
        image("Image3", 0, 4080, 5190, 3840, ":/pictures/fig-1-3-main-window.bmp"),
        caption("Label3", u"图1.3 VFP主窗口", 1920, 8040, 1455, 255),
    };
    build(rows);
}

Form45::Form45(Program& program)
    : Form(program, "Form45",
           {.caption = u"图示", .width = 17565, .height = 10845, .border = Border::FixedSingle,
            .defaultPosition = true}) {
    // Five figures in two rows. Each caption's top lies a little below its picture's bottom; for
    // example, Image1 ends at 5655 and Label1 starts at 5880.
    const ControlRow rows[] = {
        image("Image1", 0, 0, 6900, 5655, ":/pictures/fig-2-1-options.jpg"),
        caption("Label1", u"图2.1 选项对话框", 2760, 5880, 1455, 255),
        image("Image2", 7080, 0, 3570, 6105, ":/pictures/fig-2-2-new.jpg"),
        caption("Label2", u"图2.2 新建对话框", 8040, 6240, 1575, 255),
        image("Image3", 10800, 120, 6675, 5145, ":/pictures/fig-2-3-create.jpg"),
        caption("Label3", u"图2.3 创建对话框", 13560, 5400, 1455, 255),
        image("Image4", 0, 6600, 7020, 3720, ":/pictures/fig-2-4-table-designer.jpg"),
        caption("Label4", u"图2.4 表设计器对话框", 2040, 10440, 2535, 255),
        image("Image5", 7440, 6720, 7020, 3645, ":/pictures/fig-2-5-table-designer-fields.jpg"),
        caption("Label5", u"图2.5 表设计器对话框", 9480, 10440, 2535, 255),
    };
    build(rows);
}

Form46::Form46(Program& program)
    : Form(program, "Form46",
           {.caption = u"图示", .width = 18255, .height = 9975, .border = Border::FixedSingle,
            .defaultPosition = true}) {
    // Six figures. Label3 carries only the figure number 图2.8, so it is 615 wide, against 1935 to
    // 2415 for the other captions.
    const ControlRow rows[] = {
        image("Image1", 120, 0, 5865, 2310, ":/pictures/fig-2-6-confirm.jpg"),
        caption("Label1", u"图2.6 确认对话框", 2040, 2400, 1935, 375),
        image("Image2", 6000, 0, 5970, 4455, ":/pictures/fig-2-7-wizard-step1.jpg"),
        caption("Label2", u"图2.7 步骤1字段选取对话框", 8160, 4680, 2415, 255),
        image("Image3", 12120, 240, 5295, 4095, ":/pictures/fig-2-8-wizard-database.jpg"),
        caption("Label3", u"图2.8", 14640, 4440, 615, 255),
        image("Image4", 0, 2760, 5970, 4455, ":/pictures/fig-2-9-wizard-step2.jpg"),
        caption("Label4", u"图2.9 步骤2修改字段设置", 1920, 7320, 2175, 255),
        image("Image5", 6240, 5040, 6000, 4485, ":/pictures/fig-2-10-wizard-step3.jpg"),
        caption("Label5", u"图2.10 步骤3为表建索引", 8280, 9600, 2415, 255),
        image("Image6", 12360, 5040, 5940, 4500, ":/pictures/fig-2-11-wizard-step4.jpg"),
        caption("Label6", u"图2.11 步骤4完成", 14640, 9600, 1935, 255),
    };
    build(rows);
}

Form66::Form66(Program& program)
    : Form(program, "Form66",
           {.caption = u"图示", .width = 14295, .height = 11175, .border = Border::FixedSingle,
            .defaultPosition = true}) {
    // Four figures in two columns: the left ones at x 0 and the right ones at 7200 and 7320.
    const ControlRow rows[] = {
        image("Image1", 0, 0, 7020, 3645, ":/pictures/fig-2-12-table-designer.jpg"),
        caption("Label1", u"图2.12 表设计器", 2280, 3840, 1695, 255),
        image("Image2", 7200, 120, 6885, 4185, ":/pictures/fig-2-13-deletion-marks.jpg"),
        caption("Label2", u"图2.13 添加删除标记", 9840, 4440, 2175, 255),
        image("Image3", 0, 4320, 6915, 6300, ":/pictures/fig-2-14-expression-builder.jpg"),
        caption("Label3", u"图2.14表达式生成器", 2520, 10800, 1695, 255),
        image("Image4", 7320, 5040, 6420, 4275, ":/pictures/fig-2-15-data-session.jpg"),
        caption("Label4", u"图2.15数据工作期", 9600, 9480, 1575, 255),
    };
    build(rows);
}

// Form56 and Form57 set only a caption equal to their name and a size, and call no build, so they
// open empty.
Form56::Form56(Program& program)
    : Form(program, "Form56",
           {.caption = u"Form56", .width = 4560, .height = 3030, .icon = WindowIcon::None, .defaultPosition = true}) {}

Form57::Form57(Program& program)
    : Form(program, "Form57",
           {.caption = u"Form57", .width = 4560, .height = 3030, .icon = WindowIcon::None, .defaultPosition = true}) {}
