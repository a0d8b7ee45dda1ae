#pragma once

#include "runtime/Form.h"

#include <array>

class Forms;

// The Visual FoxPro study texts of rows 1 to 15 of ItemText come in three units, each filled by a
// hidden loader window: Form6 rows 1 and 2, Form44 rows 3 and 4, Form67 rows 5 to 15.
QString vfpStudyText(int row);

class Form6 : public Form {
    Q_OBJECT
public:
    explicit Form6(Program& program);
    void Form_Load() override;
};

// Also the sample picture window of the exercise 表的基本操作. Its rows are filled by the loading
// operations below, not by its load event: shown as a picture window after the candidate closed it,
// it must not overwrite an open exercise's items.
class Form44 : public Form {
    Q_OBJECT
public:
    explicit Form44(Program& program);
    std::array<ImageControl*, 4> Image;
};

class Form67 : public Form {
    Q_OBJECT
public:
    explicit Form67(Program& program);
    void Form_Load() override;
};

// Fills the rows of every unit that is not loaded and leaves loaded ones as they are.
void loadVfpStudyTexts(Forms& forms);
// Fills all fifteen rows afresh, unit by unit, and leaves the three units loaded.
void reloadVfpStudyTexts(Forms& forms);
