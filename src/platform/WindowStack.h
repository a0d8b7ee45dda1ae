#pragma once

class QWidget;

// Keeps a window above every window that is not itself kept on top, without moving or resizing it.
void keepAboveOtherWindows(QWidget* window);
