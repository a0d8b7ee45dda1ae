// Dialogs of the database program as the study texts walk through them:
// options, new file, create, table designer, table wizard, expression builder,
// data session.
#include "kit.h"
#include "pictures.h"

#include <QPainterPath>

#include <algorithm>

namespace pictures {

using kit::Caps;

namespace {

// Gives the rect of the whole picture, anchored at the origin, so each dialog below fills the full
// canvas it is given.
QRect whole(QSize s) { return QRect(QPoint(0, 0), s); }

// a small sheet with a grid: a table file
void tableFileIcon(QPainter &p, const QRect &r)
{
    // The painter state is saved and restored so the pen and brush set here do not leak into
    // whatever the caller draws next.
    p.save();
    p.setPen(QColor(60, 60, 66));
    p.setBrush(Qt::white);
    // The outline is shrunk by one pixel on the right and bottom so the stroked frame stays inside
    // r.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.fillRect(QRect(r.x() + 1, r.y() + 1, r.width() - 2, 3), QColor(70, 110, 170));
    p.setPen(QColor(150, 150, 150));
    // Horizontal rules every 3 px start 7 px below the top, under the 3-px coloured band, and stop
    // before the bottom edge.
    for (int y = r.y() + 7; y < r.bottom(); y += 3)
        p.drawLine(r.x() + 2, y, r.right() - 2, y);
    p.drawLine(r.center().x(), r.y() + 5, r.center().x(), r.bottom() - 1);
    p.restore();
}

} // namespace

// ------------------------------------------------------------------ options

void optionsDialog(QPainter &p, QSize s)
{
    // The rect kit::window returns is the area that every later control is laid out in.
    const QRect c = kit::window(p, whole(s), QStringLiteral("选项"), Caps::HelpClose);
    const QRect tabArea(c.x() + 8, c.y() + 8, c.width() - 16, c.height() - 52);
    // The tab labels come in two rows, and the last argument picks which tab is current; the
    // returned page rect is where the list and button go.
    const QRect page = kit::tabs(
        p, tabArea,
        {{"表单", "项目", "控件", "区域", "调试", "语法着色"},
         {"显示", "常规", "数据", "远程数据", "文件位置", "字段映象"}},
        4);

    kit::Grid g;
    g.columns = {{"文件类型", 110}, {"位置", 0}};
    g.rows = {{"默认目录", "D:\\学生"},
              {"搜索路径", ""},
              {"临时文件", "C:\\TEMP"},
              {"帮助文件", "C:\\VFP\\FOXHELP.CHM"},
              {"资源文件", "C:\\VFP\\FOXUSER.DBF"},
              {"菜单生成器", ""},
              {"拼写检查器", ""},
              {"启动程序", ""},
              {"生成器", "C:\\VFP\\BUILDER.APP"},
              {"向导", "C:\\VFP\\WIZARD.APP"}};
    g.selector = false;
    g.rowSelect = true;
    g.monoCells = false;
    g.currentRow = 0;
    g.rowHeight = 19;
    // The height is one header of 21 px plus ten rows at the grid's rowHeight of 19, which matches
    // the ten entries in g.rows; changing either one means changing this sum.
    const QRect listRect(page.x() + 10, page.y() + 10, page.width() - 20, 21 + 10 * 19);
    kit::sunken(p, listRect);
    kit::grid(p, listRect.adjusted(1, 1, -1, -1), g);
    kit::button(p, QRect(page.right() - 96, listRect.bottom() + 8, 86, 24),
                QStringLiteral("修改(M)..."));

    const int by = c.bottom() - 34;
    const QStringList bottom = {"确定", "取消", "帮助(H)", "设置为默认值"};
    // Buttons are placed right to left from 8 px inside the right edge, each one moving x left by
    // its width and then a 6-px gap. For example, with c.right() at 500 they land at 388 (104
    // wide), 308, 228 and 148, and only index 0 is drawn as the default.
    int x = c.right() - 8;
    for (int i = int(bottom.size()) - 1; i >= 0; --i) {
        const int w = i == 3 ? 104 : 74;
        x -= w;
        kit::button(p, QRect(x, by, w, 25), bottom[i], i == 0);
        x -= 6;
    }

    // the small dialog that changes the default folder
    const QRect d(c.x() + 150, c.y() + 130, 290, 132);
    // The shadow is painted before the small window so that the window covers it and only its edge
    // shows.
    kit::shadow(p, d);
    const QRect dc = kit::window(p, d, QStringLiteral("更改文件位置"), Caps::HelpClose);
    kit::check(p, dc.x() + 12, dc.y() + 10, QStringLiteral("使用默认目录(U)"), true);
    kit::text(p, QRect(dc.x() + 12, dc.y() + 34, 200, 16), QStringLiteral("定位 默认目录(L):"));
    kit::field(p, QRect(dc.x() + 12, dc.y() + 52, dc.width() - 56, 22),
               QStringLiteral("D:\\学生"), 12, true);
    kit::button(p, QRect(dc.right() - 38, dc.y() + 52, 28, 22), QStringLiteral("..."));
    kit::button(p, QRect(dc.right() - 178, dc.bottom() - 30, 80, 24), QStringLiteral("确定"), true);
    kit::button(p, QRect(dc.right() - 90, dc.bottom() - 30, 80, 24), QStringLiteral("取消"));
}

// ---------------------------------------------------------------- new file

void newDialog(QPainter &p, QSize s)
{
    const QRect c = kit::window(p, whole(s), QStringLiteral("新建"), Caps::HelpClose);
    const QStringList types = {"项目(P)", "数据库(D)", "表(T)", "查询(Q)", "连接(C)",
                               "视图(V)", "远程视图(R)", "表单(F)", "报表(R)",
                               "标签(L)", "程序(O)", "类(A)", "文本文件(X)", "菜单(M)"};
    // Vertical spacing is shared evenly among the 14 types after the margins and the group's top.
    // For example, a client height of 500 gives 454 / 14 = 32, and the group is then 30 + 32 * 14
    // = 478 high; integer division leaves any remainder as slack at the bottom.
    const int step = (c.height() - 16 - 30) / int(types.size());
    const QRect types_(c.x() + 8, c.y() + 8, 124, 30 + step * int(types.size()));
    kit::group(p, types_, QStringLiteral("文件类型"));
    for (int i = 0; i < types.size(); ++i)
        kit::radio(p, types_.x() + 10, types_.y() + 22 + i * step, types[i], i == 2);

    const int bx = types_.right() + 10;
    const int bw = c.right() - 8 - bx;
    const QRect actions(bx, types_.y(), bw, 136);
    kit::group(p, actions, QStringLiteral("新建"));
    // big buttons with a picture above the text
    const QStringList big = {"新建文件(N)", "向导(W)"};
    for (int i = 0; i < big.size(); ++i) {
        // Each big button is 50 high and placed 56 apart starting 20 into the 136-high group, so
        // the second one ends at 126 and fits.
        const QRect b(actions.x() + 6, actions.y() + 20 + i * 56, actions.width() - 12, 50);
        kit::button(p, b, QString(), i == 0);
        kit::glyph(p, QRect(b.center().x() - 11, b.y() + 3, 22, 22),
                   i == 0 ? kit::Glyph::New : kit::Glyph::Form);
        kit::text(p, QRect(b.x(), b.y() + 26, b.width(), 20), big[i], Qt::AlignCenter, 11);
    }
    kit::buttonColumn(p, bx, actions.bottom() + 14, bw, {"取消", "帮助(H)"}, -1);

    // a short description of the chosen type under the buttons
    const QRect note(bx, actions.bottom() + 84, bw, types_.bottom() - actions.bottom() - 84);
    kit::sunken(p, note, QColor(252, 250, 236));
    kit::paragraph(p, note.adjusted(6, 6, -5, -4),
                   QStringLiteral("表：由行（记录）和列（字段）组成，用来存放数据。"), 11);
}

// ------------------------------------------------------------------- create

void createDialog(QPainter &p, QSize s)
{
    const QRect c = kit::window(p, whole(s), QStringLiteral("创建"), Caps::HelpClose);
    const int lx = c.x() + 10;
    kit::text(p, QRect(lx, c.y() + 10, 80, 22), QStringLiteral("保存在(I):"));
    kit::combo(p, QRect(lx + 78, c.y() + 10, 200, 22), QStringLiteral("      学生"));
    kit::glyph(p, QRect(lx + 80, c.y() + 11, 20, 20), kit::Glyph::Open);
    // up one level, new folder, list view
    for (int i = 0; i < 3; ++i) {
        // Three bare toolbar buttons sit 28 px apart to the right of the folder combo, and the
        // icon for each is drawn by hand around its centre.
        const QRect b(lx + 288 + i * 28, c.y() + 9, 25, 24);
        kit::button(p, b, QString());
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(kit::kInk, 1.3));
        const QPointF m = QRectF(b).center();
        if (i == 0) {
            p.drawLine(m + QPointF(0, 6), m + QPointF(0, -5));
            p.drawLine(m + QPointF(0, -5), m + QPointF(-4, -1));
            p.drawLine(m + QPointF(0, -5), m + QPointF(4, -1));
        } else if (i == 1) {
            p.setBrush(QColor(240, 200, 90));
            p.drawRect(QRectF(m.x() - 7, m.y() - 3, 12, 9));
            p.drawLine(m + QPointF(4, -8), m + QPointF(4, -2));
            p.drawLine(m + QPointF(1, -5), m + QPointF(7, -5));
        } else {
            for (int k = 0; k < 3; ++k)
                p.drawLine(m + QPointF(-6, -4 + 4 * k), m + QPointF(6, -4 + 4 * k));
        }
        p.restore();
    }

    const QRect files(lx, c.y() + 42, c.width() - 20, 172);
    kit::sunken(p, files);
    struct Entry { const char *name; bool folder; };
    const Entry entries[] = {{"备份", true}, {"资料", true}, {"成绩.dbf", false},
                             {"课程.dbf", false}};
    for (int i = 0; i < 4; ++i) {
        // Entries fill columns of three from top to bottom, so indices 0 to 2 form the first
        // column and index 3 starts a second column 150 px to the right.
        const int col = i / 3, row = i % 3;
        const QRect at(files.x() + 8 + col * 150, files.y() + 8 + row * 24, 140, 22);
        // Folders use the open-folder glyph; files get the hand-drawn table icon, inset 4 px so it
        // matches the glyph's visual size.
        if (entries[i].folder)
            kit::glyph(p, QRect(at.x(), at.y(), 22, 22), kit::Glyph::Open);
        else
            tableFileIcon(p, QRect(at.x() + 4, at.y() + 4, 14, 15));
        kit::text(p, at.adjusted(26, 0, 0, 0), QString::fromUtf8(entries[i].name));
    }

    const int y1 = files.bottom() + 14;
    // Both fields share fx and fw so the name box and the type box line up under each other, and
    // the button column is pinned 94 px from the right edge.
    const int fx = lx + 96, fw = 220, bx = c.right() - 94;
    kit::text(p, QRect(lx, y1, 96, 22), QStringLiteral("输入表名(N):"));
    kit::field(p, QRect(fx, y1, fw, 22), QStringLiteral("学生"), 12, true);
    kit::text(p, QRect(lx, y1 + 32, 96, 22), QStringLiteral("保存类型(T):"));
    kit::combo(p, QRect(fx, y1 + 32, fw, 22), QStringLiteral("表/DBF (*.dbf)"));
    kit::check(p, fx, y1 + 66, QStringLiteral("代码页(C)..."), false);
    kit::buttonColumn(p, bx, y1 - 1, 84, {"保存(S)", "取消", "帮助(H)"}, 0, 24, 32);
}

// ----------------------------------------------------------- table designer

namespace {

// Everything that varies between the designer pictures: the field rows, which cell is current, and
// whether the type drop-down is open.
struct DesignerLook {
    QList<QStringList> rows;   // 字段名, 类型, 宽度, 小数位数, 索引, NULL
    // current must be a valid index into rows, because tableDesigner reads rows[current][1] for
    // the combo.
    int current = 0;
    int currentColumn = 0;
    bool typeList = false;     // the list of field types dropped down
    // Index into the eleven-item type list built in tableDesigner; it is only used when typeList
    // is set.
    int chosenType = 0;
};

void tableDesigner(QPainter &p, QSize s, const DesignerLook &look)
{
    const QRect c = kit::window(p, whole(s), QStringLiteral("表设计器 - 学生.dbf"),
                                Caps::Close);
    const int bw = 72;
    const QRect tabArea(c.x() + 8, c.y() + 6, c.width() - bw - 24, c.height() - 12);
    const QRect page = kit::tabs(p, tabArea, {{"字段", "索引", "表"}}, 0);
    // The empty string leaves a blank slot, which separates the OK and Cancel pair from Insert and
    // Delete.
    kit::buttonColumn(p, tabArea.right() + 9, page.y() + 8, bw,
                      {"确定", "取消", "", "插入(I)", "删除(D)"});

    const int nameW = 84, typeW = 72;
    kit::Grid g;
    g.columns = {{"字段名", nameW},
                 {"类型", typeW},
                 {"宽度", 40, Qt::AlignRight},
                 {"小数位数", 58, Qt::AlignRight},
                 {"索引", 40},
                 {"NULL", 0, Qt::AlignHCenter}};
    g.rows = look.rows;
    g.currentRow = look.current;
    g.currentColumn = look.currentColumn;
    g.rowHeight = 18;
    const QRect area = page.adjusted(8, 8, -8, -8);
    kit::sunken(p, area);
    const QRect gridRect = area.adjusted(1, 1, -1, -1);
    kit::grid(p, gridRect, g);

    // the type cell of the current row is a drop-down box
    const int typeX = gridRect.x() + 13 + nameW;
    // The row position is derived from the grid's header height and rowHeight, so it stays right
    // if either one changes.
    const int rowY = gridRect.y() + g.headHeight + look.current * g.rowHeight;
    const QRect typeCell(typeX, rowY, typeW, g.rowHeight);
    kit::combo(p, typeCell.adjusted(0, 0, -1, -1), look.rows[look.current][1]);
    if (look.typeList) {
        const QStringList types = {"字符型", "货币型", "数值型", "浮动型", "日期型",
                                   "日期时间型", "双精度型", "整型", "逻辑型", "备注型",
                                   "通用型"};
        // the list is scrolled so that the chosen type shows
        const int room = (s.height() - typeCell.bottom() - 8) / 18;
        // The start is chosen so the chosen type sits near the middle, then clamped so the window
        // never runs past the end. For example, chosenType 4 with room 5 gives first = clamp(2, 0,
        // 6) = 2, the highlight at slice index 2, and scroll fractions 2/11 to 7/11; max(0, …)
        // keeps the upper bound from going below the lower one when every type fits.
        const int first = std::clamp(look.chosenType - room / 2, 0,
                                     std::max(0, int(types.size()) - room));
        const QRect drop(typeCell.x(), typeCell.bottom(), 100, room * 18 + 4);
        kit::shadow(p, drop);
        const double n = types.size();
        kit::list(p, drop, types.mid(first), look.chosenType - first, 12, true, first / n,
                  (first + room) / n);
    }
}

// Builds a row with the six cells the designer grid expects; the index and NULL cells are always
// empty, and name and type are read as UTF-8 while the numbers are read as Latin-1.
QStringList fieldRow(const char *name, const char *type, const char *width,
                     const char *decimals = "")
{
    return {QString::fromUtf8(name), QString::fromUtf8(type), QString::fromLatin1(width),
            QString::fromLatin1(decimals), QString(), QString()};
}

} // namespace

void tableDesignerNew(QPainter &p, QSize s)
{
    // A single blank character field of width 10 that is current, with the type list closed.
    tableDesigner(p, s, {{fieldRow("", "字符型", "10")}, 0, 0, false, 0});
}

void tableDesignerFields(QPainter &p, QSize s)
{
    // Row 3 is current with focus on its type cell, and the open list highlights type 4, the same
    // date type that row holds.
    tableDesigner(p, s,
                  {{fieldRow("学号", "字符型", "9"), fieldRow("姓名", "字符型", "6"),
                    fieldRow("性别", "字符型", "2"), fieldRow("出生", "日期型", "8")},
                   3, 1, true, 4});
}

void tableDesignerModify(QPainter &p, QSize s)
{
    // Row 5 is current with focus on its decimals column, the only row that fills in decimals; the
    // list stays closed.
    tableDesigner(p, s,
                  {{fieldRow("学号", "字符型", "9"), fieldRow("姓名", "字符型", "6"),
                    fieldRow("性别", "字符型", "2"), fieldRow("出生", "日期型", "8"),
                    fieldRow("团员", "逻辑型", "1"), fieldRow("入学成绩", "数值型", "6", "2"),
                    fieldRow("近照", "通用型", "4"), fieldRow("备注", "备注型", "4")},
                   5, 3, false, 0});
}

// ------------------------------------------------------------------ confirm

void confirmDialog(QPainter &p, QSize s)
{
    const QRect c = kit::window(p, whole(s), QStringLiteral("Microsoft Visual FoxPro"),
                                Caps::Close);
    kit::questionIcon(p, QRect(c.x() + 28, c.y() + 24, 34, 34));
    kit::text(p, QRect(c.x() + 84, c.y() + 24, c.width() - 100, 34),
              QStringLiteral("现在输入数据记录吗？"), Qt::AlignLeft | Qt::AlignVCenter, 14);
    const int bw = 84, gap = 14;
    // The pair is centred: the first button ends half a gap left of the centre. For example, a
    // centre of 200 gives buttons at 109 and 207, spanning 109 to 291.
    const int x = c.center().x() - bw - gap / 2;
    kit::button(p, QRect(x, c.bottom() - 40, bw, 27), QStringLiteral("是(Y)"), true);
    kit::button(p, QRect(x + bw + gap, c.bottom() - 40, bw, 27), QStringLiteral("否(N)"));
}

// ------------------------------------------------------------- table wizard

namespace {

// Draws the frame of the table wizard at the given step and returns the
// room for the step's own controls.
QRect wizard(QPainter &p, QSize s, int step, const QString &heading,
             const QString &hint)
{
    const QRect c = kit::window(p, whole(s), QStringLiteral("表向导"), Caps::HelpClose);

    // the steps along the left side
    const QRect side(c.x(), c.y(), 96, c.height() - 40);
    // The gradient runs from the top of the side strip to its bottom, dark to light.
    QLinearGradient lg(side.topLeft(), side.bottomLeft());
    lg.setColorAt(0, QColor(46, 96, 156));
    lg.setColorAt(1, QColor(120, 168, 214));
    p.fillRect(side, lg);
    // numbers and names are parallel lists of five steps, and the step argument indexes into both;
    // 0 is the first step and 4 is the last.
    const QStringList numbers = {"1", "1a", "2", "3", "4"};
    const QStringList names = {"字段选取", "选择数据库", "字段设置", "建立索引", "完成"};
    // Each step row is at most 34 px, and less when the side strip is too short to give five rows
    // that height after a 60-px reserve.
    const int stepH = std::min(34, (side.height() - 60) / int(numbers.size()));
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < numbers.size(); ++i) {
        // Rows are stepH apart but only stepH - 6 tall, which leaves a 6-px gap between the
        // highlight boxes.
        const QRect row(side.x() + 5, side.y() + 12 + i * stepH, side.width() - 10, stepH - 6);
        const bool cur = i == step;
        if (cur) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 235));
            p.drawRoundedRect(QRectF(row), 4, 4);
        }
        const QRectF dot(row.x() + 3, row.center().y() - 8, 17, 17);
        p.setPen(QPen(cur ? kit::kTitleA : QColor(255, 255, 255), 1.2));
        p.setBrush(cur ? QColor(232, 160, 40) : QColor(255, 255, 255, 40));
        p.drawEllipse(dot);
        kit::text(p, dot.toRect(), numbers[i], Qt::AlignCenter, 10,
                  cur ? QColor(Qt::white) : QColor(Qt::white), true);
        kit::text(p, row.adjusted(24, 0, 0, 0), names[i], Qt::AlignLeft | Qt::AlignVCenter, 11,
                  cur ? kit::kInk : QColor(Qt::white), cur);
    }
    p.restore();
    kit::drum(p, QRectF(side.x() + 30, side.bottom() - 50, 36, 40), QColor(240, 206, 100),
              QColor(120, 90, 20));

    // heading and hint
    const QRect body(side.right() + 12, c.y() + 8, c.right() - side.right() - 20, 0);
    kit::text(p, QRect(body.x(), body.y(), body.width(), 18), heading,
              Qt::AlignLeft | Qt::AlignVCenter, 13, kit::kTitleA, true);
    kit::paragraph(p, QRect(body.x(), body.y() + 21, body.width(), 30), hint, 11);

    // buttons along the bottom
    const int by = c.bottom() - 32;
    p.save();
    p.setPen(kit::kFaceDark);
    // A dark line with a white line directly under it draws an etched divider above the button
    // row.
    p.drawLine(c.x(), by - 8, c.right(), by - 8);
    p.setPen(Qt::white);
    p.drawLine(c.x(), by - 7, c.right(), by - 7);
    p.restore();
    const QStringList buttons = {"帮助(H)", "取消", "<上一步(B)", "下一步(N)>", "完成(F)"};
    const int gap = 5;
    // Five buttons share the width left after 8-px margins and four 5-px gaps. For example, a
    // width of 436 gives (436 - 16 - 20) / 5 = 80; below 68 px the text padding drops from 12 to
    // 11.
    const int bw = (c.width() - 16 - gap * 4) / 5;
    const int px = bw < 68 ? 11 : 12;
    const int lastStep = 4;
    for (int i = 0; i < buttons.size(); ++i) {
        // Back is disabled on the first step and Next on the last, and the default moves from Next
        // to Finish on the last step.
        const bool enabled = !(i == 2 && step == 0) && !(i == 3 && step == lastStep);
        const bool isDefault = i == (step == lastStep ? 4 : 3);
        kit::button(p, QRect(c.x() + 8 + i * (bw + gap), by, bw, 25), buttons[i], isDefault,
                    enabled, px);
    }
    // The returned area starts 54 px under the heading, below the 30-px hint that begins at 21,
    // and ends 14 px above the buttons; each step page lays out its controls inside it.
    return QRect(body.x(), body.y() + 54, body.width(), by - 14 - (body.y() + 54));
}

} // namespace

void wizardFields(QPainter &p, QSize s)
{
    const QRect r = wizard(p, s, 0, QStringLiteral("步骤 1 - 字段选取"),
                           QStringLiteral("选择一个样表，再把所需字段移到“选定字段”中。"));
    const int listTop = r.y() + 18;
    const int listH = r.bottom() - listTop;
    // The third list takes whatever width is left after the two fixed lists, the arrow column and
    // three 6-px gaps (the 18).
    const int w1 = 66, w2 = 78, wa = 26, w3 = r.width() - w1 - w2 - wa - 18;
    int x = r.x();
    kit::text(p, QRect(x, r.y(), w1, 16), QStringLiteral("样表(B):"));
    kit::list(p, QRect(x, listTop, w1, listH), {"学生", "课程", "成绩", "专业", "教师", "班级"}, 0);
    x += w1 + 6;
    kit::text(p, QRect(x, r.y(), w2, 16), QStringLiteral("可用字段(A):"));
    kit::list(p, QRect(x, listTop, w2, listH), {"出生日期", "团员", "入学成绩", "照片", "备注", "电话"}, 0);
    x += w2 + 6;
    const QStringList arrows = {">", ">>", "<", "<<"};
    for (int i = 0; i < arrows.size(); ++i)
        kit::button(p, QRect(x, listTop + 8 + i * 28, wa, 22), arrows[i]);
    x += wa + 6;
    kit::text(p, QRect(x, r.y(), w3, 16), QStringLiteral("选定字段(S):"));
    kit::list(p, QRect(x, listTop, w3, listH), {"学号", "姓名", "性别"}, -1);
}

void wizardDatabase(QPainter &p, QSize s)
{
    const QRect r = wizard(p, s, 1, QStringLiteral("步骤 1a - 选择数据库"),
                           QStringLiteral("可以创建独立的自由表，也可以把表添加到数据库中。"));
    kit::radio(p, r.x() + 4, r.y() + 2, QStringLiteral("创建独立的自由表(F)"), true);
    kit::radio(p, r.x() + 4, r.y() + 28, QStringLiteral("将表添加到下列数据库(A)"), false);
    // The database combo and the table name below it are drawn greyed, matching the first radio
    // being chosen and not the second.
    kit::combo(p, QRect(r.x() + 22, r.y() + 52, r.width() - 30, 22), QString(), 12, false);
    kit::text(p, QRect(r.x() + 4, r.y() + 86, 80, 22), QStringLiteral("表名(T):"),
              Qt::AlignLeft | Qt::AlignVCenter, 12, kit::kGreyText);
    kit::field(p, QRect(r.x() + 64, r.y() + 86, r.width() - 72, 22), QStringLiteral("学生"), 12,
               false, false);
}

void wizardFieldSettings(QPainter &p, QSize s)
{
    const QRect r = wizard(p, s, 2, QStringLiteral("步骤 2 - 修改字段设置"),
                           QStringLiteral("选中一个字段，再修改它的名称、类型和宽度。"));
    const int lw = 88;
    kit::text(p, QRect(r.x(), r.y(), lw, 16), QStringLiteral("选定字段:"));
    kit::list(p, QRect(r.x(), r.y() + 18, lw, r.height() - 18),
              {"学号", "姓名", "性别", "出生日期", "入学成绩"}, 0);
    const QRect box(r.x() + lw + 10, r.y(), r.width() - lw - 10, r.height());
    kit::group(p, box, QStringLiteral("字段设置"));
    const int lx = box.x() + 10, fx = box.x() + 86, fw = box.width() - 96;
    struct Line { const char *label; const char *value; bool combo; bool enabled; };
    const Line lines[] = {{"字段名(N):", "学号", false, true},
                          {"类型(T):", "字符型", true, true},
                          {"宽度(W):", "9", false, true},
                          {"小数位数(D):", "0", false, false}};
    // Each row is 28 px lower than the last; the label is greyed when the row is disabled, and
    // that same flag goes to the field so the decimals box looks inactive.
    for (int i = 0; i < 4; ++i) {
        const QRect f(fx, box.y() + 20 + i * 28, fw, 22);
        kit::text(p, QRect(lx, f.y(), 80, 22), QString::fromUtf8(lines[i].label),
                  Qt::AlignLeft | Qt::AlignVCenter, 12,
                  lines[i].enabled ? kit::kInk : kit::kGreyText);
        if (lines[i].combo)
            kit::combo(p, f, QString::fromUtf8(lines[i].value));
        else
            kit::field(p, f, QString::fromUtf8(lines[i].value), 12, false, lines[i].enabled);
    }
    // The check box comes after the fourth row, using the same 28-px step plus 2 px.
    kit::check(p, lx, box.y() + 20 + 4 * 28 + 2, QStringLiteral("允许 NULL 值(U)"), false);
}

void wizardIndex(QPainter &p, QSize s)
{
    const QRect r = wizard(p, s, 3, QStringLiteral("步骤 3 - 为表建索引"),
                           QStringLiteral("选择主关键字，再勾选要建立索引的字段。"));
    kit::text(p, QRect(r.x(), r.y(), 90, 22), QStringLiteral("主关键字(P):"));
    kit::combo(p, QRect(r.x() + 88, r.y(), r.width() - 88, 22), QStringLiteral("学号"));

    const QRect listRect(r.x(), r.y() + 32, r.width(), r.height() - 32);
    kit::sunken(p, listRect);
    kit::Grid g;
    g.columns = {{"索引", 48, Qt::AlignHCenter}, {"字段名", 0}};
    const QStringList fields = {"学号", "姓名", "性别", "出生日期", "入学成绩"};
    for (const QString &f : fields)
        g.rows << QStringList{QString(), f};
    g.selector = false;
    g.monoCells = false;
    g.rowHeight = 20;
    const QRect gr = listRect.adjusted(1, 1, -1, -1);
    kit::grid(p, gr, g);
    // This list is parallel to fields and must have the same length, since the loop indexes both
    // by i.
    const QList<bool> indexed = {true, false, true, false, true};
    for (int i = 0; i < fields.size(); ++i)
        kit::check(p, gr.x() + 18, gr.y() + g.headHeight + i * g.rowHeight + 2, QString(),
                   indexed[i]);
}

void wizardFinish(QPainter &p, QSize s)
{
    const QRect r = wizard(p, s, 4, QStringLiteral("步骤 4 - 完成"),
                           QStringLiteral("已完成创建表所需的步骤。请选择一种保存方式，再单击“完成”。"));
    kit::radio(p, r.x() + 4, r.y() + 4, QStringLiteral("保存表以备将来使用(S)"), true);
    kit::radio(p, r.x() + 4, r.y() + 30, QStringLiteral("保存表，然后浏览该表(B)"), false);
    kit::radio(p, r.x() + 4, r.y() + 56, QStringLiteral("保存表，然后在表设计器中修改该表(M)"), false);
    kit::text(p, QRect(r.x(), r.bottom() - 26, r.width() - 90, 24),
              QStringLiteral("若要预览表，请单击“预览”。"), Qt::AlignLeft | Qt::AlignVCenter, 11);
    kit::button(p, QRect(r.right() - 80, r.bottom() - 26, 80, 24), QStringLiteral("预览(P)"));
}

// ------------------------------------------------------- expression builder

void expressionBuilder(QPainter &p, QSize s)
{
    const QRect c = kit::window(p, whole(s), QStringLiteral("表达式生成器"), Caps::HelpClose);
    const int lx = c.x() + 10;
    // The left column leaves 96 px on the right for the button column, which starts 12 px past it.
    const int leftW = c.width() - 20 - 96;
    const int bx = lx + leftW + 12;

    kit::text(p, QRect(lx, c.y() + 8, 200, 16), QStringLiteral("表达式(X):"));
    const QRect expr(lx, c.y() + 26, leftW, 50);
    kit::sunken(p, expr);
    p.save();
    p.setFont(kit::mono(13));
    p.setPen(kit::kInk);
    const QString e = QStringLiteral("性别+STR(入学成绩,3)");
    p.drawText(expr.adjusted(6, 5, -4, -4), Qt::AlignLeft | Qt::AlignTop, e);
    // The caret x repeats the 6-px left inset used by drawText and adds the measured text width,
    // so it sits just after the last character; both use the same font size of 13.
    const int cx = expr.x() + 6 + kit::textWidth(kit::mono(13), e) + 1;
    p.drawLine(cx, expr.y() + 6, cx, expr.y() + 21);
    p.restore();
    kit::buttonColumn(p, bx, c.y() + 26, 84, {"确定", "取消", "检验(V)", "选项(O)..."});

    const QRect fn(lx, expr.bottom() + 10, leftW, 102);
    kit::group(p, fn, QStringLiteral("函数"));
    // Two combos share a row, with 10-px margins on the left, between them and on the right. For
    // example, a group 300 wide gives half = 135.
    const int half = (fn.width() - 30) / 2;
    struct Box { const char *label; const char *value; };
    const Box boxes[] = {{"字符串(S):", "\"文本\""}, {"数学(M):", "^"},
                         {"逻辑(L):", "()"}, {"日期(D):", "{date}"}};
    for (int i = 0; i < 4; ++i) {
        const int x = fn.x() + 10 + (i % 2) * (half + 10);
        const int y = fn.y() + 16 + (i / 2) * 42;
        kit::text(p, QRect(x, y, half, 16), QString::fromUtf8(boxes[i].label));
        kit::combo(p, QRect(x, y + 17, half, 22), QString::fromUtf8(boxes[i].value));
    }

    const int top = fn.bottom() + 12;
    const int colW = (c.width() - 30) / 2;
    kit::text(p, QRect(lx, top, colW, 16), QStringLiteral("来自表(T):"));
    kit::combo(p, QRect(lx, top + 18, colW, 22), QStringLiteral("学生"));
    kit::Grid fields;
    fields.columns = {{"", 0}, {"", 22, Qt::AlignHCenter}, {"", 28, Qt::AlignRight}};
    fields.rows = {{"学号", "C", "9"}, {"姓名", "C", "6"}, {"性别", "C", "2"},
                   {"出生", "D", "8"}, {"团员", "L", "1"}, {"入学成绩", "N", "3"},
                   {"近照", "G", "4"}, {"备注", "M", "4"}};
    // Both side lists are grids with no header, no selector and fixed 17-px rows; row 5 is
    // highlighted because that field is the one used in the expression.
    fields.headHeight = 0;
    fields.selector = false;
    fields.rowSelect = true;
    fields.currentRow = 5;
    fields.rowHeight = 17;
    const QRect fl(lx, top + 46, colW, c.bottom() - 10 - (top + 46));
    kit::sunken(p, fl);
    kit::grid(p, fl.adjusted(1, 1, -1, -1), fields);

    const int vx = lx + colW + 10;
    kit::text(p, QRect(vx, top, colW, 16), QStringLiteral("变量(R):"));
    kit::Grid vars;
    vars.columns = {{"", 0}, {"", 26, Qt::AlignHCenter}};
    vars.rows = {{"_alignment", "C"}, {"_box", "L"}, {"_indent", "N"}, {"_lmargin", "N"},
                 {"_padvance", "C"}, {"_pageno", "N"}, {"_pbpage", "N"}, {"_pcolno", "N"},
                 {"_pecode", "C"}};
    vars.headHeight = 0;
    vars.selector = false;
    vars.rowHeight = 17;
    const QRect vl(vx, top + 18, colW, c.bottom() - 10 - (top + 18));
    kit::sunken(p, vl);
    // The grid is narrowed by 18 px on the right so it does not run under the 16-px scrollbar
    // drawn next to it.
    kit::grid(p, vl.adjusted(1, 1, -18, -1), vars);
    kit::scrollV(p, QRect(vl.right() - 16, vl.y() + 1, 16, vl.height() - 2), 0.0, 0.3);
}

// ------------------------------------------------------------- data session

void dataSession(QPainter &p, QSize s)
{
    const QRect c = kit::window(p, whole(s), QStringLiteral("数据工作期"), Caps::MinMaxClose);
    const int lx = c.x() + 10;
    kit::text(p, QRect(lx, c.y() + 10, 110, 22), QStringLiteral("当前数据工作期:"));
    kit::combo(p, QRect(lx + 104, c.y() + 10, 150, 22), QStringLiteral("默认(1)"), 12, false);

    const int top = c.y() + 44;
    // h is shared by the alias list and the relation box so both end 10 px above the bottom.
    const int h = c.bottom() - 10 - (top + 18);
    kit::text(p, QRect(lx, top, 100, 16), QStringLiteral("别名"));
    kit::list(p, QRect(lx, top + 18, 124, h), {"学生", "学生成绩"}, 0);

    const int bx = lx + 134;
    const QStringList buttons = {"属性(P)", "浏览(B)", "打开(O)", "关闭(C)", "关系(R)",
                                 "一对多(N)"};
    for (int i = 0; i < buttons.size(); ++i)
        kit::button(p, QRect(bx, top + 18 + i * 32, 84, 25), buttons[i], i == 4);

    const int rx = bx + 96;
    kit::text(p, QRect(rx, top, 100, 16), QStringLiteral("关系"));
    const QRect rel(rx, top + 18, c.right() - 10 - rx, h);
    kit::sunken(p, rel);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPoint parent(rel.x() + 12, rel.y() + 12);
    kit::text(p, QRect(parent, QSize(80, 18)), QStringLiteral("学生"));
    const int stemX = parent.x() + 8;
    const int childY = parent.y() + 36;
    p.setPen(QPen(kit::kInk, 1));
    // The stem runs from under the parent label down to the middle of the child row at childY + 9,
    // and the two horizontal lines at +7 and +11 sit on either side of it.
    p.drawLine(stemX, parent.y() + 20, stemX, childY + 9);
    // the double line marks the one-to-many relation
    p.drawLine(stemX, childY + 7, stemX + 20, childY + 7);
    p.drawLine(stemX, childY + 11, stemX + 20, childY + 11);
    kit::text(p, QRect(stemX + 24, childY, 90, 18), QStringLiteral("学生成绩"));
    p.restore();
    // The two captions are anchored to the bottom of the relation box, so they stay in place
    // whatever its height.
    kit::text(p, QRect(rel.x() + 10, rel.bottom() - 44, rel.width() - 14, 18),
              QStringLiteral("关联表达式: 学号"), Qt::AlignLeft | Qt::AlignVCenter, 11,
              kit::kGreyText);
    kit::text(p, QRect(rel.x() + 10, rel.bottom() - 24, rel.width() - 14, 18),
              QStringLiteral("一对多关系"), Qt::AlignLeft | Qt::AlignVCenter, 11,
              kit::kGreyText);
}

} // namespace pictures
