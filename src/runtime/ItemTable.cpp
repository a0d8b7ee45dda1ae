/*
 * Both accessors check the column and row against the table's size before indexing the nested
 * arrays, so an index such as row 71 or column -1 is logged and never used.
 */
#include "ItemTable.h"

#include <QDebug>

bool ItemTable::inRange(int column, int row) {
    return column >= 0 && column < kColumns && row >= 0 && row < kRows;
}

QString ItemTable::get(int column, int row) const {
    if (!inRange(column, row)) {
        qWarning("ItemTable: read outside the table (column %d, row %d)", column, row);
        return {};
    }
    return m_cells[column][row];
}

void ItemTable::set(int column, int row, const QString& text) {
    if (!inRange(column, row)) {
        qWarning("ItemTable: write outside the table ignored (column %d, row %d)", column, row);
        return;
    }
    m_cells[column][row] = text;
}
