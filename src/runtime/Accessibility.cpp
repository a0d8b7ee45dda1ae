#include "Accessibility.h"

#include "Controls.h"
#include "TextUnits.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QKeySequence>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace accessibility {
namespace {
using textunits::Span;

class FrameAccessible : public QAccessibleWidget {
public:
    explicit FrameAccessible(Frame* frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? static_cast<const Frame*>(widget())->shownTitle() : name;
    }
};

// A control that shows text with a caret, as a screen reader reads it. Every question by unit is answered at
// once and from the same units the keys move by: characters, words and sentences from textunits, lines and
// paragraphs as the control lays them out. Qt's own answers loop for ever on some texts (a word question where
// Chinese text starts), put a text box's characters in the wrong places and skip whole runs of Chinese as one
// word. Offsets count the characters of the text as shown, a line break as one.
class TextAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    using QAccessibleWidget::QAccessibleWidget;

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value && characterCount() > 0)
            return content();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value)
            QAccessibleWidget::setText(t, text);
        else if (!readOnly())
            replace(0, characterCount(), text);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (readOnly())
            s.readOnly = true;
        else
            s.editable = true;
        s.selectableText = true;
        return s;
    }

    // The text interface: what is common to every such control.
    QString text(int startOffset, int endOffset) const override {
        const QString all = content();
        if (startOffset < 0 || startOffset > endOffset || endOffset > all.size())
            return {};
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(content().size()); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        // No attributes, over the whole text: a reader that walks the runs of attributes moves on.
        const int length = characterCount();
        if (offset < 0 || offset > length) {
            *startOffset = *endOffset = -1;
            return {};
        }
        *startOffset = 0;
        *endOffset = length;
        return {};
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override {
        return answer(Which::Before, offset, type, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override {
        return answer(Which::After, offset, type, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        return answer(Which::At, offset, type, startOffset, endOffset);
    }

    // The editable text interface: a locked control refuses every change.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (readOnly() || startOffset < 0 || startOffset > endOffset || endOffset > characterCount())
            return;
        replace(startOffset, endOffset, text);
    }

protected:
    // The text as shown.
    virtual QString content() const = 0;
    virtual bool readOnly() const = 0;
    virtual void replace(int startOffset, int endOffset, const QString& text) = 0;
    // The line and the paragraph that hold an offset (0 to the length), as the control shows them.
    virtual Span lineAt(int offset) const = 0;
    virtual Span paragraphAt(int offset) const { return lineAt(offset); }

private:
    enum class Which { At, Before, After };

    // The piece of a layout's units (lines, paragraphs) at, before or after an offset; nothing before the first
    // and after the last, as textunits answers.
    Span near(Span (TextAccessible::*unitAt)(int) const, Which which, int offset, int length) const {
        const Span here = (this->*unitAt)(offset);
        switch (which) {
        case Which::At:
            return here;
        case Which::Before:
            return here.start > 0 ? (this->*unitAt)(here.start - 1) : Span{0, 0};
        case Which::After:
            return here.end < length ? (this->*unitAt)(here.end) : Span{length, length};
        }
        return {};
    }

    QString answer(Which which, int offset, QAccessible::TextBoundaryType type, int* startOffset,
                   int* endOffset) const {
        *startOffset = *endOffset = -1;
        const QString all = content();
        const int length = int(all.size());
        // By convention -2 asks at the caret and -1 at the end.
        if (offset == -2)
            offset = cursorPosition();
        else if (offset == -1)
            offset = length;
        if (offset < 0 || offset > length)
            return {};
        Span span;
        auto fromUnits = [&](textunits::Unit unit) {
            switch (which) {
            case Which::At:
                return textunits::at(all, unit, offset);
            case Which::Before:
                return textunits::before(all, unit, offset);
            case Which::After:
                return textunits::after(all, unit, offset);
            }
            return Span{};
        };
        switch (type) {
        case QAccessible::CharBoundary:
            span = fromUnits(textunits::Unit::Character);
            break;
        case QAccessible::WordBoundary:
            span = fromUnits(textunits::Unit::Word);
            break;
        case QAccessible::SentenceBoundary:
            span = fromUnits(textunits::Unit::Sentence);
            break;
        case QAccessible::LineBoundary:
            span = near(&TextAccessible::lineAt, which, offset, length);
            break;
        case QAccessible::ParagraphBoundary:
            span = near(&TextAccessible::paragraphAt, which, offset, length);
            break;
        case QAccessible::NoBoundary:
            span = fromUnits(textunits::Unit::Line); // the whole text
            break;
        }
        if (span.start < 0 || span.start > span.end || span.end > length)
            return {};
        *startOffset = span.start;
        *endOffset = span.end;
        return all.mid(span.start, span.end - span.start);
    }
};

// The edit field of a list, read as the list's text rather than as a control of its own: the list says what it is
// and what it is labelled; the field, which has the focus and the caret, gives its text and where the caret is. A
// reader reading the list and then the field in it so tells the label, the kind of control and the entry once each.
class LineEditAccessible : public TextAccessible {
public:
    explicit LineEditAccessible(QLineEdit* edit) : TextAccessible(edit, QAccessible::Paragraph) {
        addControllingSignal(u"textChanged(const QString&)"_s);
        addControllingSignal(u"returnPressed()"_s);
    }

    QLineEdit* lineEdit() const { return static_cast<QLineEdit*>(widget()); }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return widget()->accessibleName();
        return TextAccessible::text(t);
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0)
            return;
        *startOffset = lineEdit()->selectionStart();
        *endOffset = *startOffset + int(lineEdit()->selectedText().size());
    }
    int selectionCount() const override { return lineEdit()->hasSelectedText() ? 1 : 0; }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            lineEdit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0)
            lineEdit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return lineEdit()->cursorPosition(); }
    void setCursorPosition(int position) override { lineEdit()->setCursorPosition(position); }
    QRect characterRect(int offset) const override {
        const QString all = content();
        if (offset < 0 || offset >= all.size())
            return {};
        // Measured from the caret, the one place the field tells, by the advance of the text between.
        const QFontMetricsF metrics(lineEdit()->font());
        const QRect caret = lineEdit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int cursor = lineEdit()->cursorPosition();
        const qreal x =
            caret.x() + metrics.horizontalAdvance(all.left(offset)) - metrics.horizontalAdvance(all.left(cursor));
        const qreal width = metrics.horizontalAdvance(all.mid(offset, 1));
        if (width <= 0)
            return {};
        const QRectF r(x, caret.y(), width, metrics.height());
        return QRect(lineEdit()->mapToGlobal(r.topLeft().toPoint()), r.size().toSize());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return lineEdit()->cursorPositionAt(lineEdit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        lineEdit()->setCursorPosition(endIndex);
        lineEdit()->setCursorPosition(startIndex);
    }

protected:
    QString content() const override { return lineEdit()->text(); }
    bool readOnly() const override { return lineEdit()->isReadOnly(); }
    void replace(int startOffset, int endOffset, const QString& text) override {
        lineEdit()->setText(lineEdit()->text().replace(startOffset, endOffset - startOffset, text));
        lineEdit()->setCursorPosition(startOffset + int(text.size()));
    }
    Span lineAt(int) const override { return {0, characterCount()}; }
};

// A multi-line text box. Its characters are where the box draws them: on their lines, wrapped lines included,
// scrolled as shown; its lines are the lines on screen, so that the line read after Up or Down is the one the
// caret moved to.
class TextBoxAccessible : public TextAccessible {
public:
    explicit TextBoxAccessible(TextBox* box) : TextAccessible(box, QAccessible::EditableText) {}

    TextBox* box() const { return static_cast<TextBox*>(widget()); }

    QAccessible::State state() const override {
        QAccessible::State s = TextAccessible::state();
        s.multiLine = true;
        return s;
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        const QTextCursor c = box()->textCursor();
        if (selectionIndex != 0 || !c.hasSelection())
            return;
        *startOffset = c.selectionStart();
        *endOffset = c.selectionEnd();
    }
    int selectionCount() const override { return box()->textCursor().hasSelection() ? 1 : 0; }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex != 0)
            return;
        QTextCursor c = box()->textCursor();
        c.clearSelection();
        box()->setTextCursor(c);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0)
            return;
        QTextCursor c = box()->textCursor();
        c.setPosition(clamp(startOffset));
        c.setPosition(clamp(endOffset), QTextCursor::KeepAnchor);
        box()->setTextCursor(c);
    }
    int cursorPosition() const override { return box()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor c = box()->textCursor();
        c.setPosition(clamp(position));
        box()->setTextCursor(c);
    }

    QRect characterRect(int offset) const override {
        if (offset < 0 || offset >= characterCount())
            return {};
        const QTextBlock block = laidOutBlock(offset);
        const QTextLine line = lineOf(block, offset);
        if (!line.isValid())
            return {};
        // The box's own caret place before the character: its left edge, the top and the height of its line.
        QTextCursor at(box()->document());
        at.setPosition(offset);
        const QRect caret = box()->cursorRect(at);
        const int inBlock = offset - block.position();
        qreal width = 0;
        if (inBlock < block.length() - 1) {
            const int next = block.layout()->nextCursorPosition(inBlock);
            width = line.cursorToX(next) - line.cursorToX(inBlock);
        } else {
            width = QFontMetricsF(box()->font()).horizontalAdvance(u' '); // the line break, after the line's end
        }
        const QRect r(caret.left(), caret.top(), qMax(1, qRound(width)), caret.height());
        return QRect(box()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint inside = box()->viewport()->mapFromGlobal(point);
        if (!box()->viewport()->rect().contains(inside))
            return -1;
        // The caret place nearest the point lies before or after the character under it.
        const int nearest = box()->cursorForPosition(inside).position();
        const QString all = content();
        for (const int offset : {nearest, textunits::before(all, textunits::Unit::Character, nearest).start})
            if (offset >= 0 && characterRect(offset).contains(point))
                return offset;
        return -1;
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        setCursorPosition(endIndex);
        setCursorPosition(startIndex);
    }

    // As many as the text has, without building it (a reader asks at every character it measures).
    int characterCount() const override { return box()->document()->characterCount() - 1; }

protected:
    QString content() const override { return box()->toPlainText(); }
    bool readOnly() const override { return box()->isReadOnly(); }
    void replace(int startOffset, int endOffset, const QString& text) override {
        QTextCursor c(box()->document());
        c.setPosition(startOffset);
        c.setPosition(endOffset, QTextCursor::KeepAnchor);
        c.insertText(text);
        box()->setTextCursor(c);
    }
    Span lineAt(int offset) const override {
        const QTextBlock block = laidOutBlock(offset);
        const QTextLine line = lineOf(block, offset);
        if (!line.isValid())
            return paragraphAt(offset);
        const int start = block.position() + line.textStart();
        // The paragraph's line break belongs to its last line.
        if (line.lineNumber() == block.layout()->lineCount() - 1)
            return {start, paragraphAt(offset).end};
        return {start, start + line.textLength()};
    }
    Span paragraphAt(int offset) const override {
        const QTextBlock block = box()->document()->findBlock(offset);
        const int start = block.position();
        return {start, qMin(start + block.length(), characterCount())};
    }

private:
    int clamp(int offset) const { return qBound(0, offset, characterCount()); }
    // The paragraph holding the offset, with its lines laid out (the box lays out only what it has shown).
    QTextBlock laidOutBlock(int offset) const {
        const QTextBlock block = box()->document()->findBlock(offset);
        if (block.isValid() && block.layout()->lineCount() == 0)
            box()->document()->documentLayout()->blockBoundingRect(block);
        return block;
    }
    static QTextLine lineOf(const QTextBlock& block, int offset) {
        if (!block.isValid())
            return {};
        return block.layout()->lineForTextPosition(offset - block.position());
    }
};

// A list: an editable combo box named by nothing but the label tied to it (the caption beside it or the title of
// its frame); its entry is its value and the text of its field. Qt's own names it by its entry, which a reader then
// reads twice, as the list's name and as the field's text.
class ComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(ComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    ComboBox* list() const { return static_cast<ComboBox*>(widget()); }
    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return widget()->accessibleName();
        case QAccessible::Value:
            return list()->text();
        case QAccessible::Accelerator:
            return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        default:
            return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = list()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }
    // The list of entries, then the field.
    int childCount() const override { return 2; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(list()->view());
        if (index == 1)
            return QAccessible::queryAccessibleInterface(list()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        if (child->object() == list()->view())
            return 0;
        if (child->object() == list()->lineEdit())
            return 1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QLineEdit* field = list()->lineEdit();
        return QRect(field->mapToGlobal(QPoint(0, 0)), field->size()).contains(x, y) ? child(1) : nullptr;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& actionName) override {
        if (actionName != showMenuAction() && actionName != pressAction())
            return;
        if (list()->view()->isVisible())
            list()->hidePopup();
        else
            list()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (className == QLatin1String("Frame"))
        if (auto* frame = qobject_cast<Frame*>(object))
            return new FrameAccessible(frame);
    if (className == QLatin1String("TextBox"))
        if (auto* box = qobject_cast<TextBox*>(object))
            return new TextBoxAccessible(box);
    if (className == QLatin1String("ComboBox"))
        if (auto* list = qobject_cast<ComboBox*>(object))
            return new ComboBoxAccessible(list);
    if (className == QLatin1String("QLineEdit"))
        if (auto* edit = qobject_cast<QLineEdit*>(object); edit && qobject_cast<ComboBox*>(edit->parentWidget()))
            return new LineEditAccessible(edit);
    return nullptr;
}
} // namespace

Untold::Untold(bool untold) : m_untold(untold) {
    if (m_untold)
        m_told = QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
}

Untold::~Untold() {
    if (m_untold)
        QAccessible::installUpdateHandler(m_told);
}

void install() {
    static const bool installed = (QAccessible::installFactory(factory), true);
    Q_UNUSED(installed);
}
} // namespace accessibility
