#pragma once

class QWidget;

// Keeps a window above every window that is not itself kept on top, without moving or resizing it.
void keepAboveOtherWindows(QWidget* window);

// Keeps the title of a window whose title is empty from showing the program's name, which the window
// system puts there in place of an empty title: the native window gets a lone blank, while the
// widget keeps its empty title, so a screen reader names the window as it names any untitled one.
// Call it once the native window exists and before the window is shown.
void keepEmptyTitleEmpty(QWidget* window);

// Asks the window system to leave a window out of the taskbar. Call it before the window is mapped
// (from its show event), every time it is shown. Only X11 has a way to ask; elsewhere it does nothing.
void keepOutOfTaskbar(QWidget* window);
