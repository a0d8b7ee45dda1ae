#include "Papers.h"

#include "runtime/Content.h"
#include "runtime/Form.h"

#include <QDebug>

using namespace Qt::StringLiterals;

void LineTable::set(int slot, const QString& line) {
    if (slot < 1 || slot > m_count) {
        qWarning("LineTable: slot %d is outside the table", slot);
        return;
    }
    m_slots[slot] = line;
}

void LineTable::fillFrom(const CellFile& content, int set) {
    for (int slot = 1; slot <= m_count; ++slot) {
        const QString key = u"%1 %2"_s.arg(set).arg(slot);
        if (content.has(key))
            this->set(slot, content.cell(key));
    }
}

void LineTable::clear() {
    for (int slot = 1; slot <= m_count; ++slot)
        m_slots[slot].clear();
}

QString LineTable::text() const {
    QString out;
    for (int slot = 1; slot <= m_count; ++slot)
        out += u"\r\n"_s + m_slots[slot];
    return out;
}

PaperHelpMenu addPaperHelpMenu(Form& window) {
    PaperHelpMenu menu;
    menu.bar = window.addMenuBar();
    menu.HELP = menu.bar->addMenu(u"帮助（&H)"_s);
    menu.HELP->setObjectName(u"HELP"_s);
    menu.KSGY = menu.HELP->addAction(u"上机练习说明"_s);
    menu.KSGY->setObjectName(u"KSGY"_s);
    return menu;
}

const CellFile& sqlServerPapers() {
    // One file per set, read together the first time a paper opens.
    static const CellFile papers = [] {
        CellFile all;
        for (int set = 1; set <= 15; ++set)
            all.merge(CellFile::fromResource(u":/mockexam/sqlpapers/set%1.cells"_s.arg(set, 2, 10, QLatin1Char('0'))));
        return all;
    }();
    return papers;
}

int paperSetNumber(const QString& name, int count) {
    for (int set = 1; set <= count; ++set)
        if (name == u"第%1套"_s.arg(set))
            return set;
    return 0;
}
