// Data model diagrams and the main window of the database program.
#include "kit.h"
#include "pictures.h"

#include <QLineF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace pictures {

namespace {

// ---------------------------------------------------------------- diagrams

struct Node {
    QString label;
    QPointF centre;
    // An index into kNodeFill and kNodeText, so it must be 0 to 3.
    int level; // colour band
};

const QColor kNodeFill[] = {{38, 86, 146}, {92, 140, 200}, {196, 220, 244}, {255, 238, 196}};
// Matches kNodeFill entry by entry: light text on the two dark fills, dark text on the two light
// ones.
const QColor kNodeText[] = {Qt::white, Qt::white, {20, 40, 80}, {90, 50, 10}};

QRectF nodeRect(const Node &n, QSizeF size)
{
    // The node's centre becomes the middle of a rectangle of the given size.
    return QRectF(n.centre.x() - size.width() / 2, n.centre.y() - size.height() / 2,
                  size.width(), size.height());
}

void drawNode(QPainter &p, const Node &n, QSizeF size)
{
    const QRectF r = nodeRect(n, size);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    // A translucent copy 2 pixels down and right is drawn first as the shadow.
    p.drawRoundedRect(r.translated(2, 2), 5, 5);
    p.setPen(QPen(QColor(30, 60, 110), 1.2));
    p.setBrush(kNodeFill[n.level]);
    p.drawRoundedRect(r, 5, 5);
    p.restore();
    kit::text(p, r.toRect(), n.label, Qt::AlignCenter, 13, kNodeText[n.level], true);
}

// Where the line from the box centre towards `to` leaves the box.
QPointF boxEdge(const QRectF &box, const QPointF &to)
{
    const QPointF c = box.center();
    const QPointF d = to - c;
    // Each factor scales d until it reaches a vertical or a horizontal edge; 1e9 makes a zero
    // component lose to the other. Box 66x28, target (100, 10) from its centre: sx = 0.33 and sy =
    // 1.4, so the result is (33, 3.3) on the right edge. A target at the centre returns the
    // centre.
    const double sx = d.x() == 0 ? 1e9 : (box.width() / 2) / std::abs(d.x());
    const double sy = d.y() == 0 ? 1e9 : (box.height() / 2) / std::abs(d.y());
    return c + d * std::min(sx, sy);
}

void arrow(QPainter &p, QPointF from, QPointF to, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(color, 1.4));
    const QLineF line(from, to);
    const QPointF unit = (to - from) / line.length();
    const QPointF normal(-unit.y(), unit.x());
    // The shaft stops 9 pixels short of the tip, where the arrowhead's 8 pixel wide base begins,
    // so it does not show through the head.
    const QPointF base = to - unit * 9;
    p.drawLine(from, base);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(QPolygonF() << to << base + normal * 4 << base - normal * 4);
    p.restore();
}

} // namespace

void hierarchyModel(QPainter &p, QSize s)
{
    p.fillRect(QRect(QPoint(0, 0), s), Qt::white);
    const double w = s.width();
    // Rows are 58 pixels apart; x positions halve the width at each level, giving w/2, then
    // quarters, then eighths.
    const double rowY[] = {28, 86, 144, 202};
    const QSizeF size(62, 27);
    // one root; every other node has exactly one parent
    const QList<Node> nodes = {
        {"学校", {w / 2, rowY[0]}, 0},
        {"计算机系", {w / 4, rowY[1]}, 1},
        {"管理系", {w * 3 / 4, rowY[1]}, 1},
        {"教研室", {w / 8, rowY[2]}, 2},
        {"班级", {w * 3 / 8, rowY[2]}, 2},
        {"教研室", {w * 5 / 8, rowY[2]}, 2},
        {"班级", {w * 7 / 8, rowY[2]}, 2},
        {"教师", {w / 8, rowY[3]}, 3},
        {"学生", {w * 3 / 8, rowY[3]}, 3},
        {"教师", {w * 5 / 8, rowY[3]}, 3},
        {"学生", {w * 7 / 8, rowY[3]}, 3},
    };
    // parent[i] is the index in nodes of node i's parent; -1 marks the root.
    const int parent[] = {-1, 0, 0, 1, 1, 2, 2, 3, 4, 5, 6};

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(60, 80, 110), 1.4));
    // Starts at 1 to skip the root, which has no line above it.
    for (int i = 1; i < nodes.size(); ++i) {
        const QRectF a = nodeRect(nodes[parent[i]], size);
        const QRectF b = nodeRect(nodes[i], size);
        const double midY = (a.bottom() + b.top()) / 2;
        // Goes down from the parent's bottom to halfway, across to the child's x, then down to the
        // child's top.
        QPainterPath elbow;
        elbow.moveTo(a.center().x(), a.bottom());
        elbow.lineTo(a.center().x(), midY);
        elbow.lineTo(b.center().x(), midY);
        elbow.lineTo(b.center().x(), b.top());
        p.drawPath(elbow);
    }
    p.restore();
    // Nodes are drawn after the lines so the boxes cover the line ends.
    for (const Node &n : nodes)
        drawNode(p, n, size);
}

void networkModel(QPainter &p, QSize s)
{
    p.fillRect(QRect(QPoint(0, 0), s), Qt::white);
    const QSizeF size(66, 28);
    // two nodes without a parent, and nodes with two parents
    const QList<Node> nodes = {
        {"教研室", {86, 38}, 0},  // 0
        {"专业", {260, 38}, 0},   // 1
        {"教师", {56, 128}, 1},   // 2
        {"课程", {173, 128}, 2},  // 3
        {"学生", {290, 128}, 1},  // 4
        {"授课", {114, 218}, 3},  // 5
        {"选课", {232, 218}, 3},  // 6
    };
    // Pairs are (from, to) indexes into nodes; 课程 (3) has two parents, and 授课 (5) and 选课 (6) have
    // two each.
    const QList<QPair<int, int>> links = {{0, 2}, {0, 3}, {1, 3}, {1, 4},
                                          {2, 5}, {3, 5}, {3, 6}, {4, 6}};
    for (const auto &[from, to] : links) {
        const QRectF a = nodeRect(nodes[from], size);
        const QRectF b = nodeRect(nodes[to], size);
        // Each arrow runs between the two box edges, not between the centres.
        arrow(p, boxEdge(a, b.center()), boxEdge(b, a.center()), QColor(60, 80, 110));
    }
    for (const Node &n : nodes)
        drawNode(p, n, size);
}

// ------------------------------------------------------------ main window

namespace {

struct MainLook {
    int px;               // font size
    bool accelerators;    // menu titles with their access keys
    int glyphSize;        // toolbar buttons
    bool output;          // the output of LIST STRUCTURE in the main window
};

// Pads to a number of columns, a Chinese character taking two.
QString padTo(const QString &s, int columns, bool right = false)
{
    int used = 0;
    for (QChar c : s)
        used += c.unicode() >= 0x2E80 ? 2 : 1;
    // A string already wider than columns gets no fill and is not cut.
    const QString fill(std::max(0, columns - used), QLatin1Char(' '));
    return right ? fill + s : s + fill;
}

// What LIST STRUCTURE prints for the table 学生.
QStringList structureListing()
{
    struct Field { const char *name; const char *type; int width; };
    const Field fields[] = {{"学号", "字符型", 9}, {"姓名", "字符型", 6}, {"性别", "字符型", 2},
                            {"出生", "日期型", 8}, {"团员", "逻辑型", 1},
                            {"入学成绩", "数值型", 3}, {"近照", "通用型", 4},
                            {"备注", "备注型", 4}};
    QStringList lines = {"表结构:          D:\\学生\\学生.DBF",
                         "数据记录数:      8",
                         "最近更新的时间:  09/01/01",
                         "字段  字段名    类型    宽度  小数位"};
    // The widths add up to 37, so the total printed is 38.
    int total = 1; // the deletion flag
    int n = 0;
    for (const Field &f : fields) {
        // Number right-aligned in 4 columns, two spaces, then name in 10, type in 8 and width
        // right-aligned in 4.
        lines << padTo(QString::number(++n), 4, true) + "  " +
                     padTo(QString::fromUtf8(f.name), 10) + padTo(QString::fromUtf8(f.type), 8) +
                     padTo(QString::number(f.width), 4, true);
        total += f.width;
    }
    // "** 总计 **" takes 10 columns and is padded to 24, the 4 + 2 + 10 + 8 columns before the
    // width, so the total lines up under the widths.
    lines << padTo("** 总计 **", 24) + padTo(QString::number(total), 4, true);
    return lines;
}

struct MainParts {
    QRect title, menu, toolbar, area, command, status;
};

MainParts drawMain(QPainter &p, const QRect &r, const MainLook &look)
{
    MainParts parts;
    const QRect client = kit::window(p, r, QStringLiteral("Microsoft Visual FoxPro"),
                                     kit::Caps::MinMaxClose, look.px);
    // The title part is the strip between the window's top and its inside.
    parts.title = QRect(r.x(), r.y(), r.width(), client.y() - r.y());

    const QStringList plain = {"文件", "编辑", "显示", "格式", "工具", "程序", "窗口", "帮助"};
    const QStringList keys = {"F", "E", "V", "O", "T", "P", "W", "H"};
    QStringList menu;
    for (int i = 0; i < plain.size(); ++i)
        menu << (look.accelerators ? plain[i] + "(" + keys[i] + ")" : plain[i]);
    const int menuH = look.px + 8;
    parts.menu = QRect(client.x(), client.y(), client.width(), menuH);
    kit::menuBar(p, parts.menu, menu, look.px);

    using G = kit::Glyph;
    const int barH = look.glyphSize + 6;
    parts.toolbar = QRect(client.x(), parts.menu.bottom() + 1, client.width(), barH);
    p.save();
    // The clip cuts off any toolbar buttons that do not fit the window's width.
    p.setClipRect(parts.toolbar);
    kit::toolbar(p, parts.toolbar,
                 {G::New, G::Open, G::Save, G::Separator, G::Print, G::Preview,
                  G::Separator, G::Cut, G::Copy, G::Paste, G::Undo, G::Redo,
                  G::Separator, G::Run, G::Separator, G::Form, G::Database,
                  G::Command, G::DataSession, G::Separator, G::Help},
                 look.glyphSize);
    p.restore();
    // The box is drawn only in the full look, the one that also shows the access keys.
    if (look.accelerators) {
        // the database box at the end of the standard toolbar
        const int w = 120;
        kit::combo(p, QRect(parts.toolbar.right() - w - 6, parts.toolbar.y() + 4, w,
                            barH - 8),
                   QString(), look.px);
    }

    const int statusH = look.px + 10;
    parts.status = QRect(client.x(), client.bottom() - statusH + 1, client.width(), statusH);
    kit::statusBar(p, parts.status, {"", "插入", "NUM"}, look.px - 1);

    // The main area fills the space between the toolbar and the status bar.
    parts.area = QRect(client.x(), parts.toolbar.bottom() + 1, client.width(),
                       parts.status.y() - parts.toolbar.bottom() - 1);
    p.fillRect(parts.area, Qt::white);
    if (look.output) {
        p.save();
        p.setFont(kit::mono(look.px));
        p.setPen(kit::kInk);
        const QStringList lines = structureListing();
        const int lineH = look.px + 5;
        for (int i = 0; i < lines.size(); ++i)
            p.drawText(QPoint(parts.area.x() + 8, parts.area.y() + 8 + look.px + i * lineH),
                       lines[i]);
        p.restore();
    }

    // the command window, docked in the main window
    const QRect &a = parts.area;
    // The command window is placed by share of the area: 45% in from the left, 9% down, half as
    // wide and 52% as tall.
    parts.command = QRect(a.x() + a.width() * 45 / 100, a.y() + a.height() * 9 / 100,
                          a.width() * 50 / 100, a.height() * 52 / 100);
    p.fillRect(parts.command.translated(3, 3), QColor(0, 0, 0, 40));
    const QRect inner = kit::window(p, parts.command, QStringLiteral("命令"),
                                    kit::Caps::Close, look.px - 1);
    kit::sunken(p, inner.adjusted(1, 0, -1, -1));
    const QStringList lines = {"set default to d:\\学生", "use 学生", "list structure"};
    p.save();
    p.setClipRect(inner.adjusted(2, 1, -2, -2));
    p.setFont(kit::mono(look.px));
    p.setPen(kit::kInk);
    const int lineH = look.px + 5;
    for (int i = 0; i < lines.size(); ++i)
        p.drawText(QRect(inner.x() + 5, inner.y() + 3 + i * lineH, inner.width(), lineH),
                   Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
    // The caret stands 1 pixel after the text of the last line.
    const int caretX = inner.x() + 5 + kit::textWidth(kit::mono(look.px), lines.last()) + 1;
    const int caretY = inner.y() + 3 + int(lines.size() - 1) * lineH;
    p.drawLine(caretX, caretY + 2, caretX, caretY + lineH - 2);
    p.restore();
    // The rectangles are returned so mainWindowParts can point callouts at each part.
    return parts;
}

} // namespace

void mainWindow(QPainter &p, QSize s)
{
    // The full look: 12 pixel text, access keys, 22 pixel toolbar buttons and the LIST STRUCTURE
    // output.
    drawMain(p, QRect(QPoint(0, 0), s), {12, true, 22, true});
}

void mainWindowParts(QPainter &p, QSize s)
{
    p.fillRect(QRect(QPoint(0, 0), s), Qt::white);
    const int labelW = 64;
    const int left = labelW + 16;
    // A smaller look without access keys or output, drawn right of a strip left free for the
    // labels.
    const MainParts parts =
        drawMain(p, QRect(left, 4, s.width() - left - 3, s.height() - 8), {10, false, 16, false});

    // names of the six parts at the left, each with a leader line to its part
    struct Callout {
        QString name;
        QPoint target;
    };
    const QRect &a = parts.area;
    const QList<Callout> callouts = {
        {"标题栏", {parts.title.x() + 5, parts.title.center().y() + 1}},
        {"菜单栏", {parts.menu.x() + 4, parts.menu.center().y()}},
        {"工具栏", {parts.toolbar.x() + 4, parts.toolbar.center().y()}},
        {"命令窗口", {parts.command.x() + 4, parts.command.y() + 10}},
        {"主窗口", {a.x() + a.width() / 4, a.y() + a.height() * 80 / 100}},
        {"状态栏", {parts.status.x() + 24, parts.status.center().y()}},
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor ink(190, 60, 30);
    for (const Callout &c : callouts) {
        // Each tag is 18 pixels tall, centred on its target's y, at the left edge of the picture.
        const QRectF tag(3, c.target.y() - 9, labelW, 18);
        p.setPen(QPen(ink, 1.2));
        // The leader line runs from the target to the middle of the tag's right edge, with a dot
        // marking the target.
        p.drawLine(QPointF(c.target), QPointF(tag.right(), tag.center().y()));
        p.setBrush(ink);
        p.drawEllipse(QPointF(c.target), 2.5, 2.5);
        p.setBrush(QColor(255, 246, 214));
        p.setPen(QPen(ink, 1));
        p.drawRoundedRect(tag, 4, 4);
        kit::text(p, tag.toRect(), c.name, Qt::AlignCenter, 12, QColor(150, 40, 20), true);
    }
    p.restore();
}

} // namespace pictures
