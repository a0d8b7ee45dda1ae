#pragma once

// What a screen reader meets in the program's controls where Qt's own answers fall short: a frame read by
// the title it shows; the edit field of a list and the text box, which answer every question about their text
// at once, by the units their keys move over, and tell where each character is drawn; the edit field read with
// the list's label. Installed once, before the first such control is read.
namespace accessibility {
void install();
}
