#pragma once

class QWidget;

// Keeps a window above every window that is not itself kept on top, without moving or resizing it.
void keepAboveOtherWindows(QWidget* window);

// Asks the window system to leave a window out of the taskbar. Call it before the window is mapped
// (from its show event), every time it is shown. Only X11 has a way to ask; elsewhere it does nothing.
void keepOutOfTaskbar(QWidget* window);
