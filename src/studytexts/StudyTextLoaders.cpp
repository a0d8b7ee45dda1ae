/*
 * Puts the Visual FoxPro study texts into ItemText rows 1 to 15 by loading three hidden windows.
 * Loading Form6 writes rows 1 and 2 and loading Form67 writes rows 5 to 15, both from their load
 * events. Rows 3 and 4 are written by the two loading operations just before Form44 is loaded.
 * Each row's text is read from a resource named by its two-digit row number. Getting an unloaded
 * window is what runs its load.
 */
#include "StudyTextLoaders.h"

#include "runtime/Content.h"

using namespace Qt::StringLiterals;

namespace {
const FormSpec kForm6{.caption = u"Form6", .width = 4560, .height = 3030, .defaultPosition = true};
const FormSpec kForm67{.caption = u"Form67", .width = 4560, .height = 3030, .defaultPosition = true};
const FormSpec kForm44{
    .caption = u"样张", .width = 8130, .height = 9240, .border = Border::Sizable, .defaultPosition = true};

const ControlRow kForm44Controls[] = {
    {.kind = Kind::Image, .name = "Image1", .left = 0, .top = 120, .width = 3795, .height = 4230,
     .picture = ":/pictures/sample-students.jpg"},
    {.kind = Kind::Image, .name = "Image2", .left = 120, .top = 4560, .width = 2760, .height = 3525,
     .picture = ":/pictures/sample-majors.jpg"},
    {.kind = Kind::Image, .name = "Image3", .left = 4080, .top = 0, .width = 3930, .height = 5580,
     .picture = ":/pictures/sample-courses.jpg"},
    {.kind = Kind::Image, .name = "Image4", .left = 4200, .top = 5520, .width = 3855, .height = 3675,
     .picture = ":/pictures/sample-electives.jpg"},
};

// Both ends are included: rows 5 to 15 are eleven writes.
void fillRows(ItemTable& items, int first, int last) {
    for (int row = first; row <= last; ++row)
        items.setItemText(row, vfpStudyText(row));
}

void fillForm44Rows(Forms& forms) { fillRows(forms.program().items, 3, 4); }

// Showing and at once hiding a loader only loads it: the window never reaches the screen, so it is
// loaded and left hidden without a flash.
template <class T> void showAndHide(Forms& forms) { forms.get<T>(); }
} // namespace

QString vfpStudyText(int row) { return contentText(u":/studytexts/vfp%1.txt"_s.arg(row, 2, 10, QLatin1Char('0'))); }

Form6::Form6(Program& program) : Form(program, "Form6", kForm6) {}
void Form6::Form_Load() { fillRows(items(), 1, 2); }

Form44::Form44(Program& program) : Form(program, "Form44", kForm44) {
    build(kForm44Controls);
    Image = {ctl<ImageControl>("Image1"), ctl<ImageControl>("Image2"), ctl<ImageControl>("Image3"),
             ctl<ImageControl>("Image4")};
}

Form67::Form67(Program& program) : Form(program, "Form67", kForm67) {}
void Form67::Form_Load() { fillRows(items(), 5, 15); }

void loadVfpStudyTexts(Forms& forms) {
    showAndHide<Form6>(forms);
    // Rows 3 and 4 are loaded with the window that stands for their unit.
    if (!forms.isLoaded<Form44>())
        fillForm44Rows(forms);
    showAndHide<Form44>(forms);
    showAndHide<Form67>(forms);
}

void reloadVfpStudyTexts(Forms& forms) {
    // Unloading each unit first makes the following get load it again, so Form6 and Form67 rewrite
    // their rows; Form44's rows are written directly in between.
    forms.unload<Form6>();
    showAndHide<Form6>(forms);
    forms.unload<Form44>();
    fillForm44Rows(forms);
    showAndHide<Form44>(forms);
    forms.unload<Form67>();
    showAndHide<Form67>(forms);
}
