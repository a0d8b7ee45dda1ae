#include "support/TestProgram.h"

#include <QApplication>

class Tst_platform : public QObject {
    Q_OBJECT
private slots:
    void placeholder() {}
};

PELLORIN_TEST_MAIN(Tst_platform)
#include "tst_platform.moc"
