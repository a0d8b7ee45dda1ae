#include "Form.h"

#include "platform/WindowStack.h"

#include <QActionEvent>
#include <QCloseEvent>
#include <QCursor>
#include <QIcon>
#include <QMap>
#include <QPainter>
#include <QShowEvent>

using namespace Qt::StringLiterals;

namespace {
QIcon iconFrom(const QString& stem) {
    QIcon icon;
    icon.addFile(u":/pictures/%1-32.png"_s.arg(stem), QSize(32, 32));
    icon.addFile(u":/pictures/%1-64.png"_s.arg(stem), QSize(64, 64));
    return icon;
}

QIcon iconFor(WindowIcon icon) {
    switch (icon) {
    case WindowIcon::Program:
        return iconFrom(u"app-icon"_s);
    case WindowIcon::Secondary:
        return iconFrom(u"window-icon"_s);
    case WindowIcon::None:
        break;
    }
    return {};
}

QCursor linkCursor() {
    static const QPixmap pm(u":/pictures/link-cursor.png"_s);
    if (pm.isNull())
        return QCursor(Qt::PointingHandCursor);
    return QCursor(pm, 9, 1);
}

void setColours(QWidget* w, unsigned back, unsigned fore) {
    QPalette p = w->palette();
    if (back != kNoColour) {
        p.setColor(QPalette::Window, toQColor(back));
        p.setColor(QPalette::Button, toQColor(back));
        w->setAutoFillBackground(true);
    }
    if (fore != kNoColour) {
        p.setColor(QPalette::WindowText, toQColor(fore));
        p.setColor(QPalette::ButtonText, toQColor(fore));
        p.setColor(QPalette::Text, toQColor(fore));
    }
    w->setPalette(p);
}
// A menu bar that tells its window when its titles or its look change, once it has taken the change in.
class MenuBar : public QMenuBar {
public:
    MenuBar(QWidget* window, std::function<void(bool)> changed) : QMenuBar(window), m_changed(std::move(changed)) {}

protected:
    void actionEvent(QActionEvent* e) override {
        QMenuBar::actionEvent(e);
        m_changed(true);
    }
    void changeEvent(QEvent* e) override {
        QMenuBar::changeEvent(e);
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
            m_changed(false);
    }

private:
    std::function<void(bool)> m_changed;
};
} // namespace

Form::Form(Program& program, const char* name, const FormSpec& design) : QWidget(nullptr), app(program), m_font(design.font) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QString::fromUtf16(design.caption));
    setFont(design.font.toFont());
    Qt::WindowFlags flags = Qt::Window;
    switch (design.border) {
    case Border::Sizable:
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint;
        break;
    case Border::FixedSingle:
    case Border::FixedToolWindow:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        break;
    case Border::FixedDialog:
        // A dialog of its own, with no owner: the window system frames it as a dialog.
        flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                Qt::WindowCloseButtonHint;
        break;
    case Border::None:
        flags = Qt::Tool | Qt::FramelessWindowHint;
        break;
    }
    setWindowFlags(flags);
    const QSize size = twips::size(design.width, design.height);
    if (design.border == Border::Sizable || design.border == Border::None)
        resize(size);
    else
        setFixedSize(size);
    if (!design.defaultPosition)
        move(twips::point(design.left, design.top));
    if (design.icon != WindowIcon::None)
        setWindowIcon(iconFor(design.icon));
    m_showInTaskbar = design.showInTaskbar && design.border != Border::None;
    if (design.picture) {
        m_picturePath = QString::fromLatin1(design.picture);
        m_picture = QPixmap(m_picturePath);
    }
}

Form::~Form() {
    // The bar goes while the window it reports to is whole.
    delete m_menuBar;
}

void Form::runLoadEvent() {
    Form_Load();
}

void Form::build(std::span<const ControlRow> rows) {
    QMap<QString, QWidget*> byName;
    for (const ControlRow& r : rows) {
        QWidget* parent = this;
        if (r.parent)
            parent = byName.value(QString::fromLatin1(r.parent), this);
        QWidget* w = nullptr;
        const QString caption = r.caption ? QString::fromUtf16(r.caption) : QString();
        switch (r.kind) {
        case Kind::Button: {
            auto* b = new CommandButton(parent);
            b->setText(caption);
            if (r.back != kNoColour)
                b->setBackColour(r.back);
            w = b;
            break;
        }
        case Kind::Label: {
            auto* l = new Label(parent);
            l->setCaption(caption);
            if (r.handCursor) {
                l->setCursor(linkCursor());
                l->setWordWrap(false); // a link stays on its one line
            }
            w = l;
            break;
        }
        case Kind::TextBox: {
            auto* t = new TextBox(parent);
            t->setText(caption);
            t->setLocked(r.locked);
            w = t;
            break;
        }
        case Kind::Combo: {
            auto* c = new ComboBox(parent);
            c->setText(caption);
            w = c;
            break;
        }
        case Kind::Option: {
            auto* o = new OptionButton(parent);
            o->setText(caption);
            o->setChecked(r.value);
            w = o;
            break;
        }
        case Kind::Frame: {
            auto* f = new Frame(parent);
            f->setTitle(caption);
            w = f;
            break;
        }
        case Kind::Line: {
            auto* l = new LineControl(parent);
            l->setObjectName(QString::fromLatin1(r.name));
            l->setLine(twips::point(r.left, r.top), twips::point(r.x2, r.y2), r.lineWidth,
                       r.fore == kNoColour ? 0u : r.fore);
            w = l;
            break;
        }
        case Kind::Image: {
            auto* i = new ImageControl(parent);
            i->setGeometry(twips::rect(r.left, r.top, r.width, r.height));
            if (r.picture)
                i->setPicture(QString::fromLatin1(r.picture));
            w = i;
            break;
        }
        }
        w->setObjectName(QString::fromLatin1(r.name));
        if (r.kind != Kind::Line && r.kind != Kind::Image)
            w->setGeometry(twips::rect(r.left, r.top, r.width, r.height));
        w->setFont(r.font.isSet() ? r.font.toFont() : m_font.toFont());
        if (r.kind != Kind::Button && r.kind != Kind::Line)
            setColours(w, r.back, r.fore);
        else if (r.kind == Kind::Button && r.fore != kNoColour)
            setColours(w, kNoColour, r.fore);
        if (!r.visible)
            w->setVisible(false);
        byName.insert(QString::fromLatin1(r.name), w);
    }
    // A caption beside a list or a text box is that control's label: a screen reader reads the control with
    // it. An option shows only its circle and is named by its caption instead; labelled by it as well, it would
    // be read twice.
    for (const ControlRow& r : rows) {
        if (!r.labelFor)
            continue;
        auto* label = qobject_cast<Label*>(byName.value(QString::fromLatin1(r.name)));
        QWidget* labelled = byName.value(QString::fromLatin1(r.labelFor));
        if (!label || !labelled)
            continue;
        if (qobject_cast<OptionButton*>(labelled))
            labelled->setAccessibleName(label->text());
        else
            label->setBuddy(labelled);
    }
    // Images sit behind every other control.
    for (QWidget* w : byName)
        if (qobject_cast<ImageControl*>(w))
            w->lower();
}

void Form::hideAndUnload() {
    forms().hideForm(*this);
    forms().unload(this);
}

void Form::handle(const std::function<void()>& handler) { forms().runHandler(handler); }

QMenuBar* Form::addMenuBar() {
    m_menuBar = new MenuBar(this, [this](bool titlesChanged) { placeMenuBar(titlesChanged); });
    m_menuBar->setObjectName(u"menuBar"_s);
    // The bar belongs to the window, as in the old toolkit, also where the desktop offers a global one.
    m_menuBar->setNativeMenuBar(false);
    placeMenuBar(true);
    return m_menuBar;
}

void Form::placeMenuBar(bool growWindow) {
    if (!m_menuBar)
        return;
    // The bar's size hint lays its titles out over the window's width, in rows when they do not fit.
    const int height = m_menuBar->actions().isEmpty() ? 0 : m_menuBar->sizeHint().height();
    const int delta = height - m_menuBarHeight;
    if (delta != 0) {
        m_menuBarHeight = height;
        for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != m_menuBar && !w->isWindow())
                w->move(w->pos() + QPoint(0, delta));
        if (growWindow) {
            if (minimumSize() == maximumSize())
                setFixedSize(width(), this->height() + delta);
            else
                resize(width(), this->height() + delta);
        }
    }
    m_menuBar->setGeometry(0, 0, width(), height);
}

void Form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    placeMenuBar(false);
}

void Form::addNoticeMenu(const QString& notice) {
    popmenu = new QMenu(u"快捷菜单"_s, this);
    popmenu->setObjectName(u"popmenu"_s);
    neirong = popmenu->addAction(notice);
    neirong->setObjectName(u"neirong"_s);
}

void Form::guardTextBox(TextBox* box, Qt::MouseButton button) {
    if (button != Qt::RightButton)
        return;
    box->setEnabled(false);
    box->setEnabled(true);
    // The notice opens at the pointer and the press is over only when the menu has closed, chosen or
    // dismissed.
    if (popmenu)
        popmenu->exec(QCursor::pos());
}

void Form::Form_CloseBox() { forms().unload(this); }

void Form::showEvent(QShowEvent* e) {
    // Comes before the window is mapped, every time it is shown: the window system forgets a
    // window's taskbar state when it is hidden, and a new native window takes its title afresh.
    if (!e->spontaneous()) {
        keepEmptyTitleEmpty(this);
        if (!m_showInTaskbar)
            keepOutOfTaskbar(this);
    }
    QWidget::showEvent(e);
}

void Form::paintEvent(QPaintEvent* e) {
    if (!m_picture.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_picture);
    }
    QWidget::paintEvent(e);
}

void Form::closeEvent(QCloseEvent* e) {
    // Only the window system closes a window; the program hides and unloads instead.
    e->ignore();
    if (m_unloaded)
        return;
    forms().runCloseBox(*this, [this] { Form_CloseBox(); });
}
