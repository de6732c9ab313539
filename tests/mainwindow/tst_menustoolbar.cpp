#include <QTest>
class tst_menustoolbar : public QObject { Q_OBJECT };
QTEST_MAIN(tst_menustoolbar)
#include "tst_menustoolbar.moc"
