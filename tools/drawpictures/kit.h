// A small kit of painting helpers that draw the parts of a plain desktop
// application look: window frames, buttons, text boxes, lists, tabs, grids.
// Every picture of the trainer is composed from these pieces.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>

namespace kit {

// Colours of the look.
inline const QColor kInk{30, 30, 34};
inline const QColor kGreyText{128, 128, 124};
inline const QColor kFace{236, 235, 230};
inline const QColor kFaceDark{206, 205, 198};
inline const QColor kEdge{150, 150, 144};
inline const QColor kFrame{72, 84, 100};
inline const QColor kTitleA{38, 86, 146};
inline const QColor kTitleB{96, 146, 204};
inline const QColor kSelection{52, 110, 184};
inline const QColor kGridLine{196, 196, 190};
inline const QColor kEmptyArea{214, 214, 208};

QFont ui(int px = 12, bool bold = false);
QFont mono(int px = 12, bool bold = false);
int textWidth(const QFont &font, const QString &text);

enum class Caps { None, Close, HelpClose, MinMaxClose };

// A window frame with a title bar; returns the client rectangle.
QRect window(QPainter &p, const QRect &r, const QString &title,
             Caps caps = Caps::Close, int px = 12);

void text(QPainter &p, const QRect &r, const QString &s,
          Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter,
          int px = 12, const QColor &color = kInk, bool bold = false);
// Wrapped text, top left aligned.
void paragraph(QPainter &p, const QRect &r, const QString &s, int px = 12,
               const QColor &color = kInk, bool bold = false);
void sunken(QPainter &p, const QRect &r, const QColor &fill = Qt::white);
void button(QPainter &p, const QRect &r, const QString &s,
            bool isDefault = false, bool enabled = true, int px = 12);
// A column of buttons of one width, from top to bottom; an empty text leaves
// a gap. The button numbered defaultButton is the default one.
void buttonColumn(QPainter &p, int x, int y, int w, const QStringList &labels,
                  int defaultButton = 0, int h = 24, int step = 30);
// The soft shadow of a window lying over another.
void shadow(QPainter &p, const QRect &r);
void field(QPainter &p, const QRect &r, const QString &s, int px = 12,
           bool caret = false, bool enabled = true);
void combo(QPainter &p, const QRect &r, const QString &s, int px = 12,
           bool enabled = true);
void check(QPainter &p, int x, int y, const QString &s, bool on, int px = 12,
           bool enabled = true);
void radio(QPainter &p, int x, int y, const QString &s, bool on, int px = 12,
           bool enabled = true);
void group(QPainter &p, const QRect &r, const QString &title, int px = 12);
void scrollV(QPainter &p, const QRect &r, double thumbFrom = 0.0,
             double thumbTo = 0.4);
void scrollH(QPainter &p, const QRect &r, double thumbFrom = 0.0,
             double thumbTo = 0.5);
// A list box; selected < 0 selects nothing. With scroll a vertical bar
// is drawn at the right edge.
void list(QPainter &p, const QRect &r, const QStringList &items,
          int selected = -1, int px = 12, bool scroll = false,
          double thumbFrom = 0.0, double thumbTo = 0.45);
// Rows of tabs, drawn top to bottom; the current tab is in the last row.
// Returns the page rectangle below the tabs.
QRect tabs(QPainter &p, const QRect &r, const QList<QStringList> &rows,
           int current, int px = 12);
void menuBar(QPainter &p, const QRect &r, const QStringList &items,
             int px = 12, int highlighted = -1);
void statusBar(QPainter &p, const QRect &r, const QStringList &panes,
               int px = 12);

// Tool glyphs for toolbars.
enum class Glyph {
    New, Open, Save, Print, Preview, Cut, Copy, Paste, Undo, Redo,
    Run, Form, Database, Command, DataSession, Help, Separator
};
void glyph(QPainter &p, const QRect &r, Glyph g);
void toolbar(QPainter &p, const QRect &r, const QList<Glyph> &glyphs,
             int size = 22);

void questionIcon(QPainter &p, const QRect &r);
// A database drum: a cylinder of stacked discs.
void drum(QPainter &p, const QRectF &r, const QColor &body,
          const QColor &rim, int discs = 3);

// A table grid as shown by browse windows and designers.
struct Column {
    QString head;
    int width = 0; // 0: wide enough for the head and every cell
    Qt::Alignment align = Qt::AlignLeft;
};

struct Grid {
    QList<Column> columns;
    QList<QStringList> rows;
    int currentRow = -1;    // row with the record pointer
    int currentColumn = -1; // cell with the caret, in currentRow
    QList<int> marked;      // rows carrying a deletion mark
    bool selector = true;   // record selector column
    bool markColumn = false; // deletion mark column
    bool stretch = true;    // widen the columns to the full width
    bool rowSelect = false; // the current row is shown selected as a whole
    bool monoCells = true;  // cells in the fixed-pitch font
    int rowHeight = 20;
    int headHeight = 20;    // 0: no header row
    int px = 12;
};

void grid(QPainter &p, const QRect &r, const Grid &g);

} // namespace kit
