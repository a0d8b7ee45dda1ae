/*
 * Loads the SQL Server study texts from resources numbered by index and stores them into ItemText.
 */
#include "SqlServerStudyTexts.h"

#include "runtime/Content.h"
#include "runtime/ItemTable.h"

using namespace Qt::StringLiterals;

QString sqlServerStudyText(int index) {
    // Index 3 names :/study/sql03.txt.
    return contentText(u":/study/sql%1.txt"_s.arg(index, 2, 10, QLatin1Char('0')));
}

void buildSqlServerStudyTexts(ItemTable& items) {
    for (int row = 1; row <= 14; ++row)
        items.setItemText(row, sqlServerStudyText(row));
}
