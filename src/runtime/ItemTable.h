#pragma once

#include <QString>

#include <array>

// The program-wide content table: twelve parallel columns of rows 0 to 70. Windows hand numbered
// content to each other through it; nothing ever clears it.
class ItemTable {
public:
    static constexpr int kColumns = 12;
    static constexpr int kRows = 71;
    static constexpr int kTextColumn = 0;     // ItemText
    static constexpr int kAnalysisColumn = 9; // ItemAnalysis

    // An access outside the table reads as the empty text and writes nothing; both are logged,
    // since no road of the program should make one.
    QString get(int column, int row) const;
    void set(int column, int row, const QString& text);

    QString itemText(int row) const { return get(kTextColumn, row); }
    void setItemText(int row, const QString& text) { set(kTextColumn, row, text); }
    QString itemAnalysis(int row) const { return get(kAnalysisColumn, row); }
    void setItemAnalysis(int row, const QString& text) { set(kAnalysisColumn, row, text); }

private:
    static bool inRange(int column, int row);
    std::array<std::array<QString, kRows>, kColumns> m_cells;
};
