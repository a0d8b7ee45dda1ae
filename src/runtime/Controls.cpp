#include "Controls.h"

#include "Accessibility.h"
#include "Fonts.h"
#include "TextUnits.h"
#include "Twips.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QSyntaxHighlighter>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace {
// Ctrl+Right and Ctrl+Left, with Shift or without: where the caret goes from `position` in `text`, or -1 for
// any other key. Set in `select` whether the move selects.
int wordMove(const QKeyEvent* e, const QString& text, int position, bool* select) {
    *select = e->matches(QKeySequence::SelectNextWord) || e->matches(QKeySequence::SelectPreviousWord);
    if (e->matches(QKeySequence::MoveToNextWord) || e->matches(QKeySequence::SelectNextWord))
        return textunits::nextWordEnd(text, position);
    if (e->matches(QKeySequence::MoveToPreviousWord) || e->matches(QKeySequence::SelectPreviousWord))
        return textunits::previousWordStart(text, position);
    return -1;
}

QString forDisplay(QString s) {
    s.replace(u"\r\n"_s, u"\n"_s);
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// Keeps every character of a text box in its 宋体 columns (fonts::columnFormats), so that tables laid
// out with blanks stay in line. The spacing lives in the layout's own formats, not in the text: what the
// box reads back is untouched, and typed text gets its columns as it comes.
class ColumnKeeper : public QSyntaxHighlighter {
public:
    explicit ColumnKeeper(QPlainTextEdit* box) : QSyntaxHighlighter(box->document()), m_box(box) {
        box->installEventFilter(this);
    }

protected:
    void highlightBlock(const QString& text) override {
        for (const QTextLayout::FormatRange& r : fonts::columnFormats(text, m_box->font()))
            setFormat(r.start, r.length, r.format);
    }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == m_box && e->type() == QEvent::FontChange) {
            // A new face, new spacing. The document reports it as changed content, which the box would take
            // for typing and read back with its line breaks made CR LF; nothing was typed.
            const QSignalBlocker quiet(m_box->document());
            rehighlight();
        }
        return QSyntaxHighlighter::eventFilter(watched, e);
    }

private:
    QPlainTextEdit* m_box;
};
} // namespace

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {
    accessibility::install();
    new ColumnKeeper(this);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The old toolkit's text box never takes Tab: Tab and Shift+Tab move on to the next and the previous
    // control, also from a box the candidate types in.
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_setting)
            return;
        // The candidate typed: the box's text is what the widget now holds, with CR LF line breaks.
        QString typed = toPlainText();
        typed.replace(QLatin1Char('\n'), u"\r\n"_s);
        m_text = typed;
    });
}

void TextBox::setText(const QString& text) {
    // A text set while the box is hidden (its window loading, say) is read when the box shows.
    const accessibility::Untold untold(!isVisible());
    m_setting = true;
    m_text = text;
    setPlainText(forDisplay(text));
    m_setting = false;
}

void TextBox::setLocked(bool locked) {
    setReadOnly(locked);
    // Read-only, Qt's box takes the mouse only; the old toolkit's locked box keeps its caret for the keys.
    if (locked)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TextBox::keyPressEvent(QKeyEvent* e) {
    bool select = false;
    const int to = wordMove(e, toPlainText(), textCursor().position(), &select);
    if (to >= 0) {
        QTextCursor c = textCursor();
        c.setPosition(to, select ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
        setTextCursor(c);
        e->accept();
        return;
    }
    // Space types nothing into a locked box; Qt's read-only box would turn a page instead and leave the caret
    // behind.
    if (isReadOnly() && e->key() == Qt::Key_Space) {
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void TextBox::inputMethodEvent(QInputMethodEvent* e) {
    // Qt's read-only box takes what an input method commits (Chinese typed with it) as long as it can be selected
    // with the mouse; a locked box takes nothing.
    if (isReadOnly()) {
        e->ignore();
        return;
    }
    QPlainTextEdit::inputMethodEvent(e);
}

bool TextBox::canInsertFromMimeData(const QMimeData* source) const {
    return !isReadOnly() && source && source->hasText() && !source->text().isEmpty();
}

void TextBox::insertFromMimeData(const QMimeData* source) {
    // Every paste comes here. An empty clipboard, or one that the program that copied has left behind on
    // ending, offers no format at all, and Qt's own paste does not survive that (it reads the first format
    // of an empty list); nor does it need more than the text, which is all a text box shows.
    if (!canInsertFromMimeData(source))
        return;
    QMimeData text;
    text.setText(source->text());
    QPlainTextEdit::insertFromMimeData(&text);
}

void TextBox::mousePressEvent(QMouseEvent* e) {
    // The window system has already given the box the focus for this press. A handler that disables
    // the box during the press (the read-only guard) sends the focus on to the next control, and
    // enabling the box again does not bring it back: the candidate's typing would go elsewhere.
    const QPointer<QWidget> focusBefore = QApplication::focusWidget();
    m_inPress = true;
    m_disabledInPress = false;
    emit mouseDown(e->button());
    m_inPress = false;
    if (m_disabledInPress) {
        if (focusBefore == this && isEnabled() && isVisible() && !hasFocus())
            setFocus(Qt::MouseFocusReason);
        // The handler took the press: no caret move, no edit menu; text, selection and scroll stay.
        m_suppressMenu = true;
        e->accept();
        return;
    }
    QPlainTextEdit::mousePressEvent(e);
}

void TextBox::contextMenuEvent(QContextMenuEvent* e) {
    if (m_suppressMenu) {
        m_suppressMenu = false;
        e->accept();
        return;
    }
    QPlainTextEdit::contextMenuEvent(e);
}

void TextBox::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange && !isEnabled() && m_inPress)
        m_disabledInPress = true;
    QPlainTextEdit::changeEvent(e);
}

Label::Label(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setCaption(const QString& c) {
    const accessibility::Untold untold(!isVisible());
    m_caption = c;
    setText(forDisplay(c));
    // A screen reader reads a label by what it shows, ampersands and all (a caption set at run time
    // included); a plain-text label has no mnemonic to strip.
    setAccessibleName(text());
}

qreal Label::layOutCaption(QTextLayout& layout, qreal width) const {
    QString shown = text();
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    const QFont f = font();
    QTextOption option(QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setText(shown);
    layout.setFont(f);
    layout.setTextOption(option);
    layout.setFormats(fonts::columnFormats(shown, f));
    const int pitch = fonts::linePitch(f);
    const qreal baseline = fonts::baselineInLine(f);
    qreal top = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, top + baseline - line.ascent()));
        top += pitch;
    }
    layout.endLayout();
    return top;
}

QMargins Label::captionMargins() const {
    const QRect inside = contentsRect();
    return QMargins(inside.left(), inside.top(), width() - 1 - inside.right(), height() - 1 - inside.bottom()) +
           margin();
}

QSize Label::sizeHint() const {
    QTextLayout layout;
    const QMargins frame = captionMargins();
    const qreal height = layOutCaption(layout, wordWrap() ? qMax(0, width() - frame.left() - frame.right()) : 1e6);
    qreal widest = 0;
    for (int i = 0; i < layout.lineCount(); ++i)
        widest = qMax(widest, layout.lineAt(i).naturalTextWidth());
    return QSize(qCeil(widest), qCeil(height)).grownBy(frame);
}

int Label::heightForWidth(int w) const {
    QTextLayout layout;
    const QMargins frame = captionMargins();
    return qCeil(layOutCaption(layout, qMax(0, w - frame.left() - frame.right()))) + frame.top() + frame.bottom();
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect inside = rect() - captionMargins();
    QTextLayout layout;
    const qreal height = layOutCaption(layout, inside.width());
    qreal top = inside.top();
    // Whole pixels: a baseline between two rows would blur the caption and push it a row down.
    if (alignment() & Qt::AlignVCenter)
        top += qFloor((inside.height() - height) / 2);
    else if (alignment() & Qt::AlignBottom)
        top += qFloor(inside.height() - height);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.setClipRect(inside);
    layout.draw(&painter, QPointF(inside.left(), top));
}

void Label::mousePressEvent(QMouseEvent* e) {
    m_pressed = e->button() == Qt::LeftButton;
    QLabel::mousePressEvent(e);
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(e);
    if (click)
        emit clicked();
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    accessibility::install();
    {
        // Making the edit field, Qt tells a reader its empty text was inserted.
        const accessibility::Untold untold;
        setEditable(true);
    }
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setDuplicatesEnabled(true);
    // With a placeholder, Qt leaves the list without a current entry when the first one is added, as the old
    // toolkit's list does, instead of putting that entry into the field and telling a screen reader of a text
    // that is gone again at once. The placeholder itself never shows: the field covers it.
    setPlaceholderText(u" "_s);
    lineEdit()->installEventFilter(this);
    // The edit field takes the focus the list is given, rather than the list holding it for the field: a
    // screen reader is told of the focus on the object whose caret then moves, and follows it from the first
    // Home or arrow key. The keys the field leaves (Up, Down, Page Up, Page Down, F4) go on to the list.
    lineEdit()->setFocusProxy(nullptr);
    setFocusProxy(lineEdit());
    // Left alone, the combo box treats the end of an edit (focus leaving, Return) as a choice from the
    // list when the typed text matches an entry. The old toolkit ran nothing there.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    // Only a choice from the list is a Click: activated comes from the popup list and from the arrow
    // keys, never from typing; Return is kept from the line edit below.
    connect(this, &QComboBox::activated, this, [this](int) { emit clicked(); });
}

bool ComboBox::eventFilter(QObject* watched, QEvent* e) {
    if (watched == lineEdit() && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            return true;
        QLineEdit* edit = lineEdit();
        bool select = false;
        const int from = edit->cursorPosition();
        const int to = wordMove(k, edit->text(), from, &select);
        if (to >= 0) {
            if (select) {
                // The selection grows or shrinks from where it was anchored.
                int anchor = from;
                if (edit->hasSelectedText())
                    anchor = from == edit->selectionStart() ? edit->selectionEnd() : edit->selectionStart();
                edit->setSelection(anchor, to - anchor);
            } else {
                edit->setCursorPosition(to);
            }
            return true;
        }
    }
    if (watched == lineEdit() && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
        // The list draws its focus frame for the field's focus.
        update();
        if (QComboBox::eventFilter(watched, e))
            return true;
        // The field selects its text as the focus arrives by Tab and drops the selection as the focus leaves, and
        // would tell a reader so before the focus itself has moved: a reader hears the entry, then the list, then
        // the entry again, or "unselected" as it leaves. The focus, when it is told, carries the selection with it.
        const accessibility::Untold untold;
        return static_cast<QObject*>(watched)->event(e);
    }
    return QComboBox::eventFilter(watched, e);
}

void ComboBox::makeCurrent(int index) {
    if (index == currentIndex())
        return;
    // Qt tells a screen reader the list's value changed, even when the entry is the text the field shows already.
    const accessibility::Untold untold(itemText(index) == currentText());
    setCurrentIndex(index);
}

void ComboBox::setText(const QString& text) {
    const QSignalBlocker block(this);
    // A list filled or set while it is hidden (its window loading, say) is read when it shows.
    const accessibility::Untold untold(!isVisible());
    // When the text is an entry of the list, that entry becomes the current one, so the arrow keys
    // move on from what the candidate sees rather than from the top of the list. Qt puts the current entry's text
    // into the field each time it is asked to, and tells a screen reader so whether or not it changes: it is
    // asked only for a change.
    makeCurrent(findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    if (currentText() != text)
        setEditText(text);
}

void ComboBox::addItemKeepText(const QString& item) {
    const QSignalBlocker block(this);
    const accessibility::Untold untold(!isVisible());
    const QString keep = currentText();
    const int keepIndex = currentIndex();
    // An entry added never becomes the current one by itself (see the placeholder), so the text stays.
    addItem(item);
    // A text the program set before the list held it becomes the current entry once the list does, as
    // when it is set afterwards.
    makeCurrent(keepIndex == -1 && item == keep ? count() - 1 : keepIndex);
    if (currentText() != keep)
        setEditText(keep);
}

void ComboBox::clearList() {
    const QSignalBlocker block(this);
    const QString before = currentText();
    // Emptied, Qt empties the field and tells a screen reader of the text and of the list's value more than once,
    // and even when the field was empty already. The reader hears of it once, as it happened, and only where it
    // can see the list.
    {
        const accessibility::Untold untold;
        clear();
        setEditText(QString());
    }
    if (before.isEmpty() || !isVisible())
        return;
    QAccessibleTextRemoveEvent removed(lineEdit(), 0, before);
    removed.setCursorPosition(0);
    QAccessible::updateAccessibility(&removed);
    QAccessibleValueChangeEvent emptied(this, QString());
    QAccessible::updateAccessibility(&emptied);
}

QStringList ComboBox::items() const {
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << itemText(i);
    return out;
}

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            emit clickedOn();
    });
}

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }

void CommandButton::keyPressEvent(QKeyEvent* e) {
    // Return presses the focused button, as Space does; held down, it presses it once.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!e->isAutoRepeat())
            click();
        e->accept();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void CommandButton::setBackColour(unsigned c) {
    QPalette p = palette();
    p.setColor(QPalette::Button, toQColor(c));
    setPalette(p);
    setAutoFillBackground(true);
}

void CommandButton::setBackColourCode(quint32 code) {
    m_code = code;
    if (!(code & 0x80000000u)) {
        setBackColour(bgr(code));
        return;
    }
    // The few system colours the windows name, from the palette of the style in use.
    QPalette::ColorRole role = QPalette::Button;
    switch (code & 0xFF) {
    case 0x14: // three-dimensional highlight
        role = QPalette::Light;
        break;
    case 0x13: // inactive caption text
        role = QPalette::Mid;
        break;
    case 0x0A: // active border
        role = QPalette::Midlight;
        break;
    default:
        break;
    }
    QPalette p = palette();
    p.setColor(QPalette::Button, QApplication::palette().color(role));
    setPalette(p);
    setAutoFillBackground(true);
}

Frame::Frame(QWidget* parent) : QGroupBox(parent) { accessibility::install(); }

QString Frame::shownTitle() const {
    if (title().isEmpty())
        return {};
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect label = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    const QPoint centre = mapTo(window(), label.center());
    if (!window()->rect().contains(centre))
        return {};
    // The title shows a mnemonic underlined rather than its ampersand; a doubled one shows as one.
    QString shown;
    const QString t = title();
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t.at(i) == QLatin1Char('&') && ++i == t.size())
            break;
        shown += t.at(i);
    }
    return shown;
}

LineControl::LineControl(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void LineControl::setLine(QPoint from, QPoint to, int width, unsigned colour) {
    m_width = width;
    m_colour = colour;
    const int pad = width;
    setGeometry(QRect(from, to).normalized().adjusted(-pad, -pad, pad, pad));
    m_from = from - pos();
    m_to = to - pos();
    update();
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(toQColor(m_colour), m_width));
    p.drawLine(m_from, m_to);
}

ImageControl::ImageControl(QWidget* parent) : QLabel(parent) { setAlignment(Qt::AlignLeft | Qt::AlignTop); }

void ImageControl::setPicture(const QString& path) {
    m_path = path;
    const QPixmap pm(path);
    setPixmap(pm);
    if (!pm.isNull())
        resize(pm.size());
}
