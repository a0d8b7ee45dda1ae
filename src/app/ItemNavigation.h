#pragma once

class Program;
class QWidget;

// 上一题 (index 0) and 下一题 (index 1) of the exercise windows: the item number steps by one and is put
// back to 1 or to `count` with a message when it leaves them; the number is back in range before the
// message box opens.
void stepItem(Program& program, QWidget* owner, int index, int count);
