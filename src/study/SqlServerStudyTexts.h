#pragma once

#include <QString>

class ItemTable;

// The fourteen SQL Server 2000 study texts belong to the study window. Each is built afresh from its
// lines at every use.
QString sqlServerStudyText(int index);
// Stores the fourteen texts into rows 1 to 14 of ItemText, in row order.
void buildSqlServerStudyTexts(ItemTable& items);
