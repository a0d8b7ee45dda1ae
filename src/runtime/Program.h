#pragma once

#include "Forms.h"
#include "ItemTable.h"

struct Platform;

// Everything that lives as long as the program: the windows, the program-wide state the windows
// share, and the platform services they call.
class Program {
public:
    explicit Program(Platform& platform);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Platform& platform;
    Forms forms;

    // Program-wide state. The item number and count are kept wide so that no stepping can wrap.
    ItemTable items;
    int currentQuestion = 0;
    int itemCount = 0;
};
