/*
 * Binds the platform reference and builds the window set, handing it this program.
 */
#include "Program.h"

Program::Program(Platform& p) : platform(p), forms(*this) {}
