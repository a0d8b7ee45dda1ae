#pragma once

#include "mockexam/Papers.h"
#include "runtime/Form.h"

#include <QMenuBar>

// The Visual FoxPro 6.0 paper of the chosen set, its answer analysis, the material folder of set 1 and
// the practice notes.
class Form17 : public Form {
    Q_OBJECT
public:
    explicit Form17(Program& program);
    void Form_Load() override;

    Frame* Frame1;
    Label* Label2;
    Label* Label1;
    TextBox* Text1;
    Label* Label5;
    CommandButton* Command2; // 考生文件夹
    CommandButton* Command4; // 试题分析
    CommandButton* Command1; // 返回
    QMenuBar* menuBar;
    QMenu* HELP;
    QAction* KSGY; // 上机练习说明

    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void KSGY_Click();
    void Text1_MouseDown(Qt::MouseButton button);

    static QString practiceNotes();
    const LineTable& analysisLines() const { return m_analysis; }

private:
    LineTable m_analysis{300}; // AnalysisLineTable, kept while the window is loaded
};

// The papers and analyses of the 40 sets, one cell per slot ("<set> <slot>").
const CellFile& vfpPapers();
const CellFile& vfpAnalyses();
