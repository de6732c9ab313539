#include <QTest>
class tst_mainlayout : public QObject { Q_OBJECT };
QTEST_MAIN(tst_mainlayout)
#include "tst_mainlayout.moc"
