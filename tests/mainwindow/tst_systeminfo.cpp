#include <QTest>
class tst_systeminfo : public QObject { Q_OBJECT };
QTEST_MAIN(tst_systeminfo)
#include "tst_systeminfo.moc"
