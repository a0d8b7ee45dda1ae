#include "WindowStack.h"

#include <QWidget>

void keepAboveOtherWindows(QWidget* window) {
    const QRect geometry = window->geometry();
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window->setGeometry(geometry);
    if (visible)
        window->show();
}
