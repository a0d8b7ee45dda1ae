#pragma once

#include <QString>
#include <QStringList>

class CellFile;

// A paper window's line table: slots 1 to 200 (slot 0 unused). A paper writes its lines from slot 1
// upwards; the text is every slot preceded by CR LF, so it starts with an empty line.
class PaperLineTable {
public:
    static constexpr int kSlots = 200;
    PaperLineTable() : m_slots(kSlots + 1) {}
    void set(int slot, const QString& line);
    QString slot(int slot) const { return slot >= 1 && slot <= kSlots ? m_slots[slot] : QString(); }
    // Writes the cells "<set> 1", "<set> 2", ... of a paper file into slots 1, 2, ...
    void fillFrom(const CellFile& papers, int set);
    QString text() const;

private:
    QStringList m_slots;
};

// The SQL Server 2000 paper sets, one cell per slot ("<set> <slot>").
const CellFile& sqlServerPapers();
// The set number of a paper-set name "第1套" ... "第<count>套" compared exactly, or 0.
int paperSetNumber(const QString& name, int count);
