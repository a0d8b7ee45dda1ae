#pragma once

#include "Controls.h"
#include "Fonts.h"
#include "Forms.h"
#include "Program.h"
#include "Twips.h"

#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <span>

struct Platform;

// What a window is at design time.
enum class Border {
    FixedSingle,     // fixed size, no minimize and no maximize button
    Sizable,         // sizable, with minimize and maximize buttons
    FixedToolWindow, // fixed size, close box only
    FixedDialog,     // fixed size, a dialog's frame, no minimize and no maximize button
    None,            // no border and no title bar, not in the taskbar
};
enum class WindowIcon { Program, Secondary, None };

struct FormSpec {
    const char16_t* caption = u"";
    int left = 0, top = 0, width = 4800, height = 3600; // twips; the size is the client area
    Border border = Border::Sizable;
    WindowIcon icon = WindowIcon::Program;
    FontSpec font{u"宋体", 9};
    bool defaultPosition = false; // placed by the window system, not at its stored place
    bool showInTaskbar = true;    // a window with no border is never in the taskbar
    const char* picture = nullptr; // background picture: resource path, drawn at the top left, unscaled
};

enum class Kind { Button, Label, TextBox, Combo, Option, Frame, Line, Image };

// One row of a window's table of controls. Places and sizes are in twips, relative to the parent
// (the window, or the frame named in `parent`); a line runs from (left, top) to (x2, y2).
struct ControlRow {
    Kind kind;
    const char* name;
    const char16_t* caption = nullptr;
    int left = 0, top = 0, width = 0, height = 0;
    FontSpec font{};
    unsigned back = kNoColour;
    unsigned fore = kNoColour;
    const char* parent = nullptr;
    int x2 = 0, y2 = 0;
    int lineWidth = 1;
    bool visible = true;
    bool locked = false;       // text boxes: read-only
    bool value = false;        // option buttons: selected at design
    bool handCursor = false;   // link labels
    const char* picture = nullptr; // image controls: resource path, decoded when the window loads
    const char* labelFor = nullptr; // labels: the control this caption stands beside as its label
};

class Form : public QWidget {
    Q_OBJECT
public:
    Form(Program& program, const char* name, const FormSpec& design);
    ~Form() override;

    bool showsInTaskbar() const { return m_showInTaskbar; }
    // The background picture (null when the window has none) and where it comes from.
    const QPixmap& picture() const { return m_picture; }
    QString picturePath() const { return m_picturePath; }

    // The window's load event; runs once each time the window is loaded.
    virtual void Form_Load() {}
    void runLoadEvent();
    bool isUnloaded() const { return m_unloaded; }
    void markUnloaded() { m_unloaded = true; }

    // The usual way out of a window: hide it, then unload it.
    void hideAndUnload();

    // A menu bar above the client area, as the old toolkit's: as high as its menus' titles, as wide as
    // the window. The controls keep their places below it and the window grows by its height. Called
    // once the controls are built; the bar follows its menus as they are added.
    QMenuBar* addMenuBar();

    Program& app;
    Forms& forms() { return app.forms; }
    Platform& platform() { return app.platform; }
    ItemTable& items() { return app.items; }

    // The window's hidden notice menu and its one item, opened by the read-only text guard.
    QMenu* popmenu = nullptr;
    QAction* neirong = nullptr;

protected:
    void build(std::span<const ControlRow> rows);
    template <class T> T* ctl(const char* name) const {
        T* w = findChild<T*>(QString::fromLatin1(name));
        Q_ASSERT_X(w, "Form::ctl", name);
        return w;
    }

    // Event wiring: every handler runs through the registry, which applies the end rule afterwards.
    template <class D> void onClick(QAbstractButton* b, void (D::*h)()) {
        connect(b, &QAbstractButton::clicked, this, [this, h] { handle([this, h] { (static_cast<D*>(this)->*h)(); }); });
    }
    template <class D> void onClick(Label* l, void (D::*h)()) {
        connect(l, &Label::clicked, this, [this, h] { handle([this, h] { (static_cast<D*>(this)->*h)(); }); });
    }
    template <class D> void onClick(ComboBox* c, void (D::*h)()) {
        connect(c, &ComboBox::clicked, this, [this, h] { handle([this, h] { (static_cast<D*>(this)->*h)(); }); });
    }
    template <class D> void onClick(OptionButton* o, int index, void (D::*h)(int)) {
        connect(o, &OptionButton::clickedOn, this,
                [this, h, index] { handle([this, h, index] { (static_cast<D*>(this)->*h)(index); }); });
    }
    template <class D> void onClick(QAbstractButton* b, int index, void (D::*h)(int)) {
        connect(b, &QAbstractButton::clicked, this,
                [this, h, index] { handle([this, h, index] { (static_cast<D*>(this)->*h)(index); }); });
    }
    template <class D> void onTriggered(QAction* a, void (D::*h)()) {
        connect(a, &QAction::triggered, this, [this, h] { handle([this, h] { (static_cast<D*>(this)->*h)(); }); });
    }
    template <class D> void onTimer(QTimer* t, void (D::*h)()) {
        connect(t, &QTimer::timeout, this, [this, h] { handle([this, h] { (static_cast<D*>(this)->*h)(); }); });
    }
    template <class D> void onMouseDown(TextBox* t, void (D::*h)(Qt::MouseButton)) {
        connect(t, &TextBox::mouseDown, this,
                [this, h](Qt::MouseButton b) { handle([this, h, b] { (static_cast<D*>(this)->*h)(b); }); });
    }
    void handle(const std::function<void()>& handler);

    // The hidden menu `popmenu` ("快捷菜单") with its single item `neirong`.
    void addNoticeMenu(const QString& notice);
    // The right-button guard of a text box: disable, enable again, pop the notice menu at the pointer.
    void guardTextBox(TextBox* box, Qt::MouseButton button);

    // Close box: unloads the window unless a window gives it a handler of its own.
    virtual void Form_CloseBox();
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Sizes the menu bar to its menus and the window's width, and moves the client area below it.
    void placeMenuBar(bool growWindow);

    FontSpec m_font;
    bool m_unloaded = false;
    bool m_showInTaskbar = true;
    QString m_picturePath;
    QPixmap m_picture;
    QMenuBar* m_menuBar = nullptr;
    int m_menuBarHeight = 0; // what the controls have been moved down by
};
