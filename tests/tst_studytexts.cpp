#include "support/TestProgram.h"

#include <QApplication>

class Tst_studytexts : public QObject {
    Q_OBJECT
private slots:
    void placeholder() {}
};

PELLORIN_TEST_MAIN(Tst_studytexts)
#include "tst_studytexts.moc"
