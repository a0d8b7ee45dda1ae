#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextLayout>

// Controls with the old toolkit's semantics, so that every window behaves alike.

// A multi-line text box. Its text reads back exactly as it was set, CR LF and all, while the widget
// shows the line breaks. A right-button press is reported as MouseDown; when the handler disables
// the box during that press (the read-only guard), the box's own edit menu stays closed. Tab never types
// into it: it moves the focus on. A locked box refuses changes only: it takes the focus and shows a caret
// that the arrow keys, Home, End, Page Up and Page Down move, Shift with them selects and Ctrl+C copies.
// Ctrl+Right and Ctrl+Left move by the words a screen reader is told (textunits). Whatever is pasted into it
// (Ctrl+V, Shift+Insert, the middle button, a drop, the edit menu) arrives as plain text; where the clipboard
// holds none, nothing is pasted.
class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);
    QString text() const { return m_text; }
    void setText(const QString& text);
    void setLocked(bool locked);
    bool locked() const { return isReadOnly(); }

signals:
    void mouseDown(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    QString m_text;
    bool m_setting = false;
    bool m_inPress = false;
    bool m_disabledInPress = false;
    bool m_suppressMenu = false;
};

// A label: plain text only (a caption is never read as rich text), wraps within its width, and
// reports a click. It draws its caption with the original faces' line pitch (see fonts::linePitch), so
// that a caption of two or three lines fits the height the layouts give it.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    // The caption reads back exactly as set; the widget shows CR LF as a line break.
    QString caption() const { return m_caption; }
    void setCaption(const QString& c);

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // Lays the shown text out in lines of the given width; returns the height the lines take.
    qreal layOutCaption(QTextLayout& layout, qreal width) const;
    // The frame and the margin around the caption.
    QMargins captionMargins() const;

    QString m_caption;
    bool m_pressed = false;
};

// An editable drop-down combo box. Its Click (the signal clicked) runs only when the user chooses an
// entry from the list, by mouse or keys; typing, Return, Tab and focus changes run nothing. Typed text
// is neither added to the list nor completed, and adding entries never changes the text. The focus lies in
// its edit field, where the caret is: a screen reader follows the caret of what has the focus.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);
    QString text() const { return currentText(); }
    void setText(const QString& text);
    void addItemKeepText(const QString& item);
    void clearList(); // empties the list and the text
    QStringList items() const;

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Makes the entry of that index the current one (-1: none).
    void makeCurrent(int index);
};

// An option button of an array. Setting it selected in code runs its Click before the next
// statement; a group may have none selected.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent = nullptr);
    bool value() const { return isChecked(); }
    void setValue(bool on) { setChecked(on); }

signals:
    void clickedOn(); // turned on, by the user or by code
};

// A command button; graphical ones carry a back colour. Return presses it when it has the focus, as
// Space does.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);
    void setBackColour(unsigned rgbColour);
    // The old toolkit's colour code, &H00BBGGRR or &H800000nn for system colour nn; it reads back as set.
    void setBackColourCode(quint32 code);
    quint32 backColourCode() const { return m_code; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    quint32 m_code = 0x8000000Fu; // the button face
};

// A frame. A screen reader reads it by its title only where the title shows: a frame placed with its
// title above the window's edge groups controls under a title nobody sees.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent = nullptr);
    QString shownTitle() const;
};

// A line from one point to another, drawn in its own bounding box.
class LineControl : public QWidget {
    Q_OBJECT
public:
    explicit LineControl(QWidget* parent = nullptr);
    void setLine(QPoint from, QPoint to, int width, unsigned rgbColour);
    // The ends in the parent's coordinates; they move with the control.
    QPoint from() const { return pos() + m_from; }
    QPoint to() const { return pos() + m_to; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPoint m_from, m_to; // in the control's own coordinates
    int m_width = 1;
    unsigned m_colour = 0;
};

// An image control: shows its picture at the picture's natural size.
class ImageControl : public QLabel {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);
    void setPicture(const QString& resourcePath);
    QString picturePath() const { return m_path; }

private:
    QString m_path;
};
