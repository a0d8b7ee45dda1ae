/*
 * Declares the modal message-box interface used through Platform and its QMessageBox
 * implementation. Callers pick the buttons and icon, and get back whether OK was chosen.
 */
#pragma once

#include <QString>

class QWidget;

// Modal message boxes.
class Dialogs {
public:
    enum class Buttons { Ok, OkCancel };
    enum class Icon { None, Information, Warning, Critical, Question };
    enum class Answer { Ok, Cancel };

    static QString defaultTitle();

    virtual ~Dialogs() = default;
    // The default arguments belong to this declaration, so they apply only to calls made through a
    // Dialogs reference. The override declares none.
    virtual Answer message(QWidget* owner, const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
                           const QString& title = defaultTitle()) = 0;
};

class MessageBoxDialogs : public Dialogs {
public:
    Answer message(QWidget* owner, const QString& text, Buttons buttons, Icon icon, const QString& title) override;
};
