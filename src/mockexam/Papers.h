#pragma once

#include <QString>
#include <QStringList>

class CellFile;
class Form;
class QAction;
class QMenu;
class QMenuBar;

// The paper windows' menu bar: 帮助 with its one item 上机练习说明.
struct PaperHelpMenu {
    QMenuBar* bar;
    QMenu* HELP;
    QAction* KSGY;
};
PaperHelpMenu addPaperHelpMenu(Form& window);

// A paper window's table of lines: slots 1 to N (slot 0 unused). Content writes its lines from slot 1
// upwards; the text is every slot preceded by CR LF, so it starts with an empty line.
class LineTable {
public:
    explicit LineTable(int count) : m_count(count), m_slots(count + 1) {}
    int slotCount() const { return m_count; }
    void set(int slot, const QString& line);
    QString slot(int slot) const { return slot >= 1 && slot <= m_count ? m_slots[slot] : QString(); }
    // Writes the cells "<set> 1", "<set> 2", ... of a content file into slots 1, 2, ...; slots the set
    // does not name keep what they hold.
    void fillFrom(const CellFile& content, int set);
    void clear();
    QString text() const;

private:
    int m_count;
    QStringList m_slots;
};

// The paper of a paper window: slots 1 to 200.
class PaperLineTable : public LineTable {
public:
    static constexpr int kSlots = 200;
    PaperLineTable() : LineTable(kSlots) {}
};

// The SQL Server 2000 paper sets, one cell per slot ("<set> <slot>").
const CellFile& sqlServerPapers();
class Forms;
// The number of the set the paper-set choice names, compared exactly with "第1套" ... "第<count>套"
// and read afresh for every comparison, or 0 when it names none of them.
int chosenPaperSet(Forms& forms, int count);

// The practice notes of the paper windows' help menu, numbered items joined by LF.
QString practiceNotes(const QString& secondNote);
QString usualPracticeNotes(); // with the second note of the SQL Server and 2004 papers
QString longPracticeNotes();  // the three-item notes no menu shows
