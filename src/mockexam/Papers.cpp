/*
 * Helpers shared by the paper windows. LineTable is a fixed-size, one-based table of lines. It is
 * filled from a CellFile whose keys are "<set> <slot>", and its text() starts every line with CR
 * LF. sqlServerPapers reads the fifteen set files once and merges them into one CellFile that can
 * feed such a table. chosenPaperSet turns Form10's combo-box text into a set number. The menu
 * builder adds the 帮助 menu bar, and the note functions compose the text for its 上机练习说明 item.
 */
#include "Papers.h"

#include "Form10.h"
#include "runtime/Content.h"
#include "runtime/Form.h"

#include <QDebug>

using namespace Qt::StringLiterals;

void LineTable::set(int slot, const QString& line) {
    // Slot 0 and any slot above the count are rejected with a warning, and the table is left
    // unchanged.
    if (slot < 1 || slot > m_count) {
        qWarning("LineTable: slot %d is outside the table", slot);
        return;
    }
    m_slots[slot] = line;
}

void LineTable::fillFrom(const CellFile& content, int set) {
    for (int slot = 1; slot <= m_count; ++slot) {
        // For set 3 and slot 12, the key is "3 12".
        const QString key = u"%1 %2"_s.arg(set).arg(slot);
        // A slot with no cell keeps its old text, so clear is needed first if an earlier set's
        // lines must not remain.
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
    // With a count of 2 holding "a" and "b", the result is "\r\na\r\nb". With a count of 0, the
    // result is empty.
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

int chosenPaperSet(Forms& forms, int count) {
    // The first set whose exact text matches wins. If none matches, the loop ends and 0 is
    // returned.
    for (int set = 1; set <= count; ++set)
        if (forms.get<Form10>().Combo1->text() == u"第%1套"_s.arg(set))
            return set;
    return 0;
}

namespace {
const QString kFirstNote =
    u"（1）上机练习要求电脑上必须安装Visual FoxPro 6.0或以上版本数据库软件，如果你的电脑上没有安装此软件，可到我们公司网站上下载！"_s;
} // namespace

// The result is the fixed first note, an LF, then the caller's note.
QString practiceNotes(const QString& secondNote) { return kFirstNote + QLatin1Char('\n') + secondNote; }

QString usualPracticeNotes() {
    return practiceNotes(u"（2）上机题所用到的“源文件”在下载的软件安装解压包的考生文件夹中，做题时找到相应套数中的源文件双击打开即可。"_s);
}

QString longPracticeNotes() {
    return practiceNotes(
        u"（2）上机题所用到的“源文件”在下载的软件安装解压包中，先将其拷贝到考生文件夹下，做题时找到相应套数中的源文件双击打开即可。\n"
        u"（3）真正考试时，是随机抽取一套题，而且试题用到的源文件会自动放到考生文件夹下，考生只需在考生文件夹下找到对应的源文件双击打开即可。"_s);
}
