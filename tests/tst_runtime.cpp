#include "support/TestProgram.h"

#include <QApplication>

class Tst_runtime : public QObject {
    Q_OBJECT
private slots:
    void placeholder() {}
};

PELLORIN_TEST_MAIN(Tst_runtime)
#include "tst_runtime.moc"
