#pragma once

#include "runtime/Form.h"

// Windows that only show pictures (the figures of the study texts and the sample pictures of exercise
// items) and two empty windows. They have no handlers; their close box unloads them.
#define PELLORIN_PICTURE_WINDOW(Name)                                                                              \
    class Name : public Form {                                                                                     \
        Q_OBJECT                                                                                                   \
    public:                                                                                                        \
        explicit Name(Program& program);                                                                           \
    };

PELLORIN_PICTURE_WINDOW(Form41)
PELLORIN_PICTURE_WINDOW(Form42)
PELLORIN_PICTURE_WINDOW(Form43)
PELLORIN_PICTURE_WINDOW(Form45)
PELLORIN_PICTURE_WINDOW(Form46)
PELLORIN_PICTURE_WINDOW(Form50)
PELLORIN_PICTURE_WINDOW(Form66)
PELLORIN_PICTURE_WINDOW(Form56)
PELLORIN_PICTURE_WINDOW(Form57)

#undef PELLORIN_PICTURE_WINDOW
