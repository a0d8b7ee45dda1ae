// The drawing functions of the pictures. Each paints a whole picture of the
// given size onto a painter whose device is already cleared.
#pragma once

#include <QPainter>
#include <QSize>

namespace sample { struct Table; }

namespace pictures {

// screens.cpp: start screen, main menu, icons and the link cursor
void startScreen(QPainter &p, QSize s);
void menuScreen(QPainter &p, QSize s);
void appIcon(QPainter &p, QSize s);
void windowIcon(QPainter &p, QSize s);
void linkCursor(QPainter &p, QSize s);
// the background picture of the choice training result window
void resultBackground(QPainter &p, QSize s);
// the fingertip of the link cursor, in pixels of its 32 x 32 picture
inline constexpr int kCursorHotX = 9;
inline constexpr int kCursorHotY = 1;

// diagrams.cpp: model diagrams and the main window of the database program
void hierarchyModel(QPainter &p, QSize s);
void networkModel(QPainter &p, QSize s);
void mainWindow(QPainter &p, QSize s);          // full size, plain
void mainWindowParts(QPainter &p, QSize s);     // small, parts labelled

// dialogs.cpp
void optionsDialog(QPainter &p, QSize s);
void newDialog(QPainter &p, QSize s);
void createDialog(QPainter &p, QSize s);
void tableDesignerNew(QPainter &p, QSize s);     // just opened, empty
void tableDesignerFields(QPainter &p, QSize s);  // fields being entered
void tableDesignerModify(QPainter &p, QSize s);  // changing a structure
void confirmDialog(QPainter &p, QSize s);
void wizardFields(QPainter &p, QSize s);
void wizardDatabase(QPainter &p, QSize s);
void wizardFieldSettings(QPainter &p, QSize s);
void wizardIndex(QPainter &p, QSize s);
void wizardFinish(QPainter &p, QSize s);
void expressionBuilder(QPainter &p, QSize s);
void dataSession(QPainter &p, QSize s);

// designers.cpp: the designers of the unit exercises
void formDesigner(QPainter &p, QSize s);
void menuDesigner(QPainter &p, QSize s);

// tables.cpp: browse windows of sample tables
void browse(QPainter &p, QSize s, const sample::Table &t);
void browseWithDeletionMarks(QPainter &p, QSize s);

} // namespace pictures
