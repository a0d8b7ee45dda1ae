// The designers of the unit exercises: the form designer with its control
// toolbar and properties window, and the menu designer.
#include "kit.h"
#include "pictures.h"

#include <QPainterPath>

namespace pictures {

using kit::Caps;

namespace {

// A text box whose text is cut off at its right edge.
void clippedField(QPainter &p, const QRect &r, const QString &s, bool caret = false)
{
    // The save and restore pair keeps the clip rectangle from cutting off later drawing.
    p.save();
    p.setClipRect(r);
    kit::field(p, r, s, 12, caret);
    p.restore();
}

// ------------------------------------------------------------ form designer

// The tools of the form control toolbar, in toolbar order.
enum class Tool {
    // The order is relied on: controlToolbar turns each index into a Tool, and kToolCount is taken
    // from the last member, so Container must stay last.
    Pointer, Label, TextBox, EditBox, Button, ButtonGroup, OptionGroup, CheckBox, ComboBox,
    ListBox, Spinner, Grid, Image, Timer, PageFrame, Line, Shape, Container
};

// 18 tools.
constexpr int kToolCount = int(Tool::Container) + 1;

// One tool picture, designed on a 16 grid like the glyphs of the kit.
void toolGlyph(QPainter &p, const QRect &box, Tool t)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // A 3 pixel inset on every side; a 22 pixel cell leaves 16 pixels, so one grid unit s comes to
    // 1 pixel. Only the width is used, so the box is taken to be square.
    const QRectF r = QRectF(box).adjusted(3, 3, -3, -3);
    const double s = r.width() / 16.0;
    // at() and rect() turn coordinates on the 16-unit grid into painter coordinates inside r.
    auto at = [&](double x, double y) { return QPointF(r.x() + x * s, r.y() + y * s); };
    auto rect = [&](double x, double y, double w, double h) {
        return QRectF(r.x() + x * s, r.y() + y * s, w * s, h * s);
    };
    const QColor ink(60, 60, 66);
    const QColor face(214, 213, 206);
    const QColor blue(70, 110, 170);
    // The outline is one grid unit wide, so it grows with the cell.
    p.setPen(QPen(ink, s));
    p.setBrush(Qt::white);
    // Draws n horizontal lines from x1 to x2, each step units below the one before.
    auto lines = [&](double x1, double x2, double y, int n, double step) {
        for (int i = 0; i < n; ++i)
            p.drawLine(at(x1, y + i * step), at(x2, y + i * step));
    };
    // A positive direction points the triangle down and any other value points it up, since y
    // grows downwards. The brush is left set to ink afterwards.
    auto dropButton = [&](const QRectF &b, int direction) {
        p.setBrush(face);
        p.drawRect(b);
        const QPointF c = b.center();
        const double h = b.width() / 4;
        QPolygonF tri;
        if (direction > 0)
            tri << c + QPointF(-h, -h / 2) << c + QPointF(h, -h / 2) << c + QPointF(0, h / 2);
        else
            tri << c + QPointF(-h, h / 2) << c + QPointF(h, h / 2) << c + QPointF(0, -h / 2);
        p.setBrush(ink);
        p.drawPolygon(tri);
    };
    switch (t) {
    case Tool::Pointer: {
        QPolygonF arrow;
        // The arrow's tip is at the top left and its tail points down and to the right.
        arrow << at(4, 1) << at(4, 14) << at(7, 11) << at(9, 15.5) << at(11, 14.5)
              << at(9, 10.5) << at(13, 10.5);
        p.setBrush(Qt::white);
        p.drawPolygon(arrow);
        break;
    }
    case Tool::Label:
        p.setFont(kit::ui(int(14 * s), true));
        p.drawText(r, Qt::AlignCenter, QStringLiteral("A"));
        break;
    case Tool::TextBox:
        p.drawRect(rect(0.5, 3.5, 15, 9));
        p.setFont(kit::ui(int(8 * s)));
        p.drawText(rect(1.5, 3.5, 10, 9), Qt::AlignCenter, QStringLiteral("ab"));
        // The upright stroke after the text stands for the caret.
        p.drawLine(at(12.5, 5.5), at(12.5, 10.5));
        break;
    case Tool::EditBox:
        p.drawRect(rect(0.5, 0.5, 15, 15));
        p.setBrush(face);
        // The band on the right stands for the edit box's scroll bar.
        p.drawRect(rect(11.5, 0.5, 4, 15));
        lines(2.5, 9.5, 4, 3, 3.5);
        break;
    case Tool::Button:
        p.setBrush(face);
        p.drawRoundedRect(rect(0.5, 4, 15, 8.5), 1.5 * s, 1.5 * s);
        p.setPen(QPen(Qt::white, s));
        p.drawLine(at(2, 5.5), at(14, 5.5));
        break;
    case Tool::ButtonGroup:
        p.setBrush(face);
        p.drawRoundedRect(rect(1.5, 1, 13, 6), s, s);
        p.drawRoundedRect(rect(1.5, 9, 13, 6), s, s);
        break;
    case Tool::OptionGroup:
        for (int i = 0; i < 2; ++i) {
            const double y = 4.5 + i * 7;
            p.setBrush(Qt::white);
            p.drawEllipse(at(4, y), 3 * s, 3 * s);
            p.drawLine(at(9, y), at(15, y));
        }
        p.setBrush(ink);
        p.drawEllipse(at(4, 4.5), 1.2 * s, 1.2 * s);
        break;
    case Tool::CheckBox: {
        p.drawRect(rect(2.5, 2.5, 11, 11));
        QPainterPath tick;
        tick.moveTo(at(5, 8));
        tick.lineTo(at(7.5, 10.5));
        tick.lineTo(at(11.5, 5));
        p.setPen(QPen(ink, 1.8 * s));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
        break;
    }
    case Tool::ComboBox:
        p.drawRect(rect(0.5, 4, 15, 8));
        dropButton(rect(10, 4, 5.5, 8), 1);
        break;
    case Tool::ListBox:
        p.drawRect(rect(0.5, 0.5, 15, 15));
        // The filled band is the selected row; the lines above and below it are the other items.
        p.fillRect(rect(1.5, 5.5, 13, 3.5), kit::kSelection);
        // n = 1 draws a single line, so the step of 0 is never used.
        lines(3, 13, 3.5, 1, 0);
        lines(3, 13, 11, 2, 3);
        break;
    case Tool::Spinner:
        p.drawRect(rect(0.5, 3.5, 10, 9));
        dropButton(rect(10.5, 3.5, 5, 4.5), -1);
        dropButton(rect(10.5, 8, 5, 4.5), 1);
        break;
    case Tool::Grid:
        p.drawRect(rect(0.5, 1.5, 15, 13));
        p.setBrush(face);
        // The shaded strip at the top is the header row; the lines at 316 and 317 split the grid
        // into three columns.
        p.drawRect(rect(0.5, 1.5, 15, 3.5));
        lines(0.5, 15.5, 8.5, 2, 3.5);
        p.drawLine(at(5.5, 1.5), at(5.5, 14.5));
        p.drawLine(at(10.5, 1.5), at(10.5, 14.5));
        break;
    case Tool::Image: {
        p.setBrush(QColor(196, 224, 248));
        p.drawRect(rect(0.5, 1.5, 15, 13));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 190, 40));
        p.drawEllipse(at(11.5, 5), 2 * s, 2 * s);
        p.setBrush(QColor(70, 140, 70));
        QPolygonF hills;
        hills << at(1, 14) << at(6, 6.5) << at(9.5, 11) << at(11.5, 9) << at(15, 14);
        p.drawPolygon(hills);
        break;
    }
    case Tool::Timer:
        p.drawEllipse(r.center(), 7 * s, 7 * s);
        p.setPen(QPen(ink, 1.4 * s));
        p.drawLine(r.center(), at(8, 3));
        p.drawLine(r.center(), at(11.5, 9.5));
        break;
    case Tool::PageFrame:
        p.setBrush(face);
        // The back tab is drawn first so that the page and the front tab drawn next cover its
        // lower edge.
        p.drawRect(rect(7, 2, 6, 4));
        p.setBrush(Qt::white);
        p.drawRect(rect(0.5, 5, 15, 10.5));
        p.drawRect(rect(0.5, 1, 6.5, 4.5));
        p.setPen(QPen(Qt::white, s));
        // The white line erases the page border under the front tab, so that tab looks joined to
        // the page.
        p.drawLine(at(1.2, 5), at(6.4, 5));
        break;
    case Tool::Line:
        p.setPen(QPen(ink, 1.6 * s));
        p.drawLine(at(1.5, 14.5), at(14.5, 1.5));
        break;
    case Tool::Shape:
        p.setBrush(QColor(250, 226, 150));
        p.drawRect(rect(0.5, 1.5, 10, 8));
        p.setBrush(QColor(170, 200, 236));
        p.drawEllipse(rect(5.5, 6.5, 10, 8.5));
        break;
    case Tool::Container:
        p.setBrush(face);
        p.drawRect(rect(0.5, 0.5, 15, 15));
        p.setBrush(Qt::white);
        p.drawRect(rect(3.5, 3.5, 9, 9));
        p.setBrush(blue);
        p.drawRect(rect(5.5, 5.5, 5, 2.5));
        break;
    }
    p.restore();
}

// The floating form control toolbar: its tools in rows of `perRow`; the
// pointer tool is pressed.
void controlToolbar(QPainter &p, const QRect &r, int perRow)
{
    kit::shadow(p, r);
    // c is the inside of the small window, below its caption.
    const QRect c = kit::window(p, r, QStringLiteral("表单控件"), Caps::Close, 10);
    const int size = 22;
    for (int i = 0; i < kToolCount; ++i) {
        // Cells are 22 pixels with a 1 pixel gap; with perRow 9, tool 10 sits in column 1 of row
        // 1, 26 pixels right of and below the inside's corner. The 18 tools fill two rows of 9.
        const QRect cell(c.x() + 3 + (i % perRow) * (size + 1),
                         c.y() + 3 + (i / perRow) * (size + 1), size, size);
        const Tool tool = Tool(i);
        // Only the pointer cell is drawn pressed in.
        if (tool == Tool::Pointer)
            kit::sunken(p, cell, QColor(250, 250, 247));
        toolGlyph(p, cell, tool);
    }
}

// Where a control sits on the form, in pixels of the form's inside: the
// same numbers the properties window shows for Left, Top, Width, Height.
enum class Kind { Label, TextBox, Button };

struct Control {
    Kind kind;
    QString text; // a label's or button's caption, a text box's name
    // Relative to the form's inside, not to the picture.
    QRect place;
};

void selectionHandles(QPainter &p, const QRect &r)
{
    // The handles sit on a frame 3 pixels outside the control.
    const QRect outer = r.adjusted(-3, -3, 3, 3);
    const int xs[] = {outer.left(), outer.center().x(), outer.right()};
    const int ys[] = {outer.top(), outer.center().y(), outer.bottom()};
    // Three x and three y positions give nine points; the centre is skipped, leaving eight 5x5
    // handles, each centred on its point.
    for (int x : xs)
        for (int y : ys)
            if (x != xs[1] || y != ys[1])
                p.fillRect(QRect(x - 2, y - 2, 5, 5), kit::kInk);
}

// The form as the designer shows it: caption bar, grid of dots, controls.
// Returns the inside of the form.
QRect designedForm(QPainter &p, const QRect &r, const QList<Control> &controls, int selected)
{
    const QRect inside = kit::window(p, r, QStringLiteral("Form1"), Caps::MinMaxClose);
    const int step = 12; // the designer's grid
    // Dots start one step in from the top left and stop before the bottom and right edges, so none
    // lands on the border.
    for (int y = inside.y() + step; y < inside.bottom(); y += step)
        for (int x = inside.x() + step; x < inside.right(); x += step)
            p.fillRect(QRect(x, y, 1, 1), QColor(96, 96, 92));
    for (const Control &ctl : controls) {
        const QRect at = ctl.place.translated(inside.topLeft());
        switch (ctl.kind) {
        case Kind::Label:
            kit::text(p, at, ctl.text);
            break;
        case Kind::TextBox:
            kit::field(p, at, ctl.text);
            break;
        case Kind::Button:
            kit::button(p, at, ctl.text);
            break;
        }
    }
    // -1 draws no handles; any other value must be a valid index into controls.
    if (selected >= 0)
        selectionHandles(p, controls[selected].place.translated(inside.topLeft()));
    // formDesigner ignores the returned rectangle.
    return inside;
}

// The properties window, showing the properties of one control on the
// "全部" page; the row of `current` is selected and its value is edited.
void propertiesWindow(QPainter &p, const QRect &r, const QString &object,
                      const QList<QStringList> &rows, int current)
{
    const QRect c = kit::window(p, r, QStringLiteral("属性"), Caps::Close);
    // The combo at the top names the object whose properties are listed.
    kit::combo(p, QRect(c.x() + 4, c.y() + 5, c.width() - 8, 22), object);
    // Page 0, 全部, is the one shown.
    const QRect page = kit::tabs(p, c.adjusted(2, 32, -2, -3),
                                 {{"全部", "数据", "方法程序", "布局", "其他"}}, 0, 10);

    // the value being edited, with its cancel, accept and expression buttons
    const int lineY = page.y() + 6;
    const QStringList marks = {"×", "√", "fx"};
    // Three 20 pixel buttons every 21 pixels end at 67 pixels in, so the edit field starts at 70.
    for (int i = 0; i < marks.size(); ++i)
        kit::button(p, QRect(page.x() + 5 + i * 21, lineY, 20, 20), marks[i], false, true, 11);
    // Shows the second cell of the current row, with a caret, so every row must hold at least a
    // name and a value.
    kit::field(p, QRect(page.x() + 70, lineY, page.right() - 74 - page.x(), 20),
               rows[current][1], 12, true);

    kit::Grid g;
    g.columns = {{"", 82}, {"", 0}};
    g.rows = rows;
    g.headHeight = 0;
    g.selector = false;
    g.rowSelect = true;
    g.monoCells = false;
    g.currentRow = current;
    g.rowHeight = 16;
    g.px = 11;
    // as many whole rows as there is room for
    const int room = (page.bottom() - lineY - 31 - 2) / g.rowHeight;
    const QRect list(page.x() + 5, lineY + 26, page.width() - 10, room * g.rowHeight + 2);
    kit::sunken(p, list);
    // The right 17 pixels of the list are kept free for the 16 pixel scroll bar drawn next.
    kit::grid(p, list.adjusted(1, 1, -17, -1), g);
    kit::scrollV(p, QRect(list.right() - 16, list.y() + 1, 16, list.height() - 2), 0.18, 0.72);
}

QString number(int n) { return QString::number(n); }

} // namespace

void formDesigner(QPainter &p, QSize s)
{
    p.fillRect(QRect(QPoint(0, 0), s), kit::kEmptyArea);
    const int propertiesW = 222;
    // The designer takes all the width left of the properties window.
    const QRect designer(0, 0, s.width() - propertiesW, s.height());
    const QRect work = kit::window(p, designer, QStringLiteral("表单设计器 - form1.scx"),
                                   Caps::MinMaxClose);
    // Overpaints the inside of the designer window.
    p.fillRect(work, kit::kEmptyArea);

    const QList<Control> controls = {
        {Kind::Label, QStringLiteral("学号："), {12, 24, 48, 22}},
        {Kind::TextBox, QStringLiteral("Text1"), {72, 24, 120, 22}},
        {Kind::Label, QStringLiteral("姓名："), {12, 60, 48, 22}},
        {Kind::TextBox, QStringLiteral("Text2"), {72, 60, 120, 22}},
        {Kind::Button, QStringLiteral("确定"), {36, 108, 66, 27}},
        {Kind::Button, QStringLiteral("退出"), {120, 108, 66, 27}},
    };
    // Index 4 is the 确定 button; its caption and place feed the properties rows below.
    const int selected = 4;
    // a form 216 x 156 pixels inside, below a 22 pixel caption
    const QRect form(work.x() + 8, work.y() + 8, 216 + 4, 156 + 26);
    designedForm(p, form, controls, selected);
    // 9 tools per row draw the 18 tools in two rows.
    controlToolbar(p, QRect(work.x() + 8, form.bottom() + 10, 218, 76), 9);

    const QRect &b = controls[selected].place;
    // Rows are in alphabetical order of name. Height, Left, Top and Width come from the selected
    // control's place, so for 确定 they read 27, 36, 108 and 66, matching the button on the form.
    const QList<QStringList> rows = {
        {"Caption", controls[selected].text},
        {"Click Event", "[默认过程]"},
        {"Default", ".T. - 真"},
        {"Enabled", ".T. - 真"},
        {"FontName", "宋体"},
        {"FontSize", "9"},
        {"Height", number(b.height())},
        {"Left", number(b.x())},
        {"Name", "Command1"},
        {"TabIndex", "5"},
        {"Top", number(b.y())},
        {"Visible", ".T. - 真"},
        {"Width", number(b.width())},
    };
    // Row 0, Caption, is the one selected and edited.
    propertiesWindow(p, QRect(designer.right() + 1, 0, propertiesW, s.height()),
                     QStringLiteral("Command1"), rows, 0);
}

// ------------------------------------------------------------ menu designer

namespace {

// The order must match resultNames in menuItemList, which is indexed by int(result).
enum class Result { Submenu, Procedure, Command };

struct MenuItem {
    QString prompt;
    Result result;
    // Read only for Result::Command; the other rows leave it empty.
    QString command; // for Result::Command
};

// The small button at the left of a row that moves the item; the current
// row's shows the double arrow.
void moverButton(QPainter &p, const QRect &r, bool current)
{
    kit::button(p, r, QString());
    // Other rows show a plain button.
    if (!current)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(kit::kInk);
    const QPointF c = QRectF(r).center();
    // The two arrowheads sit 3 pixels inside the top and bottom edges; the stem at 546 joins them.
    const double h = r.height() / 2.0 - 3;
    p.drawPolygon(QPolygonF() << c + QPointF(0, -h) << c + QPointF(-3.5, -h + 4)
                              << c + QPointF(3.5, -h + 4));
    p.drawPolygon(QPolygonF() << c + QPointF(0, h) << c + QPointF(-3.5, h - 4)
                              << c + QPointF(3.5, h - 4));
    p.fillRect(QRectF(c.x() - 0.75, c.y() - h + 3, 1.5, 2 * h - 6), kit::kInk);
    p.restore();
}

// The list of menu items with the columns 菜单名称, 结果 and 选项.
void menuItemList(QPainter &p, const QRect &r, const QList<MenuItem> &items, int current)
{
    const int moverW = 20, nameW = 124, optionW = 36;
    // The result column takes whatever width is left after the other columns and 2 pixels of
    // border.
    const int resultW = r.width() - 2 - moverW - nameW - optionW;
    kit::Grid g;
    g.columns = {{"", moverW}, {"菜单名称", nameW}, {"结果", resultW},
                 {"选项", optionW, Qt::AlignHCenter}};
    // Rows hold only an empty mover cell and the prompt; the result and option cells are drawn
    // over the grid afterwards.
    for (const MenuItem &item : items)
        g.rows << QStringList{QString(), item.prompt};
    g.selector = false;
    g.stretch = false;
    g.monoCells = false;
    g.rowHeight = 26;
    g.headHeight = 21;
    kit::sunken(p, r);
    const QRect inner = r.adjusted(1, 1, -1, -1);
    // The grid is only as tall as the header and the rows, so the sunken box stays empty below the
    // last item.
    kit::grid(p, QRect(inner.topLeft(), QSize(inner.width(),
                                              g.headHeight + int(items.size()) * g.rowHeight)),
              g);

    const QStringList resultNames = {"子菜单", "过程", "命令"};
    for (int i = 0; i < items.size(); ++i) {
        const MenuItem &item = items[i];
        const QRect row(inner.x(), inner.y() + g.headHeight + i * g.rowHeight, inner.width(),
                        g.rowHeight);
        const bool isCurrent = i == current;
        moverButton(p, QRect(row.x() + 2, row.y() + 3, moverW - 5, row.height() - 6),
                    isCurrent);
        // The current row's name is drawn again as an edit field with a caret, covering the grid's
        // plain text.
        if (isCurrent)
            clippedField(p, QRect(row.x() + moverW + 1, row.y() + 2, nameW - 3, 22),
                         item.prompt, true);
        int x = row.x() + moverW + nameW + 2;
        const int comboW = 72;
        kit::combo(p, QRect(x, row.y() + 2, comboW, 22), resultNames[int(item.result)]);
        x += comboW + 4;
        // The field runs from just after the combo to 3 pixels before the end of the result
        // column.
        const QRect extra(x, row.y() + 2, row.x() + moverW + nameW + resultW - x - 3, 22);
        // A command row shows its command; submenu and procedure rows show a 56 pixel 编辑 button.
        if (item.result == Result::Command)
            clippedField(p, extra, item.command);
        else
            kit::button(p, QRect(extra.x(), extra.y(), 56, 22), QStringLiteral("编辑"));
        // Centres the 20 pixel button in the 36 pixel option column: (36 - 20) / 2 is an 8 pixel
        // margin.
        const int ox = row.x() + moverW + nameW + resultW + (optionW - 20) / 2;
        kit::button(p, QRect(ox, row.y() + 3, 20, 20), QString());
    }
}

} // namespace

void menuDesigner(QPainter &p, QSize s)
{
    const QRect c = kit::window(p, QRect(QPoint(0, 0), s),
                                QStringLiteral("菜单设计器 - menu1.mnx"), Caps::MinMaxClose);
    const int sideW = 100;
    // The side column is 100 pixels wide and ends 8 pixels from the right edge of the inside.
    const int sideX = c.right() - 8 - sideW + 1;
    const QList<MenuItem> items = {
        {QStringLiteral("数据维护(\\<D)"), Result::Submenu, {}},
        {QStringLiteral("数据查询(\\<C)"), Result::Procedure, {}},
        {QStringLiteral("退出(\\<X)"), Result::Command, QStringLiteral("SET SYSMENU TO DEFAULT")},
    };
    // The list stops 12 pixels short of the side column; item 2, the command row, is the current
    // one.
    menuItemList(p, QRect(c.x() + 8, c.y() + 8, sideX - 12 - c.x() - 8, c.height() - 16), items,
                 2);

    const QRect level(sideX, c.y() + 4, sideW, 52);
    kit::group(p, level, QStringLiteral("菜单级"));
    kit::combo(p, QRect(level.x() + 8, level.y() + 20, sideW - 16, 22), QStringLiteral("菜单栏"));
    // The 菜单项 group starts 8 pixels below the 菜单级 group.
    const QRect entries(sideX, level.bottom() + 8, sideW, 122);
    kit::group(p, entries, QStringLiteral("菜单项"));
    kit::buttonColumn(p, entries.x() + 8, entries.y() + 22, sideW - 16,
                      {"插入", "插入栏...", "删除"}, -1, 24, 32);
    // The preview button sits 8 pixels above the bottom of the inside.
    kit::button(p, QRect(sideX, c.bottom() - 8 - 25, sideW, 25), QStringLiteral("预览"));
}

} // namespace pictures
