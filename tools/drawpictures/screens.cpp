// The start screen, the main menu, the two icons and the link cursor.
#include "kit.h"
#include "pictures.h"
#include "sampledata.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>

namespace pictures {

namespace {

// Below this line the pictures of the start screen and the main menu stay
// plain: the buttons, the frame lines and the link labels lie over it.
constexpr int kCalmTop = 352;
// Top and bottom colours of the plain area's vertical gradient, which both screens get through
// calmBottom.
const QColor kCalmA{234, 240, 247};
const QColor kCalmB{221, 229, 239};

// Covers everything from the wave down to the bottom edge with the plain gradient, so a screen
// must call it last. The callers fill their background only to kCalmTop + 20. The wave starts at y
// 344 on the left and ends at 342 on the right, so it hides that edge.
void calmBottom(QPainter &p, QSize s, const QColor &edge)
{
    // a gentle wave between the picture and the plain bottom area
    QPainterPath wave;
    wave.moveTo(0, kCalmTop - 8);
    wave.cubicTo(s.width() * 0.3, kCalmTop - 24, s.width() * 0.62, kCalmTop + 8, s.width(),
                 kCalmTop - 10);
    wave.lineTo(s.width(), s.height());
    wave.lineTo(0, s.height());
    wave.closeSubpath();
    QLinearGradient g(0, kCalmTop - 20, 0, s.height());
    g.setColorAt(0, kCalmA);
    g.setColorAt(1, kCalmB);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillPath(wave, g);
    // The crest repeats the wave's curve as an open path. This way the 2-pixel edge line runs only
    // along the top, not down the sides and bottom of the filled area.
    QPainterPath crest;
    crest.moveTo(0, kCalmTop - 8);
    crest.cubicTo(s.width() * 0.3, kCalmTop - 24, s.width() * 0.62, kCalmTop + 8, s.width(),
                  kCalmTop - 10);
    p.setPen(QPen(edge, 2));
    p.drawPath(crest);
    p.restore();
}

// Centres text across a band as wide as the picture. The shadow is a copy shifted 2 pixels right
// and down in translucent black, drawn first so the coloured text lies on top of it. spacing adds
// pixels between letters, and 0 keeps the font's own spacing.
void centred(QPainter &p, int y, int h, const QString &s, const QFont &f, const QColor &c,
             int width, double spacing = 0, bool shadow = true)
{
    QFont font = f;
    if (spacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    p.save();
    p.setFont(font);
    const QRect r(0, y, width, h);
    if (shadow) {
        p.setPen(QColor(0, 0, 0, 90));
        p.drawText(r.translated(2, 2), Qt::AlignCenter, s);
    }
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, s);
    p.restore();
}

// The colour fades to the same hue at zero alpha, so the rim blends into whatever lies beneath
// instead of ending in a visible edge.
void glow(QPainter &p, QPointF at, double radius, const QColor &c)
{
    QRadialGradient g(at, radius);
    g.setColorAt(0, c);
    g.setColorAt(1, QColor(c.red(), c.green(), c.blue(), 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(at, radius, radius);
    p.restore();
}

// a sheet with a small table on it
void sheet(QPainter &p, const QRectF &r, const QColor &head)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(40, 60, 90), 1.2));
    p.setBrush(QColor(250, 252, 255));
    p.drawRoundedRect(r, 3, 3);
    // The table is inset 6 by 8 inside the sheet. Its top fifth is the header, four lines split it
    // into five rows, and one line divides it at 40 % of its width.
    const QRectF t = r.adjusted(6, 8, -6, -8);
    p.fillRect(QRectF(t.x(), t.y(), t.width(), t.height() / 5), head);
    p.setPen(QPen(QColor(120, 140, 170), 1));
    for (int i = 1; i < 5; ++i)
        p.drawLine(QPointF(t.x(), t.y() + t.height() * i / 5),
                   QPointF(t.right(), t.y() + t.height() * i / 5));
    p.drawLine(QPointF(t.x() + t.width() * 0.4, t.y()),
               QPointF(t.x() + t.width() * 0.4, t.bottom()));
    p.setBrush(Qt::NoBrush);
    p.drawRect(t);
    p.restore();
}

// a monitor with a prompt and a query on it
void monitor(QPainter &p, const QRectF &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The top 78 % of the rectangle is the screen, and the rest is left for the stand and base.
    const QRectF screen(r.x(), r.y(), r.width(), r.height() * 0.78);
    p.setPen(QPen(QColor(30, 40, 60), 1.2));
    p.setBrush(QColor(60, 70, 90));
    p.drawRoundedRect(screen, 4, 4);
    p.setBrush(QColor(20, 36, 60));
    const QRectF glass = screen.adjusted(5, 5, -5, -5);
    p.drawRect(glass);
    // three lines of a query, as large as the glass allows
    p.setFont(kit::mono(std::clamp(int(glass.height() / 4), 7, 10), true));
    p.setPen(QColor(140, 230, 160));
    p.drawText(glass.adjusted(4, 3, -2, -2), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("SELECT *\nFROM 学生\nWHERE ..."));
    QPolygonF stand;
    // The neck widens from 14 pixels at the screen to 24 at the base and is centred under the
    // screen. The base plate sits 3 pixels above the rectangle's bottom.
    stand << QPointF(r.center().x() - 7, screen.bottom()) << QPointF(r.center().x() + 7, screen.bottom())
          << QPointF(r.center().x() + 12, r.bottom()) << QPointF(r.center().x() - 12, r.bottom());
    p.setPen(QPen(QColor(30, 40, 60), 1.2));
    p.setBrush(QColor(60, 70, 90));
    p.drawPolygon(stand);
    p.drawRoundedRect(QRectF(r.center().x() - 22, r.bottom() - 3, 44, 4), 2, 2);
    p.restore();
}

} // namespace

void startScreen(QPainter &p, QSize s)
{
    const int w = s.width();
    QLinearGradient sky(0, 0, 0, kCalmTop);
    sky.setColorAt(0, QColor(13, 38, 82));
    sky.setColorAt(1, QColor(36, 102, 156));
    // The sky reaches 20 pixels below kCalmTop so that no white shows between it and the wave
    // calmBottom draws later.
    p.fillRect(QRect(0, 0, w, kCalmTop + 20), sky);

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // the faint squares of a worksheet
    p.setPen(QColor(255, 255, 255, 16));
    // The grid and the glows come before any text, so they stay behind it.
    for (int x = 0; x < w; x += 24)
        p.drawLine(x, 0, x, kCalmTop);
    for (int y = 0; y < kCalmTop; y += 24)
        p.drawLine(0, y, w, y);
    glow(p, QPointF(w * 0.82, 70), 150, QColor(120, 180, 255, 70));
    glow(p, QPointF(w * 0.12, 300), 120, QColor(255, 210, 120, 40));
    p.restore();

    // Titles sit in fixed vertical bands: the name at 26–82, the rule at 96, then bands starting
    // at 114, 162 and 230. The last line is drawn without a shadow.
    centred(p, 26, 56, QStringLiteral("Pellorin"), kit::ui(44, true), Qt::white, w, 3);
    // a thin golden rule with a diamond in its middle
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor gold(255, 212, 112);
    p.setPen(QPen(gold, 1.5));
    p.drawLine(QPointF(w / 2.0 - 120, 96), QPointF(w / 2.0 - 12, 96));
    p.drawLine(QPointF(w / 2.0 + 12, 96), QPointF(w / 2.0 + 120, 96));
    p.setBrush(gold);
    p.drawPolygon(QPolygonF() << QPointF(w / 2.0, 90) << QPointF(w / 2.0 + 6, 96)
                              << QPointF(w / 2.0, 102) << QPointF(w / 2.0 - 6, 96));
    p.restore();

    centred(p, 114, 44, QStringLiteral("管理系统中计算机应用"), kit::ui(30, true), gold, w, 1);
    centred(p, 162, 64, QStringLiteral("上机实践"), kit::ui(50, true), Qt::white, w, 8);
    centred(p, 230, 24, QStringLiteral("Visual FoxPro 6.0  ·  SQL Server 2000"), kit::ui(14),
            QColor(196, 220, 244), w, 0.5, false);

    // three small emblems: a database, a table, a query on a screen
    kit::drum(p, QRectF(w / 2.0 - 118, 266, 46, 58), QColor(240, 204, 96), QColor(110, 80, 20));
    sheet(p, QRectF(w / 2.0 - 26, 266, 52, 58), QColor(92, 150, 214));
    monitor(p, QRectF(w / 2.0 + 64, 258, 74, 72));

    // Comes last so that the wave covers the lower edge of the sky.
    calmBottom(p, s, gold);
}

void menuScreen(QPainter &p, QSize s)
{
    const int w = s.width();
    QLinearGradient paper(0, 0, 0, kCalmTop);
    paper.setColorAt(0, QColor(252, 249, 242));
    paper.setColorAt(1, QColor(238, 231, 214));
    p.fillRect(QRect(0, 0, w, kCalmTop + 20), paper);

    // header band
    const QRect band(0, 0, w, 112);
    QLinearGradient bg(band.topLeft(), band.bottomRight());
    bg.setColorAt(0, QColor(18, 84, 104));
    bg.setColorAt(1, QColor(40, 134, 146));
    p.fillRect(band, bg);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    glow(p, QPointF(w - 60, 20), 120, QColor(255, 255, 255, 50));
    p.setPen(QPen(QColor(255, 214, 120), 3));
    p.drawLine(0, band.bottom(), w, band.bottom());
    p.restore();
    p.save();
    p.setFont(kit::ui(34, true));
    p.setPen(Qt::white);
    p.drawText(QRect(28, 14, w - 56, 46), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Pellorin"));
    p.setFont(kit::ui(19, true));
    p.setPen(QColor(255, 226, 150));
    p.drawText(QRect(30, 62, w - 60, 32), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("管理系统中计算机应用  上机实践"));
    p.restore();
    kit::drum(p, QRectF(w - 84, 22, 50, 64), QColor(236, 242, 250), QColor(20, 70, 90));

    // a screen with a table, a study book and a database
    monitor(p, QRectF(40, 138, 190, 170));
    const sample::Table t = sample::studentMajor();
    kit::Grid g;
    // Only the first three columns and the first four rows fit. The grid rectangle, 51–219 by
    // 190–265, lies inside the monitor's glass (45–225 by 143 to about 266), below the three query
    // lines.
    g.columns = t.columns.mid(0, 3);
    for (const QStringList &row : t.rows.mid(0, 4))
        g.rows << row.mid(0, 3);
    g.px = 10;
    g.rowHeight = 15;
    g.headHeight = 15;
    g.currentRow = 0;
    g.selector = true;
    // the grid covers the lower part of the monitor's glass
    kit::grid(p, QRect(51, 190, 168, 75), g);

    // an open book
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF spine(352, 186);
    // side −1 draws the left page, and +1 mirrors the same path to the right of the spine at (352,
    // 186).
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath page;
        page.moveTo(spine);
        page.cubicTo(spine + QPointF(side * 40, -14), spine + QPointF(side * 80, -6),
                     spine + QPointF(side * 96, -2));
        page.lineTo(spine + QPointF(side * 96, 96));
        page.cubicTo(spine + QPointF(side * 80, 90), spine + QPointF(side * 40, 84),
                     spine + QPointF(0, 100));
        page.closeSubpath();
        p.setPen(QPen(QColor(120, 90, 50), 1.2));
        p.setBrush(QColor(255, 253, 246));
        p.drawPath(page);
        p.setPen(QPen(QColor(170, 160, 140), 1));
        for (int i = 0; i < 6; ++i) {
            // Six text lines run from 14 to 74 pixels below the spine, each rising 2 pixels
            // towards its outer end.
            const double y = 14 + i * 12;
            p.drawLine(spine + QPointF(side * 12, y), spine + QPointF(side * 84, y - 2));
        }
    }
    p.restore();
    p.save();
    p.setFont(kit::ui(13, true));
    p.setPen(QColor(150, 60, 30));
    // The label boxes are x 262–346 and 358–442, one on each page, with the spine at x 352 between
    // them.
    p.drawText(QRectF(262, 190, 84, 18), Qt::AlignCenter, QStringLiteral("考点"));
    p.drawText(QRectF(358, 190, 84, 18), Qt::AlignCenter, QStringLiteral("练习"));
    p.restore();
    kit::drum(p, QRectF(380, 286, 40, 48), QColor(240, 204, 96), QColor(110, 80, 20));

    p.save();
    p.setFont(kit::ui(14, true));
    p.setPen(QColor(18, 84, 104));
    // The caption is centred in the width to the left of the drum at x 380, so the two do not
    // overlap.
    p.drawText(QRect(0, 318, w - 110, 24), Qt::AlignCenter,
               QStringLiteral("学习 · 练习 · 考试"));
    p.restore();

    calmBottom(p, s, QColor(40, 134, 146));
}

void appIcon(QPainter &p, QSize s)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // Everything is drawn in a 64-unit design space scaled to the requested size, so one drawing
    // serves every icon size. At 32 pixels each unit is half a pixel; at 256 it is four pixels.
    p.scale(s.width() / 64.0, s.height() / 64.0);
    QLinearGradient bg(0, 4, 0, 60);
    bg.setColorAt(0, QColor(58, 124, 200));
    bg.setColorAt(1, QColor(22, 62, 124));
    p.setPen(QPen(QColor(14, 40, 84), 1.5));
    p.setBrush(bg);
    p.drawRoundedRect(QRectF(3, 3, 58, 58), 12, 12);
    kit::drum(p, QRectF(12, 10, 32, 42), QColor(236, 242, 252), QColor(14, 40, 84), 3);
    // a check mark badge
    p.setPen(QPen(QColor(120, 70, 0), 1.5));
    p.setBrush(QColor(252, 192, 44));
    // The badge, centred at (45, 45) with radius 13, overlaps the lower right corner of the drum.
    p.drawEllipse(QPointF(45, 45), 13, 13);
    p.setPen(QPen(Qt::white, 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(38.5, 45);
    tick.lineTo(43.5, 50);
    tick.lineTo(51.5, 39.5);
    p.drawPath(tick);
    p.restore();
}

void windowIcon(QPainter &p, QSize s)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The same 64-unit space as appIcon, so every size shares one drawing.
    p.scale(s.width() / 64.0, s.height() / 64.0);
    QLinearGradient bg(0, 4, 0, 60);
    bg.setColorAt(0, QColor(252, 160, 60));
    bg.setColorAt(1, QColor(214, 92, 18));
    p.setPen(QPen(QColor(130, 50, 0), 1.5));
    p.setBrush(bg);
    p.drawEllipse(QRectF(3, 3, 58, 58));
    // a page with a folded corner and lines of text
    QPainterPath page;
    page.moveTo(18, 12);
    page.lineTo(38, 12);
    page.lineTo(47, 21);
    page.lineTo(47, 52);
    page.lineTo(18, 52);
    page.closeSubpath();
    p.setPen(QPen(QColor(110, 50, 10), 1.5));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.setBrush(QColor(255, 224, 180));
    p.drawPolygon(QPolygonF() << QPointF(38, 12) << QPointF(38, 21) << QPointF(47, 21));
    p.setPen(QPen(QColor(30, 80, 160), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(23, 27 + i * 6.5), QPointF(i == 3 ? 34 : 42, 27 + i * 6.5));
    p.restore();
}

// The size argument is ignored. Every coordinate is fixed for the 32 by 32 picture, so the hotspot
// constants hold only at that size.
void linkCursor(QPainter &p, QSize)
{
    // a hand with the index finger pointing up; its tip is the hotspot
    const double tipX = kCursorHotX + 0.5;
    auto finger = [](double x, double top, double w, double bottom) {
        QPainterPath f;
        f.addRoundedRect(QRectF(x, top, w, bottom - top), w / 2, w / 2);
        return f;
    };
    // The index finger is 6 wide around tipX, and its rounded top starts at kCursorHotY − 0.5 so
    // the tip reaches the hotspot row. The other three fingers start lower and step to the right.
    QPainterPath hand = finger(tipX - 3, kCursorHotY - 0.5, 6, 19);
    hand = hand.united(finger(tipX + 3, 8, 5.5, 20));
    hand = hand.united(finger(tipX + 8.5, 9.5, 5.5, 21));
    hand = hand.united(finger(tipX + 14, 11.5, 4.5, 22));
    QPainterPath palm;
    palm.moveTo(tipX - 3, 15);
    palm.lineTo(tipX + 18.5, 15);
    palm.lineTo(tipX + 18.5, 24);
    palm.lineTo(tipX + 15, 30.5);
    palm.lineTo(tipX + 0.5, 30.5);
    palm.lineTo(tipX - 3, 26);
    palm.closeSubpath();
    hand = hand.united(palm);
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-2.4, -5.5, 4.8, 11), 2.4, 2.4);
    // The thumb is built centred on the origin, turned 38 degrees anticlockwise on screen about
    // that centre, and then moved to (tipX − 4.5, 20.5).
    hand = hand.united(QTransform().translate(tipX - 4.5, 20.5).rotate(-38).map(thumb));
    // Uniting and simplifying gives one outline. The stroke then draws only the silhouette, with
    // no seams where fingers, palm and thumb overlap.
    hand = hand.simplified();

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    p.setPen(QPen(Qt::black, 1));
    // The union removed the edges between the fingers, so short lines are drawn back in to
    // separate them.
    p.drawLine(QPointF(tipX + 3, 13), QPointF(tipX + 3, 18));
    p.drawLine(QPointF(tipX + 8.5, 14), QPointF(tipX + 8.5, 19));
    p.drawLine(QPointF(tipX + 14, 15.5), QPointF(tipX + 14, 20));
    p.restore();
}

void resultBackground(QPainter &p, QSize s)
{
    // The result window's labels and buttons lie over every part of this picture, so it stays
    // pale and quiet: a soft sheet of squared paper, a faint answer card along the edges and the
    // outline of a pie of right, wrong and undone answers where the statistics leave room.
    const int w = s.width();
    const int h = s.height();
    QLinearGradient sheet(0, 0, w, h);
    sheet.setColorAt(0, QColor(244, 250, 246));
    sheet.setColorAt(1, QColor(228, 240, 250));
    p.fillRect(QRect(QPoint(0, 0), s), sheet);

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QColor(60, 120, 170, 22));
    // Squares of 16 pixels, starting 8 in from the edges, drawn at very low alpha.
    for (int x = 8; x < w; x += 16)
        p.drawLine(x, 0, x, h);
    for (int y = 8; y < h; y += 16)
        p.drawLine(0, y, w, y);
    glow(p, QPointF(w * 0.86, h * 0.12), 130, QColor(255, 255, 255, 150));
    glow(p, QPointF(w * 0.08, h * 0.92), 110, QColor(200, 236, 210, 90));

    // the answer card: numbered cells along the top and bottom edges, red for right, blue for
    // wrong, blank for undone, as the legend of the window tells
    p.setFont(kit::ui(8));
    const QColor right(200, 60, 60, 95), wrong(40, 80, 200, 95), cellEdge(90, 130, 160, 60);
    // n numbers the cells across both rows, so the bottom row continues from the top one. At the
    // 449-pixel width each row holds 31 cells, the last starting at x 427. That gives 1–31 on top
    // and 32–62 below.
    int n = 1;
    // inside the outer frame line the window draws around its controls
    for (int row : {6, h - 19}) {
        for (int x = 7; x + 12 <= w - 7; x += 14, ++n) {
            const QRect cell(x, row, 12, 12);
            p.setPen(cellEdge);
            p.setBrush(QColor(255, 255, 255, 120));
            p.drawRect(cell);
            // Which cells are blank, blue or red is a fixed pattern of n. Cells 3, 5 and 10 stay
            // blank, 2, 7 and 12 are blue, and 1, 4 and 6 are red. A blank cell still has its
            // frame, because the frame is drawn before this test.
            if (n % 7 == 3 || n % 11 == 5)
                continue; // not done
            p.setPen(n % 5 == 2 ? wrong : right);
            // n % 100 keeps the label to at most two digits inside the 12-pixel cell.
            p.drawText(cell, Qt::AlignCenter, QString::number(n % 100));
        }
    }

    // a pie of the three counts, right of the value labels
    const QRectF pie(w - 150, 58, 104, 104);
    struct Slice { int degrees; QColor fill; };
    const Slice slices[] = {{234, QColor(226, 120, 110, 70)}, {82, QColor(110, 140, 226, 70)},
                            {44, QColor(190, 196, 200, 80)}};
    // Angles are in sixteenths of a degree. The first slice starts at 90 × 16, the top, and
    // negative spans run clockwise. Since 234 + 82 + 44 = 360, the three slices close the circle.
    int start = 90 * 16;
    for (const Slice &slice : slices) {
        p.setPen(QPen(QColor(90, 110, 130, 90), 1.2));
        p.setBrush(slice.fill);
        p.drawPie(pie, start, -slice.degrees * 16);
        start -= slice.degrees * 16;
    }
    p.setBrush(QColor(255, 255, 255, 150));
    p.setPen(QPen(QColor(90, 110, 130, 70), 1));
    // A translucent disc of radius 22 turns the pie into a ring, leaving a pale ground for the
    // tick.
    p.drawEllipse(pie.center(), 22, 22);
    // a tick in the middle of the pie
    p.setPen(QPen(QColor(200, 60, 60, 120), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(pie.center() + QPointF(-10, 0));
    tick.lineTo(pie.center() + QPointF(-3, 8));
    tick.lineTo(pie.center() + QPointF(11, -9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
    p.restore();
}

} // namespace pictures
