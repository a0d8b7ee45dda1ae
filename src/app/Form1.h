#pragma once

#include "runtime/Form.h"

// The start screen: the program opens here and ends here.
class Form1 : public Form {
    Q_OBJECT
public:
    explicit Form1(Program& program);

    ImageControl* Image1;
    CommandButton* Command4; // the entry button
    CommandButton* Command3; // 退出
    Label* Label2;           // the maker's web site
    Label* Label3;           // the maker's mail address

    void Command4_Click();
    void Command3_Click();
    void Label2_Click();
    void Label3_Click();
};
