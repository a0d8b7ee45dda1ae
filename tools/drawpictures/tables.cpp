// Browse windows of the sample tables.
#include "kit.h"
#include "pictures.h"
#include "sampledata.h"

#include <algorithm>

namespace pictures {

namespace {

struct BrowseLook {
    QList<int> marked;        // rows with a deletion mark
    bool markColumn = false;
    int currentRow = 0;
    int currentColumn = 0;
};

struct GridPlace {
    QRect rect;
    int headHeight;
    int rowHeight;
};

GridPlace browseWindow(QPainter &p, QSize s, const sample::Table &t,
                       const BrowseLook &look)
{
    const QRect client = kit::window(p, QRect(QPoint(0, 0), s), t.name,
                                     kit::Caps::MinMaxClose);
    kit::Grid g;
    g.columns = t.columns;
    g.rows = t.rows;
    g.currentRow = look.currentRow;
    g.currentColumn = look.currentColumn;
    g.marked = look.marked;
    g.markColumn = look.markColumn;
    g.headHeight = 21;
    // rows as tall as the window allows, within a comfortable range
    const int rows = std::max<int>(1, int(t.rows.size()));
    g.rowHeight = std::clamp((client.height() - g.headHeight - 2) / rows, 17, 22);
    const QRect area = client.adjusted(1, 1, -1, -1);
    kit::grid(p, area, g);
    return {area, g.headHeight, g.rowHeight};
}

} // namespace

void browse(QPainter &p, QSize s, const sample::Table &t)
{
    browseWindow(p, s, t, {});
}

void browseWithDeletionMarks(QPainter &p, QSize s)
{
    sample::Table t = sample::student();
    // the general and memo columns stay out of view
    t.columns = t.columns.mid(0, 6);
    for (QStringList &row : t.rows)
        row = row.mid(0, 6);
    BrowseLook look;
    look.marked = {1, 3, 5};
    look.markColumn = true;
    look.currentRow = 5;
    look.currentColumn = 2;
    const GridPlace at = browseWindow(p, s, t, look);

    // the mouse pointer resting on the mark just set
    const QPointF tip(at.rect.x() + 13 + 6,
                      at.rect.y() + at.headHeight + 5 * at.rowHeight + at.rowHeight / 2.0);
    QPolygonF arrow;
    arrow << QPointF(0, 0) << QPointF(0, 15) << QPointF(4, 11) << QPointF(7, 17.5)
          << QPointF(9.5, 16.5) << QPointF(6.5, 10.5) << QPointF(11.5, 10.5);
    arrow.translate(tip);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(arrow);
    p.restore();
}

} // namespace pictures
