#pragma once

// What a screen reader meets in the program's controls where Qt's own answers fall short: a frame read by
// the title it shows, and the edit field of a list that answers every question about its text at once and
// is read with the list's label. Installed once, before the first such control is read.
namespace accessibility {
void install();
}
