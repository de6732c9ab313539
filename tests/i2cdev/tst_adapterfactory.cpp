/*
 * Checks how the adapter backend is chosen and what createAdapter builds for a given name. The
 * choice runs from the environment variable through the Adapter/Backend setting to i2c-dev. As the
 * variable belongs to the whole process, init saves and unsets it before a test row and cleanup
 * puts it back. Settings come from a MapSettings filled by the test, and dynamic_cast tells which
 * adapter was built.
 */
#include "TestServices.h"
#include "platform/AdapterFactory.h"
#include "platform/i2cdev/I2cDevAdapter.h"

#include <QTest>

namespace {
const char kVariable[] = "QMX8134X_ADAPTER";
}

class TestAdapterFactory : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void configuredBackend_data();
    void configuredBackend();
    void i2cDevTakesTheDeviceSetting_data();
    void i2cDevTakesTheDeviceSetting();
    void simulator();
    void unknownBackend();

private:
    QByteArray saved_;
    bool wasSet_ = false;
};

void TestAdapterFactory::init()
{
    // qgetenv gives an empty array for an unset variable as well as for an empty one, so wasSet_
    // records which it was.
    wasSet_ = qEnvironmentVariableIsSet(kVariable);
    saved_ = qgetenv(kVariable);
    qunsetenv(kVariable);
}

void TestAdapterFactory::cleanup()
{
    // Qt Test runs this after a failed check too, so a value set by configuredBackend does not
    // leak into the next row.
    if (wasSet_)
        qputenv(kVariable, saved_);
    else
        qunsetenv(kVariable);
}

void TestAdapterFactory::configuredBackend_data()
{
    QTest::addColumn<QString>("environment"); // null: not set
    QTest::addColumn<QString>("setting");     // null: absent
    QTest::addColumn<QString>("backend");
    QTest::newRow("neither: real hardware") << QString() << QString() << "i2c-dev";
    QTest::newRow("setting") << QString() << "simulator"
                             << "simulator";
    QTest::newRow("environment before setting") << "simulator"
                                                << "i2c-dev"
                                                << "simulator";
    QTest::newRow("environment trimmed") << " i2c-dev " << QString() << "i2c-dev";
    // An empty string is not null, so the variable does get set here, but to nothing, and the
    // setting decides.
    QTest::newRow("empty environment falls through") << ""
                                                     << "simulator"
                                                     << "simulator";
    QTest::newRow("blank setting: real hardware") << QString() << "  "
                                                  << "i2c-dev";
}

void TestAdapterFactory::configuredBackend()
{
    QFETCH(QString, environment);
    QFETCH(QString, setting);
    QFETCH(QString, backend);
    if (!environment.isNull())
        qputenv(kVariable, environment.toUtf8());
    MapSettings settings;
    if (!setting.isNull())
        settings.values.insert(QStringLiteral("Adapter/Backend"), setting);
    QCOMPARE(configuredAdapterBackend(settings), backend);
}

void TestAdapterFactory::i2cDevTakesTheDeviceSetting_data()
{
    QTest::addColumn<QString>("device"); // null: absent
    QTest::addColumn<QString>("expected");
    QTest::newRow("absent: USB buses") << QString() << "";
    QTest::newRow("node") << "/dev/i2c-7"
                          << "/dev/i2c-7";
    QTest::newRow("adapter name, trimmed") << " CP2112 SMBus Bridge "
                                           << "CP2112 SMBus Bridge";
}

void TestAdapterFactory::i2cDevTakesTheDeviceSetting()
{
    QFETCH(QString, device);
    QFETCH(QString, expected);
    MapSettings settings;
    if (!device.isNull())
        settings.values.insert(QStringLiteral("Adapter/Device"), device);
    QString error;
    const std::unique_ptr<I2CAdapter> adapter = createAdapter("i2c-dev", settings, &error);
    QCOMPARE(error, QString());
    const auto *i2cDev = dynamic_cast<const I2cDevAdapter *>(adapter.get());
    // Has to come before options() is used: it ends the test if the cast gave null.
    QVERIFY(i2cDev);
    // QString treats null and empty as equal, so the absent row accepts either.
    QCOMPARE(i2cDev->options().device, expected);
    QCOMPARE(i2cDev->options().sysfsRoot, QStringLiteral("/sys"));
    // Creating the adapter does not open it, so this test needs no I2C bus on the machine.
    QVERIFY(!i2cDev->isOpen());
}

void TestAdapterFactory::simulator()
{
    MapSettings settings;
    QString error;
    const std::unique_ptr<I2CAdapter> adapter = createAdapter("simulator", settings, &error);
    QVERIFY(dynamic_cast<SimulatedEvm *>(adapter.get()));
    QCOMPARE(error, QString());
}

void TestAdapterFactory::unknownBackend()
{
    MapSettings settings;
    QString error;
    // The name lacks the hyphen of i2c-dev, and a near miss is not accepted. The caller still gets
    // an object, a NoAdapter instead of null, while the error text quotes the wrong name and lists
    // the valid ones.
    const std::unique_ptr<I2CAdapter> adapter = createAdapter("i2cdev", settings, &error);
    QVERIFY(dynamic_cast<NoAdapter *>(adapter.get()));
    QVERIFY2(error.contains("\"i2cdev\""), qPrintable(error));
    QVERIFY2(error.contains("simulator, i2c-dev"), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestAdapterFactory)
#include "tst_adapterfactory.moc"
