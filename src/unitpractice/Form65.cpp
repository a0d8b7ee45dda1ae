/*
 * Lets the candidate pick a database with two option buttons and one of its practice units from
 * Combo1. Choosing an option refills the list with that database's units and selects the first. 返回
 * unloads the practice windows and goes back to Form59. Form8 reads this window's state while it
 * runs: Combo1's text decides its figure button and figure window, and Option1[1] decides whether
 * the analysis window keeps its Command2.
 */
#include "Form65.h"

#include "Form8.h"
#include "app/Form1.h"
#include "app/Form59.h"
#include "exercises/Form7.h"
#include "studytexts/StudyTextLoaders.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {
const FormSpec kForm{.caption = u"自考《管理系统中计算机应用》上机实践考试",
                     .left = 2040,
                     .top = 1800,
                     .width = 7560,
                     .height = 4920,
                     .border = Border::Sizable,
                     .icon = WindowIcon::Program};

constexpr FontSpec kFont12{u"宋体", 12};

const ControlRow kControls[] = {
    {.kind = Kind::Frame, .name = "Frame1", .left = 240, .top = 120, .width = 7080, .height = 735},
    {.kind = Kind::Option, .name = "Option1_0", .caption = u"Option1", .left = 360, .top = 300, .width = 255,
     .height = 255, .parent = "Frame1"},
    {.kind = Kind::Label, .name = "Label1", .caption = u"Visual FoxPro 6.0 数据库", .left = 720, .top = 300,
     .width = 3015, .height = 255, .font = kFont12, .parent = "Frame1", .labelFor = "Option1_0"},
    {.kind = Kind::Option, .name = "Option1_1", .caption = u"Option1", .left = 3960, .top = 300, .width = 255,
     .height = 255, .parent = "Frame1"},
    {.kind = Kind::Label, .name = "Label2", .caption = u"SQL Server 2000 数据库", .left = 4320, .top = 300,
     .width = 2775, .height = 255, .font = kFont12, .parent = "Frame1", .labelFor = "Option1_1"},
    {.kind = Kind::Frame, .name = "Frame2", .left = 240, .top = 1080, .width = 7080, .height = 2535},
    {.kind = Kind::Frame, .name = "Frame3", .caption = u"请选择练习单元", .left = 360, .top = 360, .width = 4815,
     .height = 1815, .font = kFont12, .parent = "Frame2"},
    {.kind = Kind::Combo, .name = "Combo1", .caption = u"Combo1", .left = 480, .top = 720, .width = 3855,
     .height = 360, .font = kFont12, .parent = "Frame3"},
    {.kind = Kind::Button, .name = "Command2", .caption = u"确定", .left = 5520, .top = 1080, .width = 1095,
     .height = 495, .font = kFont12, .parent = "Frame2"},
    {.kind = Kind::Button, .name = "Command8", .caption = u"返回", .left = 6240, .top = 3960, .width = 1095,
     .height = 495, .font = kFont12},
};

// The SQL Server units are kept local to this file, while vfpUnits is public so other code can
// read the Visual FoxPro list.
const QStringList kSqlUnits = {u"数据库创建及相关操作"_s, u"数据表创建及相关操作"_s, u"索引创建及相关操作"_s,
                               u"视图创建及相关操作"_s, u"SQL语言及数据查询"_s};
} // namespace

// Built on first use and returned by reference, so every caller sees the same list.
const QStringList& Form65::vfpUnits() {
    static const QStringList units = {u"数据库及表"_s,     u"查询与视图"_s,     u"SQL语句的使用"_s,  u"程序设计基础"_s,
                                      u"表单设计与应用"_s, u"菜单设计与应用"_s, u"报表设计与应用"_s};
    return units;
}

Form65::Form65(Program& program) : Form(program, "Form65", kForm) {
    build(kControls);
    Frame1 = ctl<Frame>("Frame1");
    Option1 = {ctl<OptionButton>("Option1_0"), ctl<OptionButton>("Option1_1")};
    Label1 = ctl<Label>("Label1");
    Label2 = ctl<Label>("Label2");
    Frame2 = ctl<Frame>("Frame2");
    Frame3 = ctl<Frame>("Frame3");
    Combo1 = ctl<ComboBox>("Combo1");
    Command2 = ctl<CommandButton>("Command2");
    Command8 = ctl<CommandButton>("Command8");
    for (int i = 0; i < 2; ++i)
        onClick(Option1[i], i, &Form65::Option1_Click);
    onClick(Command2, &Form65::Command2_Click);
    onClick(Combo1, &Form65::Combo1_Click);
    onClick(Command8, &Form65::Command8_Click);
}

// The index is ignored. The list is cleared and refilled from whichever option is now set, so
// switching databases never mixes units; with neither option set the list stays empty.
void Form65::Option1_Click(int) {
    Combo1->clearList();
    if (Option1[0]->value()) {
        for (const QString& unit : vfpUnits())
            Combo1->addItemKeepText(unit);
        // The selection is the first unit; this literal must stay equal to the first entry of
        // vfpUnits.
        Combo1->setText(u"数据库及表"_s);
    } else if (Option1[1]->value()) {
        for (const QString& unit : kSqlUnits)
            Combo1->addItemKeepText(unit);
        // Likewise this literal must stay equal to the first entry of kSqlUnits.
        Combo1->setText(u"数据库创建及相关操作"_s);
    }
}

// 返回
void Form65::Command8_Click() {
    // Unloads the five practice windows before unloading itself and showing Form59; Form8's 返回
    // unloads the same five.
    forms().unload<Form1>();
    forms().unload<Form7>();
    forms().unload<Form6>();
    forms().unload<Form44>();
    forms().unload<Form67>();
    hideAndUnload();
    forms().show<Form59>();
}
