/*
 * Paints mock desktop-application controls onto a caller's QPainter: window frames with title
 * bars, buttons, text boxes, check and radio boxes, lists, scroll bars, tabs, menu and status
 * bars, toolbar glyphs, drums and table grids. Each helper takes the painter and a target
 * rectangle and draws at once. Most wrap their pen, brush and font changes in save()/restore(), so
 * the caller's painter state comes back unchanged. Text goes through text() with the ui() font,
 * and widths measured with textWidth() drive the layout of check, radio, group, tabs, menuBar,
 * statusBar and grid. window() and tabs() return their inner rectangle so callers can nest further
 * pieces inside.
 */
#include "kit.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>

namespace kit {

// Builds the proportional UI font from a fixed family name, sized in pixels rather than points. If
// the family is absent, Qt substitutes another font, and later width measurements reflect
// whichever font actually resolved.
QFont ui(int px, bool bold)
{
    QFont f(QStringLiteral("WenQuanYi Zen Hei"));
    f.setPixelSize(px);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Same as ui() but with a fixed-pitch family; the TypeWriter hint steers Qt's substitution toward
// a monospace fallback when the family is absent.
QFont mono(int px, bool bold)
{
    QFont f(QStringLiteral("WenQuanYi Zen Hei Mono"));
    f.setPixelSize(px);
    f.setBold(bold);
    f.setStyleHint(QFont::TypeWriter);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Width of s in font, in pixels. Callers that size a box to its label pass ui(px), which is the
// font text() draws with when bold is false, so the box and the drawn text agree.
int textWidth(const QFont &font, const QString &s)
{
    return QFontMetrics(font).horizontalAdvance(s);
}

// save/restore keeps the font and pen set here from leaking into the caller's painter.
void text(QPainter &p, const QRect &r, const QString &s, Qt::Alignment align,
          int px, const QColor &color, bool bold)
{
    p.save();
    p.setFont(ui(px, bold));
    p.setPen(color);
    p.drawText(r, int(align), s);
    p.restore();
}

// Same as text() but always top-left aligned with word wrap inside r.
void paragraph(QPainter &p, const QRect &r, const QString &s, int px,
               const QColor &color, bool bold)
{
    p.save();
    p.setFont(ui(px, bold));
    p.setPen(color);
    p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, s);
    p.restore();
}

namespace {

// One small raised square of the title bar with a glyph in it.
void captionButton(QPainter &p, const QRect &r, char which)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // Vertical gradient, light at the top and darker at the bottom, gives the square its raised
    // look.
    QLinearGradient lg(r.topLeft(), r.bottomLeft());
    lg.setColorAt(0, QColor(250, 250, 248));
    lg.setColorAt(1, QColor(214, 218, 224));
    p.setPen(QColor(40, 60, 90));
    p.setBrush(lg);
    // Insetting by half a pixel puts the antialiased 1 px outline on pixel centres so it stays
    // sharp.
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(Qt::NoBrush);
    // g is the glyph area, 4 px in from the sides and 3.5 px from top and bottom; an 18x16 button
    // from window() at px 12 gives a 10x9 glyph box.
    const QRectF g = QRectF(r).adjusted(4, 3.5, -4, -3.5);
    // 'x' draws a cross, '_' a bottom bar, 'o' a box with a doubled top edge, '?' a bold mark; any
    // other character leaves the button blank.
    switch (which) {
    case 'x':
        p.drawLine(g.topLeft(), g.bottomRight());
        p.drawLine(g.topRight(), g.bottomLeft());
        break;
    case '_':
        p.drawLine(QPointF(g.left(), g.bottom()), g.bottomRight());
        break;
    case 'o':
        p.drawRect(g);
        p.drawLine(g.topLeft() + QPointF(0, 1), g.topRight() + QPointF(0, 1));
        break;
    case '?':
        // The mark's font size follows the button height, so it fills the square at any title
        // size.
        p.setFont(ui(r.height() - 3, true));
        p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    p.restore();
}

} // namespace

// Fills r with the face colour, paints a title bar px + 10 tall, 2 px in from the edges, places
// caption buttons from the right leftwards, and draws the outer frame last so it lies over the
// fill. The client rectangle starts just below the bar and excludes the 2 px border: for r =
// (0,0,300,200) and px 12, titleH is 22, the bar spans y 2..23 and the client is (2,24,296,174).
QRect window(QPainter &p, const QRect &r, const QString &title, Caps caps,
             int px)
{
    const int titleH = px + 10;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kFace);
    p.drawRect(r);
    // title bar
    const QRect bar(r.x() + 2, r.y() + 2, r.width() - 4, titleH);
    QLinearGradient lg(bar.topLeft(), bar.topRight());
    lg.setColorAt(0, kTitleA);
    lg.setColorAt(1, kTitleB);
    p.fillRect(bar, lg);
    // A translucent white line on the bar's top row gives it a highlight.
    p.fillRect(QRect(bar.x(), bar.y(), bar.width(), 1), QColor(255, 255, 255, 60));
    // The title rect stops 60 px short of the bar's right end; in the MinMaxClose case at px 12
    // the leftmost button starts 57 px from that end, so the title stays clear of the buttons.
    text(p, bar.adjusted(7, 0, -60, 0), title, Qt::AlignLeft | Qt::AlignVCenter,
         px, Qt::white, true);
    // Button height b is the bar height less 6, leaving 3 px above and below; each button is 2 px
    // wider than tall.
    const int b = titleH - 6;
    int x = bar.right() - 3 - b;
    const int y = bar.y() + 3;
    // place draws at the current x, then moves x left by one button width plus gap, so buttons are
    // placed right to left, close first; the gap of 2 after close sets it apart from the others.
    auto place = [&](char which, int gap) {
        captionButton(p, QRect(x, y, b + 2, b), which);
        x -= b + 2 + gap;
    };
    switch (caps) {
    case Caps::None:
        break;
    case Caps::Close:
        place('x', 0);
        break;
    case Caps::HelpClose:
        place('x', 2);
        place('?', 0);
        break;
    case Caps::MinMaxClose:
        place('x', 2);
        place('o', 0);
        place('_', 0);
        break;
    }
    // outer frame
    p.setPen(kFrame);
    p.setBrush(Qt::NoBrush);
    // The frame is drawn after the title bar so it overlays the bar's edge; it is shrunk by 1
    // because a 1 px outline of a QRect covers one pixel past its width and height.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(QColor(255, 255, 255, 150));
    // A translucent white line one pixel inside the top edge highlights the frame.
    p.drawLine(r.x() + 1, r.y() + 1, r.right() - 1, r.y() + 1);
    p.restore();
    return QRect(r.x() + 2, bar.bottom() + 1, r.width() - 4,
                 r.height() - titleH - 4);
}

// Fills r, outlines it in kEdge and adds a faint dark line just inside the top, which reads as an
// inset box; field(), check(), list() and, through field(), combo() build on it.
void sunken(QPainter &p, const QRect &r, const QColor &fill)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRect(r);
    p.setPen(kEdge);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(QColor(0, 0, 0, 28));
    p.drawLine(r.x() + 1, r.y() + 1, r.right() - 1, r.y() + 1);
    p.restore();
}

// Rounded gradient face; the default button gets a thicker kSelection outline. The label is drawn
// after restore(), and enabled changes only the label colour, not the face.
void button(QPainter &p, const QRect &r, const QString &s, bool isDefault,
            bool enabled, int px)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient lg(r.topLeft(), r.bottomLeft());
    lg.setColorAt(0, QColor(253, 253, 251));
    lg.setColorAt(1, QColor(218, 217, 210));
    const QRectF rf = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setBrush(lg);
    p.setPen(QPen(isDefault ? kSelection : QColor(128, 128, 122),
                  isDefault ? 1.6 : 1.0));
    p.drawRoundedRect(rf, 3, 3);
    p.restore();
    text(p, r, s, Qt::AlignCenter, px, enabled ? kInk : kGreyText);
}

// Each label moves y down by step; an empty label draws nothing and moves by step/2, so with the
// defaults h 24 and step 30 it leaves a 15 px gap. defaultButton counts empty labels too, and a
// value outside the list marks no button as default.
void buttonColumn(QPainter &p, int x, int y, int w, const QStringList &labels,
                  int defaultButton, int h, int step)
{
    for (int i = 0; i < labels.size(); ++i) {
        if (!labels[i].isEmpty())
            button(p, QRect(x, y, w, h), labels[i], i == defaultButton);
        y += labels[i].isEmpty() ? step / 2 : step;
    }
}

// Four copies of r, each shifted one more pixel down and right and filled with black at alpha 18,
// pile up into a shadow darkest where they overlap; a window painted over r afterwards leaves only
// the offset edges visible.
void shadow(QPainter &p, const QRect &r)
{
    for (int i = 1; i <= 4; ++i)
        p.fillRect(r.translated(i, i), QColor(0, 0, 0, 18));
}

// A disabled field is filled with the face colour and shows grey text. The caret x is the left
// text inset plus the measured width of s, so it lands after the last character of the
// left-aligned text.
void field(QPainter &p, const QRect &r, const QString &s, int px, bool caret,
           bool enabled)
{
    sunken(p, r, enabled ? QColor(Qt::white) : kFace);
    const QRect inner = r.adjusted(4, 0, -3, 0);
    text(p, inner, s, Qt::AlignLeft | Qt::AlignVCenter, px,
         enabled ? kInk : kGreyText);
    if (caret) {
        const int x = inner.x() + textWidth(ui(px), s) + 1;
        p.save();
        p.setPen(kInk);
        p.drawLine(x, r.y() + 3, x, r.bottom() - 3);
        p.restore();
    }
}

namespace {

void triangle(QPainter &p, const QPointF &c, double size, int direction,
              const QColor &color = kInk)
{
    // direction: 0 down, 1 up, 2 left, 3 right
    QPolygonF t;
    // h is half of size: the triangle is size wide along its base and size/2 deep, centred on c,
    // so size 8 pointing down spans 8 px across and 4 px down around c.
    const double h = size / 2;
    switch (direction) {
    case 0: t << c + QPointF(-h, -h / 2) << c + QPointF(h, -h / 2) << c + QPointF(0, h / 2); break;
    case 1: t << c + QPointF(-h, h / 2) << c + QPointF(h, h / 2) << c + QPointF(0, -h / 2); break;
    case 2: t << c + QPointF(h / 2, -h) << c + QPointF(h / 2, h) << c + QPointF(-h / 2, 0); break;
    // Any direction other than 0, 1 or 2 draws a right-pointing triangle.
    default: t << c + QPointF(-h / 2, -h) << c + QPointF(-h / 2, h) << c + QPointF(h / 2, 0); break;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(t);
    p.restore();
}

// Flat raised square for arrow buttons and scroll thumbs: a horizontal gradient with a grey
// outline, square-cornered and without antialiasing, unlike captionButton.
void smallRaised(QPainter &p, const QRect &r)
{
    QLinearGradient lg(r.topLeft(), r.topRight());
    lg.setColorAt(0, QColor(246, 246, 243));
    lg.setColorAt(1, QColor(222, 221, 214));
    p.save();
    p.fillRect(r, lg);
    p.setPen(QColor(160, 160, 154));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
}

} // namespace

// The text field is one pixel narrower than r, and the drop button, bw = min(17, height) wide,
// sits inside the field's right end; for a 21 px tall combo the button is 16x19, starting 17 px
// left of r.right().
void combo(QPainter &p, const QRect &r, const QString &s, int px, bool enabled)
{
    field(p, r.adjusted(0, 0, -1, 0), s, px, false, enabled);
    const int bw = std::min(17, r.height());
    const QRect b(r.right() - bw, r.y() + 1, bw - 1, r.height() - 2);
    smallRaised(p, b);
    triangle(p, QRectF(b).center(), 8, 0, enabled ? kInk : kGreyText);
}

void check(QPainter &p, int x, int y, const QString &s, bool on, int px,
           bool enabled)
{
    // The 13 px box is centred on a line px + 4 tall, the same height as the label rect; at px 12
    // it sits (16 - 13) / 2 = 1 px below y in integer division.
    const QRect box(x, y + (px + 4 - 13) / 2, 13, 13);
    sunken(p, box, enabled ? QColor(Qt::white) : kFace);
    if (on) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(enabled ? kInk : kGreyText, 1.8));
        QPainterPath tick;
        // The tick's coordinates are fixed offsets inside the 13 px box, so the mark does not
        // scale with px.
        tick.moveTo(box.x() + 3, box.y() + 6.5);
        tick.lineTo(box.x() + 5.5, box.y() + 9.5);
        tick.lineTo(box.x() + 10, box.y() + 3.5);
        p.drawPath(tick);
        p.restore();
    }
    if (!s.isEmpty()) {
        // The label starts 18 px right of x, 5 px past the box, in a rect just wide enough for the
        // text plus 4.
        text(p, QRect(x + 18, y, textWidth(ui(px), s) + 4, px + 4), s,
             Qt::AlignLeft | Qt::AlignVCenter, px, enabled ? kInk : kGreyText);
    }
}

void radio(QPainter &p, int x, int y, const QString &s, bool on, int px,
           bool enabled)
{
    // Uses the same vertical centring as check() but with a 12 px circle shifted half a pixel so
    // the antialiased outline falls on pixel centres; when on, a dot of radius 2.6 fills its
    // centre.
    const QRectF box(x + 0.5, y + (px + 4 - 13) / 2 + 0.5, 12, 12);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(kEdge);
    p.setBrush(enabled ? QColor(Qt::white) : kFace);
    p.drawEllipse(box);
    if (on) {
        p.setPen(Qt::NoPen);
        p.setBrush(enabled ? kInk : kGreyText);
        p.drawEllipse(box.center(), 2.6, 2.6);
    }
    p.restore();
    if (!s.isEmpty()) {
        text(p, QRect(x + 18, y, textWidth(ui(px), s) + 4, px + 4), s,
             Qt::AlignLeft | Qt::AlignVCenter, px, enabled ? kInk : kGreyText);
    }
}

// The frame's top edge runs through the middle of the title line, px/2 below r.y(). The title is
// painted after restore over a face-coloured patch that erases the frame behind it: at px 12 with
// a title 50 px wide, w is 56, the patch starts 7 px and the text 10 px right of r.x().
void group(QPainter &p, const QRect &r, const QString &title, int px)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const int top = r.y() + px / 2;
    p.setPen(QColor(170, 170, 164));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(r.x() + 0.5, top + 0.5, r.width() - 1,
                             r.bottom() - top),
                      3, 3);
    p.restore();
    if (!title.isEmpty()) {
        const int w = textWidth(ui(px), title) + 6;
        p.fillRect(QRect(r.x() + 7, r.y(), w, px + 2), kFace);
        text(p, QRect(r.x() + 10, r.y(), w, px + 2), title,
             Qt::AlignLeft | Qt::AlignVCenter, px, kSelection.darker(130));
    }
}

// Arrow boxes are squares as tall as the bar is wide. The thumb spans thumbFrom..thumbTo as
// fractions of the track between them and is at least 8 px long. For a 16x200 bar with the
// defaults 0.0..0.4, the track is 168 and the thumb runs from 16 to 83 px below r.y(). A track of
// 8 px or less gets no thumb.
void scrollV(QPainter &p, const QRect &r, double thumbFrom, double thumbTo)
{
    p.fillRect(r, QColor(230, 230, 226));
    const int w = r.width();
    const QRect up(r.x(), r.y(), w, w);
    const QRect down(r.x(), r.bottom() - w + 1, w, w);
    smallRaised(p, up);
    smallRaised(p, down);
    triangle(p, QRectF(up).center(), 7, 1);
    triangle(p, QRectF(down).center(), 7, 0);
    const int track = r.height() - 2 * w;
    if (track > 8) {
        const int a = r.y() + w + int(track * thumbFrom);
        const int b = r.y() + w + int(track * thumbTo);
        smallRaised(p, QRect(r.x(), a, w, std::max(8, b - a)));
    }
}

// Horizontal counterpart of scrollV: the arrow boxes are squares as wide as the bar is tall, and
// the default thumb of 0.0..0.5 covers half the track.
void scrollH(QPainter &p, const QRect &r, double thumbFrom, double thumbTo)
{
    p.fillRect(r, QColor(230, 230, 226));
    const int h = r.height();
    const QRect left(r.x(), r.y(), h, h);
    const QRect right(r.right() - h + 1, r.y(), h, h);
    smallRaised(p, left);
    smallRaised(p, right);
    triangle(p, QRectF(left).center(), 7, 2);
    triangle(p, QRectF(right).center(), 7, 3);
    const int track = r.width() - 2 * h;
    if (track > 8) {
        const int a = r.x() + h + int(track * thumbFrom);
        const int b = r.x() + h + int(track * thumbTo);
        smallRaised(p, QRect(a, r.y(), std::max(8, b - a), h));
    }
}

// When scroll is set, the bar takes the right 16 px of the inner area and the rows narrow to
// match. Rows are px + 6 tall, start one pixel below the inner top and are clipped to inner. The
// loop stops at the first row whose top lies below the bottom, so a partly visible last row is
// still drawn, cut off by the clip.
void list(QPainter &p, const QRect &r, const QStringList &items, int selected,
          int px, bool scroll, double thumbFrom, double thumbTo)
{
    sunken(p, r);
    QRect inner = r.adjusted(1, 1, -1, -1);
    if (scroll) {
        scrollV(p, QRect(inner.right() - 15, inner.y(), 16, inner.height()), thumbFrom,
                thumbTo);
        inner.setRight(inner.right() - 16);
    }
    const int lineH = px + 6;
    p.save();
    p.setClipRect(inner);
    for (int i = 0; i < items.size(); ++i) {
        const QRect row(inner.x(), inner.y() + 1 + i * lineH, inner.width(), lineH);
        if (row.y() > inner.bottom())
            break;
        const bool sel = i == selected;
        if (sel)
            p.fillRect(row.adjusted(1, 0, -1, 0), kSelection);
        text(p, row.adjusted(5, 0, -2, 0), items[i],
             Qt::AlignLeft | Qt::AlignVCenter, px, sel ? QColor(Qt::white) : kInk);
    }
    p.restore();
}

// Every row has the same tab height, px + 9, and the page starts below the last row; for two rows
// at px 12 it begins 42 px below r.y(). Tabs that are not current are drawn in the loop. The
// current tab, which lives only in the last row, is remembered and painted after the page so it
// overlaps the page's top edge and looks joined to it.
QRect tabs(QPainter &p, const QRect &r, const QList<QStringList> &rows,
           int current, int px)
{
    const int tabH = px + 9;
    const int n = int(rows.size());
    const QRect page(r.x(), r.y() + n * tabH, r.width(), r.height() - n * tabH);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QRectF currentTab;
    QString currentText;
    for (int row = 0; row < n; ++row) {
        const QStringList &labels = rows[row];
        // rows above the last one are shifted in, as stacked tab rows are
        const int indent = (n - 1 - row) * 6;
        // With more than one row, each row's tabs are scaled in proportion to their natural widths
        // to fill avail; a single row keeps natural widths. With avail 300 and natural widths 60
        // and 90, the tabs become 120 and 180; rounding down can leave a few pixels unused at the
        // right.
        const bool stretch = n > 1;
        int x = r.x() + indent + 2;
        const int avail = r.width() - indent - 4;
        int natural = 0;
        for (const QString &l : labels)
            natural += textWidth(ui(px), l) + 18;
        for (int i = 0; i < labels.size(); ++i) {
            int w = textWidth(ui(px), labels[i]) + 18;
            if (stretch)
                w = avail * w / natural;
            // Each tab starts 2 px below its row's top and is tabH tall, so it reaches about 2 px
            // into the next row or the page, which are drawn later and cover that part.
            const QRectF t(x + 0.5, r.y() + row * tabH + 2.5, w - 1, tabH);
            const bool isCurrent = row == n - 1 && i == current;
            if (isCurrent) {
                currentTab = t;
                currentText = labels[i];
            } else {
                p.setPen(QColor(150, 150, 144));
                p.setBrush(QColor(222, 221, 215));
                p.drawRoundedRect(t, 3, 3);
                text(p, t.toRect().adjusted(0, 0, 0, -2), labels[i],
                     Qt::AlignCenter, px);
            }
            x += w;
        }
    }
    // page
    p.setPen(QColor(150, 150, 144));
    p.setBrush(kFace);
    p.drawRect(QRectF(page).adjusted(0.5, 0.5, -0.5, -0.5));
    // currentTab stays null when current is outside the last row, and then no tab is raised.
    if (!currentTab.isNull()) {
        // The current tab grows by 2 px at the sides and top; a face-coloured strip across its
        // base then hides the page border under it, and a 2 px orange band marks its top.
        const QRectF t = currentTab.adjusted(-2, -2, 2, 1);
        p.setBrush(kFace);
        p.drawRoundedRect(t, 3, 3);
        p.fillRect(QRectF(t.x() + 1, page.y() - 1, t.width() - 2, 3), kFace);
        p.fillRect(QRectF(t.x() + 2, t.y() + 0.5, t.width() - 4, 2), QColor(232, 160, 40));
        text(p, t.toRect().adjusted(0, 1, 0, -2), currentText, Qt::AlignCenter, px);
    }
    p.restore();
    return page;
}

void menuBar(QPainter &p, const QRect &r, const QStringList &items, int px,
             int highlighted)
{
    // Items run left to right from 4 px in, each cell as wide as its text plus px of padding; a
    // negative highlighted, or one past the end, highlights nothing.
    p.fillRect(r, kFace);
    p.save();
    p.setPen(kFaceDark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.restore();
    int x = r.x() + 4;
    for (int i = 0; i < items.size(); ++i) {
        const int w = textWidth(ui(px), items[i]) + px;
        const QRect cell(x, r.y() + 1, w, r.height() - 2);
        if (i == highlighted) {
            p.fillRect(cell, kSelection);
            text(p, cell, items[i], Qt::AlignCenter, px, Qt::white);
        } else {
            text(p, cell, items[i], Qt::AlignCenter, px);
        }
        x += w;
    }
}

// Panes after the first are sized to their text plus 12 and placed from the right edge leftward,
// each step moving the edge by the pane width plus 3; the first pane takes what is left from r.x()
// + 2. For r 400 wide at x 0 with one extra pane of text width 50, that pane is 62 wide at x 335,
// and the first pane is 328 wide at x 2.
void statusBar(QPainter &p, const QRect &r, const QStringList &panes, int px)
{
    p.fillRect(r, kFace);
    p.save();
    p.setPen(kFaceDark);
    p.drawLine(r.topLeft(), r.topRight());
    p.restore();
    // first pane takes what the others leave
    int right = r.right() - 2;
    QList<QRect> cells;
    // cells is built back to front with prepend so its order matches panes.
    for (int i = int(panes.size()) - 1; i > 0; --i) {
        const int w = textWidth(ui(px), panes[i]) + 12;
        cells.prepend(QRect(right - w, r.y() + 3, w, r.height() - 5));
        right -= w + 3;
    }
    cells.prepend(QRect(r.x() + 2, r.y() + 3, right - r.x() - 4, r.height() - 5));
    for (int i = 0; i < panes.size(); ++i) {
        p.save();
        p.setPen(kEdge);
        p.drawRect(cells[i].adjusted(0, 0, -1, -1));
        p.restore();
        text(p, cells[i].adjusted(5, 0, -3, 0), panes[i],
             Qt::AlignLeft | Qt::AlignVCenter, px);
    }
}

// Glyphs are designed on a 16-unit grid scaled into box less a 3 px margin; at, rect and page
// convert grid units to pixels, so a 22 px toolbar box gives s = 1. The outline pen is at least 1
// px wide. The save() at the top is matched by the single restore() at the end, except in the
// Database case.
void glyph(QPainter &p, const QRect &box, Glyph g)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r = QRectF(box).adjusted(3, 3, -3, -3);
    const double s = r.width() / 16.0; // glyphs are designed on a 16 grid
    auto at = [&](double x, double y) { return QPointF(r.x() + x * s, r.y() + y * s); };
    auto rect = [&](double x, double y, double w, double h) {
        return QRectF(r.x() + x * s, r.y() + y * s, w * s, h * s);
    };
    const QPen outline(QColor(60, 60, 66), std::max(1.0, s * 0.9));
    p.setPen(outline);
    // page draws a white sheet with its top-right corner cut 4 units diagonally; a sheet drawn
    // later covers earlier ones, as in Copy.
    auto page = [&](double x, double y, double w, double h) {
        QPainterPath path;
        path.moveTo(at(x, y));
        path.lineTo(at(x + w - 4, y));
        path.lineTo(at(x + w, y + 4));
        path.lineTo(at(x + w, y + h));
        path.lineTo(at(x, y + h));
        path.closeSubpath();
        p.setBrush(Qt::white);
        p.drawPath(path);
    };
    switch (g) {
    case Glyph::New:
        page(3, 1, 10, 14);
        break;
    case Glyph::Open: {
        p.setBrush(QColor(240, 200, 90));
        p.drawRect(rect(1, 4, 13, 10));
        p.setBrush(QColor(250, 222, 130));
        QPolygonF lid;
        lid << at(3, 7) << at(15.5, 7) << at(13.5, 14) << at(1, 14);
        p.drawPolygon(lid);
        break;
    }
    case Glyph::Save:
        p.setBrush(QColor(70, 110, 170));
        p.drawRect(rect(1.5, 1.5, 13, 13));
        p.setBrush(Qt::white);
        p.drawRect(rect(4, 1.5, 8, 5));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(rect(4, 9.5, 8, 5));
        break;
    case Glyph::Print:
        page(4, 1, 8, 6);
        p.setBrush(QColor(180, 180, 176));
        p.drawRoundedRect(rect(1, 6, 14, 6), 1.5 * s, 1.5 * s);
        p.setBrush(Qt::white);
        p.drawRect(rect(4, 10, 8, 5));
        break;
    case Glyph::Preview:
        page(1, 1, 10, 14);
        p.setBrush(QColor(210, 230, 250));
        p.drawEllipse(at(9.5, 8.5), 3.5 * s, 3.5 * s);
        p.setPen(QPen(QColor(60, 60, 66), 2 * s));
        p.drawLine(at(12, 11), at(15, 14.5));
        break;
    case Glyph::Cut:
        p.setBrush(Qt::NoBrush);
        p.drawLine(at(5, 1), at(10, 10));
        p.drawLine(at(11, 1), at(6, 10));
        p.setBrush(QColor(200, 60, 60));
        p.drawEllipse(at(5, 12.5), 2.4 * s, 2.4 * s);
        p.drawEllipse(at(11, 12.5), 2.4 * s, 2.4 * s);
        break;
    case Glyph::Copy:
        page(1, 1, 9, 11);
        page(6, 4, 9, 11);
        break;
    case Glyph::Paste:
        p.setBrush(QColor(196, 150, 96));
        p.drawRoundedRect(rect(1, 2, 11, 13), s, s);
        p.setBrush(QColor(150, 150, 150));
        p.drawRect(rect(4, 0.5, 5, 3));
        page(7, 6, 8, 9.5);
        break;
    case Glyph::Undo:
    case Glyph::Redo: {
        const bool undo = g == Glyph::Undo;
        p.setPen(QPen(QColor(40, 90, 160), 2 * s));
        p.setBrush(Qt::NoBrush);
        QPainterPath arc;
        arc.moveTo(at(undo ? 3 : 13, 6));
        // Redo uses 16 - x for every Undo x coordinate, so its curve and arrow head are left-right
        // mirror images of Undo's.
        arc.cubicTo(at(undo ? 9 : 7, 1), at(undo ? 16 : 0, 6), at(undo ? 10 : 6, 13));
        p.drawPath(arc);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 90, 160));
        QPolygonF head;
        if (undo)
            head << at(0.5, 3) << at(6, 4) << at(2.5, 9);
        else
            head << at(15.5, 3) << at(10, 4) << at(13.5, 9);
        p.drawPolygon(head);
        break;
    }
    case Glyph::Run:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 40, 40));
        p.drawRect(rect(6.5, 1, 3, 10));
        p.drawEllipse(at(8, 13.5), 1.8 * s, 1.8 * s);
        break;
    case Glyph::Form:
        p.setBrush(Qt::white);
        p.drawRect(rect(1, 2, 14, 12));
        p.setBrush(QColor(70, 110, 170));
        p.drawRect(rect(1, 2, 14, 3));
        p.setBrush(QColor(220, 220, 216));
        p.drawRect(rect(3, 7, 6, 2.5));
        p.drawRect(rect(3, 10.5, 6, 2.5));
        break;
    case Glyph::Database:
        // Database restores first and then returns, so drum() runs with the caller's own painter
        // state and the shared restore() below is skipped; dropping either line would leave save()
        // and restore() unbalanced.
        p.restore();
        drum(p, rect(2.5, 1, 11, 14), QColor(230, 200, 90), QColor(150, 110, 30), 2);
        return;
    case Glyph::Command:
        p.setBrush(Qt::white);
        p.drawRect(rect(1, 2, 14, 12));
        p.setBrush(QColor(70, 110, 170));
        p.drawRect(rect(1, 2, 14, 3));
        p.setPen(QPen(QColor(60, 60, 66), s));
        p.drawLine(at(3, 8), at(11, 8));
        p.drawLine(at(3, 11), at(8, 11));
        break;
    case Glyph::DataSession:
        p.setBrush(Qt::white);
        p.drawRect(rect(1, 1, 10, 9));
        p.drawRect(rect(5, 6, 10, 9));
        p.setPen(QPen(QColor(60, 60, 66), s * 0.8));
        p.drawLine(at(5, 10), at(15, 10));
        p.drawLine(at(10, 6), at(10, 15));
        break;
    case Glyph::Help:
        p.setBrush(QColor(240, 230, 150));
        p.drawEllipse(r.center(), 7 * s, 7 * s);
        // The font size follows the scale, 11 units, which is 11 px at s = 1.
        p.setFont(ui(int(11 * s), true));
        p.setPen(QColor(40, 60, 140));
        p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
        break;
    case Glyph::Separator:
        p.setPen(kEdge);
        // Separator ignores the inset grid and draws a vertical line through the middle of the
        // whole box, 2 px from its top and bottom.
        p.drawLine(QPointF(box.center().x() + 0.5, box.y() + 2),
                   QPointF(box.center().x() + 0.5, box.bottom() - 2));
        break;
    }
    p.restore();
}

void toolbar(QPainter &p, const QRect &r, const QList<Glyph> &glyphs, int size)
{
    // Grip dashes repeat every 3 px down the left edge. Glyphs then start at x + 9, centred
    // vertically, one pixel apart, with separators taking half a slot. For size 22, New,
    // Separator, Save put boxes at 9, 32 and 44 px from r.x().
    p.fillRect(r, kFace);
    p.save();
    p.setPen(kFaceDark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    // grip
    p.setPen(kEdge);
    for (int y = r.y() + 4; y < r.bottom() - 3; y += 3)
        p.drawLine(r.x() + 3, y, r.x() + 5, y);
    p.restore();
    int x = r.x() + 9;
    const int y = r.y() + (r.height() - size) / 2;
    for (Glyph g : glyphs) {
        const int w = g == Glyph::Separator ? size / 2 : size;
        glyph(p, QRect(x, y, w, size), g);
        x += w + 1;
    }
}

void questionIcon(QPainter &p, const QRect &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // A radial gradient centred up and left of the middle by a fifth of the size gives a lit
    // sphere, and the mark is sized to 70% of the height.
    QRadialGradient rg(QRectF(r).center() - QPointF(r.width() / 5.0, r.height() / 5.0),
                       r.width() * 0.7);
    rg.setColorAt(0, QColor(120, 170, 240));
    rg.setColorAt(1, QColor(30, 80, 170));
    p.setPen(QPen(QColor(20, 50, 120), 1));
    p.setBrush(rg);
    p.drawEllipse(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(Qt::white);
    p.setFont(ui(int(r.height() * 0.7), true));
    p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
    p.restore();
}

void drum(QPainter &p, const QRectF &r, const QColor &body, const QColor &rim,
          int discs)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // Each end ellipse is 24% of r's height. The side path runs down the left edge, round the
    // lower half of the bottom ellipse and back up the right. The top ellipse is drawn last so it
    // covers the side's open top.
    const double eh = r.height() * 0.24; // ellipse height
    const double bodyTop = r.y() + eh / 2;
    const double bodyBottom = r.bottom() - eh / 2;
    QLinearGradient lg(r.topLeft(), r.topRight());
    lg.setColorAt(0, body.darker(115));
    lg.setColorAt(0.35, body.lighter(125));
    lg.setColorAt(1, body.darker(135));
    // The rim pen scales with the width but is never thinner than 1 px.
    const QPen pen(rim, std::max(1.0, r.width() / 28.0));
    p.setPen(pen);
    p.setBrush(lg);
    QPainterPath side;
    side.moveTo(r.x(), bodyTop);
    side.lineTo(r.x(), bodyBottom);
    // Starting at 180 degrees and sweeping 180 counter-clockwise traces the lower half of the
    // ellipse, left to right.
    side.arcTo(QRectF(r.x(), bodyBottom - eh / 2, r.width(), eh), 180, 180);
    side.lineTo(r.right(), bodyTop);
    side.closeSubpath();
    p.drawPath(side);
    p.setBrush(Qt::NoBrush);
    // discs - 1 front arcs divide the body evenly: with discs 3 and a body from 10 to 70 they sit
    // at 30 and 50, and a discs of 1 or less draws none.
    for (int i = 1; i < discs; ++i) {
        const double y = bodyTop + (bodyBottom - bodyTop) * i / discs;
        QPainterPath band;
        band.arcMoveTo(QRectF(r.x(), y - eh / 2, r.width(), eh), 180);
        band.arcTo(QRectF(r.x(), y - eh / 2, r.width(), eh), 180, 180);
        p.drawPath(band);
    }
    p.setBrush(body.lighter(135));
    p.drawEllipse(QRectF(r.x(), r.y(), r.width(), eh));
    p.restore();
}

// Works in three passes, all clipped to r: column widths first, then fills and text, then lines on
// top. A column with width 0 is sized to the widest of its head and its cells plus 12, and the
// cells are measured in the mono font when monoCells is set. Stretch hands out the leftover width
// so rounding lands on the last columns: 10 spare pixels over 3 columns adds 3, 3 and 4.
void grid(QPainter &p, const QRect &r, const Grid &g)
{
    const QFont cellFont = g.monoCells ? mono(g.px) : ui(g.px);
    const QFont headFont = ui(g.px);
    // The selector and mark strips are fixed at 13 and 11 px left of the data columns and take no
    // width when turned off.
    const int selW = g.selector ? 13 : 0;
    const int markW = g.markColumn ? 11 : 0;

    // column widths
    QList<int> widths;
    int total = 0;
    for (int c = 0; c < g.columns.size(); ++c) {
        int w = g.columns[c].width;
        if (w == 0) {
            w = textWidth(headFont, g.columns[c].head);
            for (const QStringList &row : g.rows)
                if (c < row.size())
                    w = std::max(w, textWidth(cellFont, row[c]));
            w += 12;
        }
        widths << w;
        total += w;
    }
    const int avail = r.width() - selW - markW;
    // Columns are widened only when their natural total falls short of avail; wider grids keep
    // their widths and are cut off by the clip.
    if (g.stretch && total < avail && !widths.isEmpty()) {
        int extra = avail - total;
        for (int c = 0; c < widths.size(); ++c) {
            const int add = extra / int(widths.size() - c);
            widths[c] += add;
            extra -= add;
        }
        total = avail;
    }

    p.save();
    p.setClipRect(r);
    p.fillRect(r, kEmptyArea);
    const int left = r.x() + selW + markW;
    const int bodyTop = r.y() + g.headHeight;
    const int nRows = int(g.rows.size());

    // header
    QLinearGradient hg(r.topLeft(), QPoint(r.x(), bodyTop));
    hg.setColorAt(0, QColor(248, 248, 245));
    hg.setColorAt(1, QColor(224, 223, 217));
    // The header gradient spans only the used width, so the empty-area colour shows to its right
    // when the columns do not fill r.
    p.fillRect(QRect(r.x(), r.y(), selW + markW + total, g.headHeight), hg);
    int x = left;
    // headHeight 0 skips all header text.
    for (int c = 0; g.headHeight > 0 && c < g.columns.size(); ++c) {
        text(p, QRect(x, r.y(), widths[c], g.headHeight), g.columns[c].head,
             Qt::AlignCenter, g.px);
        x += widths[c];
    }

    // cells
    p.fillRect(QRect(r.x(), bodyTop, selW + markW, nRows * g.rowHeight), kFace);
    p.fillRect(QRect(left, bodyTop, total, nRows * g.rowHeight), Qt::white);
    for (int i = 0; i < nRows; ++i) {
        const int y = bodyTop + i * g.rowHeight;
        if (g.marked.contains(i))
            p.fillRect(QRect(r.x() + selW + 2, y + 4, markW - 4, g.rowHeight - 8),
                       kInk);
        // The record-pointer triangle needs both a current row and the selector column.
        if (i == g.currentRow && g.selector) {
            triangle(p, QPointF(r.x() + selW / 2.0 + 0.5, y + g.rowHeight / 2.0), 9, 3);
        }
        const bool selectedRow = g.rowSelect && i == g.currentRow;
        if (selectedRow)
            p.fillRect(QRect(left, y, total, g.rowHeight), kSelection);
        x = left;
        // Rows shorter than the column list leave their remaining cells blank, and row entries
        // beyond the last column are not drawn.
        for (int c = 0; c < g.columns.size() && c < g.rows[i].size(); ++c) {
            const QRect cell(x, y, widths[c], g.rowHeight);
            // The cell focus tint applies only when whole-row selection is off.
            const bool focus = !g.rowSelect && i == g.currentRow && c == g.currentColumn;
            if (focus)
                p.fillRect(cell.adjusted(1, 1, 0, 0), QColor(214, 228, 246));
            p.setFont(cellFont);
            p.setPen(selectedRow ? QColor(Qt::white) : kInk);
            const Qt::Alignment a = g.columns[c].align | Qt::AlignVCenter;
            p.drawText(cell.adjusted(4, 0, -4, 0), int(a), g.rows[i][c]);
            x += widths[c];
        }
    }

    // lines
    p.setPen(kGridLine);
    const int bottom = bodyTop + nRows * g.rowHeight;
    for (int i = 0; i <= nRows; ++i) {
        // The first horizontal line is moved up one pixel onto the header's bottom edge, where the
        // darker header line below then redraws it.
        const int y = bodyTop + i * g.rowHeight - (i == 0 ? 1 : 0);
        p.drawLine(r.x(), y, left + total - 1, y);
    }
    p.setPen(QColor(170, 170, 164));
    p.drawLine(r.x(), bodyTop - 1, left + total - 1, bodyTop - 1);
    p.setPen(kGridLine);
    x = r.x();
    auto vline = [&](int at, int fromY) { p.drawLine(at, fromY, at, bottom); };
    if (selW)
        vline(r.x() + selW - 1, bodyTop);
    if (markW)
        vline(r.x() + selW + markW - 1, bodyTop);
    x = left;
    for (int c = 0; c < widths.size(); ++c) {
        x += widths[c];
        // Column dividers start 3 px below r.y() so they also split the header, and every divider
        // ends at the bottom of the last row.
        vline(x - 1, r.y() + 3);
    }
    // The dotted caret frame sits inside the current cell; currentColumn must be below
    // columns.size(), because widths is indexed by it, and cx adds up the widths of the columns
    // before it.
    if (!g.rowSelect && g.currentRow >= 0 && g.currentColumn >= 0 && g.currentRow < nRows) {
        int cx = left;
        for (int c = 0; c < g.currentColumn; ++c)
            cx += widths[c];
        p.setPen(QPen(kInk, 1, Qt::DotLine));
        p.drawRect(QRect(cx, bodyTop + g.currentRow * g.rowHeight,
                         widths[g.currentColumn] - 2, g.rowHeight - 2));
    }
    p.restore();
}

} // namespace kit
