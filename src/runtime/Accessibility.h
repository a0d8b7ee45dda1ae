#pragma once

// What a screen reader meets in the program's controls where Qt's own answers fall short: a frame read by
// the title it shows; the edit field of a list and the text box, which answer every question about their text
// at once, by the units their keys move over, and tell where each character is drawn; a list named by its label
// alone, its edit field read as its text. Installed once, before the first such control is read.
#include <QAccessible>

namespace accessibility {
void install();

// While one lives, nothing reaches a screen reader. For what Qt would report as a change the reader can hear
// nothing of: a window's controls built and filled while the window is hidden, an empty text that was never there,
// a selection that comes and goes with the focus. A reader reads what there is once it can see it.
class Untold {
public:
    explicit Untold(bool untold = true);
    ~Untold();
    Untold(const Untold&) = delete;
    Untold& operator=(const Untold&) = delete;

private:
    bool m_untold;
    QAccessible::UpdateHandler m_told = nullptr;
};
} // namespace accessibility
