// The desktop's document service and the internet check, on the real
// platform: nothing is opened and only the local host is contacted.
#include "platform/DesktopServices.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

// Runs the real QtDesktopServices against conditions that each test sets up itself: an empty
// temporary folder, a local listening socket, or an address without a usable host. The document
// test expects an error code, the others a plain yes or no.
class tst_desktopservices : public QObject {
    Q_OBJECT
private slots:
    void missingDocumentIsFileNotFound_data();
    void missingDocumentIsFileNotFound();
    void reachableWhenTheHostAccepts();
    void unreachableWhenNothingListens();
    void unreachableWithoutHost_data();
    void unreachableWithoutHost();
};

void tst_desktopservices::missingDocumentIsFileNotFound_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("no such file") << QStringLiteral("QMX81340.pdf");
    // "." resolves to the temporary folder, which exists but is no document, so it has to give the
    // same code as a missing file.
    QTest::newRow("a folder") << QStringLiteral(".");
    QTest::newRow("empty name") << QString();
}

void tst_desktopservices::missingDocumentIsFileNotFound()
{
    QFETCH(QString, name);
    QTemporaryDir folder;
    QtDesktopServices desktop;
    // An empty name is passed as an empty path, because filePath() would turn it into the folder's
    // own path.
    const QString path = name.isEmpty() ? QString() : folder.filePath(name);
    QCOMPARE(desktop.openDocument(path), 2);
}

void tst_desktopservices::reachableWhenTheHostAccepts()
{
    QTcpServer server;
    // Without a port argument the system picks a free one, so the test cannot collide with a
    // running service.
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QtDesktopServices desktop;
    QVERIFY(
        desktop.internetReachable(QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort())));
}

void tst_desktopservices::unreachableWhenNothingListens()
{
    quint16 port = 0;
    {
        // The inner block ends the server's life and closes its port, leaving a number on which
        // nothing should listen.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        port = server.serverPort();
    }
    QtDesktopServices desktop;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!desktop.internetReachable(QStringLiteral("https://127.0.0.1:%1/").arg(port)));
    // The extra second allows for scheduling; the check itself must give up within its own
    // timeout.
    QVERIFY(clock.elapsed() <= QtDesktopServices::kConnectTimeoutMs + 1000);
}

void tst_desktopservices::unreachableWithoutHost_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("empty") << QString();
    QTest::newRow("path only") << QStringLiteral("/docs/");
    // The blank inside the host makes the address invalid, so no host can be taken from it.
    QTest::newRow("not an address") << QStringLiteral("http://exa mple/");
}

void tst_desktopservices::unreachableWithoutHost()
{
    QFETCH(QString, address);
    QtDesktopServices desktop;
    QVERIFY(!desktop.internetReachable(address));
}

QTEST_MAIN(tst_desktopservices)
#include "tst_desktopservices.moc"
