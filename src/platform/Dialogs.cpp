/*
 * Shows a modal QMessageBox for MessageBoxDialogs::message and maps its result to Dialogs::Answer.
 * The message text is shown as plain text, the icon enum is mapped one to one, and the buttons
 * carry Chinese captions. defaultTitle supplies the title that callers get when they give none.
 */
#include "Dialogs.h"

#include "WindowStack.h"

#include <QAbstractButton>
#include <QMessageBox>

using namespace Qt::StringLiterals;

QString Dialogs::defaultTitle() { return u"Pellorin"_s; }

Dialogs::Answer MessageBoxDialogs::message(QWidget* owner, const QString& text, Buttons buttons, Icon icon,
                                           const QString& title) {
    QMessageBox box(owner);
    box.setWindowTitle(title);
    box.setText(text);
    // Plain text format keeps any markup-like characters in the message literal.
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
    // Buttons::Ok, and any other value, get a single 确定 button.
    if (buttons == Buttons::OkCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.button(QMessageBox::Ok)->setText(u"确定"_s);
        box.button(QMessageBox::Cancel)->setText(u"取消"_s);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.button(QMessageBox::Ok)->setText(u"确定"_s);
    }
    // An empty title stays empty on the title bar; the box is then named by its message.
    keepEmptyTitleEmpty(&box);
    // exec blocks until the box closes. Any result other than Ok, such as Cancel or closing the
    // box, counts as Cancel.
    return box.exec() == QMessageBox::Ok ? Answer::Ok : Answer::Cancel;
}
