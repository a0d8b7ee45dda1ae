#include "Accessibility.h"

#include "Controls.h"
#include "TextUnits.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace accessibility {
namespace {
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

// A one-line edit field, as Qt reads one, except for the questions by unit (character, word, sentence,
// line): Qt's own answers loop for ever on some texts (a word question where Chinese text starts), and a
// screen reader asks them at every key. Here they come from textunits, which always answers.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {
        addControllingSignal(u"textChanged(const QString&)"_s);
        addControllingSignal(u"returnPressed()"_s);
    }

    QLineEdit* lineEdit() const { return static_cast<QLineEdit*>(widget()); }
    bool shows() const { return lineEdit()->echoMode() == QLineEdit::Normal; }

    QString text(QAccessible::Text t) const override {
        QString str;
        if (t == QAccessible::Value) {
            if (shows())
                str = lineEdit()->text();
            else if (lineEdit()->echoMode() != QLineEdit::NoEcho)
                str = QString(lineEdit()->text().size(), u'*');
        }
        if (str.isEmpty())
            str = QAccessibleWidget::text(t);
        if (str.isEmpty() && t == QAccessible::Description)
            str = lineEdit()->placeholderText();
        return str;
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        lineEdit()->setText(text);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (lineEdit()->isReadOnly())
            s.readOnly = true;
        else
            s.editable = true;
        if (!shows())
            s.passwordEdit = true;
        s.selectableText = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    // The edit field of a list is read with the list's label: the caption tied to the list, or the title
    // of the frame it stands in.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override {
        auto found = QAccessibleWidget::relations(match);
        if (match & QAccessible::Label)
            if (auto* list = qobject_cast<QComboBox*>(widget()->parentWidget()))
                if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list))
                    found += iface->relations(QAccessible::Label);
        return found;
    }

    // The text interface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0)
            return;
        *startOffset = lineEdit()->selectionStart();
        *endOffset = *startOffset + int(lineEdit()->selectedText().size());
    }
    int selectionCount() const override { return lineEdit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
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
    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset || !shows())
            return {};
        return lineEdit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(lineEdit()->text().size()); }
    QRect characterRect(int offset) const override {
        const QString all = lineEdit()->text();
        if (!shows() || offset < 0 || offset >= all.size())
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
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override {
        return answer(&textunits::before, offset, type, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override {
        return answer(&textunits::after, offset, type, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        return answer(&textunits::at, offset, type, startOffset, endOffset);
    }

    // The editable text interface.
    void deleteText(int startOffset, int endOffset) override {
        lineEdit()->setText(lineEdit()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override {
        lineEdit()->setText(lineEdit()->text().insert(offset, text));
        lineEdit()->setCursorPosition(offset + int(text.size()));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        lineEdit()->setText(lineEdit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    using Finder = textunits::Span (*)(const QString&, textunits::Unit, int);
    QString answer(Finder find, int offset, QAccessible::TextBoundaryType type, int* startOffset,
                   int* endOffset) const {
        *startOffset = *endOffset = -1;
        if (!shows())
            return {};
        const QString all = lineEdit()->text();
        // By convention -2 asks at the caret and -1 at the end.
        if (offset == -2)
            offset = cursorPosition();
        else if (offset == -1)
            offset = int(all.size());
        textunits::Unit unit = textunits::Unit::Line;
        switch (type) {
        case QAccessible::CharBoundary:
            unit = textunits::Unit::Character;
            break;
        case QAccessible::WordBoundary:
            unit = textunits::Unit::Word;
            break;
        case QAccessible::SentenceBoundary:
            unit = textunits::Unit::Sentence;
            break;
        case QAccessible::ParagraphBoundary:
        case QAccessible::LineBoundary:
        case QAccessible::NoBoundary:
            break; // one line: the paragraph, the line and the whole text are the same
        }
        const textunits::Span span = find(all, unit, offset);
        *startOffset = span.start;
        *endOffset = span.end;
        return span.start < 0 ? QString() : all.mid(span.start, span.end - span.start);
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (className == QLatin1String("Frame"))
        if (auto* frame = qobject_cast<Frame*>(object))
            return new FrameAccessible(frame);
    if (className == QLatin1String("QLineEdit"))
        if (auto* edit = qobject_cast<QLineEdit*>(object))
            return new LineEditAccessible(edit);
    return nullptr;
}
} // namespace

void install() {
    static const bool installed = (QAccessible::installFactory(factory), true);
    Q_UNUSED(installed);
}
} // namespace accessibility
