#include "Dialogs.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QWindow>

using namespace Qt::StringLiterals;

QString Dialogs::defaultTitle() { return u"Pellorin"_s; }

Dialogs::Answer MessageBoxDialogs::message(QWidget* owner, const QString& text, Buttons buttons, Icon icon,
                                           const QString& title) {
    QMessageBox box(owner);
    box.setWindowTitle(title);
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    switch (icon) {
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    if (buttons == Buttons::OkCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.button(QMessageBox::Ok)->setText(u"确定"_s);
        box.button(QMessageBox::Cancel)->setText(u"取消"_s);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.button(QMessageBox::Ok)->setText(u"确定"_s);
    }
    if (title.isEmpty()) {
        // A window system shows the program's name on a window whose title is empty. The native window
        // gets a lone blank instead, so the title bar stays empty; the box itself keeps its empty title,
        // so a screen reader names it by its message, as it names any untitled message box.
        box.winId();
        if (QWindow* native = box.windowHandle())
            native->setTitle(u" "_s);
    }
    return box.exec() == QMessageBox::Ok ? Answer::Ok : Answer::Cancel;
}
